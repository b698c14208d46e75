/*
 * Turns relative names into paths below a root, and reads or replaces whole files. The path
 * functions are layered: a check of the text alone comes first, and the stricter variant then asks
 * the file system where links lead. File system failures come back as an empty optional or false.
 */
#include "engine/core/files.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

#include <fcntl.h>
#include <unistd.h>

#include "engine/core/strings.h"

namespace zindora {

std::optional<std::filesystem::path> PathInside(const std::filesystem::path& root,
                                                std::string_view relative) {
    // The explicit length keeps the NUL in the set; built from the literal alone, the view would
    // end after the backslash.
    constexpr std::string_view kForbidden{"\\\0", 2};
    if (relative.empty() || relative.starts_with('/')) return std::nullopt;
    if (relative.find_first_of(kForbidden) != std::string_view::npos) return std::nullopt;
    // Whole steps are compared, so "a..b" passes, while "a/../b" is refused although it would stay
    // inside.
    for (const std::string_view step : Split(relative, '/')) {
        if (step == "..") return std::nullopt;
    }
    return root / relative;
}

std::optional<std::filesystem::path> ResolvedPathInside(const std::filesystem::path& root,
                                                        std::string_view relative) {
    auto path = PathInside(root, relative);
    if (!path) return std::nullopt;
    std::error_code error;
    const auto base = std::filesystem::weakly_canonical(root, error);
    const auto resolved = std::filesystem::weakly_canonical(*path, error);
    if (error) return std::nullopt;
    // Compared component by component, so "/data" does not contain "/database".
    const auto [end, inside] = std::mismatch(base.begin(), base.end(), resolved.begin(), resolved.end());
    if (end != base.end() || inside == resolved.end()) return std::nullopt;
    return path;
}

bool ReplaceFile(const std::filesystem::path& file, std::string_view bytes) {
    const std::filesystem::path partial = file.string() + ".partial";
    const int descriptor =
        ::open(partial.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0) return false;
    // The sync must come before the rename, or the new name could reach the disk ahead of its
    // bytes.
    const bool written =
        ::write(descriptor, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) &&
        ::fsync(descriptor) == 0;
    ::close(descriptor);
    if (!written || std::rename(partial.c_str(), file.c_str()) != 0) {
        std::remove(partial.c_str());
        return false;
    }
    return true;
}

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    std::ifstream stream(file, std::ios::binary);
    // An empty file reads as an empty string; one that shrank after its size was taken fails here.
    if (!stream.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return bytes;
}

}  // namespace zindora
