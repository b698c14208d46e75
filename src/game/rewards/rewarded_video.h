#pragma once

#include <functional>
#include <string>

#include "engine/core/callback.h"
#include "game/rewards/reward_type.h"

namespace zindora::rewards {

/// The one door through which a screen asks for a rewarded ad. The ad manager fills it when it
/// comes; until then every request answers "fail" at once, so an offer to watch is never granted
/// without an ad. The answer is "succ" when the ad was watched to its end.
class RewardedVideo {
public:
    using Player = std::function<void(REWARD_PLACE place, Callback<std::string> answer)>;
    static constexpr std::string_view kWatched = "succ";

    static void SetPlayer(Player player);
    [[nodiscard]] static bool HasPlayer();
    static void Show(REWARD_PLACE place, Callback<std::string> answer);
};

}  // namespace zindora::rewards
