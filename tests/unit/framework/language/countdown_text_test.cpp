/*
 * Checks how a number of seconds left becomes text: a clock below one day, days with hours below a
 * week, whole days up to 99, and a fixed cap text after that. One test walks both sides of these
 * borders with the default words, the other passes Chinese patterns.
 */
#include "framework/language/countdown_text.h"

#include <limits>

#include <gtest/gtest.h>

namespace zindora {
namespace {

constexpr int kHour = 3600;
constexpr int kDay = 86400;

TEST(CountdownText, ShortensAsTheEndGetsFarther) {
    struct Case {
        int seconds;
        // Leaves the hours out only while they are zero: with it set, 3599 s reads 59:59 but 3600
        // s still reads 01:00:00.
        bool dropHours;
        const char* text;
    };
    const Case cases[] = {
        {-5, false, "00:00:00"},
        {0, true, "00:00"},
        {59 * 60 + 59, true, "59:59"},
        {59 * 60 + 59, false, "00:59:59"},
        {kHour, true, "01:00:00"},
        {kDay - 1, false, "23:59:59"},
        {kDay, false, "1d 00h"},
        {6 * kDay + 23 * kHour + 59 * 60, false, "6d 23h"},
        {7 * kDay, false, "7 days"},
        {99 * kDay + 23 * kHour, false, "99 days"},
        {100 * kDay, false, "99+ days"},
        {1460 * kDay + 23 * kHour, false, "99+ days"},
        {std::numeric_limits<int>::max(), false, "99+ days"},
    };
    for (const auto& [seconds, dropHours, text] : cases)
        EXPECT_EQ(CountdownText(seconds, dropHours, CountdownWords{}), text) << seconds;
}

TEST(CountdownText, TakesTheLanguagesWords) {
    const CountdownWords words{"{0}天{1:00}时", "{0}天", "{0}+天"};
    EXPECT_EQ(CountdownText(2 * kDay + 5 * kHour, false, words), "2天05时");
    EXPECT_EQ(CountdownText(30 * kDay, false, words), "30天");
    EXPECT_EQ(CountdownText(4016 * kDay, false, words), "99+天");
}

}  // namespace
}  // namespace zindora
