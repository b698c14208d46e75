/*
 * Files team results into the cake's levels and the cage, and tells from them which layers are
 * complete or unlocked. Each level's records are kept in ascending grade. A level number counts
 * from 1 and its slot from 0, so level 6 is slot 5; levelId 0 means a loser.
 */
#include "data/player/modules/baking_tovlar_activity.h"

#include <algorithm>

namespace zindora::player {
namespace {

// Records of equal grade keep their order.
void SortByGrade(std::vector<baking::RequestMatchData>& slot) {
    std::stable_sort(slot.begin(), slot.end(),
                     [](const auto& a, const auto& b) { return a.grade < b.grade; });
}

}  // namespace

const std::vector<baking::RequestMatchData>* BakingTovlarActivity::GetLevelData(int slot) const {
    if (slot < 0 || slot >= static_cast<int>(kBakingLevels)) return nullptr;
    return &Levels.Get()[static_cast<std::size_t>(slot)].data;
}

std::vector<baking::RequestMatchData>* BakingTovlarActivity::Slot(int level) {
    if (level < 1 || level > static_cast<int>(kBakingLevels)) return nullptr;
    return &Levels.Mutable()[static_cast<std::size_t>(level - 1)].data;
}

// A record with a levelId outside 0 to 15 is dropped.
void BakingTovlarActivity::_setMatchDataOne(baking::RequestMatchData record) {
    record.ParseExtension();
    if (record.levelId == 0) {
        Loser.Get().push_back(std::move(record));
    } else if (auto* slot = Slot(record.levelId)) {
        slot->push_back(std::move(record));
    }
}

void BakingTovlarActivity::SetMatchData(std::vector<baking::RequestMatchData> records) {
    // Cleared first, so that only the new records remain; sorting and saving then wait until all
    // are filed.
    for (auto& level : Levels.Mutable()) level.data.clear();
    Loser.Get().clear();
    for (auto& record : records) _setMatchDataOne(std::move(record));
    for (auto& level : Levels.Mutable()) SortByGrade(level.data);
    Loser.Save();
    Levels.Save();
}

void BakingTovlarActivity::UpdateOwnGrade(baking::RequestMatchData record) {
    if (record.levelId == 0) {
        if (!IsLoser(record.userId)) Loser.Add(record);
        // Runs even when the loser is already caged, so each such call raises reviveCount by 1.
        ClearFailureData();
        return;
    }
    auto* slot = Slot(record.levelId);
    if (slot == nullptr) return;
    const auto same = std::find_if(slot->begin(), slot->end(),
                                   [&](const auto& entry) { return entry.userId == record.userId; });
    // A new result of the same user replaces the old one in this level, and the sort then moves it
    // to its place.
    if (same != slot->end()) {
        *same = std::move(record);
    } else {
        slot->push_back(std::move(record));
    }
    SortByGrade(*slot);
    Levels.Save();
}

void BakingTovlarActivity::SetFailureData() {
    GameFailure = baking::PostMatchGrade{Info.Get().Issue(), 0, 0, {}};
}

void BakingTovlarActivity::ClearFailureData() {
    Data.Mutable().reviveCount += 1;
    Data.Save();
    GameFailure.Mutable().Issue.clear();
    GameFailure.Save();
}

// Layer 2 reads entries 2 and 3, levels 6 to 9, and is complete once slots 5 to 8 each hold a
// record.
bool BakingTovlarActivity::IsCompleteLayer(int layer) const {
    if (layer < 1 || layer > static_cast<int>(kBakingLayers)) return false;
    const std::size_t pair = static_cast<std::size_t>(layer - 1) * 2;
    const int first = _layerIndex[pair];
    const int last = _layerIndex[pair + 1];
    for (int level = first; level <= last; ++level) {
        const auto* slot = GetLevelData(level - 1);
        if (slot == nullptr || slot->empty()) return false;
    }
    return true;
}

// Layer 1 is open from the start; layer 3 needs layer 2 complete.
bool BakingTovlarActivity::IsUnlockLayer(int layer) const {
    return layer == 1 || IsCompleteLayer(layer - 1);
}

bool BakingTovlarActivity::IsLoser(const std::string& userId) const {
    const auto& losers = Loser.Get();
    return std::any_of(losers.begin(), losers.end(),
                       [&](const auto& entry) { return entry.userId == userId; });
}

}  // namespace zindora::player
