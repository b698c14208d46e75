#include <string>

#include "engine/render/canvas.h"
#include "unit/engine/world3d/world3d_fixture.h"

namespace zindora::testing {
namespace {

// The game's masks: board and tray, and the guided piece alone.
constexpr LayerMask kBoardAndTray = 5120;
constexpr LayerMask kGuided = 16384;

class CameraRays : public World3DTest {
protected:
    CameraRays() {
        Piece("Left", {-2.0f, 0.5f, 3.0f}, 10);
        Piece("Right", {2.0f, 0.5f, -4.0f}, 12);
        Piece("Guided", {0.0f, 0.5f, 0.0f}, 14);
        Piece("Floor", {0.0f, 0.5f, -1.5f}, 0, "Test/box");
        Advance();
    }
};

TEST_F(CameraRays, AUiPointFindsTheBodyDrawnUnderIt) {
    struct Case {
        Vec2 ui;
        LayerMask mask;
        const char* expected;
    };
    const Case cases[] = {
        {{-200, 300}, kAllLayers, "Left"},
        // The game's touch tries points 20 pixels around the finger; a ball of 50 units still takes them.
        {{-180, 316}, kAllLayers, "Left"},
        {{200, -400}, kAllLayers, "Right"},
        {{0, 0}, kAllLayers, "Guided"},
        {{40, -190}, kAllLayers, "Floor"},
        {{300, 300}, kAllLayers, ""},
        {{-200, 300}, kBoardAndTray, "Left"},
        {{200, -400}, kBoardAndTray, "Right"},
        {{0, 0}, kBoardAndTray, ""},
        {{0, 0}, kGuided, "Guided"},
        {{-200, 300}, kGuided, ""},
        {{0, -150}, kBoardAndTray, ""},
        {{0, -150}, LayerBit(0), "Floor"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Tapped(c.ui, c.mask), c.expected) << c.ui.x << " " << c.ui.y << " mask " << c.mask;
    }
}

TEST_F(CameraRays, AMovedOrSizedCameraSeesAnotherPartOfTheWorld) {
    // An element camera off to one side: the middle of the screen is its own x.
    camera->GetNode().SetLocalPosition({2.0f, 20.0f, -4.0f});
    EXPECT_EQ(Tapped({0, 0}), "Right");
    // Half the size shows twice as much magnified: 100 units on screen are half a world unit.
    camera->GetNode().SetLocalPosition({0.0f, 20.0f, 0.0f});
    camera->size = 3.2f;
    EXPECT_EQ(Tapped({-400, 600}), "Left");
    EXPECT_EQ(Tapped({-200, 300}), "");
    const Vec2 ui = camera->WorldToUi({-2.0f, 0.5f, 3.0f});
    EXPECT_NEAR(ui.x, -400.0f, 0.01f);
    EXPECT_NEAR(ui.y, 600.0f, 0.01f);
}

TEST_F(CameraRays, APixelRayMeetsTheSameBodyAsItsInterfacePoint) {
    const Canvas& canvas = world3d.Screen();
    for (const Vec2 ui : {Vec2(-200, 300), Vec2(200, -400), Vec2(0, 0), Vec2(300, 300)}) {
        const auto byPixel = world3d.CastRay(camera->PixelRay(canvas.UiToPixel(ui)), 100.0f, kAllLayers);
        const std::string name = byPixel && byPixel->body != nullptr ? byPixel->body->GetNode().Name() : "";
        EXPECT_EQ(name, Tapped(ui));
    }
}

TEST_F(CameraRays, ALayerChangedOnTheNodeReachesTheBodyBeforeTheNextTap) {
    scene->Find("Left")->SetLayer(14);
    EXPECT_EQ(Tapped({-200, 300}, kBoardAndTray), "Left");
    Advance();
    EXPECT_EQ(Tapped({-200, 300}, kBoardAndTray), "");
    EXPECT_EQ(Tapped({-200, 300}, kGuided), "Left");
}

}  // namespace
}  // namespace zindora::testing
