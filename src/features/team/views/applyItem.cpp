/*
 * Fills one applicant row from a team_teammate record and sends the user's decision on it to the
 * server. SetData stores the applicant's cid, and the two button handlers do no more than pass
 * that cid on, so SetData has to run before a click can name the right applicant.
 */
#include "features/team/views/applyItem.h"

#include <string>

#include "engine/object/TypeRegistry.h"
#include "features/login/HeadControl.h"
#include "features/team/CServicesTeam.h"
#include "features/team/TeamRecords.h"
#include "features/team/views/TeamTipRows.h"
#include "hotfix/Hook.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"

using engine::Field;
using engine::Method;

CORV_TYPE(applyItem, engine::Behaviour, Field("headIcon", &applyItem::headIcon), Field("carrSpr", &applyItem::carrSpr),
          Field("playerName", &applyItem::playerName), Field("lableLevel", &applyItem::lableLevel),
          Field("cid", &applyItem::cid), Method("OnClickYeBtn", &applyItem::OnClickYeBtn),
          Method("OnClickNoBtn", &applyItem::OnClickNoBtn));

using namespace teamtips;

void applyItem::SetData(const team_teammate& data) {
    CORV_HOTFIX_HOOK(void, "__applyItem__SetData_team_teammate_Void__Delegate", this, &data);
    // Both answers are sent with this id, so a reused row needs new data, or its buttons answer
    // for the applicant shown before.
    cid = int(data.cid);
    if (headIcon) headIcon->SetIcon(&data);
    SetText(playerName, "Lv." + std::to_string(data.level) + " " + data.name);
    SetText(lableLevel, std::to_string(data.level));
    SetCarr(int(data.carr));
}

void applyItem::SetCarr(int carr_) {
    CORV_HOTFIX_HOOK(void, "__applyItem__SetCarr_Int32_Void__Delegate", this, carr_);
    // Sprites are named by career number, so 3 picks Carr_3.
    SetSprite(carrSpr, "Carr_" + std::to_string(carr_));
}

// The row stays until the server's answer changes the applicant list.
void applyItem::OnClickYeBtn() {
    CORV_HOTFIX_HOOK(void, "__applyItem__OnClickYeBtn_Void__Delegate", this);
    CServicesTeam::SendAgreeApplyTeam(cid);
}

void applyItem::OnClickNoBtn() {
    CORV_HOTFIX_HOOK(void, "__applyItem__OnClickNoBtn_Void__Delegate", this);
    CServicesTeam::SendRefuseApplyTeam(cid);
}
