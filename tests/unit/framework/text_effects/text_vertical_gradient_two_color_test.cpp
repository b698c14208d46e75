/*
 * Checks that a two-colour gradient writes its pair into the label on its node while enabled,
 * takes it off while disabled, and applies a colour set in between once it is enabled again.
 */
#include "framework/text_effects/text_vertical_gradient_two_color.h"

#include <gtest/gtest.h>

#include "engine/scene/world.h"
#include "engine/ui/label.h"

namespace zindora {
namespace {

TEST(TextVerticalGradientTwoColor, ShadesItsLabelWhileItTakesPart) {
    World world;
    Node& node = world.Root().AddChild("Title");
    Label& label = node.AddComponent<Label>();
    auto& gradient = node.AddComponent<TextVerticalGradientTwoColor>();
    const Color gold{1.0f, 0.9f, 0.3f, 1.0f};
    const Color amber{1.0f, 0.5f, 0.0f, 1.0f};
    gradient.SetColorTop(gold);
    gradient.SetColorBottom(amber);
    EXPECT_EQ(label.Style().gradient, (TextGradient{gold, amber}));

    gradient.SetEnabled(false);
    EXPECT_FALSE(label.Style().gradient.has_value());
    gradient.SetColorTop(kWhite);  // remembered, not shown
    EXPECT_FALSE(label.Style().gradient.has_value());
    gradient.SetEnabled(true);
    // The bottom colour was not touched while off, so amber from before returns under the new
    // white.
    EXPECT_EQ(label.Style().gradient, (TextGradient{kWhite, amber}));
}

}  // namespace
}  // namespace zindora
