/*
 * Stores the level and kind the panel hands to a page and supplies the two refreshes with empty
 * bodies apart from their hooks, so a page kind that has nothing to refresh needs no override of
 * its own.
 */
#include "features/transfer/TransferBase.h"

#include "engine/object/TypeRegistry.h"
#include "features/transfer/Pad_Transfer.h"
#include "hotfix/Hook.h"

CORV_TYPE(TransferBase, PageBase);

void TransferBase::InitTransferPage(int transferLevel, TransferPageType pageType) {
    CORV_HOTFIX_HOOK(void, "__TransferBase__InitTransferPage_Int32_TransferPageType_Void__Delegate", this, transferLevel,
                     pageType);
    TransferLevel = transferLevel;
    PageType = pageType;
}

void TransferBase::CheckTransfer() { CORV_HOTFIX_HOOK(void, "__TransferBase__CheckTransfer_Void__Delegate", this); }

void TransferBase::OnTransferLevelMsgReturn() {
    CORV_HOTFIX_HOOK(void, "__TransferBase__OnTransferLevelMsgReturn_Void__Delegate", this);
}
