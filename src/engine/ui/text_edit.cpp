/*
 * Edits one line of UTF-8 text through two byte offsets, the caret and the anchor, which are equal
 * when nothing is selected. Text enters through SetText or Type, and both turn malformed bytes
 * into U+FFFD, so the stored text stays valid UTF-8 and the offsets fall between code points.
 * Callers count in code points, so their indices are converted by a scan from the start. Steps and
 * deletions use cluster boundaries instead, worked out afresh from the text on each call.
 */
#include "engine/ui/text_edit.h"

#include <algorithm>
#include <array>
#include <vector>

#include <utf8proc.h>

namespace zindora {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

/// The code point at `at` and its length in bytes; a malformed one reads as one byte of U+FFFD.
std::pair<char32_t, std::size_t> DecodeAt(std::string_view text, std::size_t at) {
    utf8proc_int32_t character = 0;
    const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data() + at);
    const utf8proc_ssize_t length =
        utf8proc_iterate(bytes, static_cast<utf8proc_ssize_t>(text.size() - at), &character);
    // An error still advances by one byte, so the loops that step by this length come to an end. A
    // three-byte sequence cut to two bytes therefore reads as two U+FFFD.
    if (length <= 0) return {kReplacement, 1};
    return {static_cast<char32_t>(character), static_cast<std::size_t>(length)};
}

bool IsValid(char32_t character) {
    return utf8proc_codepoint_valid(static_cast<utf8proc_int32_t>(character));
}

// The character must be valid: Sanitized passes decoded ones, and Type tests with IsValid first.
// Four bytes hold the longest UTF-8 sequence, and no terminator is written.
void Append(std::string& text, char32_t character) {
    std::array<utf8proc_uint8_t, 4> bytes{};
    const utf8proc_ssize_t length =
        utf8proc_encode_char(static_cast<utf8proc_int32_t>(character), bytes.data());
    text.append(reinterpret_cast<const char*>(bytes.data()), static_cast<std::size_t>(length));
}

std::string Sanitized(std::string_view text) {
    std::string clean;
    // Only a first estimate, as a malformed byte grows to the three bytes of U+FFFD.
    clean.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const auto [character, length] = DecodeAt(text, at);
        Append(clean, character);
        at += length;
    }
    return clean;
}

// An offset inside a character counts that character too, and one past the end counts them all.
int CharactersBefore(std::string_view text, std::size_t byte) {
    int count = 0;
    for (std::size_t at = 0; at < byte && at < text.size(); at += DecodeAt(text, at).second) ++count;
    return count;
}

// The reverse of CharactersBefore: in "éa", with é as one code point, index 1 gives byte 2. An
// index past the end gives the text's size, and a negative one gives 0.
std::size_t ByteOfCharacter(std::string_view text, int index) {
    std::size_t at = 0;
    for (int i = 0; i < index && at < text.size(); ++i) at += DecodeAt(text, at).second;
    return at;
}

/// Where each user-perceived character starts, and the text's end.
std::vector<std::size_t> ClusterStarts(std::string_view text) {
    std::vector<std::size_t> starts{0};
    utf8proc_int32_t state = 0;
    char32_t previous = 0;
    for (std::size_t at = 0; at < text.size();) {
        const auto [character, length] = DecodeAt(text, at);
        // The state must see the neighbouring pairs in order, since some breaks depend on more
        // than two characters: four regional indicators in a row are two flags, not one cluster.
        if (at > 0 && utf8proc_grapheme_break_stateful(static_cast<utf8proc_int32_t>(previous),
                                                       static_cast<utf8proc_int32_t>(character), &state)) {
            starts.push_back(at);
        }
        previous = character;
        at += length;
    }
    if (!text.empty()) starts.push_back(text.size());
    return starts;
}

bool IsDigit(char32_t character) {
    return character >= '0' && character <= '9';
}

}  // namespace

// Tabs and line feeds fall under Control, which Accepts refuses, while a space is a Separator.
// Surrogates and values past U+10FFFF count as Unassigned.
CharacterKind KindOf(char32_t character) {
    if (!IsValid(character)) return CharacterKind::Unassigned;
    switch (utf8proc_category(static_cast<utf8proc_int32_t>(character))) {
        case UTF8PROC_CATEGORY_LU:
        case UTF8PROC_CATEGORY_LL:
        case UTF8PROC_CATEGORY_LT:
        case UTF8PROC_CATEGORY_LM:
        case UTF8PROC_CATEGORY_LO: return CharacterKind::Letter;
        case UTF8PROC_CATEGORY_MN:
        case UTF8PROC_CATEGORY_MC:
        case UTF8PROC_CATEGORY_ME: return CharacterKind::Mark;
        case UTF8PROC_CATEGORY_ND:
        case UTF8PROC_CATEGORY_NL:
        case UTF8PROC_CATEGORY_NO: return CharacterKind::Number;
        case UTF8PROC_CATEGORY_PC:
        case UTF8PROC_CATEGORY_PD:
        case UTF8PROC_CATEGORY_PS:
        case UTF8PROC_CATEGORY_PE:
        case UTF8PROC_CATEGORY_PI:
        case UTF8PROC_CATEGORY_PF:
        case UTF8PROC_CATEGORY_PO: return CharacterKind::Punctuation;
        case UTF8PROC_CATEGORY_SM:
        case UTF8PROC_CATEGORY_SC:
        case UTF8PROC_CATEGORY_SK:
        case UTF8PROC_CATEGORY_SO: return CharacterKind::Symbol;
        case UTF8PROC_CATEGORY_ZS:
        case UTF8PROC_CATEGORY_ZL:
        case UTF8PROC_CATEGORY_ZP: return CharacterKind::Separator;
        case UTF8PROC_CATEGORY_CC: return CharacterKind::Control;
        case UTF8PROC_CATEGORY_CF: return CharacterKind::Format;
        case UTF8PROC_CATEGORY_CO: return CharacterKind::PrivateUse;
        default: return CharacterKind::Unassigned;
    }
}

void TextEdit::SetText(std::string_view text) {
    _text = Sanitized(text);
    // The limit counts code points, so an "e" with a combining accent uses up two of it.
    if (_limit > 0) _text.resize(ByteOfCharacter(_text, _limit));
    _caret = _anchor = _text.size();
}

int TextEdit::Length() const {
    return CharactersBefore(_text, _text.size());
}

void TextEdit::SetCharacterLimit(int limit) {
    _limit = std::max(limit, 0);
    // SetText builds its cleaned copy before it assigns, so it can be handed _text itself. The
    // caret jumps to the end only when the text is cut.
    if (_limit > 0 && Length() > _limit) SetText(_text);
}

void TextEdit::SetCharacterCheck(const Object& owner, CharacterCheck check) {
    _checkOwner = owner.Id();
    _check = std::move(check);
}

void TextEdit::ClearCharacterCheck() {
    _checkOwner = {};
    _check = nullptr;
}

// The selection goes first, so the room it frees counts towards the limit. With a limit of 5 and
// "ell" selected in "hello", typing "abcd" leaves "ho", takes a, b and c to give "habco", and
// stops at d. Deleting a selection counts as a change even if no typed character goes in.
bool TextEdit::Type(std::string_view typed) {
    bool changed = DeleteSelection();
    const std::string clean = Sanitized(typed);
    int index = CharactersBefore(_text, _caret);
    int length = Length();
    std::string bytes;
    for (std::size_t at = 0; at < clean.size();) {
        auto [character, size] = DecodeAt(clean, at);
        at += size;
        if (!Accepts(character, index)) continue;
        // The check sees the text with the earlier characters of this call already in it, and
        // index follows them. Its answer is tested for validity but does not pass through Accepts
        // again.
        if (_check && _checkOwner.IsAlive()) character = _check(_text, index, character);
        if (character == 0 || !IsValid(character)) continue;
        if (_limit > 0 && length >= _limit) break;
        bytes.clear();
        Append(bytes, character);
        _text.insert(_caret, bytes);
        _caret += bytes.size();
        ++index;
        ++length;
        changed = true;
    }
    _anchor = _caret;
    return changed;
}

// Without a selection, removes from the cluster's start up to the caret: after "e" and a combining
// accent, three bytes go at once.
bool TextEdit::Backspace() {
    if (DeleteSelection()) return true;
    if (_caret == 0) return false;
    const std::size_t from = PreviousBoundary(_caret);
    _text.erase(from, _caret - from);
    _caret = _anchor = from;
    return true;
}

bool TextEdit::DeleteForward() {
    if (DeleteSelection()) return true;
    if (_caret >= _text.size()) return false;
    _text.erase(_caret, NextBoundary(_caret) - _caret);
    _anchor = _caret;
    return true;
}

void TextEdit::MoveLeft(bool extendSelection) {
    // A selection collapses to its left edge and the caret goes no further: with 2 to 5 selected
    // it lands on 2, whichever end it was at.
    if (HasSelection() && !extendSelection) return MoveTo(std::min(_caret, _anchor), false);
    MoveTo(PreviousBoundary(_caret), extendSelection);
}

void TextEdit::MoveRight(bool extendSelection) {
    if (HasSelection() && !extendSelection) return MoveTo(std::max(_caret, _anchor), false);
    MoveTo(NextBoundary(_caret), extendSelection);
}

void TextEdit::MoveHome(bool extendSelection) {
    MoveTo(0, extendSelection);
}

void TextEdit::MoveEnd(bool extendSelection) {
    MoveTo(_text.size(), extendSelection);
}

void TextEdit::SelectAll() {
    _anchor = 0;
    _caret = _text.size();
}

// The added 1 turns "strictly before" into "at or before", so an index already on a boundary stays
// there. For "e", a two-byte accent and "x", the starts are 0, 3 and 4: index 1 is byte 1 and goes
// to 0, while index 2 is byte 3 and stays at 3.
void TextEdit::SetCaret(int index, bool extendSelection) {
    // Inside a combined character, the caret goes to its start.
    MoveTo(PreviousBoundary(ByteOfCharacter(_text, std::max(index, 0)) + 1), extendSelection);
}

int TextEdit::Caret() const {
    return CharactersBefore(_text, _caret);
}

// The caret may stand on either side of the anchor, so the two are put in order here.
int TextEdit::SelectionStart() const {
    return CharactersBefore(_text, std::min(_caret, _anchor));
}

int TextEdit::SelectionEnd() const {
    return CharactersBefore(_text, std::max(_caret, _anchor));
}

std::string TextEdit::SelectedText() const {
    const std::size_t from = std::min(_caret, _anchor);
    return _text.substr(from, std::max(_caret, _anchor) - from);
}

bool TextEdit::DeleteSelection() {
    if (!HasSelection()) return false;
    const std::size_t from = std::min(_caret, _anchor);
    _text.erase(from, std::max(_caret, _anchor) - from);
    _caret = _anchor = from;
    return true;
}

bool TextEdit::Accepts(char32_t character, int index) const {
    if (!IsValid(character) || KindOf(character) == CharacterKind::Control) return false;
    if (_contentType == ContentType::Standard) return true;
    // Type has already removed the selection, so "-3" can replace a selected "-12".
    const bool signAllowed = index == 0 && !_text.starts_with('-');
    return IsDigit(character) || (character == '-' && signAllowed);
}

void TextEdit::MoveTo(std::size_t byte, bool extendSelection) {
    _caret = std::min(byte, _text.size());
    // A selection grows or shrinks because the anchor stays behind.
    if (!extendSelection) _anchor = _caret;
}

// The last cluster start strictly before the offset, or 0 when there is none.
std::size_t TextEdit::PreviousBoundary(std::size_t byte) const {
    const std::vector<std::size_t> starts = ClusterStarts(_text);
    const auto after = std::lower_bound(starts.begin(), starts.end(), byte);
    return after == starts.begin() ? 0 : *std::prev(after);
}

// The first start strictly after the offset; the list also holds the text's size, so the last
// cluster leads to the end.
std::size_t TextEdit::NextBoundary(std::size_t byte) const {
    const std::vector<std::size_t> starts = ClusterStarts(_text);
    const auto after = std::upper_bound(starts.begin(), starts.end(), byte);
    return after == starts.end() ? _text.size() : *after;
}

}  // namespace zindora
