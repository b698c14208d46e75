#pragma once

#include <string>

#include "engine/core/callback.h"
#include "engine/core/ref.h"
#include "engine/scene/component_type.h"
#include "engine/tween/tween.h"
#include "game/play/game_status.h"

namespace zindora {

class Label;

/// The level clock on the play screen: it counts the level's seconds down while the level is
/// played, stops for whatever pauses it, says when time is up, and takes added time with a short
/// count-up. A level without a time limit shows no clock and never runs out.
class TimeControl : public Component {
public:
    static void Declare(Declaration<TimeControl>& declare);

    Ref<Label> timeTex;
    Ref<Node> rootNodeObj;

    void Init(bool isReset, int totalTime, int residueTime);
    /// Adds seconds, counting the clock up in 0.2 s; `callback` runs once the clock runs again.
    void AddTimeByAnim(int seconds, Callback<> callback);
    /// At a win: the seconds left go to the difficulty rule; `callback` runs when done.
    void ClearTimeByStar(Callback<> callback);

    [[nodiscard]] int ResidueTime() const { return _residueTime; }
    [[nodiscard]] int TotalTime() const { return _totalTime; }
    [[nodiscard]] bool IsRunning() const { return _pauseNumber == 0 && _countdown.IsActive(); }

    void Pause();
    void Play();

    /// "mm:ss".
    [[nodiscard]] static std::string Text(int seconds);

protected:
    void Created() override;
    void Destroyed() override;

private:
    void StatusChanged(GameStatus status);
    void InterstitialPause();
    void InterstitialPlay();
    void StartCountdown();
    void Show(int seconds);

    int _residueTime = 0;
    int _totalTime = 0;
    int _pauseNumber = 0;
    int _adTime = 0;
    /// The one pause that a status other than Playing holds, however many such statuses come.
    bool _statusPause = false;
    bool _isPlayingInterstitial = false;
    Tween _countdown;
    Tween _countUp;
};

}  // namespace zindora
