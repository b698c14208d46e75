/*
 * Keeps a level's pieces and counts in step. `Elements` lists the live pieces, including those of
 * waves still to come; the wave list and the two displayed maps point at the same objects. A piece
 * joins the totals once, when its wave is added or when it is shown as new, and `Remove` takes it
 * out of the displayed maps before its object is destroyed. `Init` destroys what the last level
 * left, so pointers kept elsewhere should be dropped with it.
 */
#include "game/play/elements_data.h"

#include <algorithm>

#include "game/play/element.h"
#include "game/play/game_scene_config.h"

namespace zindora {
namespace {

/// Takes the piece out of the list under its id, dropping the id once its list is empty; false
/// when it was not there.
bool Take(ElementsData::ById& map, Element* element) {
    auto entry = map.find(element->Id());
    if (entry == map.end()) return false;
    std::vector<Element*>& list = entry.value();
    const auto at = std::find(list.begin(), list.end(), element);
    if (at == list.end()) return false;
    list.erase(at);
    // Callers read an empty map as "no pieces left", so an id with an empty list must not stay
    // behind.
    if (list.empty()) map.erase(entry);
    return true;
}

}  // namespace

void ElementsData::Init() {
    Clear_();
    TotalNumber = 0;
    RemainingNumber = 0;
    NeedClearNumber = 0;
    DisplayedTotalNumber = 0;
    DisplayedCollectNumber = 0;
}

void ElementsData::Clear_() {
    WaveElements.clear();
    DisplayedElementsId.clear();
    DisplayedElementsTf.clear();
    // Walking `Elements` alone reaches the waves and the shown pieces too, since both are joined
    // into it; walking the others as well would destroy pieces twice.
    for (const auto& [id, list] : Elements) {
        for (Element* element : list) element->Destroy();
    }
    Elements.clear();
}

void ElementsData::ResetDisplayNumber() {
    DisplayedTotalNumber = 0;
    DisplayedCollectNumber = 0;
}

void ElementsData::SetTotalNumber(int value) {
    // The total can only be raised: with 6 pieces joined, a saved total of 30 gives 30 and a saved
    // 3 leaves 6.
    if (value >= TotalNumber) TotalNumber = value;
}

void ElementsData::AddWaveElements(std::span<Element* const> elements) {
    // Joining now, not when the wave drops, makes the totals and the win depend on the waiting
    // waves as well.
    JoinTotalElements_(elements);
    ById wave;
    for (Element* element : elements) wave[element->Id()].push_back(element);
    WaveElements.push_back(std::move(wave));
}

void ElementsData::JoinTotalElements_(std::span<Element* const> elements) {
    for (Element* element : elements) {
        Elements[element->Id()].push_back(element);
        ++TotalNumber;
        ++RemainingNumber;
    }
    CalculateNeedClearNumber_();
}

std::vector<Element*> ElementsData::GetNewWaveElementsAndRemove() {
    std::vector<Element*> flat;
    if (WaveElements.empty()) return flat;
    // The wave comes back grouped by model id, in the order in which the ids first joined, not in
    // the order of creation.
    for (const auto& [id, list] : WaveElements.front()) flat.insert(flat.end(), list.begin(), list.end());
    WaveElements.erase(WaveElements.begin());
    return flat;
}

void ElementsData::AddDisplayedElements(std::span<Element* const> elements, bool isNew) {
    // Pieces from a wave have joined already and must come with `isNew` false; true would list and
    // count them twice.
    if (isNew) JoinTotalElements_(elements);
    for (Element* element : elements) {
        DisplayedElementsId[element->Id()].push_back(element);
        if (element->Self) DisplayedElementsTf[element->Self.Get()] = element;
        ++DisplayedTotalNumber;
    }
}

Element* ElementsData::GetPlacedElementById(int id) const {
    const auto entry = DisplayedElementsId.find(id);
    if (entry == DisplayedElementsId.end()) return nullptr;
    for (Element* element : entry->second) {
        if (!element->IsGuided && !element->IsLocked && !element->IsSelected) return element;
    }
    return nullptr;
}

Element* ElementsData::GetElement(const Node& node) const {
    const auto entry = DisplayedElementsTf.find(&node);
    return entry == DisplayedElementsTf.end() ? nullptr : entry->second;
}

void ElementsData::Remove(std::span<Element* const> elements) {
    for (Element* element : elements) {
        Take(DisplayedElementsId, element);
        // The node is the key, so this entry has to go while `Self` still leads to it, before
        // `Destroy`.
        if (element->Self) DisplayedElementsTf.erase(element->Self.Get());
    }
    RemoveFromTotalElements_(elements);
}

void ElementsData::RemoveFromTotalElements_(std::span<Element* const> elements) {
    for (Element* element : elements) {
        if (!Take(Elements, element)) return;
        element->Destroy();
        // `TotalNumber` is left as it was, so it can be compared with what remains.
        --RemainingNumber;
        ++DisplayedCollectNumber;
    }
    CalculateNeedClearNumber_();
}

// Waiting waves are in `Elements` too, so their unlocked pieces make this false. With no pieces at
// all it is true.
bool ElementsData::JudgeWholePlaced() const {
    for (const auto& [id, list] : Elements) {
        for (const Element* element : list) {
            if (!element->IsLocked) return false;
        }
    }
    return true;
}

void ElementsData::CalculateNeedClearNumber_() {
    NeedClearNumber = 0;
    // Divided per model, since different models do not fuse: lists of 7 and 2 give 2 + 0 = 2
    // triples, not 9 / 3 = 3.
    for (const auto& [id, list] : Elements)
        NeedClearNumber += static_cast<int>(list.size()) / GameSceneConfig::kMergeCountNeed;
}

}  // namespace zindora
