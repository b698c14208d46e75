/*
 * Drives ShortBattlePassMgr against small hand-built tables. The fixture opens the gates (switch,
 * login, synced server clock), fills two reward groups and leaves the issue table empty, so a test
 * first adds issue rows and then calls Init to start one. From there SetScore moves the grade,
 * Receive records claims and PaidSuccess opens the paid side. Results are read back from
 * DB::ShortBattlePass, and some tests write an altered copy there to move an end time or swap the
 * reward group. The tables are globals, so the fixture clears them in both its constructor and its
 * destructor.
 */
#include <gtest/gtest.h>

#include "data/design/cf_const.h"
#include "data/design/data_cfg.h"
#include "data/player/db.h"
#include "data/sync/data_manager.h"
#include "game/passes/short_battle_pass_mgr.h"
#include "services/clock/server_date_time_mgr.h"
#include "unit/data/data_fixture.h"

namespace zindora::test {
namespace {

using passes::ShortBattlePassMgr;
using passes::ShortPassItemType;
using passes::ShortPassRewardState;
using passes::ShortPassState;

// Values of the Type column in the reward table. Claims name the same split through
// ShortPassItemType.
constexpr int kOrdinary = 1;
constexpr int kSpecial = 2;

// The amounts follow the id, so rows can be told apart: id 2 gives {0, 20} on the free side and
// {10, 2} on the paid one. Ids restart for each type, which is why a claim has to name both type
// and id.
cfgShortBattlePassReward Row(int group, int id, int grade, int type, int exp) {
    cfgShortBattlePassReward row;
    row.GroupId = group;
    row.id = id;
    row.Grade = grade;
    row.Type = type;
    row.Exp = exp;
    row.freeReward = {{0, 10 * id}};
    row.FreeBox = -1;
    row.CostReward = {{10, id}};
    row.CostBox = -1;
    return row;
}

// The issue text is either a time as WriteTime writes it, which makes a dated window, or
// "default", which makes a fallback row. Keep and cool are in days.
cfgShortBattlePass Issue(int id, std::string issue, int keep, int cool, int group) {
    cfgShortBattlePass row;
    row.id = id;
    row.Issue = std::move(issue);
    row.KeepDuration = keep;
    row.CoolDownTime = cool;
    row.Reward = group;
    return row;
}

/// Group 1: grades 1 to 3 climbing by 10 and 20, and a special chest at grade 3. Group 2 holds two rows.
class ShortBattlePassTest : public DataTest {
public:
    // The reward groups must be in place before Init runs, because a started issue gets one claim
    // state for each row of its group.
    ShortBattlePassTest() {
        cf_const::IsOpenShortBattlePass = true;
        cf_const::ShortBattlePassUnlockLevel = 5;
        cf_const::ShortBattlePassUnitScore = 5;
        // Exactly the unlock level set above, the lowest value at which the tests expect an issue
        // to open.
        DB::User->Maxlv = 5;
        DataManager::I().Logined("token", "player");
        ServerDateTimeMgr::I().IsServerTimeSynced = true;
        auto& groups = DataCfg::cfgShortBattlePassRewards;
        groups.clear();
        groups[1] = {Row(1, 1, 1, kOrdinary, 10), Row(1, 2, 2, kOrdinary, 20), Row(1, 3, 3, kOrdinary, 0),
                     Row(1, 1, 3, kSpecial, 0)};
        groups[2] = {Row(2, 1, 1, kOrdinary, 10), Row(2, 2, 2, kOrdinary, 0)};
        DataCfg::cfgShortBattlePasss.clear();
        DataCfg::cfbt_Storess.clear();
    }
    // Runs before the base destructor, so the tables are emptied and the player logged out while
    // the data fixture still stands.
    ~ShortBattlePassTest() override {
        DataCfg::cfgShortBattlePassRewards.clear();
        DataCfg::cfgShortBattlePasss.clear();
        DataCfg::cfbt_Storess.clear();
        DataManager::I().Logout();
    }

    // Server time shifted by a number of days, in the text form the pass data stores and ReadTime
    // parses. Negative values lie in the past and fractions work too: 10.0 / 86400.0 is ten
    // seconds.
    static std::string Days(double days) {
        return ShortBattlePassMgr::WriteTime(ServerDateTimeMgr::I().NetTimeUtc().AddDays(days));
    }
    // A reference to the stored data. To change it, a test copies it with auto, edits the copy and
    // assigns that back to DB::ShortBattlePass->Data.
    static const player::ShortBattlePassData& Data() { return DB::ShortBattlePass->Data.Get(); }
    /// A running issue of group 1 started now.
    static void Running() {
        // Appends to the table the constructor emptied, so call it once per test. A failing
        // ASSERT_TRUE leaves only this helper, and the calling test carries on.
        DataCfg::cfgShortBattlePasss.push_back(Issue(1, "default", 7, 2, 1));
        ShortBattlePassMgr::I().Init();
        ASSERT_TRUE(ShortBattlePassMgr::I().JudgeOpen());
    }
};

// A dated window that is open wins, one still ahead blocks the fallbacks, and one that is over is
// ignored. Among fallbacks the length of the last issue decides: after 7 days the 7-day row is
// taken, while 3 matches no row and the first, of 5 days, is used.
TEST_F(ShortBattlePassTest, AnIssueIsPickedFromTheDatedRowsAndTheFallbacks) {
    struct Case {
        const char* name;
        std::vector<cfgShortBattlePass> rows;
        int previousDuration;
        std::string issue;  // empty: nothing starts
        int keep;
    };
    // Taken once, because the same text serves as the row's issue and as the expected result. A
    // second call could fall in another second and no longer match.
    const std::string open = Days(-1);
    const std::string tomorrow = Days(1);
    const std::vector<Case> cases = {
        {"a dated window open now", {Issue(1, open, 7, 2, 1)}, 0, open, 7},
        {"a dated window ahead holds the fallback back",
         {Issue(1, tomorrow, 7, 2, 1), Issue(2, "default", 5, 1, 1)},
         0,
         "",
         0},
        {"a past dated window is skipped for the fallback",
         {Issue(1, Days(-30), 7, 2, 1), Issue(2, "default", 5, 1, 1)},
         0,
         "default",
         5},
        {"the fallback as long as the last issue",
         {Issue(1, "default", 5, 1, 1), Issue(2, "default", 7, 1, 1)},
         7,
         "default",
         7},
        {"else the first fallback",
         {Issue(1, "default", 5, 1, 1), Issue(2, "default", 7, 1, 1)},
         3,
         "default",
         5},
        {"no row at all", {}, 0, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starting from fresh data with only the duration set keeps the issue begun by one case
        // from leaking into the next.
        player::ShortBattlePassData previous;
        previous.Duration = c.previousDuration;
        DB::ShortBattlePass->Data = previous;
        DataCfg::cfgShortBattlePasss.clear();
        for (const auto& row : c.rows) DataCfg::cfgShortBattlePasss.push_back(row);
        ShortBattlePassMgr::I().Init();
        EXPECT_EQ(Data().Issue, c.issue);
        if (c.issue.empty()) {
            EXPECT_EQ(Data().ActivityState, 0);
            // Without an issue there are no start and end times to parse below.
            continue;
        }
        EXPECT_EQ(Data().ActivityState, 3);
        EXPECT_EQ(Data().Duration, c.keep);
        // One state for each row of group 1, the three ordinary grades and the special chest.
        EXPECT_EQ(Data().RewardsState.size(), 4U);
        const DateTime start = ShortBattlePassMgr::ReadTime(Data().StartTime);
        EXPECT_EQ(ShortBattlePassMgr::ReadTime(Data().EndTime), start.AddDays(c.keep));
    }
}

// Each condition is put back before the next one is taken away, so every Init meets exactly one
// closed gate.
TEST_F(ShortBattlePassTest, NothingStartsWithoutTheSwitchALoginOrTheServersClock) {
    DataCfg::cfgShortBattlePasss.push_back(Issue(1, "default", 7, 2, 1));
    cf_const::IsOpenShortBattlePass = false;
    ShortBattlePassMgr::I().Init();
    cf_const::IsOpenShortBattlePass = true;
    ServerDateTimeMgr::I().IsServerTimeSynced = false;
    ShortBattlePassMgr::I().Init();
    ServerDateTimeMgr::I().IsServerTimeSynced = true;
    DataManager::I().Logout();
    ShortBattlePassMgr::I().Init();
    EXPECT_TRUE(Data().Issue.empty());
}

// Each grade's Exp is the price of leaving it. With 35 points, 10 and then 20 are spent, which
// gives grade 3 with 5 left over.
TEST_F(ShortBattlePassTest, PointsWalkTheGradesAndStopBelowTheLastRow) {
    const auto& group = DataCfg::cfgShortBattlePassRewards.at(1);
    struct Case {
        int score, grade, rest;
    };
    // 10 points pay for grade 1 exactly, so the player is already at grade 2 with nothing left.
    // 500 points cannot pass grade 3, and the surplus of 470 is kept.
    for (const Case c : {Case{0, 1, 0}, Case{10, 2, 0}, Case{35, 3, 5}, Case{500, 3, 470}}) {
        const auto walk = ShortBattlePassMgr::WalkGrade(group, c.score);
        EXPECT_EQ(walk.grade, c.grade) << c.score;
        EXPECT_EQ(walk.residualExp, c.rest) << c.score;
    }
    // A group that never climbs keeps no points beyond the grade; the cap counts special rows too.
    const std::vector<cfgShortBattlePassReward> flat = {Row(3, 1, 1, kOrdinary, 0),
                                                        Row(3, 1, 1, kSpecial, 0)};
    EXPECT_EQ(ShortBattlePassMgr::WalkGrade(flat, 40).residualExp, 0);
    EXPECT_EQ(ShortBattlePassMgr::WalkGrade(flat, 40).grade, 1);

    Running();
    // Seven units at ShortBattlePassUnitScore 5 make 35 points.
    ShortBattlePassMgr::I().SetScore(7);
    EXPECT_EQ(Data().Score, 35);
    EXPECT_EQ(Data().Grade, 3);
    EXPECT_EQ(Data().ResidualExp, 5);
}

// The last argument of Receive picks the side, true for free and false for paid. The result is the
// row's state after the call, so a refused or repeated claim returns what was there before.
TEST_F(ShortBattlePassTest, EachSideIsClaimedOnceAndThePaidOneOnlyAfterThePurchase) {
    Running();
    ShortBattlePassMgr::I().SetScore(7);
    auto& mgr = ShortBattlePassMgr::I();
    // Grade 1 is reached but nothing has been bought, so the paid side stays shut and the row
    // unclaimed.
    EXPECT_EQ(mgr.Receive(ShortPassItemType::Ordinary, 1, false), ShortPassRewardState::None);
    EXPECT_EQ(mgr.Receive(ShortPassItemType::Ordinary, 1, true), ShortPassRewardState::Free);
    EXPECT_EQ(mgr.Receive(ShortPassItemType::Ordinary, 1, true), ShortPassRewardState::Free);
    mgr.PaidSuccess();
    EXPECT_TRUE(mgr.JudgeHasState(ShortPassState::WaitingReceivePaidReward));
    EXPECT_EQ(mgr.Receive(ShortPassItemType::Ordinary, 1, false), ShortPassRewardState::All);
    // The sides are independent: row 2 is claimed paid first and reaches All through the free
    // claim after it.
    EXPECT_EQ(mgr.Receive(ShortPassItemType::Ordinary, 2, false), ShortPassRewardState::Cost);
    EXPECT_EQ(mgr.Receive(ShortPassItemType::Ordinary, 2, true), ShortPassRewardState::All);
    EXPECT_EQ(mgr.Receive(ShortPassItemType::Ordinary, 3, true), ShortPassRewardState::Free);
    // No row has id 99, so nothing is claimed and the issue stays open.
    EXPECT_EQ(mgr.Receive(ShortPassItemType::Ordinary, 99, true), ShortPassRewardState::None);
    EXPECT_TRUE(mgr.JudgeOpen());
    // The special chest is taken as a free claim; with every row claimed the issue ends at once,
    // and the next one still waits for the stored end of the cooling gap.
    const std::string cooling = Data().CoolingEndTime;
    EXPECT_EQ(mgr.Receive(ShortPassItemType::Ordinary, 3, false), ShortPassRewardState::All);
    EXPECT_EQ(mgr.Receive(ShortPassItemType::Special, 1, true), ShortPassRewardState::All);
    EXPECT_FALSE(mgr.JudgeOpen());
    EXPECT_TRUE(mgr.JudgeHasState(ShortPassState::Ended));
    EXPECT_TRUE(mgr.JudgeHasState(ShortPassState::Cooling));
    EXPECT_EQ(Data().CoolingEndTime, cooling);
    mgr.Init();
    EXPECT_FALSE(mgr.JudgeOpen());
}

// An issue whose time is up stays open while reached rewards are unclaimed. Without a purchase
// only the free sides count, and the special chest at grade 3 is out of reach with 10 points.
TEST_F(ShortBattlePassTest, AnEndedIssueWaitsForItsClaimsAndCountsNoMorePoints) {
    Running();
    auto& mgr = ShortBattlePassMgr::I();
    mgr.SetScore(2);
    EXPECT_EQ(mgr.JudgeAutoEject(), 1);
    // Clears the request for the dialog. The lapse of the issue further down raises a new one, so
    // JudgeAutoEject gives 1 again.
    mgr.RemoveState(ShortPassState::ActivityDialog);
    auto data = Data();
    data.EndTime = Days(10.0 / 86400.0);
    DB::ShortBattlePass->Data = data;
    // With the end ten seconds ahead the manager reports 12, not 10.
    EXPECT_EQ(mgr.GetEndTime(), 12);

    data.EndTime = Days(-1);
    DB::ShortBattlePass->Data = data;
    mgr.Init();
    EXPECT_TRUE(mgr.JudgeHasState(ShortPassState::WaitingReceiveReward));
    EXPECT_TRUE(mgr.JudgeOpen());
    EXPECT_EQ(mgr.GetEndTime(), 0);
    EXPECT_EQ(mgr.JudgeAutoEject(), 1);
    // Ten units would be worth 50 points, but the score stays at the 10 earned before the end.
    mgr.SetScore(10);
    EXPECT_EQ(Data().Score, 10);
    // Grade 2: the free rewards of grades 1 and 2 wait; the last of them ends the issue.
    mgr.Receive(ShortPassItemType::Ordinary, 1, true);
    EXPECT_TRUE(mgr.JudgeOpen());
    mgr.Receive(ShortPassItemType::Ordinary, 2, true);
    EXPECT_FALSE(mgr.JudgeOpen());
    EXPECT_TRUE(mgr.JudgeHasState(ShortPassState::Cooling));
}

// Claims are stored by row position, so their list has to be brought to the length of the group
// now in use. Claims already made at the front survive both the cut and the padding.
TEST_F(ShortBattlePassTest, TheClaimsFollowTheGroupWhenItChangesOrFallsBack) {
    Running();
    auto& mgr = ShortBattlePassMgr::I();
    mgr.SetScore(2);
    ASSERT_EQ(mgr.Receive(ShortPassItemType::Ordinary, 1, true), ShortPassRewardState::Free);
    // The tables now give the issue's group two rows: the claims are cut to them and saved.
    auto data = Data();
    data.RewardGroupId = 2;
    DB::ShortBattlePass->Data = data;
    // One entry more than the two rows of the group.
    EXPECT_EQ(mgr.GetRewardInfos().size(), 3U);
    EXPECT_EQ(Data().RewardsState, (std::vector<int>{1, 0}));
    // A group the tables lack falls back to the first, four rows: padded with unclaimed rows.
    data = Data();
    // No group 9 is in the tables. The query below also repairs the stored group id, not just the
    // answer it returns.
    data.RewardGroupId = 9;
    DB::ShortBattlePass->Data = data;
    EXPECT_TRUE(mgr.JudgeHaveCanReceiveRewards());
    EXPECT_EQ(Data().RewardGroupId, 1);
    EXPECT_EQ(Data().RewardsState, (std::vector<int>{1, 0, 0, 0}));
    EXPECT_EQ(mgr.Receive(ShortPassItemType::Special, 1, true), ShortPassRewardState::All);
    EXPECT_EQ(mgr.GetRewardInfos().back().State, ShortPassRewardState::All);
}

// The package comes from a store row whose item text "24|8,0|100" reads as kind and amount pairs,
// {24, 8} and {0, 100}. TakePaidReward hands them out once, after the purchase, and is empty
// before it and on a second call.
TEST_F(ShortBattlePassTest, ThePackageRaisesTheEnergyCapOnceAsItsWaitIsCleared) {
    cfbt_Stores row;
    row.index = 40;
    row.sType = 8;
    row.gType = 22;
    row.item = "24|8,0|100";
    DataCfg::cfbt_Storess.push_back(row);
    cf_const::maxEnergyRecover = 5;
    Running();
    auto& mgr = ShortBattlePassMgr::I();
    EXPECT_EQ(mgr.GetCostReward(), (IntGrid{{24, 8}, {0, 100}}));
    EXPECT_TRUE(mgr.TakePaidReward().empty());
    // Read before the purchase, to show that taking the package raises the cap from 5 to 8 but
    // does not yet credit the 100 coins.
    const int coins = DB::Bag->GetProp(PropID::Money);
    mgr.PaidSuccess();
    EXPECT_EQ(mgr.TakePaidReward(), (IntGrid{{24, 8}, {0, 100}}));
    // The cap is in before any receive tap, so a stop after the wait is cleared loses nothing.
    EXPECT_FALSE(mgr.JudgeHasState(ShortPassState::WaitingReceivePaidReward));
    EXPECT_EQ(DB::Bag->GetProp(PropID::EnergyRecoverUpLimit), 8);
    EXPECT_EQ(DB::Bag->GetMaxEnergyRecover(), 8);
    EXPECT_EQ(DB::Bag->GetProp(PropID::Money), coins);
    EXPECT_TRUE(mgr.TakePaidReward().empty());
}

}  // namespace
}  // namespace zindora::test
