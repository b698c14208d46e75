/*
 * Checks that a relative path cannot leave the root it is joined to. One test feeds path texts to
 * PathInside. The other builds real folders and links under the temporary directory, because
 * ResolvedPathInside must judge where a link leads.
 */
#include "engine/core/files.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace zindora {
namespace {

namespace fs = std::filesystem;

TEST(Files, RefusesPathsThatLeaveTheirRoot) {
    // The NUL case gives its length of 3, since a plain literal would be cut to "a", which is an
    // allowed path. "a/.." is refused although it only leads back to the root.
    const std::pair<std::string_view, bool> cases[] = {
        {"a/b.json", true},
        {"Json/cfg_medal", true},
        {"a/./b", true},
        {"..a/b", true},
        {"", false},
        {"/etc/passwd", false},
        {"../x", false},
        {"a/../../x", false},
        {"a/..", false},
        {"..", false},
        {"a\\..\\..\\x", false},
        {std::string_view("a\0b", 3), false},
    };
    for (const auto& [relative, allowed] : cases) {
        EXPECT_EQ(PathInside("/data", relative).has_value(), allowed) << relative;
        // Paths compare part by part, so "a/./b" must come back with its dot kept.
        EXPECT_EQ(PathInside("/data", relative).value_or(""),
                  allowed ? fs::path("/data") / relative : fs::path(""));
    }
}

TEST(Files, RefusesSymbolicLinksThatLeadOut) {
    // The process id keeps test processes that run at the same time out of each other's folders.
    const fs::path base = fs::temp_directory_path() / ("zindora-files-" + std::to_string(::getpid()));
    fs::create_directories(base / "root/inner");
    fs::create_directories(base / "outside");
    fs::create_directory_symlink(base / "outside", base / "root/away");
    fs::create_directory_symlink(base / "root/inner", base / "root/near");
    const fs::path root = base / "root";

    EXPECT_TRUE(ResolvedPathInside(root, "inner/file.json").has_value());
    EXPECT_TRUE(ResolvedPathInside(root, "near/file.json").has_value());
    // Folders that do not exist yet are accepted, so a path can be checked before anything is
    // created there.
    EXPECT_TRUE(ResolvedPathInside(root, "new/folder/file.json").has_value());
    EXPECT_FALSE(ResolvedPathInside(root, "away/file.json").has_value());
    EXPECT_FALSE(ResolvedPathInside(root, "away").has_value());
    EXPECT_FALSE(ResolvedPathInside(root, "inner/../../outside/x").has_value());
    EXPECT_FALSE(ResolvedPathInside(root, ".").has_value());
    fs::remove_all(base);
}

}  // namespace
}  // namespace zindora
