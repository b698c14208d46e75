/*
 * Checks the components that put dictionary entries on real labels and images, and the font the
 * manager offers. The fixture serves two tiny dictionaries from memory and starts in English.
 * Nodes are built inactive, given a key and then activated, because the components read the key
 * when they wake; a language switch later updates them in place.
 */
#include "framework/language/language_text.h"

#include <filesystem>

#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/storage/key_value_store.h"
#include "engine/text/font.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "unit/engine/ui/ui_fixture.h"

namespace zindora {
namespace {

class LanguageTextTest : public test::UiTest {
protected:
    LanguageTextTest() {
        std::filesystem::remove(file);
        LanguageManager::Destroy();
        LanguageManager::SetSources({
            .loadJson = [](std::string_view path) -> std::optional<std::string> {
                if (path == "Language/Jsons/LanguageConfig") {
                    return R"({"English": {"name": "English"}, "Spanish": {"name": "Spanish"}})";
                }
                if (path == "Language/Jsons/English") {
                    return R"({"Play": {"value": "Play"}, "Logo": {"value": "logo_en"}})";
                }
                if (path == "Language/Jsons/Spanish") {
                    // Only Spanish sets a fontSize, so the switch must change the label's size as
                    // well as its text.
                    return R"({"Play": {"value": "Jugar", "fontSize": 28}, "Logo": {"value": "logo_es"}})";
                }
                return std::nullopt;
            },
            .systemLanguage = [] { return std::string("English"); },
        });
    }
    ~LanguageTextTest() override {
        LanguageManager::Destroy();
        store.reset();
        std::filesystem::remove(file);
    }

    const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                       ("zindora-language-text-" + std::to_string(::getpid()) + ".db");
    // Declared after file, because members are built in this order and the store needs the path.
    std::unique_ptr<KeyValueStore> store = std::make_unique<KeyValueStore>(file);
};

TEST_F(LanguageTextTest, LabelsAndPicturesChangeWithTheLanguage) {
    Node& button = AddRect(*_main, "Play");
    button.SetActive(false);
    auto& label = button.AddComponent<Label>();
    button.AddComponent<LanguageText>().key = "Play";
    button.SetActive(true);
    Node& logo = AddImage(*_main, "Logo");
    logo.SetActive(false);
    logo.AddComponent<LanguageImage>().key = "Logo";
    logo.SetActive(true);

    EXPECT_EQ(label.Text(), "Play");
    // An image entry holds a bare name, and the component puts the picture folder in front of it.
    EXPECT_EQ(logo.GetComponent<Image>()->SpritePath(), "Language/Picture/logo_en");
    LanguageManager::Instance().SetLanguage("Spanish");
    EXPECT_EQ(label.Text(), "Jugar");
    EXPECT_EQ(label.FontSize(), 28.0f);
    EXPECT_EQ(logo.GetComponent<Image>()->SpritePath(), "Language/Picture/logo_es");
}

// The label's text and the key are the same string, as when a template's text doubles as its key.
// @Play is looked up as Play and shows the entry. Settings is in no dictionary, so the label keeps
// what was written, and @Settings keeps its at sign too. An empty key leaves an empty label.
TEST_F(LanguageTextTest, AKeyWrittenWithAnAtIsLookedUpAndAPlainTextStays) {
    struct Case {
        const char* written;
        const char* shown;
    };
    for (const Case& test : {Case{"@Play", "Play"}, Case{"Play", "Play"}, Case{"Settings", "Settings"},
                             Case{"@Settings", "@Settings"}, Case{"", ""}}) {
        Node& title = AddRect(*_main, "Title");
        title.SetActive(false);
        auto& label = title.AddComponent<Label>();
        label.SetText(test.written);
        title.AddComponent<LanguageText>().key = test.written;
        title.SetActive(true);
        EXPECT_EQ(label.Text(), test.shown) << test.written;
    }
}

TEST_F(LanguageTextTest, TheOneFontIsTheGamesFaceWithChineseBehindIt) {
    // The fixture gives no fonts source, so this is the font the manager supplies by itself. Latin
    // letters are asked of the face, Chinese ones of its first fallback, and index 1 is past the
    // end.
    const auto* entry = LanguageManager::Instance().font().GetFont(0);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->path, "_Fonts/BalooBhaijaan-Regular");
    ASSERT_NE(entry->font, nullptr);
    EXPECT_TRUE(entry->font->HasCharacter(U'A'));
    ASSERT_FALSE(entry->font->Fallbacks().empty());
    EXPECT_TRUE(entry->font->Fallbacks().front()->HasCharacter(U'中'));
    EXPECT_EQ(LanguageManager::Instance().font().GetFont(1), nullptr);
}

}  // namespace
}  // namespace zindora
