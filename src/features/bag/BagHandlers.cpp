/*
 * Turns the server's bag, storage and worn-equipment messages into changes of client state. A
 * handler's action() starts with its hot-fix hook, then reads the parsed _msg and passes it to
 * BagPacks, ItemData or the main role's RoleInfo. Where a game event or UI event follows, it is
 * raised after the data is stored, so that listeners read the new values. The constexpr tables
 * near the end tie message ids to handler classes, with the worn-equipment rows in a table of
 * their own that other code can read.
 */
#include "features/bag/BagHandlers.h"

#include "common/CorvEventFrame/PostUi.h"
#include "config/LoadConfigManager.h"
#include "config/TableReader.h"
#include "config/tables/T_base_item.h"
#include "common/GameEvents.h"
#include "features/bag/BagPacks.h"
#include "features/bag/ItemData.h"
#include "features/role/RoleHandlers.h"
#include "features/role/RoleInfo.h"
#include "engine/Log.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "net/MessageHandler.h"
#include "ui/UIToolTipManager.h"

namespace NetSocket::Handler {

namespace {

// These two are event ids for PostUi, not server message ids like those in kEntries.
constexpr uint16_t kGloveUpdateData = 40303;     // PadGloveEvents.UpdateData
constexpr uint16_t kRefreshStoreBoxCnt = 39935;  // PadBagEvents.RefreshStoreBoxCnt

// A cell count below 0 is out of range: logged and left as it was.
bool CountInRange(const char* what, int32_t value) {
    // Zero passes, as a count of no cells is valid; -1 is logged under the field's name and
    // refused. The caller decides what a refusal means: the bag list handler puts in the current
    // count, the other two skip the update.
    if (value >= 0) return true;
    engine::LogWarningF("{} {} is negative, ignored", what, value);
    return false;
}

}  // namespace

void SGetBackPackListHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetBackPackListHandler__action_Void__Delegate", this);
    BagPacks& bag = BagPacks::Instance();
    // The list still applies; a size out of range leaves the open cells as they were.
    if (!CountInRange("S_GET_BACKPACK_LIST.BackpackSize", _msg->backpacksize())) _msg->set_backpacksize(bag.bagOpenCount());
    // This has to come after the range check, because the whole message is passed on and its size
    // must already be corrected. With 60 open cells and a size of -1, the check writes 60 into the
    // message and the list is applied with 60.
    bag.OnGetBackPackInfo(*_msg);
}

void STidyBackPackHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_STidyBackPackHandler__action_Void__Delegate", this);
    BagPacks::Instance().OnTidyBackpack(*_msg);
    // The hook may not be set, so it is tested before the call. It runs after the tidied pack has
    // been handed to BagPacks.
    if (BagPacksHooks::ReduceDropAutoTime) BagPacksHooks::ReduceDropAutoTime();
}

void SOpenBackPackGridHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SOpenBackPackGridHandler__action_Void__Delegate", this);
    // The size is the one value used from this reply, so a negative one drops the reply
    // altogether; the list handler above still has items to apply and therefore carries on.
    if (CountInRange("S_OPEN_BACKPACK_GRID.BackpackSize", _msg->backpacksize()))
        BagPacks::Instance().OnOpenBackPackGrid(_msg->backpacksize());
}

void SSynPlayerBackPackHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynPlayerBackPackHandler__action_Void__Delegate", this);
    BagPacks::Instance().OnUpdateBack(*_msg);
    // Raised after OnUpdateBack, since a listener that counts items earlier would still see the
    // old stacks.
    GameEvents::TriggerCheckEvent(eGameEventTypes::RefreshCurPadGoldAndItem);
}

void SSynPlayerBackPackDeleteHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynPlayerBackPackDeleteHandler__action_Void__Delegate", this);
    // The work sits in DoAction, which has its own hook slot, so a script can step in at either
    // level.
    DoAction();
}

void SSynPlayerBackPackDeleteHandler::DoAction() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynPlayerBackPackDeleteHandler__DoAction_Void__Delegate", this);
    // DoAction is public and can be called apart from action(), hence the test for a message. The
    // ids are copied into a vector, so BagPacks gets a plain list instead of the protobuf field;
    // an empty id list is still passed on.
    if (_msg) BagPacks::Instance().OnSynBackPackDelete(std::vector<int32_t>(_msg->idlist().begin(), _msg->idlist().end()));
}

void SSynPlayerBackPackPartHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynPlayerBackPackPartHandler__action_Void__Delegate", this);
    BagPacks::Instance().OnBackBackPart(*_msg);
    GameEvents::TriggerCheckEvent(eGameEventTypes::RefreshCurPadGoldAndItem);
    // The gauntlet data looks for its runes in the bag's cells, so it is notified too, once the
    // partial update is in place.
    PostUi(kGloveUpdateData);
}

void STidyStorageHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_STidyStorageHandler__action_Void__Delegate", this);
    // A tidy is answered with a backpack list as well, so it goes through the same ItemData method
    // as the storage list below. Storage items are kept there and not in BagPacks.
    ItemData::Instance().OnStorageGetBackPackList(_msg->backpacklist());
}

void SStorageGetBackPackListHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SStorageGetBackPackListHandler__action_Void__Delegate", this);
    ItemData::Instance().OnStorageGetBackPackList(_msg->backpacklist());
}

void SEquipmentGetListHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SEquipmentGetListHandler__action_Void__Delegate", this);
    BagPacks::Instance().OnEquipmentGetList(*_msg);
}

void SSynPlayerEquipHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynPlayerEquipHandler__action_Void__Delegate", this);
    // Just the item list is handed over here, while OnEquipmentGetList above receives the entire
    // message.
    BagPacks::Instance().OnSynPlayerEquip(_msg->backpacklist());
}

void SEquipmentPutOnHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SEquipmentPutOnHandler__action_Void__Delegate", this);
    // All four values come from the reply, so the handler needs no memory of the request that led
    // to it.
    BagPacks::Instance().OnEquipmentPutOn(_msg->playerbackpackid(), _msg->equipmentid(), _msg->pos(), _msg->type());
}

void SEquipmentDueHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SEquipmentDueHandler__action_Void__Delegate", this);
    // One message can name several pack ids; they are passed together in a single call.
    BagPacks::Instance().OnEquipmentDue(std::vector<int32_t>(_msg->playerbackpackid().begin(), _msg->playerbackpackid().end()));
}

void SStorageOpenHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SStorageOpenHandler__action_Void__Delegate", this);
    if (RoleInfo* r = MainRole("SStorageOpenHandler")) r->GetValueByPosition(_msg->flag(), 1);
}

void SStorageBuyHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SStorageBuyHandler__action_Void__Delegate", this);
    // Checked before the role is looked up: a negative size leaves StorageSize as it was and posts
    // nothing.
    if (!CountInRange("S_STORAGE_BUY.StorageSize", _msg->storagesize())) return;
    RoleInfo* r = MainRole("SStorageBuyHandler");
    if (!r) return;
    r->StorageSize = _msg->storagesize();
    // Reached only when StorageSize has been written; both early returns skip it, so the event
    // stands for a stored size.
    PostUi(kRefreshStoreBoxCnt);
}

// The forge crucible is a script feature: the compiled client reads none of these replies; each
// parses its message and hands it to what the script layer installs in its slot.
void SForgeUpLevelHandler::action() {
    // Nothing follows the hook, so without a script in this slot the reply has no effect.
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SForgeUpLevelHandler__action_Void__Delegate", this);
}

void SShowForgeInfoHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SShowForgeInfoHandler__action_Void__Delegate", this);
}

void SResetForgeHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SResetForgeHandler__action_Void__Delegate", this);
}

void SForgeFusionHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SForgeFusionHandler__action_Void__Delegate", this);
}

void SForgeStartHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SForgeStartHandler__action_Void__Delegate", this);
}

void SForgeGetRewardHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SForgeGetRewardHandler__action_Void__Delegate", this);
}

// Nor the potion table's: parsed, then left to the script layer alone.
void SShowDrugInfoHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SShowDrugInfoHandler__action_Void__Delegate", this);
}

void SPutDrugHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SPutDrugHandler__action_Void__Delegate", this);
}

void SGetBloodPoolNumHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetBloodPoolNumHandler__action_Void__Delegate", this);
    // The reported number replaces BloodPool and is not added to it, so the same reply applied
    // twice gives the same result. Without a main role the number is dropped.
    if (RoleInfo* r = MainRole("SGetBloodPoolNumHandler")) r->BloodPool = _msg->bloodnum();
}

namespace {

// Each row holds the message id, the class name as text and the factory for that class, and the
// three must agree: 6011, for example, has to build SSynPlayerBackPackHandler, whose base parses
// S_SYN_PLAYER_BACKPACK.
constexpr HandlerEntry kEntries[] = {
    {6002, "SGetBackPackListHandler", &MakeHandler<SGetBackPackListHandler>},
    {6004, "STidyBackPackHandler", &MakeHandler<STidyBackPackHandler>},
    {6008, "SOpenBackPackGridHandler", &MakeHandler<SOpenBackPackGridHandler>},
    {6011, "SSynPlayerBackPackHandler", &MakeHandler<SSynPlayerBackPackHandler>},
    {6014, "SSynPlayerBackPackDeleteHandler", &MakeHandler<SSynPlayerBackPackDeleteHandler>},
    {6021, "SSynPlayerBackPackPartHandler", &MakeHandler<SSynPlayerBackPackPartHandler>},
    {6104, "STidyStorageHandler", &MakeHandler<STidyStorageHandler>},
    {6106, "SStorageGetBackPackListHandler", &MakeHandler<SStorageGetBackPackListHandler>},
    {6108, "SStorageOpenHandler", &MakeHandler<SStorageOpenHandler>},
    {6110, "SStorageBuyHandler", &MakeHandler<SStorageBuyHandler>},
    {6121, "SForgeUpLevelHandler", &MakeHandler<SForgeUpLevelHandler>},
    {6123, "SShowForgeInfoHandler", &MakeHandler<SShowForgeInfoHandler>},
    {6125, "SResetForgeHandler", &MakeHandler<SResetForgeHandler>},
    {6127, "SForgeFusionHandler", &MakeHandler<SForgeFusionHandler>},
    {6129, "SForgeStartHandler", &MakeHandler<SForgeStartHandler>},
    {6131, "SForgeGetRewardHandler", &MakeHandler<SForgeGetRewardHandler>},
    {6133, "SShowDrugInfoHandler", &MakeHandler<SShowDrugInfoHandler>},
    {6135, "SPutDrugHandler", &MakeHandler<SPutDrugHandler>},
    {6136, "SGetBloodPoolNumHandler", &MakeHandler<SGetBloodPoolNumHandler>},
};

// Separate from kEntries so that BagEquipHandlerEntries can return exactly these rows; an
// equipment row added here also shows up in that span.
constexpr HandlerEntry kEquipEntries[] = {
    {6202, "SEquipmentGetListHandler", &MakeHandler<SEquipmentGetListHandler>},
    {6205, "SSynPlayerEquipHandler", &MakeHandler<SSynPlayerEquipHandler>},
    {6206, "SEquipmentPutOnHandler", &MakeHandler<SEquipmentPutOnHandler>},
    {6208, "SEquipmentDueHandler", &MakeHandler<SEquipmentDueHandler>},
};

// Both lists are built during static initialisation. The tables are constexpr and thus ready
// before that, whatever the order of the other source files.
const HandlerEntryList kRegistered{kEntries};
const HandlerEntryList kEquipRegistered{kEquipEntries};

}  // namespace

// The span owns nothing; it views a table with static lifetime, so callers may keep it.
std::span<const HandlerEntry> BagEquipHandlerEntries() { return kEquipEntries; }

namespace {

}  // namespace

}  // namespace NetSocket::Handler
