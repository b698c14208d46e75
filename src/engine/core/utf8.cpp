/*
 * Converts between UTF-8 and 32-bit characters with utf8proc, and looks up a character's general
 * category. In both directions U+FFFD replaces what is not valid, so bad input still gives a
 * result. Whole texts are encoded by way of the version for a single character.
 */
#include "engine/core/utf8.h"

#include <array>

#include <utf8proc.h>

namespace zindora {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    // A character takes at least one byte, so this is room enough.
    characters.reserve(text.size());
    const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
    auto left = static_cast<utf8proc_ssize_t>(text.size());
    while (left > 0) {
        utf8proc_int32_t character = 0;
        const utf8proc_ssize_t length = utf8proc_iterate(bytes, left, &character);
        if (length <= 0) {
            characters.push_back(kReplacement);
            // Skipping a single byte lets decoding resume at the next possible start: "A", 0xFF,
            // "B" gives three characters.
            ++bytes;
            --left;
            continue;
        }
        characters.push_back(static_cast<char32_t>(character));
        bytes += length;
        left -= length;
    }
    return characters;
}

std::string EncodeUtf8(char32_t character) {
    const auto code = static_cast<utf8proc_int32_t>(character);
    std::array<utf8proc_uint8_t, 4> bytes{};
    // A surrogate half such as 0xD800, or a value above 0x10FFFF, is replaced before it is
    // encoded.
    const utf8proc_ssize_t length =
        utf8proc_encode_char(utf8proc_codepoint_valid(code) ? code : kReplacement, bytes.data());
    return {reinterpret_cast<const char*>(bytes.data()), static_cast<size_t>(length)};
}

std::string EncodeUtf8(std::u32string_view characters) {
    std::string text;
    text.reserve(characters.size());
    for (const char32_t character : characters) text += EncodeUtf8(character);
    return text;
}

std::string_view UnicodeCategory(char32_t character) {
    return utf8proc_category_string(static_cast<utf8proc_int32_t>(character));
}

}  // namespace zindora
