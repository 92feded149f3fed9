// The server lottery data on small tables: definitions, the state and result messages with what
// they post, the red dot, the highlighted slots, the event's end, the request frames and the
// handlers that hand their messages over.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "LotteryFixture.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "common/CorvEventFrame/UIBase.h"
#include "common/DateTime.h"
#include "engine/Log.h"
#include "features/activity/LotteryHandlers.h"
#include "features/lottery/CServicesLotteryNormal.h"
#include "features/lottery/PadLotteryNormalEvents.h"
#include "features/lottery/Pad_LotteryNormalData.h"
#include "hotfix/ILHFieldDelegateName.h"
#include "hotfix/Slot.h"
#include "items/BagItem.h"
#include "ui/CheckRedCommand.h"
#include "ui/widgets/CheckCommandFactory.h"

namespace {

using config_tables_test::Store;
using lotterytest::LotteryFixture;
using Ev = PadLotteryNormalEvents;

// Records the panel's messages with the payload they carry.
class Recorder : public CorvEventFrame::UIBase {
public:
    Recorder() { RegistMsgId<PadLotteryNormalEvents>(); }
    ~Recorder() override { HandleDisable(); }
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override {
        ids.push_back(msg.msgId);
        // Two payload types are looked for, and a null pointer in either is skipped. Every message
        // adds its id, but only a draw list adds slots and only an offer adds an exchange id, so
        // the lists can differ in length.
        if (auto* h = dynamic_cast<MsgOneParam<const LuckDrawList*>*>(&msg); h && h->Data())
            for (const auto& r : *h->Data()) idxs.push_back(r.idx());
        if (auto* h = dynamic_cast<MsgOneParam<const Com::Message::LuckDrawExchangeMsg*>*>(&msg); h && h->Data())
            exchanged.push_back(h->Data()->id());
    }
    std::vector<uint16_t> ids;
    std::vector<int32_t> idxs, exchanged;
};

class LotteryNormalData : public LotteryFixture {
protected:
    // The instance is looked up at every call, so no test keeps a reference across the fixture's
    // DisposAll.
    static Pad_LotteryNormalData& Data() { return *Pad_LotteryNormalData::Get(); }
    // Builds the state of lottery type 1. A claimed10 of 0 leaves the reward of count 10 open and
    // 1 marks it as taken; a free of 0 means that a free draw is waiting. Offer 8 is reported as
    // used twice in every state built here.
    static Com::Message::S_GET_SERVER_LUCK_DRAW_INFO Info(int32_t draws, int32_t free, int32_t claimed10) {
        Com::Message::S_GET_SERVER_LUCK_DRAW_INFO msg;
        msg.set_type(1);
        msg.set_allluckdrawcnt(draws);
        msg.set_luckdrawfree(free);
        auto* e = msg.add_luckdrawcntawdmap();
        e->set_key(10);
        e->set_value(claimed10);
        auto* x = msg.add_luckdrawexchangemap();
        x->set_key(8);
        x->set_value(2);
        return msg;
    }
};

TEST_F(LotteryNormalData, DefinitionsComeFromTheTablesInRowOrder) {
    Data().InitData();
    const auto& wheel = Data().GetLotteryAwdData();
    ASSERT_EQ(wheel.size(), 22u);
    // The wheel is indexed from 0 and the table's slots from 1, so slot 1 is at(0) and slot 22 is
    // at(21).
    EXPECT_EQ(wheel.at(0)->ItemId, 1001);
    EXPECT_EQ(wheel.at(2)->ItemId, 1003);  // the second row naming slot 3 is skipped
    EXPECT_EQ(wheel.at(21)->ItemId, 1022);
    // Count 10 is named twice (the first holds); 80 gives two items and is left out.
    const auto& cnt = Data().GetLotteryCntAwdData();
    ASSERT_EQ(cnt.size(), 2u);
    EXPECT_EQ(cnt[0].first, 10);
    EXPECT_EQ(cnt[0].second->ItemId, 1005);
    EXPECT_EQ(cnt[1].first, 50);
    // True means the reward is still to be claimed; the claim reply further down turns it to
    // false.
    EXPECT_TRUE(Data().GetLotteryCntAwdState().at(10));
    ASSERT_EQ(Data().ExchangeItem().size(), 2u);
    // Before any state has arrived the count left is the table's own CNT, 3 for offer 8.
    EXPECT_EQ(Data().ExchangeItem()[1].leftcnt(), 3);
    EXPECT_EQ(Data().CionTpid(), 2001);
    // The state request (type 1) goes out last.
    ASSERT_EQ(sent.size(), 1u);
    // Read in big-endian order, the length is 6 (4 bytes of id and 2 of payload) and the id is
    // 0x0CC6, or 3270. The payload 08 01 is protobuf field 1 with the value 1, the type.
    EXPECT_EQ(sent[0], (std::vector<uint8_t>{0, 0, 0, 6, 0, 0, 0x0C, 0xC6, 0x08, 0x01}));
}

TEST_F(LotteryNormalData, RequestFrames) {
    struct Case {
        const char* what;
        int type, cnt, id;
        std::vector<uint8_t> frame;
    };
    // All three carry the id 0x0CC8, or 3272. A count or id of 0 leaves no bytes in the payload,
    // so the draws have only the type; the claim adds 10 0A, which is field 2 with the value 10,
    // and its length grows from 6 to 8.
    const Case cases[] = {
        {"single paid draw", 1, 0, 0, {0, 0, 0, 6, 0, 0, 0x0C, 0xC8, 0x08, 0x01}},
        {"free draw", 6, 0, 0, {0, 0, 0, 6, 0, 0, 0x0C, 0xC8, 0x08, 0x06}},
        {"claim of count 10", 3, 10, 0, {0, 0, 0, 8, 0, 0, 0x0C, 0xC8, 0x08, 0x03, 0x10, 0x0A}},
    };
    for (const Case& c : cases) {
        sent.clear();
        CServicesLotteryNormal::SendDoServerLuckDraw(c.type, c.cnt, c.id);
        ASSERT_EQ(sent.size(), 1u) << c.what;
        EXPECT_EQ(sent[0], c.frame) << c.what;
    }
}

TEST_F(LotteryNormalData, StateAndCountRewards) {
    // The definitions have to be loaded first: the state only carries counts, which are set
    // against the rewards and offers read from the tables.
    Data().InitData();
    Data().GetAppLuckDrawInfo(Info(9, 1, 0));
    EXPECT_EQ(Data().LotteryCnt, 9);
    EXPECT_FALSE(Data().CntAwdClaimable(10));  // 9 draws: not yet
    EXPECT_EQ(Data().GetExchangeInfo(8)->leftcnt(), 1);  // 3 allowed, 2 used
    EXPECT_EQ(Data().GetExchangeInfo(9), nullptr);
    Data().GetAppLuckDrawInfo(Info(10, 1, 0));
    // The tenth draw reaches the count exactly, so the limit itself already allows the claim.
    EXPECT_TRUE(Data().CntAwdClaimable(10));
    Data().GetAppLuckDrawInfo(Info(10, 1, 1));
    EXPECT_FALSE(Data().CntAwdClaimable(10));  // claimed
    // Another lottery's state changes nothing.
    auto other = Info(40, 0, 0);
    other.set_type(2);
    Data().GetAppLuckDrawInfo(other);
    // The message of type 2 carried 40 draws; the 10 of the last type 1 state must survive it.
    EXPECT_EQ(Data().LotteryCnt, 10);
}

TEST_F(LotteryNormalData, ResultsPostTheirMessagesByType) {
    Data().InitData();
    Data().GetAppLuckDrawInfo(Info(9, 0, 0));
    // Created after the setup calls, so it records only what the results below post.
    Recorder rec;
    Com::Message::S_DO_SERVER_LUCK_DRAW res;
    res.set_type(6);
    res.set_allluckdrawcnt(10);
    res.set_luckdrawfree(1);
    res.add_luckdrawmsgarray()->set_idx(6);
    Data().GetLotteryRes(res);
    EXPECT_EQ(Data().FreeLotteryTm, 1);
    EXPECT_EQ(Data().LotteryCnt, 10);
    // The order matters as well: the draw's result is posted first, then the check of the count
    // rewards.
    EXPECT_EQ(rec.ids, (std::vector<uint16_t>{uint16_t(Ev::LotteryRes), uint16_t(Ev::CheckCntAwdRes)}));
    EXPECT_EQ(rec.idxs, std::vector<int32_t>{6});

    // A paid draw leaves the free state alone.
    res.set_type(1);
    res.set_luckdrawfree(0);
    Data().GetLotteryRes(res);
    // The reply says 0, but only the free draw's type 6 stores that field, so the 1 from before
    // stays.
    EXPECT_EQ(Data().FreeLotteryTm, 1);

    // The paid draw posted messages too; they are dropped so that the next check sees the claim
    // alone.
    rec.ids.clear();
    Com::Message::S_DO_SERVER_LUCK_DRAW claim;
    claim.set_type(3);
    claim.mutable_luckdrawcntawd()->set_cnt(10);
    claim.mutable_luckdrawcntawd()->set_isget(1);
    Data().GetLotteryRes(claim);
    EXPECT_FALSE(Data().GetLotteryCntAwdState().at(10));
    // A claim posts only the check of the count rewards, because there is no drawn slot to show.
    EXPECT_EQ(rec.ids, std::vector<uint16_t>{uint16_t(Ev::CheckCntAwdRes)});
    // A count the lottery does not hold: nothing.
    rec.ids.clear();
    claim.mutable_luckdrawcntawd()->set_cnt(11);
    Data().GetLotteryRes(claim);
    EXPECT_TRUE(rec.ids.empty());

    Com::Message::S_DO_SERVER_LUCK_DRAW ex;
    ex.set_type(4);
    ex.mutable_luckdrawexchange()->set_id(7);
    ex.mutable_luckdrawexchange()->set_leftcnt(4);
    ex.mutable_luckdrawexchange()->set_reward("1,1006,1");
    Data().GetLotteryRes(ex);
    // This reply carries the count that is left and it is stored as it is: 4, not the table's 10
    // less 4. The state message works the other way and reports uses, so offer 8 went from 3 to 1
    // there.
    EXPECT_EQ(Data().GetExchangeInfo(7)->leftcnt(), 4);
    ASSERT_EQ(Data().lotteryItems.size(), 1u);
    EXPECT_EQ(Data().lotteryItems[0]->ItemId, 1006);
    EXPECT_EQ(rec.ids, std::vector<uint16_t>{uint16_t(Ev::ExchangeRes)});
    EXPECT_EQ(rec.exchanged, std::vector<int32_t>{7});
    // A reward giving no item adds nothing, logged; the offer is still told.
    engine::LogCapture cap;
    ex.mutable_luckdrawexchange()->set_reward("");
    Data().GetLotteryRes(ex);
    // The list held item 1006 from the exchange before. It is empty now, so each exchange replaces
    // the items instead of adding to them.
    EXPECT_TRUE(Data().lotteryItems.empty());
    EXPECT_EQ(rec.exchanged.size(), 2u);
    EXPECT_FALSE(cap.Lines().empty());
}

TEST_F(LotteryNormalData, RedDotUntilTheFirstShowThenByItsRule) {
    Data().InitData();
    // No draws made and the free one used up, so neither rule asks for the dot and only the
    // first-show flag can light it.
    Data().GetAppLuckDrawInfo(Info(0, 1, 0));
    EXPECT_TRUE(Data().CheckSingleRed());  // not shown yet
    // With the flag off, the dot depends on the lottery's state alone from here on.
    Data().FirstLoginLotteryRed = false;
    EXPECT_FALSE(Data().CheckSingleRed());
    Data().GetAppLuckDrawInfo(Info(10, 1, 0));
    EXPECT_TRUE(Data().CheckSingleRed());  // a count reward to claim
    // Back to 0 draws, so no count reward can be claimed and the dot comes from the free draw
    // only.
    Data().GetAppLuckDrawInfo(Info(0, 0, 0));
    EXPECT_TRUE(Data().CheckSingleRed());  // a free draw
    // Without wheel slots, nothing, even with a free draw.
    Store<T_base_s_luck_draw>("LuckDrawContainer", "ID,IDX,ITEM,RATE,BROAD_CAST\n");
    // The wheel was built by InitData; it has to be built again to take in the emptied table.
    Data().InitLotteryAwdData();
    EXPECT_FALSE(Data().CheckSingleRed());
}

TEST_F(LotteryNormalData, HighlightedSlotsSkipMalformedPairs) {
    engine::LogCapture cap;
    const auto pos = Pad_LotteryNormalData::GetLotteryPos();
    // The value "3,1;x,1;10;17,1;" splits at the semicolons: 3 and 17 give their pairs, "x" is no
    // number and "10" lacks its second part. A bad pair is skipped without ending the read, or 17
    // would be missing.
    EXPECT_EQ(pos, (std::map<int32_t, int32_t>{{3, 1}, {17, 1}}));
    // At least two lines, not exactly two, so the empty piece after the last semicolon may be
    // logged or not.
    EXPECT_GE(cap.Lines().size(), 2u);  // "x,1" and "10"
    Store<T_base_common_constant_ext>("CommonConstantExtContainer", "KEY,VALUE,DESC\n");
    // A missing key gives an empty map, not an error.
    EXPECT_TRUE(Pad_LotteryNormalData::GetLotteryPos().empty());
}

TEST_F(LotteryNormalData, TheEventEndsDaysAfterTheCreationDayStarts) {
    // 2026-01-01 23:59 at UTC+8 is 15:59 UTC.
    const int32_t created = int32_t(1767283140);
    // Midnight at UTC+8 on the day of creation, 86340 seconds before the creation itself.
    const int32_t dayStart = created - (23 * 3600 + 59 * 60);
    const int32_t now = created + 3600;
    const std::optional<int64_t> left = Pad_LotteryNormalData::EventSecondsLeft(uint32_t(created), now);
    ASSERT_TRUE(left);
    // Seven days from that midnight less the time gone by: 604800 - 86340 - 3600 = 514860 seconds.
    // Counted from the moment of creation it would be 601200, so the late hour makes the two rules
    // easy to tell apart.
    EXPECT_EQ(*left, int64_t(dayStart) + 7 * 86400 - now);
    Store<T_base_common_constant_ext>("CommonConstantExtContainer", "KEY,VALUE,DESC\n111,\"7\",\n");
    // With "7" alone the second number is missing, and the result is no value instead of a guessed
    // end.
    EXPECT_FALSE(Pad_LotteryNormalData::EventSecondsLeft(uint32_t(created), now));
}

TEST_F(LotteryNormalData, HandlersHandTheirMessagesToTheData) {
    Data().InitData();
    Com::Message::S_GET_SERVER_LUCK_DRAW_INFO info = Info(12, 0, 0);
    NetSocket::Handler::SGetServerLuckDrawInfoHandler h1;
    const std::string b1 = info.SerializeAsString();
    h1.buildMessage(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(b1.data()), b1.size()), 3271);
    h1.action();
    EXPECT_EQ(Data().LotteryCnt, 12);
    Com::Message::S_DO_SERVER_LUCK_DRAW res;
    // Type 6 is needed for the free field to be stored. The state before it set 0, so the 1 at the
    // end can only come from this reply.
    res.set_type(6);
    res.set_allluckdrawcnt(13);
    res.set_luckdrawfree(1);
    NetSocket::Handler::SDoServerLuckDrawHandler h2;
    const std::string b2 = res.SerializeAsString();
    h2.buildMessage(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(b2.data()), b2.size()), 3273);
    h2.action();
    EXPECT_EQ(Data().LotteryCnt, 13);
    EXPECT_EQ(Data().FreeLotteryTm, 1);
}

// The red-dot command answers for its own feature only, and a patch of its own condition
// (not the shared one of every command) decides for it.
TEST_F(LotteryNormalData, RedCheckAnswersForItsFeatureThroughItsOwnSlot) {
    std::unique_ptr<CheckRedCommand> cmd = CheckCommandFactory::CreateCommand(AppType::LotteryNormal);
    ASSERT_NE(cmd, nullptr);
    for (auto [tp, want] : {std::pair{AppType::LotteryNormal, true}, std::pair{AppType::Treasure, false},
                            std::pair{AppType::Pet, false}})
        EXPECT_EQ(cmd->CheckCondition(tp), want) << int(tp);

    // Answers true for every feature. Pet was refused just above, so a true for Pet can come only
    // from this replacement.
    struct Always final : hotfix::TypedReplacement<bool, AppType> {
        bool Invoke(void*, const AppType&) const override { return true; }
    };
    hotfix::Slot* own = hotfix::ILHFieldDelegateName::Find(
        "__LotteryNormal_CheckCommond__CheckCondition_AppType_Boolean__Delegate");
    ASSERT_NE(own, nullptr);
    ASSERT_TRUE(own->Publish(new Always));
    const bool patched = cmd->CheckCondition(AppType::Pet);
    // The slot is emptied before the checks, and the last one shows that the command's own
    // condition decides again.
    own->Clear();
    EXPECT_TRUE(patched);
    EXPECT_FALSE(cmd->CheckCondition(AppType::Pet));
}

}  // namespace
