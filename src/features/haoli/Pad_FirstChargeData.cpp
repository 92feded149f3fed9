/*
 * Decides the red dot of the first-recharge entry and applies the server's answer to a claim. The
 * received state is kept in the role's ExtFlag, today's claim in firstChargeReceiveState, and the
 * dot needs both to be open.
 */
#include "features/haoli/Pad_FirstChargeData.h"

#include "common/CorvEventFrame/PostUi.h"
#include "features/haoli/HaoliLinks.h"
#include "features/haoli/HaoliType.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "protocol/proto/vip.pb.h"
#include "world/entity/PlayerManager.h"

// A null role gives no dot. For example, level 15 with totalPayDiamond 1 lights it, level 14 does
// not.
bool Pad_FirstChargeData::CheckSingleRed() {
    CORV_HOTFIX_HOOK(bool, "__Pad_FirstChargeData__CheckSingleRed_Boolean__Delegate", this);
    const RoleInfo* role = PlayerManager::characterInfo;
    return role && role->level >= kRedLevel && !role->HaveReceiveChargeReward() && role->totalPayDiamond >= 1 &&
           firstChargeReceiveState == 0;
}

void Pad_FirstChargeData::CheckAppShow() {
    CORV_HOTFIX_HOOK(void, "__Pad_FirstChargeData__CheckAppShow_Void__Delegate", this);
    PostUi(kCheckLevelOrMission);
}

void Pad_FirstChargeData::HandleReceiveFirstPay(const Com::Message::S_RECEIVE_FIRST_PAY& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_FirstChargeData__HandleReceiveFirstPay_S_RECEIVE_FIRST_PAY_Void__Delegate", this,
                     &msg);
    // The flag is stored before the messages below go out, so listeners that read the role see the
    // new state.
    if (RoleInfo* role = PlayerManager::characterInfo) role->ExtFlag = msg.flag();
    CheckAppShow();
    PostUi(PadFirstChargeEvents::UpdateData);
    PostUi(PadHaoliEvents::UpdateFirstCharge);
    PostUi(PadHaoliEvents::UpdateRed);
    // The hook is optional and is tested before the call.
    if (const auto& caption = HaoliLinks::links().firstChargeCaption) caption();
}

void Pad_FirstChargeData::InitData() {
    CORV_HOTFIX_HOOK(void, "__Pad_FirstChargeData__InitData_Void__Delegate", this);
}
