#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/current.h"
#include "engine/core/ref.h"

namespace zindora {

class Routines;

/// What a suspended routine waits for.
enum class RoutineWaitKind { Frame, GameTime, RealTime, Condition, PhysicsStep, Routine };

/// A step-by-step piece of game work spread over frames: a victory sequence that waits for the
/// stars to land, a list that fills one row a frame, a replay that rests after each batch.
///
///     Routine VictoryControl::Show() {
///         co_await NextFrame();
///         co_await Until([this] { return combo->animNumber <= 0; });
///         co_await Seconds(0.05f);
///         co_await FillRows();  // another routine, run to its end in place
///     }
///     Routines::Get().Start(*this, Show());
///
/// Nothing runs until it is started; then it runs at once up to its first wait. It ends with its
/// owner: once the owner is gone the routine is destroyed without being resumed, so a member
/// routine may use `this` freely. Write routines as member or free functions whose parameters are
/// values: a lambda's captures do not live in the routine and are gone after its first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    /// Waits until this routine, run in place with the waiting routine's owner, has ended.
    auto operator co_await() && noexcept;

private:
    friend class Routines;
    friend struct NestedRoutineWait;

    explicit Routine(Handle handle) : _handle(handle) {}
    Handle Release() { return std::exchange(_handle, nullptr); }

    Handle _handle;
};

/// Names a started routine for good, so that it can be stopped or waited for after it has ended.
struct RoutineHandle {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    bool operator==(const RoutineHandle&) const = default;
};

/// Runs every routine of the game. The engine calls `OnFixedStep` after each physics step, and
/// `OnFrame` once a frame after the clock has advanced and the components have been updated; the
/// waits read their time from the `Clock`. A routine started or suspended during a pass is first
/// resumed in a later one. An exception thrown in a routine is reported and ends that routine
/// alone; a routine that waited for it in place goes on as if it had ended.
class Routines : public Current<Routines> {
public:
    Routines() = default;
    ~Routines();

    /// Runs the routine at once up to its first wait.
    RoutineHandle Start(const Object& owner, Routine routine);
    /// A routine that stops itself goes on to its next wait and ends there.
    void Stop(RoutineHandle routine);
    void StopAll(ObjectId owner);
    [[nodiscard]] bool IsRunning(RoutineHandle routine) const;

    void OnFrame();
    void OnFixedStep();

private:
    friend struct RoutineWait;
    friend struct NestedRoutineWait;
    friend struct RoutineEnd;
    friend struct Routine::promise_type;

    struct Task {
        std::coroutine_handle<> root;
        std::coroutine_handle<> current;
        ObjectId owner;
        std::uint32_t generation = 1;
        RoutineWaitKind wait = RoutineWaitKind::Frame;
        double until = 0.0;
        std::int64_t since = 0;
        const std::function<bool()>* condition = nullptr;
        RoutineHandle awaited;
        bool running = false;
        bool stopped = false;
        bool done = false;
    };

    [[nodiscard]] bool IsInterrupted(std::uint32_t slot) const;
    [[nodiscard]] bool IsDue(std::uint32_t slot, RoutineWaitKind pass);
    void Resume(std::uint32_t slot);
    void Finish(std::uint32_t slot);

    std::vector<Task> _tasks;
    std::vector<std::uint32_t> _vacant;
    std::int64_t _fixedSteps = 0;
};

/// Hands control back to the routine that waited for the ending one, if any.
struct RoutineEnd {
    [[nodiscard]] bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Routine::Handle ending) noexcept;
    void await_resume() const noexcept {}
};

struct Routine::promise_type {
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    RoutineEnd final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() noexcept;

    std::uint32_t task = 0;
    std::coroutine_handle<> continuation;
};

/// What each wait does on suspending: records itself in the routine's task, unless the wait is
/// already over (then the routine goes on) or the routine has been stopped or orphaned (then it
/// stays suspended, and the runner destroys it).
struct RoutineWait {
    RoutineWaitKind kind = RoutineWaitKind::Frame;
    double seconds = 0.0;
    std::function<bool()> condition;
    RoutineHandle awaited;

    [[nodiscard]] bool await_ready() const noexcept { return false; }
    bool await_suspend(Routine::Handle routine);
    void await_resume() const noexcept {}
};

/// Waits until the next frame.
[[nodiscard]] inline RoutineWait NextFrame() {
    return {};
}
/// Waits at least until the next frame, and until that much game time has passed.
[[nodiscard]] inline RoutineWait Seconds(double seconds) {
    return {RoutineWaitKind::GameTime, seconds, {}, {}};
}
/// The same in real time, which the game's time scale does not touch.
[[nodiscard]] inline RoutineWait RealSeconds(double seconds) {
    return {RoutineWaitKind::RealTime, seconds, {}, {}};
}
/// Goes on at once when the condition holds already; otherwise checks it once a frame.
[[nodiscard]] inline RoutineWait Until(std::function<bool()> condition) {
    return {RoutineWaitKind::Condition, 0.0, std::move(condition), {}};
}
/// Waits until after the next physics step.
[[nodiscard]] inline RoutineWait PhysicsStep() {
    return {RoutineWaitKind::PhysicsStep, 0.0, {}, {}};
}
/// Waits until a routine started on its own has ended; goes on at once when it has already.
[[nodiscard]] inline RoutineWait Finished(RoutineHandle routine) {
    return {RoutineWaitKind::Routine, 0.0, {}, routine};
}

/// Runs the inner routine in place: it belongs to the task of the routine that waits for it, and
/// hands control back when it ends.
struct NestedRoutineWait {
    Routine routine;

    [[nodiscard]] bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Routine::Handle outer) noexcept;
    void await_resume() const noexcept {}
};

inline auto Routine::operator co_await() && noexcept {
    return NestedRoutineWait{std::move(*this)};
}

}  // namespace zindora
