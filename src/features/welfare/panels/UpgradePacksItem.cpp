/*
 * Fills one level-pack row from a reward record and keeps its claim state on screen. SetInfo
 * stores the claim flag and the reward id; Update then turns the flag into either the button or
 * the text, so a changed flag shows at the next Update, not at once. A tap sends the stored id,
 * which is 0 until SetInfo has run.
 */
#include "features/welfare/panels/UpgradePacksItem.h"

#include <string>

#include "common/UtilityTools.h"
#include "config/TextPieces.h"
#include "config/tables/T_base_common_reward.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/welfare/CServicesWelfareHall.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"

CORV_TYPE(UpgradePacksItem, engine::Behaviour, Field("BG", &UpgradePacksItem::BG),
          Field("LevelLimit", &UpgradePacksItem::LevelLimit), Field("RewardGrid", &UpgradePacksItem::RewardGrid),
          Field("TempBagitem", &UpgradePacksItem::TempBagitem), Field("FunBtn", &UpgradePacksItem::FunBtn),
          Field("CantReceiveLab", &UpgradePacksItem::CantReceiveLab), Method("OnClickBtn", &UpgradePacksItem::OnClickBtn));

void UpgradePacksItem::Start() { CORV_HOTFIX_HOOK(void, "__UpgradePacksItem__Start_Void__Delegate", this); }

void UpgradePacksItem::Update() {
    CORV_HOTFIX_HOOK(void, "__UpgradePacksItem__Update_Void__Delegate", this);
    const bool btnShown = FunBtn && FunBtn->activeSelf();
    const bool labShown = CantReceiveLab && CantReceiveLab->gameObject()->activeSelf();
    // Each branch tests the widget it is about to show, so SetActive runs on a change and not on
    // each frame. Both widgets are optional and checked separately.
    if (CanReceive && !btnShown) {
        if (FunBtn) FunBtn->SetActive(true);
        if (CantReceiveLab) CantReceiveLab->gameObject()->SetActive(false);
    } else if (!CanReceive && !labShown) {
        if (FunBtn) FunBtn->SetActive(false);
        if (CantReceiveLab) CantReceiveLab->gameObject()->SetActive(true);
    }
}

void UpgradePacksItem::SetInfo(const T_base_common_reward& data, bool canreceive) {
    CORV_HOTFIX_HOOK(void, "__UpgradePacksItem__SetInfo_T_base_common_reward_Boolean_Void__Delegate", this, data, canreceive);
    if (LevelLimit) LevelLimit->SetText(std::to_string(data.REQUIREMENT) + "级可领");
    ReceviveID = data.REWARD_ID;
    CanReceive = canreceive;
    if (RewardGrid)
        UtilityTools::AddRewardToGrid(TempBagitem ? TempBagitem->gameObject() : engine::Ref<engine::GameObject>{}, data.REWARD,
                                      RewardGrid, false, false, "", false);
    // Empty pieces count too.
    const size_t pieces = config::SplitKeep(data.REWARD, ';').size();
    // Both shapes set position and height, so a tall row that is filled again with fewer pieces
    // shrinks back. Five rewards with a closing ';' split into six pieces and already give the
    // tall form: y -40, height 170.
    if (BG) {
        const bool tall = pieces >= size_t(kTallPieces);
        BG->transform()->SetLocalPosition(engine::Vector3(0.0f, tall ? -40.0f : 0.0f, 0.0f));
        BG->SetHeight(tall ? 170 : 94);
        BG->ResizeCollider();
    }
    // Runs last, once AddRewardToGrid has put the reward cells into the grid.
    if (RewardGrid) RewardGrid->Reposition();
}

void UpgradePacksItem::OnClickBtn() {
    CORV_HOTFIX_HOOK(void, "__UpgradePacksItem__OnClickBtn_Void__Delegate", this);
    CServicesWelfareHall::SendReceiveFcLevelReward(ReceviveID);
}
