#include "game/play/random_level_control.h"

#include <algorithm>

#include "data/design/cf_const.h"
#include "data/design/data_cfg.h"
#include "engine/core/random.h"
#include "game/play/level_difficulty.h"

namespace zindora {
namespace {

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
        const int n = row.Max > row.Min ? Random::Game().Range(row.Min, row.Max) : row.Min;
        int shortfall = LevelData::AddFixedNumberModels(models, n, &candidates);
        leftovers.insert(leftovers.end(), candidates.begin(), candidates.end());
        while (shortfall > 0) {
            const auto [missing, added] = LevelData::AddRepeatModels(models, shortfall);
            shortfall = missing;
            if (added == 0) break;
        }
    }
    return leftovers;
}

std::vector<int> RandomLevelControl::GetModelsByRandomLevelConfig(const LevelData& data) {
    std::vector<int> kinds;
    const cfgLevelDifficulty band = DynamicDifficultyControl::GetConfig();
    for (const cfgLevelRandom& row : GetRandomLevelConfigs(band.RandomLevelGroupId, data.OrdLevelType)) {
        const std::vector<int> drawn = DrawGroups(data, row.GroupIds, row.RandomGroupNumber);
        kinds.insert(kinds.end(), drawn.begin(), drawn.end());
    }
    return kinds;
}

}  // namespace zindora
