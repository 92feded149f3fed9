/*
 * Drives the page of a later transfer level on top of TransferBase. Showing the page runs the
 * base's one-time setup and then looks up the level's row in the player's career data, while
 * CheckTransfer separately picks the button's caption from the role's transfer level and the
 * mission state.
 */
#include "features/transfer/AdvancedTransfer.h"

#include "engine/object/TypeRegistry.h"
#include "features/role/Pad_TransferData.h"
#include "features/role/RoleInfo.h"
#include "features/task/MissionData.h"
#include "hotfix/Hook.h"
#include "uikit/UILabel.h"
#include "world/entity/PlayerManager.h"

CORV_TYPE(AdvancedTransfer, TransferBase, engine::Field("TransferBtnLabel", &AdvancedTransfer::TransferBtnLabel));

void AdvancedTransfer::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__AdvancedTransfer__InitUiEvents_Void__Delegate", this);
    TransferBase::InitUiEvents();
}

void AdvancedTransfer::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__AdvancedTransfer__InitLanguage_Void__Delegate", this);
    TransferBase::InitLanguage();
}

void AdvancedTransfer::InitGameObject() {
    CORV_HOTFIX_HOOK(void, "__AdvancedTransfer__InitGameObject_Void__Delegate", this);
    TransferBase::InitGameObject();
}

void AdvancedTransfer::ShowPage(bool isShow) {
    // The base handles both showing and hiding; the steps after it are for showing.
    CORV_HOTFIX_HOOK(void, "__AdvancedTransfer__ShowPage_Boolean_Void__Delegate", this, isShow);
    TransferBase::ShowPage(isShow);
    if (!isShow) return;
    InitPage();
    InitShow();
}

void AdvancedTransfer::InitPage() {
    CORV_HOTFIX_HOOK(void, "__AdvancedTransfer__InitPage_Void__Delegate", this);
    // InitPage is called on each show, and the flag lets the base's setup through the first time.
    if (first) TransferBase::InitPage();
    first = false;
}

void AdvancedTransfer::InitShow() {
    CORV_HOTFIX_HOOK(void, "__AdvancedTransfer__InitShow_Void__Delegate", this);
    const Pad_TransferData* transfer = Pad_TransferData::Get();
    const Pad_TransferData::Levels* levels = transfer ? transfer->NowTransferData() : nullptr;
    if (!levels) return;
    // Find returns a pointer to the stored row pointer, so both levels are tested. Without a row
    // NowTransferData keeps its earlier value.
    if (const T_base_transfer_pro* const* row = levels->Find(TransferLevel); row && *row) NowTransferData = *row;
}

void AdvancedTransfer::CheckTransfer() {
    CORV_HOTFIX_HOOK(void, "__AdvancedTransfer__CheckTransfer_Void__Delegate", this);
    if (!TransferBtnLabel) return;
    const RoleInfo* role = PlayerManager::characterInfo;
    // With TransferLevel 4, a role at ZzLevel 4 or above gets the "done" caption; at 3 the mission
    // flag chooses between transfer and task tracking. A missing role is treated as not done.
    if (role && role->ZzLevel >= TransferLevel) TransferBtnLabel->SetText("转职完成");
    else TransferBtnLabel->SetText(MissionData::Instance().IsCanTransfer ? "转职" : "任务追踪");
}

void AdvancedTransfer::OnTransferLevelMsgReturn() {
    CORV_HOTFIX_HOOK(void, "__AdvancedTransfer__OnTransferLevelMsgReturn_Void__Delegate", this);
    TransferBase::OnTransferLevelMsgReturn();
}
