#include "features/holyequip/Pad_HolyEquipData.h"

#include "config/LoadConfigManager.h"
#include "config/TableReader.h"
#include "config/tables/T_base_item.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "protocol/proto/item_records.pb.h"
#include "ui/PadDataManager.h"

namespace {
const PadDataManager::Registration<Pad_HolyEquipData> kRegistration("HolyEquipData");
}

Pad_HolyEquipData* Pad_HolyEquipData::Instance() { return PadDataManager::Get<Pad_HolyEquipData>("HolyEquipData"); }

void Pad_HolyEquipData::SetHolyEquipItem(const Com::Message::PlayerBackpackMsg& record) {
    CORV_HOTFIX_HOOK(void, "__Pad_HolyEquipData__SetHolyEquipItem_PlayerBackpackMsg_Void__Delegate", this, record);
    const T_base_item* row = LoadConfigManager::GetItemBaseConfig(config::DecKey(record.itemid()));
    if (!row) return;
    std::shared_ptr<BagItem>* held = HolyEquipBagItems.Find(record.playerbackpackid());
    if (!held) held = &HolyEquipBagItems.Set(record.playerbackpackid(), BagItem::Create(BagItemType::Generic, record.itemid()));
    BagItem& item = **held;
    item.ItemConfig = row;
    item.UseNum = row->ITEM_TIMES;
    item.posType = PositionType::SuitBag;
    item.PlayerBackpackID = record.playerbackpackid();
    item.PlayerID = record.playerid();
    item.ItemId = record.itemid();
    item.ItemIndex = record.itemindex();
    item.Num = record.num();
    item.IsBinding = record.isbinding();
    item.StrongLevel = record.stronglevel();
    item.AvoidTime = record.avoidtime();
    item.HuanCaiId = record.huancaiid();
}

void Pad_HolyEquipData::DeleteHolyEquipItem(int32_t bagpackid) {
    CORV_HOTFIX_HOOK(void, "__Pad_HolyEquipData__DeleteHolyEquipItem_Int32_Void__Delegate", this, bagpackid);
    std::shared_ptr<BagItem>* held = HolyEquipBagItems.Find(bagpackid);
    if (!held) return;
    BagItemEntity::Release(*held);
    HolyEquipBagItems.Remove(bagpackid);
}
