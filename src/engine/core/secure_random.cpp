/*
 * Fills a buffer from OpenSSL's random generator and writes it out as two lowercase hexadecimal
 * digits per byte.
 */
#include "engine/core/secure_random.h"

#include <string_view>
#include <vector>

#include <openssl/rand.h>

#include "engine/core/error.h"

namespace zindora {

std::string SecureRandomHex(std::size_t bytes) {
    std::vector<unsigned char> data(bytes);
    // Any result but 1 means failure, and the buffer would still hold its zeros.
    if (RAND_bytes(data.data(), static_cast<int>(data.size())) != 1)
        throw Error("the system gave no random bytes");
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    text.reserve(bytes * 2);
    for (const unsigned char byte : data) {
        text.push_back(kDigits[byte >> 4U]);
        text.push_back(kDigits[byte & 0x0fU]);
    }
    return text;
}

}  // namespace zindora
