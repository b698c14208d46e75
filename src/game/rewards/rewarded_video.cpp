#include "game/rewards/rewarded_video.h"

#include <utility>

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

bool RewardedVideo::HasPlayer() {
    return static_cast<bool>(Current());
}

void RewardedVideo::Show(REWARD_PLACE place, Callback<std::string> answer) {
    if (Current()) {
        Current()(place, std::move(answer));
        return;
    }
    answer(std::string("fail"));
}

}  // namespace zindora::rewards
