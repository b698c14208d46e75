/*
 * Checks how presses, drags, releases and wheel turns become the five gesture events. The first
 * fixture listens to all of them and writes each as a line, so a test compares the whole sequence,
 * including events that must not come. The last test binds listeners by name from a template and
 * needs a full engine to load it.
 */
#include "framework/gestures/mouse_touch_listening.h"

#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/scene/template_library.h"
#include "engine/scene/world.h"
#include "unit/framework/engine_fixture.h"

namespace zindora {
namespace {

/// Fingers on a gesture area, and what its five events told, one line an event.
class MouseTouchListeningTest : public ::testing::Test {
protected:
    // The area belongs to a node of `world`, so `world` must be declared, and so built, before the
    // reference `area`.
    MouseTouchListeningTest() : area(world.Root().AddChild("Area").AddComponent<MouseTouchListening>()) {
        const auto point = [this](const char* name) {
            // The name is kept as a bare pointer, which holds because only string literals are
            // passed.
            return [this, name](Vec3 at) { heard.push_back(fmt::format("{} {} {}", name, at.x, at.y)); };
        };
        area.FunTouchOptDown.Add({&owner, point("down")});
        area.FunTouchOptUp.Add({&owner, point("up")});
        area.FunTouchOptClick.Add({&owner, point("click")});
        area.FunTouchOptMove.Add({&owner, [this](Vec3 at, Vec3 by) {
                                      heard.push_back(
                                          fmt::format("move {} {} by {} {}", at.x, at.y, by.x, by.y));
                                  }});
        area.FunTouchOptScale.Add({&owner, [this](Vec3 centre, float amount) {
                                       heard.push_back(
                                           fmt::format("scale {} {} {}", centre.x, centre.y, amount));
                                   }});
    }

    // Each finger has an id of its own, by which the area tells which one moved or was lifted.
    void Down(int id, Vec2 at) { area.PointerDown({id, at}); }
    void Drag(int id, Vec2 at) { area.Drag({id, at}); }
    void Up(int id, Vec2 at) { area.PointerUp({id, at}); }

    World world;
    Object owner;
    MouseTouchListening& area;
    std::vector<std::string> heard;
};

TEST_F(MouseTouchListeningTest, APressWithoutADragClicksBeforeItReleases) {
    Down(0, {10, 20});
    Up(0, {10, 20});
    // The order matters to listeners: the click is told before the release.
    EXPECT_EQ(heard, (std::vector<std::string>{"down 10 20", "click 10 20", "up 10 20"}));
}

TEST_F(MouseTouchListeningTest, AnyDragSpoilsTheClickAndMovesByTheStepSinceTheLast) {
    Down(0, {10, 20});
    // One unit is enough to spoil the click; there is no tolerance. Steps are taken from the last
    // position, not from the press: (15, 25) - (11, 20) = (4, 5).
    Drag(0, {11, 20});
    Drag(0, {15, 25});
    Up(0, {15, 25});
    EXPECT_EQ(heard,
              (std::vector<std::string>{"down 10 20", "move 11 20 by 1 0", "move 15 25 by 4 5", "up 15 25"}));
}

TEST_F(MouseTouchListeningTest, TwoFingersPinchAboutTheirOldMiddleAndOnlyTheLastReleases) {
    Down(0, {0, 0});
    Down(1, {100, 0});
    // The amount is the old distance less the new: 100 - 80 = 20, so closing is positive. The
    // centre is the middle before the step, (0 + 100) / 2 = 50.
    Drag(1, {80, 0});   // nearer by 20
    // From 80 apart to 110 gives -30. While two fingers are down a drag tells no move, and neither
    // the second press nor the first lift tells anything.
    Drag(0, {-30, 0});  // apart by 30: old middle (40, 0)
    Up(0, {-30, 0});
    Up(1, {80, 0});
    EXPECT_EQ(heard, (std::vector<std::string>{"down 0 0", "scale 50 0 20", "scale 40 0 -30", "up 80 0"}));
}

TEST_F(MouseTouchListeningTest, TwoFingersWithoutADragStillClickOnTheLastRelease) {
    Down(0, {0, 0});
    Down(1, {100, 0});
    Up(1, {100, 0});
    // Click and release carry the place of the last finger lifted, whichever was pressed first.
    Up(0, {0, 0});
    EXPECT_EQ(heard, (std::vector<std::string>{"down 0 0", "click 0 0", "up 0 0"}));
}

TEST_F(MouseTouchListeningTest, AWheelNotchPinchesAtTheOrigin) {
    UiPointer wheel;
    wheel.position = {200, 300};
    for (const float notches : {1.0f, -2.0f, 0.0f}) {
        // A notch is worth -50: 1 gives -50 and -2 gives 100. The pointer's position is not used
        // for the centre, and a turn of 0 tells nothing.
        wheel.wheel = notches;
        area.Scroll(wheel);
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"scale 0 0 -50", "scale 0 0 100"}));
}

/// What a scene would bind to the gestures: a map that pans and zooms.
class PanningMap : public Component {
public:
    // The names given here are those a template writes in its event attributes; a handler must
    // take the same arguments as the event it is bound to.
    static void Declare(Declaration<PanningMap>& declare) {
        declare.Handler("Pan", &PanningMap::Pan);
        declare.Handler("Zoom", &PanningMap::Zoom);
    }
    void Pan([[maybe_unused]] Vec3 at, Vec3 by) { panned += Vec2(by.x, by.y); }
    void Zoom([[maybe_unused]] Vec3 centre, float amount) { zoomed += amount; }

    // Sums of what the handlers received, so a test can see that they were called and with what.
    Vec2 panned{};
    float zoomed = 0.0f;
};
ZINDORA_COMPONENT(PanningMap);

class MouseTouchTemplateTest : public test::EngineTest {};

TEST_F(MouseTouchTemplateTest, ATemplateBindsItsListeners) {
    // The attributes name handlers of the PanningMap on the same node, so no code has to join the
    // two components.
    WriteAsset("Templates/Map.xml",
               "<Node name=\"Map\"><PanningMap/>"
               "<MouseTouchListening FunTouchOptMove=\"Pan\" FunTouchOptScale=\"Zoom\"/></Node>");
    Node& map = GetEngine().Tree().Templates().Instantiate("Templates/Map", GetEngine().Tree().Root());
    auto& gestures = *map.GetComponent<MouseTouchListening>();
    gestures.PointerDown({0, {0, 0}});
    gestures.Drag({0, {30, 40}});
    UiPointer wheel;
    wheel.wheel = -1.0f;
    // A turn of -1 gives an amount of 50. The drag from (0, 0) to (30, 40) is one step, so
    // `panned` equals it in full.
    gestures.Scroll(wheel);
    EXPECT_EQ(map.GetComponent<PanningMap>()->panned, Vec2(30, 40));
    EXPECT_FLOAT_EQ(map.GetComponent<PanningMap>()->zoomed, 50.0f);
}

}  // namespace
}  // namespace zindora
