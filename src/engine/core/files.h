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

/// The file's bytes, or nothing when it is missing or unreadable.
[[nodiscard]] std::optional<std::string> ReadFile(const std::filesystem::path& file);

}  // namespace zindora
