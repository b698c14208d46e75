#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace zindora::shapes {

/// The shape files of the brush-stroke game as they lie in a folder: for each path length N the
/// number of files "Shape{N}_1" to "Shape{N}_{k}" that follow on from 1 without a gap; an N
/// without "Shape{N}_1" has no entry.
[[nodiscard]] std::map<int, int> CountShapes(const std::filesystem::path& folder);

/// Puts `ShapeCount` into the game's configuration file: for each N, one more than its files, the
/// bound the game draws a shape number below. The file's other members stay as they are.
void WriteShapeCounts(const std::filesystem::path& configuration, const std::map<int, int>& counts);

/// A JSON text laid out for people: an object's members one to a line, and a list of lists or
/// objects one item to a line, every other value on the line it starts on.
[[nodiscard]] std::string ReadableJson(const std::string& compact);

}  // namespace zindora::shapes
