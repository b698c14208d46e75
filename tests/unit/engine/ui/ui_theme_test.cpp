/*
 * Checks the game's theme and templates against each other, and the errors a malformed theme
 * gives. The fixture tests work on the real files under assets: style names are gathered from the
 * template XML and looked up in the theme, and the base templates are checked and one of them
 * instantiated. The last test needs no files and feeds short JSON texts straight to the reader.
 * The asset path is relative, so the tests must run from the directory that holds assets.
 */
#include "engine/ui/ui_theme.h"

#include <filesystem>
#include <regex>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/assets.h"
#include "engine/core/clock.h"
#include "engine/core/files.h"
#include "engine/scene/template_library.h"
#include "engine/scene/world.h"
#include "engine/text/glyph_atlas.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_textures.h"

namespace zindora::test {
namespace {

namespace fs = std::filesystem;

/// The game's own assets, with the interface that templates' text styles need.
class SkinTest : public ::testing::Test {
protected:
    Assets _assets{{"assets"}};
    DeviceTime _now;
    Clock _clock{_now};
    GlyphAtlas _atlas;
    NoTextures _textures;
    UiSystem _ui{_textures};
    World _world;
};

/// Every text style that a template under the assets names.
std::set<std::string> StylesTemplatesName() {
    // Matches only labels whose first attribute is style. A value with a brace, such as
    // style="{look}", is passed over, because the name must run up to the closing quote without
    // one. The backslash before the last quote keeps the parenthesis and quote from ending the raw
    // string early.
    const std::regex named(R"(<Label\s+style="([^"{]+)\")");
    std::set<std::string> styles;
    for (const auto& entry : fs::recursive_directory_iterator("assets")) {
        if (entry.path().extension() != ".xml") continue;
        const auto text = ReadFile(entry.path());
        // A file that cannot be read adds no names and does not stop the search.
        if (!text) continue;
        for (auto match = std::sregex_iterator(text->begin(), text->end(), named);
             match != std::sregex_iterator(); ++match)
            styles.insert((*match)[1]);
    }
    return styles;
}

TEST_F(SkinTest, ThemeHasTheAgreedStylesAndEveryOneTemplatesName) {
    std::set<std::string> styles = StylesTemplatesName();
    // These five are checked even if no template uses them; the set drops the names found twice.
    styles.insert({"title", "button", "body", "count", "small"});
    for (const std::string& style : styles) {
        SCOPED_TRACE(style);
        const NamedTextStyle& named = _ui.Theme().TextStyleNamed(style);
        EXPECT_EQ(named.font, "_Fonts/BalooBhaijaan-Regular");
        EXPECT_GT(named.size, 0.0f);
    }
    EXPECT_EQ(_ui.Theme().ColorNamed("paper"), Color::Parse("#fff6e0"));
    EXPECT_EQ(_ui.Theme().SizeNamed("target"), 88.0f);
    // An unknown colour comes back empty and does not throw, unlike the unknown style given to a
    // label further down.
    EXPECT_FALSE(_ui.Theme().ColorNamed("nothing"));
}

TEST_F(SkinTest, EveryBaseTemplateBuilds) {
    for (const char* name : {"Dialog", "Button", "Counter", "ProgressBar", "RedDot", "RewardCell", "Tabs",
                             "Tabs/Tab", "Switch", "Input", "ListRow"}) {
        SCOPED_TRACE(name);
        EXPECT_NO_THROW(_world.Templates().Check(std::string("Templates/") + name));
    }
    EXPECT_NO_THROW(_world.Templates().Check("_SceneTemplates/SkinSheet"));
}

TEST_F(SkinTest, StyleGivesTheLookAndFieldsAfterItOverride) {
    Node& tab = _world.Templates().Instantiate("Templates/Tabs/Tab", _world.Root());
    const auto* name = tab.Find("On/Name")->GetComponent<Label>();
    const NamedTextStyle& small = _ui.Theme().TextStyleNamed("small");
    EXPECT_EQ(name->StyleName(), "small");
    EXPECT_EQ(name->FontSize(), 28.0f);
    EXPECT_EQ(name->GetColor(), small.color);
    // A label that belongs to no node can take a style too.
    Label copy;
    copy.SetStyle("title");
    EXPECT_EQ(copy.FontSize(), _ui.Theme().TextStyleNamed("title").size);
    EXPECT_THROW(copy.SetStyle("shouting"), Error);
}

TEST(UiThemeTest, BadThemesSayWhere) {
    struct Case {
        const char* text;
        const char* says;
    };
    // Pairs a broken text with words its error must contain, mostly the path to the field. A
    // missing field is named as well: the outline has a width but no color, so the error must say
    // textStyles.title.outline.color.
    for (const Case& test : {
             Case{R"([1, 2])", "must be an object"},
             Case{R"({"colors": {"paper": "cream"}})", "colors.paper"},
             Case{R"({"sizes": {"target": "big"}})", "sizes.target"},
             Case{R"({"textStyles": {"title": {"size": "50"}}})", "textStyles.title.size"},
             Case{R"({"textStyles": {"title": {"outline": {"width": 3}}}})",
                  "textStyles.title.outline.color"},
             Case{R"({"textStyles": {"title": {"drop": {"color": "#000000", "offset": [1]}}}})",
                  "textStyles.title.drop.offset"},
         }) {
        SCOPED_TRACE(test.text);
        // A new theme for each case, so that nothing read from one text carries over to the next.
        UiTheme theme;
        try {
            theme.Read(test.text);
            // Reached only when the broken text was accepted. The failure is recorded and the loop
            // goes on, so the remaining cases still run.
            ADD_FAILURE() << "no error";
        } catch (const Error& error) {
            EXPECT_NE(std::string(error.what()).find(test.says), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace zindora::test
