/*
 * Reads the list of languages once, picks a starting one and keeps a single dictionary in memory
 * at a time. The first Instance() call builds the object, whose constructor reads the list, and
 * then SetLanguage loads the dictionary and runs the handlers. Lookups search that dictionary
 * alone. Sources live outside the instance and outlast Destroy(), but they must be installed
 * before the first use to affect the starting language.
 */
#include "framework/language/language_manager.h"

#include <nlohmann/json.hpp>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/storage/key_value_store.h"
#include "framework/logging/logs.h"
#include "framework/resources/load_mgr.h"

namespace zindora {
namespace {

constexpr std::string_view kEnglish = "English";
constexpr std::string_view kConfig = "LanguageConfig";

LanguageManager::Sources& InstalledSources() {
    static LanguageManager::Sources sources;
    return sources;
}

std::unique_ptr<LanguageManager>& TheInstance() {
    static std::unique_ptr<LanguageManager> instance;
    return instance;
}

[[nodiscard]] std::optional<Json> ReadJson(std::string_view resource) {
    const auto& load = InstalledSources().loadJson;
    // An installed loader takes the place of LoadMgr entirely: when it finds nothing, LoadMgr is
    // not asked.
    const auto text = load ? load(resource) : LoadMgr::LoadText(resource, ".json");
    if (!text) return std::nullopt;
    return ParseJson(*text);
}

[[nodiscard]] int IntOr(const Json& object, const char* name, int fallback) {
    const auto found = object.find(name);
    if (found == object.end()) return fallback;
    return JsonToInt(*found).value_or(fallback);
}

[[nodiscard]] std::string TextOr(const Json& object, const char* name) {
    const auto found = object.find(name);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

}  // namespace

void LanguageManager::SetSources(Sources sources) {
    InstalledSources() = std::move(sources);
}

LanguageManager& LanguageManager::Instance() {
    auto& instance = TheInstance();
    if (!instance) {
        // Stored before the language is chosen, so an Instance() call made during SetLanguage
        // finds this object instead of building another.
        instance = std::make_unique<LanguageManager>(Key{});
        instance->SetLanguage(instance->FirstLanguage());
    }
    return *instance;
}

std::string LanguageManager::SystemLanguage() {
    const auto& system = InstalledSources().systemLanguage;
    return system ? system() : std::string(kEnglish);
}

bool LanguageManager::HasInstance() {
    return TheInstance() != nullptr;
}

void LanguageManager::Destroy() {
    TheInstance().reset();
}

LanguageManager::LanguageManager(Key /*onlyInstance*/)
    : _font(std::make_unique<FontManager>(InstalledSources().fonts)) {
    LoadConfigs();
}

void LanguageManager::LoadConfigs() {
    const auto list = ReadJson(std::string(path) + std::string(kConfig));
    if (!list || !list->is_object()) return;
    for (const auto& [member, value] : list->items()) {
        if (!value.is_object()) continue;
        ConfigurationData data{IntOr(value, "index", 0), TextOr(value, "name"), TextOr(value, "describe")};
        if (member == "Default") _defaultLanguage = data.name;
        // Languages are keyed by their "name" value, not by the JSON member, so "Default" may
        // repeat a language listed elsewhere.
        _cfgs.insert_or_assign(data.name, data);
    }
}

std::string LanguageManager::FirstLanguage() const {
    const auto saved = KeyValueStore::Get().GetString(LanguageIdentify);
    // The saved name is not checked against the list here; SetLanguage turns an unlisted one into
    // English.
    if (saved && !saved->empty()) return std::string(*saved);
    std::string device = SystemLanguage();
    if (_cfgs.contains(device)) return device;
    if (!_defaultLanguage.empty()) return _defaultLanguage;
    Logs::Common().Info("语言种类配置文件中，没有Default标识!");
    return std::string(kEnglish);
}

void LanguageManager::SetLanguage(std::string_view name) {
    // At the first start the current name is empty, and the empty check keeps an empty request
    // from passing as already loaded.
    if (!_curLanguage.empty() && _curLanguage == name) return;
    if (_cfgs.contains(name)) {
        _curLanguage = name;
    } else {
        Log::Error("不支持该语言 {}", name);
        _curLanguage = kEnglish;
    }
    // The dictionary comes before the handlers, since they look up their texts again at once.
    LoadDictionary();
    _handler();
}

void LanguageManager::LoadDictionary() {
    // Pointers handed out by GetLanguageDataByKey end here. If the new dictionary cannot be read,
    // lookups give null rather than the old language's texts.
    _languagesData.clear();
    const auto dictionary = ReadJson(std::string(path) + _curLanguage);
    if (!dictionary || !dictionary->is_object()) return;
    for (const auto& [key, value] : dictionary->items()) {
        if (!value.is_object()) continue;
        LanguageData data{TextOr(value, "value"), IntOr(value, "fontSize", -1),
                          IntOr(value, "fontIndex", -1)};
        _languagesData.insert_or_assign(key, Entry{std::move(data)});
    }
}

const LanguageData* LanguageManager::GetLanguageDataByKey(std::string_view key) {
    const auto found = _languagesData.find(key);
    if (found == _languagesData.end()) return nullptr;
    Entry& entry = found->second;
    if (!entry.unescaped) {
        // The dictionary may hold an escape as plain characters: "a", backslash, "n", "b" becomes
        // "a", a line break, "b". The flag spares later lookups the same work.
        entry.data.value = ReplaceAll(ReplaceAll(entry.data.value, "\\u3000", "\u3000"), "\\n", "\n");
        entry.unescaped = true;
    }
    return &entry.data;
}

std::optional<std::string> LanguageManager::GetTemplate(std::string_view key) {
    const LanguageData* entry = GetLanguageDataByKey(key);
    if (entry == nullptr) return std::nullopt;
    return "Language/Template/" + entry->value;
}

}  // namespace zindora
