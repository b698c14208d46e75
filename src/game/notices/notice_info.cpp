/*
 * Reads a notice from JSON leniently: a member is copied only when it is present and of the
 * expected type, and otherwise the struct's default stands.
 */
#include "game/notices/notice_info.h"

#include <nlohmann/json.hpp>

#include "engine/core/error.h"

namespace zindora::notices {
namespace {

template <class T>
void Take(const Json& object, const char* key, T& out) {
    const auto found = object.find(key);
    if (found == object.end()) return;
    if constexpr (std::is_same_v<T, std::string>) {
        if (found->is_string()) out = found->get<std::string>();
    } else {
        // A number written as 1.5 is a float to the library, not an integer, so it leaves the
        // default in place, as a null or a quoted number does.
        if (found->is_number_integer()) out = found->get<T>();
    }
}

}  // namespace

NoticeInfo NoticeInfo::FromJson(const Json& value) {
    if (!value.is_object()) throw Error("a notice is an object");
    NoticeInfo info;
    Take(value, "id", info.id);
    Take(value, "projId", info.projId);
    Take(value, "content", info.content);
    Take(value, "system", info.system);
    Take(value, "category", info.category);
    Take(value, "versions", info.versions);
    Take(value, "title", info.title);
    Take(value, "fromTime", info.fromTime);
    Take(value, "toTime", info.toTime);
    Take(value, "createAt", info.createAt);
    return info;
}

}  // namespace zindora::notices
