#pragma once
// Helpers that feature panels share: time and date texts, file writes that make their folder,
// MD5 of a file, device-information query strings, colour codes, the equipment score, child
// removal and a delayed call.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <istream>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/RewardCell.h"
#include "common/RewardTypeConstant.h"
#include "common/TimeData.h"
#include "engine/math/Vector3.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Routine.h"
#include "engine/object/Transform.h"
#include "hotfix/Hook.h"

class UIGrid;
class UIWidget;

// What UtilityTools::GarbageCollect releases (bits of its level).
enum class GCType : int { MemGC = 1, ResGC = 2, LuaGC = 4 };

class UtilityTools {
public:
    // The named numbers of property and reward types, the game's nested type.
    using RewardTypeConstant = ::RewardTypeConstant;
    static constexpr std::string_view zeroTime = "00:00:00";

    // Reward grids: a reward text ("kind,field,...;..." entries) shown in a grid of item cells
    // (components deriving from RewardCell). Kinds 15 and 16 are left out, and kind 10 unless
    // the main player's career is 2. With a template, cells are cloned from it when the grid
    // has too few; cells beyond the entries are hidden.
    static void AddRewardToGrid(engine::Ref<engine::GameObject> TempBagItem, std::string_view res,
                                engine::Ref<UIGrid> grid, bool shownum, bool HaveNum, std::string_view shodownname,
                                bool needsex);
    static void AddRewardToGrid(std::string_view res, engine::Ref<UIGrid> grid, bool shownum, bool HaveNum,
                                std::string_view shodownname, bool needsex);
    // Icons only, into the caller's cells (grown from the template); kinds 15 and 16 are kept.
    static void AddRewardToGrid(engine::Ref<engine::GameObject> TempBagItem, std::string_view res,
                                engine::Ref<UIGrid> grid, std::vector<engine::Ref<engine::GameObject>>& list);
    // From a list of items (none: the cell is left as it was), with texts and a click action;
    // empty colours mean the defaults of OwnedOverNeeded.
    static void AddRewardToGrid(engine::Ref<engine::GameObject> TempBagItem, std::span<const std::optional<RewardItem>> res,
                                engine::Ref<UIGrid> grid, bool shownum, bool HaveNum, std::string_view shodownname,
                                std::string_view redcol, std::string_view greencol,
                                std::function<void(RewardCell&)> ClickEvent);
    // Icons only, from a list of items into the caller's cells.
    static void AddRewardToGrid(engine::Ref<engine::GameObject> TempBagItem, std::span<const std::optional<RewardItem>> res,
                                engine::Ref<UIGrid> grid, std::vector<engine::Ref<engine::GameObject>>& list);
    // Colour, owned, "/", needed (short form): red when owned is below needed, else green.
    static std::string OwnedOverNeeded(int64_t owned, std::string_view ownedText, int64_t needed,
                                       std::string_view redcol = {}, std::string_view greencol = {});

    static std::string TurnTimeDataToString(const TimeData& td, int digit);
    static std::string ConvertIntToTimeFormat(int32_t timesecond, int type);
    static std::string ConvertIntToDataTime(int32_t timesecond);
    static std::string ConvertIntToData(int32_t timesecond);
    static std::string GetSpecialWordsByInt(std::string_view pre, int32_t num);
    static std::string MyReplace(std::string_view strSource, std::string_view strRe);
    static std::string ShieldString(std::string_view words) {
        CORV_HOTFIX_HOOK(std::string, "__UtilityTools__ShieldString_String_String__Delegate", nullptr, words);
        return std::string(words);
    }
    static std::string ParseTime(int32_t arg0) {
        CORV_HOTFIX_HOOK(std::string, "__UtilityTools__ParseTime_Int32_String__Delegate", nullptr, arg0);
        return {};
    }
    static bool IsNumberic(std::string_view oText);
    // The absent text converts to 0, so it counts as a number.
    static bool IsNumberic(std::nullptr_t arg0) {
        CORV_HOTFIX_HOOK(bool, "__UtilityTools__IsNumberic_Object_Boolean__Delegate", nullptr, arg0);
        return true;
    }
    static std::string GetColorByCode(std::string_view code);
    // Culture-aware order of the two transforms' names (numbers are compared as text here).
    static int SortByName(const engine::Transform& a, const engine::Transform& b);
    static int32_t CalAngle(engine::Vector3 v3Target, engine::Vector3 v3Start);
    // Sum over "key,value" properties (pieces cut at "|", ";", ","): value x levelOfRate x the
    // property's battle rate (given by battleRate; missing keys are skipped). A malformed value
    // is logged and counts 0.
    static int32_t GetEquipScore(std::string_view pro_, float levelOfRate,
                                 const std::function<std::optional<float>(std::string_view key)>& battleRate);

    // Files: the folder is made when missing.
    static bool WriteFileToDisk(const std::filesystem::path& path, std::span<const uint8_t> bytes);
    static bool WriteFileToDisk(const std::filesystem::path& path, std::string_view content);
    static bool WriteTextToDisk(const std::filesystem::path& path, std::string_view text);
    static bool AppendTextToDisk(const std::filesystem::path& path, std::string_view text);
    static void CheckDirectory(const std::filesystem::path& path);
    static std::string GetFileMd5Hash(std::istream& fs);
    static std::vector<std::string> BytesToClass(std::span<const uint8_t> bytes);
    static bool JsonDataContainsKey(std::string_view json, std::string_view key);

    // Device.
    static std::string GetSysInfo();
    static std::string GetSimpleSystemInfo(bool isSmall);
    static std::string GetTinySystemInfo();
    static int GetSystemMemory();
    static bool IsCurrentDeviceIpad();
    static int GetDeviceQualityLevel() {
        CORV_HOTFIX_HOOK(int, "__UtilityTools__GetDeviceQualityLevel_Int32__Delegate", nullptr);
        return 0;
    }  // LowGrade
    static void SetGameQuality() { CORV_HOTFIX_HOOK(void, "__UtilityTools__SetGameQuality_Void__Delegate", nullptr); }

    // Parking off screen instead of hiding, so the object keeps running. The moved-out flags
    // of subWidgets (and of the widget itself in the widget form) follow. The object form keys
    // the stored position by the object, the widget form by the widget: bring an object back
    // through the form that parked it.
    using Widgets = std::span<const engine::Ref<UIWidget>>;
    // Where parked objects wait, in local coordinates.
    static constexpr engine::Vector3 outScreenPosition{0, 10000, 0};
    static bool isMoveOutOrInActive(engine::Ref<engine::GameObject> obj);
    static void MoveOut(engine::Ref<engine::GameObject> obj, Widgets subWidgets = {});
    static void MoveOut(engine::Ref<UIWidget> obj, Widgets subWidgets = {});
    static void MoveBack(engine::Ref<engine::GameObject> obj, Widgets subWidgets = {});
    static void MoveBack(engine::Ref<UIWidget> obj, Widgets subWidgets = {});
    static void MoveOutOrBack(engine::Ref<engine::GameObject> obj, bool isShow, Widgets subWidgets = {});
    static void MoveOutOrBack(engine::Ref<UIWidget> obj, bool isShow, Widgets subWidgets = {});
    static void ClearOriginPositionDic();
    // Red dots are hidden by scale, not by deactivation.
    static void ShowOrHideRedIcon(engine::Ref<engine::GameObject> obj, bool isShow);
    static bool RedIconIsShow(engine::Ref<engine::GameObject> obj);

    static void RemoveAllChildren(engine::Ref<engine::Transform> trans);
    // The object's own T; otherwise that of its outermost ancestor that has one.
    template <class T>
    static engine::Ref<T> GetParentByComponent(engine::Ref<engine::GameObject> go) {
        if (!go) return {};
        if (engine::Ref<T> own = go->GetComponent<T>()) return own;
        engine::Ref<T> found;
        for (engine::Ref<engine::Transform> p = go->transformRef().parent(); p; p = p->parent())
            if (engine::Ref<T> c = p->gameObject()->template GetComponent<T>()) found = c;
        return found;
    }
    // Logs "GarbageCollect "; bit ResGC unloads the engine's unused assets, bit MemGC runs a
    // forced full collection; LuaGC has nothing to collect here.
    static void GarbageCollect(int level);
    // A routine for the caller to start: waits delaySeconds of game time, then calls action.
    static engine::Routine DelayToInvokeDo(std::function<void()> action, float delaySeconds);
    // The routine's own steps; its starter above carries the patch slot.
    static engine::Routine DelayToInvokeDoSteps(std::function<void()> action, float delaySeconds);
};
