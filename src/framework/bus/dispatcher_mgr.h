#pragma once

#include <any>
#include <array>
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/callback.h"

namespace zindora {

namespace detail {

/// What an event argument travels as: texts as `std::string`, everything else as its own type.
template <class T>
using EventValue = std::conditional_t<std::is_convertible_v<const T&, std::string_view> &&
                                          !std::is_same_v<T, std::nullptr_t>,
                                      std::string, std::decay_t<T>>;

/// The argument as the parameter's type: the same type, a number widened, or a view of a text that
/// lives as long as the emit. Throws `Error` otherwise.
[[noreturn]] void ThrowWrongArgument(const std::type_info& sent, const std::type_info& wanted);
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class Wanted>
Wanted ArgumentAs(const std::any& argument) {
    using Plain = std::decay_t<Wanted>;
    if (const auto* same = std::any_cast<Plain>(&argument)) return *same;
    if constexpr (IsOptional<Plain>::value) {
        // An optional parameter takes an argument with no value as nothing, and a value as itself.
        if (!argument.has_value()) return std::nullopt;
        return ArgumentAs<typename Plain::value_type>(argument);
    }
    if constexpr (std::is_same_v<Plain, std::string_view>) {
        if (const auto* text = std::any_cast<std::string>(&argument)) return *text;
    }
    if constexpr (std::is_arithmetic_v<Plain> && !std::is_same_v<Plain, bool>) {
        if constexpr (sizeof(Plain) > sizeof(std::int32_t) || std::is_floating_point_v<Plain>) {
            if (const auto* whole = std::any_cast<std::int32_t>(&argument)) return static_cast<Plain>(*whole);
        }
        if constexpr (std::is_floating_point_v<Plain>) {
            if (const auto* whole = std::any_cast<std::int64_t>(&argument)) return static_cast<Plain>(*whole);
        }
        if constexpr (std::is_same_v<Plain, double>) {
            if (const auto* single = std::any_cast<float>(&argument)) return *single;
        }
    }
    ThrowWrongArgument(argument.type(), typeid(Plain));
}

}  // namespace detail

/// The game's string-keyed event bus, through which features talk without knowing each other:
/// "GameTime_Change", "Update" + a prop's name, "GamePause". Every handler of a name whose number of
/// parameters equals the number of arguments runs at once, inside `Emit`: first the global ones,
/// then the one-shot ones, then the scene's, each group newest first. Scene handlers and one-shot
/// handlers go at every scene switch (`Clear`); global ones stay, so components that outlive scenes
/// subscribe with `OnG` and leave with `OffG`.
///
///     DispatcherMgr::On("GameTime_Change", this, &QuestionBlockMgr::OnTimeChange);  // takes a float
///     DispatcherMgr::Emit("GameTime_Change", 3);                                   // sends an int
///
/// An argument reaches a parameter of its own type, or a number one of a wider type. Two handlers
/// are the same when their owner and function are; a handler whose owner is gone is skipped. A
/// failure in a handler ends the emit and reaches the sender. Main thread only.
class DispatcherMgr {
public:
    /// One subscribed handler, as the bus keeps it.
    struct Handler {
        CallbackIdentity identity;
        int parameterCount = 0;
        std::function<bool()> isOrphaned;
        /// Shared, so that a walk can hold on to it while the handler changes the lists.
        std::shared_ptr<const std::function<void(std::span<const std::any>)>> call;
        /// Later subscriptions have larger numbers, so a walk knows what came during it.
        std::uint64_t serial = 0;
    };

    template <class... Params>
    static void On(std::string_view name, Callback<Params...> handler) {
        Subscribe(Map::Scene, name, Wrap(std::move(handler)), Duplicates::Refuse);
    }
    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
    static void On(std::string_view name, Owner* owner, Method method) { On(name, Callback(owner, method)); }
    template <class... Params>
    static void OnG(std::string_view name, Callback<Params...> handler) {
        Subscribe(Map::Global, name, Wrap(std::move(handler)), Duplicates::Refuse);
    }
    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
    static void OnG(std::string_view name, Owner* owner, Method method) {
        OnG(name, Callback(owner, method));
    }
    /// Runs once, on the first emit with a matching count; added twice, it runs twice.
    template <class... Params>
    static void Once(std::string_view name, Callback<Params...> handler) {
        Subscribe(Map::Once, name, Wrap(std::move(handler)), Duplicates::Allow);
    }
    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
    static void Once(std::string_view name, Owner* owner, Method method) {
        Once(name, Callback(owner, method));
    }

    template <class... Params>
    static void Off(std::string_view name, const Callback<Params...>& handler) {
        Unsubscribe(Map::Scene, name, handler.Identity());
    }
    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
    static void Off(std::string_view name, Owner* owner, Method method) {
        Off(name, Callback(owner, method));
    }
    template <class... Params>
    static void OffG(std::string_view name, const Callback<Params...>& handler) {
        Unsubscribe(Map::Global, name, handler.Identity());
    }
    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
    static void OffG(std::string_view name, Owner* owner, Method method) {
        OffG(name, Callback(owner, method));
    }
    /// Every handler of the name.
    static void Off(std::string_view name);
    static void OffG(std::string_view name);

    template <class... Args>
    static void Emit(std::string_view name, const Args&... args) {
        const std::array<std::any, sizeof...(Args)> all{std::any(detail::EventValue<Args>(args))...};
        EmitArgs(name, all);
    }
    /// For arguments gathered at run time.
    static void EmitArgs(std::string_view name, std::span<const std::any> args);
    /// One argument that has no value, as a reply whose payload was null: a handler with one
    /// `std::optional` parameter gets nothing, which the sender means as "none".
    static void EmitNoValue(std::string_view name) {
        const std::array<std::any, 1> none{};
        EmitArgs(name, none);
    }

    /// A request-reply function; the first one of a name stays.
    template <class Result, class Argument>
    static void OnB(std::string_view name, std::function<Result(Argument)> function) {
        SetReply(name, [function = std::move(function)](const std::any& argument) -> std::any {
            return function(detail::ArgumentAs<std::decay_t<Argument>>(argument));
        });
    }
    /// The reply of the name's function, or `T`'s default when it has none.
    template <class T, class Argument>
    static T EmitB(std::string_view name, const Argument& argument) {
        const std::any reply = Ask(name, std::any(detail::EventValue<Argument>(argument)));
        if (!reply.has_value()) return T{};
        return detail::ArgumentAs<T>(reply);
    }

    /// What a scene switch does: the scene, one-shot and request-reply maps empty; global stays.
    static void Clear();

    /// For tests: how many handlers of the name each map holds.
    [[nodiscard]] static int CountOf(std::string_view name, bool global);

private:
    enum class Map { Global, Scene, Once };
    enum class Duplicates { Refuse, Allow };

    template <class... Params>
    static Handler Wrap(Callback<Params...> callback) {
        Handler handler;
        handler.identity = callback.Identity();
        handler.parameterCount = sizeof...(Params);
        handler.isOrphaned = [callback] { return callback.IsOrphaned(); };
        handler.call = std::make_shared<const std::function<void(std::span<const std::any>)>>(
            [callback = std::move(callback)](std::span<const std::any> args) {
                CallWith(callback, args, std::index_sequence_for<Params...>{});
            });
        return handler;
    }
    template <class... Params, std::size_t... Index>
    static void CallWith(const Callback<Params...>& callback, [[maybe_unused]] std::span<const std::any> args,
                         std::index_sequence<Index...> /*unused*/) {
        callback(detail::ArgumentAs<std::decay_t<Params>>(args[Index])...);
    }

    static void Subscribe(Map map, std::string_view name, Handler handler, Duplicates duplicates);
    static void Unsubscribe(Map map, std::string_view name, const CallbackIdentity& identity);
    static void SetReply(std::string_view name, std::function<std::any(const std::any&)> function);
    static std::any Ask(std::string_view name, const std::any& argument);
};

}  // namespace zindora
