#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <vector>

namespace zindora {

/// The blocked words as a tree of characters, so that one walk along a text finds every word that
/// starts at a place. Words are matched exactly as written: case counts and nothing is normalised.
class DFAMatcher {
public:
    /// A blocked word found in a text, between two character positions, both included.
    struct Result {
        int StartIndex = -1;
        int EndIndex = -1;

        bool operator==(const Result&) const = default;
    };

    void Add(std::u32string_view word);

    /// Every blocked word in the text, first to last; a match ends where the longest word that starts
    /// there ends, and the next search begins after it, so matches never overlap. With `firstOnly` the
    /// search stops at the first.
    [[nodiscard]] std::vector<Result> MatchWord(std::u32string_view text, bool firstOnly = false) const;

private:
    struct Record {
        std::map<char32_t, std::unique_ptr<Record>> SubCharacters;
        bool IsEnd = false;
    };

    /// The longest word from the first place at or after `from` where a word may begin. Without a
    /// word, `candidate` still says where that place was (-1 when there is none).
    [[nodiscard]] Result FindMatch(std::u32string_view text, int from, int& candidate) const;

    Record _charSet;
};

}  // namespace zindora
