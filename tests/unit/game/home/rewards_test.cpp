/*
 * Reward rows, pairs of prop id and count, are checked here on their way from text or grid into
 * the bag and onto the reward dialogs. The fixture writes small dialog templates, gives the scene
 * manager a root to open them under and records the GamePause events. A typical test creates a
 * reward, which is granted at once, then calls the dialog's click methods and runs engine time so
 * that the close can finish. Ads are answered by a player function the test installs. Bag,
 * constants and design tables are static state shared by these steps, so a test that fills tables
 * also empties them.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/game.h"
#include "data/design/cf_const.h"
#include "data/design/data_cfg.h"
#include "engine/core/assets.h"
#include "engine/core/error.h"
#include "engine/scene/template_library.h"
#include "engine/scene/world.h"
#include "engine/ui/group.h"
#include "framework/bus/dispatcher_mgr.h"
#include "framework/scenes/scene_mgr.h"
#include "framework/ui/m_button.h"
#include "game/cards/card_system_manager.h"
#include "game/rewards/global_rewards.h"
#include "game/rewards/reawards_dialog.h"
#include "game/rewards/reward_card_box_dialog.h"
#include "game/rewards/reward_unify_dialog.h"
#include "game/rewards/rewarded_video.h"
#include "unit/data/data_fixture.h"

namespace zindora::test {
namespace {

using rewards::RewardedVideo;

// For a medal or a card pack the count is no amount: medal 7 picks the picture medal7 and still
// reads "x1", and card pack 2 reads "x1" too. Hours of unlimited energy ignore the prefix
// character, so 24 with "+" reads "24h" and not "+24h". A count of zero is written out as "x0".
TEST(GlobalRewards, GivesEachRowItsPictureAndCount) {
    struct Case {
        PropID kind;
        int count;
        const char* character;
        const char* icon;
        const char* text;
    };
    for (const Case& c : {
             Case{PropID::EnergyTime, 3, "x", "Props/prop21", "3h"},
             Case{PropID::Medal, 7, "x", "Props/medal7", "x1"},
             Case{PropID::CardPack, 2, "x", "Props/prop30", "x1"},
             Case{PropID::Money, 0, "x", "Props/prop0", "x0"},
             Case{PropID::Hint, 12, "+", "Props/prop10", "+12"},
             Case{PropID::EnergyTime, 24, "+", "Props/prop21", "24h"},
         }) {
        const auto contents = Global::GetContents(c.kind, c.count, c.character);
        EXPECT_EQ(contents.icon, c.icon);
        EXPECT_EQ(contents.text, c.text);
    }
}

// Commas part the rows and a bar parts id from count, so "0|100,10|-2" reads as {0, 100} and {10,
// -2} with the sign kept. One bad row refuses the whole text; a trailing comma counts as such a
// row and is not passed over.
TEST(GlobalRewards, ReadsTheTextFormAndRefusesWhatDoesNotRead) {
    EXPECT_EQ(Global::ParseRewards("0|100,10|-2"), (IntGrid{{0, 100}, {10, -2}}));
    for (const char* bad : {"0|x", "0", "0|100,", "a|b"})
        EXPECT_THROW((void)Global::ParseRewards(bad), Error) << bad;
}

/// The bag on a fake data server, the reward dialog's parts in a template of the test's own, and a
/// top root for it.
class RewardTest : public DataTest {
public:
    // DataTest is constructed first, so the engine and the asset writer can be used in this body.
    // The constants are static and are set again for each test.
    RewardTest() {
        cf_const::maxEnergyUpperLimit = 999;
        cf_const::maxEnergyRecover = 5;
        cf_const::unlimitedEnergyLv = 0;
        // References starting with # are node paths below the dialog's root, and onClick holds the
        // name of a dialog method. When a node or method is renamed, these strings have to follow,
        // since the C++ compiler doesn't check them.
        WriteAsset("Templates/RewardUnifyDialog.xml", R"(<Node name="RewardUnifyDialog">
  <RewardUnifyDialog itemTemplate="#Cells/Item" pPropGridLayout="#Cells" btnAds="#Buttons/Ads"
                     btnSmallReceive="#Buttons/Small" btnReceive="#Buttons/Receive" canvasGroupBtn="#Buttons"/>
  <Node name="Cells"><UiRect size="600 300"/><GridLayoutCenter/>
    <Node name="Item"><UiRect size="100 100"/><RewardItem/></Node>
  </Node>
  <Node name="Buttons"><Group/>
    <Node name="Ads"><MButton onClick="ClickBtnAdsReceive"/></Node>
    <Node name="Small"><MButton onClick="ClickBtnReceive"/></Node>
    <Node name="Receive"><MButton onClick="ClickBtnReceive"/></Node>
  </Node>
</Node>)");
        // A reward that holds a card box opens this dialog instead of the plain one. It repeats
        // the plain dialog's parts and adds a second grid for the cards, so both templates have to
        // be there.
        WriteAsset("Templates/RewardCardBoxDialog.xml", R"(<Node name="RewardCardBoxDialog">
  <RewardCardBoxDialog itemTemplate="#Cells/Item" pPropGridLayout="#Cells" btnAds="#Buttons/Ads"
                       btnSmallReceive="#Buttons/Small" btnReceive="#Buttons/Receive" canvasGroupBtn="#Buttons"
                       cardTemplate="#Cards/Card" pCardGridLayout="#Cards"/>
  <Node name="Cells"><UiRect size="600 300"/><GridLayoutCenter/>
    <Node name="Item"><UiRect size="100 100"/><RewardItem/></Node>
  </Node>
  <Node name="Cards"><UiRect size="600 300"/><GridLayoutCenter/>
    <Node name="Card"><UiRect size="100 130"/><CardItem/></Node>
  </Node>
  <Node name="Buttons"><Group/>
    <Node name="Ads"><MButton onClick="ClickBtnAdsReceive"/></Node>
    <Node name="Small"><MButton onClick="ClickBtnReceive"/></Node>
    <Node name="Receive"><MButton onClick="ClickBtnReceive"/></Node>
  </Node>
</Node>)");
        // The pointer is static while the node belongs to this test's tree, so each fixture has to
        // set it anew.
        SceneMgr::tfTopRoot = &GetEngine().Tree().Root().AddChild("Top");
        // Each event becomes one text such as "pause Reward", which lets a test check number,
        // order and pairing of pauses in a single comparison.
        DispatcherMgr::On("GamePause",
                          Callback<bool, std::string>(Unowned([this](bool paused, std::string tag) {
                              pauses.push_back((paused ? "pause " : "resume ") + tag);
                          })));
    }
    // This body runs before the members and DataTest are destroyed. The listener that captured
    // `this` therefore goes while `pauses` still exists, and no ad player of one test answers in
    // the next.
    ~RewardTest() override {
        DispatcherMgr::Clear();
        RewardedVideo::SetPlayer(nullptr);
        SceneMgr::Reset();
    }

    static bool Shown(const Ref<MButton>& button) { return button->GetNode().IsActiveSelf(); }

    std::vector<std::string> pauses;
};

TEST_F(RewardTest, GrantsAtOnceAndAnAdDoublesOnlyThePlainRows) {
    // CreateReward changes these rows in place. A negative count marks a VIP row: {10, -3} grants
    // 3 hints, is flagged in RewInfos and comes back as {10, 3}. The bag already held 3 hints,
    // hence the 6 below.
    IntGrid rows{{0, 100}, {21, 2}, {10, -3}};
    auto& dialog = Global::CreateReward(rows, RewardType::Chest, REWARD_PLACE::AdLevelBoxDouble);
    EXPECT_EQ(DB::Bag->GetProp(PropID::Money), 100);
    EXPECT_EQ(DB::Bag->GetProp(PropID::Hint), 6);
    EXPECT_EQ(DB::Bag->GetEnergyUnlimitedTime(), 7200);
    EXPECT_EQ(rows[2][1], 3) << "a VIP row reads positive to its caller";
    // An ASSERT, because the next check indexes the third entry and must not run on a shorter
    // list.
    ASSERT_EQ(dialog.RewInfos().size(), 3U);
    EXPECT_TRUE(dialog.RewInfos()[2].bVipReward);
    EXPECT_TRUE(Shown(dialog.btnAds));
    EXPECT_FALSE(Shown(dialog.btnReceive));

    // The player answers inside the call, so the result is settled when ClickBtnAdsReceive
    // returns. After a failed ad the dialog has to stay usable, as the same one is clicked again
    // below.
    RewardedVideo::SetPlayer([](REWARD_PLACE, Callback<std::string> answer) { answer(std::string("fail")); });
    dialog.ClickBtnAdsReceive();
    EXPECT_EQ(DB::Bag->GetProp(PropID::Money), 100) << "an ad not watched grants nothing more";

    std::vector<bool> closed;
    dialog.SetComplete(Unowned([&closed](bool isAds) { closed.push_back(isAds); }));
    RewardedVideo::SetPlayer([](REWARD_PLACE, Callback<std::string> answer) { answer(std::string("succ")); });
    dialog.ClickBtnAdsReceive();
    // This click comes while the dialog is already closing after the ad. It must not start a
    // second close, which would add a `false` to `closed`.
    dialog.ClickBtnReceive();
    Run(1.0);
    EXPECT_EQ(DB::Bag->GetProp(PropID::Money), 200);
    EXPECT_EQ(DB::Bag->GetProp(PropID::Hint), 9);
    // The ad repeats amounts but not time: coins go from 100 to 200 and hints from 6 to 9, while
    // the 2 hours stay 7200 seconds, less the one second that Run let pass.
    EXPECT_EQ(DB::Bag->GetEnergyUnlimitedTime(), 7199);
    EXPECT_EQ(closed, std::vector<bool>{true}) << "the close calls back once, with the ad";
    EXPECT_EQ(pauses, (std::vector<std::string>{"pause Reward", "resume Reward"}));
}

TEST_F(RewardTest, ADialogWithNothingLeftToShowCanStillBeClosed) {
    DB::User->AdFree = true;
    // Neither row yields a cell here. The reward still pauses the game, so a dialog that could not
    // be closed would leave it paused.
    IntGrid rows{{20, 1}, {30, 2}};
    auto& dialog = Global::CreateReward(rows, RewardType::Novice, REWARD_PLACE::AdLevelBoxDouble);
    EXPECT_TRUE(dialog.RewInfos().empty());
    EXPECT_FALSE(Shown(dialog.btnAds)) << "the first chest offers no doubling";
    Run(1.0);
    EXPECT_TRUE(dialog.canvasGroupBtn->IsInteractable());
    // ClickSelf goes through the button, and so also covers the method name in the template's
    // onClick, which the direct calls in other tests pass by.
    ASSERT_TRUE(dialog.btnReceive->ClickSelf());
    Run(1.0);
    EXPECT_EQ(pauses, (std::vector<std::string>{"pause Reward", "resume Reward"}));
    EXPECT_FALSE(SceneMgr::IsDialogShowing());
}

TEST_F(RewardTest, ACardBoxOpensInTheCardDialogAndIsDroppedWhileTheAlbumIsSwitchedOff) {
    CardSystemCards card;
    card.id = 5;
    card.quality = 1;
    DataCfg::CardSystemCardss.insert_or_assign(5, card);
    CardSystemCardBox box;
    box.id = 3;
    box.card_count = 1;
    // Both pools hold a single entry, so the random draw has one outcome: box 3 gives one card of
    // quality 1, which is card 5.
    box.random_quality = {"1:100:0:0"};
    box.quality_pool = {"5:100:0:0"};
    DataCfg::CardSystemCardBoxs.insert_or_assign(3, box);
    CardSystemCardBoxGroups groups;
    groups.id = 1;
    groups.groupType = 1;
    groups.cardBoxGroup = "3";
    DataCfg::CardSystemCardBoxGroupss.insert_or_assign(1, groups);
    // Called after the rows are inserted, so that whatever the manager takes from the tables
    // includes them.
    cards::CardSystemManager::I().InitData();

    IntGrid rows{{0, 10}, {30, 1}};
    auto* open = dynamic_cast<rewards::RewardCardBoxDialog*>(&Global::CreateReward(rows));
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->RewCards().size(), 1U);
    EXPECT_EQ(open->RewInfos().size(), 1U) << "the box is shown by its cards";
    EXPECT_EQ(DB::CardSystem->Cards.GetOr(5, 0), 1);

    // Switched off, the album takes no box: the plain dialog shows the coins alone.
    cf_const::cardSystemClose = true;
    IntGrid again{{0, 10}, {30, 1}};
    auto& closed = Global::CreateReward(again);
    EXPECT_EQ(dynamic_cast<rewards::RewardCardBoxDialog*>(&closed), nullptr);
    EXPECT_EQ(closed.RewInfos().size(), 1U);
    EXPECT_EQ(DB::CardSystem->Cards.GetOr(5, 0), 1);
    // Each of the two rewards paid its 10 coins: switching the album off costs the player the box,
    // not the other rows.
    EXPECT_EQ(DB::Bag->GetProp(PropID::Money), 20);
    // The switch and the tables are static and the fixture's destructor leaves them alone, so they
    // are put back here for the tests that follow.
    cf_const::cardSystemClose = false;
    DataCfg::CardSystemCardss.clear();
    DataCfg::CardSystemCardBoxs.clear();
    DataCfg::CardSystemCardBoxGroupss.clear();
}

// Each pair is a row and a column offset in half cells. Five cells make three in row 1 at -2, 0, 2
// and two in row 2 at -1, 1, which centres the shorter row. A single row is numbered 0. Counts
// outside 1 to 8 give an empty list, so a caller can't index it by cell unchecked.
TEST(OlderRewardDialog, GathersUpToEightCellsIntoOneOrTwoRows) {
    using Places = std::vector<std::pair<int, int>>;
    EXPECT_EQ(rewards::ReawardsDialog::CellPlaces(3), (Places{{0, -2}, {0, 0}, {0, 2}}));
    EXPECT_EQ(rewards::ReawardsDialog::CellPlaces(5), (Places{{1, -2}, {1, 0}, {1, 2}, {2, -1}, {2, 1}}));
    EXPECT_EQ(rewards::ReawardsDialog::CellPlaces(8).size(), 8U);
    for (int n : {0, 9, 12}) EXPECT_TRUE(rewards::ReawardsDialog::CellPlaces(n).empty()) << n;
}

TEST_F(RewardTest, TheOlderDialogDrawsNoMoreRowsThanItHasSlotsAndDoublesForAnAd) {
    std::string slots;
    // The nodes are generated from kSlots, so the template keeps pace with the dialog's own slot
    // count.
    for (int i = 0; i < rewards::ReawardsDialog::kSlots; ++i)
        slots += "<Node name=\"S" + std::to_string(i) + "\"><UiRect size=\"100 100\"/><RewardItem/></Node>";
    WriteAsset("Templates/ReawardsDialog.xml", R"(<Node name="ReawardsDialog">
  <ReawardsDialog allItem="#Cells" adBtn="#Ads" receiveBtn="#Receive"/>
  <Node name="Cells"><UiRect size="600 300"/>)" + slots +
                                                   R"(</Node>
  <Node name="Ads"><MButton onClick="_ad"/></Node>
  <Node name="Receive"><MButton onClick="_ordinary"/></Node>
</Node>)");
    auto& dialog = SceneMgr::AddTopNode<rewards::ReawardsDialog>(rewards::ReawardsDialog::kTemplate);
    IntGrid rows;
    std::vector<int> before;
    // `before` holds the balance ahead of each row: 0, 10, 20 and so on up to 100.
    for (int i = 0; i < 11; ++i) {
        rows.push_back({0, 10});
        before.push_back(10 * i);
    }
    // Unlike CreateReward, showView grants nothing, so the test puts the 11 times 10 coins in the
    // bag itself. The ad then adds 110 for all eleven rows, the two undrawn ones included, which
    // makes 220.
    DB::Bag->Modify(PropID::Money, 110, false, "Test");
    dialog.showView(RewardType::None, before, rows, REWARD_PLACE::AdRewardItem);
    EXPECT_EQ(dialog.DrawnSlots(), 9) << "the rows past the nine slots are not drawn over them";
    EXPECT_EQ(dialog.Rews().size(), 11U);
    RewardedVideo::SetPlayer([](REWARD_PLACE, Callback<std::string> answer) { answer(std::string("succ")); });
    dialog._ad();
    Run(1.0);
    EXPECT_EQ(DB::Bag->GetProp(PropID::Money), 220) << "the ad grants each row once more";
    EXPECT_EQ(pauses, (std::vector<std::string>{"pause Reward", "resume Reward"}));
}

// The text form returns a pointer, null when there is nothing to open, while the grid form returns
// a reference. Callers of the text form have to check it.
TEST_F(RewardTest, AnEmptyTextOpensNothing) {
    EXPECT_EQ(Global::CreateReward(""), nullptr);
    EXPECT_FALSE(SceneMgr::IsDialogShowing());
}

// A row that can't be granted is passed over without stopping the ones behind it: the 50 coins
// stand last and still arrive.
TEST_F(RewardTest, ReceiveRewardGrantsWithoutADialogAndSkipsWhatItCannotGrant) {
    Global::ReceiveReward({{21, 2}, {24, 1}, {30, 1}, {0, 50}}, "Mail");
    EXPECT_EQ(DB::Bag->GetEnergyUnlimitedTime(), 7200);
    EXPECT_EQ(DB::Bag->GetProp(PropID::EnergyRecoverUpLimit), 0);
    EXPECT_EQ(DB::Bag->GetProp(PropID::Money), 50);
}

// These templates come from the game's built-in asset folders and not from texts written by a
// test, so a broken node or component name in them shows up here.
TEST(HomeTemplates, EveryScreenOfTheHomeBuilds) {
    const Assets assets(app::BuiltInAssetFolders());
    World world;
    for (const char* path :
         {"_SceneTemplates/MainScene", "Templates/Home/HomePage", "Templates/Home/ShopPage",
          "Templates/Home/LifePage", "Templates/Home/TeamPage", "Templates/Home/RankPage",
          "Templates/EnergyDialog", "Templates/RewardUnifyDialog", "Templates/Reward/Item"}) {
        // Adds the path to failure messages inside the loop, which would otherwise not tell which
        // template they concern.
        SCOPED_TRACE(path);
        world.Templates().Check(path);
    }
}

}  // namespace
}  // namespace zindora::test
