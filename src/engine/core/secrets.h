#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zindora {

/// `bytes` bytes from the system's strong random source, as lowercase hexadecimal: keys, tokens.
/// Throws `Error` when the source fails, rather than hand out a weak secret.
[[nodiscard]] std::string RandomHex(std::size_t bytes);

/// A fresh random identifier of 32 lowercase hexadecimal digits in groups of 8, 4, 4, 4 and 12
/// joined by "-", such as a request id; from the same strong source.
[[nodiscard]] std::string RandomGuid();

/// SHA-256 of the text's bytes, as 64 lowercase hexadecimal characters: request signatures, and the
/// form in which the local service keeps tokens, so that a copy of its database logs nobody in.
[[nodiscard]] std::string Sha256Hex(std::string_view text);

/// Whether a presented secret equals the expected one, in a time that does not tell how much of it
/// was right.
[[nodiscard]] bool SameSecret(std::string_view presented, std::string_view expected);

}  // namespace zindora
