#pragma once

#include <string>

#include "data/design/row.h"

namespace zindora::treasure_hunt {

/// One member of the player's team in the treasure hunt, with the points the server last reported.
struct MemberInfo {
    ZINDORA_ROW((bool, isOwn), (std::string, name), (int, score));
};

}  // namespace zindora::treasure_hunt
