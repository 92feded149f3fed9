#pragma once
// A bag item: its template, owner, stack and enhancement. Items come from pools by kind and
// go back with BagItemEntity::Release; nothing keeps one after giving it back.
#include <cstddef>
#include <cstdint>

struct T_base_item;

enum class BagItemType : int32_t { None = 0, Generic = 1, Equipment = 2, Skill = 3, BoolSkill = 4, Fashion = 5 };

// Where an item lies.
enum class PositionType : int32_t { None = 0, Normal = 1, Other = 5, SuitA = 9, SuitB = 10, QuickToBuy = 16 };

class BagItem {
public:
    virtual ~BagItem() = default;

    // From the pool of the kind, initialised for the item id.
    static BagItem* Create(BagItemType itType, int32_t itemid);
    // Kinds 0..5 as BagItemType; any other value is a generic item.
    static BagItem* Create(int32_t itType, int32_t itemid);

    // Re-initialises the item for the id (its config row included) and sets its count.
    void SetBagitem(int32_t id, int32_t cnt);
    // A copy from the pool of the same kind.
    BagItem* Clone() const;

    BagItemType type = BagItemType::Generic;
    int32_t ItemId = 0;
    int32_t PlayerID = 0;
    int32_t PlayerBackpackID = 0;
    int32_t Num = 0;
    bool IsBinding = false;
    int32_t StrongLevel = 0;
    int32_t AvoidTime = 0;
    PositionType posType = PositionType::None;
    const T_base_item* ItemConfig = nullptr;
};

class BagItemEntity {
public:
    // Back to the pool; nothing for a missing item.
    static void Release(BagItem* item);
    // Items waiting in the pools (tests).
    static size_t PooledCount();
};
