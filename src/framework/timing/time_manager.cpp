/*
 * Runs callbacks at a due moment in real time. The static functions make one component on first
 * use and hand it the calls; it keeps the waiting entries sorted by due time, and its frame update
 * runs them from the front until one is not due. Entries are list nodes, taken from a pool when
 * scheduled and put back there when cancelled.
 */
#include "framework/timing/time_manager.h"

#include <algorithm>
#include <exception>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace zindora::nuvok {
namespace {

float RealNow() {
    return static_cast<float>(Clock::Get().RealTime());
}

}  // namespace

std::int32_t DelayCallBack::Add(float seconds, Callback<> callback) {
    try {
        if (_pool->empty()) _pool->emplace_back();
        // Filled while still in the pool, so that a failure up to here leaves the waiting list
        // untouched.
        ActionEvent& event = _pool->front();
        event.ID = ++_counter;
        event.Handler = std::move(callback);
        event.TimeStamp = RealNow() + seconds;
        // Before the first that is not earlier, so that of equal stamps the newest runs first.
        const auto before = std::find_if(_actions.begin(), _actions.end(), [&](const ActionEvent& waiting) {
            // With stamps 3, 5 and 8 waiting, a new 5 stops at the old 5, and a 9 goes to the end.
            return !(event.TimeStamp > waiting.TimeStamp);
        });
        // Splicing relinks the node without copying it, so `event` still refers to it on the next
        // line.
        _actions.splice(before, *_pool, _pool->begin());
        return event.ID;
    } catch (const std::exception& failure) {
        Log::Error("{}", failure.what());
        return 0;
    }
}

void DelayCallBack::Remove(std::int32_t id) {
    const auto found = std::find_if(_actions.begin(), _actions.end(),
                                    [id](const ActionEvent& event) { return event.ID == id; });
    if (found == _actions.end()) return;
    // Emptied now, so that what the callback captured is not held while the node lies in the pool.
    found->Handler = nullptr;
    _pool->splice(_pool->begin(), _actions, found);
}

void DelayCallBack::Update() {
    if (_actions.empty()) return;
    // Read once for the whole pass, and compared strictly: a callback that schedules itself again
    // with 0 seconds is not yet due and waits for a later frame, so the loop ends.
    const float now = RealNow();
    while (!_actions.empty() && now > _actions.front().TimeStamp) {
        // Taken out before the call, because the callback may add or remove entries; removing its
        // own id then finds nothing.
        const Callback<> handler = std::move(_actions.front().Handler);
        _actions.pop_front();
        handler();
    }
}

// The pointer stays valid because a `std::list` does not move its elements. It is set last, as
// `_pool` and `_cache` are declared before it.
TimeBehaviour::TimeBehaviour()
    : _pool(std::make_shared<ActionEventPool>()), _delayCallBack(&_cache.emplace_back(_pool)) {}

std::int32_t TimeBehaviour::SetupInvokeInternal(float seconds, Callback<> callback) {
    return _delayCallBack->Add(seconds, std::move(callback));
}

void TimeBehaviour::CancelInvokeInternal(std::int32_t id) {
    _delayCallBack->Remove(id);
}

void TimeBehaviour::Update() {
    for (DelayCallBack& list : _cache) list.Update();
}

TimeBehaviour& TimeManager::Behaviour() {
    if (TimeBehaviour* behaviour = _timeBehaviour.Get()) return *behaviour;
    Node& node = World::Get().PersistentRoot().AddChild("TimeManager");
    _timeBehaviour = &node.AddComponent<TimeBehaviour>();
    return *_timeBehaviour;
}

std::int32_t TimeManager::SetupInvoke(float seconds, Callback<> callback) {
    return Behaviour().SetupInvokeInternal(seconds, std::move(callback));
}

void TimeManager::CancelInvoke(std::int32_t id) {
    Behaviour().CancelInvokeInternal(id);
}

}  // namespace zindora::nuvok
