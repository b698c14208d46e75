#include "services/http/requests_mgr.h"

#include <vector>

#include "engine/core/clock.h"

namespace zindora::OwnHttp {

template <class T>
void RequestsMgrBase<T>::Update() {
    _duration += Clock::Get().Delta();
    if (_duration < CheckTimeInterval) return;
    _duration = 0.0f;
    CheckCustomTimeout();
}

template <class T>
std::shared_ptr<OwnSingleHttp> RequestsMgrBase<T>::Register(std::string key, HttpMethod type, std::string url,
                                                            Callback<const ResultInfo&> callback) {
    auto http = OwnSingleHttp::Creat(type, std::move(url), nullptr);
    std::weak_ptr<OwnSingleHttp> from = http;
    http->SetCallback({this, [this, from](const ResultInfo& info) { Result_(from, info); }});
    http->AddKey(key);
    _entries.insert_or_assign(std::move(key), HttpInfo{http, std::move(callback)});
    return http;
}

template <class T>
void RequestsMgrBase<T>::Result_(const std::weak_ptr<OwnSingleHttp>& from, const ResultInfo& info) {
    const auto entry = _entries.find(info.Key);
    if (entry == _entries.end() || entry->second.Http != from.lock()) return;
    const auto callback = entry->second.ResultCallback;
    callback(info);
    // The callback may have replaced the entry's callback; the entry goes all the same.
    const auto still = _entries.find(info.Key);
    if (still != _entries.end() && still->second.Http == from.lock()) _entries.erase(still);
}

template <class T>
void RequestsMgrBase<T>::CheckCustomTimeout() {
    std::vector<std::string> keys;
    for (const auto& [key, entry] : _entries) keys.push_back(key);
    for (auto key = keys.rbegin(); key != keys.rend(); ++key) {
        const auto entry = _entries.find(*key);
        if (entry == _entries.end()) continue;
        const auto http = entry->second.Http;
        http->CustomTimeout -= 1.0f;
        if (http->CustomTimeout > 0.0f) continue;
        http->ForceAbort();
        const auto callback = entry->second.ResultCallback;
        _entries.erase(entry);
        callback(ResultInfo{http->Key, http->Tag, RequestState::Fail, nullptr});
    }
}

std::shared_ptr<OwnSingleHttp> CheckRepeatRequestsMgr::Creat(std::string_view key, HttpMethod type,
                                                             std::string url,
                                                             Callback<const ResultInfo&> callback) {
    if (auto entry = _entries.find(std::string(key)); entry != _entries.end()) {
        entry.value().ResultCallback = std::move(callback);
        return nullptr;
    }
    return Register(std::string(key), type, std::move(url), std::move(callback));
}

void CheckRepeatRequestsMgr::Abort(std::string_view key) {
    if (const auto http = GetHttp(key)) http->ForceAbort();
}

std::shared_ptr<OwnSingleHttp> RequestsMgr::Create(HttpMethod type, std::string url,
                                                   Callback<const ResultInfo&> callback) {
    ++_counterId;
    return Register(std::to_string(_counterId), type, std::move(url), std::move(callback));
}

template class RequestsMgrBase<CheckRepeatRequestsMgr>;
template class RequestsMgrBase<RequestsMgr>;

}  // namespace zindora::OwnHttp
