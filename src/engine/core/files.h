#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zindora {

/// `root / relative`, or nothing when `relative` is empty, absolute, or could lead out of `root`.
[[nodiscard]] std::optional<std::filesystem::path> PathInside(const std::filesystem::path& root,
                                                              std::string_view relative);

/// The file's bytes, or nothing when it is missing or unreadable.
[[nodiscard]] std::optional<std::string> ReadFile(const std::filesystem::path& file);

}  // namespace zindora
