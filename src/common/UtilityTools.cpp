/*
 * Formats times, masks and looks up texts, scores equipment, writes files, describes the device,
 * and parks or hides scene objects. The file writers first pass the parent folder to
 * CheckDirectory and then report success by their result. The parking methods share one map from
 * instance id to original local position: Park fills it, Unpark reads it and
 * ClearOriginPositionDic empties it. MoveOut must therefore come before the MoveBack that relies
 * on its entry, with no clearing in between.
 */
#include "common/UtilityTools.h"

#include <cstring>

#include <cerrno>

#include "hotfix/Hook.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <nlohmann/json.hpp>

#include "common/CultureCompare.h"
#include "common/DateTime.h"
#include "common/ExtensionMethods.h"
#include "common/LoggerHelper.h"
#include "common/NumberFormat.h"
#include "common/StringFormat.h"
#include "common/Utf16.h"
#include "engine/Log.h"
#include "engine/asset/Resources.h"
#include "engine/io/Device.h"
#include "engine/io/Digest.h"
#include "engine/io/Files.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "uikit/TweenScale.h"
#include "uikit/UIWidget.h"

namespace {

// Pads 0 to 9 to two characters. Other values are printed as they are, so 123 stays "123" and -5
// stays "-5".
std::string Two(int64_t v) {
    if (v == 0) return "00";
    if (v >= 1 && v <= 9) return "0" + std::to_string(v);
    return std::to_string(v);
}

// Keeps empty pieces: "a||b" gives "a", "" and "b", and an empty text gives one empty piece.
// Callers have to skip those themselves.
std::vector<std::string> SplitOn(std::string_view s, char sep) {
    std::vector<std::string> out;
    size_t start = 0;
    // Runs one step past the last character so that the end of the text closes the final piece.
    // The size test comes first in the condition and keeps s[i] within range.
    for (size_t i = 0; i <= s.size(); ++i) {
        if (i == s.size() || s[i] == sep) {
            out.emplace_back(s.substr(start, i - start));
            start = i + 1;
        }
    }
    return out;
}

}  // namespace

// The digit is the number of units shown, counted up from seconds. Larger units are left out, not
// carried over: with Hour 1, Min 5 and Sec 9, a digit of 2 gives "05:09". Any digit other than 1,
// 2 or 3 shows all four units.
std::string UtilityTools::TurnTimeDataToString(const TimeData& td, int digit) {
    CORV_HOTFIX_HOOK(std::string, "__UtilityTools__TurnTimeDataToString_TimeData_Int32_String__Delegate", nullptr, td, digit);
    switch (digit) {
        case 1: return Two(td.Sec);
        case 2: return Two(td.Min) + ":" + Two(td.Sec);
        case 3: return Two(td.Hour) + ":" + Two(td.Min) + ":" + Two(td.Sec);
        default: return Two(td.Day) + ":" + Two(td.Hour) + ":" + Two(td.Min) + ":" + Two(td.Sec);
    }
}

std::string UtilityTools::ConvertIntToTimeFormat(int32_t t, int type) {
    CORV_HOTFIX_HOOK(std::string, "__UtilityTools__ConvertIntToTimeFormat_Int32_Int32_String__Delegate", nullptr, t, type);
    using common::StringFormat;
    if (t < 1) return type == 1 ? "00:00" : std::string(zeroTime);
    // From 86400 seconds on, only whole days are shown and the rest is dropped: 90000 gives a
    // count of 1. The lines below therefore see less than a day, which keeps the hours at 23 or
    // less.
    if (t >= 86400) return StringFormat::Format("{0}天", t / 86400);
    // The remainder by 3600 removes whole hours before the division yields minutes: 125 gives
    // "02:05" here, and with type 0 a t of 3725 gives "01:02:05".
    if (type != 0) return StringFormat::Format("{0:d2}:{1:d2}", t % 3600 / 60, t % 60);
    return StringFormat::Format("{0:d2}:{1:d2}:{2:d2}", t / 3600, t % 3600 / 60, t % 60);
}

std::string UtilityTools::ConvertIntToDataTime(int32_t timesecond) {
    CORV_HOTFIX_HOOK(std::string, "__UtilityTools__ConvertIntToDataTime_Int32_String__Delegate", nullptr, timesecond);
    // Widened to 64 bits before the multiplication, because a 32-bit product would overflow from
    // 2147484 seconds on, less than 25 days after the epoch.
    return common::DateTime::LocalFromUtcMillis(int64_t(timesecond) * 1000).Format("yyyy/MM/dd HH:mm:ss");
}

// Same conversion as ConvertIntToDataTime but with the date alone. The day is the local one, so
// one timestamp can give different dates in different time zones.
std::string UtilityTools::ConvertIntToData(int32_t timesecond) {
    CORV_HOTFIX_HOOK(std::string, "__UtilityTools__ConvertIntToData_Int32_String__Delegate", nullptr, timesecond);
    return common::DateTime::LocalFromUtcMillis(int64_t(timesecond) * 1000).Format("yyyy/MM/dd");
}

// Puts pre before each character of the decimal text, the minus sign included: pre "x" turns 120
// into "x1x2x0" and -5 into "x-x5".
std::string UtilityTools::GetSpecialWordsByInt(std::string_view pre, int32_t num) {
    CORV_HOTFIX_HOOK(std::string, "__UtilityTools__GetSpecialWordsByInt_String_Int32_String__Delegate", nullptr, pre, num);
    std::string out;
    for (char c : std::to_string(num)) {
        out.append(pre);
        out.push_back(c);
    }
    return out;
}

// Masks each match of re with stars, scanning from left to right without overlap: "aaa" with re
// "aa" becomes "**a". The match is exact, so a different letter case is left alone.
std::string UtilityTools::MyReplace(std::string_view src, std::string_view re) {
    CORV_HOTFIX_HOOK(std::string, "__UtilityTools__MyReplace_String_String_String__Delegate", nullptr, src, re);
    if (src.empty()) return {};
    // An empty re would match at every position without moving i forward, and the loop below would
    // never end.
    if (re.empty()) return std::string(src);
    std::string out;
    // One star per UTF-16 unit, not per byte, so a Chinese character of three UTF-8 bytes is
    // masked by a single star.
    std::string stars(common::Utf16::Length(re), '*');
    for (size_t i = 0; i < src.size();) {
        if (src.compare(i, re.size(), re) == 0) {
            out += stars;
            i += re.size();
        } else {
            out.push_back(src[i++]);
        }
    }
    return out;
}

bool UtilityTools::IsNumberic(std::string_view oText) {
    CORV_HOTFIX_HOOK(bool, "__UtilityTools__IsNumberic_String_Boolean__Delegate", nullptr, oText);
    // An empty text is no number (only the absent text counts as 0, see the null form).
    return common::NumberFormat::ParseInt32(oText).has_value();
}

int UtilityTools::SortByName(const engine::Transform& a, const engine::Transform& b) {
    CORV_HOTFIX_HOOK(int, "__UtilityTools__SortByName_Object_Object_Int32__Delegate", nullptr, &a, &b);
    return common::CultureCompare(a.gameObject()->name(), b.gameObject()->name());
}

// Letter case does not matter: "A10" finds the row "a10" and gives "[288d2d]". The whole code has
// to match, so "a1" never picks up "a10" or "a11".
std::string UtilityTools::GetColorByCode(std::string_view code) {
    CORV_HOTFIX_HOOK(std::string, "__UtilityTools__GetColorByCode_String_String__Delegate", nullptr, code);
    struct Row {
        std::string_view code, markup;
    };
    static constexpr Row kColours[] = {
        {"a1", "[e4eaf9]"}, {"a2", "[c9d1e6]"}, {"a3", "[edaa54]"}, {"a4", "[cd601a]"}, {"a5", "[f96a57]"},
        {"a6", "[abedd3]"}, {"a7", "[f3ec98]"}, {"a8", "[7fdeef]"}, {"a9", "[53ff6b]"}, {"a10", "[288d2d]"},
        {"a11", "[7783a2]"}, {"l1", "[0f050e]"}, {"l2", "[4b2198]"}, {"t1", "[e4eefd]"}, {"t2", "[f2e9d7]"},
        {"t3", "[ffabab]"}, {"t4", "[fff1a6]"},
    };
    std::string lower(code);
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold for non-ASCII bytes.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    for (const auto& r : kColours)
        if (r.code == lower) return std::string(r.markup);
    // An unknown code still yields a usable colour tag, so callers need no check for an empty
    // result.
    return "[ffffff]";
}

// Direction from start to target in the x-z plane, in whole degrees measured from +x towards +z.
// Height is ignored, and equal points give 0.
int32_t UtilityTools::CalAngle(engine::Vector3 target, engine::Vector3 start) {
    CORV_HOTFIX_HOOK(int32_t, "__UtilityTools__CalAngle_Vector3_Vector3_Int32__Delegate", nullptr, target, start);
    double deg = std::atan2(double(target.z - start.z), double(target.x - start.x)) * 180.0 / 3.14159265358979323846;
    // atan2 yields -180 to 180, so adding 360 before the remainder folds negatives into 0 to 359:
    // a target straight along -z has -90, then 270. The cast drops the fraction instead of
    // rounding.
    return int32_t(std::fmod(deg + 360.0, 360.0));
}

// With levelOfRate 0.5 and rates of 2 for "a" and 1.5 for "b", the text "a,100;b,50" gives 100 +
// 37 = 137.
int32_t UtilityTools::GetEquipScore(std::string_view pro_, float levelOfRate,
                                    const std::function<std::optional<float>(std::string_view)>& battleRate) {
    CORV_HOTFIX_HOOK(int32_t, "__UtilityTools__GetEquipScore_String_Single_Func_Int32__Delegate", nullptr, pro_,
                     levelOfRate, battleRate);
    if (pro_.empty()) return 0;
    int32_t sum = 0;
    for (const auto& group : SplitOn(pro_, '|')) {
        for (const auto& entry : SplitOn(group, ';')) {
            auto fields = SplitOn(entry, ',');
            // Empty pieces left by a trailing or doubled separator end here without a log entry,
            // as does a key that has no value. Fields after the second are ignored.
            if (fields.size() < 2) continue;
            auto value = common::NumberFormat::ParseInt32(fields[1]);
            if (!value) {
                // Logged and left out rather than raised: a score is drawn inside panels, and one
                // broken property must not stop them.
                engine::LogErrorF("equipment property \"{}\" has a malformed value", entry);
                continue;
            }
            // Calling an empty std::function would throw, so a missing battleRate counts as having
            // no rate for the key and the score stays 0. The value is parsed before this, so a
            // malformed one is logged even when its key has no rate.
            auto rate = battleRate ? battleRate(fields[0]) : std::nullopt;
            if (!rate) continue;
            // The fraction is cut for each property before adding, so 37.5 counts as 37. Cutting
            // only the final sum could give a higher score.
            sum += int32_t(float(*value) * levelOfRate * *rate);
        }
    }
    return sum;
}

bool UtilityTools::WriteFileToDisk(const std::filesystem::path& path, std::span<const uint8_t> bytes) {
    CORV_HOTFIX_HOOK(bool, "__UtilityTools__WriteFileToDisk_String_Byte_arr__Boolean__Delegate", nullptr, path, bytes);
    CheckDirectory(path.parent_path());
    // Cleared so that an error left by some earlier call is not reported as the cause of this
    // write's failure.
    errno = 0;
    if (engine::files::WriteAllBytes(path, bytes)) return true;
    // Saved at once, because building the log message below may itself change errno. A value of 0
    // means that no cause was recorded, and the text "write failed" stands in.
    const int err = errno;
    Tavik::Util::LoggerHelper::Error("UpdateManager-->CheckVersionNumber()==>str_erLog:存储资源异常==>path:" + path.string() +
                                     "==>ex:" + (err ? std::string(std::strerror(err)) : std::string("write failed")));
    return false;
}

bool UtilityTools::WriteFileToDisk(const std::filesystem::path& path, std::string_view content) {
    CORV_HOTFIX_HOOK(bool, "__UtilityTools__WriteFileToDisk_String_String_Boolean__Delegate", nullptr, path, content);
    // The text form shares WriteTextToDisk, so a failure here does not produce the error entry
    // that the byte form logs.
    return WriteTextToDisk(path, content);
}

// The writes report a failure by their result (and the file helpers' log) rather than by
// raising, as every file helper here does.
bool UtilityTools::WriteTextToDisk(const std::filesystem::path& path, std::string_view text) {
    CORV_HOTFIX_HOOK(bool, "__UtilityTools__WriteTextToDisk_String_String_Boolean__Delegate", nullptr, path, text);
    CheckDirectory(path.parent_path());
    return engine::files::WriteAllText(path, text);
}

bool UtilityTools::AppendTextToDisk(const std::filesystem::path& path, std::string_view text) {
    CORV_HOTFIX_HOOK(bool, "__UtilityTools__AppendTextToDisk_String_String_Boolean__Delegate", nullptr, path, text);
    // Appending creates a missing folder too, so a first append needs no separate set-up.
    CheckDirectory(path.parent_path());
    return engine::files::AppendText(path, text);
}

void UtilityTools::CheckDirectory(const std::filesystem::path& path) {
    CORV_HOTFIX_HOOK(void, "__UtilityTools__CheckDirectory_String_Void__Delegate", nullptr, path);
    // A bare file name has an empty parent path, which means the current directory, so there is
    // nothing to create.
    if (path.empty() || engine::files::DirectoryExists(path)) return;
    Tavik::Util::LoggerHelper::Info("Create Directory : " + std::filesystem::absolute(path).string());
    // The outcome is not looked at here. Callers go on to write, and their own result tells
    // whether the file could be stored.
    engine::files::CreateDirectories(path);
}

std::string UtilityTools::GetFileMd5Hash(std::istream& fs) {
    CORV_HOTFIX_HOOK(std::string, "__UtilityTools__GetFileMd5Hash_istream_String__Delegate", nullptr, fs);
    // A digest that cannot be computed becomes an empty string, so callers should test for empty
    // before comparing hashes.
    return engine::digest::Md5HexOfStream(fs).value_or("");
}

// Cuts the bytes at commas and line ends and drops empty pieces: "a,,b\r\nc" gives "a", "b" and
// "c". A piece's index therefore does not tell its column or row when fields can be empty.
std::vector<std::string> UtilityTools::BytesToClass(std::span<const uint8_t> bytes) {
    CORV_HOTFIX_HOOK(std::vector<std::string>, "__UtilityTools__BytesToClass_Byte_arr__String_arr___Delegate", nullptr, bytes);
    std::vector<std::string> out;
    std::string cur;
    for (uint8_t b : bytes) {
        if (b == ',' || b == '\n' || b == '\r') {
            if (!cur.empty()) out.push_back(std::move(cur));
            // A moved-from string is valid but its content is unspecified, so it is cleared before
            // the next piece is collected.
            cur.clear();
        } else {
            cur.push_back(char(b));
        }
    }
    // The last piece has no separator after it when the data does not end in one, so it is added
    // here.
    if (!cur.empty()) out.push_back(std::move(cur));
    return out;
}

bool UtilityTools::JsonDataContainsKey(std::string_view json, std::string_view key) {
    CORV_HOTFIX_HOOK(bool, "__UtilityTools__JsonDataContainsKey_String_String_Boolean__Delegate", nullptr, json, key);
    // With exceptions switched off, malformed text yields a discarded value, which is not an
    // object, so the answer is false. Only keys at the top level are found, not those in nested
    // objects.
    auto j = nlohmann::json::parse(json, nullptr, false);
    return j.is_object() && j.contains(std::string(key));
}

// Builds one "&key=value" run in table order. The keys are fixed labels, not positions: the
// numbering has gaps, such as no d10 or d25, so a row's place in the table says nothing about its
// key.
std::string UtilityTools::GetSimpleSystemInfo(bool isSmall) {
    CORV_HOTFIX_HOOK(std::string, "__UtilityTools__GetSimpleSystemInfo_Boolean_String__Delegate", nullptr, isSmall);
    const auto& f = engine::Device::Facts();
    struct Pair {
        const char* key;
        std::string value;
        // Marks a row that appears only in the long form; isSmall leaves it out.
        bool full;
    };
    const auto flag = [](bool b) { return std::string(b ? "1" : "0"); };
    const Pair pairs[] = {
        {"d0", f.deviceModel, false},
        {"d1", f.deviceName, false},
        {"d2", f.isMobile ? "Handheld" : "Desktop", false},
        {"d3", engine::Device::UniqueIdentifier(), false},
        {"d4", std::to_string(f.graphicsDeviceID), true},
        {"d5", f.graphicsDeviceName, true},
        {"d6", f.graphicsDeviceVendor, true},
        {"d7", std::to_string(f.graphicsDeviceVendorID), true},
        {"d8", f.graphicsDeviceVersion, true},
        {"d9", std::to_string(f.graphicsMemoryMB), true},
        {"d11", std::to_string(f.graphicsShaderLevel), true},
        {"d12", std::to_string(f.maxTextureSize), true},
        {"d13", f.npotSupport, true},
        {"d14", f.operatingSystem, false},
        {"d15", std::to_string(f.processorCount), false},
        {"d16", f.processorType, true},
        {"d17", std::to_string(f.supportedRenderTargetCount), true},
        {"d18", flag(f.supports3DTextures), true},
        {"d19", flag(f.supportsAccelerometer), true},
        {"d20", flag(f.supportsComputeShaders), true},
        {"d21", flag(f.supportsGyroscope), true},
        {"d22", flag(f.supportsImageEffects), true},
        {"d23", flag(f.supportsInstancing), true},
        {"d24", flag(f.supportsLocationService), true},
        {"d26", flag(f.supportsRenderToCubemap), true},
        {"d27", flag(f.supportsShadows), true},
        {"d28", flag(f.supportsSparseTextures), true},
        {"d31", flag(f.supportsVibration), true},
        {"d32", std::to_string(f.systemMemoryMB), false},
    };
    std::string out;
    for (const auto& p : pairs)
        if (!(isSmall && p.full)) out += std::string("&") + p.key + "=" + p.value;
    return out;
}

// Keeps the key d3 that the longer forms use for the same identifier, so a reader finds it under
// one name in all three.
std::string UtilityTools::GetTinySystemInfo() {
    CORV_HOTFIX_HOOK(std::string, "__UtilityTools__GetTinySystemInfo_String__Delegate", nullptr);
    return "&d3=" + engine::Device::UniqueIdentifier();
}

std::string UtilityTools::GetSysInfo() {
    CORV_HOTFIX_HOOK(std::string, "__UtilityTools__GetSysInfo_String__Delegate", nullptr);
    // The limit counts characters as the game does: a device named in Chinese is not three times as long.
    std::string full = GetSimpleSystemInfo(false);
    // Tries the richest form first and accepts up to 300 units. If the full text has 420 and the
    // small one 180, the small one is returned. The tiny form is the last resort and is returned
    // without a length check.
    if (common::Utf16::Length(full) < 301) return full;
    std::string small = GetSimpleSystemInfo(true);
    if (common::Utf16::Length(small) < 301) return small;
    return GetTinySystemInfo();
}

int UtilityTools::GetSystemMemory() {
    CORV_HOTFIX_HOOK(int, "__UtilityTools__GetSystemMemory_Int32__Delegate", nullptr);
    return engine::Device::SystemMemoryMB();
}

bool UtilityTools::IsCurrentDeviceIpad() {
    CORV_HOTFIX_HOOK(bool, "__UtilityTools__IsCurrentDeviceIpad_Boolean__Delegate", nullptr);
    std::string m = engine::Device::DeviceModel();
    // Upper-casing first lets a model such as "iPad7,5" match the search text. The test looks
    // anywhere in the name, not only at its start.
    std::transform(m.begin(), m.end(), m.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return m.find("IPAD") != std::string::npos;
}

namespace {

// Local positions from before parking, keyed by instance id. The map is created on first use.
// Entries stay after a MoveBack and are overwritten the next time the same id is parked.
std::unordered_map<int, engine::Vector3>& OriginPositionDic() {
    static std::unordered_map<int, engine::Vector3> dic;
    return dic;
}

}  // namespace

// Answers true for a null object and for one whose parent is inactive, as well as for a parked
// one. A true result alone therefore does not prove that a stored position exists.
bool UtilityTools::isMoveOutOrInActive(engine::Ref<engine::GameObject> obj) {
    CORV_HOTFIX_HOOK(bool, "__UtilityTools__isMoveOutOrInActive_GameObject_Boolean__Delegate", nullptr, obj);
    if (!obj) return true;
    if (!obj->activeInHierarchy()) return true;
    engine::Vector3 p = obj->transformRef().localPosition();
    const engine::Vector3& out = outScreenPosition;
    // Cutting to whole numbers lets small float differences pass: a y of 10000.4 still counts as
    // parked, although 9999.9 does not.
    return int(p.x) == int(out.x) && int(p.y) == int(out.y) && int(p.z) == int(out.z);
}

namespace {

// Null entries are skipped, so a list with unset widgets can be passed as it is.
void SetMoveOut(UtilityTools::Widgets subWidgets, bool on) {
    for (const engine::Ref<UIWidget>& w : subWidgets)
        if (w) w->IsMoveOut = on;
}

// Parks go, keyed by id; false when it was already parked or inactive.
bool Park(engine::Ref<engine::GameObject> go, int id) {
    // Without this guard a second parking would store the off-screen position as the origin, and
    // the object could no longer be brought back.
    if (UtilityTools::isMoveOutOrInActive(go)) return false;
    // The position has to be saved before the next line overwrites it.
    OriginPositionDic()[id] = go->transformRef().localPosition();
    go->transformRef().SetLocalPosition(UtilityTools::outScreenPosition);
    return true;
}

void Unpark(engine::Ref<engine::GameObject> go, int id) {
    // Activation comes first because the parked test also reports inactive objects. Otherwise an
    // object that was merely deactivated would be moved to an old stored position.
    if (!go->activeSelf()) go->SetActive(true);
    if (!UtilityTools::isMoveOutOrInActive(go)) return;
    auto it = OriginPositionDic().find(id);
    // With no entry for the id the object stays where it is. This happens when it was parked under
    // another id or the map was cleared in the meantime.
    if (it != OriginPositionDic().end()) go->transformRef().SetLocalPosition(it->second);
}

}  // namespace

void UtilityTools::MoveOut(engine::Ref<engine::GameObject> obj, Widgets subWidgets) {
    CORV_HOTFIX_HOOK(void, "__UtilityTools__MoveOut_GameObject_List_Void__Delegate", nullptr, obj, subWidgets);
    if (!obj) return;
    // The flags change only if the object was really moved. An inactive or already parked one
    // leaves the widgets as they were.
    if (Park(obj, obj->GetInstanceID())) SetMoveOut(subWidgets, true);
}

void UtilityTools::MoveOut(engine::Ref<UIWidget> obj, Widgets subWidgets) {
    CORV_HOTFIX_HOOK(void, "__UtilityTools__MoveOut_Object_List_Void__Delegate", nullptr, obj, subWidgets);
    if (!obj) return;
    // Stops before any flag is touched when nothing was parked, so the widget's own flag and those
    // of subWidgets stay in step.
    if (!Park(obj->gameObject(), obj->GetInstanceID())) return;
    SetMoveOut(subWidgets, true);
    obj->IsMoveOut = true;
}

// Also activates an inactive object, even one that was never parked. The flags are cleared whether
// or not the position changed, so repeating the call does no harm.
void UtilityTools::MoveBack(engine::Ref<engine::GameObject> obj, Widgets subWidgets) {
    CORV_HOTFIX_HOOK(void, "__UtilityTools__MoveBack_GameObject_List_Void__Delegate", nullptr, obj, subWidgets);
    if (!obj) return;
    Unpark(obj, obj->GetInstanceID());
    SetMoveOut(subWidgets, false);
}

void UtilityTools::MoveBack(engine::Ref<UIWidget> obj, Widgets subWidgets) {
    CORV_HOTFIX_HOOK(void, "__UtilityTools__MoveBack_Object_List_Void__Delegate", nullptr, obj, subWidgets);
    if (!obj) return;
    Unpark(obj->gameObject(), obj->GetInstanceID());
    SetMoveOut(subWidgets, false);
    obj->IsMoveOut = false;
}

// Only the widgets passed in are flagged, so give the same subWidgets when showing as when hiding,
// or some keep their moved-out flag.
void UtilityTools::MoveOutOrBack(engine::Ref<engine::GameObject> obj, bool isShow, Widgets subWidgets) {
    CORV_HOTFIX_HOOK(void, "__UtilityTools__MoveOutOrBack_GameObject_Boolean_UIWidget_arr__Void__Delegate", nullptr,
                     obj, isShow, subWidgets);
    if (!obj) return;
    if (isShow) MoveBack(obj, subWidgets);
    else MoveOut(obj, subWidgets);
}

void UtilityTools::MoveOutOrBack(engine::Ref<UIWidget> obj, bool isShow, Widgets subWidgets) {
    CORV_HOTFIX_HOOK(void, "__UtilityTools__MoveOutOrBack_UIWidget_Boolean_UIWidget_arr__Void__Delegate", nullptr, obj,
                     isShow, subWidgets);
    if (!obj) return;
    if (isShow) MoveBack(obj, subWidgets);
    else MoveOut(obj, subWidgets);
}

// Forgets the positions without moving an object or clearing a flag. Call it only when nothing
// still parked has to return.
void UtilityTools::ClearOriginPositionDic() {
    CORV_HOTFIX_HOOK(void, "__UtilityTools__ClearOriginPositionDic_Void__Delegate", nullptr);
    OriginPositionDic().clear();
}

void UtilityTools::ShowOrHideRedIcon(engine::Ref<engine::GameObject> obj, bool isShow) {
    CORV_HOTFIX_HOOK(void, "__UtilityTools__ShowOrHideRedIcon_GameObject_Boolean_Void__Delegate", nullptr, obj, isShow);
    if (!obj) return;
    if (isShow) {
        if (!obj->activeSelf()) obj->SetActive(true);
        // Showing sets the scale to 1 on all axes instead of restoring an earlier one, so an icon
        // with its own scale loses it.
        obj->transformRef().SetLocalScale(engine::Vector3(1, 1, 1));
        if (engine::Ref<TweenScale> t = obj->GetComponent<TweenScale>()) t->SetEnabled(true);
    } else if (obj->activeSelf()) {
        obj->transformRef().SetLocalScale(engine::Vector3(0, 0, 0));
        if (engine::Ref<TweenScale> t = obj->GetComponent<TweenScale>()) t->SetEnabled(false);
    }
}

bool UtilityTools::RedIconIsShow(engine::Ref<engine::GameObject> obj) {
    CORV_HOTFIX_HOOK(bool, "__UtilityTools__RedIconIsShow_GameObject_Boolean__Delegate", nullptr, obj);
    if (!obj || !obj->activeSelf()) return false;
    engine::Vector3 s = obj->transformRef().localScale();
    // An exact comparison is enough because hiding writes exact zeros. One axis that is not zero
    // already counts as shown, and the parent's state is not considered.
    return !(s.x == 0 && s.y == 0 && s.z == 0);
}

void UtilityTools::RemoveAllChildren(engine::Ref<engine::Transform> trans) {
    CORV_HOTFIX_HOOK(void, "__UtilityTools__RemoveAllChildren_Object_Void__Delegate", nullptr, trans);
    if (!trans) return;
    auto children = trans->children();
    // Destroys the GameObject of each child, not just its Transform, going from the last child to
    // the first. The parent itself is kept.
    for (auto it = children.rbegin(); it != children.rend(); ++it) engine::Destroy(engine::Ref<engine::Object>((*it)->gameObject()));
}

void UtilityTools::GarbageCollect(int level) {
    CORV_HOTFIX_HOOK(void, "__UtilityTools__GarbageCollect_Int32_Void__Delegate", nullptr, level);
    Tavik::Util::LoggerHelper::Info("GarbageCollect ");
    // The bits are tested one by one: a level of 3 unloads assets and then collects memory, while
    // 0 only writes the log line.
    if (level & int(GCType::ResGC)) engine::Resources::UnloadUnusedAssets();
    if (level & int(GCType::MemGC)) engine::GC::Collect();
}

// A plain function rather than a coroutine, so its hook line runs at the call itself and not as
// part of the routine's steps.
engine::Routine UtilityTools::DelayToInvokeDo(std::function<void()> action, float delaySeconds) {
    CORV_HOTFIX_HOOK(engine::Routine, "__UtilityTools__DelayToInvokeDo_Action_Single_IEnumerator__Delegate", nullptr,
                     action, delaySeconds);
    return DelayToInvokeDoSteps(action, delaySeconds);
}

// The action is taken by value so that the coroutine keeps its own copy during the wait. A
// reference could outlive the caller's function object.
engine::Routine UtilityTools::DelayToInvokeDoSteps(std::function<void()> action, float delaySeconds) {
    co_await engine::WaitForSeconds{delaySeconds};
    // Calling an empty std::function would throw, so without an action the routine just waits and
    // ends.
    if (action) action();
}
