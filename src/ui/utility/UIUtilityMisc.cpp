// Name checks, day counts and small helpers.
#include "common/BitsArray.h"
#include "common/DateTime.h"
#include "common/TimerManager.h"
#include "common/Utf16.h"
#include "engine/Log.h"
#include <cmath>
#include "hotfix/Hook.h"
#include "ui/UIUtility.h"
#include "ui/utility/UIUtilityHost.h"
#include "uikit/UISprite.h"

namespace {

bool Forbidden(char32_t c) { return UIUtility::RegExp.find(c) != std::u32string_view::npos; }

// Decodes to whole code points so that verify can test a character by one comparison. A surrogate
// pair is joined into one value: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. A
// surrogate without its partner goes through unchanged as its own element.
std::u32string Utf32(std::string_view s) {
    std::u16string u = common::Utf16::ToUtf16(s);
    std::u32string out;
    for (size_t i = 0; i < u.size(); ++i) {
        char32_t c = u[i];
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < u.size() && u[i + 1] >= 0xDC00 && u[i + 1] < 0xE000) {
            c = 0x10000 + ((c - 0xD800) << 10) + (u[i + 1] - 0xDC00);
            ++i;
        }
        out.push_back(c);
    }
    return out;
}

}  // namespace

// Results: 0 for an empty name or a zero limit, 1 for too long, 2 for a character that is not
// allowed, 100 for accepted. Length is tested before characters, so a name that fails both gives
// 1. A nonzero tp adds the list of permitted ranges to the forbidden-character test.
int32_t UIUtility::verify(std::string_view name, uint32_t max_length, uint32_t tp) {
    CORV_HOTFIX_HOOK(int32_t, "__UIUtility__verify_String_UInt32_UInt32_Int32__Delegate", nullptr, std::string(name),
                     max_length, tp);
    if (max_length == 0 || name.empty()) return 0;
    // The name's size as a bit array packs it: its UTF-8 bytes and one zero byte.
    NetSocket::BitsArray packed;
    packed.write_str(name);
    // The limit counts packed bytes, not characters: four Chinese characters of three UTF-8 bytes
    // each pack to 13 with the closing zero, so a max_length of 12 refuses them.
    if (max_length < packed.get_byte_size()) return 1;
    const std::u32string chars = Utf32(name);
    for (char32_t c : chars)
        if (Forbidden(c)) return 2;
    if (tp == 0) return 100;
    for (char32_t c : chars) {
        // Permits U+4E00 to U+9FA5, printable ASCII including the space, and the middle dot
        // U+00B7. Anything else, an emoji for instance, ends in the same result 2 as a forbidden
        // character.
        const bool ok = (c >= 0x4E00 && c <= 0x9FA5) || (c >= 0x20 && c <= 0x7E) || c == 0xB7;
        if (!ok) return 2;
    }
    return 100;
}

// Compares calendar dates, not elapsed time: 23:59 and 00:01 are two minutes apart and still count
// as different days.
bool UIUtility::IsSameDay(int32_t tm) {
    CORV_HOTFIX_HOOK(bool, "__UIUtility__IsSameDay_Int32_Boolean__Delegate", nullptr, tm);
    // Days in the server's zone (UTC+8), as the day counts below: the game's day turns at the
    // server's midnight, wherever the device is.
    const common::DateTime now = TimerManager::StampToDateTime(TimerManager::Main().GetServerSeconds());
    const common::DateTime then = TimerManager::StampToDateTime(tm);
    return now.Year() == then.Year() && now.Month() == then.Month() && now.Day() == then.Day();
}

// The day of creation is day 1. A role made at 23:00 and looked at two hours later has midnights
// one day apart, so the result is 2. Taking both times down to midnight first is what makes the
// division count dates instead of full 24-hour spans.
int32_t UIUtility::GetCurCreateDay() {
    CORV_HOTFIX_HOOK(int32_t, "__UIUtility__GetCurCreateDay_Int32__Delegate", nullptr);
    const int32_t created = UIUtilityHost::CreateRoleTime ? UIUtilityHost::CreateRoleTime() : 0;
    // Both midnights in the server's zone (UTC+8): a device-zone today would put a western
    // device a day behind for part of each day.
    const common::DateTime from = TimerManager::StampToDateTime(created).Date();
    const common::DateTime today = TimerManager::StampToDateTime(TimerManager::Main().GetServerSeconds()).Date();
    const int64_t days = (today.WallMillis() - from.WallMillis()) / common::DateTime::kMsPerDay;
    return int32_t(days + 1);
}

// True for a positive value with a fractional part: 2.5 leaves 0.5, while 3.0 leaves 0. fmod keeps
// the sign of its first argument, so -2.5 leaves -0.5 and gives false.
bool UIUtility::isOneNumber(double value) {
    CORV_HOTFIX_HOOK(bool, "__UIUtility__isOneNumber_Double_Boolean__Delegate", nullptr, value);
    return std::fmod(value, 1.0) > 0;
}

// Writes the inclusive range start..end into the caller's array from index 0 and returns that same
// array. With 3 and 5 the first three elements become 3, 4, 5 and later ones keep their values.
// The array is not grown, and a start above end writes nothing.
std::vector<int32_t>& UIUtility::NewArray(std::vector<int32_t>& arr, int32_t start, int32_t end) {
    CORV_HOTFIX_HOOK(std::vector<int32_t>&, "__UIUtility__NewArray_Int32_arr__Int32_Int32_List__Delegate", nullptr, arr,
                     start, end);
    for (int32_t v = start, i = 0; v <= end; ++v, ++i) {
        // What fitted before this point stays written; the rest of the range is dropped after the
        // log line.
        if (size_t(i) >= arr.size()) {
            engine::LogErrorF("NewArray: {}..{} does not fit an array of {}", start, end, arr.size());
            break;
        }
        arr[size_t(i)] = v;
    }
    return arr;
}

std::string UIUtility::GetHeadWord(int32_t value, std::string_view addSigh) {
    CORV_HOTFIX_HOOK(std::string, "__UIUtility__GetHeadWord_Int32_String_String__Delegate", nullptr, value,
                     std::string(addSigh));
    return ConvertToSpecNum(std::to_string(value), addSigh);
}

// The name puts carr before sex, the reverse of the parameter order: sex 1 and carr 2 give
// "head_2_1_c".
std::string UIUtility::HeadIconName(int32_t sex, int32_t carr) {
    CORV_HOTFIX_HOOK(std::string, "__UIUtility__HeadIconName_Int32_Int32_String__Delegate", nullptr, sex, carr);
    return "head_" + std::to_string(carr) + "_" + std::to_string(sex) + "_c";
}

void UIUtility::SetIcon(UISprite& sprite, int32_t sex, int32_t carr) {
    CORV_HOTFIX_HOOK(void, "__UIUtility__SetIcon_UISprite_Int32_Int32_Void__Delegate", nullptr, &sprite, sex, carr);
    sprite.SetSpriteName(HeadIconName(sex, carr));
}
