#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

namespace zindora::kill {

/// The saved values that a game left in its data folder, by key, each as text as the drive's `get`
/// prints it: what the disk holds, whatever the game meant to write.
using SavedValues = std::map<std::string, std::string, std::less<>>;

/// Read without writing; empty when the game never saved.
[[nodiscard]] SavedValues ReadSavedValues(const std::filesystem::path& file);

/// The tables the service keeps for one user, by name, as the JSON text of each.
[[nodiscard]] std::map<std::string, std::string> ReadDocuments(const std::filesystem::path& file,
                                                               std::int64_t user);

}  // namespace zindora::kill
