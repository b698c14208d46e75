/*
 * Builds counters, delayed calls and retries on the tween engine. The counter overloads share one
 * template, which runs a number from start to end and hands each value on while the component
 * exists; for labels it becomes formatted text. A retry lives in a shared object that its own
 * pending callbacks keep alive, and it ends when the operation reports no failure or the budget is
 * used up.
 */
#include "framework/tween/motion_module_extend.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <utility>

#include "engine/scene/component.h"
#include "engine/tween/tweens.h"
#include "engine/ui/label.h"

namespace zindora {
namespace {

// `T` is the type being tweened, int or float, and `hand` receives the live component with each
// value.
template <class T, class Hand>
Tween Counter(Component& component, T start, T end, float duration, Hand hand) {
    const Ref<Component> target(component);
    auto set = [target, hand = std::move(hand)](T value) {
        if (Component* alive = target.Get()) hand(*alive, value);
    };
    Tween counter = Tweens::Get().FromTo(component.Id(), std::move(set), start, end, duration);
    counter.SetEase(Ease::Linear).SetTarget(component.Id());
    return counter;
}

/// One attempt and what its failure does: the shared state of a retry, kept by its own callbacks.
struct Retry : std::enable_shared_from_this<Retry> {
    // Reports failure by calling the function it is given. There is no signal for success: not
    // calling it ends the retry.
    std::function<void(const MotionModuleExtend::Fail&)> operation;
    float failDelay = 0.0f;
    int budget = 0;

    void Attempt() {
        // The copy held by the failure callback keeps this object alive while the operation is
        // pending. It needs a `shared_ptr` owner, or `shared_from_this` throws.
        auto self = shared_from_this();
        operation([self] { self->Failed(); });
    }
    void Failed() {
        // The budget counts attempts: 3 falls to 2, 1 and 0, so the third failure stops. 0 and 1
        // both mean a single attempt, and a negative budget is never lowered, so it retries
        // without end.
        if (budget >= 1) --budget;
        if (budget == 0) return;
        auto self = shared_from_this();
        Tweens::Get().Delay({}, failDelay, Unowned([self] { self->Attempt(); }));
    }
};

}  // namespace

float MotionModuleExtend::CountSeconds(int start, int end) {
    // Returned early because the logarithm of 0 is minus infinity.
    if (start == end) return 0.0f;
    // Widened to double first, as the difference of two ints can overflow an int.
    const double change = std::abs(static_cast<double>(end) - static_cast<double>(start));
    // Every tenfold change adds `kCountPerDecade`: a change of 1 takes `kShortestCount`, and one
    // of 100 takes two more decades, up to the cap below.
    const auto seconds = static_cast<float>(kShortestCount + kCountPerDecade * std::log10(change));
    return std::min(seconds, kLongestCount);
}

Tween MotionModuleExtend::DOCounter(Label& label, int start, int end, float duration,
                                    std::function<std::string(int)> format) {
    return Counter(label, start, end, duration, [format = std::move(format)](Component& text, int value) {
        // The cast holds because the component handed back is the label passed to `Counter`.
        // `format` must not be empty, since calling an empty `std::function` throws.
        static_cast<Label&>(text).SetText(format(value));
    });
}

Tween MotionModuleExtend::DOCounter(Label& label, float start, float end, float duration,
                                    std::function<std::string(float)> format) {
    return Counter(label, start, end, duration, [format = std::move(format)](Component& text, float value) {
        static_cast<Label&>(text).SetText(format(value));
    });
}

Tween MotionModuleExtend::DOCounter(Component& component, int start, int end, float duration,
                                    std::function<void(int)> callback) {
    return Counter(component, start, end, duration, [callback = std::move(callback)](Component&, int value) {
        // An empty callback is allowed; the count then runs without effect.
        if (callback) callback(value);
    });
}

Tween MotionModuleExtend::DOCounter(Component& component, float start, float end, float duration,
                                    std::function<void(float)> callback) {
    return Counter(component, start, end, duration,
                   [callback = std::move(callback)](Component&, float value) {
                       if (callback) callback(value);
                   });
}

Tween MotionModuleExtend::DelayCall(Component& component, float delay, Callback<> callback) {
    // Tied to the component by its id, unlike the form below, which passes an empty one.
    Tween call = Tweens::Get().Delay(component.Id(), delay, std::move(callback));
    call.SetTarget(component.Id());
    return call;
}

Tween MotionModuleExtend::DelayCall(float delay, Callback<> callback) {
    return Tweens::Get().Delay({}, delay, std::move(callback));
}

Tween MotionModuleExtend::Delay(float delay) {
    return Tweens::Get().Delay({}, delay);
}

void MotionModuleExtend::InvokeUntilSuccess(std::function<void(const Fail&)> operation, float failDelay,
                                            int budget) {
    auto retry = std::make_shared<Retry>();
    retry->operation = std::move(operation);
    retry->failDelay = failDelay;
    retry->budget = budget;
    // The first attempt runs before this returns. The local pointer then goes, and the retry lives
    // on only if the operation kept its failure callback or a delay is waiting.
    retry->Attempt();
}

}  // namespace zindora
