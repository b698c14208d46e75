#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "data/design/json_io.h"

namespace zindora {

/// One entry of a table's upload queue (change key to value, in `data`), and the data server's reply
/// envelope: code 1 means success.
struct DataInfo {
    int code = 0;
    std::optional<std::string> msg;
    /// A JSON object.
    JsonDoc data;
    /// Names the entry within this run, so that a post's completion finds the entry it posted.
    std::uint64_t serial = 0;

    /// {"code": 0, "msg": null, "data": {...}}.
    void WriteJson(Json& out) const;
    /// Throws `Error` when the value is no such object.
    static DataInfo FromJson(const Json& in);
};

}  // namespace zindora
