#include <gtest/gtest.h>

#include "data/design/cf_const.h"
#include "data/player/db.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "framework/bus/dispatcher_mgr.h"
#include "game/play/combo_control.h"
#include "game/play/freeze_view.h"
#include "game/play/game_mgr.h"
#include "game/play/game_status.h"
#include "game/play/time_control.h"
#include "game/play/update_prop_expend.h"
#include "unit/framework/engine_fixture.h"

namespace zindora::test {
namespace {

class HudTest : public EngineTest {
protected:
    void SetUp() override {
        cf_const::comboMaxTime = 5.0f;
        cf_const::comboMinTime = 2.0f;
        cf_const::comboReduceTime = 0.5f;
    }
    void TearDown() override { DispatcherMgr::Clear(); }

    static void Status(GameStatus status) { DispatcherMgr::Emit("GameStatus_Change", status); }

    ComboControl& MakeCombo() {
        Node& node = GetEngine().Tree().Root().AddChild("Combo");
        node.AddComponent<UiRect>();
        Node& fill = node.AddChild("Fill");
        fill.AddComponent<UiRect>();
        auto& bar = fill.AddComponent<Image>();
        auto& combo = node.AddComponent<ComboControl>();
        combo.barImg = &bar;
        combo.Init();
        return combo;
    }
};

TEST_F(HudTest, EachFuseOfAChainSendsOneStarMoreAndShortensTheBar) {
    struct Case {
        int combo;
        int stars;
        float seconds;
    };
    // The first fuse sends one star and starts no bar; the bar shortens by half a second a step
    // down to its floor, and the stars stop growing at eleven.
    for (const Case& c : {Case{0, 1, 5.0f}, Case{1, 2, 4.5f}, Case{2, 3, 4.0f}, Case{6, 7, 2.0f},
                          Case{10, 11, 2.0f}, Case{15, 11, 2.0f}}) {
        EXPECT_EQ(ComboControl::StarsFor(c.combo), c.stars) << c.combo;
        EXPECT_FLOAT_EQ(ComboControl::BarSeconds(c.combo), c.seconds) << c.combo;
    }
}

TEST_F(HudTest, AChainLastsWhileEachFuseBeatsTheBarAndHoldsOnePauseForAnyNumberOfStatuses) {
    ComboControl& combo = MakeCombo();
    Status(GameStatus::Playing);
    combo.Combo();
    EXPECT_EQ(combo.comboNumber, 0);
    EXPECT_EQ(combo.StarNumber(), 1);
    combo.Combo();
    EXPECT_EQ(combo.comboNumber, 1);
    EXPECT_EQ(combo.StarNumber(), 2);
    Run(4.0);
    combo.Combo();
    EXPECT_EQ(combo.comboNumber, 2);
    // A revive sends Failure, Waiting and Playing several times; the bar waits through them all and
    // one Playing lets it go on, while a freeze's pause counts apart.
    Status(GameStatus::Failure);
    Status(GameStatus::Waiting);
    Status(GameStatus::Playing);
    Status(GameStatus::Playing);
    DispatcherMgr::Emit("GameScene_Freeze_Start");
    Run(10.0);
    EXPECT_EQ(combo.comboNumber, 2);
    DispatcherMgr::Emit("GameScene_Freeze_End");
    Run(4.5);
    EXPECT_EQ(combo.comboNumber, -1);
}

TEST_F(HudTest, StarsInFlightAreCountedUntilTheyLand) {
    ComboControl& combo = MakeCombo();
    Status(GameStatus::Playing);
    combo.Combo();
    combo.Combo();
    // With no board to fly over, the stars land at once; a flight that carries all of them lowers
    // the count by all it carried, so the win never waits for stars that already landed.
    combo.FlyStart({0, 5, 0}, false);
    Run(0.5);
    EXPECT_EQ(combo.animNumber, 0);
    combo.FlyStart({0, 5, 0}, true);
    Run(0.5);
    EXPECT_EQ(combo.animNumber, 0);
}

TEST_F(HudTest, TheTimeLeftAtAWinBecomesOneStarForEveryTwentyFiveSecondsBegun) {
    for (const auto& [seconds, stars] :
         {std::pair{0, 0}, {1, 1}, {25, 1}, {26, 2}, {60, 3}, {75, 3}, {76, 4}})
        EXPECT_EQ(TimeControl::StarsForSeconds(seconds), stars) << seconds;
}

TEST_F(HudTest, AFreezeAndItsButtonsCoolDownRunOnlyWhileTheLevelIsPlayed) {
    DB::Init();
    // The frost counts the freeze down; the game is made inactive so that it finds the frost when
    // it wakes.
    auto& frost = GetEngine().Tree().Root().AddChild("Frost").AddComponent<FreezeView>();
    Node& gameNode = GetEngine().Tree().Root().AddChild("Game");
    gameNode.SetActive(false);
    auto& game = gameNode.AddComponent<GameMgr>();
    game.freezeView = &frost;
    gameNode.SetActive(true);
    Node& button = GetEngine().Tree().Root().AddChild("Freeze");
    button.AddComponent<UiRect>();
    Node& mask = button.AddChild("Mask");
    mask.AddComponent<UiRect>();
    auto& prop = button.AddComponent<UpdatePropExpend>();
    prop.imgMask = &mask.AddComponent<Image>();
    Frame();
    int ends = 0;
    DispatcherMgr::On("GameScene_Freeze_End", Callback<>(Unowned([&ends] { ++ends; })));
    game.ModifyGameStatus(GameStatus::Playing, true);
    game.freezeControl->Use(3);
    prop.SetCoolDown(3.0f);
    Run(1.0);
    // The out-of-props offer opens behind the last freeze: neither runs out while it is open.
    game.ModifyGameStatus(GameStatus::Waiting, false);
    Run(10.0);
    EXPECT_EQ(ends, 0);
    EXPECT_TRUE(game.freezeControl->IsExecuting());
    EXPECT_TRUE(prop.IsCoolingDown());
    game.ModifyGameStatus(GameStatus::Playing, false);
    Run(2.5);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(prop.IsCoolingDown());
}

}  // namespace
}  // namespace zindora::test
