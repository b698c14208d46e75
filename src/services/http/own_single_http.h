#pragma once

#include <any>
#include <memory>
#include <span>
#include <string>

#include "services/http/http_builder.h"

namespace zindora::OwnHttp {

/// One request of the keyed builder stack (the server clock, the signed mail requests, several team
/// and competition requests), made by a manager and filled in by chained calls. Nothing guards a
/// second `Send`; each send is one more request.
class OwnSingleHttp : public HttpBuilder {
public:
    using HttpBuilder::HttpBuilder;

    [[nodiscard]] static std::shared_ptr<OwnSingleHttp> Creat(HttpMethod type, std::string url,
                                                              Finished callback) {
        return std::make_shared<OwnSingleHttp>(type, std::move(url), std::move(callback));
    }

    OwnSingleHttp& AddKey(std::string value) {
        Key = std::move(value);
        return *this;
    }
    OwnSingleHttp& AddTag(std::any value) {
        Tag = std::move(value);
        return *this;
    }
    OwnSingleHttp& AddHeader(std::string key, std::string value) {
        PutHeader(std::move(key), std::move(value));
        return *this;
    }
    OwnSingleHttp& AddHeader(std::span<const HttpHeader> headers) {
        for (const auto& header : headers) PutHeader(header.name, header.value);
        return *this;
    }
    /// A raw JSON body.
    OwnSingleHttp& AddParameter(std::string body) {
        PutBody(std::move(body));
        return *this;
    }
    /// A form field; the form is the body from the field marked last on.
    OwnSingleHttp& AddParameter(std::string key, std::string value, bool isLastOne) {
        PutField(std::move(key), std::move(value), isLastOne);
        return *this;
    }
    OwnSingleHttp& AddCustomTimeout(float value) {
        CustomTimeout = value;
        return *this;
    }
    OwnSingleHttp& Timeout(double value) {
        SetTimeouts(value, std::nullopt);
        return *this;
    }
    OwnSingleHttp& ConnectTimeout(double value) {
        SetTimeouts(std::nullopt, value);
        return *this;
    }
    OwnSingleHttp& KeepAlive(bool value) {
        SetKeepAlive(value);
        return *this;
    }
    OwnSingleHttp& DisableCache(bool value) {
        SetDisableCache(value);
        return *this;
    }
    OwnSingleHttp& Send() {
        SendNow();
        return *this;
    }
    OwnSingleHttp& ForceAbort() {
        AbortNow();
        return *this;
    }
};

}  // namespace zindora::OwnHttp
