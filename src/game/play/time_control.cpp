#include "game/play/time_control.h"

#include <algorithm>
#include <cmath>

#include "engine/core/format.h"
#include "engine/tween/tweens.h"
#include "engine/ui/label.h"
#include "framework/bus/dispatcher_mgr.h"
#include "game/play/level_data.h"

namespace zindora {
namespace {

constexpr float kCountUpSeconds = 0.2f;
/// A restart counts this much play towards the in-level break at once.
constexpr int kRestartAdTime = 45;

}  // namespace

ZINDORA_COMPONENT(TimeControl);

void TimeControl::Declare(Declaration<TimeControl>& declare) {
    declare.Field("timeTex", &TimeControl::timeTex);
    declare.Field("rootNodeObj", &TimeControl::rootNodeObj);
}

void TimeControl::Created() {
    DispatcherMgr::On("GameStatus_Change", this, &TimeControl::StatusChanged);
    DispatcherMgr::On("GameScene_Freeze_Start", this, &TimeControl::Pause);
    DispatcherMgr::On("GameScene_Guide_SpecialElement_Start", this, &TimeControl::Pause);
    DispatcherMgr::On("GameScene_Freeze_End", this, &TimeControl::Play);
    DispatcherMgr::On("GameScene_Guide_SpecialElement_End", this, &TimeControl::Play);
    DispatcherMgr::On("InGame_Interstitial_Start", this, &TimeControl::InterstitialPause);
    DispatcherMgr::On("InGame_Interstitial_End", this, &TimeControl::InterstitialPlay);
    DispatcherMgr::On("GameScene_Platform_StartFuse", this, &TimeControl::InterstitialPlay);
}

void TimeControl::Destroyed() {
    DispatcherMgr::Off("GameStatus_Change", this, &TimeControl::StatusChanged);
    DispatcherMgr::Off("GameScene_Freeze_Start", this, &TimeControl::Pause);
    DispatcherMgr::Off("GameScene_Guide_SpecialElement_Start", this, &TimeControl::Pause);
    DispatcherMgr::Off("GameScene_Freeze_End", this, &TimeControl::Play);
    DispatcherMgr::Off("GameScene_Guide_SpecialElement_End", this, &TimeControl::Play);
    DispatcherMgr::Off("InGame_Interstitial_Start", this, &TimeControl::InterstitialPause);
    DispatcherMgr::Off("InGame_Interstitial_End", this, &TimeControl::InterstitialPlay);
    DispatcherMgr::Off("GameScene_Platform_StartFuse", this, &TimeControl::InterstitialPlay);
    _countdown.Kill();
    _countUp.Kill();
}

std::string TimeControl::Text(int seconds) {
    const int whole = std::max(seconds, 0);
    return Format("{0:D2}:{1:D2}", whole / 60, whole % 60);
}

void TimeControl::Show(int seconds) {
    if (timeTex) timeTex->SetText(Text(seconds));
}

void TimeControl::Init(bool isReset, int totalTime, int residueTime) {
    _residueTime = residueTime;
    _totalTime = totalTime;
    _pauseNumber = 0;
    _statusPause = false;
    _adTime = isReset ? kRestartAdTime : 0;
    _isPlayingInterstitial = false;
    _countdown.Kill();
    _countUp.Kill();
    if (rootNodeObj) rootNodeObj->SetActive(totalTime > 0);
    if (totalTime <= 0) return;
    Show(_residueTime);
    StartCountdown();
    // The clock starts with the first Playing.
    _statusPause = true;
    Pause();
}

void TimeControl::StartCountdown() {
    _countdown.Kill();
    const int from = _residueTime;
    _countdown = Tweens::Get()
                     .FromTo(
                         Id(),
                         [this](float value) {
                             const auto whole = static_cast<int>(std::ceil(value));
                             if (whole >= _residueTime) return;
                             DispatcherMgr::Emit("GameTime_Change", _residueTime - whole);
                             _adTime += _residueTime - whole;
                             _residueTime = whole;
                             Show(whole);
                         },
                         static_cast<float>(from), 0.0f, static_cast<float>(from))
                     .SetEase(Ease::Linear)
                     .OnComplete(Callback<>(this, [] { DispatcherMgr::Emit("GameTime_End"); }));
    if (_pauseNumber > 0) _countdown.Pause();
}

void TimeControl::Pause() {
    ++_pauseNumber;
    _countdown.Pause();
}

void TimeControl::Play() {
    _pauseNumber = std::max(0, _pauseNumber - 1);
    if (_pauseNumber == 0) _countdown.Play();
}

void TimeControl::StatusChanged(GameStatus status) {
    if (status == GameStatus::None) return;
    const bool pause = status != GameStatus::Playing;
    if (pause == _statusPause) return;
    _statusPause = pause;
    if (pause) {
        Pause();
    } else {
        Play();
    }
}

void TimeControl::InterstitialPause() {
    _isPlayingInterstitial = true;
    Pause();
}

void TimeControl::InterstitialPlay() {
    if (!_isPlayingInterstitial) return;
    _isPlayingInterstitial = false;
    _adTime = 0;
    Play();
}

void TimeControl::AddTimeByAnim(int seconds, Callback<> callback) {
    if (_totalTime <= 0) {
        // An untimed level stays untimed: a revive or an added-time piece changes nothing.
        if (callback) callback();
        return;
    }
    _countdown.Kill();
    const int from = _residueTime;
    _residueTime += seconds;
    _countUp.Kill();
    _countUp = Tweens::Get()
                   .FromTo(
                       Id(), [this](float value) { Show(static_cast<int>(std::lround(value))); },
                       static_cast<float>(from), static_cast<float>(_residueTime), kCountUpSeconds)
                   .SetEase(Ease::Linear)
                   .OnComplete(Callback<>(this, [this, callback = std::move(callback)] {
                       Show(_residueTime);
                       StartCountdown();
                       if (callback) callback();
                   }));
}

void TimeControl::ClearTimeByStar(Callback<> callback) {
    if (_residueTime > 0 && LevelMgr::Data) LevelMgr::Data->Difficulty.SetRemainingTime(_residueTime);
    if (callback) callback();
}

}  // namespace zindora
