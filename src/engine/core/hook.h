#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

namespace zindora {

/// Who fills a hook: the game's wiring (or the feature that answers it) at every start, or, for a
/// hook whose answer comes with a feature still to be built or a device the desktop lacks, nobody
/// yet, which its declaration says with the reason.
enum class HookFill { Required, Optional };

/// A place where a lower layer asks a higher one for something it cannot know itself: the store's
/// readiness for the framework's spinner, the data layer's reports for analytics. Every hook makes
/// itself known by name when the program starts, so that the wiring can be checked whole: a hook
/// that nothing fills is a feature that never runs for the player. Main thread only.
class HookBase {
public:
    HookBase(std::string_view name, HookFill fill, std::string_view why);
    virtual ~HookBase();
    HookBase(const HookBase&) = delete;
    HookBase& operator=(const HookBase&) = delete;

    [[nodiscard]] std::string_view Name() const { return _name; }
    [[nodiscard]] HookFill Fill() const { return _fill; }
    /// For an optional hook: who will fill it.
    [[nodiscard]] std::string_view Why() const { return _why; }
    [[nodiscard]] virtual bool IsFilled() const = 0;

    /// Every hook of the program, in the order in which they were made.
    [[nodiscard]] static const std::vector<const HookBase*>& All();

private:
    std::string_view _name;
    HookFill _fill;
    std::string_view _why;
};

template <class Signature>
class Hook;

/// A hook called like the function it holds; empty until filled, and then it reads as false.
template <class R, class... Args>
class Hook<R(Args...)> final : public HookBase {
public:
    using Function = std::function<R(Args...)>;

    /// A hook that the wiring must fill.
    explicit Hook(std::string_view name) : HookBase(name, HookFill::Required, {}) {}
    /// A hook that may stay empty, and why.
    Hook(std::string_view name, HookFill fill, std::string_view why) : HookBase(name, fill, why) {}

    Hook& operator=(Function function) {
        _function = std::move(function);
        return *this;
    }
    Hook& operator=(std::nullptr_t) {
        _function = nullptr;
        return *this;
    }
    explicit operator bool() const { return static_cast<bool>(_function); }
    R operator()(Args... args) const { return _function(std::forward<Args>(args)...); }
    [[nodiscard]] bool IsFilled() const override { return static_cast<bool>(_function); }

private:
    Function _function;
};

/// A hook that holds an object of a higher layer behind an interface of the lower one (a smart or
/// plain pointer), filled and checked as any hook.
template <class Pointer>
class HookPointer final : public HookBase {
public:
    explicit HookPointer(std::string_view name) : HookBase(name, HookFill::Required, {}) {}

    HookPointer& operator=(Pointer pointer) {
        _pointer = std::move(pointer);
        return *this;
    }
    [[nodiscard]] const Pointer& Get() const { return _pointer; }
    [[nodiscard]] bool IsFilled() const override { return static_cast<bool>(_pointer); }

private:
    Pointer _pointer{};
};

}  // namespace zindora
