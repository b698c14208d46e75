#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/callback.h"
#include "engine/core/date_time.h"
#include "engine/core/json.h"
#include "engine/core/ref.h"
#include "framework/singletons/g_singleton.h"

namespace zindora {

/// A timer that counts the periods which passed while nobody looked, as energy refills do.
struct Energy {
    /// Device uptime at the end of the current period.
    int nextTime = 0;
    /// The period in seconds.
    int delta = 0;
};

/// What `GTimeCycle` keeps, as one JSON text under "KEY_GTimeCycle".
struct GTimeCycleData {
    /// The local day of the year at the last day change.
    int daysNewTime = 0;
    std::map<std::string, bool, std::less<>> stateOnce;
    std::map<std::string, bool, std::less<>> stateEveryday;
    /// Ends in device uptime, whole seconds.
    std::map<std::string, int, std::less<>> timerOnce;
    std::map<std::string, Energy, std::less<>> timerEnergy;

    [[nodiscard]] Json ToJson() const;
    /// Throws `Error` for members of the wrong kind.
    [[nodiscard]] static GTimeCycleData FromJson(const Json& json);
};

/// Flags that reset at each local day change, flags that never reset, and timers in device uptime
/// (which the phone's clock setting does not move): one-shot ones, and periodic ones that count the
/// periods that passed. Saved after every change; checks the day once a second of game time.
class GTimeCycle : public Object, public GSingleton<GTimeCycle> {
public:
    static constexpr std::string_view KEY = "KEY_GTimeCycle";

    void Setup() override;

    /// True until set, and true again from the next day on.
    [[nodiscard]] bool getEverydayState(std::string_view key);
    void setEverydayState(std::string_view key);
    [[nodiscard]] bool getOnceState(std::string_view key);
    void setOnceState(std::string_view key, bool value);

    /// Ends `seconds` from now, unless it ends later already: a timer is extended, never shortened.
    /// Returns the end computed, kept or not.
    int setTimer(std::string_view key, int seconds);
    /// The seconds left, at most `maxValue`; for an ended or absent timer 0 (or `maxValue` when it is
    /// not positive). An ended timer goes.
    [[nodiscard]] int getTimer(std::string_view key, int maxValue);
    void clearTimer(std::string_view key);

    /// (Re)starts a periodic timer; returns its first end.
    int setTimerEnergy(std::string_view key, int seconds);
    /// Seconds to the end of the current period; `rounds` learns how many periods ended since the
    /// last call. A due timer gives the full period at a period's end, never 0.
    [[nodiscard]] int getTimerEnergy(std::string_view key, int& rounds);
    void clearTimerEnergy(std::string_view key);

    /// "hh:mm:ss", or "mm:ss" below an hour unless `showHours`; parts of 0 or less as "00".
    [[nodiscard]] std::string GetFormatTime(int seconds, bool showHours);

    [[nodiscard]] const GTimeCycleData& Data() const { return data; }

    bool isNewDay = false;
    int secondsToNextDay = 0;
    DateTime newDayTime;
    Callback<> onNewDay;

private:
    void update();
    void Read();
    void Save() const;
    void CheckDay();
    void RefreshTimers();
    void CountDownToNextDay();

    GTimeCycleData data;
    std::string formatTimeSB;
};

}  // namespace zindora
