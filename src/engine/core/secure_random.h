#pragma once

#include <cstddef>
#include <string>

namespace zindora {

/// `bytes` bytes from the system's strong random source, as lowercase hexadecimal, for what must not
/// be guessed and must not repeat across runs (the install's device id). Never the game's seed.
/// Throws `Error` when the source fails, rather than hand out a weak value.
[[nodiscard]] std::string SecureRandomHex(std::size_t bytes);

}  // namespace zindora
