/*
 * Finds a header by walking the list and comparing names letter by letter; the text returned is a
 * view into this result and lives no longer than its `headers`.
 */
#include "engine/net/http_result.h"

#include <algorithm>
#include <cctype>

namespace zindora {

std::optional<std::string_view> HttpResult::Header(std::string_view name) const {
    const auto sameLetter = [](char one, char other) {
        return std::tolower(static_cast<unsigned char>(one)) ==
               std::tolower(static_cast<unsigned char>(other));
    };
    for (const HttpHeader& header : headers) {
        if (std::ranges::equal(header.name, name, sameLetter)) return header.value;
    }
    return std::nullopt;
}

}  // namespace zindora
