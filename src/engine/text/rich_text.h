#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace zindora {

/// From `begin` (a byte of the plain text) to the next span's begin, the text takes these.
struct RichSpan {
    std::uint32_t begin = 0;
    std::optional<Color> color;
    /// An absolute size in interface units, or a factor of the label's size.
    std::optional<float> size;
    bool sizeIsFactor = false;

    bool operator==(const RichSpan&) const = default;
};

/// A label's text with its markup read: what is drawn, and how each part of it is coloured and sized.
struct RichText {
    /// Valid UTF-8: bytes that were not become U+FFFD.
    std::string plain;
    /// In order, the first at 0; never none.
    std::vector<RichSpan> spans;
};

/// Reads the tags that the game's texts use: `<color=#ffcc00>` or `<color=red>` to `</color>`,
/// `<size=40>` or `<size=80%>` to `</size>`, and `<br>`. Tags nest; one that is not understood, or
/// closes nothing, stays in the text. With `markup` false every tag stays. Reuses `into`'s storage.
void ReadRichText(std::string_view text, bool markup, RichText& into);

}  // namespace zindora
