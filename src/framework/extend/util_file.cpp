/*
 * Reads and writes files under one version folder, which is held in a function-local static.
 * `SetRoot` has to run before a path can be resolved. `GetPath` then turns a relative name into a
 * path inside that folder or throws, and both reading and writing go through it.
 */
#include "framework/extend/util_file.h"

#include <fstream>

#include "engine/core/error.h"
#include "engine/core/files.h"

namespace zindora::Util {
namespace {

std::filesystem::path& Root() {
    static std::filesystem::path root;
    return root;
}

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

void File::SetRoot(std::filesystem::path dataFolder, std::string_view version) {
    Root() = std::move(dataFolder) / std::string(version);
}

std::filesystem::path File::GetPath(std::string_view s_file) {
    if (Root().empty()) throw Error("the version folder is not set");
    auto path = ResolvedPathInside(Root(), s_file);
    if (!path) throw Error("\"{}\" is no file of the version folder", s_file);
    return *path;
}

bool File::IsExistsByLoc(std::string_view s_file) {
    // Answers false while no root is set, where `GetPath` would throw.
    if (Root().empty()) return false;
    const auto path = ResolvedPathInside(Root(), s_file);
    return path && std::filesystem::is_regular_file(*path);
}

std::string File::ReadLocalText(std::string_view s_file) {
    auto text = ReadFile(GetPath(s_file));
    if (!text) throw Error("\"{}\" could not be read", s_file);
    if (text->starts_with(kByteOrderMark)) text->erase(0, kByteOrderMark.size());
    return std::move(*text);
}

void File::WriteFile(std::string_view s_file, std::string_view s_body) {
    const auto path = GetPath(s_file);
    // Opening a stream makes no folders, so a file in a new subfolder could not be created without
    // this.
    std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(s_body.data(), static_cast<std::streamsize>(s_body.size()));
    // Catches a failed open as well, since writing to an unopened stream sets its failure state.
    if (!file) throw Error("\"{}\" could not be written", s_file);
}

}  // namespace zindora::Util
