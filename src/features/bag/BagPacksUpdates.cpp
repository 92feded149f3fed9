// The server's item updates applied to the store: counts, moves, deletes, tidying, open cells.
#include <string>
#include <vector>

#include "common/CorvEventFrame/PostUi.h"
#include "common/GameEvents.h"
#include "common/GameTexts.h"
#include "config/LoadConfigManager.h"
#include "config/TableReader.h"
#include "config/tables/T_base_bag_open.h"
#include "config/tables/T_base_item.h"
#include "engine/Log.h"
#include "features/bag/BagPacks.h"
#include "features/bag/CServicesBackPack.h"
#include "features/activity/BackStageAppData.h"
#include "features/bag/ItemData.h"
#include "features/holyequip/Pad_HolyEquipData.h"
#include "features/lottery/Pad_LotteryNormalData.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "protocol/proto/bag.pb.h"
#include "ui/MainGuiEvents.h"
#include "ui/PadDataManager.h"
#include "ui/UIToolRightBottonTip.h"
#include "ui/UIToolTipManager.h"
#include "ui/tips/ToolShowRewardTip.h"
#include "ui/tips/UIToolPopTip.h"
#include "ui/utility/UIUtilityHost.h"
#include "world/entity/PlayerManager.h"

namespace {

using Com::Message::PlayerBackpackPartMsg;

constexpr uint16_t kUpdateReliveItem = 40137;      // PadSystemEvents.UpdateReliveItem
constexpr uint16_t kShengZhuangBagItems = 40376;   // PadShengZhuangEvents.UpdateBagItems
constexpr uint16_t kShengZhuangSignetItems = 40375;  // PadShengZhuangEvents.UpdateSignetBagItems
constexpr uint16_t kHolyEquipBag = 40397;          // PadHolyEquipEvents.UpdateEquipBag
constexpr uint16_t kGloveUpdateData = 40303;       // PadGloveEvents.UpdateData
constexpr auto kSendCheckRedMsg = MainGuiEvents::SendCheckRedMsg;
constexpr uint16_t kUpdateSale = 39941;            // PadBagEvents.UpdateSale
constexpr uint16_t kRefreshBoxCnt = 39934;         // PadBagEvents.RefreshBoxCnt
constexpr uint16_t kBossInitData = 39900;          // PadBossEvents.InitData
// Stored in BackPackOpenTime when the next cell has no waiting time. It is negative, so it cannot
// be mistaken for a time from the table, which is used only from 1 upwards.
constexpr float kNoCountdown = -10000;

// The table is keyed by the wrapped id. The result can be null for an id without a row, so callers
// test it before reading a field.
const T_base_item* ItemRow(int32_t itemId) { return LoadConfigManager::GetItemBaseConfig(config::DecKey(itemId)); }

// Null when there is no tip manager, when the tip is not set, or when it is of another type, since
// the dynamic_cast fails quietly in those cases.
UIToolRightBottonTip* Notice() {
    UIToolTipManager* tips = UIToolTipManager::Instance();
    return tips ? dynamic_cast<UIToolRightBottonTip*>(tips->ToolRightBottonTip.get()) : nullptr;
}

// Either lottery wheel is showing its own reward pop-up.
bool LotteryShowing() {
    const auto* normal = Pad_LotteryNormalData::Get();
    const auto* app = PadDataManager::Get<BackStageAppData>("BackStageAppData");
    return (normal && normal->IsOpenLottery) || (app && app->IsOpenLottery);
}

// The shown item leaves the notice, which moves on to the next one.
void CloseNotice(UIToolRightBottonTip& tip) { tip.CLoseThis(); }

}  // namespace

// Destroyed items are removed by id and decompose results go straight to GetBagData without any
// announcement. For other sources each record is first compared with the held count, so that gains
// can be shown, and only then is the list passed on.
void BagPacks::OnUpdateBack(const Com::Message::S_SYN_PLAYER_BACKPACK& msg) {
    CORV_HOTFIX_HOOK(void, "__BagPacks__OnUpdateBack_S_SYN_PLAYER_BACKPACK_Void__Delegate", this, msg);
    const int32_t from = msg.from();
    const auto& list = msg.backpacklist();
    if (from == FromConstant::OPERATION_BACKPACK_DESTORY) {
        for (const auto& r : list) OnBackPackDelete(r.playerbackpackid(), false);
        UpdatePanelBag();
        return;
    }
    if (from == FromConstant::OPERATION_BACKPACK_DECOMPOSE) {
        GetBagData(list, false);
        return;
    }
    std::vector<BagItemPtr> rewards;
    UIToolTipManager* tips = UIToolTipManager::Instance();
    for (const auto& r : list) {
        // A holy-equipment stack is held too: its sync is no gain unless its count rose.
        BagItemPtr held = GetItemDataByBackId(r.playerbackpackid());
        if (!held)
            if (Pad_HolyEquipData* holy = Pad_HolyEquipData::Instance())
                if (const BagItemPtr* item = holy->HolyEquipBagItems.Find(r.playerbackpackid())) held = *item;
        // Only a new item or a raised count is a gain. Held 3 and synced 10 gives a gain of 7, a
        // new stack of 10 gives 10, and a drop from 10 to 4 skips the whole block.
        if (!held || held->Num < r.num()) {
            const int32_t gain = held ? r.num() - held->Num : r.num();
            // The held count is raised at once, so a second record for the same stack in this
            // message does not announce the gain again.
            if (held) held->Num = r.num();
            if (const T_base_item* row = ItemRow(r.itemid())) {
                // Items of this subtype are used as soon as they arrive, with the full synced
                // count and not just the gain. The pop-up below leaves them out.
                if (row->SUB_TYPE == 4011) CServicesBackPack::SendUseBackPackItem(r.playerbackpackid(), r.num(), 0, 1);
                if (from == FromConstant::BACKPACK_USE_BOX && UIUtilityHost::GetBagItem) {
                    // The reward carries the gain as its count, so opening a box shows what was
                    // added and not the size of the stack afterwards.
                    BagItemPtr reward = UIUtilityHost::GetBagItem(
                        {std::to_string(row->IS_BIND), std::to_string(row->ITEM_ID), std::to_string(gain)}, false);
                    if (reward) rewards.push_back(std::move(reward));
                }
                // Lottery draws show their own results.
                if (tips && row->SUB_TYPE != 4011 && from != FromConstant::KILL_MONSTER_DROP && !LotteryShowing())
                    tips->ShowPopTipMessage(std::to_string(row->ITEM_ID) + "," + std::to_string(gain),
                                            PopTipMsgType::SYSMSG_TYPE_MIDMSG, TipType::TYPE_ITEM6, 0);
                // Monster drops are kept out of the message above and shown through ToolPopTip
                // instead, with the binding taken from the record rather than from the item's row.
                if (from == FromConstant::KILL_MONSTER_DROP && tips && tips->ToolPopTip)
                    tips->ToolPopTip->ShowItem("", r.itemid(), gain, r.isbinding() == 1,
                                               UIToolPopTip::ShowPopItemType::ShowBoth);
                if (row->ITEM_ID == ItemConstant::Item_5010) {
                    // A gain of Item_5010 withdraws the notices for item 5011. The list is purged
                    // before the shown notice is closed, because closing moves the notice on, and
                    // by then no 5011 may be left in the list.
                    std::erase_if(showItemList, [](const BagItemPtr& i) { return i && i->ItemId == 5011; });
                    if (UIToolRightBottonTip* tip = Notice(); tip && tip->GetCurItem() && tip->GetCurItem()->ItemId == 5011)
                        CloseNotice(*tip);
                }
                if (row->BACK_LOCATION == BAG_LOCATION_SUIT && tips)
                    tips->ShowPopTipMessage(common::GameTexts::Language("textmsg", "text52"),
                                            PopTipMsgType::SYSMSG_TYPE_MIDMSG, TipType::TYPE_NONE, 0);
            }
        }
        // Stands outside the gain test, so the new count is posted when it fell as well as when it
        // rose.
        if (r.itemid() == ItemConstant::Item_145010) {
            PostUi(kUpdateReliveItem, r.num());
        }
    }
    // Box rewards are gathered over the whole message and shown in one pop-up instead of one per
    // record.
    if (from == FromConstant::BACKPACK_USE_BOX && !rewards.empty()) {
        if (tips && tips->ToolShowReward) tips->ToolShowReward->ShowRewardTip(rewards, nullptr, true);
        rewards.clear();
    }
    // Comes last because the gains above are measured against the counts held before this sync.
    GetBagData(list, true);
}

// Handles moves between the bag, the warehouse, the body and the pet home, chosen by the source of
// the message. Any other source is a plain change of count or place and goes to BackBackPart.
void BagPacks::OnBackBackPart(const Com::Message::S_SYN_PLAYER_BACKPACK_PART& msg) {
    CORV_HOTFIX_HOOK(void, "__BagPacks__OnBackBackPart_S_SYN_PLAYER_BACKPACK_PART_Void__Delegate", this, msg);
    const int32_t from = msg.from();
    const auto& list = msg.pblist();
    switch (from) {
        case FromConstant::OPERATION_BACKPACK_BAG2STORAGE: {
            if (list.empty()) return;
            for (const auto& r : list) {
                const BagItemPtr* held = BagItemPackIndexs.Find(r.playerbackpackid());
                if (!held) continue;
                // A copy of the pointer is needed: held points into the pack, and OnBackPackDelete
                // below removes that entry.
                const BagItemPtr item = *held;
                item->ItemIndex = r.itemindex();
                item->posType = PositionType::StoreHouse;
                if (BagPanelCalls* panel = BagPanel()) {
                    panel->OnAddItemToWareHouse(item, r.itemindex());
                } else {
                    // Without the panel the warehouse copy is kept right all the same.
                    ItemData& ware = ItemData::Instance();
                    // The warehouse gets a clone because OnBackPackDelete releases the bag's
                    // object afterwards. The count rises only if the clone was accepted.
                    if (ware.AddToWareHouse(item->Clone())) ++ware.WareHouseCurNum;
                }
                // Runs after the warehouse has its item, since this step releases the object and
                // drops it from the bag.
                OnBackPackDelete(r.playerbackpackid(), false);
                OnBackPackChangeNumAndIndex(r);
            }
            UpdatePanelBag();
            return;
        }
        case FromConstant::OPERATION_BACKPACK_STORAGE2BAG: {
            if (list.empty()) return;
            showItemList.clear();
            for (const auto& r : list) {
                // An id that the warehouse does not hold is skipped, so the bag gains no empty
                // entry.
                BagItemPtr item = ItemData::Instance().GetWareHouseItem(r.playerbackpackid());
                if (!item) continue;
                item->ItemIndex = r.itemindex();
                item->posType = PositionType::Bag;
                BagItemPackIndexs.Set(r.playerbackpackid(), item);
                // With a panel present the removal from the warehouse is handed to it. Without
                // one, the count and the entry are both brought down here, so that they stay in
                // step.
                if (BagPanelCalls* panel = BagPanel()) {
                    panel->RemoveFromStoreHouse(r.playerbackpackid());
                } else {
                    ItemData& ware = ItemData::Instance();
                    --ware.WareHouseCurNum;
                    ware.RemoveWareHouse(item);
                }
            }
            // One refresh after the loop covers all the moved items.
            if (BagPanelCalls* panel = BagPanel()) panel->RefreshItems();
            return;
        }
        case FromConstant::BACKPACK_EQUIP2BAG:
            UpdateEquipToBag(msg);
            return;
        case FromConstant::BACKPACK_BAG_TO_PETHOME: {
            if (list.empty()) return;
            for (const auto& r : list) {
                const int32_t id = r.playerbackpackid();
                BagItemPtr item = GetItemDataByBackId(id);
                if (!item) continue;
                if (BagPacksHooks::PetHomesChange) BagPacksHooks::PetHomesChange(true, id, item);
                // The pet home keeps the object: dropped here, not pooled.
                BagItemPackIndexs.Remove(id);
                // The lookup returns the item but not the bag it came from, so the id is removed
                // from the main, suit, signet and holy-equipment bags alike.
                SuitBagItemPackIndexs.Remove(id);
                SignetBagItemPackIndexs.Remove(id);
                if (Pad_HolyEquipData* holy = Pad_HolyEquipData::Instance()) holy->HolyEquipBagItems.Remove(id);
            }
            UpdatePanelBag();
            return;
        }
        case FromConstant::BACKPACK_PETHOME_TO_BAG: {
            if (list.empty()) return;
            for (const auto& r : list) {
                if (!BagPacksHooks::PetHomesChange) continue;
                // Called with false, the hook hands the item back from the pet home. A null result
                // skips the record, and without a hook no item enters the bag.
                BagItemPtr item = BagPacksHooks::PetHomesChange(false, r.playerbackpackid(), nullptr);
                if (!item) continue;
                item->ItemIndex = r.itemindex();
                item->posType = PositionType::Bag;
                // The pointer is moved into the pack, so the index and position have to be written
                // before this line.
                BagItemPackIndexs.Set(r.playerbackpackid(), std::move(item));
            }
            UpdatePanelBag();
            if (BagPanelCalls* panel = BagPanel()) panel->RefreshItems();
            return;
        }
        default:
            BackBackPart(msg);
            return;
    }
}

// Changes the store first and then informs the page that belongs to the record's location, so the
// page reads the new state.
void BagPacks::BackBackPart(const Com::Message::S_SYN_PLAYER_BACKPACK_PART& msg) {
    CORV_HOTFIX_HOOK(void, "__BagPacks__BackBackPart_S_SYN_PLAYER_BACKPACK_PART_Void__Delegate", this, msg);
    for (const auto& r : msg.pblist()) {
        const BagItemPtr* held = BagItemPackIndexs.Find(r.playerbackpackid());
        // Read before the update, since a record with count 0 releases and removes the item.
        // LocationBag still needs the id to know what was used. It is 0 when the main bag does not
        // hold the item or the item has no row.
        const int32_t itemid = held && (*held)->ItemConfig ? (*held)->ItemConfig->ITEM_ID : 0;
        // A count of 0 means the stack is gone; any other count overwrites the held one rather
        // than being added to it. A stack of 9 with a record of 4 ends at 4.
        if (r.num() != 0)
            OnBackPackChangeNumAndIndex(r);
        else
            OnBackPackDelete(r.playerbackpackid(), false);
        switch (r.location()) {
            case BAG_LOCATION_BAG: LocationBag(r, msg, itemid); break;
            case BAG_LOCATION_SUIT: LocationSuitBag(r); break;
            case BAG_LOCATION_SIGNET: LocationSignetBag(); break;
            case BAG_LOCATION_HOLYEQIUP: LocationHolyEquipBag(r); break;
            default: break;
        }
    }
}

void BagPacks::LocationBag(const PlayerBackpackPartMsg& record, const Com::Message::S_SYN_PLAYER_BACKPACK_PART& msg,
                           int32_t itemid) {
    CORV_HOTFIX_HOOK(void, "__BagPacks__LocationBag_PlayerBackpackPartMsg_S_SYN_PLAYER_BACKPACK_PART_Int32_Void__Delegate",
                     this, record, msg, itemid);
    const RoleInfo* role = PlayerManager::characterInfo;
    // An itemid of 0 means the item was not known, so no row is looked up and the automatic use
    // below cannot start.
    const T_base_item* row = itemid != 0 ? ItemRow(itemid) : nullptr;
    UpdatePanelBag();
    // Goes on to AutoUseTreatureMap only when the message reports a used item, the role has the
    // setting on, and that item is of subtype 17001. Other bag changes stop at the panel refresh.
    if (msg.from() == FromConstant::BACKPACK_USE_GOODS && role && role->AutoUseTreasureMap() && row &&
        row->SUB_TYPE == 17001)
        AutoUseTreatureMap();
}

// Only posts the event, as do the signet and holy-equipment versions below. BackBackPart has
// already applied the record to the store.
void BagPacks::LocationSuitBag(const PlayerBackpackPartMsg& record) {
    CORV_HOTFIX_HOOK(void, "__BagPacks__LocationSuitBag_PlayerBackpackPartMsg_Void__Delegate", this, record);
    PostUi(kShengZhuangBagItems);
}

void BagPacks::LocationSignetBag() {
    CORV_HOTFIX_HOOK(void, "__BagPacks__LocationSignetBag_Void__Delegate", this);
    PostUi(kShengZhuangSignetItems);
}

void BagPacks::LocationHolyEquipBag(const PlayerBackpackPartMsg& record) {
    CORV_HOTFIX_HOOK(void, "__BagPacks__LocationHolyEquipBag_PlayerBackpackPartMsg_Void__Delegate", this, record);
    PostUi(kHolyEquipBag);
}

// Moves taken-off pieces from the worn packs to the bag that fits their type. Each piece is
// entered in its bag before it leaves the worn pack, so it is held by the store throughout.
void BagPacks::UpdateEquipToBag(const Com::Message::S_SYN_PLAYER_BACKPACK_PART& msg) {
    CORV_HOTFIX_HOOK(void, "__BagPacks__UpdateEquipToBag_S_SYN_PLAYER_BACKPACK_PART_Void__Delegate", this, msg);
    if (msg.pblist().empty()) return;
    showItemList.clear();
    bool signetBack = false;
    for (const auto& r : msg.pblist()) {
        const int32_t id = r.playerbackpackid();
        // A record whose id is not worn is skipped, so a repeated record for a piece already moved
        // has no further effect.
        EquipRef item = GetItemInfoFromBody(id);
        if (!item) continue;
        item->ItemIndex = r.itemindex();
        // A piece without a config row gets type 0, which matches no branch, so it stays in its
        // worn pack.
        const int32_t type = item->ItemConfig ? item->ItemConfig->TYPE : 0;
        if (type == 6000) {
            item->posType = PositionType::Bag;
            BagItemPackIndexs.Set(id, item);
            RemoveFromEquip(id);
            // The panel is told only while it is shown. The store itself has been changed by this
            // point either way.
            if (BagPanelShown())
                if (BagPanelCalls* panel = BagPanel()) panel->OnRemoveEquipment(id);
            SetShowItem(item);
            // Refreshed after RemoveFromEquip, so that the look is built without the removed
            // piece. Suit and signet pieces do not trigger it.
            if (BagPacksHooks::RefreshMainLook) BagPacksHooks::RefreshMainLook(false);
        } else if (type == 750) {
            item->posType = PositionType::SuitBag;
            SuitBagItemPackIndexs.Set(id, item);
            RemoveSuitFromEquip(id);
        } else if (type == 11000) {
            item->posType = PositionType::SignetBag;
            SignetBagItemPackIndexs.Set(id, item);
            RemoveSignetFromEquip(id);
            // Only noted here, so several signets in one message lead to a single event after the
            // loop.
            signetBack = true;
        }
    }
    // The signet page shows the slots and the signet bag: a taken-off signet must leave the
    // one and reach the other.
    if (signetBack) PostUi(kShengZhuangSignetItems);
}

void BagPacks::OnTidyBackpack(const Com::Message::S_TIDY_BACKPACK& msg) {
    CORV_HOTFIX_HOOK(void, "__BagPacks__OnTidyBackpack_S_TIDY_BACKPACK_Void__Delegate", this, msg);
    // An empty reply changes nothing: a tidy never empties a bag, so an empty list is no sorted
    // bag to put in place of the held one.
    if (msg.backpacklist().empty()) return;
    // Only the main bag and the suit bag are tidied; a reply for another location is ignored.
    if (msg.location() == BAG_LOCATION_BAG)
        OnTidyBackPack(msg.backpacklist());
    else if (msg.location() == BAG_LOCATION_SUIT)
        OnTidySuitBackPack(msg.backpacklist());
}

// Overwrites the index and count of an item already held. It never adds one: an id found in no bag
// leaves the store as it is.
void BagPacks::OnBackPackChangeNumAndIndex(const PlayerBackpackPartMsg& record) {
    CORV_HOTFIX_HOOK(void, "__BagPacks__OnBackPackChangeNumAndIndex_PlayerBackpackPartMsg_Void__Delegate", this, record);
    for (ItemPack* pack : {&BagItemPackIndexs, &SuitBagItemPackIndexs, &SignetBagItemPackIndexs})
        if (BagItemPtr* item = pack->Find(record.playerbackpackid())) {
            (*item)->PlayerBackpackID = record.playerbackpackid();
            (*item)->ItemIndex = record.itemindex();
            (*item)->Num = record.num();
        }
    // The holy-equipment bag is one of the bags a count and place update reaches.
    if (Pad_HolyEquipData* holy = Pad_HolyEquipData::Instance())
        if (auto* entry = holy->HolyEquipBagItems.Find(record.playerbackpackid()); entry && *entry) {
            (*entry)->ItemIndex = record.itemindex();
            (*entry)->Num = record.num();
        }
}

void BagPacks::OnBackPackDelete(int32_t backPackId, bool isRemovePartnerFUTIItem) {
    CORV_HOTFIX_HOOK(void, "__BagPacks__OnBackPackDelete_Int32_Boolean_Void__Delegate", this, backPackId,
                     isRemovePartnerFUTIItem);
    for (ItemPack* pack : {&BagItemPackIndexs, &SuitBagItemPackIndexs, &SignetBagItemPackIndexs})
        if (BagItemPtr* item = pack->Find(backPackId)) {
            // The release has to come before Remove, because item points at the entry inside the
            // pack and is no longer valid once that entry is gone.
            BagItemEntity::Release(*item);
            pack->Remove(backPackId);
        }
    // The holy-equipment bag belongs to another data object, so the loop over this store's packs
    // does not reach it.
    DeleteHolyEquipBagItem(backPackId);
}

void BagPacks::DeleteHolyEquipBagItem(int32_t bagpackid) {
    CORV_HOTFIX_HOOK(void, "__BagPacks__DeleteHolyEquipBagItem_Int32_Void__Delegate", this, bagpackid);
    if (Pad_HolyEquipData* holy = Pad_HolyEquipData::Instance()) holy->DeleteHolyEquipItem(bagpackid);
}

// Looks in the main bag only; an item in the suit, signet or holy-equipment bag gives null.
BagItemPtr BagPacks::GetItemInfoFromBackPack(int32_t playerBackpackId) const {
    CORV_HOTFIX_HOOK(BagItemPtr, "__BagPacks__GetItemInfoFromBackPack_Int32_BagItem__Delegate", this, playerBackpackId);
    const BagItemPtr* item = BagItemPackIndexs.Find(playerBackpackId);
    return item ? *item : nullptr;
}

// Takes the piece off the worn pack without releasing it, unlike OnBackPackDelete. The object
// lives on in the bag, where UpdateEquipToBag has just placed it. The suit and signet versions
// follow the same rule.
void BagPacks::RemoveFromEquip(int32_t id) {
    CORV_HOTFIX_HOOK(void, "__BagPacks__RemoveFromEquip_Int32_Void__Delegate", this, id);
    EquipmentPackIndexs.Remove(id);
}

void BagPacks::RemoveSuitFromEquip(int32_t id) {
    CORV_HOTFIX_HOOK(void, "__BagPacks__RemoveSuitFromEquip_Int32_Void__Delegate", this, id);
    SuitEquipmentPackIndexs.Remove(id);
}

void BagPacks::RemoveSignetFromEquip(int32_t id) {
    CORV_HOTFIX_HOOK(void, "__BagPacks__RemoveSignetFromEquip_Int32_Void__Delegate", this, id);
    SignetEquipmentPackIndexs.Remove(id);
}

// Deletes the listed items and then runs the follow-ups of a sale. An empty list skips only the
// deletion and its two refreshes; the waiting action, the events and the hook still run.
void BagPacks::OnSynBackPackDelete(const std::vector<int32_t>& ids) {
    CORV_HOTFIX_HOOK(void, "__BagPacks__OnSynBackPackDelete_List_Void__Delegate", this, ids);
    if (!ids.empty()) {
        for (int32_t id : ids) OnBackPackDelete(id, false);
        if (BagPanelShown())
            if (BagPanelCalls* panel = BagPanel()) panel->RefreshItems();
        PostUi(kGloveUpdateData);
    }
    if (SaleItemAciton) {
        // Moved out before it runs, so that it may leave a new one.
        const std::function<void()> act = std::move(SaleItemAciton);
        // A moved-from std::function is in an unspecified state, so it is cleared explicitly. This
        // must happen before act runs, or it would wipe out a new action that act has stored.
        SaleItemAciton = nullptr;
        act();
    }
    PostUi(kSendCheckRedMsg);
    GameEvents::TriggerCheckEvent(eGameEventTypes::RefreshCurPadGoldAndItem);
    if (BagPacksHooks::ReduceDropAutoTime) BagPacksHooks::ReduceDropAutoTime();
    PostUi(kUpdateSale);
}

// Takes both the number of open cells and the remaining time from the server, whereas
// OnOpenBackPackGrid looks the time up in the table.
void BagPacks::OnGetBackPackOpenCellTime(int32_t size, int32_t time) {
    CORV_HOTFIX_HOOK(void, "__BagPacks__OnGetBackPackOpenCellTime_Int32_Int32_Void__Delegate", this, size, time);
    bagOpenCount(size);
    BackPackOpenTime = float(time);
}

void BagPacks::OnOpenBackPackGrid(int32_t num) {
    CORV_HOTFIX_HOOK(void, "__BagPacks__OnOpenBackPackGrid_Int32_Void__Delegate", this, num);
    // The difference has to be taken before the new count is stored, or it would always be 0. With
    // 40 cells open and num 45 the change is 5.
    bagOpenChange = num - bagOpenCount();
    bagOpenCount(num);
    BeginOpenBackPackTime(num);
    PostUi(kRefreshBoxCnt);
}

// Sets the waiting time for the cell after the last open one. With 45 open, row 46 is read; a TIME
// of 300 gives 300, while a TIME of 0, a missing row or an unloaded table gives kNoCountdown.
void BagPacks::BeginOpenBackPackTime(int32_t num) {
    CORV_HOTFIX_HOOK(void, "__BagPacks__BeginOpenBackPackTime_Int32_Void__Delegate", this, num);
    const auto* cells = LoadConfigManager::BagOpenContainer;
    const T_base_bag_open* row = cells ? cells->dict.Get(config::DecKey(num + 1)) : nullptr;
    BackPackOpenTime = row && row->TIME >= 1 ? float(row->TIME) : kNoCountdown;
}

// Leaves the store untouched and only posts the event.
void BagPacks::UpdateBossItem() {
    CORV_HOTFIX_HOOK(void, "__BagPacks__UpdateBossItem_Void__Delegate", this);
    PostUi(kBossInitData);
}
