/*
 * Counts callbacks down by the unscaled frame time and runs each one once when it is due. Start
 * and Stop only add or mark entries, and Update sweeps the marked ones. The first Start under a
 * given engine hooks Pump into that engine's late phase, which then drives Update every frame.
 */
#include "data/sync/delay_call_back.h"

#include <algorithm>

#include "engine/engine.h"

namespace zindora {

namespace {

// Plain data outlives every object of the process, so it can still be read after the runner has gone.
bool runnerGone = false;

}  // namespace

DelayCallBack& DelayCallBack::I() {
    static DelayCallBack runner;
    return runner;
}

DelayCallBack::~DelayCallBack() {
    const std::lock_guard lock(_mutex);
    _entries.clear();
    runnerGone = true;
}

bool DelayCallBack::Gone() {
    return runnerGone;
}

void DelayCallBack::Start(float seconds, const Action& callback) {
    FollowEngine();
    for (Entry& entry : _entries) {
        // A stopped entry is not revived; it waits for the sweep while a fresh entry takes over.
        if (entry.callback == callback && !entry.stopped) {
            entry.remaining = seconds;
            return;
        }
    }
    _entries.push_back({callback, seconds, false});
}

void DelayCallBack::Stop(const Action& callback) {
    for (Entry& entry : _entries) {
        // Only marked, since a running callback may call this while Update is walking the list by
        // index.
        if (entry.callback == callback) entry.stopped = true;
    }
}

bool DelayCallBack::IsScheduled(const Action& callback) const {
    return Remaining(callback) >= 0.0f;
}

float DelayCallBack::Remaining(const Action& callback) const {
    for (const Entry& entry : _entries) {
        if (entry.callback == callback && !entry.stopped && entry.callback) return entry.remaining;
    }
    return -1.0f;
}

void DelayCallBack::Update(float seconds) {
    for (std::size_t index = _entries.size(); index-- > 0;) {
        // A callback that runs Update itself may have shortened the list.
        if (index >= _entries.size()) continue;
        Entry& entry = _entries[index];
        if (entry.stopped || !entry.callback) {
            _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(index));
            continue;
        }
        entry.remaining -= seconds;
        if (entry.remaining > 0.0f) continue;
        // The callback may schedule itself again, which adds a new entry behind this one.
        const Action due = entry.callback;
        // Marked before the call, so that a Start from inside the callback adds a new entry
        // instead of resetting this one. After the call `entry` may dangle, because that addition
        // can move the list.
        entry.stopped = true;
        due();
    }
    std::erase_if(_entries, [](const Entry& entry) { return entry.stopped || !entry.callback; });
}

void DelayCallBack::FollowEngine() {
    if (!Engine::Exists() || _engine == Engine::Get().Id()) return;
    _engine = Engine::Get().Id();
    Engine::Get().Tree().latePhase.Add({this, &DelayCallBack::Pump});
}

void DelayCallBack::Pump() {
    Update(Clock::Get().UnscaledDelta());
}

}  // namespace zindora
