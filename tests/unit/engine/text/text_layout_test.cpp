/*
 * Runs whole texts through TextLayout and checks its line breaks, sizes, alignment, quads and
 * carets. A layout is given text, style and box, and is then asked for results such as LineText,
 * Quads and Caret. Many expected widths are measured with the same font through WidthOf, so those
 * tests do not rest on the font's exact metrics. Boxes made by the fixture are centred on the
 * origin with y pointing up, so one 400 wide has its left edge at -200.
 */
#include "engine/text/text_layout.h"

#include <algorithm>

#include "text_fixture.h"

namespace zindora {
namespace {

// A box side so long that the texts laid out in it do not wrap. Bounds also uses it as a value
// beyond the quads it measures.
constexpr float kRoom = 10000.0f;

// LineText keeps the blanks and break characters that end a line, so they show up before the "|",
// as in "Hello   |you".
std::string Lines(TextLayout& layout) {
    std::string joined;
    for (int line = 0; line < layout.LineCount(); ++line) {
        if (line > 0) joined += '|';
        joined += layout.LineText(line);
    }
    return joined;
}

// Starts inside out, with the minimum above the maximum, so that the first quad replaces both.
// Corner 0 is the lowest in x and y, corner 2 the highest. With no quads the inverted rectangle
// comes back.
Rect Bounds(std::span<const TextQuad> quads) {
    Rect bounds{Vec2{kRoom}, Vec2{-kRoom}};
    for (const TextQuad& quad : quads) {
        bounds.min = glm::min(bounds.min, quad.corners[0].position);
        bounds.max = glm::max(bounds.max, quad.corners[2].position);
    }
    return bounds;
}

class TextLayoutTest : public TextTest {
protected:
    float WidthOf(std::string_view text, float size = 30) {
        return Layout(text, Style(size), {kRoom, kRoom}).PreferredSize().x;
    }
};

struct WrapCase {
    std::string_view text;
    /// The box is just wide enough for this.
    std::string_view fits;
    std::string_view lines;
};

TEST_F(TextLayoutTest, WrapsAtTheBreaksOfEachLanguage) {
    const WrapCase cases[] = {
        {"Clear the board before time", "Clear the board", "Clear the board |before time"},
        {"Clear the board", "Clear the", "Clear the |board"},
        {"Hello   you", "Hello", "Hello   |you"},
        {"one\ntwo", "one two three", "one\n|two"},
        {"ends\n", "ends", "ends\n|"},
        {"a\n\nb", "a", "a\n|\n|b"},
        // A line feed and then a carriage return end one line, not two.
        {"Hi\n\rthere", "Hi there", "Hi\n\r|there"},
        {"a\n\r\n\rb", "a", "a\n\r|\n\r|b"},
        {"a\r\n\r\nb", "a", "a\r\n|\r\n|b"},
        // Closing punctuation never starts a line, so the character before it goes along.
        {"关卡完成！", "关卡完成", "关卡完|成！"},
        {"消除三个相同的玩具", "消除三个", "消除三个|相同的玩|具"},
        {"你好世界hello", "你好世界", "你好世界|hello"},
        {"Win 3 stars, 赢得三颗星", "Win 3 stars, 赢", "Win 3 stars, 赢|得三颗星"},
    };
    for (const WrapCase& test : cases) {
        // Half a unit of slack keeps rounding from pushing the last fitting character onto the
        // next line. The blank after it need not fit: "Clear the board " stays whole in a box
        // sized for "Clear the board".
        TextLayout layout = Layout(test.text, Style(30), {WidthOf(test.fits) + 0.5f, kRoom});
        EXPECT_EQ(Lines(layout), test.lines) << test.text;
    }
}

TEST_F(TextLayoutTest, AWordWiderThanTheBoxIsSplitAndBlanksHangPastTheEdge) {
    TextLayout split = Layout("Unbreakable", Style(30), {WidthOf("Unbrea") + 0.5f, kRoom});
    EXPECT_EQ(Lines(split), "Unbrea|kable");

    TextLayout hanging = Layout("Hello   you", Style(30), {WidthOf("Hello") + 0.5f, kRoom});
    hanging.SetStyle([] {
        TextStyle style = Style(30);
        style.horizontal = HorizontalAlignment::Right;
        return style;
    }());
    EXPECT_NEAR(hanging.Size().x, WidthOf("Hello"), 0.01f) << "the blanks of the first line take no room";
}

TEST_F(TextLayoutTest, PreferredSizeIsTheSizeLaidOut) {
    for (const std::string_view text :
         {"Level 24", "two\nlines here", "", "<color=red>tag</color> and <size=60>big</size>"}) {
        TextLayout free = Layout(text, Style(30), {kRoom, kRoom});
        const Vec2 preferred = free.PreferredSize();
        // The preferred size is used with no slack, so a layout that came out wider than it
        // reported would wrap and change the line count.
        TextLayout fitted = Layout(text, Style(30), preferred);
        EXPECT_NEAR(fitted.Size().x, preferred.x, 0.01f) << text;
        EXPECT_NEAR(fitted.Size().y, preferred.y, 0.01f) << text;
        EXPECT_EQ(fitted.LineCount(), free.LineCount()) << text;
    }

    // Wrapped, the preferred height is that of the lines at the box's width.
    const std::string_view sentence = "Clear the board before time runs out to win three stars";
    // The height of 10 has no bearing on the result: the preferred height follows from the width
    // of 300, while the preferred width is that of the unwrapped sentence.
    TextLayout wrapped = Layout(sentence, Style(30), {300, 10});
    const Vec2 preferred = wrapped.PreferredSize();
    EXPECT_NEAR(preferred.x, WidthOf(sentence), 0.01f);
    TextLayout fitted = Layout(sentence, Style(30), {300, preferred.y});
    EXPECT_GT(fitted.LineCount(), 2);
    EXPECT_NEAR(fitted.Size().y, preferred.y, 0.01f);
    EXPECT_LE(fitted.Size().x, 300.0f);
}

struct AlignmentCase {
    HorizontalAlignment horizontal;
    VerticalAlignment vertical;
    /// Of the free room in the box, the share that lies left of the text, and above it.
    Vec2 share;
};

TEST_F(TextLayoutTest, AlignsTheLinesInTheBox) {
    const Vec2 box{400, 200};
    const AlignmentCase cases[] = {
        {HorizontalAlignment::Left, VerticalAlignment::Top, {0, 0}},
        {HorizontalAlignment::Center, VerticalAlignment::Middle, {0.5f, 0.5f}},
        {HorizontalAlignment::Right, VerticalAlignment::Bottom, {1, 1}},
        {HorizontalAlignment::Center, VerticalAlignment::Top, {0.5f, 0}},
        {HorizontalAlignment::Left, VerticalAlignment::Bottom, {0, 1}},
    };
    TextStyle style = Style(30);
    style.horizontal = HorizontalAlignment::Left;
    style.vertical = VerticalAlignment::Top;
    // Both lines are the same word, so they move by the same amount and the bounds of all quads
    // tell the shift of each line.
    TextLayout reference = Layout("Level\nLevel", style, box);
    const Rect home = Bounds(reference.Quads());
    // Alignment shares out this free room. If the text were 80 wide in the box of 400, the room
    // would be 320 and centring would move the text 160 to the right.
    const Vec2 room = box - reference.Size();
    EXPECT_GE(home.min.x, -box.x / 2 - 2) << "the first glyph starts at the left edge";
    EXPECT_LE(home.max.y, box.y / 2) << "the glyphs hang below the top edge";

    for (const AlignmentCase& test : cases) {
        style.horizontal = test.horizontal;
        style.vertical = test.vertical;
        TextLayout layout = Layout("Level\nLevel", style, box);
        const Rect bounds = Bounds(layout.Quads());
        EXPECT_NEAR(bounds.min.x - home.min.x, room.x * test.share.x, 0.01f);
        EXPECT_NEAR(home.max.y - bounds.max.y, room.y * test.share.y, 0.01f);
    }
}

struct FitCase {
    std::string_view text;
    Vec2 box;
    bool wrap;
    int expected;  // 0: any size, so long as it is the largest that fits
};

TEST_F(TextLayoutTest, BestFitTakesTheLargestSizeThatFits) {
    const FitCase cases[] = {
        {"Go", {300, 100}, true, 40},
        {"This text never fits at all in here", {40, 10}, true, 12},
        {"Starter pack deluxe", {250, 60}, false, 0},
        {"Starter pack deluxe", {250, 130}, true, 0},
        {"Unbreakablewordthatislong", {100, 60}, true, 0},
        {"one\ntwo\nthree", {300, 100}, false, 0},
    };
    // Lays the text out at one fixed size, without best fit, and tells whether it stays in the box
    // with no word split. Each line but the last has to end in a blank or a break, so
    // "Unbrea|kable" would fail.
    const auto fitsAt = [&](const FitCase& test, int size) {
        TextStyle style = Style(static_cast<float>(size));
        style.wrap = test.wrap;
        TextLayout layout = Layout(test.text, style, test.box);
        bool wholeWords = true;
        for (int line = 0; line + 1 < layout.LineCount(); ++line) {
            const std::string_view text = layout.LineText(line);
            wholeWords = wholeWords && (text.back() == ' ' || text.back() == '\n');
        }
        return wholeWords && layout.Size().x <= test.box.x + 0.01f && layout.Size().y <= test.box.y + 0.01f;
    };
    for (const FitCase& test : cases) {
        TextStyle style = Style(20);
        style.wrap = test.wrap;
        // Best fit goes by its own range and not by the style's size: "Go" comes out at 40 though
        // the style says 20.
        style.bestFit = BestFit{12, 40};
        TextLayout layout = Layout(test.text, style, test.box);
        const int chosen = static_cast<int>(layout.FontSize());
        if (test.expected != 0) {
            EXPECT_EQ(chosen, test.expected) << test.text;
        }
        // The range ends at 12, so that size may be chosen without fitting, as for the text in the
        // box of 40 by 10. A larger choice has to fit.
        if (chosen > 12) {
            EXPECT_TRUE(fitsAt(test, chosen)) << test.text << " at " << chosen;
        }
        // One size up must fail, or the choice was not the largest. At 40 the range has nothing
        // larger to try.
        if (chosen < 40) {
            EXPECT_FALSE(fitsAt(test, chosen + 1)) << test.text << " at " << chosen + 1;
        }
    }
}

TEST_F(TextLayoutTest, TruncatedLinesLeaveOutWhatRunsBelowTheBox) {
    TextStyle style = Style(30);
    const float line = Layout("a", style, {kRoom, kRoom}).Size().y;
    style.overflow = VerticalOverflow::Truncate;
    // Room for two and a half lines leaves two, since a line that would be cut is dropped whole.
    EXPECT_EQ(Layout("a\nb\nc\nd", style, {200, line * 2.5f}).LineCount(), 2);
    EXPECT_EQ(Layout("a\nb\nc\nd", style, {200, 1}).LineCount(), 1) << "the first line always shows";
    style.overflow = VerticalOverflow::Overflow;
    EXPECT_EQ(Layout("a\nb\nc\nd", style, {200, line * 2.5f}).LineCount(), 4);
}

TEST_F(TextLayoutTest, RichTextColoursAndSizesItsPartsOrShowsItsTags) {
    TextStyle style = Style(30);
    TextLayout rich = Layout("<color=#ff0000>R</color>W<size=200%>A</size>A", style, {kRoom, kRoom});
    const auto quads = rich.Quads();
    ASSERT_EQ(quads.size(), 4u);
    EXPECT_EQ(quads[0].corners[0].color, (std::array<std::uint8_t, 4>{255, 0, 0, 255}));
    EXPECT_EQ(quads[1].corners[0].color, (std::array<std::uint8_t, 4>{255, 255, 255, 255}));
    const auto height = [](const TextQuad& quad) {
        return quad.corners[2].position.y - quad.corners[0].position.y;
    };
    EXPECT_NEAR(height(quads[2]) / height(quads[3]), 2.0f, 0.01f);
    EXPECT_EQ(rich.CharacterCount(), 4);

    style.richText = false;
    rich.SetStyle(style);
    // With the tags shown, their characters count too: 15 + 1 + 8 + 1 + 11 + 1 + 7 + 1 = 45.
    EXPECT_EQ(rich.CharacterCount(), 45);
    for (const TextQuad& quad : rich.Quads()) EXPECT_EQ(quad.corners[0].color[1], 255) << "no colour is read";
}

TEST_F(TextLayoutTest, OutlineAndDropLieBeneathTheGlyphs) {
    TextStyle style = Style(40);
    style.color = kWhite.WithAlpha(0.5f);
    style.outline = TextOutline{kBlack, 3};
    style.shadow = TextShadow{Color{0, 0, 1, 1}, {2, -4}};
    style.gradient = TextGradient{Color{1, 1, 0, 1}, Color{1, 0, 0, 1}};
    TextLayout layout = Layout("Hi", style, {kRoom, kRoom});
    const auto quads = layout.Quads();
    // Three passes over two letters: drops, then outlines, then faces, so that later quads cover
    // earlier ones. Indices 0, 2 and 4 are the same letter in each pass.
    ASSERT_EQ(quads.size(), 6u);

    const TextQuad& drop = quads[0];
    const TextQuad& outline = quads[2];
    const TextQuad& face = quads[4];
    EXPECT_NEAR(drop.corners[0].position.x - outline.corners[0].position.x, 2.0f, 0.001f);
    EXPECT_NEAR(drop.corners[0].position.y - outline.corners[0].position.y, -4.0f, 0.001f);
    // The edge is the field value at which the shape begins. The field falls off outwards, so a
    // lower edge takes in more and draws a fatter letter.
    EXPECT_LT(outline.corners[0].edge, face.corners[0].edge);
    EXPECT_NEAR(face.corners[0].edge, 128.0f / 255.0f, 1e-4f);
    EXPECT_LT(outline.corners[0].position.x, face.corners[0].position.x) << "the rim reaches further out";
    // The text's alpha of 0.5 multiplies the rim's own alpha of 1, and 0.5 * 255 = 127.5 is
    // rounded up to 128.
    EXPECT_EQ(outline.corners[0].color, (std::array<std::uint8_t, 4>{0, 0, 0, 128})) << "fades with the text";
    EXPECT_EQ(drop.corners[0].color, (std::array<std::uint8_t, 4>{0, 0, 255, 128}));
    EXPECT_EQ(face.corners[3].color, (std::array<std::uint8_t, 4>{255, 255, 0, 128})) << "top";
    EXPECT_EQ(face.corners[0].color, (std::array<std::uint8_t, 4>{255, 0, 0, 128})) << "bottom";
    for (const TextQuad& quad : quads) {
        for (const TextVertex& corner : quad.corners) {
            EXPECT_TRUE(corner.uv.x >= 0 && corner.uv.x <= 1 && corner.uv.y >= 0 && corner.uv.y <= 1);
        }
    }
}

TEST_F(TextLayoutTest, AFallbackDrawnBolderThickensOnlyItsOwnGlyphs) {
    TextLayout layout = Layout("A你", Style(40), {kRoom, kRoom});
    const auto quads = layout.Quads();
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_NEAR(quads[0].corners[0].edge, 128.0f / 255.0f, 1e-4f);
    // The fixture sets a boldness on the fallback font, which shows up here as a lower edge.
    EXPECT_LT(quads[1].corners[0].edge, quads[0].corners[0].edge);
}

TEST_F(TextLayoutTest, AnyBytesLayOutWithoutHarm) {
    struct Case {
        std::string text;
        int characters;
    };
    // Code points are counted, and each byte that is not valid UTF-8 counts as one. The three
    // emoji code points and " ok" make 6; an encoded surrogate is invalid, so its three bytes and
    // " surrogate" make 13.
    const Case cases[] = {
        {"\xff", 1},
        {"abc\xe4\xbd", 5},
        {"\xF0\x9F\x98\x80\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD ok", 6},
        {std::string("a\0b", 3), 3},
        {"\xCC\x81 lone mark", 11},
        {"<color=", 7},
        {"\r\n\r\n\t", 5},
        {std::string(3000, 'W'), 3000},
        {"\xED\xA0\x80 surrogate", 13},
    };
    TextStyle style = Style(30);
    style.outline = TextOutline{kBlack, 3};
    style.bestFit = BestFit{10, 30};
    for (const Case& test : cases) {
        TextLayout layout = Layout(test.text, style, {200, 100});
        EXPECT_EQ(layout.CharacterCount(), test.characters) << test.text;
        for (const TextQuad& quad : layout.Quads()) {
            EXPECT_LT(quad.page, atlas.PageCount());
            EXPECT_TRUE(std::isfinite(quad.corners[2].position.x));
        }
    }
}

TEST_F(TextLayoutTest, SizesAndBoxesOutOfReasonDrawNothingHarmful) {
    struct Case {
        float size;
        Rect box;
        std::optional<BestFit> fit;
    };
    // In turn: no size, a negative size, a box with its corners swapped, a default box with a
    // range from 0, and a range whose upper end lies below its lower.
    const Case cases[] = {
        {0, {{-100, -50}, {100, 50}}, std::nullopt},     {-20, {{-100, -50}, {100, 50}}, std::nullopt},
        {30, {{100, 50}, {-100, -50}}, std::nullopt},    {30, {}, BestFit{0, 30}},
        {30, {{-100, -50}, {100, 50}}, BestFit{40, -5}},
    };
    for (const Case& test : cases) {
        TextStyle style = Style(test.size);
        style.outline = TextOutline{kBlack, 2};
        style.bestFit = test.fit;
        TextLayout layout;
        layout.SetText("Level <size=0>24</size>");
        layout.SetStyle(style);
        layout.SetBox(test.box);
        for (const TextQuad& quad : layout.Quads()) {
            // The sum is finite only if both coordinates are, so one check covers x and y.
            for (const TextVertex& corner : quad.corners)
                EXPECT_TRUE(std::isfinite(corner.position.x + corner.position.y));
        }
        EXPECT_TRUE(std::isfinite(layout.PreferredSize().y));
        EXPECT_TRUE(std::isfinite(layout.Caret(3).min.x));
    }
}

TEST_F(TextLayoutTest, SettingWhatIsSetChangesNothing) {
    TextLayout layout = Layout("Level 24", Style(30), {300, 80});
    const TextQuad* drawn = layout.Quads().data();
    const std::uint32_t revision = layout.Revision();

    layout.SetText("Level 24");
    layout.SetStyle(Style(30));
    layout.SetBox({{-150, -40}, {150, 40}});
    EXPECT_EQ(layout.Revision(), revision);
    EXPECT_EQ(layout.Quads().data(), drawn) << "nothing was built again";

    layout.SetText("Level 25");
    EXPECT_NE(layout.Revision(), revision);
    // Eight characters, but the blank has no quad.
    EXPECT_EQ(layout.Quads().size(), 7u);
}

TEST_F(TextLayoutTest, NoFontDrawsNothing) {
    TextLayout layout;
    layout.SetText("Level");
    EXPECT_TRUE(layout.Quads().empty());
    EXPECT_EQ(layout.PreferredSize(), Vec2{});
    // Without a font even the count stays 0, though text is set.
    EXPECT_EQ(layout.CharacterCount(), 0);
}

TEST_F(TextLayoutTest, CaretsAndTapsMeetAtEveryCharacter) {
    TextStyle style = Style(30);
    style.horizontal = HorizontalAlignment::Left;
    for (const std::string_view text :
         {"Level 24", "ab\ncd\n", "Clear the board 你好世界 now", "\xF0\x9F\x98\x80 é"}) {
        TextLayout layout = Layout(text, style, {WidthOf("Clear the board"), 400});
        // There is one caret more than there are characters, the last one behind the text, hence
        // the <=.
        for (int character = 0; character <= layout.CharacterCount(); ++character) {
            const Rect caret = layout.Caret(character);
            EXPECT_GT(caret.Size().y, 30.0f);
            EXPECT_EQ(layout.CharacterAt(caret.Center()), character) << text << " at " << character;
        }
    }

    TextLayout lines = Layout("ab\ncd", style, {400, 400});
    EXPECT_NEAR(lines.Caret(0).min.x, -200.0f, 0.01f);
    EXPECT_NEAR(lines.Caret(2).min.x, -200.0f + WidthOf("ab"), 0.01f) << "before the line break";
    EXPECT_LT(lines.Caret(3).max.y, lines.Caret(2).min.y + 0.01f) << "on the next line";
    // Points outside the box go to the nearest line: far above is the first, whose last caret is
    // 2, just before the break, and far below is the last, which ends at 5.
    EXPECT_EQ(lines.CharacterAt({1000, 1000}), 2) << "right of the first line";
    EXPECT_EQ(lines.CharacterAt({1000, -1000}), 5) << "right of the last";
}

TEST_F(TextLayoutTest, AnEmptyFieldShowsItsCaretWhereTypingBegins) {
    TextLayout empty = Layout("", Style(30), {400, 200});
    const Rect caret = empty.Caret(0);
    EXPECT_NEAR(caret.min.x, 0.0f, 0.01f);
    EXPECT_NEAR(caret.Center().y, 0.0f, 0.01f) << "the empty line is centred like any other";
    // Ascent and descent are in ems and add up to the caret's height, so it needs no glyph to take
    // its height from.
    EXPECT_NEAR(caret.Size().y, (GameFont()->Ascent() + GameFont()->Descent()) * 30.0f, 0.01f);
    EXPECT_EQ(empty.CharacterAt({50, 50}), 0);
}

}  // namespace
}  // namespace zindora
