#include "engine/platform/device_facts.h"

#include <gtest/gtest.h>

#include "engine/platform/device_services.h"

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

struct RegionCase {
    const char* locale;
    const char* region;
};

// The analytics' country falls back on this; a wrong letter pair would send another country's
// milestones, and a locale without a territory must give none rather than part of its codeset.
TEST(LocaleRegion, ReadsTheTerritoryOfALocaleName) {
    for (const RegionCase& c :
         {RegionCase{"en_US.UTF-8", "US"}, RegionCase{"de_DE@euro", "DE"}, RegionCase{"pt_br", "BR"},
          RegionCase{"es_MX.ISO-8859-1", "MX"}, RegionCase{"C", ""}, RegionCase{"C.UTF-8", ""},
          RegionCase{"POSIX", ""}, RegionCase{"es_419.UTF-8", ""}, RegionCase{"en_", ""},
          RegionCase{"en", ""}, RegionCase{"", ""}}) {
        EXPECT_EQ(RegionOfLocale(c.locale), c.region) << c.locale;
    }
}

struct LinkCase {
    const char* url;
    bool opens;
};

TEST(DeviceServices, OpensOnlyWebLinks) {
    for (const LinkCase& c :
         {LinkCase{"https://example.com/privacy", true}, LinkCase{"HTTP://example.com", true},
          LinkCase{"file:///etc/passwd", false}, LinkCase{"javascript:alert(1)", false},
          LinkCase{"https://", false}, LinkCase{"https://a.b/\nrm", false},
          LinkCase{"https://a.b/x?y=1", true}, LinkCase{"", false}}) {
        EXPECT_EQ(DeviceServices::IsWebLink(c.url), c.opens) << c.url;
    }
}

// A mail link opens only when its parts are percent-encoded: nothing in it can start another
// argument, a line of the mail's header or a second recipient field.
TEST(DeviceServices, OpensOnlyEncodedMailLinks) {
    for (const LinkCase& c :
         {LinkCase{"mailto:help@example.com?subject=A%20b&body=x%0Ay", true},
          LinkCase{"MAILTO:help@example.com", true}, LinkCase{"mailto:", false},
          LinkCase{"mailto:help@example.com?subject=a b", false},
          LinkCase{"mailto:help@example.com?body=x\ncc:all@example.com", false},
          LinkCase{"mailto:a@b.c\" --help", false}, LinkCase{"mailto:a@b.c?subject=\xC3\xB1", false},
          LinkCase{"https://example.com", false}, LinkCase{"mailto:a@b.c;rm -rf", false}}) {
        EXPECT_EQ(DeviceServices::IsMailLink(c.url), c.opens) << c.url;
    }
}

}  // namespace
}  // namespace zindora
