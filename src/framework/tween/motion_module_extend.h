#pragma once

#include <functional>
#include <string>

#include "engine/core/callback.h"
#include "engine/tween/tween.h"

namespace zindora {

class Component;
class Label;

/// Numbers that count up in a label or a callback, delayed calls that end with a component, and a
/// retry with a budget of attempts. Counters run linearly on scaled game time and are bound to
/// their component, so killing its tweens (`Tweens::Kill(component.Id())`) stops them.
class MotionModuleExtend {
public:
    /// How long a counter on screen takes to count from `start` to `end`: a step of one is a quick
    /// tick, and each tenfold change adds a little, so that a big reward is seen counting up without
    /// keeping the player waiting (at most `kLongestCount`).
    [[nodiscard]] static float CountSeconds(int start, int end);
    static constexpr float kShortestCount = 0.25f;
    static constexpr float kCountPerDecade = 0.25f;
    static constexpr float kLongestCount = 1.2f;

    /// Each whole number once, the label showing `format(value)`.
    static Tween DOCounter(Label& label, int start, int end, float duration,
                           std::function<std::string(int)> format);
    static Tween DOCounter(Label& label, float start, float end, float duration,
                           std::function<std::string(float)> format);
    /// `callback` may be empty, then the counter only takes its time.
    static Tween DOCounter(Component& component, int start, int end, float duration,
                           std::function<void(int)> callback);
    static Tween DOCounter(Component& component, float start, float end, float duration,
                           std::function<void(float)> callback);

    /// Runs `callback` after `delay` seconds unless the component's tweens are killed first.
    static Tween DelayCall(Component& component, float delay, Callback<> callback);
    static Tween DelayCall(float delay, Callback<> callback);
    static Tween Delay(float delay);

    /// What an attempt calls when it has failed; an attempt that succeeds calls nothing.
    using Fail = std::function<void()>;
    /// Starts an attempt at once, and another `failDelay` seconds after each failure: `budget`
    /// attempts in all when positive, one when 0, without end when negative.
    static void InvokeUntilSuccess(std::function<void(const Fail&)> operation, float failDelay, int budget);
};

}  // namespace zindora
