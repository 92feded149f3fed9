// The golden eggs (activity 3): egg states, lucky value, rewards, count rewards, smash log.
#include <algorithm>

#include "common/CorvEventFrame/PostUi.h"
#include "common/TimerManager.h"
#include "features/activity/BackStageAppData.h"
#include "features/activity/BackStageAppParts.h"
#include "features/lottery/PadLuckyEggEvents.h"
#include "hotfix/Hook.h"
#include "ui/UIUtility.h"

namespace {
constexpr int32_t kEggs = 3;
using IntPairs = google::protobuf::RepeatedPtrField<Com::Message::IntIntMapMsg>;

// Adds or overwrites and removes nothing: merging {2:3} into {1:1, 2:1} gives {1:1, 2:3}. This
// lets a smash reply bring only the eggs that changed.
void Merge(std::map<int32_t, int32_t>& into, const IntPairs& pairs) {
    for (const Com::Message::IntIntMapMsg& kv : pairs) into[kv.key()] = kv.value();
}
}  // namespace

void BackStageAppData::GetAppGoldenEggsInfo(const Com::Message::S_GET_APP_GOLDEN_EGGS_INFO& msg) {
    CORV_HOTFIX_HOOK(void, "__BackStageAppData__GetAppGoldenEggsInfo_S_GET_APP_GOLDEN_EGGS_INFO_Void__Delegate", this, msg);
    UpdateEggStateData(msg.goldeneggsinfomap());
    UpdateLuckyValue(msg.goldeneggslucky());
    // Has to come before UpdateGoldenEggsCntAwdList, which sorts its rows by these claim states.
    UpdateEggsCntAwdStateData(msg.goldeneggscntawdmap());
    UpdateEggsAwdList(msg.goldeneggsawdlist());
    UpdateGoldenEggsCntAwdList(msg.goldeneggscntawdlist());
    UpdateGoldenEggsLogList(msg.goldeneggsloglist());
    DoEggsCnt = msg.goldeneggscnt();
    // Has to come after UpdateEggsAwdList, because it sorts the golden reward rows which that call
    // has just rebuilt.
    UpdateEggsBestAwdStateData(msg.goldeneggsbestawdmap());
    EggsNextFreeTime = msg.goldeneggsfree();
}

// Types 1, 2 and 4 bring smash results, type 3 confirms a count reward, and other types change
// nothing. Only type 4 carries a new time for the next free smash.
void BackStageAppData::DoGoldenEggs(const Com::Message::S_DO_GOLDEN_EGGS& msg) {
    CORV_HOTFIX_HOOK(void, "__BackStageAppData__DoGoldenEggs_S_DO_GOLDEN_EGGS_Void__Delegate", this, msg);
    const int32_t type = msg.type();
    if (type == 1 || type == 2 || type == 4) {
        UpdateEggStateData(msg.goldeneggsinfomap());
        UpdateLuckyValue(msg.goldeneggslucky());
        DoEggsCnt = msg.cnt();
        // The ids are resolved through the reward map from the info reply, so that reply must have
        // been handled before; otherwise nothing is found.
        ReceiveEggsRewardItem(msg.items());
        UpdateGoldenEggsLogList(msg.goldeneggsloglist());
        UpdateEggsBestAwdStateData(msg.goldeneggsbestawdmap());
        if (type == 4) EggsNextFreeTime = msg.goldeneggsfree();
    } else if (type == 3) {
        // The reply names no count: the claim that went out last is the one granted.
        eggsCntAwdState[eggsCurrCntAwdState] = 1;
        // The new claim changes the sort key, and sorting again moves the row behind the unclaimed
        // ones.
        SortEggsCntAwd();
        PostUi(PadLuckyEggEvents::UpdateEggsCntAwd);
    }
}

void BackStageAppData::UpdateEggStateData(const IntPairs& list) {
    CORV_HOTFIX_HOOK(void, "__BackStageAppData__UpdateEggStateData_RepeatedField_Void__Delegate", this, list);
    Merge(_eggState, list);
    PostUi(PadLuckyEggEvents::UpdateEggState);
}

void BackStageAppData::UpdateEggsCntAwdStateData(const IntPairs& list) {
    CORV_HOTFIX_HOOK(void, "__BackStageAppData__UpdateEggsCntAwdStateData_RepeatedField_Void__Delegate", this, list);
    Merge(eggsCntAwdState, list);
    PostUi(PadLuckyEggEvents::UpdateEggsCntAwd);
}

void BackStageAppData::UpdateEggsBestAwdStateData(const IntPairs& list) {
    CORV_HOTFIX_HOOK(void, "__BackStageAppData__UpdateEggsBestAwdStateData_RepeatedField_Void__Delegate", this, list);
    Merge(goldenEggsBestAwdState, list);
    // Rewards already obtained get 100 added and so sink to the back: an obtained idx 3 becomes
    // 103 and follows an open idx 5. Only the presence of the key counts, not its value. The split
    // holds while the idx values lie less than 100 apart.
    auto key = [this](const Com::Message::GoldenEggsAwdMsg& a) {
        return goldenEggsBestAwdState.count(a.idx()) ? a.idx() + 100 : a.idx();
    };
    std::sort(eggsGoldenItemAwdMsg.begin(), eggsGoldenItemAwdMsg.end(),
              [&key](const auto& a, const auto& b) { return key(a) < key(b); });
    PostUi(PadLuckyEggEvents::UpdateEggsBestAwdState);
}

void BackStageAppData::UpdateLuckyValue(int32_t num) {
    CORV_HOTFIX_HOOK(void, "__BackStageAppData__UpdateLuckyValue_Int32_Void__Delegate", this, num);
    _currEggsLucky = num;
    goldenEggsLucky = num;
    PostUi(PadLuckyEggEvents::UpdateEggsLucky);
}

void BackStageAppData::UpdateEggsAwdList(const google::protobuf::RepeatedPtrField<Com::Message::GoldenEggsAwdMsg>& list) {
    CORV_HOTFIX_HOOK(void, "__BackStageAppData__UpdateEggsAwdList_RepeatedField_Void__Delegate", this, list);
    // Unlike the state maps, the reward lists are rebuilt from nothing, so rewards absent from the
    // reply disappear.
    eggsGoldenItemAwdMsg.clear();
    eggsNormalItemAwdMsg.clear();
    eggsBagAllItemAwdList.clear();
    eggsBagNormalItemAwdList.clear();
    eggsBagGoldenItemAwdList.clear();
    for (const Com::Message::GoldenEggsAwdMsg& r : list) {
        BagItemPtr item;
        if (!r.reward().empty()) {
            item = backstage::FirstItem(r.reward());
            // A text that yields no item drops the whole row, whereas an empty text keeps the row
            // with a null item.
            if (!item) continue;
        }
        if (r.show() == 1) {
            if (r.type() == 1) {
                eggsBagNormalItemAwdList.push_back(item);
                eggsNormalItemAwdMsg.push_back(r);
            } else if (r.type() == 2) {
                eggsGoldenItemAwdMsg.push_back(r);
                eggsBagGoldenItemAwdList.push_back(item);
            }
        }
        // Runs for hidden rows too, so a reward that is not on display can still be shown when
        // won. If an id occurs twice, the later row replaces the earlier.
        eggsBagAllItemAwdList[r.id()] = item;
    }
    PostUi(PadLuckyEggEvents::UpdateEggsAwdList);
}

void BackStageAppData::UpdateGoldenEggsCntAwdList(const google::protobuf::RepeatedPtrField<Com::Message::GoldenEggsCntAwdMsg>& list) {
    CORV_HOTFIX_HOOK(void, "__BackStageAppData__UpdateGoldenEggsCntAwdList_RepeatedField_Void__Delegate", this, list);
    _eggsCntAwdList.assign(list.begin(), list.end());
    SortEggsCntAwd();
    PostUi(PadLuckyEggEvents::UpdateEggsCntAwdState);
}

void BackStageAppData::SortEggsCntAwd() {
    CORV_HOTFIX_HOOK(void, "__BackStageAppData__SortEggsCntAwd_Void__Delegate", this);
    // The same idea with 1000: a claimed count of 50 becomes 1050 and follows an open 100. Counts
    // must lie less than 1000 apart for this to hold.
    auto key = [this](const Com::Message::GoldenEggsCntAwdMsg& a) {
        return eggsCntAwdState.count(a.cnt()) ? a.cnt() + 1000 : a.cnt();
    };
    std::sort(_eggsCntAwdList.begin(), _eggsCntAwdList.end(), [&key](const auto& a, const auto& b) { return key(a) < key(b); });
}

void BackStageAppData::UpdateGoldenEggsLogList(const google::protobuf::RepeatedPtrField<Com::Message::GoldenEggsLogMsg>& list) {
    CORV_HOTFIX_HOOK(void, "__BackStageAppData__UpdateGoldenEggsLogList_RepeatedField_Void__Delegate", this, list);
    // New rows are appended, sorted by time and then cut, in that order, so that the cut removes
    // the oldest. With 48 rows held, 5 new ones and a limit of 50, the 3 oldest go.
    _EggsLogList.insert(_EggsLogList.end(), list.begin(), list.end());
    std::sort(_EggsLogList.begin(), _EggsLogList.end(), [](const auto& a, const auto& b) { return a.time() > b.time(); });
    if (_EggsLogMaxCnt >= 0 && _EggsLogList.size() > size_t(_EggsLogMaxCnt)) _EggsLogList.resize(size_t(_EggsLogMaxCnt));
}

void BackStageAppData::ReceiveEggsRewardItem(const google::protobuf::RepeatedField<int32_t>& ids) {
    CORV_HOTFIX_HOOK(void, "__BackStageAppData__ReceiveEggsRewardItem_RepeatedField_Void__Delegate", this, ids);
    std::vector<BagItemPtr> won;
    // Unknown ids and null items are passed over, and an id listed twice gives its item twice. The
    // event goes out even when the list ends up empty.
    for (int32_t id : ids)
        if (auto it = eggsBagAllItemAwdList.find(id); it != eggsBagAllItemAwdList.end() && it->second) won.push_back(it->second);
    PostUi(PadLuckyEggEvents::ReceiveReward, std::move(won));
}

void BackStageAppData::GetEggCost(int32_t& type, int32_t& cost) const {
    CORV_HOTFIX_HOOK(void, "__BackStageAppData__GetEggCost_type_cost_Void__Delegate", this, type, cost);
    type = 0;
    cost = 0;
    // Takes the last running egg entry, while the end time and the lucky maximum come from the
    // first.
    if (const Com::Message::AppTimesMsg* e = LastActive(kEggs)) {
        type = e->paramtype();
        cost = e->param();
    }
}

int32_t BackStageAppData::GetSmashAllCost() const {
    CORV_HOTFIX_HOOK(int32_t, "__BackStageAppData__GetSmashAllCost_Int32__Delegate", this);
    int32_t type = 0, cost = 0;
    GetEggCost(type, cost);
    int32_t ordinary = 0;
    // With states {1:1, 2:3, 3:1} and a price of 20, two eggs count and the result is 40.
    for (const auto& [egg, state] : _eggState) ordinary += state == 1 ? 1 : 0;
    return ordinary * cost;
}

int64_t BackStageAppData::GetEggActEndTime() const {
    CORV_HOTFIX_HOOK(int64_t, "__BackStageAppData__GetEggActEndTime_Int64__Delegate", this);
    const Com::Message::AppTimesMsg* e = FirstActive(kEggs);
    return e ? e->end() : 0;
}

int32_t BackStageAppData::MaxLuckyValue() const {
    CORV_HOTFIX_HOOK(int32_t, "__BackStageAppData__get_MaxLuckyValue_Int32__Delegate", this);
    // Read when asked, so an entry that ends or starts changes it at once.
    const Com::Message::AppTimesMsg* e = FirstActive(kEggs);
    return e ? e->value() : 0;
}

// Compares sizes only: the best rewards obtained against the golden ones on display. While both
// are empty, as on a new object, the answer is true.
bool BackStageAppData::isEggsEnd() const {
    CORV_HOTFIX_HOOK(bool, "__BackStageAppData__get_isEggsEnd_Boolean__Delegate", this);
    return goldenEggsBestAwdState.size() >= eggsBagGoldenItemAwdList.size();
}

// The comparison is strict, so with a free time of 1000 the smash is not yet free at 1000 but is
// at 1001.
bool BackStageAppData::isFreeEgg() const {
    CORV_HOTFIX_HOOK(bool, "__BackStageAppData__isFreeEgg_Boolean__Delegate", this);
    return EggsNextFreeTime == 0 || EggsNextFreeTime < TimerManager::Main().GetServerSeconds();
}

std::string BackStageAppData::GetNextFreeTime() const {
    CORV_HOTFIX_HOOK(std::string, "__BackStageAppData__GetNextFreeTime_String__Delegate", this);
    const int32_t now = TimerManager::Main().GetServerSeconds();
    // The exact opposite of isFreeEgg, so the text is empty just when a smash is free. It also
    // keeps the difference below from being negative before the unsigned cast.
    if (EggsNextFreeTime == 0 || EggsNextFreeTime < now) return {};
    return UIUtility::FormatTotalSeconds2(uint32_t(EggsNextFreeTime - now));
}

// With 10 smashes made and rewards at 5, 10 and 20 of which 5 is claimed, the one at 10 lights the
// dot.
bool BackStageAppData::isRedEggsCntAwd() const {
    CORV_HOTFIX_HOOK(bool, "__BackStageAppData__isRedEggsCntAwd_Boolean__Delegate", this);
    for (const Com::Message::GoldenEggsCntAwdMsg& r : _eggsCntAwdList)
        if (r.cnt() <= DoEggsCnt && !eggsCntAwdState.count(r.cnt())) return true;
    return false;
}

bool BackStageAppData::isLuckyEggRed() const {
    CORV_HOTFIX_HOOK(bool, "__BackStageAppData__isLuckyEggRed_Boolean__Delegate", this);
    return isFreeEgg() || isRedEggsCntAwd();
}

// The first-login flag alone is enough, so the dot can show with nothing free or claimable.
bool BackStageAppData::CheckLuckyEggSingleRed() const {
    CORV_HOTFIX_HOOK(bool, "__BackStageAppData__CheckLuckyEggSingleRed_Boolean__Delegate", this);
    return FirstLoginLuckyEggRed || isLuckyEggRed();
}
