/*
 * Drives the text editing model without a screen: text goes in through SetText or Type, the caret
 * moves, and the resulting text, caret and selection are read back. Positions and limits count
 * code points rather than UTF-8 bytes, while caret moves and deletions treat a base character and
 * its modifiers as one unit. Typed text passes an optional check that may refuse or replace a
 * character.
 */
#include "engine/ui/text_edit.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

namespace zindora {
namespace {

/// Refuses what an emoji filter refuses: characters beyond the basic plane, private and unassigned
/// ones, and the dingbats.
char32_t NoEmoji(std::string_view, int, char32_t typed) {
    const CharacterKind kind = KindOf(typed);
    const bool dingbat = typed >= 0x2702 && typed <= 0x27B0;
    const bool refused =
        typed > 0xFFFF || dingbat || kind == CharacterKind::PrivateUse || kind == CharacterKind::Unassigned;
    // Zero tells the editor to drop the character; another value is what goes in.
    return refused ? 0 : typed;
}

TEST(TextEdit, TypingPassesEachCharacterThroughTheCheckAndTheLimit) {
    const Object filter;
    struct Case {
        const char* what;
        int limit;
        bool check;
        const char* typed;
        const char* expected;
    };
    // A limit of 0 means no limit. With a limit of 3, the three characters that go in take 3 + 4 +
    // 2 = 9 bytes, and "xyz" is dropped. Literals are split after some escapes because a hex
    // escape would swallow a following letter such as "b" or "a" as another digit.
    const Case cases[] = {
        {"letters, accents and ideographs go in", 0, true, "a\xC3\xA9\xE4\xB8\xAD", "a\xC3\xA9\xE4\xB8\xAD"},
        {"a smiley and scissors are refused", 0, true, "a\xF0\x9F\x98\x80\xE2\x9C\x82z", "az"},
        {"a private-use character is refused", 0, true, "a\xEE\x80\x80z", "az"},
        {"the limit counts characters, not bytes", 3, false, "\xE4\xB8\xAD\xF0\x9F\x98\x80\xC3\xA9xyz",
         "\xE4\xB8\xAD\xF0\x9F\x98\x80\xC3\xA9"},
        {"refused characters leave room within the limit", 3, true,
         "\xF0\x9F\x98\x80"
         "abcd",
         "abc"},
        {"line breaks and tabs never go in", 0, false, "a\nb\tc", "abc"},
        {"malformed bytes become replacement characters", 0, false,
         "a\xFF"
         "b",
         "a\xEF\xBF\xBD"
         "b"},
    };
    for (const auto& [what, limit, check, typed, expected] : cases) {
        SCOPED_TRACE(what);
        TextEdit edit;
        edit.SetCharacterLimit(limit);
        if (check) edit.SetCharacterCheck(filter, NoEmoji);
        edit.Type(typed);
        EXPECT_EQ(edit.Text(), expected);
    }
}

TEST(TextEdit, TheCheckSeesWhereEachCharacterGoesAndMayReplaceIt) {
    const Object filter;
    TextEdit edit;
    edit.SetText(
        "\xE4\xB8\xAD"
        "b");
    // SetText leaves the caret at the end, so it is put back between the two characters. The check
    // must then see index 1, although three bytes come before it.
    edit.SetCaret(1);
    std::vector<std::pair<int, char32_t>> seen;
    edit.SetCharacterCheck(filter, [&](std::string_view, int index, char32_t typed) {
        seen.emplace_back(index, typed);
        return typed == 'x' ? char32_t{'X'} : typed;
    });
    EXPECT_TRUE(edit.Type("x\xC3\xA9"));
    EXPECT_EQ(edit.Text(),
              "\xE4\xB8\xAD"
              "X\xC3\xA9"
              "b");
    EXPECT_EQ(seen, (std::vector<std::pair<int, char32_t>>{{1, 'x'}, {2, 0xE9}}));
    EXPECT_EQ(edit.Caret(), 3);

    // A check whose owner has gone is skipped.
    auto gone = std::make_unique<Object>();
    // This check would refuse whatever is typed, so the successful Type below shows that it was
    // not run once its owner was destroyed.
    edit.SetCharacterCheck(*gone, [](std::string_view, int, char32_t) { return char32_t{0}; });
    gone.reset();
    EXPECT_TRUE(edit.Type("y"));
}

TEST(TextEdit, CaretAndSelectionCountCharacters) {
    TextEdit edit;
    edit.SetText(
        "a\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80"
        "b");  // a é 中 😀 b
    EXPECT_EQ(edit.Length(), 5);
    EXPECT_EQ(edit.Caret(), 5);
    edit.MoveLeft();
    // The caret goes from 5 to 4 without selecting, then extends to 3 and 2, which leaves
    // characters 2 and 3 selected with the end at 4.
    edit.MoveLeft(true);
    edit.MoveLeft(true);
    EXPECT_EQ(edit.SelectionStart(), 2);
    EXPECT_EQ(edit.SelectionEnd(), 4);
    EXPECT_EQ(edit.SelectedText(), "\xE4\xB8\xAD\xF0\x9F\x98\x80");
    // Typing replaces the selection, and the caret lands after the new character: 2 + 1 = 3.
    EXPECT_TRUE(edit.Type("z"));
    EXPECT_EQ(edit.Text(), "a\xC3\xA9zb");
    EXPECT_EQ(edit.Caret(), 3);

    edit.SelectAll();
    EXPECT_TRUE(edit.Backspace());
    EXPECT_EQ(edit.Text(), "");
    EXPECT_FALSE(edit.Backspace());
    EXPECT_FALSE(edit.DeleteForward());

    // An accent on its own code point and a toned emoji move and go as one character each.
    edit.SetText(
        "e\xCC\x81\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD"
        "c");
    // Five code points but three units on screen. From 5 the caret steps to 4 and then to 2, over
    // both code points of the emoji.
    EXPECT_EQ(edit.Length(), 5);
    edit.MoveLeft();
    edit.MoveLeft();
    EXPECT_EQ(edit.Caret(), 2);
    // Position 1 falls between the letter and its accent, so the caret snaps back to 0, and
    // deleting forward then takes both.
    edit.SetCaret(1);
    EXPECT_EQ(edit.Caret(), 0);
    EXPECT_TRUE(edit.DeleteForward());
    EXPECT_EQ(edit.Text(),
              "\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD"
              "c");
    edit.MoveEnd();
    edit.MoveLeft();
    EXPECT_TRUE(edit.Backspace());
    EXPECT_EQ(edit.Text(), "c");

    // Text from code obeys the limit; a lower limit cuts what is there.
    edit.SetCharacterLimit(4);
    edit.SetText("\xE4\xB8\xAD\xE4\xB8\xAD\xE4\xB8\xAD\xE4\xB8\xAD\xE4\xB8\xAD");
    EXPECT_EQ(edit.Length(), 4);
    edit.SetCharacterLimit(2);
    EXPECT_EQ(edit.Text(), "\xE4\xB8\xAD\xE4\xB8\xAD");
}

TEST(TextEdit, ContentTypesAcceptTheirCharacters) {
    struct Case {
        ContentType type;
        const char* typed;
        const char* expected;
    };
    // For integers a minus sign counts at the very start alone: "-12a-3.4" keeps its first minus
    // and loses the second along with the letter and the point.
    const Case cases[] = {
        {ContentType::Standard, "Joe's team 1!", "Joe's team 1!"},
        {ContentType::IntegerNumber, "-12a-3.4", "-1234"},
        {ContentType::IntegerNumber, "4-5\xD9\xA3", "45"},
    };
    for (const auto& [type, typed, expected] : cases) {
        SCOPED_TRACE(EnumName(type));
        TextEdit edit;
        edit.SetContentType(type);
        edit.Type(typed);
        EXPECT_EQ(edit.Text(), expected);
    }
}

}  // namespace
}  // namespace zindora
