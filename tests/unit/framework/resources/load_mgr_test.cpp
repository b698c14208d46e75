/*
 * Checks which file answers a resource path and which paths are turned down. The fixture writes
 * shipped assets, points the static LoadMgr at a version folder for downloads and installs a path
 * mapping, so a text can come from a download, a mapped resource or a plain one. The tests then
 * add downloads or decoy files step by step and read the same paths again, so the order of
 * statements inside a test matters. Templates, sprites and atlases go through the same manager and
 * are checked for copying and caching.
 */
#include "framework/resources/load_mgr.h"

#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "asset_builder/picture.h"
#include "engine/core/error.h"
#include "engine/scene/template_library.h"
#include "engine/scene/world.h"
#include "engine/text/font.h"
#include "engine/ui/sprite_library.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_textures.h"
#include "unit/framework/engine_fixture.h"

namespace zindora::test {
namespace {

class LoadMgrTest : public EngineTest {
public:
    LoadMgrTest() {
        WriteAsset("Json/cf_const.json", R"({"shipped":1})");
        WriteAsset("Json/cfgLevelFixed.json", R"({"table":"plain"})");
        WriteAsset("Json/cfgShop.json", R"({"table":"plain shop"})");
        WriteAsset("Json/B/cfgShop.json", R"({"table":"group shop"})");
        WriteAsset("Json/broken.json", "{");
        WriteAsset("version_manifest.json", R"({"files":[]})");
        WriteAsset("Templates/Tip.xml", R"(<Node name="Whatever"><Node name="Label"/></Node>)");
        LoadMgr::SetVersionFolder(Version());
        // The mapping is matched against paths without their extension. For a match, substr(5)
        // drops "Json/", so "Json/cfgShop" becomes "Json/B/cfgShop"; other paths come back
        // unchanged.
        LoadMgr::SetPathMapping([](std::string_view path) {
            return path == "Json/cfgLevelFixed" || path == "Json/cfgShop"
                       ? "Json/B/" + std::string(path.substr(5))
                       : std::string(path);
        });
    }
    ~LoadMgrTest() override {
        // The mapping and the version folder are static state that outlives the fixture, so both
        // are cleared before another test can pick them up.
        LoadMgr::SetPathMapping(nullptr);
        LoadMgr::SetVersionFolder({});
    }

    [[nodiscard]] std::filesystem::path Version() const { return DataFolder() / "1.0.0"; }
    void Download(const std::string& name, const std::string& text) const {
        std::filesystem::create_directories((Version() / name).parent_path());
        // The temporary stream closes at the end of the statement, so the text is written out
        // before the next load reads it.
        std::ofstream(Version() / name) << text;
    }
};

TEST_F(LoadMgrTest, TextComesFromTheDownloadThenTheMappedThenThePlainResource) {
    EXPECT_EQ(LoadMgr::LoadText("Json/cf_const", ".json"), R"({"shipped":1})");
    Download("Json/cf_const.json", R"({"downloaded":1})");
    EXPECT_EQ(LoadMgr::LoadText("Json/cf_const", ".json"), R"({"downloaded":1})");

    EXPECT_EQ(LoadMgr::LoadText("Json/cfgShop", ".json"), R"({"table":"group shop"})");
    // The group's table is missing: the plain one stands in, never the plain one's download.
    Download("Json/cfgLevelFixed.json", R"({"table":"downloaded plain"})");
    EXPECT_EQ(LoadMgr::LoadText("Json/cfgLevelFixed", ".json"), R"({"table":"plain"})");
    Download("Json/B/cfgLevelFixed.json", R"({"table":"downloaded group"})");
    EXPECT_EQ(LoadMgr::LoadText("Json/cfgLevelFixed", ".json"), R"({"table":"downloaded group"})");

    // An empty extension suits a name that already carries its own.
    EXPECT_EQ(LoadMgr::LoadText("version_manifest.json", ""), R"({"files":[]})");
    EXPECT_EQ(LoadMgr::LoadText("Json/absent", ".json"), std::nullopt);
}

TEST_F(LoadMgrTest, PathsThatLeaveTheirFolderAreRefused) {
    std::ofstream(DataFolder() / "secret.json") << R"({"secret":1})";
    // The file does exist one level above the version folder, so the empty result shows a refusal
    // and not a mere absence.
    EXPECT_EQ(LoadMgr::LoadText("../secret", ".json"), std::nullopt);
    EXPECT_EQ(LoadMgr::GetPath("../secret.json"), std::nullopt);
    // GetPath answers for a file nobody has written, so getting a path is no proof that the file
    // exists.
    EXPECT_EQ(LoadMgr::GetPath("Json/a.json"), Version() / "Json/a.json");

    // A group's mapping that leads out of the assets and the version folder finds nothing there.
    std::ofstream(AssetFolder().parent_path() / "secret.json") << R"({"secret":2})";
    LoadMgr::SetPathMapping([](std::string_view path) {
        return path == "Json/cfgShop" ? std::string("../secret") : std::string(path);
    });
    EXPECT_EQ(LoadMgr::LoadText("Json/cfgShop", ".json"), R"({"table":"plain shop"})");
}

TEST_F(LoadMgrTest, JsonReadsTheTextOrGivesNull) {
    EXPECT_EQ(LoadMgr::LoadJson("Json/cf_const").at("shipped"), 1);
    EXPECT_TRUE(LoadMgr::LoadJson("Json/absent").is_null());
    // An absent file gives null, but a file that is there and does not parse throws, so callers
    // can tell the two apart.
    EXPECT_THROW((void)LoadMgr::LoadJson("Json/broken"), Error);
}

TEST_F(LoadMgrTest, TemplatesAreCopiedUnderTheirOwnName) {
    Node& root = GetEngine().Tree().Root();
    Node* tip = LoadMgr::LoadRes("Templates/Tip", root);
    ASSERT_NE(tip, nullptr);
    // The template's root calls itself "Whatever"; the copy takes the last part of its path as its
    // name instead.
    EXPECT_EQ(tip->Name(), "Tip");
    EXPECT_NE(tip->Find("Label"), nullptr);
    EXPECT_EQ(LoadMgr::LoadRes("Templates/Missing", root), nullptr);
    // One child for the one success: the missing template left no empty node behind.
    EXPECT_EQ(root.ChildCount(), 1);

    // Loading alone makes no copy; the reference copies later.
    const auto loaded = LoadMgr::Load<TemplateRef>("Templates/Tip");
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(root.ChildCount(), 1);
    EXPECT_EQ(Instantiate(*loaded, root).Name(), "Tip");
    EXPECT_FALSE(LoadMgr::Load<TemplateRef>("Templates/Missing").has_value());
    EXPECT_FALSE(LoadMgr::Load<TemplateRef>("../Templates/Tip").has_value());
}

TEST_F(LoadMgrTest, SpritesAndAtlasesAreFoundByPathAndNeverOutsideTheAssets) {
    NoTextures textures;
    UiSystem ui{textures};
    const std::string picture = build::EncodePng(build::Picture(4, 4));
    WriteAsset("Props/prop2.png", picture);
    WriteAsset("Props/prop10.png", picture);
    WriteAsset("Medals/gold.png", picture);
    std::ofstream(DataFolder() / "secret.png", std::ios::binary) << picture;

    EXPECT_NE(LoadMgr::LoadSprite("Props/prop2"), nullptr);
    EXPECT_EQ(LoadMgr::LoadSprite("Props/prop3"), nullptr);
    EXPECT_EQ(LoadMgr::Load<Sprite>("Props/prop2"), LoadMgr::LoadSprite("Props/prop2"));
    EXPECT_EQ(LoadMgr::Load<Sprite>("Props/prop3"), nullptr);
    EXPECT_EQ(LoadMgr::Load<Font>("../data/secret"), nullptr);
    EXPECT_EQ(LoadMgr::LoadSprite("../data/secret"), nullptr);
    EXPECT_EQ(LoadMgr::LoadSprite("/" + (DataFolder() / "secret").string()), nullptr);

    // This lookup reads the cache alone. The LoadAtlasSprite call below fills it with the whole
    // folder, which is why prop10 is found later without having been asked for.
    EXPECT_EQ(LoadMgr::FindSpriteFormBuffer("Props", "prop2"), nullptr) << "not loaded yet";
    EXPECT_EQ(LoadMgr::LoadAtlasSprite("Props", "prop2"), LoadMgr::LoadSprite("Props/prop2"));
    EXPECT_EQ(LoadMgr::LoadAtlasSprite("Props", "gold"), nullptr);
    EXPECT_EQ(LoadMgr::LoadAtlasSprite("Props", "../Medals/gold"), nullptr);
    EXPECT_EQ(LoadMgr::LoadAtlasSprite("..", "data/secret"), nullptr);

    // The cache holds what the folder had when it was loaded, until it is dropped.
    WriteAsset("Props/prop11.png", picture);
    EXPECT_EQ(LoadMgr::LoadAtlasSprite("Props", "prop11"), nullptr);
    EXPECT_NE(LoadMgr::FindSpriteFormBuffer("Props", "prop10"), nullptr);
    LoadMgr::DeleteAtlas("Props");
    EXPECT_EQ(LoadMgr::FindSpriteFormBuffer("Props", "prop10"), nullptr);
    EXPECT_NE(LoadMgr::LoadAtlasSprite("Props", "prop11"), nullptr);

    const std::vector<LoadMgr::AtlasSprite> sprites{{"a", nullptr},
                                                    {"prop2", LoadMgr::LoadSprite("Props/prop2")}};
    EXPECT_EQ(LoadMgr::SpriteFormAtlas(sprites, "prop2"), sprites[1].sprite);
    // Names must match in full: "prop" is only the start of "prop2".
    EXPECT_EQ(LoadMgr::SpriteFormAtlas(sprites, "prop"), nullptr);
}

}  // namespace
}  // namespace zindora::test
