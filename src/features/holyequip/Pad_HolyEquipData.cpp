/*
 * Holds the last reported state of each piece in _equipInfo and derives config rows, fight values
 * and red dots from it. Server replies write that map; a piece without a record reads as level 0
 * with no stars. CheckSingleRed clears the flags in _equipRed and refills them with three walks
 * over the piece table, and EquipIsRed only reads that cache, so replies do not show in it until
 * the next full check. Item costs are checked through BagItemNum, which has to be set from
 * outside. The bag items are a separate store, changed only by SetHolyEquipItem and
 * DeleteHolyEquipItem.
 */
#include "features/holyequip/Pad_HolyEquipData.h"

#include <cmath>
#include <string>

#include "common/CorvEventFrame/PostUi.h"
#include "common/NumberFormat.h"
#include "config/ConfigTextForms.h"
#include "config/GeneralValues.h"
#include "config/LoadConfigManager.h"
#include "config/TextPieces.h"
#include "config/TableReader.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_shengqi.h"
#include "config/tables/T_base_shengqi_fuling.h"
#include "config/tables/T_base_shengqi_star.h"
#include "features/holyequip/PadHolyEquipEvents.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "net/CServicesPlayer.h"
#include "protocol/proto/holy_equip.pb.h"
#include "protocol/proto/item_records.pb.h"
#include "ui/PadDataManager.h"
#include "world/entity/PlayerManager.h"

namespace {
// The name must match the one Instance looks up.
const PadDataManager::Registration<Pad_HolyEquipData> kRegistration("HolyEquipData");

// Red dots wait for this role level.
constexpr int32_t kRedLevel = 15;

using config::ConfigTextForms;

// Text that does not parse counts as 0.
int32_t IntOf(std::string_view s) { return common::NumberFormat::ParseInt32(s).value_or(0); }

// Key of the level and star tables: piece 3 at step 12 gives "3_12".
std::string StepKey(int32_t id, int32_t n) { return std::to_string(id) + "_" + std::to_string(n); }

const T_base_shengqi_fuling* FulingRow(int32_t id) {
    const auto* table = LoadConfigManager::ShengqiFulingContainer;
    return table ? table->dic.Get(id) : nullptr;
}

std::optional<float> Weight(const std::string& type) { return config::GeneralValues::BattleRate(type); }


// Sum of trunc(w * v) over the entries of an attribute list that count.
int32_t StepFightValue(const std::string& pro) {
    // Each product is cut to a whole number before it is added: with weight 0.5, values 3 and 5
    // give 1 + 2 = 3, not 4.
    int32_t sum = 0;
    for (const auto& entry : ConfigTextForms::TextForm(pro)) {
        if (entry.dataStr.size() < 2) continue;
        const std::optional<float> w = Weight(entry.dataStr[0]);
        // An attribute type without a weight adds nothing to the fight value.
        if (!w) continue;
        sum += int32_t(*w * float(IntOf(entry.dataStr[1])));
    }
    return sum;
}

int32_t Held(std::string_view itemId) {
    // An empty std::function would throw when called, so the count is 0 until BagItemNum is set.
    return Pad_HolyEquipData::BagItemNum ? Pad_HolyEquipData::BagItemNum(IntOf(itemId)) : 0;
}

// "itemId,count": true when empty, false with fewer than two parts, else whether the bag holds it.
// Read in place: the red-dot walk runs it for every piece on each check.
bool CostHeld(std::string_view cost) {
    if (cost.empty()) return true;
    // Only the first entry is tested: for "101,5;102,3" the answer depends on holding 5 of item
    // 101.
    const std::string_view entry = config::PieceAt(cost, 0, ';');
    if (config::PieceCount(entry) < 2) return false;
    return Held(config::PieceAt(entry, 0)) >= IntOf(config::PieceAt(entry, 1));
}

int32_t RoleLevel() {
    const RoleInfo* role = PlayerManager::characterInfo;
    // Level 0 before the role data exists, which keeps the red dots off.
    return role ? int32_t(role->level) : 0;
}

}  // namespace

Pad_HolyEquipData::Pad_HolyEquipData(std::string padName, std::string padMemu)
    : PadData_base(std::move(padName), std::move(padMemu)) {}

Pad_HolyEquipData* Pad_HolyEquipData::Instance() {
    CORV_HOTFIX_HOOK(Pad_HolyEquipData*, "__Pad_HolyEquipData__get_Instance_Object__Delegate", nullptr);
    return PadDataManager::Get<Pad_HolyEquipData>("HolyEquipData");
}

Pad_HolyEquipData::EquipInfo Pad_HolyEquipData::EquipInfo::From(const Com::Message::ShengqiInfo& info) {
    EquipInfo e;
    e.ID = info.id();
    e.Lvl = info.level();
    e.Star = info.star();
    e.Fuling.assign(info.fuling().begin(), info.fuling().end());
    return e;
}

void Pad_HolyEquipData::InitData() {
    CORV_HOTFIX_HOOK(void, "__Pad_HolyEquipData__InitData_Void__Delegate", this);
    // This only sends the request; the piece states arrive later through HandleShengqiGetInfo,
    // while the pages are built from config at once.
    CServicesPlayer::SendShengqiGetInfo();
    InitFulingData();
}

void Pad_HolyEquipData::InitFulingData() {
    CORV_HOTFIX_HOOK(void, "__Pad_HolyEquipData__InitFulingData_Void__Delegate", this);
    // Cleared first, so a second run does not list the pieces twice.
    PageData.Clear();
    const auto* table = LoadConfigManager::ShengqiFulingContainer;
    if (!table) return;
    // Taken by reference because the pages store the addresses of these rows; they stay valid only
    // while the table's list does.
    for (const T_base_shengqi_fuling& row : table->list) {
        std::vector<const T_base_shengqi_fuling*>* page = PageData.Find(row.PAGE);
        if (!page) {
            page = &PageData.Set(row.PAGE, {});
            // Saves regrowing while the page fills; it is not a limit.
            page->reserve(100);
        }
        page->push_back(&row);
    }
}

const Pad_HolyEquipData::EquipInfo* Pad_HolyEquipData::Info(int32_t id) const {
    CORV_HOTFIX_HOOK(const Pad_HolyEquipData::EquipInfo*, "__Pad_HolyEquipData__Info_Int32_EquipInfo__Delegate", this,
                     id);
    // A plain find, so asking about an unknown piece does not create a record. The returned
    // pointer holds until HandleShengqiGetInfo clears the map.
    auto it = _equipInfo.find(id);
    return it == _equipInfo.end() ? nullptr : &it->second;
}

Pad_HolyEquipData::EquipInfo& Pad_HolyEquipData::InfoOrNew(int32_t id) {
    CORV_HOTFIX_HOOK(Pad_HolyEquipData::EquipInfo&, "__Pad_HolyEquipData__InfoOrNew_Int32_EquipInfo__Delegate", this,
                     id);
    // An existing record is left untouched, so a level reply keeps the stars and enchant values
    // already stored.
    auto [it, added] = _equipInfo.try_emplace(id);
    if (added) it->second.ID = id;
    return it->second;
}

bool Pad_HolyEquipData::IsActiveByID(int32_t id) const {
    CORV_HOTFIX_HOOK(bool, "__Pad_HolyEquipData__IsActiveByID_Int32_Boolean__Delegate", this, id);
    return GetUpgradeLvlByID(id) > 0;
}

int32_t Pad_HolyEquipData::GetUpgradeLvlByID(int32_t id) const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_HolyEquipData__GetUpgradeLvlByID_Int32_Int32__Delegate", this, id);
    const EquipInfo* info = Info(id);
    return info ? info->Lvl : 0;
}

int32_t Pad_HolyEquipData::GetStarByID(int32_t id) const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_HolyEquipData__GetStarByID_Int32_Int32__Delegate", this, id);
    const EquipInfo* info = Info(id);
    return info ? info->Star : 0;
}

const T_base_shengqi* Pad_HolyEquipData::GetCurUpgradeData(int32_t id) const {
    CORV_HOTFIX_HOOK(const T_base_shengqi*, "__Pad_HolyEquipData__GetCurUpgradeData_Int32_Object__Delegate", this, id);
    const auto* table = LoadConfigManager::ShengqiContainer;
    // A piece without a record looks up step 0, for example "7_0", and gets null if the table has
    // no such row.
    return table ? table->dic.Get(StepKey(id, GetUpgradeLvlByID(id))) : nullptr;
}

const T_base_shengqi* Pad_HolyEquipData::GetNextUpgradeData(int32_t id) const {
    CORV_HOTFIX_HOOK(const T_base_shengqi*, "__Pad_HolyEquipData__GetNextUpgradeData_Int32_Object__Delegate", this, id);
    const auto* table = LoadConfigManager::ShengqiContainer;
    // At level 4 this reads step 5. Null past the last step is what tells CheckUpgradeRed that
    // nothing is left to upgrade.
    return table ? table->dic.Get(StepKey(id, GetUpgradeLvlByID(id) + 1)) : nullptr;
}

const T_base_shengqi_star* Pad_HolyEquipData::GetCurStarData(int32_t id) const {
    CORV_HOTFIX_HOOK(const T_base_shengqi_star*, "__Pad_HolyEquipData__GetCurStarData_Int32_Object__Delegate", this,
                     id);
    const auto* table = LoadConfigManager::ShengqiStarContainer;
    return table ? table->dic.Get(StepKey(id, GetStarByID(id))) : nullptr;
}

const T_base_shengqi_star* Pad_HolyEquipData::GetNextStarData(int32_t id) const {
    CORV_HOTFIX_HOOK(const T_base_shengqi_star*, "__Pad_HolyEquipData__GetNextStarData_Int32_Object__Delegate", this,
                     id);
    const auto* table = LoadConfigManager::ShengqiStarContainer;
    return table ? table->dic.Get(StepKey(id, GetStarByID(id) + 1)) : nullptr;
}

int32_t Pad_HolyEquipData::GetFulingPercent(int32_t id, int32_t pos) const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_HolyEquipData__GetFulingPercent_Int32_Int32_Int32__Delegate", this, id, pos);
    const EquipInfo* info = Info(id);
    // The position is checked for a negative value before the cast to size_t, which would turn -1
    // into a huge index.
    if (!info || pos < 0 || size_t(pos) >= info->Fuling.size()) return 0;
    return info->Fuling[size_t(pos)];
}

int32_t Pad_HolyEquipData::GetFulingMinValue(int32_t id) const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_HolyEquipData__GetFulingMinValue_Int32_Int32__Delegate", this, id);
    const EquipInfo* info = Info(id);
    if (!info) return 0;
    // Start value above the expected enchant values; if it is still there after the loop, the list
    // was empty. Values 3000, 1200 and 4500 give 1200.
    constexpr int32_t kNone = 999999;
    int32_t lowest = kNone;
    for (int32_t v : info->Fuling)
        if (v < lowest) lowest = v;
    return lowest == kNone ? 0 : lowest;
}

bool Pad_HolyEquipData::IsFulingTupo(int32_t id, int32_t value) const {
    CORV_HOTFIX_HOOK(bool, "__Pad_HolyEquipData__IsFulingTupo_Int32_Int32_Boolean__Delegate", this, id, value);
    const EquipInfo* info = Info(id);
    // CheckFulingRed tests IsActiveByID first, so it never reaches this case.
    if (!info) return true;
    if (info->Fuling.empty()) return false;
    for (int32_t v : info->Fuling)
        if (v != value) return false;
    return true;
}

int32_t Pad_HolyEquipData::GetUpgradeFightValue(int32_t id) const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_HolyEquipData__GetUpgradeFightValue_Int32_Int32__Delegate", this, id);
    const T_base_shengqi* row = GetCurUpgradeData(id);
    return row ? StepFightValue(row->PRO) : 0;
}

int32_t Pad_HolyEquipData::GetStarFightValue(int32_t id) const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_HolyEquipData__GetStarFightValue_Int32_Int32__Delegate", this, id);
    const T_base_shengqi_star* row = GetCurStarData(id);
    return row ? StepFightValue(row->PRO) : 0;
}

int32_t Pad_HolyEquipData::GetFulingFightValue(int32_t id) const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_HolyEquipData__GetFulingFightValue_Int32_Int32__Delegate", this, id);
    const T_base_shengqi_fuling* row = FulingRow(id);
    if (!row) return 0;
    int32_t sum = 0;
    int32_t pos = 0;
    for (const auto& entry : ConfigTextForms::TextForm(row->PRO)) {
        // Skipping a malformed entry without counting it would shift the later attributes onto the
        // wrong enchant values.
        const int32_t at = pos++;  // every entry holds a position, malformed ones too
        if (entry.dataStr.size() < 2) continue;
        const std::optional<float> w = Weight(entry.dataStr[0]);
        if (!w) continue;
        // The stored value becomes a percentage, and each percent adds half a percent to the base.
        // A stored 10000 gives x = 100 and a factor of 1.5, so a base of 200 becomes 300, and a
        // weight of 0.5 makes it 150.
        const float x = float(GetFulingPercent(id, at)) / 100.0f;
        const float v = float(IntOf(entry.dataStr[1]));
        // An attribute with no enchant value adds nothing, not even its base value.
        const int32_t enchanted = x > 0.0f ? int32_t((x * 0.005f + 1.0f) * v) : 0;
        sum += int32_t(float(enchanted) * *w);
    }
    return sum;
}

int32_t Pad_HolyEquipData::GetTotalFightValue(int32_t id) const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_HolyEquipData__GetTotalFightValue_Int32_Int32__Delegate", this, id);
    return GetUpgradeFightValue(id) + GetStarFightValue(id) + GetFulingFightValue(id);
}

void Pad_HolyEquipData::SetHolyEquipItem(const Com::Message::PlayerBackpackMsg& record) {
    CORV_HOTFIX_HOOK(void, "__Pad_HolyEquipData__SetHolyEquipItem_PlayerBackpackMsg_Void__Delegate", this, record);
    const T_base_item* row = LoadConfigManager::GetItemBaseConfig(config::DecKey(record.itemid()));
    // Returns before the map is touched, so an item already held under this bag id stays as it
    // was.
    if (!row) return;
    std::shared_ptr<BagItem>* held = HolyEquipBagItems.Find(record.playerbackpackid());
    // An item is created only for a new bag id. Later records write into the same object, so
    // whoever shares the pointer sees the new values.
    if (!held) held = &HolyEquipBagItems.Set(record.playerbackpackid(), BagItem::Create(BagItemType::Generic, record.itemid()));
    BagItem& item = **held;
    item.ItemConfig = row;
    item.UseNum = row->ITEM_TIMES;
    item.posType = PositionType::SuitBag;
    item.PlayerBackpackID = record.playerbackpackid();
    item.PlayerID = record.playerid();
    item.ItemId = record.itemid();
    item.PetId = record.newpetid();
    item.ItemIndex = record.itemindex();
    item.Num = record.num();
    item.IsBinding = record.isbinding();
    item.StrongLevel = record.stronglevel();
    item.AvoidTime = record.avoidtime();
    item.HuanCaiId = record.huancaiid();
}

void Pad_HolyEquipData::DeleteHolyEquipItem(int32_t bagpackid) {
    CORV_HOTFIX_HOOK(void, "__Pad_HolyEquipData__DeleteHolyEquipItem_Int32_Void__Delegate", this, bagpackid);
    std::shared_ptr<BagItem>* held = HolyEquipBagItems.Find(bagpackid);
    if (!held) return;
    // Released while the slot still exists; after Remove, held would point at an entry that is
    // gone.
    BagItemEntity::Release(*held);
    HolyEquipBagItems.Remove(bagpackid);
}

void Pad_HolyEquipData::HandleShengqiStrong(const Com::Message::S_SHENGQI_STRONG& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_HolyEquipData__HandleShengqiStrong_S_SHENGQI_STRONG_Void__Delegate", this, msg);
    // A first reply for a piece creates its record, so activation needs no earlier full list.
    InfoOrNew(msg.id()).Lvl = msg.level();
    PostUi(PadHolyEquipEvents::UpdateEquipData);
}

void Pad_HolyEquipData::HandleShengqiStar(const Com::Message::S_SHENGQI_STAR& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_HolyEquipData__HandleShengqiStar_S_SHENGQI_STAR_Void__Delegate", this, msg);
    InfoOrNew(msg.id()).Star = msg.star();
    PostUi(PadHolyEquipEvents::UpdateEquipData);
}

void Pad_HolyEquipData::HandleShengqiFuling(const Com::Message::S_SHENGQI_FULING& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_HolyEquipData__HandleShengqiFuling_S_SHENGQI_FULING_Void__Delegate", this, msg);
    EquipInfo& info = InfoOrNew(msg.id());
    // The whole list is replaced, since values are matched to attributes by position.
    info.Fuling.assign(msg.fuling().begin(), msg.fuling().end());
    PostUi(PadHolyEquipEvents::UpdateEquipData);
}

void Pad_HolyEquipData::HandleShengqiGetInfo(const Com::Message::S_SHENGQI_GET_INFO& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_HolyEquipData__HandleShengqiGetInfo_S_SHENGQI_GET_INFO_Void__Delegate", this, msg);
    // The reply is the complete state, so pieces it does not list lose their record. If an id came
    // twice, the last entry would win.
    _equipInfo.clear();
    for (const Com::Message::ShengqiInfo& info : msg.shengqilist()) _equipInfo[info.id()] = EquipInfo::From(info);
}

bool Pad_HolyEquipData::CheckSingleRed() {
    CORV_HOTFIX_HOOK(bool, "__Pad_HolyEquipData__CheckSingleRed_Boolean__Delegate", this);
    // Below the level the table is not walked at all.
    if (RoleLevel() < kRedLevel) return false;
    // Flags are lowered in place (a missing id reads false too), so the map keeps its nodes.
    for (auto& entry : _equipRed) entry.second = false;
    // All three walks run before the results are combined. Joining the calls with || directly
    // would stop at the first true one and leave pieces unmarked in the others.
    const bool upgrade = CheckUpgradeRed();
    const bool star = CheckStarRed();
    const bool fuling = CheckFulingRed();
    HolyEquipRed = upgrade || star || fuling;
    return HolyEquipRed;
}

bool Pad_HolyEquipData::CheckUpgradeRed(int32_t id) const {
    CORV_HOTFIX_HOOK(bool, "__Pad_HolyEquipData__CheckUpgradeRed_Int32_Boolean__Delegate", this, id);
    // There is no activity test here, unlike for stars and enchanting: a piece at level 0 looks at
    // step 1, so the dot can also announce that it can be activated.
    const T_base_shengqi* next = GetNextUpgradeData(id);
    if (!next) return false;
    // The requirement may name another piece; one without a record counts as level 0.
    if (GetUpgradeLvlByID(next->NEED_ID) < next->NEED_LEVEL) return false;
    if (GetStarByID(id) < next->NEED_STAR) return false;
    return CostHeld(next->COST_ITEM);
}

bool Pad_HolyEquipData::CheckStarRed(int32_t id) const {
    CORV_HOTFIX_HOOK(bool, "__Pad_HolyEquipData__CheckStarRed_Int32_Boolean__Delegate", this, id);
    // Stars and enchanting count only for a piece whose level is above 0.
    if (!IsActiveByID(id)) return false;
    const T_base_shengqi_star* next = GetNextStarData(id);
    return next && CostHeld(next->COST_ITEM);
}

bool Pad_HolyEquipData::CheckFulingRed(int32_t id) const {
    CORV_HOTFIX_HOOK(bool, "__Pad_HolyEquipData__CheckFulingRed_Int32_Boolean__Delegate", this, id);
    if (!IsActiveByID(id)) return false;
    const T_base_shengqi_fuling* row = FulingRow(id);
    if (!row) return false;
    // When even the lowest value has reached the maximum, nothing is left to enchant.
    if (GetFulingMinValue(id) >= row->MAX_VALUE) return false;
    // A breakthrough the piece stands on replaces the plain enchant cost.
    std::optional<bool> decided;
    // Entries read as enchant value, stars, item id, count. With "5000,3,101,2", a piece whose
    // values are all 5000 needs 3 stars and 2 of item 101.
    config::ForEachPiece(row->TUPO_COST, ';', [&](std::string_view entry) {
        // The walk goes on after a match, so this test makes the first matching entry win.
        if (decided || config::PieceCount(entry) < 4) return;
        if (!IsFulingTupo(id, IntOf(config::PieceAt(entry, 0)))) return;
        decided = GetStarByID(id) >= IntOf(config::PieceAt(entry, 1)) &&
                  Held(config::PieceAt(entry, 2)) >= IntOf(config::PieceAt(entry, 3));
    });
    // A breakthrough that cannot be paid also ends here with false, even if the plain cost is
    // held.
    if (decided) return *decided;
    return CostHeld(row->COST_ITEM);
}

bool Pad_HolyEquipData::MarkRed(bool (Pad_HolyEquipData::*condition)(int32_t) const) {
    const auto* table = LoadConfigManager::ShengqiFulingContainer;
    if (!table) return false;
    bool any = false;
    // Flags are only raised here, never lowered, so the three walks add up on one piece;
    // CheckSingleRed must lower them beforehand. Only pieces with a row in this table can be
    // marked.
    for (const T_base_shengqi_fuling& row : table->list)
        if ((this->*condition)(row.ID)) any = _equipRed[row.ID] = true;
    return any;
}

bool Pad_HolyEquipData::CheckUpgradeRed() {
    CORV_HOTFIX_HOOK(bool, "__Pad_HolyEquipData__CheckUpgradeRed_Boolean__Delegate", this);
    // The parameter type of MarkRed selects the overload that takes an id, so this does not call
    // itself.
    return MarkRed(&Pad_HolyEquipData::CheckUpgradeRed);
}
bool Pad_HolyEquipData::CheckStarRed() {
    CORV_HOTFIX_HOOK(bool, "__Pad_HolyEquipData__CheckStarRed_Boolean__Delegate", this);
    return MarkRed(&Pad_HolyEquipData::CheckStarRed);
}
bool Pad_HolyEquipData::CheckFulingRed() {
    CORV_HOTFIX_HOOK(bool, "__Pad_HolyEquipData__CheckFulingRed_Boolean__Delegate", this);
    return MarkRed(&Pad_HolyEquipData::CheckFulingRed);
}

bool Pad_HolyEquipData::EquipIsRed(int32_t id) const {
    CORV_HOTFIX_HOOK(bool, "__Pad_HolyEquipData__EquipIsRed_Int32_Boolean__Delegate", this, id);
    // A find keeps the method const and adds no entry for an unknown id, which reads as not red.
    auto it = _equipRed.find(id);
    return it != _equipRed.end() && it->second;
}
