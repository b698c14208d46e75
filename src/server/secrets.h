#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zindora::server {

/// `bytes` bytes from the system's strong random source, as lowercase hexadecimal: keys, tokens.
/// Throws `Error` when the source fails, rather than hand out a weak secret.
[[nodiscard]] std::string RandomHex(std::size_t bytes);

/// SHA-256 of the text, as 64 lowercase hexadecimal characters. Tokens and identities are kept only
/// in this form, so a copy of the database logs nobody in.
[[nodiscard]] std::string Sha256Hex(std::string_view text);

/// Whether a presented secret equals the expected one, in a time that does not tell how much of it
/// was right.
[[nodiscard]] bool SameSecret(std::string_view presented, std::string_view expected);

}  // namespace zindora::server
