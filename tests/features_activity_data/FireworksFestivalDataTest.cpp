// The fireworks' stored state and its two replies, the festival lookups of running entries, the
// festival listener push and the festival red dot: each reply reaches the data through the
// handler the registry builds for its id, and the UI messages are recorded in order with what
// they carry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../config_tables/TableFixture.h"
#include "common/CorvEventFrame/KrellBase.h"
#include "common/CorvEventFrame/MsgBase.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "common/CorvEventFrame/UIBase.h"
#include "common/TimerManager.h"
#include "config/tables/T_base_item.h"
#include "features/activity/BackStageAppData.h"
#include "features/guild/ClanData.h"
#include "items/BagItem.h"
#include "net/ClientHandler.h"
#include "net/MessageHandler.h"
#include "net/NetworkManager.h"
#include "ui/PadDataManager.h"
#include "ui/utility/UIUtilityHost.h"

namespace fireworks_festival_test {
namespace {

namespace M = Com::Message;
using config_tables_test::Store;

constexpr int64_t kNowMs = 1767614400000LL;
constexpr int32_t kNow = int32_t(kNowMs / 1000);
constexpr uint16_t kBuyRes = 40360, kExchangeRes = 40361, kRecharge = 40386, kContinuous = 40389, kConsume = 40390;

M::AppTimesMsg App(int32_t app, int32_t start, int32_t end, int32_t param = 0, int32_t paramType = 0,
                   const std::string& params = "") {
    M::AppTimesMsg e;
    e.set_appid(app);
    e.set_start(start);
    e.set_end(end);
    e.set_param(param);
    e.set_paramtype(paramType);
    e.set_params(params);
    return e;
}

// Every message of the fireworks and festival ids, in order; a purchase's won items by id and count,
// and, with each message, the exchange list's ids as the data held them at that moment.
class UiRecorder : public CorvEventFrame::KrellBase {
public:
    explicit UiRecorder(const BackStageAppData* data) : data_(data) { CorvEventFrame::UIBase::RegistSelf(this, kIds); }
    ~UiRecorder() override { CorvEventFrame::UIBase::UnRegistSelf(this, kIds); }
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override {
        got.push_back(msg.msgId);
        std::vector<int32_t> ids;
        for (const auto& c : data_->fireworksItemComposes) ids.push_back(c.id());
        composesSeen.push_back(ids);
        if (msg.msgId != kBuyRes) return;
        auto* held = dynamic_cast<MsgOneParam<std::vector<BagItemPtr>>*>(&msg);
        ASSERT_NE(held, nullptr) << "the purchase's items travel with the message";
        std::vector<std::pair<int32_t, int32_t>> items;
        for (const BagItemPtr& item : held->Data()) items.emplace_back(item->ItemId, item->Num);
        won.push_back(items);
    }
    std::vector<uint16_t> got;
    std::vector<std::vector<int32_t>> composesSeen;
    std::vector<std::vector<std::pair<int32_t, int32_t>>> won;

private:
    inline static const std::vector<uint16_t> kIds{kBuyRes, kExchangeRes, kRecharge, kContinuous, kConsume};
    const BackStageAppData* data_;
};

class FireworksFestival : public config_tables_test::StoredTables {
protected:
    void SetUp() override {
        StoredTables::SetUp();
        PadDataManager::DisposAll();
        TimerManager::Main().SetServerTime(kNowMs);
        NetSocket::ClientHandler::InitMsgIdMaps();
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = [](const google::protobuf::Message&) {};
        UIUtilityHost::GetBagItem = [](const std::vector<std::string>& f, bool s) { return ClanData::GetBagItem(f, s); };
        Store<T_base_item>("ItemContainer", "ITEM_ID,TYPE,SUB_TYPE,QUALITY\n1001,1000,0,1\n1002,1000,0,1\n1003,1000,0,1\n");
        data = BackStageAppData::Get();
        ASSERT_NE(data, nullptr);
    }
    void TearDown() override {
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = nullptr;
        UIUtilityHost::GetBagItem = nullptr;
        PadDataManager::DisposAll();
        StoredTables::TearDown();
    }
    // The handler the registry builds for the id from the message's bytes, acted on.
    static void Receive(int32_t id, const google::protobuf::Message& msg) {
        const std::string bytes = msg.SerializeAsString();
        auto h = NetSocket::MessageHandler::Handler(
            std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), id);
        ASSERT_NE(h, nullptr) << id;
        h->action();
    }
    void List(std::initializer_list<M::AppTimesMsg> entries) {
        M::S_GET_APP_TIMES msg;
        for (const M::AppTimesMsg& e : entries) *msg.add_apptimesarray() = e;
        data->SetData(&msg);
    }
    static void Count(google::protobuf::RepeatedPtrField<M::IntIntMapMsg>* map, int32_t key, int32_t value) {
        M::IntIntMapMsg* kv = map->Add();
        kv->set_key(key);
        kv->set_value(value);
    }
    BackStageAppData* data = nullptr;
};

TEST_F(FireworksFestival, AnInfoReplySortsBothListsMergesCountsAndTakesTheCurrencyOfTheSmallestIdx) {
    UiRecorder ui(data);
    M::S_GET_APP_FIREWORKS_INFO first;
    Count(first.mutable_fireworkscomposemap(), 1, 2);
    Count(first.mutable_fireworkscomposemap(), 2, 1);
    Receive(3089, first);
    ASSERT_EQ(data->fireworksItemsState, (std::map<int32_t, int32_t>{{1, 2}, {2, 1}}));
    EXPECT_EQ(data->fireworksExchangeNeedItemId, 0) << "no exchange entry: the currency stays";

    M::S_GET_APP_FIREWORKS_INFO info;
    for (int idx : {3, 1, 2}) {
        M::FireworksItemMsg* r = info.add_fireworksitemlist();
        r->set_id(10 + idx);
        r->set_idx(idx);
    }
    // Reply order 31 (Idx 3, currency 5003), 11 (Idx 1, currency 5001), 21 (Idx 2).
    for (auto [id, idx, cost] : {std::tuple{31, 3, "5003,1"}, std::tuple{11, 1, "5001,2"}, std::tuple{21, 2, "5002,1"}}) {
        M::FireworksItemComposeMsg* c = info.add_fireworkscomposeitemlist();
        c->set_id(id);
        c->set_idx(idx);
        c->set_costitem(cost);
        c->set_limitcnt(5);
    }
    Count(info.mutable_fireworkscomposemap(), 2, 4);
    Count(info.mutable_fireworkscomposemap(), 2, 3);  // a later pair of the same id wins
    Receive(3089, info);

    std::vector<int32_t> rewards, composes;
    for (const auto& r : data->fireworksItems) rewards.push_back(r.idx());
    for (const auto& c : data->fireworksItemComposes) composes.push_back(c.id());
    EXPECT_EQ(rewards, (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(composes, (std::vector<int32_t>{11, 21, 31}));
    EXPECT_EQ(data->fireworksItemsState, (std::map<int32_t, int32_t>{{1, 2}, {2, 3}})) << "id 1 keeps its count";
    EXPECT_EQ(data->fireworksExchangeNeedItemId, 5001) << "the entry of the smallest Idx, not the first received";
    // Each info reply sends the exchange message once, between the reward and the exchange list updates.
    EXPECT_EQ(ui.got, (std::vector<uint16_t>{kExchangeRes, kExchangeRes}));
    EXPECT_EQ(ui.composesSeen.back(), std::vector<int32_t>{}) << "the shop still sees the old exchange list";

    // A first entry whose currency is not a number keeps the known currency.
    M::S_GET_APP_FIREWORKS_INFO odd;
    M::FireworksItemComposeMsg* c = odd.add_fireworkscomposeitemlist();
    c->set_id(40);
    c->set_idx(0);
    c->set_costitem("x,1");
    Receive(3089, odd);
    EXPECT_EQ(data->fireworksExchangeNeedItemId, 5001);
    ASSERT_EQ(data->fireworksItemComposes.size(), 1u) << "the exchange list is replaced";
    EXPECT_TRUE(data->fireworksItems.empty()) << "the reward list is replaced";
}

TEST_F(FireworksFestival, ADoReplyMergesOnAnExchangeSendsTheWonItemsOnAPurchaseAndIgnoresOtherTypes) {
    UiRecorder ui(data);
    struct Case {
        int32_t type;
        std::vector<std::string> items;
        std::vector<uint16_t> sent;
        std::map<int32_t, int32_t> state;
    } cases[] = {
        {2, {"1,1001,1"}, {kExchangeRes}, {{7, 1}}},
        {1, {"1,1002,2", "", "1,1001,3"}, {kBuyRes}, {{7, 1}}},
        {3, {"1,1001,1"}, {}, {{7, 1}}},
        {0, {}, {}, {{7, 1}}},
    };
    for (const Case& c : cases) {
        ui.got.clear();
        M::S_DO_FIREWORKS reply;
        reply.set_type(c.type);
        for (const std::string& t : c.items) reply.add_items(t);
        Count(reply.mutable_fireworkscomposemap(), 7, 1);
        if (c.type != 2) Count(reply.mutable_fireworkscomposemap(), 7, 9);  // only an exchange merges
        Receive(3091, reply);
        EXPECT_EQ(ui.got, c.sent) << "type " << c.type;
        EXPECT_EQ(data->fireworksItemsState, c.state) << "type " << c.type;
    }
    // The text that names no item is left out; the others keep the reply's order.
    ASSERT_EQ(ui.won.size(), 1u);
    EXPECT_EQ(ui.won[0], (std::vector<std::pair<int32_t, int32_t>>{{1002, 2}, {1001, 3}}));
}

TEST_F(FireworksFestival, FireworkSettingsComeFromTheRunningEntriesAndTheCostFromTheLastOfThem) {
    int32_t type = -1, cost = -1;
    data->GetFireworkCost(type, cost);
    EXPECT_EQ(std::pair(type, cost), std::pair(0, 0)) << "no list";
    EXPECT_EQ(data->GetFireworkNeedItem(), "");
    EXPECT_EQ(data->GetFireworkActEndTime(), 0);
    // A coming entry first (kept, not running), then two running ones.
    List({App(4, kNow + 10, kNow + 90, 99, 2, "3003"), App(4, kNow - 10, kNow + 50, 20, 1, "3001"),
          App(4, kNow - 5, kNow + 60, 30, 2, "3002")});
    ASSERT_EQ(data->cacheAppMsg.size(), 3u);
    EXPECT_EQ(data->GetFireworkNeedItem(), "3001");
    EXPECT_EQ(data->GetFireworkActEndTime(), kNow + 50);
    data->GetFireworkCost(type, cost);
    EXPECT_EQ(std::pair(type, cost), std::pair(2, 30)) << "the last running entry wins";
    EXPECT_TRUE(data->CheckFireworkSingleRed());
    data->FirstLoginFireworkRed = false;
    EXPECT_FALSE(data->CheckFireworkSingleRed());
}

// A login-claim list sets every entry it names, also one already stored.
TEST_F(FireworksFestival, ALoginClaimListSetsEachEntryAnew) {
    google::protobuf::RepeatedPtrField<M::IntIntMapMsg> list;
    M::IntIntMapMsg* e = list.Add();
    e->set_key(1);
    e->set_value(1);
    data->UpdateLoginAwdState(list);
    e->set_value(2);
    data->UpdateLoginAwdState(list);
    EXPECT_EQ(data->loginAwdState.at(1), 2);
}

TEST_F(FireworksFestival, FestivalLookupsTakeTheFirstRunningEntryInListOrder) {
    struct Case {
        std::vector<M::AppTimesMsg> list;
        int32_t sameFirst, sameLast;
        int32_t wantSameEnd;  // End of the entry found, 0 for none
        int32_t app, wantAppEnd;
    } cases[] = {
        // Running 25 then 22: the first in list order, not the smallest id.
        {{App(25, kNow - 1, kNow + 25), App(22, kNow - 1, kNow + 22)}, 21, 27, kNow + 25, 22, kNow + 22},
        // 25 not yet started: 22.
        {{App(25, kNow + 5, kNow + 25), App(22, kNow - 1, kNow + 22)}, 21, 27, kNow + 22, 25, 0},
        // The ends of the range count; ids outside it do not.
        {{App(20, kNow - 1, kNow + 20), App(28, kNow - 1, kNow + 28), App(34, kNow - 1, kNow + 34)}, 28, 34, kNow + 28,
         20, kNow + 20},
        // An entry whose end is now is over; a later entry of the same app is taken.
        {{App(5, kNow - 9, kNow), App(5, kNow - 1, kNow + 5)}, 21, 27, 0, 5, kNow + 5},
        // Only an app-5 entry that has not started: none.
        {{App(5, kNow + 1, kNow + 5)}, 5, 5, 0, 5, 0},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        M::S_GET_APP_TIMES msg;
        for (const M::AppTimesMsg& e : c.list) *msg.add_apptimesarray() = e;
        data->SetData(&msg);
        const M::AppTimesMsg* same = data->GetFestivalActBySameId(c.sameFirst, c.sameLast);
        EXPECT_EQ(same ? same->end() : 0, c.wantSameEnd) << "case " << i;
        const M::AppTimesMsg* app = data->GetFestivalAct(c.app);
        EXPECT_EQ(app ? app->end() : 0, c.wantAppEnd) << "case " << i;
    }
    // Once now reaches its end, a running entry is found no more.
    List({App(5, kNow - 1, kNow + 5)});
    ASSERT_NE(data->GetFestivalAct(5), nullptr);
    TimerManager::Main().SetServerTime(kNowMs + 5000);
    EXPECT_EQ(data->GetFestivalAct(5), nullptr);
}

TEST_F(FireworksFestival, TheListenerSetsOneCounterPerAppKindAndTellsItsPage) {
    UiRecorder ui(data);
    struct Case {
        int32_t id;
        std::vector<uint16_t> sent;
        std::map<int32_t, int32_t> recharge, consume;
    } cases[] = {
        {11, {kRecharge}, {{11, 680}}, {}},
        {9, {}, {{11, 680}}, {}},
        {10, {}, {{11, 680}}, {}},
        {16, {kConsume}, {{11, 680}}, {{16, 55}}},
        {7, {kRecharge}, {{7, 680}, {11, 680}}, {{16, 55}}},
        {14, {kConsume}, {{7, 680}, {11, 680}}, {{14, 55}, {16, 55}}},
        {6, {kContinuous}, {{7, 680}, {11, 680}}, {{14, 55}, {16, 55}}},
        {99, {}, {{7, 680}, {11, 680}}, {{14, 55}, {16, 55}}},
    };
    for (const Case& c : cases) {
        ui.got.clear();
        M::S_FESTIVAL_LISTENER push;
        push.set_id(c.id);
        push.set_totalrecharge(680);
        push.set_commoncostcnt(55);
        push.mutable_continuousrechargestate()->set_id(3);
        push.mutable_continuousrechargestate()->set_start(kNow - 10);
        push.mutable_continuousrechargestate()->set_end(kNow + 10);
        Receive(3108, push);
        EXPECT_EQ(ui.got, c.sent) << "app " << c.id;
        EXPECT_EQ(data->rechargeCntByAppid, c.recharge) << "app " << c.id;
        EXPECT_EQ(data->totalConsumeCntByAppid, c.consume) << "app " << c.id;
    }
    EXPECT_EQ(data->ContinuousCurrDay(), 3) << "the continuous push stores its day";
}

TEST_F(FireworksFestival, TheFestivalRedDotIsTheFirstFlagThenTheStoredTiersOfEveryCountedApp) {
    EXPECT_TRUE(data->CheckFestivalRed()) << "before any festival data";
    data->firstFestivalRed = false;
    EXPECT_FALSE(data->CheckFestivalRed());
    // A tier of 500 for each counted app; each push that reaches it lights the dot, for recharge
    // and consumption apps alike, and a taken tier does not.
    for (int32_t app : {7, 11, 12, 13, 8, 14, 15, 16}) {
        PadDataManager::DisposAll();
        data = BackStageAppData::Get();
        data->firstFestivalRed = false;
        const bool recharge = app == 7 || (app >= 11 && app <= 13);
        M::TotalRechargeMsg tier;
        tier.set_id(1);
        tier.set_needcnt(500);
        (recharge ? data->totalRechargeListByAppid : data->totalConsumeListByAppid)[app].push_back(tier);
        M::S_FESTIVAL_LISTENER push;
        push.set_id(app);
        push.set_totalrecharge(recharge ? 499 : 9999);
        push.set_commoncostcnt(recharge ? 9999 : 499);
        Receive(3108, push);
        EXPECT_FALSE(data->CheckFestivalRed()) << "app " << app << " below its tier";
        push.set_totalrecharge(recharge ? 500 : 0);
        push.set_commoncostcnt(recharge ? 0 : 500);
        Receive(3108, push);
        EXPECT_TRUE(data->CheckFestivalRed()) << "app " << app << " at its tier";
        (recharge ? data->totalRechargeStateByAppid : data->totalConsumeStateByAppid)[app][1] = 1;
        EXPECT_FALSE(data->CheckFestivalRed()) << "app " << app << " tier taken";
    }
}

}  // namespace
}  // namespace fireworks_festival_test
