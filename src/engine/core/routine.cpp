/*
 * Runs coroutines as tasks kept in reusable slots. `Start` takes over the coroutine and resumes
 * it; each wait writes into the task what it waits for, and the frame and physics passes resume
 * the tasks that are due. `Finish` destroys the coroutine and raises the slot's generation, so old
 * handles stop matching. Game code run from here may start routines and grow `_tasks`, so
 * references into it must be fetched again after such a call.
 */
#include "engine/core/routine.h"

#include "engine/core/clock.h"
#include "engine/core/error.h"

namespace zindora {
namespace {

/// Game time adds up float frame lengths, so a wait of three frames' length must not miss the
/// third frame by a rounding error.
constexpr double kTimeTolerance = 1e-5;

}  // namespace

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (_handle) _handle.destroy();
        _handle = std::exchange(other._handle, nullptr);
    }
    return *this;
}

Routine::~Routine() {
    if (_handle) _handle.destroy();
}

// Since the exception stops here, the coroutine goes on to its final suspend point as if it had
// returned, and `RoutineEnd` resumes the routine waiting for it.
void Routine::promise_type::unhandled_exception() noexcept {
    ReportFault("routine");
}

Routines::~Routines() {
    for (std::uint32_t slot = 0; slot < _tasks.size(); ++slot) {
        if (_tasks[slot].root) Finish(slot);
    }
}

RoutineHandle Routines::Start(const Object& owner, Routine routine) {
    const Routine::Handle handle = routine.Release();
    // The empty handle has generation 0, while slots start at 1, so it does not count as running.
    if (!handle) return {};
    std::uint32_t slot = 0;
    if (_vacant.empty()) {
        slot = static_cast<std::uint32_t>(_tasks.size());
        _tasks.emplace_back();
    } else {
        slot = _vacant.back();
        _vacant.pop_back();
    }
    Task& task = _tasks[slot];
    task.root = handle;
    task.current = handle;
    task.owner = owner.Id();
    task.wait = RoutineWaitKind::Frame;
    task.stopped = false;
    task.done = false;
    handle.promise().task = slot;
    // Built before resuming: the routine may end at once, which raises the generation, and `task`
    // may dangle if it starts others.
    const RoutineHandle started{slot, task.generation};
    Resume(slot);
    return started;
}

void Routines::Stop(RoutineHandle routine) {
    if (!IsRunning(routine)) return;
    Task& task = _tasks[routine.slot];
    task.stopped = true;
    // A running coroutine must not be destroyed from within; the mark makes `Resume` finish it
    // once it suspends.
    if (!task.running) Finish(routine.slot);
}

void Routines::StopAll(ObjectId owner) {
    for (std::uint32_t slot = 0; slot < _tasks.size(); ++slot) {
        if (_tasks[slot].root && _tasks[slot].owner == owner) Stop({slot, _tasks[slot].generation});
    }
}

bool Routines::IsRunning(RoutineHandle routine) const {
    return routine.slot < _tasks.size() && _tasks[routine.slot].generation == routine.generation &&
           _tasks[routine.slot].root;
}

void Routines::OnFrame() {
    // Slots added during the pass lie beyond this count. A routine started in a reused slot is
    // held back by its `since` instead.
    const auto count = static_cast<std::uint32_t>(_tasks.size());
    for (std::uint32_t slot = 0; slot < count; ++slot) {
        if (!_tasks[slot].root || _tasks[slot].running) continue;
        if (!IsInterrupted(slot) && IsDue(slot, RoutineWaitKind::Frame)) Resume(slot);
        // Also catches a task whose owner died or whose condition threw just now. The root is
        // tested again because `Resume` may have finished the task already.
        if (_tasks[slot].root && !_tasks[slot].running && IsInterrupted(slot)) Finish(slot);
    }
}

void Routines::OnFixedStep() {
    // Counted before the loop: a wait recorded at step 4 is due at step 5, and if the routine then
    // waits again it records 5 and rests until step 6.
    ++_fixedSteps;
    const auto count = static_cast<std::uint32_t>(_tasks.size());
    for (std::uint32_t slot = 0; slot < count; ++slot) {
        if (!_tasks[slot].root || _tasks[slot].running) continue;
        if (!IsInterrupted(slot) && IsDue(slot, RoutineWaitKind::PhysicsStep)) Resume(slot);
        if (_tasks[slot].root && !_tasks[slot].running && IsInterrupted(slot)) Finish(slot);
    }
}

bool Routines::IsInterrupted(std::uint32_t slot) const {
    const Task& task = _tasks[slot];
    return task.stopped || !task.owner.IsAlive();
}

bool Routines::IsDue(std::uint32_t slot, RoutineWaitKind pass) {
    const Task& task = _tasks[slot];
    if (pass == RoutineWaitKind::PhysicsStep || task.wait == RoutineWaitKind::PhysicsStep) {
        return pass == task.wait && _fixedSteps > task.since;
    }
    const Clock& clock = Clock::Get();
    // Keeps even `Seconds(0)` waiting until a later frame.
    if (clock.Frame() <= task.since) return false;
    switch (task.wait) {
        case RoutineWaitKind::GameTime: return clock.GameTime() + kTimeTolerance >= task.until;
        case RoutineWaitKind::RealTime: return clock.RealTime() + kTimeTolerance >= task.until;
        // Slot order matters: if the awaited routine ends in a lower slot during this pass, the
        // waiting one goes on in the same frame, otherwise in the next.
        case RoutineWaitKind::Routine: return !IsRunning(task.awaited);
        case RoutineWaitKind::Condition: {
            // The condition is game code: it may start routines, and it may fail.
            const std::function<bool()>* condition = task.condition;
            try {
                return (*condition)();
            } catch (...) {
                ReportFault("routine");
                // Indexed afresh because the condition may have grown `_tasks`. `OnFrame` finishes
                // the stopped task right after this returns.
                _tasks[slot].stopped = true;
                return false;
            }
        }
        default: return true;
    }
}

void Routines::Resume(std::uint32_t slot) {
    Task& task = _tasks[slot];
    if (task.running) return;
    task.running = true;
    const std::coroutine_handle<> current = task.current;
    current.resume();
    // `task` may dangle by now, as the routine may have started others.
    Task& after = _tasks[slot];
    after.running = false;
    if (after.done || IsInterrupted(slot)) Finish(slot);
}

void Routines::Finish(std::uint32_t slot) {
    Task& task = _tasks[slot];
    // Cleared before the frame is destroyed, so that destructors which stop routines find this one
    // no longer running and cannot destroy it twice. Nested routines are held in the frames that
    // wait for them and go with the root.
    const std::coroutine_handle<> root = std::exchange(task.root, nullptr);
    task.current = nullptr;
    task.condition = nullptr;
    ++task.generation;
    // Destroying the frame runs the destructors of its locals, which may start or stop routines.
    if (root) root.destroy();
    // Offered for reuse last, so a routine started by those destructors cannot take this slot
    // halfway through.
    _vacant.push_back(slot);
}

// Returning true leaves the routine suspended; false lets it go on at once. An exception from the
// condition is rethrown inside the routine at its `co_await`.
bool RoutineWait::await_suspend(Routine::Handle routine) {
    Routines& runner = Routines::Get();
    const std::uint32_t slot = routine.promise().task;
    if (runner.IsInterrupted(slot)) return true;
    const Clock& clock = Clock::Get();
    double until = 0.0;
    switch (kind) {
        case RoutineWaitKind::Condition:
            if (condition()) return false;
            break;
        case RoutineWaitKind::Routine:
            if (!runner.IsRunning(awaited)) return false;
            break;
        case RoutineWaitKind::GameTime: until = clock.GameTime() + seconds; break;
        case RoutineWaitKind::RealTime: until = clock.RealTime() + seconds; break;
        default: break;
    }
    // Fetched after the switch, because the condition may have started routines and moved the
    // tasks.
    Routines::Task& task = runner._tasks[slot];
    task.current = routine;
    task.wait = kind;
    task.until = until;
    // Points into the awaiter, which lives in the suspended coroutine's frame until the wait is
    // over.
    task.condition = &condition;
    task.awaited = awaited;
    task.since = kind == RoutineWaitKind::PhysicsStep ? runner._fixedSteps : clock.Frame();
    return true;
}

// Returns the coroutine to run next: the inner one starts immediately within the same `Resume`,
// and an empty one lets the outer go straight on. For an interrupted task the no-op coroutine
// returns control to `Resume`, which finishes it.
std::coroutine_handle<> NestedRoutineWait::await_suspend(Routine::Handle outer) noexcept {
    const Routine::Handle inner = routine._handle;
    if (!inner) return outer;
    Routines& runner = Routines::Get();
    const std::uint32_t slot = outer.promise().task;
    if (runner.IsInterrupted(slot)) return std::noop_coroutine();
    inner.promise().task = slot;
    inner.promise().continuation = outer;
    runner._tasks[slot].current = inner;
    return inner;
}

std::coroutine_handle<> RoutineEnd::await_suspend(Routine::Handle ending) noexcept {
    Routines& runner = Routines::Get();
    const Routine::promise_type& promise = ending.promise();
    if (!promise.continuation) {
        // The frame is still in use here, so it is marked and left for `Resume` to destroy.
        runner._tasks[promise.task].done = true;
        return std::noop_coroutine();
    }
    // Without this check the outer routine would run on after its owner had died or it had been
    // stopped.
    if (runner.IsInterrupted(promise.task)) return std::noop_coroutine();
    runner._tasks[promise.task].current = promise.continuation;
    return promise.continuation;
}

}  // namespace zindora
