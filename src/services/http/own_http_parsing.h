#pragma once

#include <any>
#include <optional>
#include <string>
#include <vector>

#include "services/http/envelope_reading.h"
#include "services/http/request_result.h"

namespace zindora::OwnHttp {

/// The reply envelope as the keyed builder stack reads it, with the request's tag beside it.
struct ServerDataRootBase {
    int code = 0;
    std::string msg;
    std::any Tag;
};

template <class T>
struct ServerDataRoot : ServerDataRootBase {
    std::optional<T> Data;
};

template <class T>
struct ServerDataListRoot : ServerDataRootBase {
    std::vector<T> Data;
};

/// Reads the results of the keyed builder stack. An aborted request has no envelope (the caller
/// treats that as a missing answer); a failure, or a success whose body is no JSON object, is code
/// -1 with the player's "check the network" text.
class ParsingServerData {
public:
    /// Seconds of custom time-out for most feature requests of this stack.
    static constexpr float Timeout = 5.0f;

    /// The game service's base address, without a trailing "/".
    [[nodiscard]] static const std::string& ServerUrl();

    [[nodiscard]] static std::optional<ServerDataRootBase> SendInfo(const ResultInfo& info) {
        ServerDataRootBase root;
        if (!Fields(info, root)) return std::nullopt;
        return root;
    }
    template <class T>
    [[nodiscard]] static std::optional<ServerDataRoot<T>> SendInfo(const ResultInfo& info) {
        ServerDataRoot<T> root;
        const auto fields = Fields(info, root);
        if (!fields) return std::nullopt;
        if (*fields) {
            ReadPayload((*fields)->data.Root(), root.Data);
            if (!root.Data) NoteUnread(info, (*fields)->data);
        }
        return root;
    }
    template <class T>
    [[nodiscard]] static std::optional<ServerDataListRoot<T>> SendListInfo(const ResultInfo& info) {
        ServerDataListRoot<T> root;
        const auto fields = Fields(info, root);
        if (!fields) return std::nullopt;
        if (*fields) root.Data = ReadPayloadList<T>((*fields)->data.Root());
        return root;
    }

    /// The localised "Language55", else the built-in text.
    [[nodiscard]] static std::string RequestFailWord();

private:
    /// Nothing for an aborted request; else the code, message and tag filled, and what the body
    /// held when it was read.
    static std::optional<std::optional<EnvelopeFields>> Fields(const ResultInfo& info,
                                                               ServerDataRootBase& root);
    /// Logs a payload that is there but did not read.
    static void NoteUnread(const ResultInfo& info, const JsonDoc& data);
};

}  // namespace zindora::OwnHttp
