/*
 * Builds one record per trial type from the achievement, item and floor tables, then lays the
 * server's replies over it. InitData has to run first: the reply handlers look a type up and skip
 * it when it has no record, and only Ensure creates one. The handlers store the new counts,
 * points, claim states or rank, and those that change what the panel shows then post its event, so
 * listeners read values already updated. The queries read the same records and answer null, 0 or
 * false for an unknown type. Sweep replies are also turned into display runs and handed to the
 * ShowSweepResults callback.
 */
#include "features/trial/Pad_HeroTestData.h"

#include <algorithm>
#include <memory>

#include "common/CorvEventFrame/PostUi.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_hero.h"
#include "config/tables/T_base_hero_achievement.h"
#include "config/tables/T_base_item.h"
#include "engine/Log.h"
#include "features/trial/CServicesJct.h"
#include "hotfix/Hook.h"
#include "protocol/proto/pet_home.pb.h"
#include "ui/PadDataManager.h"
#include "ui/tips/TipServices.h"

namespace {
// Registers the class under the name that Get looks up; the two strings have to stay equal.
const PadDataManager::Registration<Pad_HeroTestData> kRegistration("HeroTestData");

// Point items of the achievement tracks: their kind and sub-kind in the item table.
constexpr int32_t kPointItemType = 3000, kPointItemSubType = 5011;
// The GUI manager's show of the in-instance guide, and the guide's tower floor.
constexpr uint16_t kHeroGuideShow = 39052, kHeroGuideFloor = 39693;
// Caps the ids GetSaoDangFloors collects, not the floors it looks at.
constexpr size_t kMaxSweepFloors = 9;

// Key of the floor map. The separator keeps pairs apart: type 1 floor 12 gives "1_12" and type 11
// floor 2 gives "11_2", which would both be "112" without it.
std::string FloorKey(int32_t type, int32_t floor) { return std::to_string(type) + "_" + std::to_string(floor); }

// Sort key for sweep drops. An item with no table row counts as quality 0, so it goes behind every
// item of positive quality instead of failing.
int32_t ItemQuality(int32_t itemId) {
    const auto* items = LoadConfigManager::ItemContainer;
    const T_base_item* row = items ? items->dict.Get(std::to_string(itemId)) : nullptr;
    return row ? row->QUALITY : 0;
}

const T_base_hero_achievement* AchivementRow(int32_t id) {
    const auto* table = LoadConfigManager::HeroAchivementContainer;
    return table ? table->dict.Get(std::to_string(id)) : nullptr;
}

void Post(PadHeroTestEvents ev) { PostUi(static_cast<uint16_t>(ev)); }

}  // namespace

Pad_HeroTestData* Pad_HeroTestData::Get() {
    CORV_HOTFIX_HOOK(Pad_HeroTestData*, "__Pad_HeroTestData__Get_Object__Delegate", nullptr);
    return PadDataManager::Get<Pad_HeroTestData>("HeroTestData");
}

// An id the server never mentioned counts as unclaimed. The lookup uses find, so asking about an
// id adds no entry to the map.
bool Pad_HeroTestData::HeroData::HaveReceiveAwd(int32_t id) const {
    CORV_HOTFIX_HOOK(bool, "__Pad_HeroTestData_HeroData__HaveReceiveAwd_Int32_Boolean__Delegate", this, id);
    auto it = AchivementState.find(id);
    return it != AchivementState.end() && it->second == 1;
}

void Pad_HeroTestData::HeroData::UpdateAchivementState(
    const google::protobuf::RepeatedPtrField<Com::Message::IntIntMapMsg>& data) {
    CORV_HOTFIX_HOOK(void, "__Pad_HeroTestData_HeroData__UpdateAchivementState_List_Void__Delegate", this, &data);
    // Clearing first means an id left out of the new list falls back to unclaimed.
    AchivementState.clear();
    for (const auto& e : data) AchivementState[e.key()] = e.value();
}

// Finds or creates the record of a type. InitData alone uses it, so the tables decide which types
// exist and a server reply cannot add one.
Pad_HeroTestData::HeroData& Pad_HeroTestData::Ensure(int32_t type) {
    CORV_HOTFIX_HOOK(Pad_HeroTestData::HeroData&, "__Pad_HeroTestData__Ensure_Int32_HeroData__Delegate", this, type);
    if (HeroData* d = _heroData.Find(type)) return *d;
    return _heroData.Set(type, HeroData(type));
}

void Pad_HeroTestData::InitData() {
    CORV_HOTFIX_HOOK(void, "__Pad_HeroTestData__InitData_Void__Delegate", this);
    // Drops the player's standing along with the table rows: cleared floor, points, claim states
    // and rank all start again until the replies come in. BuyCnt and EnterCnt live outside the
    // records and keep their values.
    _heroData.Clear();
    // The records keep pointers to the rows inside the table's own list, here and for the floors
    // below. They hold only while those lists stay loaded and unmoved, so InitData has to run
    // again after a table reload.
    if (const auto* achs = LoadConfigManager::HeroAchivementContainer)
        for (const T_base_hero_achievement& row : achs->list) Ensure(row.TYPE).AchivementData.push_back(&row);
    // EFFECT_VALUE1 of a point item names the trial type whose track it feeds, so it serves as the
    // record key here.
    if (const auto* items = LoadConfigManager::ItemContainer)
        for (const T_base_item& row : items->list)
            if (row.TYPE == kPointItemType && row.SUB_TYPE == kPointItemSubType)
                Ensure(row.EFFECT_VALUE1).AchivementCost.push_back(row.ITEM_ID);
    if (const auto* heroes = LoadConfigManager::HeroContainer)
        for (const T_base_hero& row : heroes->list) {
            // Each floor is filed twice: in table order under its type, for listing and counting,
            // and under its type and floor key for direct lookup. If two rows share a key, the
            // later one wins in the map.
            Ensure(row.TYPE).TowerData.push_back(&row);
            _heroConfigData[FloorKey(row.TYPE, row.FLOOR)] = &row;
        }
    // Asked for last, because HandleInitHeroData fills only records that already exist.
    CServicesJct::SendInitHeroData();
}

const T_base_hero* Pad_HeroTestData::GetTowerData(int32_t type, int32_t floor) const {
    CORV_HOTFIX_HOOK(const T_base_hero*, "__Pad_HeroTestData__GetTowerData_Int32_Int32_Object__Delegate", this, type,
                     floor);
    // The type needs a record as well as a floor key, so a type dropped by the last rebuild
    // answers null.
    if (!_heroData.ContainsKey(type)) return nullptr;
    auto it = _heroConfigData.find(FloorKey(type, floor));
    return it == _heroConfigData.end() ? nullptr : it->second;
}

const std::vector<const T_base_hero*>* Pad_HeroTestData::GetTowerData(int32_t type) const {
    CORV_HOTFIX_HOOK(const std::vector<const T_base_hero*>*, "__Pad_HeroTestData__GetTowerData_Int32_List__Delegate",
                     this, type);
    const HeroData* d = Find(type);
    return d ? &d->TowerData : nullptr;
}

// Counts the type's floor rows, so it equals the top floor number only if the floors run from 1
// without gaps or repeats.
int32_t Pad_HeroTestData::GetTotalTower(int32_t type) const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_HeroTestData__GetTotalTower_Int32_Int32__Delegate", this, type);
    const HeroData* d = Find(type);
    return d ? int32_t(d->TowerData.size()) : 0;
}

int32_t Pad_HeroTestData::GetLastTower(int32_t type) const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_HeroTestData__GetLastTower_Int32_Int32__Delegate", this, type);
    const HeroData* d = Find(type);
    return d ? d->LastTower : 0;
}

int32_t Pad_HeroTestData::GetLeftEnterTimes() const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_HeroTestData__GetLeftEnterTimes_Int32__Delegate", this);
    // With an allowance of 3, 2 entries bought and 4 used, this gives 3 + 2 - 4 = 1.
    return LoadConfigManager::GetCommonConstant("1308") + BuyCnt - EnterCnt;
}

// Hands out the record's own list, not a copy. A sort asked for here therefore lasts, and it also
// changes the order GetTotalHeroAM walks; without needreset the rows come in whatever order the
// last sort or the table left.
std::vector<const T_base_hero_achievement*>* Pad_HeroTestData::GetAchivementData(int32_t type, bool needreset) {
    CORV_HOTFIX_HOOK(std::vector<const T_base_hero_achievement*>*,
                     "__Pad_HeroTestData__GetAchivementData_Int32_Boolean_List__Delegate", this, type, needreset);
    HeroData* d = FindMut(type);
    if (!d) return nullptr;
    if (needreset) SortAchivement(d->AchivementData);
    return &d->AchivementData;
}

void Pad_HeroTestData::SortAchivement(std::vector<const T_base_hero_achievement*>& list) const {
    CORV_HOTFIX_HOOK(void, "__Pad_HeroTestData__SortAchivement_List_Void__Delegate", this, list);
    // The game's exchange sort, kept as it is: unclaimed rows keep their relative order.
    for (size_t i = 0; i < list.size(); ++i)
        for (size_t j = i + 1; j < list.size(); ++j) {
            const bool a = HaveReceiveAwd(list[i]->TYPE, list[i]->HERO_AH_ID);
            const bool b = HaveReceiveAwd(list[j]->TYPE, list[j]->HERO_AH_ID);
            // Swaps when a claimed row stands before an unclaimed one, or when both are claimed
            // and the later one needs less. Claimed 30, unclaimed 50, claimed 10 becomes 50, 30,
            // 10 after the first pass and 50, 10, 30 after the second.
            if ((a && !b) || (a && b && list[j]->NEED_NUM < list[i]->NEED_NUM)) std::swap(list[i], list[j]);
        }
}

bool Pad_HeroTestData::HaveReceiveAwd(int32_t type, int32_t id) const {
    CORV_HOTFIX_HOOK(bool, "__Pad_HeroTestData__HaveReceiveAwd_Int32_Int32_Boolean__Delegate", this, type, id);
    const HeroData* d = Find(type);
    return d && d->HaveReceiveAwd(id);
}

// Compares points with the row's need and nothing more: exactly reaching the need is enough, and
// an already claimed row still answers true. Callers that want a claim still open also ask
// HaveReceiveAwd, as CheckAchivementRed does. The row is found by id alone, so the caller has to
// pass an id of the same type.
bool Pad_HeroTestData::CanReceiveAwd(int32_t type, int32_t id) const {
    CORV_HOTFIX_HOOK(bool, "__Pad_HeroTestData__CanReceiveAwd_Int32_Int32_Boolean__Delegate", this, type, id);
    const HeroData* d = Find(type);
    const T_base_hero_achievement* row = d ? AchivementRow(id) : nullptr;
    return row && d->HeroAM >= row->NEED_NUM;
}

int32_t Pad_HeroTestData::GetHeroAM(int32_t type) const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_HeroTestData__GetHeroAM_Int32_Int32__Delegate", this, type);
    const HeroData* d = Find(type);
    return d ? d->HeroAM : 0;
}

// Gives the next goal, not a sum: the need of the first unclaimed row in the list's current order,
// or the last row's need once all are claimed. With needs 10, 20, 30 and only 10 claimed it
// answers 20; with all three claimed, 30.
int32_t Pad_HeroTestData::GetTotalHeroAM(int32_t type) const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_HeroTestData__GetTotalHeroAM_Int32_Int32__Delegate", this, type);
    const HeroData* d = Find(type);
    if (!d || d->AchivementData.empty()) return 0;
    for (const T_base_hero_achievement* row : d->AchivementData)
        if (!HaveReceiveAwd(row->TYPE, row->HERO_AH_ID)) return row->NEED_NUM;
    return d->AchivementData.back()->NEED_NUM;
}

const std::vector<int32_t>* Pad_HeroTestData::GetAchivementCost(int32_t type) const {
    CORV_HOTFIX_HOOK(const std::vector<int32_t>*, "__Pad_HeroTestData__GetAchivementCost_Int32_List__Delegate", this,
                     type);
    const HeroData* d = Find(type);
    return d ? &d->AchivementCost : nullptr;
}

// Null until a rank reply has named the type. The pointer leads into the record, so it must not be
// kept across InitData, which clears the records.
const Com::Message::HeroRankMessage* Pad_HeroTestData::GetRankData(int32_t type) const {
    CORV_HOTFIX_HOOK(const Com::Message::HeroRankMessage*,
                     "__Pad_HeroTestData__GetRankData_Int32_HeroRankMessage__Delegate", this, type);
    const HeroData* d = Find(type);
    return d && d->HeroRankData ? &*d->HeroRankData : nullptr;
}

const std::vector<Com::Message::HeroRankMessage>& Pad_HeroTestData::GetRankData() {
    CORV_HOTFIX_HOOK(const std::vector<Com::Message::HeroRankMessage>&,
                     "__Pad_HeroTestData__GetRankData_List__Delegate", this);
    _rankCache.clear();
    // Types whose rank has not arrived are left out, so an index in this list does not stand for a
    // type.
    for (const auto& [type, d] : _heroData)
        if (d.HeroRankData) _rankCache.push_back(*d.HeroRankData);
    return _rankCache;
}

// Scans the whole floor table and takes the first match. 0 means no such floor, which is why
// GetSaoDangFloors keeps only ids above 0.
int32_t Pad_HeroTestData::GetSaodangId(int32_t type, int32_t floor) const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_HeroTestData__GetSaodangId_Int32_Int32_Int32__Delegate", this, type, floor);
    if (const auto* heroes = LoadConfigManager::HeroContainer)
        for (const T_base_hero& row : heroes->list)
            if (row.TYPE == type && row.FLOOR == floor) return row.HERO_ID;
    return 0;
}

const std::vector<int32_t>& Pad_HeroTestData::GetSaoDangFloors(int32_t type) {
    CORV_HOTFIX_HOOK(const std::vector<int32_t>&, "__Pad_HeroTestData__GetSaoDangFloors_Int32_List__Delegate", this,
                     type);
    _saoDangCache.clear();
    // Walks down from the highest cleared floor. With floor 12 cleared and no gaps it collects
    // floors 12 to 4; with floor 3 cleared, three ids; with none cleared, nothing. A floor without
    // a row is passed over and does not use up one of the nine places.
    for (int32_t f = GetLastTower(type); f > 0 && _saoDangCache.size() < kMaxSweepFloors; --f)
        if (int32_t id = GetSaodangId(type, f); id > 0) _saoDangCache.push_back(id);
    return _saoDangCache;
}

// The id is a HERO_ID, from which the row gives both type and floor; an id without a row is
// ignored. With floor 8 cleared, winning floor 5 again leaves 8.
void Pad_HeroTestData::UpdateLastFloor(int32_t id) {
    CORV_HOTFIX_HOOK(void, "__Pad_HeroTestData__UpdateLastFloor_Int32_Void__Delegate", this, id);
    const auto* heroes = LoadConfigManager::HeroContainer;
    const T_base_hero* row = heroes ? heroes->Dic.Get(id) : nullptr;
    if (!row) return;
    if (HeroData* d = FindMut(row->TYPE); d && d->LastTower < row->FLOOR) d->LastTower = row->FLOOR;
}

void Pad_HeroTestData::SetSaoDangData(const Com::Message::S_SWEEP_HERO& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_HeroTestData__SetSaoDangData_S_SWEEP_HERO_Void__Delegate", this, &msg);
    for (const auto& info : msg.herosweepinfo()) {
        SweepRun run;
        common::OrderedMap<int32_t, int32_t> sums;
        // Both drop lists go into the same sums, so 2 of an item in the first and 3 in the second
        // show as one entry of 5.
        for (const auto* list : {&info.insdroplist(), &info.overitemarr()})
            for (const auto& drop : *list) sums.GetOrAdd(drop.itemid()) += drop.num();
        for (const auto& [item, num] : sums) run.dropItems.emplace_back(item, num);
        // The sort has to be stable: items of equal quality then stay in the order they first
        // dropped.
        std::stable_sort(run.dropItems.begin(), run.dropItems.end(),
                         [](const auto& a, const auto& b) { return ItemQuality(a.first) > ItemQuality(b.first); });
        // Added without a check, so each run holds exactly one card entry, whatever id and number
        // the server sent.
        run.fanPaiItems.emplace_back(info.fanpaiitemid(), info.fanpaiitemnum());
        run.exp = info.exp() + info.overexp();
        run.gold = info.money();
        SaoDangDataList.push_back(std::move(run));
    }
    // The window gets a reference to the member list, which is emptied as soon as the call
    // returns. Whoever sets the callback has to copy the runs it wants to keep.
    if (ShowSweepResults) ShowSweepResults(SaoDangDataList);
    else engine::LogWarning("hero trial sweep: no results window to show the runs");
    // Emptied whether or not a window took the runs, so the next reply does not show them again.
    SaoDangDataList.clear();
}

// Takes the server's state as it stands, so unlike UpdateLastFloor it can also lower the cleared
// floor. Types without a record are skipped, and no panel event is posted here.
void Pad_HeroTestData::HandleInitHeroData(const Com::Message::S_INIT_HERO_DATA& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_HeroTestData__HandleInitHeroData_S_INIT_HERO_DATA_Void__Delegate", this, &msg);
    for (const auto& a : msg.heroachievementlist())
        if (HeroData* d = FindMut(a.type())) {
            d->UpdateAchivementState(a.statemap());
            d->HeroAM = a.playerheroam();
        }
    for (const auto& h : msg.herodatalist())
        if (HeroData* d = FindMut(h.type())) d->LastTower = h.lastfloor();
}

void Pad_HeroTestData::HandleGetHeroRank(const Com::Message::S_GET_HERO_RANK& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_HeroTestData__HandleGetHeroRank_S_GET_HERO_RANK_Void__Delegate", this, &msg);
    // Types missing from the reply keep the rank they had.
    for (const auto& r : msg.herorank())
        if (HeroData* d = FindMut(r.type())) d->HeroRankData = r;
    Post(PadHeroTestEvents::UpdateLog);
}

void Pad_HeroTestData::HandleBuyHeroCnt(const Com::Message::S_BUY_HERO_CNT& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_HeroTestData__HandleBuyHeroCnt_S_BUY_HERO_CNT_Void__Delegate", this, &msg);
    // The reply carries the total, so it is assigned; adding it would count earlier purchases
    // twice.
    BuyCnt = msg.cnt();
    Post(PadHeroTestEvents::UpdateLefttime);
}

void Pad_HeroTestData::HandleSweepHero(const Com::Message::S_SWEEP_HERO& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_HeroTestData__HandleSweepHero_S_SWEEP_HERO_Void__Delegate", this, &msg);
    // Stored before the event goes out, because listeners work out the entries left from this
    // count. The results window comes after that.
    EnterCnt = msg.heroentercnt();
    Post(PadHeroTestEvents::UpdateLefttime);
    SetSaoDangData(msg);
}

void Pad_HeroTestData::HandleEnterHero(const Com::Message::S_ENTER_HERO& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_HeroTestData__HandleEnterHero_S_ENTER_HERO_Void__Delegate", this, &msg);
    CurHeroID = msg.herobaseid();
    // The floor reaches the guide once it is shown; the reply is kept until then.
    auto kept = std::make_shared<Com::Message::S_ENTER_HERO>(msg);
    // The callback may run after this handler has returned and the reply is gone, so it shares
    // ownership of the copy. The guide gets a plain pointer that is good only while the callback
    // holds that copy, so it should not store it.
    PostUi(kHeroGuideShow, true, false, std::function<void()>([kept] {
               PostUi<const Com::Message::S_ENTER_HERO*>(kHeroGuideFloor, kept.get());
           }));
}

void Pad_HeroTestData::HandleExchangeHeroAchivement(const Com::Message::S_EXCHANGE_HERO_ACHIEVEMENT& msg) {
    CORV_HOTFIX_HOOK(void,
                     "__Pad_HeroTestData__HandleExchangeHeroAchivement_S_EXCHANGE_HERO_ACHIEVEMENT_Void__Delegate",
                     this, &msg);
    // Only the points change here; claim states arrive through HandleGetHeroAchivementAwd.
    if (HeroData* d = FindMut(msg.type())) d->HeroAM = msg.playerheroam();
    Post(PadHeroTestEvents::UpdateHeroAM);
}

void Pad_HeroTestData::HandleGetHeroAchivementAwd(const Com::Message::S_GET_HERO_ACHIEVEMENT_AWD& msg) {
    CORV_HOTFIX_HOOK(void,
                     "__Pad_HeroTestData__HandleGetHeroAchivementAwd_S_GET_HERO_ACHIEVEMENT_AWD_Void__Delegate",
                     this, &msg);
    // The reply brings the type's full state map, not just the row claimed, since the update
    // replaces everything stored.
    if (HeroData* d = FindMut(msg.type())) d->UpdateAchivementState(msg.statemap());
    Post(PadHeroTestEvents::UpdateAchivementAwd);
}

void Pad_HeroTestData::HandlePetPlay(const Com::Message::S_PETPLAY& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_HeroTestData__HandlePetPlay_S_PETPLAY_Void__Delegate", this, &msg);
}

// One entry left is enough to light the dot, and the achievement check is then skipped.
bool Pad_HeroTestData::CheckSingleRed() {
    CORV_HOTFIX_HOOK(bool, "__Pad_HeroTestData__CheckSingleRed_Boolean__Delegate", this);
    return GetLeftEnterTimes() >= 1 || CheckAchivementRed();
}

// Covers types 1 to 4 and stops at the first that is lit. A type outside that range would need
// this bound changed.
bool Pad_HeroTestData::CheckAchivementRed() const {
    CORV_HOTFIX_HOOK(bool, "__Pad_HeroTestData__CheckAchivementRed_Boolean__Delegate", this);
    for (int32_t type = 1; type <= 4; ++type)
        if (CheckAchivementRed(type)) return true;
    return false;
}

// A type lights up for either of two reasons: a row that is reached but unclaimed, or a point item
// of its track in the player's hands.
bool Pad_HeroTestData::CheckAchivementRed(int32_t type) const {
    CORV_HOTFIX_HOOK(bool, "__Pad_HeroTestData__CheckAchivementRed_Int32_Boolean__Delegate", this, type);
    const HeroData* d = Find(type);
    if (!d) return false;
    for (const T_base_hero_achievement* row : d->AchivementData)
        if (!HaveReceiveAwd(type, row->HERO_AH_ID) && CanReceiveAwd(type, row->HERO_AH_ID)) return true;
    // The item counter is a callback that may not be set yet. Without it only the claimable rows
    // can light the dot.
    const auto& count = TipServices::Get().itemCount;
    if (!count) return false;
    for (int32_t item : d->AchivementCost)
        if (count(item) > 0) return true;
    return false;
}
