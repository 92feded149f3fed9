// Text, number and time formatting.
#include <nlohmann/json.hpp>

#include "common/CultureText.h"
#include "common/DateTime.h"
#include "common/NumberFormat.h"
#include "common/StringFormat.h"
#include "common/Utf16.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_item.h"
#include "items/BagItem.h"
#include "hotfix/Hook.h"
#include "ui/UIUtility.h"

namespace {

std::string Word(std::string_view key) { return common::GameTexts::Language("common", key); }

// Pads to at least two digits and does not cut longer numbers: 7 gives "07", 123 gives "123".
std::string D2(uint64_t v) { return common::NumberFormat::FormatInteger(int64_t(v), 2); }

// "0." followed by n '#'.
std::string Decimals(int n) { return "0." + std::string(size_t(n > 0 ? n : 0), '#'); }

// Divides by the unit and appends the unit's word. Without decimals the division truncates, so
// 19999 over 10000 gives 1; with one decimal it rounds and gives 2. The '#' places drop trailing
// zeros.
std::string TenThousandText(int64_t v, int after, bool single, int64_t unit, std::string_view word) {
    if (after < 1) return std::to_string(v / unit) + Word(word);
    // Single precision holds about seven digits, so a large amount can show other decimals here
    // than through the double branch.
    if (single) return common::NumberFormat::Format(float(v) / float(unit), Decimals(after)) + Word(word);
    return common::NumberFormat::Format(double(v) / double(unit), Decimals(after)) + Word(word);
}

// Bytes that are not valid UTF-8 become the replacement character; with the library's default
// handler dump would throw instead.
std::string JsonText(const std::string& s) {
    // Escapes quotes, backslashes and control characters; UTF-8 text keeps its bytes.
    return nlohmann::json(s).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

// Holds the text of the latest Format call. Callers receive copies, so a later call does not
// change what they hold.
std::string UIUtility::sBuilder;
std::string UIUtility::FormatTotalSecondBuilder;
// Filled once by get00to100 and left unchanged after that, which keeps the references it hands out
// valid. cacheNum serves Get0To99 in the same way.
std::vector<std::string> UIUtility::cachedoubleTime;
std::vector<std::string> UIUtility::cacheNum;

std::string UIUtility::Format(std::string_view format, const common::FormatArg& arg0) {
    CORV_HOTFIX_HOOK(std::string, "__UIUtility__Format_String_Object_String__Delegate", nullptr, format, arg0);
    sBuilder = common::StringFormat::Format(format, {arg0});
    return sBuilder;
}

std::string UIUtility::Format(std::string_view format, const common::FormatArg& arg0, const common::FormatArg& arg1) {
    CORV_HOTFIX_HOOK(std::string, "__UIUtility__Format_String_Object_Object_String__Delegate", nullptr, format, arg0,
                     arg1);
    sBuilder = common::StringFormat::Format(format, {arg0, arg1});
    return sBuilder;
}

std::string UIUtility::Format(std::string_view format, const common::FormatArg& arg0, const common::FormatArg& arg1,
                              const common::FormatArg& arg2) {
    CORV_HOTFIX_HOOK(std::string, "__UIUtility__Format_String_Object_Object_Object_String__Delegate", nullptr, format,
                     arg0, arg1, arg2);
    sBuilder = common::StringFormat::Format(format, {arg0, arg1, arg2});
    return sBuilder;
}

// Wraps each character with the prefix in brackets: "12" with prefix "n" gives "(n1)(n2)". It
// walks over bytes, so the text must consist of single-byte characters such as digits.
std::string UIUtility::ConvertToSpecNum(std::string_view temp, std::string_view prefix) {
    CORV_HOTFIX_HOOK(std::string, "__UIUtility__ConvertToSpecNum_String_String_String__Delegate", nullptr,
                     std::string(temp), std::string(prefix));
    std::string out;
    for (char c : temp) {
        out += '(';
        out += prefix;
        out += c;
        out += ')';
    }
    return out;
}

// Looks up a text and turns its "[br]" marks into line breaks. GetHtmlText does the same lookup
// but leaves the marks in place.
std::string UIUtility::tansformTxt(std::string_view group, std::string_view key) {
    CORV_HOTFIX_HOOK(std::string, "__UIUtility__tansformTxt_String_String_String__Delegate", nullptr,
                     std::string(group), std::string(key));
    std::string s = common::GameTexts::Language(group, key);
    // The step after each replacement moves past the new line break, which is one character long,
    // so marks that follow each other directly are all found.
    for (size_t p = 0; (p = s.find("[br]", p)) != std::string::npos; ++p) s.replace(p, 4, "\n");
    return s;
}

std::string UIUtility::GetHtmlText(std::string_view grp, std::string_view key) {
    CORV_HOTFIX_HOOK(std::string, "__UIUtility__GetHtmlText_String_String_String__Delegate", nullptr,
                     std::string(grp), std::string(key));
    return common::GameTexts::Language(grp, key);
}

// Returns a trimmed copy that does not depend on the caller's buffer.
std::string UIUtility::GarbageFreeString(std::string_view sb) {
    CORV_HOTFIX_HOOK(std::string, "__UIUtility__GarbageFreeString_StringBuilder_String__Delegate", nullptr, std::string(sb));
    return std::string(common::TrimWhiteSpace(sb));
}

// Measures width, not characters: a UTF-16 unit up to 0xFF counts 1 and a higher one 2, so "ab"
// and one Chinese character make 4. A character stored as a surrogate pair counts 4.
int32_t UIUtility::mbcs_length(std::string_view text) {
    CORV_HOTFIX_HOOK(int32_t, "__UIUtility__mbcs_length_String_Int32__Delegate", nullptr, std::string(text));
    int32_t n = 0;
    for (char16_t c : common::Utf16::ToUtf16(text)) n += c <= 0xFF ? 1 : 2;
    return n;
}

// Writes the pairs in the map's own order and without spaces, as in {"a":"1","b":"2"}. The
// library's default object type would sort the keys. Null and empty maps both give "{}".
std::string UIUtility::ConvertToJSON(const common::OrderedMap<std::string, std::string>* t) {
    CORV_HOTFIX_HOOK(std::string, "__UIUtility__ConvertToJSON_Dictionary_String__Delegate", nullptr, t);
    if (!t) return "{}";
    std::string out = "{";
    bool first = true;
    for (const auto& kv : *t) {
        // The comma goes before each pair but the first, so none trails at the end.
        if (!first) out += ',';
        first = false;
        out += JsonText(kv.first);
        out += ':';
        out += JsonText(kv.second);
    }
    out += '}';
    return out;
}

// Month and day are written without padding, while the time parts always have two digits: month 3
// stays "3", hour 8 becomes "08".
std::string UIUtility::strGetFormatTime(const common::DateTime& d) {
    CORV_HOTFIX_HOOK(std::string, "__UIUtility__strGetFormatTime_DateTime_String__Delegate", nullptr, &d);
    return std::to_string(d.Year()) + "-" + std::to_string(d.Month()) + "-" + std::to_string(d.Day()) + " " +
           D2(uint64_t(d.Hour())) + ":" + D2(uint64_t(d.Minute())) + ":" + D2(uint64_t(d.Second()));
}

// From one day on the units are written as words, below that as hh:mm:ss. 90061 gives 1 day, 01
// hours, 01 minutes and 01 seconds, or just the day count with isIntgDay; 3661 gives "01:01:01"
// whatever the flag.
std::string UIUtility::FormatTotalSeconds(uint32_t T, bool isIntgDay) {
    CORV_HOTFIX_HOOK(std::string, "__UIUtility__FormatTotalSeconds_UInt32_Boolean_String__Delegate", nullptr, T,
                     isIntgDay);
    // The seconds can be taken from T directly, because a day and an hour are both whole multiples
    // of 60.
    const uint32_t d = T / 86400, h = T % 86400 / 3600, m = T % 86400 % 3600 / 60, s = T % 60;
    if (T >= 86400 && isIntgDay) return std::to_string(d) + Word("Day");
    if (T >= 86400)
        return std::to_string(d) + Word("Day") + D2(h) + Word("Hour") + D2(m) + Word("Min") + D2(s) + Word("Second");
    return D2(h) + ":" + D2(m) + ":" + D2(s);
}

// Keeps days inside the hour count: 90061 gives "25:01:01".
std::string UIUtility::FormatTotalSeconds2(uint32_t T) {
    CORV_HOTFIX_HOOK(std::string, "__UIUtility__FormatTotalSeconds2_UInt32_String__Delegate", nullptr, T);
    const uint32_t H = T / 3600;
    // 360000 seconds are 100 hours, the point from which the hour field needs three digits.
    const std::string hours = common::NumberFormat::FormatInteger(int64_t(H), T < 360000 ? 2 : 3);
    return hours + ":" + D2(T % 3600 / 60) + ":" + D2(T % 60);
}

// The game's shared string builders (sBuilder of the Format operations, FormatTotalSecondBuilder
// of this one) are plain local strings here: nothing is shared between calls.
std::string UIUtility::FormatTotalSeconds3(uint32_t T) {
    CORV_HOTFIX_HOOK(std::string, "__UIUtility__FormatTotalSeconds3_UInt32_String__Delegate", nullptr, T);
    // Unlike FormatTotalSeconds this pads nothing and uses words below a day too. From one day on
    // the seconds are dropped: 90061 gives 1 day, 1 hour, 1 minute. Units that are 0 are still
    // written.
    const uint32_t d = T / 86400, h = T % 86400 / 3600, m = T % 86400 % 3600 / 60, s = T % 60;
    std::string& sb = FormatTotalSecondBuilder;
    // The buffer is a static member, so without this the new text would be appended to that of the
    // previous call.
    sb.clear();
    if (T < 86400)
        sb.append(std::to_string(h)).append(Word("Hour")).append(std::to_string(m)).append(Word("Min"))
            .append(std::to_string(s)).append(Word("Second"));
    else
        sb.append(std::to_string(d)).append(Word("Day")).append(std::to_string(h)).append(Word("Hour"))
            .append(std::to_string(m)).append(Word("Min"));
    return sb;
}

// Leaves out each unit that is 0: 86401 gives 1 day and 1 second with nothing between. Zero and
// negative times give an empty text.
std::string UIUtility::FormatTotalDay(int32_t T) {
    CORV_HOTFIX_HOOK(std::string, "__UIUtility__FormatTotalDay_Int32_String__Delegate", nullptr, T);
    std::string out;
    if (T <= 0) return out;
    if (T >= 86400) out += std::to_string(T / 86400) + Word("Day");
    if (T % 86400 >= 3600) out += std::to_string(T % 86400 / 3600) + Word("Hour");
    if (T % 86400 % 3600 >= 60) out += std::to_string(T % 86400 % 3600 / 60) + Word("Min");
    if (T % 60 >= 1) out += std::to_string(T % 60) + Word("Second");
    return out;
}

// Shows just the part below a whole day, in hours and minutes: 90000 gives 1 hour and 0 minutes.
// Seconds are dropped.
std::string UIUtility::FormatTotalDay2(int32_t T) {
    CORV_HOTFIX_HOOK(std::string, "__UIUtility__FormatTotalDay2_Int32_String__Delegate", nullptr, T);
    const int32_t t = T % 86400;
    std::string out;
    if (t >= 3600) out += std::to_string(t / 3600) + Word("Hour");
    // The minutes are written even when they are 0, so the text is never empty. A negative
    // remainder also ends here and shows 0 minutes.
    if (t % 3600 < 60) out += "0" + Word("Min");
    else out += std::to_string(t % 3600 / 60) + Word("Min");
    return out;
}

// Returns a reference into a table of two-digit texts built on the first call. The table reaches
// 200, and a higher number gives the entry for 0, "00".
const std::string& UIUtility::get00to100(uint32_t num) {
    CORV_HOTFIX_HOOK(const std::string&, "__UIUtility__get00to100_UInt32_String__Delegate", nullptr, num);
    if (cachedoubleTime.empty()) {
        cachedoubleTime.reserve(201);
        for (uint32_t i = 0; i <= 200; ++i) cachedoubleTime.push_back(D2(i));
    }
    return num > 200 ? cachedoubleTime[0] : cachedoubleTime[num];
}

// The same scheme without padding for 0 to 99: 7 gives "7", and 100 or more gives "0".
const std::string& UIUtility::Get0To99(uint32_t num) {
    CORV_HOTFIX_HOOK(const std::string&, "__UIUtility__Get0To99_UInt32_String__Delegate", nullptr, num);
    if (cacheNum.empty()) {
        cacheNum.reserve(100);
        for (uint32_t i = 0; i < 100; ++i) cacheNum.push_back(std::to_string(i));
    }
    return num >= 100 ? cacheNum[0] : cacheNum[num];
}

std::string UIUtility::get_time(uint32_t sec) {
    CORV_HOTFIX_HOOK(std::string, "__UIUtility__get_time_UInt32_String__Delegate", nullptr, sec);
    // From one day on just the whole days are shown: 90061 gives "01天".
    if (sec >= 86400) return get00to100(sec / 86400) + "天";
    // Below a day the parts are at most 23, 59 and 59, well inside the table.
    return get00to100(sec / 3600) + ":" + get00to100(sec % 3600 / 60) + ":" + get00to100(sec % 60);
}

// A text that is not an int32 comes back unchanged, as does a number up to and including 10000.
std::string UIUtility::FormatNum(std::string_view str, int32_t after) {
    CORV_HOTFIX_HOOK(std::string, "__UIUtility__FormatNum_String_Int32_String__Delegate", nullptr, std::string(str),
                     after);
    const std::optional<int32_t> v = common::NumberFormat::ParseInt32(str);
    if (!v || *v <= 10000) return std::string(str);
    // The limits are inclusive here, unlike in the number overloads: "100000000" is still written
    // as 10000 of the smaller unit, while FormatNum(int32_t) makes it 1 of the larger.
    if (*v <= 100000000) return TenThousandText(*v, after, true, 10000, "wan");
    return TenThousandText(*v, after, true, 100000000, "yi");
}

std::string UIUtility::FormatNum(int32_t index, int32_t bit) {
    CORV_HOTFIX_HOOK(std::string, "__UIUtility__FormatNum_Int32_Int32_String__Delegate", nullptr, index, bit);
    // Negative amounts also end here and are written out in full, whatever their size.
    if (index < 10000) return std::to_string(index);
    if (index < 100000000) return TenThousandText(index, bit, true, 10000, "wan");
    return TenThousandText(index, bit, true, 100000000, "yi");
}

// The 64-bit form has the same limits but divides in double precision, which keeps the decimals of
// large amounts.
std::string UIUtility::FormatNum(int64_t index, int32_t bit) {
    CORV_HOTFIX_HOOK(std::string, "__UIUtility__FormatNum_Int64_Int32_String__Delegate", nullptr, index, bit);
    if (index < 10000) return std::to_string(index);
    if (index < 100000000) return TenThousandText(index, bit, false, 10000, "wan");
    return TenThousandText(index, bit, false, 100000000, "yi");
}

// Stays with the smaller unit at any size: 250000000 gives 25000 of it, where FormatNum would
// switch to the larger.
std::string UIUtility::FormatNum2(int64_t index, int32_t bit) {
    CORV_HOTFIX_HOOK(std::string, "__UIUtility__FormatNum2_Int64_Int32_String__Delegate", nullptr, index, bit);
    if (index < 10000) return std::to_string(index);
    return TenThousandText(index, bit, false, 10000, "wan");
}

// Truncates and uses a fixed "W" instead of a looked-up word: 19999 gives "1W".
std::string UIUtility::NumToTenThousand(int32_t num) {
    CORV_HOTFIX_HOOK(std::string, "__UIUtility__NumToTenThousand_Int32_String__Delegate", nullptr, num);
    if (num <= 9999) return std::to_string(num);
    return std::to_string(num / 10000) + "W";
}

std::string UIUtility::NumToPercentage(int32_t num, int32_t maxnum) {
    CORV_HOTFIX_HOOK(std::string, "__UIUtility__NumToPercentage_Int32_Int32_String__Delegate", nullptr, num, maxnum);
    // Multiplying as float keeps num * 100 from overflowing an int. 1 of 3 gives "33.33%", and 1
    // of 2 gives "50%" without empty decimals.
    const float v = float(num) * 100.0f / float(maxnum);
    return common::NumberFormat::Format(v, "0.##") + "%";
}

// Builds a clickable, underlined item name in UI markup. The link carries the owner's id and the
// backpack id, so the item must have both set before the call.
std::string UIUtility::Show_item(const BagItem& bagitem, std::string_view name, uint32_t yb) {
    CORV_HOTFIX_HOOK(std::string, "__UIUtility__Show_item_BagItem_String_UInt32_String__Delegate", nullptr, &bagitem,
                     std::string(name), yb);
    (void)yb;
    const T_base_item* row = LoadConfigManager::GetItemBaseConfig(std::to_string(bagitem.ItemId));
    std::string shown(name);
    // A name given by the caller wins over the table's. Without a table row the name can stay
    // empty, and the colour below is that of quality 0.
    if (shown.empty() && row) shown = row->NAME;
    const std::string head =
        "[url=showitem_" + std::to_string(bagitem.PlayerID) + "_" + std::to_string(bagitem.PlayerBackpackID);
    const std::string colour = GetItemColorbyQual(row ? row->QUALITY : 0);
    // The tags close in the reverse order of their opening. Level 5 adds " +5" inside the
    // brackets; below level 1 there is no suffix.
    if (bagitem.StrongLevel < 1) return head + "][u]" + colour + "[" + shown + "][-][/u][/url]";
    return head + "][u]" + colour + "[" + shown + " +" + std::to_string(bagitem.StrongLevel) + "][-][/u][/url]";
}

std::string UIUtility::CreatShowItemTIP(uint32_t tpid, std::string_view name) {
    CORV_HOTFIX_HOOK(std::string, "__UIUtility__CreatShowItemTIP_UInt32_String_String__Delegate", nullptr, tpid,
                     std::string(name));
    (void)name;
    // A temporary item just to feed Show_item. The empty name makes the table's name appear.
    BagItemPtr item = BagItem::Create(BagItemType::Generic, int32_t(tpid));
    std::string text = Show_item(*item, "", 0);
    // The item goes back once the text is built; the text is a string of its own and does not
    // refer to it.
    BagItemEntity::Release(item);
    return text;
}
