#include "app/gallery/contact_sheet.h"

#include <gtest/gtest.h>

namespace zindora::app {
namespace {

TEST(ContactSheet, CellsShrinkOnlyAsFarAsEveryPictureNeeds) {
    // A sheet of 100 x 100 units with cells of 40 x 40.
    struct Case {
        const char* what;
        Vec2 spacing;
        std::size_t count;
        float scale;
    };
    const Case cases[] = {
        {"four fit at their own size", {10, 10}, 4, 1.0f},
        {"nine need three columns of three rows", {10, 10}, 9, 0.71f},
        // Rows 60 apart: two rows of two need 140 units of height at full size.
        {"the rows' own spacing counts", {10, 60}, 4, 0.71f},
        {"nothing to show", {10, 10}, 0, 1.0f},
    };
    for (const auto& [what, spacing, count, scale] : cases) {
        SCOPED_TRACE(what);
        EXPECT_NEAR(ContactSheet::FitScale({100, 100}, {40, 40}, spacing, count), scale, 0.006f);
    }
}

}  // namespace
}  // namespace zindora::app
