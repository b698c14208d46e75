/*
 * Runs callbacks every frame, once after a delay, or repeatedly at a period, from three lists that
 * GTimerMono drives through update. Each entry gets a rising serial, and each pass walks its list
 * by serial, so callbacks may add and remove entries while it runs. Before a callback runs,
 * OwnerCheck confirms that its bound object and its recorded owner, if there is one, still live;
 * otherwise the entry is dropped.
 */
#include "framework/timing/g_timer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "framework/logging/logs.h"
#include "framework/singletons/g_utils.h"

namespace zindora {

void GTimer::Setup() {
    GUtils::GetDontDestroyObjectWithMono<GTimerMono>();
    _updateList.clear();
    _delayList.clear();
    _tickList.clear();
    _conditionObjDic.clear();
}

void GTimer::Record(const tickAction& tick, const Object* owner) {
    // Without an owner an earlier record stays as it is.
    if (owner == nullptr) return;
    const auto found = std::find_if(_conditionObjDic.begin(), _conditionObjDic.end(),
                                    [&](const auto& record) { return record.first == tick.Identity(); });
    if (found != _conditionObjDic.end()) {
        // The id is kept rather than the pointer, so a freed owner can be recognised without
        // touching it.
        found->second = owner->Id();
    } else {
        _conditionObjDic.emplace_back(tick.Identity(), owner->Id());
    }
}

void GTimer::Forget(const tickAction& tick) {
    std::erase_if(_conditionObjDic, [&](const auto& record) { return record.first == tick.Identity(); });
}

bool GTimer::OwnerCheck(const tickAction& tick) const {
    if (tick.IsOrphaned()) {
        Log::Error(
            "GTimer: willExecuteTick is 'null', please check logic, is need function "
            "(addDelayForceExecute)?");
        return false;
    }
    const auto found = std::find_if(_conditionObjDic.begin(), _conditionObjDic.end(),
                                    [&](const auto& record) { return record.first == tick.Identity(); });
    // A tick with no recorded owner passes. A dead owner fails quietly, unlike the orphaned tick
    // above, which logs an error.
    return found == _conditionObjDic.end() || found->second.IsAlive();
}

GTimer::Entry* GTimer::Find(List& list, const tickAction& tick) {
    const auto found =
        std::find_if(list.begin(), list.end(), [&](const Entry& entry) { return entry.tick == tick; });
    return found != list.end() ? &*found : nullptr;
}

// The tick must not be a reference into the list itself, because Forget still reads it after the
// entry is erased. The Run methods pass a copy for this reason.
void GTimer::Remove(List& list, const tickAction& tick) {
    const auto found =
        std::find_if(list.begin(), list.end(), [&](const Entry& entry) { return entry.tick == tick; });
    if (found != list.end()) list.erase(found);
    Forget(tick);
}

// Finds the first entry after the given serial by binary search, so the list must stay sorted by
// serial. Searching afresh each time keeps the walk valid when callbacks change the list: with
// serials 2, 5 and 9 and a cursor at 2, the next is 5, or 9 if 5 was removed meanwhile. The search
// is strictly after the cursor, which starts at 0, so a serial of 0 would not be visited.
GTimer::Entry* GTimer::NextOf(List& list, std::uint64_t& serial, std::uint64_t end) {
    const auto next =
        std::upper_bound(list.begin(), list.end(), serial,
                         [](std::uint64_t after, const Entry& entry) { return after < entry.serial; });
    if (next == list.end() || next->serial >= end) return nullptr;
    serial = next->serial;
    return &*next;
}

void GTimer::addUpdate(const tickAction& tick, const Object* owner) {
    if (tick.IsEmpty()) return;
    // A tick already listed keeps its place and is not run twice a frame; its owner may still
    // change below.
    if (Find(_updateList, tick) == nullptr) _updateList.push_back({tick, 0.0f, 0.0f, 0, _nextSerial++});
    Record(tick, owner);
}

void GTimer::removeUpdate(const tickAction& tick) {
    if (!tick.IsEmpty()) Remove(_updateList, tick);
}

void GTimer::addDelay(const tickAction& tick, float seconds, const Object* owner) {
    // A delay of 0 or less is ignored, not run at once.
    if (tick.IsEmpty() || seconds <= 0.0f) return;
    if (Entry* waiting = Find(_delayList, tick)) {
        // Adding a waiting tick again restarts its wait instead of queuing a second run.
        waiting->time = seconds;
    } else {
        _delayList.push_back({tick, seconds, 0.0f, 0, _nextSerial++});
    }
    Record(tick, owner);
}

void GTimer::removeDelay(const tickAction& tick) {
    if (!tick.IsEmpty()) Remove(_delayList, tick);
}

void GTimer::addDelayForceExecute(const tickAction& tick, float seconds) {
    if (tick.IsEmpty()) return;
    // A wrapper of its own, bound to nothing and with no owner recorded, so that neither the owner
    // given to `addDelay` nor the end of a screen drops it. A method of an object that has been
    // freed cannot run, so `tick` itself still guards its own owner: work that must outlive its
    // screen is written unowned.
    addDelay(tickAction(Unowned([tick] { tick(); })), seconds);
}

void GTimer::addTick(const tickAction& tick, float period, int count, const Object* owner) {
    if (tick.IsEmpty() || period <= 0.0f) return;
    if (Entry* present = Find(_tickList, tick)) {
        *present = {tick, period, period, count, present->serial};
    } else {
        _tickList.push_back({tick, period, period, count, _nextSerial++});
    }
    Record(tick, owner);
}

void GTimer::removeTick(const tickAction& tick) {
    if (!tick.IsEmpty()) Remove(_tickList, tick);
}

// A callback may call this during a pass: NextOf then finds nothing and the pass ends.
void GTimer::clear() {
    _updateList.clear();
    _delayList.clear();
    _tickList.clear();
}

// Each pass takes its end serial when it starts, so a delay added by an update callback already
// loses this frame's dt.
void GTimer::update() {
    const float dt = Clock::Get().Delta();
    RunUpdates();
    RunDelays(dt);
    RunTicks(dt);
}

void GTimer::RunUpdates() {
    // Entries added from here on have this serial or a higher one and wait for the next frame, so
    // a callback that keeps adding others cannot hold up the loop.
    const std::uint64_t end = _nextSerial;
    std::uint64_t cursor = 0;
    while (Entry* entry = NextOf(_updateList, cursor, end)) {
        // A copy, because the callback may remove its own entry.
        const tickAction tick = entry->tick;
        if (OwnerCheck(tick)) {
            tick();
        } else {
            Remove(_updateList, tick);
        }
    }
}

void GTimer::RunDelays(float dt) {
    const std::uint64_t end = _nextSerial;
    std::uint64_t cursor = 0;
    while (Entry* entry = NextOf(_delayList, cursor, end)) {
        entry->time -= dt;
        if (entry->time > 0.0f) continue;
        const tickAction tick = entry->tick;
        if (OwnerCheck(tick)) tick();
        Remove(_delayList, tick);
    }
}

void GTimer::RunTicks(float dt) {
    const std::uint64_t end = _nextSerial;
    std::uint64_t cursor = 0;
    while (Entry* entry = NextOf(_tickList, cursor, end)) {
        entry->time -= dt;
        if (entry->time > 0.0f) continue;
        const tickAction tick = entry->tick;
        // A count of -1 is never lowered and repeats without end. A count of 3 goes to 2 and 1
        // here and to 0 in the other branch, which makes three runs; a count of 0 still runs once.
        if (entry->count == -1 || --entry->count > 0) {
            // What the frame overshot is dropped: ticks count periods from their last run.
            entry->time = entry->period;
            // The entry is not touched after the call, as the callback may have changed the list.
            if (OwnerCheck(tick)) {
                tick();
            } else {
                Remove(_tickList, tick);
            }
        } else {
            // Checked before Remove, which forgets the recorded owner. Removing before the last
            // run lets the callback add itself again as a new entry.
            const bool passed = OwnerCheck(tick);
            Remove(_tickList, tick);
            if (passed) tick();
        }
    }
}

void GTimerMono::Created() {
    // A second instance removes its own node and leaves the registered one in place.
    if (_instance && _instance.Get() != this) {
        GetNode().Destroy();
        return;
    }
    _instance = this;
    World::Get().KeepAcrossScenes(GetNode());
}

void GTimerMono::Update() {
    // Keeps an unregistered instance from advancing the timers twice in a frame.
    if (_instance.Get() == this) GTimer::ins().update();
}

void GTimerMono::Destroyed() {
    // A duplicate being destroyed must not clear the registered instance.
    if (_instance.Get() == this) _instance = nullptr;
}

void GTimerMono::Background() {
    Logs::Common().Info("GTimer OnApplicationPause pause:{0} pauseSeconds:{1}", true, pauseSeconds);
    pauseSeconds = static_cast<int>(std::floor(Clock::Get().Device().uptime));
}

void GTimerMono::Foreground() {
    // With no pause recorded there is no time away to measure.
    if (pauseSeconds <= 0) return;
    const int now = static_cast<int>(std::floor(Clock::Get().Device().uptime));
    // Paused at uptime 100 and back at 160, onPauseResume receives 60.
    const int away = now - pauseSeconds;
    Logs::Common().Info("GTimer OnApplicationPause pauseSeconds:{0} nowSeconds:{1} diff:{2}", pauseSeconds,
                        now, away);
    if (GTimer::Exists()) GTimer::ins().onPauseResume(away);
}

}  // namespace zindora
