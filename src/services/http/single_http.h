#pragma once

#include <any>
#include <memory>
#include <span>
#include <string>

#include "services/http/http_builder.h"

namespace zindora::FrameWork_::Http {

/// One request of the general request stack, which cannot be changed once sent: while it is in
/// flight, headers, body and a second `Send` are ignored. After its completion it may be sent again,
/// as the polling manager does each cycle.
class SingleHttp : public HttpBuilder {
public:
    using HttpBuilder::HttpBuilder;

    [[nodiscard]] static std::shared_ptr<SingleHttp> Create(HttpMethod type, std::string url,
                                                            Finished callback) {
        return std::make_shared<SingleHttp>(type, std::move(url), std::move(callback));
    }
    [[nodiscard]] static std::shared_ptr<SingleHttp> CreateGet(std::string url, Finished callback) {
        return Create(HttpMethod::Get, std::move(url), std::move(callback));
    }
    [[nodiscard]] static std::shared_ptr<SingleHttp> CreatePost(std::string url, Finished callback) {
        return Create(HttpMethod::Post, std::move(url), std::move(callback));
    }

    SingleHttp& AddHeader(std::string key, std::string value) {
        if (!IsRequesting()) PutHeader(std::move(key), std::move(value));
        return *this;
    }
    SingleHttp& AddHeaders(std::span<const HttpHeader> headers) {
        for (const auto& header : headers) AddHeader(header.name, header.value);
        return *this;
    }
    SingleHttp& AddParameter(std::string body) {
        if (!IsRequesting()) PutBody(std::move(body));
        return *this;
    }
    SingleHttp& AddParameter(std::string key, std::string value, bool isLastOne) {
        if (!IsRequesting()) PutField(std::move(key), std::move(value), isLastOne);
        return *this;
    }
    SingleHttp& AddKey(std::string value) {
        Key = std::move(value);
        return *this;
    }
    SingleHttp& AddTag(std::any value) {
        Tag = std::move(value);
        return *this;
    }
    SingleHttp& AddCustomTimeout(float value) {
        CustomTimeout = value;
        return *this;
    }
    SingleHttp& Timeout(double value) {
        SetTimeouts(value, std::nullopt);
        return *this;
    }
    SingleHttp& ConnectTimeout(double value) {
        SetTimeouts(std::nullopt, value);
        return *this;
    }
    SingleHttp& KeepAlive(bool value) {
        SetKeepAlive(value);
        return *this;
    }
    SingleHttp& DisableCache(bool value) {
        SetDisableCache(value);
        return *this;
    }
    SingleHttp& Send() {
        if (!IsRequesting()) SendNow();
        return *this;
    }
    SingleHttp& ForceAbort() {
        AbortNow();
        return *this;
    }

protected:
    void OnFinished(const HttpResult& result) override {
        if (IsCurrent(result)) Report(result);
    }
};

}  // namespace zindora::FrameWork_::Http
