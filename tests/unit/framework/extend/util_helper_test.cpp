/*
 * Checks assorted helpers: countdown texts, merged reward lists, colours, numbers read from raw
 * bytes, files under a version folder and loosely typed values. Most cases sit at a border, such
 * as the last second before a day or a text one digit too long. The file test works on disk in a
 * folder named by the process and removes it before and after.
 */
#include "framework/extend/util_helper.h"

#include <filesystem>

#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/core/error.h"
#include "framework/extend/util_file.h"
#include "framework/extend/util_object.h"
#include "framework/resources/load_mgr.h"

namespace zindora::Util {
namespace {

TEST(UtilHelper, WritesCountdowns) {
    struct Case {
        int seconds;
        const char* pattern;
        bool shift;
        const char* text;
    };
    // Shift drops the hours only while they are zero: 59 gives "00:59", but 3600 keeps "01:00:00".
    // Hours are not wrapped into days and may grow past two digits, as 360000 / 3600 = 100.
    const std::vector<Case> cases = {
        {59, "hh:mm:ss", true, "00:59"},         {59, "hh:mm:ss", false, "00:00:59"},
        {3600, "hh:mm:ss", true, "01:00:00"},    {3600, "hh:mm:ss", false, "01:00:00"},
        {360000, "hh:mm:ss", true, "100:00:00"}, {3599, "mm:ss", false, "59:59"},
    };
    for (const auto& [seconds, pattern, shift, text] : cases) {
        EXPECT_EQ(Helper::FormatTimer(seconds, pattern, shift), text) << seconds;
    }
    // 86399 is the last second shown as a clock; from 86400 on, days and hours are shown.
    EXPECT_EQ(Helper::FormatTimerD(86399), "23:59:59");
    EXPECT_EQ(Helper::FormatTimerD(86400), "1d 00h");
    EXPECT_EQ(Helper::FormatTimerD(86400 + 3600), "1d 01h");
    // Past times read as none left, far ones as days.
    EXPECT_EQ(Helper::FormatTimerD(-90000), "00:00:00");
    // At thirty days the hours are left out altogether.
    EXPECT_EQ(Helper::FormatTimerD(30 * 86400), "30 days");
}

TEST(UtilHelper, MergesRewardListsSummingEveryRepeat) {
    // Entries are id and amount. Id 11 is in both lists and becomes 1 + 3 = 4; ids keep the order
    // in which they first appear.
    EXPECT_EQ(Helper::MergerReward({{10, 2}, {11, 1}}, {{11, 3}, {12, 5}}),
              (IntGrid{{10, 2}, {11, 4}, {12, 5}}));
    // A list that repeats an id is summed too, the first list included.
    EXPECT_EQ(Helper::MergerReward({{10, 2}, {10, 1}, {0, 5}}, {{0, 1}, {10, 1}}),
              (IntGrid{{10, 4}, {0, 6}}));
    EXPECT_EQ(Helper::MergerReward({}, {}), IntGrid{});
}

TEST(UtilHelper, ReadsHexColours) {
    EXPECT_EQ(Helper::ColorFromHex(""), kBlack);
    // The leading # is optional. Alpha comes from the last two of eight digits, here 0x80 = 128 of
    // 255, and is 1 when left out.
    EXPECT_EQ(Helper::ColorFromHex("#ff000080"), (Color{1, 0, 0, 128.0f / 255.0f}));
    EXPECT_EQ(Helper::ColorFromHex("00FF00"), (Color{0, 1, 0, 1}));
    EXPECT_EQ(Helper::ColorFromHex("0000ff8"), (Color{0, 0, 1, 1}));  // alpha only with eight digits
    EXPECT_THROW((void)Helper::ColorFromHex("#zz0000"), Error);
    // Fewer than six digits throw; the short form is not expanded.
    EXPECT_THROW((void)Helper::ColorFromHex("#ff00"), Error);
}

TEST(UtilHelper, ReadsTheFirstBytesAsANumber) {
    // The lowest byte comes first: 0x01 + 0x02 * 256 = 0x0201, and bytes after the fourth are
    // ignored. The length is given because the text holds zero bytes, at which a plain literal
    // would end.
    EXPECT_EQ(Helper::BitConvert32(std::string_view("\x01\x02\x00\x00rest", 8)), 0x0201);
    // All 64 bits set read as -1, so the result is signed.
    EXPECT_EQ(Helper::BitConvert64(std::string("\xff\xff\xff\xff\xff\xff\xff\xff", 8)), -1);
    EXPECT_THROW((void)Helper::BitConvert64("short"), Error);
}

TEST(UtilFile, KeepsFilesInsideTheVersionFolder) {
    const auto data =
        std::filesystem::temp_directory_path() / ("zindora-util-file-" + std::to_string(::getpid()));
    std::filesystem::remove_all(data);
    // The folder is set for the whole process through a static call, and the relative paths below
    // are resolved against it.
    LoadMgr::SetVersionFolder(data / "1.0.0");
    // The three leading bytes are the UTF-8 byte order mark, which reading takes off again.
    // Writing also makes the missing folders on the way.
    File::WriteFile("Json2/cf_const.json", "\xEF\xBB\xBF{}");
    EXPECT_TRUE(File::IsExistsByLoc("Json2/cf_const.json"));
    EXPECT_EQ(File::ReadLocalText("Json2/cf_const.json"), "{}");
    EXPECT_EQ(File::GetPath("a.json"), data / "1.0.0" / "a.json");
    // Climbing out, an absolute path, climbing from a subfolder and an empty path: writing throws,
    // while the existence check just answers false.
    for (const char* outside : {"../secret.json", "/etc/passwd", "Json/../../x", ""}) {
        EXPECT_THROW(File::WriteFile(outside, "x"), Error) << outside;
        EXPECT_FALSE(File::IsExistsByLoc(outside)) << outside;
    }
    // This is where "../secret.json" would have landed, so the throw must come before anything is
    // written.
    EXPECT_FALSE(std::filesystem::exists(data / "secret.json"));
    EXPECT_THROW((void)File::ReadLocalText("missing.json"), Error);
    std::filesystem::remove_all(data);
}

TEST(UtilObject, ReadsLooseValues) {
    // An empty value reads as empty text, but a value of another type gives nullopt, so callers
    // can tell the two apart.
    EXPECT_EQ(Object::AsString(std::any()), "");
    EXPECT_EQ(Object::AsString(std::any(std::string("Open"))), "Open");
    EXPECT_EQ(Object::AsString(std::any(3)), std::nullopt);
    EXPECT_FALSE(Object::AsBool(std::any()));
    EXPECT_TRUE(Object::AsBool(std::any(true)));
    // An int is not converted to bool; the failed cast reaches the caller.
    EXPECT_THROW((void)Object::AsBool(std::any(1)), std::bad_any_cast);
}

}  // namespace
}  // namespace zindora::Util
