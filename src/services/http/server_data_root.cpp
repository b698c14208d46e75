#include "services/http/server_data_root.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace zindora {

namespace {

std::string_view Named(std::string_view key) {
    return key.empty() ? "a request of the game" : key;
}

}  // namespace

ServerDataRootBase EnvelopeParse::Base(const HttpResult* resp, std::string_view key) {
    ServerDataRootBase root;
    Fields(resp, root, key);
    return root;
}

std::optional<EnvelopeFields> EnvelopeParse::Fields(const HttpResult* resp, ServerDataRootBase& root,
                                                    std::string_view key) {
    std::string why;
    auto fields = resp != nullptr ? EnvelopeFields::Read(resp->body, &why) : std::nullopt;
    if (resp != nullptr && !fields)
        Log::Warning("The reply to {} is unreadable ({}); it counts as failed", Named(key), why);
    if (!fields) {
        root.code = -1;
        root.msg = kCheckNetworkText;
        return std::nullopt;
    }
    root.code = fields->code;
    root.msg = fields->msg;
    return fields;
}

void EnvelopeParse::NoteListRead(std::string_view key, const JsonDoc& data, std::size_t read) {
    const Json& list = data.Root();
    if (list.is_null()) return;
    if (!list.is_array()) {
        Log::Warning("The reply to {} holds no list; it reads as an empty one", Named(key));
    } else if (read < list.size()) {
        Log::Warning("{} of the {} entries of the reply to {} do not read and are left out",
                     list.size() - read, list.size(), Named(key));
    }
}

}  // namespace zindora
