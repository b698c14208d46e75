/*
 * Runs the credits builder over the shipped credits and over single bad lines, both through one
 * helper that hands back the bytes of the first built file. The paths are relative, so the tests
 * must run from the project's root, with the credited packages installed in node_modules.
 */
#include "asset_builder/credits.h"

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "asset_builder/recipe_text.h"
#include "engine/core/files.h"

namespace zindora::build {
namespace {

constexpr std::string_view kCredits = "assets/Credits/credits.credits";

std::string BuildCredits(const std::string& text) {
    const auto built = CreditsKind().Build({std::string(kCredits), "Credits/credits", text, "node_modules"});
    return built.at(0).bytes;
}

TEST(Credits, TheShippedCreditsCarryEachPackagesLicenceAndVersion) {
    const std::string credits = BuildCredits(ReadFile(std::filesystem::path(kCredits)).value_or(""));
    // The versions are spelled out, so updating one of these packages means changing its entry
    // here too.
    for (const std::string_view part :
         {"@lobehub/fluent-emoji-3d 1.1.0, licence MIT", "MIT License", "@expo-google-fonts/baloo-2 0.4.2",
          "SIL OPEN FONT LICENSE Version 1.1", "naughty-words 1.2.0, licence CC-BY-4.0",
          "Attribution 4.0 International"})
        EXPECT_NE(credits.find(part), std::string::npos) << part;
}

TEST(Credits, ABadLineFailsAtItsLine) {
    struct Case {
        std::string line;
        std::string says;
    };
    // From node_modules/naughty-words, the path in the third case climbs to the project's own
    // package.json. It must fail like a missing file, even where that file exists.
    const std::vector<Case> cases{
        {"credit no-such-package licence LICENSE Something", "not installed"},
        {"credit naughty-words licence NOTICE The list", "no licence file"},
        {"credit naughty-words licence ../../package.json The list", "no licence file"},
        {"credit ../naughty-words licence LICENSE The list", "not a package name"},
        {"credit naughty-words licence LICENSE", "give the work a title"},
        {"credit naughty-words copying LICENSE The list", "say licence or licence-beside"},
        {"thanks naughty-words", "a line is: credit"},
    };
    for (const Case& c : cases) {
        try {
            (void)BuildCredits("# thanks\n" + c.line + "\n");
            ADD_FAILURE() << c.line << " was taken";
        } catch (const RecipeError& error) {
            // The comment put in front makes the tried line the second, so a reader that skipped
            // comments without counting them would answer 1 and fail.
            EXPECT_EQ(error.Line(), 2) << c.line;
            EXPECT_NE(std::string(error.what()).find(c.says), std::string::npos)
                << c.line << ": " << error.what();
        }
    }
}

}  // namespace
}  // namespace zindora::build
