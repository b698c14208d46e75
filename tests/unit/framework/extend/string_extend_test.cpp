/*
 * Checks the reading of separated text into numbers, grids, vectors and enum names, and the
 * writing of grids back to text. Number parsing is strict: an empty or malformed part throws
 * instead of turning into zero. Extra values are the exception, dropped where the caller or the
 * type fixes how many are wanted.
 */
#include "framework/extend/string_extend.h"

#include <optional>

#include <gtest/gtest.h>

#include "framework/extend/array_extend.h"

namespace zindora {
namespace {

// Pear skips to 3, so its value differs from its place in the list.
ZINDORA_ENUM(Fruit, Apple, Pear = 3);

// One text with the number of columns asked for and what should come of it.
struct GridCase {
    std::string text;
    int columns;
    std::optional<IntGrid> grid;  // nothing: the text does not read
};

TEST(StringExtend, ReadsGridsOfWholeNumbers) {
    const std::vector<GridCase> cases = {
        {"10|2,11|1", 2, IntGrid{{10, 2}, {11, 1}}},
        {"10|2|7,11|1", 2, IntGrid{{10, 2}, {11, 1}}},  // extra values are left out
        {" 10 | +2,11|-1", 2, IntGrid{{10, 2}, {11, -1}}},
        {"5", 1, IntGrid{{5}}},
        {"10|2,11", 2, std::nullopt},  // a short row
        {"10|2,", 2, std::nullopt},    // an empty row is one empty part
        {"10|x", 2, std::nullopt},
        {"", 1, std::nullopt},
        {"1.5|2", 2, std::nullopt},
    };
    for (const auto& [text, columns, grid] : cases) {
        if (grid) {
            // The first separator splits rows, the second the values within a row. "10|2|7,11|1"
            // with 2 columns drops the 7, while a row with too few values throws.
            EXPECT_EQ(StringExtend::ToInt(text, columns, ',', '|'), *grid) << text;
        } else {
            EXPECT_THROW((void)StringExtend::ToInt(text, columns, ',', '|'), Error) << text;
        }
    }
}

TEST(StringExtend, ReadsListsAndWritesRewardListsBack) {
    EXPECT_EQ(StringExtend::ToInt("1|2|3", '|'), (std::vector<int>{1, 2, 3}));
    // A trailing separator leaves an empty last part, which is no number. ToStr below keeps such
    // empty parts as empty strings.
    EXPECT_THROW((void)StringExtend::ToInt("1|2|", '|'), Error);
    EXPECT_THROW((void)StringExtend::ToInt("", '|'), Error);
    // Without a column count the rows may differ in length.
    EXPECT_EQ(StringExtend::ToIntList("1|2,3", ',', '|'), (IntGrid{{1, 2}, {3}}));
    EXPECT_EQ(StringExtend::ToStr("a||b", '|'), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(StringExtend::ToFloat("0.5,2", ','), (std::vector<float>{0.5f, 2.0f}));

    const std::string rewards = "10|2,11|1";
    // Reading and writing with the same separators must give back the same text; an empty grid
    // writes as empty text.
    EXPECT_EQ(ArrayExtend::ToStr(StringExtend::ToInt(rewards, 2, ',', '|'), ',', '|'), rewards);
    EXPECT_EQ(ArrayExtend::ToStr({}, ',', '|'), "");
}

TEST(StringExtend, ReadsVectorsAndNames) {
    // The brackets are optional and a third number is ignored, but one number alone throws.
    EXPECT_EQ(StringExtend::ToVector2("(1.5,-2)"), Vec2(1.5f, -2.0f));
    EXPECT_EQ(StringExtend::ToVector2("1.5,-2,9"), Vec2(1.5f, -2.0f));
    EXPECT_THROW((void)StringExtend::ToVector2("(1)"), Error);
    EXPECT_EQ(StringExtend::ToVector2("(1,2)|(3,4)", '|'), (std::vector<Vec2>{{1, 2}, {3, 4}}));
    EXPECT_EQ(StringExtend::ToEnum<Fruit>("Pear"), Fruit::Pear);
    // Names are matched with their case, so "pear" is unknown.
    EXPECT_THROW((void)StringExtend::ToEnum<Fruit>("pear"), Error);
}

}  // namespace
}  // namespace zindora
