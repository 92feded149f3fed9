/*
 * Joins a mount's config row (Data) with the player's record of it (Info) and computes what the
 * mount screens show. Either may be null: without Info the mount is not owned and its levels read
 * 0, without Data the builders return null or a nearly empty record. Attributes run from BaseAtt
 * through the three coefficients into GetActuallyAtt, whose result GetCombpt rates. The star, wash
 * and transformation builders find their config rows through Pad_MountData. Changes to Info show
 * at the next call, but Data must not change once BaseAtt has succeeded, because that result is
 * kept.
 */
#include "features/mount/MountInfo.h"

#include <algorithm>
#include <cmath>

#include "common/DebugTrace.h"
#include "common/GameTexts.h"
#include "config/LoadConfigManager.h"
#include "config/TextPieces.h"
#include "config/tables/T_base_mount.h"
#include "config/tables/T_base_mount_change.h"
#include "config/tables/T_base_mount_recombine.h"
#include "config/tables/T_base_mount_star.h"
#include "config/tables/extras/MountData.h"
#include "config/tables/extras/MountRecombineData.h"
#include "config/tables/extras/MountStarData.h"
#include "common/ExtensionMethods.h"
#include "engine/Log.h"
#include "features/bag/BagPacks.h"
#include "features/mount/Pad_MountData.h"
#include "features/mount/PlayerMountInfo.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "items/BaseItemInfo.h"

namespace {

bool Listed(const int32_t* first, const int32_t* last, int32_t key) { return std::find(first, last, key) != last; }
// Keys in this list are scaled by the coefficients in GetActuallyAtt; other keys are added as they
// are.
bool CanAdd(int32_t key) {
    return Listed(std::begin(RoleInfoConst::MOUNT_CAN_ADD_ATT), std::end(RoleInfoConst::MOUNT_CAN_ADD_ATT), key);
}
// Keys in this list get no flat transformation bonus in GetActuallyAtt. The test is independent of
// CanAdd.
bool Special(int32_t key) {
    return Listed(std::begin(RoleInfoConst::MOUNT_SPECIAL_ATT), std::end(RoleInfoConst::MOUNT_SPECIAL_ATT), key);
}
// The smallest whole number not below the single-precision product.
float Raised(float coefficient, float value) { return std::ceil(coefficient * value); }

// Null while the table or its split data is absent, as with the two functions below; callers test
// for it before a lookup.
const MountData* ActiveSplit() {
    const auto* table = LoadConfigManager::MountContainer;
    return table ? table->SplitData.get() : nullptr;
}
const MountStarData* StarSplit() {
    const auto* table = LoadConfigManager::MountStarContainer;
    return table ? table->SplitData.get() : nullptr;
}
const MountRecombineData* WashSplit() {
    const auto* table = LoadConfigManager::MountRecombineContainer;
    return table ? table->SplitData.get() : nullptr;
}

// Rates a list of wash attributes on its own, apart from the mount's other attributes. Null gives
// 0, which is how a mount without a pending wash result is rated. The entries stay a list of
// pairs, so two with the same id are both passed on.
int32_t WashCombpt(const std::vector<Com::Message::recProValue>* pros) {
    if (!pros) return 0;
    std::vector<std::pair<int32_t, int32_t>> pairs;
    pairs.reserve(pros->size());
    for (const auto& p : *pros) pairs.emplace_back(p.id(), p.value());
    return UIUtility::GetCpmbpt(&pairs);
}

// Costs of a record: bit 1 the shared bag-item list, else bit 2 the shared pooled records.
template <class Record>
void FillCosts(Record& record, const std::vector<ConfigStringDataBase>* groups, uint32_t initFlag) {
    // With neither bit set the cost fields stay untouched. groups may be null when the split data
    // has no entry, and is handed on as it is.
    if (initFlag & MountInfo::EN_InitBagItem)
        record.CostItems = UIUtility::GetListItemByStr(groups);
    else if (initFlag & MountInfo::EN_InitBaseItemInfo)
        record.baseItemInfos = UIUtility::GetTempBaseItemInfoList(groups);
}

}  // namespace

bool MountInfo::IsActive() const {
    CORV_HOTFIX_HOOK(bool, "__MountInfo__IsActive_Boolean__Delegate", this);
    return Info != nullptr;
}

int32_t MountInfo::GetMountId() const {
    CORV_HOTFIX_HOOK(int32_t, "__MountInfo__GetMountId_Int32__Delegate", this);
    return Data ? Data->MOUNT_ID : 0;
}

std::string MountInfo::GetMountName() const {
    CORV_HOTFIX_HOOK(std::string, "__MountInfo__GetMountName_String__Delegate", this);
    return common::GameTexts::Language("MountName", std::to_string(GetMountId()));
}

std::string MountInfo::GetIcon() const {
    CORV_HOTFIX_HOOK(std::string, "__MountInfo__GetIcon_String__Delegate", this);
    return Data ? Data->ICON_NAME : std::string();
}

int32_t MountInfo::GetWashLevel() const {
    CORV_HOTFIX_HOOK(int32_t, "__MountInfo__GetWashLevel_Int32__Delegate", this);
    return Info ? Info->RecLevel : 0;
}

int32_t MountInfo::GetStarLevel() const {
    CORV_HOTFIX_HOOK(int32_t, "__MountInfo__GetStarLevel_Int32__Delegate", this);
    return Info ? Info->StarLevel : 0;
}

int32_t MountInfo::GetMaxStarLevel() const {
    CORV_HOTFIX_HOOK(int32_t, "__MountInfo__GetMaxStarLevel_Int32__Delegate", this);
    // Falls back to the config id, so the maximum can be asked for a mount that is not owned.
    return Pad_MountData::GetUpStarMaxLevel(Info ? Info->MountId : GetMountId());
}

bool MountInfo::IsStarMax() const {
    CORV_HOTFIX_HOOK(bool, "__MountInfo__IsStarMax_Boolean__Delegate", this);
    // A mount that is not owned counts as being at its maximum. The star builders never reach this
    // case, since StarHead turns such mounts away first.
    if (!Info) return true;
    return Info->StarLevel >= GetMaxStarLevel();
}

int32_t MountInfo::GetChageId() const {
    CORV_HOTFIX_HOOK(int32_t, "__MountInfo__GetChageId_Int32__Delegate", this);
    // A change entry with value 2 is the transformation in use, the same test GetTransfromInfo
    // makes for IsWorking. The first such entry wins; without one the mount's own id stands for
    // its plain form.
    if (Info)
        for (const IntIntPair& change : Info->MountChangeId)
            if (change.Value == 2) return change.Key;
    return GetMountId();
}

std::string MountInfo::GetMountModleId() const {
    CORV_HOTFIX_HOOK(std::string, "__MountInfo__GetMountModleId_String__Delegate", this);
    return "宠物基础模型Id= " + std::to_string(GetMountId());
}

const MountInfo::AttMap* MountInfo::BaseAtt() {
    CORV_HOTFIX_HOOK(const MountInfo::AttMap*, "__MountInfo__BaseAtt_Dictionary__Delegate", this);
    // The row's attribute text is parsed once and the map kept in this object, so the returned
    // pointer lives only as long as the object. A missing row is not remembered, so a later call
    // can still succeed once Data is set.
    if (_baseAtt) return &*_baseAtt;
    if (!Data) return nullptr;
    _baseAtt = UIUtility::GetAtt(Data->PRO);
    return &*_baseAtt;
}

const MountInfo::TranProMap* MountInfo::tranPro() const {
    CORV_HOTFIX_HOOK(const MountInfo::TranProMap*, "__MountInfo__tranPro_Dictionary__Delegate", this);
    // Hands out the data object's own map, not a copy, so callers see its current bonuses and must
    // not keep the pointer beyond that object.
    const Pad_MountData* mounts = Pad_MountData::Get();
    return mounts ? &mounts->TranPro : nullptr;
}

const common::OrderedMap<int32_t, int32_t>* MountInfo::allTranPro() const {
    using Result = const common::OrderedMap<int32_t, int32_t>*;
    CORV_HOTFIX_HOOK(Result, "__MountInfo__allTranPro_Dictionary__Delegate", this);
    const Pad_MountData* mounts = Pad_MountData::Get();
    return mounts ? &mounts->AllTranPro : nullptr;
}

const std::vector<BaseItemInfo*>* MountInfo::GetAciveBaseItems() const {
    CORV_HOTFIX_HOOK(const std::vector<BaseItemInfo*>*, "__MountInfo__GetAciveBaseItems_List__Delegate", this);
    const MountData* split = ActiveSplit();
    // Null here also means that no cost could be looked up, and CanActive treats it like a mount
    // that costs nothing.
    if (!Data || !split) return nullptr;
    const auto* groups = split->GetSplitData(Data->MOUNT_ID);
    return groups ? UIUtility::GetTempBaseItemInfoList(groups) : nullptr;
}

const std::vector<BagItemPtr>* MountInfo::GetAciveItems() const {
    CORV_HOTFIX_HOOK(const std::vector<BagItemPtr>*, "__MountInfo__GetAciveItems_List__Delegate", this);
    const MountData* split = ActiveSplit();
    if (!Data || !split) return nullptr;
    const auto* groups = split->GetSplitData(Data->MOUNT_ID);
    return groups ? UIUtility::GetListItemByStr(groups) : nullptr;
}

float MountInfo::Coefficient(int32_t allKey, int32_t oneKey) const {
    CORV_HOTFIX_HOOK(float, "__MountInfo__Coefficient_Int32_Int32_Single__Delegate", this, allKey, oneKey);
    // Bonuses are in thousandths and add up rather than multiply. With 50 under allKey and 20
    // under oneKey the result is 1 + 0.05 + 0.02 = 1.07. The bonus for all mounts counts even for
    // a mount not owned; the mount's own bonus needs Info for its id. Without either the factor is
    // 1.
    float c = 1;
    if (const auto* all = allTranPro(); all && all->ContainsKey(allKey)) c = 1 + float(all->At(allKey)) / 1000.0f;
    if (const auto* one = tranPro(); one && Info)
        if (const auto* own = one->Find(Info->MountId); own && own->ContainsKey(oneKey))
            c += float(own->At(oneKey)) / 1000.0f;
    return c;
}

float MountInfo::GetBaseCoefficient() const {
    CORV_HOTFIX_HOOK(float, "__MountInfo__GetBaseCoefficient_Single__Delegate", this);
    return Coefficient(RoleInfoConst::PROPERTY_INT_MOUNT_CHANGE_ALL_BASE_PRO,
                       RoleInfoConst::PROPERTY_INT_MOUNT_CHANGE_BASE_PRO);
}

float MountInfo::GetUpstarCoefficient() const {
    CORV_HOTFIX_HOOK(float, "__MountInfo__GetUpstarCoefficient_Single__Delegate", this);
    return Coefficient(RoleInfoConst::PROPERTY_INT_MOUNT_CHANGE_ALL_LEVEL, RoleInfoConst::PROPERTY_INT_MOUNT_CHANGE_LEVEL);
}

float MountInfo::GetWashCoefficient() const {
    CORV_HOTFIX_HOOK(float, "__MountInfo__GetWashCoefficient_Single__Delegate", this);
    return Coefficient(RoleInfoConst::PROPERTY_INT_MOUNT_CHANGE_ALL_RECPRO,
                       RoleInfoConst::PROPERTY_INT_MOUNT_CHANGE_RECPRO);
}

MountInfo::AttMap MountInfo::GetActuallyAtt() {
    CORV_HOTFIX_HOOK(AttMap, "__MountInfo__GetActuallyAtt_Dictionary__Delegate", this);
    const AttMap* base = BaseAtt();
    if (!base) return {};
    // A mount not owned, or with no stars and no wash attributes, shows its plain base values:
    // coefficients and flat transformation bonuses are left out as well.
    if (!Info || (Info->StarLevel == 0 && Info->RecPro.empty())) return *base;
    const std::optional<AttMap> star = Pad_MountData::GetUpStarAtt(Info->MountId, GetStarLevel());
    const std::vector<Com::Message::recProValue>& wash = Info->RecPro;
    const float cb = GetBaseCoefficient(), cs = GetUpstarCoefficient(), cw = GetWashCoefficient();
    const TranProMap* trans = tranPro();
    const common::OrderedMap<int32_t, int32_t>* own = trans ? trans->Find(Info->MountId) : nullptr;
    AttMap out;
    // Only keys of the base attributes reach the result; a star or wash attribute with another key
    // is dropped. For scalable keys each part is rounded up on its own before adding: base 101 at
    // 1.05 gives 107, star 10 at 1.02 gives 11, together 118, where rounding the sum would give
    // 117.
    for (const auto& [key, v] : *base) {
        const bool add = CanAdd(key);
        float x = add ? Raised(cb, v) : v;
        if (star)
            if (const float* s = star->Find(key)) x += add ? Raised(cs, *s) : *s;
        // No early exit, because several wash slots can hold the same attribute and each of them
        // counts.
        for (const auto& w : wash)
            if (w.id() == key) x += add ? Raised(cw, float(w.value())) : float(w.value());
        // The mount's own transformation bonuses are added flat, after and outside the
        // coefficients.
        if (!Special(key) && own)
            if (const int32_t* t = own->Find(key)) x += float(*t);
        out.Set(key, x);
    }
    return out;
}

int32_t MountInfo::GetCombpt() {
    CORV_HOTFIX_HOOK(int32_t, "__MountInfo__GetCombpt_Int32__Delegate", this);
    const AttMap atts = GetActuallyAtt();
    return UIUtility::GetCpmbpt(&atts);
}

bool MountInfo::CanActive() const {
    CORV_HOTFIX_HOOK(bool, "__MountInfo__CanActive_Boolean__Delegate", this);
    // This is the shared pooled list, which another cost lookup would refill, so it is read here
    // at once and not kept.
    const std::vector<BaseItemInfo*>* items = GetAciveBaseItems();
    if (!items) return true;
    const BagPacks& bag = BagPacks::Instance();
    for (const BaseItemInfo* item : *items)
        if (item && bag.GetItemCount(int32_t(item->tpid)) < int32_t(item->cnt)) return false;
    return true;
}

bool MountInfo::StarHead(MountStarInfo& info) const {
    CORV_HOTFIX_HOOK(bool, "__MountInfo__StarHead_MountStarInfo_Boolean__Delegate", this, &info);
    // A missing config row is an error and is logged; a mount not owned is a normal case and
    // returns false quietly. Either way the caller returns the record with its default values.
    if (!Data) {
        engine::LogErrorF("坐骑配置错误{}", Info ? Info->MountId : 0);
        return false;
    }
    if (!Info) return false;
    info.StarLevel = Info->StarLevel;
    info.MaxStarLevel = GetMaxStarLevel();
    info.IsActive = info.StarLevel > 0;
    return true;
}

MountStarInfo MountInfo::GetStarInfo(uint32_t initFlag) const {
    CORV_HOTFIX_HOOK(MountStarInfo, "__MountInfo__GetStarInfo_UInt32_MountStarInfo__Delegate", this, initFlag);
    MountStarInfo info;
    if (!StarHead(info)) return info;
    const MountStarData* split = StarSplit();
    const int32_t id = Data->MOUNT_ID;
    info.IsMax = IsStarMax();
    // No star yet: the record previews star 1. The current attributes carry the same keys at 0, so
    // both sides can be shown in pairs, and the gain equals the full star 1 values. IsMax is
    // forced off, even where the maximum level is 0 and IsStarMax would say true.
    if (info.StarLevel == 0) {
        info.IsActive = false;
        info.IsMax = false;
        info.NextAtts = Pad_MountData::GetUpStarAtt(Info->MountId, 1);
        info.NextAtts2 = Pad_MountData::GetUpStarAtt(Info->MountId, 1);
        AttMap zeros;
        if (info.NextAtts)
            for (const auto& [key, v] : *info.NextAtts) zeros.Set(key, 0);
        info.Atts = std::move(zeros);
        const auto* groups = split ? split->GetItemSplitData(id, 1) : nullptr;
        const T_base_mount_star* row = Pad_MountData::GetUpStarData(id, 1);
        // Without a cost group the attribute preview is still returned, but neither items nor
        // money are filled in.
        if (!groups) return info;
        FillCosts(info, groups, initFlag);
        if (row) info.CostMoney = row->COST_MONEY;
        return info;
    }
    info.Atts = Pad_MountData::GetUpStarAtt(Info->MountId, info.StarLevel);
    // At the maximum only the current attributes are set; the next values, the gain and the costs
    // stay at their defaults.
    if (info.IsMax) return info;
    const int32_t next = info.StarLevel + 1;
    const T_base_mount_star* row = Pad_MountData::GetUpStarData(id, next);
    if (!row) return info;
    const auto* groups = split ? split->GetItemSplitData(id, next) : nullptr;
    info.NextAtts = UIUtility::GetAtt(split ? split->GetProSplitData(id, next) : nullptr, 1000);
    // The gain is next minus current: 120 now and 150 next gives 30. An attribute that first
    // appears at the next star counts with its whole value.
    AttMap gain;
    for (const auto& [key, v] : *info.NextAtts) {
        const float* cur = info.Atts ? info.Atts->Find(key) : nullptr;
        gain.Set(key, cur ? v - *cur : v);
    }
    info.NextAtts2 = std::move(gain);
    FillCosts(info, groups, initFlag);
    info.CostMoney = row->COST_MONEY;
    if (!info.Atts) info.Atts.emplace();
    // Attributes new at the next star are added to the current ones as 0, so that each has a
    // current value to show beside the next one.
    if (info.Atts->size() < info.NextAtts->size())
        for (const auto& [key, v] : *info.NextAtts)
            if (!info.Atts->ContainsKey(key)) info.Atts->Set(key, 0);
    return info;
}

MountStarInfo MountInfo::GetStarCost(uint32_t initFlag) const {
    CORV_HOTFIX_HOOK(MountStarInfo, "__MountInfo__GetStarCost_UInt32_MountStarInfo__Delegate", this, initFlag);
    MountStarInfo info;
    if (!StarHead(info)) return info;
    const MountStarData* split = StarSplit();
    const int32_t id = Data->MOUNT_ID;
    // The star level test keeps a mount without stars from counting as finished, matching the
    // level 0 case of GetStarInfo.
    info.IsMax = info.StarLevel > 0 && IsStarMax();
    if (info.IsMax) return info;
    const int32_t next = info.StarLevel + 1;
    const T_base_mount_star* row = Pad_MountData::GetUpStarData(id, next);
    const auto* groups = split ? split->GetItemSplitData(id, next) : nullptr;
    // A first star takes its costs without a row; a later one needs its row.
    if (info.StarLevel == 0) {
        if (!groups) return info;
        FillCosts(info, groups, initFlag);
        if (row) info.CostMoney = row->COST_MONEY;
        return info;
    }
    if (!row) return info;
    FillCosts(info, groups, initFlag);
    info.CostMoney = row->COST_MONEY;
    return info;
}

std::unique_ptr<MountWashInfo> MountInfo::GetMountWashInfo(uint32_t initFlag) const {
    CORV_HOTFIX_HOOK(std::unique_ptr<MountWashInfo>, "__MountInfo__GetMountWashInfo_UInt32_MountWashInfo__Delegate",
                     this, initFlag);
    if (!Info || !Data) return nullptr;
    auto wash = std::make_unique<MountWashInfo>();
    wash->WashLevel = Info->RecLevel;
    wash->WashExp = Info->RecExp;
    const T_base_mount_recombine* current = Pad_MountData::GetMountRecData(Data->MOUNT_ID, Info->RecLevel);
    // Without a row for the current wash level, the caller gets a record holding only level and
    // experience, not null. Null is kept for a mount that is not owned or has no config row.
    if (!current) return wash;
    const std::vector<const T_base_mount_recombine*> rows = Pad_MountData::GetMountSuitListData(Info->MountId);
    // The slot count comes from the last row, so the order in which GetMountSuitListData returns
    // the rows matters here and for the position lookup below.
    const int32_t slots = rows.empty() ? 0 : rows.back()->REC_NUM_MAX;
    // The bar shows the row at the wash level's position (the second row at level 0).
    const size_t at = size_t(wash->WashLevel == 0 ? 1 : wash->WashLevel);
    if (wash->WashLevel >= 0 && at < rows.size()) {
        wash->WashMaxExp = rows[at]->NEED_EXP;
    } else {
        engine::LogWarningF("mount {} wash level {}: no wash row for the experience bar", Info->MountId, Info->RecLevel);
        wash->WashMaxExp = 0;
    }
    wash->WashAtts = GetWashAtt(slots, rows, *current, *wash);
    wash->GroupId = current->REC_PRO_GROUP;
    wash->Combpt = WashCombpt(&Info->RecPro);
    // RecProCopy is optional; when it is empty the washed rating is 0 and RightAtts stays empty
    // too.
    wash->WashedCombpt = WashCombpt(Info->RecProCopy ? &*Info->RecProCopy : nullptr);
    wash->RightAtts = Info->RecProCopy;
    const MountRecombineData* split = WashSplit();
    FillCosts(*wash, split ? split->GetSplitData(Data->MOUNT_ID, Info->RecLevel) : nullptr, initFlag);
    return wash;
}

std::vector<WashAttData> MountInfo::GetWashAtt(int32_t max, const std::vector<const T_base_mount_recombine*>& list,
                                               const T_base_mount_recombine& recombineData,
                                               MountWashInfo& washInfo) const {
    CORV_HOTFIX_HOOK(std::vector<WashAttData>, "__MountInfo__GetWashAtt_Int32_List_Object_MountWashInfo_List__Delegate",
                     this, max, list, &recombineData, &washInfo);
    (void)washInfo;
    std::vector<WashAttData> slots;
    if (max <= 0 || !Info) return slots;
    if (size_t(max) > list.size())
        engine::LogWarningF("mount {}: {} wash slots but {} wash rows; the slots past them stay closed", Info->MountId,
                            max, list.size());
    slots.resize(size_t(max));
    for (int32_t i = 0; i < max; ++i) {
        WashAttData& slot = slots[size_t(i)];
        // A slot without its wash row stays closed and costs nothing.
        if (size_t(i) >= list.size() || !list[size_t(i)]) continue;
        slot.Id = list[size_t(i)]->REC_ID;
        // Open slots are those the current row grants plus the player's extra RecNum. With REC_NUM
        // 2 and RecNum 1, slots 0 to 2 are open and slot 3 is closed.
        slot.IsAcitve = i < Info->RecNum + recombineData.REC_NUM;
        // Picks the slot count whose row supplies this slot's cost and level. With REC_NUM 2,
        // slots 0 and 1 look for a row with REC_NUM_MAX 2, slot 2 for 3 and slot 3 for 4.
        const int32_t n = i < recombineData.REC_NUM ? recombineData.REC_NUM : i + 1;
        const T_base_mount_recombine* row = GetSelectRecombineData(&list, n);
        if (row)
            if (auto items = UIUtility::GetItemByString(row->REC_COST_ITEM))
                for (const auto& item : *items)
                    if (item) slot.NeedItem.push_back(*item);
        if (slot.IsAcitve) {
            // An open slot can have no attribute yet, when RecPro is shorter than the number of
            // open slots; it then keeps the default id and value.
            if (size_t(i) < Info->RecPro.size()) {
                slot.AttInt = Info->RecPro[size_t(i)].id();
                slot.AttValue = float(Info->RecPro[size_t(i)].value());
            }
            continue;
        }
        if (!row) continue;
        // A closed slot can be opened only if its row names a cost and the wash level has reached
        // the row's level. The text with the required level is set in both cases.
        if (!slot.NeedItem.empty()) slot.CanActive = Info->RecLevel >= row->REC_LEVEL;
        slot.OpenStr = DebugTrace::Printf(common::GameTexts::Language("Pet", "WashCanActiveLevel"),
                                          std::to_string(row->REC_LEVEL));
    }
    return slots;
}

const T_base_mount_recombine* MountInfo::GetSelectRecombineData(const std::vector<const T_base_mount_recombine*>* list,
                                                                int32_t num) {
    CORV_HOTFIX_HOOK(const T_base_mount_recombine*, "__MountInfo__GetSelectRecombineData_List_Int32_Object__Delegate",
                     nullptr, list, num);
    if (!list) return nullptr;
    // The match is exact and the first one wins, so several rows with the same REC_NUM_MAX yield
    // the earliest in the list. Null entries are skipped.
    for (const T_base_mount_recombine* row : *list)
        if (row && row->REC_NUM_MAX == num) return row;
    return nullptr;
}

std::unique_ptr<MountTransfromInfo> MountInfo::GetTransfromInfo(uint32_t initFlag) const {
    CORV_HOTFIX_HOOK(std::unique_ptr<MountTransfromInfo>,
                     "__MountInfo__GetTransfromInfo_UInt32_MountTransfromInfo__Delegate", this, initFlag);
    if (!Data) return nullptr;
    auto record = std::make_unique<MountTransfromInfo>();
    const std::vector<const T_base_mount_change*> rows = Pad_MountData::GetMountChangeData(Data->MOUNT_ID);
    // TransInfos stays unset when the mount has no transformations, while null means that there is
    // no config row.
    if (rows.empty()) return record;
    record->TransInfos.emplace();
    for (const T_base_mount_change* row : rows) {
        auto t = std::make_unique<MountTranfromData>();
        t->modelId = row->MODLE_ID;
        t->BaseId = row->CHANGE_ID;
        t->AnimationSpeend = float(row->ANIMATIONSPEED);
        t->NeedStar = row->NEED_STAR_LEVEL < 1 ? 0 : row->NEED_STAR_LEVEL;
        // The text holds key,value pairs parted by semicolons: "3,50;7,20" gives 3 with 50 and 7
        // with 20. A piece without a comma, such as the empty one after a trailing semicolon, is
        // skipped.
        for (const std::string& piece : config::SplitKeep(row->CHANGEPRO, ';')) {
            const std::vector<std::string> kv = config::SplitKeep(piece, ',');
            if (kv.size() >= 2) t->Pro.Set(ExtensionMethods::ToInt(kv[0]), ExtensionMethods::ToInt(kv[1]));
        }
        // The bag-item bit decides the branch even when the row has no cost, so the pooled branch
        // is then not tried.
        if (initFlag & EN_InitBagItem) {
            if (!row->COST_ITEM.empty()) t->NeedBagitem = UIUtility::GetListItemByStr(row->COST_ITEM);
        } else if ((initFlag & EN_InitBaseItemInfo) && !row->COST_ITEM.empty()) {
            // A list of its own: the shared list would be refilled by the next transformation.
            if (const std::vector<BaseItemInfo*>* shared = UIUtility::GetTempBaseItemInfoList(row->COST_ITEM)) {
                t->baseItemInfos.emplace();
                for (const BaseItemInfo* src : *shared) {
                    // Only the item id and count are carried over; other fields keep what Allocate
                    // gives them.
                    BaseItemInfo* own = BaseItemInfo::Allocate();
                    own->tpid = src->tpid;
                    own->cnt = src->cnt;
                    t->baseItemInfos->push_back(own);
                }
            }
        }
        // Without Info the transformations are still listed, with Active and IsWorking at their
        // defaults. An entry for this transformation marks it as active whatever its value, and
        // value 2 marks it as the one in use.
        if (Info)
            for (const IntIntPair& change : Info->MountChangeId) {
                if (change.Key != t->BaseId) continue;
                t->Active = true;
                if (change.Value == 2) t->IsWorking = true;
            }
        record->TransInfos->push_back(std::move(t));
    }
    return record;
}
