/*
 * Sends a request for a rewarded ad to the player kept in a function static when one is set, and
 * otherwise to `Global::ShowRewardedVideo`; the answer callback is moved on to whichever takes it.
 */
#include "game/rewards/rewarded_video.h"

#include <utility>

#include "game/ads/global_ads.h"

namespace zindora::rewards {
namespace {

RewardedVideo::Player& Current() {
    static RewardedVideo::Player player;
    return player;
}

}  // namespace

void RewardedVideo::SetPlayer(Player player) {
    Current() = std::move(player);
}

void RewardedVideo::Show(REWARD_PLACE place, Callback<std::string> answer) {
    if (Current()) {
        Current()(place, std::move(answer));
        return;
    }
    Global::ShowRewardedVideo(std::move(answer), place);
}

}  // namespace zindora::rewards
