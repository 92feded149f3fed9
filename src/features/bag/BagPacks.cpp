// The store, its full lists and merge, the refresh broadcast, counts and lookups.
#include "features/bag/BagPacks.h"

#include <algorithm>
#include <climits>
#include <string>
#include <utility>

#include "common/CorvEventFrame/PostUi.h"
#include "common/ExtensionMethods.h"
#include "common/TimerManager.h"
#include "config/LoadConfigManager.h"
#include "config/TableReader.h"
#include "config/tables/T_base_item.h"
#include "engine/Log.h"
#include "ui/GUIManager.h"
#include "features/holyequip/Pad_HolyEquipData.h"
#include "features/role/RoleInfo.h"
#include "features/shop/CServicesShop.h"
#include "hotfix/Hook.h"
#include "items/BaseItemInfo.h"
#include "platform/settings/Pad_SystemSetData.h"
#include "protocol/proto/bag.pb.h"
#include "ui/UIToolRightBottonTip.h"
#include "ui/UIToolTipManager.h"
#include "world/entity/PlayerManager.h"

namespace {

// Hands out the owning pointer itself, so that Instance can fill it on first use and Renew can
// replace it.
std::unique_ptr<BagPacks>& Current() {
    // The timers first: a store stops its timer when it goes, also at exit, so the timers must
    // outlive the last store.
    static TimerManager& timers = TimerManager::Main();
    (void)timers;
    static std::unique_ptr<BagPacks> store;
    return store;
}

// UI messages of the refresh broadcast, after PadFishEvents.updateBag (39361, with true).
constexpr uint16_t kFishUpdateBag = 39361;
constexpr uint16_t kBroadcast[] = {
    39199,  // PadMainGuiEvents.UpDataReserveHp
    40063,  // PadTreesEvents.UpdataBag
    40204,  // PadFishActivityEvents.handleUpdateData
    39343,  // PadChatEvents.UpdateHornNum
    40125,  // PadNewServerEvents.UpdateCollectItemNum
    39206,  // PadMainGuiEvents.SendCheckRedMsg
    40253,  // PadCardEvents.UpdateTogData
    40369,  // PadShengZhuangEvents.UpdateItemNum
    40375,  // PadShengZhuangEvents.UpdateSignetBagItems
    40376,  // PadShengZhuangEvents.UpdateBagItems
};

// Null when the item table has no such row; callers decide whether that drops the record.
const T_base_item* ItemRow(int32_t itemId) { return LoadConfigManager::GetItemBaseConfig(config::DecKey(itemId)); }

bool OneOf(int32_t v, std::initializer_list<int32_t> set) { return std::find(set.begin(), set.end(), v) != set.end(); }

// The kind of a new item of a container: equipment for these types, generic otherwise.
BagItemType BagKind(int32_t type) {
    return OneOf(type, {6000, 6100, 6200, 8100}) ? BagItemType::Equement : BagItemType::Generic;
}

void CopyPairs(std::vector<IntintMapMsg>& to, const google::protobuf::RepeatedPtrField<Com::Message::IntIntMapMsg>& from) {
    to.clear();
    to.reserve(size_t(from.size()));
    for (const auto& p : from) to.push_back(IntintMapMsg{p.key(), p.value()});
}

// The record fields every bag fills alike.
void FillCommon(BagItem& item, const Com::Message::PlayerBackpackMsg& r, const T_base_item* row) {
    item.ItemConfig = row;
    // Every fill puts the uses back to the row's full number. The uses really left are restored
    // afterwards by UpdateItemUseNum, which is why GetBagData calls it after each merge.
    item.UseNum = row ? row->ITEM_TIMES : 0;
    item.PlayerBackpackID = r.playerbackpackid();
    item.PlayerID = r.playerid();
    item.ItemId = r.itemid();
    item.PetId = r.newpetid();
    item.ItemIndex = r.itemindex();
    item.Num = r.num();
    item.IsBinding = r.isbinding();
    item.StrongLevel = r.stronglevel();
    item.AvoidTime = r.avoidtime();
    item.HuanCaiId = r.huancaiid();
}

// Rebuilt in ascending key; equal keys keep the order the container had.
template <class Key>
void StableRebuild(BagPacks::ItemPack& pack, Key key) {
    // The entries are sorted in a separate vector and then put into an empty map in that order,
    // which is the order later loops over the pack see. The items themselves are shared, not
    // copied, so pointers held elsewhere stay good.
    std::vector<std::pair<int32_t, BagItemPtr>> items;
    items.reserve(pack.size());
    for (auto& [id, item] : pack) items.emplace_back(id, item);
    // The sort must be stable: many bag items share one RankIndex, and an unstable sort could
    // shuffle them on each merge.
    std::stable_sort(items.begin(), items.end(),
                     [&](const auto& a, const auto& b) { return key(*a.second) < key(*b.second); });
    BagPacks::ItemPack sorted;
    for (auto& [id, item] : items) sorted.Set(id, std::move(item));
    pack = std::move(sorted);
}

}  // namespace

// Null in three cases: no GUIManager, no panel object, or a panel that does not implement
// BagPanelCalls. A non-null answer does not mean the panel is visible; BagPanelShown tells that.
BagPanelCalls* BagPanel() {
    GUIManager* gui = GUIManager::Instance();
    return gui ? dynamic_cast<BagPanelCalls*>(gui->pad_Bag.get()) : nullptr;
}

bool BagPanelShown() {
    GUIManager* gui = GUIManager::Instance();
    return gui && gui->pad_Bag && gui->pad_Bag->IsShow();
}

// The reference is good only until the next Renew, which destroys the store behind it, so callers
// should fetch it anew instead of keeping it.
BagPacks& BagPacks::Instance() {
    CORV_HOTFIX_HOOK(BagPacks&, "__BagPacks__get_Instance_BagPacks__Delegate", nullptr);
    auto& s = Current();
    if (!s) s = std::make_unique<BagPacks>();
    return *s;
}

void BagPacks::Renew() {
    CORV_HOTFIX_HOOK(void, "__BagPacks__Renew_Void__Delegate", nullptr);
    // The new store is fully built before the assignment destroys the old one, whose destructor
    // then clears the timer bound to its own address and leaves the new store's alone.
    Current() = std::make_unique<BagPacks>();
}

BagPacks::BagPacks() {
    EqpFiveAttDic.Clear();
    EqpFiveAttDic.Reserve(10);
    SuitBagItemPackIndexs.Reserve(200);
    PlayerBackPackIdCache.reserve(100);
}

BagPacks::~BagPacks() {
    // The expiry check belongs to this store: no request for a role that has been left.
    TimerManager::Main().clearTimer(common::Action::Bind<&BagPacks::CheckIsDue>(this));
}

void BagPacks::bagOpenCount(int32_t value) {
    CORV_HOTFIX_HOOK(void, "__BagPacks__bagOpenCount_Int32_Void__Delegate", this, value);
    // Tested before the assignment, because it is the old count that tells whether the bag was
    // ever sized. Later changes, such as 60 to 65, leave needInitBag as it is.
    if (_bagOpenCount == 0) needInitBag = true;
    _bagOpenCount = value;
}

// For example 6000 ranks 0, 8000 ranks 1, 5010 ranks 2, and a type in none of the lists ranks 3.
// FillBagItem passes 0 for an item without a row, which therefore sorts last.
int32_t BagPacks::RankOf(int32_t type) {
    CORV_HOTFIX_HOOK(int32_t, "__BagPacks__RankOf_Int32_Int32__Delegate", nullptr, type);
    if (OneOf(type, {6000, 6100, 6200, 8100})) return 0;
    if (OneOf(type, {12000, 13000, 14000, 16000, 21000, 8000, 9200})) return 1;
    if (OneOf(type, {1000, 2000, 3000, 4000, 5000, 5010, 7000, 9000, 9100, 15000, 17000})) return 2;
    return 3;
}

// Each item is released before the map drops its reference. Renew does not go through here, so a
// replaced store's items are simply destroyed with their last reference.
void BagPacks::ReleaseAll(ItemPack& pack) {
    CORV_HOTFIX_HOOK(void, "__BagPacks__ReleaseAll_Dictionary_Void__Delegate", this, pack);
    for (auto& [id, item] : pack) BagItemEntity::Release(item);
    pack.Clear();
}

void BagPacks::OnGetBackPackInfo(Com::Message::S_GET_BACKPACK_LIST& msg) {
    CORV_HOTFIX_HOOK(void, "__BagPacks__OnGetBackPackInfo_S_GET_BACKPACK_LIST_Void__Delegate", this, msg);
    // The change needs the old count, so it is taken before the setter overwrites it: 60 cells
    // growing to 65 give 5, and the first list gives its whole size.
    bagOpenChange = msg.backpacksize() - bagOpenCount();
    bagOpenCount(msg.backpacksize());
    haveBagList = true;
    OnGetBackPack(msg.backpacklist());
    // Has to follow the merge, since it walks the bag container and does nothing while that is
    // empty.
    CheckHighQuialty();
}

// A merge only adds or updates, so items missing from the new full list would survive if the three
// containers were not emptied first.
void BagPacks::OnGetBackPack(const RecordList& list) {
    CORV_HOTFIX_HOOK(void, "__BagPacks__OnGetBackPack_IList_Void__Delegate", this, list);
    ReleaseAll(BagItemPackIndexs);
    ReleaseAll(SuitBagItemPackIndexs);
    ReleaseAll(SignetBagItemPackIndexs);
    GetBagData(list, false);
}

// Only the main bag is emptied; the suit and signet bags keep their items. Records are still filed
// by their location, not by which tidy message brought them.
void BagPacks::OnTidyBackPack(const RecordList& list) {
    CORV_HOTFIX_HOOK(void, "__BagPacks__OnTidyBackPack_IList_Void__Delegate", this, list);
    ReleaseAll(BagItemPackIndexs);
    GetBagData(list, false);
}

void BagPacks::OnTidySuitBackPack(const RecordList& list) {
    CORV_HOTFIX_HOOK(void, "__BagPacks__OnTidySuitBackPack_IList_Void__Delegate", this, list);
    ReleaseAll(SuitBagItemPackIndexs);
    GetBagData(list, false);
}

// The order matters: showItemList is emptied so that it holds this merge's offers alone, the
// records are merged, and only then do the notice, the broadcast, the use counts and the automatic
// sale look at the result. Without showTip nothing is offered and the notice is not called.
void BagPacks::GetBagData(const RecordList& list, bool showTip) {
    CORV_HOTFIX_HOOK(void, "__BagPacks__GetBagData_IList_Boolean_Void__Delegate", this, list, showTip);
    showItemList.clear();
    SetComBagItem(list, showTip);
    // The notice showing an item already: its new count comes from this merge, not a second offer.
    if (UIToolTipManager* tips = UIToolTipManager::Instance()) {
        auto* tip = dynamic_cast<UIToolRightBottonTip*>(tips->ToolRightBottonTip.get());
        if (tip && tip->gameObject()->activeInHierarchy() && tip->GetCurItem()) {
            // A copy of the shared pointer, so the item stays alive while the tip is given it
            // again below.
            const BagItemPtr shown = tip->GetCurItem();
            // The index moves on only when nothing was erased, because erasing shifts the next
            // entry into the current place.
            for (size_t i = 0; i < showItemList.size();) {
                if (showItemList[i]->PlayerBackpackID != shown->PlayerBackpackID) {
                    ++i;
                    continue;
                }
                shown->Num = showItemList[i]->Num;
                showItemList.erase(showItemList.begin() + std::ptrdiff_t(i));
                tip->_setguibagitem(shown);
            }
        }
    }
    if (showTip) ShowNoticeList();
    UpdatePanelBag();
    UpdateBossItem();
    // The merge has just reset UseNum to the full number on the touched items, so the day's list
    // is applied again. Before the first such list usedNum is null and there is nothing to apply.
    if (usedNum) UpdateItemUseNum(*usedNum);
    // Comes last, so that the sale check sees the merged and sorted bag.
    if (Pad_SystemSetData& set = Pad_SystemSetData::Instance(); set.AutoSell) set.CheckSell();
}

void BagPacks::SetComBagItem(const RecordList& list, bool showTip) {
    CORV_HOTFIX_HOOK(void, "__BagPacks__SetComBagItem_IList_Boolean_Void__Delegate", this, list, showTip);
    // An empty list changes no container, so the sort is skipped as well.
    if (list.empty()) return;
    for (const auto& record : list) {
        switch (record.location()) {
            case BAG_LOCATION_BAG:
                SetBagItem(record);
                // SetBagItem returns nothing and stores no new item when the row is missing, so
                // the item is looked up by its bag id before it is offered.
                if (showTip)
                    if (const BagItemPtr* item = BagItemPackIndexs.Find(record.playerbackpackid())) SetShowItem(*item);
                break;
            case BAG_LOCATION_SUIT: SetSuitBagData(record); break;
            case BAG_LOCATION_SIGNET: SetSignetBagData(record); break;
            case BAG_LOCATION_HOLYEQIUP: SetHolyEquipData(record); break;
            // Records with any other location are ignored here.
            default: break;
        }
    }
    // Once after all records rather than per record, as every sort rebuilds three maps.
    SortBags();
}

// The main bag is grouped by type rank, while the suit and signet bags follow the server's cell
// index.
void BagPacks::SortBags() {
    CORV_HOTFIX_HOOK(void, "__BagPacks__SortBags_Void__Delegate", this);
    StableRebuild(BagItemPackIndexs, [](const BagItem& i) { return i.RankIndex; });
    StableRebuild(SuitBagItemPackIndexs, [](const BagItem& i) { return i.ItemIndex; });
    StableRebuild(SignetBagItemPackIndexs, [](const BagItem& i) { return i.ItemIndex; });
}

// Overwrites the item completely from the record, pair lists included, so it serves a new item and
// a held one alike. A missing row is tolerated: ItemConfig becomes null and the rank 3.
void BagPacks::FillBagItem(BagItem& item, const Com::Message::PlayerBackpackMsg& r) {
    CORV_HOTFIX_HOOK(void, "__BagPacks__FillBagItem_BagItem_Object_Void__Delegate", nullptr, &item, &r);
    const T_base_item* row = ItemRow(r.itemid());
    item.RankIndex = RankOf(row ? row->TYPE : 0);
    FillCommon(item, r, row);
    item.posType = PositionType::Bag;
    CopyPairs(item.gHuaProMsg, r.ghuapromsg());
    CopyPairs(item.gHuaProPreMsg, r.ghuapremsg());
    CopyPairs(item.addProMapMsg, r.addpromapmsg());
    item.UseMapid = r.wabaomap();
    item.UsePosX = r.wabaoposx();
    item.UsePosY = r.wabaoposy();
}

void BagPacks::SetBagItem(const Com::Message::PlayerBackpackMsg& record) {
    CORV_HOTFIX_HOOK(void, "__BagPacks__SetBagItem_PlayerBackpackMsg_Void__Delegate", this, record);
    const T_base_item* row = ItemRow(record.itemid());
    if (!row) {
        engine::LogError("item表里没有itemid：" + std::to_string(record.itemid()));
        return;
    }
    // A held item is updated in place, so others who hold its pointer see the new values. Its
    // kind, equipment or generic, is chosen only when it is created.
    BagItemPtr* held = BagItemPackIndexs.Find(record.playerbackpackid());
    if (!held) held = &BagItemPackIndexs.Set(record.playerbackpackid(), BagItem::Create(BagKind(row->TYPE), record.itemid()));
    FillBagItem(**held, record);
}

namespace {

// The suit and signet bags: created or updated in place, no pairs, no rank.
BagItem* FillSideBag(BagPacks::ItemPack& pack, const Com::Message::PlayerBackpackMsg& record, int32_t equipType,
                     PositionType pos) {
    const T_base_item* row = ItemRow(record.itemid());
    if (!row) return nullptr;
    BagItemPtr* held = pack.Find(record.playerbackpackid());
    if (!held) {
        // Only the container's own equipment type counts: in the suit bag TYPE 750 makes equipment
        // and 11000 a generic item, in the signet bag the reverse.
        const BagItemType kind = row->TYPE == equipType ? BagItemType::Equement : BagItemType::Generic;
        held = &pack.Set(record.playerbackpackid(), BagItem::Create(kind, record.itemid()));
    }
    FillCommon(**held, record, row);
    (*held)->posType = pos;
    // The pack keeps ownership; the raw pointer is for immediate use by the caller, before the
    // entry can be removed.
    return held->get();
}

}  // namespace

void BagPacks::SetSuitBagData(const Com::Message::PlayerBackpackMsg& record) {
    CORV_HOTFIX_HOOK(void, "__BagPacks__SetSuitBagData_PlayerBackpackMsg_Void__Delegate", this, record);
    FillSideBag(SuitBagItemPackIndexs, record, 750, PositionType::SuitBag);
}

void BagPacks::SetSignetBagData(const Com::Message::PlayerBackpackMsg& record) {
    CORV_HOTFIX_HOOK(void, "__BagPacks__SetSignetBagData_PlayerBackpackMsg_Void__Delegate", this, record);
    // ComposeId is the one field the signet bag adds to the common ones. Null means the item has
    // no row and nothing was stored.
    if (BagItem* item = FillSideBag(SignetBagItemPackIndexs, record, 11000, PositionType::SignetBag))
        item->ComposeId = record.composeid();
}

// Holy equipment is kept by Pad_HolyEquipData, not in this store, so GetItemCount and
// GetItemDataByBackId do not see it. Without an instance the record is dropped.
void BagPacks::SetHolyEquipData(const Com::Message::PlayerBackpackMsg& record) {
    CORV_HOTFIX_HOOK(void, "__BagPacks__SetHolyEquipData_PlayerBackpackMsg_Void__Delegate", this, record);
    if (Pad_HolyEquipData* holy = Pad_HolyEquipData::Instance()) holy->SetHolyEquipItem(record);
}

BagItemPtr BagPacks::GetBagItem(const Com::Message::PlayerBackpackMsg& record) const {
    CORV_HOTFIX_HOOK(BagItemPtr, "__BagPacks__GetBagItem_Object_BagItem__Delegate", this, &record);
    const T_base_item* row = ItemRow(record.itemid());
    if (!row) return nullptr;
    // Always a fresh object, even if the bag holds the same bag id, so changing it does not touch
    // the stored item.
    BagItemPtr item = BagItem::Create(BagKind(row->TYPE), record.itemid());
    FillBagItem(*item, record);
    return item;
}

void BagPacks::ShowNoticeList() {
    CORV_HOTFIX_HOOK(void, "__BagPacks__ShowNoticeList_Void__Delegate", this);
    UIToolTipManager* tips = UIToolTipManager::Instance();
    if (!tips) return;
    // The address of the member list is passed, not a copy, and an empty list is passed on too.
    tips->ShowRightBottonTip(&showItemList, true);
}

// The count is refreshed whenever the panel exists, the cells only while it is shown. The messages
// follow the panel's refresh, and they are posted even when there is no panel.
void BagPacks::UpdatePanelBag() {
    CORV_HOTFIX_HOOK(void, "__BagPacks__UpdatePanelBag_Void__Delegate", this);
    if (BagPanelCalls* panel = BagPanel()) {
        panel->RefreshItemCount();
        if (BagPanelShown()) panel->RefreshItems();
    }
    PostUi(kFishUpdateBag, true);
    for (uint16_t id : kBroadcast) PostUi(id);
    if (BagPacksHooks::CheckChatRed) BagPacksHooks::CheckChatRed();
}

// --- counts and lookups

int32_t BagPacks::GetItemCount(int32_t typeId) const {
    // Three kinds of id are tried in turn: currencies, the two energies, then stacks. The first
    // two return at once, so stacks in the bags are never added to them. Without a role the answer
    // is 0, even for items that are held.
    CORV_HOTFIX_HOOK(int32_t, "__BagPacks__GetItemCount_Int32_Int32__Delegate", this, typeId);
    const RoleInfo* role = PlayerManager::characterInfo;
    if (!role) return 0;
    // Currencies of the role record are 64-bit: an amount past the 32-bit range counts as the
    // largest count, never as its low bits.
    auto clamp32 = [](int64_t v) { return int32_t(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); };
    if (typeId == ExtensionMethods::GetSpecialId("1")) return clamp32(role->gold);
    if (typeId == ExtensionMethods::GetSpecialId("14")) return clamp32(role->bndyb);
    if (typeId == ExtensionMethods::GetSpecialId("15")) return clamp32(role->yb);
    // A missing constant (0) names no item.
    if (const int32_t wing = LoadConfigManager::GetCommonConstant(2341); wing != 0 && typeId == wing) return role->WingEnergy;
    if (const int32_t xinfa = LoadConfigManager::GetCommonConstant(2362); xinfa != 0 && typeId == xinfa)
        return role->XinFaEnergy;
    int32_t n = 0;
    for (const auto& [id, item] : BagItemPackIndexs)
        if (item->ItemConfig && item->ItemConfig->ITEM_ID == typeId) n += item->Num;
    return n + GetSuitItemCount(typeId) + GetSignetItemCount(typeId);
}

namespace {

// Matches the row's ITEM_ID, so items whose row is missing are left out of the sum.
int32_t SumOf(const BagPacks::ItemPack& pack, int32_t typeId) {
    int32_t n = 0;
    for (const auto& [id, item] : pack)
        if (item->ItemConfig && item->ItemConfig->ITEM_ID == typeId) n += item->Num;
    return n;
}

}  // namespace

int32_t BagPacks::GetSuitItemCount(int32_t typeId) const {
    CORV_HOTFIX_HOOK(int32_t, "__BagPacks__GetSuitItemCount_Int32_Int32__Delegate", this, typeId);
    return SumOf(SuitBagItemPackIndexs, typeId);
}

int32_t BagPacks::GetSignetItemCount(int32_t typeId) const {
    CORV_HOTFIX_HOOK(int32_t, "__BagPacks__GetSignetItemCount_Int32_Int32__Delegate", this, typeId);
    return SumOf(SignetBagItemPackIndexs, typeId);
}

uint32_t BagPacks::pkg_get_item_count_bytpid(int32_t tpid) const {
    CORV_HOTFIX_HOOK(uint32_t, "__BagPacks__pkg_get_item_count_bytpid_Int32_UInt32__Delegate", this, tpid);
    return uint32_t(GetItemCount(tpid));
}

int32_t BagPacks::GetMinimum(const std::vector<BaseItemInfo*>* list) const {
    CORV_HOTFIX_HOOK(int32_t, "__BagPacks__GetMinimum_List_Int32__Delegate", this, list);
    if (!list) return 0;
    // Doubles as the cap, since only smaller quotients replace it.
    int32_t minimum = 999;
    bool counted = false;
    for (const BaseItemInfo* info : *list) {
        if (!info) continue;
        // Skipping counts below 1 also keeps the division below from dividing by zero. If no entry
        // is left, the result is 0.
        if (info->cnt < 1) {
            engine::LogErrorF("cost of item {} with count {} skipped", info->tpid, info->cnt);
            continue;
        }
        counted = true;
        // Whole payments only: 10 held at a cost of 3 give 3, 5 held at a cost of 2 give 2, and
        // the list as a whole can then be paid 2 times.
        const int64_t quotient = int64_t(GetItemCount(int32_t(info->tpid))) / int64_t(info->cnt);
        if (quotient < minimum) minimum = int32_t(quotient);
    }
    // A list that can be paid 999 times or more is capped there, not reported as unpayable.
    return counted ? minimum : 0;
}

// Searches the main bag only and returns the first match in its sorted order; other stacks of the
// same item are not reported.
BagItemPtr BagPacks::GetItemDataBytpid(int32_t id) const {
    CORV_HOTFIX_HOOK(BagItemPtr, "__BagPacks__GetItemDataBytpid_Int32_BagItem__Delegate", this, id);
    for (const auto& [key, item] : BagItemPackIndexs)
        if (item->ItemId == id) return item;
    return nullptr;
}

BagItemPtr BagPacks::GetItemDataByBackId(int32_t id) const {
    CORV_HOTFIX_HOOK(BagItemPtr, "__BagPacks__GetItemDataByBackId_Int32_BagItem__Delegate", this, id);
    // The main bag is asked first, then suit, then signet. Worn items are not searched.
    for (const ItemPack* pack : {&BagItemPackIndexs, &SuitBagItemPackIndexs, &SignetBagItemPackIndexs})
        if (const BagItemPtr* item = pack->Find(id)) return *item;
    return nullptr;
}

// Callers must check for null, as an empty bag is not returned as an empty map. The pointer refers
// to the live container, whose content changes with the next merge.
const BagPacks::ItemPack* BagPacks::GetAllItems() const {
    CORV_HOTFIX_HOOK(const BagPacks::ItemPack*, "__BagPacks__GetAllItems_Dictionary__Delegate", this);
    return BagItemPackIndexs.empty() ? nullptr : &BagItemPackIndexs;
}

std::vector<int32_t> BagPacks::GetEquipItemIDs() const {
    CORV_HOTFIX_HOOK(std::vector<int32_t>, "__BagPacks__GetEquipItemIDs_List__Delegate", this);
    std::vector<int32_t> ids;
    ids.reserve(EquipmentPackIndexs.size());
    for (const auto& [id, item] : EquipmentPackIndexs) ids.push_back(item->ItemId);
    return ids;
}

int32_t BagPacks::GetEmptyGrids() const {
    CORV_HOTFIX_HOOK(int32_t, "__BagPacks__GetEmptyGrids_Int32__Delegate", this);
    // Only the main bag takes up cells; suit and signet items are not subtracted.
    return bagOpenCount() - int32_t(BagItemPackIndexs.size());
}

bool BagPacks::IsBagFull() const {
    CORV_HOTFIX_HOOK(bool, "__BagPacks__IsBagFull_Boolean__Delegate", this);
    // Counts as full once five or fewer cells are free: with 100 cells, 95 items give true and 94
    // give false. Before the size is known, with 0 cells, it is true as well.
    return int32_t(BagItemPackIndexs.size()) >= bagOpenCount() - 5;
}

void BagPacks::DeleteTypeExprieItems(int32_t id) {
    CORV_HOTFIX_HOOK(void, "__BagPacks__DeleteTypeExprieItems_Int32_Void__Delegate", this, id);
}

void BagPacks::OnShopBuyBackCall(int32_t itemId, int32_t num) {
    CORV_HOTFIX_HOOK(void, "__BagPacks__OnShopBuyBackCall_Int32_Int32_Void__Delegate", this, itemId, num);
    (void)num;
    CServicesShop::SendShopBuyLog();
    if (!_buy_callback) return;
    // Cleared before it runs, so that it may set a new one.
    const std::function<void(int32_t)> call = std::move(_buy_callback);
    // A moved-from std::function is left in an unspecified state, so the member is emptied
    // explicitly; otherwise the next purchase could run the old answer again.
    _buy_callback = nullptr;
    call(itemId);
}
