/*
 * Finds resource paths in a list of folders, where an earlier folder hides the same path in a
 * later one. `Read` goes through `Locate`, while `List` merges the folders.
 */
#include "engine/core/assets.h"

#include <set>

#include "engine/core/files.h"

namespace zindora {

namespace fs = std::filesystem;

std::optional<std::string> Assets::Locate(std::string_view path) const {
    for (const std::string& folder : _folders) {
        std::error_code error;
        const auto file = PathInside(folder, path);
        if (file && fs::is_regular_file(*file, error)) return file->string();
    }
    return std::nullopt;
}

std::optional<std::string> Assets::Read(std::string_view path) const {
    const auto file = Locate(path);
    return file ? ReadFile(*file) : std::nullopt;
}

std::vector<std::string> Assets::List(std::string_view folder, std::string_view extension) const {
    // Sorts the paths and keeps one entry for a path that several folders hold.
    std::set<std::string> paths;
    for (const std::string& root : _folders) {
        const auto start = folder.empty() ? fs::path(root) : PathInside(root, folder);
        if (!start) continue;
        std::error_code error;
        for (const auto& entry : fs::recursive_directory_iterator(*start, error)) {
            if (entry.path().extension() != extension) continue;
            // Relative to the root, not to `folder`, so that `Locate` finds it again once the
            // extension is added: "Json/a.json" gives "Json/a".
            paths.insert(entry.path().lexically_relative(root).replace_extension().generic_string());
        }
    }
    return {paths.begin(), paths.end()};
}

}  // namespace zindora
