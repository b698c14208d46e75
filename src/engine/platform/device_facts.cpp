#include "engine/platform/device_facts.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace zindora {

std::string LanguageName(std::string_view code, std::string_view regionOrScript) {
    std::string lower(code.substr(0, std::min<size_t>(code.size(), 3)));
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    if (lower == "zh") {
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

}  // namespace zindora
