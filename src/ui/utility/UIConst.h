#pragma once
// The shared text colours and label presets of the UI. The colour codes are inline colour
// markup ("[RRGGBB]", closed by "[-]"), written into texts exactly as stored (lower-case
// digits included). The presets are built on first use, in declared order, and shared by
// every caller; nothing changes them afterwards.
#include <string_view>

class FontParm;

class UIConst {
public:
    static constexpr std::string_view Font_C1 = "[FFFFFF]";
    static constexpr std::string_view Font_C2 = "[2E5B90]";
    static constexpr std::string_view Font_C3 = "[407FDC]";
    static constexpr std::string_view Font_C4 = "[6D6D6D]";
    static constexpr std::string_view Font_C5 = "[DA6290]";
    static constexpr std::string_view Font_C6 = "[A16868]";
    static constexpr std::string_view Font_C7 = "[198F4E]";
    static constexpr std::string_view Font_C8 = "[D06016]";
    static constexpr std::string_view Font_C9 = "[A740DC]";
    static constexpr std::string_view Font_C10 = "[85FFF2]";
    static constexpr std::string_view Font_C11 = "[FFEDBE]";
    static constexpr std::string_view Font_C12 = "[E0EFFF]";
    static constexpr std::string_view Font_C13 = "[68FF54]";
    static constexpr std::string_view Font_C14 = "[FFFCAF]";
    static constexpr std::string_view Font_C15 = "[672AE3]";
    static constexpr std::string_view Font_C16 = "[6A4824]";
    static constexpr std::string_view Font_C17 = "[E74444]";
    static constexpr std::string_view Font_C18 = "[FFCC26]";
    static constexpr std::string_view Font_C19 = "[229c9b]";
    static constexpr std::string_view Font_C20 = "[238fc5]";
    static constexpr std::string_view Font_C21 = "[995d29]";
    static constexpr std::string_view Font_C22 = "[8b7045]";
    static constexpr std::string_view Font_C23 = "[D954FF]";
    static constexpr std::string_view Font_C24 = "[CC6686]";
    static constexpr std::string_view Font_C25 = "[0b386c]";
    static constexpr std::string_view Font_QuestionType = "[95E697]";

    // The 25 colours "c1".."c25" in order, for the label styles.
    static constexpr std::string_view kColourCodes[25] = {
        Font_C1,  Font_C2,  Font_C3,  Font_C4,  Font_C5,  Font_C6,  Font_C7,  Font_C8,  Font_C9,
        Font_C10, Font_C11, Font_C12, Font_C13, Font_C14, Font_C15, Font_C16, Font_C17, Font_C18,
        Font_C19, Font_C20, Font_C21, Font_C22, Font_C23, Font_C24, Font_C25};

    // The presets, each one shared object (built together on the first call of any).
    static const FontParm& Font_C1_WHITE();
    static const FontParm& Font_A1();
    static const FontParm& Font_A2();
    static const FontParm& Font_A3();
    static const FontParm& Font_A4();
    static const FontParm& Font_A5();
    static const FontParm& Font_A6();
    static const FontParm& Font_A7();
    static const FontParm& Font_A8();
    static const FontParm& Font_A9();
    static const FontParm& Font_A10();
    static const FontParm& Font_A11();
    static const FontParm& Font_A12();
    static const FontParm& Font_A13();
    static const FontParm& Font_A14();
    static const FontParm& Font_A15();
    static const FontParm& Font_M5();
    static const FontParm& Font_M6();
    static const FontParm& Font_A16();
    static const FontParm& Font_A17();
    static const FontParm& Font_A18();
    static const FontParm& Font_A19();
    static const FontParm& Font_A20();
    static const FontParm& Font_A21();
    static const FontParm& Font_A22();
    static const FontParm& Font_A23();
    static const FontParm& Font_A24();
    static const FontParm& Font_A26();
    static const FontParm& Font_M18();
    static const FontParm& Font_M19();
    static const FontParm& Font_M33();
    static const FontParm& Font_M34();
    static const FontParm& Font_M35();
    static const FontParm& Font_M36();
    static const FontParm& Font_Guibagitem_count();
    static const FontParm& Initiative_Skill_Fount();
    static const FontParm& Grey_Skill_Fount();
    static const FontParm& Grey_Btn_lab();

    static constexpr int kPresetCount = 38;
    // Preset i in declared order (0 = Font_C1_WHITE); null past the end.
    static const FontParm* Preset(int i);
    // The preset whose FontName is exactly `name`, or null.
    static const FontParm* PresetByFontName(std::string_view name);
};
