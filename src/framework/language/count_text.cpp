#include "framework/language/count_text.h"

#include "framework/language/language_manager.h"

namespace zindora {
namespace {

constexpr std::string_view kThousandsKey = "Number_Thousands";
constexpr std::string_view kEnglishThousands = ",";

}  // namespace

std::string CountText(std::int64_t value) {
    // Before a language is loaded (a tool, a test) counts read as in English.
    if (!LanguageManager::HasInstance()) return GroupedDigits(value, kEnglishThousands);
    const LanguageData* entry = LanguageManager::Instance().GetLanguageDataByKey(kThousandsKey);
    return GroupedDigits(value, entry != nullptr ? std::string_view(entry->value) : kEnglishThousands);
}

std::string GroupedDigits(std::int64_t value, std::string_view separator) {
    // Through the unsigned magnitude, so that the most negative value has digits too.
    const bool negative = value < 0;
    const std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    const std::string digits = std::to_string(magnitude);
    std::string text = negative ? "-" : "";
    for (std::size_t index = 0; index < digits.size(); ++index) {
        if (index > 0 && (digits.size() - index) % 3 == 0) text += separator;
        text += digits[index];
    }
    return text;
}

}  // namespace zindora
