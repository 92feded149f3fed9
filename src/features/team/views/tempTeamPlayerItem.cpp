/*
 * Copies one teammate record into the slot's widgets. SetData is the entry point and passes the
 * values on through the small setters, which do nothing when their widget is not bound. Of the
 * record itself the slot keeps only the cid, which PlayerId hands back.
 */
#include "features/team/views/tempTeamPlayerItem.h"

#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/login/HeadControl.h"
#include "features/team/Pad_TeamData.h"
#include "hotfix/Hook.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"

using M = tempTeamPlayerItem;
using engine::Field;
using engine::Method;

CORV_TYPE(tempTeamPlayerItem, engine::Behaviour, Field("headIcon", &M::headIcon), Field("carrSpr", &M::carrSpr),
          Field("playerName", &M::playerName), Field("lableLevel", &M::lableLevel), Field("leader", &M::leader),
          Field("Ready", &M::Ready), Field("cid", &M::cid), Method("OnClickNoBtn", &M::OnClickNoBtn),
          Method("OnClickYeBtn", &M::OnClickYeBtn));

void tempTeamPlayerItem::SetData(const team_teammate& data) {
    CORV_HOTFIX_HOOK(void, "__tempTeamPlayerItem__SetData_team_teammate_Void__Delegate", this, &data);
    cid = int32_t(data.cid);
    if (headIcon) headIcon->SetIcon(&data);
    if (playerName) playerName->SetText(data.name);
    if (lableLevel) lableLevel->SetText("Lv." + std::to_string(data.level));
    SetCarr(int(data.carr));
    // The robot flag sets the mark first and the leader check may then raise it. In the other
    // order a leader who is no robot would lose the mark again.
    SetReady(data.isRobot);
    // Leadership is matched on FighterId, not on the cid stored above.
    const bool isLeader = data.FighterId == Pad_TeamData::Instance().LeaderFighterId();
    SetLeader(isLeader);
    if (isLeader) SetReady(true);
}

void tempTeamPlayerItem::SetCarr(int carr_) {
    CORV_HOTFIX_HOOK(void, "__tempTeamPlayerItem__SetCarr_Int32_Void__Delegate", this, carr_);
    // The sprite name is built from the number, so career 3 asks for "Carr_3".
    if (carrSpr) carrSpr->SetSpriteName("Carr_" + std::to_string(carr_));
}

void tempTeamPlayerItem::SetReady(bool isReady) {
    CORV_HOTFIX_HOOK(void, "__tempTeamPlayerItem__SetReady_Boolean_Void__Delegate", this, isReady);
    if (Ready) Ready->SetActive(isReady);
}

void tempTeamPlayerItem::SetLeader(bool isLeader) {
    CORV_HOTFIX_HOOK(void, "__tempTeamPlayerItem__SetLeader_Boolean_Void__Delegate", this, isLeader);
    if (leader) leader->SetActive(isLeader);
}

// Their behaviour comes from the downloaded scripts alone.
void tempTeamPlayerItem::OnClickNoBtn() {
    CORV_HOTFIX_HOOK(void, "__tempTeamPlayerItem__OnClickNoBtn_Void__Delegate", this);
}

void tempTeamPlayerItem::OnClickYeBtn() {
    CORV_HOTFIX_HOOK(void, "__tempTeamPlayerItem__OnClickYeBtn_Void__Delegate", this);
}
