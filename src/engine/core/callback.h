#pragma once

#include <array>
#include <concepts>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/ref.h"

namespace zindora {

/// Marks a lambda that has no owner and so always runs: a grant, a wipe, the next step of a chain.
/// It must capture values and `Ref`s only.
template <class Function>
struct Unowned {
    explicit Unowned(Function work) : function(std::move(work)) {}
    Function function;
};

/// What makes two callbacks the same one: the owner and the function.
struct CallbackIdentity {
    ObjectId owner;
    std::array<std::uintptr_t, 2> function{};

    bool operator==(const CallbackIdentity&) const = default;
};

/// Something to call later. It does nothing when empty, and is skipped once its owner is gone.
///
///     dialog->Close_({this, &HomePage::Refresh});           // a method
///     dialog->Close_({this, [this, count] { Show(count); }});  // a lambda with an owner
///     dialog->Close_(Unowned([rewards] { Grant(rewards); }));  // must happen whatever is left
///
/// A lambda that captures does not convert by itself, so every such choice is made in writing.
/// Callbacks made from the same method or free function are equal; a lambda equals only its copies.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <std::derived_from<Object> Owner, class Method>
    requires std::is_member_function_pointer_v<Method> && std::invocable<Method, Owner*, Args...> Callback(
        Owner* owner, Method method)
        : Callback(owner->Id(),
                   [owner, method](Args... args) { (owner->*method)(std::forward<Args>(args)...); }) {
        IdentifyBy(method);
    }

    template <class Function>
    requires(!std::is_member_function_pointer_v<Function> && std::invocable<Function&, Args...>)
        Callback(const Object* owner, Function function)
        : Callback(owner->Id(), std::move(function)) {}

    template <class Owner, std::invocable<Args...> Function>
    Callback(const Ref<Owner>& owner, Function function)
        : Callback(owner.operator->(), std::move(function)) {}

    template <std::invocable<Args...> Function>
    Callback(Unowned<Function> work) : Callback(ObjectId{}, std::move(work.function)) {}

    /// A free function, or a lambda that captures nothing.
    template <std::invocable<Args...> Function>
    requires std::is_pointer_v<Function> || std::is_empty_v<Function> Callback(Function function)
        : Callback(ObjectId{}, function) {
        if constexpr (std::is_pointer_v<Function>) IdentifyBy(function);
    }

    void operator()(Args... args) const {
        if (!*this) return;
        // The call may replace or destroy this very callback.
        const auto function = _function;
        (*function)(std::forward<Args>(args)...);
    }

    /// True when a call would run something.
    explicit operator bool() const { return !IsEmpty() && !IsOrphaned(); }
    [[nodiscard]] bool IsEmpty() const { return _function == nullptr; }
    [[nodiscard]] bool IsOrphaned() const { return _identity.owner.IsSet() && !_identity.owner.IsAlive(); }
    [[nodiscard]] const CallbackIdentity& Identity() const { return _identity; }

    /// Empties this callback and returns what it held: `onDone.Take()()` runs it at most once.
    [[nodiscard]] Callback Take() { return std::exchange(*this, nullptr); }

    bool operator==(const Callback& other) const { return _identity == other._identity; }

private:
    template <class Function>
    Callback(ObjectId owner, Function function)
        : _function(std::make_shared<std::function<void(Args...)>>(std::move(function))),
          _identity{owner, {reinterpret_cast<std::uintptr_t>(_function.get())}} {}

    template <class Pointer>
    void IdentifyBy(Pointer pointer) {
        static_assert(sizeof pointer <= sizeof _identity.function);
        std::memcpy(_identity.function.data(), &pointer, sizeof pointer);
    }

    std::shared_ptr<std::function<void(Args...)>> _function;
    CallbackIdentity _identity;
};

template <class Owner, class Result, class Class, class... Args>
Callback(Owner*, Result (Class::*)(Args...)) -> Callback<Args...>;
template <class Owner, class Result, class Class, class... Args>
Callback(Owner*, Result (Class::*)(Args...) const) -> Callback<Args...>;
template <class Result, class... Args>
Callback(Result (*)(Args...)) -> Callback<Args...>;

}  // namespace zindora
