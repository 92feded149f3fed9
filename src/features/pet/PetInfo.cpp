#include "features/pet/PetInfo.h"

#include "common/GameTexts.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_pet_order.h"
#include "features/bag/BagPacks.h"
#include "features/pet/PetData.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"

namespace {

// The item id of the first item of a pack that carries the owned pet; 0 when none does.
template <class Pack>
int32_t ItemIdCarrying(const Pack& pack, int32_t petId) {
    for (const auto& [key, item] : pack)
        if (item && item->PetId == petId) return item->ItemId;
    return 0;
}

int32_t QualityOfItem(int32_t itemId) {
    const T_base_item* row = LoadConfigManager::GetItemBaseConfig(std::to_string(itemId));
    return row ? row->QUALITY : 1;
}

}  // namespace

std::string PetInfo::GetPetName() const {
    CORV_HOTFIX_HOOK(std::string, "__PetInfo__GetPetName_String__Delegate", this);
    return GetPetName(PetBaseId);
}

std::string PetInfo::GetPetIcon() {
    CORV_HOTFIX_HOOK(std::string, "__PetInfo__GetPetIcon_String__Delegate", this);
    std::string name = GetPetIcon(PetBaseId);
    if (PetBaseId >= 1) IconName = name;
    return name;
}

int32_t PetInfo::GetPetQual() const {
    CORV_HOTFIX_HOOK(int32_t, "__PetInfo__GetPetQual_Int32__Delegate", this);
    // A record of a kind only (no server id) is carried by no item; every item that carries no
    // pet has the pet id 0 and must not answer for it.
    if (Id < 1) return 1;
    const BagPacks& bag = BagPacks::Instance();
    int32_t itemId = ItemIdCarrying(bag.BagItemPackIndexs, Id);
    if (itemId < 1) itemId = ItemIdCarrying(bag.EquipmentPackIndexs, Id);
    if (itemId < 1)
        if (const PetData* data = PetData::Get()) itemId = ItemIdCarrying(data->HomePetList, Id);
    return itemId > 0 ? QualityOfItem(itemId) : 1;
}

std::string PetInfo::GetPetName(int32_t baseId) {
    CORV_HOTFIX_HOOK(std::string, "__PetInfo__GetPetName_Int32_String__Delegate", nullptr, baseId);
    return common::GameTexts::Language("PetName", std::to_string(baseId));
}

std::string PetInfo::GetPetIcon(int32_t baseId) {
    CORV_HOTFIX_HOOK(std::string, "__PetInfo__GetPetIcon_Int32_String__Delegate", nullptr, baseId);
    if (baseId < 1) return "";
    const std::string digits = std::to_string(baseId);
    if (baseId <= 9) return "pet_00" + digits;
    if (baseId <= 99) return "pet_0" + digits;
    return "pet_" + digits;
}

int32_t PetInfo::GetPetQual(int32_t baseId) {
    CORV_HOTFIX_HOOK(int32_t, "__PetInfo__GetPetQual_Int32_Int32__Delegate", nullptr, baseId);
    const T_base_pet_order* order = PetData::GetPetOrderDataByBaseId(baseId);
    return order ? QualityOfItem(order->STYLE) : 1;
}
