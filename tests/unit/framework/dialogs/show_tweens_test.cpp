/*
 * Checks how three tweens react to their node being shown and hidden: a fade that runs once, a pop
 * that restarts on each showing, and a spin that turns while shown. The tests switch the node's
 * active flag and read the result after a set time.
 */
#include "framework/dialogs/show_tweens.h"

#include <cmath>

#include <gtest/gtest.h>

#include "engine/scene/world.h"
#include "engine/ui/group.h"
#include "unit/framework/engine_fixture.h"

namespace zindora::test {
namespace {

class ShowTweensTest : public EngineTest {
public:
    /// A node that is hidden while its component is set up, then shown.
    template <class T>
    T& Shown(const char* name) {
        Node& node = GetEngine().Tree().Root().AddChild(name);
        // Hidden before the component is added, so switching it on below is a first showing after
        // set-up.
        node.SetActive(false);
        T& component = node.AddComponent<T>();
        node.SetActive(true);
        return component;
    }
    static void Hide(Component& component) { component.GetNode().SetActive(false); }
    static void Show(Component& component) { component.GetNode().SetActive(true); }
};

TEST_F(ShowTweensTest, AFadePlaysOnlyTheFirstTimeItsNodeIsShown) {
    auto& fade = Shown<TweenFade>("Reward");
    Frame();
    Group& group = *fade.GetComponent<Group>();
    EXPECT_LT(group.Alpha(), 1.0f);
    Run(0.5);
    EXPECT_EQ(group.Alpha(), 1.0f);
    Hide(fade);
    // A value the fade would overwrite if it played again on the second showing.
    group.SetAlpha(0.5f);
    Show(fade);
    Run(0.5);
    EXPECT_EQ(group.Alpha(), 0.5f);
}

TEST_F(ShowTweensTest, APopStartsAgainEachTimeItsNodeIsShown) {
    auto& pop = Shown<TweenScale>("Badge");
    EXPECT_EQ(pop.GetNode().LocalScale().x, 0.0f);
    Run(0.3);
    EXPECT_NEAR(pop.GetNode().LocalScale().x, 1.1f, 0.001f);
    Run(0.5);
    EXPECT_NEAR(pop.GetNode().LocalScale().x, 1.0f, 0.001f);
    Hide(pop);
    Show(pop);
    // Read with no frame run: the showing itself resets the scale, so the badge cannot flash at
    // full size.
    EXPECT_EQ(pop.GetNode().LocalScale().x, 0.0f);
}

TEST_F(ShowTweensTest, ASpinTurnsWhileShownAndStopsWhenHidden) {
    auto& spin = Shown<TweenRotate>("Rays");
    // A clockwise turn every 3 s, at an even pace: 96 degrees in 0.8 s.
    Run(0.8);
    // Clockwise is negative: -96 plus 360 gives 264, and fmod folds the sum back below 360.
    EXPECT_NEAR(std::fmod(AnglesOf(spin.GetNode().LocalRotation()).z + 360.0f, 360.0f), 264.0f, 0.5f);
    Hide(spin);
    const Quat stopped = spin.GetNode().LocalRotation();
    Run(0.5);
    EXPECT_EQ(spin.GetNode().LocalRotation(), stopped);
}

}  // namespace
}  // namespace zindora::test
