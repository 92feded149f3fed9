/*
 * Keeps a fixed table of font presets and hands them out by index, by name or through one accessor
 * per preset. The constant rows are turned into FontParm objects on first use, and each lookup
 * returns a pointer or reference into that single list. The row position is the key for both
 * Preset and the accessors, so the rows, kPresetCount and the accessor indexes must be changed
 * together.
 */
#include "ui/utility/UIConst.h"

#include <array>
#include <vector>

#include "hotfix/Hook.h"
#include "ui/FontParm.h"

namespace {

using E = UILabel::Effect;

// Plain literals keep the table constexpr. Colours are hex digits without a leading sign, and
// effectColor is empty where the effect is None. The gradient's two end colours aren't stored here
// because all presets share them.
struct PresetRow {
    const char* name;
    const char* color;
    E effect;
    const char* effectColor;
    bool gradient;
};

// In declared order; the two gradient presets run from FFFFFF to FED267.
constexpr std::array<PresetRow, UIConst::kPresetCount> kRows = {{
    {"C1", "FFFFFF", E::None, "", false},
    {"A1", "FFFFFF", E::Outline, "00b400", false},
    {"A2", "FFFFFF", E::Outline, "222222", false},
    {"A3", "525252", E::Outline, "EDEDED", false},
    {"A4", "CD601A", E::Outline, "FFFFFF", false},
    {"A5", "2C48A3", E::Outline, "FFFFFF", false},
    {"A6", "D42B09", E::Outline, "FFFFFF", false},
    {"A7", "FFFFFF", E::Shadow, "235B82", false},
    {"A8", "1A87E4", E::Outline, "FFFFFF", false},
    {"A9", "FFFFFF", E::Outline, "CB6400", false},
    {"A10", "288D2D", E::Outline, "FFFFFF", false},
    {"A11", "FFFFFF", E::Outline, "4969b1", false},
    {"A12", "71FAFF", E::Outline, "142353", false},
    {"A13", "F8B98D", E::Outline, "965d35", false},
    {"A14", "FFFFFF", E::Outline, "C26830", true},
    {"A15", "B5805A", E::Outline, "FFF9F5", false},
    {"M5", "FFFFFF", E::Outline, "0b67cf", false},
    {"M6", "FFFFFF", E::Outline, "d37302", false},
    {"A16", "FFFFFF", E::Outline, "1EA165", false},
    {"A17", "FFFFFF", E::Outline, "3C80BD", false},
    {"A18", "FFFFFF", E::Outline, "7F68C7", false},
    {"A19", "FFFFFF", E::Outline, "9D5AA5", false},
    {"A20", "FFFFFF", E::Outline, "A95A55", false},
    {"A21", "FFFFFF", E::Outline, "9D8155", false},
    {"A22", "FFFFFF", E::Outline, "DB9537", false},
    {"A23", "FFFFFF", E::Outline, "239859", true},
    {"A24", "FFFFFF", E::Outline, "D42B09", false},
    {"A26", "FFFFFF", E::Outline, "E25677", false},
    {"M18", "FFFFFF", E::Outline, "3F7FC7", false},
    {"M19", "FFFFFF", E::Outline, "7C7C76", false},
    {"M33", "FFFFFF", E::Outline, "D68415", false},
    {"M34", "FFFFFF", E::Outline, "727F9A", false},
    {"M35", "FFFFFF", E::Outline, "D07700", false},
    {"M36", "7C6C63", E::None, "", false},
    {"Guibagitem_count", "FFFFFF", E::Outline, "222222", false},
    {"Initiative_Skill_Fount", "FFFFFF", E::Outline, "F06E4A", false},
    {"Grey_Skill_Fount", "FFFFFF", E::Outline, "898989", false},
    {"Grey_Btn_lab", "FFFFFF", E::Outline, "706250", false},
}};

// Built on the first call, so it also works when called from another file's static initialiser,
// and C++ makes that first call run once even with several threads. The list is const and never
// resized afterwards, so pointers and references into it stay valid until the program ends.
const std::vector<FontParm>& Presets() {
    static const std::vector<FontParm> presets = [] {
        std::vector<FontParm> v;
        v.reserve(kRows.size());
        // Rows without a gradient get the same two end colours; only the flag tells them apart.
        // The array size is fixed by kPresetCount: one row too many doesn't compile, but a missing
        // one would leave null strings to be passed on here.
        for (const PresetRow& r : kRows)
            v.emplace_back(r.name, r.color, r.effect, r.effectColor, engine::Vector2{1, 1}, r.gradient, "FFFFFF",
                           "FED267");
        return v;
    }();
    return presets;
}

}  // namespace

// Accepts 0 up to kPresetCount - 1 and gives null for anything else, so callers must test the
// result. Preset(14), for instance, is A14, the first gradient row.
const FontParm* UIConst::Preset(int i) {
    CORV_HOTFIX_HOOK(const FontParm*, "__UIConst__Preset_Int32_FontParm__Delegate", nullptr, i);
    if (i < 0 || i >= kPresetCount) return nullptr;
    return &Presets()[static_cast<size_t>(i)];
}

// Compares with the name in the row, case included: "A1" is found, "Font_A1" is not. The first
// match wins, so a second row with the same name could be reached only by index.
const FontParm* UIConst::PresetByFontName(std::string_view name) {
    CORV_HOTFIX_HOOK(const FontParm*, "__UIConst__PresetByFontName_String_FontParm__Delegate", nullptr, name);
    for (const FontParm& p : Presets())
        if (p.FontName == name) return &p;
    return nullptr;
}

// Defines one accessor as a direct index into the list, without the range check that Preset makes.
#define CORV_PRESET(Name, i) \
    const FontParm& UIConst::Name() { return Presets()[i]; }
// The index is the row's position, not the number in the name: Font_A16 is 18 because M5 and M6
// come before it, and Font_A26 is 27. A row inserted in the middle moves the index of each one
// after it, so new rows are simplest to add at the end.
CORV_PRESET(Font_C1_WHITE, 0)
CORV_PRESET(Font_A1, 1)
CORV_PRESET(Font_A2, 2)
CORV_PRESET(Font_A3, 3)
CORV_PRESET(Font_A4, 4)
CORV_PRESET(Font_A5, 5)
CORV_PRESET(Font_A6, 6)
CORV_PRESET(Font_A7, 7)
CORV_PRESET(Font_A8, 8)
CORV_PRESET(Font_A9, 9)
CORV_PRESET(Font_A10, 10)
CORV_PRESET(Font_A11, 11)
CORV_PRESET(Font_A12, 12)
CORV_PRESET(Font_A13, 13)
CORV_PRESET(Font_A14, 14)
CORV_PRESET(Font_A15, 15)
CORV_PRESET(Font_M5, 16)
CORV_PRESET(Font_M6, 17)
CORV_PRESET(Font_A16, 18)
CORV_PRESET(Font_A17, 19)
CORV_PRESET(Font_A18, 20)
CORV_PRESET(Font_A19, 21)
CORV_PRESET(Font_A20, 22)
CORV_PRESET(Font_A21, 23)
CORV_PRESET(Font_A22, 24)
CORV_PRESET(Font_A23, 25)
CORV_PRESET(Font_A24, 26)
CORV_PRESET(Font_A26, 27)
CORV_PRESET(Font_M18, 28)
CORV_PRESET(Font_M19, 29)
CORV_PRESET(Font_M33, 30)
CORV_PRESET(Font_M34, 31)
CORV_PRESET(Font_M35, 32)
CORV_PRESET(Font_M36, 33)
CORV_PRESET(Font_Guibagitem_count, 34)
CORV_PRESET(Initiative_Skill_Fount, 35)
CORV_PRESET(Grey_Skill_Fount, 36)
CORV_PRESET(Grey_Btn_lab, 37)
#undef CORV_PRESET
