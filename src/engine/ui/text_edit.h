#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/enum_names.h"
#include "engine/core/ref.h"

namespace zindora {

/// What an input field accepts besides what its own check says: names and chat take any text,
/// the debug fields take whole numbers.
ZINDORA_ENUM(ContentType, Standard, IntegerNumber);

/// The Unicode kind of a character, as the character filters of input fields need it.
enum class CharacterKind {
    Letter,
    Mark,
    Number,
    Punctuation,
    Symbol,
    Separator,
    Control,
    Format,
    PrivateUse,
    Unassigned
};
[[nodiscard]] CharacterKind KindOf(char32_t character);

/// The editing of one line of text in an input field, with no drawing and no keyboard: the text in
/// UTF-8, a caret and a selection counted in characters (code points), and typing that passes each
/// character through the content type, the field's own check and the character limit. The caret
/// moves and deletes by whole user-perceived characters, so an accented letter made of two code
/// points or an emoji with a skin tone goes as one.
class TextEdit {
public:
    /// Decides on one typed character about to go in at `index` (in characters) of `text`: returns
    /// the character to insert, perhaps another one, or 0 to refuse it.
    using CharacterCheck = std::function<char32_t(std::string_view text, int index, char32_t typed)>;

    /// Text set by code: malformed UTF-8 becomes U+FFFD, the limit applies, the check does not. The
    /// caret goes to the end.
    void SetText(std::string_view text);
    [[nodiscard]] const std::string& Text() const { return _text; }
    /// In characters.
    [[nodiscard]] int Length() const;

    /// The most characters the field holds; 0 for no limit.
    void SetCharacterLimit(int limit);
    [[nodiscard]] int CharacterLimit() const { return _limit; }
    void SetContentType(ContentType type) { _contentType = type; }
    [[nodiscard]] ContentType GetContentType() const { return _contentType; }
    /// Installed by a filter on the field's node; it is skipped once `owner` is gone.
    void SetCharacterCheck(const Object& owner, CharacterCheck check);
    void ClearCharacterCheck();

    /// What the player typed, one key or a whole word from the input method: replaces the selection,
    /// then each character goes in unless refused. True when the text changed.
    bool Type(std::string_view typed);
    /// Deletes the selection, or the character before the caret. True when the text changed.
    bool Backspace();
    /// Deletes the selection, or the character after the caret.
    bool DeleteForward();

    void MoveLeft(bool extendSelection = false);
    void MoveRight(bool extendSelection = false);
    void MoveHome(bool extendSelection = false);
    void MoveEnd(bool extendSelection = false);
    void SelectAll();
    /// Puts the caret at a character index, as a tap on the text does; inside a combined character
    /// it goes to that character's start.
    void SetCaret(int index, bool extendSelection = false);

    /// In characters from the start.
    [[nodiscard]] int Caret() const;
    [[nodiscard]] int SelectionStart() const;
    [[nodiscard]] int SelectionEnd() const;
    [[nodiscard]] bool HasSelection() const { return _caret != _anchor; }
    [[nodiscard]] std::string SelectedText() const;
    /// In bytes, for drawing the caret against the text's glyphs.
    [[nodiscard]] std::size_t CaretByte() const { return _caret; }

private:
    bool DeleteSelection();
    [[nodiscard]] bool Accepts(char32_t character, int index) const;
    void MoveTo(std::size_t byte, bool extendSelection);
    [[nodiscard]] std::size_t PreviousBoundary(std::size_t byte) const;
    [[nodiscard]] std::size_t NextBoundary(std::size_t byte) const;

    std::string _text;
    std::size_t _caret = 0;
    std::size_t _anchor = 0;
    int _limit = 0;
    ContentType _contentType = ContentType::Standard;
    ObjectId _checkOwner;
    CharacterCheck _check;
};

}  // namespace zindora
