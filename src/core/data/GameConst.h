/*
 * Turns config text into typed fields and hands them out through const getters. The static helpers
 * look up a key, split its text and fill a container given by the caller, while the private Read
 * methods serve single keys or groups of keys. The fields have in-class defaults, so a getter can
 * be called before the first table read but then yields a default instead of a configured value.
 * Other code reaches the object through the static pointer behind Current(). The auto-skill
 * settings key is separate from the table data: it follows the current role and is built by
 * SetPlayerInfoRefersConst.
 */
#pragma once
// Game-wide numbers the designers keep in config tables: read once the general table has
// been stored (and again on every later store), each turned into the type its users want and
// offered read-only. The game manager owns the single instance.
//
// Miss values: an int key that is missing or empty reads -1; a value that is not a whole
// number is logged and read like a missing one. Lists are split at "," and groups at ";".
// Text fields hold "" until the table is read (the game keeps them unset until then).
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/OrderedMap.h"
#include "core/data/DropDicNoAutoPick.h"
#include "core/data/DropInfo.h"
#include "core/data/DropTypeInfors.h"
#include "core/data/SwimInfor.h"
#include "features/task/PlotInfor.h"
#include "features/task/TaskEmbraceNpcInfo.h"
#include "features/task/TaskFollowNpcInfo.h"
#include "hotfix/Hook.h"

// Two list rules live side by side here, and the choice between them matters. For "3,x,5"
// ReadIntList yields 3 and 5, while GetListStr yields 3, 0 and 5, so only the latter keeps
// positions in step with the text. For a missing key on a second read, ReadIntList leaves the
// earlier numbers in place and GetListStr leaves an empty list. A new property needs a field with
// a default, a getter and a step in the table read; without that step it stays at its default.
class GameConst {
public:
    using IntList = std::vector<int32_t>;
    using IntIntDic = common::OrderedMap<int32_t, int32_t>;
    using FollowNpcDic = common::OrderedMap<int32_t, TaskFollowNpcInfo>;
    using PlotDic = common::OrderedMap<int32_t, PlotInfor>;
    using EmbraceDic = common::OrderedMap<int32_t, TaskEmbraceNpcInfo>;

    // The newest instance is the one the config loader runs once the general table is stored,
    // and the one the role data tells when the role's properties are set.
    GameConst();
    ~GameConst();
    // The static wired_ holds the plain address of an instance, so a copy would be a second set of
    // values that Current() does not lead to. Deleting the copy operations also means there is no
    // implicit move, so an object stays at the address it was built at.
    GameConst(const GameConst&) = delete;
    GameConst& operator=(const GameConst&) = delete;

    // Reads every value from the general, extended common-constant and common-constant
    // tables (the config loader runs it each time the general table is stored).
    void InitialGeneralGameConst();
    // The settings key of the current role's auto-skill choice ("AutoSkill_<cid>").
    void SetPlayerInfoRefersConst();
    // The newest instance (the one start-up holds), null before there is one.
    static const GameConst* Current() {
        // The hook line opens every inline method body in this class and takes the return type, a
        // name, the object and then the arguments. A static method has no object, so nullptr
        // stands where the getters pass this.
        CORV_HOTFIX_HOOK(const GameConst*, "__GameConst__Current_GameConst__Delegate", nullptr);
        // The result is a pointer to const, so code that comes in this way can read the properties
        // but cannot call the setters or start a table read. Callers that may run during start-up
        // have to test it for null first.
        return wired_;
    }

    // Readers of the general table.
    static int32_t GetIntValue(std::string_view key);
    // Returns a string of its own, so the result does not depend on the table staying as it is.
    // The plain string type has no separate state for a missing key, unlike the optional results
    // of the split and record readers below.
    static std::string GetStringValue(std::string_view key);
    // value split at "," / ";" with empty pieces kept; none for an empty value.
    static std::optional<std::vector<std::string>> GetSplitedStr(std::string_view value);
    // Both split functions take the value itself, not a key. Grouped text has to be split at ";"
    // first: "1,2;3,4" gives "1,2" and "3,4", whereas splitting it at "," first gives "1", "2;3"
    // and "4" and mixes the groups. Because empty pieces are kept, "1;;2" gives three pieces with
    // an empty one in the middle, so a caller must be ready for empty text.
    static std::optional<std::vector<std::string>> GetSplitedByBranch(std::string_view value);
    // "buff,sound": none when missing, empty or with fewer than two parts.
    static std::optional<SwimInfor> GetSwimInfor(std::string_view key);
    // "model,audio": the same rule.
    static std::optional<DropInfo> GetDropInfo(std::string_view key);
    // Empties list; when the key exists appends every ","-part (0 for a part that is no number).
    static void GetListStr(std::string_view key, IntList& list);
    // "task,value,task,value...": pairs whose task id is new.
    static void AddCarryVehicleTaskDic(IntIntDic& dic, std::string_view key);
    // "task,buff,idle;...": a group of fewer than three parts ends the reading.
    static void AddCarryWeght1TaskDic(PlotDic& dic, std::string_view key);
    // "task,buffMan,buffWoman": one task per value.
    static void AddEmbraceTaskDic(EmbraceDic& dic, std::string_view key);

    // ---- properties ----
    const IntList& TransferMainTask() const {
        // The hook name is a string literal that the compiler does not compare with the method
        // name. Some names here contain "get_" and others, like this one, do not, so copy them
        // exactly and do not make them uniform when renaming or regrouping getters.
        CORV_HOTFIX_HOOK(const IntList&, "__GameConst__TransferMainTask_List__Delegate", this);
        // Gives out the member itself, not a copy. The reference lives as long as the object, but
        // a later table read may change the list in place, after which iterators and element
        // pointers taken earlier can dangle. Copy the list if it has to be kept across a reload.
        return transferMainTask_;
    }
    using ShieldingWeapons = std::array<int32_t, 4>;
    // The array has four slots whatever the config holds, so its size says nothing about how many
    // were filled. The slots start at 0, and a reader has to allow for that value.
    const std::array<int32_t, 4>& Shieldingweapons() const {
        // The alias is needed because the preprocessor splits macro arguments at commas and does
        // not respect angle brackets. Written out, "const std::array<int32_t" and "4>&" would
        // arrive as two arguments. The alias names the same type as the declared return type.
        CORV_HOTFIX_HOOK(const ShieldingWeapons&, "__GameConst__get_Shieldingweapons_Int32_arr___Delegate", this);
        return shieldingweapons_;
    }
    int32_t BossGraveModelID() const {
        CORV_HOTFIX_HOOK(int32_t, "__GameConst__get_BossGraveModelID_Int32__Delegate", this);
        return bossGraveModelID_;
    }
    const IntList& YinranBuffIDs() const {
        CORV_HOTFIX_HOOK(const IntList&, "__GameConst__get_YinranBuffIDs_List__Delegate", this);
        return yinranBuffIDs_;
    }
    const IntList& ShouhuBuffIDs() const {
        CORV_HOTFIX_HOOK(const IntList&, "__GameConst__get_ShouhuBuffIDs_List__Delegate", this);
        return shouhuBuffIDs_;
    }
    float LoseComboTime() const {
        CORV_HOTFIX_HOOK(float, "__GameConst__get_LoseComboTime_Single__Delegate", this);
        // The field holds whole tenths and is scaled on each call: a stored 25 reads as about 2.5.
        // The miss value is scaled too, so a stored -1 comes out as about -0.1; test for a
        // negative number here, not for -1.
        return static_cast<float>(loseComboTime_) * 0.1f;
    }
    int32_t XpMaxValue() const {
        CORV_HOTFIX_HOOK(int32_t, "__GameConst__get_XpMaxValue_Int32__Delegate", this);
        return xpMaxValue_;
    }
    int32_t ComboConsumeXpValue() const {
        CORV_HOTFIX_HOOK(int32_t, "__GameConst__get_ComboConsumeXpValue_Int32__Delegate", this);
        return comboConsumeXpValue_;
    }
    int32_t CloakingID() const {
        CORV_HOTFIX_HOOK(int32_t, "__GameConst__get_CloakingID_Int32__Delegate", this);
        return cloakingID_;
    }
    int32_t TransferItemId() const {
        CORV_HOTFIX_HOOK(int32_t, "__GameConst__get_TransferItemId_Int32__Delegate", this);
        return transferItemId_;
    }
    const IntList& AutoLearnSkillLevel() const {
        CORV_HOTFIX_HOOK(const IntList&, "__GameConst__get_AutoLearnSkillLevel_List__Delegate", this);
        return autoLearnSkillLevel_;
    }
    const IntList& UnlockXinSkillLevel() const {
        CORV_HOTFIX_HOOK(const IntList&, "__GameConst__get_UnlockXinSkillLevel_List__Delegate", this);
        return unlockXinSkillLevel_;
    }
    int32_t UnlockFzSkillLevel() const {
        CORV_HOTFIX_HOOK(int32_t, "__GameConst__UnlockFzSkillLevel_Int32__Delegate", this);
        return unlockFzSkillLevel_;
    }
    int32_t UnlockCriSkill() const {
        CORV_HOTFIX_HOOK(int32_t, "__GameConst__get_UnlockCriSkill_Int32__Delegate", this);
        return unlockCriSkill_;
    }
    int32_t OpenSkillFlyLevel() const {
        CORV_HOTFIX_HOOK(int32_t, "__GameConst__get_OpenSkillFlyLevel_Int32__Delegate", this);
        return openSkillFlyLevel_;
    }
    int32_t CheckSkillLevel() const {
        CORV_HOTFIX_HOOK(int32_t, "__GameConst__CheckSkillLevel_Int32__Delegate", this);
        return checkSkillLevel_;
    }
    const IntList& ShowSkillWarningID() const {
        CORV_HOTFIX_HOOK(const IntList&, "__GameConst__ShowSkillWarningID_List__Delegate", this);
        return showSkillWarningID_;
    }
    int32_t OpenRideWashLevel() const {
        CORV_HOTFIX_HOOK(int32_t, "__GameConst__get_OpenRideWashLevel_Int32__Delegate", this);
        return openRideWashLevel_;
    }
    int32_t OpenRideSkilllevel() const {
        CORV_HOTFIX_HOOK(int32_t, "__GameConst__get_OpenRideSkilllevel_Int32__Delegate", this);
        return openRideSkilllevel_;
    }
    int32_t OpenRideSkillStar() const {
        CORV_HOTFIX_HOOK(int32_t, "__GameConst__get_OpenRideSkillStar_Int32__Delegate", this);
        return openRideSkillStar_;
    }
    // "npcremovedistance" until the general config is read.
    static constexpr int32_t kNpcRemoveDistanceAtCreation = 15;
    int32_t NpcRemoveDistance() const {
        CORV_HOTFIX_HOOK(int32_t, "__GameConst__get_NpcRemoveDistance_Int32__Delegate", this);
        // Before the first table read this gives 15, where the other int properties give 0. Code
        // that runs early therefore works with a usable distance and not with zero.
        return npcRemoveDistance_;
    }
    int32_t BedRemoveDistance() const {
        CORV_HOTFIX_HOOK(int32_t, "__GameConst__get_BedRemoveDistance_Int32__Delegate", this);
        return bedRemoveDistance_;
    }
    int32_t FishBenchID() const {
        CORV_HOTFIX_HOOK(int32_t, "__GameConst__get_FishBenchID_Int32__Delegate", this);
        return fishBenchID_;
    }
    const std::string& TargetSelectEffectName() const {
        CORV_HOTFIX_HOOK(const std::string&, "__GameConst__get_TargetSelectEffectName_String__Delegate", this);
        return targetSelectEffectName_;
    }
    const IntIntDic& TimelineTask() const {
        // IntIntDic is passed by its alias for the same reason as ShieldingWeapons: the map type
        // has a comma between its two template arguments. A new map property needs an alias before
        // it can be given to the hook macro.
        CORV_HOTFIX_HOOK(const IntIntDic&, "__GameConst__get_TimelineTask_Dictionary__Delegate", this);
        return timelineTask_;
    }
    int32_t FishWholeTaskID() const {
        CORV_HOTFIX_HOOK(int32_t, "__GameConst__FishWholeTaskID_Int32__Delegate", this);
        return fishWholeTaskID_;
    }
    int32_t FishWholeGrodModelID() const {
        CORV_HOTFIX_HOOK(int32_t, "__GameConst__get_FishWholeGrodModelID_Int32__Delegate", this);
        return fishWholeGrodModelID_;
    }
    int32_t CaiJiKanShuItemID() const {
        CORV_HOTFIX_HOOK(int32_t, "__GameConst__CaiJiKanShuItemID_Int32__Delegate", this);
        return caiJiKanShuItemID_;
    }
    const std::string& CaiJiKanShuID() const {
        CORV_HOTFIX_HOOK(const std::string&, "__GameConst__CaiJiKanShuID_String__Delegate", this);
        return caiJiKanShuID_;
    }
    const std::optional<SwimInfor>& SwimManBuff() const {
        CORV_HOTFIX_HOOK(const std::optional<SwimInfor>&, "__GameConst__get_SwimManBuff_SwimInfor__Delegate", this);
        // An empty optional means there is no usable buff record, which is also the state before
        // the first read. Test it before dereferencing, since reading through an empty optional is
        // undefined behaviour.
        return swimManBuff_;
    }
    int32_t HiddenWeaponBuffID() const {
        CORV_HOTFIX_HOOK(int32_t, "__GameConst__HiddenWeaponBuffID_Int32__Delegate", this);
        return hiddenWeaponBuffID_;
    }
    const std::optional<SwimInfor>& SwimWomanBuff() const {
        CORV_HOTFIX_HOOK(const std::optional<SwimInfor>&, "__GameConst__get_SwimWomanBuff_SwimInfor__Delegate", this);
        return swimWomanBuff_;
    }
    const std::string& SwimParticleName() const {
        CORV_HOTFIX_HOOK(const std::string&, "__GameConst__SwimParticleName_String__Delegate", this);
        return swimParticleName_;
    }
    int32_t FuTouBufflD() const {
        CORV_HOTFIX_HOOK(int32_t, "__GameConst__get_FuTouBufflD_Int32__Delegate", this);
        return fuTouBufflD_;
    }
    int32_t CaiJiGouHuoTaskID() const {
        CORV_HOTFIX_HOOK(int32_t, "__GameConst__CaiJiGouHuoTaskID_Int32__Delegate", this);
        return caiJiGouHuoTaskID_;
    }
    const std::string& GouhuoName() const {
        CORV_HOTFIX_HOOK(const std::string&, "__GameConst__GouhuoName_String__Delegate", this);
        return gouhuoName_;
    }
    int32_t CaiJiWeiShiMakeTaskID() const {
        CORV_HOTFIX_HOOK(int32_t, "__GameConst__CaiJiWeiShiMakeTaskID_Int32__Delegate", this);
        return caiJiWeiShiMakeTaskID_;
    }
    int32_t CaiJiWeiShiMakeBuffID() const {
        CORV_HOTFIX_HOOK(int32_t, "__GameConst__get_CaiJiWeiShiMakeBuffID_Int32__Delegate", this);
        return caiJiWeiShiMakeBuffID_;
    }
    int32_t CaiJiWeiWeiShiWeiShiTaskID() const {
        CORV_HOTFIX_HOOK(int32_t, "__GameConst__CaiJiWeiWeiShiWeiShiTaskID_Int32__Delegate", this);
        return caiJiWeiWeiShiWeiShiTaskID_;
    }
    const std::string& CaiJiWeiWeiShiXiaoJiName() const {
        CORV_HOTFIX_HOOK(const std::string&, "__GameConst__CaiJiWeiWeiShiXiaoJiName_String__Delegate", this);
        return caiJiWeiWeiShiXiaoJiName_;
    }
    int32_t CaiJiShuijngItemID() const {
        CORV_HOTFIX_HOOK(int32_t, "__GameConst__CaiJiShuijngItemID_Int32__Delegate", this);
        return caiJiShuijngItemID_;
    }
    const std::string& CaiJiShuijngEffect() const {
        CORV_HOTFIX_HOOK(const std::string&, "__GameConst__CaiJiShuijngEffect_String__Delegate", this);
        return caiJiShuijngEffect_;
    }
    const std::string& CaiJiShuijngEffName() const {
        CORV_HOTFIX_HOOK(const std::string&, "__GameConst__CaiJiShuijngEffName_String__Delegate", this);
        return caiJiShuijngEffName_;
    }
    int32_t GiveFlowersLevel() const {
        CORV_HOTFIX_HOOK(int32_t, "__GameConst__get_GiveFlowersLevel_Int32__Delegate", this);
        return giveFlowersLevel_;
    }
    int32_t DropFlyspeed() const {
        CORV_HOTFIX_HOOK(int32_t, "__GameConst__get_DropFlyspeed_Int32__Delegate", this);
        return dropFlyspeed_;
    }
    const IntList& FishRodID() const {
        CORV_HOTFIX_HOOK(const IntList&, "__GameConst__get_FishRodID_List__Delegate", this);
        return fishRodID_;
    }
    int32_t FishID() const {
        CORV_HOTFIX_HOOK(int32_t, "__GameConst__get_FishID_Int32__Delegate", this);
        return fishID_;
    }
    const IntList& NoPetMapIDs() const {
        CORV_HOTFIX_HOOK(const IntList&, "__GameConst__get_NoPetMapIDs_List__Delegate", this);
        return noPetMapIDs_;
    }
    const std::vector<DropDicNoAutoPick>& NotAutoPickMapIDs() const {
        CORV_HOTFIX_HOOK(const std::vector<DropDicNoAutoPick>&, "__GameConst__get_NotAutoPickMapIDs_List__Delegate",
                         this);
        return notAutoPickMapIDs_;
    }
    const IntList& AllFishRodEquipID() const {
        CORV_HOTFIX_HOOK(const IntList&, "__GameConst__get_AllFishRodEquipID_List__Delegate", this);
        return allFishRodEquipID_;
    }
    // Has the same type as TaskRemoveFollowNpc, so the compiler does not notice when the two are
    // swapped. The same holds for the add and remove pairs of the vehicle, carry-weight and
    // embrace maps.
    const FollowNpcDic& TaskAddFollowNpc() const {
        CORV_HOTFIX_HOOK(const FollowNpcDic&, "__GameConst__get_TaskAddFollowNpc_Dictionary__Delegate", this);
        return taskAddFollowNpc_;
    }
    const IntIntDic& CaiJiVehicleAdd() const {
        CORV_HOTFIX_HOOK(const IntIntDic&, "__GameConst__get_CaiJiVehicleAdd_Dictionary__Delegate", this);
        // Under the pair rule of AddCarryVehicleTaskDic the first entry for a task wins: "5,1,5,2"
        // leaves task 5 with value 1, and the second pair is passed over. The order of pairs in
        // the config text therefore matters when a task is listed twice.
        return caiJiVehicleAdd_;
    }
    const IntIntDic& CaiJiVehicleRemove() const {
        CORV_HOTFIX_HOOK(const IntIntDic&, "__GameConst__CaiJiVehicleRemove_Dictionary__Delegate", this);
        return caiJiVehicleRemove_;
    }
    const FollowNpcDic& TaskRemoveFollowNpc() const {
        CORV_HOTFIX_HOOK(const FollowNpcDic&, "__GameConst__get_TaskRemoveFollowNpc_Dictionary__Delegate", this);
        return taskRemoveFollowNpc_;
    }
    // The game's taskAddCarryWeight.
    const PlotDic& TaskAddCarryWeight() const {
        CORV_HOTFIX_HOOK(const PlotDic&, "__GameConst__get_TaskAddCarryWeight_Dictionary__Delegate", this);
        // Under the group rule of AddCarryWeght1TaskDic a short group ends the reading and is not
        // just skipped. From "7,1,2;8,3;9,4,5" only task 7 is taken; task 9 is well formed but
        // comes after the short group and is lost.
        return taskAddCarryWeight_;
    }
    const PlotDic& TaskRemoveCarryWeight() const {
        CORV_HOTFIX_HOOK(const PlotDic&, "__GameConst__TaskRemoveCarryWeight_Dictionary__Delegate", this);
        return taskRemoveCarryWeight_;
    }
    const EmbraceDic& TaskAddEmbrace() const {
        CORV_HOTFIX_HOOK(const EmbraceDic&, "__GameConst__get_TaskAddEmbrace_Dictionary__Delegate", this);
        // A record carries both buffs of its task, taken from text such as "7,101,102", where 7
        // becomes the map key. One config value describes one task, so more tasks need more keys
        // and not a longer value.
        return taskAddEmbrace_;
    }
    const EmbraceDic& TaskRemoveEmbrace() const {
        CORV_HOTFIX_HOOK(const EmbraceDic&, "__GameConst__get_TaskRemoveEmbrace_Dictionary__Delegate", this);
        return taskRemoveEmbrace_;
    }
    const IntList& TextureMapIds() const {
        CORV_HOTFIX_HOOK(const IntList&, "__GameConst__get_TextureMapIds_List__Delegate", this);
        return textureMapIds_;
    }
    const IntList& NoMakeUpBuffIds() const {
        CORV_HOTFIX_HOOK(const IntList&, "__GameConst__NoMakeUpBuffIds_List__Delegate", this);
        return noMakeUpBuffIds_;
    }
    const IntList& UIHideParctileRightWeapons() const {
        CORV_HOTFIX_HOOK(const IntList&, "__GameConst__UIHideParctileRightWeapons_List__Delegate", this);
        return uiHideParctileRightWeapons_;
    }
    const IntList& UIToolTipAnimationSpeeds() const {
        CORV_HOTFIX_HOOK(const IntList&, "__GameConst__get_UIToolTipAnimationSpeeds_List__Delegate", this);
        return uiToolTipAnimationSpeeds_;
    }
    int32_t DefaultSystemSetLvl() const {
        CORV_HOTFIX_HOOK(int32_t, "__GameConst__DefaultSystemSetLvl_Int32__Delegate", this);
        return defaultSystemSetLvl_;
    }
    int32_t ShowGameErrorType() const {
        CORV_HOTFIX_HOOK(int32_t, "__GameConst__ShowGameErrorType_Int32__Delegate", this);
        return showGameErrorType_;
    }
    const std::optional<DropTypeInfors>& DropTypeInfor() const {
        CORV_HOTFIX_HOOK(const std::optional<DropTypeInfors>&,
                         "__GameConst__get_DropTypeInfor_DropTypeInfors__Delegate", this);
        // Being optional, the record as a whole is either there or not, so one test covers all its
        // parts. The reference shows the state at the time of use: a test made before a table read
        // says nothing about the record after it.
        return dropTypeInfor_;
    }
    const std::optional<DropInfo>& GoldenDropInfo() const {
        CORV_HOTFIX_HOOK(const std::optional<DropInfo>&, "__GameConst__get_GoldenDropInfo_DropInfo__Delegate", this);
        return goldenDropInfo_;
    }
    int32_t StrongWeaponPos() const {
        CORV_HOTFIX_HOOK(int32_t, "__GameConst__StrongWeaponPos_Int32__Delegate", this);
        return strongWeaponPos_;
    }
    int32_t StrongClothPos() const {
        CORV_HOTFIX_HOOK(int32_t, "__GameConst__StrongClothPos_Int32__Delegate", this);
        return strongClothPos_;
    }
    float QorxMpdelOutLineWidth() const {
        CORV_HOTFIX_HOOK(float, "__GameConst__get_QorxMpdelOutLineWidth_Single__Delegate", this);
        // Returned exactly as stored. Unlike LoseComboTime and DropWidth, the float getters backed
        // by a float field do no scaling, so whatever conversion a value needs has to be done
        // before it is stored. Adding a factor here would change the unit for the callers.
        return qorxMpdelOutLineWidth_;
    }
    float SwimSpacTme() const {
        CORV_HOTFIX_HOOK(float, "__GameConst__get_SwimSpacTme_Single__Delegate", this);
        return swimSpacTme_;
    }
    float AutoPickSpaceTime() const {
        CORV_HOTFIX_HOOK(float, "__GameConst__get_AutoPickSpaceTime_Single__Delegate", this);
        return autoPickSpaceTime_;
    }
    // Despite the ending of its name, this is a single float and not a map like the Dic types at
    // the top of the class. The same goes for AutoShowPickNameDic.
    float AutoPickDic() const {
        CORV_HOTFIX_HOOK(float, "__GameConst__get_AutoPickDic_Single__Delegate", this);
        return autoPickDic_;
    }
    float AutoShowPickNameDic() const {
        CORV_HOTFIX_HOOK(float, "__GameConst__get_AutoShowPickNameDic_Single__Delegate", this);
        // Only the type changes here; the whole number is not scaled, so a stored 12 reads as
        // 12.0. A float represents whole numbers exactly up to 16777216, and larger ones may be
        // rounded.
        return static_cast<float>(autoShowPickNameDic_);
    }
    int32_t DropItemRadius() const {
        CORV_HOTFIX_HOOK(int32_t, "__GameConst__DropItemRadius_Int32__Delegate", this);
        // An unscaled whole number, although its neighbour DropWidth is kept in tenths. Do not
        // assume that the drop values share one unit when combining them.
        return dropItemRadius_;
    }
    float DropWidth() const {
        CORV_HOTFIX_HOOK(float, "__GameConst__get_DropWidth_Single__Delegate", this);
        // The divisor is a float on purpose of the result: a stored 15 gives 1.5, whereas integer
        // division by 10 would drop the fraction and give 1. A stored -1 gives -0.1, so the miss
        // value does not reach the caller as -1.
        return static_cast<float>(dropWidth_) / 10.0f;
    }
    float DropSpaceWidth() const {
        CORV_HOTFIX_HOOK(float, "__GameConst__get_DropSpaceWidth_Single__Delegate", this);
        // Backed by a float field and passed through as it is, in contrast to DropWidth, whose
        // field holds tenths. Dividing this one by ten at the call site would apply a scale that
        // the getter does not imply.
        return dropSpaceWidth_;
    }
    int32_t CheckPetFeedTm() const {
        CORV_HOTFIX_HOOK(int32_t, "__GameConst__CheckPetFeedTm_Int32__Delegate", this);
        return checkPetFeedTm_;
    }
    int32_t ExistPetFeedTm() const {
        CORV_HOTFIX_HOOK(int32_t, "__GameConst__ExistPetFeedTm_Int32__Delegate", this);
        return existPetFeedTm_;
    }
    const IntList& BagEquipTogType() const {
        CORV_HOTFIX_HOOK(const IntList&, "__GameConst__get_BagEquipTogType_List__Delegate", this);
        return bagEquipTogType_;
    }
    const IntList& BagMaterialTogType() const {
        CORV_HOTFIX_HOOK(const IntList&, "__GameConst__get_BagMaterialTogType_List__Delegate", this);
        return bagMaterialTogType_;
    }
    const IntList& BagOtherTogType() const {
        CORV_HOTFIX_HOOK(const IntList&, "__GameConst__get_BagOtherTogType_List__Delegate", this);
        return bagOtherTogType_;
    }
    int32_t Transform_talent_open_level() const {
        CORV_HOTFIX_HOOK(int32_t, "__GameConst__get_Transform_talent_open_level_Int32__Delegate", this);
        return transform_talent_open_level_;
    }
    const IntList& EntryMapCanMove() const {
        CORV_HOTFIX_HOOK(const IntList&, "__GameConst__EntryMapCanMove_List__Delegate", this);
        return entryMapCanMove_;
    }

    const IntList& TargetSkillLimit() const {
        CORV_HOTFIX_HOOK(const IntList&, "__GameConst__get_TargetSkillLimit_List__Delegate", this);
        return targetSkillLimit_;
    }
    const std::optional<IntIntDic>& MountWashLock() const {
        CORV_HOTFIX_HOOK(const std::optional<IntIntDic>&, "__GameConst__get_MountWashLock_Dictionary__Delegate", this);
        // Three states can be told apart: no map, a map without entries and a filled map. The
        // other map getters return a plain map, where the first two look alike, so test this one
        // before searching it.
        return mountWashLock_;
    }
    const std::optional<IntList>& ComposeNormalPages() const {
        CORV_HOTFIX_HOOK(const std::optional<IntList>&, "__GameConst__get_ComposeNormalPages_List__Delegate", this);
        // Unlike the plain list getters, this one cannot be looped over directly. An absent list
        // and a present but empty list are different states, and a caller that treats them alike
        // should say so explicitly.
        return composeNormalPages_;
    }
    const std::optional<IntList>& ComposeHigherPages() const {
        CORV_HOTFIX_HOOK(const std::optional<IntList>&, "__GameConst__get_ComposeHigherPages_List__Delegate", this);
        return composeHigherPages_;
    }
    int32_t PlayCrapsOpenDay() const {
        CORV_HOTFIX_HOOK(int32_t, "__GameConst__get_PlayCrapsOpenDay_Int32__Delegate", this);
        return playCrapsOpenDay_;
    }

    // None until the first role data has arrived.
    const std::optional<std::string>& SelectAutoPlayerPrefKey() const {
        CORV_HOTFIX_HOOK(const std::optional<std::string>&, "__GameConst__SelectAutoPlayerPrefKey_String__Delegate",
                         this);
        // The reference follows the member, so after a role change that calls
        // SetPlayerInfoRefersConst again it shows the new role's key. Copy the text if the key of
        // the earlier role is still needed, for example to finish a write under it.
        return selectAutoPlayerPrefKey_;
    }
    // Nothing sets these; they stay 0.
    int32_t AutoLearnSkill1level() const {
        CORV_HOTFIX_HOOK(int32_t, "__GameConst__AutoLearnSkill1level_Int32__Delegate", this);
        // A literal with no field behind it, so a table read cannot change the result. To make one
        // of these five levels configurable, add a field and a read step as for the other
        // properties; a new table key alone has no effect.
        return 0;
    }
    int32_t AutoLearnSkill2level() const {
        CORV_HOTFIX_HOOK(int32_t, "__GameConst__AutoLearnSkill2level_Int32__Delegate", this);
        return 0;
    }
    int32_t AutoLearnSkill3level() const {
        CORV_HOTFIX_HOOK(int32_t, "__GameConst__AutoLearnSkill3level_Int32__Delegate", this);
        return 0;
    }
    int32_t AutoLearnSkill4level() const {
        CORV_HOTFIX_HOOK(int32_t, "__GameConst__AutoLearnSkill4level_Int32__Delegate", this);
        return 0;
    }
    int32_t AutoLearnSkill5level() const {
        CORV_HOTFIX_HOOK(int32_t, "__GameConst__AutoLearnSkill5level_Int32__Delegate", this);
        return 0;
    }

    // The properties that features may also write.
    void SetFishWholeTaskID(int32_t v) {
        CORV_HOTFIX_HOOK(void, "__GameConst__SetFishWholeTaskID_Int32_Void__Delegate", this, v);
        // A value written here lasts until the next table read that sets the same field. A feature
        // that needs its own value after a reload has to write it again.
        fishWholeTaskID_ = v;
    }
    void SetFishWholeGrodModelID(int32_t v) {
        CORV_HOTFIX_HOOK(void, "__GameConst__SetFishWholeGrodModelID_Int32_Void__Delegate", this, v);
        fishWholeGrodModelID_ = v;
    }
    void SetHiddenWeaponBuffID(int32_t v) {
        CORV_HOTFIX_HOOK(void, "__GameConst__SetHiddenWeaponBuffID_Int32_Void__Delegate", this, v);
        hiddenWeaponBuffID_ = v;
    }
    void SetFuTouBufflD(int32_t v) {
        CORV_HOTFIX_HOOK(void, "__GameConst__SetFuTouBufflD_Int32_Void__Delegate", this, v);
        fuTouBufflD_ = v;
    }
    void SetCaiJiGouHuoTaskID(int32_t v) {
        CORV_HOTFIX_HOOK(void, "__GameConst__SetCaiJiGouHuoTaskID_Int32_Void__Delegate", this, v);
        caiJiGouHuoTaskID_ = v;
    }
    void SetGouhuoName(std::string v) {
        // The hook must come before the move. It is given v as an argument, and after std::move
        // the string is left in an unspecified state, so swapping the two lines could hand it text
        // that is no longer the new name.
        CORV_HOTFIX_HOOK(void, "__GameConst__SetGouhuoName_String_Void__Delegate", this, v);
        // The parameter is taken by value and then moved, so a caller that passes a temporary
        // avoids a copy, while one that passes a named string keeps its own unchanged.
        gouhuoName_ = std::move(v);
    }
    void SetCaiJiWeiShiMakeTaskID(int32_t v) {
        CORV_HOTFIX_HOOK(void, "__GameConst__SetCaiJiWeiShiMakeTaskID_Int32_Void__Delegate", this, v);
        caiJiWeiShiMakeTaskID_ = v;
    }
    void SetCaiJiWeiShiMakeBuffID(int32_t v) {
        CORV_HOTFIX_HOOK(void, "__GameConst__SetCaiJiWeiShiMakeBuffID_Int32_Void__Delegate", this, v);
        caiJiWeiShiMakeBuffID_ = v;
    }
    void SetCaiJiWeiWeiShiWeiShiTaskID(int32_t v) {
        CORV_HOTFIX_HOOK(void, "__GameConst__SetCaiJiWeiWeiShiWeiShiTaskID_Int32_Void__Delegate", this, v);
        caiJiWeiWeiShiWeiShiTaskID_ = v;
    }
    void SetCaiJiWeiWeiShiXiaoJiName(std::string v) {
        CORV_HOTFIX_HOOK(void, "__GameConst__SetCaiJiWeiWeiShiXiaoJiName_String_Void__Delegate", this, v);
        caiJiWeiWeiShiXiaoJiName_ = std::move(v);
    }
    void SetCaiJiShuijngItemID(int32_t v) {
        CORV_HOTFIX_HOOK(void, "__GameConst__SetCaiJiShuijngItemID_Int32_Void__Delegate", this, v);
        caiJiShuijngItemID_ = v;
    }
    void SetCaiJiShuijngEffect(std::string v) {
        CORV_HOTFIX_HOOK(void, "__GameConst__SetCaiJiShuijngEffect_String_Void__Delegate", this, v);
        caiJiShuijngEffect_ = std::move(v);
    }
    void SetCaiJiShuijngEffName(std::string v) {
        CORV_HOTFIX_HOOK(void, "__GameConst__SetCaiJiShuijngEffName_String_Void__Delegate", this, v);
        caiJiShuijngEffName_ = std::move(v);
    }
    void SetGiveFlowersLevel(int32_t v) {
        CORV_HOTFIX_HOOK(void, "__GameConst__SetGiveFlowersLevel_Int32_Void__Delegate", this, v);
        giveFlowersLevel_ = v;
    }
    void SetDropFlyspeed(int32_t v) {
        CORV_HOTFIX_HOOK(void, "__GameConst__SetDropFlyspeed_Int32_Void__Delegate", this, v);
        dropFlyspeed_ = v;
    }

private:
    // The list rule of most keys: a present key empties the list and appends every part that
    // is a number; a missing key leaves the list as it was.
    static void ReadIntList(std::string_view key, IntList& list);
    // Static, like the other readers that are handed their target, so it has no access to the
    // fields except through dic. The map comes first and the key second, the reverse of
    // ReadIntList and GetListStr.
    static void ReadTimelineTask(IntIntDic& dic, std::string_view key);
    static void ReadFollowNpc(FollowNpcDic& dic, std::string_view key);
    // This and the four readers below are instance methods without parameters: they have no target
    // to fill from outside and work on the object's own fields. They therefore belong to a table
    // read of a particular instance and cannot be called as free-standing parsers.
    void ReadShieldingweapons();
    void ReadMountSkill();
    void ReadNotAutoPickMapIDs();
    void ReadDropTypeInfor();
    void ReadCommonConstants();

    IntList transferMainTask_;
    std::array<int32_t, 4> shieldingweapons_{};
    // The int fields start at 0, while a key that was looked up and not found reads as -1. A 0 can
    // mean "not read yet" but can also be a configured value, so it is no reliable test for
    // whether the table has arrived.
    int32_t bossGraveModelID_ = 0;
    IntList yinranBuffIDs_;
    IntList shouhuBuffIDs_;
    // Raw tenths, not the value that LoseComboTime returns. Code inside the class that uses the
    // field directly has to apply the factor 0.1 itself.
    int32_t loseComboTime_ = 0;
    int32_t xpMaxValue_ = 0;
    int32_t comboConsumeXpValue_ = 0;
    int32_t cloakingID_ = 0;
    int32_t transferItemId_ = 0;
    IntList autoLearnSkillLevel_;
    IntList unlockXinSkillLevel_;
    int32_t unlockFzSkillLevel_ = 0;
    int32_t unlockCriSkill_ = 0;
    int32_t openSkillFlyLevel_ = 0;
    int32_t checkSkillLevel_ = 0;
    IntList showSkillWarningID_;
    int32_t openRideWashLevel_ = 0;
    int32_t openRideSkilllevel_ = 0;
    int32_t openRideSkillStar_ = 0;
    // Takes its start value from the named constant so that the default has one source. Outside
    // code can refer to the same constant, and changing it moves both together.
    int32_t npcRemoveDistance_ = kNpcRemoveDistanceAtCreation;
    int32_t bedRemoveDistance_ = 0;
    int32_t fishBenchID_ = 0;
    std::string targetSelectEffectName_;
    IntIntDic timelineTask_;
    int32_t fishWholeTaskID_ = 0;
    int32_t fishWholeGrodModelID_ = 0;
    int32_t caiJiKanShuItemID_ = 0;
    std::string caiJiKanShuID_;
    std::optional<SwimInfor> swimManBuff_;
    int32_t hiddenWeaponBuffID_ = 0;
    std::optional<SwimInfor> swimWomanBuff_;
    std::string swimParticleName_;
    int32_t fuTouBufflD_ = 0;
    int32_t caiJiGouHuoTaskID_ = 0;
    std::string gouhuoName_;
    int32_t caiJiWeiShiMakeTaskID_ = 0;
    int32_t caiJiWeiShiMakeBuffID_ = 0;
    int32_t caiJiWeiWeiShiWeiShiTaskID_ = 0;
    std::string caiJiWeiWeiShiXiaoJiName_;
    int32_t caiJiShuijngItemID_ = 0;
    std::string caiJiShuijngEffect_;
    std::string caiJiShuijngEffName_;
    int32_t giveFlowersLevel_ = 0;
    int32_t dropFlyspeed_ = 0;
    IntList fishRodID_;
    int32_t fishID_ = 0;
    IntList noPetMapIDs_;
    std::vector<DropDicNoAutoPick> notAutoPickMapIDs_;
    IntList allFishRodEquipID_;
    FollowNpcDic taskAddFollowNpc_;
    IntIntDic caiJiVehicleAdd_;
    IntIntDic caiJiVehicleRemove_;
    FollowNpcDic taskRemoveFollowNpc_;
    PlotDic taskAddCarryWeight_;
    PlotDic taskRemoveCarryWeight_;
    EmbraceDic taskAddEmbrace_;
    EmbraceDic taskRemoveEmbrace_;
    IntList textureMapIds_;
    IntList noMakeUpBuffIds_;
    IntList uiHideParctileRightWeapons_;
    IntList uiToolTipAnimationSpeeds_;
    int32_t defaultSystemSetLvl_ = 0;
    int32_t showGameErrorType_ = 0;
    std::optional<DropTypeInfors> dropTypeInfor_;
    std::optional<DropInfo> goldenDropInfo_;
    int32_t strongWeaponPos_ = 0;
    int32_t strongClothPos_ = 0;
    float qorxMpdelOutLineWidth_ = 0.0f;
    float swimSpacTme_ = 0.0f;
    float autoPickSpaceTime_ = 0.0f;
    float autoPickDic_ = 0.0f;
    int32_t autoShowPickNameDic_ = 0;
    int32_t dropItemRadius_ = 0;
    // Kept as whole tenths; DropWidth divides on the way out. Storing an already divided number
    // here would lose its fraction and then be divided a second time.
    int32_t dropWidth_ = 0;
    float dropSpaceWidth_ = 0.0f;
    int32_t checkPetFeedTm_ = 0;
    int32_t existPetFeedTm_ = 0;
    IntList bagEquipTogType_;
    IntList bagMaterialTogType_;
    IntList bagOtherTogType_;
    int32_t transform_talent_open_level_ = 0;
    IntList entryMapCanMove_;

    IntList targetSkillLimit_;
    // Stays without a value until something assigns a map. Code that fills it must create the map
    // first, because inserting through an empty optional is undefined behaviour.
    std::optional<IntIntDic> mountWashLock_;
    std::optional<IntList> composeNormalPages_;
    std::optional<IntList> composeHigherPages_;
    int32_t playCrapsOpenDay_ = 0;

    // Optional and not a plain string, so that "no role yet" differs from a key that has been
    // built. Using an empty text as a settings key by accident is thereby kept apart from the
    // state before role data.
    std::optional<std::string> selectAutoPlayerPrefKey_;

    // A plain pointer that owns nothing: deleting through it would interfere with the real owner.
    // Being a static inline member, it is one variable for the whole program although it is
    // defined in a header, so each source file that includes this sees the same instance.
    static inline GameConst* wired_ = nullptr;
};
