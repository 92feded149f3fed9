#pragma once
// The holy-equipment data object (registry field "HolyEquipData"). Partial: the holy-equipment
// bag, which the bag store hands its location-9 records to; the holy-equipment feature
// completes it.
#include <cstdint>
#include <memory>

#include "common/OrderedMap.h"
#include "ui/PadData_base.h"

class BagItem;
namespace Com::Message {
class PlayerBackpackMsg;
}

class Pad_HolyEquipData : public PadData_base {
public:
    using PadData_base::PadData_base;

    // The current object of the registry (made on first use).
    static Pad_HolyEquipData* Instance();

    // The holy-equipment bag, bag id to item.
    common::OrderedMap<int32_t, std::shared_ptr<BagItem>> HolyEquipBagItems;
    // Creates or updates the item under the record's bag id; a record whose item has no row is
    // skipped.
    void SetHolyEquipItem(const Com::Message::PlayerBackpackMsg& record);
    // The item goes back to the item pool and the key is dropped; nothing for an id not held.
    void DeleteHolyEquipItem(int32_t bagpackid);
};
