#pragma once

#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/scene/component_type.h"
#include "engine/tween/tween.h"
#include "game/play/game_status.h"
#include "game/play/pause_count.h"

namespace zindora {

class FlyItem;
class Image;
class Label;

/// The level clock on the play screen: it counts the level's seconds down while the level is
/// played, stops for whatever pauses it, says when time is up, and takes added time with a short
/// count-up. A level without a time limit shows no clock and never runs out.
class TimeControl : public Component {
public:
    static void Declare(Declaration<TimeControl>& declare);

    Ref<Label> timeTex;
    Ref<Node> rootNodeObj;
    /// The level's kind beside the clock: [0] a rapid level, [1] a level in waves.
    Ref<Image> levelTypeIconImg;
    std::vector<std::string> levelTypeIconSprites;

    void Init(bool isReset, int totalTime, int residueTime);
    /// Adds seconds, counting the clock up in 0.2 s; `callback` runs once the clock runs again.
    void AddTimeByAnim(int seconds, Callback<> callback);
    /// At a win: the seconds left go to the difficulty rule and fly as stars, one for every 25
    /// seconds begun, to `position` (a world point); `callback` runs when the last has landed.
    void ClearTimeByStar(Vec3 position, Callback<> callback);
    /// One star for every 25 seconds begun.
    [[nodiscard]] static int StarsForSeconds(int seconds);
    static constexpr int kSecondsPerStar = 25;

    [[nodiscard]] int ResidueTime() const { return _residueTime; }
    [[nodiscard]] int TotalTime() const { return _totalTime; }
    [[nodiscard]] bool IsRunning() const { return !_pauses.IsPaused() && _countdown.IsActive(); }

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
    void ResetAdTime();
    void StartCountdown();
    void Show(int seconds);
    void ShowBadge();
    void CountPlay(int seconds);
    Routine FlyStars(Vec3 position, Callback<> callback);
    FlyItem* FreeStar(Node& parent);

    int _residueTime = 0;
    int _totalTime = 0;
    int _adTime = 0;
    bool _isPlayingInterstitial = false;
    Tween _countdown;
    Tween _countUp;
    PauseCount _pauses;
    std::vector<Ref<FlyItem>> _stars;
    std::string _startIconPath = "Effect/Star";
};

}  // namespace zindora
