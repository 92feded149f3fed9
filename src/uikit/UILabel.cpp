/*
 * Turns a label's text and settings into a cached glyph layout and, under the resizing overflow
 * rules, fits the rectangle to it. The setters here mark the layout stale and redo it at once
 * through Invalidate. ProcessText is the step that fills layout_ and finalSize_; the layout
 * queries go through EnsureProcessed first, so they also see text or size written straight into
 * the fields. Measuring and trial wrapping work on results of their own and leave the cache alone.
 */
#include "uikit/UILabel.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/dump/DumpWriter.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "uikit/UIFont.h"
#include "uikit/UIMath.h"
#include "uikit/UITextLayout.h"

using namespace engine;

CORV_TYPE(UILabel, UIWidget, Field("mText", &UILabel::mText), Field("mFont", &UILabel::mFont),
          Field("mTrueTypeFont", &UILabel::mTrueTypeFont), Field("mFontSize", &UILabel::mFontSize),
          Field("mFontStyle", &UILabel::mFontStyle), Field("mAlignment", &UILabel::mAlignment),
          Field("mEncoding", &UILabel::mEncoding), Field("mMaxLineCount", &UILabel::mMaxLineCount),
          Field("mEffectStyle", &UILabel::mEffectStyle), Field("mEffectColor", &UILabel::mEffectColor),
          Field("mEffectDistance", &UILabel::mEffectDistance), Field("mOverflow", &UILabel::mOverflow),
          Field("mMultiline", &UILabel::mMultiline), Field("mSpacingX", &UILabel::mSpacingX),
          Field("mSpacingY", &UILabel::mSpacingY), Field("mApplyGradient", &UILabel::mApplyGradient),
          Field("mGradientTop", &UILabel::mGradientTop), Field("mGradientBottom", &UILabel::mGradientBottom),
          Field("mFill", &UILabel::mFill));

// An equal text returns before any work, so a caller may set the same text repeatedly at the cost
// of a comparison.
void UILabel::SetText(std::string_view t) {
    if (t == mText) return;
    mText.assign(t);
    Invalidate();
}

// A font set here drops the TrueType one, which keeps a label to one font. Passing null clears
// this font and leaves the other in place.
void UILabel::SetBitmapFont(std::shared_ptr<UIFont> f) {
    if (f == mFont) return;
    mFont = std::move(f);
    if (mFont) mTrueTypeFont.reset();
    Invalidate();
}

void UILabel::SetTrueTypeFont(std::shared_ptr<UIFont> f) {
    if (f == mTrueTypeFont) return;
    mTrueTypeFont = std::move(f);
    if (mTrueTypeFont) mFont.reset();
    Invalidate();
}

// Each use defines one setter that does nothing for an equal value and otherwise lays the label
// out again. The parameter takes the field's own type, so the declaration in the header has to
// match that type.
#define UILABEL_SETTER(Name, member)  \
    void UILabel::Name(decltype(member) v) { \
        if (v == member) return;      \
        member = v;                   \
        Invalidate();                 \
    }
UILABEL_SETTER(SetFontSize, mFontSize)
UILABEL_SETTER(SetFontStyle, mFontStyle)
UILABEL_SETTER(SetAlignment, mAlignment)
UILABEL_SETTER(SetSupportEncoding, mEncoding)
UILABEL_SETTER(SetMaxLineCount, mMaxLineCount)
UILABEL_SETTER(SetMultiLine, mMultiline)
UILABEL_SETTER(SetOverflowMethod, mOverflow)
UILABEL_SETTER(SetSpacingX, mSpacingX)
UILABEL_SETTER(SetSpacingY, mSpacingY)
UILABEL_SETTER(SetEffectStyle, mEffectStyle)
#undef UILABEL_SETTER

const UIFont* UILabel::activeFont() const { return mFont ? mFont.get() : mTrueTypeFont.get(); }

// Gathers the settings shared by layout and measuring. The width and height limits are left to the
// caller, because they differ by overflow rule. A single-line label asks for one line whatever
// mMaxLineCount says.
UITextLayout::Settings UILabel::MakeSettings(int size) const {
    UITextLayout::Settings s;
    s.fontSize = size;
    s.font = activeFont();
    s.spacingX = mSpacingX;
    s.spacingY = mSpacingY;
    s.encoding = mEncoding;
    s.maxLines = mMultiline ? mMaxLineCount : 1;
    Alignment a = mAlignment;
    // Automatic alignment follows the pivot: an x of 0 gives Left, 0.5 gives Center and 1 gives
    // Right.
    if (a == Alignment::Automatic) {
        float px = pivotOffset().x;
        a = px < 0.25f ? Alignment::Left : (px > 0.75f ? Alignment::Right : Alignment::Center);
    }
    s.alignment = a;
    // A freely resizing label gets its width from the text, so there is no width to align to yet.
    if (mOverflow != Overflow::ResizeFreely) s.alignWidth = float(mWidth);
    return s;
}

void UILabel::ProcessText() {
    // Resizing below can come back through OnSizeChanged, which lays a ResizeHeight label out
    // again. This flag stops that recursion.
    if (processing_) return;
    processing_ = true;
    // A font size of zero or less falls back to the font's default size, or to 16 without a font.
    int size = mFontSize > 0 ? mFontSize : (activeFont() ? activeFont()->defaultSize : 16);
    UITextLayout::Settings s = MakeSettings(size);
    switch (mOverflow) {
        case Overflow::ResizeFreely: {
            UITextLayout::LayoutInto(mText, s, layout_);
            finalSize_ = size;
            int w = int(std::ceil(layout_.printedSize.x)), h = int(std::ceil(layout_.printedSize.y));
            SetDimensions(std::max(w, 2), std::max(h, 2));
            break;
        }
        case Overflow::ResizeHeight: {
            s.maxWidth = float(mWidth);
            UITextLayout::LayoutInto(mText, s, layout_);
            finalSize_ = size;
            SetHeight(std::max(int(std::ceil(layout_.printedSize.y)), 2));
            break;
        }
        case Overflow::ClampContent: {
            s.maxWidth = mMultiline ? float(mWidth) : 0;
            s.maxHeight = float(mHeight);
            UITextLayout::LayoutInto(mText, s, layout_);
            finalSize_ = size;
            break;
        }
        case Overflow::ShrinkContent: {
            // Tries sizes downward until one fits: from 20, a text that first fits at 17 takes
            // four layouts and leaves finalSize_ at 17. If none fits, the layout at size 1 stands.
            // The width is tested apart from fits because a single-line label gives the layout no
            // width limit.
            for (int sz = size; sz >= 1; --sz) {
                s.fontSize = sz;
                s.maxWidth = mMultiline ? float(mWidth) : 0;
                s.maxHeight = float(mHeight);
                UITextLayout::LayoutInto(mText, s, layout_);
                finalSize_ = sz;
                if (layout_.fits && layout_.printedSize.x <= float(mWidth) + 0.001f) break;
            }
            break;
        }
    }
    // Recorded after the resizing above, and dirty_ is cleared last, so the label's own change of
    // size does not look like a new change to EnsureProcessed.
    lastText_ = mText;
    lastW_ = mWidth;
    lastH_ = mHeight;
    dirty_ = false;
    processing_ = false;
}

// Text, width and height are compared with the last layout. Other fields written directly, such as
// mFontSize, are not noticed here; change them through their setters.
void UILabel::EnsureProcessed() {
    if (dirty_ || lastText_ != mText || lastW_ != mWidth || lastH_ != mHeight) ProcessText();
}

const std::string& UILabel::processedText() {
    EnsureProcessed();
    return layout_.processed;
}

Vector2 UILabel::printedSize() {
    EnsureProcessed();
    return layout_.printedSize;
}

int UILabel::finalFontSize() {
    EnsureProcessed();
    return finalSize_;
}

int UILabel::lineCount() {
    EnsureProcessed();
    return layout_.lines;
}

bool UILabel::fitsInRect() {
    EnsureProcessed();
    return layout_.fits && layout_.printedSize.x <= float(mWidth) + 0.001f &&
           layout_.printedSize.y <= float(mHeight) + 0.001f;
}

// Finds the top left corner of the text block in local space. With a centred pivot, a 200 by 100
// rectangle and text 40 high: left is -100, top is 50, the spare 60 is halved to 30, and the block
// starts at (-100, 20).
Vector2 UILabel::TextOrigin() const {
    Vector2 po = pivotOffset();
    float left = -po.x * float(mWidth);
    float top = (1.0f - po.y) * float(mHeight);
    float spare = float(mHeight) - layout_.printedSize.y;
    float vOff = std::floor(spare * (1.0f - po.y));
    if (mOverflow == Overflow::ResizeFreely || mOverflow == Overflow::ResizeHeight) vOff = 0;
    return Vector2(left, top - vOff);
}

// The layout counts y downward from the block's top while local space counts it upward, hence the
// subtraction. The shift is made on a copy, so the cached glyphs stay in layout space.
std::vector<UIGlyph> UILabel::glyphs() {
    EnsureProcessed();
    std::vector<UIGlyph> out = layout_.glyphs;
    Vector2 o = TextOrigin();
    for (UIGlyph& g : out) {
        g.x += o.x;
        g.y = o.y - g.y;
    }
    return out;
}

// Looks first for a glyph box that holds the point. Failing that, precise gives -1, and otherwise
// the search settles on the line whose glyph middles are nearest, then on the nearest glyph edge
// along it.
int UILabel::GetCharacterIndexAtPosition(Vector3 worldPos, bool precise) {
    Vector3 p = owner()->transformRef().InverseTransformPoint(worldPos);
    auto gs = glyphs();
    if (gs.empty()) return precise ? -1 : 0;
    for (const UIGlyph& g : gs)
        if (p.x >= g.x && p.x < g.x + std::max(g.width, 0.001f) && p.y <= g.y && p.y > g.y - g.height) return g.index;
    if (precise) return -1;
    // Nearest line, then nearest caret place on it.
    float bestDy = std::numeric_limits<float>::max();
    int line = 0;
    for (const UIGlyph& g : gs) {
        float cy = g.y - g.height * 0.5f;
        float dy = std::fabs(p.y - cy);
        if (dy < bestDy) {
            bestDy = dy;
            line = g.line;
        }
    }
    // A left edge stands for the place before a character, a right edge for the place after it.
    // For a glyph at x 10, width 8, index 4 and length 2, a point at x 17 is nearer the right edge
    // and gives 6.
    int best = 0;
    float bestDx = std::numeric_limits<float>::max();
    for (const UIGlyph& g : gs) {
        if (g.line != line) continue;
        float dl = std::fabs(p.x - g.x), dr = std::fabs(p.x - (g.x + g.width));
        if (dl < bestDx) {
            bestDx = dl;
            best = g.index;
        }
        if (dr < bestDx) {
            bestDx = dr;
            best = g.index + g.length;
        }
    }
    return best;
}

std::string UILabel::GetUrlAtPosition(Vector3 worldPos) {
    int i = GetCharacterIndexAtPosition(worldPos, true);
    return i < 0 ? std::string() : GetUrlAtCharacterIndex(i);
}

// Matches the whole range of units a glyph covers, so an index inside a two-unit character still
// finds its link.
std::string UILabel::GetUrlAtCharacterIndex(int index) {
    EnsureProcessed();
    for (const UIGlyph& g : layout_.glyphs)
        if (index >= g.index && index < g.index + g.length) return g.url;
    return {};
}

// Measures at mFontSize, not at the size a shrinking label ended up with.
Vector2 UILabel::CalculatePrintedSize(const std::string& text) {
    UITextLayout::Settings s = MakeSettings(mFontSize);
    if (mOverflow != Overflow::ResizeFreely && mMultiline) s.maxWidth = float(mWidth);
    return UITextLayout::CalculatePrintedSize(text, s);
}

// Wraps to the label's width but to the height passed in. finalText is filled even when the result
// is false.
bool UILabel::Wrap(const std::string& text, std::string& finalText, int height) {
    UITextLayout::Settings s = MakeSettings(mFontSize);
    s.maxWidth = float(mWidth);
    s.maxHeight = float(height);
    auto r = UITextLayout::Layout(text, s);
    finalText = r.processed;
    return r.fits;
}

void UILabel::MakePixelPerfect() {
    UIWidget::MakePixelPerfect();
    AssumeNaturalSize();
}

// Measures without setting a wrap width, then widens a fixed rectangle where needed: 100 by 20
// with text of 130 by 18 becomes 130 by 20. The resizing rules skip this and take their size from
// ProcessText.
void UILabel::AssumeNaturalSize() {
    if (mOverflow != Overflow::ResizeFreely && mOverflow != Overflow::ResizeHeight) {
        UITextLayout::Settings s = MakeSettings(mFontSize);
        Vector2 sz = UITextLayout::CalculatePrintedSize(mText, s);
        if (mOverflow == Overflow::ClampContent || mOverflow == Overflow::ShrinkContent) {
            // A fixed rectangle only grows to show its text at full size.
            SetDimensions(std::max(mWidth, int(std::ceil(sz.x))), std::max(mHeight, int(std::ceil(sz.y))));
        }
    }
    ProcessText();
}

void UILabel::MaterialKeyInto(std::string& out) const {
    if (const UIFont* f = activeFont()) {
        f->MaterialKeyInto(out);
        return;
    }
    out.assign("font:");
}

// The masked case has to come first, since the later branches write mText out.
std::string UILabel::DumpDetails() const {
    if (maskedInDump) return "label " + DumpWriter::Quote(std::string(size_t(UITextLayout::Utf16Length(mText)), '*'));
    // A label that shows nothing (no text, or only markup such as a colour prefix before an
    // empty list) names who should have filled it.
    if (!mFill.empty() && UITextLayout::StripSymbols(mText).empty())
        return "label " + DumpWriter::Quote(mText) + " fill=" + mFill;
    // A font's symbols draw pictures (digits of a combat power): beside the text, what the
    // player reads.
    if (const UIFont* f = activeFont(); f && !f->symbols.empty()) {
        int matched = 0;
        std::string shown = f->ReadSymbols(mText, mEncoding, &matched);
        if (matched > 0) return "label " + DumpWriter::Quote(mText) + " reads " + DumpWriter::Quote(shown);
    }
    return "label " + DumpWriter::Quote(mText);
}

// Forces a layout even if text and size happen to match the last record.
void UILabel::Awake() { dirty_ = true; }

void UILabel::OnEnable() {
    UIWidget::OnEnable();
    EnsureProcessed();
}
