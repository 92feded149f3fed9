// The treasure hunt's replies through their handlers: what each stores and posts in order (a
// give-up drops the hunt task and tells the treasure tab, then the clue tab), the start's clue
// counts, and collection states keyed by the hunt item.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "LotteryFixture.h"
#include "common/CorvEventFrame/MsgBase.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "common/CorvEventFrame/UIBase.h"
#include "config/tables/T_base_daily_task.h"
#include "config/tables/T_base_tanbao.h"
#include "features/activity/CServicesTanBao.h"
#include "features/activity/TreasureHuntHandlers.h"
#include "features/lottery/Pad_TanBaoData.h"
#include "features/task/MissionData.h"
#include "features/task/PlayerTaskData.h"
#include "net/ClientHandler.h"
#include "protocol/proto/treasure_hunt.pb.h"

namespace {

namespace M = Com::Message;

// Each notice as id, and the tab for 40073.
class HuntRecorder : public CorvEventFrame::UIBase {
public:
    // Registration happens on construction, so a test makes the recorder before it delivers a
    // reply and clears seen between replies.
    HuntRecorder() { RegistMsgId({40072, 40073, 40074, 40075, 39196}); }
    ~HuntRecorder() override { HandleDisable(); }
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override {
        // A tab of -1 marks a notice whose message carries no TanbaoTogEnum, for which the cast
        // gives null. A real tab is 0 or more, so the two can't be confused in the expected lists.
        int tab = -1;
        if (auto* m = dynamic_cast<MsgParams<TanbaoTogEnum>*>(&msg)) tab = int(m->Data());
        seen.emplace_back(msg.msgId, tab);
    }
    std::vector<std::pair<int, int>> seen;
};

class TanBaoData : public lotterytest::LotteryFixture {
protected:
    void SetUp() override {
        LotteryFixture::SetUp();
        // The item ids 5 and 6 differ from the row ids 1 and 2 on purpose: a lookup by row id
        // would give another result than one by item id.
        lotterytest::Store<T_base_tanbao>("TanBaoContainer", "ID,ITEM_ID,ITEM_NUM,LIMIT_LEVEL\n1,5,3,1\n2,6,3,80\n");
        hunt = PadDataManager::Get<Pad_TanBaoData>("TanBaoData");
        ASSERT_NE(hunt, nullptr);
        // The rows must be stored before this call, because the hunt items are built from them.
        hunt->InitData();
    }
    void TearDown() override {
        // The hunt task sits in the MissionData singleton, which outlives the fixture, so a task
        // left here would reach the next test.
        MissionData::Instance().mTanBaoTask.reset();
        LotteryFixture::TearDown();
    }
    Pad_TanBaoData* hunt = nullptr;
};

TEST_F(TanBaoData, RepliesStoreTheStateAndTellTheirTabsInOrder) {
    using namespace NetSocket::Handler;
    HuntRecorder rec;
    M::S_START_TANBAO start;
    start.set_tanbaostate(2), start.set_tanbaoid(5);
    auto* clue = start.add_itemmsg();
    clue->set_key(5), clue->set_value(7);
    lotterytest::Deliver<SStartTanBaoHandler>(start, 2311);
    EXPECT_EQ(hunt->TanBaoState, 2);
    EXPECT_EQ(hunt->CurUseTanBaoID, 5);
    EXPECT_EQ(hunt->GetHaveNum(5), 7);
    EXPECT_EQ(rec.seen, (std::vector<std::pair<int, int>>{{40072, -1}, {40073, 0}}));

    rec.seen.clear();
    // An empty task is enough: the give-up only has to find one to drop.
    MissionData::Instance().mTanBaoTask.emplace();
    M::S_GIVE_UP_TANBAO giveUp;
    lotterytest::Deliver<SGiveUpTanBaoHandler>(giveUp, 2309);
    EXPECT_EQ(hunt->TanBaoState, 0);
    EXPECT_FALSE(MissionData::Instance().mTanBaoTask);
    // The comparison is by order as well as content: 39196 comes first, and tab 1 is told before
    // tab 0.
    EXPECT_EQ(rec.seen, (std::vector<std::pair<int, int>>{{39196, -1}, {40072, -1}, {40073, 1}, {40073, 0}}));

    rec.seen.clear();
    M::S_GET_TANBAO_BOX box;
    box.set_tanbaostate(0);
    lotterytest::Deliver<SGetTanBaoBoxHandler>(box, 2313);
    // Unlike a give-up, opening the box posts 40074 and tells tab 1 only, not tab 0.
    EXPECT_EQ(rec.seen, (std::vector<std::pair<int, int>>{{39196, -1}, {40072, -1}, {40074, -1}, {40073, 1}}));

    // Collection states name hunt items (5 and 6), not table rows.
    rec.seen.clear();
    M::S_MOUNT_TANBAO mount;
    auto* s = mount.add_shoucangstate();
    // A value of 1 means decorated, which implies collected, so item 6 gets both flags from this
    // one entry. The next entry's key 1 is a row id but no item id, so it is passed over.
    s->set_key(6), s->set_value(1);
    s = mount.add_shoucangstate();
    s->set_key(1), s->set_value(1);
    lotterytest::Deliver<SMountTanBaoHandler>(mount, 2315);
    ASSERT_NE(hunt->GetTanBaoItem(6), nullptr);
    EXPECT_TRUE(hunt->GetTanBaoItem(6)->IsCollect && hunt->GetTanBaoItem(6)->IsDecorate);
    EXPECT_FALSE(hunt->GetTanBaoItem(5)->IsCollect) << "row 1's item is 5, not 1";
    EXPECT_EQ(hunt->GetTanBaoItem(1), nullptr);
    EXPECT_EQ(rec.seen, (std::vector<std::pair<int, int>>{{40075, -1}, {40073, 2}}));
}

// The hunt items: the level filter, the clue list's order, a chain's progress, shares and
// states, the box thresholds' red dot, and the attribute text with its bonus.
class TanBaoItems : public lotterytest::LotteryFixture {
protected:
    void SetUp() override {
        LotteryFixture::SetUp();
        common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) { return std::string(g) + "." + std::string(k); });
        // Item 5 has a chain with running totals 20, 60 and 100. Items 6 and 7 have level limits
        // on either side of the test's level 30, and the last two rows share item 8.
        lotterytest::Store<T_base_tanbao>("TanBaoContainer",
            "ID,ITEM_ID,ITEM_NUM,TASK_INFO,TASK_REWARD,TASK_ALL_REWARD,NORMAL_ADVANCE,BEST_ADVANCE,LIMIT_LEVEL,PRO,QUALITY\n"
            "1,5,3,\"95001,20;95002,60;95003,100\",\"1,1001,1\",\"1,1001,2\",\"1,1002,1\",50,-1,\"1,30;2,7\",3\n"
            "2,6,2,,,,,0,31,,1\n"
            "3,7,4,,,,,0,30,,1\n"
            "4,8,1,,,,,0,1,,1\n"
            "5,8,9,,,,,0,1,,2\n");
        // Each row names the task before it, which is how progress along a chain is found. 95009
        // follows 95008, which has no row and is in no chain.
        lotterytest::Store<T_base_daily_task>("DailyTaskContainer",
            "DAILY_TASK_ID,TYPE,BEFORE_TASK_ID\n95001,15,0\n95002,15,95001\n95003,15,95002\n95009,15,95008\n");
        // The hook reads the member at each call, so a test can change level midway. It captures
        // this, so TearDown has to clear it before the fixture goes.
        TanBaoLinks::links().roleLevel = [this] { return level; };
        hunt = Pad_TanBaoData::Get();
        ASSERT_NE(hunt, nullptr);
        // Counts left in the bag would alter both the clue order and the red dots.
        hunt->_curTanBaoBag.clear();
        hunt->InitData();
    }
    void TearDown() override {
        TanBaoLinks::links().roleLevel = nullptr;
        MissionData::Instance().mTanBaoTask.reset();
        LotteryFixture::TearDown();
    }
    static void Hunting(int32_t task) {
        PlayerTaskData t;
        t.TaskID = task;
        MissionData::Instance().mTanBaoTask = t;
    }
    std::vector<int32_t> ClueIds() {
        std::vector<int32_t> ids;
        for (const auto* item : hunt->GetTanBaoItemsByLvl()) ids.push_back(item->ItemID);
        return ids;
    }
    int32_t level = 30;
    Pad_TanBaoData* hunt = nullptr;
};

TEST_F(TanBaoItems, TheLevelHidesItemsAndTheClueListPutsReadyItemsFirst) {
    // A later row of item 8 replaces the earlier one in its place.
    ASSERT_EQ(hunt->GetAllTanBaoItems().size(), 4u);
    // Rows 4 and 5 ask for 1 and 9 clues; the later row's 9 stands.
    EXPECT_EQ(hunt->GetTanBaoItem(8)->ReqNum, 9);
    // LIMIT_LEVEL 31 is above level 30; -1 never hides.
    EXPECT_EQ(ClueIds(), (std::vector<int32_t>{5, 7, 8}));
    EXPECT_FALSE(hunt->CheckTogRed(TanbaoTogEnum::Clue));
    // Item 6 ready but hidden: no red dot.
    hunt->UpdateCurBag(6, 2);
    EXPECT_FALSE(hunt->CheckTogRed(TanbaoTogEnum::Clue));
    // Ready 8 first; then the most clues held.
    hunt->UpdateCurBag(8, 9);
    hunt->UpdateCurBag(5, 1);
    hunt->UpdateCurBag(7, 3);
    EXPECT_EQ(ClueIds(), (std::vector<int32_t>{8, 7, 5}));
    EXPECT_TRUE(hunt->CheckTogRed(TanbaoTogEnum::Clue));
    hunt->TanBaoState = 2;
    EXPECT_FALSE(hunt->CheckTogRed(TanbaoTogEnum::Clue)) << "no clue red while hunting";
    // No new InitData is needed, as the level is compared when the list is asked for. Item 6, with
    // 2 of 2 clues, now appears.
    level = 31;
    hunt->TanBaoState = 0;
    EXPECT_EQ(ClueIds(), (std::vector<int32_t>{6, 8, 7, 5})) << "the ready ones in their table order";
}

TEST_F(TanBaoItems, AChainsProgressSharesAndStatesFollowTheTaskUnderWay) {
    Pad_TanBaoData::TanBaoItem* item = hunt->GetTanBaoItem(5);
    ASSERT_NE(item, nullptr);
    hunt->TanBaoState = 2;
    hunt->CurUseTanBaoID = 5;
    struct Case {
        const char* name;
        int32_t task;  // 0: none under way
        int32_t pro;
        // One state per chain task: 2 is done, 1 is under way, 0 is still to come.
        std::vector<int32_t> states;
        bool treasureRed;
    };
    // Progress is the running total of the task before the current one: with 95003 under way,
    // 95002 is done and gives 60. With no task the whole chain counts as done, 100.
    const Case cases[] = {
        {"the first task", 95001, 0, {1, 0, 0}, false},
        {"the second", 95002, 20, {2, 1, 0}, false},
        {"the last", 95003, 60, {2, 2, 1}, false},
        {"no task: all done", 0, 100, {2, 2, 2}, true},
        {"a task without its row", 95004, 0, {2, 2, 2}, false},
        {"a task whose previous is outside the chain", 95009, 0, {2, 2, 2}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.task) Hunting(c.task);
        else MissionData::Instance().mTanBaoTask.reset();
        EXPECT_EQ(item->GetCurPro(), c.pro);
        std::vector<int32_t> states;
        for (const auto* ev : item->GetEventList()) states.push_back(ev->State);
        EXPECT_EQ(states, c.states);
        // The dot needs the full 100, not just finished states: the last two cases show every
        // state as 2 but have progress 0, so they stay dark.
        EXPECT_EQ(hunt->CheckTogRed(TanbaoTogEnum::Treasure), c.treasureRed);
    }
    // The first task's share is its own, later ones the difference; outside the chain none.
    EXPECT_EQ(item->GetEventPro(95001), 20);
    // 60 - 20 = 40, and for the next task 100 - 60 = 40, so the three shares add up to 100.
    EXPECT_EQ(item->GetEventPro(95002), 40);
    EXPECT_EQ(item->GetEventPro(95003), 40);
    EXPECT_EQ(item->GetEventPro(95009), 0);
    // 95009 is still the task under way from the last case, yet it has no state here because item
    // 5's chain doesn't name it.
    EXPECT_EQ(item->GetEventState(95009), 0);
    // Rewards and costs as items, the star count and decoration price.
    ASSERT_EQ(item->FullReward.size(), 1u);
    ASSERT_TRUE(item->FullReward[0]);
    EXPECT_EQ(item->FullReward[0]->ItemId, 1001);
    EXPECT_EQ(item->Star, 3);
    EXPECT_EQ(item->BestAdvanceCost, 50);
}

TEST_F(TanBaoItems, TheAttributeTextAddsTheBonusOnceDecorated) {
    Pad_TanBaoData::TanBaoItem* item = hunt->GetTanBaoItem(5);
    ASSERT_NE(item, nullptr);
    // Each pair of PRO "1,30;2,7" gives one line of name and value, while the colour tag stands
    // once at the head.
    EXPECT_EQ(item->GetPropertyString(), "[2E5B90]AttName.1:  30\nAttName.2:  7");
    EXPECT_FALSE(hunt->CheckTogRed(TanbaoTogEnum::Collect));
    // Value 0 means collected but not decorated. No item has id 99, so that entry is ignored.
    hunt->UpdateCollectState({{5, 0}, {99, 1}});
    EXPECT_TRUE(item->IsCollect);
    EXPECT_TRUE(hunt->CheckTogRed(TanbaoTogEnum::Collect)) << "collected, not decorated";
    hunt->UpdateCollectState({{5, 1}});
    // The bonus equals the base value, 30 and +30, 7 and +7, each behind its own colour tag.
    EXPECT_EQ(item->GetPropertyString(), "[2E5B90]AttName.1:  30 [198f4e]+30\nAttName.2:  7 [198f4e]+7");
    EXPECT_FALSE(hunt->CheckTogRed(TanbaoTogEnum::Collect));
}

TEST_F(TanBaoItems, ReadyingItemFiveSendsItsBytes) {
    sent.clear();
    CServicesTanBao::SendReadyTanBao(5);
    ASSERT_EQ(sent.size(), 1u);
    // The first four bytes are the length of what follows, 6: a four-byte message id, 0x0902 or
    // 2306, and a two-byte body. In the body 08 is the protobuf tag of field 1 as a varint and 05
    // is the item.
    EXPECT_EQ(sent[0], (std::vector<uint8_t>{0x00, 0x00, 0x00, 0x06, 0x00, 0x00, 0x09, 0x02, 0x08, 0x05}));
}

}  // namespace
