// Worn equipment: the full list, put-on answers, the refresh, the signets' five-element sums,
// the expiry check and the equipment offers of the new-item notice.
#include <string>
#include <string_view>
#include <vector>

#include "common/CorvEventFrame/PostUi.h"
#include "common/NumberFormat.h"
#include "common/TimerManager.h"
#include "config/LoadConfigManager.h"
#include "config/TableReader.h"
#include "config/tables/T_base_item.h"
#include "engine/Log.h"
#include "features/bag/BagPacks.h"
#include "features/equip/CServicesEquipment.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "protocol/proto/equip.pb.h"
#include "ui/UIToolTipManager.h"
#include "world/entity/PlayerManager.h"

namespace {

constexpr uint16_t kUpdateFuyinBoss = 39665;          // PadCopyGuideEvents.UpdateFuyinBoss
constexpr uint16_t kOnPutOnEquipment = 40361;         // PadShengZhuangEvents.OnPutOnEquipment
constexpr uint16_t kOnPutOnSignetEquipment = 40362;   // PadShengZhuangEvents.OnPutOnSignetEquipment
constexpr int32_t kHighSlot = 70;
constexpr int32_t kHighSlotMenu = 125;

const T_base_item* ItemRow(int32_t itemId) { return LoadConfigManager::GetItemBaseConfig(config::DecKey(itemId)); }

void LogPetModel(const T_base_item& row) {
    if (row.SUB_TYPE == 1801) engine::LogInfo("Pet Model ID Is  " + std::to_string(row.STYLE));
}

// Gives PutOn a readable kind for its error message. The return after the switch covers a value
// outside the listed ones.
const char* KindName(const BagItem& item) {
    switch (item.type()) {
        case BagItemType::NONE_BAG_TYPE: return "NoneBagItem";
        case BagItemType::Generic: return "GenericItem";
        case BagItemType::Equement: return "EquipmentItem";
        case BagItemType::Skill: return "SkillItem";
        case BagItemType::Book: return "BoolSkillItem";
        case BagItemType::Fashion: return "FashionBagItem";
    }
    return "BagItem";
}

void PostItemSlot(uint16_t id, const BagItemPtr& item, int32_t slot) {
    PostUi(id, item, slot);
}

// The record copy of a worn item; the main body also takes the colour change and the pairs.
BagPacks::EquipRef WornCopy(const Com::Message::PlayerBackpackMsg& r, const T_base_item& row, bool mainBody) {
    auto item = std::dynamic_pointer_cast<EquipmentItem>(BagItem::Create(BagItemType::Equement, r.itemid()));
    BagPacks::CopyRecord(*item, r, mainBody ? BagPacks::RecordCopy::MainBody : BagPacks::RecordCopy::SuitOrSignet);
    // Keeps the address of the row, not a copy, so the row passed in must outlive the item.
    item->ItemConfig = &row;
    item->posType = PositionType::Body;
    return item;
}

}  // namespace

// Overwrites the item's fields from a server record; kind decides how far the copy goes. Fields
// that a kind leaves out keep the value the item had before, which matters when an existing item
// is filled again.
void BagPacks::CopyRecord(BagItem& item, const Com::Message::PlayerBackpackMsg& r, RecordCopy kind) {
    CORV_HOTFIX_HOOK(void, "__BagPacks__CopyRecord_BagItem_Object_Object_Void__Delegate", nullptr, &item, &r, kind);
    item.PlayerBackpackID = r.playerbackpackid();
    item.PlayerID = r.playerid();
    item.PetId = r.newpetid();
    item.ItemId = r.itemid();
    item.ItemIndex = r.itemindex();
    item.Num = r.num();
    item.IsBinding = r.isbinding();
    item.StrongLevel = r.stronglevel();
    item.AscriptionId = r.ascriptionid();
    item.enchantLevel = r.enchantlevel();
    item.PetChangeJoblevel = r.petchangejoblevel();
    item.AvoidTime = r.avoidtime();
    item.PartnerName = r.partnername();
    item.Star = r.star();
    item.QualificLevel = r.zizhilevel();
    item.PartnerLevel = r.partnerlevel();
    item.PartnerExp = uint32_t(r.partnerexp());
    item.futiPos = r.futipos();
    item.PartnerFightStatus = r.partnerfightstatus();
    item.PartnerReliveTime = r.partnerrelievetime();
    item.Tizhen = r.tizhen();
    item.addExp = r.addexp();
    item.PartnerSkill.assign(r.partnerskill().begin(), r.partnerskill().end());
    // Suit and signet items stop here, so their HuanCaiId and attribute pairs are not touched.
    if (kind == RecordCopy::SuitOrSignet) return;
    item.HuanCaiId = r.huancaiid();
    // Clears the target first, so copying into the same item twice does not double its pairs.
    auto pairs = [](std::vector<IntintMapMsg>& to, const auto& from) {
        to.clear();
        for (const auto& p : from) to.push_back(IntintMapMsg{p.key(), p.value()});
    };
    // Another player's item shows the G attributes its owner is offered, not those it has.
    pairs(item.gHuaProMsg, kind == RecordCopy::OtherPlayer ? r.ghuapremsg() : r.ghuapromsg());
    // The main body keeps both lists: the attributes it has, taken just above, and the offered
    // ones here.
    if (kind == RecordCopy::MainBody) pairs(item.gHuaProPreMsg, r.ghuapremsg());
    pairs(item.addProMapMsg, r.addpromapmsg());
}

// Takes the list as the complete state: all three worn packs are emptied before they are filled,
// so an item missing from the list is no longer worn on the client.
void BagPacks::OnEquipmentGetList(const Com::Message::S_EQUIPMENT_GET_LIST& msg) {
    CORV_HOTFIX_HOOK(void, "__BagPacks__OnEquipmentGetList_S_EQUIPMENT_GET_LIST_Void__Delegate", this, msg);
    ReleaseAllWorn(EquipmentPackIndexs);
    ReleaseAllWorn(SuitEquipmentPackIndexs);
    ReleaseAllWorn(SignetEquipmentPackIndexs);
    GetEquipmentData(msg.backpacklist());
    const common::Action check = common::Action::Bind<&BagPacks::CheckIsDue>(this);
    // The list can arrive more than once; the test keeps a second expiry loop from being started
    // beside the first.
    if (!TimerManager::Main().hasTimer(check)) TimerManager::Main().doLoop(1000, 0, check);
}

template <class Pack>
void BagPacks::ReleaseAllWorn(Pack& pack) {
    // Each item is released while the pack still refers to it, and only then is the pack cleared.
    // Items replaced one by one in SetEquipmentPackIndex do not take this path.
    for (auto& [id, item] : pack) BagItemEntity::Release(item);
    pack.Clear();
}

// The packs must be filled before the five-element sums are taken, because GetAllEqpFiveAtt reads
// the signet pack.
void BagPacks::GetEquipmentData(const RecordList& list) {
    CORV_HOTFIX_HOOK(void, "__BagPacks__GetEquipmentData_IList_Void__Delegate", this, list);
    SetEquipmentPackIndex(list);
    GetAllEqpFiveAtt();
    _haveLoadEquip = true;
    const RoleInfo* role = PlayerManager::characterInfo;
    // Item 5011 is offered when less than 3600 of offline time is left, the role's level is high
    // enough and no Item_5010 is held. A negative LEVEL means no level limit.
    if (role && role->OfflineTime < 3600) {
        const T_base_item* row = ItemRow(5011);
        if (row && (row->LEVEL < 0 || int64_t(role->level_()) >= row->LEVEL) && GetItemCount(ItemConstant::Item_5010) < 1) {
            // This item is built only for the notice and is put into no pack.
            BagItemPtr hint = BagItem::Create(BagItemType::Generic, 5011);
            hint->ItemConfig = row;
            hint->IsKeep = true;
            ShowSingleItemRightDownTip(hint);
        }
    }
    CheckHighQuialty();
}

// Sorts each record by the TYPE of its row: 750 goes to the suit pack, 11000 to the signet pack
// and everything else to the main body. Records without a row are skipped. The main look is
// refreshed once after the loop, not for each record, and not at all for an empty list.
void BagPacks::SetEquipmentPackIndex(const RecordList& list) {
    CORV_HOTFIX_HOOK(void, "__BagPacks__SetEquipmentPackIndex_IList_Void__Delegate", this, list);
    if (list.empty()) return;
    for (const auto& r : list) {
        const T_base_item* row = ItemRow(r.itemid());
        if (!row) continue;
        LogPetModel(*row);
        if (row->TYPE == 750)
            SetSuitEquipmentPackIndex(r, *row);
        else if (row->TYPE == 11000)
            SetSignetEquipmentPackIndex(r, *row);
        else
            SetEquipmentPackIndex(r, *row);
    }
    UpdateEquipmentOnBody(0, true);
    if (BagPacksHooks::RefreshMainLook) BagPacksHooks::RefreshMainLook(false);
}

// A replaced worn item is not pooled: a cell or tip may still show it, and the shared
// ownership keeps it alive until they let go.
void BagPacks::SetEquipmentPackIndex(const Com::Message::PlayerBackpackMsg& record, const T_base_item& row) {
    CORV_HOTFIX_HOOK(void, "__BagPacks__SetEquipmentPackIndex_Object_Object_Void__Delegate", this, &record, &row);
    EquipmentPackIndexs.Set(record.playerbackpackid(), WornCopy(record, row, true));
}

void BagPacks::SetSuitEquipmentPackIndex(const Com::Message::PlayerBackpackMsg& record, const T_base_item& row) {
    CORV_HOTFIX_HOOK(void, "__BagPacks__SetSuitEquipmentPackIndex_Object_Object_Void__Delegate", this, &record, &row);
    SuitEquipmentPackIndexs.Set(record.playerbackpackid(), WornCopy(record, row, false));
}

// Does not update the five-element sums; the caller has to run GetAllEqpFiveAtt after its last
// signet.
void BagPacks::SetSignetEquipmentPackIndex(const Com::Message::PlayerBackpackMsg& record, const T_base_item& row) {
    CORV_HOTFIX_HOOK(void, "__BagPacks__SetSignetEquipmentPackIndex_Object_Object_Void__Delegate", this, &record, &row);
    SignetEquipmentPackIndexs.Set(record.playerbackpackid(), WornCopy(record, row, false));
}

// The type picks the pair of packs: 0 for the main body, 1 for suits, 2 for signets. Other values
// are ignored.
void BagPacks::OnEquipmentPutOn(int32_t bagId, int32_t replacedId, int32_t slot, int32_t type) {
    CORV_HOTFIX_HOOK(void, "__BagPacks__OnEquipmentPutOn_Int32_Int32_Int32_Int32_Void__Delegate", this, bagId, replacedId,
                     slot, type);
    switch (type) {
        case 0: PutOnBagEqp(bagId, replacedId, slot); break;
        case 1: PutOnSuitBagEqp(bagId, replacedId, slot); break;
        case 2: PutOnSignetBagEqp(bagId, replacedId, slot); break;
        default: break;
    }
}

// Moves the item object itself from a bag pack to a worn pack and sends the replaced one the other
// way; nothing is created or copied. On false both packs are unchanged and moved is not written,
// so callers must check the result before using it.
bool BagPacks::PutOn(ItemPack& source, EquipPack& target, int32_t bagId, int32_t replacedId, int32_t slot,
                     PositionType backType, BagItemPtr* moved) {
    CORV_HOTFIX_HOOK(bool, "__BagPacks__PutOn_Dictionary_Dictionary_Int32_Int32_Int32_Object_BagItem_Boolean__Delegate",
                     this, source, target, bagId, replacedId, slot, backType, moved);
    const BagItemPtr* held = source.Find(bagId);
    if (!held) return false;
    // Takes a reference of its own before the removal below, since held points into the source
    // pack and must not be used after that.
    auto item = std::dynamic_pointer_cast<EquipmentItem>(*held);
    if (!item) {
        engine::LogError(std::string("type : ") + KindName(**held) + "itemid：" + std::to_string((*held)->ItemId) +
                         "  this item may config error!!!");
        return false;
    }
    // The bag cell has to be read before ItemIndex is overwritten with the slot. If item 501 from
    // cell 12 replaces item 300 in slot 3, 501 gets index 3 and 300 goes back with index 12.
    const int32_t cell = item->ItemIndex;
    source.Remove(bagId);
    item->posType = PositionType::Body;
    item->ItemIndex = slot;
    target.Set(bagId, item);
    // A replacedId of 0 means the slot was empty. An id that is not in the worn pack is passed
    // over, and the new item stays worn.
    if (replacedId != 0)
        if (EquipRef* worn = target.Find(replacedId)) {
            // Again a copy of the reference first: worn points into the target pack, and the next
            // line removes that entry.
            EquipRef back = *worn;
            target.Remove(replacedId);
            back->ItemIndex = cell;
            back->posType = backType;
            source.Set(replacedId, std::move(back));
        }
    *moved = item;
    return true;
}

void BagPacks::PutOnBagEqp(int32_t bagId, int32_t replacedId, int32_t slot) {
    CORV_HOTFIX_HOOK(void, "__BagPacks__PutOnBagEqp_Int32_Int32_Int32_Void__Delegate", this, bagId, replacedId, slot);
    BagItemPtr item;
    if (!PutOn(BagItemPackIndexs, EquipmentPackIndexs, bagId, replacedId, slot, PositionType::Bag, &item)) return;
    if (item->ItemConfig) LogPetModel(*item->ItemConfig);
    // The main body tells an open bag panel directly, while suits and signets post an event
    // instead.
    if (BagPanelShown())
        if (BagPanelCalls* panel = BagPanel()) panel->OnPutOnEquipment(item, slot);
    if (BagPacksHooks::RefreshMainLook) BagPacksHooks::RefreshMainLook(true);
    // Only slots from 70 up go on to the menu check. The item is already worn by then, so the rest
    // can only show a message and undoes nothing.
    if (slot < kHighSlot) return;
    if (!BagPacksHooks::IsMenuAuthorityOpened) return;
    const std::string closed = BagPacksHooks::IsMenuAuthorityOpened(kHighSlotMenu);
    // The hook answers "-1" when there is nothing to report; any other text is shown to the player
    // as it is.
    if (closed == "-1") return;
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(closed, PopTipMsgType::SYSMSG_TYPE_MIDMSG, TipType::TYPE_NONE, 0);
}

void BagPacks::PutOnSuitBagEqp(int32_t bagId, int32_t replacedId, int32_t slot) {
    CORV_HOTFIX_HOOK(void, "__BagPacks__PutOnSuitBagEqp_Int32_Int32_Int32_Void__Delegate", this, bagId, replacedId, slot);
    BagItemPtr item;
    if (!PutOn(SuitBagItemPackIndexs, SuitEquipmentPackIndexs, bagId, replacedId, slot, PositionType::SuitBag, &item))
        return;
    PostItemSlot(kOnPutOnEquipment, item, slot);
}

void BagPacks::PutOnSignetBagEqp(int32_t bagId, int32_t replacedId, int32_t slot) {
    CORV_HOTFIX_HOOK(void, "__BagPacks__PutOnSignetBagEqp_Int32_Int32_Int32_Void__Delegate", this, bagId, replacedId,
                     slot);
    BagItemPtr item;
    if (!PutOn(SignetBagItemPackIndexs, SignetEquipmentPackIndexs, bagId, replacedId, slot, PositionType::SignetBag,
               &item))
        return;
    // The sums are rebuilt before the put-on event is posted, so its listeners already read totals
    // that include the new signet.
    GetAllEqpFiveAtt();
    PostItemSlot(kOnPutOnSignetEquipment, item, slot);
}

// Adds or replaces the listed items and removes none. Unlike the full list, it does not sort by
// TYPE: every record goes into the main body pack.
void BagPacks::OnSynPlayerEquip(const RecordList& list) {
    CORV_HOTFIX_HOOK(void, "__BagPacks__OnSynPlayerEquip_IList_Void__Delegate", this, list);
    if (list.empty()) return;
    for (const auto& r : list) {
        const T_base_item* row = ItemRow(r.itemid());
        if (!row) continue;
        LogPetModel(*row);
        SetEquipmentPackIndex(r, *row);
        if (BagPanelShown())
            if (BagPanelCalls* panel = BagPanel()) panel->RefreshItems();
    }
}

void BagPacks::UpdateEquipmentOnBody(int32_t bagId, bool isPetOrBabyOn) {
    CORV_HOTFIX_HOOK(void, "__BagPacks__UpdateEquipmentOnBody_Int32_Boolean_Void__Delegate", this, bagId, isPetOrBabyOn);
    if (bagId != 0) return;
    for (const int32_t id : EquipmentPackIndexs.Keys()) UpdateEquipmentOnBody(id, isPetOrBabyOn);
}

// Rebuilds the sums from all worn signets. EFFECT_VALUE2 holds pieces of key and value:
// "1,20;3,15;1,5" gives 25 for key 1 and 15 for key 3. The result refers to the member map, so the
// next call changes what an earlier caller still holds.
const BagPacks::FiveAttMap& BagPacks::GetAllEqpFiveAtt() {
    CORV_HOTFIX_HOOK(const FiveAttMap&, "__BagPacks__GetAllEqpFiveAtt_Dictionary__Delegate", this);
    // Without this, each call would add the same signets on top of the old sums.
    EqpFiveAttDic.Clear();
    for (const auto& [id, signet] : SignetEquipmentPackIndexs) {
        // Falls back to a lookup by item id when the signet carries no row.
        const T_base_item* row = signet->ItemConfig ? signet->ItemConfig : ItemRow(signet->ItemId);
        if (!row || row->EFFECT_VALUE2.empty()) continue;
        std::string_view text = row->EFFECT_VALUE2;
        while (!text.empty()) {
            const size_t end = text.find(';');
            const std::string_view part = text.substr(0, end);
            // The last piece has no semicolon after it, so the text is set empty to end the loop.
            // A semicolon at the very end leaves empty text too and adds no extra piece.
            text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
            const size_t comma = part.find(',');
            if (comma == std::string_view::npos) {
                // A piece without an attribute value is a configuration slip: nothing to add.
                if (!part.empty()) engine::LogWarningF("signet {}: five-element piece \"{}\" has no value, skipped", row->ITEM_ID, part);
                continue;
            }
            const std::string_view value = part.substr(comma + 1);
            const int32_t key = common::NumberFormat::ParseInt32(part.substr(0, comma)).value_or(0);
            // Only the text up to the next comma is the value, so "2,30,7" adds 30 to key 2 and
            // the 7 is ignored. Text that does not parse counts as 0.
            const int32_t add = common::NumberFormat::ParseInt32(value.substr(0, value.find(','))).value_or(0);
            EqpFiveAttDic.GetOrAdd(key) += add;
        }
    }
    // Posted on every call, even when no signet is worn or the sums are the same as before.
    PostUi(kUpdateFuyinBoss);
    return EqpFiveAttDic;
}

// Runs from the timer started in OnEquipmentGetList and looks at the main body pack only. It
// removes nothing itself, so an expired item is reported again on each run until it leaves the
// pack.
void BagPacks::CheckIsDue() {
    CORV_HOTFIX_HOOK(void, "__BagPacks__CheckIsDue_Void__Delegate", this);
    dueList.clear();
    // AvoidTime is compared in whole seconds. At 5999 milliseconds now is 5, so an item with
    // AvoidTime 5 is not yet due; at 6000 it is. An AvoidTime of 0 or less means the item does not
    // expire.
    const int64_t now = TimerManager::Main().GetServerMilliseconds() / 1000;
    for (const auto& [id, item] : EquipmentPackIndexs)
        if (item->AvoidTime > 0 && int64_t(item->AvoidTime) < now) dueList.push_back(id);
    if (!dueList.empty()) CServicesEquipment::SendEquipmentDue(dueList);
}

// Moves nothing: it only logs an error for each expired id that is not in the bag when the answer
// is handled.
void BagPacks::OnEquipmentDue(const std::vector<int32_t>& ids) const {
    CORV_HOTFIX_HOOK(void, "__BagPacks__OnEquipmentDue_List_Void__Delegate", this, ids);
    for (int32_t id : ids)
        if (!BagItemPackIndexs.ContainsKey(id)) engine::LogError("背包中不包含该物品");
}

// Takes the item itself instead of an id, so it can show one that is in no pack, such as the
// offline-time hint. The previous notice list is dropped.
void BagPacks::ShowSingleItemRightDownTip(BagItemPtr item) {
    CORV_HOTFIX_HOOK(void, "__BagPacks__ShowSingleItemRightDownTip_BagItem_Void__Delegate", this, item);
    showItemList.clear();
    showItemList.push_back(std::move(item));
    ShowNoticeList();
}

// Looks through the main body, suit and signet packs in that order and returns the first match, or
// null when the id is not worn.
BagPacks::EquipRef BagPacks::GetItemInfoFromBody(int32_t bagId) const {
    CORV_HOTFIX_HOOK(BagPacks::EquipRef, "__BagPacks__GetItemInfoFromBody_Int32_EquipmentItem__Delegate", this, bagId);
    for (const EquipPack* pack : {&EquipmentPackIndexs, &SuitEquipmentPackIndexs, &SignetEquipmentPackIndexs})
        if (const EquipRef* item = pack->Find(bagId)) return *item;
    return nullptr;
}

// Keeps the better offer for each SUB_TYPE in the notice list. It only changes the list; showing
// it is left to the caller.
void BagPacks::AddEquipToShowEquipList(BagItemPtr item) {
    CORV_HOTFIX_HOOK(void, "__BagPacks__AddEquipToShowEquipList_BagItem_Void__Delegate", this, item);
    if (!item || !item->ItemConfig) return;
    // SUB_TYPE and score are read up front because item is empty once it has been moved into the
    // list.
    const int32_t subType = item->ItemConfig->SUB_TYPE;
    const int32_t score = item->GetBaseEquipScore();
    bool sameSubType = false;
    for (BagItemPtr& entry : showItemList) {
        if (!entry || !entry->ItemConfig || entry->ItemConfig->SUB_TYPE != subType) continue;
        sameSubType = true;
        // Only a strictly higher score replaces an entry: against an entry of 120, a new item of
        // 150 takes its place, while one of 120 or 90 does not.
        if (entry->GetBaseEquipScore() < score) {
            entry = std::move(item);
            return;
        }
    }
    // An item that did not beat the entry of its SUB_TYPE is dropped here; only a SUB_TYPE not yet
    // in the list adds a new entry.
    if (!sameSubType) showItemList.push_back(std::move(item));
}
