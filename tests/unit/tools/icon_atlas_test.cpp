/*
 * Follows icons from their table to the packed atlas: table rows become square pictures in a
 * bundle, pictures are shrunk and bled, and sprites are placed on pages that an index describes.
 * The table tests share a builder that also compares the bundle with the single pictures beside
 * it. The atlas test reads the index back, decodes the pages and checks places and pixels against
 * the sprites it put in.
 */
#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "asset_builder/atlas_packer.h"
#include "asset_builder/icon_table.h"
#include "asset_builder/recipe_text.h"
#include "asset_builder/sprite_bundle.h"
#include "data/player/prop_id.h"
#include "engine/core/enum_names.h"
#include "engine/core/files.h"

namespace zindora::build {
namespace {

constexpr std::string_view kTable = "assets/Icons/table.icons";

// Builds a table and returns its icons as read back from the bundle, checking on the way that the
// bundle comes first and one PNG for each icon follows in the same order. A bad row throws
// RecipeError out of here, which the bad line test relies on.
std::vector<PackedSprite> BuildTable(const std::string& text) {
    const std::vector<BuiltFile> built =
        IconKind().Build({"table.icons", "Icons/table", text, "node_modules"});
    EXPECT_EQ(built.at(0).path, "Icons/table.sprites");
    std::vector<PackedSprite> icons = ReadSpriteBundle(built.at(0).bytes);
    EXPECT_EQ(built.size(), icons.size() + 1);
    // The size check above does not stop the test, so both lengths bound the loop and a missing
    // PNG cannot lead to a read past the end.
    for (std::size_t i = 0; i < icons.size() && i + 1 < built.size(); ++i) {
        EXPECT_EQ(built[i + 1].path, icons[i].path + ".png") << "each icon also stands alone";
        EXPECT_EQ(DecodePng(built[i + 1].bytes).rgba, icons[i].picture.rgba) << icons[i].path;
    }
    return icons;
}

// Fills every byte, alpha included, with a pattern that steps by 7 and wraps at 256, so
// neighbouring pixels differ and a shifted copy shows. Seed 5 starts with the pixel 5, 12, 19, 26.
Picture Filled(int width, int height, std::uint8_t seed) {
    Picture picture(width, height);
    for (std::size_t i = 0; i < picture.rgba.size(); ++i)
        picture.rgba[i] = static_cast<std::uint8_t>(seed + i * 7);
    return picture;
}

/// A sprite's place as the index gives it.
struct Entry {
    // Counts from 0 through the page pictures, which come after the index in the built files.
    std::size_t page = 0;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    std::array<float, 4> border{};
};

// Reads an index line by line. A line starting with "page" adds a name to `pages`; any other is a
// sprite's path and nine numbers: page, x, y, width, height and four borders. A path listed twice
// overwrites its first entry, so the caller's count of entries would come up short.
std::map<std::string, Entry> ReadIndex(const std::string& index, std::vector<std::string>& pages) {
    std::map<std::string, Entry> entries;
    std::istringstream lines(index);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string path;
        words >> path;
        if (path == "page") {
            pages.emplace_back();
            words >> pages.back();
            continue;
        }
        Entry& entry = entries[path];
        words >> entry.page >> entry.x >> entry.y >> entry.width >> entry.height >> entry.border[0] >>
            entry.border[1] >> entry.border[2] >> entry.border[3];
        // The stream turns false if one of the nine numbers is missing or cannot be read.
        EXPECT_TRUE(words) << line;
    }
    return entries;
}

TEST(IconTable, TheShippedTableDrawsEveryPropAndPacksAtTheSizesItGives) {
    const auto text = ReadFile(std::filesystem::path(kTable));
    ASSERT_TRUE(text);
    const std::vector<PackedSprite> icons = BuildTable(*text);
    std::map<std::string, int> sizes;
    for (const PackedSprite& icon : icons) {
        EXPECT_EQ(icon.picture.width, icon.picture.height) << icon.path;
        sizes[icon.path] = icon.picture.width;
    }
    // Icons are found by the number of the enum value, so a new PropID needs a row of its own in
    // the table.
    for (const PropID kind : EnumValues<PropID>()) {
        const std::string path = fmt::format("Props/prop{}", static_cast<int>(kind));
        EXPECT_EQ(sizes.count(path), 1U) << path << " for " << EnumName(kind);
    }
    EXPECT_EQ(sizes.at("Props/prop10"), IconKind::kPictureSize);
    EXPECT_EQ(sizes.at("TeamIcon/team-icon-1"), 160) << "the fallback badge";
    EXPECT_EQ(sizes.at("Icons/coin"), 192);
}

TEST(IconTable, ABadLineFailsAtItsLine) {
    struct Case {
        std::string line;
        std::string says;
    };
    // The second case differs from a good row only in its capitals, as code points must be in
    // small letters. The last row is fine by itself and fails because the row built before it
    // already gave Props/prop10 a picture.
    const std::vector<Case> cases{
        {"Props/prop1 ffff0", "has no picture ffff0.webp"},
        {"Props/prop1 1F4A1", "not code points"},
        {"../secret 1f4a1", "not a resource path"},
        {"/Props/prop1 1f4a1", "not a resource path"},
        {"Props/prop1", "code points is missing"},
        {"Props/prop1 1f4a1 size 300", "from 32 to 256"},
        {"Props/prop1 1f4a1 size", "size in pixels is missing"},
        {"Props/prop1 1f4a1 round", "unknown option"},
        {"Props/prop10 2b50", "given a picture twice"},
    };
    for (const Case& c : cases) {
        try {
            (void)BuildTable("# hint\nProps/prop10 1f4a1 size 64\n\n" + c.line + "\n");
            ADD_FAILURE() << c.line << " was taken";
        } catch (const RecipeError& error) {
            // A comment, a good row and an empty line come first, and all three count.
            EXPECT_EQ(error.Line(), 4) << c.line;
            EXPECT_NE(std::string(error.what()).find(c.says), std::string::npos)
                << c.line << ": " << error.what();
        }
    }
}

TEST(Pictures, ShrinkingWeighsByAlphaAndBleedingColoursClearPixels) {
    Picture edge(2, 1);
    // One opaque pixel beside a clear black one. A plain average would darken the colour to 100,
    // 20, 10; weighing by alpha keeps 200, 40, 20, and only the alpha is halved, 127.5 rounding to
    // 128.
    const std::array<std::uint8_t, 8> pixels{200, 40, 20, 255, 0, 0, 0, 0};
    std::copy(pixels.begin(), pixels.end(), edge.rgba.begin());
    const Picture half = Shrink(edge, 1, 1);
    EXPECT_EQ(std::vector<int>(half.rgba.begin(), half.rgba.end()), (std::vector<int>{200, 40, 20, 128}))
        << "a half clear pixel keeps the colour of its visible half";

    Picture ring(5, 1);
    // Only the leftmost pixel has colour, so the bleeding must carry it four pixels along, not
    // just to the next one.
    std::copy_n(std::array<std::uint8_t, 4>{10, 250, 90, 255}.begin(), 4, ring.Pixel(0, 0));
    BleedIntoClear(ring);
    for (int x = 1; x < 5; ++x) {
        EXPECT_EQ(ring.Pixel(x, 0)[1], 250) << x;
        EXPECT_EQ(ring.Pixel(x, 0)[3], 0) << "still clear at " << x;
    }
}

TEST(AtlasPacker, SpritesGetPlacesOfTheirOwnWithGuttersAndTheSameInputGivesTheSameBytes) {
    std::vector<PackedSprite> sprites;
    for (int i = 0; i < 60; ++i) {
        // Widths run from 40 to 339 and heights from 30 to 289, and no two of the 60 widths are
        // equal. Only the copy added below can therefore share a place with another sprite.
        const int width = 40 + (i * 37) % 300;
        const int height = 30 + (i * 53) % 260;
        sprites.push_back({fmt::format("Skin/s{}", i),
                           Filled(width, height, static_cast<std::uint8_t>(i)),
                           {static_cast<float>(i % 5), 1, 2, 3}});
    }
    sprites.push_back({"Icons/copy", sprites[3].picture, {}});
    sprites.push_back({"Backgrounds/home", Filled(1440, 2560, 1), {}});

    const std::vector<BuiltFile> built = AtlasPacker::Pack("Atlases/ui", sprites);
    // The order of the input must not matter to the bytes. The list stays reversed from here on,
    // so the source of Skin/s5 is later looked up by path, not by position.
    std::reverse(sprites.begin(), sprites.end());
    const std::vector<BuiltFile> again = AtlasPacker::Pack("Atlases/ui", sprites);
    ASSERT_EQ(built.size(), again.size());
    for (std::size_t i = 0; i < built.size(); ++i) EXPECT_EQ(built[i].bytes, again[i].bytes) << built[i].path;

    std::vector<std::string> pageNames;
    const auto entries = ReadIndex(built.at(0).bytes, pageNames);
    ASSERT_EQ(pageNames.size() + 1, built.size());
    EXPECT_EQ(entries.count("Backgrounds/home"), 0U) << "too large to pack";
    // The 60 skins and the copy, which keeps an entry of its own though its picture is shared.
    ASSERT_EQ(entries.size(), 61U);
    const Entry& copy = entries.at("Icons/copy");
    const Entry& original = entries.at("Skin/s3");
    EXPECT_EQ(std::tie(copy.page, copy.x, copy.y), std::tie(original.page, original.x, original.y))
        << "the same picture is packed once";
    // The first border of a skin is its number modulo 5, so s7 has 2.
    EXPECT_EQ(entries.at("Skin/s7").border, (std::array<float, 4>{2, 1, 2, 3}));

    std::vector<Picture> pages;
    // The index is the first built file, so page 0 is the second.
    for (std::size_t i = 1; i < built.size(); ++i) pages.push_back(DecodePng(built[i].bytes));
    const int gutter = AtlasPacker::kGutter;
    for (const auto& [path, entry] : entries) {
        const Picture& page = pages.at(entry.page);
        EXPECT_GE(entry.x, gutter);
        EXPECT_LE(entry.x + entry.width + gutter, page.width);
        EXPECT_LE(entry.y + entry.height + gutter, page.height);
        for (const auto& [otherPath, other] : entries) {
            // Sprites on other pages cannot collide, and two at the very same place share one
            // picture, as Icons/copy and Skin/s3 do.
            if (otherPath == path || other.page != entry.page || (other.x == entry.x && other.y == entry.y))
                continue;
            // Each sprite brings its own gutter, so two of them must lie between neighbours, and
            // being apart along one axis is enough. With a gutter of 2, a sprite at x 10 and 40
            // wide needs its right neighbour at 54 or beyond.
            const bool apart = entry.x + entry.width + 2 * gutter <= other.x ||
                               other.x + other.width + 2 * gutter <= entry.x ||
                               entry.y + entry.height + 2 * gutter <= other.y ||
                               other.y + other.height + 2 * gutter <= entry.y;
            EXPECT_TRUE(apart) << path << " and " << otherPath << " overlap with their gutters";
        }
    }
    // Opaque pictures come through whole, and their gutters repeat their edges.
    const Entry& s5 = entries.at("Skin/s5");
    const Picture& source = std::find_if(sprites.begin(), sprites.end(), [](const PackedSprite& s) {
                                return s.path == "Skin/s5";
                            })->picture;
    const Picture& page = pages.at(s5.page);
    // Each row is a point relative to the sprite's place on the page, then the source pixel
    // expected there. The first two are opposite corners. The third lies in the gutter beyond the
    // top left corner and repeats that corner; the last is the outermost gutter column on the
    // right and repeats the edge pixel of row 3.
    for (const auto& [x, y, sx, sy] :
         std::vector<std::array<int, 4>>{{0, 0, 0, 0},
                                         {s5.width - 1, s5.height - 1, s5.width - 1, s5.height - 1},
                                         {-gutter, -1, 0, 0},
                                         {s5.width + gutter - 1, 3, s5.width - 1, 3}}) {
        // Colour under zero alpha cannot be seen, so such pixels are not compared.
        if (source.Pixel(sx, sy)[3] == 0) continue;
        EXPECT_TRUE(
            std::equal(source.Pixel(sx, sy), source.Pixel(sx, sy) + 4, page.Pixel(s5.x + x, s5.y + y)))
            << x << "," << y;
    }
}

}  // namespace
}  // namespace zindora::build
