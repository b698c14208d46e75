/*
 * Keeps the user level's score and its next reward row in `DB::UserLevelReward` and tells the bar
 * of changes through events. `InitDate` sorts the design rows into fixed and random ones and must
 * run before the others, which draw from those indexes. Then `AddScore`, `CheckLevelUp` and
 * `LevelUp` follow one another for a fused triple, and `LevelUp` picks the row after the one just
 * reached.
 */
#include "game/user_level/user_level_reward_manager.h"

#include "data/design/data_cfg.h"
#include "data/design/small_consts.h"
#include "data/player/db.h"
#include "engine/core/random.h"
#include "framework/bus/dispatcher_mgr.h"
#include "framework/logging/logs.h"
#include "framework/timing/g_timer.h"

namespace zindora::user_level {
namespace {

// Gives a pointer into the design table, or null for -1, which is saved when no row could be
// chosen, and for a key the table lacks.
const cfgUserLevel* RowOf(int key) {
    if (key == -1) return nullptr;
    const auto found = DataCfg::cfgUserLevels.find(key);
    return found != DataCfg::cfgUserLevels.end() ? &found->second : nullptr;
}

}  // namespace

bool UserLevelRewardManager::IsOn() {
    return cfgUserLevel_const::FunctionStage > 0;
}

void UserLevelRewardManager::ListenAccount() {
    DispatcherMgr::OnG("Update_Account", this, &UserLevelRewardManager::InitDate);
}

void UserLevelRewardManager::InitDate() {
    if (!IsOn()) return;
    _fixedLevelInfo.clear();
    _randomLevelInfo.clear();
    _nextLevelInfo.reset();
    for (const auto& [key, row] : DataCfg::cfgUserLevels) {
        if (row.UserLevelId == -1) {
            _randomLevelInfo.push_back(key);
        } else {
            // If two rows name the same level, the one visited later wins.
            _fixedLevelInfo[row.UserLevelId] = key;
        }
    }
    // A saved key is used as it stands; only one without a row leads to a new choice, which may be
    // random.
    const int saved = DB::UserLevelReward->NextLevelId;
    if (const auto* row = RowOf(saved)) {
        _nextLevelInfo = *row;
    } else {
        UpdateNextLevelInfo();
    }
}

void UserLevelRewardManager::UpdateNextLevelInfo() {
    auto& data = *DB::UserLevelReward;
    // At user level 4 this looks for the fixed row of level 5 and falls back to the pool.
    const int target = data.UserLevel + 1;
    int key = -1;
    if (const auto fixed = _fixedLevelInfo.find(target); fixed != _fixedLevelInfo.end()) {
        key = fixed->second;
    } else if (!_randomLevelInfo.empty()) {
        const int index = Random::Game().Range(0, static_cast<int>(_randomLevelInfo.size()));
        key = _randomLevelInfo[static_cast<std::size_t>(index)];
    } else {
        // An empty pool leaves the next level without a row: nothing more is reached.
        Logs::Common().Warning("user level {0} has no reward row", target);
    }
    data.NextLevelId = key;
    const auto* row = RowOf(key);
    if (row != nullptr) {
        _nextLevelInfo = *row;
    } else {
        _nextLevelInfo.reset();
    }
}

void UserLevelRewardManager::AddScore() {
    if (!IsOn()) return;
    AddScore(cfgUserLevel_const::HighScore);
}

void UserLevelRewardManager::AddScore(int score) {
    _addScore = score;
    DB::UserLevelReward->UserScore = DB::UserLevelReward->UserScore + score;
    DispatcherMgr::Emit("AddUseLevelScore");
}

bool UserLevelRewardManager::CheckLevelUp() {
    if (!IsOn()) return false;
    // Tries again for a row when there is none; if that fails too, no score is enough.
    if (!_nextLevelInfo) UpdateNextLevelInfo();
    return _nextLevelInfo && DB::UserLevelReward->UserScore >= _nextLevelInfo->NeedScore;
}

void UserLevelRewardManager::LevelUp(Callback<> callback) {
    // Must come before `UpdateNextLevelInfo`, which replaces the row whose rewards are due now.
    _rewardInfo = _nextLevelInfo ? _nextLevelInfo->Rewards : std::string();
    auto& data = *DB::UserLevelReward;
    data.UserLevel = data.UserLevel + 1;
    // Points above the need are dropped: 130 against a need of 100 still starts again at 0.
    data.UserScore = 0;
    UpdateNextLevelInfo();
    // No bar hears this when the level has none; then nothing presents and the caller goes on now.
    if (DispatcherMgr::CountOf("UseLevelUp", false) + DispatcherMgr::CountOf("UseLevelUp", true) == 0) {
        callback();
        return;
    }
    DispatcherMgr::Emit("UseLevelUp", callback);
}

void UserLevelRewardManager::UpdateStage() {
    _isLevelUpStage = true;
    const Callback<> end(this, &UserLevelRewardManager::EndStage);
    // Takes away the earlier countdown, so a second level-up gives the stage its full length
    // again: with 10 seconds, calls at 0 and 6 end it at 16.
    GTimer::ins().removeDelay(end);
    GTimer::ins().addDelay(end, static_cast<float>(cfgUserLevel_const::LevelUpCD));
}

void UserLevelRewardManager::EndStage() {
    _isLevelUpStage = false;
}

}  // namespace zindora::user_level
