#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/error.h"
#include "engine/core/math.h"
#include "framework/extend/array_extend.h"

namespace zindora {

/// Reads the game's texts of numbers: lists split on one character, grids split on two (a reward
/// list is "10|2,11|1": rows on ',', id and count on '|'). Empty parts are kept, blanks around a
/// number and a sign are allowed, and a part that is no number, or a row too short for the grid,
/// throws `Error`: design data that does not read is a fault to see, not a zero.
class StringExtend {
public:
    [[nodiscard]] static std::vector<int> ToInt(std::string_view da, char one);
    [[nodiscard]] static std::vector<float> ToFloat(std::string_view da, char one);
    [[nodiscard]] static std::vector<double> ToDouble(std::string_view da, char one);

    /// Rows split on `one`, each on `two`; the first `col` values of each row, the rest left out.
    [[nodiscard]] static IntGrid ToInt(std::string_view da, int col, char one, char two);
    [[nodiscard]] static std::vector<std::vector<float>> ToFloat(std::string_view da, int col, char one,
                                                                 char two);
    [[nodiscard]] static std::vector<std::vector<double>> ToDouble(std::string_view da, int col, char one,
                                                                   char two);
    /// Rows of any length.
    [[nodiscard]] static IntGrid ToIntList(std::string_view da, char one, char two);

    [[nodiscard]] static std::vector<std::vector<std::string>> ToStr(std::string_view self, int col, char one,
                                                                     char two);
    [[nodiscard]] static std::vector<std::string> ToStr(std::string_view self, char one);

    /// "(x,y)" or "x,y"; a third part is left out.
    [[nodiscard]] static Vec2 ToVector2(std::string_view con);
    /// Vectors split on `one`, which must not be ','.
    [[nodiscard]] static std::vector<Vec2> ToVector2(std::string_view con, char one);

    /// By the enumerator's exact name.
    template <NamedEnum E>
    [[nodiscard]] static E ToEnum(std::string_view value) {
        const auto parsed = ParseEnum<E>(value);
        if (!parsed) throw Error("\"{}\" names no value", value);
        return *parsed;
    }
};

}  // namespace zindora
