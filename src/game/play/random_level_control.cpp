/*
 * Fills and adjusts the kinds and seconds of a level from configured rows and constants. Rows
 * matching the difficulty band and level type supply kinds through drawn themes; separate rules on
 * a level's last digit and on a player's purchases add or remove kinds, and the digit rule also
 * shifts the time. Nothing is kept between calls: the changes land in the list or LevelData handed
 * in, and the draws come from the shared Random::Game().
 */
#include "game/play/random_level_control.h"

#include <algorithm>

#include "data/design/cf_const.h"
#include "data/design/data_cfg.h"
#include "data/player/db.h"
#include "data/player/modules/user.h"
#include "engine/core/random.h"
#include "game/play/level_difficulty.h"

namespace zindora {
namespace {

// Compares the last decimal digit only: with 3 and 7 listed, levels 3, 13 and 27 match and 30 does
// not. An empty list matches no level.
bool EndsIn(int lv, const std::vector<int>& lastDigits) {
    return std::find(lastDigits.begin(), lastDigits.end(), lv % 10) != lastDigits.end();
}

}  // namespace

OrdinaryLevelType RandomLevelControl::RandomOrdinaryLevelType(int lv) {
    return EndsIn(lv, cf_const::RapidlyLevelCondition) ? OrdinaryLevelType::Rapidly
                                                       : OrdinaryLevelType::Normal;
}

bool RandomLevelControl::JudgeWaveDivision(int lv) {
    return EndsIn(lv, cf_const::RegenerateLevelCondition);
}

std::vector<cfgLevelRandom> RandomLevelControl::GetRandomLevelConfigs(int groupId, OrdinaryLevelType type) {
    std::vector<cfgLevelRandom> rows;
    for (const cfgLevelRandom& row : DataCfg::cfgLevelRandoms) {
        if (row.GroupId == groupId && row.Type == static_cast<int>(type)) rows.push_back(row);
    }
    return rows;
}

// Takes groupIds by value because drawn entries are erased, which leaves the configured row whole.
// The loop also ends when the entries run out, so a count of 3 over two themes yields both and
// stops.
std::vector<int> RandomLevelControl::DrawGroups(const LevelData& data, std::vector<int> groupIds, int count) {
    std::vector<int> kinds;
    for (int i = 0; i < count && !groupIds.empty(); ++i) {
        const auto at = groupIds.begin() + Random::Game().Range(0, static_cast<int>(groupIds.size()));
        const std::vector<int> group = data.GetModelsByModelGroupConfig(*at);
        kinds.insert(kinds.end(), group.begin(), group.end());
        groupIds.erase(at);
    }
    return kinds;
}

std::vector<int> RandomLevelControl::AddRandomLevelModels(std::vector<int>& models, const LevelData& data) {
    std::vector<int> leftovers;
    if (data.Type != LevelType::Ordinary) return leftovers;
    const cfgLevelDifficulty band = DynamicDifficultyControl::GetConfig();
    for (const cfgLevelRandom& row : GetRandomLevelConfigs(band.RandomLevelGroupId, data.OrdLevelType)) {
        std::vector<int> candidates = DrawGroups(data, row.GroupIds, row.RandomGroupNumber);
        // Without a Max above Min there is no interval to draw from, so Min is used as it stands.
        const int n = row.Max > row.Min ? Random::Game().Range(row.Min, row.Max) : row.Min;
        int shortfall = LevelData::AddFixedNumberModels(models, n, &candidates);
        leftovers.insert(leftovers.end(), candidates.begin(), candidates.end());
        // Repeats kinds already in the level until the shortfall is gone. A pass that adds nothing
        // must end the loop, or a level with nothing to repeat would spin here forever.
        while (shortfall > 0) {
            const auto [missing, added] = LevelData::AddRepeatModels(models, shortfall);
            shortfall = missing;
            if (added == 0) break;
        }
    }
    return leftovers;
}

// Draws the themes anew, so they need not be the ones AddRandomLevelModels picked. Two rows
// drawing the same theme put its kinds in the result twice.
std::vector<int> RandomLevelControl::GetModelsByRandomLevelConfig(const LevelData& data) {
    std::vector<int> kinds;
    const cfgLevelDifficulty band = DynamicDifficultyControl::GetConfig();
    for (const cfgLevelRandom& row : GetRandomLevelConfigs(band.RandomLevelGroupId, data.OrdLevelType)) {
        const std::vector<int> drawn = DrawGroups(data, row.GroupIds, row.RandomGroupNumber);
        kinds.insert(kinds.end(), drawn.begin(), drawn.end());
    }
    return kinds;
}

bool PeriodicityDifficultyControl::JudgeSatisfyLevelCondition(const LevelData& data) {
    // The first ordinary level is exempt even when its digit, 1, is on the list.
    if (data.Type == LevelType::Ordinary && data.Lv == 1) return false;
    return EndsIn(data.Lv, cf_const::PeriodicityControlDifficultyLevelCondition);
}

void PeriodicityDifficultyControl::ControlModelNumber(LevelData& data) {
    if (!cf_const::IsOpenPeriodicityControlDifficulty || !JudgeSatisfyLevelCondition(data)) return;
    const int change = cf_const::PeriodicityControlDifficultyModelChangeNumber;
    if (change < 0) {
        LevelData::RemoveFixedNumberModels(data.Models, change, 0);
    } else if (change > 0) {
        data.AddFixedNumberModelsByModelGroupConfig(data.Models,
                                                    cf_const::PeriodicityControlDifficultyUseModels, change);
    }
}

void PeriodicityDifficultyControl::ControlTime(LevelData& data) {
    if (!cf_const::IsOpenPeriodicityControlDifficulty || !JudgeSatisfyLevelCondition(data)) return;
    // The floor applies after the change: with a minimum of 60, a time of 70 and a change of -20,
    // the 50 is raised to 60.
    data.Time =
        std::max(cf_const::LvTimeMin, data.Time + cf_const::PeriodicityControlDifficultyTimeChangeNumber);
}

void PayingUserDifficultyControl::ControlModelNumber(LevelData& data) {
    const auto& user = *DB::User;
    if (!user.IsPayingUsers) return;
    // With a first purchase at level 10 and a setting of 3, level 14 gives 3 and is left alone;
    // level 15 gives 4 and is the first to change.
    if (data.Lv - user.FirstConsumeLv - 1 <= cf_const::PayingUsersAfterLevelIncrease) return;
    int extra = 0;
    if (user.AdFree) {
        const int low = cf_const::BuyNoAdsAddModelsMinNum;
        const int high = cf_const::BuyNoAdsAddModelsMaxNum;
        extra = high > low ? Random::Game().Range(low, high) : low;
    }
    const auto& rows = cf_const::PayingUsersIncreaseValue;
    // Read from the last row back, so the thresholds must ascend for the highest one reached to
    // win. With rows at 0, 10 and 50 and 20 spent, the row at 50 is passed over and the row at 10
    // is used. Its value is added to the ad-removal part.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        if (row->size() < 3 || static_cast<float>((*row)[0]) > user.TotalConsume) continue;
        const int low = (*row)[1];
        const int high = (*row)[2];
        extra += high > low ? Random::Game().Range(low, high) : low;
        break;
    }
    if (extra == 0) return;
    if (extra < 0) {
        LevelData::RemoveFixedNumberModels(data.Models, extra, 0);
        return;
    }
    // Kinds come from the level's reserve first; what it cannot supply is made up by repeating
    // kinds the level already has.
    const int missing = LevelData::AddFixedNumberModels(data.Models, extra, &data.RemainingModels);
    if (missing > 0) LevelData::AddRepeatModels(data.Models, missing);
}

}  // namespace zindora
