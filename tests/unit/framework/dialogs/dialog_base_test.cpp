/*
 * Exercises the shared opening and closing of dialogs on small templates written as test assets. A
 * dialog is added through SceneMgr, Open_ drops its panel in while the mask fades up, and Close_
 * ends by destroying the node and calling back. The last test stands apart from dialogs and
 * recolours a label's outline by index.
 */
#include "framework/dialogs/dialog_base.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/scene/template_library.h"
#include "engine/scene/world.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "framework/dialogs/change_outline_or_shadow_color.h"
#include "framework/dialogs/dialog_show.h"
#include "framework/scenes/scene_mgr.h"
#include "unit/framework/engine_fixture.h"

namespace zindora::test {
namespace {

// Supplies the two roots that InitManager points at; the fixture builds it before a dialog is
// opened through AddTopNode.
constexpr const char* kStartup = R"(<Node name="Startup">
  <InitManager tfMainRoot="#Main" tfTopRoot="#Top"/>
  <Node name="Main"/><Node name="Top"/>
</Node>)";

/// A dialog as the common template makes it: a layer that dims, and a panel at rest 40 units up.
constexpr const char* kPanelDialog = R"(<Node name="Dialog">
  <UiRect size="600 700" at="0 40"/>
  <DialogParts mask="#Mask" panel="#"/>
  <DialogBase/>
  <Node name="Mask"><UiRect size="4000 4000"/><Image color="#000000"/></Node>
</Node>)";

class DialogBaseTest : public EngineTest {
public:
    DialogBaseTest() {
        WriteAsset("_SceneTemplates/Startup.xml", kStartup);
        WriteAsset("Templates/PanelDialog.xml", kPanelDialog);
        WriteAsset("Templates/BareDialog.xml", "<Node><DialogBase/></Node>");
        WriteAsset("Templates/ShowDialog.xml", "<Node><UiRect/><DialogShow tfRoot=\"#\"/></Node>");
        GetEngine().Tree().Templates().Instantiate("_SceneTemplates/Startup", GetEngine().Tree().Root());
        Frame();
    }

    DialogBase& Open(const char* path) { return SceneMgr::AddTopNode<DialogBase>(path); }
    static float PanelY(DialogBase& dialog) {
        return dialog.GetNode().GetComponent<UiRect>()->AnchoredPosition().y;
    }
};

// Open_ puts the panel 200 above its rest point, at 240 for a rest of 40. By 0.2 s it has overshot
// to 30, and by 0.3 s it is back at 40. Taps and the callback wait for that end, though the group
// is already opaque at 0.2 s.
TEST_F(DialogBaseTest, APanelDropsInPastItsRestPointAndSettlesIn0_3Seconds) {
    DialogBase& dialog = Open("Templates/PanelDialog");
    EXPECT_EQ(dialog.vecOrign.y, 40.0f);
    EXPECT_EQ(dialog.imgMask->Alpha(), 0.8f);
    bool opened = false;
    dialog.Open_(Unowned([&] { opened = true; }));
    Group& group = *dialog.GetNode().GetComponent<Group>();
    EXPECT_EQ(PanelY(dialog), 240.0f);
    EXPECT_EQ(group.Alpha(), 0.0f);
    EXPECT_EQ(dialog.imgMask->Alpha(), 0.0f);
    EXPECT_FALSE(group.IsInteractable());
    Run(0.2);
    EXPECT_NEAR(PanelY(dialog), 30.0f, 0.01f);
    EXPECT_NEAR(group.Alpha(), 1.0f, 0.01f);
    EXPECT_FALSE(opened);
    Run(0.1);
    EXPECT_NEAR(PanelY(dialog), 40.0f, 0.01f);
    EXPECT_NEAR(dialog.imgMask->Alpha(), 0.8f, 0.01f);
    EXPECT_TRUE(group.IsInteractable());
    EXPECT_TRUE(opened);
}

// The second Close_ comes 0.1 s after the first and replaces its callback and its timing: 0.3 s
// after the first nothing has been called, and by 0.4 s after the second the node is gone.
TEST_F(DialogBaseTest, AClosingDialogTakesNoTapsAndOnlyTheLastCloseCallsBack) {
    DialogBase& dialog = Open("Templates/PanelDialog");
    const Ref<Node> node(dialog.GetNode());
    dialog.Open_();
    Run(0.5);
    std::string calls;
    dialog.Close_(Unowned([&] { calls += "first "; }));
    Group& group = *dialog.GetNode().GetComponent<Group>();
    EXPECT_FALSE(group.IsInteractable());
    EXPECT_FALSE(group.BlocksTaps());
    Run(0.1);
    dialog.Close_(Unowned([&] {
        // The dialog has to be off the showing list before its callback runs, so the callback can
        // ask which dialogs remain.
        EXPECT_FALSE(SceneMgr::IsDialogShowing());
        calls += "second";
    }));
    Run(0.2);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(SceneMgr::IsDialogShowing());
    Run(0.2);
    EXPECT_EQ(calls, "second");
    EXPECT_FALSE(node);
}

// No panel means nothing to animate, so both callbacks run inside Open_ and Close_ with no frame
// between. The dialog supplies its own layer, and afterwards its node is marked for destruction.
TEST_F(DialogBaseTest, ADialogWithoutPanelOpensAndClosesAtOnceOnABlackLayer) {
    DialogBase& dialog = Open("Templates/BareDialog");
    ASSERT_TRUE(dialog.imgMask);
    EXPECT_EQ(dialog.imgMask->GetColor().r, 0.0f);
    bool opened = false;
    dialog.Open_(Unowned([&] { opened = true; }));
    EXPECT_TRUE(opened);
    bool closed = false;
    dialog.Close_(Unowned([&] { closed = true; }));
    EXPECT_TRUE(closed);
    EXPECT_TRUE(dialog.GetNode().IsMarkedForDestruction());
    EXPECT_FALSE(SceneMgr::IsDialogShowing());
}

// The DialogParts sit on a child here. The dialog must find them and use that mask; a layer of its
// own would darken the screen twice.
TEST_F(DialogBaseTest, ADialogHoldingTheCommonPanelDimsWithThatPanelsLayer) {
    WriteAsset("Templates/HeldDialog.xml", R"(<Node name="Held">
  <UiRect/><DialogShow tfRoot="#Panel"/>
  <Node name="Panel"><UiRect size="600 700"/><DialogParts mask="#Panel/Mask" panel="#Panel"/>
    <Node name="Mask"><UiRect size="4000 4000"/><Image color="#000000"/></Node>
  </Node>
</Node>)");
    auto& dialog = SceneMgr::AddTopNode<DialogShow>("Templates/HeldDialog");
    const Image* mask = dialog.GetNode().Find("Panel/Mask")->GetComponent<Image>();
    EXPECT_EQ(dialog.imgMask.Get(), mask);
    EXPECT_EQ(dialog.GetNode().GetComponent<Image>(), nullptr) << "no second layer over the screen";
    Run(0.4);
    EXPECT_NEAR(mask->Alpha(), 0.8f, 0.01f) << "the screen beneath shows through";
}

// Destroying the node drops the pending callback. The 0.5 s run is longer than a normal close, so
// a surviving one would be heard.
TEST_F(DialogBaseTest, ADialogDestroyedWhileClosingNeverCallsBack) {
    DialogBase& dialog = Open("Templates/PanelDialog");
    bool closed = false;
    dialog.Close_(Unowned([&] { closed = true; }));
    dialog.GetNode().Destroy();
    Run(0.5);
    EXPECT_FALSE(closed);
}

// No Open_ call is made: the dialog starts opening by its first frame and takes taps 0.3 s later.
// The owner's callback is assigned after creation and used on closing.
TEST_F(DialogBaseTest, TheReadyMadeDialogOpensItselfAndClosesWithItsOwnersCallback) {
    auto& dialog = SceneMgr::AddTopNode<DialogShow>("Templates/ShowDialog");
    bool closed = false;
    dialog.func_callback_close = Unowned([&] { closed = true; });
    Frame();
    EXPECT_FALSE(dialog.GetNode().GetComponent<Group>()->IsInteractable());
    Run(0.3);
    EXPECT_TRUE(dialog.GetNode().GetComponent<Group>()->IsInteractable());
    dialog.ClickClose();
    Run(0.4);
    EXPECT_TRUE(closed);
}

// With two colours the valid indices are 0 and 1, so 2 and -1 must leave the colour as it was. A
// change keeps the outline's width and adds no shadow.
TEST_F(DialogBaseTest, TextColoursChangeByIndexAndAnIndexPastTheEndChangesNothing) {
    Node& node = GetEngine().Tree().Root().AddChild("Rank");
    node.AddComponent<UiRect>();
    Label& label = node.AddComponent<Label>();
    label.SetOutline(TextOutline{kBlack, 3.0f});
    auto& colours = node.AddComponent<ChangeOutlineOrShadowColor>();
    colours.color = {Color{1, 0.8f, 0, 1}, Color{0.7f, 0.7f, 0.7f, 1}};
    colours.ChangeColor(1);
    EXPECT_EQ(label.Style().outline->color, colours.color[1]);
    EXPECT_EQ(label.Style().outline->width, 3.0f);
    EXPECT_FALSE(label.Style().shadow);
    colours.ChangeColor(2);
    colours.ChangeColor(-1);
    EXPECT_EQ(label.Style().outline->color, colours.color[1]);
}

}  // namespace
}  // namespace zindora::test
