#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zindora {

/// `root / relative`, or nothing when `relative` is empty, absolute, or could lead out of `root`.
[[nodiscard]] std::optional<std::filesystem::path> PathInside(const std::filesystem::path& root,
                                                              std::string_view relative);

/// `PathInside`, and also nothing when a symbolic link on the way leads out of `root`: for folders
/// that others can write into, such as the data folder. The path need not exist yet; the root
/// itself does not count as inside.
[[nodiscard]] std::optional<std::filesystem::path> ResolvedPathInside(const std::filesystem::path& root,
                                                                      std::string_view relative);

/// Writes the bytes beside the file, owner-only, and renames them over it once they are on the disk, so
/// that a kill at any moment leaves the old file or the new one whole. False when it cannot.
[[nodiscard]] bool ReplaceFile(const std::filesystem::path& file, std::string_view bytes);

/// The file's bytes, or nothing when it is missing or unreadable.
[[nodiscard]] std::optional<std::string> ReadFile(const std::filesystem::path& file);

}  // namespace zindora
