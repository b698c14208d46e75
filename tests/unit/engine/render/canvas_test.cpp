/*
 * Checks how interface units, canvas pixels, world points and window pixels turn into one another.
 * Interface units start at the middle with y up, pixels start at the top left with y down, and a
 * hundred units make one world unit, with the interface's y running along world z. Canvas does the
 * arithmetic for the first two and for the letterbox, while Camera maps the world to the same
 * pixels. Points are sent both ways, so the two directions must undo each other.
 */
#include "engine/render/canvas.h"

#include <gtest/gtest.h>

#include "engine/core/error.h"
#include "engine/render/camera.h"

namespace zindora {
namespace {

void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

struct ShapeCase {
    int width, height;
    Vec2 uiSize;
};

// The scale is the smaller of width / 720 and height / 1280, so the other side gains units. At 900
// x 2100 it is 1.25, which leaves 720 x 1680 units.
TEST(Canvas, ShowsAtLeastTheReferenceUnitsWhateverItsShape) {
    for (const ShapeCase& c : {ShapeCase{720, 1280, {720, 1280}}, ShapeCase{1080, 1920, {720, 1280}},
                               ShapeCase{960, 1280, {960, 1280}}, ShapeCase{900, 2100, {720, 1680}},
                               ShapeCase{360, 640, {720, 1280}}}) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        ExpectNear(Canvas(c.width, c.height).UiSize(), c.uiSize);
    }
}

struct PointCase {
    Vec2 ui;
    Vec2 pixel;
    Vec3 world;
};

// A canvas of 1080 x 1920 has 1.5 pixels to a unit. The point (100, -200) therefore lies at 540 +
// 150 = 690 and 960 + 300 = 1260, and at (1, 0, -2) in the world.
TEST(Canvas, AnInterfacePointMeetsItsPixelAndWorldPoint) {
    const Canvas canvas(1080, 1920);
    const Camera camera = Camera::Fitting(canvas);
    const Vec2 pixels(1080, 1920);
    for (const PointCase& c :
         {PointCase{{0, 0}, {540, 960}, {0, 0, 0}}, PointCase{{360, 640}, {1080, 0}, {3.6f, 0, 6.4f}},
          PointCase{{-360, -640}, {0, 1920}, {-3.6f, 0, -6.4f}},
          PointCase{{100, -200}, {690, 1260}, {1, 0, -2}}}) {
        ExpectNear(canvas.UiToPixel(c.ui), c.pixel);
        ExpectNear(canvas.PixelToUi(c.pixel), c.ui);
        const Vec3 world = Canvas::UiToWorld(c.ui);
        EXPECT_NEAR(glm::distance(world, c.world), 0.0f, 1e-4f);
        ExpectNear(camera.WorldToPixel(world, pixels), c.pixel);
        EXPECT_NEAR(glm::distance(camera.PixelToWorld(c.pixel, pixels), world), 0.0f, 1e-4f);
        // The GL projection agrees with the arithmetic that taps use.
        const Vec4 clip = camera.ViewProjection() * Vec4(world, 1.0f);
        // Clip space has y up and runs from -1 to 1, so y is flipped before the range is moved to
        // 0 to 1. There is no division by w, which stays 1 as the camera looks straight down
        // without perspective.
        ExpectNear((Vec2(clip.x, -clip.y) * 0.5f + 0.5f) * pixels, c.pixel);
    }
}

TEST(Camera, NearerToTheEyeIsSmallerDepthAndOffCentreCamerasShift) {
    Camera camera;
    camera.center = {1.0f, 2.0f};
    const Mat4 m = camera.ViewProjection();
    // The eye's height lands on -1 and the height less the depth on 1, the two ends of the clip
    // range.
    EXPECT_NEAR((m * Vec4(0, camera.height, 0, 1)).z, -1.0f, 1e-5f);
    EXPECT_NEAR((m * Vec4(0, camera.height - camera.depth, 0, 1)).z, 1.0f, 1e-5f);
    EXPECT_LT((m * Vec4(0, 2, 0, 1)).z, (m * Vec4(0, 1, 0, 1)).z);
    // A point at the camera's centre falls in the middle of the picture whatever its height, here
    // 5.
    ExpectNear(camera.WorldToPixel({1, 5, 2}, {720, 1280}), {360, 640});
    const Ray ray = camera.PixelRay({360, 640}, {720, 1280});
    EXPECT_EQ(ray.direction, Vec3(0, -1, 0));
    EXPECT_NEAR(glm::distance(ray.origin, Vec3(1, camera.height, 2)), 0.0f, 1e-5f);
}

struct LetterboxCase {
    int canvasWidth, canvasHeight, drawableWidth, drawableHeight;
    PixelRect box;
};

// For 1000 x 1000 the scale is 1000 / 1280, so the width of 562.5 rounds to 563 and the bar of
// 218.5 on the left is cut to 218. In a drawable of one pixel the box still keeps a width of 1.
TEST(Canvas, LetterboxesIntoAnyDrawable) {
    for (const LetterboxCase& c : {LetterboxCase{720, 1280, 720, 1280, {0, 0, 720, 1280}},
                                   LetterboxCase{720, 1280, 1440, 2560, {0, 0, 1440, 2560}},
                                   LetterboxCase{720, 1280, 1000, 1000, {218, 0, 563, 1000}},
                                   LetterboxCase{720, 1280, 720, 2000, {0, 360, 720, 1280}},
                                   LetterboxCase{720, 1280, 1, 1, {0, 0, 1, 1}}}) {
        SCOPED_TRACE(testing::Message() << c.drawableWidth << "x" << c.drawableHeight);
        EXPECT_EQ(Canvas(c.canvasWidth, c.canvasHeight).Letterbox(c.drawableWidth, c.drawableHeight), c.box);
    }
}

TEST(Canvas, APointOnTheLetterboxedWindowFindsItsCanvasPixel) {
    const Canvas canvas(720, 1280);
    // The canvas fits at its own size, leaving bars of (2000 - 720) / 2 = 640 on either side.
    const PixelRect box = canvas.Letterbox(2000, 1280);
    ExpectNear(canvas.DrawableToPixel({640, 0}, box), {0, 0});
    ExpectNear(canvas.DrawableToPixel({1000, 640}, box), {360, 640});
    ExpectNear(canvas.PixelToUi(canvas.DrawableToPixel({1360, 1280}, box)), {360, -640});
    // Over the black bars the point lies off the canvas rather than clamped onto it.
    EXPECT_LT(canvas.DrawableToPixel({100, 640}, box).x, 0.0f);
}

// One bad side is enough, whether it is zero or negative.
TEST(Canvas, RefusesAnEmptyCanvas) {
    EXPECT_THROW((void)Canvas(0, 1280), Error);
    EXPECT_THROW((void)Canvas(720, -1), Error);
}

}  // namespace
}  // namespace zindora
