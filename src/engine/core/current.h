#pragma once

#include "engine/core/error.h"

namespace zindora {

/// Base of an engine service of which one exists at a time. The `Engine` owns it; everyone else
/// reaches it through `Get()`, on the main thread.
template <class Service>
class Current {
public:
    Current(const Current&) = delete;
    Current& operator=(const Current&) = delete;

    [[nodiscard]] static Service& Get() {
        if (_current == nullptr) throw Error("the engine is not running");
        return static_cast<Service&>(*_current);
    }

    /// For destructors of static objects, which may run after the engine has gone.
    [[nodiscard]] static bool Exists() { return _current != nullptr; }

protected:
    Current() {
        if (_current != nullptr) throw Error("an engine is already running");
        _current = this;
    }
    ~Current() { _current = nullptr; }

private:
    static inline Current* _current = nullptr;
};

}  // namespace zindora
