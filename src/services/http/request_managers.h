#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/ordered_map.h"
#include "framework/singletons/singleton_mono.h"
#include "services/http/single_http.h"

namespace zindora::FrameWork_::Http {

/// A request a manager knows, and where its results go.
struct HttpInfo {
    virtual ~HttpInfo() = default;
    std::shared_ptr<SingleHttp> Http;
    Callback<const ResultInfo&> ResultCallback;
};

/// A polled request: the results still to deliver and where it stands in its cycle.
struct RepeatHttpInfo : HttpInfo {
    /// 0 or less: no limit by count.
    std::int32_t RepeatCount = 0;
    /// Seconds counted in the present phase: waiting for a reply, or waiting to repeat.
    float Duration = 0.0f;
    bool IsRequestEnd = false;
    float RepeatRequestInterval = 1.0f;
    bool IsSuccessRemoveRequest = false;
    bool IsAbortRemoveRequest = false;
};

/// What the managers of the general request stack share: entries by key, a check once a second of
/// game time, and results handed to the caller. A late outcome of a request that was reported
/// already, or that a newer request under its key replaced, is dropped.
template <class T>
class RequestBase : public SingletonMono<T> {
public:
    static constexpr float CheckTimeInterval = 1.0f;

    [[nodiscard]] static T& I() { return SingletonMono<T>::Instance(); }

    /// Forgets the entry and aborts its request; no result is delivered.
    virtual void Abort(std::string_view key);
    [[nodiscard]] std::shared_ptr<SingleHttp> GetHttp(std::string_view key) const;
    [[nodiscard]] const OrderedMap<std::string, std::shared_ptr<HttpInfo>>& Requests() const {
        return _requests;
    }

protected:
    void Update() override;
    /// A builder that reports to this manager, under the key.
    std::shared_ptr<SingleHttp> MakeHttp(std::string key, HttpMethod type, std::string url);
    /// Hands the result to the entry's callback, then forgets the entry.
    virtual void OnResult(const ResultInfo& info);
    virtual void Check() { CheckCustomTimeout(); }
    virtual void CheckCustomTimeout();
    [[nodiscard]] std::shared_ptr<HttpInfo> Find(std::string_view key) const;

    OrderedMap<std::string, std::shared_ptr<HttpInfo>> _requests;

private:
    void FromBuilder(const std::weak_ptr<SingleHttp>& from, const ResultInfo& info);

    float _duration = 0.0f;
};

/// One request for each key: asking again under a key in flight gets the same request, whose result
/// then goes to the newer callback.
class OnlyRequestsManager : public RequestBase<OnlyRequestsManager> {
public:
    /// Null for an empty key, or for a registered key asked with another method.
    std::shared_ptr<SingleHttp> Create(std::string_view key, HttpMethod type, std::string url,
                                       Callback<const ResultInfo&> callback);
};

/// Every request its own: keys "1", "2"... in the order made.
class OrdinaryRequestsManager : public RequestBase<OrdinaryRequestsManager> {
public:
    std::shared_ptr<SingleHttp> Create(HttpMethod type, std::string url,
                                       Callback<const ResultInfo&> callback);

private:
    static inline std::int32_t _counter = 0;
};

/// Requests sent again on a fixed interval until their count of results runs out, a success ends them
/// (when so asked), or they are aborted. The caller sends the first cycle.
class RepeatRequestsManager : public RequestBase<RepeatRequestsManager> {
public:
    /// The interval is at least a second. A registered key asked with the same method takes the new
    /// callback, count, interval and flags, and keeps its phase.
    std::shared_ptr<SingleHttp> Create(std::string_view key, HttpMethod type, std::string url,
                                       Callback<const ResultInfo&> callback, std::int32_t repeatCount,
                                       bool isSuccessRemoveRequest, bool isAbortRemoveRequest,
                                       float intervalTime);
    /// Forgets the entry only when it was made so; aborts only a cycle in flight.
    void Abort(std::string_view key) override;

protected:
    /// Only a cycle in flight takes a result: the abort that follows a custom time-out reports nothing.
    void OnResult(const ResultInfo& info) override;
    void Check() override;
    void CheckCustomTimeout() override;

private:
    void CheckRepeatRequest();
    void Deliver(const std::shared_ptr<RepeatHttpInfo>& entry, const ResultInfo& info);
};

}  // namespace zindora::FrameWork_::Http
