/*
 * Loads the game's tunable constants from the general-value and common-constant tables into the
 * fields of GameConst. The constructor hooks InitialGeneralGameConst to the loader's callback, and
 * that method then fills the fields through small readers, each parsing one text layout. The
 * readers differ in what a missing key does: some keep the earlier value, some empty the field,
 * and plain numbers become -1. They also differ in whether a bad piece is dropped silently,
 * logged, or ends the read. SetPlayerInfoRefersConst stands apart, because it needs the role data
 * and not the tables.
 */
#include "core/data/GameConst.h"

#include <fmt/format.h>

#include <utility>

#include "common/ExtensionMethods.h"
#include "common/NumberFormat.h"
#include "config/GeneralValues.h"
#include "config/LoadConfigManager.h"
#include "config/TextPieces.h"
#include "config/tables/T_base_common_constant.h"
#include "config/tables/T_base_general.h"
#include "engine/Log.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "world/entity/PlayerManager.h"

using config::GeneralValues;
using config::SplitKeep;

namespace {

// Returns no value for text that is not a whole number, so callers can skip the piece and go on.
std::optional<int32_t> Parse(std::string_view s) { return common::NumberFormat::ParseInt32(s); }

// The general value under key, nullptr when the key is missing.
const std::string* Value(std::string_view key) {
    // The result points into the table row itself and is not a copy, so use it at once and do not
    // keep it across a table reload. Callers rely on the difference between nullptr (no key) and
    // an empty string (key present, nothing in it).
    const T_base_general* row = GeneralValues::Row(key);
    return row ? &row->VALUE : nullptr;
}

// The key names the table row and part is the offending piece, so the log leads straight to the
// text to correct.
void LogSkipped(std::string_view key, std::string_view part) {
    engine::LogError(fmt::format("general value {}: skipped \"{}\" (not a whole number)", key, part));
}

// "id,text,...": none when the key is missing, the value empty or with fewer than two parts;
// an id that is no number gives 0.
std::optional<std::pair<int32_t, std::string>> IdAndText(std::string_view key) {
    // For example "12,fx,9" gives (12, "fx") and ignores the 9, "abc,fx" gives (0, "fx"), and "12"
    // alone gives none.
    const std::string* v = Value(key);
    if (!v) return std::nullopt;
    auto parts = GameConst::GetSplitedStr(*v);
    if (!parts || parts->size() < 2) return std::nullopt;
    return std::pair(Parse((*parts)[0]).value_or(0), std::move((*parts)[1]));
}

// "key,value,key,value...": when the key exists the dictionary is emptied and every pair whose
// two parts are numbers and whose key is new is added; an odd last part is ignored.
void ReadPairs(GameConst::IntIntDic& dic, std::string_view key, bool logBad) {
    // Returning before Clear matters: a missing key keeps the pairs of an earlier read, whereas a
    // key with an empty value removes them.
    const std::string* v = Value(key);
    if (!v) return;
    dic.Clear();
    if (v->empty()) return;
    auto parts = SplitKeep(*v, ',');
    // Testing i + 1 keeps the pair inside the list: "1,2,3" has three parts, so 1 -> 2 is read and
    // the loop stops before the lone 3.
    for (size_t i = 0; i + 1 < parts.size(); i += 2) {
        auto k = Parse(parts[i]);
        auto value = Parse(parts[i + 1]);
        // Both parts must parse before anything is added. When both are bad only the key part is
        // logged, and a repeated key is dropped without a log because TryAdd keeps the first.
        if (k && value)
            dic.TryAdd(*k, *value);
        else if (logBad)
            LogSkipped(key, k ? parts[i + 1] : parts[i]);
    }
}

}  // namespace

// Registers this object as the receiver of the loader's callback, so constructing a second
// GameConst takes the callback over from the first. The lambda holds a raw this pointer, which is
// why the destructor has to undo the registration.
GameConst::GameConst() {
    targetSkillLimit_.reserve(4);
    wired_ = this;
    LoadConfigManager::onGeneralLoaded = [this] { InitialGeneralGameConst(); };
}

// Removes the callback only while it still belongs to this object. If B was constructed after A,
// destroying A must leave B's callback in place; without the check B would never be filled by the
// next load.
GameConst::~GameConst() {
    if (wired_ != this) return;
    wired_ = nullptr;
    LoadConfigManager::onGeneralLoaded = nullptr;
}

int32_t GameConst::GetIntValue(std::string_view key) {
    CORV_HOTFIX_HOOK(int32_t, "__GameConst__GetIntValue_String_Int32__Delegate", nullptr, key);
    // A value that is not a number is a broken table: it raises, like any other bad read of it.
    return GeneralValues::GetIntValue(key);
}

std::string GameConst::GetStringValue(std::string_view key) {
    CORV_HOTFIX_HOOK(std::string, "__GameConst__GetStringValue_String_String__Delegate", nullptr, key);
    return GeneralValues::GetStringValue(key);
}

// Empty text gives no value instead of a list holding one empty part, so callers must test the
// optional before using it.
std::optional<std::vector<std::string>> GameConst::GetSplitedStr(std::string_view value) {
    using Result = std::optional<std::vector<std::string>>;
    CORV_HOTFIX_HOOK(Result, "__GameConst__GetSplitedStr_String_String_arr___Delegate", nullptr, value);
    if (value.empty()) return std::nullopt;
    return SplitKeep(value, ',');
}

// The same contract as GetSplitedStr, but for groups separated by ";"; commas inside a group are
// left for a second split.
std::optional<std::vector<std::string>> GameConst::GetSplitedByBranch(std::string_view value) {
    using Result = std::optional<std::vector<std::string>>;
    CORV_HOTFIX_HOOK(Result, "__GameConst__GetSplitedByBranch_String_String_arr___Delegate", nullptr, value);
    if (value.empty()) return std::nullopt;
    return SplitKeep(value, ';');
}

// The caller assigns the result directly, so a missing or too short value clears the earlier swim
// buff, unlike the list readers, which keep theirs.
std::optional<SwimInfor> GameConst::GetSwimInfor(std::string_view key) {
    using Result = std::optional<SwimInfor>;
    CORV_HOTFIX_HOOK(Result, "__GameConst__GetSwimInfor_String_SwimInfor__Delegate", nullptr, key);
    auto idText = IdAndText(key);
    if (!idText) return std::nullopt;
    return SwimInfor(idText->first, std::move(idText->second));
}

// Shares its parsing with GetSwimInfor: a bad model id gives 0, not an empty result, and only a
// missing key, an empty value or fewer than two parts gives none.
std::optional<DropInfo> GameConst::GetDropInfo(std::string_view key) {
    using Result = std::optional<DropInfo>;
    CORV_HOTFIX_HOOK(Result, "__GameConst__GetDropInfo_String_DropInfo__Delegate", nullptr, key);
    auto idText = IdAndText(key);
    if (!idText) return std::nullopt;
    return DropInfo(idText->first, std::move(idText->second));
}

// Assigns whatever GetIntList returns, so the old content goes in every case. Use ReadIntList
// where a missing key must keep the earlier list.
void GameConst::GetListStr(std::string_view key, IntList& list) {
    CORV_HOTFIX_HOOK(void, "__GameConst__GetListStr_String_List_Void__Delegate", nullptr, key, list);
    list = GeneralValues::GetIntList(key);
}

// A missing key leaves the list alone and an empty value empties it. Bad parts are dropped without
// a log and the rest close up: "3,x,5" gives {3, 5}, so an index into the list need not match the
// position in the text.
void GameConst::ReadIntList(std::string_view key, IntList& list) {
    CORV_HOTFIX_HOOK(void, "__GameConst__ReadIntList_String_List_Void__Delegate", nullptr, key, list);
    const std::string* v = Value(key);
    if (!v) return;
    list.clear();
    if (v->empty()) return;
    for (const std::string& part : SplitKeep(*v, ','))
        if (auto n = Parse(part)) list.push_back(*n);
}

// Logs each pair it has to skip; AddCarryVehicleTaskDic reads the same layout without logging.
void GameConst::ReadTimelineTask(IntIntDic& dic, std::string_view key) {
    CORV_HOTFIX_HOOK(void, "__GameConst__ReadTimelineTask_Dictionary_String_Void__Delegate", nullptr, dic, key);
    ReadPairs(dic, key, true);
}

void GameConst::AddCarryVehicleTaskDic(IntIntDic& dic, std::string_view key) {
    CORV_HOTFIX_HOOK(void, "__GameConst__AddCarryVehicleTaskDic_Dictionary_String_Void__Delegate", nullptr, dic, key);
    ReadPairs(dic, key, false);
}

// Reads groups of "task,buff,idle" separated by ";". The first group for a task wins, and a group
// with a part that is no number is passed over silently.
void GameConst::AddCarryWeght1TaskDic(PlotDic& dic, std::string_view key) {
    CORV_HOTFIX_HOOK(void, "__GameConst__AddCarryWeght1TaskDic_Dictionary_String_Void__Delegate", nullptr, dic, key);
    // Emptied first: a key left out of this read leaves no entry of an earlier one.
    dic.Clear();
    const std::string* v = Value(key);
    if (!v || v->empty()) return;
    for (const std::string& group : SplitKeep(*v, ';')) {
        auto parts = SplitKeep(group, ',');
        // A short group ends the whole read, not just itself: from "1,2,3;4;5,6,7" only task 1 is
        // stored.
        if (parts.size() < 3) break;
        auto task = Parse(parts[0]);
        auto buff = Parse(parts[1]);
        auto idle = Parse(parts[2]);
        if (task && buff && idle) dic.TryAdd(*task, PlotInfor(*buff, *idle));
    }
}

// Holds at most one record, because the value is a single "task,man,woman" triple and not a list
// of groups. Parts after the third are ignored, and fewer than three leave the dictionary empty.
void GameConst::AddEmbraceTaskDic(EmbraceDic& dic, std::string_view key) {
    CORV_HOTFIX_HOOK(void, "__GameConst__AddEmbraceTaskDic_Dictionary_String_Void__Delegate", nullptr, dic, key);
    const std::string* v = Value(key);
    if (!v) return;
    dic.Clear();
    if (v->empty()) return;
    auto parts = SplitKeep(*v, ',');
    if (parts.size() < 3) return;
    auto task = Parse(parts[0]);
    auto man = Parse(parts[1]);
    auto woman = Parse(parts[2]);
    if (task && man && woman) dic.TryAdd(*task, TaskEmbraceNpcInfo(*task, *man, *woman));
}

// Reads one record per ";" group and leaves the layout within a group to
// TaskFollowNpcInfo::ReadInfo. This method checks the leading task id and decides what happens
// when a group is malformed.
void GameConst::ReadFollowNpc(FollowNpcDic& dic, std::string_view key) {
    CORV_HOTFIX_HOOK(void, "__GameConst__ReadFollowNpc_Dictionary_String_Void__Delegate", nullptr, dic, key);
    const std::string* v = Value(key);
    if (!v) return;
    dic.Clear();
    if (v->empty()) return;
    for (const std::string& group : SplitKeep(*v, ';')) {
        // Takes the text before the first comma. Without a comma find returns npos, and substr
        // then yields the whole group.
        std::string_view task = std::string_view(group).substr(0, group.find(','));
        // Checked before ReadInfo because the record is stored under its task id; an entry without
        // a usable id has no key and is logged and left out.
        if (!Parse(task)) {
            LogSkipped(key, group);
            continue;
        }
        TaskFollowNpcInfo info;
        // A bad piece ends its entry only: the record keeps what was read, the next entries
        // are still read.
        try {
            info.ReadInfo(group);
        } catch (const TaskInfoFormatError& e) {
            engine::LogError(fmt::format("general value {}: entry \"{}\" ends at a bad piece ({})", key, group, e.what()));
        }
        // Runs after a caught error too, so a partly read record is stored. Set also means that a
        // later entry for the same task replaces the earlier one, unlike the TryAdd used by the
        // other task readers.
        dic.Set(info.TaskID, std::move(info));
    }
}

// Fills a fixed array by position. A bad part leaves its slot as it was, so "5,x,7" writes slots 0
// and 2 only; slots beyond the text keep their values, and parts beyond the array are ignored.
void GameConst::ReadShieldingweapons() {
    CORV_HOTFIX_HOOK(void, "__GameConst__ReadShieldingweapons_Void__Delegate", this);
    const std::string* v = Value("shieldingweapons");
    if (!v) return;
    auto parts = SplitKeep(*v, ',');
    for (size_t k = 0; k < parts.size() && k < shieldingweapons_.size(); ++k)
        if (auto n = Parse(parts[k])) shieldingweapons_[k] = *n;
}

// The value is "level" or "level,star". The star is taken only when there are exactly two parts:
// "30,2" sets both, while "30" or "30,2,1" sets the level and leaves the star unchanged.
void GameConst::ReadMountSkill() {
    CORV_HOTFIX_HOOK(void, "__GameConst__ReadMountSkill_Void__Delegate", this);
    const std::string* v = Value("mountskill");
    if (!v) return;
    auto parts = SplitKeep(*v, ',');
    openRideSkilllevel_ = ExtensionMethods::ToInt(parts[0]);
    if (parts.size() == 2) openRideSkillStar_ = ExtensionMethods::ToInt(parts[1]);
}

// Each group is "map,min,max" with distances in tenths, converted by the DropDicNoAutoPick
// constructor: "101,15,30" gives map 101 a band of 1.5 to 3.0. A map listed twice is stored twice,
// in text order.
void GameConst::ReadNotAutoPickMapIDs() {
    CORV_HOTFIX_HOOK(void, "__GameConst__ReadNotAutoPickMapIDs_Void__Delegate", this);
    const std::string* v = Value("notautopick_mapids");
    if (!v) return;
    notAutoPickMapIDs_.clear();
    if (v->empty()) return;
    for (const std::string& group : SplitKeep(*v, ';')) {
        if (group.empty()) continue;
        auto parts = SplitKeep(group, ',');
        if (parts.size() <= 2) continue;
        auto map = Parse(parts[0]);
        auto minDic = Parse(parts[1]);
        auto maxDic = Parse(parts[2]);
        if (map && minDic && maxDic) notAutoPickMapIDs_.emplace_back(*map, *minDic, *maxDic);
    }
}

// Replaces the whole table in one assignment, so no entry of an earlier load survives; empty text
// yields an empty table.
void GameConst::ReadDropTypeInfor() {
    CORV_HOTFIX_HOOK(void, "__GameConst__ReadDropTypeInfor_Void__Delegate", this);
    dropTypeInfor_ = DropTypeInfors(GetStringValue("gamealldropinfos"));
}

// Reads the values kept in the common-constant tables, which are addressed by number and not by
// the names used in the general table.
void GameConst::ReadCommonConstants() {
    CORV_HOTFIX_HOOK(void, "__GameConst__ReadCommonConstants_Void__Delegate", this);
    if (GeneralValues::HasCommonConstantExt(81)) {
        // Built aside and moved in as a whole, so pairs from an earlier load are not mixed with
        // the new ones.
        IntIntDic locks;
        for (const std::string& group : SplitKeep(GeneralValues::GetCommonConstantExt(81), ';')) {
            auto parts = SplitKeep(group, ',');
            if (parts.size() < 2) continue;
            locks.TryAdd(ExtensionMethods::ToInt(parts[0]), ExtensionMethods::ToInt(parts[1]));
        }
        mountWashLock_ = std::move(locks);
    } else {
        // Leaves no dictionary at all, which readers can tell apart from a row that exists but
        // lists no pairs.
        mountWashLock_.reset();
    }
    // Keeps the same distinction for page lists: an absent row gives no value, a present one gives
    // its list.
    auto pages = [](int32_t key) -> std::optional<IntList> {
        if (!GeneralValues::HasCommonConstantExt(key)) return std::nullopt;
        return GeneralValues::GetCommonConstantExtIntList(key);
    };
    composeNormalPages_ = pages(88);
    composeHigherPages_ = pages(89);

    // This row sits in a separate container with text keys, hence the string "2461". Without the
    // container or the row, playCrapsOpenDay_ keeps its current value.
    if (const auto* c = LoadConfigManager::CommonConstantContainer)
        if (const T_base_common_constant* row = c->dict.Get(std::string("2461"))) playCrapsOpenDay_ = row->VALUE;
}

namespace {

// The constants' own read: a value that is no number is logged and reads as missing, so that one
// broken row does not leave every later constant unread.
int32_t ReadGeneralInt(std::string_view key) { return GeneralValues::TryGetInt(key).value_or(-1); }

}  // namespace

// Runs each time the loader reports the general table. On a repeat run the plain numbers are
// overwritten, with -1 for a missing key, while fields filled by ReadIntList keep their earlier
// content when their key is gone.
void GameConst::InitialGeneralGameConst() {
    CORV_HOTFIX_HOOK(void, "__GameConst__InitialGeneralGameConst_Void__Delegate", this);
    // Read first and never emptied: a second run appends a second copy, as the game does.
    if (GeneralValues::HasCommonConstantExt(52)) {
        for (const std::string& part : SplitKeep(GeneralValues::GetCommonConstantExt(52), ','))
            if (auto n = Parse(part)) targetSkillLimit_.push_back(*n);
    }

    ReadIntList("transmis", transferMainTask_);
    ReadShieldingweapons();
    // Guarded by Value so that a missing key keeps the current model id instead of storing -1 as
    // ReadGeneralInt would.
    if (const std::string* v = Value("BossGraveModleID")) bossGraveModelID_ = ExtensionMethods::ToInt(*v);
    ReadIntList("yinranBuffIDs", yinranBuffIDs_);
    ReadIntList("shouhuBuffIDs", shouhuBuffIDs_);
    loseComboTime_ = ReadGeneralInt("losecombotime");
    xpMaxValue_ = ReadGeneralInt("XpMaxValue");
    comboConsumeXpValue_ = ReadGeneralInt("ComboConsumeXpValue");
    cloakingID_ = ReadGeneralInt("CloakingID");
    transferItemId_ = ReadGeneralInt("TransferItemId");
    ReadIntList("skilllearnlevel", autoLearnSkillLevel_);
    ReadIntList("xinfa_skilllearnlevel", unlockXinSkillLevel_);
    unlockFzSkillLevel_ = ReadGeneralInt("fuzhu_skilllearnlevel");
    unlockCriSkill_ = ReadGeneralInt("bisha_skilllearnlevel");
    openSkillFlyLevel_ = ReadGeneralInt("feisheng_skilllearnlevel");
    checkSkillLevel_ = ReadGeneralInt("check_all_skill_level");
    ReadIntList("show_skill_warning", showSkillWarningID_);
    openRideWashLevel_ = ReadGeneralInt("mountrecombine");
    ReadMountSkill();
    npcRemoveDistance_ = ReadGeneralInt("npcremovedistance");
    bedRemoveDistance_ = ReadGeneralInt("bedremovedistance");
    fishBenchID_ = ReadGeneralInt("fish_Bench_id");
    targetSelectEffectName_ = GetStringValue("targetselecteffectname");
    ReadTimelineTask(timelineTask_, "timeline_task");
    fishWholeTaskID_ = ReadGeneralInt("fish_whole_taskid");
    fishWholeGrodModelID_ = ReadGeneralInt("fish_whole_modelid");
    caiJiKanShuItemID_ = ReadGeneralInt("caiji_kanshu_taskid");
    caiJiKanShuID_ = GetStringValue("caiji_kanshu_Name");
    swimManBuff_ = GetSwimInfor("swim_man_buff_id");
    hiddenWeaponBuffID_ = ReadGeneralInt("hidden_weapon_buff_id");
    swimWomanBuff_ = GetSwimInfor("swim_woman_buff_id");
    swimParticleName_ = GetStringValue("swim_particle_name");
    fuTouBufflD_ = ReadGeneralInt("foutou_buff_id");
    caiJiGouHuoTaskID_ = ReadGeneralInt("caiji_gouhuo_taskid");
    gouhuoName_ = GetStringValue("gouhuo_texiao_name");
    caiJiWeiShiMakeTaskID_ = ReadGeneralInt("caiji_weishi_makeup_taskid");
    caiJiWeiShiMakeBuffID_ = ReadGeneralInt("caiji_weishi_makeup_buffid");
    caiJiWeiWeiShiWeiShiTaskID_ = ReadGeneralInt("caji_weishi_weishi_taskid");
    caiJiWeiWeiShiXiaoJiName_ = GetStringValue("caji_weishi_xaoji");
    caiJiShuijngItemID_ = ReadGeneralInt("caiji_shuijng_taskid");
    caiJiShuijngEffect_ = GetStringValue("caiji_shuijing_effect");
    caiJiShuijngEffName_ = GetStringValue("caiji_shuijng_eff_name");
    giveFlowersLevel_ = ReadGeneralInt("giveflowers_level");
    dropFlyspeed_ = ReadGeneralInt("flyspeed");
    ReadIntList("fish_Rod_id", fishRodID_);
    fishID_ = ReadGeneralInt("fish_id");
    ReadIntList("nopet_mapids", noPetMapIDs_);
    ReadNotAutoPickMapIDs();
    ReadIntList("fish_Rod_equip_id", allFishRodEquipID_);
    ReadFollowNpc(taskAddFollowNpc_, "taskaddfollownpc");
    AddCarryVehicleTaskDic(caiJiVehicleAdd_, "caiji_vehicle_add");
    AddCarryVehicleTaskDic(caiJiVehicleRemove_, "caiji_vehicle_remove");
    ReadFollowNpc(taskRemoveFollowNpc_, "taskremovefollownpc");
    // Emptied here so that a missing key leaves them empty.
    taskAddCarryWeight_.Clear();
    taskRemoveCarryWeight_.Clear();
    AddCarryWeght1TaskDic(taskAddCarryWeight_, "taskaddcarryweght");
    AddCarryWeght1TaskDic(taskRemoveCarryWeight_, "taskremovecarryweght");
    AddEmbraceTaskDic(taskAddEmbrace_, "taskaddembracebuff");
    AddEmbraceTaskDic(taskRemoveEmbrace_, "taskeremovembracebuff");
    ReadIntList("texturemapids", textureMapIds_);
    ReadIntList("nomakeupbuffIds", noMakeUpBuffIds_);
    ReadIntList("uihideparctilerightweapon", uiHideParctileRightWeapons_);
    ReadIntList("uItooltipanimationspeed", uiToolTipAnimationSpeeds_);
    defaultSystemSetLvl_ = ReadGeneralInt("defaultsystemsetlevel");
    showGameErrorType_ = ReadGeneralInt("showgameerrortype");
    ReadDropTypeInfor();
    goldenDropInfo_ = GetDropInfo("goldendropitemmodelid");
    strongWeaponPos_ = ReadGeneralInt("strongweaponpos");
    strongClothPos_ = ReadGeneralInt("strongclothpos");
    // The table holds hundredths: 150 becomes 1.5. Dividing by 100.0f after the cast keeps the
    // fraction, which integer division would drop.
    qorxMpdelOutLineWidth_ = static_cast<float>(ReadGeneralInt("qorxmodeloutlinewidth")) / 100.0f;
    // The table holds tenths here and on the next line: 15 becomes 1.5.
    swimSpacTme_ = static_cast<float>(ReadGeneralInt("swimspactime")) / 10.0f;
    autoPickSpaceTime_ = static_cast<float>(ReadGeneralInt("autopickspacetime")) / 10.0f;
    const int32_t pickDic = ReadGeneralInt("autopickdic");
    // Applies a floor of 20: 15 becomes 20, 35 stays 35, and the -1 of a missing or unreadable
    // value also ends up as 20.
    autoPickDic_ = pickDic < 20 ? 20.0f : static_cast<float>(pickDic);
    autoShowPickNameDic_ = ReadGeneralInt("autoshowpicknamedic");
    dropItemRadius_ = ReadGeneralInt("dropradius");
    dropWidth_ = ReadGeneralInt("dropwidth");
    dropSpaceWidth_ = static_cast<float>(ReadGeneralInt("dropspacewidth"));
    checkPetFeedTm_ = ReadGeneralInt("pettipstime");
    existPetFeedTm_ = ReadGeneralInt("pettipsmisstime");
    // These three tabs use GetListStr, so each load replaces their lists outright.
    GetListStr("bag_equip_tog_type", bagEquipTogType_);
    GetListStr("bag_material_tog_type", bagMaterialTogType_);
    GetListStr("bag_other_tog_type", bagOtherTogType_);
    transform_talent_open_level_ = ReadGeneralInt("transform_talent_open_level");
    ReadIntList("entrymapcanmove", entryMapCanMove_);

    ReadCommonConstants();
}

// Call this once the role data is present, and again when the role changes, since the key is built
// from that role's cid. Without a role it logs an error and leaves the earlier key in place.
void GameConst::SetPlayerInfoRefersConst() {
    CORV_HOTFIX_HOOK(void, "__GameConst__SetPlayerInfoRefersConst_Void__Delegate", this);
    const RoleInfo* role = PlayerManager::characterInfo;
    if (!role) {
        engine::LogError("SetPlayerInfoRefersConst: no role data yet");
        return;
    }
    // The cast makes the id print as an unsigned 32-bit number, so a cid of -1 would give
    // "AutoSkill_4294967295". Changing the cast or the prefix changes the key, and a setting
    // stored under the old one would no longer be found.
    selectAutoPlayerPrefKey_ = fmt::format("AutoSkill_{}", static_cast<uint32_t>(role->cid));
}
