// Label styles by name and the presets.
#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/object/RuntimeFixture.h"
#include "common/WidgetServices.h"
#include "ui/FontParm.h"
#include "ui/UIUtility.h"
#include "ui/utility/UIConst.h"
#include "uikit/UILabel.h"

namespace {

// Splits 0xRRGGBB into channels of 0 to 1 with full alpha; 0xC26830 gives 194, 104 and 48, each
// divided by 255.
engine::Color Rgb(uint32_t v) {
    return engine::Color(float((v >> 16) & 0xFF) / 255.0f, float((v >> 8) & 0xFF) / 255.0f, float(v & 0xFF) / 255.0f, 1);
}
// Alpha is not compared, so a check with this helper says nothing about transparency.
void ExpectColour(engine::Color c, uint32_t rgb) {
    const engine::Color e = Rgb(rgb);
    EXPECT_FLOAT_EQ(c.r, e.r);
    EXPECT_FLOAT_EQ(c.g, e.g);
    EXPECT_FLOAT_EQ(c.b, e.b);
}

class StylesTest : public ::testing::Test {
protected:
    engine::testing::RuntimeFixture runtime_;
    // The label is used after the local handle has gone out of scope, so it relies on the object
    // being kept alive by something other than that handle.
    UILabel& NewLabel() {
        auto go = engine::GameObject::Create("lab");
        return *go->AddComponent<UILabel>();
    }
};

TEST_F(StylesTest, NamedStylesAnyCase) {
    struct Case {
        const char* style;
        uint32_t text;
        bool outline;
        uint32_t outlineColour;
        bool gradient;
    };
    // The two spellings of a14 carry the same expectations, which pins the lookup as independent
    // of case.
    const Case cases[] = {
        {"A14", 0xFFFFFF, true, 0xC26830, true}, {"a14", 0xFFFFFF, true, 0xC26830, true},
        {"a2", 0x5C54D1, true, 0xFFFFFF, false}, {"c17", 0xE74444, false, 0, false},
        {"m16", 0x5C8EB3, false, 0, false},      {"bluebtn", 0xFFFFFF, true, 0x0B67CF, false},
        {"a7", 0xFFFFFF, true, 0x235B82, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        UILabel& lab = NewLabel();
        // Starting from a shadow shows that a style without an outline really switches the effect
        // off, instead of finding it off by default.
        lab.SetEffectStyle(UILabel::Effect::Shadow);
        UIUtility::ChangeFontStyle(lab, c.style);
        ExpectColour(lab.color(), c.text);
        EXPECT_EQ(lab.effectStyle(), c.outline ? UILabel::Effect::Outline8 : UILabel::Effect::None);
        // The outline colour is compared only when the style draws one; for the others the table's
        // 0 is a filler.
        if (c.outline) ExpectColour(lab.effectColor(), c.outlineColour);
        EXPECT_EQ(lab.applyGradient(), c.gradient);
        if (c.gradient) ExpectColour(lab.gradientBottom(), 0xFED267);
    }
}

TEST_F(StylesTest, UnknownStyleOnlySwitchesEffectsOff) {
    UILabel& lab = NewLabel();
    // A style with both outline and gradient goes on first, so the unknown name has something to
    // switch off while the text colour stays.
    UIUtility::ChangeFontStyle(lab, "a14");
    const engine::Color before = lab.color();
    UIUtility::ChangeFontStyle(lab, "nosuch");
    EXPECT_EQ(lab.effectStyle(), UILabel::Effect::None);
    EXPECT_FALSE(lab.applyGradient());
    EXPECT_FLOAT_EQ(lab.color().b, before.b);
    UIUtility::ChangeFontStyle(lab, "a14");
    // Labels are restyled in place, so a style without a gradient must clear the one left by its
    // predecessor.
    UIUtility::ChangeFontStyle(lab, "a13");
    EXPECT_FALSE(lab.applyGradient());
}

TEST_F(StylesTest, PresetsAndLookup) {
    // Addresses are compared, so the lookup must return the shared preset itself and not an equal
    // copy.
    EXPECT_EQ(&UIUtility::GetFontParm("A14"), &UIConst::Font_A14());
    EXPECT_EQ(&UIUtility::GetFontParm("a23"), &UIConst::Font_A23());
    // Names outside the lookup fall back to A1, even "a24", whose preset exists and is checked
    // just below.
    for (const char* other : {"a24", "m5", "c1", ""}) EXPECT_EQ(&UIUtility::GetFontParm(other), &UIConst::Font_A1());
    ExpectColour(UIConst::Font_A24().Color, 0xFFFFFF);
    ExpectColour(UIConst::Font_A24().EffectColor, 0xD42B09);
    EXPECT_TRUE(UIConst::Font_A14().Gradient);
    EXPECT_TRUE(UIConst::Font_A23().Gradient);
    // The A7 preset casts a shadow, while the style named "a7" draws an outline: presets and named
    // styles are separate definitions and need not agree.
    EXPECT_EQ(UIConst::Font_A7().EffectStyle, UILabel::Effect::Shadow);

    UILabel& lab = NewLabel();
    UIUtility::ChangeFontStyle(lab, "a1");
    UIUtility::TransfromFont(&lab, &UIConst::Font_M36());
    EXPECT_EQ(lab.effectStyle(), UILabel::Effect::None);
    ExpectColour(lab.color(), 0x7C6C63);
    // A missing label or a missing preset turns the call into a no-op.
    UIUtility::TransfromFont(nullptr, &UIConst::Font_M36());
    UIUtility::TransfromFont(&lab, nullptr);
    EXPECT_EQ(UIConst::Font_C19, "[229c9b]");
}

TEST_F(StylesTest, InstalledForWidgetHelpers) {
    // The install call has to come first, because the widget helpers below reach the font
    // functions through it.
    UIUtility::InstallWidgetServices();
    UILabel& lab = NewLabel();
    common::WidgetServices::TransfromFont(lab, "Grey_Btn_lab");
    ExpectColour(lab.effectColor(), 0x706250);
    common::WidgetServices::ChangeFontStyle(lab, "c7");
    ExpectColour(lab.color(), 0x198F4E);
}

}  // namespace
