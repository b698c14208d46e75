/*
 * Turns a language code into an English name and finds the device's region from its locale
 * settings. LocaleRegion picks the environment variable and leaves the reading of it to
 * RegionOfLocale. What is not recognised comes back as "Unknown" for a language and as empty text
 * for a region, so callers see no error.
 */
#include "engine/platform/device_facts.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <utility>

namespace zindora {

std::string LanguageName(std::string_view code, std::string_view regionOrScript) {
    // The code has to come bare: "EN" becomes "en" and is found, but "en-US" is cut to "en-" and
    // ends as "Unknown".
    std::string lower(code.substr(0, std::min<size_t>(code.size(), 3)));
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    if (lower == "zh") {
        // Chinese is one code with two scripts, so the second argument decides, and its case
        // matters; without it the answer is simplified.
        const bool traditional = regionOrScript == "Hant" || regionOrScript == "TW" ||
                                 regionOrScript == "HK" || regionOrScript == "MO";
        return traditional ? "ChineseTraditional" : "ChineseSimplified";
    }
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 41> kNames{{
        {"af", "Afrikaans"},  {"ar", "Arabic"},  {"be", "Belarusian"}, {"bg", "Bulgarian"},
        {"ca", "Catalan"},    {"cs", "Czech"},   {"da", "Danish"},     {"de", "German"},
        {"el", "Greek"},      {"en", "English"}, {"es", "Spanish"},    {"et", "Estonian"},
        {"eu", "Basque"},     {"fi", "Finnish"}, {"fo", "Faroese"},    {"fr", "French"},
        {"he", "Hebrew"},     {"hi", "Hindi"},   {"hu", "Hungarian"},  {"id", "Indonesian"},
        {"is", "Icelandic"},  {"it", "Italian"}, {"ja", "Japanese"},   {"ko", "Korean"},
        {"lt", "Lithuanian"}, {"lv", "Latvian"}, {"nl", "Dutch"},      {"no", "Norwegian"},
        {"nb", "Norwegian"},  {"pl", "Polish"},  {"pt", "Portuguese"}, {"ro", "Romanian"},
        {"ru", "Russian"},    {"sk", "Slovak"},  {"sl", "Slovenian"},  {"sr", "SerboCroatian"},
        {"sv", "Swedish"},    {"th", "Thai"},    {"tr", "Turkish"},    {"uk", "Ukrainian"},
        {"vi", "Vietnamese"},
    }};
    const auto* found = std::ranges::find(kNames, std::string_view(lower),
                                          &std::pair<std::string_view, std::string_view>::first);
    if (found != kNames.end()) return std::string(found->second);
    return "Unknown";
}

std::string RegionOfLocale(std::string_view locale) {
    // language[_territory][.codeset][@modifier]
    const auto underscore = locale.find('_');
    if (underscore == std::string_view::npos) return {};
    std::string_view territory = locale.substr(underscore + 1);
    // With neither mark present, find_first_of gives npos and substr keeps the whole rest.
    // "ca_ES@valencia" goes from "ES@valencia" to "ES", while "es_419" keeps three characters and
    // is refused below.
    territory = territory.substr(0, territory.find_first_of(".@"));
    if (territory.size() != 2 || !std::isalpha(static_cast<unsigned char>(territory[0])) ||
        !std::isalpha(static_cast<unsigned char>(territory[1])))
        return {};
    std::string region(territory);
    std::ranges::transform(region, region.begin(), [](unsigned char c) { return std::toupper(c); });
    return region;
}

std::string LocaleRegion() {
    // The first of the settings that is set decides, as it does for the messages' language.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // An empty variable counts as unset. A set one ends the search even without a region:
        // LC_ALL as "C" gives empty text whatever LANG holds.
        if (value != nullptr && *value != '\0') return RegionOfLocale(value);
    }
    return {};
}

}  // namespace zindora
