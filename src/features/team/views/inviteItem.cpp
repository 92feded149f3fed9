/*
 * Presents a player who can be invited to the team, lets the user tick the row, and sends an
 * invitation with a wait before the next. SetData copies the ids and fills the labels and sprites
 * through the small setters, ending with the level check that decides whether the invite button
 * appears. InviteJoinTeam starts the wait in _cd and Update runs it down. The tick lives in
 * isCheck and does not affect InviteJoinTeam.
 */
#include "features/team/views/inviteItem.h"

#include <cmath>

#include "common/StringFormat.h"
#include "engine/Clock.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/team/CServicesTeam.h"
#include "features/team/Pad_TeamData.h"
#include "features/team/TeamRecords.h"
#include "features/team/views/TeamTipRows.h"
#include "hotfix/Hook.h"
#include "ui/UIToolTipManager.h"
#include "uikit/TweenAlpha.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"

using engine::Field;
using engine::Method;

CORV_TYPE(inviteItem, engine::Behaviour, Field("itembg", &inviteItem::itembg),
          Field("lableCarr", &inviteItem::lableCarr), Field("headIcon", &inviteItem::headIcon),
          Field("campIcon", &inviteItem::campIcon), Field("teamName", &inviteItem::teamName),
          Field("lableLevel", &inviteItem::lableLevel), Field("CheckBoxTween", &inviteItem::CheckBoxTween),
          Field("needLevel", &inviteItem::needLevel), Field("CheckBoxGo", &inviteItem::CheckBoxGo),
          Field("Button", &inviteItem::Button), Field("ButtonLab", &inviteItem::ButtonLab),
          Field("cid", &inviteItem::cid), Field("ltpid", &inviteItem::ltpid), Field("carr", &inviteItem::carr),
          Field("sex", &inviteItem::sex), Field("isCheck", &inviteItem::isCheck), Field("_cd", &inviteItem::_cd),
          Method("CheckInviteJoinTeam", &inviteItem::CheckInviteJoinTeam),
          Method("InviteJoinTeam", &inviteItem::InviteJoinTeam));

using namespace teamtips;

namespace {

void PlayCheck(const engine::Ref<TweenAlpha>& tween, bool forward) {
    if (tween) tween->Play(forward);
}

}  // namespace

// The mark's text does not depend on the player, so it is written once here and SetNeedLevel only
// switches the mark on or off.
void inviteItem::Awake() {
    CORV_HOTFIX_HOOK(void, "__inviteItem__Awake_Void__Delegate", this);
    // The level mark's label is its first child.
    if (needLevel && needLevel->transform()->childCount() > 0)
        SetText(needLevel->transform()->GetChild(0)->gameObject()->GetComponent<UILabel>(), TeamText("invitetip2"));
}

void inviteItem::Update() {
    CORV_HOTFIX_HOOK(void, "__inviteItem__Update_Void__Delegate", this);
    // Unscaled time is used, so a changed game speed does not stretch or shorten the wait. The
    // last step may leave _cd slightly below zero, which counts as free because the tests ask for
    // more than 0.
    if (_cd > 0) _cd -= engine::Time().unscaledDeltaTime();
}

void inviteItem::OnDisable() {
    CORV_HOTFIX_HOOK(void, "__inviteItem__OnDisable_Void__Delegate", this);
    // Clears only the flag. The tween goes back in SetData, so a row shown again needs fresh data
    // for tick and flag to agree.
    isCheck = false;
}

void inviteItem::SetData(const team_join_reqs& data, int index) {
    CORV_HOTFIX_HOOK(void, "__inviteItem__SetData_team_join_reqs_Int32_Void__Delegate", this, &data, index);
    // A reused row must not keep the tick of its former player. _cd is left alone: the wait
    // belongs to the row, not to the player in it.
    isCheck = false;
    PlayCheck(CheckBoxTween, false);
    cid = data.cid;
    carr = data.carr;
    sex = data.sex;
    SetItemBg(index);
    SetplayerName(data.level, data.name);
    SetplayerCarr(data.carr);
    Setplayerlevel(data.level);
    SetCamp(data.camp);
    Sethead(data.carr, data.sex);
    SetText(ButtonLab, TeamText("invitetip8"));
    SetNeedLevel(data.level);
}

void inviteItem::SetItemBg(int index) {
    CORV_HOTFIX_HOOK(void, "__inviteItem__SetItemBg_Int32_Void__Delegate", this, index);
    // Neighbouring rows get different stripes: index 1 takes the first sprite, index 0 and 2 the
    // second.
    SetSprite(itembg, index % 2 != 0 ? "底条深（宽）" : "底条浅（宽）");
}

void inviteItem::SetplayerName(uint32_t level, const std::string& name) {
    CORV_HOTFIX_HOOK(void, "__inviteItem__SetplayerName_UInt32_String_Void__Delegate", this, level, name);
    SetText(teamName, "Lv." + std::to_string(level) + " " + name);
}

void inviteItem::SetplayerCarr(uint32_t career) {
    CORV_HOTFIX_HOOK(void, "__inviteItem__SetplayerCarr_UInt32_Void__Delegate", this, career);
    SetSprite(lableCarr, "Carr_" + std::to_string(career));
}

void inviteItem::Setplayerlevel(uint32_t level) {
    CORV_HOTFIX_HOOK(void, "__inviteItem__Setplayerlevel_UInt32_Void__Delegate", this, level);
    SetText(lableLevel, "LV." + std::to_string(level));
}

void inviteItem::SetCamp(uint32_t camp) {
    CORV_HOTFIX_HOOK(void, "__inviteItem__SetCamp_UInt32_Void__Delegate", this, camp);
    // Camp 1 has its own icon; every other value, 0 included, falls to the second one.
    SetSprite(campIcon, camp == 1 ? "华盟 小" : "西盟 小");
}

void inviteItem::Sethead(uint32_t career, uint32_t sex_) {
    CORV_HOTFIX_HOOK(void, "__inviteItem__Sethead_UInt32_UInt32_Void__Delegate", this, career, sex_);
    SetSprite(headIcon, "head_" + std::to_string(career) + "_" + std::to_string(sex_) + "_c");
}

void inviteItem::SetNeedLevel(uint32_t level) {
    CORV_HOTFIX_HOOK(void, "__inviteItem__SetNeedLevel_UInt32_Void__Delegate", this, level);
    // Signed 64-bit compare: a negative maximum rules every row out, a negative minimum sets no bound.
    const Pad_TeamData& team = Pad_TeamData::Instance();
    const int64_t lv = int64_t(level);
    // Both limits are allowed levels: with a range of 30 to 60, level 60 keeps the button and 61
    // shows the mark instead.
    const bool outOfRange = lv > int64_t(team.TeamMuBiaoMaxLv) || lv < int64_t(team.TeamMuBiaoMinLv);
    SetShown(needLevel, outOfRange);
    SetShown(Button, !outOfRange);
}

void inviteItem::CheckInviteJoinTeam() {
    CORV_HOTFIX_HOOK(void, "__inviteItem__CheckInviteJoinTeam_Void__Delegate", this);
    isCheck = !isCheck;
    PlayCheck(CheckBoxTween, isCheck);
    ClickSound();
}

void inviteItem::InviteJoinTeam() {
    CORV_HOTFIX_HOOK(void, "__inviteItem__InviteJoinTeam_Void__Delegate", this);
    // A click during the wait sends nothing and reports the whole seconds left: 3.7 shows as 3.
    if (_cd > 0) {
        if (UIToolTipManager* tips = UIToolTipManager::Instance())
            tips->ShowPopTipMessage(common::StringFormat::Format(TeamText("invitetip9"), int(std::trunc(_cd))),
                                    UIToolTipManager::SYSMSG_TYPE_MIDMSG, UIToolTipManager::TYPE_NONE, 0);
        return;
    }
    // cid is 0 until SetData has named a player, and then no request goes out.
    if (cid != 0) CServicesTeam::SendInviteJoinTeam(int32_t(cid));
    _cd = kInviteCd;
}
