#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/ordered_map.h"
#include "engine/scene/component.h"
#include "framework/singletons/singleton_mono.h"
#include "services/http/own_single_http.h"

namespace zindora::OwnHttp {

/// What the managers of the keyed builder stack share: the entries by key, their custom time-outs
/// counted down once a second of game time, and the one way a result reaches its caller. An entry
/// lives from its making to its first outcome; a late outcome of a request that was already reported,
/// or of one that a newer request under the same key replaced, is dropped.
template <class T>
class RequestsMgrBase : public SingletonMono<T> {
public:
    static constexpr float CheckTimeInterval = 1.0f;

    struct HttpInfo {
        std::shared_ptr<OwnSingleHttp> Http;
        Callback<const ResultInfo&> ResultCallback;
    };

    [[nodiscard]] static T& I() { return SingletonMono<T>::Instance(); }

    /// The registered request, or null.
    [[nodiscard]] std::shared_ptr<OwnSingleHttp> GetHttp(std::string_view key) const {
        const auto entry = _entries.find(std::string(key));
        return entry != _entries.end() ? entry->second.Http : nullptr;
    }
    [[nodiscard]] std::size_t Count() const { return _entries.size(); }

protected:
    void Update() override;

    /// Registers a new request under the key, reporting to this manager.
    std::shared_ptr<OwnSingleHttp> Register(std::string key, HttpMethod type, std::string url,
                                            Callback<const ResultInfo&> callback);
    virtual void CheckCustomTimeout();

    OrderedMap<std::string, HttpInfo> _entries;

private:
    void Result_(const std::weak_ptr<OwnSingleHttp>& from, const ResultInfo& info);

    float _duration = 0.0f;
};

/// Keyed by the caller: a request whose key is in flight is merged into it, and its result then goes
/// to the newer callback. The server clock asks for the time this way, so retries never pile up.
class CheckRepeatRequestsMgr : public RequestsMgrBase<CheckRepeatRequestsMgr> {
public:
    /// Null when the key is registered already: that entry now reports to `callback`, and the caller
    /// sends nothing.
    std::shared_ptr<OwnSingleHttp> Creat(std::string_view key, HttpMethod type, std::string url,
                                         Callback<const ResultInfo&> callback);
    /// The entry stays until the aborted outcome arrives and reports it.
    void Abort(std::string_view key);
};

/// Numbers every request, so that none ever merges: the signed mail requests.
class RequestsMgr : public RequestsMgrBase<RequestsMgr> {
public:
    /// Never null; keys "1", "2"... in the order made.
    std::shared_ptr<OwnSingleHttp> Create(HttpMethod type, std::string url,
                                          Callback<const ResultInfo&> callback);

protected:
    void Init() override { _counterId = 0; }

private:
    static inline std::int32_t _counterId = 0;
};

}  // namespace zindora::OwnHttp
