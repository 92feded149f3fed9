// The guild escort: offers, the escort under way, blessings, carts and interceptions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TopicsFixture.h"
#include "config/tables/T_base_common_constant.h"
#include "items/BagItemPtr.h"
#include "protocol/proto/guild_escort.pb.h"
#include "ui/PadHost.h"

namespace guildtest {
namespace {

using Calls = std::vector<std::string>;
namespace M = Com::Message;

// Feeds escort replies to the handlers by message id and checks what they leave behind: the states
// of the offers kept in clan, the escort fields of role, and the calls made on the way. Those
// calls gather in one shared log, which Take() returns and empties, so an expected list covers
// everything since the previous Take(). SetUp gives each test three stored offers and an empty
// log. The hooks it installs write into the same log, which keeps reward tips and links in order
// with the UI events.
class GuildEscort : public TopicsFixture {
protected:
    void SetUp() override {
        TopicsFixture::SetUp();
        Watch<const std::vector<BagItemPtr>*, const std::vector<int>*, bool>(
            "__ToolShowRewardTip__ShowRewardTip_List_List_Boolean_Void__Delegate",
            [this](const std::vector<BagItemPtr>* const& items, const std::vector<int>* const& amounts, const bool&) {
                // The tip becomes one text line, the item count first and then each amount: no
                // items with amounts 50 and 70 read "reward 0 items 50 70".
                std::string line = "reward " + std::to_string(items->size()) + " items";
                for (int a : *amounts) line += " " + std::to_string(a);
                calls.push_back(line);
            });
        // The lambda holds this fixture in a static hook that outlives the test, so TearDown has
        // to clear it.
        PadHost::Linkfun = [this](const std::string& url, PadConst::OpenUiType) { calls.push_back("link " + url); };
        // Offers 1, 2 and a second offer of label 1, all open.
        M::S_GET_REWARD_YABIAO offers;
        // Label 1 sits at positions 0 and 2, so a reply for it must change both, while position 1
        // shows whether other labels are left alone. No state is set, so all three read 0.
        for (int32_t label : {1, 2, 1}) offers.add_yabiaorewardmsg()->set_label(label);
        Receive(3848, offers);
        // A value other than 0, so that the start test can see the count being cleared.
        role.biaoCheDeadNum = 3;
        // Drops what the offers' reply logged; otherwise it would head the first expected list of
        // each test.
        Take();
    }
    void TearDown() override {
        PadHost::Linkfun = nullptr;
        TopicsFixture::TearDown();
    }
    // States come in stored order, so an expected list checks position and count as well as value.
    std::vector<int32_t> States() const {
        std::vector<int32_t> s;
        for (const auto& o : clan.GuildYaBiaoRewardMsg) s.push_back(o->state());
        return s;
    }
    static M::YabiaoRewardMsg Offer(int32_t label, int32_t state) {
        M::YabiaoRewardMsg o;
        o.set_label(label);
        o.set_state(state);
        return o;
    }
};

TEST_F(GuildEscort, StartTakesEveryOfferOfItsLabelAndOpensTheEscortBox) {
    M::S_START_YABIAO start;
    start.set_endtime(5000);
    start.set_pathid(3);
    start.set_yabiaonum(1);
    start.set_yabiaosafety(1);
    *start.mutable_yabiaorewardmsg() = Offer(1, 1);
    // The reply names label 1 with state 1, which turns the stored states 0, 0, 0 into 1, 0, 1.
    Receive(3850, start);
    EXPECT_EQ(States(), (std::vector<int32_t>{1, 0, 1}));
    EXPECT_EQ(role.yabiaoEndTime, 5000);
    EXPECT_EQ(role.yabiaoPathID, 3);
    EXPECT_EQ(role.yabiaoNum, 1);
    // The start reply carries no dead count here; the 3 from SetUp must still go back to 0.
    EXPECT_EQ(role.biaoCheDeadNum, 0);
    EXPECT_EQ(role.biaoCheSafety, 1);
    EXPECT_EQ(Take(), (Calls{"ui 39524", "ui 39216 true"}));
}

// The cases run in order on the same stored offers, so each expected state list builds on the one
// before: finishing label 2 gives 0, 2, 0, giving up label 1 gives 3, 2, 3, and label 9 changes
// nothing. Reordering the cases would break these lists.
TEST_F(GuildEscort, FinishAndGiveUpEndTheEscort) {
    struct Case {
        const char* what;
        int32_t id;
        // Kept as serialized bytes because the cases use two message types; the id tells the
        // handler lookup which one to parse.
        std::string payload;
        std::vector<int32_t> states;
        Calls calls;
    };
    M::S_FINISH_YABIAO finish;
    *finish.mutable_yabiaorewardmsg() = Offer(2, 2);
    // Both numbers show up twice in the expected calls: as the amounts of the reward tip and as
    // "50/70" in the guild chat line.
    finish.set_exp(50);
    finish.set_money(70);
    M::S_GIVEUP_YABIAO giveUp;
    *giveUp.mutable_yabiaorewardmsg() = Offer(1, 3);
    // No stored offer has label 9. State 2 differs from the 3 held by the label 1 offers, so a
    // write to them would show.
    M::S_GIVEUP_YABIAO unknown;
    *unknown.mutable_yabiaorewardmsg() = Offer(9, 2);
    const Case cases[] = {
        {"finished: reward, guild line, then the NPC dialog closes before the box", 3854, finish.SerializeAsString(),
         {0, 2, 0},
         {"reward 0 items 50 70", "chat 2 guildYaBiao.finishYaBiao:50/70 | link 1 to 0 cost 0 notice 0 reach 0",
          "ui 39524", "ui 39008 false", "ui 39216 false"}},
        {"given up: the server's state is written", 3858, giveUp.SerializeAsString(), {3, 2, 3}, {"ui 39524", "ui 39216 false"}},
        {"an unknown label keeps the offers", 3858, unknown.SerializeAsString(), {3, 2, 3},
         {"ui 39524", "ui 39216 false"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set again on each pass, since the previous case has already zeroed both fields and the
        // checks for 0 would then prove nothing.
        role.yabiaoEndTime = 5000;
        role.yabiaoPathID = 3;
        std::vector<uint8_t> bytes(c.payload.begin(), c.payload.end());
        auto h = NetSocket::MessageHandler::Handler(bytes, c.id);
        // Stops the test before a null handler is dereferenced below.
        ASSERT_TRUE(h);
        h->action();
        EXPECT_EQ(States(), c.states);
        EXPECT_EQ(role.yabiaoEndTime, 0);
        EXPECT_EQ(role.yabiaoPathID, 0);
        EXPECT_EQ(Take(), c.calls);
    }
}

// A start, finish or give-up reply that carries no offer names no label: the stored offers stay
// as they were, the one of label 0 too.
TEST_F(GuildEscort, AReplyWithoutAnOfferKeepsEveryStoredOffer) {
    M::S_GET_REWARD_YABIAO offers;
    // Label 0 is what an absent offer's label would read as, so matching without a presence check
    // would hit the first offer. States 2 and 3 are both non-zero, so overwriting either with a
    // default would show.
    for (const M::YabiaoRewardMsg& o : {Offer(0, 2), Offer(1, 3)}) *offers.add_yabiaorewardmsg() = o;
    // States() doesn't look at this field; the 40 reveals an offer swapped for another that
    // happens to have the same state.
    offers.mutable_yabiaorewardmsg(0)->set_namenum(40);
    // Replaces the three offers from SetUp, which is why two are expected below.
    Receive(3848, offers);
    M::S_START_YABIAO start;
    // An end time without an offer makes this a start that has content but names no label; the
    // other two replies serialize to no bytes.
    start.set_endtime(5000);
    const std::pair<int32_t, std::string> replies[] = {{3850, start.SerializeAsString()},
                                                       {3854, M::S_FINISH_YABIAO().SerializeAsString()},
                                                       {3858, M::S_GIVEUP_YABIAO().SerializeAsString()}};
    for (const auto& [id, payload] : replies) {
        SCOPED_TRACE(id);
        std::vector<uint8_t> bytes(payload.begin(), payload.end());
        auto h = NetSocket::MessageHandler::Handler(bytes, id);
        ASSERT_TRUE(h);
        h->action();
        EXPECT_EQ(States(), (std::vector<int32_t>{2, 3}));
        ASSERT_EQ(clan.GuildYaBiaoRewardMsg.size(), 2u);
        EXPECT_EQ(clan.GuildYaBiaoRewardMsg[0]->namenum(), 40);
    }
}

TEST_F(GuildEscort, ListsBlessingsCartsAndTheWayToTheCart) {
    M::S_RESET_YABIAO_REWARD reset;
    reset.set_yabiaorefreshnum(2);
    // The reset reply lists no offers, and the three stored by SetUp are gone afterwards: the list
    // is replaced, not added to.
    Receive(3852, reset);
    EXPECT_TRUE(clan.GuildYaBiaoRewardMsg.empty());
    EXPECT_EQ(role.refreshYabiaoNum, 2);

    M::S_YABIAO_BENISON blessing;
    blessing.add_benison()->set_value(20);
    blessing.add_benison()->set_value(10);
    // Current and changed blessings travel in separate lists of one message and are stored apart:
    // two in YaBiaoBenisonMsg, one in NewYaBiaoBenisonMsg.
    blessing.add_changebenison()->set_value(5);
    blessing.set_benisonnum(1);
    Receive(2859, blessing);
    ASSERT_EQ(clan.YaBiaoBenisonMsg.size(), 2u);
    EXPECT_EQ(clan.YaBiaoBenisonMsg[1]->value(), 10);
    EXPECT_EQ(clan.NewYaBiaoBenisonMsg.size(), 1u);
    EXPECT_EQ(clan.YaBiaoBenisonCount, 1);

    M::S_ACTIVATE_BIAOCHE carts;
    carts.add_ownbiaoche(4);
    carts.add_ownbiaoche(6);
    Receive(2865, carts);
    EXPECT_EQ(clan.OwnBiaoCheData, (std::vector<int32_t>{4, 6}));

    M::S_GET_YABIAO_POS pos;
    pos.set_mapid(12);
    pos.set_posx(30);
    pos.set_posy(-4);
    Receive(3856, pos);
    // One Take() covers all four replies, so their order counts too. The link is built from map
    // id, x and y, and the minus sign survives: 12, 30 and -4 give MoveToPos_12_30_-4.
    EXPECT_EQ(Take(), (Calls{"ui 39524", "send C_GET_BENISON_RANK", "ui 39525", "ui 39527", "link MoveToPos_12_30_-4"}));
}

TEST_F(GuildEscort, InterceptionsAndRobberies) {
    M::S_INTERCEPT_BIAOCHE intercept;
    intercept.set_jiebiaonum(2);
    intercept.set_jiebiaostate(1);
    Receive(2869, intercept);
    EXPECT_EQ(role.jieBiaoNum, 2);
    EXPECT_EQ(role.jieBiaoState, 1);
    M::S_GIVEUP_JIEBIAO stop;
    // An empty message is enough: its arrival alone sets the state from 1 back to 0.
    Receive(2871, stop);
    EXPECT_EQ(role.jieBiaoState, 0);
    EXPECT_EQ(Take(), (Calls{"ui 39499", "tip guild.jiebiaostate", "ui 39499"}));

    struct Case {
        const char* what;
        int32_t kind;
        // Says whether the constant row 2361 is stored for the case; the amount in the tip comes
        // from it.
        bool constant;
        Calls calls;
    };
    const Case cases[] = {
        {"own cart robbed: the bar shows full", 1, false, {"ui 39218", "ui 39217"}},
        {"robbed a cart, the amount missing", 2, false, {"tip guildyabiao.money:0", "ui 39979"}},
        {"robbed a cart", 2, true, {"tip guildyabiao.money:500", "ui 39979"}},
        {"anything else", 3, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each pass starts without rows left by an earlier one, so the tip depends on c.constant
        // alone: money:0 without the row, money:500 with it.
        LoadConfigManager::ResetTables();
        if (c.constant) config_tables_test::Store<T_base_common_constant>("CommonConstantContainer", "KEY,VALUE,DESC\n2361,500,x\n");
        M::S_SYN_JIEBIAO_RESULT result;
        result.set_yabiaoandjiebiao(c.kind);
        result.set_biaochedeadnum(4);
        // Cleared on each pass, or the 4 written by the first case would still be there when the
        // next one expects 0.
        role.biaoCheDeadNum = 0;
        Receive(2872, result);
        // Every case sends 4, but it is taken over for kind 1 alone, where the player's own cart
        // was robbed.
        EXPECT_EQ(role.biaoCheDeadNum, c.kind == 1 ? 4 : 0);
        EXPECT_EQ(Take(), c.calls);
    }
}

}  // namespace
}  // namespace guildtest
