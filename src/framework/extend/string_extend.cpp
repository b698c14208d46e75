/*
 * Turns delimited text into lists, grids and vectors of typed values. The list and grid overloads
 * differ only in element type and hand over to two templates, which split the text and convert
 * each piece through a parser specialised per type. A piece that does not convert throws out of
 * the whole call, so a caller gets a complete result or none.
 */
#include "framework/extend/string_extend.h"

#include <algorithm>

#include "engine/core/number_text.h"
#include "engine/core/strings.h"

namespace zindora {
namespace {

// Has no general body, so an element type without a specialisation below fails to build instead of
// being read in some default way.
template <class T>
[[nodiscard]] T Parse(std::string_view part);

template <>
int Parse<int>(std::string_view part) {
    if (auto value = ParseInt(Trim(part))) return *value;
    throw Error("\"{}\" is no whole number", part);
}

template <>
float Parse<float>(std::string_view part) {
    if (auto value = ParseFloat(Trim(part))) return *value;
    throw Error("\"{}\" is no number", part);
}

template <>
double Parse<double>(std::string_view part) {
    if (auto value = ParseDouble(Trim(part))) return *value;
    throw Error("\"{}\" is no number", part);
}

template <>
std::string Parse<std::string>(std::string_view part) {
    // Text is taken as it stands: blanks around it stay, while the number parsers trim theirs.
    return std::string(part);
}

template <class T>
[[nodiscard]] std::vector<T> List(std::string_view da, char one) {
    std::vector<T> values;
    for (const std::string_view part : Split(da, one)) values.push_back(Parse<T>(part));
    return values;
}

template <class T>
[[nodiscard]] std::vector<std::vector<T>> Grid(std::string_view da, int col, char one, char two) {
    std::vector<std::vector<T>> grid;
    for (const std::string_view row : Split(da, one)) {
        const auto parts = Split(row, two);
        // Guards the unchecked `parts[column]` below. Only a short row is refused: with `col` 2,
        // "10|2|x" gives 10 and 2, and the "x" is never parsed.
        if (static_cast<int>(parts.size()) < col) {
            throw Error("the row \"{}\" has fewer than {} values", row, col);
        }
        auto& values = grid.emplace_back();
        for (int column = 0; column < col; ++column) values.push_back(Parse<T>(parts[column]));
    }
    return grid;
}

}  // namespace

std::vector<int> StringExtend::ToInt(std::string_view da, char one) {
    return List<int>(da, one);
}
std::vector<float> StringExtend::ToFloat(std::string_view da, char one) {
    return List<float>(da, one);
}
std::vector<double> StringExtend::ToDouble(std::string_view da, char one) {
    return List<double>(da, one);
}
std::vector<std::string> StringExtend::ToStr(std::string_view self, char one) {
    return List<std::string>(self, one);
}

IntGrid StringExtend::ToInt(std::string_view da, int col, char one, char two) {
    return Grid<int>(da, col, one, two);
}
std::vector<std::vector<float>> StringExtend::ToFloat(std::string_view da, int col, char one, char two) {
    return Grid<float>(da, col, one, two);
}
std::vector<std::vector<double>> StringExtend::ToDouble(std::string_view da, int col, char one, char two) {
    return Grid<double>(da, col, one, two);
}
std::vector<std::vector<std::string>> StringExtend::ToStr(std::string_view self, int col, char one,
                                                          char two) {
    return Grid<std::string>(self, col, one, two);
}

IntGrid StringExtend::ToIntList(std::string_view da, char one, char two) {
    IntGrid rows;
    // No length is checked here, so rows may differ: "1|2,3" split on ',' and '|' gives {1, 2} and
    // {3}.
    for (const std::string_view row : Split(da, one)) rows.push_back(List<int>(row, two));
    return rows;
}

Vec2 StringExtend::ToVector2(std::string_view con) {
    std::string text(con);
    // Brackets are dropped wherever they stand, so "(1,2)" and "1,2" read alike.
    std::erase_if(text, [](char c) { return c == '(' || c == ')'; });
    const auto parts = Split(text, ',');
    if (parts.size() < 2) throw Error("\"{}\" is no pair of numbers", con);
    return {Parse<float>(parts[0]), Parse<float>(parts[1])};
}

std::vector<Vec2> StringExtend::ToVector2(std::string_view con, char one) {
    std::vector<Vec2> vectors;
    // The split comes before the brackets are looked at: "(1,2);(3,4)" on ';' gives two vectors,
    // but on ',' the first part would be "(1", which throws.
    for (const std::string_view part : Split(con, one)) vectors.push_back(ToVector2(part));
    return vectors;
}

}  // namespace zindora
