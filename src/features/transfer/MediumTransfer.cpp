/*
 * Shows a level that is advanced through a star board. The page itself does little: it passes
 * language setup, the level and server replies on to starControl, and switches the panel's shared
 * background to the medium one. starControl may be unbound, in which case the board's steps are
 * skipped.
 */
#include "features/transfer/MediumTransfer.h"

#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/transfer/Pad_Transfer.h"
#include "features/transfer/TransferStarControl.h"
#include "hotfix/Hook.h"
#include "protocol/proto/role.pb.h"
#include "uikit/UILabel.h"

CORV_TYPE(MediumTransfer, TransferBase, engine::Field("TransferBtnLabel", &MediumTransfer::TransferBtnLabel),
          engine::Field("starControl", &MediumTransfer::starControl));

void MediumTransfer::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__MediumTransfer__InitUiEvents_Void__Delegate", this);
    TransferBase::InitUiEvents();
}

void MediumTransfer::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__MediumTransfer__InitLanguage_Void__Delegate", this);
    TransferBase::InitLanguage();
    if (starControl) starControl->InitLanguage();
}

void MediumTransfer::InitGameObject() {
    CORV_HOTFIX_HOOK(void, "__MediumTransfer__InitGameObject_Void__Delegate", this);
    TransferBase::InitGameObject();
}

void MediumTransfer::ShowPage(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__MediumTransfer__ShowPage_Boolean_Void__Delegate", this, isShow);
    TransferBase::ShowPage(isShow);
    if (!isShow) return;
    InitPage();
    InitShow();
}

void MediumTransfer::InitPage() {
    CORV_HOTFIX_HOOK(void, "__MediumTransfer__InitPage_Void__Delegate", this);
    // The base's setup runs on the first show; InitShow still refreshes the board on later ones.
    if (first) TransferBase::InitPage();
    first = false;
}

void MediumTransfer::InitShow() {
    CORV_HOTFIX_HOOK(void, "__MediumTransfer__InitShow_Void__Delegate", this);
    if (starControl) starControl->SetData(TransferLevel, false);
    // Both backgrounds belong to the owning panel and are shared with NormalTransfer, which sets
    // the opposite pair, so both have to be set here.
    if (Pad_Transfer* owner = Owner.get()) {
        if (owner->normalTransferBg) owner->normalTransferBg->SetActive(false);
        if (owner->mediumTransferBg) owner->mediumTransferBg->SetActive(true);
    }
}

void MediumTransfer::CheckTransfer() {
    CORV_HOTFIX_HOOK(void, "__MediumTransfer__CheckTransfer_Void__Delegate", this);
    // Loads the board again for the page's level, with the same arguments as InitShow.
    if (starControl) starControl->SetData(TransferLevel, false);
}

void MediumTransfer::OnTransferLevelMsgReturn() {
    CORV_HOTFIX_HOOK(void, "__MediumTransfer__OnTransferLevelMsgReturn_Void__Delegate", this);
    // The base handles the reply before the board does.
    TransferBase::OnTransferLevelMsgReturn();
    if (starControl) starControl->OnTransferLevelMsgReturn();
}

void MediumTransfer::OnTransferStarMsgReturn(const Com::Message::S_TRANSFER_LEVEL_STAR* msg) {
    CORV_HOTFIX_HOOK(void, "__MediumTransfer__OnTransferStarMsgReturn_S_TRANSFER_LEVEL_STAR_Void__Delegate", this, msg);
    // The message is passed on as it came, without a null test here.
    if (starControl) starControl->OnTransferStarMsgReturn(msg);
}
