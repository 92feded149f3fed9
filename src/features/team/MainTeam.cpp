/*
 * Shows the team on the main screen and turns button taps into team requests. A refresh starts in
 * UpdataItemsInfo, which sets the buttons, copies the other members out of Pad_TeamData and deals
 * them to the rows; hp changes take a shorter path that touches just the matching row. Button
 * handlers read the current state from Pad_TeamData and send through CServicesTeam without
 * changing that state themselves, so the display follows only when the team data changes and a
 * refresh runs.
 */
#include "features/team/MainTeam.h"

#include <memory>

#include "common/GameTexts.h"
#include "common/UtilityTools.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/team/CServicesTeam.h"
#include "features/team/Pad_TeamData.h"
#include "features/team/TeamLinks.h"
#include "features/team/template_main_team.h"
#include "hotfix/Hook.h"
#include "ui/PadConst.h"
#include "ui/PadHost.h"
#include "ui/UIToolTipManager.h"
#include "uikit/TweenAlpha.h"
#include "uikit/UIEventListener.h"
#include "uikit/UILabel.h"
#include "world/effects/audio/AudioManager.h"

using M = MainTeam;
using engine::Field;
using engine::Method;

// The strings are the names under which fields and methods are found, and they must stay as they
// are even if a C++ member is renamed. ListTeamdata, OnClickMenu and UpDataTeamPlayerHp are not
// listed, so this table does not expose them.
CORV_TYPE(MainTeam, engine::Behaviour, Field("WuDuiObj", &M::WuDuiObj), Field("YouDuiObj", &M::YouDuiObj),
          Field("CallFollowObj", &M::CallFollowObj), Field("FollowBtn", &M::FollowBtn),
          Field("EndFollowTween", &M::EndFollowTween), Field("FollowLab", &M::FollowLab),
          Field("CallFollowLab", &M::CallFollowLab), Field("teamitems", &M::teamitems),
          Method("UpdataItemsInfo", &M::UpdataItemsInfo), Method("UpdataBtnState", &M::UpdataBtnState),
          Method("UpDataFollowState", &M::UpDataFollowState), Method("UpdateMatchingState", &M::UpdateMatchingState),
          Method("OnClickOpenTeam", &M::OnClickOpenTeam), Method("OnClickCreatTeam", &M::OnClickCreatTeam),
          Method("OnClickOutTeam", &M::OnClickOutTeam), Method("OnClickFollowBtn", &M::OnClickFollowBtn),
          Method("OnCallFollowBtn", &M::OnCallFollowBtn), Method("_yes", &M::_yes),
          Method("OnClickJiaoFei", &M::OnClickJiaoFei));

namespace {

void ClickSound() {
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayUIJMTY1();
}

// A label that is not assigned is skipped, so callers need no check of their own.
void SetLabel(const engine::Ref<UILabel>& label, const char* group, const char* key) {
    if (label) label->SetText(common::GameTexts::Language(group, key));
}

void OpenTeamPanel() { PadHost::Linkfun("openui_padteam", PadConst::OpenUiType::OPENTYPE_DEFAULT); }

}  // namespace

void MainTeam::Awake() {
    CORV_HOTFIX_HOOK(void, "__MainTeam__Awake_Void__Delegate", this);
    // Tapping a member's view opens that row's menu.
    for (const engine::Ref<template_main_team>& item : teamitems) {
        if (!item || !item->PlayerInfoObj) continue;
        engine::Ref<MainTeam> self(this);
        engine::Ref<template_main_team> row = item;
        UIEventListener::Get(item->PlayerInfoObj)->onClick = [self, row](engine::Ref<engine::GameObject>) {
            // Both references are tested again at tap time, because the handler is stored in the
            // listener and runs long after Awake has returned.
            if (self && row) self->OnClickMenu(row.get());
        };
    }
}

void MainTeam::Start() {
    CORV_HOTFIX_HOOK(void, "__MainTeam__Start_Void__Delegate", this);
    SetLabel(CallFollowLab, "teaminfo", "teamtxt13");
}

void MainTeam::UpdataItemsInfo() {
    CORV_HOTFIX_HOOK(void, "__MainTeam__UpdataItemsInfo_Void__Delegate", this);
    UpdataBtnState();
    const Pad_TeamData& team = Pad_TeamData::Instance();
    // Without the id callback self is -1. Member ids are unsigned and are widened to 64 bits for
    // the comparison, so -1 matches nobody and the whole team is listed.
    const int64_t self = Pad_TeamData::OwnPlayerId ? int64_t(Pad_TeamData::OwnPlayerId()) : -1;
    ListTeamdata.clear();
    for (const team_teammate& m : team.ListTeamdata())
        if (int64_t(m.cid) != self) ListTeamdata.push_back(m);
    // Members beyond the rows are not shown.
    for (size_t i = 0; i < teamitems.size(); ++i) {
        if (!teamitems[i]) continue;
        // Addresses into ListTeamdata are handed out only after the vector is complete, since a
        // later push_back could move its elements. With four rows and two other members, rows 0
        // and 1 get data and rows 2 and 3 get null, which clears them.
        teamitems[i]->SetPlayerData(i < ListTeamdata.size() ? &ListTeamdata[i] : nullptr);
    }
}

void MainTeam::UpdataBtnState() {
    CORV_HOTFIX_HOOK(void, "__MainTeam__UpdataBtnState_Void__Delegate", this);
    const Pad_TeamData& team = Pad_TeamData::Instance();
    const bool hasTeam = team.SelfHasTeam();
    if (WuDuiObj) WuDuiObj->SetActive(!hasTeam);
    if (YouDuiObj) YouDuiObj->SetActive(hasTeam);
    const bool leader = team.IsLeader();
    // The two calls get opposite flags, so the follow and call-to-follow buttons are never put in
    // the same state.
    UtilityTools::MoveOutOrBack(FollowBtn, !leader);
    UtilityTools::MoveOutOrBack(CallFollowObj, leader);
    UpDataFollowState();
}

void MainTeam::UpDataFollowState() {
    CORV_HOTFIX_HOOK(void, "__MainTeam__UpDataFollowState_Void__Delegate", this);
    const bool following = Pad_TeamData::Instance().isFollowState();
    if (EndFollowTween) EndFollowTween->Play(following);
    SetLabel(FollowLab, "teaminfo", following ? "teamtxt14" : "teamtxt24");
}

void MainTeam::UpdateMatchingState() {
    CORV_HOTFIX_HOOK(void, "__MainTeam__UpdateMatchingState_Void__Delegate", this);
    // Refreshes just the rows' add text; the member list is neither read nor rebuilt.
    for (const engine::Ref<template_main_team>& item : teamitems)
        if (item) item->UpdateAddDes();
}

void MainTeam::UpDataTeamPlayerHp(const std::string& FighterID, int hp, int maxhp) {
    CORV_HOTFIX_HOOK(void, "__MainTeam__UpDataTeamPlayerHp_String_Int32_Int32_Void__Delegate", this, FighterID, hp,
                     maxhp);
    for (const engine::Ref<template_main_team>& item : teamitems) {
        // Rows without data are passed over, and an id that no row shows changes nothing.
        if (!item || !item->_data || item->_data->FighterId != FighterID) continue;
        int shownMax = maxhp;
        if (maxhp == -1) {
            // The team data kept the member's maximum; the row's copy may be older.
            shownMax = item->_data->maxHp;
            // The row's own maximum is the fallback when the team data no longer holds the
            // fighter. For hp 120 and maxhp -1, with 900 in the row and 1000 in the team data, the
            // bar is set to 120 of 1000.
            for (const team_teammate& m : Pad_TeamData::Instance().ListTeamdata())
                if (m.FighterId == FighterID) shownMax = m.maxHp;
        } else {
            item->_data->maxHp = maxhp;
        }
        item->_data->hp = hp;
        item->SetPlayerHp(hp, shownMax);
    }
}

void MainTeam::OnClickMenu(template_main_team* item) {
    CORV_HOTFIX_HOOK(void, "__MainTeam__OnClickMenu_template_main_team_Void__Delegate", this, item);
    // All menus close before the tapped one opens; the other order would close it again. Tapping
    // an open row leaves it open, and a null item closes every menu.
    for (const engine::Ref<template_main_team>& row : teamitems)
        if (row) row->SetMenu(false);
    if (item) item->SetMenu(true);
}

void MainTeam::OnClickOpenTeam() {
    CORV_HOTFIX_HOOK(void, "__MainTeam__OnClickOpenTeam_Void__Delegate", this);
    OpenTeamPanel();
    ClickSound();
}

void MainTeam::OnClickCreatTeam() {
    CORV_HOTFIX_HOOK(void, "__MainTeam__OnClickCreatTeam_Void__Delegate", this);
    if (!Pad_TeamData::Instance().SelfHasTeam()) CServicesTeam::SendCreateTeam(Pad_TeamData::kDefaultSrc, 0);
    ClickSound();
}

std::function<void()>& MainTeam::LeaveConfirm() {
    CORV_HOTFIX_HOOK(std::function<void()>&, "__MainTeam__LeaveConfirm_Action__Delegate", nullptr);
    static std::function<void()> confirm;
    // The lambda captures nothing, so the dialog can run it even after this screen is gone.
    if (!confirm) confirm = [] { CServicesTeam::SendLeaveTeam(0); };
    return confirm;
}

void MainTeam::OnClickOutTeam() {
    CORV_HOTFIX_HOOK(void, "__MainTeam__OnClickOutTeam_Void__Delegate", this);
    if (Pad_TeamData::Instance().SelfHasTeam()) {
        if (UIToolTipManager* tips = UIToolTipManager::Instance())
            tips->ShowDialogTip(common::GameTexts::Language("teaminfo", "teamtxt15"), LeaveConfirm(), nullptr);
        else
            engine::LogWarning("MainTeam: no tip manager for the leave dialog");
    }
    ClickSound();
}

void MainTeam::OnClickFollowBtn() {
    CORV_HOTFIX_HOOK(void, "__MainTeam__OnClickFollowBtn_Void__Delegate", this);
    // Sends the opposite of the current state: 0 while following, otherwise 1. The stored state
    // stays as it is here.
    CServicesTeam::SendFollowSelf(Pad_TeamData::Instance().isFollowState() ? 0 : 1);
    ClickSound();
}

void MainTeam::OnCallFollowBtn() {
    CORV_HOTFIX_HOOK(void, "__MainTeam__OnCallFollowBtn_Void__Delegate", this);
    CServicesTeam::SendFollowTeamLeader(Pad_TeamData::Instance().isFollowTeamLeaderState() ? 0 : 1);
    ClickSound();
}

void MainTeam::_yes() {
    CORV_HOTFIX_HOOK(void, "__MainTeam___yes_Void__Delegate", this);
    const std::string answer = TeamLinks::MenuAuthority(195);
    // "-1" is the answer that lets the panel open; any other answer is itself the text shown as a
    // tip.
    if (answer == "-1") {
        OpenTeamPanel();
        return;
    }
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(answer, PopTipMsgType::SYSMSG_TYPE_MIDMSG, TipType::TYPE_NONE, 0);
}

void MainTeam::OnClickJiaoFei() {
    CORV_HOTFIX_HOOK(void, "__MainTeam__OnClickJiaoFei_Void__Delegate", this);
    ClickSound();
    UIToolTipManager* tips = UIToolTipManager::Instance();
    if (!tips) return;
    // The tip lives on the tip layer, which is hidden while no tip is up.
    tips->gameObject()->SetActive(true);
    tips->ShowJiaoFei();
}
