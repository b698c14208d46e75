#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/date_time.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace zindora {

class LinearTriggerOne;

/// One play-time stopwatch, in whole seconds of the device clock.
struct TimeTriggerOne {
    std::string key;
    std::int32_t nTime = 0;
    /// Up to when `nTime` is counted.
    DateTime dateTime;
    bool bEnd = false;

    /// Restarts at 0 from now.
    void Init();
    /// Adds the whole seconds from `dateTime` to `now`, unless ended.
    void Update(const DateTime& now);
};

/// Named stopwatches of play time that leave out pauses and lost focus: the level code starts
/// "Level" when a level is set and ends it on a win, and analytics read it. Time is added only at a
/// pause, at a loss of focus and at `EndTime`; so a second pause while paused counts the span
/// between the two as play. Lives on a node that outlives scenes; main thread only.
class GameTimeTriggerMono : public Component {
public:
    /// Made on first use, on the node "TimeTriggerMono".
    [[nodiscard]] static GameTimeTriggerMono& I();

    /// An empty key takes the next number. Restarts the key's stopwatch, made when missing.
    TimeTriggerOne& Create(std::string_view key = {});
    /// Seconds counted up to the last pause, without bringing the stopwatch up to date; 0 when
    /// unknown. An empty key means the last numbered one.
    [[nodiscard]] std::int32_t GetTime(std::string_view key = {}) const;
    /// Brings the stopwatch up to now and ends it.
    std::int32_t EndTime(std::string_view key = {});
    void Clear(std::string_view key = {});
    void Clear(const LinearTriggerOne& one);

    /// "GamePause": true stops every stopwatch, false goes on from now; the tag is not read.
    void OnSetGamePause(bool bPause, std::string param);

protected:
    void Created() override;
    void Destroyed() override;
    void FocusChanged(bool focused) override;

private:
    [[nodiscard]] std::string KeyOf(std::string_view key) const;
    void StopAll();
    void GoOnAll();

    static inline Ref<GameTimeTriggerMono> _instance;
    static inline std::map<std::string, TimeTriggerOne, std::less<>> _stream;
    int _sign = 0;
};

}  // namespace zindora
