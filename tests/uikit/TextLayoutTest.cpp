/*
 * Checks text measuring, wrapping and markup on UITextLayout alone, then the same rules through
 * UILabel's overflow modes and position lookups. At font size 20 a narrow character is 10 wide and
 * a wide one 20, so each expected number can be worked out by hand. The layout tests need no
 * scene; the label tests use the UI fixture, because they need a panel and transforms.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "uikit/UITextLayout.h"

using engine::Vector2;

namespace {
// Sets the font size only; spacing and limits stay at their defaults until a test sets them.
UITextLayout::Settings Size(int s) {
    UITextLayout::Settings st;
    st.fontSize = s;
    return st;
}
}  // namespace

// Spacing counts between characters, not after the last: "ab中" with 2 gives 10 + 2 + 10 + 2 + 20 =
// 44. With several lines the widest sets the width, and the height is 20 + 4 + 20 = 44.
TEST(UITextLayoutTest, MetricGivesPrintedSizes) {
    struct Case {
        const char* text;
        int spacingX, spacingY;
        float w, h;
    } cases[] = {
        {"", 0, 0, 0, 0},
        {"abcd", 0, 0, 40, 20},              // narrow: S / 2
        {"中文", 0, 0, 40, 20},              // wide: S
        {"ab中", 2, 0, 10 + 2 + 10 + 2 + 20, 20},
        {"ab\nabcdef", 0, 4, 60, 44},        // two lines, S + spacingY apart
        {"[ff0000]红[-]a", 0, 0, 30, 20},    // markup takes no room
        {"[zz]", 0, 0, 40, 20},              // not markup: printed
        {"e\xCC\x81", 0, 0, 10, 20},         // combining mark: zero width
    };
    for (const auto& c : cases) {
        auto s = Size(20);
        s.spacingX = c.spacingX;
        s.spacingY = c.spacingY;
        Vector2 p = UITextLayout::CalculatePrintedSize(c.text, s);
        EXPECT_FLOAT_EQ(p.x, c.w) << c.text;
        EXPECT_FLOAT_EQ(p.y, c.h) << c.text;
    }
}

// Processed text is the input with its breaks put in and its markup kept. At width 45 two wide
// characters take 40 and a third would need 60, so the line breaks after two.
TEST(UITextLayoutTest, WrapsAtSpacesAndAroundWideCharacters) {
    struct Case {
        const char* text;
        float width;
        const char* processed;
    } cases[] = {
        {"aaa bbb ccc", 75, "aaa bbb\nccc"},     // 7 chars = 70 fits, the space becomes the break
        {"aaaaaaaaaa", 40, "aaaa\naaaa\naa"},   // a word longer than the line is cut
        {"中文中文中", 45, "中文\n中文\n中"},
        {"abc中", 35, "abc\n中"},               // break before a wide character
        {"中ab", 25, "中\nab"},                 // and after one
        {"[ff0000]aaa bbb[-]", 35, "[ff0000]aaa\nbbb[-]"},
        {"a\nbb", 100, "a\nbb"},
    };
    for (const auto& c : cases) {
        auto s = Size(20);
        s.maxWidth = c.width;
        EXPECT_EQ(UITextLayout::Layout(c.text, s).processed, c.processed) << c.text;
    }
}

TEST(UITextLayoutTest, GlyphsCarryColoursLinksAndUtf16Indices) {
    // Glyph indices point into the raw text, markup included: the first tag is 8 units long, so
    // "a" sits at 8. For 中 the sum adds "a" (1), [-] (3), the url tag (12) and [u] (3), which
    // gives 27.
    auto r = UITextLayout::Layout("[00ff00]a[-][url=item:7][u]中[/u][/url]b", Size(20));
    ASSERT_EQ(r.glyphs.size(), 3u);
    EXPECT_EQ(r.glyphs[0].index, 8);
    EXPECT_EQ(r.glyphs[0].color, engine::Color(0, 1, 0, 1));
    EXPECT_EQ(r.glyphs[1].url, "item:7");
    EXPECT_TRUE(r.glyphs[1].underline);
    EXPECT_FLOAT_EQ(r.glyphs[1].x, 10);
    EXPECT_EQ(r.glyphs[1].index, 8 + 1 + 3 + 12 + 3);
    EXPECT_EQ(r.glyphs[2].color, engine::Color::white());
    EXPECT_TRUE(r.glyphs[2].url.empty());
    // An astral character counts two UTF-16 units.
    auto e = UITextLayout::Layout("\xF0\x9F\x98\x80x", Size(20));
    ASSERT_EQ(e.glyphs.size(), 2u);
    EXPECT_EQ(e.glyphs[1].index, 2);
}

TEST(UITextLayoutTest, StripsOnlyKnownMarkup) {
    // An unknown tag such as [q] is text and stays, while known tags go and leave their content.
    EXPECT_EQ(UITextLayout::StripSymbols("[FF0000AA]x[-][b]y[/b][url=a]z[/url][q]"), "xyz[q]");
}

TEST(UITextLayoutTest, LineLimitsCutTheText) {
    auto s = Size(20);
    s.maxWidth = 40;
    s.maxHeight = 45;  // two lines of 20 fit
    // Four narrow characters fill a line of 40. A third line would need a height of 60, so "cccc"
    // is dropped and fits turns false.
    auto r = UITextLayout::Layout("aaaabbbbcccc", s);
    EXPECT_FALSE(r.fits);
    EXPECT_EQ(r.processed, "aaaa\nbbbb");
    EXPECT_EQ(r.lines, 2);
}

class UILabelTest : public UiFixture {};

// One label passes through the modes in turn, so order matters: clamping is checked while the
// height is still 20, since ResizeHeight then raises it to 40, where both lines would fit. At 12
// the text would need 9 x 6 = 54, over the width of 50, so shrinking stops at 11.
TEST_F(UILabelTest, OverflowRules) {
    auto l = Label(panelGo(), "L", "aaaa aaaa", 50, 20);
    // Shrink: 9 chars do not fit 50 x 20 at 20 (two lines); at 11 they fit one line of 49.5.
    l->SetOverflowMethod(UILabel::Overflow::ShrinkContent);
    EXPECT_EQ(l->finalFontSize(), 11);
    EXPECT_EQ(l->processedText(), "aaaa aaaa");

    l->SetOverflowMethod(UILabel::Overflow::ClampContent);
    EXPECT_EQ(l->processedText(), "aaaa");
    EXPECT_FALSE(l->fitsInRect());

    l->SetOverflowMethod(UILabel::Overflow::ResizeHeight);
    EXPECT_EQ(l->height(), 40);
    EXPECT_EQ(l->processedText(), "aaaa\naaaa");

    l->SetOverflowMethod(UILabel::Overflow::ResizeFreely);
    EXPECT_EQ(l->width(), 90);
    EXPECT_EQ(l->height(), 20);
}

TEST_F(UILabelTest, CharacterAndUrlLookupInWorldSpace) {
    auto l = Label(panelGo(), "L", "ab[url=x]cd[/url]", 200, 20);
    l->SetOverflowMethod(UILabel::Overflow::ResizeFreely);
    // With a left pivot, local x 0 is the text's left edge, so local x 5 falls in the first
    // character.
    l->SetRawPivot(UIPivot::Left);
    l->transform()->SetLocalPosition({100, 0, 0});
    auto& t = l->owner()->transformRef();
    // Each character is 10 wide from x 100; the label is centred on y 0.
    EXPECT_EQ(l->GetCharacterIndexAtPosition(t.TransformPoint({5, 0, 0}), true), 0);
    // Local x 25 is in the third printed character, "c". Its raw index is 9: "ab" is 2 and the url
    // tag 7.
    EXPECT_EQ(l->GetCharacterIndexAtPosition(t.TransformPoint({25, 0, 0}), true), 9);
    EXPECT_EQ(l->GetUrlAtPosition(t.TransformPoint({35, 5, 0})), "x");
    EXPECT_EQ(l->GetUrlAtPosition(t.TransformPoint({5, 5, 0})), "");
    // A point far beyond the text gives -1, not the nearest character.
    EXPECT_EQ(l->GetCharacterIndexAtPosition(t.TransformPoint({500, 0, 0}), true), -1);
}
