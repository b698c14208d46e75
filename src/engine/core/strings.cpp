/*
 * Trims, splits, compares, replaces and percent-encodes text byte by byte, whatever the locale.
 * Trimming and splitting return views into the caller's text, which must outlive them, while
 * replacing and encoding build new strings. The splitter into words leans on the trimming to skip
 * the white space before each word.
 */
#include "engine/core/strings.h"

#include <algorithm>

namespace zindora {
namespace {

constexpr std::string_view kSpace = " \t\r\n";

}  // namespace

std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(kSpace);
    // Empty or blank text ends here, so the search from the back below surely finds a character.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    // "a,,b" gives "a", "" and "b"; what remains after the last separator, even nothing, is the
    // final part.
    for (size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        parts.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    parts.push_back(text);
    return parts;
}

std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    // Trimmed text starts with a word, so each round takes at least one character and the loop
    // ends.
    for (text = Trim(text); !text.empty(); text = Trim(text.substr(words.back().size()))) {
        words.push_back(text.substr(0, text.find_first_of(kSpace)));
    }
    return words;
}

bool EqualsIgnoringCase(std::string_view one, std::string_view other) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c; };
    return std::equal(one.begin(), one.end(), other.begin(), other.end(),
                      [&](char a, char b) { return lower(a) == lower(b); });
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    // An empty pattern is found at position 0 every time, and the loop below would never end.
    if (from.empty()) return std::string(text);
    std::string result;
    for (size_t found = text.find(from); found != std::string_view::npos; found = text.find(from)) {
        result.append(text.substr(0, found)).append(to);
        // The search goes on behind the match, so inserted text is not searched again: "aaa" with
        // "aa" replaced by "b" gives "ba".
        text.remove_prefix(found + from.size());
    }
    return result.append(text);
}

std::string PercentEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(text.size());
    for (const char c : text) {
        // A plain char may be signed, and a byte such as 0xC3 would then give a negative index
        // below; as unsigned it becomes "%C3".
        const auto byte = static_cast<unsigned char>(c);
        const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                                (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' ||
                                byte == '~';
        if (unreserved) {
            encoded.push_back(c);
        } else {
            encoded.push_back('%');
            encoded.push_back(kHex[byte >> 4U]);
            encoded.push_back(kHex[byte & 0x0FU]);
        }
    }
    return encoded;
}

}  // namespace zindora
