/*
 * Screens a request before it goes out and writes form bodies. `Refusal` tries the headers in
 * their order and then the address through `CheckUrl`; the first objection ends the search and its
 * text is the answer. `FormBody` stands apart from that and encodes names and values alike.
 */
#include "engine/net/http_request.h"

#include <fmt/core.h>

#include "engine/net/url_check.h"

namespace zindora {
namespace {

// A line break would end the header and let the rest write headers or a request of its own.
constexpr std::string_view kBreaks{"\r\n\0", 3};

std::optional<std::string> HeaderRefusal(const HttpHeader& header) {
    if (header.name.empty()) return "a header without a name";
    // The breaks include the zero character, which counts because `kBreaks` is built with an
    // explicit length.
    if (header.name.find_first_of(kBreaks) != std::string::npos ||
        header.value.find_first_of(kBreaks) != std::string::npos) {
        return fmt::format("a line break in the header {:?}", header.name);
    }
    // Applies to the name alone: a value may well hold spaces and colons, but a colon ends the
    // name on the wire.
    if (header.name.find_first_of(": \t") != std::string::npos) {
        return fmt::format("the header name {:?} is not a single word", header.name);
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> HttpRequest::Refusal() const {
    for (const HttpHeader& header : headers) {
        if (auto refusal = HeaderRefusal(header)) return refusal;
    }
    UrlCheck check = CheckUrl(url);
    if (!check.allowed) return std::move(check.refusal);
    return std::nullopt;
}

std::string FormBody(std::span<const std::pair<std::string, std::string>> fields) {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    std::string body;
    const auto append = [&](std::string_view text) {
        for (const char character : text) {
            // `char` may be signed, and a negative value shifted right would index outside
            // `kDigits`.
            const auto byte = static_cast<unsigned char>(character);
            if ((byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') ||
                (byte >= 'a' && byte <= 'z') || character == '-' || character == '_' || character == '.' ||
                character == '*') {
                body += character;
            } else if (character == ' ') {
                body += '+';
            } else {
                // "é" in UTF-8 is the bytes C3 A9 and becomes "%C3%A9"; an "&" inside a value
                // becomes "%26", so it can't start a new field.
                body += '%';
                body += kDigits[byte >> 4];
                body += kDigits[byte & 0xF];
            }
        }
    };
    for (const auto& [name, value] : fields) {
        // Every field adds at least its "=", so the body is empty before the first field alone,
        // even when names and values are empty.
        if (!body.empty()) body += '&';
        append(name);
        body += '=';
        append(value);
    }
    return body;
}

}  // namespace zindora
