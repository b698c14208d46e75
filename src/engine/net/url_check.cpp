/*
 * Judges an address by the parts libcurl reads out of it, not by searching its text. `CheckUrl`
 * parses, takes out scheme and host, and lets the scheme decide, with the loopback test settling
 * plain HTTP. No name is looked up, and whatever can't be parsed is refused.
 */
#include "engine/net/url_check.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include <arpa/inet.h>
#include <curl/curl.h>
#include <fmt/core.h>

namespace zindora {
namespace {

struct UrlFree {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
struct TextFree {
    void operator()(char* text) const { curl_free(text); }
};
using Text = std::unique_ptr<char, TextFree>;

// libcurl allocates the text, so it must go back through `curl_free`, which `Text` sees to. A part
// the address lacks gives null.
Text Part(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    if (curl_url_get(url, part, &text, 0) != CURLUE_OK) return nullptr;
    return Text(text);
}

bool EqualsIgnoringCase(std::string_view one, std::string_view other) {
    return std::ranges::equal(one, other, [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

// Only the written forms of an address count: a name that merely resolves here could resolve elsewhere.
bool IsLoopbackHost(std::string_view host) {
    if (EqualsIgnoringCase(host, "localhost")) return true;
    // libcurl hands out an IPv6 host in its brackets, which `inet_pton` doesn't take: "[::1]" is
    // tested as "::1".
    if (host.size() > 2 && host.front() == '[' && host.back() == ']') {
        in6_addr address{};
        const std::string inner(host.substr(1, host.size() - 2));
        return inet_pton(AF_INET6, inner.c_str(), &address) == 1 && IN6_IS_ADDR_LOOPBACK(&address);
    }
    in_addr address{};
    const std::string text(host);
    return inet_pton(AF_INET, text.c_str(), &address) == 1 && (ntohl(address.s_addr) >> 24) == 127;
}

UrlCheck Refuse(std::string reason) {
    return {.allowed = false, .loopback = false, .refusal = std::move(reason)};
}

}  // namespace

UrlCheck CheckUrl(std::string_view url) {
    const std::unique_ptr<CURLU, UrlFree> parsed(curl_url());
    const std::string text(url);
    // Without flags libcurl guesses no scheme, so a bare "example.com" is refused here.
    if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK) {
        return Refuse("not a web address");
    }
    const Text scheme = Part(parsed.get(), CURLUPART_SCHEME);
    const Text host = Part(parsed.get(), CURLUPART_HOST);
    if (!scheme || !host) return Refuse("not a web address");

    // Worked out before the scheme is judged, since an HTTPS answer carries the flag as well.
    const bool loopback = IsLoopbackHost(host.get());
    const std::string_view kind = scheme.get();
    if (kind == "https") return {.allowed = true, .loopback = loopback};
    if (kind != "http") return Refuse(fmt::format("{} is not a web scheme", kind));
    if (!loopback) return Refuse(fmt::format("plain HTTP to {} would go unencrypted", host.get()));
    return {.allowed = true, .loopback = true};
}

}  // namespace zindora
