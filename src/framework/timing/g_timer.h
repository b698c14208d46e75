#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "framework/singletons/g_singleton.h"

namespace zindora {

/// The frame-driven scheduler on scaled game time: callbacks every frame, once after a delay, or
/// every so often, each list run oldest first. It stops with the game's time scale (every-frame
/// callbacks still run) and keeps running across scenes; a callback whose owner has gone is dropped
/// at its turn. `GTimerMono` pumps it once a frame. Main thread only.
///
///     GTimer::ins().addDelay({this, &AdBreakBox::Close}, 2.5f);
///     GTimer::ins().removeDelay({this, &AdBreakBox::Close});  // the same callback, made again
class GTimer : public GSingleton<GTimer> {
public:
    using tickAction = Callback<>;

    /// Puts the pump in the tree.
    void Setup() override;

    /// Nothing when the callback is there already; `owner`, when given, is recorded either way.
    void addUpdate(const tickAction& tick, const Object* owner = nullptr);
    void removeUpdate(const tickAction& tick);
    /// Ignored unless `seconds` > 0. A callback already waiting waits `seconds` from now instead.
    void addDelay(const tickAction& tick, float seconds, const Object* owner = nullptr);
    void removeDelay(const tickAction& tick);
    /// Runs `tick` whatever becomes of the owner recorded for it; each call adds one more run that
    /// `removeDelay` cannot cancel. A `tick` bound to an object that is gone by then still cannot run.
    void addDelayForceExecute(const tickAction& tick, float seconds);
    /// `count` runs every `period` seconds, -1 without end; ignored unless `period` > 0. A callback
    /// already there starts over with the new values.
    void addTick(const tickAction& tick, float period, int count, const Object* owner = nullptr);
    void removeTick(const tickAction& tick);
    /// Empties every list; the owner records stay.
    void clear();

    /// The frame's step, on the clock's scaled delta.
    void update();

    /// The seconds spent in the background, when the game comes back.
    Callback<int> onPauseResume;

private:
    struct Entry {
        tickAction tick;
        /// Seconds to go; for ticks, to the next run.
        float time = 0.0f;
        float period = 0.0f;
        std::int32_t count = 0;
        /// Larger for later entries, so that a step passes over what came during it.
        std::uint64_t serial = 0;
    };
    using List = std::vector<Entry>;

    void Record(const tickAction& tick, const Object* owner);
    void Forget(const tickAction& tick);
    [[nodiscard]] bool OwnerCheck(const tickAction& tick) const;
    void Remove(List& list, const tickAction& tick);
    Entry* Find(List& list, const tickAction& tick);
    /// The entry after `serial` that was there when the step began.
    Entry* NextOf(List& list, std::uint64_t& serial, std::uint64_t end);

    void RunUpdates();
    void RunDelays(float dt);
    void RunTicks(float dt);

    List _updateList;
    List _delayList;
    List _tickList;
    std::vector<std::pair<CallbackIdentity, ObjectId>> _conditionObjDic;
    std::uint64_t _nextSerial = 1;
};

/// Pumps `GTimer` once a frame from a node that outlives scenes, and tells it how long the game
/// was in the background, in the device's uptime.
class GTimerMono : public Component {
public:
    [[nodiscard]] static GTimerMono* instance() { return _instance.Get(); }

    /// Device uptime in whole seconds when the game last went to the background.
    int pauseSeconds = 0;

protected:
    void Created() override;
    void Update() override;
    void Destroyed() override;
    void Background() override;
    void Foreground() override;

private:
    static inline Ref<GTimerMono> _instance;
};

}  // namespace zindora
