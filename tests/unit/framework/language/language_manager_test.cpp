/*
 * Runs the language manager, the count formatter and the label helpers on small dictionaries held
 * in memory. The manager is one shared instance, so the fixture destroys it and sets its sources
 * again before each test, and a test does the same when it needs another device language. The
 * tests then switch languages and look at what reached the labels, the event handlers and the
 * language components.
 */
#include "framework/language/language_manager.h"

#include <filesystem>
#include <limits>
#include <map>
#include <memory>

#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/scene/world.h"
#include "engine/storage/key_value_store.h"
#include "framework/language/count_text.h"
#include "framework/language/language_extend.h"

namespace zindora {
namespace {

/// A label as the interface components will show it: only what the dictionary sets.
class FakeLabel : public Component {
public:
    std::string text = "before";
    float size = 32.0f;
    std::string font = "Fonts/Own";

    void SetText(std::string_view value) { text = value; }
    void SetFontSize(float value) { size = value; }
    void SetFont(std::string_view path) { font = path; }
};

// Stands in for a language component and only counts its refreshes; it writes nothing to a label,
// so label changes in these tests come from LanguageExtend.
class CountingText : public LanguageBase {
public:
    int refreshes = 0;
    void OnSet() override { ++refreshes; }
};

const std::map<std::string, std::string, std::less<>> kFiles = {
    {"Language/Jsons/LanguageConfig",
     R"({"Default": {"index": 0, "name": "Spanish", "describe": "Español"},
         "English": {"index": 0, "name": "English", "describe": "English"},
         "Spanish": {"index": 1, "name": "Spanish", "describe": "Español"}})"},
    {"Language/Jsons/English",
     R"({"Hello": {"value": "Hello {0}"}, "Space": {"value": "A\\u3000B\\nC"},
         "Big": {"value": "Big", "fontSize": 50, "fontIndex": 1}, "Own": {"value": "Own", "fontIndex": 0}})"},
    {"Language/Jsons/Spanish", R"({"Hello": {"value": "Hola {0}"}, "Number_Thousands": {"value": "."}})"},
};

class LanguageTest : public testing::Test {
protected:
    // The store starts from a deleted file, so no saved choice is left over. French is in no list,
    // so tests that don't call Use again begin in Spanish.
    void SetUp() override {
        std::filesystem::remove(file);
        store = std::make_unique<KeyValueStore>(file);
        Use("French");
    }
    void TearDown() override {
        // The manager goes before the store that holds its saved choice, and the file is removed
        // once the store is closed.
        LanguageManager::Destroy();
        store.reset();
        std::filesystem::remove(file);
    }

    // Destroys the instance first, so that the next Instance() call starts from these sources and
    // picks its language anew. Paths outside kFiles give nullopt, and no font is ever loaded, so
    // the tests can look only at font paths.
    void Use(std::string deviceLanguage) {
        LanguageManager::Destroy();
        LanguageManager::SetSources({
            .loadJson = [](std::string_view path) -> std::optional<std::string> {
                const auto found = kFiles.find(path);
                if (found == kFiles.end()) return std::nullopt;
                return found->second;
            },
            .systemLanguage = [deviceLanguage] { return deviceLanguage; },
            .fonts = [](std::string_view) { return nullptr; },
        });
    }

    // The process id keeps test processes that run at the same time out of each other's file.
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("zindora-language-" + std::to_string(::getpid()) + ".db");
    std::unique_ptr<KeyValueStore> store;
};

TEST_F(LanguageTest, PicksTheSavedChoiceThenTheDeviceThenTheDefault) {
    EXPECT_EQ(LanguageManager::Instance().Language(), "Spanish");  // French is not in the list
    // Falling back to the default is not stored as a choice, so a later start still follows the
    // device.
    EXPECT_FALSE(store->Has(LanguageManager::LanguageIdentify));
    Use("English");
    EXPECT_EQ(LanguageManager::Instance().Language(), "English");
    // The device says English here, so Spanish can only come from the saved choice.
    store->SetString(LanguageManager::LanguageIdentify, "Spanish");
    Use("English");
    EXPECT_EQ(LanguageManager::Instance().Language(), "Spanish");
    // The default member is found under its language's name; the list keeps its order.
    const auto& cfgs = LanguageManager::Instance().cfgs();
    // Three entries give two, because Default and Spanish carry the same name.
    ASSERT_EQ(cfgs.size(), 2u);
    EXPECT_EQ(cfgs.begin()->first, "Spanish");
    EXPECT_EQ(cfgs.at("Spanish").describe, "Español");
}

TEST_F(LanguageTest, SwitchesLiveAndTellsLabelsInOrder) {
    auto& manager = LanguageManager::Instance();
    std::vector<int> heard;
    Object owner;
    manager.AddEventHandler({&owner, [&heard] { heard.push_back(1); }});
    manager.AddEventHandler({&owner, [&heard] { heard.push_back(2); }});
    manager.SetLanguage("Spanish");  // already current: nothing reloads or tells
    EXPECT_TRUE(heard.empty());
    manager.SetLanguage("English");
    EXPECT_EQ(heard, (std::vector<int>{1, 2}));
    EXPECT_EQ(manager.GetLanguageDataByKey("Hello")->value, "Hello {0}");
    // A language outside the list is refused, and the current one stays.
    manager.SetLanguage("Klingon");
    EXPECT_EQ(manager.Language(), "English");
}

TEST_F(LanguageTest, ReadsEscapesOnceAndNothingForAbsentKeys) {
    auto& manager = LanguageManager::Instance();
    manager.SetLanguage("English");
    EXPECT_EQ(manager.GetLanguageDataByKey("Space")->value, "A\u3000B\nC");
    // The second read shows that the stored text is not unescaped again.
    EXPECT_EQ(manager.GetLanguageDataByKey("Space")->value, "A\u3000B\nC");
    EXPECT_EQ(manager.GetLanguageDataByKey("Missing"), nullptr);
    manager.SetLanguage("Spanish");
    EXPECT_EQ(manager.GetLanguageDataByKey("Space"), nullptr);  // no fallback to another dictionary
    // The template path is a fixed folder plus the entry's value as it stands, braces included.
    EXPECT_EQ(manager.GetTemplate("Hello"), "Language/Template/Hola {0}");
    EXPECT_EQ(manager.GetTemplate("Missing"), std::nullopt);
}

TEST_F(LanguageTest, CountsGroupTheirDigitsAsTheLanguageDoes) {
    struct Case {
        std::int64_t value;
        const char* separator;
        const char* text;
    };
    // Covers zero, a number too short for a group, exact groups, a sign that must not count as a
    // digit, an empty separator, and the lowest 64-bit value, which has no positive counterpart to
    // negate into.
    const Case cases[] = {
        {0, ",", "0"},
        {999, ",", "999"},
        {2450, ",", "2,450"},
        {100000, ".", "100.000"},
        {-1234567, ",", "-1,234,567"},
        {12345, "", "12345"},
        {std::numeric_limits<std::int64_t>::min(), ",", "-9,223,372,036,854,775,808"},
    };
    for (const auto& [value, separator, text] : cases)
        EXPECT_EQ(GroupedDigits(value, separator), text) << value;

    auto& manager = LanguageManager::Instance();
    // The fixture starts in Spanish, whose Number_Thousands is a dot.
    EXPECT_EQ(CountText(2800), "2.800");
    // A dictionary without a separator of its own writes counts as English does.
    manager.SetLanguage("English");
    EXPECT_EQ(CountText(2800), "2,800");
    // Counts can be written with no manager alive; they then get the English comma.
    LanguageManager::Destroy();
    EXPECT_EQ(CountText(6000), "6,000");
}

TEST_F(LanguageTest, SetsLabelsFromKeys) {
    World world;
    Node& node = world.Root().AddChild("Label");
    auto& label = node.AddComponent<FakeLabel>();
    LanguageManager::Instance().SetLanguage("English");

    LanguageExtend::SetLKey(label, "Missing");
    EXPECT_EQ(label.text, "before");
    LanguageExtend::SetLKey(label, "Hello");
    EXPECT_EQ(label.text, "Hello {0}");  // without values the braces stay
    LanguageExtend::SetLKey(label, "Hello", 3);
    EXPECT_EQ(label.text, "Hello 3");
    // The Hello entry has no fontIndex, so the label keeps its own font.
    EXPECT_EQ(label.font, "Fonts/Own");
    LanguageExtend::SetLKey(label, "Big");
    EXPECT_EQ(label.size, 50.0f);
    EXPECT_EQ(label.font, "");  // index 1 is past the one font: the label's font is cleared
    LanguageExtend::SetLKey(label, "Own");
    EXPECT_EQ(label.font, "_Fonts/BalooBhaijaan-Regular");

    LanguageExtend::SetLBy(label, 1);  // no language component: nothing
    EXPECT_EQ(label.text, "Own");
    auto& base = node.AddComponent<CountingText>();
    // Stores the key in the language component on the label's node. SetLBy takes no key: it reads
    // this one and fills its text, so Hello {0} becomes Hello Ana.
    LanguageExtend::SetLBaseKey(label, "Hello");
    LanguageExtend::SetLBy(label, "Ana");
    EXPECT_EQ(label.text, "Hello Ana");
    EXPECT_EQ(base.key, "Hello");
}

TEST_F(LanguageTest, ComponentsRefreshUntilACustomCallbackOrTheirEnd) {
    World world;
    Node& node = world.Root().AddChild("Label");
    auto& text = node.AddComponent<CountingText>();
    EXPECT_EQ(text.refreshes, 1);  // on creation
    LanguageManager::Instance().SetLanguage("English");
    EXPECT_EQ(text.refreshes, 2);

    int custom = 0;
    // The custom callback takes the place of the component's own refresh: from here on refreshes
    // stays at 2 and custom counts instead. ExecuteLEvent runs the same callback without a
    // language change.
    LanguageExtend::SetLEvent(text, {&text, [&custom] { ++custom; }});
    LanguageManager::Instance().SetLanguage("Spanish");
    EXPECT_EQ(text.refreshes, 2);
    EXPECT_EQ(custom, 1);
    LanguageExtend::ExecuteLEvent(text);
    EXPECT_EQ(custom, 2);

    Node& later = node.AddChild("Quiet");
    // The node is inactive while the component is added, so bAwake is already false when
    // activation wakes it. With it false, neither waking nor the next switch refreshes the
    // component.
    later.SetActive(false);
    auto& quiet = later.AddComponent<CountingText>();
    quiet.bAwake = false;
    later.SetActive(true);
    LanguageManager::Instance().SetLanguage("English");
    EXPECT_EQ(quiet.refreshes, 0);  // its owner fills it in
    EXPECT_EQ(custom, 3);

    // The callback is bound to the component, so it ends with the node and the last switch leaves
    // custom at 3.
    node.DestroyNow();
    LanguageManager::Instance().SetLanguage("Spanish");
    EXPECT_EQ(custom, 3);
}

}  // namespace
}  // namespace zindora
