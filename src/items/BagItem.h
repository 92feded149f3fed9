#pragma once
// A bag item: its template, owner, stack and enhancement. Items come from pools by kind and
// go back with BagItemEntity::Release; nothing keeps one after giving it back.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct T_base_item;

enum class BagItemType : int32_t { None = 0, Generic = 1, Equement = 2, Skill = 3, BoolSkill = 4, Fashion = 5 };

// Where an item lies (or is shown from): the item tip chooses its buttons by it. Body is worn
// equipment, LookInfo the equipment of a player being looked at.
enum class PositionType : int32_t {
    None = 0,
    Normal = 1,
    Body = 2,
    Other = 5,
    SuitA = 9,
    SuitB = 10,
    QuickToBuy = 16,
    LookInfo = 19,
};

// One key/value attribute pair of an item (a plain pair, not a protocol record).
struct IntintMapMsg {
    int32_t Key = 0;
    int32_t Value = 0;
    bool operator==(const IntintMapMsg&) const = default;
};

class BagItem {
public:
    virtual ~BagItem() = default;

    // From the pool of the kind, initialised for the item id; Equement gives an EquipmentItem.
    static BagItem* Create(BagItemType itType, int32_t itemid);
    // Kinds 0..5 as BagItemType; any other value is a generic item.
    static BagItem* Create(int32_t itType, int32_t itemid);

    // Re-initialises the item for the id (its config row included) and sets its count.
    void SetBagitem(int32_t id, int32_t cnt);
    // A copy from the pool of the same kind.
    BagItem* Clone() const;

    BagItemType type = BagItemType::Generic;
    const T_base_item* ItemConfig = nullptr;
    int32_t PlayerBackpackID = 0;
    int32_t PlayerID = 0;
    int32_t ItemId = 0;
    int32_t ItemIndex = 0;
    int32_t Num = 0;
    bool IsBinding = false;
    int32_t StrongLevel = 0;
    std::vector<IntintMapMsg> gHuaProMsg;
    std::vector<IntintMapMsg> gHuaProPreMsg;
    std::vector<IntintMapMsg> addProMapMsg;
    int32_t HuanCaiId = 0;
    int32_t AscriptionId = 0;
    int32_t enchantLevel = 0;
    int32_t PetChangeJoblevel = 0;
    int32_t AvoidTime = 0;  // server seconds; 0 never expires
    std::string PartnerName;
    int32_t Star = 0;
    int32_t QualificLevel = 0;
    int32_t PartnerLevel = 0;
    uint32_t PartnerExp = 0;
    std::vector<int32_t> PartnerSkill;
    int32_t futiPos = 0;
    int32_t PartnerFightStatus = 0;
    int32_t PartnerReliveTime = 0;
    int32_t Tizhen = 0;
    int32_t addExp = 0;
    int32_t UseNum = 0;
    int32_t PetId = 0;
    PositionType posType = PositionType::None;
    // A treasure map's target map and point (0: none).
    int32_t UseMapid = 0;
    int32_t UsePosX = 0;
    int32_t UsePosY = 0;
};

// A piece of equipment (the kind Equement).
class EquipmentItem : public BagItem {};

class BagItemEntity {
public:
    // Back to the pool; nothing for a missing item.
    static void Release(BagItem* item);
    // Items waiting in the pools (tests).
    static size_t PooledCount();
};
