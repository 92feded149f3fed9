#pragma once
// The record of one owned item: a stack, a piece of equipment, or an item carrying pet, partner
// or fashion data. Items are shared: a container, a cell and a tip may hold the same record, and
// the per-item-id pool never hands out an object that someone still shows.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/OrderedMap.h"
#include "engine/math/Vector3.h"
#include "hotfix/Hook.h"
#include "items/BagItemPtr.h"

struct T_base_item;
struct T_base_fashion;
struct T_base_pet_changejob;
namespace Com::Message {
class PlayerFashionMsg;
}

enum class BagItemType : int32_t { NONE_BAG_TYPE = 0, Generic = 1, Equement = 2, Skill = 3, Book = 4, Fashion = 5 };

// Where an item lies (or is shown from): the item tip chooses its buttons by it. Body is worn
// equipment, LookInfo the equipment of a player being looked at.
enum class PositionType : int32_t {
    None = 0,
    Bag = 1,
    Body = 2,
    Rune = 3,
    Shortcut = 4,
    Other = 5,
    Shop = 6,
    TempWare = 7,
    StoreHouse = 8,
    SuitBag = 9,
    SignetBag = 10,
    Sale = 11,
    Consume = 12,
    XunBaoWareHouse = 13,
    Fashion = 14,
    BloodPool = 15,
    QuickToBuy = 16,
    Market = 17,
    DontShowBtn = 18,
    LookInfo = 19,
};

// One key/value attribute pair of an item (a plain pair, not a protocol record).
struct IntintMapMsg {
    int32_t Key = 0;
    int32_t Value = 0;
    bool operator==(const IntintMapMsg&) const = default;
};

class BagItem : public std::enable_shared_from_this<BagItem> {
public:
    BagItem();
    BagItem(const BagItem&);
    BagItem& operator=(const BagItem&);
    virtual ~BagItem();

    // A ready item of the kind (Generic for any value that is no kind), from the item pool.
    static BagItemPtr Create(BagItemType kind, int32_t itemId);
    static BagItemPtr Create(int32_t kind, int32_t itemId);
    // A holder's own share of an item it was handed by reference: the item itself when it is
    // shared, else a copy (an item on the stack of a caller).
    static BagItemPtr Share(const BagItem* item);

    virtual BagItemPtr Clone() const;
    virtual void Init(int32_t itemId);
    virtual BagItemType type() const {
        CORV_HOTFIX_HOOK(BagItemType, "__BagItem__type_BagItemType__Delegate", this);
        return BagItemType::NONE_BAG_TYPE;
    }

    // Init(id), then the count.
    void SetBagitem(int32_t id, int32_t cnt);
    // The currency ids 1, 2 and 8 stand for the items 142101, 142103 and 142108.
    void SetSpecialItem(int32_t itemId);
    // Plain generic copies (not pooled) of the id, count, row, pet and bag id; the next-level
    // form stands for the same equipment one strengthen level up.
    BagItemPtr CloneBagItem() const;
    BagItemPtr CloneNextBagItem() const;

    bool UseByPos() const {
        CORV_HOTFIX_HOOK(bool, "__BagItem__UseByPos_Boolean__Delegate", this);
        return UseMapid != 0;
    }
    engine::Vector3 UsePos() const {
        CORV_HOTFIX_HOOK(engine::Vector3, "__BagItem__UsePos_Object__Delegate", this);
        return engine::Vector3(float(UsePosX), 0.0f, float(UsePosY));
    }

    // The tip template: 0 without a row; 3 equipment, set equipment and signets; 2 for TYPE
    // 6200; 6 for TYPE 8100; 1 otherwise.
    int32_t GetBaseItemTempTpid() const;
    // The server's equipment position of a row (suit and signet positions for TYPE 750/11000).
    static int32_t GetEqpPosBySubType(const T_base_item* config);
    // The score: with baseAtt the row's and the item's own attributes; without it the extras
    // (the worn position's growth when isFromBody), kept in EquipScore. -1 without a row.
    int32_t CollcetEquipScore(bool isFromBody, bool baseAtt);
    int32_t GetBaseEquipScore() {
        CORV_HOTFIX_HOOK(int32_t, "__BagItem__GetBaseEquipScore_Int32__Delegate", this);
        return CollcetEquipScore(false, true);
    }
    int32_t GetTotalEquipScore();

    const T_base_item* ItemConfig = nullptr;
    int32_t PlayerBackpackID = 0;
    int32_t PlayerID = 0;
    int32_t ItemId = 0;
    std::string ItemName;
    int32_t ItemIndex = 0;
    int32_t Num = 0;
    int32_t IsBinding = 0;
    int32_t StrongLevel = 0;
    std::vector<IntintMapMsg> BesetMsg;
    std::vector<IntintMapMsg> xilianProMsg;
    std::vector<IntintMapMsg> xilianProPreMsg;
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
    std::string TitleTime;
    int32_t EquipScore = 0;
    int32_t UseNum = 0;
    int32_t RankIndex = 0;
    int32_t ComposeId = 0;
    bool IsNextLvEqp = false;
    bool IsKeep = false;
    std::shared_ptr<const Com::Message::PlayerFashionMsg> fashionData;
    const T_base_fashion* fashionConfig = nullptr;
    int32_t PetId = 0;
    PositionType posType = PositionType::None;
    BagItemType bagType = BagItemType::NONE_BAG_TYPE;
    // A treasure map's target map and point (0: none).
    int32_t UseMapid = 0;
    int32_t UsePosX = 0;
    int32_t UsePosY = 0;

protected:
    // The pet job-change rows by EQUIP_ID, built on first need and shared by clones.
    using JobChangeIndex = common::OrderedMap<int32_t, std::vector<const T_base_pet_changejob*>>;
    std::shared_ptr<JobChangeIndex> _petChangeJob;
};

// The base of every kind the pool makes.
class BagItemEntity : public BagItem {
public:
    // Back to the item pool under its item id; null is ignored.
    static void Release(const BagItemPtr& item);
    // Resets a pooled object (the rank, compose id, flags and job-change index stay).
    static void ClearBagItem(BagItem* item);
    // The pool of the kind's Allocate: the object held for the id, else (10 entries or more)
    // the first object of another id; null when it gives nothing.
    static BagItemPtr TakeFromPool(int32_t itemId);
    // Objects waiting in the pool (tests and benches).
    static size_t PooledCount();
    static void ClearPool();

protected:
    // Allocate of a kind: a pooled object of the kind or a new one, cleared when it last held
    // another id, then Init.
    template <class Kind>
    static BagItemPtr AllocateKind(int32_t itemId) {
        BagItemPtr item = TakeFromPool(itemId);
        if (!item || !dynamic_cast<Kind*>(item.get())) item = std::make_shared<Kind>();
        if (item->ItemId != 0 && item->ItemId != itemId) ClearBagItem(item.get());
        item->Init(itemId);
        return item;
    }
};

class NoneBagItem : public BagItemEntity {
public:
    static BagItemPtr Allocate(int32_t itemId);
    BagItemType type() const override {
        CORV_HOTFIX_HOOK(BagItemType, "__NoneBagItem__type_BagItemType__Delegate", this);
        return BagItemType::NONE_BAG_TYPE;
    }
    BagItemPtr Clone() const override {
        CORV_HOTFIX_HOOK(BagItemPtr, "__NoneBagItem__Clone_BagItem__Delegate", this);
        return std::make_shared<NoneBagItem>(*this);
    }
};
class GenericItem : public BagItemEntity {
public:
    static BagItemPtr Allocate(int32_t itemId);
    BagItemType type() const override {
        CORV_HOTFIX_HOOK(BagItemType, "__GenericItem__type_BagItemType__Delegate", this);
        return BagItemType::Generic;
    }
    BagItemPtr Clone() const override {
        CORV_HOTFIX_HOOK(BagItemPtr, "__GenericItem__Clone_BagItem__Delegate", this);
        return std::make_shared<GenericItem>(*this);
    }
};
class EquipmentItem : public BagItemEntity {
public:
    static BagItemPtr Allocate(int32_t itemId);
    BagItemType type() const override {
        CORV_HOTFIX_HOOK(BagItemType, "__EquipmentItem__type_BagItemType__Delegate", this);
        return BagItemType::Equement;
    }
    BagItemPtr Clone() const override {
        CORV_HOTFIX_HOOK(BagItemPtr, "__EquipmentItem__Clone_BagItem__Delegate", this);
        return std::make_shared<EquipmentItem>(*this);
    }
};
class SkillItem : public BagItemEntity {
public:
    static BagItemPtr Allocate(int32_t itemId);
    BagItemType type() const override {
        CORV_HOTFIX_HOOK(BagItemType, "__SkillItem__type_BagItemType__Delegate", this);
        return BagItemType::Skill;
    }
    BagItemPtr Clone() const override {
        CORV_HOTFIX_HOOK(BagItemPtr, "__SkillItem__Clone_BagItem__Delegate", this);
        return std::make_shared<SkillItem>(*this);
    }
};
class BoolSkillItem : public BagItemEntity {
public:
    static BagItemPtr Allocate(int32_t itemId);
    BagItemType type() const override {
        CORV_HOTFIX_HOOK(BagItemType, "__BoolSkillItem__type_BagItemType__Delegate", this);
        return BagItemType::Book;
    }
    BagItemPtr Clone() const override {
        CORV_HOTFIX_HOOK(BagItemPtr, "__BoolSkillItem__Clone_BagItem__Delegate", this);
        return std::make_shared<BoolSkillItem>(*this);
    }
};

// Kinds made above the item layer (the fashion kind) register their Allocate here.
struct BagItemKinds {
    using Allocator = BagItemPtr (*)(int32_t itemId);
    struct Registration {
        Registration(BagItemType kind, Allocator allocate);
    };
    static Allocator Find(BagItemType kind);
};

// Named item ids shared by the item features.
struct ItemConstant {
    static constexpr int32_t Item_141000 = 141000;
    static constexpr int32_t Item_8911 = 8911;
    static constexpr int32_t Item_8961 = 8961;
    static constexpr int32_t Item_10010 = 10010;
    static constexpr int32_t Item_10235 = 10235;
    static constexpr int32_t Item_10240 = 10240;
    static constexpr int32_t Item_10245 = 10245;
    static constexpr int32_t Item_10310 = 10310;
    static constexpr int32_t Item_10350 = 10350;
    static constexpr int32_t Item_10570 = 10570;
    static constexpr int32_t Item_10575 = 10575;
    static constexpr int32_t Item_10580 = 10580;
    static constexpr int32_t Item_10585 = 10585;
    static constexpr int32_t Item_10590 = 10590;
    static constexpr int32_t Item_10595 = 10595;
    static constexpr int32_t Item_10705 = 10705;
    static constexpr int32_t Item_145000 = 145000;
    static constexpr int32_t Item_10750 = 10750;
    static constexpr int32_t Item_145010 = 145010;
    static constexpr int32_t Item_12685 = 12685;
    static constexpr int32_t Item_12690 = 12690;
    static constexpr int32_t Item_12790 = 12790;
    static constexpr int32_t Item_644501 = 744500;  // the name keeps an old id; the item is 744500
    static constexpr int32_t Item_644651 = 644651;
    static constexpr int32_t Item_644652 = 644652;
    static constexpr int32_t Item_142101 = 142101;
    static constexpr int32_t Item_142102 = 142102;
    static constexpr int32_t Item_142106 = 142106;
    static constexpr int32_t Item_5010 = 5010;
};
