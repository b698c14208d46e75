/*
 * Plays a win through the victory dialog when that win fills the level chest, and checks that the
 * chest opens and pays once. The fixture supplies the chest rows, two small templates and a player
 * one level short of the goal. The victory dialog credits the win, the chest grants its reward and
 * opens the reward dialog, and closing that dialog lets the victory buttons appear.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/design/cf_const.h"
#include "data/design/data_cfg.h"
#include "data/player/db.h"
#include "engine/scene/node.h"
#include "framework/bus/dispatcher_mgr.h"
#include "framework/scenes/scene_mgr.h"
#include "framework/ui/m_button.h"
#include "game/home/level_chest_control.h"
#include "game/play/victory_control.h"
#include "game/rewards/reward_unify_dialog.h"
#include "unit/data/data_fixture.h"

namespace zindora::test {
namespace {

/// The victory dialog with its level chest and the reward dialog, in templates of the test's own.
class VictoryChestTest : public DataTest {
public:
    VictoryChestTest() {
        WriteAsset("Json/cfgLevelChest.json",
                   R"([{"id": 0, "lvId": 10, "rewards": "3|5,10|1"}, {"id": 1, "lvId": 3, "rewards": "0|60"},
                       {"id": 2, "lvId": 8, "rewards": "0|80"}])");
        DataCfg::Init();
        WriteAsset("Templates/RewardUnifyDialog.xml", R"(<Node name="RewardUnifyDialog">
  <RewardUnifyDialog btnReceive="#Receive"/>
  <Node name="Receive"><MButton onClick="ClickBtnReceive"/></Node>
</Node>)");
        WriteAsset("Templates/VictoryDialog.xml", R"(<Node name="VictoryDialog">
  <VictoryControl hasBgNextBtn="#Next" homeBtn="#Home"/>
  <Node name="Next"><MButton/></Node>
  <Node name="Home"><MButton/></Node>
  <Node name="Chest"><LevelChestControl isVictory="true"/><MButton onClick="ClickBtnGet"/></Node>
</Node>)");
        SceneMgr::tfTopRoot = &GetEngine().Tree().Root().AddChild("Top");
        // Chest 1 ends at level 3, so the one win that the dialog credits fills it.
        DB::User->Maxlv = 2;
        DB::User->Curlv = 2;
    }
    ~VictoryChestTest() override {
        // The bus and the scene manager are static and would otherwise carry callbacks and a dead
        // top node into the next test.
        DispatcherMgr::Clear();
        SceneMgr::Reset();
    }

    static int RewardDialogs() {
        return static_cast<int>(
            SceneMgr::tfTopRoot->GetComponentsInChildren<rewards::RewardUnifyDialog>().size());
    }
};

TEST_F(VictoryChestTest, ATapDuringTheCountOpensTheFullChestOnceAndTheButtonsFollow) {
    auto& victory = SceneMgr::AddTopNode<VictoryControl>(VictoryControl::kTemplate);
    Run(0.2);
    auto* chest = victory.GetNode().Find("Chest")->GetComponent<home::LevelChestControl>();
    ASSERT_NE(chest, nullptr);
    EXPECT_EQ(DB::User->Maxlv.Get(), 3) << "the win is credited as the dialog starts";
    // Two taps in the same frame and a third shortly after must count as one, so the coins stay at
    // 60 and the chest id moves on by a single step.
    chest->ClickBtnGet();
    chest->ClickBtnGet();
    Run(0.2);
    chest->ClickBtnGet();
    EXPECT_EQ(RewardDialogs(), 1);
    EXPECT_EQ(DB::Bag->GetProp(PropID::Money), 60);
    EXPECT_EQ(DB::Chest->IdLv.Get(), 2);
    EXPECT_FALSE(victory.hasBgNextBtn->GetNode().IsActiveSelf()) << "the buttons wait for the chest";

    // Taking the reward closes its dialog, and this is what releases the buttons.
    SceneMgr::tfTopRoot->GetComponentInChildren<rewards::RewardUnifyDialog>()->ClickBtnReceive();
    Run(2.0);
    EXPECT_EQ(RewardDialogs(), 0);
    EXPECT_TRUE(victory.hasBgNextBtn->GetNode().IsActiveSelf());
    // The stored chest is now number 2, but this dialog's chest has been opened and ignores
    // further taps.
    chest->ClickBtnGet();
    Run(1.0);
    EXPECT_EQ(RewardDialogs(), 0);
    EXPECT_EQ(DB::Bag->GetProp(PropID::Money), 60) << "the chest pays once";
}

}  // namespace
}  // namespace zindora::test
