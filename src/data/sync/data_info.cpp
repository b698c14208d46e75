/*
 * Converts an envelope to and from JSON; serial is left out of both directions, as it has meaning
 * only within the run.
 */
#include "data/sync/data_info.h"

#include <nlohmann/json.hpp>

#include "engine/core/error.h"

namespace zindora {

void DataInfo::WriteJson(Json& out) const {
    out = Json::object();
    out["code"] = code;
    out["msg"] = msg ? Json(*msg) : Json(nullptr);
    // Data that is not an object is written as {}, so the member is always an object.
    out["data"] = data.Root().is_object() ? data.Root() : Json::object();
}

DataInfo DataInfo::FromJson(const Json& in) {
    if (!in.is_object()) throw Error("an envelope must be a JSON object");
    DataInfo info;
    // A missing code stays 0, which differs from the success code 1; a msg that is no string is
    // ignored.
    if (const auto code = in.find("code"); code != in.end()) {
        const auto number = JsonToInt(*code);
        if (!number) throw Error("the envelope's code is no number");
        info.code = *number;
    }
    if (const auto msg = in.find("msg"); msg != in.end() && msg->is_string())
        info.msg = msg->get<std::string>();
    if (const auto data = in.find("data"); data != in.end()) info.data = JsonDoc(*data);
    return info;
}

}  // namespace zindora
