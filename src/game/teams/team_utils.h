#pragma once

#include <string_view>

#include "engine/core/callback.h"
#include "engine/tween/tween.h"

namespace zindora {
class Component;
class Node;
}  // namespace zindora

namespace zindora::teams {

/// Small helpers the team pages share: their polls and the coin that flies to the counter.
class TeamUtils {
public:
    /// A poll: wait `seconds`, call, again without end; made paused, so the page starts it once its
    /// first reply came. It ends with `owner`.
    static Sequence MakeLoop(const Component& owner, float seconds, Callback<> call, std::string_view id);
    /// A whole number of seconds drawn once per page, from `min` to `max` inclusive, so the mates'
    /// phones do not all ask at the same moment.
    static float DrawSeconds(int min, int max);
    /// A picture of prop `propID` flies from `origin` to `dest` under the top layer; `cback` runs when
    /// it lands, also when there is nowhere to fly.
    static void ShowFlayItemAnim(Node& origin, Node* dest, int propID, Callback<> cback);
};

}  // namespace zindora::teams
