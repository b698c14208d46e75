#include "services/http/server_data_root.h"

namespace zindora {

ServerDataRootBase EnvelopeParse::Base(const HttpResult* resp) {
    ServerDataRootBase root;
    Fields(resp, root);
    return root;
}

std::optional<EnvelopeFields> EnvelopeParse::Fields(const HttpResult* resp, ServerDataRootBase& root) {
    auto fields = resp != nullptr ? EnvelopeFields::Read(resp->body) : std::nullopt;
    if (!fields) {
        root.code = -1;
        root.msg = kCheckNetworkText;
        return std::nullopt;
    }
    root.code = fields->code;
    root.msg = fields->msg;
    return fields;
}

}  // namespace zindora
