#include <gtest/gtest.h>

#include "data/design/cf_const.h"
#include "data/design/data_cfg.h"
#include "data/player/db.h"
#include "engine/core/date_text.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "game/calendar/sign_board_dialog.h"
#include "game/calendar/sign_board_mgr.h"
#include "unit/data/data_fixture.h"

namespace zindora::test {
namespace {

using calendar::SignBoardDialog;
using calendar::SignBoardEntrance;
using calendar::SignBoardMgr;

class SignBoardTest : public DataTest {
public:
    SignBoardTest() {
        cf_const::signBoardUnlockLv = 10;
        DB::User->Maxlv = 10;
    }
    ~SignBoardTest() override { DataCfg::cfgSignBoardRewards.clear(); }

    static void Taken(const std::string& text) { DB::SignBoard->LastReceiveTime = text; }
};

TEST(SignBoardValues, UnlimitedEnergyReadsInMinutesAndHoursAndAMedalAsOne) {
    struct Case {
        int id;
        int count;
        const char* text;
    };
    const Case cases[] = {
        {21, 45, "45m"}, {21, 120, "2h"}, {21, 90, "1h30m"}, {23, 7, "x1"}, {0, 150, "x150"}};
    for (const Case& c : cases) EXPECT_EQ(SignBoardDialog::ValueText(c.id, c.count), c.text) << c.count;
}

TEST_F(SignBoardTest, TheChestIsDueOnceADayPastItsLevel) {
    SignBoardMgr& mgr = SignBoardMgr::I();
    // Never taken: due at once, counting no days.
    EXPECT_TRUE(mgr.JudgeAutoEject());
    EXPECT_EQ(mgr.Days(), 0);
    DB::User->Maxlv = 9;
    EXPECT_FALSE(mgr.JudgeAutoEject());
    DB::User->Maxlv = 10;

    mgr.ResetData();
    EXPECT_EQ(DB::SignBoard->LastReceiveTime.Get(), FormatDateTime(DateTime::Today()));
    EXPECT_FALSE(mgr.JudgeAutoEject());
    // Taken late yesterday evening counts as one day, whatever the hour.
    Taken(FormatDateTime(DateTime::Today().AddMinutes(-1)));
    EXPECT_EQ(mgr.Days(), 1);
    EXPECT_TRUE(mgr.JudgeAutoEject());
    // A day in the future (the clock was turned back) waits for it.
    Taken(FormatDateTime(DateTime::Today().AddDays(3)));
    EXPECT_EQ(mgr.Days(), 0);
    EXPECT_FALSE(mgr.JudgeAutoEject());
    // An unreadable day becomes today, so the chest waits for tomorrow.
    Taken("yesterday-ish");
    EXPECT_EQ(mgr.Days(), 0);
    EXPECT_EQ(DB::SignBoard->LastReceiveTime.Get(), FormatDateTime(DateTime::Today()));
}

TEST_F(SignBoardTest, AnEmptyTablePopsNothingAndLeavesTheDayOpen) {
    DataCfg::cfgSignBoardRewards.clear();
    EXPECT_EQ(SignBoardMgr::I().GetRewardCfg(), nullptr);
    auto& entrance = GetEngine().Tree().Root().AddChild("SignBoard").AddComponent<SignBoardEntrance>();
    EXPECT_FALSE(entrance.Eject());
    EXPECT_TRUE(DB::SignBoard->LastReceiveTime.Get().empty());

    // One row is always the one drawn.
    DataCfg::cfgSignBoardRewards.push_back({1, 0, {{0, 100}}});
    for (int i = 0; i < 5; ++i) EXPECT_EQ(SignBoardMgr::I().GetRewardCfg()->id, 1);
}

}  // namespace
}  // namespace zindora::test
