#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <typeinfo>

#include "engine/core/type_name.h"
#include "framework/logging/logs.h"

namespace zindora {

/// Every `GSingleton` made in this process, so that a game that ends within it (the drive tool's
/// restart) can let them all go at once.
class GSingletons {
public:
    /// Ends every instance made so far, newest first; the next use of each makes a new one.
    static void ReleaseAll();

private:
    template <class>
    friend class GSingleton;
    static void Made(void (*release)());
};

/// What a `GSingleton` does once it is made and published.
class ISetup {
public:
    virtual ~ISetup() = default;
    virtual void Setup() = 0;
};

/// Base of a service that any thread may reach and that sets itself up once: the frame timer, the
/// day cycle. The instance is published before its `Setup` runs, so `Setup` may use `ins` itself.
template <class T>
class GSingleton : public ISetup {
public:
    static T& ins() {
        if (T* made = _ins.load(std::memory_order_acquire)) return *made;
        const std::scoped_lock lock(lockObj);
        if (T* made = _ins.load(std::memory_order_acquire)) return *made;
        _owned = std::make_unique<T>();
        T* made = _owned.get();
        _ins.store(made, std::memory_order_release);
        GSingletons::Made(&GSingleton::Release);
        made->Setup();
        Logs::Common().Info("=====>[ {0} ] Setup", TypeName(typeid(T)));
        return *made;
    }
    [[nodiscard]] static bool Exists() { return _ins.load(std::memory_order_acquire) != nullptr; }

    /// Ends the instance, for a world that ends (tests, shut-down); the next use makes a new one.
    static void Release() {
        const std::scoped_lock lock(lockObj);
        _ins.store(nullptr, std::memory_order_release);
        _owned.reset();
    }

protected:
    GSingleton() = default;

private:
    static inline std::atomic<T*> _ins = nullptr;
    static inline std::unique_ptr<T> _owned;
    /// Re-entrant, since a `Setup` on this thread may make other services.
    static inline std::recursive_mutex lockObj;
};

}  // namespace zindora
