/*
 * Exercises the rules of the player's modules through DB: gift tiers and offers, baking records,
 * league levels, stars, chests, passes, mail and the account. The rules take their limits from
 * constants set by the fixture and their time from the engine's clock, which Sleep moves on by
 * hours or days. State builds up within a test, so the order of its steps matters.
 */
#include <nlohmann/json.hpp>

#include "data/design/cf_const.h"
#include "data/design/data_cfg.h"
#include "unit/data/data_fixture.h"

namespace zindora::test {
namespace {

class ModuleLogicTest : public DataTest {
public:
    ModuleLogicTest() {
        cf_const::giftStallsMin = 1;
        cf_const::giftStallsMax = 5;
        cf_const::giftStallsDefault = 2;
        // Each list holds one entry for each tier from 1 to 5: tier 2 lasts 20 hours, and tier 1
        // climbs after 2 purchases.
        cf_const::giftStallsDownTime = "10|20|30|40|50";
        cf_const::giftStallsUpCondition = "2|3|4|4|4";
        cf_const::activityRankingStarUpDownCondition = {3, 8};
    }
    ~ModuleLogicTest() override { DataCfg::Clear(); }

    [[nodiscard]] static double HoursLeft() {
        return (DB::GiftStalls->RefreshTime.Get() - DateTime::Now()).TotalHours();
    }
};

TEST_F(ModuleLogicTest, TheGiftTierStartsAtTheDefaultClimbsWithPurchasesAndStaysInBounds) {
    EXPECT_EQ(DB::GiftStalls->GetStalls(), 2);
    EXPECT_NEAR(HoursLeft(), 20.0, 0.01);
    DB::GiftStalls->SetStalls(1);
    DB::GiftStalls->AddBuyCount();
    EXPECT_EQ(DB::GiftStalls->Stalls, 1);
    DB::GiftStalls->AddBuyCount();
    EXPECT_EQ(DB::GiftStalls->Stalls, 2);
    // Climbing uses up the purchases, so the count towards the next tier starts again at 0.
    EXPECT_EQ(DB::GiftStalls->BuyCount, 0);
    // A tier out of range goes to the nearest bound: 9 becomes 5, and 0 becomes 1.
    DB::GiftStalls->SetStalls(9);
    EXPECT_EQ(DB::GiftStalls->Stalls, 5);
    DB::GiftStalls->SetStalls(0);
    EXPECT_EQ(DB::GiftStalls->Stalls, 1);
    DB::GiftStalls->BuyCount = 1;
    // Setting the tier it already has must not throw away the purchases counted so far.
    DB::GiftStalls->SetStalls(1);
    EXPECT_EQ(DB::GiftStalls->BuyCount, 1);
}

TEST_F(ModuleLogicTest, AGiftTierFallsOneStepWhenItsHoursPass) {
    DB::GiftStalls->SetStalls(3);
    // Tier 3 lasts 30 hours; after 31 it has run out once, so the tier drops to 2 and no further.
    Sleep(31 * 3600.0);
    EXPECT_EQ(DB::GiftStalls->GetStalls(), 2);
}

TEST_F(ModuleLogicTest, GiftOffersAreSetUpAgainOnlyWhenDue) {
    cfbt_Gift row;
    row.id = 7;
    row.isLoop = true;
    row.continueTime = 24;
    row.popCycle = 2;
    DB::GiftStalls->AddGiftData(row);
    EXPECT_EQ(DB::GiftStalls->FindAndRefresh(row, false)->day, DateTime::Now().DayOfYear());
    // One hour past the 24 of continueTime, so the looping offer is due and its day must move on
    // to the new one.
    Sleep(25 * 3600.0);
    auto state = DB::GiftStalls->FindAndRefresh(row, false);
    EXPECT_EQ(state->day, DateTime::Now().DayOfYear());
    // Position 1 is just behind the opening brace, so the offer's id is the first key of the
    // stored object.
    EXPECT_EQ(Store().GetString("GiftStalls.recordGiftData").value_or("").find(R"("7":)"), 1U);
    DB::GiftStalls->AddGiftBuyData(7, 3);
    DB::GiftStalls->AddGiftBuyData(7, 5);
    EXPECT_EQ(*DB::GiftStalls->GiftBuyData.Find("7"), "3,5");
    DB::GiftStalls->RemoveGiftBuyData(7);
    EXPECT_FALSE(DB::GiftStalls->GiftBuyData.Contains("7"));
}

TEST_F(ModuleLogicTest, DaysAwayCountLessOne) {
    DB::GiftStalls->CheckOfflineTime();
    Sleep(3 * 86'400.0);
    DB::GiftStalls->CheckOfflineTime();
    // Three days between two checks count as 3 - 1 = 2 days away.
    EXPECT_EQ(DB::GiftStalls->OfflineDays, 2);
    Sleep(86'400.0);
    DB::GiftStalls->CheckOfflineTime();
    // A single day between checks gives 1 - 1 = 0 and leaves the 2 as it was.
    EXPECT_EQ(DB::GiftStalls->OfflineDays, 2);
}

TEST_F(ModuleLogicTest, BakingRecordsFillTheirSlotsAndLayers) {
    auto record = [](const char* user, int level, int grade) {
        baking::RequestMatchData data;
        data.userId = user;
        data.levelId = level;
        data.grade = grade;
        data.extension = R"({"userName": "Ann"})";
        return data;
    };
    DB::BakingTovlarActivity->SetMatchData(
        {record("a", 0, 0), record("b", 3, 40), record("c", 3, 20), record("d", 16, 1)});
    EXPECT_TRUE(DB::BakingTovlarActivity->IsLoser("a"));
    // Slots count from 0, so index 2 holds level 3. Its records stand with the lowest grade first:
    // c with 20 comes before b with 40.
    const auto* slot = DB::BakingTovlarActivity->GetLevelData(2);
    ASSERT_EQ(slot->size(), 2U);
    EXPECT_EQ((*slot)[0].userId, "c");
    EXPECT_EQ((*slot)[0]._userName, "Ann");
    // Level 16 would need this slot, which does not exist, so the record of d is not kept.
    EXPECT_EQ(DB::BakingTovlarActivity->GetLevelData(15), nullptr);
    // The 10 replaces b's earlier 40 instead of adding a third record, and moves b ahead of c.
    // `slot` is not fetched again, so the update has to happen in place.
    DB::BakingTovlarActivity->UpdateOwnGrade(record("b", 3, 10));
    EXPECT_EQ(slot->size(), 2U);
    EXPECT_EQ((*slot)[0].userId, "b");
    EXPECT_FALSE(DB::BakingTovlarActivity->IsUnlockLayer(2));
    // One filled level was not enough; with records on all of levels 1 to 5 the next layer opens.
    for (int level = 1; level <= 5; ++level) DB::BakingTovlarActivity->UpdateOwnGrade(record("e", level, 1));
    EXPECT_TRUE(DB::BakingTovlarActivity->IsUnlockLayer(2));
    EXPECT_FALSE(DB::BakingTovlarActivity->IsCompleteLayer(5));
}

TEST_F(ModuleLogicTest, TheLeagueLevelMapsToDivisionAndGrade) {
    struct Case {
        int level;
        int division;
        int grade;
    };
    // A division spans five levels, so 7 is the second level of division 2 and 25 the last of
    // division 5. Level 0 reads like 1, and 40 like 25.
    for (const Case c : {Case{0, 1, 1}, Case{1, 1, 1}, Case{7, 2, 2}, Case{25, 5, 5}, Case{40, 5, 5}}) {
        const auto dan = player::StarRankingActivity::LevelToDanGrading(c.level);
        EXPECT_EQ(dan.division, c.division) << c.level;
        EXPECT_EQ(dan.grade, c.grade) << c.level;
    }
    DB::StarRankingActivity->Level = 23;
    DB::StarRankingActivity->ModifyLevel(3);
    // Changes stop at the ends of the range: 23 + 3 stays at 24, and 2 - 5 at 0.
    EXPECT_EQ(DB::StarRankingActivity->Level, 24);
    DB::StarRankingActivity->Level = 2;
    DB::StarRankingActivity->ModifyLevel(-5);
    EXPECT_EQ(DB::StarRankingActivity->Level, 0);
    // With the fixture's bounds of 3 and 8, 3 still moves up, 5 stays and 8 already moves down.
    EXPECT_EQ(player::StarRankingActivity::DanGradingConditionBy(3), 1);
    EXPECT_EQ(player::StarRankingActivity::DanGradingConditionBy(5), 0);
    EXPECT_EQ(player::StarRankingActivity::DanGradingConditionBy(8), -1);
}

TEST_F(ModuleLogicTest, TheUserChestAndPassFollowTheirRules) {
    DB::User->AddMonthIssueSumStar(3);
    // Until MonthIssue is set the stars belong to no issue, and no entry may be made for them.
    EXPECT_TRUE(DB::User->MonthIssueSumStar_.Get().empty());
    DB::User->MonthIssue = "2027Y01M";
    DB::User->AddMonthIssueSumStar(3);
    EXPECT_EQ(DB::User->GetMonthIssueSumStar("2027Y01M"), 3);
    const std::vector<int> prices{100, 200, 300};
    EXPECT_EQ(DB::User->GetGoldReviveNeedGold(prices), 100);
    // Five revives would ask for a sixth price; past the end of the list the last one, 300, goes
    // on being used.
    DB::User->UseGoldReviveNumberTimes = 5;
    EXPECT_EQ(DB::User->GetGoldReviveNeedGold(prices), 300);

    DataCfg::cfgModelChests.push_back({1, 30, ""});
    DB::Chest->Id = 1;
    DB::Chest->Num = 28;
    // The chest holds 30, so 28 + 5 stops there, and a full chest takes no further star.
    DB::Chest->AddStar(5, false);
    EXPECT_EQ(DB::Chest->Num, 30);
    DB::Chest->AddStar(1, false);
    EXPECT_EQ(DB::Chest->Num, 30);

    DB::RoyalPassActivity->SaveScore("s1", 10);
    EXPECT_EQ(DB::RoyalPassActivity->SaveScore("s1", 5), 15);
    DB::MonthRankingActivity->RewardCfgGroupId = 1;
    // Indexing is enough to create an empty group. With groups 1 and 2 present, two updates go
    // from 1 to 2 and back round to 1.
    DataCfg::cfgMonthRankingActivityRewardGroups[1];
    DataCfg::cfgMonthRankingActivityRewardGroups[2];
    DB::MonthRankingActivity->UpdateRewardCfgGroupId();
    DB::MonthRankingActivity->UpdateRewardCfgGroupId();
    EXPECT_EQ(DB::MonthRankingActivity->RewardCfgGroupId, 1);
}

TEST_F(ModuleLogicTest, TheFirstLoginCountsForExactlyADay) {
    DB::Track->SetFristLoginTime();
    Sleep(86'400.0);
    EXPECT_TRUE(DB::Track->IsIn24Hour());
    // The limit itself is included: 86,400 seconds still count, 86,401 do not.
    Sleep(1.0);
    EXPECT_FALSE(DB::Track->IsIn24Hour());
}

// Mend: the mail hooks walked the map that had just been reset, so stored mails survived a sign-out.
TEST_F(ModuleLogicTest, MailsAreStoredOneByOneAndClearedWithTheAccount) {
    // Sets up the tables' queues for this account, which the QueueText check below reads.
    server.Login("u1");
    mail::MailData ordinary;
    ordinary.Id = "m1";
    DB::Mail->Save("m1", ordinary);
    DB::Mail->Save("m1", ordinary);
    mail::MailData other = ordinary;
    other.Type = 2;
    DB::Mail->Save("m2", other);
    // Saving m1 twice lists it once, and m2, whose Type is 2, does not enter this list.
    EXPECT_EQ(DB::Mail->MailIds.Get(), std::vector<std::string>{"m1"});
    EXPECT_TRUE(Store().Has("Mail.mails.m1"));
    EXPECT_NE(server.Table("Mail").QueueText().find("mails.m1"), std::string::npos);

    // Empties the memory first, so that finding m1 after the read proves it came from the store.
    server.Table("Mail").InitLocalData();
    server.Table("Mail").ReadLocalData();
    EXPECT_TRUE(DB::Mail->GetMail("m1").has_value());
    // Memory is empty again here, so the deletion has to find the mail's key in the store itself.
    server.Table("Mail").InitLocalData();
    server.Table("Mail").DelLocalData();
    EXPECT_FALSE(Store().Has("Mail.mails.m1"));
}

TEST_F(ModuleLogicTest, TheAccountCopiesALoginAndKeepsAChosenName) {
    DB::Account->Name = "Ann";
    player::LoginResult login{"t0k", "a@b.c", "", "google", "u9", "x9", ""};
    // The ids and the token come from the login and the device id from the second argument, while
    // the name set above must survive.
    DB::Account->RefreshAccount(&login, "device-1");
    EXPECT_EQ(DB::Account->Name.Get(), "Ann");
    EXPECT_EQ(DB::Account->Userid.Get(), "u9");
    EXPECT_EQ(DB::Account->Uid.Get(), "x9");
    EXPECT_EQ(DB::Account->Deviceid.Get(), "device-1");
    EXPECT_EQ(DB::Account->Token.Get(), "t0k");
}

}  // namespace
}  // namespace zindora::test
