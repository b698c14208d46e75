/*
 * Runs the freeze's countdown and the frost's fade as two separate tweens. StatusChanged pauses
 * and resumes the countdown with the level's status, while the fade plays on regardless. Countdown
 * touches only the clock and StartFreeze and EndFreeze only the frost, so a caller pairs them
 * itself. Init drops both at once, without running the completion callback it was given.
 */
#include "game/play/freeze_view.h"

#include <cmath>

#include "engine/tween/tweens.h"
#include "engine/ui/group.h"
#include "engine/ui/ui_tweens.h"
#include "framework/bus/dispatcher_mgr.h"
#include "game/play/game_mgr.h"

namespace zindora {
namespace {

constexpr float kFadeSeconds = 0.3f;

}  // namespace

ZINDORA_COMPONENT(FreezeView);

void FreezeView::Declare(Declaration<FreezeView>& declare) {
    declare.Field("rootObj", &FreezeView::rootObj);
    declare.Field("freezeImg", &FreezeView::freezeImg);
}

void FreezeView::Created() {
    DispatcherMgr::On("GameStatus_Change", this, &FreezeView::StatusChanged);
    if (rootObj) rootObj->SetActive(false);
}

void FreezeView::Destroyed() {
    DispatcherMgr::Off("GameStatus_Change", this, &FreezeView::StatusChanged);
    _countdown.Kill();
    _fade.Kill();
}

void FreezeView::StatusChanged(GameStatus status) {
    // None does not reach the countdown: it keeps running or stays held as the last real status
    // left it.
    if (status == GameStatus::None) return;
    _held = status != GameStatus::Playing;
    if (_held) {
        _countdown.Pause();
    } else {
        _countdown.Play();
    }
}

void FreezeView::Countdown(float duration, Callback<> completed) {
    _countdown.Kill();
    // Rounded up, so a part of a second still counts as a whole one: with 2.3 s left Remaining
    // reads 3, and it reaches 0 only at the end.
    _remaining = static_cast<int>(std::ceil(duration));
    _countdown = Tweens::Get()
                     .FromTo(
                         Id(), [this](float value) { _remaining = static_cast<int>(std::ceil(value)); },
                         duration, 0.0f, duration)
                     .SetEase(Ease::Linear)
                     .OnComplete(Callback<>(this, [this, completed = std::move(completed)] {
                         _remaining = 0;
                         if (completed) completed();
                     }));
    // A freeze spent while a dialog covers the level waits for play to go on.
    const GameMgr* game = GameMgr::I();
    _held = game != nullptr && game->Status() != GameStatus::Playing;
    if (_held) _countdown.Pause();
}

void FreezeView::StartFreeze() {
    // A frost still fading out must lose its tween first, or that tween's completion would hide
    // the root just shown here.
    _fade.Kill();
    if (rootObj) rootObj->SetActive(true);
    if (!freezeImg) return;
    Group& group = freezeImg->GetOrAddComponent<Group>();
    group.SetAlpha(0.0f);
    _fade = UiTweens::Fade(*this, group, 1.0f, kFadeSeconds);
}

void FreezeView::EndFreeze(bool isUseAnim) {
    _fade.Kill();
    if (!isUseAnim || !freezeImg) {
        if (rootObj) rootObj->SetActive(false);
        return;
    }
    Group& group = freezeImg->GetOrAddComponent<Group>();
    _fade = UiTweens::Fade(*this, group, 0.0f, kFadeSeconds).OnComplete(Callback<>(this, [this] {
        if (rootObj) rootObj->SetActive(false);
    }));
}

void FreezeView::Init() {
    _countdown.Kill();
    _remaining = 0;
    EndFreeze(false);
}

}  // namespace zindora
