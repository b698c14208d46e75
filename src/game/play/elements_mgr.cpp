/*
 * Runs a level's pieces from creation to removal. `Init` either builds them from the level's rows
 * and splits them into waves, or rebuilds them from a saved record; the create control makes them,
 * `_data` keeps the books and a display mode drops them. Whenever a removal leaves the board bare,
 * the next wave follows. The node for the pieces is passed on in `Created`, so that has to run
 * before `Init`. The caller's callback fires once, when the first pieces are in place.
 */
#include "game/play/elements_mgr.h"

#include "framework/bus/dispatcher_mgr.h"
#include "framework/logging/logs.h"
#include "game/play/element.h"
#include "game/play/level_data.h"
#include "game/play/record_mgr.h"

namespace zindora {

ZINDORA_COMPONENT(ElementsMgr);

void ElementsMgr::Declare(Declaration<ElementsMgr>& declare) {
    declare.Field("parentNode", &ElementsMgr::parentNode);
    declare.Field("starNode", &ElementsMgr::starNode);
}

void ElementsMgr::Created() {
    _instance = this;
    if (parentNode) _createControl.SetParent(*parentNode);
}

void ElementsMgr::Destroyed() {
    if (_instance.Get() == this) _instance = nullptr;
}

void ElementsMgr::Init(Callback<> completed) {
    _completed = std::move(completed);
    _data.Init();
    _guideElements.clear();
    _shown = false;
    const LevelData* level = LevelMgr::Data.get();
    if (level == nullptr) return Completed_();
    if (RecordMgr::I().IsLoading && RecordMgr::I().Data) return Replay_();
    const std::vector<Element*> made = _createControl.SynCreate(level->ModelConfigs);
    CreateCompleted_(made);
}

void ElementsMgr::CreateCompleted_(std::span<Element* const> elements) {
    WaveDivision_(elements);
    DisplayElements_();
}

// Entries count triples: with 18 pieces, {2, 3} gives waves of 6 and 9, and the 3 left over form a
// last wave. Each wave is capped at what remains, so the subtraction cannot wrap, and entries of
// zero or less are skipped.
void ElementsMgr::WaveDivision_(std::span<Element* const> elements) {
    std::size_t next = 0;
    for (const int entry : LevelMgr::Data->Wave) {
        const std::size_t n =
            std::min(static_cast<std::size_t>(std::max(entry, 0)) * 3, elements.size() - next);
        if (n == 0) continue;
        _data.AddWaveElements(elements.subspan(next, n));
        next += n;
    }
    if (next < elements.size()) _data.AddWaveElements(elements.subspan(next));
}

void ElementsMgr::DisplayElements_() {
    const std::vector<Element*> wave = _data.GetNewWaveElementsAndRemove();
    // The displayed counts cover one wave, so they restart before its pieces are added.
    _data.ResetDisplayNumber();
    _data.AddDisplayedElements(wave, false);
    const LevelData* level = LevelMgr::Data.get();
    const bool firstLevel = level != nullptr && level->Type == LevelType::Ordinary && level->Lv == 1;
    // Later waves end here as well, but `_completed` is empty by then and the caller hears nothing
    // more. With no wave left the list is empty and `Display` calls this at once.
    const Callback<> landed(this, [this] { Completed_(); });
    if (firstLevel) {
        // The display is a member and still holds its index from the last run; without this, a
        // replayed first level would put its pieces on the spare spot.
        _firstLevel.Reset();
        _firstLevel.Display(
            *this, wave,
            [this](Element& element) {
                if (_firstLevel.SetPositionAndAngle(element)) _guideElements.push_back(&element);
            },
            landed);
        return;
    }
    _fallFromSky.Display(
        *this, wave,
        [](Element& element) {
            element.SetPosition(FallFromSkyDisplay::GetPosition(), true);
            element.SetAngle(FallFromSkyDisplay::GetRandomAngle());
            element.SetScale(FallFromSkyDisplay::kStartScale);
        },
        landed);
}

void ElementsMgr::Replay_() {
    const RecordData& record = *RecordMgr::I().Data;
    for (const std::vector<int>& ids : record.WaveData) {
        std::vector<Element*> wave;
        for (const int id : ids) {
            if (Element* element = _createControl.SynCreate(id)) wave.push_back(element);
        }
        if (!wave.empty()) _data.AddWaveElements(wave);
    }
    // Nothing was on the board when the record was saved, so the first saved wave drops as in a
    // fresh level.
    if (record.DisplayedData.empty()) {
        _data.SetTotalNumber(record.ElementTotalNumber);
        DisplayElements_();
        return;
    }
    std::vector<Element*> shown;
    for (const RecordElement& saved : record.DisplayedData) {
        Element* element = _createControl.SynCreate(saved.Id);
        if (element == nullptr) continue;
        element->SetActive(true);
        element->ModifyPlaceStatus(saved.IsPlaced != 0);
        element->SetPosition(saved.Position, true);
        element->SetAngle(saved.Angle);
        // Resumed pieces skip the fall and appear where they lay, so the freeze from their
        // creation is lifted here.
        element->Freeze(Freeze::None);
        shown.push_back(element);
    }
    _data.ResetDisplayNumber();
    _data.AddDisplayedElements(shown, true);
    // Has to follow the joins, which add to the total: setting a saved 30 first and then joining 6
    // would give 36.
    _data.SetTotalNumber(record.ElementTotalNumber);
    Logs::Common().Info("level {0} resumed: {1} pieces shown, {2} in the tray, {3} waves to come",
                        LevelMgr::Data->Lv, shown.size(), record.PlatformData.size(), record.WaveData.size());
    Completed_();
}

void ElementsMgr::Completed_() {
    _shown = true;
    if (!_completed) return;
    // Emptied before the call, so a callback that runs `Init` again can store a new one without
    // losing it.
    const Callback<> completed = std::exchange(_completed, nullptr);
    completed();
}

void ElementsMgr::RemoveElements(std::span<Element* const> elements) {
    // Copied because the span may look into one of the lists that `Remove` is about to shrink.
    const std::vector<Element*> removed(elements.begin(), elements.end());
    _data.Remove(removed);
    // `Elements` includes the waiting waves, so this is sent only when the whole level is cleared,
    // not between waves.
    if (_data.Elements.empty()) DispatcherMgr::Emit("GameScene_Elements_DestroyAll");
    if (!_data.DisplayedElementsId.empty()) return;
    DisplayElements_();
}

bool ElementsMgr::AssimilateElements(int assimilationElementId) {
    std::vector<Element*> triple;
    for (const auto& [id, list] : _data.DisplayedElementsId) {
        // Restarted for each model, so the three picked pieces share an id; a model with only two
        // available is passed over.
        triple.clear();
        for (Element* element : list) {
            if (element->Type != ElementType::Ordinary || element->IsLocked || element->IsSelected ||
                element->IsGuided)
                continue;
            triple.push_back(element);
            if (triple.size() == 3) break;
        }
        if (triple.size() == 3) break;
    }
    if (triple.size() != 3) return false;
    std::vector<Element*> made;
    for (Element* old : triple) {
        // Position and angles are read while the old piece still has its node, and the new one
        // takes its exact place.
        Element* fresh = DisplayInFixedPosition(assimilationElementId, old->Self->Position(),
                                                AnglesOf(old->Self->LocalRotation()));
        if (fresh == nullptr) break;
        made.push_back(fresh);
    }
    // All three or none: the new pieces are not in the books yet, so destroying them here is
    // enough, and the old triple has not been touched.
    if (made.size() != 3) {
        for (Element* fresh : made) fresh->Destroy();
        return false;
    }
    // The new pieces are added before the old ones go. The other way round, swapping the last
    // three on the board would leave it empty, and `RemoveElements` would drop the next wave or
    // announce that all are destroyed.
    _data.AddDisplayedElements(made, true);
    RemoveElements(triple);
    return true;
}

void ElementsMgr::FillElements(std::span<const int> ids) {
    constexpr float kMinY = 4.0f;
    constexpr float kScale = 1.2f;
    const std::vector<Element*> made = _createControl.SynCreate(ids, true);
    if (made.empty()) return;
    Logs::Common().Info("{0} more pieces drop", made.size());
    // These pieces belong to no wave, so they join the totals as new, before the fall starts.
    _data.AddDisplayedElements(made, true);
    _fallFromSky.Display(
        *this, made,
        [](Element& element) {
            element.SetPosition(FallFromSkyDisplay::GetPositionLimitMinY(kMinY), true);
            element.SetAngle(FallFromSkyDisplay::GetRandomAngle());
            element.SetScale(kScale);
        },
        Callback<>(this, [] {}));
}

// Only makes and shows the piece; adding it to `_data` is up to the caller. The position is not
// local, unlike in `Replay_`, and there is no fall, so the piece is unfrozen at once.
Element* ElementsMgr::DisplayInFixedPosition(int id, Vec3 position, Vec3 angle) {
    Element* element = _createControl.SynCreate(id);
    if (element == nullptr) return nullptr;
    element->SetPosition(position, false);
    element->SetAngle(angle);
    element->SetActive(true);
    element->Freeze(Freeze::None);
    return element;
}

}  // namespace zindora
