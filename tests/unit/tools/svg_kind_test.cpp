/*
 * Checks the way from SVG text to a sprite: theme colours are filled in, the size and slice insets
 * are read from the root element, and the build gives a PNG and a slice file at twice the drawn
 * size. Shipped pictures are compared with the facts read from their own text, so new art is
 * covered without a change here. Small handwritten pictures cover the inset forms and the errors,
 * each of which has to name its line.
 */
#include "asset_builder/svg_kind.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "asset_builder/recipe_text.h"
#include "engine/core/files.h"

namespace zindora::build {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> ShippedPictures() {
    std::vector<fs::path> pictures;
    for (const char* folder : {"assets/Skin", "assets/Backgrounds"}) {
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            if (entry.path().extension() == ".svg") pictures.push_back(entry.path());
        }
    }
    // Sorted across both folders, because recursive iteration promises no order.
    std::sort(pictures.begin(), pictures.end());
    return pictures;
}

/// The width and height a PNG's header gives.
std::pair<int, int> PngSize(const std::string& png) {
    EXPECT_GE(png.size(), 24u);
    EXPECT_EQ(png.substr(1, 3), "PNG");
    // Joins four bytes with the highest first, as PNG stores its numbers: 0, 0, 1, 64 gives 256 +
    // 64 = 320. The cast to an unsigned byte matters where char is signed, since a byte of 128 or
    // more would otherwise spread ones over the higher bits.
    const auto word = [&](std::size_t at) {
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<std::uint8_t>(png[at + i]);
        return static_cast<int>(value);
    };
    // The 8-byte signature and the header chunk's length and type fill the first 16 bytes; width
    // and height follow, four bytes each, which is why 24 bytes are needed.
    return {word(16), word(20)};
}

// Gives every text the same path and resource, so outputs are named "Skin/test" whichever picture
// was read.
SourceFile Source(const std::string& text) {
    return {"assets/Skin/test.svg", "Skin/test", text};
}

TEST(SvgKindTest, EveryShippedPictureBecomesASpriteAtTwiceItsSize) {
    const auto pictures = ShippedPictures();
    ASSERT_FALSE(pictures.empty());
    for (const fs::path& picture : pictures) {
        SCOPED_TRACE(picture.string());
        const auto text = ReadFile(picture);
        ASSERT_TRUE(text);
        const SvgFacts facts = ReadSvgFacts(*text);
        const auto built = SvgKind().Build(Source(*text));
        ASSERT_EQ(built.size(), 2u);
        EXPECT_EQ(built[0].path, "Skin/test.png");
        const auto [width, height] = PngSize(built[0].bytes);
        EXPECT_EQ(width, static_cast<int>(facts.size.x * 2));
        EXPECT_EQ(height, static_cast<int>(facts.size.y * 2));
        EXPECT_EQ(built[1].path, "Skin/test.slice");
        // The insets are doubled along with the picture, so an inset of 30 becomes 60; left alone,
        // they would cut the sprite at half the intended depth.
        EXPECT_EQ(built[1].bytes, fmt::format("{} {} {} {}\n", facts.slice.x * 2, facts.slice.y * 2,
                                              facts.slice.z * 2, facts.slice.w * 2));
    }
}

TEST(SvgKindTest, SamePictureGivesTheSameBytes) {
    const auto text = ReadFile("assets/Skin/button_green.svg");
    ASSERT_TRUE(text);
    EXPECT_EQ(SvgKind().Build(Source(*text))[0].bytes, SvgKind().Build(Source(*text))[0].bytes);
}

TEST(SvgKindTest, ReadsOneInsetForAllSidesOrFour) {
    struct Case {
        const char* slice;
        Vec4 insets;
    };
    // No attribute means no insets, one number is repeated for all four sides, and four are kept
    // in the order written.
    for (const Case& test : {Case{"", {}}, Case{"data-slice=\"30\"", {30, 30, 30, 30}},
                             Case{"data-slice=\"40 44 38 36\"", {40, 44, 38, 36}}}) {
        SCOPED_TRACE(test.slice);
        const SvgFacts facts =
            ReadSvgFacts(fmt::format("<svg width=\"160px\" height=\"100\" {}/>", test.slice));
        // The width was written with "px" and the height without, and both read as plain numbers.
        EXPECT_EQ(facts.size, Vec2(160, 100));
        EXPECT_EQ(facts.slice, test.insets);
    }
}

TEST(SvgKindTest, ColoursComeFromTheTheme) {
    const ThemeColors colors{{"paper", "#fff6e0"}, {"green-top", "#8ff03c"}};
    // The raw string needs its own delimiter, since the text holds a closing bracket followed by a
    // quote, which would end a plain one early.
    EXPECT_EQ(
        FillThemeColors(R"svg(<stop stop-color="var(--green-top)"/><rect fill="var(--paper)"/>)svg", colors),
        R"(<stop stop-color="#8ff03c"/><rect fill="#fff6e0"/>)");
    EXPECT_EQ(FillThemeColors("<rect fill=\"#123456\"/>", colors), "<rect fill=\"#123456\"/>");
    struct Case {
        const char* text;
        int line;
        const char* says;
    };
    // The line is where the reference stands, not where the text starts. The second case names a
    // colour that exists, so only the missing bracket can be the cause.
    for (const Case& test : {Case{"<svg>\n<rect fill=\"var(--cream)\"/>", 2, "no colour cream"},
                             Case{"\n\n<rect fill=\"var(--paper\"/>", 3, "not closed"}}) {
        SCOPED_TRACE(test.text);
        try {
            (void)FillThemeColors(test.text, colors);
            ADD_FAILURE() << "no error";
        } catch (const RecipeError& error) {
            EXPECT_EQ(error.Line(), test.line);
            EXPECT_NE(std::string(error.what()).find(test.says), std::string::npos) << error.what();
        }
    }
    // A theme colour given as a word is refused when the theme is read, before any picture uses
    // it.
    EXPECT_THROW((void)ReadThemeColors(R"({"colors": {"paper": "cream"}})"), RecipeError);
}

TEST(SvgKindTest, BadPicturesNameTheirLine) {
    struct Case {
        const char* text;
        int line;
        const char* says;
    };
    for (const Case& test : {
             Case{"<svg width=\"10\" height=\"10\">\n  <rect>\n</svg>", 3, "mismatch"},
             Case{"<!-- art -->\n<g width=\"10\" height=\"10\"/>", 2, "root must be <svg>"},
             Case{"\n<svg width=\"50%\" height=\"10\"/>", 2, "width"},
             Case{"<svg width=\"10\"/>", 1, "height"},
             Case{"<svg width=\"9000\" height=\"10\"/>", 1, "width"},
             Case{"<svg width=\"100\" height=\"100\" data-slice=\"10 10\"/>", 1, "one inset or four"},
             Case{"<svg width=\"100\" height=\"100\" data-slice=\"-4\"/>", 1, "no inset"},
             Case{"<svg width=\"100\" height=\"60\" data-slice=\"10 30 10 30\"/>", 1,
                  "nothing in the middle"},
         }) {
        SCOPED_TRACE(test.text);
        try {
            (void)SvgKind().Build(Source(test.text));
            ADD_FAILURE() << "no error";
        } catch (const RecipeError& error) {
            EXPECT_EQ(error.Line(), test.line);
            EXPECT_NE(std::string(error.what()).find(test.says), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace zindora::build
