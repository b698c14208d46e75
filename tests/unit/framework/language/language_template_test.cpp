/*
 * Writes a small asset folder to disk and checks that a language template component swaps its
 * placeholder for the template that its key names in the current language. Only the device
 * language is given as a source, so the dictionaries are read from that folder. The test then
 * switches languages and tries keys that lead to no template.
 */
#include "framework/language/language_template.h"

#include <filesystem>
#include <fstream>
#include <map>

#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/core/assets.h"
#include "engine/scene/world.h"
#include "engine/storage/key_value_store.h"

namespace zindora {
namespace {

class LanguageTemplateTest : public testing::Test {
protected:
    void SetUp() override {
        std::filesystem::remove_all(folder);
        const auto write = [this](const std::string& path, const std::string& text) {
            std::filesystem::create_directories((folder / path).parent_path());
            std::ofstream(folder / path) << text;
        };
        write("Language/Jsons/LanguageConfig.json",
              R"({"English": {"index": 0, "name": "English"}, "Spanish": {"index": 1, "name": "Spanish"}})");
        // Gone has an entry, but no Missing.xml is written for it, while the key Absent used below
        // has no entry at all. Both ways of failing must leave the shown copy alone.
        write("Language/Jsons/English.json",
              R"({"Title": {"value": "TitleEn"}, "Gone": {"value": "Missing"}})");
        write("Language/Jsons/Spanish.json", R"({"Title": {"value": "TitleEs"}})");
        write("Language/Template/TitleEn.xml", R"(<Node><Node name="Ribbon"/></Node>)");
        write("Language/Template/TitleEs.xml", R"(<Node><Node name="Cinta"/></Node>)");
        assets = std::make_unique<Assets>(std::vector<std::string>{folder.string()});
        store = std::make_unique<KeyValueStore>(folder / "saved.db");
        LanguageManager::Destroy();
        LanguageManager::SetSources({.systemLanguage = [] { return std::string("English"); }});
    }
    void TearDown() override {
        // The folder goes last because it also holds the store's file.
        LanguageManager::Destroy();
        store.reset();
        std::filesystem::remove_all(folder);
    }

    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("zindora-language-template-" + std::to_string(::getpid()));
    std::unique_ptr<Assets> assets;
    std::unique_ptr<KeyValueStore> store;
};

TEST_F(LanguageTemplateTest, PutsTheLanguagesCopyInPlaceOfTheChild) {
    World world;
    Node& slot = world.Root().AddChild("Slot");
    // Kept inactive until key and targetTransform are set, since the component does its first swap
    // when it wakes.
    slot.SetActive(false);
    Node& placeholder = slot.AddChild("Placeholder");
    auto& piece = slot.AddComponent<LanguageTemplate>();
    piece.key = "Title";
    piece.targetTransform = &placeholder;
    slot.SetActive(true);

    ASSERT_EQ(slot.ChildCount(), 1);
    EXPECT_NE(slot.Child(0).FindChild("Ribbon"), nullptr);
    LanguageManager::Instance().SetLanguage("Spanish");
    // Still one child: the new copy replaces the old one and is not added beside it.
    ASSERT_EQ(slot.ChildCount(), 1);
    EXPECT_NE(slot.Child(0).FindChild("Cinta"), nullptr);
    // The target moves on to the new copy, so that the next switch replaces that copy and not the
    // placeholder, which is gone.
    EXPECT_EQ(piece.targetTransform.Get(), &slot.Child(0));

    LanguageManager::Instance().SetLanguage("English");
    piece.SetContents("Gone");  // names a template that is not there: nothing changes
    piece.SetContents("Absent");
    ASSERT_EQ(slot.ChildCount(), 1);
    EXPECT_NE(slot.Child(0).FindChild("Ribbon"), nullptr);
}

}  // namespace
}  // namespace zindora
