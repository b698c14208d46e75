/*
 * Checks how a PassSchedule picks the season for a moment and describes it as JSON. The schedules
 * come either from listed seasons or from a fixed length in days, and the moments are counted in
 * Unix seconds from kNow, so no real clock takes part. The last test covers the JSON form in which
 * season lists are read and written.
 */
#include "server/activities/pass_schedule.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/date_text.h"
#include "engine/core/date_time.h"
#include "engine/core/error.h"

namespace zindora::server {
namespace {

constexpr std::int64_t kDay = 86'400;
/// 2027-01-01 00:00 UTC.
constexpr std::int64_t kNow = 1'798'761'600;

// DateTime counts ticks from its own origin, so the seconds are scaled to ticks and shifted by the
// tick value of the Unix epoch.
DateTime UtcAt(std::int64_t seconds) {
    return DateTime(DateTime::kUnixEpochTicks + seconds * TimeSpan::kTicksPerSecond, DateKind::Utc);
}

TEST(ServicePassSchedule, TheSeasonRunningAnswersItsEndAsTextAndTicksThatAgree) {
    const PassSchedule schedule({{.issue = "20261231", .start = kNow - kDay, .end = kNow + 7 * kDay}});
    const Json data = schedule.Answer(kNow + 90);
    EXPECT_EQ(data.at("issue"), "20261231");
    EXPECT_EQ(data.at("available"), true);
    EXPECT_EQ(data.at("endTime"), "1/8/2027 12:00:00 AM");
    const auto end = ParseDateTime(data.at("endTime").get<std::string>());
    ASSERT_TRUE(end);
    const auto now = ParseDateTime(data.at("currentTime").get<std::string>());
    ASSERT_TRUE(now);
    // Asked 90 seconds into the day, the season has 604,800 - 90 = 604,710 seconds left, and the
    // number must equal the difference of the two texts.
    EXPECT_EQ(data.at("endTimeSpan").get<std::int64_t>(), (*end - *now).Ticks());
}

TEST(ServicePassSchedule, ASeasonOverAnswersNoTimeLeftAndOneToComeIsClosed) {
    const PassSchedule schedule({{.issue = "a", .start = kNow - 9 * kDay, .end = kNow - 2 * kDay},
                                 {.issue = "b", .start = kNow + kDay, .end = kNow + 8 * kDay}});
    // kNow lies in the gap: a ended two days ago and b starts tomorrow, and the season that is
    // over is still the answer.
    const Json over = schedule.Answer(kNow);
    EXPECT_EQ(over.at("issue"), "a");
    EXPECT_EQ(over.at("endTimeSpan"), 0);
    const PassSchedule coming({{.issue = "b", .start = kNow + kDay, .end = kNow + 8 * kDay}});
    EXPECT_EQ(coming.Answer(kNow).at("available"), false);
    EXPECT_EQ(coming.Answer(kNow + 2 * kDay).at("available"), true);
}

TEST(ServicePassSchedule, WithoutListedSeasonsTheyRollByTheirFirstDay) {
    const PassSchedule schedule({}, 28);
    const PassSeason season = schedule.SeasonAt(kNow);
    EXPECT_EQ(season.issue, FormatDateTime(UtcAt(season.start), "yyyyMMdd"));
    EXPECT_EQ(season.issue.find('.'), std::string::npos);
    EXPECT_LE(season.start, kNow);
    EXPECT_GT(season.end, kNow);
    EXPECT_EQ(season.end - season.start, 28 * kDay);
    // The end is exclusive: asking at that very second already gives the following season.
    EXPECT_EQ(schedule.SeasonAt(season.end).start, season.end) << "the next season follows at once";
}

TEST(ServicePassSchedule, SettingsThatAreNoListOfSeasonsAreRefused) {
    EXPECT_THROW((void)PassSchedule::Read(Json::parse(R"({"issue":"a"})")), Error);
    // An end equal to the start leaves a season without length, which is refused like a wrong
    // shape.
    EXPECT_THROW((void)PassSchedule::Read(Json::parse(R"([{"issue":"a","start":5,"end":5}])")), Error);
    const auto seasons = PassSchedule::Read(PassSchedule::Write({{.issue = "x", .start = 1, .end = 9}}));
    ASSERT_EQ(seasons.size(), 1U);
    EXPECT_EQ(seasons[0].end, 9);
}

}  // namespace
}  // namespace zindora::server
