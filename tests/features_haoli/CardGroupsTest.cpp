// The card activities' groups after their answers: the first since-opening, consumption and
// timed-consumption answers mark their group loaded (an "error" answer does not), later ones
// re-rate only once loading is complete; loading completes when every group has loaded and each
// tier has its award configuration; the tab selection with its requests, lists and the
// cumulative-recharge tab's hiding; the reminders; the award result by tab; the first-charge
// code request; the level-investment order.
#include <gtest/gtest.h>
#include <google/protobuf/message.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "common/TimerManager.h"
#include "engine/Log.h"
#include "features/haoli/CardData.h"
#include "features/social/AwardRecords.h"
#include "net/ClientHandler.h"
#include "net/NetworkManager.h"

namespace {

using nlohmann::json;

// A whole number of seconds in milliseconds, so dividing by 1000 for the tiers' end times loses
// nothing.
constexpr int64_t kNowMs = 1767225600000LL;

// One call of _setShowData, cut down to the tier types in the order shown and the tab they were
// shown for.
struct Shown {
    std::vector<uint32_t> tps;
    int32_t tab;
};

// Drives CardData with nothing behind it: web posts, game messages and window calls all end in the
// vectors below, and the tests compare those. Lists and flags of data are often set directly to
// reach a state without the requests that lead there.
class CardGroups : public ::testing::Test {
protected:
    void SetUp() override {
        TimerManager::Main().SetServerTime(kNowMs);
        NetSocket::ClientHandler::InitMsgIdMaps();
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = [this](const google::protobuf::Message& m) {
            // The short message name is kept, so expected values carry no package prefix.
            sent.push_back(m.GetDescriptor()->name());
        };
        CardDataLinks::links().postPaycard = [this](const CardDataLinks::Form& form, CardDataLinks::Answer answer) {
            posts.push_back(form);
            answers.push_back(std::move(answer));
        };
        // The code request's callback is dropped; these tests check that the request is made, not
        // its answer.
        CardDataLinks::links().postCard = [this](int32_t cid, int32_t tp, CardDataLinks::Answer) {
            codeAsks.push_back({cid, tp});
        };
        auto& h = LGUINewKfActivityDataHooks::hooks();
        h._setShowData = [this](const std::vector<msg_cards>& tiers, int32_t tab) {
            Shown s{{}, tab};
            for (const msg_cards& t : tiers) s.tps.push_back(t.tp);
            shown.push_back(s);
        };
        h.hideRadio = [this](int32_t tab) { hidden.push_back(tab); };
        // A call without a tier is recorded as -1, which keeps it apart from no call at all, where
        // the vector stays empty. OnGetAwardRes below is recorded in the same way.
        h.OpenRemind = [this](const msg_cards* t) { reminded.push_back(t ? int32_t(t->tp) : -1); };
        h.OpenRemindOne = [this](const std::vector<std::string>& codes) { remindedCodes.push_back(codes); };
        h.OnGetAwardRes = [this](const msg_cards* t) { awardRes.push_back(t ? int32_t(t->tp) : -1); };
    }
    // Every hook set in SetUp captures this fixture, so a hook added there must be cleared here as
    // well.
    void TearDown() override {
        auto& h = LGUINewKfActivityDataHooks::hooks();
        h._setShowData = nullptr;
        h.hideRadio = nullptr;
        h.OpenRemind = nullptr;
        h.OpenRemindOne = nullptr;
        h.OnGetAwardRes = nullptr;
        CardDataLinks::links().postPaycard = nullptr;
        CardDataLinks::links().postCard = nullptr;
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = nullptr;
    }
    // By default a tier has state 0, not yet reached, and no end time.
    static msg_cards Tier(uint32_t tp, uint32_t funcpar, int32_t state = 0, uint32_t funcetm = 0) {
        msg_cards t;
        t.tp = tp;
        t.funcpar = funcpar;
        t.btn_state = state;
        t.funcetm = funcetm;
        return t;
    }
    // Puts an award configuration for the type straight into the map, which is optional and is
    // created at first use. It does not recheck whether loading is complete; updataUngetTpawds
    // does that.
    void Award(uint32_t tp) {
        auto a = std::make_shared<msg_tpawds>();
        a->tp = tp;
        if (!data._cardConfs) data._cardConfs.emplace();
        (*data._cardConfs)[tp] = a;
    }
    CardData data;
    std::vector<std::string> sent;
    std::vector<CardDataLinks::Form> posts;
    std::vector<CardDataLinks::Answer> answers;
    std::vector<std::pair<int32_t, int32_t>> codeAsks;
    std::vector<Shown> shown;
    std::vector<int32_t> hidden, reminded, awardRes;
    std::vector<std::vector<std::string>> remindedCodes;
};

TEST_F(CardGroups, FirstAnswersMarkTheirGroupLoadedAndAnErrorAnswerDoesNot) {
    const struct {
        uint32_t cust;
        // A pointer to the member lets one loop check each group's own flag.
        bool CardData::*flag;
    } groups[] = {{3, &CardData::_init_flag_KfCumulateCharge},
                  {4, &CardData::_init_flag_ConsumeCharge},
                  {5, &CardData::_init_flag_TimeConsumeCharge}};
    for (const auto& g : groups) {
        // Cleared for each group, so answers[0] is the callback of the request just made.
        posts.clear();
        answers.clear();
        data.GetCardData(g.cust, 0);
        ASSERT_EQ(answers.size(), 1u) << g.cust;
        // The same callback is called twice, first with the error and then with a list, which
        // shows that the error leaves the group free to load later.
        answers[0](json{{"error", "busy"}});
        EXPECT_FALSE(data.*g.flag) << g.cust << ": an error answer is ignored";
        // A first answer that is no list still marks the group loaded.
        answers[0](json::array());
        EXPECT_TRUE(data.*g.flag) << g.cust;
    }
    // The daily consumption answer only stores its tiers.
    data.GetCardData(6, 0);
    // The callback of group 5 is still in the vector, so the newest one is taken from the back.
    answers.back()(json::parse(R"([{"tp":61,"funcpar":10}])"));
    ASSERT_NE(data.GetPayconf(61), nullptr);
    EXPECT_EQ(data.GetPayconf(61)->funcpar, 10u);
}

// An answer that comes back after the card data was rebuilt (a return to login) is dropped.
TEST_F(CardGroups, AnAnswerAfterTheDataWasRebuiltIsDropped) {
    // Held on the heap so that it can be destroyed while its callback lives on in answers.
    auto gone = std::make_unique<CardData>();
    gone->GetCardData(6, 0);
    ASSERT_EQ(answers.size(), 1u);
    gone.reset();
    // The log line is the one visible trace of the dropped answer, so the capture has to begin
    // before the callback runs.
    engine::LogCapture log;
    answers[0](json::parse(R"([{"tp":61,"funcpar":10}])"));
    EXPECT_TRUE(log.Contains("an answer for card data since rebuilt is dropped"));
}

TEST_F(CardGroups, TheSinceOpeningAnswerReadsItsWindowAndTotalAndLaterOnesWaitForLoading) {
    // The first answer is taken while _init_flag is still false; it brings the total and both ends
    // of the window.
    data.on_kfChargeCumulate_req(json{{"tcyb_kf", 500}, {"funcetm", 2000}, {"funcstm", 1000}});
    EXPECT_TRUE(data._init_flag_KfCumulateCharge);
    EXPECT_EQ(data._tcyb_kf, 500u) << "the total is read again from this answer";
    EXPECT_EQ(data._data_kfchargeCumulate.tcyb_kf, 500u);
    EXPECT_EQ(data.kf_endtm, 2000u);
    EXPECT_EQ(data.kf_starttm, 1000u);
    // Before loading completes a later answer changes nothing and shows nothing.
    data.on_kfChargeCumulate_req(json{{"funcetm", 3000}});
    EXPECT_EQ(data.kf_endtm, 2000u);
    EXPECT_TRUE(sent.empty());
    // Setting the flag by hand completes loading without the other groups, so the same answer that
    // was ignored above now moves the end to 3000.
    data._init_flag = true;
    data.on_kfChargeCumulate_req(json{{"funcetm", 3000}});
    EXPECT_EQ(data.kf_endtm, 3000u);
    // Only the first message is compared, since showing a tab can send more than one.
    EXPECT_EQ(sent.front(), "C_REBATE_HALL_OPEN_SUM_PAY_INFO") << "the selected tab is shown again";
}

// Two groups are marked loaded by hand and four load through their answers. The checks in between
// show that neither the flags nor the awards alone are enough.
TEST_F(CardGroups, LoadingCompletesOnceEveryGroupHasLoadedAndEveryTierHasItsAward) {
    data._daymsg_cards = {Tier(11, 100)};
    // The two totals differ so that the last checks can tell which one each group received.
    data._tcyb = 7;
    data._tcyb_day = 9;
    data._init_flag_DayCumulateCharge = true;
    data._init_flag_FirstCharge = true;
    // Functp 1 puts tier 21 in the first tab's list, so it needs an award just as the daily tier
    // 11 does.
    data.on_selfdefine_req(json::parse(R"([{"tp":21,"functp":1,"funcpar":5}])"));
    data.on_kfChargeCumulate_req(json::array());
    data.on_ConsumeCumulate_req(json::array());
    EXPECT_FALSE(data._init_flag) << "the timed consumption has not loaded";
    data.on_TimeConsumeCumulate_req(json::array());
    EXPECT_FALSE(data._init_flag) << "tiers 11 and 21 have no award";
    Award(11);
    // Filling the award map does not complete loading by itself; this call looks through the tiers
    // again and sets the flag once none lacks an award.
    data.updataUngetTpawds();
    EXPECT_FALSE(data._init_flag) << "tier 21 has none";
    Award(21);
    EXPECT_NE(data.get_tpawd(21), nullptr);
    EXPECT_EQ(data.get_tpawd(22), nullptr);
    data.updataUngetTpawds();
    ASSERT_TRUE(data._init_flag);
    EXPECT_EQ(data._data_chargeFirst.tcyb, 7u);
    // The group holds a pointer to the member list and not a copy, so later changes to
    // _daymsg_cards show in the group and the list must live as long as it does.
    EXPECT_EQ(data._data_dayChargeCumulate.cards, &data._daymsg_cards) << "the group shares the list";
    EXPECT_EQ(data._data_ConsumeCumulate.tcyb_xf, 9u) << "the consumption group takes the day's total";
}

// First the hiding rule on small cumulative lists, then what each tab shows and asks for.
TEST_F(CardGroups, ATabShowsItsListAndTheCumulativeTabHidesWhenNothingIsLeftOrItsTimeIsOver) {
    const uint32_t future = uint32_t(kNowMs / 1000 + 3600), past = uint32_t(kNowMs / 1000 - 1);
    // Tab 2 stays only if some tier is not at -1 and the end time of the lowest type is still
    // ahead. In the second case type 4 decides, although it stands second and type 5 has ended;
    // the third case turns this round.
    const struct {
        std::vector<msg_cards> cumulative;
        bool hides;
        const char* why;
    } cases[] = {
        {{Tier(5, 0, -1, future), Tier(4, 0, -1, future)}, true, "every tier claimed"},
        {{Tier(5, 0, -1, past), Tier(4, 0, 0, future)}, false, "one left, the lowest type's end ahead"},
        {{Tier(5, 0, -1, future), Tier(4, 0, 0, past)}, true, "the lowest type's end has passed"},
        {{Tier(4, 0, 1, 0)}, true, "no end time"},
        {{}, true, "no tiers"},
    };
    for (const auto& c : cases) {
        hidden.clear();
        data._cumlativeRechargeData = c.cumulative;
        // The click is on tab 1 while the tab hidden is 2, so the rule is applied without the
        // cumulative tab being selected.
        data.onRadioClk(1);
        EXPECT_EQ(hidden, c.hides ? std::vector<int32_t>{2} : std::vector<int32_t>{}) << c.why;
    }
    // The lists of two tiers are given in descending order, so the ascending types expected below
    // can come only from sorting.
    data._daymsg_cards = {Tier(9, 0), Tier(3, 0)};
    data._functpCards = {Tier(8, 0)};
    data._cumlativeRechargeData = {Tier(7, 0), Tier(6, 0)};
    shown.clear();
    sent.clear();
    for (int tab : {0, 1, 2}) data.onRadioClk(tab);
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].tps, std::vector<uint32_t>{8});
    EXPECT_EQ(shown[1].tps, (std::vector<uint32_t>{3, 9})) << "sorted by type";
    EXPECT_EQ(shown[2].tps, (std::vector<uint32_t>{6, 7}));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(shown[size_t(i)].tab, i);
    // Three clicks send five messages, and the comparison fixes their order across the clicks.
    EXPECT_EQ(sent, (std::vector<std::string>{"C_REBATE_HALL_OPEN_SUM_PAY_INFO", "C_GET_PLAYER_WEALTH_EXT",
                                              "C_REBATE_HALL_OPEN_SUM_PAY_INFO", "C_REBATE_HALL_OPEN_SUM_PAY_INFO",
                                              "C_GET_PLAYER_WEALTH_EXT"}));
    EXPECT_EQ(data._curIndex, 2);
    // The weekly investment asks once unless a refresh was waived.
    sent.clear();
    // After setRefresh(true) the two clicks on tab 3 must give one request together; the count
    // does not say which click sent it.
    data.setRefresh(true);
    data.onRadioClk(3);
    data.onRadioClk(3);
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "C_REBATE_HALL_WEEK_INVEST_INFO"), 1);
    data.onRadioClk(4);
    EXPECT_EQ(sent.back(), "C_REBATE_HALL_LEVEL_INVEST_INFO");
}

TEST_F(CardGroups, RemindersPointAtTheFirstClaimableTierOrTheFirstCodedOne) {
    // Types 2 and 3 can both be claimed; the reminder takes the first in list order.
    data._daycards_conf_sort = {Tier(1, 0, 0), Tier(2, 0, 1), Tier(3, 0, 1)};
    // With true the daily list is looked through; with false, further down, the since-opening list
    // and then the codes.
    data.onChargeRefresh(true);
    EXPECT_EQ(reminded, std::vector<int32_t>{2});
    EXPECT_TRUE(remindedCodes.empty());
    data._daycards_conf_sort = {Tier(1, 0, -1)};
    data.onChargeRefresh(true);
    // The reminder hook is still called when nothing can be claimed, but with null, recorded as
    // -1.
    EXPECT_EQ(reminded.back(), -1) << "no claimable daily tier";

    msg_cards coded = Tier(32, 0);
    coded.cards = {"K1", "K2"};
    // The codes are stored by type. The tiers put in the first tab's list below carry none, so the
    // codes in the reminder must come from this record.
    data.updateCard(coded);
    data._functpCards = {Tier(31, 0), Tier(32, 0)};
    data._kfcards_conf_sort = {Tier(40, 0, 1)};
    data.onChargeRefresh(false);
    EXPECT_TRUE(remindedCodes.empty()) << "a claimable since-opening tier ends it";
    // With tier 40 no longer claimable the search goes on to the first tab's tiers and gives a
    // single reminder with both codes of type 32.
    data._kfcards_conf_sort = {Tier(40, 0, 0)};
    data.onChargeRefresh(false);
    EXPECT_EQ(remindedCodes, (std::vector<std::vector<std::string>>{{"K1", "K2"}})) << "31 has no record, 32 has codes";
}

TEST_F(CardGroups, TheAwardResultIsLookedUpByTheSelectedTab) {
    data.on_selfdefine_req(json::parse(R"([{"tp":21,"functp":1,"funcpar":5}])"));
    msg_cards first = Tier(11, 1), last = Tier(11, 2);
    // Two daily tiers share type 11, yet a lookup must give one result and not two.
    data._daymsg_cards = {first, last};
    const struct {
        int32_t tab;
        uint32_t tp;
        // An empty list means the hook is not called, as for an unknown type on tab 0. The value
        // -1 means it is called with null, which happens for the indexes -1 and 7 outside the
        // tabs.
        std::vector<int32_t> res;
    } cases[] = {{0, 21, {21}}, {0, 99, {}}, {1, 11, {11}}, {3, 11, {11}}, {2, 11, {}}, {6, 21, {}},
                 {-1, 21, {-1}}, {7, 21, {-1}}};
    for (const auto& c : cases) {
        awardRes.clear();
        // Set directly instead of through onRadioClk, so no requests are sent and no lists are
        // shown.
        data._curIndex = c.tab;
        data.onGetAwardRes(c.tp);
        EXPECT_EQ(awardRes, c.res) << c.tab << "/" << c.tp;
    }
}

// Each condition is missing in turn: the event text, the total, the tier. Only when all are
// present is one request sent.
TEST_F(CardGroups, TheFirstChargeGiftAsksForTheFirstTiersCodeOnlyWithATotalAndATier) {
    const std::string gift = "getgift", other = "closeFCharge";
    data.eventFstChargeCB(nullptr);
    // The total is still 0 here, so the right text alone asks for nothing.
    data.eventFstChargeCB(&gift);
    data._tcyb = 60;
    data.eventFstChargeCB(&gift);
    EXPECT_TRUE(codeAsks.empty()) << "no first-charge tier";
    data._cards_chargeFirst = {Tier(77, 60), Tier(78, 60)};
    data.eventFstChargeCB(&other);
    data.eventFstChargeCB(&gift);
    ASSERT_EQ(codeAsks.size(), 1u);
    // Of the two tiers, the one at the front of the list gives the type that is asked for.
    EXPECT_EQ(codeAsks[0].second, 77);
    data._tcyb = 0;
    // The tiers are still there, but without a total no second request follows.
    data.eventFstChargeCB(&gift);
    EXPECT_EQ(codeAsks.size(), 1u);

    std::vector<msg_noretbndyb> levels(4);
    // Out of order and with 10 twice: the sort must be ascending and keep both equal levels.
    const uint32_t order[] = {40, 10, 30, 10};
    for (size_t i = 0; i < 4; ++i) levels[i].level = order[i];
    CardData::_sortArr(levels);
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(levels[i].level, (std::vector<uint32_t>{10, 10, 30, 40})[i]);
}

}  // namespace
