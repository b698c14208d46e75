#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/scene/component_type.h"
#include "engine/tween/tween.h"

namespace zindora {

class FlyItem;
class Image;
class Label;

}  // namespace zindora

namespace zindora::park {

/// The countdown of a mini-game: a bar and an "mm:ss" label that one linear tween runs down, a
/// ringing clock once less than half a minute is left, and the count of play time that arms the
/// break for an interstitial. The scene starts it, pauses it around its own boxes and takes time off
/// for a mistake; a time of 0 means the game has no limit and hides the whole countdown.
class TimeProgress : public Component {
public:
    static void Declare(Declaration<TimeProgress>& declare);

    /// The whole countdown, hidden when there is no time limit.
    Ref<Node> parentNode;
    Ref<Label> textTime;
    /// Its fill is the share of the time left.
    Ref<Image> bar;
    /// The ringing clock, shown under 30 seconds.
    Ref<Node> tfClockAni;
    /// The bar's calm colour, hidden while the clock rings.
    Ref<Node> tfColorNor;
    bool _isGameScene = false;
    std::string startIconPath = "Effect/Star";

    [[nodiscard]] bool IsGameScene() const { return _isGameScene; }

    /// (Re)builds the countdown paused: `Play` starts it. `isInit` false keeps the warning look
    /// and counts the play so far as 45 seconds towards the next interstitial.
    TimeProgress& InitTime(float max, float residue, Callback<> callback, bool isInit);
    void Play();
    void Pause();
    /// One step of the countdown, `seconds` left.
    void SetTime(float seconds);
    void UpdateTime(float seconds);
    void AddTime(int seconds, bool play);
    /// Takes whole seconds off; the time-up action runs at once when that empties the clock.
    void DelTime(int seconds, bool play);
    void Kill();
    /// Stops the countdown for `seconds`; `callback` runs when it goes on.
    void Freeze(float seconds, Callback<> callback);
    /// Turns the time left into stars for the play scene's star chest, one for every 25 seconds
    /// begun; `callback` runs when the last has landed.
    void ClearTime(Callback<> callback);
    /// The countdown from the time it was built with, playing.
    void RecoveryTime();
    void SetGamePause(bool pause, std::string_view tag);

    [[nodiscard]] bool IsFreeze() const;
    [[nodiscard]] int TimeResidue() const;
    [[nodiscard]] int TimeMax() const;
    [[nodiscard]] bool IsRunning() const;
    /// Seconds of play counted towards the next interstitial.
    [[nodiscard]] float InterstitialTimer() const { return timer; }

protected:
    void Start() override;
    void Enabled() override;
    void Disabled() override;
    void Destroyed() override;

private:
    void PauseCountdown();
    void PlayCountdown();
    void ShowWarning(bool warn);
    Routine FlyStars(Callback<> callback);
    FlyItem* FreeStar(Node& parent);

    float tTimeMax = 0.0f;
    float fTimeResidue = 0.0f;
    Callback<> func_callback;
    Callback<> func_freeze_end;
    Tween pTweener;
    Tween pTweenFreeze;
    Tween _clockRing;
    float timer = 0.0f;
    int nShowTime = -1;
    std::vector<Ref<FlyItem>> stars;
};

}  // namespace zindora::park
