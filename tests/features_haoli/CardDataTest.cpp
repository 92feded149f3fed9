// The card activities on their own: which web posts GetCardData sends (and the combinations that
// send none), the tier lists read from answers (none for a non-list, an "error" answer, text that
// is not JSON; members missing read 0; more than the cap cut), the button state at and around the
// threshold, the investable amounts, the time text after a tier's end and the gift-code texts.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/GameTexts.h"
#include "common/TimerManager.h"
#include "engine/Log.h"
#include "features/haoli/CardData.h"
#include "protocol/proto/welfare_gift.pb.h"

namespace {

using nlohmann::json;

// Plays the web server for CardData: each paycard post is kept in posts and its callback at the
// same index in answers, so a test answers request i by calling answers[i] when it chooses.
class Cards : public ::testing::Test {
protected:
    void SetUp() override {
        CardDataLinks::links().postPaycard = [this](const CardDataLinks::Form& form, CardDataLinks::Answer answer) {
            posts.push_back(form);
            answers.push_back(std::move(answer));
        };
    }
    // The post hook captures this fixture, so it has to be cleared before the fixture is
    // destroyed. The text hint is reset here too, though only the last test sets it.
    void TearDown() override {
        CardDataLinks::links().postPaycard = nullptr;
        common::GameTexts::SetTextHint(nullptr);
    }
    // Sets just the type and the threshold; the remaining members keep the defaults of msg_cards,
    // so the tier carries no codes of its own.
    static msg_cards Tier(uint32_t tp, uint32_t funcpar) {
        msg_cards t;
        t.tp = tp;
        t.funcpar = funcpar;
        return t;
    }
    CardData data;
    std::vector<CardDataLinks::Form> posts;
    std::vector<CardDataLinks::Answer> answers;
};

TEST_F(Cards, GetCardDataPostsOnlyTheKnownCombinations) {
    const struct {
        uint32_t cust;
        int32_t tcyb;
        // An empty form marks a combination that must send nothing.
        CardDataLinks::Form form;
    } cases[] = {
        {0, 1, {{"tcyb", "1"}}}, {0, 2, {{"tcyb", "2"}}}, {0, 3, {{"tcyb", "3"}}}, {1, 0, {{"cust", "1"}}},
        {3, 0, {{"cust", "3"}}}, {6, 0, {{"cust", "6"}}}, {0, 0, {}},  {2, 0, {}},  {7, 0, {}},  {1, 1, {}},
        {0, 4, {}},
    };
    for (const auto& c : cases) {
        // Posts of the case before are dropped, so the comparison below also proves that one call
        // sends exactly one form.
        posts.clear();
        data.GetCardData(c.cust, c.tcyb);
        if (c.form.empty()) EXPECT_TRUE(posts.empty()) << c.cust << "," << c.tcyb;
        else EXPECT_EQ(posts, std::vector<CardDataLinks::Form>{c.form}) << c.cust << "," << c.tcyb;
    }
}

// Plays one whole exchange: three totals are asked for at once, the answer to the first triggers
// the tier request, and the answer to that one fills the lists.
TEST_F(Cards, TheTotalsChainOnAndTheSelfDefinedTiersAreRated) {
    data.refresh_tcyb();
    ASSERT_EQ(posts.size(), 3u);
    // The total arrives as text and must still be read as the number 300, which the rating of the
    // tiers below depends on.
    answers[0](json{{"tcyb", "300"}});
    EXPECT_EQ(data._tcyb, 300u);
    ASSERT_EQ(posts.size(), 4u);
    EXPECT_EQ(posts[3], (CardDataLinks::Form{{"cust", "1"}}));
    // Tiers of the cumulative recharge (functp 4): 300 reached with a code, 300 reached without
    // one, 500 not reached; a functp-1 tier goes to the first tab's list.
    answers[3](json::parse(R"([{"tp":7,"functp":4,"funcpar":300,"cards":["C7"]},{"tp":8,"functp":4,"funcpar":300},
                               {"tp":9,"functp":4,"funcpar":500,"cards":["C9"]},{"tp":2,"functp":1,"funcpar":0}])"));
    EXPECT_TRUE(data._init_flag_selfdefine);
    ASSERT_EQ(data._cumlativeRechargeConfArr.size(), 3u);
    // Keyed by type, so the check does not depend on the order of the tiers in the array.
    std::map<uint32_t, int32_t> state;
    for (const auto& t : data._cumlativeRechargeConfArr) state[t.tp] = t.btn_state;
    // Against a total of 300, tier 7 (300, has a code) gives 1, tier 8 (300, no code) gives -1 and
    // tier 9 (500) gives 0.
    EXPECT_EQ(state, (std::map<uint32_t, int32_t>{{7, 1}, {8, -1}, {9, 0}}));
    ASSERT_EQ(data._functpCards.size(), 1u);
    EXPECT_EQ(data._functpCards[0].tp, 2u);
    ASSERT_NE(data.getCardsByTp(7), nullptr);
    EXPECT_EQ(*data.getCardsByTp(7), std::vector<std::string>{"C7"});
    ASSERT_NE(data.GetPayconf(9), nullptr);
    EXPECT_EQ(data.GetPayconf(9)->funcpar, 500u);
}

TEST_F(Cards, AnswersThatAreNoListChangeNothingAndMissingMembersReadZero) {
    engine::LogCapture quiet;
    // The doubled braces with a leading string make json{{"error", ...}} an object, not an array.
    // An empty array does not count as loaded here.
    for (const json& answer : {json::array(), json::object(), json{{"error", "no role"}}, json("text")}) {
        data.on_selfdefine_req(answer);
        EXPECT_FALSE(data._init_flag_selfdefine) << answer.dump();
        EXPECT_FALSE(data._card.cards.has_value());
    }
    EXPECT_FALSE(CardData::ReadTierList("not json {").has_value());
    EXPECT_FALSE(CardData::ReadTierList("[]").has_value());
    // Four odd entries: a number given as text, an object with no members, an entry that is no
    // object, and a threshold too large for 32 bits with an object in place of the code list.
    const auto odd = CardData::ReadTierList(R"([{"tp":"5"},{},3,{"funcpar":1e40,"cards":{}}])");
    ASSERT_TRUE(odd.has_value());
    // Even the bare number 3 takes up an entry, so the tiers after it keep their index.
    ASSERT_EQ(odd->size(), 4u);
    EXPECT_EQ((*odd)[0].tp, 5u);
    EXPECT_EQ((*odd)[1].funcpar, 0u);
    EXPECT_EQ((*odd)[3].funcpar, 0u);
    EXPECT_TRUE((*odd)[3].cards.empty());
    // Past the cap the list is cut.
    json many = json::array();
    // The 1005 entries must stay more than kMaxTiers; with a higher cap nothing would be cut and
    // the sizes would differ.
    for (int i = 0; i < 1005; ++i) many.push_back(json{{"tp", i}});
    EXPECT_EQ(CardData::deepCloneMsgCards(many)->size(), CardData::kMaxTiers);
}

TEST_F(Cards, AThresholdIsReachedByAnEqualTotal) {
    // Only type 1 gets a code record, so equal totals give 1 for type 1 and -1 for type 2.
    msg_cards coded = Tier(1, 100);
    coded.cards = {"X"};
    data.updateCard(coded);
    const struct {
        uint32_t tp, funcpar, total;
        int32_t state;
    } cases[] = {{1, 100, 100, 1}, {1, 100, 99, 0}, {2, 100, 100, -1}, {1, 0, 0, 1}, {2, 0, 0, -1}};
    // The tier passed in has no codes, so the difference between the types comes from the record
    // stored by updateCard. A threshold of 0 is reached by a total of 0.
    for (const auto& c : cases) EXPECT_EQ(data.ButtonState(Tier(c.tp, c.funcpar), c.total), c.state) << c.tp << "/" << c.total;
}

TEST_F(Cards, InvestmentAmountsTimeLeftAndGiftCodeTexts) {
    EXPECT_EQ(CardData::InvestNumbers(0), (std::vector<uint32_t>{1000, 3000, 5000, 10000}));
    // With 3000 already invested the offers are what is missing up to 5000 and up to 10000, that
    // is 2000 and 7000. At 10000 a single 0 remains.
    EXPECT_EQ(CardData::InvestNumbers(3000), (std::vector<uint32_t>{2000, 7000}));
    EXPECT_EQ(CardData::InvestNumbers(10000), (std::vector<uint32_t>{0}));
    bool canBuy = false;
    LGUINewKfActivityDataHooks::hooks().SetBuySjTzBtnState = [&canBuy](bool b) { canBuy = b; };
    // One below the full 10000 still allows buying; the full amount no longer does.
    data.invest = 9999;
    data._setUpLvlInvestInfo();
    EXPECT_TRUE(canBuy);
    data.invest = 10000;
    data._setUpLvlInvestInfo();
    EXPECT_FALSE(canBuy);
    // The hook refers to the local canBuy and TearDown does not clear it, so it has to go before
    // this test returns.
    LGUINewKfActivityDataHooks::hooks().SetBuySjTzBtnState = nullptr;

    // Each text key is returned as its own text, so the time strings can be compared without a
    // loaded text table.
    common::GameTexts::SetTextHint([](std::string_view k) -> std::optional<std::string> { return std::string(k); });
    TimerManager::Main().SetServerTime(1767225600000LL);
    msg_cards ended = Tier(1, 0);
    // The end lies an hour before the server time set above; the text must be the one for 0, not
    // one for a negative time.
    ended.funcetm = 1767225600 - 3600;
    EXPECT_EQ(data.getKfTimeStr2(ended), TimerManager::time_ydms(0, false)) << "nothing left after the end";
    // An end time of 0 is not treated as an end long past: the text is that of 1, not that of 0.
    msg_cards open = Tier(1, 0);
    EXPECT_EQ(data.getKfTimeStr2(open), TimerManager::time_ydms(1, false));

    EXPECT_EQ(CardData::CodeResultText(0), "激活码无效或已使用");
    EXPECT_EQ(CardData::CodeResultText(1), "同种类型激活码只能使用一个");
    EXPECT_EQ(CardData::CodeResultText(2), "激活码奖励已发送至邮箱");
    // A code without a text of its own, such as 7, gets the same text as 2.
    EXPECT_EQ(CardData::CodeResultText(7), "激活码奖励已发送至邮箱");
}

}  // namespace
