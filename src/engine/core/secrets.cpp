/*
 * Draws random bytes and computes SHA-256 digests through OpenSSL, and hands both out as lowercase
 * hexadecimal through one shared encoder.
 */
#include "engine/core/secrets.h"

#include <array>
#include <vector>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include "engine/core/error.h"

namespace zindora {
namespace {

std::string Hex(const unsigned char* data, std::size_t size) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    text.reserve(size * 2);
    for (std::size_t i = 0; i < size; ++i) {
        // The high half goes first, so the byte 0x3a becomes "3a".
        text.push_back(kDigits[data[i] >> 4U]);
        text.push_back(kDigits[data[i] & 0x0fU]);
    }
    return text;
}

}  // namespace

std::string RandomHex(std::size_t bytes) {
    std::vector<unsigned char> data(bytes);
    if (RAND_bytes(data.data(), static_cast<int>(data.size())) != 1) {
        throw Error("the system gave no random bytes");
    }
    return Hex(data.data(), data.size());
}

std::string RandomGuid() {
    const std::string hex = RandomHex(16);
    // Sixteen bytes give 32 digits, cut at 8, 12, 16 and 20; the last piece takes the 12 that
    // remain.
    return hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-" + hex.substr(12, 4) + "-" + hex.substr(16, 4) +
           "-" + hex.substr(20);
}

std::string Sha256Hex(std::string_view text) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int size = 0;
    if (EVP_Digest(text.data(), text.size(), digest.data(), &size, EVP_sha256(), nullptr) != 1) {
        throw Error("cannot compute SHA-256");
    }
    // The buffer has room for OpenSSL's largest digest, so only the `size` bytes it reported are
    // encoded: 32 here.
    return Hex(digest.data(), size);
}

bool SameSecret(std::string_view presented, std::string_view expected) {
    // Digests of equal length, so that the comparison's time says nothing about either length.
    const std::string one = Sha256Hex(presented);
    const std::string other = Sha256Hex(expected);
    // Both strings hold 64 characters, so one length serves for both, and the comparison reads
    // them all wherever the first difference lies.
    return CRYPTO_memcmp(one.data(), other.data(), one.size()) == 0;
}

}  // namespace zindora
