#pragma once

#include <memory>
#include <vector>

#include "engine/core/callback.h"

namespace zindora {

/// A list of callbacks, run oldest first. A listener may change the list or destroy the event while
/// it runs: those that were listening when it was raised are called, unless their owner has gone.
template <class... Args>
class Event {
public:
    using Listener = Callback<Args...>;

    void Add(Listener listener) {
        if (listener.IsEmpty()) return;
        auto next = LivingListenersBut(nullptr);
        next->push_back(std::move(listener));
        _listeners = std::move(next);
    }
    void Remove(const Listener& listener) { _listeners = LivingListenersBut(listener); }
    void Clear() { _listeners.reset(); }
    [[nodiscard]] bool IsEmpty() const { return !_listeners || _listeners->empty(); }

    void operator()(Args... args) const {
        const auto listeners = _listeners;
        if (!listeners) return;
        for (const Listener& listener : *listeners) listener(args...);
    }

private:
    using List = std::vector<Listener>;

    [[nodiscard]] std::shared_ptr<List> LivingListenersBut(const Listener& unwanted) const {
        auto kept = _listeners ? std::make_shared<List>(*_listeners) : std::make_shared<List>();
        std::erase_if(*kept, [&](const Listener& listener) { return !listener || listener == unwanted; });
        return kept;
    }

    /// Replaced, never changed, so that raising the event needs no copy.
    std::shared_ptr<const List> _listeners;
};

}  // namespace zindora
