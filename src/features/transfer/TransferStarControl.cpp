#include "features/transfer/TransferStarControl.h"

#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "protocol/proto/role.pb.h"

CORV_TYPE(TransferStarControl, engine::Behaviour);

void TransferStarControl::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__TransferStarControl__InitLanguage_Void__Delegate", this);
    languageSet = true;
}

void TransferStarControl::SetData(int level, bool bShowAnim) {
    CORV_HOTFIX_HOOK(void, "__TransferStarControl__SetData_Int32_Boolean_Void__Delegate", this, level, bShowAnim);
    transferLevel = level;
    showAnim = bShowAnim;
    showingTransferOver = false;
}

void TransferStarControl::OnTransferLevelMsgReturn() {
    CORV_HOTFIX_HOOK(void, "__TransferStarControl__OnTransferLevelMsgReturn_Void__Delegate", this);
    showingTransferOver = true;
}

void TransferStarControl::OnTransferStarMsgReturn(const Com::Message::S_TRANSFER_LEVEL_STAR* msg) {
    CORV_HOTFIX_HOOK(void, "__TransferStarControl__OnTransferStarMsgReturn_S_TRANSFER_LEVEL_STAR_Void__Delegate", this, msg);
    if (!msg) return;
    lastStarMsg = std::make_shared<Com::Message::S_TRANSFER_LEVEL_STAR>(*msg);
    showAnim = true;
}
