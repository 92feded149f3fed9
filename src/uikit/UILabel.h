#pragma once
// A text widget. Text keeps its markup (see UITextLayout for the markup and the font metric);
// the label wraps it to its rectangle by its overflow rule:
//   ShrinkContent: wrap to the width; when it does not fit the height, the font size shrinks
//                  one pixel at a time until it does (finalFontSize);
//   ClampContent:  wrap to the width and drop the lines that do not fit the height;
//   ResizeFreely:  no wrapping; the rectangle takes the printed size;
//   ResizeHeight:  wrap to the width; the height takes the printed height.
// The text block sits at the top, middle or bottom of the rectangle as the pivot says.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "uikit/UITextLayout.h"
#include "uikit/UIWidget.h"

class UIFont;

class UILabel : public UIWidget {
public:
    enum class Effect { None = 0, Shadow = 1, Outline = 2, Outline8 = 3 };
    enum class Overflow { ShrinkContent = 0, ClampContent = 1, ResizeFreely = 2, ResizeHeight = 3 };
    enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };
    using Alignment = UITextLayout::Alignment;

    const std::string& text() const { return mText; }
    // Copied into the label's own text, whose room is kept: a text no longer than one shown
    // before takes no allocation.
    void SetText(std::string_view t);

    std::shared_ptr<UIFont> bitmapFont() const { return mFont; }
    void SetBitmapFont(std::shared_ptr<UIFont> f);
    // A dynamic font resource (by name); a label has one or the other.
    std::shared_ptr<UIFont> trueTypeFont() const { return mTrueTypeFont; }
    void SetTrueTypeFont(std::shared_ptr<UIFont> f);
    int fontSize() const { return mFontSize; }
    void SetFontSize(int s);
    FontStyle fontStyle() const { return mFontStyle; }
    void SetFontStyle(FontStyle s);
    Alignment alignment() const { return mAlignment; }
    void SetAlignment(Alignment a);
    bool supportEncoding() const { return mEncoding; }
    void SetSupportEncoding(bool on);
    int maxLineCount() const { return mMaxLineCount; }
    void SetMaxLineCount(int n);
    bool multiLine() const { return mMultiline; }
    void SetMultiLine(bool on);
    Overflow overflowMethod() const { return mOverflow; }
    void SetOverflowMethod(Overflow o);
    int spacingX() const { return mSpacingX; }
    void SetSpacingX(int s);
    int spacingY() const { return mSpacingY; }
    void SetSpacingY(int s);

    Effect effectStyle() const { return mEffectStyle; }
    void SetEffectStyle(Effect e);
    engine::Color effectColor() const { return mEffectColor; }
    void SetEffectColor(engine::Color c) { mEffectColor = c; }
    engine::Vector2 effectDistance() const { return mEffectDistance; }
    void SetEffectDistance(engine::Vector2 d) { mEffectDistance = d; }
    bool applyGradient() const { return mApplyGradient; }
    void SetApplyGradient(bool on) { mApplyGradient = on; }
    engine::Color gradientTop() const { return mGradientTop; }
    void SetGradientTop(engine::Color c) { mGradientTop = c; }
    engine::Color gradientBottom() const { return mGradientBottom; }
    void SetGradientBottom(engine::Color c) { mGradientBottom = c; }

    // Layout results (computed on demand).
    const std::string& processedText();
    engine::Vector2 printedSize();
    int finalFontSize();
    int lineCount();
    // Every printed character with its box in the label's local space (x right, y up: the
    // box runs from (x, y - height) to (x + width, y)).
    std::vector<UIGlyph> glyphs();
    // Room for n laid-out characters, so that texts up to that length lay out without growing.
    void ReserveGlyphs(int n) { layout_.glyphs.reserve(size_t(n > 0 ? n : 0)); }
    // Whether the whole text fits the rectangle at the final size.
    bool fitsInRect();

    // UTF-16 index in the processed text of the character at a world point; with precise
    // false the nearest caret place, else -1 when no character is there.
    int GetCharacterIndexAtPosition(engine::Vector3 worldPos, bool precise);
    // Link under a world point / at a character index ("" when none).
    std::string GetUrlAtPosition(engine::Vector3 worldPos);
    std::string GetUrlAtCharacterIndex(int index);
    // Size of text if this label printed it (its settings, its width when wrapping).
    engine::Vector2 CalculatePrintedSize(const std::string& text);
    // Whether the text would fit the rectangle at the label's own font size.
    bool Wrap(const std::string& text, std::string& finalText, int height);

    // Lays the text out now (resizing the rectangle for the resizing overflow rules).
    void ProcessText();
    void MakePixelPerfect() override;
    void AssumeNaturalSize();

    void MaterialKeyInto(std::string& out) const override;
    bool hasVertices() const override { return !mText.empty(); }
    std::string DumpDetails() const override;
    // The screen dump shows the text as '*' (one per UTF-16 unit): a secret typed into an
    // input (an identity-card number) is seen by the player but never written out.
    bool maskedInDump = false;
    // Who gives a template's label its text, for the panel checks: empty for a static caption
    // (the template's own text), "code" when the code always fills it as its page shows,
    // "optional" when it may stay blank (filled from replies or choices that may be absent).
    // A blank label shows it in the dump, so a forgotten caption and a fill that never came
    // are told apart from a label meant to be empty.
    std::string mFill;
    void Awake() override;
    void OnEnable() override;

    std::string mText;
    std::shared_ptr<UIFont> mFont;
    std::shared_ptr<UIFont> mTrueTypeFont;
    int mFontSize = 16;
    FontStyle mFontStyle = FontStyle::Normal;
    Alignment mAlignment = Alignment::Automatic;
    bool mEncoding = true;
    int mMaxLineCount = 0;
    Effect mEffectStyle = Effect::None;
    engine::Color mEffectColor = engine::Color::black();
    engine::Vector2 mEffectDistance{1, 1};
    Overflow mOverflow = Overflow::ShrinkContent;
    bool mMultiline = true;
    int mSpacingX = 0;
    int mSpacingY = 0;
    bool mApplyGradient = false;
    engine::Color mGradientTop = engine::Color::white();
    engine::Color mGradientBottom{0.7f, 0.7f, 0.7f, 1};

protected:
    void OnSizeChanged() override {
        dirty_ = true;
        // A label that grows in height takes its new height with its new width at once, so that
        // whatever lays rows out after it reads the height its text needs.
        if (mOverflow == Overflow::ResizeHeight && !processing_) ProcessText();
    }

private:
    void Invalidate() {
        dirty_ = true;
        MarkAsChanged();
        ProcessText();
    }
    void EnsureProcessed();
    UITextLayout::Settings MakeSettings(int size) const;
    const UIFont* activeFont() const;
    engine::Vector2 TextOrigin() const;

    bool dirty_ = true;
    bool processing_ = false;
    UITextLayout::Result layout_;
    int finalSize_ = 0;
    // Inputs of the last layout, to see changes made to the fields directly.
    std::string lastText_;
    int lastW_ = -1, lastH_ = -1;
};
