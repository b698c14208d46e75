#pragma once

#include <string>

#include "engine/core/callback.h"
#include "engine/core/date_time.h"
#include "framework/singletons/singleton.h"
#include "game/ads/ad_places.h"

namespace zindora::ads {

/// The house videos' manager: the game's own cross-promotion videos, played when the player comes
/// back after being away long enough. Network ads and purchases hold it back: the cool-down that
/// they restart and the waiting state while they are on screen. The videos themselves are not in
/// this game yet, so it keeps the two clocks and the waiting state and answers every request to
/// play as a closed feature does: "fail".
class AdvertisingMgr : public Singleton<AdvertisingMgr> {
public:
    AdvertisingMgr();

    /// No house video before `cf_const.unfocusTimeCD` seconds from now.
    void UpdateAdvertisingCd();
    /// A network ad or a purchase is on screen.
    void EnableWaiting();
    /// Its result has come: the absence clock counts from now.
    void DisableWaiting();
    /// The start-up object's notices: true when the game leaves the screen, false when it returns.
    void UnfocusBackPlay(bool pause);
    /// Answers "fail": no house video plays.
    void CreateDialog(Callback<std::string> callback, REWARD_PLACE place, bool bRewardAd);

    [[nodiscard]] bool IsWaiting() const { return waiting; }
    [[nodiscard]] const DateTime& RewardAdCd() const { return rewardAdCd; }
    [[nodiscard]] const DateTime& UnfocusTime() const { return unfocusTime; }

private:
    bool waiting = false;
    DateTime rewardAdCd;
    DateTime unfocusTime;
};

}  // namespace zindora::ads
