/*
 * Counts the numbered shape files in a folder and records the totals in a JSON configuration.
 * CountShapes keeps the names that ShapeNumbers accepts and reduces them to one run length per N.
 * WriteShapeCounts merges such a map into the parsed configuration and rewrites the file through
 * ReadableJson, whose layout comes from Lay. No state is kept between calls, so the caller carries
 * the map across.
 */
#include "shapes/shape_catalogue.h"

#include <cstdio>
#include <fstream>
#include <optional>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/core/error.h"
#include "engine/core/files.h"
#include "engine/core/format.h"
#include "engine/core/json.h"

namespace zindora::shapes {

namespace {

/// N and k of "Shape{N}_{k}.json"; nothing for any other name.
std::optional<std::pair<int, int>> ShapeNumbers(const std::string& file) {
    int count = 0;
    int number = 0;
    char tail[8] = {};
    if (std::sscanf(file.c_str(), "Shape%d_%d%7s", &count, &number, tail) != 3) return std::nullopt;
    // Building the name again from both numbers turns away spellings that sscanf lets through:
    // "Shape04_1.json" reads as 4 and 1 but comes back as "Shape4_1.json".
    if (std::string(tail) != ".json" || Format("Shape{0}_{1}.json", count, number) != file)
        return std::nullopt;
    return std::pair{count, number};
}

// False for an empty list or one of plain values, which Lay then keeps on one line.
bool Nested(const Json& value) {
    if (!value.is_array()) return false;
    for (const Json& item : value) {
        if (item.is_array() || item.is_object()) return true;
    }
    return false;
}

void Lay(const Json& value, int depth, std::string& out) {
    const std::string inner(static_cast<size_t>(depth + 1) * 2, ' ');
    const std::string outer(static_cast<size_t>(depth) * 2, ' ');
    // Only the outermost object is spread out; an object inside it stays on one line.
    if (depth == 0 && value.is_object()) {
        out += "{\n";
        size_t index = 0;
        for (const auto& [key, member] : value.items()) {
            out += inner + JsonText(Json(key)) + ": ";
            Lay(member, depth + 1, out);
            out += ++index < value.size() ? ",\n" : "\n";
        }
        out += outer + "}";
    } else if (Nested(value)) {
        out += "[\n";
        for (size_t index = 0; index < value.size(); ++index) {
            out += inner + JsonText(value[index]);
            out += index + 1 < value.size() ? ",\n" : "\n";
        }
        out += outer + "]";
    } else {
        out += JsonText(value);
    }
}

}  // namespace

std::map<int, int> CountShapes(const std::filesystem::path& folder) {
    std::map<int, std::set<int>> found;
    if (std::filesystem::is_directory(folder)) {
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (const auto numbers = ShapeNumbers(entry.path().filename().string())) {
                found[numbers->first].insert(numbers->second);
            }
        }
    }
    std::map<int, int> counts;
    for (const auto& [count, numbers] : found) {
        // The set makes directory order irrelevant: files 1, 2 and 4 give 2, while 2 and 3 alone
        // give no entry.
        int run = 0;
        while (numbers.contains(run + 1)) ++run;
        if (run > 0) counts[count] = run;
    }
    return counts;
}

void WriteShapeCounts(const std::filesystem::path& configuration, const std::map<int, int>& counts) {
    Json document = Json::object();
    // Read before the stream below truncates the file; without any text the document starts as an
    // empty object.
    if (const auto text = ReadFile(configuration)) document = ParseJson(*text);
    Json shapeCount = Json::object();
    for (const auto& [count, files] : counts) shapeCount[std::to_string(count)] = files + 1;
    document["ShapeCount"] = shapeCount;
    std::ofstream out(configuration, std::ios::binary | std::ios::trunc);
    out << ReadableJson(JsonText(document)) << '\n';
    if (!out) throw Error("cannot write {}", configuration.string());
}

std::string ReadableJson(const std::string& compact) {
    std::string out;
    Lay(ParseJson(compact), 0, out);
    return out;
}

}  // namespace zindora::shapes
