// Quality colours, sprite names and words.
#include <algorithm>
#include <array>

#include "engine/Log.h"
#include "hotfix/Hook.h"
#include "ui/UIUtility.h"
#include "ui/utility/UIConst.h"

namespace {

// Picks names[qual - first]: with first 3, quality 4 takes the second name. A quality below first
// or past the last name gets the fallback, so adding a name at the end extends the accepted range
// by one.
std::string At(int32_t qual, int32_t first, std::initializer_list<std::string_view> names, std::string_view fallback) {
    const int32_t i = qual - first;
    if (i < 0 || i >= int32_t(names.size())) return std::string(fallback);
    return std::string(names.begin()[i]);
}

// Returns 0 to 15 for a digit in either case, and -1 for another character, which HexToColor takes
// as a failure.
int HexNibble(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

// Having exactly enough counts as enough: 5 owned of 5 needed gives Font_C7, 4 of 5 gives
// Font_C17.
std::string UIUtility::GetColor(int32_t ownCnt, int32_t needCnt) {
    CORV_HOTFIX_HOOK(std::string, "__UIUtility__GetColor_Int32_Int32_String__Delegate", nullptr, ownCnt, needCnt);
    return std::string(ownCnt < needCnt ? UIConst::Font_C17 : UIConst::Font_C7);
}

std::string UIUtility::GetItemQualColorName(int32_t qual) {
    CORV_HOTFIX_HOOK(std::string, "__UIUtility__GetItemQualColorName_Int32_String__Delegate", nullptr, qual);
    return At(qual, 1, {"白", "绿", "蓝", "紫", "橙", "红", "粉色"}, "");
}

// The list begins at quality 2, so quality 1 gets its word from the fallback, as do values outside
// 2 to 6.
std::string UIUtility::GetItemQualBgColorName(int32_t qual) {
    CORV_HOTFIX_HOOK(std::string, "__UIUtility__GetItemQualBgColorName_Int32_String__Delegate", nullptr, qual);
    return At(qual, 2, {"绿", "蓝", "紫", "橙", "红"}, "白");
}

std::string UIUtility::GetItemQualFuYinColorName(int32_t qual) {
    CORV_HOTFIX_HOOK(std::string, "__UIUtility__GetItemQualFuYinColorName_Int32_String__Delegate", nullptr, qual);
    return At(qual, 3, {"园蓝", "园紫", "园橙", "园红", "园粉", "园彩"}, "");
}

// Keyed by the colour word, not the number: quality 3 becomes 蓝 in GetItemQualColorName, and that
// word gives "[0087FA]" here.
std::string UIUtility::GetItemQualFont(std::string_view qual) {
    CORV_HOTFIX_HOOK(std::string, "__UIUtility__GetItemQualFont_String_String__Delegate", nullptr, std::string(qual));
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kWords = {{
        {"白", "[FFFFFF]"}, {"绿", "[039014]"}, {"蓝", "[0087FA]"}, {"紫", "[B000FA]"}, {"橙", "[FA6400]"}, {"红", "[EB0000]"},
    }};
    for (const auto& [w, c] : kWords)
        if (w == qual) return std::string(c);
    return "白";
}

// Three bands: stars 0 to 3, 4 to 6 and 7 to 9. Outside 0 to 9 the result is an empty string, with
// no colour tag at all.
std::string UIUtility::GetPartnerColorByStar(int32_t star) {
    CORV_HOTFIX_HOOK(std::string, "__UIUtility__GetPartnerColorByStar_Int32_String__Delegate", nullptr, star);
    if (star < 0 || star >= 10) return {};
    if (star <= 3) return "[0688a8]";
    if (star <= 6) return "[eaa500]";
    return "[e4349b]";
}

bool UIUtility::GetItemDebris(int32_t subtype) {
    CORV_HOTFIX_HOOK(bool, "__UIUtility__GetItemDebris_Int32_Boolean__Delegate", nullptr, subtype);
    return std::find(DebrisSubType.begin(), DebrisSubType.end(), subtype) != DebrisSubType.end();
}

// Reads the first six characters as red, green and blue and ignores what follows, so "FF8000CC"
// gives the same colour as "FF8000"; alpha is fixed at 1. A leading # is not accepted, since it is
// no hexadecimal digit. Failures are logged and return nullopt, so callers must test the result.
std::optional<engine::Color> UIUtility::HexToColor(std::string_view hex) {
    CORV_HOTFIX_HOOK(std::optional<engine::Color>, "__UIUtility__HexToColor_String_Color__Delegate", nullptr, hex);
    // The loop below indexes up to character 5, so shorter text has to be turned away first.
    if (hex.size() < 6) {
        engine::LogErrorF("colour text \"{}\" has fewer than six hexadecimal digits", hex);
        return std::nullopt;
    }
    float ch[3];
    for (int i = 0; i < 3; ++i) {
        const int hi = HexNibble(hex[size_t(i * 2)]), lo = HexNibble(hex[size_t(i * 2 + 1)]);
        if (hi < 0 || lo < 0) {
            engine::LogErrorF("colour text \"{}\" is not hexadecimal", hex);
            return std::nullopt;
        }
        // Maps 0..255 onto 0..1: "80" is 8 * 16 + 0 = 128, about 0.502.
        ch[i] = float(hi * 16 + lo) / 255.0f;
    }
    return engine::Color(ch[0], ch[1], ch[2], 1.0f);
}
