/*
 * Takes the pass manager through a season: points turn into grades, grades and the purchase open
 * rewards, claims are recorded per row, and schedule data ends a season or starts the next. The
 * manager is a singleton that works on the saved player data and the static reward table, so the
 * fixture lays down a known season before each test and clears the shared parts afterwards. Tests
 * set points, pass in a schedule or make claims, then check the state flags, the saved claims and
 * how often the change event came.
 */
#include <gtest/gtest.h>

#include "data/design/cf_const.h"
#include "data/design/data_cfg.h"
#include "data/player/db.h"
#include "data/sync/data_manager.h"
#include "engine/core/ref.h"
#include "framework/bus/dispatcher_mgr.h"
#include "game/passes/royal_pass_activity_mgr.h"
#include "unit/data/data_fixture.h"

namespace zindora::test {
namespace {

using passes::RewardItemType;
using passes::RewardState;
using passes::RoyalPassActivityInfo;
using passes::RoyalPassActivityMgr;
using State = RoyalPassActivityMgr::State;

constexpr int kOrdinary = 2;
constexpr int kSpecial = 3;
// One day in ticks of 100 nanoseconds: 86,400 s times 10,000,000.
constexpr std::int64_t kDayTicks = 864'000'000'000;
constexpr int kMaxEnergyRecover = 5;
// Differs from the normal limit of 5, so that both raising the cap and restoring it can be seen.
constexpr int kPassCap = 8;

// The exp column holds the points needed to climb from that row's grade to the next. The free
// reward comes before the paid one.
cfgRoyalPassActivityReward Row(int id, int grade, int type, int exp, IntGrid free, IntGrid paid) {
    return {id, grade, type, exp, -1, -1, std::move(free), std::move(paid)};
}

/// Counts the pass's announcements that its season changed.
struct Listener : Object {
    int changes = 0;
    void Changed() { ++changes; }
};

/// A season of four ordinary grades of 10 points and a paid-only extra at the top; the grade-0 row's
/// paid reward is the activation reward: a medal, the higher cap and the mates' coins.
class RoyalPassTest : public DataTest {
public:
    // The table has five rows, so the saved claims get five zeros, one for each row in table
    // order. The switch is set to hold back the next season, and a test that wants one has to turn
    // it off itself.
    RoyalPassTest() {
        cf_const::royalPassActivityUnlockLv = 5;
        cf_const::royalPassActivityUnitScore = 10;
        cf_const::maxEnergyRecover = kMaxEnergyRecover;
        DB::User->Maxlv = 10;
        DataManager::I().Logined("token", "1");
        Table({Row(1, 0, kOrdinary, 10, {{0, 100}}, {{23, 101}, {24, kPassCap}, {0, 50}}),
               Row(2, 1, kOrdinary, 10, {{10, 1}}, {{0, 200}}),
               Row(3, 2, kOrdinary, 10, {{11, 1}}, {{0, 300}}),
               Row(4, 3, kOrdinary, 0, {{14, 1}}, {{0, 400}}), Row(5, 3, kSpecial, 0, {}, {{0, 1000}})});
        DB::RoyalPassActivity->Issue = "S1";
        DB::RoyalPassActivity->EndTime = "1/1/2099 12:00:00 AM";
        DB::RoyalPassActivity->ActivityState = static_cast<int>(State::Started);
        DB::RoyalPassActivity->RewardsState.Set(std::vector<int>(5, 0));
        mgr().IsCloseNextIssue = true;
        DispatcherMgr::On(RoyalPassActivityMgr::kActivitySuccEvent, &listener, &Listener::Changed);
    }
    // The dispatcher was given the listener's address, so it has to be taken off before this
    // object goes. The switch is set again because the manager outlives the test.
    ~RoyalPassTest() override {
        DispatcherMgr::Off(RoyalPassActivityMgr::kActivitySuccEvent, &listener, &Listener::Changed);
        DataCfg::cfgRoyalPassActivityRewards.clear();
        DataManager::I().Logout();
        mgr().IsCloseNextIssue = true;
    }

    static RoyalPassActivityMgr& mgr() { return RoyalPassActivityMgr::I(); }
    static void Table(const std::vector<cfgRoyalPassActivityReward>& rows) {
        DataCfg::cfgRoyalPassActivityRewards.clear();
        for (const auto& row : rows) DataCfg::cfgRoyalPassActivityRewards.push_back(row);
    }
    // Points are stored under the current issue, so the issue has to be set before this is called.
    static void Points(int points) {
        DB::RoyalPassActivity->Scores.Set(DB::RoyalPassActivity->Issue.Get(), points);
    }
    // Gives row ids, which start at 1, and not the row indexes that start at 0.
    static std::vector<int> Claimable() {
        std::vector<int> ids;
        for (const auto& [index, row] : mgr().GetCanReceiveRewards()) ids.push_back(row->id);
        return ids;
    }
    Listener listener;
};

// The span carries the ticks left, and 0 means that the season's time is over.
RoyalPassActivityInfo Season(std::string issue, std::int64_t span, bool available = true) {
    return {.issue = std::move(issue),
            .startTime = "a",
            .endTime = "b",
            .endTimeSpan = span,
            .available = available};
}

TEST_F(RoyalPassTest, TheGradeClimbsByEachOrdinaryRowsPointsAndStopsAtTheLast) {
    struct Case {
        int points, grade, left;
    };
    // 25 points pay for two climbs of 10 and leave 5 at grade 2. 1000 points pay for all three
    // climbs, and the 970 left over stay unspent at grade 3, as there is no further grade.
    for (const Case c : {Case{0, 0, 0}, Case{9, 0, 9}, Case{25, 2, 5}, Case{1000, 3, 970}}) {
        Points(c.points);
        // Starts at a value that is no grade, so an output left unwritten would show.
        int grade = -1;
        EXPECT_EQ(mgr().GetGrade(grade), c.left) << c.points;
        EXPECT_EQ(grade, c.grade) << c.points;
    }
    // The points are still 1000 from the last case, yet both results are 0, since there is no
    // second ordinary row to climb to.
    Table({Row(1, 0, kOrdinary, 10, {}, {})});
    int grade = -1;
    EXPECT_EQ(mgr().GetGrade(grade), 0) << "a single ordinary row gives no grade";
    EXPECT_EQ(grade, 0);
}

TEST_F(RoyalPassTest, NoSeasonIsTakenOverWhileTheSwitchHolds) {
    DB::RoyalPassActivity->Issue = "";
    DB::RoyalPassActivity->ActivityState = 0;
    const RoyalPassActivityInfo offered = Season("S2", 7 * kDayTicks);
    mgr().ActivityData(&offered);
    EXPECT_EQ(DB::RoyalPassActivity->Issue.Get(), "");
    EXPECT_EQ(listener.changes, 0);

    // With the tester's switch off, a new season clears every flag, a purchase too, and every claim.
    DB::RoyalPassActivity->Issue = "S1";
    // States are bit flags and several can be set at once. The takeover has to replace the whole
    // value, or the old season's purchase would open the new one's paid rewards for free.
    DB::RoyalPassActivity->ActivityState = static_cast<int>(State::Ended) |
                                           static_cast<int>(State::PaidSuccess) |
                                           static_cast<int>(State::Started);
    DB::RoyalPassActivity->RewardsState.Set({3, 3, 1, 0, 3});
    // Recorded while the issue is still S1, and looked up under that name after the switch to S2.
    Points(40);
    mgr().IsCloseNextIssue = false;
    mgr().ActivityData(&offered);
    EXPECT_EQ(DB::RoyalPassActivity->Issue.Get(), "S2");
    EXPECT_EQ(DB::RoyalPassActivity->ActivityState.Get(),
              static_cast<int>(State::Started) | static_cast<int>(State::ActivityDialog));
    EXPECT_EQ(DB::RoyalPassActivity->RewardsState.Get(), std::vector<int>(5, 0));
    EXPECT_EQ(DB::RoyalPassActivity->GetScore("S1"), 40) << "older seasons keep their points";
    EXPECT_EQ(listener.changes, 1);
}

TEST_F(RoyalPassTest, TimeOverLeavesAGracePhaseWhileRewardsWaitAndRestoresTheCap) {
    // 5 points keep the player at grade 0, so without the purchase the free part of row 1 is the
    // only reward waiting. That one reward is what holds the season in its grace phase.
    Points(5);
    DB::Bag->ModifyEnergyRecoverUpLimit(kPassCap);
    const RoyalPassActivityInfo over = Season("S1", 0);
    mgr().ActivityData(&over);
    EXPECT_TRUE(mgr().JudgeHasState(State::WaitingEnd));
    EXPECT_TRUE(mgr().JudgeOpen());
    EXPECT_TRUE(mgr().JudgeAutoEject());
    EXPECT_EQ(mgr().GetEndTime(), 0);
    EXPECT_EQ(mgr().SetScore(1), 0) << "no more points in the grace phase";
    EXPECT_EQ(DB::Bag->GetMaxEnergyRecover(), kMaxEnergyRecover);

    // The last claim ends the season; the entrance hears it.
    const int before = listener.changes;
    // With row 1's free part taken nothing else can be claimed, so this call itself moves the
    // season from WaitingEnd to Ended.
    EXPECT_EQ(mgr().Receive(RewardItemType::Ordinary, 1, true), RewardState::ReceivedFree);
    EXPECT_TRUE(mgr().JudgeHasState(State::Ended));
    EXPECT_FALSE(mgr().JudgeOpen());
    EXPECT_GT(listener.changes, before);
}

TEST_F(RoyalPassTest, AFreePlayerTakesFreePartsAndThePurchaseOpensThePaidOnes) {
    // 30 points reach grade 3, the last, so every ordinary row is open.
    Points(30);
    EXPECT_EQ(Claimable(), (std::vector<int>{1, 2, 3, 4})) << "the special row waits for the purchase";
    EXPECT_EQ(mgr().Receive(RewardItemType::Ordinary, 2, false), RewardState::None)
        << "paid without the pass";
    EXPECT_EQ(mgr().Receive(RewardItemType::Ordinary, 2, true), RewardState::ReceivedFree);
    // Claiming the same part again only returns the state already reached.
    EXPECT_EQ(mgr().Receive(RewardItemType::Ordinary, 2, true), RewardState::ReceivedFree);
    EXPECT_EQ(Claimable(), (std::vector<int>{1, 3, 4}));

    mgr().PaidSuccess();
    // Row 2 is back in the list because its paid part has opened, and the special row 5 joins it.
    EXPECT_EQ(Claimable(), (std::vector<int>{1, 2, 3, 4, 5}));
    // The free part was taken before, so the paid one completes the row.
    EXPECT_EQ(mgr().Receive(RewardItemType::Ordinary, 2, false), RewardState::ReceivedAll);
}

TEST_F(RoyalPassTest, TheActivationRewardRaisesTheCapOnceWhereItIsHandedOut) {
    Points(0);
    mgr().PaidSuccess();
    EXPECT_FALSE(mgr().GetActivityRewardInfo()[1].isUnlockPaidReward) << "locked until handed out";
    // The purchase alone opens nothing. This call hands out row 1's paid reward, applies the new
    // cap, marks that part as taken and clears the waiting flag, which is why a second call comes
    // back empty.
    const IntGrid reward = mgr().RiceivePaidReward();
    EXPECT_EQ(reward, (IntGrid{{23, 101}, {24, kPassCap}, {0, 50}}));
    // A stop before the success dialog is tapped cannot lose the cap any more.
    EXPECT_EQ(DB::Bag->GetMaxEnergyRecover(), kPassCap);
    EXPECT_FALSE(mgr().JudgeHasState(State::WaitingReceivePaidReward));
    EXPECT_EQ(DB::RoyalPassActivity->RewardsState.Get()[0], static_cast<int>(RewardState::ReceivedPaid));
    // No points were earned, so the flag depends on the activation reward having been handed out
    // and not on the grade reached.
    EXPECT_TRUE(mgr().GetActivityRewardInfo()[1].isUnlockPaidReward);
    EXPECT_TRUE(mgr().RiceivePaidReward().empty()) << "a second listener of the purchase gets nothing";
}

TEST_F(RoyalPassTest, TakingEveryRowBeforeTheEndClosesTheSeasonEarly) {
    Points(30);
    mgr().PaidSuccess();
    (void)mgr().RiceivePaidReward();
    // Row 1's paid part already went with the activation reward, so its second claim here changes
    // nothing; the other rows take both parts.
    for (const int id : {1, 2, 3, 4}) {
        mgr().Receive(RewardItemType::Ordinary, id, true);
        mgr().Receive(RewardItemType::Ordinary, id, false);
    }
    // Row 5 is still unclaimed, and one open row is enough to keep the season going.
    EXPECT_FALSE(mgr().JudgeHasState(State::EarlyEnded));
    mgr().Receive(RewardItemType::Special, 5, true);
    EXPECT_TRUE(mgr().JudgeHasState(State::EarlyEnded));
    EXPECT_FALSE(mgr().JudgeOpen());
    // The same season's schedule changes nothing until its time is over, which ends it.
    const RoyalPassActivityInfo running = Season("S1", 3 * kDayTicks);
    mgr().ActivityData(&running);
    EXPECT_FALSE(mgr().JudgeHasState(State::Ended));
    const RoyalPassActivityInfo over = Season("S1", 0);
    // The time is over and no reward waits, so the season is marked Ended.
    mgr().ActivityData(&over);
    EXPECT_TRUE(mgr().JudgeHasState(State::Ended));
}

// The claims are matched to the five rows of the table: three saved values are filled up with
// zeros, and seven are cut to the first five.
TEST_F(RoyalPassTest, SavedStatesFollowTheTableAndAShownGradeBeyondItGoesBack) {
    DB::RoyalPassActivity->RewardsState.Set({1, 1, 1});
    EXPECT_EQ(mgr().GetRewardsState(), (std::vector<int>{1, 1, 1, 0, 0}));
    DB::RoyalPassActivity->RewardsState.Set({1, 1, 1, 0, 0, 0, 0});
    EXPECT_EQ(mgr().GetRewardsState(), (std::vector<int>{1, 1, 1, 0, 0}));

    Points(15);
    // The table stops at grade 3, so 9 cannot be shown. It is replaced by what the 15 points give:
    // one climb of 10, so grade 1 with 5 left.
    mgr().SetGrade(9, 4);
    mgr().AlignShownGrade();
    EXPECT_EQ(DB::RoyalPassActivity->CurGrade.Get(), 1);
    EXPECT_EQ(DB::RoyalPassActivity->CurExp.Get(), 5);
    // Grade 2 is above the grade 1 that the points give, but it is in the table, so it is not
    // corrected.
    mgr().SetGrade(2, 3);
    mgr().AlignShownGrade();
    EXPECT_EQ(DB::RoyalPassActivity->CurGrade.Get(), 2) << "a grade the table has stays";
}

}  // namespace
}  // namespace zindora::test
