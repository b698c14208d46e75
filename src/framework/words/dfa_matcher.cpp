/*
 * Stores words as paths from one root and finds them by walking a text down those paths.
 * `MatchWord` asks `FindMatch` for one place at a time and moves on by the positions it gets back.
 */
#include "framework/words/dfa_matcher.h"

namespace zindora {

void DFAMatcher::Add(std::u32string_view word) {
    if (word.empty()) return;
    Record* record = &_charSet;
    for (const char32_t character : word) {
        auto& next = record->SubCharacters[character];
        if (!next) next = std::make_unique<Record>();
        record = next.get();
    }
    // A flag marks the end, not a missing child, so "ab" and "abc" can share a path.
    record->IsEnd = true;
}

DFAMatcher::Result DFAMatcher::FindMatch(std::u32string_view text, int from, int& candidate) const {
    candidate = -1;
    const int length = static_cast<int>(text.size());
    int start = from;
    while (start < length && !_charSet.SubCharacters.contains(text[start])) ++start;
    if (start == length) return {};
    candidate = start;
    Result match;
    const Record* record = &_charSet;
    for (int at = start; at < length; ++at) {
        const auto next = record->SubCharacters.find(text[at]);
        if (next == record->SubCharacters.end()) break;
        record = next->second.get();
        // The walk goes on past a match to look for a longer one. With "ab" and "abcd" stored,
        // "abcx" fails at x and still returns 0 to 1.
        if (record->IsEnd) match = {start, at};
    }
    return match;
}

std::vector<DFAMatcher::Result> DFAMatcher::MatchWord(std::u32string_view text, bool firstOnly) const {
    std::vector<Result> matches;
    const int length = static_cast<int>(text.size());
    for (int at = 0; at < length;) {
        int candidate = -1;
        const Result match = FindMatch(text, at, candidate);
        if (match.StartIndex >= 0) {
            matches.push_back(match);
            if (firstOnly) break;
            at = match.EndIndex + 1;
        } else {
            // Only one character is skipped, since a word may begin inside the failed walk: "aab"
            // in "aaab" fails at 0 and matches from 1.
            at = candidate >= 0 ? candidate + 1 : length;
        }
    }
    return matches;
}

}  // namespace zindora
