/*
 * Turns the realm and bed config tables into display data and works out fight value and red dots
 * from it. Each table fills two maps, one with a detail record per row id and one with groups for
 * the tabs. The Refresh methods patch these maps in place when the role advances, and the checks
 * compare them with the role's current state in PlayerManager. Without a role the realm counts as
 * 0 and no bed is held; without a table its maps stay empty and a later call tries the build
 * again.
 */
#include "features/role/Pad_PrestigeData.h"

#include <string>
#include <string_view>
#include <vector>

#include "common/CorvEventFrame/PostUi.h"
#include "common/DebugTrace.h"
#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_bed.h"
#include "config/tables/T_base_realm.h"
#include "config/tables/extras/BedData.h"
#include "config/tables/extras/RealmData.h"
#include "engine/Log.h"
#include "features/role/RoleInfo.h"
#include "features/role/Pad_RoleInfoData.h"
#include "features/role/RoleLinks.h"
#include "features/stronger/StrongPrestige.h"
#include "hotfix/Hook.h"
#include "protocol/proto/achievement.pb.h"
#include "protocol/proto/role.pb.h"
#include "ui/PadDataManager.h"
#include "ui/UIUtility.h"
#include "ui/tips/TipServices.h"
#include "world/entity/PlayerManager.h"

namespace {

// Instance() asks the registry for this same name, so the two strings must change together.
const PadDataManager::Registration<Pad_PrestigeData> kRegistration("PadPrestigeData");

const RoleInfo* Role() { return PlayerManager::characterInfo; }
// A missing role and a role before its first realm both give 0, so callers test for at least 1
// when they need a realm that is held.
int32_t RoleRealm() { return Role() ? Role()->wuxunId : 0; }

std::string RealmText(const std::string& name) { return common::GameTexts::Language("RealmName", name); }
// The colour is stored beside the name in the same text group: the name "R1" has its colour under
// "R1color".
std::string RealmColor(const std::string& name) { return common::GameTexts::Language("RealmName", name + "color"); }

// Null covers both a table that is not loaded and one without split data; TransferData then works
// without attribute groups.
const RealmData* RealmSplit() {
    const auto* t = LoadConfigManager::RealmContainer;
    return t ? t->SplitData.get() : nullptr;
}
const BedData* BedSplit() {
    const auto* t = LoadConfigManager::BedContainer;
    return t ? t->SplitData.get() : nullptr;
}

// Empty pieces are kept, so the number of pieces is the number of separators plus one: "5,20"
// gives two, "5," also two, and "5" one. The pieces are views into text and are valid only as long
// as it is.
std::vector<std::string_view> SplitAt(std::string_view text, char sep) {
    std::vector<std::string_view> out;
    for (size_t from = 0;;) {
        const size_t at = text.find(sep, from);
        out.push_back(text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
        if (at == std::string_view::npos) return out;
        from = at + 1;
    }
}

}  // namespace

// _strong is made once and shared, because CheckSingleRed hands this object to the role info's
// list and refills the same one at each check.
Pad_PrestigeData::Pad_PrestigeData(std::string padName, std::string padMemu)
    : PadData_base(std::move(padName), std::move(padMemu)), _strong(std::make_shared<StrongPrestige>()) {}

Pad_PrestigeData& Pad_PrestigeData::Instance() {
    CORV_HOTFIX_HOOK(Pad_PrestigeData&, "__Pad_PrestigeData__get_Instance_Object__Delegate", nullptr);
    if (auto* data = PadDataManager::Get<Pad_PrestigeData>("PadPrestigeData")) return *data;
    // Only when the registry refuses the field (logged there): a private object keeps callers safe.
    static Pad_PrestigeData fallback;
    return fallback;
}

// --- Tables ------------------------------------------------------------------------------

void Pad_PrestigeData::InitPrestogeData() {
    CORV_HOTFIX_HOOK(void, "__Pad_PrestigeData__InitPrestogeData_Void__Delegate", this);
    AllPrestigData.Clear();
    ShowPrestigData.Clear();
    const auto* table = LoadConfigManager::RealmContainer;
    if (!table) return;
    // Key 0 is the role before its first realm. It lets CheckPrestige look up wuxunId directly,
    // with no special case for 0.
    AllPrestigData.Set(0, TransferData(nullptr));
    const int32_t realm = RoleRealm();
    for (const auto& [id, row] : table->dict) {
        AllPrestigData.Set(id, TransferData(row));
        // Groups are keyed by TYPE and their children by SUB_TYPE. Rows 1 and 2 with type 1,
        // sub-type 1 and row 3 with type 1, sub-type 2 give one group with the children {1, 2} and
        // {3}.
        if (PrestigeGroupData* group = ShowPrestigData.Find(row->TYPE)) {
            if (SubTypedData* sub = group->Child.Find(row->SUB_TYPE))
                sub->IdList.push_back(id);
            else
                group->Child.Set(row->SUB_TYPE, SubTypedData{realm, {id}});
            continue;
        }
        PrestigeGroupData group;
        group.GroupId = row->TYPE;
        group.GroupName = common::GameTexts::Language("RealmGroupName", std::to_string(row->TYPE));
        // This row is the first of its type in table order, so the group counts as learned once
        // that realm is reached: a group that starts at 4 is not learned at realm 3.
        group.IsLearn = realm >= id;
        group.Child.Set(row->SUB_TYPE, SubTypedData{realm, {id}});
        ShowPrestigData.Set(row->TYPE, std::move(group));
    }
}

// Builds only when nothing is there yet, so changes made by the Refresh methods survive repeated
// calls.
void Pad_PrestigeData::PrestogeData() {
    CORV_HOTFIX_HOOK(void, "__Pad_PrestigeData__PrestogeData_Void__Delegate", this);
    if (ShowPrestigData.empty()) InitPrestogeData();
}

// A null item asks for the state before the first realm. tempRealmCof is a member used as working
// space: it is cleared at each call and afterwards still holds the rows of the last realm
// converted.
PrestigeDetialData Pad_PrestigeData::TransferData(const T_base_realm* item) {
    CORV_HOTFIX_HOOK(PrestigeDetialData, "__Pad_PrestigeData__TransferData_T_base_realm_PrestigeDetialData__Delegate",
                     this, item);
    PrestigeDetialData d;
    tempRealmCof.clear();
    const auto* table = LoadConfigManager::RealmContainer;
    if (!table) return d;
    const RealmData* split = RealmSplit();
    auto groupsOf = [split](int32_t id) { return split ? split->GetSplitData(id) : nullptr; };
    // MaxLevel is the number of rows that share both TYPE and SUB_TYPE with this one, so a
    // sub-realm of five rows has MaxLevel 5. The collected pointers belong to the table.
    auto subRealmRows = [&](const T_base_realm& row) {
        for (const T_base_realm& r : table->list)
            if (r.SUB_TYPE == row.SUB_TYPE && r.TYPE == row.TYPE) tempRealmCof.push_back(&r);
        d.MaxLevel = int32_t(tempRealmCof.size());
    };
    // What is needed is read from the row of the next realm, since that is the step the role has
    // to pay for.
    auto needsOf = [&d](const T_base_realm& next) {
        d.NeedPrestigeValue = next.NEED_WUXUN;
        d.NeedLevel = next.NEED_LEVEL;
        d.NeedGold = next.NEED_GOLD;
        d.NeedExp = next.NEED_EXP;
        d.NeedAchivement = next.ACHIEVEMENT_ID;
    };
    const int32_t realm = RoleRealm();

    if (item) {
        d.PrestigId = item->REALM_ID;
        // GroupId is the SUB_TYPE here, while the GroupId of a PrestigeGroupData is the TYPE; the
        // two must not be compared.
        d.GroupId = item->SUB_TYPE;
        d.Privilege = item->PRIVILEGE_ID;
        d.PrestingName = RealmText(item->NAME);
        d.PrestingColor = RealmColor(item->NAME);
        const auto* current = groupsOf(item->REALM_ID);
        d.CurAtt = UIUtility::GetAtt(current, 1000);
        d.Combpt = UIUtility::GetCpmbpt(&d.CurAtt);
        d.CurLevel = item->LEVEL;
        // At realm 5 the rows 1 to 5 are active and only row 5 is selected.
        d.IsActive = realm >= item->REALM_ID;
        d.IsCurSelect = realm == item->REALM_ID;
        // True only for the first level of a sub-realm that is still ahead. At realm 5, a row 6 of
        // level 2 gives false and a row 11 of level 1 gives true.
        d.ShowActive = realm < item->REALM_ID && item->LEVEL == 1;
        subRealmRows(*item);
        // The next realm is found by id plus one, so realm ids have to run without gaps. A row
        // with no successor leaves NextExtraAddAtt unset, which CheckPrestige takes to mean that
        // there is nothing to advance to.
        if (const T_base_realm* next = table->dict.Get(item->REALM_ID + 1)) {
            d.NextPrestigId = item->REALM_ID + 1;
            // GetFinalAtt hands back a shared map its next call clears: keep a copy.
            d.NextExtraAddAtt.emplace(UIUtility::GetFinalAtt(current, groupsOf(next->REALM_ID), true));
            needsOf(*next);
        }
        return d;
    }

    // The role before its first realm: named after the first row, with realm 1 as its next.
    auto first = table->dict.begin();
    if (first == table->dict.end()) return d;
    const T_base_realm& row = *(*first).second;
    subRealmRows(row);
    if (const T_base_realm* one = table->dict.Get(1)) {
        d.NextPrestigId = 1;
        d.NextExtraAddAtt.emplace(UIUtility::GetFinalAtt(nullptr, groupsOf(1), true));
        needsOf(*one);
    }
    // Though stored under key 0, the record carries the first row's own id. CurAtt and the flags
    // keep their defaults, as no realm is held yet.
    d.PrestigId = row.REALM_ID;
    d.GroupId = row.SUB_TYPE;
    d.PrestingColor = RealmColor(row.NAME);
    d.PrestingName = RealmText(row.NAME);
    return d;
}

std::string Pad_PrestigeData::GetRealmStr(int32_t id) {
    CORV_HOTFIX_HOOK(std::string, "__Pad_PrestigeData__GetRealmStr_Int32_String__Delegate", nullptr, id);
    std::string line;
    GetRealmStr(id, line);
    return line;
}

void Pad_PrestigeData::GetRealmStr(int32_t id, std::string& out) {
    CORV_HOTFIX_HOOK(void, "__Pad_PrestigeData__GetRealmStr_Int32_String_Void__Delegate", nullptr, id, out);
    // Cleared before the lookup, so an unknown id gives an empty text and not what the caller had
    // in it.
    out.clear();
    const auto* table = LoadConfigManager::RealmContainer;
    const T_base_realm* row = table ? table->dict.Get(id) : nullptr;
    if (!row) return;
    // With colour "[ff0000]" and name "Sky" the result is "[ff0000][Sky][-]", where the final
    // "[-]" ends the colour.
    out += RealmColor(row->NAME);
    out += '[';
    out += RealmText(row->NAME);
    out += "][-]";
}

// The first call builds both bed maps. Later calls only bring the groups in line with the beds the
// role now holds and leave the detail records alone.
void Pad_PrestigeData::InitBedData() {
    CORV_HOTFIX_HOOK(void, "__Pad_PrestigeData__InitBedData_Void__Delegate", this);
    if (!AllBedData.empty()) {
        for (auto& [group, data] : ShowBedData) {
            const int32_t has = GetHasId(data.BedGroupId);
            // A group with no bed held keeps the CurBedId it had, which is at first the id of its
            // first bed.
            if (has > 0) data.CurBedId = has;
            data.IsLock = !IsBedActive(data.CurBedId);
        }
        return;
    }
    AllBedData.Clear();
    ShowBedData.Clear();
    const auto* table = LoadConfigManager::BedContainer;
    if (!table) return;
    const auto* realms = LoadConfigManager::RealmContainer;
    for (const auto& [id, row] : table->dict) {
        AllBedData.Set(id, TransferBedData(*row));
        if (PrestigeBedGooup* group = ShowBedData.Find(row->SUB_TYPE)) {
            group->ChildIds.push_back(id);
            continue;
        }
        PrestigeBedGooup group;
        group.BedGroupId = row->SUB_TYPE;
        // The unlock text needs the realm's row. Without it UnlockCondition stays empty, while
        // UnlockprestigeId below is set in either case.
        if (const T_base_realm* unlock = realms ? realms->dict.Get(row->REALM_ID) : nullptr) {
            group.UnlockCondition =
                DebugTrace::Printf(common::GameTexts::Language("Prestige", "BedOpenLock"),
                                   RealmColor(unlock->NAME) + RealmText(unlock->NAME)) +
                "[-]";
        }
        group.BedGroupName = common::GameTexts::Language("BedGroupName", std::to_string(row->SUB_TYPE));
        const int32_t has = GetHasId(row->SUB_TYPE);
        // The held bed if there is one, otherwise this row, the first of its group in table order.
        group.CurBedId = has >= 1 ? has : id;
        // Right after the build the lock follows the group's first bed; refreshes follow CurBedId.
        group.IsLock = !IsBedActive(row->BED_ID);
        group.UnlockprestigeId = row->REALM_ID;
        group.ChildIds = {id};
        ShowBedData.Set(row->SUB_TYPE, std::move(group));
    }
}

PrestigeBedDetailData Pad_PrestigeData::TransferBedData(const T_base_bed& item) {
    CORV_HOTFIX_HOOK(PrestigeBedDetailData,
                     "__Pad_PrestigeData__TransferBedData_T_base_bed_PrestigeBedDetailData__Delegate", this, &item);
    PrestigeBedDetailData d;
    d.BedId = item.BED_ID;
    d.BedLevel = item.LEVEL;
    d.GroupId = item.SUB_TYPE;
    d.NeedGold = item.NEED_GOLD;
    // One "item,count" group only: a text of several groups leaves the cost at 0.
    const auto pieces = SplitAt(item.COST_ITEM, ',');
    // A cost of "12,3" gives CostItem 12 and CostNum 3.
    if (pieces.size() == 2) {
        d.CostItem = ExtensionMethods::ToInt(pieces[0]);
        d.CostNum = ExtensionMethods::ToInt(pieces[1]);
    }
    d.BedName = common::GameTexts::Language("BedGroupName", std::to_string(item.SUB_TYPE));
    const BedData* split = BedSplit();
    d.Att = UIUtility::GetAtt(split ? split->GetProSplitData(item.BED_ID) : nullptr, 1000);
    // Asked for the whole group: as soon as the role holds one bed of it, the records of all its
    // levels are marked as learned.
    d.IsLearn = GetHasId(d.GroupId) > 0;
    d.ModelBedID = item.MODEL_ID;
    // NeedGold and the cost above come from this bed's own row, while the needs below describe the
    // bed one level higher.
    const T_base_bed* next = GetNextIdData(item.SUB_TYPE, item.LEVEL);
    if (next) {
        d.NeedLevel = next->NEED_LEVEL;
        d.NeedPrestige = next->NEED_WUXUN;
        d.NeedPrestigeId = next->REALM_ID;
        const auto* cost = split ? split->GetSplitData(next->BED_ID) : nullptr;
        // Only the first pair of the next bed's cost is used, and only if it has exactly two
        // numbers, item and count.
        if (cost && !cost->empty() && (*cost)[0].data.size() == 2) {
            d.NeedItem = (*cost)[0].data[0];
            d.NeedCount = (*cost)[0].data[1];
        }
    }
    // A bed is at its maximum when its group has no row one level higher.
    d.Max = next == nullptr;
    return d;
}

// In BedList the key is the group and the value the bed held in it. With the single pair (2, 203),
// GetHasId(2) gives 203 and GetHasId(3) gives 0, which callers read as no bed.
int32_t Pad_PrestigeData::GetHasId(int32_t baseId) const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_PrestigeData__GetHasId_Int32_Int32__Delegate", this, baseId);
    if (const RoleInfo* r = Role())
        for (const IntIntPair& p : r->BedList)
            if (p.Key == baseId) return p.Value;
    return 0;
}

// Looks at the bed ids and not at the groups. With the single pair (2, 203), bed 203 is active and
// 202 is not, even if both belong to group 2.
bool Pad_PrestigeData::IsBedActive(int32_t bedid) const {
    CORV_HOTFIX_HOOK(bool, "__Pad_PrestigeData__IsBedActive_Int32_Boolean__Delegate", this, bedid);
    if (const RoleInfo* r = Role())
        for (const IntIntPair& p : r->BedList)
            if (p.Value == bedid) return true;
    return false;
}

// Beds are followed by level within their group, not by id plus one as realms are, so bed ids may
// have gaps.
const T_base_bed* Pad_PrestigeData::GetNextIdData(int32_t subtp, int32_t level) const {
    CORV_HOTFIX_HOOK(const T_base_bed*, "__Pad_PrestigeData__GetNextIdData_Int32_Int32_T_base_bed__Delegate", this,
                     subtp, level);
    const auto* table = LoadConfigManager::BedContainer;
    if (!table) return nullptr;
    for (const auto& [id, row] : table->dict)
        if (row->SUB_TYPE == subtp && row->LEVEL == level + 1) return row;
    return nullptr;
}

// A need of 0 or less gives 0 and avoids the division. 50 of 200 gives 0.25; the result is not
// capped, so 300 of 200 gives 1.5.
float Pad_PrestigeData::RealmExpProgress(int32_t exp, int32_t needExp) {
    CORV_HOTFIX_HOOK(float, "__Pad_PrestigeData__RealmExpProgress_Int32_Int32_Single__Delegate", nullptr, exp, needExp);
    return needExp > 0 ? float(exp) / float(needExp) : 0.0f;
}

// --- Progress ----------------------------------------------------------------------------

void Pad_PrestigeData::RefreshShowTogData(int32_t id) {
    CORV_HOTFIX_HOOK(void, "__Pad_PrestigeData__RefreshShowTogData_Int32_Void__Delegate", this, id);
    for (auto& [type, group] : ShowPrestigData) {
        if (group.Child.empty()) continue;
        // The first id of the first sub-type decides for the whole group: with id 4, a group
        // starting at 4 becomes learned and one starting at 7 does not.
        const SubTypedData& first = (*group.Child.begin()).second;
        if (!first.IdList.empty()) group.IsLearn = id >= first.IdList.front();
    }
    // The main player's plate reads its realm from the role.
    if (RoleLinks::links().redrawMainHeadDisplay) RoleLinks::links().redrawMainHeadDisplay();
}

void Pad_PrestigeData::RefreshAll(int32_t id) {
    CORV_HOTFIX_HOOK(void, "__Pad_PrestigeData__RefreshAll_Int32_Void__Delegate", this, id);
    // An unknown id returns before a mark is changed, so the selection stays on the old realm.
    PrestigeDetialData* reached = AllPrestigData.Find(id);
    if (!reached) return;
    reached->IsActive = true;
    reached->IsCurSelect = true;
    // Realms rise one step at a time: only the realm just left gives up its mark.
    if (PrestigeDetialData* left = AllPrestigData.Find(id - 1)) left->IsCurSelect = false;
}

void Pad_PrestigeData::RefreshShowBedTogData(int32_t bedId, int32_t groupId, int32_t type) {
    CORV_HOTFIX_HOOK(void, "__Pad_PrestigeData__RefreshShowBedTogData_Int32_Int32_Int32_Void__Delegate", this, bedId,
                     groupId, type);
    // The current bed only moves up: with CurBedId 203, a call for bed 202 changes nothing.
    for (auto& [key, group] : ShowBedData)
        if (group.BedGroupId == groupId && group.CurBedId < bedId) group.CurBedId = bedId;
}

void Pad_PrestigeData::RefreshShowBedTog(int32_t group, int32_t bedid) {
    CORV_HOTFIX_HOOK(void, "__Pad_PrestigeData__RefreshShowBedTog_Int32_Int32_Void__Delegate", this, group, bedid);
    // The answer comes from the role's BedList, so the role must hold the new bed before this is
    // called.
    if (PrestigeBedGooup* g = ShowBedData.Find(group)) g->IsLock = !IsBedActive(bedid);
}

void Pad_PrestigeData::RefreshAllBed(int32_t bedId) {
    CORV_HOTFIX_HOOK(void, "__Pad_PrestigeData__RefreshAllBed_Int32_Void__Delegate", this, bedId);
    if (PrestigeBedDetailData* d = AllBedData.Find(bedId)) d->IsLearn = true;
}

void Pad_PrestigeData::UpdatePrestigeDailyReceive(int32_t flag, bool refresh) {
    CORV_HOTFIX_HOOK(void, "__Pad_PrestigeData__UpdatePrestigeDailyReceive_Int32_Boolean_Void__Delegate", this, flag,
                     refresh);
    // Negative flags are ruled out first: -1 has all its bits set and would otherwise read as
    // reward taken.
    PrestigeDailyReceive = flag >= 0 && (flag & kDailyRewardBit) != 0;
    // Without refresh the state is stored silently, with no message to redraw the reward or the
    // red dots.
    if (!refresh) return;
    PostUi(kRefreshDailyReward);
    PostUi(kUpdateRed);
}

void Pad_PrestigeData::HandleGetShengWangDailyReward(const Com::Message::S_GET_SHENGWANG_DAILYREWARD& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_PrestigeData__HandleGetShengWangDailyReward_S_GET_SHENGWANG_DAILYREWARD_Void__Delegate",
                     this, &msg);
    UpdatePrestigeDailyReceive(msg.flag(), true);
}

// --- Fight value and red dots ------------------------------------------------------------

int32_t Pad_PrestigeData::GetFightValue() {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_PrestigeData__GetFightValue_Int32__Delegate", this);
    // The two sums below look up finished records and give 0 when there are none, so both maps
    // have to be built first.
    if (AllPrestigData.empty()) InitPrestogeData();
    if (AllBedData.empty()) InitBedData();
    return GetPrestigeFightValue() + GetBedFightValue();
}

int32_t Pad_PrestigeData::GetPrestigeFightValue() const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_PrestigeData__GetPrestigeFightValue_Int32__Delegate", this);
    const int32_t r = RoleRealm();
    // Key 0 has a record too, but a role without a realm must add nothing, hence the test for at
    // least 1.
    const PrestigeDetialData* d = r >= 1 ? AllPrestigData.Find(r) : nullptr;
    return d ? UIUtility::GetCpmbpt(&d->CurAtt) : 0;
}

int32_t Pad_PrestigeData::GetBedFightValue() const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_PrestigeData__GetBedFightValue_Int32__Delegate", this);
    // Only the bed in use counts, not the others the role holds.
    const int32_t bed = Role() ? Role()->UseBedId : 0;
    const PrestigeBedDetailData* d = bed >= 1 ? AllBedData.Find(bed) : nullptr;
    return d ? UIUtility::GetCpmbpt(&d->Att) : 0;
}

bool Pad_PrestigeData::CheckSingleRed() {
    CORV_HOTFIX_HOOK(bool, "__Pad_PrestigeData__CheckSingleRed_Boolean__Delegate", this);
    // The same shared object is refilled at each check, so the flags of the last one must go
    // first.
    _strong->Clear();
    // Brings CurBedId and IsLock up to date with the role's beds, which CheckBed reads below.
    InitBedData();
    Pad_RoleInfoData::Instance().StrongRed.AddList(_strong);
    // A tab that is not shown gives no red. Otherwise either a possible advance or an uncollected
    // daily reward is enough.
    const bool realmRed = CheckToggleShow("Pad_Prestige", 0) && (CheckPrestige() || CheckPrestigeBox());
    _strong->Add(StrongEnum::PRESTIGE, realmRed);
    // A red realm tab answers alone: the bed flag stays unwritten.
    if (realmRed) return true;
    const bool bedRed = CheckToggleShow("Pad_Prestige", 1) && CheckBed();
    _strong->Add(StrongEnum::PRESTIGE_BED, bedRed);
    return bedRed;
}

// Reds holds the realm tab at index 0 and the bed tab at index 1. Unlike CheckSingleRed it works
// out both each time, and it reads the bed groups as InitBedData last left them.
void Pad_PrestigeData::CheckAllRedPoint() {
    CORV_HOTFIX_HOOK(void, "__Pad_PrestigeData__CheckAllRedPoint_Void__Delegate", this);
    Reds.clear();
    Reds.push_back(CheckToggleShow("Pad_Prestige", 0) && (CheckPrestige() || CheckPrestigeBox()));
    Reds.push_back(CheckToggleShow("Pad_Prestige", 1) && CheckBed());
}

bool Pad_PrestigeData::CheckPrestige() {
    CORV_HOTFIX_HOOK(bool, "__Pad_PrestigeData__CheckPrestige_Boolean__Delegate", this);
    PrestogeData();
    const RoleInfo* r = Role();
    const PrestigeDetialData* d = AllPrestigData.Find(r ? r->wuxunId : 0);
    // No next attributes means that there is no further realm, so there is nothing to announce.
    if (!r || !d || !d->NextExtraAddAtt) return false;
    // A need below 1 stands for no condition; the same holds for the level and the achievement.
    const bool prestigeOk = d->NeedPrestigeValue < 1 || r->prestige >= d->NeedPrestigeValue;
    const bool levelOk = d->NeedLevel < 1 || int64_t(r->level_()) >= d->NeedLevel;
    if (d->NeedAchivement < 1) return prestigeOk && levelOk;
    const Com::Message::achievementMsg* aim = FindAchievement ? FindAchievement(d->NeedAchivement) : nullptr;
    // An achievement that is required but cannot be found counts as not reached.
    if (!aim) return false;
    const auto& track = aim->trackinfo();
    // The last entry is measured against the one before it: a list ending in 10, 7 is not reached
    // and one ending in 10, 10 is. Fewer than two entries never count.
    const bool reached = track.size() >= 2 && track[track.size() - 1] >= track[track.size() - 2];
    return prestigeOk && levelOk && reached;
}

bool Pad_PrestigeData::CheckPrestigeBox() const {
    CORV_HOTFIX_HOOK(bool, "__Pad_PrestigeData__CheckPrestigeBox_Boolean__Delegate", this);
    return RoleRealm() >= 1 && !PrestigeDailyReceive;
}

bool Pad_PrestigeData::CheckBed() const {
    CORV_HOTFIX_HOOK(bool, "__Pad_PrestigeData__CheckBed_Boolean__Delegate", this);
    for (const auto& [key, group] : ShowBedData) {
        if (!group.IsLock) continue;
        const PrestigeBedDetailData* d = AllBedData.Find(group.CurBedId);
        if (!d || group.ChildIds.empty()) continue;
        // A locked group counts only while its current bed is also its last. With no bed held, a
        // group {201} has 201 as both and is checked, while {201, 202} still stands on 201 and is
        // passed over.
        if (group.CurBedId == group.ChildIds.back() && CheckBed(*d)) return true;
    }
    return false;
}

bool Pad_PrestigeData::CheckBed(const PrestigeBedDetailData& data) const {
    CORV_HOTFIX_HOOK(bool, "__Pad_PrestigeData__CheckBed_PrestigeBedDetailData_Boolean__Delegate", this, &data);
    const RoleInfo* r = Role();
    if (!r) return false;
    const bool goldOk = data.NeedGold < 1 || r->gold >= data.NeedGold;
    const auto& count = TipServices::Get().itemCount;
    // With no cost item, or no counter installed, the amount held is 0, which is enough only when
    // CostNum is 0 as well.
    const int64_t held = data.CostItem > 0 && count ? count(data.CostItem) : 0;
    const bool itemsOk = held >= data.CostNum;
    const auto* table = LoadConfigManager::BedContainer;
    const T_base_bed* row = table ? table->dict.Get(data.BedId) : nullptr;
    // The realm needed comes from the bed's own row; without a row it is 0, which each role from
    // realm 0 up meets.
    const bool realmOk = r->wuxunId >= (row ? row->REALM_ID : 0);
    return goldOk && itemsOk && realmOk;
}
