#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/player/abs_data_model.h"
#include "data/player/field.h"
#include "data/player/records/baking_records.h"

namespace zindora::player {

/// The cake's fifteen competition levels, one slot each, and its five layers.
inline constexpr std::size_t kBakingLevels = 15;
inline constexpr std::size_t kBakingLayers = 5;
using BakingLevelSlots = std::array<baking::LevelData, kBakingLevels>;
using BakingLayerFlags = std::array<bool, kBakingLayers>;

/// The baking competition of teams: the player's state, the issue, the cake's level slots and the cage.
struct IBakingTovlarActivity : AbsDataModel {
    Field<baking::ActivityData> Data{this, "data", {Save, Remote}};
    Field<baking::RequestIssueData> Info{this, "info", {Save, Remote}};
    Field<BakingLevelSlots> Levels{this, "levels", {Save, Local}};
    ListField<baking::RequestMatchData> Loser{this, "loser", {Save, Local}};
    Field<int> State{this, "state", {Save, Local}};
    Field<int> CfgId{this, "cfgId", {Save, Local}};
    Field<baking::PostMatchGrade> GameFailure{this, "gameFailure", {Save, Local}};
    Field<BakingLayerFlags> UnlockLayerStatus{this, "unlockLayerStatus", {Save, Local}};
};

/// The baking competition: the team's results per cake level, the caged losers, the five layers
/// (levels 1-5, 6-9, 10-12, 13-14 and 15) and a failure waiting to be reported.
class BakingTovlarActivity : public IBakingTovlarActivity {
public:
    /// The records of a slot, 0 to 14; none outside.
    [[nodiscard]] const std::vector<baking::RequestMatchData>* GetLevelData(int slot) const;
    /// Files every record into its level's slot or the cage, sorts the slots by time, saves both.
    void SetMatchData(std::vector<baking::RequestMatchData> records);
    void UpdateOwnGrade(baking::RequestMatchData record);
    void SetFailureData();
    void ClearFailureData();
    [[nodiscard]] bool IsUnlockLayer(int layer) const;
    [[nodiscard]] bool IsCompleteLayer(int layer) const;
    [[nodiscard]] bool IsLoser(const std::string& userId) const;
    [[nodiscard]] bool IsTeamUser() const { return Info.Get().myTeam.has_value(); }
    void SaveUnlockLayerStatus() { UnlockLayerStatus.Save(); }

private:
    static constexpr std::array<int, 2 * kBakingLayers> _layerIndex{1, 5, 6, 9, 10, 12, 13, 14, 15, 15};

    void _setMatchDataOne(baking::RequestMatchData record);
    [[nodiscard]] std::vector<baking::RequestMatchData>* Slot(int level);
};

}  // namespace zindora::player
