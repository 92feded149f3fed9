#pragma once
// Label text layout with a deterministic font metric, so that sizes, wrapping and character
// positions are computable without a renderer.
//
// Metric, for a final font size S (pixels):
//   - wide characters (CJK ideographs and punctuation, kana, hangul, full-width forms,
//     emoji and other code points from U+1F000): advance S;
//   - zero-width characters (combining marks U+0300-036F, U+200B-200F, U+FE00-FE0F, U+FEFF):
//     advance 0;
//   - a tab: advance 2 S; every other character (ASCII included): advance S / 2;
//   - a symbol of a bitmap font (longest matching sequence): its advance x S / font size,
//     or S when it gives none;
//   - spacingX pixels between two printed characters of a line, none after the last;
//   - every line is S high; lines are S + spacingY apart.
// Printed size: the widest line by the sum above, by lines x S + (lines - 1) x spacingY.
//
// Wrapping (when a width limit is given): a line breaks at the last space that lets it fit
// (the space is dropped), else before or after a wide character, else before the character
// that does not fit; "\n" always breaks. Markup takes no room: "[RRGGBB]", "[RRGGBBAA]" push a
// colour, "[-]" pops it; "[b]", "[i]", "[u]", "[s]", "[sub]", "[sup]", "[c]" and their closing
// forms, "[url=...]" and "[/url]" switch styles and links. Anything else in brackets is text.
//
// Character indices count UTF-16 units of the processed text (markup included), as the game's
// strings do.
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

class UIFont;

struct UIGlyph {
    int index = 0;   // UTF-16 index of the character in the processed text
    int length = 1;  // UTF-16 units it spans (a symbol spans its whole sequence)
    char32_t ch = 0;
    int line = 0;
    // Box in text space: x from the line's left edge after alignment, y downwards from the
    // top of the text (top edge -y, bottom edge -y - h in local terms).
    float x = 0, y = 0, width = 0, height = 0;
    engine::Color color = engine::Color::white();
    bool underline = false;
    bool strike = false;
    bool bold = false;
    bool italic = false;
    std::string url;
    std::string symbolSprite;  // bitmap-font symbol drawn here ("" for ordinary characters)
};

class UITextLayout {
public:
    enum class Alignment { Automatic = 0, Left = 1, Center = 2, Right = 3, Justified = 4 };

    struct Settings {
        int fontSize = 20;
        const UIFont* font = nullptr;  // symbols come from it
        int spacingX = 0;
        int spacingY = 0;
        bool encoding = true;
        float maxWidth = 0;   // 0: no wrapping by width
        float maxHeight = 0;  // 0: no limit
        int maxLines = 0;     // 0: no limit
        Alignment alignment = Alignment::Left;
        float alignWidth = 0;  // width lines are aligned within (0: the wrap width, else the widest line)
        engine::Color tint = engine::Color::white();
    };

    struct Result {
        std::string processed;  // text with the inserted line breaks (markup kept)
        bool fits = true;       // everything placed within the limits
        engine::Vector2 printedSize;
        int lines = 0;
        std::vector<UIGlyph> glyphs;
        std::vector<float> lineWidths;
    };

    // Wraps and places text; with a height or line limit the text that does not fit is cut
    // (fits = false).
    static Result Layout(std::string_view text, const Settings& s);
    // The same into an earlier result, reusing its room (a label's relayout allocates nothing
    // once its text has been laid out at that length before).
    static void LayoutInto(std::string_view text, const Settings& s, Result& into);
    // Printed size only (no wrapping limit applies unless given).
    static engine::Vector2 CalculatePrintedSize(std::string_view text, const Settings& s);

    // The text without markup.
    static std::string StripSymbols(std::string_view text);
    // Length of a markup tag starting at pos (0 when none is there).
    static size_t ParseSymbolLength(std::string_view text, size_t pos);
    static engine::Color ParseColor24(std::string_view hex6);
    static engine::Color ParseColor32(std::string_view hex8);
    static std::string EncodeColor24(engine::Color c);
    static bool IsHex(std::string_view s);

    // Advance of one character at size S (0 for zero-width characters).
    static float Advance(char32_t c, int size);
    static bool IsWide(char32_t c);
    // UTF-16 units in a UTF-8 text.
    static int Utf16Length(std::string_view utf8);
};
