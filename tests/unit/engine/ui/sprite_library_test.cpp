/*
 * Exercises sprite lookup against real files: the fixture packs two pictures into one atlas page
 * with the build's own packer, and writes a third beside it as a plain PNG with a slice file. The
 * tests then ask the UiSystem's library for sprites by name and check which texture, frame,
 * borders and alpha they get. The files have to be in place before a test first asks for a sprite.
 */
#include "engine/ui/sprite_library.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <unistd.h>

#include "asset_builder/atlas_packer.h"
#include "engine/core/assets.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_textures.h"

namespace zindora::test {
namespace {

namespace fs = std::filesystem;

/// A picture opaque on its left half and clear on its right, so that the tap test shows which pixels it
/// reads.
build::Picture HalfOpaque(int width, int height, std::uint8_t red) {
    // Writes the left half alone; the right half stays as a new Picture starts out, which the
    // tests expect to be clear.
    build::Picture picture(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width / 2; ++x) {
            std::uint8_t* pixel = picture.Pixel(x, y);
            pixel[0] = red;
            pixel[3] = 255;
        }
    }
    return picture;
}

/// Packs sprites as the build does into an asset folder of its own, with one picture left unpacked.
class SpriteLibraryTest : public ::testing::Test {
protected:
    // The members are initialised before this body runs, so Assets is given the folder before it
    // holds a single file.
    SpriteLibraryTest() {
        const std::vector<build::PackedSprite> sprites{
            {"Skin/button_green", HalfOpaque(120, 60, 10), {20.5f, 10, 30, 12}},
            {"Props/prop2", HalfOpaque(64, 64, 200), {}}};
        for (const build::BuiltFile& file : build::AtlasPacker::Pack("Atlases/ui", sprites))
            Write(file.path, file.bytes);
        Write("Backgrounds/home.png", build::EncodePng(HalfOpaque(16, 32, 90)));
        // The four numbers come back as the border of Backgrounds/home.
        Write("Backgrounds/home.slice", "1 2 3 4");
    }
    ~SpriteLibraryTest() override { fs::remove_all(_folder); }

    void Write(const std::string& path, const std::string& bytes) const {
        // An ofstream does not create directories, so they must exist before the file is opened.
        fs::create_directories((_folder / path).parent_path());
        std::ofstream(_folder / path, std::ios::binary) << bytes;
    }

    // The test name and process id keep tests that run at the same time out of each other's
    // folders. The folder is declared first because _assets is built from it.
    fs::path _folder =
        fs::temp_directory_path() /
        fmt::format("sprites-{}-{}", ::testing::UnitTest::GetInstance()->current_test_info()->name(),
                    ::getpid());
    Assets _assets{{_folder.string()}};
    NoTextures _textures;
    UiSystem _ui{_textures};
};

TEST_F(SpriteLibraryTest, PackedSpritesShareTheirPageAndKeepTheirPlaceAndBorders) {
    SpriteLibrary& library = _ui.Sprites();
    const Sprite* button = library.Find("Skin/button_green");
    const Sprite* prop = library.Find("Props/prop2");
    ASSERT_NE(button, nullptr);
    ASSERT_NE(prop, nullptr);
    EXPECT_EQ(button->texture, prop->texture) << "one page, one texture";
    EXPECT_EQ(button->alpha, prop->alpha);
    EXPECT_EQ(button->frame.pixelSize, Vec2(120, 60));
    EXPECT_EQ(button->frame.border, Vec4(20.5f, 10, 30, 12));
    EXPECT_EQ(prop->frame.border, Vec4{});
    const Vec2 pageSize(static_cast<float>(button->alpha->width), static_cast<float>(button->alpha->height));
    // The uv frame is a fraction of the page, so multiplying by the page size must give the
    // sprite's own pixels back.
    EXPECT_EQ(button->frame.uv.Size() * pageSize, Vec2(120, 60));

    // The page's alpha, read through each sprite's own corner of it.
    for (const Sprite* sprite : {button, prop}) {
        // AtlasUv maps a point within the sprite to the page. For the button, 0.1 of 120 is pixel
        // 12, in the opaque half, and 0.9 is pixel 108, in the clear half.
        EXPECT_GT(sprite->alpha->At(sprite->frame.AtlasUv({0.1f, 0.5f})), 0.99f);
        EXPECT_LT(sprite->alpha->At(sprite->frame.AtlasUv({0.9f, 0.5f})), 0.01f);
    }
    EXPECT_EQ(library.Find("Skin/button_green"), button) << "read once";
}

TEST_F(SpriteLibraryTest, PicturesThatNoAtlasHoldsStandAloneAndMissingOnesAreNull) {
    SpriteLibrary& library = _ui.Sprites();
    const Sprite* home = library.Find("Backgrounds/home");
    ASSERT_NE(home, nullptr);
    EXPECT_NE(home->texture, library.Find("Props/prop2")->texture);
    EXPECT_EQ(home->frame.pixelSize, Vec2(16, 32));
    EXPECT_EQ(home->frame.border, Vec4(1, 2, 3, 4));
    // A picture outside an atlas has its texture to itself, so its frame spans the full uv range.
    EXPECT_EQ(home->frame.uv.Size(), Vec2(1, 1));
    EXPECT_EQ(library.Find("Props/prop999"), nullptr);
    EXPECT_EQ(library.TryFind("../outside"), nullptr);
    // Names come back with their folder and without an extension, from atlas and loose pictures
    // alike, and the slice file adds no entry.
    EXPECT_EQ(library.Below("Props"), std::vector<std::string>{"Props/prop2"});
    EXPECT_EQ(library.Below("Backgrounds"), std::vector<std::string>{"Backgrounds/home"});
}

TEST_F(SpriteLibraryTest, AnAtlasPageThatCannotBeDecodedGivesNullEachTimeAndSpoilsNoOtherPage) {
    const std::vector<build::PackedSprite> sprites{{"Broken/a", HalfOpaque(8, 8, 1), {}},
                                                   {"Broken/b", HalfOpaque(8, 8, 2), {}}};
    for (const build::BuiltFile& file : build::AtlasPacker::Pack("Atlases/broken", sprites)) {
        // The index stays good; the page is garbage.
        Write(file.path, file.path.ends_with(".png") ? std::string("not a picture") : file.bytes);
    }
    SpriteLibrary& library = _ui.Sprites();
    EXPECT_EQ(library.TryFind("Broken/a"), nullptr);
    EXPECT_EQ(library.TryFind("Broken/b"), nullptr) << "the failed page is tried again, and fails again";
    // The fixture's own atlas must still load after the broken one has failed twice.
    EXPECT_NE(library.Find("Skin/button_green"), nullptr);
}

}  // namespace
}  // namespace zindora::test
