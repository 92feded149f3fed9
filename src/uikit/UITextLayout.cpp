/*
 * Turns label text into positioned glyphs in stages: split it into tags, characters and newlines,
 * mark line breaks, write them into the processed text, cut what exceeds the line limits, then
 * place and align the rest. Character widths follow a fixed rule, and the font adds only its
 * symbol sequences. LayoutInto does the work for Layout, which gives it a new result, and for
 * CalculatePrintedSize, which keeps one per thread. Tokens point into their text by byte offset,
 * so a changed text is tokenized again before placement.
 */
#include "uikit/UITextLayout.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/math/Mathf.h"
#include "uikit/UIFont.h"

using engine::Color;
using engine::Vector2;

namespace {
constexpr size_t kSizingGlyphRoom = 256;

// Decodes one UTF-8 character at pos; invalid bytes read as U+FFFD one byte long.
char32_t DecodeUtf8(std::string_view s, size_t pos, size_t& len) {
    auto b = static_cast<unsigned char>(s[pos]);
    if (b < 0x80) {
        len = 1;
        return b;
    }
    // The lead byte gives the length; a continuation byte gives 0. Failures report a length of 1,
    // so callers that step by len still reach the end.
    int n = (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : (b & 0xF8) == 0xF0 ? 4 : 0;
    if (n == 0 || pos + size_t(n) > s.size()) {
        len = 1;
        return 0xFFFD;
    }
    // The mask keeps the payload bits of the lead byte, 0x1F for two bytes: C3 A9 gives 3, then (3
    // << 6) | 0x29 = 0xE9.
    char32_t c = b & (0x7F >> n);
    for (int i = 1; i < n; ++i) {
        auto cb = static_cast<unsigned char>(s[pos + size_t(i)]);
        if ((cb & 0xC0) != 0x80) {
            len = 1;
            return 0xFFFD;
        }
        c = (c << 6) | (cb & 0x3F);
    }
    len = size_t(n);
    return c;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

constexpr std::string_view kStyleTags[] = {"b", "/b", "i", "/i", "u", "/u", "s", "/s", "sub", "/sub", "sup", "/sup",
                                           "c", "/c", "/url", "-"};
constexpr size_t kMaxTagLength = 1024;

// byte and len locate the token in the text it was read from. zero marks characters without width,
// such as combining marks, which also get no letter spacing.
struct Tok {
    enum Kind { Tag, Char, Newline } kind = Char;
    size_t byte = 0, len = 0;
    float adv = 0;
    bool wide = false, space = false, zero = false;
    std::string_view symbol;  // the font's sprite name; the font outlives the layout
    char32_t ch = 0;
};

// What a layout works with, kept per thread so that laying out a label reuses its room.
struct LayoutScratch {
    std::vector<Tok> toks, placed;
    std::vector<char> breakBefore, replace;
    std::vector<size_t> line, rest;
    std::vector<engine::Color> colors;
    std::vector<std::string_view> urls;
    std::vector<float> widths;
    std::string owned, processed;
};
// The contents last until the next layout on the same thread, so a result must not point into
// them.
LayoutScratch& Scratch() {
    thread_local LayoutScratch s;
    return s;
}

// Tokens cover the text without gaps, which lets LayoutInto rebuild it by appending their ranges.
// Tags are tested first, so no symbol is matched at the start of one; with encoding off they
// become plain characters.
void Tokenize(std::string_view text, const UITextLayout::Settings& s, std::vector<Tok>& out, std::string& owned) {
    out.clear();
    out.reserve(text.size());
    const bool symbols = s.font && !s.font->symbols.empty();
    if (symbols) owned.assign(text);
    for (size_t pos = 0; pos < text.size();) {
        Tok t;
        t.byte = pos;
        if (s.encoding && text[pos] == '[') {
            size_t n = UITextLayout::ParseSymbolLength(text, pos);
            if (n) {
                t.kind = Tok::Tag;
                t.len = n;
                out.push_back(t);
                pos += n;
                continue;
            }
        }
        if (text[pos] == '\n') {
            t.kind = Tok::Newline;
            t.len = 1;
            t.ch = '\n';
            out.push_back(t);
            ++pos;
            continue;
        }
        if (symbols) {
            if (const UIFont::Symbol* sym = s.font->MatchSymbol(owned, pos)) {
                t.len = sym->sequence.size();
                // Scales the advance from the font's default size: 30 at default size 20 becomes
                // 36 at size 24. Without an advance the symbol is as wide as the font size.
                t.adv = sym->advance > 0 ? float(sym->advance) * float(s.fontSize) / float(s.font->defaultSize)
                                         : float(s.fontSize);
                t.symbol = sym->spriteName;
                size_t l;
                t.ch = DecodeUtf8(text, pos, l);
                out.push_back(t);
                pos += t.len;
                continue;
            }
        }
        size_t l;
        t.ch = DecodeUtf8(text, pos, l);
        t.len = l;
        t.adv = UITextLayout::Advance(t.ch, s.fontSize);
        t.wide = UITextLayout::IsWide(t.ch);
        t.space = t.ch == ' ';
        t.zero = t.adv == 0 && t.ch != '\t';
        out.push_back(t);
        pos += l;
    }
}

// Characters from U+10000 up take a surrogate pair in UTF-16.
int Utf16Units(char32_t c) { return c >= 0x10000 ? 2 : 1; }
}  // namespace

bool UITextLayout::IsHex(std::string_view s) {
    for (char c : s)
        if (HexDigit(c) < 0) return false;
    return !s.empty();
}

// Needs at least six hex digits and does not check them; LayoutInto tests the length and IsHex
// first. FF8000 gives 1, 128 / 255 and 0, with alpha 1.
Color UITextLayout::ParseColor24(std::string_view h) {
    auto byte = [&](size_t i) { return float(HexDigit(h[i]) * 16 + HexDigit(h[i + 1])) / 255.0f; };
    return Color(byte(0), byte(2), byte(4), 1);
}

Color UITextLayout::ParseColor32(std::string_view h) {
    auto byte = [&](size_t i) { return float(HexDigit(h[i]) * 16 + HexDigit(h[i + 1])) / 255.0f; };
    return Color(byte(0), byte(2), byte(4), byte(6));
}

// Alpha is dropped. Channels are clamped and rounded: 0.5 gives 127.5, then 128, written as 80.
std::string UITextLayout::EncodeColor24(Color c) {
    auto b = [](float v) { return int(std::lround(engine::Mathf::Clamp01(v) * 255.0f)); };
    return fmt::format("{:02X}{:02X}{:02X}", b(c.r), b(c.g), b(c.b));
}

// Returns the tag's length with both brackets, or 0 when the text at pos is to be printed as it
// stands: [FF0000] gives 8, while [1] and [url=] give 0. The tag ends at the first closing
// bracket, so a url cannot contain one.
size_t UITextLayout::ParseSymbolLength(std::string_view text, size_t pos) {
    if (pos >= text.size() || text[pos] != '[') return 0;
    size_t close = text.find(']', pos + 1);
    if (close == std::string_view::npos || close - pos > kMaxTagLength) return 0;
    std::string_view in = text.substr(pos + 1, close - pos - 1);
    size_t n = close - pos + 1;
    if ((in.size() == 6 || in.size() == 8) && IsHex(in)) return n;
    for (auto t : kStyleTags)
        if (in == t) return n;
    if (in.size() > 4 && in.substr(0, 4) == "url=") return n;
    return 0;
}

std::string UITextLayout::StripSymbols(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        if (size_t n = ParseSymbolLength(text, i)) {
            i += n;
            continue;
        }
        // Copying single bytes keeps UTF-8 intact, because an opening bracket never occurs inside
        // a multi-byte character.
        out.push_back(text[i++]);
    }
    return out;
}

// Covers the East Asian blocks, fullwidth forms and everything from U+1F000 up, emoji included.
// Wrapping may also break a line next to such a character.
bool UITextLayout::IsWide(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6) || c >= 0x1F000;
}

// Combining marks, zero-width characters and variation selectors take no room. At size 24 a letter
// is 12 wide, a wide character 24 and a tab 48.
float UITextLayout::Advance(char32_t c, int size) {
    if ((c >= 0x0300 && c <= 0x036F) || (c >= 0x200B && c <= 0x200F) || (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF)
        return 0;
    if (c == '\t') return 2.0f * float(size);
    return IsWide(c) ? float(size) : float(size) * 0.5f;
}

int UITextLayout::Utf16Length(std::string_view s) {
    int n = 0;
    for (size_t i = 0; i < s.size();) {
        size_t l;
        char32_t c = DecodeUtf8(s, i, l);
        n += Utf16Units(c);
        i += l;
    }
    return n;
}

UITextLayout::Result UITextLayout::Layout(std::string_view text, const Settings& s) {
    Result r;
    LayoutInto(text, s, r);
    return r;
}

// Overwrites the whole result but reuses its buffers, so repeated layouts into one result allocate
// little. The glyphs copy their texts and do not depend on the input afterwards.
void UITextLayout::LayoutInto(std::string_view text, const Settings& s, Result& r) {
    LayoutScratch& x = Scratch();
    // The text may be the result's own processed text: read it from the scratch copy then.
    if (!r.processed.empty() && text.data() >= r.processed.data() &&
        text.data() < r.processed.data() + r.processed.size()) {
        // The copy moves on to x.processed because Tokenize overwrites x.owned, and r.processed is
        // cleared while the input is still being read.
        x.owned.assign(text);
        std::swap(x.owned, x.processed);
        text = x.processed;
    }
    r.fits = true;
    r.printedSize = {};
    r.lines = 0;
    const int S = std::max(1, s.fontSize);
    std::vector<Tok>& toks = x.toks;
    Tokenize(text, s, toks, x.owned);

    // Wrapping: mark breaks. breakBefore[i]: a line break goes in before token i;
    // replace[i]: the space token i becomes the line break.
    std::vector<char>& breakBefore = x.breakBefore;
    std::vector<char>& replace = x.replace;
    breakBefore.assign(toks.size() + 1, 0);
    replace.assign(toks.size(), 0);
    if (s.maxWidth > 0) {
        std::vector<size_t>& line = x.line;  // printed tokens of the current line
        line.clear();
        float w = 0;
        auto widthOf = [&](const std::vector<size_t>& v) {
            float x = 0;
            int n = 0;
            for (size_t k : v) {
                if (toks[k].zero) continue;
                // Spacing goes between glyphs and not before the first, as in the running width
                // below.
                x += (n++ ? float(s.spacingX) : 0.0f) + toks[k].adv;
            }
            return x;
        };
        for (size_t i = 0; i < toks.size(); ++i) {
            Tok& t = toks[i];
            if (t.kind == Tok::Tag) continue;
            if (t.kind == Tok::Newline) {
                line.clear();
                w = 0;
                continue;
            }
            if (t.zero) {
                line.push_back(i);
                continue;
            }
            // The small tolerance keeps rounding errors from breaking a line that is just full: at
            // size 20 and width 60 six letters of 10 fit and the seventh breaks. A glyph wider
            // than the limit stays when its line is empty, since a break would not help it.
            float nw = w + (line.empty() ? 0.0f : float(s.spacingX)) + t.adv;
            if (nw > s.maxWidth + 0.001f && !line.empty()) {
                // The overflowing space turns into the break, so the next line does not start with
                // it.
                if (t.space) {
                    replace[i] = 1;
                    line.clear();
                    w = 0;
                    continue;
                }
                // Last place to break in this line: after a space or around a wide character.
                size_t cut = SIZE_MAX;  // index in line where the new line starts
                bool atSpace = false;
                // Searches backwards, so the latest possible break wins and the line stays as full
                // as it can. A cut equal to line.size() means a break right before t.
                for (size_t k = line.size(); k-- > 0;) {
                    const Tok& lt = toks[line[k]];
                    if (lt.space) {
                        cut = k;
                        atSpace = true;
                        break;
                    }
                    if (lt.wide || t.wide) {
                        cut = k + 1;
                        break;
                    }
                    if (k > 0 && toks[line[k - 1]].wide) {
                        cut = k;
                        break;
                    }
                }
                std::vector<size_t>& rest = x.rest;
                rest.clear();
                if (cut != SIZE_MAX && !(cut == 0 && !atSpace)) {
                    if (atSpace) {
                        // With room for 8 letters, "hello world" overflows at the r: the space
                        // becomes the break, "wo" moves to the new line and the r follows it.
                        replace[line[cut]] = 1;
                        rest.assign(line.begin() + long(cut) + 1, line.end());
                    } else if (cut < line.size()) {
                        breakBefore[line[cut]] = 1;
                        rest.assign(line.begin() + long(cut), line.end());
                    } else {
                        breakBefore[i] = 1;
                    }
                } else {
                    // A word without a place to break is split right before the glyph that
                    // overflows.
                    breakBefore[i] = 1;
                }
                line.swap(rest);
                w = widthOf(line);
                nw = w + (line.empty() ? 0.0f : float(s.spacingX)) + t.adv;
            }
            line.push_back(i);
            w = nw;
        }
    }

    // Processed text with the breaks in.
    bool broken = false;
    for (size_t i = 0; i < toks.size() && !broken; ++i) broken = breakBefore[i] || replace[i];
    std::string& processed = r.processed;
    processed.clear();
    if (!broken) {
        processed.assign(text);
    } else {
        processed.reserve(text.size() + 8);
        for (size_t i = 0; i < toks.size(); ++i) {
            // An inserted break adds a byte, while a replaced space keeps the length. Tags stay
            // where they were among the characters.
            if (breakBefore[i]) processed.push_back('\n');
            if (toks[i].kind == Tok::Char && replace[i]) {
                processed.push_back('\n');
                continue;
            }
            processed.append(text.substr(toks[i].byte, toks[i].len));
        }
    }

    // Line limits cut the text at the start of the first line that does not fit.
    int allowed = s.maxLines > 0 ? s.maxLines : INT32_MAX;
    if (s.maxHeight > 0) {
        // n lines need n * S + (n - 1) * spacingY, so one spacing is added before dividing: height
        // 68 with S 20 and spacing 4 gives 72 / 24 = 3 lines.
        int byHeight = int(std::floor((s.maxHeight + float(s.spacingY)) / float(S + s.spacingY) + 0.001f));
        allowed = std::min(allowed, std::max(0, byHeight));
    }
    if (!processed.empty()) {
        int line = 0;
        for (size_t i = 0; i < processed.size(); ++i) {
            if (processed[i] != '\n') continue;
            // With 3 lines allowed the cut falls at the third newline, which is dropped too. A
            // trailing newline counts as well: with one line allowed, text that ends in a newline
            // does not fit.
            if (++line >= allowed) {
                processed.resize(i);
                r.fits = false;
                break;
            }
        }
        // The loop cuts only at newlines and would leave the first line, so a limit of zero clears
        // the text here.
        if (allowed == 0) {
            processed.clear();
            r.fits = false;
        }
    }

    // Placement over the processed text (the same tokens when nothing was broken or cut).
    const std::vector<Tok>* placed = &toks;
    if (broken || !r.fits) {
        Tokenize(processed, s, x.placed, x.owned);
        placed = &x.placed;
    }
    std::vector<Color>& colors = x.colors;
    // The tint stays at the bottom of the stack, so colors.back() is valid even after surplus [-]
    // tags. Colours nest: after [FF0000]a[00FF00]b[-] the text is red again.
    colors.assign(1, s.tint);
    std::vector<std::string_view>& urls = x.urls;
    urls.clear();
    bool bold = false, italic = false, under = false, strike = false;
    int index16 = 0, line = 0, printedInLine = 0;
    float penX = 0;
    std::vector<float>& widths = r.lineWidths;
    widths.assign(1, 0.0f);
    // Glyphs are written over the previous layout's, so that their texts keep their room.
    size_t glyphCount = 0;
    for (const Tok& t : *placed) {
        std::string_view src = std::string_view(processed).substr(t.byte, t.len);
        if (t.kind == Tok::Tag) {
            std::string_view in = src.substr(1, src.size() - 2);
            if (in == "-") {
                if (colors.size() > 1) colors.pop_back();
            } else if (in.size() == 6 && IsHex(in)) {
                colors.push_back(ParseColor24(in) * s.tint);
            } else if (in.size() == 8 && IsHex(in)) {
                colors.push_back(ParseColor32(in) * s.tint);
            } else if (in == "b") bold = true;
            else if (in == "/b") bold = false;
            else if (in == "i") italic = true;
            else if (in == "/i") italic = false;
            else if (in == "u") under = true;
            else if (in == "/u") under = false;
            else if (in == "s") strike = true;
            else if (in == "/s") strike = false;
            else if (in == "/url") {
                if (!urls.empty()) urls.pop_back();
            } else if (in.substr(0, 4) == "url=") urls.emplace_back(in.substr(4));
            index16 += int(t.len);  // tags are ASCII unless a url holds more
            if (in.substr(0, 4) == "url=") index16 += Utf16Length(src) - int(t.len);
            continue;
        }
        if (t.kind == Tok::Newline) {
            ++line;
            penX = 0;
            printedInLine = 0;
            widths.push_back(0);
            index16 += 1;
            continue;
        }
        if (glyphCount == r.glyphs.size()) r.glyphs.emplace_back();
        UIGlyph& g = r.glyphs[glyphCount++];
        // Counts UTF-16 units of the processed text, tags and newlines included: in "[b]A" the A
        // has index 3.
        g.index = index16;
        g.length = t.symbol.empty() ? Utf16Units(t.ch) : Utf16Length(src);
        g.ch = t.ch;
        g.line = line;
        // Same spacing rule as in the wrapping, so both arrive at the same line widths.
        if (!t.zero && printedInLine > 0) penX += float(s.spacingX);
        g.x = penX;
        g.y = float(line) * float(S + s.spacingY);
        g.width = t.adv;
        g.height = float(S);
        g.color = colors.back();
        g.underline = under;
        g.strike = strike;
        g.bold = bold;
        g.italic = italic;
        if (urls.empty())
            g.url.clear();
        else
            g.url.assign(urls.back());
        g.symbolSprite.assign(t.symbol);
        penX += t.adv;
        if (!t.zero) ++printedInLine;
        widths.back() = penX;
        index16 += g.length;
    }
    // Drops glyphs left over from a longer earlier layout.
    r.glyphs.resize(glyphCount);
    // Text made only of tags still counts as one line; empty text has no lines and a zero size.
    r.lines = processed.empty() ? 0 : line + 1;
    if (r.lines == 0) widths.clear();
    float maxW = 0;
    for (float w : widths) maxW = std::max(maxW, w);
    r.printedSize = r.lines ? Vector2(maxW, float(r.lines * S + (r.lines - 1) * s.spacingY)) : Vector2();
    // Lines align within alignWidth, else the wrap width, else the widest line. A centred line of
    // 50 in 101 moves by floor(25.5) = 25, so its offset stays whole; a right-aligned one moves by
    // 51.
    float ref = s.alignWidth > 0 ? s.alignWidth : (s.maxWidth > 0 ? s.maxWidth : maxW);
    if (s.alignment == Alignment::Center || s.alignment == Alignment::Right) {
        for (UIGlyph& g : r.glyphs) {
            float lw = widths[size_t(g.line)];
            float off = s.alignment == Alignment::Center ? std::floor((ref - lw) * 0.5f) : ref - lw;
            g.x += off;
        }
    }
    // The cut text was everything the limits allowed.
}

Vector2 UITextLayout::CalculatePrintedSize(std::string_view text, const Settings& s) {
    // Room for the longest texts measured (labels, plates), so that measuring never grows it.
    thread_local Result sizing = [] {
        Result r;
        r.glyphs.reserve(kSizingGlyphRoom);
        return r;
    }();
    // Runs the full layout, so the size is that of the wrapped and cut text.
    LayoutInto(text, s, sizing);
    return sizing.printedSize;
}
