/*
 * Turns label markup into plain UTF-8 text and a list of spans saying from which byte a colour or
 * size holds. ReadRichText walks the input, offers each bracketed tag to Reader, and copies
 * whatever Reader refuses as ordinary text. Reader keeps one stack for colours and one for sizes,
 * and after a tag opens or closes something it records the current look at the end of the plain
 * text. Span positions are thus offsets into the output, so text has to be appended in step with
 * the tags.
 */
#include "engine/text/rich_text.h"

#include <array>
#include <charconv>
#include <utility>

#include <utf8proc.h>

namespace zindora {
namespace {

constexpr size_t kLongestTag = 32;
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

constexpr std::array<std::pair<std::string_view, std::string_view>, 16> kColorNames{{
    {"black", "#000000"},
    {"white", "#ffffff"},
    {"red", "#ff0000"},
    {"green", "#008000"},
    {"blue", "#0000ff"},
    {"yellow", "#ffff00"},
    {"cyan", "#00ffff"},
    {"magenta", "#ff00ff"},
    {"orange", "#ffa500"},
    {"purple", "#800080"},
    {"grey", "#808080"},
    {"gray", "#808080"},
    {"brown", "#a52a2a"},
    {"lime", "#00ff00"},
    {"silver", "#c0c0c0"},
    {"navy", "#000080"},
}};

// Strips one matching pair of quotes; the length test keeps a lone quote from being taken as both
// ends.
std::string_view Unquoted(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

std::optional<Color> ReadColor(std::string_view value) {
    value = Unquoted(value);
    for (const auto& [name, hex] : kColorNames) {
        if (value == name) return Color::Parse(hex);
    }
    return Color::Parse(value);
}

struct Size {
    float value = 0.0f;
    bool factor = false;
};

std::optional<Size> ReadSize(std::string_view value) {
    value = Unquoted(value);
    Size size;
    if (value.ends_with('%')) {
        size.factor = true;
        value.remove_suffix(1);
    }
    const char* end = value.data() + value.size();
    const auto [stop, error] = std::from_chars(value.data(), end, size.value);
    // The number must fill the whole value: "40px" stops early and is refused, as are an empty
    // value and zero. "80%" ends up as the factor 0.8.
    if (error != std::errc{} || stop != end || size.value <= 0.0f) return std::nullopt;
    if (size.factor) size.value /= 100.0f;
    return size;
}

/// Follows the open tags and writes a span whenever what they say changes.
class Reader {
public:
    explicit Reader(RichText& into) : _into(into) {
        _into.plain.clear();
        _into.spans.assign(1, RichSpan{});
    }

    /// Applies the tag between the angle brackets; false when it is not one of ours.
    bool Apply(std::string_view tag) {
        if (tag == "br" || tag == "br/" || tag == "br /") {
            _into.plain.push_back('\n');
            return true;
        }
        // With a stack for each property, closing a colour inside a still open size leaves the
        // size in force.
        if (tag == "/color") return Close(_colors);
        if (tag == "/size") return Close(_sizes);
        if (tag.starts_with("color=")) return Open(_colors, ReadColor(tag.substr(6)));
        if (tag.starts_with("size=")) return Open(_sizes, ReadSize(tag.substr(5)));
        return false;
    }

private:
    template <class Value>
    bool Open(std::vector<Value>& stack, std::optional<Value> value) {
        if (!value) return false;
        stack.push_back(*value);
        Mark();
        return true;
    }

    template <class Value>
    bool Close(std::vector<Value>& stack) {
        if (stack.empty()) return false;
        stack.pop_back();
        Mark();
        return true;
    }

    void Mark() {
        RichSpan span{static_cast<std::uint32_t>(_into.plain.size())};
        if (!_colors.empty()) span.color = _colors.back();
        if (!_sizes.empty()) {
            span.size = _sizes.back().value;
            span.sizeIsFactor = _sizes.back().factor;
        }
        // Tags with no text between them share a position, so the newer span replaces the older: a
        // colour and a size opened at byte 0 give one span. If the replacement looks like the span
        // before it, as after a tag pair around nothing, none is added. An emptied list takes the
        // new span, so it never stays empty.
        if (_into.spans.back().begin == span.begin) _into.spans.pop_back();
        if (_into.spans.empty() || !SameLook(_into.spans.back(), span)) _into.spans.push_back(span);
    }

    static bool SameLook(const RichSpan& one, const RichSpan& other) {
        return one.color == other.color && one.size == other.size && one.sizeIsFactor == other.sizeIsFactor;
    }

    RichText& _into;
    std::vector<Color> _colors;
    std::vector<Size> _sizes;
};

}  // namespace

void ReadRichText(std::string_view text, bool markup, RichText& into) {
    Reader reader(into);
    const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
    const auto length = static_cast<utf8proc_ssize_t>(text.size());
    for (utf8proc_ssize_t at = 0; at < length;) {
        if (markup && bytes[at] == '<') {
            const size_t close = text.find('>', static_cast<size_t>(at));
            // Wraps around when no closing bracket was found, so the npos test has to pass before
            // the tag is cut out.
            const size_t tagLength = close - static_cast<size_t>(at) - 1;
            if (close != std::string_view::npos && tagLength <= kLongestTag &&
                reader.Apply(text.substr(static_cast<size_t>(at) + 1, tagLength))) {
                at = static_cast<utf8proc_ssize_t>(close) + 1;
                continue;
            }
        }
        // A refused tag gives up only its opening bracket here, so a real tag further inside the
        // same stretch is still found.
        utf8proc_int32_t character = 0;
        const utf8proc_ssize_t read = utf8proc_iterate(bytes + at, length - at, &character);
        if (read < 0) {
            // Skips a single byte, so two bad bytes in a row give two replacement characters.
            into.plain.append(kReplacement);
            ++at;
        } else {
            into.plain.append(text.substr(static_cast<size_t>(at), static_cast<size_t>(read)));
            at += read;
        }
    }
}

}  // namespace zindora
