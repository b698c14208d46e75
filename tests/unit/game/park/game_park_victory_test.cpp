#include <string>

#include <gtest/gtest.h>

#include "data/player/db.h"
#include "data/player/modules/user.h"
#include "framework/bus/dispatcher_mgr.h"
#include "framework/scenes/scene_mgr.h"
#include "framework/ui/m_button.h"
#include "game/park/game_park_dialogs.h"
#include "game/rewards/rewarded_video.h"
#include "unit/data/data_fixture.h"

namespace zindora::test {
namespace {

using park::GameParkVictoryDialog;

class GameParkVictoryTest : public DataTest {
protected:
    void SetUp() override {
        // The top root has to exist before Create.
        SceneMgr::tfTopRoot = &GetEngine().Tree().Root().AddChild("Top");
        WriteAsset("Templates/GameParkVictoryDialog.xml", R"(<Node name="GameParkVictoryDialog">
  <UiRect size="640 820"/>
  <GameParkVictoryDialog ttScore="#Score" homeBtn="#Home" nextBtn="#Next" adBtn="#Ad"/>
  <Node name="Score"><UiRect size="200 80"/><Label/></Node>
  <Node name="Home"><UiRect size="200 100"/><MButton onClick="ClickHome"/></Node>
  <Node name="Next"><UiRect size="200 100"/><MButton onClick="ClickNext"/></Node>
  <Node name="Ad"><UiRect size="200 100"/><MButton onClick="ClickAdv"/></Node>
</Node>)");
        rewards::RewardedVideo::SetPlayer([this](REWARD_PLACE place, Callback<std::string> answer) {
            EXPECT_EQ(place, REWARD_PLACE::AdStarDouble);
            ++adverts;
            // The answer arrives inside ClickAdv itself, so the effects can be checked on the next
            // line.
            answer(std::string(result));
        });
    }
    void TearDown() override {
        // The player holds a pointer to this fixture, so it is removed before the fixture is
        // destroyed.
        rewards::RewardedVideo::SetPlayer(nullptr);
        DispatcherMgr::Clear();
    }

    int adverts = 0;
    std::string result = "succ";
};

TEST_F(GameParkVictoryTest, TheScoreIsCreditedAtOnceAndAWatchedAdvertPaysOnceWithTheButtonsOff) {
    DB::User->SumStar = 5;
    GameParkVictoryDialog& dialog = GameParkVictoryDialog::Create(40);
    Frame();
    EXPECT_EQ(DB::User->SumStar.Get(), 45);

    // An advert not watched changes nothing and leaves every button usable.
    result = "skip";
    dialog.ClickAdv();
    EXPECT_EQ(DB::User->SumStar.Get(), 45);
    EXPECT_TRUE(dialog.adBtn->Interactable());

    result = "succ";
    dialog.ClickAdv();
    const int multiple = dialog.AdMultiple();
    ASSERT_GT(multiple, 1);
    // The score was paid once on opening, so the advert adds only the rest: a multiple of 3 would
    // give 45 + 80 = 125.
    EXPECT_EQ(DB::User->SumStar.Get(), 45 + 40 * (multiple - 1));
    // While the stars fly, nothing pays again and nothing leaves before the last has landed.
    for (const Ref<MButton>& button : {dialog.homeBtn, dialog.nextBtn, dialog.adBtn}) {
        EXPECT_FALSE(button->Interactable());
    }
    // Calling the handlers directly bypasses the disabled buttons, so this shows that the dialog
    // itself refuses a second payment. The advert count stays at two, the skipped one and the
    // watched one.
    dialog.ClickAdv();
    dialog.ClickHome();
    dialog.ClickNext();
    EXPECT_EQ(adverts, 2);
    EXPECT_EQ(DB::User->SumStar.Get(), 45 + 40 * (multiple - 1));
}

}  // namespace
}  // namespace zindora::test
