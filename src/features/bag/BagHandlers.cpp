#include "features/bag/BagHandlers.h"

#include "config/LoadConfigManager.h"
#include "config/TableReader.h"
#include "config/tables/T_base_item.h"
#include "features/bag/BagPacks.h"
#include "features/role/RoleHandlers.h"
#include "features/role/RoleInfo.h"
#include "engine/Log.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "net/MessageHandler.h"
#include "ui/UIToolTipManager.h"

namespace NetSocket::Handler {

namespace {

// A cell count below 0 is out of range: logged and left as it was.
bool CountInRange(const char* what, int32_t value) {
    if (value >= 0) return true;
    engine::LogWarningF("{} {} is negative, ignored", what, value);
    return false;
}

}  // namespace

void SGetBackPackListHandler::action() {
    auto& b = BagPacks::Instance();
    b.GetBagData(*_msg->mutable_backpacklist());
    if (CountInRange("S_GET_BACKPACK_LIST.BackpackSize", _msg->backpacksize())) b.BackpackSize = _msg->backpacksize();
}

void STidyBackPackHandler::action() { BagPacks::Instance().OnTidy(_msg->location(), *_msg->mutable_backpacklist()); }

void SOpenBackPackGridHandler::action() {
    if (CountInRange("S_OPEN_BACKPACK_GRID.BackpackSize", _msg->backpacksize()))
        BagPacks::Instance().BackpackSize = _msg->backpacksize();
}

void SSynPlayerBackPackHandler::action() { BagPacks::Instance().OnSynBackPack(_msg->from(), *_msg->mutable_backpacklist()); }

void SSynPlayerBackPackDeleteHandler::action() { BagPacks::Instance().OnDelete(_msg->idlist()); }

void SSynPlayerBackPackPartHandler::action() { BagPacks::Instance().OnPart(_msg->from(), _msg->pblist()); }

void STidyStorageHandler::action() { BagPacks::Instance().SetStorage(*_msg->mutable_backpacklist()); }

void SStorageGetBackPackListHandler::action() { BagPacks::Instance().SetStorage(*_msg->mutable_backpacklist()); }

void SStorageOpenHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SStorageOpenHandler__action_Void__Delegate", this);
    if (RoleInfo* r = MainRole("SStorageOpenHandler")) r->GetValueByPosition(_msg->flag(), 1);
}

void SStorageBuyHandler::action() {
    if (!CountInRange("S_STORAGE_BUY.StorageSize", _msg->storagesize())) return;
    if (RoleInfo* r = MainRole("SStorageBuyHandler")) r->StorageSize = _msg->storagesize();
}

void SGetBloodPoolNumHandler::action() {
    if (RoleInfo* r = MainRole("SGetBloodPoolNumHandler")) r->BloodPool = _msg->bloodnum();
}

bool SSelectItemInfoHandler::IsEquipType(int32_t itemType) {
    static constexpr int32_t kEquipTypes[] = {6000, 6100, 6200};
    for (int32_t t : kEquipTypes)
        if (t == itemType) return true;
    return false;
}

void SSelectItemInfoHandler::action() {
    if (!_msg->has_pbmsg()) {
        engine::LogWarning("S_SELECT_ITEM_INFO without an item record, ignored");
        return;
    }
    const PlayerBackpackMsg& item = _msg->pbmsg();
    const T_base_item* row = LoadConfigManager::GetItemBaseConfig(config::DecKey(item.itemid()));
    if (!row) {
        engine::LogWarningF("S_SELECT_ITEM_INFO for item {} without an item row, not shown", item.itemid());
        return;
    }
    UIToolTipManager* tips = UIToolTipManager::Instance();
    if (!tips) {
        engine::LogError("S_SELECT_ITEM_INFO: the tips layer does not exist, item not shown");
        return;
    }
    // The item lives for the tip only: the next answer's item replaces it.
    static BagItemPtr shown = nullptr;
    BagItemPtr bi = BagItem::Create(IsEquipType(row->TYPE) ? BagItemType::Equement : BagItemType::Generic, item.itemid());
    bi->ItemConfig = row;
    bi->posType = PositionType::Bag;
    bi->PlayerBackpackID = item.playerbackpackid();
    bi->PlayerID = item.playerid();
    bi->Num = item.num();
    bi->IsBinding = item.isbinding() != 0;
    bi->StrongLevel = item.stronglevel();
    bi->AvoidTime = item.avoidtime();
    tips->ShowPad(true, bi, false);
    BagItemEntity::Release(shown);
    shown = bi;
}

namespace {

constexpr HandlerEntry kEntries[] = {
    {6020, "SSelectItemInfoHandler", &MakeHandler<SSelectItemInfoHandler>},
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

const HandlerEntryList kRegistered{kEntries};

}  // namespace

}  // namespace NetSocket::Handler
