/*
 * Gives routes strict access to a request's headers, query and form fields, and builds the JSON
 * replies they send back. Input that is ambiguous or malformed comes back as no value, so a route
 * has one case to refuse and never sees half-read data.
 */
#include "server/exchange.h"

#include <fmt/core.h>

#include "engine/core/strings.h"
#include "server/raw_json.h"

namespace zindora::server {
namespace {

// A repeated name gives nothing, just as a missing one does, so no caller has to choose between
// two values.
std::optional<std::string> Single(const std::multimap<std::string, std::string>& values,
                                  std::string_view name) {
    const auto [first, last] = values.equal_range(std::string(name));
    if (first == last || std::next(first) != last) return std::nullopt;
    return first->second;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<std::string> Unescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out.push_back(' ');
        } else if (text[i] == '%') {
            // Both digits must lie inside the text: "%41" passes and gives 4 * 16 + 1 = 65, 'A',
            // while "%4" is refused.
            if (i + 2 >= text.size()) return std::nullopt;
            const int high = HexDigit(text[i + 1]);
            const int low = HexDigit(text[i + 2]);
            if (high < 0 || low < 0) return std::nullopt;
            out.push_back(static_cast<char>(high * 16 + low));
            i += 2;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

}  // namespace

// `name` must be in lower case, as the stored names are; the lookup is exact.
std::optional<std::string> Exchange::Header(std::string_view name) const {
    return Single(headers, name);
}

std::optional<std::string> Exchange::Query(std::string_view name) const {
    return Single(query, name);
}

// `data` goes in unquoted and must already be valid JSON, while `message` is quoted here. Code 0
// with "ok" gives {"code":0,"msg":"ok","data":null}.
Reply Reply::Envelope(int code, std::string_view message, std::string_view data) {
    Reply reply;
    reply.body = fmt::format("{{\"code\":{},\"msg\":{},\"data\":{}}}", code, QuoteJson(message), data);
    return reply;
}

Reply Reply::Refusal(unsigned status, std::string_view message) {
    Reply reply = Envelope(static_cast<int>(status), message);
    reply.status = status;
    return reply;
}

std::optional<std::vector<std::pair<std::string, std::string>>> ReadForm(std::string_view body) {
    std::vector<std::pair<std::string, std::string>> fields;
    // An empty body is a form without fields, not a malformed one.
    if (body.empty()) return fields;
    for (const std::string_view field : Split(body, '&')) {
        const std::size_t equals = field.find('=');
        if (equals == std::string_view::npos) return std::nullopt;
        // Split first and unescaped after, so an escaped '&' or '=' stays part of its field. Only
        // the first '=' divides: "a=b=c" is "a" with "b=c".
        auto name = Unescape(field.substr(0, equals));
        auto value = Unescape(field.substr(equals + 1));
        if (!name || !value) return std::nullopt;
        fields.emplace_back(std::move(*name), std::move(*value));
    }
    return fields;
}

}  // namespace zindora::server
