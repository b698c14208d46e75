/*
 * Builds the credits text from one statement a work, joining the title, the version and licence
 * name from the package's manifest, and the full licence text. Each statement is checked word by
 * word in its fixed order, and a failure carries its line. One bad statement stops the whole build
 * of the source, so no partial text is returned.
 */
#include "asset_builder/credits.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "asset_builder/recipe_text.h"
#include "engine/core/files.h"
#include "engine/core/json.h"

namespace zindora::build {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kRule = "------------------------------------------------------------------------";

/// The package's version and licence name from its package.json.
std::string PackageLine(const WordReader& words, const fs::path& package, const std::string& name) {
    const auto manifest = ReadFile(package / "package.json");
    if (!manifest) words.Fail(fmt::format("the npm package {} is not installed", name));
    const auto json = TryParseJson(*manifest);
    if (!json || !json->is_object()) words.Fail(fmt::format("{}: package.json is no JSON object", name));
    // A manifest without one of these fields shows "?" in its place instead of failing.
    return fmt::format("npm package {} {}, licence {}", name, json->value("version", "?"),
                       json->value("license", "?"));
}

std::string Credit(const Statement& statement, const SourceFile& source) {
    WordReader words(statement);
    if (words.Word("a statement") != "credit") words.Fail("a line is: credit PACKAGE licence FILE TITLE");
    const std::string name = words.Word("the npm package");
    const auto package = PathInside(source.packages, name);
    if (!package) words.Fail(fmt::format("\"{}\" is not a package name", name));
    const std::string about = PackageLine(words, *package, name);
    const std::string where = words.Word("licence or licence-beside");
    const std::string file = words.Word("the licence's file");
    std::optional<fs::path> licence;
    // The word chooses the folder the file is looked up in: the installed package, or the folder
    // of the credits source for a licence kept beside it.
    if (where == "licence")
        licence = PathInside(*package, file);
    else if (where == "licence-beside")
        licence = PathInside(fs::path(source.path).parent_path(), file);
    else
        words.Fail(fmt::format("\"{}\": say licence or licence-beside", where));
    // A path that PathInside refuses and a file that cannot be read end in the same error; it
    // shows the full path if there is one, else the word as written.
    const auto text = licence ? ReadFile(*licence) : std::nullopt;
    if (!text) words.Fail(fmt::format("there is no licence file {}", licence ? licence->string() : file));
    std::string title;
    while (!words.AtEnd()) title += (title.empty() ? "" : " ") + words.Word("the title");
    if (title.empty()) words.Fail("give the work a title after its licence file");
    // The added line break, and the one the caller appends, keep the next rule apart from a
    // licence that does not end in one.
    return fmt::format("{}\n{}\n{}\n\n{}\n", kRule, title, about, *text);
}

}  // namespace

std::vector<BuiltFile> CreditsKind::Build(const SourceFile& source) const {
    std::string text = "Zindora 3D is made with these works of others. Thank you.\n\n";
    for (const Statement& statement : SplitStatements(source.text)) text += Credit(statement, source) + "\n";
    return {{source.resource + ".txt", text}};
}

}  // namespace zindora::build
