#pragma once

#include <vector>

#include "data/design/level_rows.h"
#include "game/play/level_data.h"

namespace zindora {

/// Builds the levels past the hand-made ones from the rows of the player's difficulty band: each
/// row draws a few themes and a number of kinds from them, and a level short of kinds repeats
/// some of its own.
class RandomLevelControl {
public:
    [[nodiscard]] static OrdinaryLevelType RandomOrdinaryLevelType(int lv);
    [[nodiscard]] static bool JudgeWaveDivision(int lv);
    [[nodiscard]] static std::vector<cfgLevelRandom> GetRandomLevelConfigs(int groupId,
                                                                           OrdinaryLevelType type);
    /// Draws the level's kinds into `models`; returns the candidates left over, for the reserve.
    static std::vector<int> AddRandomLevelModels(std::vector<int>& models, const LevelData& data);
    /// Every unlocked kind of the themes the band's rows draw, for an empty reserve.
    [[nodiscard]] static std::vector<int> GetModelsByRandomLevelConfig(const LevelData& data);

private:
    /// The unlocked kinds of `count` distinct themes drawn from `groupIds`.
    [[nodiscard]] static std::vector<int> DrawGroups(const LevelData& data, std::vector<int> groupIds,
                                                     int count);
};

/// Every tenth level's rhythm: on chosen last digits a non-rapid level gains or loses kinds and
/// seconds, so that hard and easy levels alternate.
class PeriodicityDifficultyControl {
public:
    [[nodiscard]] static bool JudgeSatisfyLevelCondition(const LevelData& data);
    static void ControlModelNumber(LevelData& data);
    static void ControlTime(LevelData& data);
};

/// Players who have paid get fuller levels some levels after their first purchase: more kinds
/// by what they have spent, and more again when they have removed the ads.
class PayingUserDifficultyControl {
public:
    static void ControlModelNumber(LevelData& data);
};

}  // namespace zindora
