/*
 * Drives a countdown from one linear tween whose value is the seconds left. `InitTime` builds it
 * paused and `Play` starts it; each step enters `SetTime`, which feeds the interstitial count, the
 * freeze tip and the warning clock, stores the time left and has `UpdateTime` draw it. A second
 * tween measures a freeze, and pausing or resuming acts on whichever of the two is in charge.
 * `AddTime` and `DelTime` build a new tween from the stored time, and `ClearTime` spends that time
 * on stars.
 */
#include "game/park/common/time_progress.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "data/design/cf_const.h"
#include "data/player/db.h"
#include "data/player/modules/user.h"
#include "engine/tween/node_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_rect.h"
#include "framework/bus/dispatcher_mgr.h"
#include "framework/extend/util_helper.h"
#include "framework/resources/load_mgr.h"
#include "framework/sound/audio_mgr.h"
#include "framework/tween/fly_item.h"
#include "framework/tween/tween_mgr.h"
#include "game/home/model_chest_control.h"
#include "game/play/game_mgr.h"
#include "game/play/level_inter_ad.h"
#include "game/play/operation_tip.h"

namespace zindora::park {
namespace {

constexpr float kWarnSeconds = 30.0f;
/// A countdown rebuilt after time was added or taken counts this much play towards the break.
constexpr float kRebuiltTimer = 45.0f;
constexpr float kSecondsPerStar = 25.0f;
constexpr float kBetweenStars = 0.05f;
constexpr float kRingScale = 1.12f;
constexpr float kRingSeconds = 0.25f;

bool CountsTowardsBreak() {
    return DB::User.Get() != nullptr && !DB::User->AdFree.Get() &&
           DB::User->Curlv.Get() >= cf_const::gameInterstitialUnlockLv;
}

}  // namespace

ZINDORA_COMPONENT(TimeProgress);

void TimeProgress::Declare(Declaration<TimeProgress>& declare) {
    declare.Field("parentNode", &TimeProgress::parentNode);
    declare.Field("textTime", &TimeProgress::textTime);
    declare.Field("bar", &TimeProgress::bar);
    declare.Field("tfClockAni", &TimeProgress::tfClockAni);
    declare.Field("tfColorNor", &TimeProgress::tfColorNor);
    declare.Field("IsGameScene", &TimeProgress::_isGameScene);
    declare.Field("startIconPath", &TimeProgress::startIconPath);
}

void TimeProgress::Start() {
    // The gate is class-wide; this countdown answers it only while it exists.
    LevelInterAd::OnPlaySuc = Callback<>(this, [this] { timer = 0.0f; });
}

void TimeProgress::Enabled() {
    DispatcherMgr::On("GamePause", this, &TimeProgress::SetGamePause);
    DispatcherMgr::On("InGame_Interstitial_Start", this, &TimeProgress::PauseCountdown);
    DispatcherMgr::On("InGame_Interstitial_End", this, &TimeProgress::PlayCountdown);
}

void TimeProgress::Disabled() {
    DispatcherMgr::Off("GamePause", this, &TimeProgress::SetGamePause);
    DispatcherMgr::Off("InGame_Interstitial_Start", this, &TimeProgress::PauseCountdown);
    DispatcherMgr::Off("InGame_Interstitial_End", this, &TimeProgress::PlayCountdown);
}

void TimeProgress::Destroyed() {
    pTweener.Kill();
    pTweenFreeze.Kill();
    _clockRing.Kill();
}

TimeProgress& TimeProgress::InitTime(float max, float residue, Callback<> callback, bool isInit) {
    tTimeMax = max;
    // Set before `SetTime(residue)` below, so that call sees a step of 0. With the old value still
    // here, a rebuild from 41.7 to 51 seconds would take 9.3 off `timer`.
    fTimeResidue = residue;
    timer = isInit ? 0.0f : kRebuiltTimer;
    if (isInit) {
        Kill();
    } else {
        // A rebuild replaces the countdown tween alone: a freeze in progress and the ringing clock
        // carry on.
        pTweener.Kill();
        LevelInterAd::Reset();
    }
    if (max <= 0.0f) {
        if (parentNode) parentNode->SetActive(false);
        return *this;
    }
    if (parentNode) parentNode->SetActive(true);
    func_callback = std::move(callback);
    SetTime(residue);
    // The duration equals the start value, so the linear tween drops by one per second.
    pTweener = Tweens::Get()
                   .FromTo(
                       Id(), [this](float value) { SetTime(value); }, residue, 0.0f, residue)
                   .SetEase(Ease::Linear)
                   .OnComplete(Callback<>(this, [this] { func_callback(); }))
                   .Pause();
    return *this;
}

void TimeProgress::Play() {
    pTweener.Play();
}

void TimeProgress::Pause() {
    pTweener.Pause();
}

// During a freeze the countdown tween is already paused, so the freeze tween is the one to stop.
// `PlayCountdown` makes the same choice; resuming the countdown there would let time run during
// the freeze.
void TimeProgress::PauseCountdown() {
    if (IsFreeze()) {
        pTweenFreeze.Pause();
    } else {
        Pause();
    }
}

void TimeProgress::PlayCountdown() {
    if (IsFreeze()) {
        pTweenFreeze.Play();
    } else {
        Play();
    }
}

void TimeProgress::SetGamePause(bool pause, std::string_view /*tag*/) {
    if (pause) {
        PauseCountdown();
    } else {
        PlayCountdown();
    }
}

void TimeProgress::SetTime(float seconds) {
    if (CountsTowardsBreak()) {
        // The step is the drop since the last call, 0.5 from 60.0 to 59.5, so `fTimeResidue` must
        // be overwritten only further down. Reaching the limit does not clear `timer`:
        // `ShowPrepare` is called at every step until the `OnPlaySuc` action from `Start`, or a
        // new `InitTime`, sets it back.
        timer += fTimeResidue - seconds;
        if (timer >= cf_const::gameInterstitialIntervalTime) LevelInterAd::ShowPrepare();
    }
    if (OperationTip* tip = OperationTip::I(); tip != nullptr && tip->JudgeFreezeTip())
        tip->FreezeTip(seconds);
    if (seconds < kWarnSeconds && tfClockAni && !tfClockAni->IsActiveSelf()) ShowWarning(true);
    fTimeResidue = seconds;
    UpdateTime(seconds);
}

void TimeProgress::UpdateTime(float seconds) {
    const auto whole = static_cast<int>(std::floor(seconds));
    // The label is rewritten only when the whole second changes: 59.9 and 59.1 both count as 59.
    // `nShowTime` starts at -1, which forces the first write.
    if (whole != nShowTime || nShowTime < 0) {
        nShowTime = whole;
        if (textTime) textTime->SetText(Util::Helper::FormatTimer(std::max(whole, 0), "mm:ss", false));
    }
    if (tTimeMax <= 0.0f) return;
    // Added time can exceed the maximum; 65 of 60 seconds is clamped to a full bar.
    const float share = std::clamp(seconds / tTimeMax, 0.0f, 1.0f);
    if (bar) bar->SetFillAmount(share);
    // The calm colour lies over the bar and runs down with it.
    if (tfColorNor) {
        if (auto* calm = tfColorNor->GetComponent<Image>()) calm->SetFillAmount(share);
    }
}

void TimeProgress::ShowWarning(bool warn) {
    // Killed before the scale is reset, or a running pulse would overwrite it.
    _clockRing.Kill();
    if (tfClockAni) {
        tfClockAni->SetActive(warn);
        tfClockAni->SetLocalScale(Vec3(1.0f));
        if (warn) {
            _clockRing = NodeTweens::Scale(*this, *tfClockAni, kRingScale, kRingSeconds)
                             .SetEase(Ease::InOutQuad)
                             .SetLoops(kForever, LoopType::Yoyo);
        }
    }
    if (tfColorNor) tfColorNor->SetActive(!warn);
}

void TimeProgress::AddTime(int seconds, bool play) {
    // The fraction is dropped: 41.7 seconds left plus 10 gives 51.
    const auto left = static_cast<int>(fTimeResidue);
    InitTime(tTimeMax, static_cast<float>(left + seconds), func_callback, false);
    if (play) Play();
}

void TimeProgress::DelTime(int seconds, bool play) {
    if (fTimeResidue - static_cast<float>(seconds) <= 0.0f) {
        // The tween goes first, so that its completion cannot run the time-up action as well.
        // `UpdateTime` is used instead of `SetTime` because seconds taken off are not play and
        // must not reach `timer`.
        pTweener.Kill();
        fTimeResidue = 0.0f;
        UpdateTime(0.0f);
        func_callback();
        return;
    }
    const auto left = static_cast<int>(fTimeResidue);
    InitTime(tTimeMax, static_cast<float>(left - seconds), func_callback, false);
    if (play) Play();
}

void TimeProgress::Kill() {
    ShowWarning(false);
    pTweener.Kill();
    pTweenFreeze.Kill();
}

void TimeProgress::RecoveryTime() {
    if (!pTweener.IsActive()) return;
    pTweener.Restart();
    pTweener.Play();
}

void TimeProgress::Freeze(float seconds, Callback<> callback) {
    if (AudioMgr* audio = AudioMgr::I()) audio->PlaySound("prop_reeze");
    func_freeze_end = std::move(callback);
    Pause();
    pTweenFreeze.Kill();
    pTweenFreeze = Tweens::Get()
                       .FromTo(
                           Id(), [](int) {}, static_cast<int>(seconds), 0, seconds)
                       .SetEase(Ease::Linear)
                       .OnComplete(Callback<>(this, [this] {
                           // Cleared first, so that `IsFreeze` is already false when the countdown
                           // resumes and the callback runs.
                           pTweenFreeze = Tween();
                           Play();
                           func_freeze_end.Take()();
                       }));
}

// Expects the countdown to be stopped already: a running tween would write its own value back into
// `fTimeResidue` between two stars.
void TimeProgress::ClearTime(Callback<> callback) {
    if (fTimeResidue <= 0.0f) {
        callback();
        return;
    }
    Routines::Get().Start(*this, FlyStars(std::move(callback)));
}

FlyItem* TimeProgress::FreeStar(Node& parent) {
    for (const Ref<FlyItem>& star : stars) {
        if (star && star->isFree) return star.Get();
    }
    auto* star = LoadMgr::LoadRes<FlyItem>(startIconPath, parent);
    if (star != nullptr) stars.emplace_back(star);
    return star;
}

Routine TimeProgress::FlyStars(Callback<> callback) {
    // With 60 seconds left, ceil(60 / 25) gives 3 stars, and the loop below shows 35, 10 and 0
    // seconds.
    const int n = std::max(1, static_cast<int>(std::ceil(fTimeResidue / kSecondsPerStar)));
    // Shared because each star holds its own copy of `land`, and all copies must count down the
    // same number.
    auto landing = std::make_shared<int>(n);
    Node& self = GetNode();
    Node* parent = self.Parent();
    const Vec3 start = self.LocalPosition();
    Vec2 end{start.x, start.y};
    const GameMgr* game = GameMgr::I();
    const home::ModelChestControl* chest = game != nullptr ? game->chestControl.Get() : nullptr;
    if (const UiCanvas* canvas = UiCanvas::Of(self);
        canvas != nullptr && parent != nullptr && chest != nullptr && chest->tfStar) {
        // `start` is in the parent's space, so the chest star's position is taken through canvas
        // space into that one. Without a canvas, parent or chest star, `end` stays equal to
        // `start`.
        const Vec2 onCanvas = UiCanvas::Apply(canvas->ToCanvas(*chest->tfStar), {});
        end = UiCanvas::Apply(glm::inverse(canvas->ToCanvas(*parent)), onCanvas);
    }
    const auto land = [landing, callback] {
        if (home::ModelChestControl* box = home::ModelChestControl::I()) box->Add(1);
        if (--*landing == 0) callback();
    };
    for (int i = 0; i < n; ++i) {
        fTimeResidue = std::max(0.0f, fTimeResidue - kSecondsPerStar);
        UpdateTime(fTimeResidue);
        FlyItem* star = parent != nullptr ? FreeStar(*parent) : nullptr;
        if (star == nullptr) {
            // A star that cannot be made still counts as landed; otherwise the count would not
            // reach 0 and `callback` would not run.
            land();
        } else {
            star->Fly2D(*parent, start, end, Callback<>(this, land));
        }
        if (i + 1 < n) co_await Seconds(kBetweenStars);
    }
}

bool TimeProgress::IsFreeze() const {
    // Asks whether the freeze tween is alive, not whether it plays: `PlayCountdown` must still
    // recognise a freeze that `PauseCountdown` has paused.
    return pTweenFreeze.IsActive();
}

int TimeProgress::TimeResidue() const {
    return static_cast<int>(std::floor(fTimeResidue));
}

int TimeProgress::TimeMax() const {
    return static_cast<int>(std::floor(tTimeMax));
}

bool TimeProgress::IsRunning() const {
    return pTweener.IsPlaying();
}

}  // namespace zindora::park
