/*
 * Turns raw numbers, ids and marked-up text into the words, sprite names and label markup the game
 * shows. The methods are static and keep no state; they read fixed tables here or rows from
 * GameTexts. Input that fits no case ends in a fallback value, with some cases logged, instead of
 * an exception raised here. Each method begins with its hook, whose string spells out the method
 * and its parameter types, so overloads keep separate names.
 */
#include "common/ExtensionMethods.h"

#include "hotfix/Hook.h"

#include <array>

#include "common/GameTexts.h"
#include "common/NumberFormat.h"
#include "common/Regex.h"
#include "common/StringFormat.h"
#include "common/Utf16.h"
#include "engine/Log.h"

using common::GameTexts;
using common::NumberFormat;

namespace {

// Indexed by the digit itself, 0 to 9.
constexpr std::array<std::string_view, 10> kDigits = {"零", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
// Indexed by power of ten. The small units repeat after 万 and 亿, and the ten digits of the largest
// int32_t reach only index 9.
constexpr std::array<std::string_view, 12> kUnits = {"", "十", "百", "千", "万", "十", "百", "千", "亿", "十", "百", "千"};

std::string ReplaceAll(std::string s, std::string_view from, std::string_view to) {
    // An empty search text matches at every position, so the loop below would not end.
    if (from.empty()) return s;
    size_t pos = 0;
    while ((pos = s.find(from, pos)) != std::string::npos) {
        s.replace(pos, from.size(), to);
        // Steps over the inserted text, so a replacement that contains the search text is not
        // replaced again.
        pos += to.size();
    }
    return s;
}

std::string Common(std::string_view key) { return GameTexts::Language("common", key); }

}  // namespace

int32_t ExtensionMethods::ToInt(std::string_view s) {
    CORV_HOTFIX_HOOK(int32_t, "__ExtensionMethods__ToInt_String_Int32__Delegate", nullptr, s);
    // Text "0" and text that is no number both give 0, so a caller that must tell them apart has
    // to check the text itself.
    return NumberFormat::ParseInt32(s).value_or(0);
}
float ExtensionMethods::ToFloat(std::string_view s) {
    CORV_HOTFIX_HOOK(float, "__ExtensionMethods__ToFloat_String_Single__Delegate", nullptr, s);
    return NumberFormat::ParseFloat(s).value_or(0.0f);
}
uint32_t ExtensionMethods::ToUint(std::string_view s) {
    CORV_HOTFIX_HOOK(uint32_t, "__ExtensionMethods__ToUint_String_UInt32__Delegate", nullptr, s);
    return NumberFormat::ParseUInt32(s).value_or(0u);
}

std::vector<std::string> ExtensionMethods::StringSplit(std::string_view s, std::string_view p) {
    CORV_HOTFIX_HOOK(std::vector<std::string>, "__ExtensionMethods__StringSplit_String_String_String_arr___Delegate", nullptr, s, p);
    // The separator is a regular expression, so a literal "|" or "." must be escaped by the
    // caller.
    return common::Regex::Split(s, p, true);
}

std::string ExtensionMethods::ToShortInt(int32_t i, bool needm) {
    CORV_HOTFIX_HOOK(std::string, "__ExtensionMethods__ToShortInt_Int32_Boolean_String__Delegate", nullptr, i, needm);
    // Division drops the rest instead of rounding: with needm 12345 gives "1w", and without it
    // 1999 gives "1k". Negative numbers are under both limits and are written in full.
    if (needm) return i < 10000 ? std::to_string(i) : std::to_string(i / 10000) + "w";
    return i < 1000 ? std::to_string(i) : std::to_string(i / 1000) + "k";
}

// Appends the binary digits lowest first, without clearing the list: 6 adds 0, 1, 1. A number
// below 2, negative ones included, is added as it is.
void ExtensionMethods::BinaryHandle(int32_t num, std::vector<int32_t>& list) {
    CORV_HOTFIX_HOOK(void, "__ExtensionMethods__BinaryHandle_Int32_List_Void__Delegate", nullptr, num, list);
    while (num >= 2) {
        list.push_back(num % 2);
        num /= 2;
    }
    list.push_back(num);
}

std::vector<int32_t> ExtensionMethods::ToBinaryList(int32_t num) {
    CORV_HOTFIX_HOOK(std::vector<int32_t>, "__ExtensionMethods__ToBinaryList_Int32_List__Delegate", nullptr, num);
    std::vector<int32_t> list;
    // Gives the same single entry BinaryHandle would. In the result for a non-negative number,
    // entry i is the bit worth 2 to the power i.
    if (num < 2) {
        list.push_back(num);
        return list;
    }
    BinaryHandle(num, list);
    return list;
}

// The number words below log a negative number and give "" instead of raising: a bad value in
// one text must not stop the screen that shows it.
std::string ExtensionMethods::number2Chinese(int32_t value) {
    CORV_HOTFIX_HOOK(std::string, "__ExtensionMethods__number2Chinese_Int32_String__Delegate", nullptr, value);
    if (value < 0) {
        engine::LogErrorF("number2Chinese: negative number {} has no Chinese numeral", value);
        return {};
    }
    std::string digits = std::to_string(value);
    std::string text;
    int64_t pow = 1;
    for (size_t k = 1; k < digits.size(); ++k) pow *= 10;
    // Writes every digit with its unit, zeros too, so 105 starts as 一百零十五. The replacements below
    // turn that into normal wording, and their order matters.
    for (int p = int(digits.size()) - 1; p >= 0; --p, pow /= 10) {
        text += kDigits[size_t((value / pow) % 10)];
        text += kUnits[size_t(p)];
    }
    // A zero loses its small unit: 一百零十五 becomes 一百零五. The commas and spaces in the brackets match
    // nothing, as the text has none.
    text = common::Regex::Replace(text, "零[十, 百, 千]", "零");
    // Merges the zeros the step above left side by side: 1005 is 一千零零五 by now and becomes 一千零五.
    text = common::Regex::Replace(text, "零+", "零");
    // A zero right before 万 or 亿 is not spoken. 100000 is 一十零万零 here and becomes 一十万零. This needs
    // the zeros merged first, since it removes only one.
    text = common::Regex::Replace(text, "零([万, 亿])", "$1");
    // When the whole 万 group is zero its unit is left behind: 100000000 has become 一亿万零, and this
    // makes it 一亿零.
    text = ReplaceAll(text, "亿万", "亿");
    // Only a leading 一十 is shortened: 12 gives 十二, while 112 stays 一百一十二. The size is in bytes, as
    // the character takes several in UTF-8.
    if (text.rfind("一十", 0) == 0) text.erase(0, std::string_view("一").size());
    constexpr std::string_view kZero = "零";
    // One removal is enough because runs of zeros were merged above; 一亿零 ends as 一亿.
    if (text.size() >= kZero.size() && text.compare(text.size() - kZero.size(), kZero.size(), kZero) == 0)
        text.erase(text.size() - kZero.size());
    return text;
}

std::string ExtensionMethods::ToChinese(int32_t s) {
    CORV_HOTFIX_HOOK(std::string, "__ExtensionMethods__ToChinese_Int32_String__Delegate", nullptr, s);
    if (s < 0) {
        engine::LogErrorF("ToChinese: negative number {}", s);
        return {};
    }
    std::string out;
    // Reads digit by digit without units, taking each word from the language table: 12 joins the
    // rows Number1 and Number2.
    for (char c : std::to_string(s)) out += Common(std::string("Number") + c);
    return out;
}

std::string ExtensionMethods::ToChinese(uint32_t s) {
    CORV_HOTFIX_HOOK(std::string, "__ExtensionMethods__ToChinese_UInt32_String__Delegate", nullptr, s);
    std::string out;
    // Also digit by digit, but from the fixed table above instead of the language table: 105 gives
    // 一零五.
    for (char c : std::to_string(s)) out += kDigits[size_t(c - '0')];
    return out;
}

std::string ExtensionMethods::ToWeekDay(int32_t s) {
    CORV_HOTFIX_HOOK(std::string, "__ExtensionMethods__ToWeekDay_Int32_String__Delegate", nullptr, s);
    if (s < 0) {
        engine::LogErrorF("ToWeekDay: negative number {}", s);
        return {};
    }
    std::string out;
    for (char c : std::to_string(s)) {
        // Zero has a row of its own, 1 to 6 share the number rows, and 7 to 9 add nothing, so 7
        // gives an empty text.
        if (c == '0') out += Common("Day2");
        else if (c <= '6') out += Common(std::string("Number") + c);
    }
    return out;
}

std::string ExtensionMethods::HtmlToQorxLabel(std::string_view str) {
    CORV_HOTFIX_HOOK(std::string, "__ExtensionMethods__HtmlToQorxLabel_String_String__Delegate", nullptr, str);
    std::string s(str);
    // The tag is 8 characters as the game counts them (UTF-16 units), not bytes: a malformed tag
    // before Chinese text must neither pass as whole nor be cut through a character.
    for (size_t at; (at = s.find("<#")) != std::string::npos;) {
        const std::string_view from = std::string_view(s).substr(at);
        if (common::Utf16::Length(from) < 8) {
            // A cut-off tag: its start becomes plain text so the loop ends. Logged, not raised:
            // one broken server text must not stop the chat or tip that shows it.
            engine::LogErrorF("colour tag cut off in text \"{}\"", str);
            s.replace(at, 2, "<");
            continue;
        }
        // The tag is copied out before s changes, because from is a view into s. For
        // "<#FF0000Hi/>" the tag is "<#FF0000", and the final text is "[FF0000]Hi[-]".
        std::string tag = common::Utf16::Left(from, 8);
        std::string rep = "[" + tag.substr(2) + "]";
        // Replaces every copy of this tag at once, so the loop runs again only for different ones.
        s = ReplaceAll(s, tag, rep);
    }
    s = ReplaceAll(s, "/>", "[-]");
    return ReplaceAll(s, "<br>", "\n");
}

std::string ExtensionMethods::HtmlToQorxLabel2(std::string_view str) {
    CORV_HOTFIX_HOOK(std::string, "__ExtensionMethods__HtmlToQorxLabel2_String_String__Delegate", nullptr, str);
    // Handles the font-tag form: "<font color='#FF0000'>Hi</font>" becomes "[FF0000]Hi[-]". The
    // opening is cut just before the colour digits, and the last replacement closes the bracket.
    std::string s = ReplaceAll(std::string(str), "<font color='#", "[");
    s = ReplaceAll(s, "</font>", "[-]");
    s = ReplaceAll(s, "<br>", "\n");
    // Matches every "'>" in the text, not only those that end a font tag.
    return ReplaceAll(s, "'>", "]");
}

std::string ExtensionMethods::GetCareer(int32_t carrer) {
    CORV_HOTFIX_HOOK(std::string, "__ExtensionMethods__GetCareer_Int32_String__Delegate", nullptr, carrer);
    return Common("carrer" + std::to_string(carrer));
}

std::string ExtensionMethods::GetZzCareer(int32_t carrer) {
    CORV_HOTFIX_HOOK(std::string, "__ExtensionMethods__GetZzCareer_Int32_String__Delegate", nullptr, carrer);
    return GameTexts::Language("transfer", common::StringFormat::Format("zzCarrer_{0}", carrer));
}

std::string ExtensionMethods::GetZzCareer(int32_t carrer, int32_t level) {
    CORV_HOTFIX_HOOK(std::string, "__ExtensionMethods__GetZzCareer_Int32_Int32_String__Delegate", nullptr, carrer, level);
    // The level adds a second number to the key and the rows come from another section: career 2
    // at level 3 reads zzCarrer_2_3 from padTransfer, where the overload without a level reads
    // zzCarrer_2 from transfer.
    return GameTexts::Language("padTransfer", common::StringFormat::Format("zzCarrer_{0}_{1}", carrer, level));
}

std::string ExtensionMethods::GetCareerSpriteName(int32_t carr) {
    CORV_HOTFIX_HOOK(std::string, "__ExtensionMethods__GetCareerSpriteName_Int32_String__Delegate", nullptr, carr);
    // Only 2 to 4 have a sprite name of their own; 1 and any value outside the range share Carr_1.
    return (carr >= 2 && carr <= 4) ? "Carr_" + std::to_string(carr) : "Carr_1";
}

std::string ExtensionMethods::GetSex(int32_t sex) {
    CORV_HOTFIX_HOOK(std::string, "__ExtensionMethods__GetSex_Int32_String__Delegate", nullptr, sex);
    return sex == 0 ? "男" : sex == 1 ? "女" : "不限";
}

std::string ExtensionMethods::GetCamp(int32_t camp) {
    CORV_HOTFIX_HOOK(std::string, "__ExtensionMethods__GetCamp_Int32_String__Delegate", nullptr, camp);
    // The last branch takes every value other than 0 and 1. The unsigned overload relies on it by
    // passing 2 for anything above 1.
    return camp == 0 ? "西盟 小" : camp == 1 ? "华盟 小" : "中立 小";
}

std::string ExtensionMethods::GetClanJob(int32_t job) {
    CORV_HOTFIX_HOOK(std::string, "__ExtensionMethods__GetClanJob_Int32_String__Delegate", nullptr, job);
    // Entry 0 only keeps the indexes in line with the job numbers, since the range test below
    // starts at 1.
    static constexpr std::string_view kKeys[] = {"member", "chief", "deputyChief", "member", "elite"};
    return GameTexts::Language("guildUI", (job >= 1 && job <= 4) ? kKeys[job] : "member");
}

std::string ExtensionMethods::GetClanJob(uint32_t job) {
    CORV_HOTFIX_HOOK(std::string, "__ExtensionMethods__GetClanJob_UInt32_String__Delegate", nullptr, job);
    // The order differs from the signed overload: here 3 is elite and 4 is member, there it is the
    // other way round. The integer type of the argument therefore decides the text.
    static constexpr std::string_view kKeys[] = {"member", "chief", "deputyChief", "elite", "member"};
    return GameTexts::Language("guildUI", (job >= 1 && job <= 4) ? kKeys[job] : "member");
}

std::string ExtensionMethods::GetTypeName(int32_t subType) {
    CORV_HOTFIX_HOOK(std::string, "__ExtensionMethods__GetTypeName_Int32_String__Delegate", nullptr, subType);
    struct Slot {
        int32_t subType;
        std::string_view key;
    };
    static constexpr Slot kSlots[] = {
        {100, "RightWeapon"}, {110, "LeftWeapon"}, {111, "LeftWeapon"}, {200, "Clothes"},     {300, "Bracers"},
        {310, "Legguard"},    {400, "Shoes"},      {500, "Tail"},       {600, "Ring"},        {610, "Bracelet"},
        {700, "Earrings"},    {1500, "Headhat"},   {1800, "NewPet"},    {1900, "Wing"},       {2000, "Necklace"},
        {2600, "FightPet"},   {20001, "SZWeapon"}, {20002, "SZShield"}, {20003, "SZCloth"},   {20004, "SZTrousers"},
        {20005, "SZShoes"},   {20006, "SZHelmet"}, {20007, "SZRing"},   {20008, "SZTail"},    {20009, "SZNeckLace"},
        {20010, "SZBracers"},
    };
    // An unknown type returns this label alone, with no slot name after it.
    std::string text = GameTexts::Language("ToopTip", "Position");
    for (const auto& s : kSlots)
        if (s.subType == subType) return text + Common(s.key);
    return text;
}

std::string ExtensionMethods::GetTradeType(int32_t bnd) {
    CORV_HOTFIX_HOOK(std::string, "__ExtensionMethods__GetTradeType_Int32_String__Delegate", nullptr, bnd);
    // Any nonzero value takes the IsBnd row, not only 1.
    return GameTexts::Language("ToopTip", bnd != 0 ? "IsBnd" : "CanTrade");
}

std::string ExtensionMethods::GetChatTypeByType(int32_t type) {
    CORV_HOTFIX_HOOK(std::string, "__ExtensionMethods__GetChatTypeByType_Int32_String__Delegate", nullptr, type);
    static constexpr std::string_view kSprites[] = {"chat_shijie", "chat_shijie", "chat_shili",  "chat_banghui",
                                                    "chat_duiwu",  "chat_siliao", "chat_laba", "chat_dangqian"};
    // The range test guards the array index. Types 0 and 1 share a sprite, and a type outside 0 to
    // 7 gives an empty name.
    return (type >= 0 && type <= 7) ? std::string(kSprites[type]) : std::string();
}

// Tries the fixed ids, then the ids whose item is set in the general table, and at last reads the
// text itself as the item id. So "2" gives 142103, while "500" gives 500. Ids are compared as
// text, so "02" matches no entry and gives 2.
int32_t ExtensionMethods::GetSpecialId(std::string_view strId) {
    CORV_HOTFIX_HOOK(int32_t, "__ExtensionMethods__GetSpecialId_String_Int32__Delegate", nullptr, strId);
    struct Fixed {
        std::string_view id;
        int32_t item;
    };
    static constexpr Fixed kFixed[] = {{"2", 142103},  {"7", 142107},  {"8", 142108},  {"11", 142110},
                                       {"14", 142102}, {"15", 142106}, {"18", 142113}, {"19", 142114},
                                       {"22", 262112}, {"30", 200023}};
    struct FromGeneral {
        std::string_view id;
        std::string_view row;
    };
    static constexpr FromGeneral kGeneral[] = {{"1", "coin_icon"},
                                               {"32", "tujian_exp_icon"},
                                               {"40", "tujian_skill_icon"},
                                               {"53", "guildContributionIcon"},
                                               {"242", "fuyinShengyuanIcon"}};
    for (const auto& f : kFixed)
        if (f.id == strId) return f.item;
    for (const auto& g : kGeneral) {
        if (g.id != strId) continue;
        // Looked up on each call, so the result follows the table's current row.
        auto v = GameTexts::General(g.row);
        if (!v) {
            // Logged and 0, not raised: a missing row must not stop the reward list that asks.
            engine::LogErrorF("general table has no row \"{}\"", g.row);
            return 0;
        }
        return ToInt(*v);
    }
    // An empty or non-numeric id ends here and gives 0.
    return ToInt(strId);
}

std::string ExtensionMethods::GetGoldSp(int32_t strId) {
    CORV_HOTFIX_HOOK(std::string, "__ExtensionMethods__GetGoldSp_Int32_String__Delegate", nullptr, strId);
    switch (strId) {
        case 14: return "新绑钻（小）";
        case 15: return "新钻石（小）";
        case 30: return "新红利（小）";
        // Every other id, unknown ones included, shares this name, so a new currency needs a case
        // of its own.
        default: return "希望币 小";
    }
}
