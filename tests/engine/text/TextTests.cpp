/*
 * Checks line breaking, shrinking, tags, missing glyphs and caret places, and then the character
 * functions on their own. Box widths are mostly measured from sample text instead of being written
 * as numbers, so the wrapping cases don't depend on exact glyph widths. Wrapped finds the line
 * ends by asking the layout for the offset at a point far to the right of each line.
 */
#include "engine/Frames.h"
#include "engine/text/RichText.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Unicode.h"

#include <gtest/gtest.h>

namespace {

struct Text : testing::Test {
    // The lines that the text falls into in a box just as wide as `widest`.
    std::string Wrapped(std::string_view text, std::string_view widest) {
        // One unit of slack keeps text exactly as wide as the box from wrapping through rounding.
        Layout.Set(text, {.Vertical = VerticalAlign::Top}, {TextLayout::Measure(widest, {}).x + 1, 1000});
        std::string lines;
        size_t begin = 0;
        for (size_t i = 0; i < Layout.LineCount(); ++i) {
            const size_t end = Layout.OffsetAt({1e4f, 1000 - (static_cast<float>(i) + 0.5f) * 45});
            lines += std::string(i ? "|" : "").append(text.substr(begin, end - begin));
            begin = end;
        }
        return lines;
    }

    World TheWorld;
    ErrorLines Errors;
    TextLayout Layout;
};

} // namespace

TEST_F(Text, WrapsWhereEachScriptAllows) {
    // A space stays at the end of its line. A word moves down whole if it can, and is split only
    // when it is wider than the box.
    EXPECT_EQ(Wrapped("one two three", "one two th"), "one two |three");
    EXPECT_EQ(Wrapped("mmmmm", "mmm"), "mmm|mm");
    // Korean breaks at the space, although more syllables would fit.
    EXPECT_EQ(Wrapped("황혼의 고리를", "황혼의 고리"), "황혼의 |고리를");
    // The full stop may not begin a line, so it takes the character before it along.
    EXPECT_EQ(Wrapped("黄昏の輪。", "黄昏の輪"), "黄昏の|輪。");
    EXPECT_EQ(Wrapped("ภาษาไทย", "ภาษาไท"), "ภาษา|ไทย");
    // Even a box one unit wide gets a whole character with its marks on each line.
    EXPECT_EQ(Wrapped("ที่ที่", ""), "ที่|ที่");
    EXPECT_TRUE(Errors.empty());
}

TEST_F(Text, ShrinksBeforeItSplitsAWordAndSaysWhenItCannotFit) {
    const TextStyle style{.Size = 40, .MinSize = 20};
    const Vec2 full = TextLayout::Measure("Equipment", style);
    Layout.Set("Equipment", style, full);
    EXPECT_EQ(Layout.FontSize(), 40);

    Layout.Set("Equipment", style, {full.x * 0.75f, 500});
    // Three quarters of the width asks for about 40 * 0.75 = 30.
    EXPECT_NEAR(Layout.FontSize(), 29.4f, 0.7f);
    EXPECT_EQ(Layout.LineCount(), 1u);
    EXPECT_FALSE(Layout.Overflows());

    // This width would need size 16, below the minimum of 20, so the word is split and its lines
    // are too tall for 25.
    Layout.Set("Equipment", style, {full.x * 0.4f, 25});
    EXPECT_EQ(Layout.FontSize(), 20);
    EXPECT_TRUE(Layout.Overflows());
}

TEST_F(Text, TagsNestAndAnythingElseIsText) {
    const RichText rich = RichText::Parse("a<COLOR=#f00>b<size=200%>c</color>d</size><br>1 < 2 <b><size=x>", 10);
    EXPECT_EQ(rich.Text, "abcd\n1 < 2 <b><size=x>");
    std::string styles;
    for (const auto& span : rich.Spans)
        styles += fmt::format("{}{}x{} ", span.End, span.Tint ? "red" : "", span.Scale);
    // Closing the colour leaves the size open, so "d" is plain but doubled. The last span ends at
    // 22 because the unknown tags count as text.
    EXPECT_EQ(styles, "1x1 2redx1 3redx2 4x2 22x1 ");

    EXPECT_EQ(TextLayout::Measure("a<br>b", {}).y, 90);
    EXPECT_EQ(TextLayout::Measure("a<br>b", {.Rich = false}).y, 45);
}

TEST_F(Text, AMissingGlyphIsReportedOnceUnlessAPlayerWroteIt) {
    Layout.Set("\U0010FFF0 \xff\xfe \u200d\t", {.Rich = false}, Vec2(500));
    EXPECT_TRUE(Errors.empty());
    // The same glyph went unreported in the call above, which must not use up its one report.
    Layout.Set("\U0010FFF0\U0010FFF0", {}, Vec2(500));
    ASSERT_EQ(Errors.size(), 1u);
    EXPECT_TRUE(Errors[0].starts_with("Missing glyph U+10FFF0"));
}

TEST_F(Text, ACaretIsFoundAgainAtItsOwnPlace) {
    const std::string_view text = "a한 b\nc ";
    Layout.Set(text, {.Rich = false}, Vec2(500));
    // Offsets 2 and 3 lie inside a character of three bytes and can't hold a caret. 6 and 7 are
    // the two sides of the line break.
    for (size_t offset : {0, 1, 4, 5, 6, 7, 8, 9})
        EXPECT_EQ(Layout.OffsetAt(Layout.CaretAt(offset).Center()), offset);
    Layout.Set("", {.Align = TextAlign::Left}, Vec2(500));
    EXPECT_EQ(Layout.CaretAt(0).Center(), Vec2(0, 250));
}

TEST(UnicodeText, CountsAndCutsWhatAReaderSees) {
    const std::string_view text = "e\u0301ที่한";
    EXPECT_EQ(Unicode::CountCharacters(text), 3u);
    EXPECT_EQ(Unicode::Truncate(text, 2), "e\u0301ที่");
    // The accented letter takes 3 bytes and the Thai character 9, so the boundaries are at 3 and
    // 12.
    EXPECT_EQ(Unicode::NextCharacter(text, 0), 3u);
    EXPECT_EQ(Unicode::PreviousCharacter(text, 12), 3u);
    EXPECT_EQ(Unicode::CountCharacters({}), 0u);
    EXPECT_EQ(Unicode::ToLower(Unicode::NormalizeCompatible("ＡE\u0301")), "aé");
    EXPECT_EQ(Unicode::GroupDigits(-1234567), "-1,234,567");
}
