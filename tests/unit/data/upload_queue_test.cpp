/*
 * Follows a change from its field through the table's upload queue to the server's answer. While a
 * user is logged in, changes gather in an entry, which is posted some three seconds later; Answer
 * then plays the server's reply. Success removes the entry, and failure keeps it for another try
 * after a growing wait. The queue is also stored under the user's id, which carries it over
 * sign-outs, changes of user and restarts, and downloads are merged beneath it.
 */
#include <nlohmann/json.hpp>

#include "data/sync/data_manager.h"
#include "unit/data/data_fixture.h"

namespace zindora::test {
namespace {

class UploadQueueTest : public DataTest {
public:
    // Changes made without a user are not queued, so each test begins logged in.
    UploadQueueTest() { server.Login("u1"); }

    AssembleTable& user = server.Table("User");
};

TEST_F(UploadQueueTest, ChangesOfThreeSecondsTravelInOnePost) {
    DB::User->Maxlv = 1;
    // The wait counts from the first change: nothing is posted at 2.5 s, and at 3.5 s one post
    // carries both. Had the second change begun the wait again, the post would come at 4 s.
    Run(1.0);
    DB::User->SumStar = 3;
    Run(1.5);
    EXPECT_TRUE(server.open.empty());
    Run(1.0);
    ASSERT_EQ(server.open.size(), 1U);
    // The post puts the table's name before each key; the queue's entries leave it out.
    EXPECT_EQ(server.open[0].body, R"({"User.maxlv":1,"User.sumStar":3})");
    server.Answer(true);
    EXPECT_EQ(user.QueueCount(), 0U);
    EXPECT_EQ(Store().GetString("DispatchQueueStorage.u1.User"), "[]");
}

TEST_F(UploadQueueTest, AFailedPostWaitsTenTwentyFortySecondsAndASuccessResetsTheWait) {
    DB::User->Maxlv = 1;
    Run(3.1);
    // Each wait is bounded from both sides. For 10 s, no post is open at 9.7 s and one is at 10.2
    // s; that one is then failed by the next round.
    for (const double wait : {10.0, 20.0, 40.0}) {
        server.Answer(false);
        Run(wait - 0.3);
        EXPECT_TRUE(server.open.empty()) << wait;
        Run(0.5);
        ASSERT_EQ(server.open.size(), 1U) << wait;
    }
    // The success puts the wait back to 10 s, so the next failure is tried again before 10.2 s and
    // not after 40 s or more.
    server.Answer(true);
    DB::User->Maxlv = 2;
    Run(3.1);
    server.Answer(false);
    Run(9.7);
    EXPECT_TRUE(server.open.empty());
    Run(0.5);
    EXPECT_EQ(server.open.size(), 1U);
}

TEST_F(UploadQueueTest, AChangeDuringARetryOpensASecondEntryThatGrows) {
    DB::User->Maxlv = 1;
    Run(3.1);
    server.Answer(false);
    // The entry that was posted stays as it was sent. The new level opens a second entry, and
    // SumStar joins that one.
    DB::User->Maxlv = 2;
    DB::User->SumStar = 9;
    EXPECT_EQ(user.QueueText(), R"([{"code":0,"msg":null,"data":{"maxlv":1}},)"
                                R"({"code":0,"msg":null,"data":{"maxlv":2,"sumStar":9}}])");
}

// Mend: a sign-out while a failed post waits left the drain marked as running for good.
TEST_F(UploadQueueTest, SigningOutDuringARetryEndsTheDrainSoTheNextLoginUploads) {
    DB::User->Maxlv = 1;
    Run(3.1);
    server.Answer(false);
    // The sign-out stops the retry but keeps the entry: 30 s, well past the 10 s wait, bring no
    // post, and after the next login the entry goes out at once.
    server.Logout();
    EXPECT_FALSE(user.IsDraining());
    Run(30.0);
    EXPECT_TRUE(server.open.empty());
    server.Login("u1");
    user.DequeueEnabled();
    ASSERT_EQ(server.open.size(), 1U);
    EXPECT_EQ(server.open[0].body, R"({"User.maxlv":1})");
}

// Mend: a login during a post swapped the queue, and the post's success removed another entry.
TEST_F(UploadQueueTest, APostThatOutlivesItsQueueRemovesNothingOfTheNewOne) {
    DB::User->Maxlv = 1;
    Run(3.1);
    ASSERT_EQ(server.open.size(), 1U);
    // The post of u1 is still open when u2 takes over, so its success arrives while the queue
    // belongs to u2. It may remove neither u2's change nor u1's stored entry, which u1 finds again
    // at the next login.
    server.Login("u2");
    DB::User->Maxlv = 7;
    server.Answer(true);
    EXPECT_NE(user.QueueText().find(R"("maxlv":7)"), std::string::npos);
    EXPECT_EQ(Store().GetString("DispatchQueueStorage.u1.User"),
              R"([{"code":0,"msg":null,"data":{"maxlv":1}}])");
    server.Login("u1");
    EXPECT_EQ(user.QueueCount(), 1U);
}

// Mend: a key written again kept its first place, so a later part lost to an earlier whole.
TEST_F(UploadQueueTest, ARewrittenKeyMovesToTheEnd) {
    auto& bag = server.Table("Bag");
    // Order decides the merge, since later keys are laid over earlier ones. The 9 must come after
    // the whole "prop" with its 7; the result takes Money from the last key and Star from the
    // whole.
    bag.Send("prop.Money", Json(5));
    bag.Send("prop", Json::parse(R"({"Money":7,"Star":1})"));
    bag.Send("prop.Money", Json(9));
    EXPECT_EQ(bag.QueueText(),
              R"([{"code":0,"msg":null,"data":{"prop":{"Money":7,"Star":1},"prop.Money":9}}])");
    EXPECT_EQ(bag.GetRemoteDataToString(R"({"prop":{"Money":1}})"), R"({"prop":{"Money":9,"Star":1}})");
}

TEST_F(UploadQueueTest, TheQueueLiesOverTheServersCopy) {
    DB::User->Maxlv = 12;
    DB::Achieve->ReachDatas.Set("7", 3);
    server.Table("Bag").Send("prop.Money", Json(1));
    server.Table("Bag").Send("prop.Energy", Json(2));
    // Queued values win and the server's other fields pass through: 12 replaces 10, and lastlv
    // stays 4.
    EXPECT_EQ(user.GetRemoteDataToString(R"({"maxlv":10,"lastlv":4})"), R"({"maxlv":12,"lastlv":4})");
    // A dotted key adds its entry to the server's map instead of replacing the map, and below it
    // builds "prop" where the server has none.
    EXPECT_EQ(server.Table("Achieve").GetRemoteDataToString(R"({"reachDatas":{"5":1}})"),
              R"({"reachDatas":{"5":1,"7":3}})");
    EXPECT_EQ(server.Table("Bag").GetRemoteDataToString("{}"), R"({"prop":{"Money":1,"Energy":2}})");
}

// Mend: the start-up download changed memory only, so a restart lost the restored fields.
TEST_F(UploadQueueTest, ADownloadMergesUnderQueuedChangesAndIsSaved) {
    DB::User->Newlv = 3;
    DB::User->BMusic = false;
    // A table may arrive as JSON text or as an object, and one that cannot be read must not keep
    // the others from loading.
    const Json document = {{"User", R"({"maxlv":20,"sumStar":5,"bMusic":true})"},
                           {"Bag", {{"prop", {{"Money", 40}}}}},
                           {"Chest", "not json"}};
    server.LoadRemoteData(document);
    // Newlv is not in the download and keeps its 3, Lastlv is in neither place and reads 0, and
    // BMusic keeps the player's false against the server's true.
    EXPECT_EQ(DB::User->Maxlv, 20);
    EXPECT_EQ(DB::User->Newlv, 3);
    EXPECT_EQ(DB::User->Lastlv, 0);
    EXPECT_FALSE(DB::User->BMusic);
    EXPECT_EQ(DB::Bag->GetProp(PropID::Money), 40);
    EXPECT_EQ(DB::Bag->GetProp(PropID::Energy), 0);
    EXPECT_EQ(Store().GetInt("User.sumStar"), 5);
    EXPECT_EQ(Store().GetInt("Bag.prop.Money"), 40);
}

TEST_F(UploadQueueTest, APostAnswerCountsOnlyAsTheEnvelopeSays) {
    struct Case {
        HttpOutcome outcome;
        int status;
        std::string body;
        bool success;
    };
    const std::vector<Case> cases = {
        {HttpOutcome::Finished, 500, R"({"code":1})", false},
        {HttpOutcome::Finished, 200, R"({"code":0})", false},
        {HttpOutcome::Finished, 200, R"({"code":1,"msg":"ok"})", true},
        {HttpOutcome::Finished, 200, "<html>", false},
        {HttpOutcome::Finished, 200, "", false},
        {HttpOutcome::Aborted, 0, "", false},
    };
    for (const Case& c : cases) {
        HttpResult result;
        result.outcome = c.outcome;
        result.status = c.status;
        result.body = c.body;
        // A result that Classify refuses reaches ReadEnvelope as null. Of these cases only status
        // 200 with code 1 counts; code 1 under status 500 does not.
        const HttpResult* passed = HttpManager::Classify(result) ? &result : nullptr;
        EXPECT_EQ(DataManager::ReadEnvelope(passed).has_value(), c.success) << c.status << " " << c.body;
    }
    DataInfo entry;
    entry.data = JsonDoc(Json{{"reachDatas.7", 3}});
    EXPECT_EQ(DataManager::PostBody("Achieve", entry), R"({"Achieve.reachDatas.7":3})");
}

TEST_F(UploadQueueTest, SavedQueuesArePostedAfterARestartOnceTheDrainIsEnabled) {
    DB::User->Maxlv = 1;
    // Runs a frame first, so that the queue is on disk before the restart.
    Frame();
    Restart();
    FakeDataServer again;
    DB::Init(again);
    again.Login("u1");
    EXPECT_EQ(again.Table("User").QueueCount(), 1U);
    // The login brings the queue back but posts nothing, even after more than the usual three
    // seconds. DequeueEnabled then posts without a further wait.
    Run(5.0);
    EXPECT_TRUE(again.open.empty());
    again.Table("User").DequeueEnabled();
    ASSERT_EQ(again.open.size(), 1U);
    EXPECT_EQ(again.open[0].body, R"({"User.maxlv":1})");
}

}  // namespace
}  // namespace zindora::test
