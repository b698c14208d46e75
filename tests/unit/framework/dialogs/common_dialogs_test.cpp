// The common dialogs in the whole game, offscreen: each opened as the features open it, answered by
// taps, and timed on the drive's virtual clock.

#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/drive/driver.h"
#include "app/drive/script_line.h"
#include "app/game.h"
#include "engine/ui/label.h"
#include "framework/dialogs/ad_break_box.h"
#include "framework/dialogs/black_cut_dialog.h"
#include "framework/dialogs/game_guide_dialog.h"
#include "framework/dialogs/msg_box_dialog.h"
#include "framework/dialogs/msg_tip.h"
#include "framework/dialogs/waiting_dialog.h"
#include "framework/scenes/scene_mgr.h"
#include "framework/ui/m_button.h"
#include "unit/scratch_folder.h"

namespace zindora {
namespace {

// Starts with a quote that Tap closes: the scene path holds a space, so the script line must quote
// the whole of it.
constexpr std::string_view kTop = "\"Startup/Main Canvas/TopRoot/";

class RendererCommonDialogs : public ::testing::Test {
protected:
    RendererCommonDialogs() {
        // A quiet first scene of the drive's fixtures, so that no boot opens or closes anything.
        const std::filesystem::path fixtures =
            std::filesystem::path(app::BuiltInAssetFolders().back()).parent_path() / "tests/fixtures/drive";
        _driver = std::make_unique<app::Driver>(
            app::DriveSetup{.dataDir = _scratch.Path(), .assets = fixtures}, _out);
        _driver->Wait(0.1);
    }
    ~RendererCommonDialogs() override { _driver.reset(); }

    void Run(std::string_view line) { _driver->Execute(app::ScriptLine::Parse(1, line)); }
    void Tap(std::string_view path) { Run("tap " + std::string(kTop) + std::string(path) + "\""); }
    void Wait(double seconds) { _driver->Wait(seconds); }

    // Declared before the driver, which is given this folder's path and the stream below, so both
    // are still there when the driver is torn down.
    test::ScratchFolder _scratch{"dialogs"};
    std::ostringstream _out;
    std::unique_ptr<app::Driver> _driver;
};

// Covers both answers and both layouts: the callback must find the box already gone or marked to
// go, and the labels follow the button count.
TEST_F(RendererCommonDialogs, AMessageBoxAnswersOnceItHasGone) {
    struct Case {
        const char* name;
        bool twoButtons;
        const char* tap;
        bool answer;
    };
    const Case cases[] = {
        {"yes of two", true, "MsgBoxDialog/Content/Yes", true},
        {"no of two", true, "MsgBoxDialog/Close", false},
        {"the one button", false, "MsgBoxDialog/Content/Yes", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<bool> heard;
        bool goneFirst = false;
        auto& box = SceneMgr::AddTopNode<MsgBoxDialog>(MsgBoxDialog::kTemplate);
        // A Ref turns false once its node is destroyed, so it can still be asked when the box
        // reference has gone stale.
        const Ref<Node> node(&box.GetNode());
        const std::string title = box.TextTitle->Text();
        box.Show("Language53", Unowned([&heard, &goneFirst, &node](bool yes) {
                     heard = yes;
                     goneFirst = !node || node->IsMarkedForDestruction();
                 }),
                 c.twoButtons, "");
        // A common panel takes no taps during its 0.3 s opening, so the tap has to wait until that
        // is over.
        Wait(0.5);
        EXPECT_EQ(box.TextTitle->Text(), title) << "an empty title keeps the template's";
        EXPECT_EQ(box.yesTex->Text(), c.twoButtons ? "Confirm" : "OK");
        EXPECT_EQ(box.noBtn->GetNode().IsActiveSelf(), c.twoButtons);
        Tap(c.tap);
        Wait(0.6);
        EXPECT_FALSE(node);
        // An optional, so a callback that was not called fails here too instead of passing as a
        // plain false.
        EXPECT_EQ(heard, c.answer);
        EXPECT_TRUE(goneFirst);
    }
}

// The answer callback throws. The dialog must still finish closing and leave the list of showing
// dialogs, and the exception must not escape through Wait, where it would fail the test.
TEST_F(RendererCommonDialogs, AFailingRetryAnswerNeverLeavesTheDialogHalfClosed) {
    auto& retry = SceneMgr::AddTopNode<RetryDialog>(RetryDialog::kTemplate);
    retry.cback = Unowned([](bool /*again*/) { throw std::runtime_error("the request broke"); });
    retry.Show("Language55");
    const Ref<Node> node(&retry.GetNode());
    Wait(0.5);
    Tap("RetryDialog/Content/Retry");
    Wait(0.6);
    EXPECT_FALSE(node);
    EXPECT_FALSE(SceneMgr::IsDialogShowing());
}

// Both open at 0 s. The look at 1.3 s falls after the bubble's end and before the toast's; the one
// at 2.8 s is just past the toast's.
TEST_F(RendererCommonDialogs, ToastsAndBubblesGoByThemselvesAndLeaveTheDialogsShowing) {
    SceneMgr::AddTopNode<MsgTip>(MsgTip::kTemplate).Show("Copied!");
    SceneMgr::AddTopNode<BubbleTips>(BubbleTips::kTemplate).Show("Locked", nullptr);
    EXPECT_TRUE(SceneMgr::IsDialogShowing());
    Wait(1.3);
    EXPECT_EQ(SceneMgr::ShowingDialogs().size(), 1U) << "the bubble lives 1.2 s";
    Wait(1.5);
    EXPECT_FALSE(SceneMgr::IsDialogShowing()) << "the toast lives 2.7 s";
}

TEST_F(RendererCommonDialogs, AnOlderBlackCutGoingLateLeavesTheNewerOneInCharge) {
    BlackCutDialog::Show();
    BlackCutDialog* older = BlackCutDialog::I();
    BlackCutDialog::Show();
    BlackCutDialog* newer = BlackCutDialog::I();
    ASSERT_NE(older, newer);
    Wait(0.6);
    // The older cut ends after the newer took its place. If its closing cleared the shared
    // pointer, I() would be null below and Hide would find nothing to lift, leaving the screen
    // black.
    older->Close(nullptr);
    Wait(0.3);
    EXPECT_EQ(BlackCutDialog::I(), newer);
    bool lifted = false;
    BlackCutDialog::Hide(Unowned([&lifted] { lifted = true; }));
    Wait(0.3);
    EXPECT_TRUE(lifted);
    EXPECT_EQ(BlackCutDialog::I(), nullptr);
    bool atOnce = false;
    BlackCutDialog::Hide(Unowned([&atOnce] { atOnce = true; }));
    EXPECT_TRUE(atOnce) << "with no black cut the callback runs at once";
}

TEST_F(RendererCommonDialogs, EnteringALevelSetsItOnceTheScreenIsBlack) {
    std::vector<int> level;
    // The setter is static and captures the local vector by reference, so it must be cleared
    // before the test returns; a later EnterGame would otherwise write to a dead vector.
    BlackCutDialog::SetLevelSetter([&level](int type, int group, int number) {
        level = {type, group, number};
    });
    BlackCutDialog::EnterGame(nullptr, 0, -1, -1);
    // The change falls between 0.4 s and 0.6 s: no level is set at the first look, and by the
    // second the level has arrived and the play scene is current.
    Wait(0.4);
    EXPECT_TRUE(level.empty());
    Wait(0.2);
    EXPECT_EQ(level, (std::vector<int>{0, -1, -1}));
    EXPECT_EQ(SceneMgr::sCurSceneName, "GameScene");
    EXPECT_NE(BlackCutDialog::I(), nullptr) << "the play scene lifts the black itself";
    BlackCutDialog::SetLevelSetter(nullptr);
}

TEST_F(RendererCommonDialogs, AnInvisibleWaitBlocksTapsThenGoesAndCallsBack) {
    bool ended = false;
    // The first number is the time limit, the second the delay before the overlay shows; a
    // negative one switches that part off. So this wait ends after 2 s without showing.
    SceneMgr::OpenWaiting(2.0f, -1.0f, Unowned([&ended] { ended = true; }));
    auto* overlay = dynamic_cast<WaitingDialog*>(SceneMgr::pWaiting());
    ASSERT_NE(overlay, nullptr);
    SceneMgr::SetWaitingProgress(0.5f);
    Wait(1.9);
    EXPECT_FALSE(overlay->IsCanShow());
    EXPECT_FALSE(overlay->valueObj->IsActiveSelf()) << "progress before the show step changes nothing";
    EXPECT_FALSE(ended);
    Wait(0.2);
    EXPECT_TRUE(ended);
    EXPECT_EQ(SceneMgr::pWaiting(), nullptr);
}

TEST_F(RendererCommonDialogs, AVisibleWaitShowsItsShareOnceItShows) {
    SceneMgr::OpenWaiting(-1.0f, 1.0f);
    auto* overlay = dynamic_cast<WaitingDialog*>(SceneMgr::pWaiting());
    ASSERT_NE(overlay, nullptr);
    Wait(1.1);
    // The share is cut to whole percent, not rounded: 0.456 is 45.6 percent and shows as 45%.
    SceneMgr::SetWaitingProgress(0.456f);
    EXPECT_TRUE(overlay->IsCanShow());
    EXPECT_EQ(overlay->valueTex->Text(), "45%");
    Wait(30);
    EXPECT_NE(SceneMgr::pWaiting(), nullptr) << "without a time limit it waits to be closed";
    SceneMgr::CloseWaiting();
    Wait(0.1);
    EXPECT_EQ(SceneMgr::pWaiting(), nullptr);
}

// With a 3 s break the advert starts between the looks at 2.9 s and 3.1 s. The box stays until
// about 5.5 s, so it still stands at 5.4 s and is gone by 6.5 s.
TEST_F(RendererCommonDialogs, AnAdvertBreakStartsTheAdvertAndThenCloses) {
    AdBreakBox::SetBreakTimeSource([] { return 3.0f; });
    int adverts = 0;
    auto& box = SceneMgr::AddTopNode<AdBreakBox>(AdBreakBox::kTemplate);
    box.Show(Unowned([&adverts] { ++adverts; }));
    const Ref<Node> node(&box.GetNode());
    Wait(2.9);
    EXPECT_EQ(adverts, 0);
    Wait(0.2);
    EXPECT_EQ(adverts, 1);
    Wait(2.3);
    EXPECT_TRUE(node) << "it stands 2.5 s after the advert starts";
    Wait(1.1);
    EXPECT_FALSE(node);

    auto& early = SceneMgr::AddTopNode<AdBreakBox>(AdBreakBox::kTemplate);
    early.Show(Unowned([&adverts] { ++adverts; }));
    // Destroyed at 1 s, the box would have reached its 3 s mark during the next wait, which runs
    // to 4 s.
    Wait(1);
    early.GetNode().Destroy();
    Wait(3);
    EXPECT_EQ(adverts, 1) << "a box destroyed early cancels its advert";
    AdBreakBox::SetBreakTimeSource(nullptr);
}

// Show with a position makes the help shrink on closing and then call CloseCallback. Plain Show
// closes without that call, which is why the flag must equal shrink.
TEST_F(RendererCommonDialogs, TheHelpShrinksIntoItsButtonOnlyWhenAskedTo) {
    for (const bool shrink : {false, true}) {
        SCOPED_TRACE(shrink ? "shrinking" : "ordinary");
        bool called = false;
        auto& help = SceneMgr::AddTopNode<GameGuideDialog>(GameGuideDialog::kTemplate);
        help.CloseCallback = Unowned([&called] { called = true; });
        if (shrink) {
            help.Show(Vec3{2.0f, 0.0f, 5.0f});
        } else {
            help.Show();
        }
        const Ref<Node> node(&help.GetNode());
        Wait(0.5);
        Tap("GameGuideDialog/Content/Ok");
        Wait(0.6);
        EXPECT_FALSE(node);
        EXPECT_EQ(called, shrink);
        EXPECT_FALSE(SceneMgr::IsDialogShowing());
    }
}

}  // namespace
}  // namespace zindora
