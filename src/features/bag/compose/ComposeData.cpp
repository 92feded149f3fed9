/*
 * Works out how many times a recipe can be composed or an item decomposed, which bag items can be
 * decomposed and which pages earn a red dot. Composing is bounded by energy, materials, level and
 * gold, decomposing by the same without materials; a limit that fails also writes the refusal text
 * for the page. Role values come from PlayerManager::characterInfo and recipes from the
 * LoadConfigManager tables, and a missing role or table counts as zero or empty. Post sends the
 * panel's events to the UI bus.
 */
#include "features/bag/compose/ComposeData.h"

#include <algorithm>

#include "common/CorvEventFrame/PostUi.h"
#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_compose.h"
#include "config/tables/T_base_decompose.h"
#include "engine/Log.h"
#include "features/bag/BagPacks.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "items/BaseItemInfo.h"
#include "protocol/proto/equip_strengthen.pb.h"
#include "ui/PadDataManager.h"
#include "world/entity/PlayerManager.h"

namespace {

// The name must equal the one Instance() looks up, or the lookup finds no object under it.
const PadDataManager::Registration<ComposeData> kRegistration("PadComposeData");

// Stands in for the energy bound when a row costs no energy, so it also caps such a count: with
// ample items and gold the answer is 999.
constexpr int32_t kNoEnergyLimit = 999;
// Rows with a TYPE above this can still be composed but light no red dot.
constexpr int32_t kLastRedType = 98;

std::string Refusal(std::string_view key) { return common::GameTexts::Language("PadCompose", key); }

// Without a role record the level is 0, so a row that needs level 1 or more is refused.
int32_t ComposeLevel() {
    const RoleInfo* role = PlayerManager::characterInfo;
    return role ? role->composeLevel : 0;
}

// The whole 64-bit gold: a rich player's gold must not wrap into a refusal.
int64_t Gold() {
    const RoleInfo* role = PlayerManager::characterInfo;
    return role ? role->gold : 0;
}

// How often the gold pays `money` (> 0), kept within int32 so that counts compare as before.
int32_t GoldBound(int64_t money) {
    // Callers test the price first, since 0 would divide by zero here. With 1000 gold and a price
    // of 300 the bound is 3.
    const int64_t q = Gold() / money;
    return int32_t(std::clamp<int64_t>(q, INT32_MIN, INT32_MAX));
}

// Writes errTxt only on refusal, so the caller must clear it first. Energy 45 at cost 20 gives 2;
// at cost 50 it gives 0 and the energy text. Overspent energy can make the bound negative, so
// callers compare with < 1 or > 0, not with 0.
int32_t EnergyBound(int32_t energyCost, std::string& errTxt) {
    if (energyCost < 1) return kNoEnergyLimit;
    const int32_t bound = ComposeData::AvailableEnergy() / energyCost;
    if (bound < 1) errTxt = Refusal("NoEnoughEnergy");
    return bound;
}

}  // namespace

ComposeData::ComposeData(std::string padName, std::string padMemu)
    : PadData_base(std::move(padName), std::move(padMemu)) {}

ComposeData* ComposeData::Instance() {
    CORV_HOTFIX_HOOK(ComposeData*, "__ComposeData__get_Instance_ComposeData__Delegate", nullptr);
    return PadDataManager::Get<ComposeData>("PadComposeData");
}

int32_t ComposeData::AvailableEnergy() {
    CORV_HOTFIX_HOOK(int32_t, "__ComposeData__AvailableEnergy_Int32__Delegate", nullptr);
    const RoleInfo* role = PlayerManager::characterInfo;
    const ComposeData* data = Instance();
    // The sum is taken in 64 bits and clamped, so no term can wrap it. A constant of 100 with 20
    // bought and 50 spent leaves 70. Despite its name, ComposeEnergyFree is the spent part and is
    // subtracted.
    const int64_t energy = int64_t(LoadConfigManager::GetCommonConstant("1814")) + (role ? role->ComposeEnergyBuy : 0) -
                           (data ? data->ComposeEnergyFree : 0);
    return int32_t(std::clamp<int64_t>(energy, INT32_MIN, INT32_MAX));
}

const std::vector<ConfigStringDataBase>* ComposeData::GetCostItemStrList(int32_t id) const {
    CORV_HOTFIX_HOOK(const std::vector<ConfigStringDataBase>*, "__ComposeData__GetCostItemStrList_Int32_List__Delegate",
                     this, id);
    const auto* table = LoadConfigManager::ComposeContainer;
    return table ? table->GetCostItemStrList().Find(id) : nullptr;
}

int32_t ComposeData::GetCanComposeNum(const T_base_compose& composeData) const {
    CORV_HOTFIX_HOOK(int32_t, "__ComposeData__GetCanComposeNum_T_base_compose_Int32__Delegate", this, composeData);
    std::string ignored;
    return GetCanComposeNum(composeData, ignored);
}

// The result is the smallest bound: energy for 5, items for 3 and gold for 2 give 2. Each failing
// check overwrites errTxt, so the last one wins, in the order energy, items, level, gold; moving a
// check changes which reason the player reads. A positive result leaves errTxt empty.
int32_t ComposeData::GetCanComposeNum(const T_base_compose& composeData, std::string& errTxt) const {
    CORV_HOTFIX_HOOK(int32_t, "__ComposeData__GetCanComposeNum_T_base_compose_String_Int32__Delegate", this, composeData,
                     errTxt);
    errTxt.clear();
    const int32_t energy = EnergyBound(composeData.COMPOSE_ENERGY, errTxt);
    // The list is a shared member, so one count must finish before the next one starts on the same
    // object.
    std::vector<BaseItemInfo*>& costs = _costScratch;
    costs.clear();
    if (const auto* entries = GetCostItemStrList(composeData.COMPOSE_ID)) {
        for (const ConfigStringDataBase& e : *entries) {
            // A cost entry must be a pair of item id and count; other shapes are skipped and so
            // set no limit.
            if (e.dataStr.size() != 2 || e.dataStr[0].empty() || e.dataStr[1].empty()) continue;
            BaseItemInfo* info = BaseItemInfo::Allocate();
            info->tpid = uint32_t(ExtensionMethods::ToInt(e.dataStr[0]));
            info->cnt = uint32_t(ExtensionMethods::ToInt(e.dataStr[1]));
            costs.push_back(info);
        }
    }
    const int32_t items = BagPacks::Instance().GetMinimum(&costs);
    // The records go back before the pointers are dropped; clearing first would leave Release
    // nothing to return.
    BaseItemInfo::Release(&costs);
    costs.clear();
    if (items < 1) errTxt = Refusal("NoEnoughItem");
    const bool levelShort = ComposeLevel() < composeData.NEED_COMPOSE_LEVEL;
    if (levelShort) errTxt = Refusal("NoEnoughLevel");
    int32_t result = std::min(energy, items);
    if (composeData.MONEY > 0) {
        const int32_t gold = GoldBound(composeData.MONEY);
        if (gold < 1) errTxt = Refusal("NoEnoughGold");
        result = std::min(result, gold);
    }
    // A level that is too low overrides the other bounds, but only here, so that the gold check
    // above can still set its text.
    return levelShort ? 0 : result;
}

int32_t ComposeData::GetCanDeComposeNum(const T_base_decompose& composeData) const {
    CORV_HOTFIX_HOOK(int32_t, "__ComposeData__GetCanDeComposeNum_T_base_decompose_Int32__Delegate", this, composeData);
    std::string ignored;
    return GetCanDeComposeNum(composeData, ignored);
}

// The bag is not consulted: the caller must already hold the item. A row with no energy cost and
// no price therefore yields 999 once the level is met. Refusal texts overwrite each other in the
// order energy, level, gold.
int32_t ComposeData::GetCanDeComposeNum(const T_base_decompose& composeData, std::string& errTxt) const {
    CORV_HOTFIX_HOOK(int32_t, "__ComposeData__GetCanDeComposeNum_T_base_decompose_String_Int32__Delegate", this,
                     composeData, errTxt);
    errTxt.clear();
    int32_t result = EnergyBound(composeData.COMPOSE_ENERGY, errTxt);
    const bool levelShort = ComposeLevel() < composeData.NEED_COMPOSE_LEVEL;
    if (levelShort) errTxt = Refusal("NoEnoughLevel");
    if (composeData.MONEY >= 1) {
        const int32_t gold = GoldBound(composeData.MONEY);
        if (gold < 1) errTxt = Refusal("NoEnoughGold");
        result = std::min(result, gold);
    }
    return levelShort ? 0 : result;
}

// Scans the table's values, not its keys, so each call costs time in proportion to the table.
bool ComposeData::IsDecomposeItem(int32_t tpid) const {
    CORV_HOTFIX_HOOK(bool, "__ComposeData__IsDecomposeItem_Int32_Boolean__Delegate", this, tpid);
    const auto* table = LoadConfigManager::DeComposeContainer;
    if (!table) return false;
    for (const auto& [id, item] : table->Items)
        if (item == tpid) return true;
    return false;
}

const ComposeData::BagItemMap& ComposeData::GetDecommposeItem() {
    CORV_HOTFIX_HOOK(const BagItemMap&, "__ComposeData__GetDecommposeItem_Dictionary__Delegate", this);
    // The member map is rebuilt on each call, so a reference returned earlier shows the new
    // content and its iterators must not be kept.
    DeComposeBagItemPackIndexs.Clear();
    for (const auto& [id, item] : BagPacks::Instance().BagItemPackIndexs)
        if (item && IsDecomposeItem(item->ItemId)) DeComposeBagItemPackIndexs.Set(id, item);
    return DeComposeBagItemPackIndexs;
}

ComposeData::DecomposeRequest ComposeData::GetAllCanDeComposeItemDic() {
    CORV_HOTFIX_HOOK(DecomposeRequest, "__ComposeData__GetAllCanDeComposeItemDic_Dictionary__Delegate", this);
    DecomposeRequest out;
    const auto* table = LoadConfigManager::DeComposeContainer;
    if (!table) return out;
    int64_t energy = AvailableEnergy();
    int64_t gold = Gold();
    for (const auto& [id, item] : GetDecommposeItem()) {
        const T_base_decompose* row = table->GetDecomposeItem(item->ItemId);
        if (!row) continue;
        // In bag order while both last: a cheaper later item is not picked out.
        if (gold - row->MONEY < 0 || energy - row->COMPOSE_ENERGY < 0) break;
        // Each accepted item lowers what is left for the next. With 100 gold and prices 60, 50 and
        // 30, the first leaves 40, the second does not fit and the loop ends, although 30 would
        // have fitted.
        gold -= row->MONEY;
        energy -= row->COMPOSE_ENERGY;
        out.emplace_back(item->PlayerBackpackID, row->DECOMPOSE_ID);
    }
    return out;
}

bool ComposeData::HasCarryPage(int32_t page) const {
    CORV_HOTFIX_HOOK(bool, "__ComposeData__HasCarryPage_Int32_Boolean__Delegate", this, page);
    const auto* table = LoadConfigManager::ComposeContainer;
    if (!table) return false;
    const auto* all = table->GetAllDic().Find(page);
    const auto* self = table->GetSelfDic().Find(page);
    // Only the list sizes are compared, and a page absent from either list gives false.
    return all && self && all->size() != self->size();
}

// Stops at the first composable row, which is cheaper than CheckAllRed, but leaves RedPage as it
// was.
bool ComposeData::CheckSingleRed() {
    CORV_HOTFIX_HOOK(bool, "__ComposeData__CheckSingleRed_Boolean__Delegate", this);
    if (const auto* table = LoadConfigManager::ComposeContainer) {
        for (const T_base_compose& row : table->list) {
            if (row.TYPE <= kLastRedType && GetCanComposeNum(row) > 0) {
                Red = true;
                return true;
            }
        }
    }
    Red = false;
    return false;
}

// Rebuilds RedPage with each page listed once, then derives Red from it, so the two agree
// afterwards.
void ComposeData::CheckAllRed() {
    CORV_HOTFIX_HOOK(void, "__ComposeData__CheckAllRed_Void__Delegate", this);
    RedPage.clear();
    if (const auto* table = LoadConfigManager::ComposeContainer) {
        for (const T_base_compose& row : table->list)
            if (row.TYPE <= kLastRedType && GetCanComposeNum(row) > 0 &&
                std::find(RedPage.begin(), RedPage.end(), row.PAGE) == RedPage.end())
                RedPage.push_back(row.PAGE);
    }
    Red = !RedPage.empty();
}

void ComposeData::ComposeRes(Com::Message::S_BLACKSMITH_COMPOSE& msg) {
    CORV_HOTFIX_HOOK(void, "__ComposeData__ComposeRes_S_BLACKSMITH_COMPOSE_Void__Delegate", this, msg);
    // Only the script layer gives the compose answer a visible effect.
}

void ComposeData::DeComposeRes(Com::Message::S_BLACKSMITH_DECOMPOSE& msg) {
    CORV_HOTFIX_HOOK(void, "__ComposeData__DeComposeRes_S_BLACKSMITH_DECOMPOSE_Void__Delegate", this, msg);
    Post(PadComposeEvents::UpdateDeComposeRes);
}

void ComposeData::Post(PadComposeEvents id) {
    CORV_HOTFIX_HOOK(void, "__ComposeData__Post_Object_Void__Delegate", nullptr, id);
    PostUi(uint16_t(id));
}
