/*
 * Keeps a UTC and a local base time with the real-time reading at which both were taken, and
 * answers every query as base plus the real seconds since. `Init` fills the bases from the device;
 * `RequestRealTime` starts attempts whose results come to `OnResult`, which either passes a time
 * to `Take` or schedules another attempt. `Take` replaces both bases and the start reading
 * together, as an old start with a new base would count the elapsed time twice.
 */
#include "services/clock/server_date_time_mgr.h"

#include <cctype>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "framework/timing/g_timer.h"
#include "services/http/own_http_parsing.h"
#include "services/http/requests_mgr.h"
#include "services/server_config.h"

namespace zindora {
namespace {

constexpr std::string_view kTimePath = "/common/time?format=yyyyMMddHHmmss";
constexpr std::size_t kTimeTextLength = 14;

double RealNow() {
    return Clock::Get().RealTime();
}

// The caller must have checked length and digits: neither is tested here. Reading two characters
// at index 4 of "20240315" gives 0, then 0 * 10 + 3 = 3.
int Digits(std::string_view text, std::size_t from, std::size_t count) {
    int value = 0;
    for (std::size_t i = from; i < from + count; ++i) value = value * 10 + (text[i] - '0');
    return value;
}

}  // namespace

void ServerDateTimeMgr::Init() {
    _serverTimeUtc = DateTime::UtcNow();
    _serverTime = DateTime::Now();
    _startTime = RealNow();
}

// With a base of 12:00:00 taken at reading 50.0, a reading of 80.5 gives 12:00:30.5.
DateTime ServerDateTimeMgr::NetTimeUtc() const {
    return _serverTimeUtc.AddSeconds(RealNow() - _startTime);
}

DateTime ServerDateTimeMgr::NetTime() const {
    return _serverTime.AddSeconds(RealNow() - _startTime);
}

// The date is checked as a whole, so "20240230101010" gives nothing for its 30 February, and a
// second of 60 is refused too.
std::optional<DateTime> ServerDateTimeMgr::ParseServerTime(std::string_view text) {
    if (text.size() != kTimeTextLength) return std::nullopt;
    for (const char c : text) {
        if (std::isdigit(static_cast<unsigned char>(c)) == 0) return std::nullopt;
    }
    const int year = Digits(text, 0, 4);
    const int month = Digits(text, 4, 2);
    const int day = Digits(text, 6, 2);
    const int hour = Digits(text, 8, 2);
    const int minute = Digits(text, 10, 2);
    const int second = Digits(text, 12, 2);
    if (!DateTime::IsValid(year, month, day) || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    return DateTime(year, month, day, hour, minute, second, 0, DateKind::Utc);
}

// The new callback replaces one still waiting, which then never runs, and the count of failures
// starts over.
void ServerDateTimeMgr::RequestRealTime(Callback<> callbackSuccess) {
    _callbackSuccess = std::move(callbackSuccess);
    _failures = 0;
    Attempt();
}

void ServerDateTimeMgr::Attempt() {
    const auto http = OwnHttp::CheckRepeatRequestsMgr::I().Creat(
        RealTime, HttpMethod::Get, ServerConfig::Get().serviceUrl + std::string(kTimePath),
        {this, &ServerDateTimeMgr::OnResult});
    // A time request in flight already reports to this attempt.
    if (!http) return;
    http->AddHeader("CommonServiceToken", ServerConfig::Get().commonServiceToken)
        .ConnectTimeout(kConnectTimeout)
        .Send();
}

// A reply with code 1 and a text ends the retries even if that text is no time: the device's UTC
// time is then taken and counts as synced.
void ServerDateTimeMgr::OnResult(const ResultInfo& info) {
    const auto root = OwnHttp::ParsingServerData::SendInfo<std::string>(info);
    if (root && root->code == 1 && root->Data) {
        const auto parsed = ParseServerTime(*root->Data);
        if (!parsed)
            Log::Warning("The server's time is no time ({} bytes, not {} digits); the device clock stands in",
                         root->Data->size(), kTimeTextLength);
        Take(parsed.value_or(DateTime::UtcNow()));
        return;
    }
    ++_failures;
    // Failures 1 to 9 each schedule another attempt; the tenth stops, runs no callback and leaves
    // the bases as they were.
    if (_failures >= kAttemptLimit) {
        Log::Warning("The server's time is out of reach; the device clock stands in");
        return;
    }
    GTimer::ins().addDelay({this, &ServerDateTimeMgr::Attempt}, kRetryDelay, this);
}

// An offset of 3600 seconds turns 10:00 UTC into 11:00 local. The bases and the flag are set
// before the callbacks run, so listeners already read the new time.
void ServerDateTimeMgr::Take(const DateTime& utc) {
    _serverTimeUtc = utc.WithKind(DateKind::Utc);
    _serverTime =
        _serverTimeUtc
            .Add(TimeSpan::FromSeconds(static_cast<double>(Clock::Get().Device().standardUtcOffset.count())))
            .WithKind(DateKind::Local);
    _startTime = RealNow();
    IsServerTimeSynced = true;
    onSynced();
    _callbackSuccess.Take()();
}

}  // namespace zindora
