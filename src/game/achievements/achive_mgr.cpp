/*
 * Turns game events into saved task counts, compares them with each task's thresholds and decides
 * what can be claimed and announced. The events end in SetTaskReachCount, which stores the count,
 * updates the tip queue and the list of claimable ids, and tries to show a banner. Counts, claimed
 * levels and tip flags are kept in DB::Achieve, so StateOf can work out a task's state at any
 * time, while the queue and the claimable list belong to the manager.
 */
#include "game/achievements/achive_mgr.h"

#include <algorithm>

#include "data/design/data_cfg.h"
#include "data/player/db.h"
#include "data/sync/data_analytics.h"
#include "engine/core/format.h"
#include "framework/bus/dispatcher_mgr.h"
#include "framework/extend/string_extend.h"
#include "framework/logging/logs.h"
#include "framework/scenes/scene_mgr.h"
#include "game/achievements/achive_layer.h"

namespace zindora::achievements {
namespace {

/// The props whose use the tasks count, with the kind that counts each one alone.
struct PropTask {
    PropID prop;
    std::optional<AchieveType> own;
};
// A prop absent from this table is not counted at all; one without a kind of its own adds only to
// the shared count.
constexpr PropTask kPropTasks[] = {
    {PropID::Hint, AchieveType::UseTipsNum}, {PropID::Freeze, AchieveType::FreezeNum},
    {PropID::Back, AchieveType::CancelNum},  {PropID::Refresh, AchieveType::RandomNum},
    {PropID::Magnet, std::nullopt},          {PropID::ExtraTime, std::nullopt},
};

}  // namespace

void AchiveMgr::Listen() {
    // The bus refuses a handler it holds already, so every entrance may ask.
    DispatcherMgr::OnG("GameScene_Platform_Fuse_Completed", this, &AchiveMgr::OnFuse);
    DispatcherMgr::OnG("TrackUpdateItem", this, &AchiveMgr::OnItem);
    DispatcherMgr::OnG("GameScene_Prop_FreeUse", this, &AchiveMgr::OnFreeUse);
    DispatcherMgr::OnG("Update_Account", this, &AchiveMgr::SyncFromPlayer);
}

// Rebuilds the claimable list from the saved state and drops the tips still queued. The event
// depends on the length of the list alone, so a rebuilt list of equal length sends nothing.
void AchiveMgr::Init() {
    tipDatas.clear();
    const std::size_t before = canReceiveDatas.size();
    canReceiveDatas.clear();
    for (const cfg_achive& cfg : DataCfg::cfg_achives)
        if (CheckAchieveCfg(&cfg) && GetStatusByCfg(cfg) == AchiveStatus::Finished)
            canReceiveDatas.push_back(cfg.id);
    if (canReceiveDatas.size() != before) DispatcherMgr::Emit("Update_Achive_Red");
}

// The pointer leads into a table that SortAchieveCfg reorders in place, so copy the row if it must
// outlast a sort.
const cfg_achive* AchiveMgr::GetAchiveCfg(int cfgId) {
    const auto found = std::ranges::find(DataCfg::cfg_achives, cfgId, &cfg_achive::id);
    return found != DataCfg::cfg_achives.end() ? &*found : nullptr;
}

// Gives the first row of the type, so a changed count is checked against one task only.
const cfg_achive* AchiveMgr::GetAchiveCfgByType(AchieveType type) {
    const auto found = std::ranges::find(DataCfg::cfg_achives, static_cast<int>(type), &cfg_achive::Type);
    return found != DataCfg::cfg_achives.end() ? &*found : nullptr;
}

const cfg_achiveScore* AchiveMgr::GetAchiveScoreCfg(int cfgId) {
    const auto found = std::ranges::find(DataCfg::cfg_achiveScores, cfgId, &cfg_achiveScore::id);
    return found != DataCfg::cfg_achiveScores.end() ? &*found : nullptr;
}

// Needs the rows in rising order of Count: with 0, 10 and 25, a score of 16 gives the row of 10. A
// score below them all gets the first row; null means an empty table.
const cfg_achiveScore* AchiveMgr::GetAchiveScoreCfgByReachCount(int n) {
    const auto& rows = DataCfg::cfg_achiveScores;
    for (auto row = rows.rbegin(); row != rows.rend(); ++row)
        if (row->Count <= n) return &*row;
    return rows.empty() ? nullptr : &rows.front();
}

// The score adds up the claimed levels of all tasks, so levels 2, 0 and 1 give 3. It is not one of
// the counts GetReachCount returns.
int AchiveMgr::GetCurAchieveReachCount() {
    int score = 0;
    for (const auto& [id, level] : DB::Achieve->AchieveDatas.Get()) score += level;
    return score;
}

const cfg_achiveScore* AchiveMgr::GetCurAchiveScoreCfg() {
    return GetAchiveScoreCfgByReachCount(GetCurAchieveReachCount());
}

int AchiveMgr::GetReachCount(AchieveType type) {
    return DB::Achieve->GetReachData(type);
}

int AchiveMgr::GetAchieveLevel(int cfgId) {
    return DB::Achieve->GetAchiveData(cfgId);
}

void AchiveMgr::SetAchieveLevel(int cfgId, int value) {
    DB::Achieve->SetAchieveData(cfgId, value);
}

std::vector<int> AchiveMgr::Thresholds(const cfg_achive& cfg) {
    if (cfg.Values.empty()) return {};
    return StringExtend::ToInt(cfg.Values, '|');
}

// Levels count from zero. Types 1,2|3 with counts 5,1|2 give {{1, 5}, {2, 1}} for level 0 and {{3,
// 2}} for level 1. A level outside either column, or a first id of -1, gives an empty grid.
IntGrid AchiveMgr::LevelReward(const cfg_achive& cfg, int level) {
    // The reward columns join a level's ids (and counts) with "," and the levels with "|", the
    // other way round from a reward list.
    if (cfg.RewardTypesAndroid.empty() || cfg.RewardAndroid.empty()) return {};
    const auto types = StringExtend::ToStr(cfg.RewardTypesAndroid, '|');
    const auto counts = StringExtend::ToStr(cfg.RewardAndroid, '|');
    if (level < 0 || static_cast<std::size_t>(level) >= types.size() ||
        static_cast<std::size_t>(level) >= counts.size())
        return {};
    const auto ids = StringExtend::ToInt(types[static_cast<std::size_t>(level)], ',');
    const auto values = StringExtend::ToInt(counts[static_cast<std::size_t>(level)], ',');
    IntGrid reward;
    if (ids.empty() || ids.front() == -1) return reward;
    // Stops at the shorter list, so an id without a count is left out.
    for (std::size_t i = 0; i < ids.size() && i < values.size(); ++i) reward.push_back({ids[i], values[i]});
    return reward;
}

// With thresholds 5|10 and one level claimed, the threshold is 10: a count of 7 is Unfinished, 10
// is Finished. With both claimed it is Received, and the threshold stays at 10.
AchiveState AchiveMgr::StateOf(const cfg_achive& cfg) {
    const std::vector<int> thresholds = Thresholds(cfg);
    AchiveState state;
    state.levels = static_cast<int>(thresholds.size());
    state.claimed = GetAchieveLevel(cfg.id);
    state.progress = GetReachCount(static_cast<AchieveType>(cfg.Type));
    // Leaves status and threshold at their defaults, since back() must not be called on an empty
    // list.
    if (thresholds.empty()) return state;
    state.threshold = state.claimed < state.levels ? thresholds[static_cast<std::size_t>(state.claimed)]
                                                   : thresholds.back();
    // Every level claimed stays claimed, whatever the count does afterwards.
    if (state.claimed >= state.levels) {
        state.status = AchiveStatus::Received;
    } else {
        state.status = state.progress < state.threshold ? AchiveStatus::Unfinished : AchiveStatus::Finished;
    }
    return state;
}

bool AchiveMgr::CheckAchieveCfg(const cfg_achive* cfg) {
    return cfg != nullptr && cfg->id != 0 && cfg->Type != 0 && !cfg->Values.empty();
}

// The saved flag keeps a level from being announced twice; a claim clears it when the next level
// is still to be reached.
bool AchiveMgr::IsShowTipsByCfg(const cfg_achive& cfg) {
    return !DB::Achieve->GetTipsData(cfg.id) && GetStatusByCfg(cfg) == AchiveStatus::Finished;
}

// With bIsNotAdd the count replaces the stored one, otherwise it is added: 3 on a stored 7 gives 3
// or 10. It is saved first because the later steps read it back through StateOf.
void AchiveMgr::SetTaskReachCount(AchieveType type, int count, bool bIsNotAdd) {
    auto& achieve = *DB::Achieve;
    const int value = bIsNotAdd ? count : achieve.GetReachData(type) + count;
    if (value != achieve.GetReachData(type)) achieve.SetReachData(type, value);
    const cfg_achive* cfg = GetAchiveCfgByType(type);
    if (!CheckAchieveCfg(cfg)) return;
    // Copied, as the steps below send events, and a pointer into the table could mean another task
    // if a handler sorts it.
    const cfg_achive row = *cfg;
    AddTipsData(row);
    UpdateCanReceiveData(row);
    ShowAchiveTips();
}

// The flag has the opposite sense here: true adds, false replaces.
void AchiveMgr::AddTaskReachCount(AchieveType type, int count, bool bIsUpdate) {
    SetTaskReachCount(type, count, !bIsUpdate);
}

void AchiveMgr::SyncFromPlayer() {
    const auto& user = *DB::User;
    // Counts that only grow: a lower stored value (an older save) leaves the count as it is.
    const auto raise = [this](AchieveType type, int value) {
        if (value > GetReachCount(type)) SetTaskReachCount(type, value, true);
    };
    raise(AchieveType::MaxLevel, user.Maxlv);
    raise(AchieveType::StarNum, user.SumStar);
    // Comes last, so that the claimable list is built from the raised counts.
    Init();
}

void AchiveMgr::OnFuse(ElementType /*type*/) {
    AddTaskReachCount(AchieveType::TotalModel, 1);
}

// Only a drop counts as use: from 5 to 3 is two uses, while a gain is ignored.
void AchiveMgr::OnItem(PropID kind, int old, int value, std::string /*place*/) {
    if (value < old) CountPropUse(kind, old - value);
}

void AchiveMgr::OnFreeUse(PropID kind) {
    CountPropUse(kind, 1);
}

void AchiveMgr::CountPropUse(PropID kind, int uses) {
    const auto task = std::ranges::find(kPropTasks, kind, &PropTask::prop);
    if (task == std::end(kPropTasks)) return;
    AddTaskReachCount(AchieveType::UsePropNum, uses);
    if (task->own) AddTaskReachCount(*task->own, uses);
}

void AchiveMgr::AddTipsData(const cfg_achive& cfg) {
    if (CheckAchieveCfg(&cfg) && IsShowTipsByCfg(cfg)) tipDatas.push_back(cfg.id);
}

// Reports only when the id enters or leaves the list, so repeated counts on a claimable task send
// no event.
void AchiveMgr::UpdateCanReceiveData(const cfg_achive& cfg) {
    if (!CheckAchieveCfg(&cfg)) return;
    const std::size_t before = canReceiveDatas.size();
    const bool finished = GetStatusByCfg(cfg) == AchiveStatus::Finished;
    const auto found = std::ranges::find(canReceiveDatas, cfg.id);
    if (found != canReceiveDatas.end() && !finished) canReceiveDatas.erase(found);
    if (found == canReceiveDatas.end() && finished) canReceiveDatas.push_back(cfg.id);
    if (canReceiveDatas.size() != before) DispatcherMgr::Emit("Update_Achive_Red");
}

// Shows one banner at a time, the latest queued first. An id leaves the queue before the checks,
// so it is dropped if there is nowhere to show it; its flag is then still unset, and a later count
// can queue it again.
void AchiveMgr::ShowAchiveTips() {
    if (_tipShowing || tipDatas.empty()) return;
    const int id = tipDatas.back();
    tipDatas.pop_back();
    const cfg_achive* cfg = GetAchiveCfg(id);
    if (!CheckAchieveCfg(cfg) || !SceneMgr::tfSuperRoot) return;
    _tipShowing = true;
    const AchiveState state = StateOf(*cfg);
    SetAchiveTipsData(id, true);
    auto& tips = SceneMgr::AddSuperNode<AchiveFinishedTips>(AchiveFinishedTips::kTemplate);
    tips.completeCallback = {this, &AchiveMgr::TipGone};
    // An early end frees the place but starts no new tip, as the scene may be going away as well.
    tips.goneCallback = {this, [this] { _tipShowing = false; }};
    tips.InitInfo(*cfg, state.claimed, state.levels);
}

void AchiveMgr::TipGone() {
    // Must be cleared first, or ShowAchiveTips would return at once.
    _tipShowing = false;
    ShowAchiveTips();
}

void AchiveMgr::SetAchiveTipsData(int cfgId, bool bIsNotShowTips) {
    DB::Achieve->SetTipsData(cfgId, bIsNotShowTips);
}

// Sends the event only when the title differs from the last one reported; an empty curScoreCfg
// counts as different.
void AchiveMgr::UpdateCurScoreCfg() {
    const cfg_achiveScore* row = GetCurAchiveScoreCfg();
    if (row == nullptr) return;
    if (curScoreCfg && *curScoreCfg == row->id) return;
    curScoreCfg = row->id;
    DispatcherMgr::Emit("Update_Achive_Title");
}

// Reorders the shared table itself, with claimable tasks first and fully claimed ones last. The
// stable sort leaves tasks of equal rank in their present order.
void AchiveMgr::SortAchieveCfg() {
    const auto rank = [](const cfg_achive& cfg) {
        switch (GetStatusByCfg(cfg)) {
            case AchiveStatus::Finished: return 0;
            case AchiveStatus::Unfinished: return 1;
            case AchiveStatus::Received: return 2;
        }
        return 3;
    };
    std::ranges::stable_sort(DataCfg::cfg_achives, {}, rank);
}

}  // namespace zindora::achievements
