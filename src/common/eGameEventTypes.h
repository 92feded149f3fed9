/*
 * Numbers the game events and supplies their names and a comparer for keyed containers. The
 * numbers run from 0 without gaps, which lets GameEventTypeName use them directly as table
 * positions. The enum, the count and the name table in the source file therefore have to change
 * together.
 */
#pragma once
// The game events of the game event bus, numbered 0 to 67.
#include <cstdint>
#include <string_view>
#include "hotfix/Hook.h"

// A new event goes at the end as 68, with the count raised to 69 and its name appended to the
// table. Inserting one in the middle would shift later events away from their names.
enum class eGameEventTypes : int32_t {
    MainPlayerChangeMountState = 0,
    MainPlayerChangeChariState = 1,
    MainPlayerSwitchEnemy = 2,
    MainPlayerUseSkill = 3,
    MainPlayerUseMakeupSkill = 4,
    MainPlayerUpdateXpValue = 5,
    MainPlayerUpdateAngerValue = 6,
    MainPlayerLevelUp = 7,
    MainPlayerStartFish = 8,
    MainPlayerStopFish = 9,
    MainPlayerFishPaoGan = 10,
    MainPlayerFishLaGan = 11,
    MainPlayerFishSuccess = 12,
    MainPlayerFishFailed = 13,
    MainPlayerEnterFishZone = 14,
    MainPlayerLeaveFishZone = 15,
    MainPlayerEnterBattleState = 16,
    MainPlayerLeaveBattleState = 17,
    MainPlayerEnterWaterPoint = 18,
    MainPlayerLeaveWaterPoint = 19,
    ShowTouchControlAlpha = 20,
    MainPlayerClickAutoGame = 21,
    MainPlayerPositionChange = 22,
    MainPlayerUpdateAutoFightSkillList = 23,
    MainPlayerUpdateIsInRange = 24,
    JoyStickTouchStart = 25,
    JoyStickMoveStart = 26,
    JoyStickMove = 27,
    JoyStickTouchEnd = 28,
    JoyStickMoveEnd = 29,
    CheckMultistageSkill = 30,
    ShieldComboSkillButton = 31,
    ChangeBuffSkillPadState = 32,
    ChangeShapeShiftBtnState = 33,
    ChangeMakeupSkillPadState = 34,
    StartChangeMap = 35,
    EndChangeMap = 36,
    UpdateMainUIHeadModel = 37,
    UpdateMainUIHeadModelShow = 38,
    ChangeFullFashionShowModel = 39,
    ChangeFashionEquip = 40,
    DragRotateFashionModel = 41,
    CheckTimeLineCondition = 42,
    CheckSubmitTaskEvent = 43,
    CheckAcceptTaskEvent = 44,
    ShowHideDofCamera = 45,
    StartAutoGame = 46,
    StopAutoGame = 47,
    PushAutoGameCommand = 48,
    SimulateUpdateSkillTimeScale = 49,
    SimulateUpdateSkillPreviewTimeScale = 50,
    UseSkill = 51,
    UseCombSkill = 52,
    ShowSkillModelEffect = 53,
    ShowCombBtn = 54,
    InPowerSavingMode = 55,
    MainplayerChangetoSleep = 56,
    PushCheckRedCommand = 57,
    StartFreeCollectShow = 58,
    StartFreeCollectHide = 59,
    ShowPadLoadResouseLogo = 60,
    ShowChildLoadResouseLogo = 61,
    PauseAutoGame = 62,
    CheckPetSpeak = 63,
    RefreshCurPadGoldAndItem = 64,
    PvpStartWait = 65,
    SetBackStageApp = 66,
    PartnerEnterBattleState = 67,
};

// One more than the last value, 67. It sizes the name table and is the upper bound in
// GameEventTypeName.
inline constexpr int kGameEventTypeCount = 68;

// The enumerator's name ("MainPlayerUseSkill"); the number as text for a value outside the list.
std::string_view GameEventTypeName(eGameEventTypes type);

// Equality and hash of events by their integer value.
struct eGameEventTypesComparer {
    bool Equals(eGameEventTypes x, eGameEventTypes y) const {
        CORV_HOTFIX_HOOK(bool, "__eGameEventTypesComparer__Equals_Object_Object_Boolean__Delegate", this, x, y);
        return x == y;
    }
    // The number is its own hash, so equal events share a hash and different events never collide.
    int GetHashCode(eGameEventTypes x) const {
        CORV_HOTFIX_HOOK(int, "__eGameEventTypesComparer__GetHashCode_Object_Int32__Delegate", this, x);
        return int(x);
    }
    // Lets the struct serve as the hash of a standard unordered container. It gives the same
    // number as GetHashCode's own code but does not call it, so it bypasses that method's hook.
    // Key equality is a separate template argument there and does not use Equals.
    size_t operator()(eGameEventTypes x) const { return size_t(int(x)); }
};
