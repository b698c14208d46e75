#pragma once

#include <mutex>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/ref.h"

namespace zindora {

/// Times the player tables' upload queues: each callback runs once after its seconds of real frame
/// time, so a paused game still uploads. Scheduling a callback that waits already only resets its
/// time. Made at first use, it lives for the whole run and follows the running engine's frames.
class DelayCallBack : public Object {
public:
    using Action = Callback<>;

    [[nodiscard]] static DelayCallBack& I();
    /// True once the runner has been destroyed at the process's end, when tables that outlive it
    /// have nothing left to stop.
    [[nodiscard]] static bool Gone();
    ~DelayCallBack() override;

    void Start(float seconds, const Action& callback);
    void Stop(const Action& callback);
    [[nodiscard]] bool IsScheduled(const Action& callback) const;
    /// The seconds left, or a negative number when it is not scheduled.
    [[nodiscard]] float Remaining(const Action& callback) const;

    /// One frame of `seconds`: from the last entry to the first, an unscheduled or orphaned entry
    /// goes, any other waits less and runs once its time is up. Entries added meanwhile wait for the
    /// next frame.
    void Update(float seconds);

private:
    struct Entry {
        Action callback;
        float remaining = 0.0f;
        bool stopped = false;
    };

    DelayCallBack() = default;
    void FollowEngine();
    void Pump();

    std::vector<Entry> _entries;
    ObjectId _engine;
    /// The lists are touched from one thread; the lock guards only the runner's destruction.
    std::mutex _mutex;
};

}  // namespace zindora
