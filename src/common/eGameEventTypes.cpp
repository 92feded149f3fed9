/*
 * Turns a game event into its name by using the event's number as an index into a table. Numbers
 * outside the table come back as decimal text. Names from the table are views of constant data,
 * while number texts live in a buffer that is reused per thread.
 */
#include "common/eGameEventTypes.h"

#include <array>
#include <string>

namespace {

// The position is the event number, so index 3 must hold "MainPlayerUseSkill". Names must stay in
// enum order. One name too many does not compile, but one too few leaves an empty name at the end.
constexpr std::array<std::string_view, kGameEventTypeCount> kNames = {
    "MainPlayerChangeMountState",
    "MainPlayerChangeChariState",
    "MainPlayerSwitchEnemy",
    "MainPlayerUseSkill",
    "MainPlayerUseMakeupSkill",
    "MainPlayerUpdateXpValue",
    "MainPlayerUpdateAngerValue",
    "MainPlayerLevelUp",
    "MainPlayerStartFish",
    "MainPlayerStopFish",
    "MainPlayerFishPaoGan",
    "MainPlayerFishLaGan",
    "MainPlayerFishSuccess",
    "MainPlayerFishFailed",
    "MainPlayerEnterFishZone",
    "MainPlayerLeaveFishZone",
    "MainPlayerEnterBattleState",
    "MainPlayerLeaveBattleState",
    "MainPlayerEnterWaterPoint",
    "MainPlayerLeaveWaterPoint",
    "ShowTouchControlAlpha",
    "MainPlayerClickAutoGame",
    "MainPlayerPositionChange",
    "MainPlayerUpdateAutoFightSkillList",
    "MainPlayerUpdateIsInRange",
    "JoyStickTouchStart",
    "JoyStickMoveStart",
    "JoyStickMove",
    "JoyStickTouchEnd",
    "JoyStickMoveEnd",
    "CheckMultistageSkill",
    "ShieldComboSkillButton",
    "ChangeBuffSkillPadState",
    "ChangeShapeShiftBtnState",
    "ChangeMakeupSkillPadState",
    "StartChangeMap",
    "EndChangeMap",
    "UpdateMainUIHeadModel",
    "UpdateMainUIHeadModelShow",
    "ChangeFullFashionShowModel",
    "ChangeFashionEquip",
    "DragRotateFashionModel",
    "CheckTimeLineCondition",
    "CheckSubmitTaskEvent",
    "CheckAcceptTaskEvent",
    "ShowHideDofCamera",
    "StartAutoGame",
    "StopAutoGame",
    "PushAutoGameCommand",
    "SimulateUpdateSkillTimeScale",
    "SimulateUpdateSkillPreviewTimeScale",
    "UseSkill",
    "UseCombSkill",
    "ShowSkillModelEffect",
    "ShowCombBtn",
    "InPowerSavingMode",
    "MainplayerChangetoSleep",
    "PushCheckRedCommand",
    "StartFreeCollectShow",
    "StartFreeCollectHide",
    "ShowPadLoadResouseLogo",
    "ShowChildLoadResouseLogo",
    "PauseAutoGame",
    "CheckPetSpeak",
    "RefreshCurPadGoldAndItem",
    "PvpStartWait",
    "SetBackStageApp",
    "PartnerEnterBattleState",
};

}  // namespace

std::string_view GameEventTypeName(eGameEventTypes type) {
    int v = int(type);
    if (v >= 0 && v < kGameEventTypeCount) return kNames[size_t(v)];
    // The returned view points into this buffer. A call with 70 and then one with 71 on the same
    // thread overwrites the first text, so copy it if it must last.
    thread_local std::string text;
    text = std::to_string(v);
    return text;
}
