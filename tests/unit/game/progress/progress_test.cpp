/*
 * Covers the player's long-term progress: user level, reward flight, medals, achievements and
 * festivals. Tests fill the static design tables by hand, change the player's DB tables, then
 * drive the managers directly or through events on the bus. The managers are shared instances, so
 * the common fixture tears them down together with the tables, the bus and the scene state after
 * each test. The last test stands apart and builds the shipped screen templates.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/game.h"
#include "data/design/data_cfg.h"
#include "data/design/small_consts.h"
#include "data/player/db.h"
#include "engine/core/assets.h"
#include "engine/core/date_text.h"
#include "engine/scene/node.h"
#include "engine/scene/template_library.h"
#include "engine/scene/world.h"
#include "framework/bus/dispatcher_mgr.h"
#include "framework/scenes/scene_mgr.h"
#include "game/achievements/achive_mgr.h"
#include "game/festival/festival_mgr.h"
#include "game/medals/medal_mgr.h"
#include "game/rewards/rewarded_video.h"
#include "game/user_level/prop_fly_item.h"
#include "game/user_level/use_level_reward_dialog.h"
#include "game/user_level/user_level_reward_manager.h"
#include "unit/data/data_fixture.h"

namespace zindora::test {
namespace {

using achievements::AchiveMgr;
using achievements::AchiveStatus;
using festival::FestivalMgr;
using medals::MedalMgr;
using medals::MedalType;
using user_level::PropFlyItem;
using user_level::UserLevelRewardManager;

/// The player's tables on a fake server, with the design tables each test fills and empties.
class ProgressTest : public DataTest {
public:
    ProgressTest() {
        // The design tables are static, so each test starts from empty ones and adds just the rows
        // it needs.
        DataCfg::Clear();
        SceneMgr::tfTopRoot = &GetEngine().Tree().Root().AddChild("Top");
        // Stage 1 switches the user level on, a triple is worth 10 points, and the level-up stage
        // lasts 5 seconds.
        cfgUserLevel_const::FunctionStage = 1;
        cfgUserLevel_const::HighScore = 10;
        cfgUserLevel_const::LevelUpCD = 5;
    }
    ~ProgressTest() override {
        // The managers outlive the test and may still have listeners on the bus, so they are
        // destroyed here, along with the constants going back to zero, to keep later tests
        // independent.
        UserLevelRewardManager::I().Destroy();
        AchiveMgr::I().Destroy();
        MedalMgr::I().Destroy();
        FestivalMgr::I().Destroy();
        DispatcherMgr::Clear();
        DataCfg::Clear();
        SceneMgr::Reset();
        cfgUserLevel_const::FunctionStage = 0;
        cfgUserLevel_const::HighScore = 0;
        cfgUserLevel_const::LevelUpCD = 0;
    }

    static void UserLevelRows(const std::vector<std::pair<int, cfgUserLevel>>& rows) {
        // The map key is the row's own key, which NextLevelId stores; it is not the level in
        // UserLevelId.
        for (const auto& [key, row] : rows) DataCfg::cfgUserLevels[key] = row;
    }
};

// --- the user level -------------------------------------------------------------------------------

TEST_F(ProgressTest, TheFourthTripleOfTenReachesThirtyFiveAndTheRestIsLost) {
    UserLevelRows({{1, {.UserLevelId = 1, .Rewards = "0|50", .NeedScore = 35}},
                   {2, {.UserLevelId = -1, .Rewards = "10|1", .NeedScore = 90}}});
    auto& mgr = UserLevelRewardManager::I();
    mgr.InitDate();
    std::vector<bool> ups;
    // The score runs 10, 20, 30, 40 against a need of 35, so the fourth triple is the first to
    // pass. The 5 points left over are not carried into the next level.
    for (int triple = 0; triple < 4; ++triple) {
        mgr.AddScore();
        ups.push_back(mgr.CheckLevelUp());
    }
    EXPECT_EQ(ups, (std::vector<bool>{false, false, false, true}));
    int continued = 0;
    mgr.LevelUp(Unowned([&continued] { ++continued; }));
    EXPECT_EQ(continued, 1) << "with no bar to present it, the fuse goes on at once";
    EXPECT_EQ(DB::UserLevelReward->UserLevel, 1);
    EXPECT_EQ(DB::UserLevelReward->UserScore, 0);
    // NextLevelId has already moved on to row 2, yet RewardInfo still names the reward of the
    // level just reached.
    EXPECT_EQ(mgr.RewardInfo(), "0|50");
    EXPECT_EQ(DB::UserLevelReward->NextLevelId, 2) << "the pool pays the level that has no row of its own";
}

TEST_F(ProgressTest, FixedLevelsPayTheirRowsAndTheOthersDrawFromThePool) {
    // Rows with a UserLevelId above 0 belong to that level, and -1 puts a row in the pool. Keys 10
    // to 12 are fixed and 20 to 22 are pool rows, so a stored key tells which kind was chosen.
    UserLevelRows({{10, {.UserLevelId = 1, .Rewards = "0|10", .NeedScore = 10}},
                   {11, {.UserLevelId = 2, .Rewards = "0|20", .NeedScore = 10}},
                   {12, {.UserLevelId = 5, .Rewards = "0|50", .NeedScore = 10}},
                   {20, {.UserLevelId = -1, .Rewards = "10|1", .NeedScore = 10}},
                   {21, {.UserLevelId = -1, .Rewards = "11|1", .NeedScore = 10}},
                   {22, {.UserLevelId = -1, .Rewards = "14|1", .NeedScore = 10}}});
    auto& mgr = UserLevelRewardManager::I();
    mgr.InitDate();
    std::vector<int> paid;
    for (int level = 1; level <= 6; ++level) {
        // The key is noted before the level-up replaces it, so paid[0] is the row for level 1. A
        // need of 10 makes one triple enough for each level.
        paid.push_back(DB::UserLevelReward->NextLevelId);
        mgr.AddScore();
        ASSERT_TRUE(mgr.CheckLevelUp());
        mgr.LevelUp(nullptr);
    }
    EXPECT_EQ(paid[0], 10);
    EXPECT_EQ(paid[1], 11);
    EXPECT_EQ(paid[4], 12);
    // These are positions in paid, standing for levels 3, 4 and 6, which have no row of their own.
    // The draw is random, so only membership of the pool is checked.
    for (const int level : {2, 3, 5}) EXPECT_GE(paid[static_cast<std::size_t>(level)], 20) << level;
}

TEST_F(ProgressTest, TheDrawnRowSurvivesARestartAndFollowsTheAccount) {
    UserLevelRows({{1, {.UserLevelId = -1, .Rewards = "0|10", .NeedScore = 10}},
                   {2, {.UserLevelId = -1, .Rewards = "0|20", .NeedScore = 20}}});
    // Both rows are in the pool, so their different needs of 10 and 20 show which one the manager
    // holds. The key must be stored before InitDate, which would otherwise have to draw one.
    DB::UserLevelReward->NextLevelId = 2;
    auto& mgr = UserLevelRewardManager::I();
    mgr.InitDate();
    // From here on the manager rereads the stored key when Update_Account is emitted.
    mgr.ListenAccount();
    ASSERT_TRUE(mgr.NextLevelInfo());
    EXPECT_EQ(mgr.NextLevelInfo()->NeedScore, 20) << "the saved row is kept, not drawn again";
    // A cloud save brings another row; the manager follows it without a restart.
    DB::UserLevelReward->NextLevelId = 1;
    DispatcherMgr::Emit("Update_Account");
    EXPECT_EQ(mgr.NextLevelInfo()->NeedScore, 10);
    // A saved key the table no longer holds is drawn afresh.
    DB::UserLevelReward->NextLevelId = 99;
    DispatcherMgr::Emit("Update_Account");
    EXPECT_NE(DB::UserLevelReward->NextLevelId, 99);
}

TEST_F(ProgressTest, SwitchedOffTheUserLevelCountsNothing) {
    // Set after the fixture's constructor, this turns the feature off. The row needs a single
    // point, so one counted triple would already give a level.
    cfgUserLevel_const::FunctionStage = 0;
    UserLevelRows({{1, {.UserLevelId = 1, .Rewards = "0|10", .NeedScore = 1}}});
    auto& mgr = UserLevelRewardManager::I();
    mgr.InitDate();
    mgr.AddScore();
    EXPECT_EQ(DB::UserLevelReward->UserScore, 0);
    EXPECT_FALSE(mgr.CheckLevelUp());
    EXPECT_FALSE(mgr.NextLevelInfo());
}

TEST_F(ProgressTest, TheLevelUpStageLastsItsSecondsAndALaterOneRestartsIt) {
    auto& mgr = UserLevelRewardManager::I();
    mgr.UpdateStage();
    // The second call at 3 seconds moves the end from 5 to 8. At 6 seconds the stage is still on,
    // and at 8.5 it is over.
    Run(3.0);
    mgr.UpdateStage();
    Run(3.0);
    EXPECT_TRUE(mgr.IsLevelUpStage());
    Run(2.5);
    EXPECT_FALSE(mgr.IsLevelUpStage());
}

/// The reward flight on a table of its own.
class FlightTest : public ProgressTest {
public:
    FlightTest() {
        WriteAsset("Templates/Fly.xml", R"(<Node name="Fly"><UiRect size="720 1280"/>
  <PropFlyItem _rewardItem="#Item" _transforms="#Hint, #Hint, #Hint, #Hint, #Other"/>
  <Node name="Item"><UiRect size="100 100"/><RewardItem/></Node>
  <Node name="Hint"><UiRect at="-200 -500" size="10 10"/></Node>
  <Node name="Other"><UiRect at="-200 500" size="10 10"/></Node>
</Node>)");
        fly = Instantiate("Templates/Fly", GetEngine().Tree().Root()).GetComponent<PropFlyItem>();
        // Each counter update is kept as from>to, so a test can check both the amounts and the
        // order of the flights.
        DispatcherMgr::On("UpdateMoney", Callback<int, int>(Unowned([this](int from, int to) {
                              counted.push_back(std::to_string(from) + ">" + std::to_string(to));
                          })));
    }

    PropFlyItem* fly = nullptr;
    std::vector<std::string> counted;
    std::vector<std::string> done;
};

TEST_F(FlightTest, AFlightAskedForInTheAirWaitsAndEveryContinuationRunsOnce) {
    // The coins are in the bag before the flights start, because a flight only presents what was
    // already granted.
    DB::Bag->Modify(PropID::Money, 30, false, "UserLevelReward");
    DispatcherMgr::Emit("GetRewardByUserLevel", 0, 10,
                        Callback<>(Unowned([this] { done.push_back("first"); })));
    Run(0.1);
    // The second reward comes while the first is in the air; so does one that the first's
    // continuation asks for as it lands.
    DispatcherMgr::Emit("GetRewardByUserLevel", 0, 20, Callback<>(Unowned([this] {
                            done.push_back("second");
                            // This request is made inside a landing callback, so the queue must
                            // accept a new flight while it is finishing another one.
                            DispatcherMgr::Emit("GetRewardByUserLevel", 10, 1,
                                                Callback<>(Unowned([this] { done.push_back("third"); })));
                        })));
    EXPECT_TRUE(fly->IsFlying());
    // One flight is in the air and the second waits; the third has not been asked for yet.
    EXPECT_EQ(fly->Waiting(), 1U);
    Run(2.0);
    EXPECT_EQ(done, (std::vector<std::string>{"first", "second", "third"}));
    // A counter runs from the balance less the flight's amount up to the balance: 30 - 10 = 20 for
    // the first, 30 - 20 = 10 for the second. The third carries prop 10, not coins, and leaves the
    // money counter alone.
    EXPECT_EQ(counted, (std::vector<std::string>{"20>30", "10>30"}))
        << "each counter counts up by its flight";
    EXPECT_FALSE(fly->IsFlying());
}

TEST_F(FlightTest, TheSceneGoingStillLetsEveryWaitingContinuationGoOn) {
    DispatcherMgr::Emit("GetRewardByUserLevel", 0, 10,
                        Callback<>(Unowned([this] { done.push_back("first"); })));
    DispatcherMgr::Emit("GetRewardByUserLevel", 0, 10,
                        Callback<>(Unowned([this] { done.push_back("second"); })));
    // One flight is in the air and one is waiting when the node goes. Both callers still depend on
    // their continuation, so destruction has to run them, in the order they were asked for.
    fly->GetNode().Destroy();
    Frame();
    EXPECT_EQ(done, (std::vector<std::string>{"first", "second"}));
}

TEST_F(ProgressTest, TheAdDoublesTheLevelUpRewardAndTheFlightCarriesBoth) {
    WriteAsset("UseLevelRewardDialog.xml", R"(<Node name="UseLevelRewardDialog">
  <UseLevelRewardDialog _btnAd="#Ad" _btnContinue="#Go" _rewardItem="#Item"/>
  <Node name="Item"><UiRect size="100 100"/><UserLevelRewardItem/></Node>
  <Node name="Ad"><MButton onClick="ClickBtnReceive"/></Node>
  <Node name="Go"><MButton onClick="ClickBtnContinue"/></Node>
</Node>)");
    std::vector<std::string> heard;
    // This listener takes the place of the flight. It has to call next itself, or the dialog's
    // close callback would never run.
    DispatcherMgr::On("GetRewardByUserLevel",
                      Callback<int, int, Callback<>>(Unowned([&heard](int id, int amount, Callback<> next) {
                          heard.push_back(std::to_string(id) + "x" + std::to_string(amount));
                          next();
                      })));
    // Both listeners are in place before the dialog exists, so the pause sent on showing is heard
    // too.
    DispatcherMgr::On("GamePause",
                      Callback<bool, std::string>(Unowned([&heard](bool paused, std::string tag) {
                          heard.push_back((paused ? "pause " : "resume ") + tag);
                      })));
    int continued = 0;
    auto& dialog =
        SceneMgr::AddTopNode<user_level::UseLevelRewardDialog>(user_level::UseLevelRewardDialog::kTemplate);
    dialog.SetInfo("0|50").AddCloseCallback(Unowned([&continued] { ++continued; }));
    dialog.Show();
    EXPECT_EQ(DB::Bag->GetProp(PropID::Money), 50) << "granted the moment it shows";
    // The player answers at once with a result text. On fail nothing more is granted and the
    // dialog stays usable for another try.
    rewards::RewardedVideo::SetPlayer(
        [](REWARD_PLACE, Callback<std::string> answer) { answer(std::string("fail")); });
    dialog.ClickBtnReceive();
    EXPECT_EQ(DB::Bag->GetProp(PropID::Money), 50);
    // On succ the reward is granted a second time, taking the coins from 50 to 100.
    rewards::RewardedVideo::SetPlayer(
        [](REWARD_PLACE, Callback<std::string> answer) { answer(std::string("succ")); });
    Run(1.0);
    dialog.ClickBtnReceive();
    Run(1.0);
    // The player is static, so it is removed again before other tests run.
    rewards::RewardedVideo::SetPlayer(nullptr);
    EXPECT_EQ(DB::Bag->GetProp(PropID::Money), 100);
    // The game pauses and resumes once in spite of two ad attempts, and one flight carries 50 + 50
    // coins.
    EXPECT_EQ(heard, (std::vector<std::string>{"pause UserLevelReward", "resume UserLevelReward", "0x100"}));
    EXPECT_EQ(continued, 1);
    EXPECT_TRUE(UserLevelRewardManager::I().IsLevelUpStage());
}

TEST_F(ProgressTest, AnAdFreeRowIsDroppedForAPlayerWithoutAds) {
    WriteAsset("UseLevelRewardDialog.xml",
               R"(<Node name="UseLevelRewardDialog"><UseLevelRewardDialog/></Node>)");
    DB::User->AdFree = true;
    auto& dialog =
        SceneMgr::AddTopNode<user_level::UseLevelRewardDialog>(user_level::UseLevelRewardDialog::kTemplate);
    // For this player the entry with id 20 is filtered out while the text is read, before anything
    // is shown or granted.
    dialog.SetInfo("20|1,0|10");
    ASSERT_EQ(dialog.Rewards().size(), 1U);
    EXPECT_EQ(dialog.Rewards()[0].Id, 0);
}

// --- medals ---------------------------------------------------------------------------------------

class MedalTest : public ProgressTest {
public:
    MedalTest() {
        auto& rows = static_cast<Rows<cfg_medal>&>(DataCfg::cfg_medals);
        // Star medals have levels 1 to 4, ids 0 to 3 and thresholds 0, 10, 20 and 30. A level is
        // thus one above its id, which keeps the two from being mixed up in the checks below.
        for (int lv = 1; lv <= 4; ++lv)
            rows.push_back({.ID = lv - 1, .Type = 1, .Lv = lv, .Count = (lv - 1) * 10, .Icon = "m"});
        // The special medals are added out of order so that the sort has something to do.
        for (const int id : {101, 105, 103, 107}) rows.push_back({.ID = id, .Type = 2, .Icon = "s"});
    }
};

TEST_F(MedalTest, TheStarTotalPicksTheHighestMedalItMeets) {
    for (const auto& [stars, id] :
         std::vector<std::pair<int, int>>{{-5, 0}, {0, 0}, {9, 0}, {10, 1}, {29, 2}, {999, 3}})
        EXPECT_EQ(MedalMgr::GetMedalCfgByStar(stars)->ID, id) << stars;
}

TEST_F(MedalTest, OneWinPastTwoThresholdsWearsOnlyTheHigherMedalUntilAChoiceWasMade) {
    auto& user = *DB::User;
    MedalMgr::I().CheckUpMedal();
    EXPECT_EQ(user.LvMedal, 1) << "a new player wears the first star medal and nothing changes";
    // 22 stars pass both 10 and 20 in one step. LvMedal holds the level 3 and Medal holds the id
    // 2, so both name the same row.
    user.SumStar = 22;
    MedalMgr::I().CheckUpMedal();
    EXPECT_EQ(user.LvMedal, 3);
    EXPECT_EQ(user.Medal, 2);
    EXPECT_TRUE(DB::Bag->NewGetMedals.Get().empty());
    // Once the player has chosen a medal, a new one is not put on but listed in NewGetMedals: 31
    // stars unlock id 3 while id 2 stays worn.
    user.IsChangedMedal = true;
    user.SumStar = 31;
    MedalMgr::I().CheckUpMedal();
    EXPECT_EQ(user.Medal, 2) << "a player's own choice stays worn";
    EXPECT_EQ(DB::Bag->NewGetMedals.Get(), std::vector<int>{3});
    user.SumStar = 5;
    MedalMgr::I().CheckUpMedal();
    EXPECT_EQ(user.LvMedal, 4) << "fewer stars from an older save lock nothing again";
}

TEST_F(MedalTest, OwnedSpecialMedalsComeFirstAndOnlyAskedKindsLightTheDot) {
    DB::Bag->Medal.Add(107);
    DB::Bag->Medal.Add(103);
    auto rows = MedalMgr::GetCfgsByType(MedalType::Special);
    // Owned medals come first, and within the owned and the unowned group the ids ascend.
    MedalMgr::SortSpecialMedals(rows);
    std::vector<int> ids(rows.size());
    // The rows are pointers, and the member pointer serves as the function that reads each ID.
    std::ranges::transform(rows, ids.begin(), &cfg_medal::ID);
    EXPECT_EQ(ids, (std::vector<int>{103, 107, 101, 105}));
    EXPECT_FALSE(MedalMgr::JudgeHasNewGetMedals({}));
    DB::Bag->NewGetMedals.Add(103);
    // Id 55 has no row in either kind, so it must not count as a new star medal.
    DB::Bag->NewGetMedals.Add(55);
    EXPECT_TRUE(MedalMgr::JudgeHasNewGetMedals({MedalType::Special}));
    EXPECT_FALSE(MedalMgr::JudgeHasNewGetMedals({MedalType::Normall}))
        << "an id of no star medal lights nothing";
}

// --- achievements ---------------------------------------------------------------------------------

class AchieveTest : public ProgressTest {
public:
    AchieveTest() {
        auto& rows = static_cast<Rows<cfg_achive>&>(DataCfg::cfg_achives);
        // Bars separate a task's levels and commas separate the rewards within one level. This
        // task has three levels, at 10, 50 and 100.
        rows.push_back({.id = 1,
                        .Type = static_cast<int>(AchieveType::StarNum),
                        .Values = "10|50|100",
                        .RewardTypesAndroid = "0|-1|0,10",
                        .RewardAndroid = "50|0|100,2"});
        rows.push_back({.id = 2, .Type = static_cast<int>(AchieveType::TotalModel), .Values = "3"});
        auto& titles = static_cast<Rows<cfg_achiveScore>&>(DataCfg::cfg_achiveScores);
        // Titles start at scores 0, 5 and 12.
        for (const auto& [id, count] : std::vector<std::pair<int, int>>{{1, 0}, {2, 5}, {3, 12}})
            titles.push_back({.id = id, .Count = count});
    }
    static AchiveStatus Status() { return AchiveMgr::GetStatusByCfg(*AchiveMgr::GetAchiveCfg(1)); }
};

TEST_F(AchieveTest, ATaskWalksItsLevelsAndStaysClaimedWhenItsCountFalls) {
    auto& mgr = AchiveMgr::I();
    // A count of 60 meets the first two thresholds but not 100. As the claimed level goes from 0
    // to 2, the status is therefore Finished, Finished and then Unfinished.
    mgr.SetTaskReachCount(AchieveType::StarNum, 60, true);
    const cfg_achive& cfg = *AchiveMgr::GetAchiveCfg(1);
    EXPECT_EQ(Status(), AchiveStatus::Finished);
    EXPECT_EQ(AchiveMgr::StateOf(cfg).threshold, 10);
    EXPECT_EQ(mgr.canReceiveDatas, std::vector<int>{1});
    AchiveMgr::SetAchieveLevel(1, 1);
    EXPECT_EQ(AchiveMgr::StateOf(cfg).threshold, 50);
    EXPECT_EQ(Status(), AchiveStatus::Finished);
    AchiveMgr::SetAchieveLevel(1, 2);
    EXPECT_EQ(Status(), AchiveStatus::Unfinished);
    // The claimable list is brought up to date here, after the level was set, and the task leaves
    // it because its next threshold is not met.
    mgr.UpdateCanReceiveData(cfg);
    EXPECT_TRUE(mgr.canReceiveDatas.empty());
    mgr.SetTaskReachCount(AchieveType::StarNum, 40, false);
    // Level 3 lies past the last threshold: the task counts as Received, and StateOf keeps showing
    // the last value, 100.
    AchiveMgr::SetAchieveLevel(1, 3);
    EXPECT_EQ(Status(), AchiveStatus::Received);
    EXPECT_EQ(AchiveMgr::StateOf(cfg).threshold, 100);
    mgr.SetTaskReachCount(AchieveType::StarNum, 0, true);
    EXPECT_EQ(Status(), AchiveStatus::Received) << "a task fully claimed stays claimed";
}

TEST_F(AchieveTest, TheRewardColumnsJoinLevelsWithBarsAndIdsWithCommas) {
    const cfg_achive& cfg = *AchiveMgr::GetAchiveCfg(1);
    EXPECT_EQ(AchiveMgr::LevelReward(cfg, 0), (IntGrid{{0, 50}}));
    EXPECT_TRUE(AchiveMgr::LevelReward(cfg, 1).empty()) << "a level whose first id is -1 pays nothing";
    // Ids and amounts are paired by position: 0,10 with 100,2 gives 100 of id 0 and 2 of id 10. A
    // level past the end yields an empty list.
    EXPECT_EQ(AchiveMgr::LevelReward(cfg, 2), (IntGrid{{0, 100}, {10, 2}}));
    EXPECT_TRUE(AchiveMgr::LevelReward(cfg, 3).empty());
}

TEST_F(AchieveTest, TheScorePicksTheTitleAndTheFirstOneBelowEveryCount) {
    for (const auto& [score, id] :
         std::vector<std::pair<int, int>>{{-1, 1}, {0, 1}, {7, 2}, {12, 3}, {40, 3}})
        EXPECT_EQ(AchiveMgr::GetAchiveScoreCfgByReachCount(score)->id, id) << score;
    AchiveMgr::SetAchieveLevel(1, 2);
    AchiveMgr::SetAchieveLevel(2, 1);
    // The score is the sum of the claimed levels, here 2 + 1.
    EXPECT_EQ(AchiveMgr::GetCurAchieveReachCount(), 3);
}

TEST_F(AchieveTest, FusesAndPropsUsedFeedTheirTasks) {
    AchiveMgr::I().Listen();
    // Three fuses meet the single threshold of task 2, which is why its id is the one in the
    // claimable list at the end.
    for (int i = 0; i < 3; ++i)
        DispatcherMgr::Emit("GameScene_Platform_Fuse_Completed", ElementType::Ordinary);
    EXPECT_EQ(AchiveMgr::GetReachCount(AchieveType::TotalModel), 3);
    // Gaining props counts for nothing. The two hints spent and the free one make 3 in both tasks.
    DB::Bag->Modify(PropID::Hint, 5, "Test");
    DB::Bag->Modify(PropID::Hint, -2, "UseProp");
    DB::Bag->Modify(PropID::Money, -1, "Buy");
    DispatcherMgr::Emit("GameScene_Prop_FreeUse", PropID::Hint);
    EXPECT_EQ(AchiveMgr::GetReachCount(AchieveType::UseTipsNum), 3) << "a free hint is a hint used";
    EXPECT_EQ(AchiveMgr::GetReachCount(AchieveType::UsePropNum), 3) << "coins spent are no props used";
    EXPECT_EQ(AchiveMgr::I().canReceiveDatas, std::vector<int>{2});
}

// --- festivals ------------------------------------------------------------------------------------

TEST_F(ProgressTest, TheFirstFestivalWhoseSpanHoldsNowIsChosenAndFeaturesStayOrdinary) {
    auto& festivals = static_cast<Rows<cfgFestival>&>(DataCfg::cfgFestivals);
    const std::string today = FormatDateTime(DateTime::Now(), "yyyy-MM-dd HH:mm:ss");
    // A start that cannot be read rules this row out, although it comes first in the table.
    festivals.push_back({.id = 1, .type = "Christmas", .startTime = "not a date", .endTime = today});
    festivals.push_back({.id = 2,
                         .type = "Halloween",
                         .startTime = "2000-01-01 00:00:00",
                         .endTime = today,
                         .themeName = "Festival_Halloween"});
    // This span holds now as well, so choosing row 2 shows that table order decides.
    festivals.push_back(
        {.id = 3, .type = "Christmas", .startTime = "2000-01-01 00:00:00", .endTime = "2999-01-01"});
    auto& points = static_cast<Rows<cfgFestivalPointInformation>&>(DataCfg::cfgFestivalPointInformations);
    points.push_back({.id = 1, .type = "Halloween", .pointKey = "Key", .information = "h"});
    points.push_back({.id = 2, .type = "Ordinary", .pointKey = "Key", .information = "o"});
    // Two rows share this key within one type, which makes the lookup ambiguous, so it returns
    // null instead of the first match.
    points.push_back({.id = 3, .type = "Ordinary", .pointKey = "Twice", .information = "a"});
    points.push_back({.id = 4, .type = "Ordinary", .pointKey = "Twice", .information = "b"});
    auto& mgr = FestivalMgr::I();
    EXPECT_FALSE(mgr.HasFestival()) << "before a boot chose one, nothing is stored";
    mgr.Initialize();
    EXPECT_EQ(mgr.GetRealType(), "Halloween")
        << "an unreadable start empties a span; an end of now still holds";
    EXPECT_TRUE(mgr.HasFestival());
    EXPECT_EQ(mgr.GetFestivalNameKey(), "Festival_Halloween");
    // The chosen festival is kept apart from the type that features use. GetFestivalInfo reads the
    // Halloween row, while GetPointInfo goes by the current type and reads the Ordinary one.
    EXPECT_EQ(FestivalMgr::GetCurrentFestivalType(), "Ordinary");
    EXPECT_EQ(mgr.GetFestivalInfo("Key")->information, "h");
    EXPECT_EQ(FestivalMgr::GetPointInfo("Key")->information, "o");
    EXPECT_EQ(FestivalMgr::GetPointInfo("Twice"), nullptr) << "two rows for one key give none";
    EXPECT_EQ(FestivalMgr::GetLocalFestivalName(), "Halloween");
}

TEST(ProgressTemplates, EveryScreenOfTheProgressBuilds) {
    // No fixture is used here: the templates come from the folders the application itself uses,
    // not from assets written by a test.
    const Assets assets(app::BuiltInAssetFolders());
    World world;
    for (const char* path :
         {"UseLevelRewardDialog", "Templates/Game/UserLevelBar", "Templates/Game/PropFlyItem",
          "Templates/Medal/SelectMedalDialog", "Templates/Medal/MedalFinishedTips",
          "Templates/Medal/MedalGuideInside", "Templates/Medal/MedalDescDialog",
          "Templates/Achive/AchiveLayer", "Templates/Achive/AchiveUnFinished",
          "Templates/Achive/AchiveFinishedTips", "Templates/Festival/Halloween/Garland",
          "Templates/Festival/Christmas/Garland", "_SceneTemplates/GameScene"}) {
        // The trace adds the path to a failure, as the loop would otherwise not show which
        // template broke.
        SCOPED_TRACE(path);
        world.Templates().Check(path);
    }
}

}  // namespace
}  // namespace zindora::test
