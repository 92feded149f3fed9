/*
 * Passes the server's replies on level-ups, slot info, stones and G to Pad_BuildEquipData, and
 * maps each message id to the factory of its handler. Six handlers hand their parsed message to a
 * matching setter on the data object, one posts a UI event instead, and the remaining three hold
 * only the hook line. The handlers keep no state of their own, so the order of effects is the
 * order in which their actions run.
 */
#include "features/equip/EquipRefineHandlers.h"

#include "common/CorvEventFrame/PostUi.h"
#include "features/equip/PadBuildEquipEvents.h"
#include "features/equip/Pad_BuildEquipData.h"
#include "hotfix/Hook.h"

namespace NetSocket::Handler {

void SBlackSmithPetChangeJobHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SBlackSmithPetChangeJobHandler__action_Void__Delegate", this);
}

void SBlackSmithWashItemHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SBlackSmithWashItemHandler__action_Void__Delegate", this);
}

void SBlackSmithWashConfirmItemHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SBlackSmithWashConfirmItemHandler__action_Void__Delegate", this);
}

// Both the data object and the parsed message must be present before the dereference. If either is
// missing the reply is dropped without a log or a retry; the other forwarding handlers here follow
// the same rule.
void SBlackSmithLevelupHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SBlackSmithLevelupHandler__action_Void__Delegate", this);
    if (Pad_BuildEquipData* d = Pad_BuildEquipData::Instance(); d && _msg) d->SetUpLevelEquipPosData(*_msg);
}

void SGetPlayerposInfoHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetPlayerposInfoHandler__action_Void__Delegate", this);
    if (Pad_BuildEquipData* d = Pad_BuildEquipData::Instance(); d && _msg) d->SetEquipPosData(*_msg);
}

// The message type differs from that of SBlackSmithLevelupHandler, hence a separate setter.
void SBlacksmithAvgLevelupHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SBlacksmithAvgLevelupHandler__action_Void__Delegate", this);
    if (Pad_BuildEquipData* d = Pad_BuildEquipData::Instance(); d && _msg) d->SetAvgUpLevelEquipPosData(*_msg);
}

void SStoneLevelupHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SStoneLevelupHandler__action_Void__Delegate", this);
    if (Pad_BuildEquipData* d = Pad_BuildEquipData::Instance(); d && _msg) d->SetStoneUpLevelData(*_msg);
}

void SStoneCuiquHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SStoneCuiquHandler__action_Void__Delegate", this);
    if (Pad_BuildEquipData* d = Pad_BuildEquipData::Instance(); d && _msg) d->SetStoneCuiQuData(*_msg);
}

void SSEquipmentGHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSEquipmentGHandler__action_Void__Delegate", this);
    if (Pad_BuildEquipData* d = Pad_BuildEquipData::Instance(); d && _msg) d->SetEquipMentGhuaData(*_msg);
}

// The message is not read and the data object is not touched: the arrival alone triggers
// UpdateNewPro, even if _msg is null.
void SGComfirmHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGComfirmHandler__action_Void__Delegate", this);
    PostUi(static_cast<uint16_t>(PadGhuaForgeEvents::UpdateNewPro));
}

namespace {

// The id, the name and the factory of a row must all refer to the same handler, since a mismatched
// factory would still compile.
constexpr HandlerEntry kEntries[] = {
    {6952, "SBlackSmithPetChangeJobHandler", &MakeHandler<SBlackSmithPetChangeJobHandler>},
    {6954, "SBlackSmithWashItemHandler", &MakeHandler<SBlackSmithWashItemHandler>},
    {6956, "SBlackSmithWashConfirmItemHandler", &MakeHandler<SBlackSmithWashConfirmItemHandler>},
    {6958, "SBlackSmithLevelupHandler", &MakeHandler<SBlackSmithLevelupHandler>},
    {6960, "SGetPlayerposInfoHandler", &MakeHandler<SGetPlayerposInfoHandler>},
    {6962, "SBlacksmithAvgLevelupHandler", &MakeHandler<SBlacksmithAvgLevelupHandler>},
    {6964, "SStoneLevelupHandler", &MakeHandler<SStoneLevelupHandler>},
    {6966, "SStoneCuiquHandler", &MakeHandler<SStoneCuiquHandler>},
    {6968, "SSEquipmentGHandler", &MakeHandler<SSEquipmentGHandler>},
    {6970, "SGComfirmHandler", &MakeHandler<SGComfirmHandler>},
};

}  // namespace

// The span does not own the rows; it stays valid because the table has static storage.
std::span<const HandlerEntry> EquipRefineHandlerEntries() { return kEntries; }

namespace {
// Built during static initialisation. The table is constexpr, so its rows are ready before this
// constructor reads them.
const HandlerEntryList kRegistered{kEntries};
}  // namespace

}  // namespace NetSocket::Handler
