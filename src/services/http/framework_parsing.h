#pragma once

#include <any>
#include <optional>
#include <string>
#include <vector>

#include "framework/bus/dispatcher_mgr.h"
#include "services/http/envelope_reading.h"
#include "services/http/request_result.h"
#include "services/http/server_data_root.h"

namespace zindora::FrameWork_::Http {

/// The reply envelope as the general request stack reads it: the game's one envelope, with the
/// request's tag beside it.
template <class Envelope>
struct Tagged : Envelope {
    std::any tag;
};

using ServerDataRootBase = Tagged<zindora::ServerDataRootBase>;
template <class T>
using ServerDataRoot = Tagged<zindora::ServerDataRoot<T>>;
template <class T>
using ServerDataListRoot = Tagged<zindora::ServerDataListRoot<T>>;

/// Reads the results of the general request stack. Anything but a readable success, an aborted
/// request included, is code -1 naming the key and the state. Replies are logged by key and size,
/// never by body, which may carry a token.
class ParsingServerData {
public:
    [[nodiscard]] static ServerDataRootBase ParsingData(const ResultInfo& info) {
        ServerDataRootBase root;
        Fields(info, root, root.tag, false);
        return root;
    }
    template <class T>
    [[nodiscard]] static ServerDataRoot<T> ParsingData(const ResultInfo& info) {
        ServerDataRoot<T> root;
        if (const auto fields = Fields(info, root, root.tag, false))
            ReadPayload(fields->data.Root(), root.data);
        return root;
    }
    template <class T>
    [[nodiscard]] static ServerDataListRoot<T> ParsingListData(const ResultInfo& info) {
        ServerDataListRoot<T> root;
        if (const auto fields = Fields(info, root, root.tag, true))
            root.data = ReadPayloadList<T>(fields->data.Root());
        return root;
    }

private:
    static std::optional<EnvelopeFields> Fields(const ResultInfo& info, zindora::ServerDataRootBase& root,
                                                std::any& tag, bool list);
};

/// Parses a result and announces it as the event named after the request's key, with the envelope
/// as its one argument.
class SendServerDataByEvent {
public:
    static ServerDataRootBase SendInfo(const ResultInfo& info) {
        return Sent(info, ParsingServerData::ParsingData(info));
    }
    template <class T>
    static ServerDataRoot<T> SendInfo(const ResultInfo& info) {
        return Sent(info, ParsingServerData::ParsingData<T>(info));
    }
    template <class T>
    static ServerDataListRoot<T> SendListInfo(const ResultInfo& info) {
        return Sent(info, ParsingServerData::ParsingListData<T>(info));
    }

private:
    template <class Envelope>
    static Envelope Sent(const ResultInfo& info, Envelope envelope) {
        DispatcherMgr::Emit(info.Key, envelope);
        return envelope;
    }
};

}  // namespace zindora::FrameWork_::Http
