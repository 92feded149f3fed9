/*
 * Creates, fills, copies, scores and recycles item records. Create picks the Allocate of a kind,
 * which takes an object from the pool or makes one and then runs Init to link it to its name and
 * table row; Release puts it back under its item id. Scoring turns attributes into "key,value"
 * texts for one shared helper and asks other layers for body position data through the callables
 * in ItemLinks, testing each before the call. The pool, the fashion allocator and ItemLinks are
 * process-wide and used without a lock, so callers must not run this code on several threads at
 * once.
 */
#include "items/BagItem.h"

#include <optional>
#include <string>
#include <string_view>

#include "common/GameTexts.h"
#include "common/NumberFormat.h"
#include "common/UtilityTools.h"
#include "config/LoadConfigManager.h"
#include "config/LoadConfigTables.h"
#include "config/TableReader.h"
#include "config/tables/T_base_enchant_pro.h"
#include "config/tables/T_base_fashion.h"
#include "config/tables/T_base_fashion_uplevel.h"
#include "config/tables/T_base_fighter_property.h"
#include "config/tables/T_base_fushu_uplevel.h"
#include "config/tables/T_base_huancai.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_pet_changejob.h"
#include "engine/Log.h"
#include "hotfix/Hook.h"
#include "items/ItemLinks.h"
#include "protocol/proto/equip_slot_records.pb.h"
#include "protocol/proto/fashion.pb.h"

namespace {

// Reuse starts once the pool holds this many entries: then a take for an id with nothing pooled
// hands out an object of another id instead of making one.
constexpr size_t kReuseThreshold = 10;

// Item id -> the one released object held for it (null: an entry emptied by a release of a
// plain record). Insertion ordered, so the reuse scan is deterministic. Never destroyed: objects
// that release their items into it may themselves be statics torn down after it at exit.
common::OrderedMap<int32_t, BagItemPtr>& Pool() {
    static auto* pool = new common::OrderedMap<int32_t, BagItemPtr>();
    return *pool;
}

// Someone besides the pool still holds it (a cell or a tip shows it): handing it out would
// rewrite what they show, so the pool lets go of it instead.
bool HeldElsewhere(const BagItemPtr& item) { return item && item.use_count() > 1; }

// The source of rates that Score hands to GetEquipScore. A missing table or row gives nullopt
// silently, while a rate that does not parse is logged first; the scorer sees the same nullopt in
// both cases.
std::optional<float> BattleRate(std::string_view key) {
    const auto* table = LoadConfigManager::FighterPropertyContainer;
    const T_base_fighter_property* row = table ? table->dict.Get(std::string(key)) : nullptr;
    if (!row) return std::nullopt;
    auto rate = common::NumberFormat::ParseFloat(row->BATTLE_RATE);
    if (!rate) engine::LogErrorF("fighter property {}: BATTLE_RATE \"{}\" is not a number; counts 0", key, row->BATTLE_RATE);
    return rate;
}

// The attribute score of a "key,value;key,value|..." text at rate 1.
int32_t Score(std::string_view pro) { return UtilityTools::GetEquipScore(pro, 1.0f, BattleRate); }
// Writes the pair in the text form of the tables so that both take the same route: key 3 with
// value 250 becomes "3,250".
int32_t Score(int32_t key, int32_t value) { return Score(std::to_string(key) + "," + std::to_string(value)); }

// Scores each pair by itself and adds the results. A value of 0 is passed over without a lookup,
// and an empty list gives 0.
int32_t ScorePairs(const std::vector<IntintMapMsg>& pairs) {
    int32_t sum = 0;
    for (const IntintMapMsg& p : pairs)
        if (p.Value != 0) sum += Score(p.Key, p.Value);
    return sum;
}

}  // namespace

BagItem::BagItem() = default;
// The base is built fresh, so the copy is not tied to the owners of the source: its weak_from_this
// stays empty until a shared_ptr owns the copy itself.
BagItem::BagItem(const BagItem& o) : std::enable_shared_from_this<BagItem>() { *this = o; }
// The Clone methods reach this through the copy constructor. A field added to BagItem must be
// added here too, or clones keep its default value; decide at the same time whether ClearBagItem
// has to reset it. The kind is not copied, since type() follows the class of the target.
BagItem& BagItem::operator=(const BagItem& o) {
    if (this == &o) return *this;
    // Only the pointer is copied: both records read the same table row, which neither owns.
    ItemConfig = o.ItemConfig;
    PlayerBackpackID = o.PlayerBackpackID;
    PlayerID = o.PlayerID;
    ItemId = o.ItemId;
    ItemName = o.ItemName;
    ItemIndex = o.ItemIndex;
    Num = o.Num;
    IsBinding = o.IsBinding;
    StrongLevel = o.StrongLevel;
    // The attribute lists are copied, not shared: a tip's or the warehouse's copy must not change
    // when the bag edits its own item in place (no caller relies on seeing that).
    BesetMsg = o.BesetMsg;
    xilianProMsg = o.xilianProMsg;
    xilianProPreMsg = o.xilianProPreMsg;
    gHuaProMsg = o.gHuaProMsg;
    gHuaProPreMsg = o.gHuaProPreMsg;
    addProMapMsg = o.addProMapMsg;
    HuanCaiId = o.HuanCaiId;
    AscriptionId = o.AscriptionId;
    enchantLevel = o.enchantLevel;
    PetChangeJoblevel = o.PetChangeJoblevel;
    AvoidTime = o.AvoidTime;
    PartnerName = o.PartnerName;
    Star = o.Star;
    QualificLevel = o.QualificLevel;
    PartnerLevel = o.PartnerLevel;
    PartnerExp = o.PartnerExp;
    PartnerSkill = o.PartnerSkill;
    futiPos = o.futiPos;
    PartnerFightStatus = o.PartnerFightStatus;
    PartnerReliveTime = o.PartnerReliveTime;
    Tizhen = o.Tizhen;
    addExp = o.addExp;
    TitleTime = o.TitleTime;
    EquipScore = o.EquipScore;
    UseNum = o.UseNum;
    RankIndex = o.RankIndex;
    ComposeId = o.ComposeId;
    IsNextLvEqp = o.IsNextLvEqp;
    IsKeep = o.IsKeep;
    // The message is const and shared, so it lives as long as either record holds it. New fashion
    // data means assigning another pointer, which leaves the other record as it was.
    fashionData = o.fashionData;
    fashionConfig = o.fashionConfig;
    PetId = o.PetId;
    posType = o.posType;
    bagType = o.bagType;
    UseMapid = o.UseMapid;
    UsePosX = o.UsePosX;
    UsePosY = o.UsePosY;
    // If the source has not built its index yet, this copies null and each record later builds its
    // own.
    _petChangeJob = o._petChangeJob;  // the index is shared with the source
    return *this;
}
BagItem::~BagItem() = default;

BagItemPtr BagItem::Create(BagItemType kind, int32_t itemId) {
    CORV_HOTFIX_HOOK(BagItemPtr, "__BagItem__Create_BagItemType_Int32_BagItem__Delegate", nullptr, kind, itemId);
    switch (kind) {
        case BagItemType::NONE_BAG_TYPE: return NoneBagItem::Allocate(itemId);
        case BagItemType::Equement: return EquipmentItem::Allocate(itemId);
        case BagItemType::Skill: return SkillItem::Allocate(itemId);
        case BagItemType::Book: return BoolSkillItem::Allocate(itemId);
        case BagItemType::Fashion:
            if (BagItemKinds::Allocator allocate = BagItemKinds::Find(BagItemType::Fashion)) return allocate(itemId);
            engine::LogErrorF("item {}: the fashion kind is not registered; a generic item stands in", itemId);
            return GenericItem::Allocate(itemId);
        default: return GenericItem::Allocate(itemId);
    }
}

BagItemPtr BagItem::Create(int32_t kind, int32_t itemId) {
    CORV_HOTFIX_HOOK(BagItemPtr, "__BagItem__Create_Int32_Int32_BagItem__Delegate", nullptr, kind, itemId);
    // The enum has int32_t as its fixed underlying type, so the cast is defined for any number: 9
    // matches no case and ends in the default branch.
    return Create(static_cast<BagItemType>(kind), itemId);
}

BagItemPtr BagItem::Share(const BagItem* item) {
    CORV_HOTFIX_HOOK(BagItemPtr, "__BagItem__Share_BagItem_BagItem__Delegate", nullptr, item);
    if (!item) return nullptr;
    // The lock succeeds only while some shared_ptr owns the item. The result then shares that
    // ownership, and with const cast away a change made through it shows for all holders.
    // Otherwise Clone, being virtual, makes a copy that keeps the kind.
    if (auto shared = std::const_pointer_cast<BagItem>(item->weak_from_this().lock())) return shared;
    return item->Clone();
}

BagItemPtr BagItem::Clone() const {
    CORV_HOTFIX_HOOK(BagItemPtr, "__BagItem__Clone_BagItem__Delegate", this);
    return std::make_shared<BagItem>(*this);
}

// Sets only the id, name and table row; count, attributes and the rest stay as they are. Id 0, a
// skill item or an id without a row changes nothing, so a new object then keeps ItemId 0 and a
// null ItemConfig.
void BagItem::Init(int32_t itemId) {
    CORV_HOTFIX_HOOK(void, "__BagItem__Init_Int32_Void__Delegate", this, itemId);
    if (itemId == 0) return;
    switch (type()) {
        case BagItemType::Generic:
        case BagItemType::Equement:
        case BagItemType::NONE_BAG_TYPE:
        case BagItemType::Fashion:
        case BagItemType::Book: break;
        default: return;  // a skill item is never filled from the item table
    }
    const std::string key = config::DecKey(itemId);
    // Checked before any field is written, so an unknown id leaves no half-filled record.
    if (!LoadConfigManager::GetItemBaseConfig(key)) {
        engine::LogError("物品配置表不包含" + key);
        return;
    }
    ItemId = itemId;
    ItemName = common::GameTexts::Language("ItemName", key);
    // Has to run between setting ItemId and fetching the row. For id 1 the name above is looked up
    // under 1, while ItemId and the row below belong to 142101.
    SetSpecialItem(itemId);
    ItemConfig = LoadConfigManager::GetItemBaseConfig(config::DecKey(ItemId));
}

void BagItem::SetBagitem(int32_t id, int32_t cnt) {
    CORV_HOTFIX_HOOK(void, "__BagItem__SetBagitem_Int32_Int32_Void__Delegate", this, id, cnt);
    Init(id);
    // Set even when Init returned early, so a count does not prove that the item has a row.
    Num = cnt;
}

// Rewrites ItemId alone. A caller outside Init has to fetch ItemConfig again if the two are to
// match.
void BagItem::SetSpecialItem(int32_t itemId) {
    CORV_HOTFIX_HOOK(void, "__BagItem__SetSpecialItem_Int32_Void__Delegate", this, itemId);
    switch (itemId) {
        case 1: ItemId = 142101; break;
        case 2: ItemId = 142103; break;
        case 8: ItemId = 142108; break;
        default: break;
    }
}

BagItemPtr BagItem::CloneBagItem() const {
    CORV_HOTFIX_HOOK(BagItemPtr, "__BagItem__CloneBagItem_BagItem__Delegate", this);
    // The copy is a GenericItem whatever the source was, so its type() may differ. Name, attribute
    // lists and levels keep their defaults, and its base score counts only the row's PRO.
    auto copy = std::make_shared<GenericItem>();
    copy->ItemId = ItemId;
    copy->Num = Num;
    copy->ItemConfig = ItemConfig;
    copy->PetId = PetId;
    copy->PlayerBackpackID = PlayerBackpackID;
    return copy;
}

BagItemPtr BagItem::CloneNextBagItem() const {
    CORV_HOTFIX_HOOK(BagItemPtr, "__BagItem__CloneNextBagItem_BagItem__Delegate", this);
    BagItemPtr copy = CloneBagItem();
    // The flag matters only in the body part of CollcetEquipScore. The backpack id was copied too,
    // so GetTotalEquipScore treats the copy as worn whenever the source is.
    copy->IsNextLvEqp = true;
    return copy;
}

int32_t BagItem::GetBaseItemTempTpid() const {
    CORV_HOTFIX_HOOK(int32_t, "__BagItem__GetBaseItemTempTpid_Int32__Delegate", this);
    if (!ItemConfig) return 0;
    // Of the three types that share template 3, GetEqpPosBySubType sends 750 and 11000 to the suit
    // positions and 6000 to the ordinary ones.
    switch (ItemConfig->TYPE) {
        case 6000:
        case 750:
        case 11000: return 3;
        case 6200: return 2;
        case 8100: return 6;
        default: return 1;
    }
}

int32_t BagItem::GetEqpPosBySubType(const T_base_item* config) {
    CORV_HOTFIX_HOOK(int32_t, "__BagItem__GetEqpPosBySubType_Object_Int32__Delegate", nullptr, config);
    if (!config) return 0;
    const ItemLinks& links = ItemLinks::Get();
    const bool suit = config->TYPE == 750 || config->TYPE == 11000;
    const auto& pos = suit ? links.suitEquipSvrPos : links.equipSvrPos;
    // A callable that is not set gives 0, just as a null row does, so 0 does not tell the cases
    // apart.
    return pos ? pos(config->SUB_TYPE) : 0;
}

// Works out one of two separate sums, which GetTotalEquipScore adds together. Table rows that are
// not found add nothing.
int32_t BagItem::CollcetEquipScore(bool isFromBody, bool baseAtt) {
    CORV_HOTFIX_HOOK(int32_t, "__BagItem__CollcetEquipScore_Boolean_Boolean_Int32__Delegate", this, isFromBody, baseAtt);
    if (!ItemConfig) {
        engine::LogError("装备配置表为空!");
        return -1;
    }
    const int32_t pos = GetEqpPosBySubType(ItemConfig);
    const ItemLinks& links = ItemLinks::Get();
    Com::Message::playerPosInfoMsg posInfo;
    // Without the link the message holds just the position. Its levels then read 0 and its
    // succinctpro list is empty, by protobuf defaults, so the body part can still run.
    if (links.posInfo) posInfo = links.posInfo(pos);
    else posInfo.set_pos(pos);

    if (baseAtt) {
        int32_t score = Score(ItemConfig->PRO);
        // Of the item's own attribute lists, only this one and gHuaProMsg count.
        score += ScorePairs(addProMapMsg);
        score += ScorePairs(gHuaProMsg);
        if (HuanCaiId != 0 && LoadConfigManager::HuanCaiContainer)
            if (const auto* row = LoadConfigManager::HuanCaiContainer->dict.Get(HuanCaiId); row && !row->HUANCAI_PRO.empty())
                score += Score(row->HUANCAI_PRO);
        return score;
    }

    int32_t score = 0;
    // These parts come from the body position rather than from the record; only strengthenScore is
    // given both.
    if (isFromBody) {
        if (links.upLevelScore) score += links.upLevelScore(pos, posInfo.level());
        // With the position at strengthen level 7, a copy from CloneNextBagItem is scored at 8,
        // which lets a caller compare the two.
        if (links.strengthenScore) score += links.strengthenScore(*this, pos, posInfo.stronglevel() + (IsNextLvEqp ? 1 : 0));
        if (links.stoneScore) score += links.stoneScore(pos);
        for (const auto& pro : posInfo.succinctpro())
            if (pro.value() != 0) score += Score(pro.pro(), pro.value());
    }
    if (Tizhen == 1) score += Score(ItemConfig->TIZHEN_PRO);
    if (AscriptionId != 0 && LoadConfigManager::FushuUplevelContainer)
        if (const auto* row = LoadConfigManager::FushuUplevelContainer->dict.Get(config::DecKey(AscriptionId));
            row && !row->PRO.empty())
            score += Score(row->PRO);
    if (PetChangeJoblevel > 0) {
        if (!_petChangeJob) _petChangeJob = std::make_shared<JobChangeIndex>();
        // Testing for empty, not just null, lets an index made before the table was loaded be
        // filled on a later call. It stores addresses of rows, so the container's list must not be
        // moved or rebuilt while an item holds the index.
        if (_petChangeJob->empty() && LoadConfigManager::PetChangejobContainer)
            for (const auto& row : LoadConfigManager::PetChangejobContainer->list) _petChangeJob->GetOrAdd(row.EQUIP_ID).push_back(&row);
        if (const auto* rows = _petChangeJob->Find(ItemId)) {
            // A level past the item's rows counts the rows there are.
            if (size_t(PetChangeJoblevel) > rows->size())
                engine::LogErrorF("item {}: job-change level {} is past its {} rows", ItemId, PetChangeJoblevel, rows->size());
            // Levels add up: level 3 counts rows 0 to 2 in table order, and level 5 of an item
            // with three rows counts those three.
            const size_t n = std::min(rows->size(), size_t(PetChangeJoblevel));
            for (size_t i = 0; i < n; ++i) score += Score((*rows)[i]->PRO);
        }
    }
    if (enchantLevel > 0 && LoadConfigManager::EnchantProContainer)
        if (const auto* row = LoadConfigManager::EnchantProContainer->dict.Get(config::DecKey(ItemConfig->SUB_TYPE) + "_" +
                                                                               config::DecKey(enchantLevel)))
            score += Score(row->PRO);
    // The uplevel row raises the fashion score by a multiple of itself: 200 points with a
    // MULTI_PRO of 1 become 400. Without fashionData or a matching row the plain score stands.
    if (fashionConfig) {
        int32_t f = Score(fashionConfig->PRO);
        if (fashionData && LoadConfigManager::FashionUplevelContainer)
            if (const auto* row = LoadConfigManager::FashionUplevelContainer->dict.Get(config::DecKey(fashionConfig->ID) + "_" +
                                                                                   config::DecKey(fashionData->level())))
                f += f * row->MULTI_PRO;
        score += f;
    }
    // The base branch returned earlier, so this field never receives a base score.
    EquipScore = score;
    return score;
}

int32_t BagItem::GetTotalEquipScore() {
    CORV_HOTFIX_HOOK(int32_t, "__BagItem__GetTotalEquipScore_Int32__Delegate", this);
    const auto& isWorn = ItemLinks::Get().isWorn;
    const bool worn = isWorn && isWorn(PlayerBackpackID);
    // The two calls may run in either order, since only the first writes EquipScore. Afterwards
    // that field holds the extras, not the total returned here. If isWorn is not set, the item
    // counts as not worn.
    return CollcetEquipScore(worn, false) + GetBaseEquipScore();
}

// ---- the item pool ----

void BagItemEntity::Release(const BagItemPtr& item) {
    CORV_HOTFIX_HOOK(void, "__BagItemEntity__Release_BagItem_Void__Delegate", nullptr, item);
    if (!item) return;
    // One object is kept per id, so a second release under the same id replaces the first. The
    // caller should drop its own pointer afterwards: while it lives, TakeFromPool sees the object
    // as still held.
    auto& pool = Pool();
    // A plain BagItem is not of a kind the pool can hand out. Its id still gets an empty entry,
    // which drops any object held there and counts towards kReuseThreshold.
    if (!dynamic_cast<BagItemEntity*>(item.get())) {
        pool.Set(item->ItemId, nullptr);
        return;
    }
    pool.Set(item->ItemId, item);
}

BagItemPtr BagItemEntity::TakeFromPool(int32_t itemId) {
    CORV_HOTFIX_HOOK(BagItemPtr, "__BagItemEntity__TakeFromPool_Int32_BagItem__Delegate", nullptr, itemId);
    auto& pool = Pool();
    if (BagItemPtr* held = pool.Find(itemId)) {
        // Moved, not copied: a second pointer would raise use_count to 2 and make HeldElsewhere
        // true for a free object. It also has to happen before Remove, which ends the entry that
        // held points to.
        BagItemPtr item = std::move(*held);
        pool.Remove(itemId);
        if (item && !HeldElsewhere(item)) return item;
        if (item) return nullptr;  // still shown: left to its holders
    }
    // Emptied entries count as well, so three objects and seven empty entries are enough to allow
    // reuse.
    if (pool.size() < kReuseThreshold) return nullptr;
    // Each pass removes an entry, so the loop ends with a free object or with none left. Objects
    // found to be still shown leave the pool on the way.
    for (;;) {
        std::optional<int32_t> key;
        for (auto& [id, item] : pool)
            if (item) {
                // Only the id is noted here; the entry is removed after the scan, not while the
                // pool is being walked.
                key = id;
                break;
            }
        if (!key) return nullptr;
        BagItemPtr item = std::move(pool.At(*key));
        pool.Remove(*key);
        if (!HeldElsewhere(item)) return item;
    }
}

// AllocateKind calls this when the object's ItemId is neither 0 nor the id asked for. An object
// that comes back for its own id skips it and keeps its earlier values, apart from what Init
// writes.
void BagItemEntity::ClearBagItem(BagItem* item) {
    CORV_HOTFIX_HOOK(void, "__BagItemEntity__ClearBagItem_BagItem_Void__Delegate", nullptr, item);
    if (!item) return;
    item->ItemConfig = nullptr;
    item->fashionData = nullptr;
    item->fashionConfig = nullptr;
    item->ItemName.clear();
    item->PartnerName.clear();
    item->TitleTime.clear();
    // Clearing a vector keeps its capacity, so a reused object can often take new attributes
    // without allocating.
    item->BesetMsg.clear();
    item->xilianProMsg.clear();
    item->xilianProPreMsg.clear();
    item->gHuaProMsg.clear();
    item->gHuaProPreMsg.clear();
    item->addProMapMsg.clear();
    item->PartnerSkill.clear();
    item->PlayerBackpackID = item->PlayerID = item->ItemId = item->ItemIndex = item->Num = item->IsBinding = 0;
    item->StrongLevel = item->HuanCaiId = item->AscriptionId = item->enchantLevel = item->PetChangeJoblevel = 0;
    item->AvoidTime = item->Star = item->QualificLevel = item->PartnerLevel = 0;
    item->PartnerExp = 0;
    item->futiPos = item->PartnerFightStatus = item->PartnerReliveTime = item->Tizhen = item->addExp = 0;
    item->EquipScore = item->UseNum = item->PetId = 0;
    item->posType = PositionType::None;
    item->bagType = BagItemType::NONE_BAG_TYPE;
    item->UseMapid = item->UsePosX = item->UsePosY = 0;
}

size_t BagItemEntity::PooledCount() {
    CORV_HOTFIX_HOOK(size_t, "__BagItemEntity__PooledCount_Int32__Delegate", nullptr);
    // Can be lower than the size TakeFromPool compares with its threshold, because emptied entries
    // are left out here.
    size_t n = 0;
    for (auto& [id, item] : Pool())
        if (item) ++n;
    return n;
}

void BagItemEntity::ClearPool() {
    CORV_HOTFIX_HOOK(void, "__BagItemEntity__ClearPool_Void__Delegate", nullptr);
    // Drops the pool's own shares only; an object that a cell or tip still holds lives on.
    Pool().Clear();
}

BagItemPtr NoneBagItem::Allocate(int32_t itemId) {
    CORV_HOTFIX_HOOK(BagItemPtr, "__NoneBagItem__Allocate_Int32_BagItem__Delegate", nullptr, itemId);
    // The pool is keyed by id and shared by the kinds, so it may return an object of another
    // class. AllocateKind then discards that object and makes one of the class named here.
    return AllocateKind<NoneBagItem>(itemId);
}
BagItemPtr GenericItem::Allocate(int32_t itemId) {
    CORV_HOTFIX_HOOK(BagItemPtr, "__GenericItem__Allocate_Int32_BagItem__Delegate", nullptr, itemId);
    return AllocateKind<GenericItem>(itemId);
}
BagItemPtr EquipmentItem::Allocate(int32_t itemId) {
    CORV_HOTFIX_HOOK(BagItemPtr, "__EquipmentItem__Allocate_Int32_BagItem__Delegate", nullptr, itemId);
    return AllocateKind<EquipmentItem>(itemId);
}
BagItemPtr SkillItem::Allocate(int32_t itemId) {
    CORV_HOTFIX_HOOK(BagItemPtr, "__SkillItem__Allocate_Int32_BagItem__Delegate", nullptr, itemId);
    // Init stops early for this kind, so a newly made skill item comes back with ItemId 0 and no
    // row for the caller to fill.
    return AllocateKind<SkillItem>(itemId);
}
BagItemPtr BoolSkillItem::Allocate(int32_t itemId) {
    CORV_HOTFIX_HOOK(BagItemPtr, "__BoolSkillItem__Allocate_Int32_BagItem__Delegate", nullptr, itemId);
    // Reports type Book, which Init does fill from the item table, unlike SkillItem.
    return AllocateKind<BoolSkillItem>(itemId);
}

// ---- kinds registered from above ----

namespace {
BagItemKinds::Allocator& FashionAllocator() {
    // Set to null before any code runs, so a static Registration object in another source file can
    // write it at any point during start-up.
    static BagItemKinds::Allocator allocate = nullptr;
    return allocate;
}
}  // namespace

BagItemKinds::Registration::Registration(BagItemType kind, Allocator allocate) {
    // Only Fashion has a slot; registering another kind has no effect. A later registration
    // replaces the earlier one.
    if (kind == BagItemType::Fashion) FashionAllocator() = allocate;
}

BagItemKinds::Allocator BagItemKinds::Find(BagItemType kind) {
    // Null means either a kind without a slot or a fashion kind not registered yet, so test the
    // result before calling it, as Create does.
    return kind == BagItemType::Fashion ? FashionAllocator() : nullptr;
}

ItemLinks& ItemLinks::Get() {
    CORV_HOTFIX_HOOK(ItemLinks&, "__ItemLinks__Get_ItemLinks__Delegate", nullptr);
    // Made on the first call and returned by reference, so a callable assigned through it is seen
    // by every later caller. Those left unset are skipped or replaced by a default in the methods
    // above.
    static ItemLinks links;
    return links;
}
