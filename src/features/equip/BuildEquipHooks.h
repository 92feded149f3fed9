#pragma once
// What the forging data reads and asks of layers above it: the bag's worn pack and counts (set
// by the bag's installer) and the main player's model (set by the player's installer). Unset,
// the worn pack is empty, counts are 0 and a refresh does nothing.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "common/OrderedMap.h"
#include "hotfix/Hook.h"
#include "items/BagItemPtr.h"

class EquipmentItem;

struct BuildEquipHooks {
    // Bag id -> worn piece, in the pack's own order.
    using WornPack = common::OrderedMap<int32_t, std::shared_ptr<EquipmentItem>>;
    // BagPacks.EquipmentPackIndexs; null without a bag.
    static inline std::function<const WornPack*()> WornEquipment;
    // BagPacks.BagItemPackIndexs (bag id -> stack); null without a bag.
    using ItemPack = common::OrderedMap<int32_t, BagItemPtr>;
    static inline std::function<const ItemPack*()> BagItems;
    // BagPacks.GetItemNum.
    static inline std::function<int32_t(int32_t itemId)> ItemCount;
    // BagPacks.GetItemIdsBySubType: item id -> count held among the listed sub types.
    static inline std::function<common::OrderedMap<int32_t, int32_t>(const std::vector<int32_t>& subTypes)>
        ItemIdsBySubType;
    // BagPacks.GetPlayerBackPackId: the bag id of the first stack, 0 for none.
    static inline std::function<int32_t(int32_t itemId)> PlayerBackPackId;
    // ControlModelFlow of the main player's controller (character model and make-up parts).
    static inline std::function<void()> RefreshMainModelFlow;
    // ControlModelFlow of the main player's character model alone.
    static inline std::function<void()> RefreshMainCharacterModelFlow;

    // The worn pack, or null when there is none.
    static const WornPack* Worn() {
        CORV_HOTFIX_HOOK(const WornPack*, "__BuildEquipHooks__Worn_Dictionary__Delegate", nullptr);
        return WornEquipment ? WornEquipment() : nullptr;
    }
};
