#include "services/http/own_http_parsing.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "framework/language/language_manager.h"
#include "services/http/server_data_root.h"
#include "services/server_config.h"

namespace zindora::OwnHttp {

const std::string& ParsingServerData::ServerUrl() {
    return ServerConfig::Get().serviceUrl;
}

std::string ParsingServerData::RequestFailWord() {
    if (LanguageManager::HasInstance()) {
        if (const auto* entry = LanguageManager::Instance().GetLanguageDataByKey("Language55"))
            return entry->value;
    }
    return std::string(kCheckNetworkText);
}

std::optional<std::optional<EnvelopeFields>> ParsingServerData::Fields(const ResultInfo& info,
                                                                       ServerDataRootBase& root) {
    if (info.State == RequestState::Aborted) return std::nullopt;
    root.Tag = info.Tag;
    std::optional<EnvelopeFields> fields;
    if (info.State == RequestState::Success && info.Response) {
        std::string why;
        fields = EnvelopeFields::Read(info.Response->body, &why);
        if (!fields) Log::Warning("The reply to {} is unreadable ({}); it counts as failed", info.Key, why);
    }
    if (!fields) {
        root.code = -1;
        root.msg = RequestFailWord();
        return std::optional<EnvelopeFields>();
    }
    root.code = fields->code;
    root.msg = fields->msg;
    return fields;
}

void ParsingServerData::NoteUnread(const ResultInfo& info, const JsonDoc& data) {
    if (data.Root().is_null()) return;
    Log::Warning("The reply to {} holds data of the wrong kind; it reads as none", info.Key);
}

}  // namespace zindora::OwnHttp
