/*
 * Does the part of reading a reply that is the same for every payload type: it fills the code,
 * message and tag, then returns the fields so that the templates in `ParsingServerData` can read
 * the data as their own type.
 */
#include "services/http/framework_parsing.h"

#include "engine/core/log.h"

namespace zindora::FrameWork_::Http {

// A readable reply with code 5 keeps that code and still returns its fields; only a failed or
// unreadable one gets -1 and returns nothing.
std::optional<EnvelopeFields> ParsingServerData::Fields(const ResultInfo& info,
                                                        zindora::ServerDataRootBase& root, std::any& tag,
                                                        bool list) {
    std::optional<EnvelopeFields> fields;
    if (info.State == RequestState::Success && info.Response) {
        Log::Info("Reply to {}: {} bytes", info.Key, info.Response->body.size());
        std::string why;
        fields = EnvelopeFields::Read(info.Response->body, &why);
        if (!fields) Log::Warning("The reply to {} is unreadable ({}); it counts as failed", info.Key, why);
    }
    if (fields) {
        root.code = fields->code;
        root.msg = fields->msg;
    } else {
        root.code = -1;
        root.msg = "http error. Key:" + info.Key + "  State:" + EnumName(info.State);
    }
    // Set on failure too, so the receiver can still match the reply to its request.
    tag = info.Tag;
    if (root.code != 1) {
        if (list) {
            Log::Info("Request own server. code:{} error:{}", root.code, root.msg);
        } else {
            Log::Info("Request own server. code:{}   error:{}", root.code, root.msg);
        }
    }
    return fields;
}

}  // namespace zindora::FrameWork_::Http
