#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace zindora::nuvok {

/// One scheduled callback of a `DelayCallBack`.
struct ActionEvent {
    std::int32_t ID = 0;
    /// Real seconds since start at which it falls due.
    float TimeStamp = 0.0f;
    Callback<> Handler;

    void Invoke() const { Handler(); }
};

/// Spare list nodes, shared by the lists of one behaviour so that scheduling seldom allocates.
using ActionEventPool = std::list<ActionEvent>;

/// Callbacks due after a delay in real time, which the game's time scale does not touch, earliest
/// first. Ids count up from 1 and are never reused.
class DelayCallBack {
public:
    explicit DelayCallBack(std::shared_ptr<ActionEventPool> pool) : _pool(std::move(pool)) {}

    /// Returns the id, or 0 when scheduling failed (logged).
    std::int32_t Add(float seconds, Callback<> callback);
    /// Nothing when the id is not waiting.
    void Remove(std::int32_t id);
    /// Runs what is due, each callback after it has left the list.
    void Update();

    [[nodiscard]] std::size_t Count() const { return _actions.size(); }

private:
    std::list<ActionEvent> _actions;
    std::shared_ptr<ActionEventPool> _pool;
    std::int32_t _counter = 0;
};

/// The component that runs the lists once a frame, on the node "TimeManager" that outlives scenes.
class TimeBehaviour : public Component {
public:
    TimeBehaviour();

    std::int32_t SetupInvokeInternal(float seconds, Callback<> callback);
    void CancelInvokeInternal(std::int32_t id);

protected:
    void Update() override;

private:
    std::shared_ptr<ActionEventPool> _pool;
    std::list<DelayCallBack> _cache;
    DelayCallBack* _delayCallBack;
};

/// Delayed calls in real time: an ad-break countdown runs on while the game's time scale is 0. A
/// caller that goes away cancels its ids; callbacks survive scenes. Main thread only.
class TimeManager {
public:
    static std::int32_t SetupInvoke(float seconds, Callback<> callback);
    static void CancelInvoke(std::int32_t id);

private:
    static TimeBehaviour& Behaviour();
    static inline Ref<TimeBehaviour> _timeBehaviour;
};

}  // namespace zindora::nuvok
