/*
 * Keeps daily flags, lasting flags and uptime timers in one GTimeCycleData and stores it through
 * StorageMgr whenever it changes. Setup loads the record, settles a day change that happened since
 * the last save and starts a one-second GTimer tick. That tick, update, renews the countdown to
 * midnight and announces a day change through onNewDay. Calendar days drive the daily flags, while
 * the timers compare whole seconds of device uptime.
 */
#include "framework/timing/g_time_cycle.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/clock.h"
#include "engine/core/error.h"
#include "engine/core/rounding.h"
#include "framework/logging/logs.h"
#include "framework/resources/storage_mgr.h"
#include "framework/timing/g_timer.h"

namespace zindora {
namespace {

constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerMinute = 60;

/// Whole seconds since the device started.
int Uptime() {
    return static_cast<int>(std::floor(Clock::Get().Device().uptime));
}

int Today() {
    return DateTime::Now().DayOfYear();
}

/// Every key a caller gives is kept with "d" in front.
std::string Stored(std::string_view key) {
    // "gift" is stored as "dgift"; setters, getters and clearers must all go through here to meet
    // the same entry.
    return "d" + std::string(key);
}

// A missing or null member gives an empty map, so a record without it still loads; another kind of
// value throws.
template <class Value, class Read>
std::map<std::string, Value, std::less<>> MapFrom(const Json& json, std::string_view member, Read read) {
    std::map<std::string, Value, std::less<>> map;
    const auto found = json.find(member);
    if (found == json.end() || found->is_null()) return map;
    if (!found->is_object()) throw Error("{} of the day cycle is not an object", member);
    for (const auto& [key, value] : found->items()) map.emplace(key, read(value));
    return map;
}

// Two digits at least: 7 gives "07", 0 and negative parts "00", and 125 stays "125".
void AppendPart(std::string& text, int part) {
    if (part <= 0) {
        text += "00";
    } else {
        if (part < 10) text += '0';
        text += std::to_string(part);
    }
}

}  // namespace

// The member names must match those FromJson reads, or saved state is lost on the next load.
Json GTimeCycleData::ToJson() const {
    Json energy = Json::object();
    for (const auto& [key, timer] : timerEnergy)
        energy[key] = {{"nextTime", timer.nextTime}, {"delta", timer.delta}};
    return {{"daysNewTime", daysNewTime},
            {"stateOnce", stateOnce},
            {"stateEveryday", stateEveryday},
            {"timerOnce", timerOnce},
            {"timerEnergy", energy}};
}

GTimeCycleData GTimeCycleData::FromJson(const Json& json) {
    if (!json.is_object()) throw Error("the day cycle is not a JSON object");
    GTimeCycleData data;
    data.daysNewTime = json.value("daysNewTime", 0);
    const auto flag = [](const Json& value) { return value.get<bool>(); };
    const auto number = [](const Json& value) { return value.get<int>(); };
    data.stateOnce = MapFrom<bool>(json, "stateOnce", flag);
    data.stateEveryday = MapFrom<bool>(json, "stateEveryday", flag);
    data.timerOnce = MapFrom<int>(json, "timerOnce", number);
    data.timerEnergy = MapFrom<Energy>(json, "timerEnergy", [](const Json& value) {
        return Energy{value.value("nextTime", 0), value.value("delta", 0)};
    });
    return data;
}

// The order matters: CheckDay compares the day that Read loaded, and update needs the newDayTime
// that CountDownToNextDay sets. A day change found here shows in isNewDay alone, without onNewDay.
void GTimeCycle::Setup() {
    Read();
    CheckDay();
    RefreshTimers();
    CountDownToNextDay();
    GTimer::ins().addTick({this, &GTimeCycle::update}, 1.0f, -1);
}

void GTimeCycle::Read() {
    const Json stored = StorageMgr::GetObject(KEY);
    if (!stored.is_null()) {
        // Bad JSON reaches the first user: a save that cannot be read is not silently replaced.
        data = GTimeCycleData::FromJson(stored);
        return;
    }
    data = GTimeCycleData{};
    // Stamping today keeps CheckDay from taking the very first start for a day change.
    data.daysNewTime = Today();
    Save();
}

void GTimeCycle::Save() const {
    StorageMgr::SetObject(KEY, data.ToJson());
}

void GTimeCycle::CheckDay() {
    isNewDay = false;
    // Tests for a different day, not a later one, so the step from day 365 to day 1 counts, and so
    // does a clock set back.
    if (data.daysNewTime == Today()) return;
    isNewDay = true;
    data.daysNewTime = Today();
    // A missing flag reads as true, so clearing the map resets every daily flag.
    data.stateEveryday.clear();
    Save();
}

void GTimeCycle::RefreshTimers() {
    const int now = Uptime();
    // A timer ending at 100 is gone at uptime 100. Storage is written just when something was
    // removed.
    if (std::erase_if(data.timerOnce, [now](const auto& timer) { return timer.second <= now; }) > 0) Save();
}

void GTimeCycle::CountDownToNextDay() {
    newDayTime = DateTime::Today().AddDays(1);
    secondsToNextDay = static_cast<int>(RoundHalfEven((newDayTime - DateTime::Now()).TotalSeconds()));
}

void GTimeCycle::update() {
    secondsToNextDay = static_cast<int>(RoundHalfEven((newDayTime - DateTime::Now()).TotalSeconds()));
    // Returns before CheckDay, which would set isNewDay back to false; this way it stays true for
    // the rest of the day.
    if (Today() == data.daysNewTime) return;
    CheckDay();
    CountDownToNextDay();
    // Comes last, so that listeners find the flags reset and the new countdown in place.
    onNewDay();
}

bool GTimeCycle::getEverydayState(std::string_view key) {
    // The first read of a key already stores true and saves.
    const auto [entry, added] = data.stateEveryday.try_emplace(Stored(key), true);
    if (added) Save();
    return entry->second;
}

void GTimeCycle::setEverydayState(std::string_view key) {
    data.stateEveryday[Stored(key)] = false;
    Save();
}

bool GTimeCycle::getOnceState(std::string_view key) {
    const auto [entry, added] = data.stateOnce.try_emplace(Stored(key), true);
    if (added) Save();
    return entry->second;
}

void GTimeCycle::setOnceState(std::string_view key, bool value) {
    data.stateOnce[Stored(key)] = value;
    Save();
}

int GTimeCycle::setTimer(std::string_view key, int seconds) {
    const int end = Uptime() + seconds;
    const auto [entry, added] = data.timerOnce.try_emplace(Stored(key), end);
    // At uptime 100, 60 seconds end at 160. A call at 110 with 30 seconds computes 140: the entry
    // keeps 160, yet 140 is returned.
    if (added || end > entry->second) {
        entry->second = end;
        Save();
    }
    return end;
}

int GTimeCycle::getTimer(std::string_view key, int maxValue) {
    const auto entry = data.timerOnce.find(Stored(key));
    if (entry != data.timerOnce.end()) {
        const int left = entry->second - Uptime();
        if (left > 0) return std::min(left, maxValue);
        data.timerOnce.erase(entry);
        Save();
    }
    // An ended timer gives 0 for a maxValue of 30, but -1 for a maxValue of -1.
    return maxValue > 0 ? 0 : maxValue;
}

void GTimeCycle::clearTimer(std::string_view key) {
    if (data.timerOnce.erase(Stored(key)) > 0) Save();
}

int GTimeCycle::setTimerEnergy(std::string_view key, int seconds) {
    const int next = Uptime() + seconds;
    // Overwrites a running timer, so unlike setTimer this can shorten it.
    data.timerEnergy[Stored(key)] = {next, seconds};
    Save();
    return next;
}

// Reading a due timer consumes its rounds: they are reported once and the timer moves on to the
// next period end. An absent key gives 0 seconds and 0 rounds.
int GTimeCycle::getTimerEnergy(std::string_view key, int& rounds) {
    const std::string stored = Stored(key);
    const int now = Uptime();
    int result = 0;
    rounds = 0;
    if (const auto entry = data.timerEnergy.find(stored); entry != data.timerEnergy.end()) {
        Energy& timer = entry->second;
        if (now < timer.nextTime) {
            result = timer.nextTime - now;
        } else {
            const int elapsed = now - timer.nextTime;
            const int period = timer.delta;
            // With a period of 60 and an end at 100, uptime 250 gives elapsed 150, 3 rounds and 30
            // seconds left, so the next end is 280, still a whole number of periods after 100. A
            // period of 0 avoids the division: 1 round, a result of 0 or less, and an end that
            // stays where it was.
            rounds = period != 0 ? elapsed / period + 1 : 1;
            result = period != 0 ? period - elapsed % period : -elapsed;
            timer.nextTime = now + result;
            Save();
        }
    }
    Logs::Common().Info("{0} secondsTimer: {1} round: {2}", stored, result, rounds);
    return result;
}

void GTimeCycle::clearTimerEnergy(std::string_view key) {
    if (data.timerEnergy.erase(Stored(key)) > 0) Save();
}

// 3725 gives "01:02:05"; 65 gives "01:05", or "00:01:05" with showHours. Hours are not wrapped at
// 24, so 90000 gives "25:00:00".
std::string GTimeCycle::GetFormatTime(int seconds, bool showHours) {
    formatTimeSB.clear();
    if (seconds >= kSecondsPerHour || showHours) {
        AppendPart(formatTimeSB, seconds / kSecondsPerHour);
        formatTimeSB += ':';
    }
    AppendPart(formatTimeSB, seconds % kSecondsPerHour / kSecondsPerMinute);
    formatTimeSB += ':';
    AppendPart(formatTimeSB, seconds % kSecondsPerMinute);
    return formatTimeSB;
}

}  // namespace zindora
