/*
 * Turns a level number into the model list, wave split and time that the board is built from.
 * LevelMgr::SetLevelData chooses the level class and either fills it through Init or, for an
 * ordinary level with a loaded record, through RestoreRecords. The Init methods gather model ids
 * first, because the time and the wave split are computed from the length of the list. The helpers
 * between them draw, trim or repeat ids in a list that the caller owns.
 */
#include "game/play/level_data.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "data/design/cf_const.h"
#include "data/design/data_cfg.h"
#include "data/player/db.h"
#include "data/player/modules/user.h"
#include "engine/core/random.h"
#include "framework/timing/game_time_trigger_mono.h"
#include "game/play/element_type.h"
#include "game/play/random_level_control.h"
#include "game/play/record_mgr.h"

namespace zindora {
namespace {

// The result is used as an index, so count must be above zero; each caller checks that first.
int Draw(int count) {
    return Random::Game().Range(0, count);
}

// An id with no row in the model table does not count as ordinary.
bool IsOrdinaryKind(int id) {
    const auto row = DataCfg::cfgModels.find(id);
    return row != DataCfg::cfgModels.end() && row->second.type == static_cast<int>(ElementType::Ordinary);
}

}  // namespace

LevelData::LevelData() {
    Difficulty.Init(*this);
}

void LevelData::AddUnlockedModels(std::vector<int>& models, const std::vector<int>& ids) const {
    const auto& unlocks = LevelMgr::AllUnlockModelsAndLevels();
    for (const int id : ids) {
        const auto unlock = unlocks.find(id);
        // An id with no unlock row is open from the start. The comparison is strict: an id
        // unlocked by row 10 is left out at level 10 and comes in at level 11.
        if (unlock == unlocks.end() || unlock->second < Lv) models.push_back(id);
    }
}

const cfgSynthetic* LevelData::GetModelGroupConfig(int groupId) {
    const auto row = DataCfg::cfgSynthetics.find(groupId);
    return row == DataCfg::cfgSynthetics.end() ? nullptr : &row->second;
}

std::vector<int> LevelData::GetModelsByModelGroupConfig(int groupId) const {
    std::vector<int> models;
    if (const cfgSynthetic* group = GetModelGroupConfig(groupId)) AddUnlockedModels(models, group->table);
    return models;
}

// Draws without putting back, so the loop ends even when candidates run out, and returns how many
// are still owed. Ids already in models are used up but not counted: asking for 3 from {5, 7, 9}
// with 7 present adds 5 and 9 and returns 1. What stays in candidates was not drawn.
int LevelData::AddFixedNumberModels(std::vector<int>& models, int number, std::vector<int>* candidates) {
    if (candidates == nullptr) return number;
    while (number > 0 && !candidates->empty()) {
        const auto at = candidates->begin() + Draw(static_cast<int>(candidates->size()));
        const int id = *at;
        candidates->erase(at);
        if (std::find(models.begin(), models.end(), id) != models.end()) continue;
        models.push_back(id);
        --number;
    }
    return number;
}

std::vector<int> LevelData::AddFixedNumberModelsByModelGroupConfig(std::vector<int>& models, int groupId,
                                                                   int number) const {
    if (GetModelGroupConfig(groupId) == nullptr) return {};
    std::vector<int> candidates = GetModelsByModelGroupConfig(groupId);
    AddFixedNumberModels(models, number, &candidates);
    return candidates;
}

// Each row holds a group id and the number to draw from it; shorter rows are skipped. The undrawn
// ids of all the groups are joined and returned, so an id in two groups can appear twice.
std::vector<int> LevelData::AddModelsByModelGroupConfig(std::vector<int>& models, const IntGrid& grid) const {
    std::vector<int> leftovers;
    for (const auto& row : grid) {
        if (row.size() < 2) continue;
        const std::vector<int> left = AddFixedNumberModelsByModelGroupConfig(models, row[0], row[1]);
        leftovers.insert(leftovers.end(), left.begin(), left.end());
    }
    return leftovers;
}

void LevelData::AddModelsEliminateSpecialModels(std::vector<int>& models, const std::vector<int>& ids) {
    for (const int id : ids) {
        if (IsOrdinaryKind(id)) models.push_back(id);
    }
}

void LevelData::RemoveModelsByProportion(std::vector<int>& models, float proportion) {
    const auto count = static_cast<int>(models.size());
    if (count == 0) return;
    const auto target = static_cast<int>(std::floor(static_cast<float>(count) * proportion));
    if (target < count) {
        models.resize(static_cast<std::size_t>(std::max(target, 0)));
        return;
    }
    for (int i = 0; i < target - count; ++i) models.push_back(models[static_cast<std::size_t>(i % count)]);
}

// Removes random entries after the first keepNumber, using the size of number and ignoring its
// sign. Special pieces found there are set aside and put back at the end, so they are not removed
// but still count toward the minimum. With 14 models, 2 of them special, number -6 and keepNumber
// 0, removal stops after 4, at 8 ordinary and 2 special.
void LevelData::RemoveFixedNumberModels(std::vector<int>& models, int number, int keepNumber) {
    std::vector<int> specials;
    // Walks backward so that an erase does not shift the entries still to be visited.
    for (int i = static_cast<int>(models.size()) - 1; i >= keepNumber && i >= 0; --i) {
        const int id = models[static_cast<std::size_t>(i)];
        const auto row = DataCfg::cfgModels.find(id);
        if (row == DataCfg::cfgModels.end() || row->second.type == static_cast<int>(ElementType::Ordinary))
            continue;
        specials.push_back(id);
        models.erase(models.begin() + i);
    }
    constexpr std::size_t kFewest = 10;
    for (int m = std::abs(number);
         m > 0 && models.size() + specials.size() > kFewest && static_cast<int>(models.size()) > keepNumber;
         --m) {
        const int at = keepNumber + Draw(static_cast<int>(models.size()) - keepNumber);
        models.erase(models.begin() + at);
    }
    models.insert(models.end(), specials.begin(), specials.end());
}

// Repeats ordinary models already in the list and returns the number still owed and the number
// added. With 3 ordinary entries and 5 asked for, it returns {2, 3}.
std::pair<int, int> LevelData::AddRepeatModels(std::vector<int>& models, int number) {
    if (number <= 0) return {number, 0};
    // The pool holds positions, not ids, so each entry is repeated at most once, while an id
    // listed twice can be picked twice.
    std::vector<int> pool(models.size());
    for (std::size_t i = 0; i < pool.size(); ++i) pool[i] = static_cast<int>(i);
    std::vector<int> picked;
    while (number > 0 && !pool.empty()) {
        const auto at = pool.begin() + Draw(static_cast<int>(pool.size()));
        const int id = models[static_cast<std::size_t>(*at)];
        pool.erase(at);
        if (!IsOrdinaryKind(id)) continue;
        picked.push_back(id);
        --number;
    }
    models.insert(models.end(), picked.begin(), picked.end());
    return {number, static_cast<int>(picked.size())};
}

// Ids without a row are dropped, so positions in configs need not match those in models.
void LevelData::AddModelConfigs(std::vector<cfgModel>& configs, const std::vector<int>& models) {
    for (const int id : models) {
        const auto row = DataCfg::cfgModels.find(id);
        if (row != DataCfg::cfgModels.end()) configs.push_back(row->second);
    }
}

void OrdinaryLevel::Init(int lv, const cfgLevelFixed* config) {
    // Set before any models are gathered, since AddUnlockedModels compares unlock levels with it.
    Lv = lv;
    Type = LevelType::Ordinary;
    Models.clear();
    Wave.clear();
    ModelConfigs.clear();
    RemainingModels.clear();
    const cfgLevelDifficulty row = DynamicDifficultyControl::GetConfig();
    bool isHas = false;
    if (config != nullptr) {
        OrdLevelType = config->IsRapidlyLevel ? OrdinaryLevelType::Rapidly : OrdinaryLevelType::Normal;
        AddUnlockedModels(Models, config->Models);
        const std::vector<int> leftovers = AddModelsByModelGroupConfig(Models, config->RandomModels);
        AddModelsEliminateSpecialModels(RemainingModels, leftovers);
        if (OrdLevelType != OrdinaryLevelType::Rapidly)
            RemoveModelsByProportion(Models, row.FixedLevelModelTypeProportion);
        // Added after the proportion is applied, so that step neither cuts nor repeats the special
        // models.
        AddUnlockedModels(Models, config->SpecialModels);
        isHas = config->IsWaveDivision;
    } else {
        OrdLevelType = RandomLevelControl::RandomOrdinaryLevelType(Lv);
        const std::vector<int> leftovers = RandomLevelControl::AddRandomLevelModels(Models, *this);
        AddModelsEliminateSpecialModels(RemainingModels, leftovers);
        isHas = RandomLevelControl::JudgeWaveDivision(Lv);
    }
    if (RemainingModels.empty())
        AddModelsEliminateSpecialModels(RemainingModels,
                                        RandomLevelControl::GetModelsByRandomLevelConfig(*this));
    const bool isRapidly = OrdLevelType == OrdinaryLevelType::Rapidly;
    if (!isRapidly) {
        PeriodicityDifficultyControl::ControlModelNumber(*this);
        PayingUserDifficultyControl::ControlModelNumber(*this);
    }
    // Comes after the model count is adjusted, because a computed time depends on it, and before
    // ControlTime, because AddTime overwrites Time.
    LevelTimeControl::AddTime(config, *this, row);
    if (!isRapidly) PeriodicityDifficultyControl::ControlTime(*this);
    // The split is a position in Models, so the list must have its final length by now.
    WaveControl::WaveDivision(*this, isHas);
    AddModelConfigs(ModelConfigs, Models);
}

// Refills the level from the saved record without drawing again; with no record the lists are left
// empty. The configs are looked up again from the saved ids.
void OrdinaryLevel::RestoreRecords() {
    Models.clear();
    Wave.clear();
    ModelConfigs.clear();
    RemainingModels.clear();
    const std::optional<RecordFixed>& fixed = RecordMgr::I().Fixed;
    if (!fixed) return;
    Lv = fixed->Lv;
    Time = fixed->Time;
    Type = static_cast<LevelType>(fixed->LevelType);
    OrdLevelType = static_cast<OrdinaryLevelType>(fixed->OrdinaryLevelType);
    Models = fixed->Models;
    Wave = fixed->Wave;
    RemainingModels = fixed->RemainingModels;
    AddModelConfigs(ModelConfigs, Models);
}

void BakingTovlarLevel::Init(int lv, const cfgLevelFixed* config) {
    Lv = lv;
    Type = LevelType::BakingTovlar;
    OrdLevelType = OrdinaryLevelType::None;
    Models.clear();
    Wave.clear();
    ModelConfigs.clear();
    RemainingModels.clear();
    if (config != nullptr) {
        AddUnlockedModels(Models, config->Models);
        AddModelsByModelGroupConfig(Models, config->RandomModels);
    }
    // OrdLevelType is None here, so a computed time uses RapidlyTimeK.
    LevelTimeControl::AddTime(config, *this, DynamicDifficultyControl::GetConfig());
    WaveControl::WaveDivision(*this, false);
    AddModelConfigs(ModelConfigs, Models);
}

void LevelTimeControl::AddTime(const cfgLevelFixed* config, LevelData& data, const cfgLevelDifficulty& row) {
    // A Time of -1 in the row asks for a computed time, as does having no row.
    if (config != nullptr && config->Time != -1) {
        data.Time = config->Time;
        return;
    }
    const float k = data.OrdLevelType == OrdinaryLevelType::Normal ? row.NormalTimeK : row.RapidlyTimeK;
    // Three is counted for each model entry: 20 models at a factor of 1.5 give 60 * 1.5 = 90.
    data.Time = static_cast<int>(std::floor(k * static_cast<float>(3 * data.Models.size())));
}

void WaveControl::WaveDivision(LevelData& data, bool isHas) {
    const auto n = static_cast<int>(data.Models.size());
    const int a = isHas ? static_cast<int>(cf_const::WavePercentage * static_cast<float>(n)) : 0;
    // Adds a split only if both sides keep at least one model. With 20 models and a share of 0.5
    // the split is at 10; with a single model there is none.
    if (a >= 1 && a <= n - 1) data.Wave.push_back(a);
}

void LevelMgr::SetLevelData(LevelType levelType, int groupId, int lv) {
    auto& user = *DB::User;
    if (levelType == LevelType::BakingTovlar) {
        Data = std::make_unique<BakingTovlarLevel>();
        const auto rows = DataCfg::cfgBakingTovlarLevels.find(groupId);
        // Leaves Data as an empty level and creates no stopwatch.
        if (rows == DataCfg::cfgBakingTovlarLevels.end() || rows->second.empty()) return;
        // Here lv is a zero-based index, held within the group's rows, so a number past the end
        // plays the last row.
        const int index = std::clamp(lv, 0, static_cast<int>(rows->second.size()) - 1);
        user.Curlv = index;
        const cfgBakingTovlarLevel& source = rows->second[static_cast<std::size_t>(index)];
        cfgLevelFixed row;
        row.RandomModels = source.RandomModels;
        row.Models = source.Models;
        row.Time = source.Time;
        Data->Init(index + 1, &row);
        GameTimeTriggerMono::I().Create(kLevelStopwatch);
        return;
    }
    Data = std::make_unique<OrdinaryLevel>();
    // Levels count from zero in user data but from one in the tables and records, hence lv + 1
    // below; -1 stands for the player's highest level.
    if (lv == -1) lv = user.Maxlv;
    RecordMgr& record = RecordMgr::I();
    // Must run before IsLoading is read, which decides between restoring the level and building
    // it.
    record.LoadStart(lv + 1);
    user.Curlv = lv;
    if (record.IsLoading) {
        Data->RestoreRecords();
    } else {
        const auto row = DataCfg::cfgLevelFixeds.find(lv + 1);
        Data->Init(lv + 1, row == DataCfg::cfgLevelFixeds.end() ? nullptr : &row->second);
    }
    // Saved only once Data is filled by either path.
    record.SaveFixed();
    GameTimeTriggerMono::I().Create(kLevelStopwatch);
}

// Answers from the player's progress and the tables without reading Data. Levels with no fixed row
// are decided by the same RandomLevelControl calls that Init uses.
void LevelMgr::GetLevelStatus(bool& isRapidly, bool& isRegenerate) {
    const int next = DB::User->Maxlv + 1;
    const auto row = DataCfg::cfgLevelFixeds.find(next);
    if (row != DataCfg::cfgLevelFixeds.end()) {
        isRapidly = row->second.IsRapidlyLevel;
        isRegenerate = row->second.IsWaveDivision;
        return;
    }
    isRapidly = RandomLevelControl::RandomOrdinaryLevelType(next) == OrdinaryLevelType::Rapidly;
    isRegenerate = RandomLevelControl::JudgeWaveDivision(next);
}

// Built on the first call and kept, so later changes to the unlock table are not seen. If several
// rows list the same id, the last one read sets its level.
const std::map<int, int>& LevelMgr::AllUnlockModelsAndLevels() {
    if (_unlockMapBuilt) return _allUnlockModelsAndLevels;
    _unlockMapBuilt = true;
    for (const cfgLevelUnlock& row : DataCfg::cfgLevelUnlocks) {
        for (const int id : row.unlockIds) _allUnlockModelsAndLevels[id] = row.id;
    }
    return _allUnlockModelsAndLevels;
}

}  // namespace zindora
