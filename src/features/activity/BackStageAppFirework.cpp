// The fireworks (activity 4), the running-entry lookups of the festival pages, the festival
// listener push and the festival red dot.
#include <algorithm>

#include "common/CorvEventFrame/PostUi.h"
#include "features/activity/BackStageAppData.h"
#include "features/activity/BackStageAppParts.h"
#include "features/lottery/PadFestivalEvents.h"
#include "features/lottery/PadFireworkEvents.h"
#include "hotfix/Hook.h"

namespace {
constexpr int32_t kFirework = 4;
constexpr int32_t kRechargeApps[] = {7, 11, 12, 13};
constexpr int32_t kConsumeApps[] = {8, 14, 15, 16};

// Takes the array by reference with its length of four, so both id lists must keep exactly four
// entries for this to compile.
bool In(const int32_t (&ids)[4], int32_t id) { return std::find(std::begin(ids), std::end(ids), id) != std::end(ids); }

// Ascending by idx. std::sort is not stable, so rows with the same idx may end up in either order.
template <class T>
void SortByIdx(std::vector<T>& list) {
    std::sort(list.begin(), list.end(), [](const T& a, const T& b) { return a.idx() < b.idx(); });
}
}  // namespace

// SetFireworkExchangeNeedItem has to come last, because it reads the cost from the first compose
// row, which UpdateFireworksComposeItems has just stored and sorted.
void BackStageAppData::GetFireworksInfo(const Com::Message::S_GET_APP_FIREWORKS_INFO& msg) {
    CORV_HOTFIX_HOOK(void, "__BackStageAppData__GetFireworksInfo_S_GET_APP_FIREWORKS_INFO_Void__Delegate", this, msg);
    UpdateFireworksItems(msg.fireworksitemlist());
    UpdateFireworksComposeState(msg.fireworkscomposemap());
    UpdateFireworksComposeItems(msg.fireworkscomposeitemlist());
    SetFireworkExchangeNeedItem();
}

// Type 2 is the answer to an exchange and type 1 the answer to a purchase; each leads to its own
// UI event. Other types change nothing.
void BackStageAppData::DoFireworks(const Com::Message::S_DO_FIREWORKS& msg) {
    CORV_HOTFIX_HOOK(void, "__BackStageAppData__DoFireworks_S_DO_FIREWORKS_Void__Delegate", this, msg);
    if (msg.type() == 2) UpdateFireworksComposeState(msg.fireworkscomposemap());
    else if (msg.type() == 1) FireworksBuyRes(msg.items());
}

void BackStageAppData::UpdateFireworksItems(const google::protobuf::RepeatedPtrField<Com::Message::FireworksItemMsg>& list) {
    CORV_HOTFIX_HOOK(void, "__BackStageAppData__UpdateFireworksItems_RepeatedField_Void__Delegate", this, list);
    fireworksItems.assign(list.begin(), list.end());
    SortByIdx(fireworksItems);
}

void BackStageAppData::UpdateFireworksComposeItems(
    const google::protobuf::RepeatedPtrField<Com::Message::FireworksItemComposeMsg>& list) {
    CORV_HOTFIX_HOOK(void, "__BackStageAppData__UpdateFireworksComposeItems_RepeatedField_Void__Delegate", this, list);
    fireworksItemComposes.assign(list.begin(), list.end());
    // Sorting also decides which row is at the front, and SetFireworkExchangeNeedItem takes the
    // exchange currency from that row.
    SortByIdx(fireworksItemComposes);
}

// Merges by key, so an exchange answer can carry just the changed entries. The same event is
// posted for the full info and for a single exchange.
void BackStageAppData::UpdateFireworksComposeState(const google::protobuf::RepeatedPtrField<Com::Message::IntIntMapMsg>& list) {
    CORV_HOTFIX_HOOK(void, "__BackStageAppData__UpdateFireworksComposeState_RepeatedField_Void__Delegate", this, list);
    for (const Com::Message::IntIntMapMsg& kv : list) fireworksItemsState[kv.key()] = kv.value();
    PostUi(PadFireworkEvents::ExchangeRes);
}

void BackStageAppData::SetFireworkExchangeNeedItem() {
    CORV_HOTFIX_HOOK(void, "__BackStageAppData__SetFireworkExchangeNeedItem_Void__Delegate", this);
    // Without compose rows the currency id already known is kept.
    if (fireworksItemComposes.empty()) return;
    const std::string& cost = fireworksItemComposes.front().costitem();
    // Takes the text before the first comma, so "101,5" gives "101". Without a comma find returns
    // npos and substr yields the whole text. The view points into the stored row, which is not
    // changed while the view is in use.
    const std::string_view first = std::string_view(cost).substr(0, cost.find(','));
    // A currency field that is not a number keeps the known one.
    if (std::optional<int> id = backstage::TryInt(first)) fireworksExchangeNeedItemId = *id;
}

// Each text adds at most its first item, and a text that yields none is skipped, so the list can
// be shorter than the texts. The event is posted even when the list is empty.
void BackStageAppData::FireworksBuyRes(const google::protobuf::RepeatedPtrField<std::string>& texts) {
    CORV_HOTFIX_HOOK(void, "__BackStageAppData__FireworksBuyRes_RepeatedField_Void__Delegate", this, texts);
    std::vector<BagItemPtr> won;
    for (const std::string& t : texts)
        if (BagItemPtr item = backstage::FirstItem(t)) won.push_back(std::move(item));
    PostUi(PadFireworkEvents::BuyRes, std::move(won));
}

// Gives an empty string when no entry is found, so callers need no null check.
std::string BackStageAppData::GetFireworkNeedItem() const {
    CORV_HOTFIX_HOOK(std::string, "__BackStageAppData__GetFireworkNeedItem_String__Delegate", this);
    const Com::Message::AppTimesMsg* e = FirstActive(kFirework);
    return e ? e->params() : std::string();
}

int64_t BackStageAppData::GetFireworkActEndTime() const {
    CORV_HOTFIX_HOOK(int64_t, "__BackStageAppData__GetFireworkActEndTime_Int64__Delegate", this);
    const Com::Message::AppTimesMsg* e = FirstActive(kFirework);
    return e ? e->end() : 0;
}

// Both outputs are zeroed first, so the caller reads 0 and 0 when there is no entry instead of its
// old values. The cost is read through LastActive while the end time uses FirstActive, so with
// several fireworks entries the two can come from different ones.
void BackStageAppData::GetFireworkCost(int32_t& type, int32_t& cost) const {
    CORV_HOTFIX_HOOK(void, "__BackStageAppData__GetFireworkCost_type_cost_Void__Delegate", this, type, cost);
    type = 0;
    cost = 0;
    if (const Com::Message::AppTimesMsg* e = LastActive(kFirework)) {
        type = e->paramtype();
        cost = e->param();
    }
}

const Com::Message::AppTimesMsg* BackStageAppData::GetFestivalAct(int32_t appId) const {
    CORV_HOTFIX_HOOK(const Com::Message::AppTimesMsg*, "__BackStageAppData__GetFestivalAct_Int32_AppTimesMsg__Delegate", this, appId);
    return FirstActive(appId);
}

// Both bounds are included: 11 and 13 match the apps 11, 12 and 13. The winner is the first
// showable entry in cache order, not the one with the lowest id. The pointer belongs to the cache
// entry, so it must not be kept after that entry is gone.
const Com::Message::AppTimesMsg* BackStageAppData::GetFestivalActBySameId(int32_t first, int32_t last) const {
    CORV_HOTFIX_HOOK(const Com::Message::AppTimesMsg*, "__BackStageAppData__GetFestivalActBySameId_Int32_Int32_AppTimesMsg__Delegate",
                     this, first, last);
    for (const AppEntry& e : cacheAppMsg)
        if (first <= e->appid() && e->appid() <= last && CanShow(*e)) return e.get();
    return nullptr;
}

// The push replaces a single value. For the recharge and consumption apps just the count changes;
// their rows and claims stay as last loaded, and TierRed compares the new count with them. Ids
// outside these groups are ignored.
void BackStageAppData::UpdateFestivalListener(const Com::Message::S_FESTIVAL_LISTENER& msg) {
    CORV_HOTFIX_HOOK(void, "__BackStageAppData__UpdateFestivalListener_S_FESTIVAL_LISTENER_Void__Delegate", this, msg);
    const int32_t id = msg.id();
    if (id == 6) {
        UpdateContinuousRechargeState(msg.continuousrechargestate());
    } else if (In(kRechargeApps, id)) {
        rechargeCntByAppid[id] = msg.totalrecharge();
        PostUi(PadFestivalEvents::UpdateTotalRechargeState);
    } else if (In(kConsumeApps, id)) {
        totalConsumeCntByAppid[id] = msg.commoncostcnt();
        PostUi(PadFestivalEvents::UpdateTotalConsumeState);
    }
}

// Stops at the first source that is red, so the order affects cost and not the result. The checks
// read stored data alone, so an app whose info has not arrived adds nothing. The composing
// exchange has no check here.
bool BackStageAppData::CheckFestivalRed() const {
    CORV_HOTFIX_HOOK(bool, "__BackStageAppData__CheckFestivalRed_Boolean__Delegate", this);
    if (firstFestivalRed || CheckLoginAwdRed()) return true;
    for (int32_t app : kRechargeApps)
        if (CheckTotalRechargeRed(app)) return true;
    if (CheckContinuousRechargeRed()) return true;
    for (int32_t app : kConsumeApps)
        if (CheckTotalConsumeRed(app)) return true;
    return false;
}
