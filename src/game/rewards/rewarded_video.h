#pragma once

#include <functional>
#include <string>

#include "engine/core/callback.h"
#include "game/rewards/reward_type.h"

namespace zindora::rewards {

/// How a screen of the reward family asks for a rewarded ad: through the ad gate
/// (`Global::ShowRewardedVideo`), which checks that a video is ready, shows it and answers "succ"
/// when it was watched to its end. A unit test may put a player of its own in the gate's place.
class RewardedVideo {
public:
    using Player = std::function<void(REWARD_PLACE place, Callback<std::string> answer)>;
    static constexpr std::string_view kWatched = "succ";

    /// Replaces the gate until reset with an empty player; for tests.
    static void SetPlayer(Player player);
    static void Show(REWARD_PLACE place, Callback<std::string> answer);
};

}  // namespace zindora::rewards
