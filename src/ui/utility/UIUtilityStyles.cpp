// Label styles by name and label presets.
#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>

#include "common/WidgetServices.h"
#include "config/TextPieces.h"
#include "engine/Log.h"
#include "hotfix/Hook.h"
#include "ui/FontParm.h"
#include "ui/UIUtility.h"
#include "ui/utility/UIConst.h"
#include "uikit/UILabel.h"

namespace {

// outlineColour has a meaning only while outline is set. The gradient is just a switch, since
// ChangeFontStyle uses the same two colours for each gradient style.
struct StyleEntry {
    engine::Color text;
    bool outline = false;
    engine::Color outlineColour;
    bool gradient = false;
};

// Splits 0xRRGGBB into channels from 0 to 1 with full alpha: 0x0B67CF gives 11/255, 103/255 and
// 207/255.
constexpr engine::Color Rgb(uint32_t rgb) {
    return engine::Color(float((rgb >> 16) & 0xFF) / 255.0f, float((rgb >> 8) & 0xFF) / 255.0f,
                         float(rgb & 0xFF) / 255.0f, 1.0f);
}

// Compact source row for a StyleEntry. The outline is signed and wider than a colour, so -1 stays
// distinct from black: "item" has outline 0x000000 and does get an outline.
struct StyleRow {
    const char* name;
    uint32_t text;
    int64_t outline;  // -1: no effect
    bool gradient;
};

// The named styles after "c1".."c25"; "a2" is the one whose text colour comes from a hex text.
constexpr std::array<StyleRow, 46> kNamed = {{
    {"bluebtn", 0xFFFFFF, 0x0B67CF, false},   {"yellowbtn", 0xFFFFFF, 0xD37302, false},
    {"yellowbigbtn", 0xFFFFFF, 0xC65224, true}, {"greenbtn", 0xFFFFFF, 0x32963C, false},
    {"item", 0xFFFFFF, 0x000000, false},      {"a1", 0xFFFFFF, 0x00B400, false},
    {"a2", 0x5C54D1, 0xFFFFFF, false},        {"a3", 0x525252, 0xEDEDED, false},
    {"a4", 0xCD601A, 0xFFFFFF, false},        {"a5", 0x2C48A3, 0xFFFFFF, false},
    {"a6", 0xD42B09, 0xFFFFFF, false},        {"a7", 0xFFFFFF, 0x235B82, false},
    {"a8", 0x1A87E4, 0xFFFFFF, false},        {"a9", 0xFFFFFF, 0xCB6400, false},
    {"a10", 0x288D2D, 0xFFFFFF, false},       {"a11", 0xFFFFFF, 0x4969B1, false},
    {"a12", 0x71FAFF, 0x142353, false},       {"a13", 0xF8B98D, 0x965D35, false},
    {"a14", 0xFFFFFF, 0xC26830, true},        {"a15", 0xB5805A, 0xFFF9F5, false},
    {"a16", 0xFFFFFF, 0x1EA165, false},       {"a17", 0xFFFFFF, 0x3C80BD, false},
    {"a18", 0xFFFFFF, 0x7F68C7, false},       {"a19", 0xFFFFFF, 0x9D5AA5, false},
    {"a20", 0xFFFFFF, 0xA95A55, false},       {"a21", 0xFFFFFF, 0x9D8155, false},
    {"a22", 0xFFFFFF, 0xDB9537, false},       {"a23", 0xFFFFFF, 0x239859, true},
    {"a24", 0xFFFFFF, 0xD42B09, false},       {"a25", 0xFFFFFF, 0xD42B09, false},
    {"m27", 0xFFFFFF, 0x5176BA, false},       {"m28", 0xFFFFFF, 0xE08F01, false},
    {"m3", 0xFFFFFF, 0xC98217, false},        {"m4", 0xFFFFFF, 0x3F6FEB, false},
    {"m5", 0xFFFFFF, 0x0B67CF, false},        {"m6", 0xFFFFFF, 0xD37302, false},
    {"m18", 0xFFFFFF, 0x3F7FC7, false},       {"m19", 0xFFFFFF, 0x7C7C76, false},
    {"m21", 0xFFFFFF, 0x0E6ED4, false},       {"m22", 0xFFFFFF, 0xCD8108, false},
    {"m15", 0xFFFFFF, 0xB77F08, false},       {"m16", 0x5C8EB3, -1, false},
    {"m23", 0x3465A7, -1, false},             {"grey", 0xFFFFFF, 0x5E5E5E, false},
    {"grey2", 0x5E5E5E, -1, false},           {"a26", 0xFFFFFF, 0xE25677, false},
}};

// Needs a bracket followed by six hex digits: "[FF8000]" gives 0xFF8000. Text that does not start
// with a hex number after the bracket makes stoul throw.
uint32_t CodeRgb(std::string_view code) {
    // "[RRGGBB]" -> RRGGBB
    return static_cast<uint32_t>(std::stoul(std::string(code.substr(1, 6)), nullptr, 16));
}

// Built on the first call and constant afterwards. Keys must be lower case, because
// ChangeFontStyle lowers the requested name before the search. emplace keeps the first entry, so a
// repeated name would not replace the earlier style.
const std::unordered_map<std::string, StyleEntry>& StyleTable() {
    static const std::unordered_map<std::string, StyleEntry> table = [] {
        std::unordered_map<std::string, StyleEntry> t;
        t.reserve(25 + kNamed.size());
        // The names count from 1 and the codes from 0, so "c1" takes kColourCodes[0] and "c25"
        // takes kColourCodes[24]. These styles have neither outline nor gradient.
        for (int i = 0; i < 25; ++i)
            t.emplace("c" + std::to_string(i + 1), StyleEntry{Rgb(CodeRgb(UIConst::kColourCodes[i])), false, {}, false});
        for (const StyleRow& r : kNamed) {
            // The sign is tested before the cast, as -1 turned into uint32_t would pass for white.
            StyleEntry e{Rgb(r.text), r.outline >= 0, r.outline >= 0 ? Rgb(uint32_t(r.outline)) : engine::Color{},
                         r.gradient};
            // If the hex text cannot be parsed, the colour from the row stays.
            if (std::string_view(r.name) == "a2") e.text = UIUtility::HexToColor("5C54D1").value_or(e.text);
            t.emplace(r.name, e);
        }
        return t;
    }();
    return table;
}

// Maps "a1".."a23" to the presets. Only pointers are stored, so the presets have to live as long
// as this table.
const std::unordered_map<std::string, const FontParm*>& PresetNames() {
    static const std::unordered_map<std::string, const FontParm*> table = [] {
        std::unordered_map<std::string, const FontParm*> t;
        t.reserve(23);
        // Presets 1..15 are A1..A15; A16..A23 follow M5 and M6.
        for (int i = 1; i <= 15; ++i) t.emplace("a" + std::to_string(i), UIConst::Preset(i));
        // The shift by 2 steps over presets 16 and 17: "a16" is Preset(18) and "a23" is
        // Preset(25).
        for (int i = 16; i <= 23; ++i) t.emplace("a" + std::to_string(i), UIConst::Preset(i + 2));
        return t;
    }();
    return table;
}

}  // namespace

// Applies a named style, ignoring ASCII case. The outline and gradient are switched off before the
// lookup, so a reused label does not keep those of its last style. An unknown name therefore
// leaves a label without effects but with its old text colour.
void UIUtility::ChangeFontStyle(UILabel& lab, std::string_view style) {
    CORV_HOTFIX_HOOK(void, "__UIUtility__ChangeFontStyle_UILabel_String_Void__Delegate", nullptr, &lab,
                     std::string(style));
    const std::string key = config::ToLowerAscii(style);
    lab.SetEffectStyle(UILabel::Effect::None);
    lab.SetApplyGradient(false);
    const auto& table = StyleTable();
    auto it = table.find(key);
    if (it == table.end()) return;
    const StyleEntry& e = it->second;
    // Only "yellowbigbtn", "a14" and "a23" come here; they run from white at the top to 0xFED267
    // at the bottom.
    if (e.gradient) {
        lab.SetApplyGradient(true);
        lab.SetGradientTop(Rgb(0xFFFFFF));
        lab.SetGradientBottom(Rgb(0xFED267));
    }
    lab.SetColor(e.text);
    if (e.outline) {
        lab.SetEffectStyle(UILabel::Effect::Outline8);
        lab.SetEffectColor(e.outlineColour);
    }
}

// Copies a whole preset onto a label, including the effect distance, which ChangeFontStyle does
// not set. A null label or preset changes nothing.
void UIUtility::TransfromFont(UILabel* lab, const FontParm* font) {
    CORV_HOTFIX_HOOK(void, "__UIUtility__TransfromFont_UILabel_FontParm_Void__Delegate", nullptr, lab, font);
    if (!lab || !font) return;
    lab->SetApplyGradient(font->Gradient);
    // The colours are written only while the gradient is on; otherwise the label keeps its former
    // ones. The effect settings below follow the same rule.
    if (lab->applyGradient()) {
        lab->SetGradientTop(font->GradientTop);
        lab->SetGradientBottom(font->GradientBottom);
    }
    lab->SetEffectStyle(font->EffectStyle);
    if (lab->effectStyle() != UILabel::Effect::None) {
        lab->SetEffectColor(font->EffectColor);
        lab->SetEffectDistance(font->EffectDistance);
    }
    lab->SetColor(font->Color);
}

// An unknown name yields the A1 preset, so the caller gets a usable reference but no sign that the
// name was wrong.
const FontParm& UIUtility::GetFontParm(std::string_view fontName) {
    CORV_HOTFIX_HOOK(const FontParm&, "__UIUtility__GetFontParm_String_FontParm__Delegate", nullptr, fontName);
    const auto& table = PresetNames();
    auto it = table.find(config::ToLowerAscii(fontName));
    return it == table.end() ? UIConst::Font_A1() : *it->second;
}

// Hands the two styling functions to the common layer, so widgets there can style labels without
// depending on UIUtility. Requests made through WidgetServices reach them only once this has run.
void UIUtility::InstallWidgetServices() {
    CORV_HOTFIX_HOOK(void, "__UIUtility__InstallWidgetServices_Void__Delegate", nullptr);
    common::WidgetServices::SetChangeFontStyle([](UILabel& lab, std::string_view name) { ChangeFontStyle(lab, name); });
    common::WidgetServices::SetTransfromFont([](UILabel& lab, std::string_view preset) {
        // Callers below this layer name the preset by its FontName ("Guibagitem_count").
        const FontParm* p = UIConst::PresetByFontName(preset);
        // Searches by FontName, not by the "a1" style names of GetFontParm, and has no fallback:
        // an unknown preset is logged and the label stays as it is.
        if (!p) {
            engine::LogErrorF("label preset \"{}\" is not one of the presets", preset);
            return;
        }
        TransfromFont(&lab, p);
    });
}
