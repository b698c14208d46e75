/*
 * Recovers an enum's names and values from the text of its declaration, numbering them as the
 * language does: "A, B = 5, C" gives 0, 5 and 6.
 */
#include "engine/core/enum_names.h"

#include "engine/core/error.h"
#include "engine/core/number_text.h"
#include "engine/core/strings.h"

namespace zindora::detail {

std::vector<Enumerator> ParseEnumerators(std::string_view source) {
    std::vector<Enumerator> all;
    int next = 0;
    for (const std::string_view entry : Split(source, ',')) {
        const auto sides = Split(entry, '=');
        // Blank entries, as after a trailing comma, use up no number.
        if (Trim(sides[0]).empty()) continue;
        if (sides.size() > 1) {
            const auto value = ParseInt(Trim(sides[1]));
            if (!value) throw Error("the enumerator \"{}\" needs a decimal value", Trim(entry));
            next = *value;
        }
        all.push_back({Trim(sides[0]), next++});
    }
    return all;
}

}  // namespace zindora::detail
