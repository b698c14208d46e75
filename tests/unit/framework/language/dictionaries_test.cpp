// The dictionaries that ship with the game. There is no fallback from one to another, so each must
// hold every key, with the same placeholders, and every key that a template or the code names.

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/game.h"
#include "engine/core/assets.h"
#include "engine/core/json.h"

namespace zindora {
namespace {

constexpr std::array<const char*, 3> kLanguages = {"English", "Spanish", "ChineseSimplified"};

/// Key to the placeholders its text holds ("{0}", "{1:D2}"...).
using Placeholders = std::map<std::string, std::multiset<std::string>>;

Placeholders Read(const Assets& assets, const std::string& language) {
    const auto text = assets.Read("Language/Jsons/" + language + ".json");
    EXPECT_TRUE(text.has_value()) << language;
    Placeholders keys;
    if (!text) return keys;
    static const std::regex placeholder(R"(\{\d+[^}]*\})");
    const Json dictionary = ParseJson(*text);
    // A key written twice parses as its last entry and hides the first from every review.
    static const std::regex entryKey(R"re(^\s*"([^"]+)"\s*:)re", std::regex::multiline);
    std::set<std::string> seen;
    for (auto it = std::sregex_iterator(text->begin(), text->end(), entryKey); it != std::sregex_iterator();
         ++it) {
        EXPECT_TRUE(seen.insert((*it)[1].str()).second) << language << " holds twice " << (*it)[1];
    }
    for (const auto& [key, entry] : dictionary.items()) {
        const auto value = entry.at("value").get<std::string>();
        EXPECT_FALSE(value.empty()) << language << " " << key;
        auto& found = keys[key];
        for (auto it = std::sregex_iterator(value.begin(), value.end(), placeholder);
             it != std::sregex_iterator(); ++it) {
            found.insert(it->str());
        }
    }
    return keys;
}

/// The shipped sources: the asset folder that the build reads, and the code beside it.
std::filesystem::path SourceAssets() {
    return app::BuiltInAssetFolders().back();
}

/// Every match of the pattern's first group in the files below `root` with one of the extensions.
void Scan(const std::filesystem::path& root, const std::regex& pattern,
          std::initializer_list<const char*> extensions, std::set<std::string>& keys) {
    ASSERT_TRUE(std::filesystem::is_directory(root)) << root;
    for (const auto& file : std::filesystem::recursive_directory_iterator(root)) {
        const auto extension = file.path().extension().string();
        if (std::find(extensions.begin(), extensions.end(), extension) == extensions.end()) continue;
        std::stringstream text;
        text << std::ifstream(file.path()).rdbuf();
        const std::string content = text.str();
        for (auto it = std::sregex_iterator(content.begin(), content.end(), pattern);
             it != std::sregex_iterator(); ++it) {
            keys.insert((*it)[1].str());
        }
    }
}

/// Keys named in templates and scenes ("@Key" values and key="..." fields) and in the code: numbered
/// keys anywhere, and any key handed to the dictionary's own calls.
std::set<std::string> NamedKeys() {
    static const std::regex inTemplate(R"re((?:="@|\bkey=")([A-Za-z0-9_]+)")re");
    static const std::regex numbered(R"re("((?:VY3D)?Language\d+)")re");
    static const std::regex handed(
        R"re(\b(?:SetLKey|SetLBaseKey|SetContents|GetLanguageDataByKey|GetTemplate)\([^;"]*"([A-Za-z0-9_]+)")re");
    std::set<std::string> keys;
    const std::filesystem::path assets = SourceAssets();
    Scan(assets, inTemplate, {".xml"}, keys);
    Scan(assets.parent_path() / "src", numbered, {".cpp", ".h"}, keys);
    Scan(assets.parent_path() / "src", handed, {".cpp", ".h"}, keys);
    return keys;
}

TEST(Dictionaries, HoldTheSameKeysAndPlaceholdersAndEveryNamedKey) {
    const Assets assets(app::BuiltInAssetFolders());
    const Placeholders english = Read(assets, "English");
    ASSERT_FALSE(english.empty());
    for (const char* language : kLanguages) {
        EXPECT_EQ(Read(assets, language), english) << language;
    }
    const std::set<std::string> named = NamedKeys();
    for (const std::string& key : named) {
        EXPECT_TRUE(english.contains(key)) << key << " is named but in no dictionary";
    }
}

TEST(Dictionaries, ListEveryLanguageOnceWithEnglishAsTheDefault) {
    const Assets assets(app::BuiltInAssetFolders());
    const Json list = ParseJson(*assets.Read("Language/Jsons/LanguageConfig.json"));
    EXPECT_EQ(list.at("Default").at("name"), "English");
    for (const char* language : kLanguages) {
        EXPECT_EQ(list.at(language).at("name"), language);
    }
}

}  // namespace
}  // namespace zindora
