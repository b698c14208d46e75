/*
 * Checks how the data read at the end of a login is reconciled with what the player already has on
 * the device. Each case fills some local tables, hands a parsed cloud object to
 * LoginFinishReadData and reads the same tables back. Between them the cases cover a merge, a
 * takeover by the cloud copy and a table that cannot be read.
 */
#include <nlohmann/json.hpp>

#include "data/player/db.h"
#include "engine/storage/key_value_store.h"
#include "game/account/login_finish_listen.h"
#include "game/account/platform_type.h"
#include "unit/game/account/account_fixture.h"

namespace zindora::test {
namespace {

mail::MailData SystemMail(const std::string& id) {
    mail::MailData mail;
    mail.Id = id;
    mail.Type = static_cast<int>(mail::MailType::System);
    return mail;
}

TEST_F(AccountTest, AGuestMergeKeepsTheLargerProgressAndWhatTheCloudNeverHeld) {
    DB::User->Maxlv = 12;
    DB::Bag->SetProp("Money", 80);
    DB::User->AdFree = false;
    DB::UserLevelReward->UserScore = 40;
    DB::Other->LuckyPrizeKind.Set({3, 4});
    DB::Mail->Save("m1", SystemMail("m1"));
    const Json cloud = ParseJson(R"({
        "User": {"maxlv": 20, "adFree": true},
        "Bag": {"prop": {"Money": 50, "Hint": 9}},
        "UserLevelReward": {"userLevel": 3},
        "Other": {"pigBankGold": 7},
        "Mail": {"mailIds": ["m2"], "mails": {"m2": {"Id": "m2", "Type": 0}}}
    })");

    // Money is 80 here and 50 in the cloud, so 80 stays, while Hint exists only in the cloud and
    // comes in as 9. The merge goes field by field: UserLevel arrives from the cloud and
    // UserScore, which it lacks, remains 40.
    listen->LoginFinishReadData(cloud);

    EXPECT_EQ(DB::User->Maxlv.Get(), 20);
    EXPECT_TRUE(DB::User->AdFree.Get());
    EXPECT_EQ(DB::Bag->GetProp(PropID::Money), 80);
    EXPECT_EQ(DB::Bag->GetProp(PropID::Hint), 9);
    EXPECT_EQ(DB::UserLevelReward->UserLevel.Get(), 3);
    EXPECT_EQ(DB::UserLevelReward->UserScore.Get(), 40);
    EXPECT_EQ(DB::Other->LuckyPrizeKind.Get(), (std::vector<int>{3, 4}));
    EXPECT_EQ(DB::Other->PigBankGold.Get(), 7);
    // The comparison is ordered: the local id comes before the one the cloud adds.
    EXPECT_EQ(DB::Mail->MailIds.Get(), (std::vector<std::string>{"m1", "m2"}));
    EXPECT_TRUE(DB::Mail->Mails.Contains("m2"));
    EXPECT_EQ(guestLogin, (std::vector{account::GuestLoginState::Success}));
}

TEST_F(AccountTest, TakingTheCloudCopyBringsTheHuntScoresAndResetsWhatTheCloudLacks) {
    DB::Bag->SetProp("Hint", 9);
    DB::Chest->Num = 4;
    const Json cloud = ParseJson(R"({
        "User": {"maxlv": 4},
        "Bag": {"prop": {"Money": 50}},
        "TreasureHuntActivity": {"issue": "7", "allScores": {"team1": {"7": 35}}}
    })");

    listen->LoginFinishReadData(cloud);

    EXPECT_EQ(DB::User->Maxlv.Get(), 4);
    EXPECT_EQ(DB::TreasureHuntActivity->GetScore("team1", "7"), 35);
    // The scores must reach the key-value store too, not just the table in memory. A missing key
    // reads as empty text and fails the check.
    EXPECT_NE(KeyValueStore::Get().GetString("TreasureHuntActivity.allScores").value_or("").find("35"),
              std::string::npos);
    // The bag came whole from the cloud, and the chest, which the cloud did not have, starts over.
    EXPECT_EQ(DB::Bag->GetProp(PropID::Money), 50);
    EXPECT_EQ(DB::Bag->GetProp(PropID::Hint), 0);
    EXPECT_EQ(DB::Chest->Num.Get(), 0);
}

TEST_F(AccountTest, AnUnreadableCloudTableKeepsItsLocalValuesAndTheRestGoesOn) {
    DB::Chest->Num = 4;
    // A text where a number belongs spoils only Chest, which keeps its 4 instead of starting over
    // as an absent table does.
    listen->LoginFinishReadData(ParseJson(R"({"User": {"maxlv": 6}, "Chest": {"num": "many"}})"));
    EXPECT_EQ(DB::User->Maxlv.Get(), 6);
    EXPECT_EQ(DB::Chest->Num.Get(), 4);
}

}  // namespace
}  // namespace zindora::test
