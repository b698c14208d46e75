#pragma once

#include <cstdint>
#include <string>

#include "engine/core/json.h"

namespace zindora::notices {

/// One notice that the operators published: a "Login" notice pops up in the home screen, a "GameLED"
/// notice scrolls across the play scene. A higher id is newer. Only `content` is shown; the service
/// filters by time and version, so the other fields are carried as read.
struct NoticeInfo {
    std::int32_t id = 0;
    std::string projId;
    std::string content;
    std::string system;
    std::string category;
    std::string versions;
    std::string title;
    std::int64_t fromTime = 0;
    std::int64_t toTime = 0;
    std::int64_t createAt = 0;
    /// Set in this run once the notice has been shown; never read from the reply.
    bool isUsed = false;

    /// Missing or mistyped members keep their defaults; a value that is no object throws `Error`.
    [[nodiscard]] static NoticeInfo FromJson(const Json& value);
};

}  // namespace zindora::notices
