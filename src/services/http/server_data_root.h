#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/http_result.h"
#include "services/http/envelope_reading.h"

namespace zindora {

/// What a feature client tells its player when no usable reply came.
inline constexpr std::string_view kCheckNetworkText = "Please check the network\xEF\xBC\x81";

/// The game service's reply as the feature clients read it: a result code (1 is success, the notice
/// service's 0 aside) and the server's message.
struct ServerDataRootBase {
    int code = 0;
    std::string msg;
};

/// The envelope with a typed payload; no payload when the reply had none or one of another shape.
template <class T>
struct ServerDataRoot : ServerDataRootBase {
    std::optional<T> data;
};

/// The envelope with a list payload, which is never missing: at worst empty.
template <class T>
struct ServerDataListRoot : ServerDataRootBase {
    std::vector<T> data;
};

/// Turns a response, or its absence, into an envelope: code -1 with `kCheckNetworkText` when there is
/// no response or its body is no JSON object.
class EnvelopeParse {
public:
    /// `key` names the request in the log lines of a reply that does not read.
    [[nodiscard]] static ServerDataRootBase Base(const HttpResult* resp, std::string_view key = {});

    template <class T>
    [[nodiscard]] static ServerDataRoot<T> Root(const HttpResult* resp, std::string_view key = {}) {
        ServerDataRoot<T> root;
        const auto fields = Fields(resp, root, key);
        if (fields) ReadPayload(fields->data.Root(), root.data);
        return root;
    }

    template <class T>
    [[nodiscard]] static ServerDataListRoot<T> ListRoot(const HttpResult* resp, std::string_view key = {}) {
        ServerDataListRoot<T> root;
        const auto fields = Fields(resp, root, key);
        if (fields) {
            root.data = ReadPayloadList<T>(fields->data.Root());
            NoteListRead(key, fields->data, root.data.size());
        }
        return root;
    }

private:
    /// Fills the code and message, the failure's when there is nothing to read, which is logged.
    static std::optional<EnvelopeFields> Fields(const HttpResult* resp, ServerDataRootBase& root,
                                                std::string_view key);
    /// Logs a payload that is no list, or whose entries did not all read.
    static void NoteListRead(std::string_view key, const JsonDoc& data, std::size_t read);
};

}  // namespace zindora
