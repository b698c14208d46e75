/*
 * Turns plain text with spans into one flat list of glyphs measured for a font size of one. Shape
 * picks a font for each character, and ShapeRun hands each stretch of a single font to HarfBuzz,
 * appending the glyphs in text order. Annotate then goes over the finished list once and adds line
 * breaks, blanks, character numbers and span indices. What ties the steps together is the cluster,
 * a byte offset into the whole plain text, which has to rise through the list because Annotate
 * only moves forward.
 */
#include "engine/text/shaped_text.h"

#include <array>
#include <mutex>

#include <linebreak.h>
#include <utf8proc.h>

#include "engine/text/font.h"
#include "engine/text/font_faces.h"

namespace zindora {
namespace {

/// One buffer serves every shaping on the main thread, so that shaping allocates only while the
/// longest text yet grows it.
hb_buffer_t* SharedBuffer() {
    struct Holder {
        Holder() : buffer(hb_buffer_create()) {}
        ~Holder() { hb_buffer_destroy(buffer); }
        Holder(const Holder&) = delete;
        Holder& operator=(const Holder&) = delete;
        hb_buffer_t* buffer;
    };
    static const Holder holder;
    return holder.buffer;
}

bool IsBlank(utf8proc_int32_t character) {
    const utf8proc_category_t category = utf8proc_category(character);
    return category == UTF8PROC_CATEGORY_ZS || category == UTF8PROC_CATEGORY_CC ||
           category == UTF8PROC_CATEGORY_ZL || category == UTF8PROC_CATEGORY_ZP;
}

/// Characters that belong to whatever run they are in rather than choosing a font of their own.
bool FollowsRun(utf8proc_int32_t character) {
    const utf8proc_category_t category = utf8proc_category(character);
    return IsBlank(character) || category == UTF8PROC_CATEGORY_MN || category == UTF8PROC_CATEGORY_ME ||
           category == UTF8PROC_CATEGORY_CF;
}

// Tries the current run's font for blanks and marks, then the main font, then the fallbacks in
// order. A character that none of them has stays with the current run rather than splitting it, or
// goes to the main font at the start of the text. Glyphs keep a raw pointer to the chosen font, so
// the chain has to outlive them.
const Font& FontFor(utf8proc_int32_t character, const Font& main, const Font* current) {
    if (current != nullptr && FollowsRun(character) && current->HasCharacter(character)) return *current;
    if (main.HasCharacter(character)) return main;
    for (const auto& fallback : main.Fallbacks()) {
        if (fallback->HasCharacter(character)) return *fallback;
    }
    return current != nullptr ? *current : main;
}

utf8proc_int32_t CharacterAt(std::string_view text, size_t at, utf8proc_ssize_t* length = nullptr) {
    utf8proc_int32_t character = 0;
    const utf8proc_ssize_t read =
        utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data() + at),
                         static_cast<utf8proc_ssize_t>(text.size() - at), &character);
    // Reports at least one byte even when decoding fails, so a caller stepping by the length
    // always moves on.
    if (length != nullptr) *length = read > 0 ? read : 1;
    return read > 0 ? character : 0xFFFD;
}

}  // namespace

void ShapedText::Shape(const RichText& text, const Font* main) {
    _glyphs.clear();
    _characters = 0;
    _endsWithLineBreak = false;
    if (main == nullptr) return;
    const Font& font = *main;
    const std::string_view plain = text.plain;
    const Font* runFont = nullptr;
    size_t runBegin = 0;
    for (size_t at = 0; at < plain.size();) {
        utf8proc_ssize_t length = 1;
        const utf8proc_int32_t character = CharacterAt(plain, at, &length);
        const Font& chosen = FontFor(character, font, runFont);
        // A run is shaped only once the next font is known. With two Latin letters in the main
        // font and then a three-byte character from a fallback, bytes 0 to 2 are shaped here and
        // bytes 2 to 5 after the loop.
        if (runFont != nullptr && &chosen != runFont) {
            ShapeRun(plain, runBegin, at, *runFont);
            runBegin = at;
        }
        runFont = &chosen;
        ++_characters;
        at += static_cast<size_t>(length);
    }
    if (runFont != nullptr) ShapeRun(plain, runBegin, plain.size(), *runFont);
    _endsWithLineBreak = plain.ends_with('\n') || plain.ends_with('\r');
    Annotate(text);
}

void ShapedText::ShapeRun(std::string_view plain, size_t begin, size_t end, const Font& font) {
    hb_buffer_t* buffer = SharedBuffer();
    hb_buffer_clear_contents(buffer);
    // The whole text is passed with the run as a range in it, so HarfBuzz sees the neighbouring
    // characters and its clusters count from the start of the text, not of the run.
    hb_buffer_add_utf8(buffer, plain.data(), static_cast<int>(plain.size()), static_cast<unsigned>(begin),
                       static_cast<int>(end - begin));
    // Finds script and language from the characters, so they must already be in the buffer; the
    // direction it finds is replaced below.
    hb_buffer_guess_segment_properties(buffer);
    // Lines are laid out left to right; none of the game's languages runs the other way.
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_shape(font.Faces().shaper, buffer, nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
    // An advance of 1200 in a font with 2000 units per em becomes 0.6, which is 24 at size 40.
    const float perUnit = 1.0f / font.Faces().unitsPerEm;
    for (unsigned i = 0; i < count; ++i) {
        ShapedGlyph& glyph = _glyphs.emplace_back();
        // After shaping, this field holds a glyph index in the font and no longer a Unicode value.
        glyph.glyph = infos[i].codepoint;
        glyph.cluster = infos[i].cluster;
        glyph.font = &font;
        glyph.advance = static_cast<float>(positions[i].x_advance) * perUnit;
        glyph.offset = {static_cast<float>(positions[i].x_offset) * perUnit,
                        static_cast<float>(positions[i].y_offset) * perUnit};
    }
}

void ShapedText::Annotate(const RichText& text) {
    static std::once_flag ready;
    std::call_once(ready, init_linebreak);
    const std::string_view plain = text.plain;
    _breaks.resize(plain.size());
    if (!plain.empty()) {
        set_linebreaks_utf8(reinterpret_cast<const utf8_t*>(plain.data()), plain.size(), nullptr,
                            _breaks.data());
        // A line feed followed by a carriage return is one line break, as texts written on another
        // system end their lines; Unicode's rules would break after each of the two.
        // Pairs are read from the left, so "\r\n" keeps its own meaning.
        for (size_t i = 0; i + 1 < plain.size();) {
            // Either pair is stepped over whole. In "\r\n\r\n" that keeps the middle "\n\r" from
            // being taken for a pair, and two line breaks remain.
            const bool pair =
                (plain[i] == '\n' && plain[i + 1] == '\r') || (plain[i] == '\r' && plain[i + 1] == '\n');
            if (plain[i] == '\n' && plain[i + 1] == '\r') {
                _breaks[i] = LINEBREAK_NOBREAK;
                _breaks[i + 1] = LINEBREAK_MUSTBREAK;
            }
            i += pair ? 2 : 1;
        }
    }
    size_t span = 0;
    size_t counted = 0;
    std::uint32_t characters = 0;
    for (size_t i = 0; i < _glyphs.size(); ++i) {
        ShapedGlyph& glyph = _glyphs[i];
        // Counts the bytes that begin a character, skipping UTF-8 continuation bytes. After a
        // two-byte and a three-byte character, cluster 5 is character 2. A ligature gets the
        // number of its first character, so numbers may skip.
        for (; counted < glyph.cluster; ++counted) {
            characters += (static_cast<unsigned char>(plain[counted]) & 0xC0) != 0x80 ? 1 : 0;
        }
        glyph.character = characters;
        // Glyphs that share a cluster, such as a letter and its mark, must not be parted, so only
        // the first can carry a break. The break after a character is stored at its last byte,
        // hence the byte before this cluster; cluster 0 has none.
        const bool startsCluster = i == 0 || _glyphs[i - 1].cluster != glyph.cluster;
        if (startsCluster && glyph.cluster > 0) {
            const char opportunity = _breaks[glyph.cluster - 1];
            glyph.mustBreakBefore = opportunity == LINEBREAK_MUSTBREAK;
            glyph.breakBefore = glyph.mustBreakBefore || opportunity == LINEBREAK_ALLOWBREAK;
        }
        const utf8proc_int32_t character = CharacterAt(plain, glyph.cluster);
        glyph.blank = IsBlank(character);
        // Fonts draw control characters as missing-glyph boxes; a line break is no character on screen.
        if (utf8proc_category(character) == UTF8PROC_CATEGORY_CC) glyph.advance = 0.0f;
        while (span + 1 < text.spans.size() && text.spans[span + 1].begin <= glyph.cluster) ++span;
        glyph.span = static_cast<std::uint16_t>(span);
    }
}

}  // namespace zindora
