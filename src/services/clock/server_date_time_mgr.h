#pragma once

#include <optional>
#include <string_view>

#include "engine/core/callback.h"
#include "engine/core/date_time.h"
#include "framework/singletons/singleton_mono.h"
#include "services/http/request_result.h"

namespace zindora {

/// The one clock of every time-limited feature (calendar activities, competitions, store promotions,
/// notices): the server's time at the last answer plus the real seconds since, so a player who moves
/// the device clock moves nothing. Until the first answer it runs from the device clock as read when
/// the clock was made. The local reading adds the zone's standard offset only, never summer time.
/// Nothing is saved: every run starts unsynced. Main thread only.
class ServerDateTimeMgr : public SingletonMono<ServerDateTimeMgr> {
public:
    /// The key of the time request.
    static constexpr std::string_view RealTime = "GetRealTime";
    static constexpr float kRetryDelay = 10.0f;
    static constexpr int kAttemptLimit = 10;
    static constexpr double kConnectTimeout = 30.0;

    [[nodiscard]] static ServerDateTimeMgr& I() { return Instance(); }

    [[nodiscard]] DateTime NetTimeUtc() const;
    /// The local server time that features read.
    [[nodiscard]] DateTime NetTime() const;

    /// Set once an answer was taken; the notices wait for it.
    bool IsServerTimeSynced = false;

    /// Asks the common service for the time, retrying a failure ten seconds of game time later, ten
    /// attempts in all. `callbackSuccess` runs once, after the first answer taken.
    void RequestRealTime(Callback<> callbackSuccess);

    /// Runs after each answer taken, before the caller's callback: where the store's promotion checks
    /// for a new period.
    Callback<> onSynced;

    /// "yyyyMMddHHmmss" exactly, with no zone; nothing for any other text.
    [[nodiscard]] static std::optional<DateTime> ParseServerTime(std::string_view text);

protected:
    void Init() override;

private:
    void Attempt();
    void OnResult(const ResultInfo& info);
    void Take(const DateTime& utc);

    double _startTime = 0.0;
    DateTime _serverTimeUtc;
    DateTime _serverTime;
    int _failures = 0;
    Callback<> _callbackSuccess;
};

}  // namespace zindora
