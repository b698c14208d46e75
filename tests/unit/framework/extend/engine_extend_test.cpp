/*
 * Checks the shortcuts for finding, moving, showing and clearing nodes, and for changing
 * rectangles and labels. The first test needs only a world and a tween runner; the second takes
 * its interface tree from the UI fixture. Lookups come in two kinds, those that return null when
 * nothing is found and those that throw, and both are covered.
 */
#include "framework/extend/engine_extend.h"

#include <gtest/gtest.h>

#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "unit/engine/ui/ui_fixture.h"

namespace zindora {
namespace {

class Marker : public Component {};

TEST(EngineExtend, FindsMovesAndClearsChildren) {
    Tweens tweens;
    World world;
    Node& panel = world.Root().AddChild("Panel");
    auto& self = panel.AddComponent<Marker>();
    Node& label = panel.AddChild("Buy").AddChild("Label");
    label.AddComponent<Marker>();
    // Paths run from the component's own node, one name a level. Find returns null for a missing
    // path, while FindC throws, so its result needs no null check.
    EXPECT_EQ(EngineExtend::Find(self, "Buy/Label"), &label);
    EXPECT_EQ(EngineExtend::Find(self, "Sell"), nullptr);
    EXPECT_NE(EngineExtend::FindC<Marker>(self, "Buy/Label"), nullptr);
    EXPECT_THROW((void)EngineExtend::FindC<Marker>(self, "Sell"), Error);

    label.SetLocalPosition({1, 2, 3});
    EngineExtend::SetLocPosX(label, 5);
    // The two-number form sets x and y and keeps z at 3. SetScale likewise leaves z at 1.
    EngineExtend::SetLocPos(label, 6, 7);
    EngineExtend::SetScale(label, 2);
    EXPECT_EQ(label.LocalPosition(), Vec3(6, 7, 3));
    EXPECT_EQ(label.LocalScale(), Vec3(2, 2, 1));

    EngineExtend::Hide(self);
    EXPECT_FALSE(EngineExtend::IsActive(self));
    EngineExtend::Show(self);

    int moved = 0;
    Node& buy = *panel.FindChild("Buy");
    Tween tween = tweens.FromTo(
        buy.Id(), [&moved](float) { ++moved; }, 0.0f, 1.0f, 1.0f);
    // The target ties the tween to the child. Clearing the children must end it: half a second
    // into a one-second tween the setter would otherwise have run and raised `moved`.
    tween.SetTarget(buy.Id());
    EngineExtend::DestroysInChildren(panel);
    tweens.Update(0.5f, 0.5f);
    EXPECT_EQ(moved, 0);
    // Destruction is only marked at this point, so `buy` can still be read. The parent itself is
    // spared.
    EXPECT_TRUE(buy.IsMarkedForDestruction());
    EXPECT_FALSE(panel.IsMarkedForDestruction());
}

class RectHelpersTest : public test::UiTest {};

TEST_F(RectHelpersTest, SetOneAxisOfRectanglesAndTheRimsOfLabels) {
    Node& panel = AddRect(*_main, "Panel", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {100, 50}});
    // Each setter changes one axis and keeps the other: the size goes from (100, 50) to (300, 50),
    // the position from (10, 20) to (10, -40).
    EngineExtend::SetWidth(panel, 300);
    EngineExtend::SetAnchorPosY(panel, -40);
    EXPECT_EQ(panel.GetComponent<UiRect>()->SizeDelta(), Vec2(300, 50));
    EXPECT_EQ(panel.GetComponent<UiRect>()->AnchoredPosition(), Vec2(10, -40));
    EXPECT_EQ(EngineExtend::GetRect(panel).Size(), Vec2(300, 50));
    Node& plain = _main->AddChild("Plain");
    // RT returns null on a node without a rectangle, but the setters throw.
    EXPECT_EQ(EngineExtend::RT(plain), nullptr);
    EXPECT_THROW(EngineExtend::SetHeight(plain, 5), Error);

    auto& title = AddRect(panel, "Title").AddComponent<Label>();
    title.SetOutline(TextOutline{});
    auto& plainText = AddRect(panel, "Body").AddComponent<Label>();
    // Recolours the rims that labels below the panel already have and adds none: the label without
    // an outline stays without, and the title gains no shadow.
    EngineExtend::SetShadowColors(panel, kWhite);
    EXPECT_EQ(title.Style().outline->color, kWhite);
    EXPECT_FALSE(plainText.Style().outline.has_value());
    EXPECT_FALSE(title.Style().shadow.has_value());
    // SetAlpha hands the label back, so calls can be chained.
    EXPECT_EQ(EngineExtend::SetAlpha(title, 0.25f).GetColor().a, 0.25f);
}

}  // namespace
}  // namespace zindora
