#pragma once

#include <string>
#include <string_view>

namespace zindora {

/// The characters of a UTF-8 text, as players count them: names, chat and limits count characters,
/// not bytes. A byte that starts no valid character reads as U+FFFD.
[[nodiscard]] std::u32string DecodeUtf8(std::string_view text);
[[nodiscard]] std::string EncodeUtf8(std::u32string_view characters);
/// The bytes of one character; U+FFFD for what is no character.
[[nodiscard]] std::string EncodeUtf8(char32_t character);

/// The two-letter Unicode general category: "Lu", "Nd", "Co" (private use), "Cn" (unassigned),
/// "Cs" (surrogate halves)...
[[nodiscard]] std::string_view UnicodeCategory(char32_t character);

}  // namespace zindora
