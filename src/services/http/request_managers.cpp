#include "services/http/request_managers.h"

#include <algorithm>
#include <vector>

#include "engine/core/clock.h"

namespace zindora::FrameWork_::Http {
namespace {

template <class Map>
std::vector<std::string> KeysLastFirst(const Map& map) {
    std::vector<std::string> keys;
    for (const auto& [key, entry] : map) keys.push_back(key);
    std::ranges::reverse(keys);
    return keys;
}

}  // namespace

template <class T>
void RequestBase<T>::Update() {
    _duration += Clock::Get().Delta();
    if (_duration < CheckTimeInterval) return;
    _duration = 0.0f;
    Check();
}

template <class T>
std::shared_ptr<HttpInfo> RequestBase<T>::Find(std::string_view key) const {
    const auto entry = _requests.find(std::string(key));
    return entry != _requests.end() ? entry->second : nullptr;
}

template <class T>
std::shared_ptr<SingleHttp> RequestBase<T>::GetHttp(std::string_view key) const {
    const auto entry = Find(key);
    return entry ? entry->Http : nullptr;
}

template <class T>
std::shared_ptr<SingleHttp> RequestBase<T>::MakeHttp(std::string key, HttpMethod type, std::string url) {
    auto http = SingleHttp::Create(type, std::move(url), nullptr);
    std::weak_ptr<SingleHttp> from = http;
    http->SetCallback({this, [this, from](const ResultInfo& info) { FromBuilder(from, info); }});
    http->AddKey(std::move(key));
    return http;
}

template <class T>
void RequestBase<T>::FromBuilder(const std::weak_ptr<SingleHttp>& from, const ResultInfo& info) {
    const auto entry = Find(info.Key);
    if (entry && entry->Http == from.lock()) OnResult(info);
}

template <class T>
void RequestBase<T>::Abort(std::string_view key) {
    const auto entry = Find(key);
    if (!entry) return;
    _requests.erase(std::string(key));
    entry->Http->ForceAbort();
}

template <class T>
void RequestBase<T>::OnResult(const ResultInfo& info) {
    const auto entry = Find(info.Key);
    if (!entry) return;
    entry->ResultCallback(info);
    if (Find(info.Key) == entry) _requests.erase(info.Key);
}

template <class T>
void RequestBase<T>::CheckCustomTimeout() {
    for (const auto& key : KeysLastFirst(_requests)) {
        const auto entry = Find(key);
        if (!entry) continue;
        entry->Http->CustomTimeout -= 1.0f;
        if (entry->Http->CustomTimeout > 0.0f) continue;
        OnResult(ResultInfo{key, entry->Http->Tag, RequestState::Fail, nullptr});
        entry->Http->ForceAbort();
    }
}

std::shared_ptr<SingleHttp> OnlyRequestsManager::Create(std::string_view key, HttpMethod type,
                                                        std::string url,
                                                        Callback<const ResultInfo&> callback) {
    if (key.empty()) return nullptr;
    if (const auto entry = Find(key)) {
        if (entry->Http->Type() != type) return nullptr;
        entry->ResultCallback = std::move(callback);
        return entry->Http;
    }
    auto entry = std::make_shared<HttpInfo>();
    entry->Http = MakeHttp(std::string(key), type, std::move(url));
    entry->ResultCallback = std::move(callback);
    _requests.insert_or_assign(std::string(key), entry);
    return entry->Http;
}

std::shared_ptr<SingleHttp> OrdinaryRequestsManager::Create(HttpMethod type, std::string url,
                                                            Callback<const ResultInfo&> callback) {
    ++_counter;
    const std::string key = std::to_string(_counter);
    auto entry = std::make_shared<HttpInfo>();
    entry->Http = MakeHttp(key, type, std::move(url));
    entry->ResultCallback = std::move(callback);
    _requests.insert_or_assign(key, entry);
    return entry->Http;
}

std::shared_ptr<SingleHttp> RepeatRequestsManager::Create(
    std::string_view key, HttpMethod type, std::string url, Callback<const ResultInfo&> callback,
    std::int32_t repeatCount, bool isSuccessRemoveRequest, bool isAbortRemoveRequest, float intervalTime) {
    if (key.empty()) return nullptr;
    auto entry = std::dynamic_pointer_cast<RepeatHttpInfo>(Find(key));
    if (entry && entry->Http->Type() != type) return nullptr;
    if (!entry) {
        entry = std::make_shared<RepeatHttpInfo>();
        entry->Http = MakeHttp(std::string(key), type, std::move(url));
        _requests.insert_or_assign(std::string(key), entry);
    }
    entry->ResultCallback = std::move(callback);
    entry->RepeatCount = repeatCount;
    entry->IsSuccessRemoveRequest = isSuccessRemoveRequest;
    entry->IsAbortRemoveRequest = isAbortRemoveRequest;
    entry->RepeatRequestInterval = std::max(intervalTime, 1.0f);
    return entry->Http;
}

void RepeatRequestsManager::Abort(std::string_view key) {
    const auto entry = std::dynamic_pointer_cast<RepeatHttpInfo>(Find(key));
    if (!entry) return;
    if (entry->IsAbortRemoveRequest) _requests.erase(std::string(key));
    if (!entry->IsRequestEnd) entry->Http->ForceAbort();
}

void RepeatRequestsManager::OnResult(const ResultInfo& info) {
    const auto entry = std::dynamic_pointer_cast<RepeatHttpInfo>(Find(info.Key));
    if (entry && !entry->IsRequestEnd) Deliver(entry, info);
}

void RepeatRequestsManager::Deliver(const std::shared_ptr<RepeatHttpInfo>& entry, const ResultInfo& info) {
    entry->Duration = 0.0f;
    entry->IsRequestEnd = true;
    if (entry->RepeatCount > 0) --entry->RepeatCount;
    const bool done =
        entry->RepeatCount == 0 || (entry->IsSuccessRemoveRequest && info.State == RequestState::Success);
    if (done && Find(info.Key) == entry) _requests.erase(info.Key);
    entry->ResultCallback(info);
}

void RepeatRequestsManager::Check() {
    CheckCustomTimeout();
    CheckRepeatRequest();
}

void RepeatRequestsManager::CheckCustomTimeout() {
    for (const auto& key : KeysLastFirst(_requests)) {
        const auto entry = std::dynamic_pointer_cast<RepeatHttpInfo>(Find(key));
        if (!entry || entry->IsRequestEnd) continue;
        entry->Duration += 1.0f;
        if (entry->Duration < entry->Http->CustomTimeout) continue;
        Deliver(entry, ResultInfo{key, entry->Http->Tag, RequestState::Fail, nullptr});
        entry->Http->Abandon();
    }
}

void RepeatRequestsManager::CheckRepeatRequest() {
    for (const auto& key : KeysLastFirst(_requests)) {
        const auto entry = std::dynamic_pointer_cast<RepeatHttpInfo>(Find(key));
        if (!entry || !entry->IsRequestEnd) continue;
        entry->Duration += 1.0f;
        if (entry->Duration < entry->RepeatRequestInterval) continue;
        entry->Duration = 0.0f;
        entry->IsRequestEnd = false;
        entry->Http->Send();
    }
}

template class RequestBase<OnlyRequestsManager>;
template class RequestBase<OrdinaryRequestsManager>;
template class RequestBase<RepeatRequestsManager>;

}  // namespace zindora::FrameWork_::Http
