#pragma once
// The player's item store: the bag, the suit bag and the signet bag, the three worn
// containers, the open cells, and the bookkeeping of the notices and daily uses. Every
// container maps the server's bag id (PlayerBackpackID) to the item and iterates in the game's
// dictionary order. One store is current at a time; leaving the map step for role selection or
// login makes a new one (Renew), and the old one's timer goes with it.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/OrderedMap.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "protocol/proto/item_records.pb.h"
#include "world/entity/ModelEquipInfo.h"

namespace google::protobuf {
template <class T>
class RepeatedPtrField;
}
namespace Com::Message {
class S_GET_BACKPACK_LIST;
class S_SYN_PLAYER_BACKPACK;
class S_SYN_PLAYER_BACKPACK_PART;
class S_TIDY_BACKPACK;
class S_EQUIPMENT_GET_LIST;
class IntIntMapMsg;
}  // namespace Com::Message
class BaseItemInfo;
struct T_base_item;

// Operation codes of the From field of the bag updates.
struct FromConstant {
    static constexpr int32_t OPERATION_BACKPACK_SELL = 101;
    static constexpr int32_t OPERATION_BACKPACK_DECOMPOSE = 103;
    static constexpr int32_t OPERATION_BACKPACK_OPEN_CELL = 111;
    static constexpr int32_t OPERATION_BACKPACK_DESTORY = 112;
    static constexpr int32_t OPERATION_BACKPACK_BAG2STORAGE = 113;
    static constexpr int32_t OPERATION_BACKPACK_STORAGE2BAG = 114;
    static constexpr int32_t BACKPACK_BAG2EQUIP = 115;
    static constexpr int32_t BACKPACK_EQUIP2BAG = 116;
    static constexpr int32_t BACKPACK_BAG_TO_PETHOME = 117;
    static constexpr int32_t BACKPACK_PETHOME_TO_BAG = 118;
    static constexpr int32_t BACKPACK_USE_GOODS = 127;
    static constexpr int32_t KILL_MONSTER_DROP = 133;
    static constexpr int32_t BACKPACK_USE_BOX = 134;
};

// What the bag panel does for the store (the panel implements it; while there is no panel
// object the store's containers change all the same).
struct BagPanelCalls {
    virtual ~BagPanelCalls() = default;
    virtual void RefreshItemCount() = 0;
    virtual void RefreshItems() = 0;
    virtual void OnPutOnEquipment(const BagItemPtr& item, int32_t slot) = 0;
    virtual void OnRemoveEquipment(int32_t bagId) = 0;
    virtual void OnAddItemToWareHouse(const BagItemPtr& item, int32_t index) = 0;
    virtual void RemoveFromStoreHouse(int32_t bagId) = 0;
};

// The bag panel when it exists and takes these calls; whether it is shown.
BagPanelCalls* BagPanel();
bool BagPanelShown();

// Services of the layers above the bag; unset, each step is skipped.
struct BagPacksHooks {
    // The drop manager's automatic pick-up delay starts again (when the drop manager exists).
    static inline std::function<void()> ReduceDropAutoTime;
    // The main player's look is rebuilt from its worn equipment, when its controller exists and
    // is initialised; with strengthenChain its strengthen-chain effect is redone too.
    static inline std::function<void(bool strengthenChain)> RefreshMainLook;
    // The pet homes: put true files the item under its bag id (unless held) and answers it; put
    // false takes the item under bagId out and answers it (none when not held).
    static inline std::function<BagItemPtr(bool put, int32_t bagId, const BagItemPtr& item)> PetHomesChange;
    // The main screen checks its chat red dot (after every refresh broadcast).
    static inline std::function<void()> CheckChatRed;
    // How many of a holy soul the player has used (none when not reported); set by the holy-suit home.
    static inline std::function<std::optional<int32_t>(int32_t itemId)> HolySoulUsed;
    // The system manager's menu check: "-1" when the menu is open, else its not-yet-open text.
    static inline std::function<std::string(int32_t menuId)> IsMenuAuthorityOpened;
    // The main player's current model styles for the bag panel's role model, and whether a plot
    // forbids its weapons; none without a main player.
    struct MainLook {
        ModelEquipInfo styles;
        bool plotForbidsWeapon = false;
    };
    static inline std::function<std::optional<MainLook>()> MainPlayerLook;
};

class BagPacks {
public:
    using EquipRef = std::shared_ptr<EquipmentItem>;
    using ItemPack = common::OrderedMap<int32_t, BagItemPtr>;
    using EquipPack = common::OrderedMap<int32_t, EquipRef>;
    using RecordList = google::protobuf::RepeatedPtrField<Com::Message::PlayerBackpackMsg>;
    using PartList = google::protobuf::RepeatedPtrField<Com::Message::PlayerBackpackPartMsg>;
    using FiveAttMap = common::OrderedMap<int32_t, int32_t>;

    // Bag locations (the Location of an item record).
    static constexpr int32_t BAG_LOCATION_BAG = 1;
    static constexpr int32_t BAG_LOCATION_SUIT = 7;
    static constexpr int32_t BAG_LOCATION_SIGNET = 8;
    static constexpr int32_t BAG_LOCATION_HOLYEQIUP = 9;

    // The current store (made on first use).
    static BagPacks& Instance();  // the game's PlayerManager.bagPacks
    // A new empty store replaces the current one (leaving the map step). The old one's items are
    // not pooled; its expiry timer stops.
    static void Renew();

    BagPacks();
    ~BagPacks();
    BagPacks(const BagPacks&) = delete;
    BagPacks& operator=(const BagPacks&) = delete;

    // --- fields, in the game's declaration order
private:
    int32_t _bagOpenCount = 0;

public:
    int32_t bagOpenCount() const {
        CORV_HOTFIX_HOOK(int32_t, "__BagPacks__get_bagOpenCount_Int32__Delegate", this);
        return _bagOpenCount;
    }
    // Setting it while it is still 0 raises needInitBag.
    void bagOpenCount(int32_t value);
    int32_t bagOpenChange = 0;
    bool needInitBag = false;
    // The server's bag list has come (the item index exists from then on, empty or not).
    bool haveBagList = false;
    ItemPack BagItemPackIndexs;
    EquipPack EquipmentPackIndexs;
    ItemPack SuitBagItemPackIndexs;
    EquipPack SuitEquipmentPackIndexs;
    ItemPack SignetBagItemPackIndexs;
    EquipPack SignetEquipmentPackIndexs;
    // A purchasing panel's one-shot answer hook of its shop purchase: run with the bought item
    // id when the purchase returns, then cleared.
    std::function<void(int32_t itemId)> _buy_callback;  // the game's buy_callback
    // Left by the selling page; runs once after the next delete message.
    std::function<void()> SaleItemAciton;
    // Daily use counts per item id, as last received (none before the first).
    std::unique_ptr<google::protobuf::RepeatedPtrField<Com::Message::IntIntMapMsg>> usedNum;
    bool _haveChecked = false;
    bool _haveLoadEquip = false;
    bool _haveLoadItemBuffer = true;
    // Seconds to the next cell that opens by itself; -10000: none. The main screen counts it down.
    float BackPackOpenTime = 0;
    FiveAttMap EqpFiveAttDic;
    std::vector<int32_t> PlayerBackPackIdCache;
    std::vector<std::string> tempShItemId;
    std::vector<BagItemPtr> showItemList;
    std::vector<int32_t> dueList;

    bool HaveChecked() const {
        CORV_HOTFIX_HOOK(bool, "__BagPacks__get_HaveChecked_Boolean__Delegate", this);
        return _haveChecked;
    }
    void HaveChecked(bool v) {
        CORV_HOTFIX_HOOK(void, "__BagPacks__HaveChecked_Boolean_Void__Delegate", this, v);
        _haveChecked = v;
    }
    bool haveLoadEquip() const {
        CORV_HOTFIX_HOOK(bool, "__BagPacks__haveLoadEquip_Boolean__Delegate", this);
        return _haveLoadEquip;
    }
    bool HaveLoadItemBuffer() const {
        CORV_HOTFIX_HOOK(bool, "__BagPacks__get_HaveLoadItemBuffer_Boolean__Delegate", this);
        return _haveLoadItemBuffer;
    }
    void HaveLoadItemBuffer(bool v) {
        CORV_HOTFIX_HOOK(void, "__BagPacks__set_HaveLoadItemBuffer_Boolean_Void__Delegate", this, v);
        _haveLoadItemBuffer = v;
    }

    // --- full lists, merge and refresh
    void OnGetBackPackInfo(Com::Message::S_GET_BACKPACK_LIST& msg);
    // Empties the three bags, then merges the list without notices.
    void OnGetBackPack(const RecordList& list);
    void OnTidyBackPack(const RecordList& list);
    void OnTidySuitBackPack(const RecordList& list);
    // The merge and its follow-up (notices, broadcast, boss items, daily uses, automatic sale).
    void GetBagData(const RecordList& list, bool showTip);
    // Each record into its container, then the bags re-sorted.
    void SetComBagItem(const RecordList& list, bool showTip);
    void SetBagItem(const Com::Message::PlayerBackpackMsg& record);
    void SetSuitBagData(const Com::Message::PlayerBackpackMsg& record);
    void SetSignetBagData(const Com::Message::PlayerBackpackMsg& record);
    void SetHolyEquipData(const Com::Message::PlayerBackpackMsg& record);
    // A display item of a record, not stored; none when the item has no row.
    BagItemPtr GetBagItem(const Com::Message::PlayerBackpackMsg& record) const;
    // The refresh broadcast after every change of the bag.
    void UpdatePanelBag();

    // --- counts and lookups
    int32_t GetItemCount(int32_t typeId) const;
    int32_t GetSuitItemCount(int32_t typeId) const;
    int32_t GetSignetItemCount(int32_t typeId) const;
    uint32_t pkg_get_item_count_bytpid(int32_t tpid) const;
    // How many times the cost list can be paid (0 for none or an empty list; 999 at most).
    int32_t GetMinimum(const std::vector<BaseItemInfo*>* list) const;
    BagItemPtr GetItemDataBytpid(int32_t id) const;
    BagItemPtr GetItemDataByBackId(int32_t id) const;
    // The bag container; null when the bag is empty.
    const ItemPack* GetAllItems() const;
    const EquipPack& GetEquipItems() const {
        CORV_HOTFIX_HOOK(const EquipPack&, "__BagPacks__GetEquipItems_Dictionary__Delegate", this);
        return EquipmentPackIndexs;
    }
    std::vector<int32_t> GetEquipItemIDs() const;
    int32_t GetEmptyGrids() const;
    bool IsBagFull() const;
    void DeleteTypeExprieItems(int32_t id);
    // Whether the bag holds an item under this bag id.
    bool GetHaveItem(int32_t backpackId) const {
        CORV_HOTFIX_HOOK(bool, "__BagPacks__GetHaveItem_Int32_Boolean__Delegate", this, backpackId);
        return BagItemPackIndexs.ContainsKey(backpackId);
    }

    // --- updates from the server
    void OnUpdateBack(const Com::Message::S_SYN_PLAYER_BACKPACK& msg);
    void OnBackBackPart(const Com::Message::S_SYN_PLAYER_BACKPACK_PART& msg);
    void BackBackPart(const Com::Message::S_SYN_PLAYER_BACKPACK_PART& msg);
    void UpdateEquipToBag(const Com::Message::S_SYN_PLAYER_BACKPACK_PART& msg);
    void OnTidyBackpack(const Com::Message::S_TIDY_BACKPACK& msg);
    void OnBackPackChangeNumAndIndex(const Com::Message::PlayerBackpackPartMsg& record);
    void OnBackPackDelete(int32_t backPackId, bool isRemovePartnerFUTIItem);
    void DeleteHolyEquipBagItem(int32_t bagpackid);
    BagItemPtr GetItemInfoFromBackPack(int32_t playerBackpackId) const;
    void RemoveFromEquip(int32_t id);
    void RemoveSuitFromEquip(int32_t id);
    void RemoveSignetFromEquip(int32_t id);
    void LocationBag(const Com::Message::PlayerBackpackPartMsg& record, const Com::Message::S_SYN_PLAYER_BACKPACK_PART& msg,
                     int32_t itemid);
    void LocationSuitBag(const Com::Message::PlayerBackpackPartMsg& record);
    void LocationSignetBag();
    void LocationHolyEquipBag(const Com::Message::PlayerBackpackPartMsg& record);
    void OnOpenBackPackGrid(int32_t num);
    void BeginOpenBackPackTime(int32_t num);
    void OnGetBackPackOpenCellTime(int32_t size, int32_t time);
    void UpdateBossItem();
    // The delete message (S_SYN_PLAYER_BACKPACK_DELETE) in full.
    void OnSynBackPackDelete(const std::vector<int32_t>& ids);

    // --- worn equipment
    void OnEquipmentGetList(const Com::Message::S_EQUIPMENT_GET_LIST& msg);
    void GetEquipmentData(const RecordList& list);
    void SetEquipmentPackIndex(const RecordList& list);
    void SetEquipmentPackIndex(const Com::Message::PlayerBackpackMsg& record, const T_base_item& row);
    void SetSuitEquipmentPackIndex(const Com::Message::PlayerBackpackMsg& record, const T_base_item& row);
    void SetSignetEquipmentPackIndex(const Com::Message::PlayerBackpackMsg& record, const T_base_item& row);
    void OnEquipmentPutOn(int32_t bagId, int32_t replacedId, int32_t slot, int32_t type);
    void PutOnBagEqp(int32_t bagId, int32_t replacedId, int32_t slot);
    void PutOnSuitBagEqp(int32_t bagId, int32_t replacedId, int32_t slot);
    void PutOnSignetBagEqp(int32_t bagId, int32_t replacedId, int32_t slot);
    void OnSynPlayerEquip(const RecordList& list);
    void UpdateEquipmentOnBody(int32_t bagId, bool isPetOrBabyOn);
    const FiveAttMap& GetAllEqpFiveAtt();
    // Every second once the first worn list arrived: asks the server to expire worn items.
    void CheckIsDue();
    // The expiry answer: the ids are looked up in the bag, missing ones logged.
    void OnEquipmentDue(const std::vector<int32_t>& ids) const;
    void ShowSingleItemRightDownTip(BagItemPtr item);
    EquipRef GetItemInfoFromBody(int32_t bagId) const;
    void AddEquipToShowEquipList(BagItemPtr item);

    // A shop purchase returned: the purchase log is asked for again and the pending answer hook
    // runs once (the count is not used).
    void OnShopBuyBackCall(int32_t itemId, int32_t num);

    // Sort rank of an item TYPE in the bag (lower first).
    static int32_t RankOf(int32_t type);

    // queries, use, notices
    // Counts are sums of Num over the bag, the holy-equipment bag and the suit bag; bind -1
    // counts bound and unbound stacks.
    int32_t GetItemNum(int32_t itemId_) const;
    int32_t GetSpecialItemNum(int32_t itemId_, int32_t bind) const;
    // The bag only: the first stack's bag id (0 for none); all of them in PlayerBackPackIdCache,
    // which every call refills (the caller copies what it keeps).
    int32_t GetPlayerBackPackId(int32_t itemId_) const;
    const std::vector<int32_t>& GetPlayerBackPackIds(int32_t itemId_);
    int32_t GetItemNumByPlayerBagId(int32_t backpackId_) const;
    BagItemPtr GetBagItemByItemId(int32_t itemId_) const;
    // The first fishing rod in the bag.
    BagItemPtr GetBagItemByItemId() const;
    // Config ITEM_ID to count: items of PT 1 or more; items of each listed sub type in turn.
    common::OrderedMap<int32_t, int32_t> GetItemIdsByPt() const;
    common::OrderedMap<int32_t, int32_t> GetItemIdsBySubType(const std::vector<int32_t>& tempId) const;
    // The bag's own items of a TYPE; copies of those of a SUB_TYPE.
    std::vector<BagItemPtr> GetItemByType(int32_t type) const;
    std::vector<BagItemPtr> GetItemBySubType(int32_t subType) const;
    // GetItemByType, then the worn items of the type, which are marked Equement.
    std::vector<BagItemPtr> GetAllItemByType(int32_t type) const;
    // Copies merged by item id (the first stack's bag id), higher EFFECT_VALUE first.
    std::vector<BagItemPtr> GetAllItemBySubType(int32_t subType) const;
    bool HasSameTpidItem(int32_t tpid, const std::vector<BagItemPtr>& showItem) const;
    // Asks for the warehouse item to come into the bag.
    void AddToBagPad(int32_t id);
    // Worn equipment (main body unless named).
    int32_t GetEquipItemNum(int32_t itemId) const;
    int32_t GetEquipCountFromBody(int32_t itemId) const;
    bool GetHaveEquipItem(int32_t subType, int32_t itemId) const;
    bool GetHaveSuitEquipItem(int32_t itemId) const;
    bool GetHaveSuitSignetEquipItem(int32_t itemId) const;
    bool GetBagHaveSuitEquipItem(int32_t itemId) const;
    // The lowest base score worn of a sub type; 0 when none is worn.
    int32_t GetEquipTotalScoreBySubType(int32_t subType) const;
    int32_t GetSuitEquipTotalScoreBySubType(int32_t subType) const;
    int32_t GetSignetEquipTotalScoreBySubType(int32_t subType) const;
    BagItemPtr GetFishEquipmentItem() const;
    BagItemPtr GetWeaponBagItem() const;
    std::vector<BagItemPtr> GetEqpItemByType(int32_t type) const;
    std::vector<BagItemPtr> GetEqpItemSubType(int32_t subType) const;
    std::vector<BagItemPtr> GetAllItemBySubTypeEquip(int32_t subType) const;

    // Uses Count of the stack by the client's rules (index has no effect).
    void UseItem(BagItemPtr currentBagItem, int32_t Count, int32_t index);
    // True when the item is the offline-time item and its use was handled (sent or refused).
    static bool CheckOfflineTm(BagItemPtr currentBagItem, int32_t Count);
    // A blood-pool item: SUB_TYPE 9000, but never the fashion item, which shares that SUB_TYPE.
    static bool IsBloodPoolItem(const T_base_item& row);
    // Uses num of an item id over its stacks in bag order.
    void UseItem(int32_t itemid, int32_t num);
    void AutoUseTreatureMap();
    // The bag's item of that bag id alone in the new-item notice.
    void ShowSingleItemUseTip(int32_t PlayerBackpackID);
    bool IsShowBagItem(int32_t bagpackid) const;
    // Daily uses left: the day's list is kept and every stack of its items counts again.
    void UpdateItemUseNum(const google::protobuf::RepeatedPtrField<Com::Message::IntIntMapMsg>& useNum);
    int32_t GetItemUseNum(int32_t itemId) const;
    // The pieces between the first "(" and the first ")", split at ",".
    std::vector<std::string> GetMapandPos(const std::string& des);

    // One bag item offered to the new-item notice when it qualifies; the full check of the bag.
    void SetShowItem(BagItemPtr item);
    void CheckHighQuialty();
    // A holy-soul item of extended constant 94 the player still wants (owned, below its limit).
    bool HolySoulStillWanted(int32_t itemId);

    // The record copy of a worn item (the main body also takes the colour change and the
    // pairs); another player's item takes its G attributes from GHuaPreMsg and no preview.
    enum class RecordCopy { MainBody, SuitOrSignet, OtherPlayer };
    static void CopyRecord(BagItem& item, const Com::Message::PlayerBackpackMsg& r, RecordCopy kind);

    // The bag's fill of an item from a record (row, rank, uses, ids, counts, pairs, treasure
    // place; posType Bag).
    static void FillBagItem(BagItem& item, const Com::Message::PlayerBackpackMsg& record);

private:
    // showItemList handed to the new-item notice.
    void ShowNoticeList();
    void SortBags();
    void ReleaseAll(ItemPack& pack);
    template <class Pack>
    void ReleaseAllWorn(Pack& pack);
    void PostFiveAttChanged();
    bool PutOn(ItemPack& source, EquipPack& target, int32_t bagId, int32_t replacedId, int32_t slot,
               PositionType backType, BagItemPtr* moved);
};
