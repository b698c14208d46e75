/*
 * Checks that the saved player modules, the local key-value store and each table's upload queue
 * agree. A test changes a field through DB, then compares what reached the store under
 * "Table.field" with what the table's queue holds. Changes join a queue only after Login, so tests
 * that look at queued entries log in first. The way back is tested too, by putting values into the
 * store or a download and reading the module afterwards.
 */
#include <nlohmann/json.hpp>

#include "unit/data/data_fixture.h"

namespace zindora::test {
namespace {

class PlayerTablesTest : public DataTest {};

TEST_F(PlayerTablesTest, FreshModulesHoldTheirStartValues) {
    // Every start value checked here differs from plain zero, false or empty, so a field that lost
    // its initialiser would show.
    EXPECT_EQ(DB::User->Newlv, -1);
    EXPECT_EQ(DB::User->DynamicDifficultyPoints, -1);
    EXPECT_EQ(DB::User->CurrentLevelFirstFailedModelProportion, -1.0f);
    EXPECT_EQ(DB::User->LvMedal, 1);
    EXPECT_EQ(DB::User->ChestModelProbability, 100);
    EXPECT_TRUE(DB::User->BMusic && DB::User->BSound && DB::User->BVibrate);
    EXPECT_EQ(DB::Track->TeamPosition.Get(), "Player");
    EXPECT_EQ(DB::Track->LastTaskID, -1);
    EXPECT_EQ(DB::House3DTask->CurHouse3DTaskIDs.Get(), std::vector<int>{1});
    EXPECT_EQ(DB::CardSystem->CardBoxRandomGroupType, -1);
    EXPECT_EQ(DB::PropIceBreakingGift->AfterShowPassLevelCount, -1);
    EXPECT_EQ(DB::PropIceBreakingGift->PaidGiftType, 1);
    EXPECT_TRUE(DB::StarRankingActivity->IsReceived && DB::StarRankingActivity->IsCanReceive);
    EXPECT_EQ(DB::MonthRankingActivity->RewardCfgGroupId, 1);
    EXPECT_EQ(DB::ShortBattlePass->Data.Get().Grade, 1);
    // The size and both ends pin the table list, so adding a table or moving the first or last one
    // means changing these lines.
    EXPECT_EQ(server.DictCls().size(), 31U);
    EXPECT_EQ(server.DictCls().front()->GetName(), "Account");
    EXPECT_EQ(server.DictCls().back()->GetName(), "VictoriesActivity");
}

TEST_F(PlayerTablesTest, ASetterSavesOnlyAChangeAndQueuesOnlyWhileLoggedIn) {
    // Maxlv already holds 0, so this assignment is no change and must leave no key behind.
    DB::User->Maxlv = 0;
    EXPECT_FALSE(Store().Has("User.maxlv"));
    DB::User->Maxlv = 4;
    EXPECT_EQ(Store().GetInt("User.maxlv"), 4);
    // Nobody is logged in yet: the 4 reaches the store but not the queue, and so the queue after
    // the login holds the 5 alone.
    EXPECT_EQ(server.Table("User").QueueCount(), 0U);

    server.Login("u1");
    DB::User->Maxlv = 5;
    EXPECT_EQ(server.Table("User").QueueText(), R"([{"code":0,"msg":null,"data":{"maxlv":5}}])");
    DB::User->Curlv = 9;
    // Curlv leaves no key in the store, unlike Maxlv. The queue itself is stored under the user's
    // id and the table's name, and must equal the one in memory after each change.
    EXPECT_FALSE(Store().Has("User.curlv"));
    EXPECT_EQ(Store().GetString("DispatchQueueStorage.u1.User"), server.Table("User").QueueText());
}

TEST_F(PlayerTablesTest, AnEntrySaveWritesTheWholeMapAndQueuesTheEntry) {
    server.Login("u1");
    DB::Achieve->ReachDatas.Set("5", 1);
    DB::Achieve->ReachDatas.Set("7", 3);
    // The store gets the whole map under one key, while the queue names each entry by a dotted
    // key, so an upload need not repeat entries that did not change.
    EXPECT_EQ(Store().GetString("Achieve.reachDatas"), R"({"5":1,"7":3})");
    EXPECT_EQ(server.Table("Achieve").QueueText(),
              R"([{"code":0,"msg":null,"data":{"reachDatas.5":1,"reachDatas.7":3}}])");

    DB::CardSystem->Cards.Set(12, 3);
    EXPECT_EQ(Store().GetString("CardSystem.cards"), R"({"12":3})");
    EXPECT_NE(server.Table("CardSystem").QueueText().find("cards.12"), std::string::npos);

    // EnergyMails is a local matter: it is stored, but queues nothing even with a user logged in.
    DB::Mail->EnergyMails.Set("g1", {});
    EXPECT_TRUE(Store().Has("Mail.energyMails"));
    EXPECT_EQ(server.Table("Mail").QueueCount(), 0U);
}

TEST_F(PlayerTablesTest, ForcedAndDottedSavesFollowTheirKeys) {
    server.Login("u1");
    auto& bag = server.Table("Bag");
    // A dotted key is stored under just that key; no "Bag.prop" is written for the whole.
    bag.SaveForced("prop.Money", Json(120));
    EXPECT_EQ(Store().GetInt("Bag.prop.Money"), 120);
    EXPECT_FALSE(Store().Has("Bag.prop"));
    EXPECT_NE(bag.QueueText().find(R"("prop.Money":120)"), std::string::npos);

    auto& user = server.Table("User");
    // A dotted key whose first part names no field queues nothing and does not throw. The same
    // unknown name without a dot throws.
    user.Save("nothing.7", Json(3));
    EXPECT_EQ(user.QueueCount(), 0U);
    EXPECT_THROW(user.Save("nothing", Json(3)), Error);
}

TEST_F(PlayerTablesTest, LocalDataReadsBackByTypeAndClearingKeepsPermanentFields) {
    // Flags are stored as integers and 2 does not read as true. Text that is not JSON leaves its
    // map empty instead of stopping the read.
    Store().SetInt("User.bSound", 2);
    Store().SetInt("User.isUseMagnet", 1);
    Store().SetString("User.lvTimeData", "{not json");
    Store().SetString("User.MonthIssueSumStar", R"({"2026Y12M":7})");
    Store().SetInt("User.maxlv", 12);
    server.Table("User").ReadLocalData();
    EXPECT_FALSE(DB::User->BSound);
    EXPECT_TRUE(DB::User->IsUseMagnet);
    EXPECT_TRUE(DB::User->LvTimeData.Get().empty());
    EXPECT_EQ(DB::User->GetMonthIssueSumStar("2026Y12M"), 7);
    EXPECT_EQ(DB::User->Maxlv, 12);

    DB::User->BMusic = false;
    server.Table("User").DelLocalData();
    EXPECT_FALSE(Store().Has("User.maxlv"));
    EXPECT_TRUE(Store().Has("User.bMusic"));
}

TEST_F(PlayerTablesTest, ListTwinsSaveAsToldAndFollowTheFieldsList) {
    // The false tells Add not to save, so the 4 lives in memory only. Assigning an element does
    // save, and writes the whole list: [6].
    DB::Bag->Medal.Add(4, false);
    EXPECT_FALSE(Store().Has("Bag.medal"));
    DB::Bag->Medal[0] = 6;
    EXPECT_EQ(Store().GetString("Bag.medal"), "[6]");
    // The list twin must show the downloaded elements: removing the first of 1, 2, 3 saves [2,3],
    // and index 7 then lies outside the two that are left.
    server.Table("Bag").ReadRemoteData(R"({"medal":[1,2,3]})");
    EXPECT_EQ(DB::Bag->Medal.Count(), 3);
    DB::Bag->Medal.RemoveAt(0);
    EXPECT_EQ(Store().GetString("Bag.medal"), "[2,3]");
    EXPECT_THROW(DB::Bag->Medal.RemoveAt(7), Error);
}

TEST_F(PlayerTablesTest, AModuleWithoutATableSavesNothing) {
    // Create gives a module apart from the one behind DB::Account. Without a table its made-up
    // name has nowhere to go: "Player" and 8 more characters, 14 in all.
    const auto candidate = server.Table("Account").Create();
    auto& account = static_cast<player::Account&>(*candidate);
    const std::string name = account.GetName();
    EXPECT_TRUE(name.starts_with("Player"));
    EXPECT_EQ(name.size(), 14U);
    EXPECT_FALSE(Store().Has("Account.defaultName"));
    EXPECT_EQ(DB::Account->GetName(), DB::Account->GetName());
    EXPECT_TRUE(Store().Has("Account.defaultName"));
}

TEST_F(PlayerTablesTest, SetDataAndUploadsTakeOnlyRemoteFieldsWhileJsonTakesAll) {
    server.Login("u1");
    DB::TreasureHuntActivity->SaveScore("t1", "i1", 10);
    // SaveScore adds to the score held under both keys and returns the sum, 10 + 5 = 15.
    EXPECT_EQ(DB::TreasureHuntActivity->SaveScore("t1", "i1", 5), 15);
    EXPECT_NE(server.Table("TreasureHuntActivity").QueueText().find(R"("allScores.t1.i1":15)"),
              std::string::npos);
    EXPECT_EQ(Store().GetString("TreasureHuntActivity.allScores"), R"({"t1":{"i1":15}})");

    Json copy;
    DB::TreasureHuntActivity->ToJson(copy);
    EXPECT_TRUE(copy.contains("allScores"));
    server.Table("TreasureHuntActivity").UploadDataAllToRemote();
    const std::string queued = server.Table("TreasureHuntActivity").QueueText();
    // The quote and colon after the name matter: "allScores.t1.i1" was queued above and would
    // match a search for the bare name.
    EXPECT_EQ(queued.find(R"("allScores":)"), std::string::npos);
    EXPECT_EQ(queued.find(R"("membersInfo":)"), std::string::npos);
    EXPECT_NE(queued.find(R"("teamId":)"), std::string::npos);
}

// Ticks and date-times exceed a double's exact range, so a value that passed through one would lose
// its last digits.
TEST_F(PlayerTablesTest, TicksKeepEveryDigitThroughTheSaveTheQueueAndADownload) {
    constexpr std::int64_t kTicks = 638712345678901237;
    auto& track = server.Table("Track");
    track.ReadRemoteData(R"({"fristloginTimeTicks":638712345678901237})");
    EXPECT_EQ(DB::Track->FristloginTimeTicks.Get(), kTicks);

    server.Login("u1");
    // Doubles of this size lie 128 apart, so a step of 2 is lost by any detour through one.
    DB::Track->FristloginTimeTicks = kTicks + 2;
    EXPECT_NE(track.QueueText().find(R"("fristloginTimeTicks":638712345678901239)"), std::string::npos);
    DB::GiftStalls->RefreshTime = DateTime(kTicks);
    // Both modules are set up anew before they read, so the values checked below come from the
    // store.
    track.InitLocalData();
    server.Table("GiftStalls").InitLocalData();
    track.ReadLocalData();
    server.Table("GiftStalls").ReadLocalData();
    EXPECT_EQ(DB::Track->FristloginTimeTicks.Get(), kTicks + 2);
    EXPECT_EQ(DB::GiftStalls->RefreshTime.Get().Ticks(), kTicks);
    DB::Track->SetFristLoginTime();
    EXPECT_EQ(DB::Track->fristLoginTime.Ticks(), kTicks + 2);

    // Unlike a number, a count of ticks saves again when set to what it holds.
    Store().Delete("Track.fristloginTimeTicks");
    DB::Track->FristloginTimeTicks = kTicks + 2;
    EXPECT_TRUE(Store().Has("Track.fristloginTimeTicks"));
}

}  // namespace
}  // namespace zindora::test
