// The forging red dots: the feature-wide dot (with the become-stronger entry), the detailed
// state per page, slot and gem hole, and the checks behind them.
#include <algorithm>
#include <string>

#include "common/ExtensionMethods.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_beset.h"
#include "config/tables/T_base_huancai.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_levelup_cost.h"
#include "config/tables/T_base_stone_cuiqu.h"
#include "config/tables/T_base_stone_levelup.h"
#include "config/tables/T_base_strong_cost.h"
#include "config/tables/extras/BesetData.h"
#include "config/tables/extras/StoneCuiQuUpData.h"
#include "config/tables/extras/StoneLevelUpData.h"
#include "config/tables/extras/StrongConstData.h"
#include "features/equip/BuildEquipHooks.h"
#include "features/equip/EquipConst.h"
#include "features/equip/ForgeText.h"
#include "features/equip/Pad_BuildEquipData.h"
#include "features/role/Pad_RoleInfoData.h"
#include "features/role/RoleInfo.h"
#include "features/stronger/BeStrongRed.h"
#include "features/stronger/StrongEquip.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "ui/UIUtility.h"
#include "world/entity/PlayerManager.h"

namespace {

// Decides which forging actions the player can take now and turns the answers into red dots at two
// depths. CheckSingleRed asks a yes-or-no question per page and records a flag for each, while
// CheckAllRedPoint rebuilds EquipRed with the slots that have something to do. Both paths end in
// shared rules: the inlay and refine checks return a BuildItemRed, the other three a plain bool
// that gets wrapped. Those rules compare the slot records in _equipPosData with config rows, the
// role's currencies and the bag. InlayCheck can also write to a slot record, so asking for a dot
// is not purely a read.
constexpr int32_t kStrongTypeEquip = 0;
// An activated slot's refine is possible from this many material items on.
constexpr int32_t kRefineMaterialAbove = 39;
// LianHuaCheck can drop the dot of an activated slot for maxed lines only when the slot holds
// exactly this many; with fewer lines it does not compare values at all.
constexpr int kRefineLines = 4;
// Counts the holes already open: the fourth can be bought only while exactly three are, so
// InlayCheck compares with equality rather than a minimum.
constexpr int32_t kFourthHoleAt = 3;

// Indexed by page number, in the same order as the checks array in CheckSingleRed. Reordering one
// without the other would file a page's result under another page's flag.
constexpr StrongEnum kPageFlags[] = {StrongEnum::UPLEVEL_EQUIP, StrongEnum::STRENGTN_EQUIP, StrongEnum::INLAY_EQUIP,
                                     StrongEnum::LIANHUA_EQUIP, StrongEnum::HUANCAI_EQUIP};

// Null while there is no character, so callers have to test it before reading currencies or
// levels.
const RoleInfo* Role() { return PlayerManager::characterInfo; }

// Falls back to 0 without a character, which still satisfies an opening level of 0 in
// LianHuaCheck.
int64_t RoleLevel() { return Role() ? int64_t(Role()->level) : 0; }

// A piece without a config row maps to slot 0, so it passes the slot filter only if checkpos
// contains 0.
int32_t SlotOf(const BagItem& piece) {
    return piece.ItemConfig ? EquipConst::GetEquipSvrPosBySubType(piece.ItemConfig->SUB_TYPE) : 0;
}

const T_base_item* ItemRow(int32_t id) {
    const auto* items = LoadConfigManager::ItemContainer;
    return items ? items->GetItemData(id) : nullptr;
}

// A cost list is held when it is missing or empty, or the bag covers every entry.
bool Held(const std::vector<ConfigStringDataBase>* groups) {
    // Missing cost data means free here. A caller for which no cost should mean not possible has
    // to test for it first, as CanExtraction does.
    if (!groups || groups->empty()) return true;
    return UIUtility::CheckGetEnoutgItem(UIUtility::GetTempBaseItemInfoList(groups));
}

// Takes the raw cost text of a config row, for tables whose costs are not pre-split. The shortcut
// for a missing list in the other overload does not apply here.
bool Held(std::string_view costText) { return UIUtility::CheckGetEnoutgItem(UIUtility::GetTempBaseItemInfoList(costText)); }

// An unset hook counts as owning nothing, so a material test fails instead of crashing.
int32_t ItemCount(int32_t id) { return BuildEquipHooks::ItemCount ? BuildEquipHooks::ItemCount(id) : 0; }

}  // namespace

// --- feature dot and detailed state

bool Pad_BuildEquipData::CheckSingleRed() {
    CORV_HOTFIX_HOOK(bool, "__Pad_BuildEquipData__CheckSingleRed_Boolean__Delegate", this);
    _strong->Clear();
    Pad_RoleInfoData::Instance().StrongRed.AddList(_strong);
    // Member pointers let one loop run the five checks; the array position is the page number that
    // CheckToggleShow also receives.
    bool (Pad_BuildEquipData::*const checks[])() = {&Pad_BuildEquipData::CheckEquipUpLevel,
                                                    &Pad_BuildEquipData::CheckEquipStrong,
                                                    &Pad_BuildEquipData::CheckEquipInlay,
                                                    &Pad_BuildEquipData::CheckEquipLianHua,
                                                    &Pad_BuildEquipData::CheckEquipHuanCai};
    // The loop does not stop at the first hit, because every page has to add its own flag to
    // _strong, with false for a page that is hidden or skipped.
    bool any = false;
    for (int page = 0; page < 5; ++page) {
        bool result = false;
        // The refine page counts only in the first check of this object's life.
        if (CheckToggleShow(page) && !(page == 3 && checklianhua)) result = (this->*checks[page])();
        _strong->Add(kPageFlags[page], result);
        any = any || result;
    }
    return any;
}

void Pad_BuildEquipData::CheckAllRedPoint() {
    CORV_HOTFIX_HOOK(void, "__Pad_BuildEquipData__CheckAllRedPoint_Void__Delegate", this);
    // Starts from a new object instead of clearing the old one, so anyone still holding the
    // previous shared pointer keeps a consistent older state. The five fills below then write into
    // the new object.
    EquipRed = std::make_shared<BuildEquipRed>();
    CheckEquipUpLevelBackRed();
    CheckEquipStrongerBackRed();
    CheckEquipInlayBackRed();
    CheckEquipLianHuaBackRed();
    CheckEquipHuanCaiBackRed();
}

// Linear search over the slots that the upgrade, strengthen and inlay pages look at.
bool Pad_BuildEquipData::InCheckpos(int32_t pos) const {
    CORV_HOTFIX_HOOK(bool, "__Pad_BuildEquipData__InCheckpos_Int32_Boolean__Delegate", this, pos);
    for (int32_t p : checkpos)
        if (p == pos) return true;
    return false;
}

// Stops at the first worn piece that passes, so it answers whether there is a dot but not where.
// With no worn pack the answer is false.
bool Pad_BuildEquipData::AnyWorn(bool (Pad_BuildEquipData::*check)(const EquipmentItem&), bool onlyCheckpos) {
    const auto* worn = BuildEquipHooks::Worn();
    if (!worn) return false;
    for (const auto& [id, piece] : *worn) {
        if (!piece || (onlyCheckpos && !InCheckpos(SlotOf(*piece)))) continue;
        if ((this->*check)(*piece)) return true;
    }
    return false;
}

void Pad_BuildEquipData::FillWornPage(BuildEquipLeftRed& page,
                                      BuildItemRed (Pad_BuildEquipData::*check)(const EquipmentItem&)) {
    // Cleared before the pack is read, so slots that lost their dot disappear and a missing pack
    // leaves an empty page instead of stale entries.
    page = BuildEquipLeftRed{};
    const auto* worn = BuildEquipHooks::Worn();
    if (!worn) return;
    // The recolour page visits every worn piece; the others the slots of checkpos.
    const bool onlyCheckpos = check != &Pad_BuildEquipData::GetEquipCanHuanCaiW;
    for (const auto& [id, piece] : *worn) {
        if (!piece) continue;
        const int32_t pos = SlotOf(*piece);
        if (onlyCheckpos && !InCheckpos(pos)) continue;
        BuildItemRed red = (this->*check)(*piece);
        // Only slots with something to show are stored; a slot absent from Items therefore means
        // no dot.
        if (red.CanRed()) page.Items.Set(pos, std::move(red));
    }
}

bool Pad_BuildEquipData::CheckEquipUpLevel() {
    CORV_HOTFIX_HOOK(bool, "__Pad_BuildEquipData__CheckEquipUpLevel_Boolean__Delegate", this);
    return AnyWorn(&Pad_BuildEquipData::EquipCanUpLevelW, true);
}

bool Pad_BuildEquipData::CheckEquipStrong() {
    CORV_HOTFIX_HOOK(bool, "__Pad_BuildEquipData__CheckEquipStrong_Boolean__Delegate", this);
    return AnyWorn(&Pad_BuildEquipData::EquipCanStrongW, true);
}

bool Pad_BuildEquipData::CheckEquipInlay() {
    CORV_HOTFIX_HOOK(bool, "__Pad_BuildEquipData__CheckEquipInlay_Boolean__Delegate", this);
    return AnyWorn(&Pad_BuildEquipData::EquipCanInlay, true);
}

// Walks slot positions rather than worn pieces, because an unactivated slot can earn a dot with
// nothing worn in it.
bool Pad_BuildEquipData::CheckEquipLianHua() {
    CORV_HOTFIX_HOOK(bool, "__Pad_BuildEquipData__CheckEquipLianHua_Boolean__Delegate", this);
    // Set before the search, so the check is used up even when it finds nothing. CheckSingleRed
    // reads this flag to skip the page from then on; the detailed refresh neither reads nor sets
    // it.
    checklianhua = true;
    for (int32_t pos : checkLianHuapos)
        if (EquipCanLianHua(pos)) return true;
    return false;
}

bool Pad_BuildEquipData::CheckEquipHuanCai() {
    CORV_HOTFIX_HOOK(bool, "__Pad_BuildEquipData__CheckEquipHuanCai_Boolean__Delegate", this);
    return AnyWorn(&Pad_BuildEquipData::EquipCanHuanCaiW, false);
}

void Pad_BuildEquipData::CheckEquipUpLevelBackRed() {
    CORV_HOTFIX_HOOK(void, "__Pad_BuildEquipData__CheckEquipUpLevelBackRed_Void__Delegate", this);
    // Lets a single page be refreshed before CheckAllRedPoint has ever run. When the object exists
    // it is updated in place, leaving the other pages as they were.
    if (!EquipRed) EquipRed = std::make_shared<BuildEquipRed>();
    FillWornPage(EquipRed->UpLevelRed, &Pad_BuildEquipData::GetEquipCanUpLevelW);
}

void Pad_BuildEquipData::CheckEquipStrongerBackRed() {
    CORV_HOTFIX_HOOK(void, "__Pad_BuildEquipData__CheckEquipStrongerBackRed_Void__Delegate", this);
    if (!EquipRed) EquipRed = std::make_shared<BuildEquipRed>();
    FillWornPage(EquipRed->StrongeRed, &Pad_BuildEquipData::GetEquipCanStrongW);
}

void Pad_BuildEquipData::CheckEquipInlayBackRed() {
    CORV_HOTFIX_HOOK(void, "__Pad_BuildEquipData__CheckEquipInlayBackRed_Void__Delegate", this);
    if (!EquipRed) EquipRed = std::make_shared<BuildEquipRed>();
    FillWornPage(EquipRed->InlayRed, &Pad_BuildEquipData::GetEquipInlayLevel);
}

void Pad_BuildEquipData::CheckEquipLianHuaBackRed() {
    CORV_HOTFIX_HOOK(void, "__Pad_BuildEquipData__CheckEquipLianHuaBackRed_Void__Delegate", this);
    if (!EquipRed) EquipRed = std::make_shared<BuildEquipRed>();
    BuildEquipLeftRed& page = EquipRed->LianHuaRed;
    page = BuildEquipLeftRed{};
    // Same slots as CheckEquipLianHua, but without an early exit, since the page needs every slot
    // that can be activated or refined.
    for (int32_t pos : checkLianHuapos) {
        BuildItemRed red = GetEquipCanLianHua(pos);
        if (red.CanRed()) page.Items.Set(pos, std::move(red));
    }
}

void Pad_BuildEquipData::CheckEquipHuanCaiBackRed() {
    CORV_HOTFIX_HOOK(void, "__Pad_BuildEquipData__CheckEquipHuanCaiBackRed_Void__Delegate", this);
    if (!EquipRed) EquipRed = std::make_shared<BuildEquipRed>();
    FillWornPage(EquipRed->HuanCaiRed, &Pad_BuildEquipData::GetEquipCanHuanCaiW);
}

// --- slot checks

bool Pad_BuildEquipData::UpLevelCheck(const EquipmentItem& item) const {
    CORV_HOTFIX_HOOK(bool, "__Pad_BuildEquipData__UpLevelCheck_EquipmentItem_Boolean__Delegate", this, &item);
    const auto* costs = LoadConfigManager::LevelUpCostContainer;
    const RoleInfo* role = Role();
    if (!costs || !role) return false;
    // A slot without a record counts as level 0, so the check then asks for the cost of level 1.
    const PosInfo* rec = _equipPosData.Find(SlotOf(item));
    const int32_t level = rec ? rec->level() : 0;
    const int32_t next = level + 1;
    // The number of rows is the level cap. With 100 rows, a slot at level 99 asks for row 100 and
    // goes on, while one at level 100 asks for 101 and stops here.
    if (int64_t(costs->list.size()) < next) return false;
    // A gap in the table below the cap is not a refusal: without a row there is no cost to meet,
    // and only the role level below decides.
    if (const T_base_levelup_cost* row = costs->dict.Get(next)) {
        if (!Held(row->COST_ITEM) || role->gold < row->COST_MONEY || role->Energy < row->COST_ENERGY) return false;
    }
    // The slot level cannot pass the role level.
    return int64_t(level) < int64_t(role->level);
}

bool Pad_BuildEquipData::StrongCheck(const EquipmentItem& item) const {
    CORV_HOTFIX_HOOK(bool, "__Pad_BuildEquipData__StrongCheck_EquipmentItem_Boolean__Delegate", this, &item);
    const auto* costs = LoadConfigManager::StrongCostContainer;
    const RoleInfo* role = Role();
    if (!costs || !role) return false;
    const PosInfo* rec = _equipPosData.Find(SlotOf(item));
    // As in UpLevelCheck, no record means level 0 and the cost looked up is that of the level to
    // be reached.
    const int32_t next = (rec ? rec->stronglevel() : 0) + 1;
    const auto* rows = costs->dictType.Find(kStrongTypeEquip);
    if (!rows || int64_t(rows->size()) < next) return false;
    const auto* row = rows->Find(next);
    // Stricter than UpLevelCheck: a missing row within the cap refuses the dot, because the money
    // cost is read from it.
    if (!row || !*row) return false;
    const auto* groups = costs->SplitData ? costs->SplitData->GetSplitData(kStrongTypeEquip, next) : nullptr;
    // Held accepts null groups, so a row without split item data is judged on gold alone.
    return Held(groups) && role->gold >= (*row)->COST_MONEY;
}

bool Pad_BuildEquipData::HuanCaiCheck(const EquipmentItem& item) const {
    CORV_HOTFIX_HOOK(bool, "__Pad_BuildEquipData__HuanCaiCheck_EquipmentItem_Boolean__Delegate", this, &item);
    // Rules out a piece that already has a HuanCaiId or has no gHuaProMsg entries, before any
    // table or bag is searched.
    if (!item.ItemConfig || item.HuanCaiId >= 1 || item.gHuaProMsg.empty()) return false;
    const T_base_huancai* row = GetHuanCaisCofByPosLv(SlotOf(item), item.ItemConfig->LEVEL);
    if (!row) return false;
    // Stays false after the first shortfall; the callback cannot break out of the walk, so it
    // skips the remaining entries instead. An entry with fewer than two fields is ignored and
    // demands nothing.
    bool held = true;
    forge_text::ForEachPiece(row->COST_ITEM, ';', [&](std::string_view entry) {
        if (!held || forge_text::FieldCount(entry) < 2) return;
        held = UIUtility::GetOwnItemBool(forge_text::Int(forge_text::Field(entry, 0)),
                                         forge_text::Int(forge_text::Field(entry, 1)));
    });
    if (!held) return false;
    const auto* bag = BuildEquipHooks::BagItems ? BuildEquipHooks::BagItems() : nullptr;
    if (!bag) return false;
    // Counts bag entries, not the amount inside a stack, so one stack of five adds 1.
    int matching = 0;
    for (const auto& [id, stack] : *bag) {
        // Falls back to the item table when a stack carries no config of its own; an item known to
        // neither is passed over.
        const T_base_item* conf = stack ? (stack->ItemConfig ? stack->ItemConfig : ItemRow(stack->ItemId)) : nullptr;
        if (!conf || conf->QUALITY != row->REQUIRE_EQUIP_QUALITY) continue;
        // Both bounds are inclusive: for a range of 40 to 60, items of level 40 and 60 count and
        // one of level 61 does not.
        if (conf->LEVEL < row->MIN_LEVEL || conf->LEVEL > row->MAX_LEVEL) continue;
        // Two such items are enough.
        if (++matching > 1) return true;
    }
    return false;
}

bool Pad_BuildEquipData::EquipCanUpLevel(const EquipmentItem& item) const {
    CORV_HOTFIX_HOOK(bool, "__Pad_BuildEquipData__EquipCanUpLevel_EquipmentItem_Boolean__Delegate", this, &item);
    return UpLevelCheck(item);
}

bool Pad_BuildEquipData::EquipCanStrong(const EquipmentItem& item) const {
    CORV_HOTFIX_HOOK(bool, "__Pad_BuildEquipData__EquipCanStrong_EquipmentItem_Boolean__Delegate", this, &item);
    return StrongCheck(item);
}

// Only needs a yes or no, so it lets InlayCheck stop at its first finding and ignores which flag
// was set.
bool Pad_BuildEquipData::EquipCanInlay(const EquipmentItem& item) {
    CORV_HOTFIX_HOOK(bool, "__Pad_BuildEquipData__EquipCanInlay_EquipmentItem_Boolean__Delegate", this, &item);
    return InlayCheck(item, true).CanRed();
}

bool Pad_BuildEquipData::EquipCanLianHua(int32_t srvEqpPos) {
    CORV_HOTFIX_HOOK(bool, "__Pad_BuildEquipData__EquipCanLianHua_Int32_Boolean__Delegate", this, srvEqpPos);
    return LianHuaCheck(srvEqpPos).CanRed();
}

bool Pad_BuildEquipData::EquipCanHuanCai(const EquipmentItem& item) const {
    CORV_HOTFIX_HOOK(bool, "__Pad_BuildEquipData__EquipCanHuanCai_EquipmentItem_Boolean__Delegate", this, &item);
    return HuanCaiCheck(item);
}

BuildItemRed Pad_BuildEquipData::GetEquipCanUpLevel(const EquipmentItem& item) const {
    CORV_HOTFIX_HOOK(BuildItemRed, "__Pad_BuildEquipData__GetEquipCanUpLevel_EquipmentItem_BuildItemRed__Delegate",
                     this, &item);
    BuildItemRed red;
    red.CanUpLevel = UpLevelCheck(item);
    return red;
}

BuildItemRed Pad_BuildEquipData::GetEquipCanStrong(const EquipmentItem& item) const {
    CORV_HOTFIX_HOOK(BuildItemRed, "__Pad_BuildEquipData__GetEquipCanStrong_EquipmentItem_BuildItemRed__Delegate",
                     this, &item);
    BuildItemRed red;
    red.CanStronger = StrongCheck(item);
    return red;
}

// Runs the full inlay check, so each hole gets its own flags instead of the single early-exit
// mark.
BuildItemRed Pad_BuildEquipData::GetEquipInlayLevel(const EquipmentItem& item) {
    CORV_HOTFIX_HOOK(BuildItemRed, "__Pad_BuildEquipData__GetEquipInlayLevel_EquipmentItem_BuildItemRed__Delegate",
                     this, &item);
    return InlayCheck(item, false);
}

BuildItemRed Pad_BuildEquipData::GetEquipCanLianHua(int32_t srvEqpPos) {
    CORV_HOTFIX_HOOK(BuildItemRed, "__Pad_BuildEquipData__GetEquipCanLianHua_Int32_BuildItemRed__Delegate", this,
                     srvEqpPos);
    return LianHuaCheck(srvEqpPos);
}

BuildItemRed Pad_BuildEquipData::GetEquipCanHuanCai(const EquipmentItem& item) const {
    CORV_HOTFIX_HOOK(BuildItemRed, "__Pad_BuildEquipData__GetEquipCanHuanCai_EquipmentItem_BuildItemRed__Delegate",
                     this, &item);
    BuildItemRed red;
    red.CanHuanCai = HuanCaiCheck(item);
    return red;
}

// Lights for two different actions: activating a slot in state 0, or refining a slot in state 1
// that has a piece worn. It cannot be const because the refine tables it reads are parsed on first
// use.
BuildItemRed Pad_BuildEquipData::LianHuaCheck(int32_t srvEqpPos) {
    CORV_HOTFIX_HOOK(BuildItemRed, "__Pad_BuildEquipData__LianHuaCheck_Int32_BuildItemRed__Delegate", this, srvEqpPos);
    BuildItemRed red;
    const int32_t openLevel = GetOpenPosLevel(srvEqpPos);
    const PosInfo* rec = _equipPosData.Find(srvEqpPos);
    const int32_t state = rec ? rec->posstate() : 0;
    // A negative opening level means no level requirement, and a missing record counts as state 0.
    // If the level is too low, state 0 falls through to the next test and ends without a dot.
    if ((openLevel < 0 || RoleLevel() >= openLevel) && state == 0) {
        red.CanLianHua = true;
        return red;
    }
    if (state != 1) return red;
    bool worn = false;
    if (const auto* pack = BuildEquipHooks::Worn())
        for (const auto& [id, piece] : *pack)
            if (piece && SlotOf(*piece) == srvEqpPos) {
                worn = true;
                break;
            }
    if (!worn) return red;
    // The first number listed under key 0 is the item id whose count is compared; the emptiness
    // test below has to come before that read.
    const std::vector<int32_t>* material = GetLianHuaNeedItem(0);
    // The comparison is strict, so 39 held items are not enough and 40 are. A SuccinctProNum of 1
    // or more is accepted instead of the material.
    const bool possible = (material && !material->empty() && ItemCount((*material)[0]) > kRefineMaterialAbove) ||
                          SuccinctProNum >= 1;
    if (!possible) return red;
    if (rec && rec->succinctpro_size() == kRefineLines) {
        bool allMax = true;
        // One line below its maximum keeps the dot. A property missing from the table has maximum
        // 0, so a value of 0 or more counts as full.
        for (const auto& p : rec->succinctpro())
            if (p.value() < GetProMaxNum(p.pro())) {
                allMax = false;
                break;
            }
        if (allMax) return red;
    }
    red.CanLianHua = true;
    return red;
}

// Collects the gem actions for one slot: filling holes, swapping in better gems, upgrading,
// extracting and opening the fourth hole. With stopAtFirst it returns at the first gem finding
// with CanOpenBox set as a general mark, so such a result is only good for CanRed().
BuildItemRed Pad_BuildEquipData::InlayCheck(const EquipmentItem& item, bool stopAtFirst) {
    CORV_HOTFIX_HOOK(BuildItemRed, "__Pad_BuildEquipData__InlayCheck_EquipmentItem_Boolean_BuildItemRed__Delegate",
                     this, &item, stopAtFirst);
    BuildItemRed red;
    const auto* besets = LoadConfigManager::BesetContainer;
    const int32_t slot = SlotOf(item);
    const T_base_beset* row = besets ? besets->Dic.Get(slot) : nullptr;
    if (!row) return red;
    // A slot without a record is judged by an empty one, which is not stored.
    PosInfo* stored = _equipPosData.Find(slot);
    PosInfo local;
    local.set_pos(slot);
    PosInfo& rec = stored ? *stored : local;

    // Holes: index -> the entry's text ("" for a hole without a gem); gems in hole order.
    std::vector<std::string_view>& texts = _inlayTexts;
    std::vector<int32_t>& gems = _inlayGems;
    texts.clear();
    gems.clear();
    _inlayBeset.assign(rec.beset());
    forge_text::ForEachPiece(_inlayBeset, ';', [&](std::string_view entry) {
        const std::string_view first = entry.substr(0, entry.find(','));
        // An entry whose first field is 0 is an open hole without a gem. For "1203,4;0;1305,2"
        // texts gets three items, the middle one empty, while gems gets 1203 and 1305.
        if (first == "0") {
            texts.emplace_back();
            return;
        }
        texts.push_back(entry);
        gems.push_back(forge_text::Int(first));
    });
    // A slot whose holes were never reported has all of the table's holes open; the record
    // keeps that count, so the inlay page and the tip's gem rows see the same holes.
    if (rec.holenum() < 1) rec.set_holenum(row->MOST);
    // Read after the default above is applied; taken earlier, an unreported slot would seem to
    // have no holes and gemCount < holes could not hold.
    const int32_t holes = rec.holenum();
    const int32_t gemCount = int32_t(gems.size());

    // The bag's gems of the slot's accepted sub types, walked in place (the bag's item ids by
    // sub type, without building their map: only which ids are held matters here).
    const ConfigStringDataBase* accepted = besets->SplitData ? besets->SplitData->GetSplitData(slot, 0) : nullptr;
    // Stays null without an accepted list, which is what lets anyBagGem use accepted unchecked
    // once it has a bag.
    const BuildEquipHooks::ItemPack* bag = accepted && BuildEquipHooks::BagItems ? BuildEquipHooks::BagItems() : nullptr;
    auto anyBagGem = [&](auto test) {
        if (!bag) return false;
        for (const auto& [bagId, stack] : *bag) {
            if (!stack || !stack->ItemConfig) continue;
            const T_base_item& conf = *stack->ItemConfig;
            if (std::find(accepted->data.begin(), accepted->data.end(), conf.SUB_TYPE) != accepted->data.end() &&
                test(conf.ITEM_ID))
                return true;
        }
        return false;
    };
    const bool haveGems = anyBagGem([](int32_t) { return true; });

    // Some hole is free and a fitting gem is in the bag. With 4 holes and "1203,4;0", gemCount is
    // 1: hole 0 is taken, hole 1 is empty, and holes 2 and 3 lie past the end of the list, so 1 to
    // 3 are flagged.
    if (gemCount < holes && haveGems) {
        if (stopAtFirst) {
            red.CanOpenBox = true;
            return red;
        }
        for (int32_t k = 0; k < holes; ++k)
            red.Hole(k).CanInlayStone = size_t(k) >= texts.size() || texts[size_t(k)].empty();
    }
    // With all holes filled, the only use for bag gems is replacing a lower one. The index j skips
    // empty entries, so it equals the hole number only when no empty entry comes before it.
    if (gemCount == holes && haveGems) {
        for (size_t j = 0; j < gems.size(); ++j) {
            const T_base_item* have = ItemRow(gems[j]);
            if (!have) continue;
            // One accepted bag gem of strictly higher level is enough, and the same gem can flag
            // several holes, since nothing is reserved. Equal levels do not count.
            const bool better = anyBagGem([&](int32_t id) {
                const T_base_item* row = ItemRow(id);
                return row && row->LEVEL > have->LEVEL;
            });
            if (!better) continue;
            if (stopAtFirst) {
                red.CanOpenBox = true;
                return red;
            }
            red.Hole(int32_t(j)).CanInlayStone = true;
            red.CanRemoveStone = true;
        }
    }
    // Set gems are tested for upgrade and extraction whether or not the bag holds loose ones. For
    // "1203,4" the upgrade test gets 1203 and the extraction test gets 4.
    for (size_t k = 0; k < texts.size(); ++k) {
        if (texts[k].empty()) continue;
        if (StoneCanUp(forge_text::Int(forge_text::Field(texts[k], 0)))) {
            if (stopAtFirst) {
                red.CanOpenBox = true;
                return red;
            }
            red.Hole(int32_t(k)).CanUpLevelStone = true;
        }
        if (CanExtraction(forge_text::Int(forge_text::Field(texts[k], 1)))) {
            if (stopAtFirst) {
                red.CanOpenBox = true;
                return red;
            }
            red.Hole(int32_t(k)).CanExtraction = true;
        }
    }
    const RoleInfo* role = Role();
    // Here CanOpenBox has its literal meaning. A negative LEVEL waives the role level, but ZzLevel
    // and yb must still reach the row's values.
    if (holes == kFourthHoleAt && role && (row->LEVEL < 0 || int64_t(role->level) >= row->LEVEL) &&
        role->ZzLevel >= row->ZZ_LEVEL && role->yb >= row->COST_MONEY)
        red.CanOpenBox = true;
    return red;
}

// The row is keyed by the gem that results, one id above the current one: gem 1203 is judged by
// row 1204. No such row means the gem cannot go higher.
bool Pad_BuildEquipData::StoneCanUp(int32_t tpid) const {
    CORV_HOTFIX_HOOK(bool, "__Pad_BuildEquipData__StoneCanUp_Int32_Boolean__Delegate", this, tpid);
    const auto* table = LoadConfigManager::StoneLevelUpContainer;
    const RoleInfo* role = Role();
    const T_base_stone_levelup* row = table ? table->dict.Get(tpid + 1) : nullptr;
    if (!row || !role) return false;
    const auto* groups = table->SplitData ? table->SplitData->GetSplitData(tpid + 1) : nullptr;
    return Held(groups) && role->gold >= row->COST_MONEY && role->GemEnergy >= row->ENERGY;
}

// Looks up the next level, so level 4 is judged by row 5, and a missing row means no dot.
bool Pad_BuildEquipData::CanExtraction(int32_t level) const {
    CORV_HOTFIX_HOOK(bool, "__Pad_BuildEquipData__CanExtraction_Int32_Boolean__Delegate", this, level);
    const auto* table = LoadConfigManager::StoneCuiQuContainer;
    const T_base_stone_cuiqu* row = table ? table->dict.Get(level + 1) : nullptr;
    if (!row) return false;
    const auto* groups = table->SplitData ? table->SplitData->GetSplitData(level + 1) : nullptr;
    // Tested here because Held would treat an absent cost as paid and light the dot for a level
    // without cost data.
    if (!groups || groups->empty()) return false;
    return Held(groups);
}
