#include "engine/platform/device_facts.h"

#include <gtest/gtest.h>

namespace zindora {
namespace {

struct LanguageCase {
    const char* code;
    const char* region;
    const char* name;
};

TEST(LanguageName, SpellsTheSystemLanguageInEnglish) {
    for (const LanguageCase& c :
         {LanguageCase{"en", "US", "English"}, LanguageCase{"fr", "", "French"},
          LanguageCase{"DE", "AT", "German"}, LanguageCase{"zh", "CN", "ChineseSimplified"},
          LanguageCase{"zh", "TW", "ChineseTraditional"}, LanguageCase{"zh", "Hant", "ChineseTraditional"},
          LanguageCase{"pt", "BR", "Portuguese"}, LanguageCase{"vi", "", "Vietnamese"},
          LanguageCase{"nb", "NO", "Norwegian"}, LanguageCase{"xx", "", "Unknown"},
          LanguageCase{"", "", "Unknown"}}) {
        EXPECT_EQ(LanguageName(c.code, c.region), c.name) << c.code;
    }
}

}  // namespace
}  // namespace zindora
