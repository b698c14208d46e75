/*
 * Runs interface components on a live canvas: a test builds nodes under the fixture's canvas, runs
 * a frame so that layout places them, then sends taps, drags, wheel turns or keys and reads back
 * positions, hit names or a journal of events. The order matters, because hits and positions
 * depend on the rectangles that a frame has laid out. Coordinates are canvas units with the origin
 * in the middle and y pointing up. Tests that loop over cases clear away the nodes under test
 * before the next pass, so that old ones cannot take its taps.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "engine/render/canvas.h"
#include "engine/ui/draw_layer.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_components.h"
#include "engine/ui/rect_clip.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite_library.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_tweens.h"
#include "engine/world3d/particle_system.h"
#include "unit/engine/ui/ui_fixture.h"

namespace zindora::test {
namespace {

using ::testing::ElementsAre;

// Serves as lower anchor, upper anchor and pivot at once, which centres a node on its parent's
// middle and gives it a fixed size.
constexpr Vec2 kMiddle{0.5f, 0.5f};

// Lays each child out in a small parent and again in a larger one. The child pinned top-right
// shows the sums: the parent's corner moves from (200, 100) to (300, 150), and with the offset of
// -10 the child's corner goes from (190, 90) to (290, 140).
TEST_F(UiTest, RectanglesFollowTheirAnchorsWhenTheParentResizes) {
    struct Case {
        const char* name;
        RectLayout layout;
        Rect before;
        Rect after;
    };
    // The parent is 400 x 200 around its middle, then 600 x 300; children are given in its space.
    const Case cases[] = {
        {"fixed in the middle",
         {kMiddle, kMiddle, kMiddle, {10, 0}, {100, 50}},
         {{-40, -25}, {60, 25}},
         {{-40, -25}, {60, 25}}},
        {"stretched with margins",
         {{0, 0}, {1, 1}, kMiddle, {}, {-20, -20}},
         {{-190, -90}, {190, 90}},
         {{-290, -140}, {290, 140}}},
        {"pinned to the top-right",
         {{1, 1}, {1, 1}, {1, 1}, {-10, -10}, {50, 30}},
         {{140, 60}, {190, 90}},
         {{240, 110}, {290, 140}}},
        {"a bar along the bottom",
         {{0, 0}, {1, 0}, {0.5f, 0}, {0, 5}, {0, 40}},
         {{-200, -95}, {200, -55}},
         {{-300, -145}, {300, -105}}},
    };
    Node& parent = AddRect(*_main, "Parent", {kMiddle, kMiddle, kMiddle, {}, {400, 200}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node& child = AddRect(parent, c.name, c.layout);
        auto& rect = *child.GetComponent<UiRect>();
        // The previous case left the parent at 600 x 300, so it is set back before the first
        // measurement.
        parent.GetComponent<UiRect>()->SetSizeDelta({400, 200});
        Frame();
        // A node's position is that of its pivot, and LocalRect is measured from the pivot, so
        // their sum is the rectangle in the parent's space.
        const Vec2 pivot{child.LocalPosition()};
        EXPECT_EQ(Rect({rect.LocalRect().min + pivot, rect.LocalRect().max + pivot}), c.before);

        parent.GetComponent<UiRect>()->SetSizeDelta({600, 300});
        Frame();
        const Vec2 moved{child.LocalPosition()};
        EXPECT_EQ(Rect({rect.LocalRect().min + moved, rect.LocalRect().max + moved}), c.after);
        child.DestroyNow();
    }
}

TEST_F(UiTest, AnInterfaceNodeStandsInTheWorldWhere3DCodeExpectsIt) {
    Node& corner = AddRect(*_main, "Corner", {{1, 1}, {1, 1}, {1, 1}, {-60, -40}, {100, 100}});
    Frame();
    // The top-right corner of a 720 x 1280 canvas, less the offset, 100 units to a world unit along x and z.
    const Vec3 world = corner.Position();
    // Half the canvas is 360 x 640; less the offset of 60 and 40, the pivot in the corner stands
    // at (300, 600).
    const Vec3 expected = Canvas::UiToWorld({300, 600});
    EXPECT_NEAR(world.x, expected.x, 1e-4f);
    EXPECT_NEAR(world.y, expected.y, 1e-4f);
    EXPECT_NEAR(world.z, expected.z, 1e-4f);

    // A root for 3D things under the canvas keeps world units below it.
    Node& piece = _canvas->AddWorldRoot("Pieces").AddChild("Piece");
    piece.SetLocalPosition({1, 2, 3});
    // The world root has to cancel the canvas's own scale, or the piece would stand elsewhere and
    // come out at the wrong size.
    EXPECT_NEAR(glm::distance(piece.Position(), Vec3(1, 2, 3)), 0.0f, 1e-4f);
    EXPECT_NEAR(piece.LossyScale().x, 1.0f, 1e-5f);
}

TEST_F(UiTest, TheTopmostGraphicThatTakesTapsIsHit) {
    struct Case {
        const char* name;
        std::function<void(Node& panel, Node& button)> change;
        Vec2 point;
        const char* hit;
    };
    // The panel covers -200 to 200 on both axes and the button -50 to 50 inside it, with the back
    // filling the canvas. Each case changes that scene, then names the node that should take a tap
    // at the point.
    const Case cases[] = {
        {"the later sibling lies on top", nullptr, {0, 0}, "Button"},
        {"outside the button, the panel", nullptr, {150, 0}, "Panel"},
        {"outside everything, the back", nullptr, {330, 600}, "Back"},
        {"a group faded to nothing still blocks",
         [](Node& panel, Node&) { panel.GetOrAddComponent<Group>().SetAlpha(0); },
         {0, 0},
         "Button"},
        {"a group that does not block lets taps through",
         [](Node& panel, Node&) { panel.GetOrAddComponent<Group>().SetBlocksTaps(false); },
         {0, 0},
         "Back"},
        {"a group below cannot switch blocking back on",
         [](Node& panel, Node& button) {
             panel.GetOrAddComponent<Group>().SetBlocksTaps(false);
             // The new group blocks taps by default, yet the panel's setting still wins for the
             // nodes beneath it.
             button.AddComponent<Group>();
         },
         {0, 0},
         "Back"},
        {"unless it ignores the groups above it",
         [](Node& panel, Node& button) {
             panel.GetOrAddComponent<Group>().SetBlocksTaps(false);
             // Ignoring the groups above takes the button out of the panel's setting, while the
             // panel itself still lets taps through.
             button.AddComponent<Group>().SetIgnoreParentGroups(true);
         },
         {0, 0},
         "Button"},
        {"a graphic that is no target lets taps through",
         [](Node&, Node& button) { button.GetComponent<Image>()->SetRaycastTarget(false); },
         {0, 0},
         "Panel"},
        {"a hidden node takes nothing",
         [](Node&, Node& button) { button.SetActive(false); },
         {0, 0},
         "Panel"},
        {"a clip cuts off what lies outside it",
         [](Node& panel, Node& button) {
             panel.AddComponent<RectClip>();
             // The button now spans 130 to 230 and sticks out past the clip, which ends at the
             // panel's edge at 200.
             button.GetComponent<UiRect>()->SetAnchoredPosition({180, 0});
         },
         {230, 0},
         "Back"},
        {"inside the clip the child still takes it",
         [](Node& panel, Node& button) {
             panel.AddComponent<RectClip>();
             // The same scene as in the case before, tapped at 190, which is inside both the
             // button and the clip.
             button.GetComponent<UiRect>()->SetAnchoredPosition({180, 0});
         },
         {190, 0},
         "Button"},
        {"a transparent colour still takes taps",
         [](Node&, Node& button) { button.GetComponent<Image>()->SetAlpha(0); },
         {0, 0},
         "Button"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node& back = AddImage(*_main, "Back", RectLayout::Stretched());
        Node& panel = AddImage(*_main, "Panel", {kMiddle, kMiddle, kMiddle, {}, {400, 400}});
        Node& button = AddImage(panel, "Button", {kMiddle, kMiddle, kMiddle, {}, {100, 100}});
        // A case without a change tests the plain scene.
        if (c.change) c.change(panel, button);
        // The frame comes after the change, so the hit test works on the scene as the case left
        // it.
        Frame();
        EXPECT_EQ(HitName(c.point), c.hit);
        back.DestroyNow();
        panel.DestroyNow();
    }
}

// The point (30, 30) is inside the 64 unit square but about 42 units from its centre, beyond a
// circle of radius 32. It therefore counts as a hit until the threshold makes the sprite's alpha
// decide.
TEST_F(UiTest, TheAlphaTestTakesTapsOnlyOnTheOpaquePartOfARoundButton) {
    Node& round = AddImage(*_main, "Round", {kMiddle, kMiddle, kMiddle, {}, {64, 64}});
    auto& image = *round.GetComponent<Image>();
    image.SetSprite("Sprites/circle");
    Frame();
    EXPECT_EQ(HitName({30, 30}), "Round") << "without a threshold the whole rectangle takes taps";
    image.SetAlphaHitThreshold(0.5f);
    EXPECT_EQ(HitName({30, 30}), "");
    EXPECT_EQ(HitName({0, 0}), "Round");
}

TEST_F(UiTest, SpritesComeFromPicturesWithTheirSliceBordersBeside) {
    const Sprite* rounded = _ui.Sprites().Find("Sprites/rounded");
    ASSERT_NE(rounded, nullptr);
    EXPECT_EQ(rounded->frame.pixelSize, Vec2(64, 64));
    EXPECT_EQ(rounded->frame.border, Vec4(26, 26, 26, 26));
    EXPECT_EQ(_ui.Sprites().Find("Sprites/circle")->frame.border, Vec4{}) << "a picture without a side file";
    EXPECT_EQ(_ui.Sprites().Find("Sprites/rounded"), rounded) << "read once";
    EXPECT_EQ(_ui.Sprites().Find("Sprites/none"), nullptr);

    Node& icon = AddImage(*_main, "Icon");
    auto& image = *icon.GetComponent<Image>();
    image.SetSprite("Sprites/circle");
    // Takes the size from the sprite, so the sprite has to be set first. At two pixels to a unit,
    // 32 units stand for 64 pixels.
    image.SetNativeSize();
    EXPECT_EQ(icon.GetComponent<UiRect>()->Size(), Vec2(32, 32)) << "two sprite pixels to a unit";
}

TEST_F(UiTest, PointerEventsBubbleToTheNearestNodeThatHandlesThem) {
    Node& outer = AddImage(*_main, "Outer", {kMiddle, kMiddle, kMiddle, {}, {300, 300}});
    outer.AddComponent<ProbeButton>();
    // Inner is a bare rectangle without a graphic, so it gets its events through the label inside
    // it.
    Node& inner = AddRect(outer, "Inner", {kMiddle, kMiddle, kMiddle, {}, {100, 100}});
    inner.AddComponent<ProbeButton>();
    Node& label = AddImage(inner, "Label", {kMiddle, kMiddle, kMiddle, {}, {60, 60}});
    (void)label;
    Frame();

    Tap({0, 0});
    // At x = 120 the tap is past Inner, which ends at 50, but still on Outer, which ends at 150.
    // The first tap must not reach Outer as well, since bubbling stops at the first handler.
    Tap({120, 0});
    EXPECT_THAT(ProbeButton::Journal(), ElementsAre("Inner.Down", "Inner.Up", "Inner.Click", "Outer.Down",
                                                    "Outer.Up", "Outer.Click"));
}

// The button's node is destroyed while its own event is still being delivered, so the dispatcher
// must not go on to use it afterwards. The second tap shows that the place then belongs to the
// node behind.
TEST_F(UiTest, AButtonMayDestroyItselfInsideItsOwnHandlers) {
    AddImage(*_main, "Back", RectLayout::Stretched()).AddComponent<ProbeButton>();
    for (const bool onPress : {true, false}) {
        SCOPED_TRACE(onPress ? "on the press" : "on the click");
        ProbeButton::Journal().clear();
        Node& node = AddImage(*_main, "Button", {kMiddle, kMiddle, kMiddle, {}, {100, 100}});
        auto& button = node.AddComponent<ProbeButton>();
        (onPress ? button.onDown : button.onClick) = [&node] { node.DestroyNow(); };
        Frame();
        Tap({0, 0});
        Tap({0, 0});
        // When the button goes on the press, the release of that first tap reaches nobody: Back
        // gets no "Up" or "Click" for a press it did not receive.
        const std::vector<std::string> expected =
            onPress ? std::vector<std::string>{"Button.Down", "Back.Down", "Back.Up", "Back.Click"}
                    : std::vector<std::string>{"Button.Down", "Button.Up", "Button.Click",
                                               "Back.Down",   "Back.Up",   "Back.Click"};
        EXPECT_EQ(ProbeButton::Journal(), expected);
    }
}

// The same press and release is tried with 5 and with 40 units of travel. Below the threshold the
// row gets its click and the list stays put; above it the scroll view takes over the gesture, the
// content moves and the click is dropped.
TEST_F(UiTest, ATapStaysAClickUnderTheDragThresholdAndAScrollViewTakesLongerDrags) {
    struct Case {
        float travel;
        bool clicked;
    };
    for (const Case c : {Case{5.0f, true}, Case{40.0f, false}}) {
        SCOPED_TRACE(c.travel);
        ProbeButton::Journal().clear();
        Node& list = AddImage(*_main, "List", {kMiddle, kMiddle, kMiddle, {}, {400, 400}});
        Node& items = AddRect(list, "Content", {{0, 1}, {1, 1}, {0.5f, 1}, {}, {0, 1200}});
        Node& row = AddImage(items, "Row", {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -100}, {200, 100}});
        row.AddComponent<ProbeButton>();
        list.AddComponent<ScrollView>().SetContent(*items.GetComponent<UiRect>());
        Frame();
        // The list's top edge is at 200 and the row hangs 100 below it, covering y from 100 down
        // to 0, so the press lands in its middle. Even after 40 units the finger is at 90, so it
        // is the drag and not leaving the row that cancels the click.
        const Vec2 start{0, 50};
        Press(start);
        MoveTo(start + Vec2(0, c.travel));
        Release(start + Vec2(0, c.travel));
        const bool clicked = !ProbeButton::Journal().empty() && ProbeButton::Journal().back() == "Row.Click";
        EXPECT_EQ(clicked, c.clicked);
        // The content hangs from the top, so a positive y means that it was pulled up.
        EXPECT_EQ(items.GetComponent<UiRect>()->AnchoredPosition().y > 0.0f, !c.clicked) << "the list moved";
        list.DestroyNow();
    }
}

TEST_F(UiTest, EditingEndsBeforeTheClickThatTookTheFocusAway) {
    Node& field = AddImage(*_main, "Field", {kMiddle, kMiddle, kMiddle, {0, 200}, {400, 80}});
    Node& text = AddRect(field, "Text", RectLayout::Stretched());
    auto& label = text.AddComponent<Label>();
    // With the label out of the hit test, a tap on the text lands on the field's own image.
    label.SetRaycastTarget(false);
    auto& input = field.AddComponent<InputField>();
    input.SetTextLabel(label);
    std::vector<std::string> journal;
    // The handler is registered with the input as its owner.
    input.onEndEdit.Add(
        {&input, [&journal](const std::string& typed) { journal.push_back("end " + typed); }});
    Node& send = AddImage(*_main, "Send", {kMiddle, kMiddle, kMiddle, {0, -200}, {200, 100}});
    auto& button = send.AddComponent<ProbeButton>();
    // Reads the field at the moment of the click, as a send button would; the text must be final
    // by then.
    button.onClick = [&] { journal.push_back("click reads " + input.Text()); };
    Frame();

    Tap({0, 200});
    EXPECT_TRUE(input.IsFocused());
    _typing.Type("Zoë");
    // Backspace has to remove the whole "ë", which is two bytes in UTF-8; otherwise the label
    // could not read "Zoe!".
    _typing.Press(EditKey::Backspace);
    _typing.Type("e!");
    Frame();
    EXPECT_EQ(label.Text(), "Zoe!");

    // The press already moves the focus and ends the edit. The click follows on release, so a
    // click handler can rely on the end handler having run.
    Press({0, -200});
    EXPECT_THAT(journal, ElementsAre("end Zoe!"));
    Release({0, -200});
    EXPECT_THAT(journal, ElementsAre("end Zoe!", "click reads Zoe!"));
    EXPECT_FALSE(input.IsFocused());
}

TEST_F(UiTest, TogglesInASetLeaveOneOn) {
    Node& setNode = AddRect(*_main, "Set", RectLayout::Stretched());
    auto& set = setNode.AddComponent<ToggleSet>();
    std::vector<Toggle*> toggles;
    toggles.reserve(3);
    for (int i = 0; i < 3; ++i) {
        // The toggles stand 120 apart and are 100 high, so they do not overlap, and a tap at y =
        // 240 can mean the third alone.
        Node& node = AddImage(setNode, "Toggle" + std::to_string(i),
                              {kMiddle, kMiddle, kMiddle, {0, i * 120.0f}, {100, 100}});
        toggles.push_back(&node.AddComponent<Toggle>());
        set.Add(*toggles.back());
    }
    Frame();
    // Nothing has been tapped yet: the set itself sees to it that one toggle is on, and takes the
    // first.
    EXPECT_EQ(set.LitToggle(), toggles[0]);
    Tap({0, 240});
    EXPECT_EQ(set.LitToggle(), toggles[2]);
    EXPECT_FALSE(toggles[0]->IsOn());
    Tap({0, 240});
    EXPECT_TRUE(toggles[2]->IsOn()) << "a set that does not allow all off keeps the lit one";
}

TEST_F(UiTest, TheWheelScrollsTheViewUnderTheMouseAndAFlingGlidesOn) {
    Node& view = AddImage(*_main, "View", {kMiddle, kMiddle, kMiddle, {}, {400, 400}});
    Node& content = AddRect(view, "Content", {{0, 1}, {1, 1}, {0.5f, 1}, {}, {0, 2000}});
    auto& scroll = view.AddComponent<ScrollView>();
    scroll.SetContent(*content.GetComponent<UiRect>());
    Frame();
    EXPECT_FLOAT_EQ(scroll.NormalizedPosition(), 1.0f);

    // The wheel carries no position, so the mouse has to be placed over the view beforehand.
    _ui.MouseMoved({0, 0});
    _touches.Wheel(-2.0f);
    Frame();
    EXPECT_GT(content.GetComponent<UiRect>()->AnchoredPosition().y, 0.0f)
        << "the wheel towards the player goes down";

    // The wheel has already moved the content, so the fling is measured from here and not from 0.
    const float beforeFling = scroll.Axis().Offset();
    Press({0, -100});
    // Four moves of 40 units carry the finger from -100 up to 60, and their speed is what the view
    // glides on with.
    for (int step = 1; step <= 4; ++step) MoveTo({0, -100 + step * 40.0f});
    Release({0, 60});
    const float released = scroll.Axis().Offset();
    EXPECT_GT(released, beforeFling);
    // There is no input during these frames, so further movement comes from the glide.
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_GT(scroll.Axis().Offset(), released) << "the content glides on after the finger lifts";
}

TEST_F(UiTest, AJumpMadeByCodeHoldsWhileTheViewRuns) {
    Node& view = AddImage(*_main, "View", {kMiddle, kMiddle, kMiddle, {}, {400, 100}});
    Node& content = AddRect(view, "Content", {{0, 1}, {1, 1}, {0.5f, 1}, {}, {0, 300}});
    auto& scroll = view.AddComponent<ScrollView>();
    scroll.SetContent(*content.GetComponent<UiRect>());
    Frame();
    // The content is 300 high in a view of 100, so offsets run from 0 to 200 and 100 is a valid
    // resting place that nothing should pull back.
    scroll.SetOffset(100.0f);
    // The view updates its content as frames run; several of them show that it keeps the jumped
    // offset instead of restoring an older one.
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_FLOAT_EQ(content.GetComponent<UiRect>()->AnchoredPosition().y, 100.0f)
        << "the second row stays in the view";
}

TEST_F(UiTest, AFingerOnTheInterfaceIsReportedToThePlayScene) {
    AddImage(*_main, "Bar", {{0, 0}, {1, 0}, {0.5f, 0}, {}, {0, 200}});
    Frame();
    // The bar fills the lowest 200 units of the canvas, from -640 to -440, so the first finger is
    // on it and the second touches empty canvas. Finger 3 is not down at all, which must read as
    // not over the interface.
    _touches.PointerDown(1, {0, -600});
    _touches.PointerDown(2, {0, 300});
    Frame();
    EXPECT_TRUE(_ui.IsFingerOverUi(1));
    EXPECT_FALSE(_ui.IsFingerOverUi(2));
    EXPECT_FALSE(_ui.IsFingerOverUi(3));
}

TEST_F(UiTest, InterfaceTweensMoveTheirValuesAndEndWithTheirComponent) {
    Node& node = AddImage(*_main, "Bar", {kMiddle, kMiddle, kMiddle, {}, {100, 40}});
    auto& rect = *node.GetComponent<UiRect>();
    auto& group = node.AddComponent<Group>();
    auto& image = *node.GetComponent<Image>();
    // The fill starts at 0 so that the tween to 1 has a distance to cover.
    image.SetShape({.type = ImageType::Filled, .fillMethod = FillMethod::Horizontal, .fillAmount = 0});
    (void)UiTweens::Size(node, rect, {300, 40}, 0.5f);
    (void)UiTweens::Fade(node, group, 0.0f, 0.5f);
    (void)UiTweens::Fill(node, image, 1.0f, 0.5f);
    (void)UiTweens::MoveAnchored(node, rect, {0, 100}, 0.5f);
    (void)UiTweens::Colour(node, image, Color{1, 0, 0, 1}, 0.5f);
    // A row of two that starts overlapped and fans out: the second child follows the gap.
    Node& row = AddImage(*_main, "Row", {kMiddle, kMiddle, kMiddle, {}, {400, 40}});
    auto& line = row.AddComponent<HorizontalLayout>();
    // The children are 150 wide, so a gap of -135 starts the second just 15 units after the first.
    line.SetSpacing(-135.0f);
    AddImage(row, "A", {kMiddle, kMiddle, kMiddle, {}, {150, 40}});
    UiRect& second = *AddImage(row, "B", {kMiddle, kMiddle, kMiddle, {}, {150, 40}}).GetComponent<UiRect>();
    Frame();
    // Read after a frame, since it is the layout that places the second child.
    const float overlapped = second.AnchoredPosition().x;
    (void)UiTweens::Spacing(row, line, 15.0f, 0.5f);
    // Forty frames see the half-second tweens through, so the checks below expect end values.
    for (int i = 0; i < 40; ++i) Frame();
    EXPECT_NEAR(line.Spacing(), 15.0f, 1e-4f);
    // The gap grows from -135 to 15, and the second child moves by the same 150.
    EXPECT_NEAR(second.AnchoredPosition().x - overlapped, 150.0f, 1e-3f);
    EXPECT_NEAR(rect.Size().x, 300.0f, 1e-3f);
    EXPECT_NEAR(group.Alpha(), 0.0f, 1e-6f);
    EXPECT_NEAR(image.FillAmount(), 1.0f, 1e-6f);
    EXPECT_EQ(rect.AnchoredPosition(), Vec2(0, 100));
    EXPECT_EQ(image.GetColor(), (Color{1, 0, 0, 1}));

    // Killed by its target, the image's colour stays where it was.
    (void)UiTweens::Colour(node, image, kWhite, 1.0f);
    Frame();
    // Kills by the image's id, the component being coloured, and not by the node's. One frame has
    // run, so the colour is caught between red and white and must stay there.
    Tweens::Get().Kill(image.Id());
    const Color stopped = image.GetColor();
    Frame();
    EXPECT_EQ(image.GetColor(), stopped);

    // A tween whose group went meanwhile does nothing more.
    (void)UiTweens::Fade(*_main, group, 1.0f, 1.0f);
    // The tween is started on _main, which lives on, so it has to notice by itself that the group
    // is gone. The two frames that follow would otherwise write to a destroyed component.
    group.DestroyNow();
    Frame();
    Frame();
}

TEST_F(UiTest, AColumnSizedByItsFitterStacksItsShownChildren) {
    Node& column = AddRect(*_main, "Column", {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {}, {200, 0}});
    auto& layout = column.AddComponent<VerticalLayout>();
    (void)layout;
    // Fits the height alone; the width stays at the 200 given above.
    column.AddComponent<ContentSizeFitter>().SetFit(FitMode::Unconstrained, FitMode::PreferredSize);
    std::vector<Node*> rows;
    for (const float height : {40.0f, 60.0f, 30.0f}) {
        rows.push_back(&AddRect(column, "Row", {kMiddle, kMiddle, kMiddle, {}, {200, height}}));
    }
    rows[1]->SetActive(false);
    Frame();
    // The rows stand from the top down, the hidden one left out, and the column is as tall as they are.
    EXPECT_EQ(column.GetComponent<UiRect>()->Size().y, 70.0f);
    // Gives a row's top edge in the column's space. The column's pivot is on its own top edge, so
    // the first row starts at 0 however tall the column becomes.
    const auto top = [](Node& node) {
        return node.LocalPosition().y + node.GetComponent<UiRect>()->LocalRect().max.y;
    };
    EXPECT_FLOAT_EQ(top(*rows[0]), 0.0f);
    // The third row comes right after the 40 units of the first; a hidden row that still took
    // space would put it at -100.
    EXPECT_FLOAT_EQ(top(*rows[2]), -40.0f);
}

TEST_F(UiTest, AGridPlacesEqualCellsInRows) {
    Node& grid = AddRect(*_main, "Grid", {kMiddle, kMiddle, kMiddle, {}, {300, 300}});
    grid.AddComponent<GridLayoutGroup>();
    std::vector<Node*> cells;
    cells.reserve(5);
    for (int i = 0; i < 5; ++i) cells.push_back(&AddRect(grid, "Cell"));
    Frame();
    // Cells of 100 from the top-left corner, as many to a row as the width takes.
    EXPECT_EQ(Vec2(cells[0]->LocalPosition()), Vec2(-100, 100));
    EXPECT_EQ(Vec2(cells[2]->LocalPosition()), Vec2(100, 100));
    // Three cells of 100 fill the width of 300, so index 3 starts the second row and index 4
    // stands in the middle of it, at the grid's centre.
    EXPECT_EQ(Vec2(cells[4]->LocalPosition()), Vec2(0, 0));
}

// The background's own layer cuts Main in two: what Main draws before it, here nothing, and what
// it draws after it, the Hud. That is why Main appears twice, with the first part empty. Pieces
// holds no graphics and adds no layer.
TEST_F(UiTest, ADrawLayerSplitsItsRootSoThe3DHalfCanGoBetween) {
    Node& background = AddImage(*_main, "Background", RectLayout::Stretched());
    background.AddComponent<DrawLayer>();
    AddImage(*_main, "Hud", {kMiddle, kMiddle, kMiddle, {}, {100, 100}});
    Node& top = AddRect(*_canvasNode, "Top", RectLayout::Stretched());
    AddImage(top, "Dialog", {kMiddle, kMiddle, kMiddle, {}, {300, 300}});
    _canvasNode->AddChild("Pieces");
    Frame();
    std::vector<std::string> names;
    // Collect returns the layers in drawing order, so the names show what lies over what.
    for (const auto& layer : _ui.Collect()) {
        names.push_back(layer->node->Name() + (layer->list.IsEmpty() ? " empty" : ""));
    }
    EXPECT_THAT(names, ElementsAre("Main empty", "Background", "Main", "Top"));
}

TEST_F(UiTest, InterfaceParticlesAreDrawnInTheirPlaceBetweenTheGraphics) {
    const Random chance(7);
    AddImage(*_main, "Behind", RectLayout::Stretched());
    Node& sparkle = AddRect(*_main, "Sparkle", {kMiddle, kMiddle, kMiddle, {100, 200}, {10, 10}});
    // Settings are read when the system is enabled, as a template would have them by then.
    sparkle.SetActive(false);
    // The component is added while the node is inactive, so the settings below are in place when
    // SetActive(true) enables it.
    auto& particles = sparkle.AddComponent<ParticleSystem>();
    particles.space = ParticleSpace::Interface;
    particles.bursts = {{0.0f, 4.0f}};
    // Without speed the particles stay where they were born, so their position can be checked
    // against the node's.
    particles.startSpeed = {0.0f, 0.0f};
    // Keeps the burst from going off before the first frame has put the node in its place.
    particles.playOnAwake = false;
    sparkle.SetActive(true);
    AddImage(*_main, "InFront", {kMiddle, kMiddle, kMiddle, {}, {50, 50}});
    // A node stands where its rectangle puts it once the interface has laid it out.
    Frame();
    // Played once the node stands at (100, 200), so the burst starts there.
    particles.Play();
    Frame();

    ASSERT_EQ(particles.ParticleCount(), 4);
    const auto layers = _ui.Collect();
    // Asserted rather than expected, because the next line indexes the first layer.
    ASSERT_EQ(layers.size(), 1u);
    const UiDrawList& list = layers[0]->list;
    // Two images and four particles, six quads, with the particles drawn between the images.
    ASSERT_EQ(list.Vertices().size(), 6u * 4u);
    // Each quad has four vertices and the image behind takes 0 to 3, so index 4 is a corner of the
    // first particle. The tolerance of 20 leaves room for the distance from the particle's centre
    // to that corner.
    const Vec2 firstParticle = list.Vertices()[4].position;
    EXPECT_NEAR(firstParticle.x, 100.0f, 20.0f);
    EXPECT_NEAR(firstParticle.y, 200.0f, 20.0f);
}

}  // namespace
}  // namespace zindora::test
