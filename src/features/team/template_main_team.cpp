/*
 * Shows one slot of the team strip and runs its popup menu. SetPlayerData copies the member's
 * record into _data, or empties it to turn the slot into an add-player slot, and then refreshes
 * the widgets. Awake binds the buttons from a table, and the menu handlers work on that copy when
 * clicked. Most of them send a request or call a hook, then finish in AfterMenuAction, which
 * closes the menu; the team itself is not changed here.
 */
#include "features/team/template_main_team.h"

#include <string>

#include "common/GameTexts.h"
#include "common/UtilityTools.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/team/CServicesTeam.h"
#include "features/team/Pad_TeamData.h"
#include "features/team/TeamLinks.h"
#include "hotfix/Hook.h"
#include "ui/UIToolTipManager.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIProgressBar.h"
#include "uikit/UISprite.h"
#include "world/effects/audio/AudioManager.h"

using M = template_main_team;
using engine::Field;
using engine::Method;

CORV_TYPE(template_main_team, engine::Behaviour, Field("bgPanle", &M::bgPanle), Field("bg", &M::bg),
          Field("PlayerName", &M::PlayerName), Field("PlayerLevel", &M::PlayerLevel), Field("Head", &M::Head),
          Field("camp", &M::camp), Field("Leader", &M::Leader), Field("menu", &M::menu), Field("ArrObj", &M::ArrObj),
          Field("SendMsgBtn", &M::SendMsgBtn), Field("LooklMsgBtn", &M::LooklMsgBtn), Field("AddFrdBtn", &M::AddFrdBtn),
          Field("UpLeadBtn", &M::UpLeadBtn), Field("ApplLeadBtn", &M::ApplLeadBtn),
          Field("RemoveTeamBtn", &M::RemoveTeamBtn), Field("LevTeamBtn", &M::LevTeamBtn),
          Field("FollowObj", &M::FollowObj), Field("AddObj", &M::AddObj), Field("AddDes", &M::AddDes),
          Field("PlayerInfoObj", &M::PlayerInfoObj), Field("HPSlider", &M::HPSlider),
          Method("OnClickBg", &M::OnClickBg), Method("OnClickApplLeadBtn", &M::OnClickApplLeadBtn),
          Method("OnClickLevTeamBtn", &M::OnClickLevTeamBtn), Method("OnClickRemoveTeamBtn", &M::OnClickRemoveTeamBtn),
          Method("OnClickUpLeadBtn", &M::OnClickUpLeadBtn), Method("OnClickCallFloBtn", &M::OnClickCallFloBtn),
          Method("OnClickAddFrdBtn", &M::OnClickAddFrdBtn), Method("OnClickLooklMsgBtn", &M::OnClickLooklMsgBtn),
          Method("OnClickSendMsgBtn", &M::OnClickSendMsgBtn), Method("UpdateAddDes", &M::UpdateAddDes));

namespace {

void ClickSound() {
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayUIJMTY1();
}

void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

using Tap = void (template_main_team::*)();

// Pairs a button field with its handler through member pointers, so one constant table serves
// every instance of the component.
struct MenuTap {
    engine::Ref<engine::GameObject> template_main_team::* button;
    Tap handler;
};

// Buttons bound by Awake. OnClickCallFloBtn has no row here and is exposed through the type
// registration instead.
constexpr MenuTap kTaps[] = {
    {&template_main_team::bg, &template_main_team::OnClickBg},
    {&template_main_team::SendMsgBtn, &template_main_team::OnClickSendMsgBtn},
    {&template_main_team::LooklMsgBtn, &template_main_team::OnClickLooklMsgBtn},
    {&template_main_team::AddFrdBtn, &template_main_team::OnClickAddFrdBtn},
    {&template_main_team::UpLeadBtn, &template_main_team::OnClickUpLeadBtn},
    {&template_main_team::RemoveTeamBtn, &template_main_team::OnClickRemoveTeamBtn},
    {&template_main_team::LevTeamBtn, &template_main_team::OnClickLevTeamBtn},
    {&template_main_team::ApplLeadBtn, &template_main_team::OnClickApplLeadBtn},
};

}  // namespace

void template_main_team::Awake() {
    CORV_HOTFIX_HOOK(void, "__template_main_team__Awake_Void__Delegate", this);
    // Each click handler holds its own copy of this reference and tests it, so a click does
    // nothing once the reference reads empty.
    engine::Ref<template_main_team> self(this);
    for (const MenuTap& tap : kTaps) {
        const engine::Ref<engine::GameObject>& go = this->*tap.button;
        // A button missing from the template is skipped and the others are still bound.
        if (!go) continue;
        UIEventListener::Get(go)->onClick = [self, handler = tap.handler](engine::Ref<engine::GameObject>) {
            if (self) (self.get()->*handler)();
        };
    }
    if (AddDes) AddDes->SetText(common::GameTexts::Language("teaminfo", "addTeamPlayer"));
}

// Switches the text of the empty slot between matching and adding a player. Awake sets only the
// second, so this must be called when the match state changes.
void template_main_team::UpdateAddDes() {
    CORV_HOTFIX_HOOK(void, "__template_main_team__UpdateAddDes_Void__Delegate", this);
    if (!AddDes) return;
    const bool matching = Pad_TeamData::Instance().isTeamMateState();
    AddDes->SetText(common::GameTexts::Language("teaminfo", matching ? "mainTeamMatching" : "addTeamPlayer"));
}

// Takes a copy, so the caller's record need not outlive the call. Null empties the slot, and the
// menu actions that need a member then send nothing.
void template_main_team::SetPlayerData(const team_teammate* data) {
    CORV_HOTFIX_HOOK(void, "__template_main_team__SetPlayerData_team_teammate_Void__Delegate", this, data);
    if (data)
        _data = *data;
    else
        _data.reset();
    if (!_data) {
        UtilityTools::MoveOutOrBack(AddObj, true);
        SetActive(PlayerInfoObj, false);
        return;
    }
    UtilityTools::MoveOutOrBack(AddObj, false);
    SetActive(PlayerInfoObj, true);
    // The slot is reused for different members, so the mark of the previous one is taken away
    // first and returned only on a matching fighter id.
    UtilityTools::MoveOutOrBack(Leader, false);
    if (_data->FighterId == Pad_TeamData::Instance().LeaderFighterId()) UtilityTools::MoveOutOrBack(Leader, true);
    _setheadSpriteName(&*_data);
    SetPlayerHp(_data->hp, _data->maxHp);
    SetCamp(int(_data->camp));
    _setPlayerName(_data->name, int(_data->level));
}

void template_main_team::SetPlayerHp(int hp, int maxhp) {
    CORV_HOTFIX_HOOK(void, "__template_main_team__SetPlayerHp_Int32_Int32_Void__Delegate", this, hp, maxhp);
    if (!HPSlider) return;
    // A maximum of zero or less would make the division meaningless; the bar is set to empty
    // instead.
    if (maxhp <= 0) {
        engine::LogWarningF("team strip: max hp {} of a member, the bar shows empty", maxhp);
        HPSlider->SetValue(0.0f);
        return;
    }
    // Converting before dividing keeps the fraction: 50 of 200 gives 0.25, where integer division
    // would give 0.
    HPSlider->SetValue(float(hp) / float(maxhp));
}

void template_main_team::SetCamp(int txt) {
    CORV_HOTFIX_HOOK(void, "__template_main_team__SetCamp_Int32_Void__Delegate", this, txt);
    // Only 1 selects the first sprite; every other value, including 0, gets the second. The
    // literals are sprite names, so changing them changes the lookup.
    if (camp) camp->SetSpriteName(txt == 1 ? "华盟 小" : "西盟 小");
}

void template_main_team::_setPlayerName(const std::string& txt, int level) {
    CORV_HOTFIX_HOOK(void, "__template_main_team___setPlayerName_String_Int32_Void__Delegate", this, txt, level);
    // Level and name share one label: level 45 and name "Ann" give "Lv.45 Ann".
    if (PlayerName) PlayerName->SetText("Lv." + std::to_string(level) + " " + txt);
}

void template_main_team::_setPlayerLevel(int lvl, int carr) {
    CORV_HOTFIX_HOOK(void, "__template_main_team___setPlayerLevel_Int32_Int32_Void__Delegate", this, lvl, carr);
    if (PlayerLevel) PlayerLevel->SetText(std::to_string(lvl));
}

void template_main_team::_setheadSpriteName(const team_teammate* data) {
    CORV_HOTFIX_HOOK(void, "__template_main_team___setheadSpriteName_team_teammate_Void__Delegate", this, data);
    // The head is drawn by a hook from outside this layer; until it is set, the portrait stays
    // unchanged.
    if (TeamLinks::SetMemberHead) TeamLinks::SetMemberHead(Head, data);
}

void template_main_team::SetMenu(bool bl) {
    CORV_HOTFIX_HOOK(void, "__template_main_team__SetMenu_Boolean_Void__Delegate", this, bl);
    SetArrBtn(bl);
}

// Opening recomputes which buttons apply, closing only hides the panel. The button states left
// behind do not matter, because the next opening starts by hiding the three that depend on the
// role.
void template_main_team::SetArrBtn(bool bl) {
    CORV_HOTFIX_HOOK(void, "__template_main_team__SetArrBtn_Boolean_Void__Delegate", this, bl);
    if (bl) {
        SetActive(UpLeadBtn, false);
        SetActive(RemoveTeamBtn, false);
        SetActive(ApplLeadBtn, false);
        const Pad_TeamData& team = Pad_TeamData::Instance();
        // Applying for the leadership makes sense only on the slot of the current leader.
        if (_data && _data->FighterId == team.LeaderFighterId()) SetActive(ApplLeadBtn, true);
        // This tests the own player, not the member in the slot: only the leader may promote or
        // remove.
        if (team.IsLeader()) {
            SetActive(UpLeadBtn, true);
            SetActive(RemoveTeamBtn, true);
        }
        if (ArrObj)
            if (engine::Ref<UIGrid> grid = ArrObj->GetComponent<UIGrid>()) {
                grid->SetEnabled(true);
                // Must follow the visibility changes above, so that the layout is computed for the
                // buttons now shown.
                grid->Reposition();
            }
    }
    SetActive(bgPanle, bl);
}

void template_main_team::SetFollowState(bool bl) {
    CORV_HOTFIX_HOOK(void, "__template_main_team__SetFollowState_Boolean_Void__Delegate", this, bl);
    UtilityTools::MoveOutOrBack(FollowObj, bl);
}

// The common end of the menu actions: closes the menu and plays the click sound. It also runs when
// the slot is empty and no request was sent.
void template_main_team::AfterMenuAction() {
    CORV_HOTFIX_HOOK(void, "__template_main_team__AfterMenuAction_Void__Delegate", this);
    SetArrBtn(false);
    ClickSound();
}

// A tap on the background hides the menu directly, without the sound.
void template_main_team::OnClickBg() {
    CORV_HOTFIX_HOOK(void, "__template_main_team__OnClickBg_Void__Delegate", this);
    SetActive(bgPanle, false);
}

void template_main_team::OnClickApplLeadBtn() {
    CORV_HOTFIX_HOOK(void, "__template_main_team__OnClickApplLeadBtn_Void__Delegate", this);
    CServicesTeam::SendApplyTeamLeader();
    AfterMenuAction();
}

void template_main_team::OnClickLevTeamBtn() {
    CORV_HOTFIX_HOOK(void, "__template_main_team__OnClickLevTeamBtn_Void__Delegate", this);
    CServicesTeam::SendLeaveTeam(0);
    AfterMenuAction();
}

void template_main_team::OnClickRemoveTeamBtn() {
    CORV_HOTFIX_HOOK(void, "__template_main_team__OnClickRemoveTeamBtn_Void__Delegate", this);
    // The unsigned id is sent as a signed one. Ids above 2147483647 become negative with the same
    // bits, for example 4294967295 becomes -1.
    if (_data) CServicesTeam::SendRemoveTeamPlayer(int32_t(_data->cid));
    AfterMenuAction();
}

void template_main_team::OnClickUpLeadBtn() {
    CORV_HOTFIX_HOOK(void, "__template_main_team__OnClickUpLeadBtn_Void__Delegate", this);
    if (_data) CServicesTeam::SendChangeTeamLeader(int32_t(_data->cid));
    AfterMenuAction();
}

// Toggles following: 0 is sent while following and 1 otherwise. Only the start shows a tip, and
// the local state is not changed here.
void template_main_team::OnClickCallFloBtn() {
    CORV_HOTFIX_HOOK(void, "__template_main_team__OnClickCallFloBtn_Void__Delegate", this);
    if (Pad_TeamData::Instance().isFollowTeamLeaderState()) {
        CServicesTeam::SendFollowTeamLeader(0);
    } else {
        CServicesTeam::SendFollowTeamLeader(1);
        if (UIToolTipManager* tips = UIToolTipManager::Instance())
            tips->ShowPopTipMessage(common::GameTexts::Language("textmsg", "text8_1"),
                                    PopTipMsgType::SYSMSG_TYPE_MIDMSG, TipType::TYPE_NONE, 0);
    }
    AfterMenuAction();
}

void template_main_team::OnClickAddFrdBtn() {
    CORV_HOTFIX_HOOK(void, "__template_main_team__OnClickAddFrdBtn_Void__Delegate", this);
    // The friend request is addressed by name, unlike the other requests here, which use the
    // player id.
    if (_data && Pad_TeamData::SendRelationAddFriend) Pad_TeamData::SendRelationAddFriend(_data->name);
    AfterMenuAction();
}

void template_main_team::OnClickLooklMsgBtn() {
    CORV_HOTFIX_HOOK(void, "__template_main_team__OnClickLooklMsgBtn_Void__Delegate", this);
    if (_data && TeamLinks::LookPlayerInfo) TeamLinks::LookPlayerInfo(int32_t(_data->cid));
    AfterMenuAction();
}

void template_main_team::OnClickSendMsgBtn() {
    CORV_HOTFIX_HOOK(void, "__template_main_team__OnClickSendMsgBtn_Void__Delegate", this);
    // The chat gets the whole record by dereferencing the slot's copy, so the test of _data must
    // come first.
    if (_data && TeamLinks::OpenPrivateChat) TeamLinks::OpenPrivateChat(*_data);
    AfterMenuAction();
}
