/*
 * Runs the level's clock from one linear tween, which emits GameTime_Change for the seconds passed
 * and GameTime_End at zero. _residueTime holds the time left: adding time kills the tween, raises
 * the value and starts a new countdown from it. Status changes, freezes, guides and interstitials
 * all pause through _pauses, which is applied to each new countdown. The same seconds add up in
 * _adTime towards the next in-level break, and ClearTimeByStar turns what is left into flying
 * stars.
 */
#include "game/play/time_control.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "data/design/cf_const.h"
#include "data/player/db.h"
#include "data/player/modules/user.h"
#include "engine/core/format.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_rect.h"
#include "framework/bus/dispatcher_mgr.h"
#include "framework/resources/load_mgr.h"
#include "framework/tween/fly_item.h"
#include "game/home/model_chest_control.h"
#include "game/play/level_data.h"
#include "game/play/level_inter_ad.h"

namespace zindora {
namespace {

constexpr float kCountUpSeconds = 0.2f;
/// A restart counts this much play towards the in-level break at once.
constexpr int kRestartAdTime = 45;
constexpr float kBetweenStars = 0.05f;
constexpr float kUiUnitsPerWorld = 100.0f;

}  // namespace

ZINDORA_COMPONENT(TimeControl);

void TimeControl::Declare(Declaration<TimeControl>& declare) {
    declare.Field("timeTex", &TimeControl::timeTex);
    declare.Field("rootNodeObj", &TimeControl::rootNodeObj);
    declare.Field("levelTypeIconImg", &TimeControl::levelTypeIconImg);
    declare.Field("levelTypeIconSprites", &TimeControl::levelTypeIconSprites);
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
    DispatcherMgr::On("GameScene_User_Level_Reward_Play_Interstitial_Success", this,
                      &TimeControl::ResetAdTime);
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
    DispatcherMgr::Off("GameScene_User_Level_Reward_Play_Interstitial_Success", this,
                       &TimeControl::ResetAdTime);
    // Both tweens call back into this object, so they must not outlive it.
    _countdown.Kill();
    _countUp.Kill();
}

// Minutes run on past the hour: 75 gives 01:15 and 3725 gives 62:05. Negative input shows 00:00.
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
    _adTime = isReset ? kRestartAdTime : 0;
    _isPlayingInterstitial = false;
    _countdown.Kill();
    _countUp.Kill();
    // The clock starts with the first Playing.
    _pauses.Reset(true, _countdown);
    // A total of zero or less marks an untimed level: the clock is hidden and no countdown starts,
    // so no time events come from here.
    if (rootNodeObj) rootNodeObj->SetActive(totalTime > 0);
    if (totalTime <= 0) return;
    ShowBadge();
    Show(_residueTime);
    StartCountdown();
}

// Runs from _residueTime to 0 in as many seconds, so the tween's value is itself the time left.
void TimeControl::StartCountdown() {
    _countdown.Kill();
    const int from = _residueTime;
    _countdown = Tweens::Get()
                     .FromTo(
                         Id(),
                         [this](float value) {
                             // Rounding up keeps a second on show until it has fully passed: from
                             // 60, a value of 59.9 still counts as 60 and changes nothing. A slow
                             // frame can skip seconds, so the difference is sent: a value of 57.4
                             // becomes 58 and emits 2.
                             const auto whole = static_cast<int>(std::ceil(value));
                             if (whole >= _residueTime) return;
                             // The event and CountPlay both need the old _residueTime, so it is
                             // updated after them.
                             DispatcherMgr::Emit("GameTime_Change", _residueTime - whole);
                             CountPlay(_residueTime - whole);
                             _residueTime = whole;
                             Show(whole);
                         },
                         static_cast<float>(from), 0.0f, static_cast<float>(from))
                     .SetEase(Ease::Linear)
                     .OnComplete(Callback<>(this, [] { DispatcherMgr::Emit("GameTime_End"); }));
    // Time can be added while the clock is paused; without this the new tween would run straight
    // through the pause.
    _pauses.Apply(_countdown);
}

void TimeControl::Pause() {
    _pauses.Pause(_countdown);
}

void TimeControl::Play() {
    _pauses.Play(_countdown);
}

void TimeControl::StatusChanged(GameStatus status) {
    _pauses.StatusChanged(status, _countdown);
}

void TimeControl::InterstitialPause() {
    _isPlayingInterstitial = true;
    Pause();
}

void TimeControl::InterstitialPlay() {
    // A starting fuse comes here as well as the end of an ad. Without this test each fuse would
    // call Play with no interstitial pause before it, and would clear _adTime.
    if (!_isPlayingInterstitial) return;
    _isPlayingInterstitial = false;
    _adTime = 0;
    Play();
}

void TimeControl::ResetAdTime() {
    _adTime = 0;
}

void TimeControl::AddTimeByAnim(int seconds, Callback<> callback) {
    if (_totalTime <= 0) {
        // An untimed level stays untimed: a revive or an added-time piece changes nothing.
        if (callback) callback();
        return;
    }
    _countdown.Kill();
    const int from = _residueTime;
    // The time is credited at once and only the label climbs: 10 plus 20 makes _residueTime 30
    // while the text runs up in 0.2 seconds. The countdown starts again after the climb, so the
    // animation costs the player no time.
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

void TimeControl::ShowBadge() {
    if (!levelTypeIconImg) return;
    const LevelData* level = LevelMgr::Data.get();
    // The index into levelTypeIconSprites: 0 for isRapidly, 1 for isRegenerate, with the first
    // winning if both are set. It stays -1 for other level types, and that or an index past the
    // list hides the badge.
    int sprite = -1;
    if (level == nullptr || level->Type == LevelType::Ordinary) {
        bool isRapidly = false;
        bool isRegenerate = false;
        LevelMgr::GetLevelStatus(isRapidly, isRegenerate);
        sprite = isRapidly ? 0 : (isRegenerate ? 1 : -1);
    }
    const bool shown = sprite >= 0 && static_cast<std::size_t>(sprite) < levelTypeIconSprites.size();
    levelTypeIconImg->GetNode().SetActive(shown);
    if (shown) levelTypeIconImg->SetSprite(levelTypeIconSprites[static_cast<std::size_t>(sprite)]);
}

void TimeControl::CountPlay(int seconds) {
    if (DB::User.Get() == nullptr || DB::User->AdFree.Get() ||
        DB::User->Curlv.Get() < cf_const::gameInterstitialUnlockLv)
        return;
    _adTime += seconds;
    // _adTime is not cleared here, so once the interval is reached ShowPrepare is called again
    // with each further step until InterstitialPlay, ResetAdTime or Init sets the count back.
    if (static_cast<float>(_adTime) >= cf_const::gameInterstitialIntervalTime) LevelInterAd::ShowPrepare();
}

// Rounds up, so a begun star counts as a whole one: if a star stood for 5 seconds, 11 seconds
// would give (11 + 4) / 5 = 3.
int TimeControl::StarsForSeconds(int seconds) {
    return seconds <= 0 ? 0 : (seconds + kSecondsPerStar - 1) / kSecondsPerStar;
}

void TimeControl::ClearTimeByStar(Vec3 position, Callback<> callback) {
    if (_residueTime <= 0) {
        if (callback) callback();
        return;
    }
    // Recorded before the stars start, because FlyStars runs _residueTime down to zero.
    if (LevelMgr::Data) LevelMgr::Data->Difficulty.SetRemainingTime(_residueTime);
    Routines::Get().Start(*this, FlyStars(position, std::move(callback)));
}

// Reuses a star that is free and loads another only when none is, so the pool grows no larger than
// the flights under way at once have needed. Null when the load fails.
FlyItem* TimeControl::FreeStar(Node& parent) {
    for (const Ref<FlyItem>& star : _stars) {
        if (star && star->isFree) return star.Get();
    }
    auto* star = LoadMgr::LoadRes<FlyItem>(_startIconPath, parent);
    if (star != nullptr) _stars.emplace_back(star);
    return star;
}

Routine TimeControl::FlyStars(Vec3 position, Callback<> callback) {
    // At least 1, as ClearTimeByStar has already dealt with no time left; with 0 there would be no
    // landing to run the callback.
    const int n = StarsForSeconds(_residueTime);
    // Shared, because each star carries its own copy of `land` and all of them must count down the
    // same number, some after the loop has ended.
    auto landing = std::make_shared<int>(n);
    Node* parent = rootNodeObj ? rootNodeObj->Parent() : nullptr;
    Vec2 start{};
    if (rootNodeObj) {
        const UiCanvas* canvas = UiCanvas::Of(*rootNodeObj);
        if (auto* rect = rootNodeObj->GetComponent<UiRect>(); canvas != nullptr && rect != nullptr)
            start = UiCanvas::Apply(canvas->ToCanvas(*rootNodeObj), rect->LocalRect().Center());
    }
    // The main camera shows the interface at 100 units to a world unit, its y along the world's z.
    const Vec2 end{position.x * kUiUnitsPerWorld, position.z * kUiUnitsPerWorld};
    const auto land = [landing, callback] {
        if (home::ModelChestControl* chest = home::ModelChestControl::I()) chest->Add(1);
        // The last landing runs the callback: with 3 stars the first two bring the count to 2 and
        // then 1, and the third finds 1 and finishes.
        if (*landing < 2) {
            if (callback) callback();
            return;
        }
        --*landing;
    };
    for (int i = 0; i < n; ++i) {
        // The clock drops as each star leaves, not as it lands. At 5 seconds a star, 11 would go
        // to 6, 1 and 0, the floor catching the last.
        _residueTime = std::max(0, _residueTime - kSecondsPerStar);
        Show(_residueTime);
        FlyItem* star = parent != nullptr ? FreeStar(*parent) : nullptr;
        if (star == nullptr) {
            // A star that cannot be had counts as landed at once, so the chest still gets its
            // point and the callback is still reached.
            land();
        } else {
            star->Fly2D(*parent, Vec3(start, 0.0f), end, Callback<>(this, land));
        }
        if (i + 1 < n) co_await Seconds(kBetweenStars);
    }
}

}  // namespace zindora
