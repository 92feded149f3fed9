// Read-only questions other features ask the bag store about owned and worn items. None of
// them changes an item, except that GetAllItemByType marks the worn items it lists.
#include <algorithm>
#include <climits>
#include <string>
#include <utility>

#include "config/LoadConfigManager.h"
#include "config/TableReader.h"
#include "config/tables/T_base_item.h"
#include "core/data/GameConst.h"
#include "features/bag/BagPacks.h"
#include "features/bag/CServicesBackPack.h"
#include "features/holyequip/Pad_HolyEquipData.h"
#include "hotfix/Hook.h"
#include "session/GameServices.h"

namespace {

// Adds up the stacks of one item id in one bag. A bind of -1 takes stacks of either kind; any
// other value must equal IsBinding. With stacks of 5 (IsBinding 0) and 3 (IsBinding 1), -1 gives
// 8, 0 gives 5 and 1 gives 3.
int32_t SumByItemId(const common::OrderedMap<int32_t, BagItemPtr>& pack, int32_t itemId, int32_t bind) {
    int32_t n = 0;
    for (const auto& [id, item] : pack)
        if (item->ItemId == itemId && (bind == -1 || item->IsBinding == bind)) n += item->Num;
    return n;
}

// The holy-equipment bag, when its data object exists.
const common::OrderedMap<int32_t, BagItemPtr>* HolyBag() {
    const Pad_HolyEquipData* holy = Pad_HolyEquipData::Instance();
    // The pointer leads into the data object itself, so it is for use at once and not for keeping.
    // Null means there is no such bag to count, which callers must test for.
    return holy ? &holy->HolyEquipBagItems : nullptr;
}

// A null row or a missing GameConst counts as "not a rod", so callers may pass an item's
// ItemConfig without testing it first.
bool IsFishRod(const T_base_item* row) {
    if (!row || !GameServices::GameConst) return false;
    const auto& ids = GameServices::GameConst->AllFishRodEquipID();
    return std::find(ids.begin(), ids.end(), row->ITEM_ID) != ids.end();
}

// Finds the smallest base score among the items of one subtype, not their sum: scores of 120 and
// 90 give 90. Items without a config row are passed over.
template <class Pack>
int32_t LowestScore(const Pack& pack, int32_t subType) {
    int32_t lowest = INT32_MAX;
    bool found = false;
    for (const auto& [id, item] : pack) {
        if (!item->ItemConfig || item->ItemConfig->SUB_TYPE != subType) continue;
        lowest = std::min(lowest, item->GetBaseEquipScore());
        found = true;
    }
    // Without a match the INT32_MAX start value must not leak out, so the answer is 0. A caller
    // cannot tell that apart from a real lowest score of 0.
    return found ? lowest : 0;
}

template <class Pack>
bool HoldsItemId(const Pack& pack, int32_t itemId) {
    for (const auto& [id, item] : pack)
        if (item->ItemId == itemId) return true;
    return false;
}

// Higher EFFECT_VALUE first; one comparison shared by the sorts of the pet lists.
struct ByEffectValue {
    // Reads ItemConfig of both sides unchecked, so a list must hold only items with a row before
    // it is sorted with this. Items of equal value compare as equivalent, and std::sort leaves
    // their order open.
    bool operator()(const BagItemPtr& a, const BagItemPtr& b) const {
        return b->ItemConfig->EFFECT_VALUE < a->ItemConfig->EFFECT_VALUE;
    }
};

}  // namespace

// Counts bound and unbound stacks together by passing -1 as the bind filter.
int32_t BagPacks::GetItemNum(int32_t itemId_) const {
    CORV_HOTFIX_HOOK(int32_t, "__BagPacks__GetItemNum_Int32_Int32__Delegate", this, itemId_);
    return GetSpecialItemNum(itemId_, -1);
}

// Sums three bags: the main one, the holy-equipment one when it exists, and the suit one. Worn
// pieces and the signet bag are not part of the total, so a caller that also wants worn items has
// to add GetEquipItemNum.
int32_t BagPacks::GetSpecialItemNum(int32_t itemId_, int32_t bind) const {
    CORV_HOTFIX_HOOK(int32_t, "__BagPacks__GetSpecialItemNum_Int32_Int32_Int32__Delegate", this, itemId_, bind);
    int32_t n = SumByItemId(BagItemPackIndexs, itemId_, bind);
    if (const auto* holy = HolyBag()) n += SumByItemId(*holy, itemId_, bind);
    return n + SumByItemId(SuitBagItemPackIndexs, itemId_, bind);
}

// Gives the backpack id of the first matching stack in pack order, or 0 when the main bag has
// none. Further stacks of the same item are reached through GetPlayerBackPackIds.
int32_t BagPacks::GetPlayerBackPackId(int32_t itemId_) const {
    CORV_HOTFIX_HOOK(int32_t, "__BagPacks__GetPlayerBackPackId_Int32_Int32__Delegate", this, itemId_);
    for (const auto& [id, item] : BagItemPackIndexs)
        if (item->ItemId == itemId_) return item->PlayerBackpackID;
    return 0;
}

// Returns a reference to a member list that the next call clears and refills. A caller that needs
// the ids beyond that, or for two items at once, has to copy them.
const std::vector<int32_t>& BagPacks::GetPlayerBackPackIds(int32_t itemId_) {
    using Result = const std::vector<int32_t>&;
    CORV_HOTFIX_HOOK(Result, "__BagPacks__GetPlayerBackPackIds_Int32_List__Delegate", this, itemId_);
    PlayerBackPackIdCache.clear();
    for (const auto& [id, item] : BagItemPackIndexs)
        if (item->ItemId == itemId_) PlayerBackPackIdCache.push_back(item->PlayerBackpackID);
    return PlayerBackPackIdCache;
}

int32_t BagPacks::GetItemNumByPlayerBagId(int32_t backpackId_) const {
    CORV_HOTFIX_HOOK(int32_t, "__BagPacks__GetItemNumByPlayerBagId_Int32_Int32__Delegate", this, backpackId_);
    // The pack is keyed by backpack id, so this is a direct lookup of one stack and not a total
    // over the item id. An unknown id gives 0.
    const BagItemPtr* item = BagItemPackIndexs.Find(backpackId_);
    return item ? (*item)->Num : 0;
}

// Hands out the held item, not a clone, so a change made through the result shows in the bag.
BagItemPtr BagPacks::GetBagItemByItemId(int32_t itemId_) const {
    CORV_HOTFIX_HOOK(BagItemPtr, "__BagPacks__GetBagItemByItemId_Int32_BagItem__Delegate", this, itemId_);
    for (const auto& [id, item] : BagItemPackIndexs)
        if (item->ItemId == itemId_) return item;
    return nullptr;
}

// This overload takes no id: it returns the first main-bag item whose row is on the fish rod list.
// GetFishEquipmentItem asks the same of the worn items.
BagItemPtr BagPacks::GetBagItemByItemId() const {
    CORV_HOTFIX_HOOK(BagItemPtr, "__BagPacks__GetBagItemByItemId_BagItem__Delegate", this);
    for (const auto& [id, item] : BagItemPackIndexs)
        if (IsFishRod(item->ItemConfig)) return item;
    return nullptr;
}

common::OrderedMap<int32_t, int32_t> BagPacks::GetItemIdsByPt() const {
    using Result = common::OrderedMap<int32_t, int32_t>;
    // The alias keeps the comma of the map's template arguments out of the macro call, where the
    // preprocessor would read it as a separator between two arguments.
    CORV_HOTFIX_HOOK(Result, "__BagPacks__GetItemIdsByPt_Dictionary__Delegate", this);
    Result out;
    // Stacks of one item merge under its ITEM_ID, and rows with PT below 1 are left out. Two
    // stacks of 4 and 6 become a single entry of 10.
    for (const auto& [id, item] : BagItemPackIndexs)
        if (item->ItemConfig && item->ItemConfig->PT >= 1) out.GetOrAdd(item->ItemConfig->ITEM_ID) += item->Num;
    return out;
}

common::OrderedMap<int32_t, int32_t> BagPacks::GetItemIdsBySubType(const std::vector<int32_t>& tempId) const {
    using Result = common::OrderedMap<int32_t, int32_t>;
    CORV_HOTFIX_HOOK(Result, "__BagPacks__GetItemIdsBySubType_Int32_arr__Dictionary__Delegate", this, tempId);
    Result out;
    // The whole bag is walked once for each requested subtype, so the entries come in the order of
    // tempId first. A subtype listed twice has its items added twice: a stack of 3 then counts as
    // 6.
    for (int32_t subType : tempId)
        for (const auto& [id, item] : BagItemPackIndexs)
            if (item->ItemConfig && item->ItemConfig->SUB_TYPE == subType)
                out.GetOrAdd(item->ItemConfig->ITEM_ID) += item->Num;
    return out;
}

// The list shares its items with the bag, unlike GetItemBySubType, which returns clones.
std::vector<BagItemPtr> BagPacks::GetItemByType(int32_t type) const {
    using Result = std::vector<BagItemPtr>;
    CORV_HOTFIX_HOOK(Result, "__BagPacks__GetItemByType_Int32_List__Delegate", this, type);
    Result out;
    for (const auto& [id, item] : BagItemPackIndexs)
        if (item->ItemConfig && item->ItemConfig->TYPE == type) out.push_back(item);
    return out;
}

// Each match is cloned, so callers can change counts in the list without touching the bag.
// GetAllItemBySubType depends on this when it merges stacks.
std::vector<BagItemPtr> BagPacks::GetItemBySubType(int32_t subType) const {
    using Result = std::vector<BagItemPtr>;
    CORV_HOTFIX_HOOK(Result, "__BagPacks__GetItemBySubType_Int32_List__Delegate", this, subType);
    Result out;
    for (const auto& [id, item] : BagItemPackIndexs)
        if (item->ItemConfig && item->ItemConfig->SUB_TYPE == subType) out.push_back(item->CloneBagItem());
    return out;
}

std::vector<BagItemPtr> BagPacks::GetAllItemByType(int32_t type) const {
    using Result = std::vector<BagItemPtr>;
    CORV_HOTFIX_HOOK(Result, "__BagPacks__GetAllItemByType_Int32_List__Delegate", this, type);
    Result out = GetItemByType(type);
    // Worn items follow the bag items. They are the objects of the equipment pack, so the mark set
    // here stays on them after the list is gone.
    for (BagItemPtr& worn : GetEqpItemByType(type)) {
        worn->bagType = BagItemType::Equement;
        out.push_back(std::move(worn));
    }
    return out;
}

// Lists the main-bag items of a subtype with one entry per item id, strongest effect first. Worn
// items are not included.
std::vector<BagItemPtr> BagPacks::GetAllItemBySubType(int32_t subType) const {
    CORV_HOTFIX_HOOK(std::vector<BagItemPtr>, "__BagPacks__GetAllItemBySubType_Int32_List__Delegate", this, subType);
    using Result = std::vector<BagItemPtr>;
    Result out;
    for (BagItemPtr& copy : GetItemBySubType(subType)) {
        // The first copy of an id stays in the list and later ones are folded into it. Stacks 7x3,
        // 8x1 and 7x2 end as 7x5 and 8x1.
        if (!HasSameTpidItem(copy->ItemId, out)) {
            out.push_back(std::move(copy));
            continue;
        }
        for (const BagItemPtr& first : out)
            if (first->ItemId == copy->ItemId) {
                // Adds to a clone made by GetItemBySubType, so the stack in the bag keeps its own
                // count.
                first->Num += copy->Num;
                break;
            }
    }
    std::sort(out.begin(), out.end(), ByEffectValue{});
    return out;
}

// Null entries in the list are skipped and never match.
bool BagPacks::HasSameTpidItem(int32_t tpid, const std::vector<BagItemPtr>& showItem) const {
    CORV_HOTFIX_HOOK(bool, "__BagPacks__HasSameTpidItem_Int32_List_Boolean__Delegate", this, tpid, showItem);
    for (const BagItemPtr& item : showItem)
        if (item && item->ItemId == tpid) return true;
    return false;
}

// Only sends the request; no pack changes here. OnBackBackPart puts a warehouse item into the bag
// when a message with OPERATION_BACKPACK_STORAGE2BAG arrives.
void BagPacks::AddToBagPad(int32_t id) {
    CORV_HOTFIX_HOOK(void, "__BagPacks__AddToBagPad_Int32_Void__Delegate", this, id);
    CServicesBackPack::SendMoveItemStorageToBag(id);
}

// --- worn equipment

int32_t BagPacks::GetEquipItemNum(int32_t itemId) const {
    CORV_HOTFIX_HOOK(int32_t, "__BagPacks__GetEquipItemNum_Int32_Int32__Delegate", this, itemId);
    int32_t n = 0;
    for (const auto& [id, item] : EquipmentPackIndexs)
        if (item->ItemId == itemId) n += item->Num;
    return n;
}

int32_t BagPacks::GetEquipCountFromBody(int32_t itemId) const {
    CORV_HOTFIX_HOOK(int32_t, "__BagPacks__GetEquipCountFromBody_Int32_Int32__Delegate", this, itemId);
    int32_t n = 0;
    for (const auto& [id, item] : EquipmentPackIndexs)
        if (item->ItemConfig && item->ItemConfig->ITEM_ID == itemId) ++n;
    return n;
}

// Both the item id and the subtype of its row have to match, so a worn item without a row is never
// found.
bool BagPacks::GetHaveEquipItem(int32_t subType, int32_t itemId) const {
    CORV_HOTFIX_HOOK(bool, "__BagPacks__GetHaveEquipItem_Int32_Int32_Boolean__Delegate", this, subType, itemId);
    for (const auto& [id, item] : EquipmentPackIndexs)
        if (item->ItemId == itemId && item->ItemConfig && item->ItemConfig->SUB_TYPE == subType) return true;
    return false;
}

bool BagPacks::GetHaveSuitEquipItem(int32_t itemId) const {
    CORV_HOTFIX_HOOK(bool, "__BagPacks__GetHaveSuitEquipItem_Int32_Boolean__Delegate", this, itemId);
    return HoldsItemId(SuitEquipmentPackIndexs, itemId);
}

bool BagPacks::GetHaveSuitSignetEquipItem(int32_t itemId) const {
    CORV_HOTFIX_HOOK(bool, "__BagPacks__GetHaveSuitSignetEquipItem_Int32_Boolean__Delegate", this, itemId);
    return HoldsItemId(SignetEquipmentPackIndexs, itemId);
}

// Looks in the suit bag, while GetHaveSuitEquipItem looks at the suit pieces being worn.
bool BagPacks::GetBagHaveSuitEquipItem(int32_t itemId) const {
    CORV_HOTFIX_HOOK(bool, "__BagPacks__GetBagHaveSuitEquipItem_Int32_Boolean__Delegate", this, itemId);
    return HoldsItemId(SuitBagItemPackIndexs, itemId);
}

// The result is the weakest worn piece of the subtype, or 0 when none is worn. The suit and signet
// versions apply the same rule to their own packs.
int32_t BagPacks::GetEquipTotalScoreBySubType(int32_t subType) const {
    CORV_HOTFIX_HOOK(int32_t, "__BagPacks__GetEquipTotalScoreBySubType_Int32_Int32__Delegate", this, subType);
    return LowestScore(EquipmentPackIndexs, subType);
}

int32_t BagPacks::GetSuitEquipTotalScoreBySubType(int32_t subType) const {
    CORV_HOTFIX_HOOK(int32_t, "__BagPacks__GetSuitEquipTotalScoreBySubType_Int32_Int32__Delegate", this, subType);
    return LowestScore(SuitEquipmentPackIndexs, subType);
}

int32_t BagPacks::GetSignetEquipTotalScoreBySubType(int32_t subType) const {
    CORV_HOTFIX_HOOK(int32_t, "__BagPacks__GetSignetEquipTotalScoreBySubType_Int32_Int32__Delegate", this, subType);
    return LowestScore(SignetEquipmentPackIndexs, subType);
}

BagItemPtr BagPacks::GetFishEquipmentItem() const {
    CORV_HOTFIX_HOOK(BagItemPtr, "__BagPacks__GetFishEquipmentItem_BagItem__Delegate", this);
    for (const auto& [id, item] : EquipmentPackIndexs)
        if (IsFishRod(item->ItemConfig)) return item;
    return nullptr;
}

// Searches the worn equipment, not the bag, and returns the first piece of subtype 100 or null.
BagItemPtr BagPacks::GetWeaponBagItem() const {
    CORV_HOTFIX_HOOK(BagItemPtr, "__BagPacks__GetWeaponBagItem_BagItem__Delegate", this);
    constexpr int32_t kWeaponSubType = 100;
    for (const auto& [id, item] : EquipmentPackIndexs)
        if (item->ItemConfig && item->ItemConfig->SUB_TYPE == kWeaponSubType) return item;
    return nullptr;
}

std::vector<BagItemPtr> BagPacks::GetEqpItemByType(int32_t type) const {
    using Result = std::vector<BagItemPtr>;
    CORV_HOTFIX_HOOK(Result, "__BagPacks__GetEqpItemByType_Int32_List__Delegate", this, type);
    Result out;
    for (const auto& [id, item] : EquipmentPackIndexs)
        if (item->ItemConfig && item->ItemConfig->TYPE == type) out.push_back(item);
    return out;
}

std::vector<BagItemPtr> BagPacks::GetEqpItemSubType(int32_t subType) const {
    using Result = std::vector<BagItemPtr>;
    CORV_HOTFIX_HOOK(Result, "__BagPacks__GetEqpItemSubType_Int32_List__Delegate", this, subType);
    Result out;
    for (const auto& [id, item] : EquipmentPackIndexs)
        if (item->ItemConfig && item->ItemConfig->SUB_TYPE == subType) out.push_back(item);
    return out;
}

// Unlike GetAllItemBySubType, this keeps each stack as its own entry: 7x3 and 7x2 remain two
// entries. The items are clones from the main bag; worn ones are not added.
std::vector<BagItemPtr> BagPacks::GetAllItemBySubTypeEquip(int32_t subType) const {
    using Result = std::vector<BagItemPtr>;
    CORV_HOTFIX_HOOK(Result, "__BagPacks__GetAllItemBySubTypeEquip_Int32_List__Delegate", this, subType);
    Result out = GetItemBySubType(subType);
    std::sort(out.begin(), out.end(), ByEffectValue{});
    return out;
}
