/*
 * Drives the user-level bar in the play scene and opens the reward dialog on a level-up.
 * `InitView` decides whether the bar takes part and subscribes it to score and level-up events. A
 * score event animates the fill; a level-up stores its continuation in `_pending`, plays the
 * sparkle and opens the dialog after a delay. The continuation then passes to the dialog as its
 * close callback, or runs in `Destroyed` if the layer goes first.
 */
#include "game/user_level/use_reward_layer.h"

#include <algorithm>
#include <utility>

#include "data/design/small_consts.h"
#include "data/player/db.h"
#include "engine/core/format.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_tweens.h"
#include "framework/bus/dispatcher_mgr.h"
#include "framework/logging/logs.h"
#include "framework/scenes/scene_mgr.h"
#include "framework/tween/tween_mgr.h"
#include "game/user_level/use_level_reward_dialog.h"
#include "game/user_level/user_level_reward_manager.h"

namespace zindora::user_level {

ZINDORA_COMPONENT(UseRewardLayer);

void UseRewardLayer::Declare(Declaration<UseRewardLayer>& declare) {
    declare.Field("_currentLevel", &UseRewardLayer::_currentLevel);
    declare.Field("_nextLevel", &UseRewardLayer::_nextLevel);
    declare.Field("_image", &UseRewardLayer::_image);
    declare.Field("_object", &UseRewardLayer::_object);
    declare.Field("_particleSystem", &UseRewardLayer::_particleSystem);
}

void UseRewardLayer::InitView(bool ordinaryLevel) {
    // Needs both the configured switch and an ordinary level; otherwise the bar is hidden and any
    // subscriptions from an earlier call are removed.
    _open = cfgUserLevel_const::FunctionStage == 1 && ordinaryLevel;
    if (_object) _object->SetActive(_open);
    if (!_open) {
        DispatcherMgr::Off("AddUseLevelScore", this, &UseRewardLayer::DoAnimation);
        DispatcherMgr::Off("UseLevelUp", this, &UseRewardLayer::LevelUp);
        return;
    }
    DispatcherMgr::On("AddUseLevelScore", this, &UseRewardLayer::DoAnimation);
    DispatcherMgr::On("UseLevelUp", this, &UseRewardLayer::LevelUp);
    UpdateView();
}

void UseRewardLayer::Destroyed() {
    _fill.Kill();
    DispatcherMgr::Off("AddUseLevelScore", this, &UseRewardLayer::DoAnimation);
    DispatcherMgr::Off("UseLevelUp", this, &UseRewardLayer::LevelUp);
    // A level left during the sparkle still lets the fuse go on.
    while (!_pending.empty()) {
        Callback<> callback = _pending.front().Take();
        _pending.pop_front();
        callback();
    }
}

float UseRewardLayer::Fill() {
    const auto& next = UserLevelRewardManager::I().NextLevelInfo();
    // Covers a missing next level and a zero `NeedScore`, which would otherwise be divided by.
    if (!next || next->NeedScore <= 0) return 0.0f;
    // A score of 30 out of 40 fills 0.75, and 50 out of 40 is held at 1.
    return std::clamp(
        static_cast<float>(DB::UserLevelReward->UserScore) / static_cast<float>(next->NeedScore), 0.0f, 1.0f);
}

void UseRewardLayer::UpdateView() {
    // A fill still running would overwrite the amount set below.
    _fill.Kill();
    const int level = DB::UserLevelReward->UserLevel;
    if (_currentLevel) _currentLevel->SetText(Format("{0}", level));
    if (_nextLevel) _nextLevel->SetText(Format("{0}", level + 1));
    if (_image) _image->SetFillAmount(Fill());
}

void UseRewardLayer::DoAnimation() {
    const auto& next = UserLevelRewardManager::I().NextLevelInfo();
    Logs::Common().Info("UserLevel:   {0}/{1}", DB::UserLevelReward->UserScore.Get(),
                        next ? next->NeedScore : 0);
    // Replaces a running fill, so quick score events do not leave two animations pulling at the
    // same image.
    _fill.Kill();
    if (_image) _fill = UiTweens::Fill(*this, *_image, Fill(), kFillSeconds);
}

void UseRewardLayer::LevelUp(Callback<> callback) {
    // Kept in a queue because a second level-up may come before the first dialog opens; the delay
    // is the same for each, so they are served in order.
    _pending.push_back(std::move(callback));
    if (_particleSystem) {
        // Switched off and on so the effect restarts even if it is still active from the level-up
        // before.
        _particleSystem->SetActive(false);
        _particleSystem->SetActive(true);
    }
    TweenMgr::DelayCall(kDialogDelay, {this, &UseRewardLayer::OpenDialog});
}

void UseRewardLayer::OpenDialog() {
    if (_particleSystem) _particleSystem->SetActive(false);
    UpdateView();
    auto& dialog = SceneMgr::AddTopNode<UseLevelRewardDialog>(UseLevelRewardDialog::kTemplate);
    dialog.SetInfo(UserLevelRewardManager::I().RewardInfo());
    // Each opening takes just one continuation, leaving those of later level-ups for their own
    // dialogs.
    if (!_pending.empty()) {
        dialog.AddCloseCallback(_pending.front().Take());
        _pending.pop_front();
    }
    // Comes last, since `Show` grants the reward that `SetInfo` stored.
    dialog.Show();
}

}  // namespace zindora::user_level
