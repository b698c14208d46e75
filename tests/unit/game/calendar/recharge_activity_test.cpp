#include <gtest/gtest.h>

#include "data/design/cf_const.h"
#include "data/design/data_cfg.h"
#include "data/player/db.h"
#include "engine/core/date_text.h"
#include "game/calendar/recharge_activity_mgr.h"
#include "unit/data/data_fixture.h"

namespace zindora::test {
namespace {

using calendar::RechargeActivityMgr;

constexpr const char* kFormat = "yyyyMMddHHmmss";

class RechargeActivityTest : public DataTest {
public:
    RechargeActivityTest() {
        cf_const::RechargeActivityUnlockLv = 5;
        cf_const::RechargeActivityUsedRewardGroup = 1;
        cf_const::IsForceCloseRechargeActivity = false;
        DB::User->Maxlv = 5;
        DataCfg::cfgRechargeActivityRewards.clear();
        for (const auto& row : {cfgRechargeActivityReward{1, 1, 5.0f, {{0, 300}}},
                                cfgRechargeActivityReward{2, 1, 20.0f, {{0, 800}}},
                                cfgRechargeActivityReward{3, 2, 1.0f, {{0, 1}}}})
            DataCfg::cfgRechargeActivityRewards.push_back(row);
        Window(-1, 10);
    }
    ~RechargeActivityTest() override {
        DataCfg::cfgRechargeActivityRewards.clear();
        cf_const::RechargeActivityDate.clear();
    }

    /// Configures a window from `startDays` to `endDays` days from now.
    static void Window(double startDays, double endDays) {
        const DateTime now = DateTime::Now();
        cf_const::RechargeActivityDate = {FormatDateTime(now.AddDays(startDays), kFormat),
                                          FormatDateTime(now.AddDays(endDays), kFormat)};
    }
};

TEST_F(RechargeActivityTest, AWindowIsSetUpOnceAndKeepsItsDatesWhileItRuns) {
    RechargeActivityMgr& mgr = RechargeActivityMgr::I();
    // A purchase before the first window is not counted: the set-up starts from nothing.
    mgr.AddRechargeValue(9.99f);
    mgr.RefreshActivityData();
    EXPECT_EQ(DB::RechargeActivity->Issue.Get(), RechargeActivityMgr::GetNewIssue());
    EXPECT_EQ(DB::RechargeActivity->CumulativeRecharge.Get(), 0.0f);
    EXPECT_EQ(DB::RechargeActivity->RewardGroupId.Get(), 1);
    EXPECT_TRUE(mgr.JudgeInActivity());
    EXPECT_NEAR(mgr.GetEndTime(), 10 * 86400 + 2, 1);

    // New dates while it runs change nothing until it ends.
    const std::string running = DB::RechargeActivity->Issue.Get();
    Window(20, 30);
    mgr.RefreshActivityData();
    EXPECT_EQ(DB::RechargeActivity->Issue.Get(), running);

    // 4.99 leaves the first tier a cent short; 19.99 more reaches both.
    mgr.AddRechargeValue(4.99f);
    auto infos = mgr.GetRewardInfos();
    ASSERT_EQ(infos.size(), 2U);
    EXPECT_FALSE(infos[0].IsSatisfyReceivingCondition);
    EXPECT_NEAR(infos[0].Difference, 0.01f, 1e-4f);
    EXPECT_FALSE(mgr.JudgeAutoEject());
    EXPECT_FALSE(mgr.Receive(infos[0].Cfg));
    mgr.AddRechargeValue(19.99f);
    EXPECT_TRUE(mgr.JudgeAutoEject());
    EXPECT_TRUE(mgr.Receive(infos[0].Cfg));
    EXPECT_FALSE(mgr.Receive(infos[0].Cfg));
    EXPECT_FALSE(mgr.Receive(nullptr));
    // Switched off, it hides and counts no time, and the record stays.
    cf_const::IsForceCloseRechargeActivity = true;
    EXPECT_FALSE(mgr.JudgeAutoEject());
    EXPECT_EQ(mgr.GetEndTime(), 0);
    EXPECT_EQ(DB::RechargeActivity->ReceivedRewards.Count(), 1);
}

TEST_F(RechargeActivityTest, TiersLeftUncollectedAtTheEndArePaidWhenTheNextWindowIsSetUp) {
    RechargeActivityMgr& mgr = RechargeActivityMgr::I();
    mgr.RefreshActivityData();
    mgr.AddRechargeValue(24.98f);
    ASSERT_TRUE(mgr.Receive(mgr.GetRewardInfos()[0].Cfg));
    // The window ends with the second tier reached and never collected.
    DB::RechargeActivity->EndTime = FormatDateTime(DateTime::Now().AddDays(-1), kFormat);
    EXPECT_TRUE(mgr.JudgeActivityEnded());
    DB::Bag->SetProp("Money", 0);
    Window(0, 7);
    cf_const::RechargeActivityUsedRewardGroup = 2;
    mgr.RefreshActivityData();
    // Only the waiting tier is paid, then the new window starts clean with its own group.
    EXPECT_EQ(DB::Bag->GetProp(PropID::Money), 800);
    EXPECT_EQ(DB::RechargeActivity->Issue.Get(), RechargeActivityMgr::GetNewIssue());
    EXPECT_EQ(DB::RechargeActivity->ReceivedRewards.Count(), 0);
    EXPECT_EQ(DB::RechargeActivity->CumulativeRecharge.Get(), 0.0f);
    EXPECT_EQ(mgr.GetRewardInfos().size(), 1U);
}

TEST_F(RechargeActivityTest, WithoutTwoReadableDatesTheWindowRunsFifteenDaysFromItsSetUp) {
    cf_const::RechargeActivityDate = {"20270101000000"};
    EXPECT_EQ(RechargeActivityMgr::GetNewIssue(), "0-0");
    cf_const::RechargeActivityDate = {"soon", "later"};
    RechargeActivityMgr::I().RefreshActivityData();
    const auto start = ParseDateTimeExact(DB::RechargeActivity->StartTime.Get(), kFormat);
    const auto end = ParseDateTimeExact(DB::RechargeActivity->EndTime.Get(), kFormat);
    ASSERT_TRUE(start && end);
    EXPECT_NEAR((*end - *start).TotalSeconds(), 15 * 86400, 1);
}

}  // namespace
}  // namespace zindora::test
