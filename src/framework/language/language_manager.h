#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/callback.h"
#include "engine/core/event.h"
#include "engine/core/ordered_map.h"
#include "framework/language/font_manager.h"

namespace zindora {

/// One text of a dictionary: what a label shows, and optionally the size and font it switches to.
struct LanguageData {
    /// May hold "{0}", "{1}"... for the values a caller formats in.
    std::string value;
    /// -1 keeps the label's own.
    int fontSize = -1;
    int fontIndex = -1;
};

/// One language of the list the settings screen shows.
struct ConfigurationData {
    int index = 0;
    /// Also the name of its dictionary, and what is saved as the player's choice.
    std::string name;
    /// The language's own name for itself.
    std::string describe;
};

/// Every text the player reads comes from the current language's dictionary, looked up by key. The
/// manager knows the languages, picks one at the first start (the player's saved choice, else the
/// device's language, else the list's default), loads its dictionary, and tells every registered
/// label when the language changes so that it refreshes in place. There is no fallback between
/// dictionaries: a key missing from one shows nothing there, so every text goes into all of them.
class LanguageManager {
    struct Key {};

public:
    /// What the manager reads through the rest of the game, for tests and tools to replace. Unset,
    /// the loader's texts (downloads first), English and the interface's fonts stand.
    struct Sources {
        /// The text of a JSON resource by path without ".json", downloaded replacements first.
        std::function<std::optional<std::string>(std::string_view path)> loadJson;
        /// The device's language as spelled in English: "English", "ChineseSimplified".
        std::function<std::string()> systemLanguage;
        FontManager::FontSource fonts;
    };

    using EventFunc = Callback<>;

    /// The key of the player's choice among the saved values.
    static constexpr std::string_view LanguageIdentify = "LanguageIdentify";
    static constexpr std::string_view path = "Language/Jsons/";

    static void SetSources(Sources sources);
    /// The device's language as spelled in English, whichever the game shows.
    [[nodiscard]] static std::string SystemLanguage();
    /// Made on first use, which picks and loads the language.
    [[nodiscard]] static LanguageManager& Instance();
    [[nodiscard]] static bool HasInstance();
    /// Forgets the instance, so that the next use starts afresh (a test, a wiped account).
    static void Destroy();

    [[nodiscard]] const std::string& Language() const { return _curLanguage; }
    /// Switches the language and tells every registered label; the current name does nothing. An
    /// unknown name logs an error and takes English. The choice is not saved here: the settings
    /// screen saves it under `LanguageIdentify`.
    void SetLanguage(std::string_view name);

    /// The current language's entry, or null. The escapes of a line break and of the ideographic
    /// space become the characters themselves the first time an entry is read.
    [[nodiscard]] const LanguageData* GetLanguageDataByKey(std::string_view key);
    /// The resource path of the per-language template that the key names, or nothing.
    [[nodiscard]] std::optional<std::string> GetTemplate(std::string_view key);

    /// Called on every change of language, in the order they were added.
    void AddEventHandler(const EventFunc& callback) { _handler.Add(callback); }
    void RemoveEventHandler(const EventFunc& callback) { _handler.Remove(callback); }

    /// The languages by name, in the list's order.
    [[nodiscard]] const OrderedMap<std::string, ConfigurationData>& cfgs() const { return _cfgs; }
    [[nodiscard]] const FontManager& font() const { return *_font; }

    explicit LanguageManager(Key /*onlyInstance*/);

private:
    void LoadConfigs();
    [[nodiscard]] std::string FirstLanguage() const;
    void LoadDictionary();

    std::unique_ptr<FontManager> _font;
    std::string _curLanguage;
    Event<> _handler;
    OrderedMap<std::string, ConfigurationData> _cfgs;
    /// The language that the list's "Default" member names; empty without one.
    std::string _defaultLanguage;
    struct Entry {
        LanguageData data;
        bool unescaped = false;
    };
    std::map<std::string, Entry, std::less<>> _languagesData;
};

}  // namespace zindora
