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
#include "config/tables/T_base_tanbao.h"
#include "features/activity/TreasureHuntHandlers.h"
#include "features/lottery/Pad_TanBaoData.h"
#include "features/task/MissionData.h"
#include "protocol/proto/treasure_hunt.pb.h"

namespace {

namespace M = Com::Message;

// Each notice as id, and the tab for 40073.
class HuntRecorder : public CorvEventFrame::UIBase {
public:
    HuntRecorder() { RegistMsgId({40072, 40073, 40074, 40075, 39196}); }
    ~HuntRecorder() override { HandleDisable(); }
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override {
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
        lotterytest::Store<T_base_tanbao>("TanBaoContainer", "ID,ITEM_ID,ITEM_NUM,LIMIT_LEVEL\n1,5,3,1\n2,6,3,80\n");
        hunt = PadDataManager::Get<Pad_TanBaoData>("TanBaoData");
        ASSERT_NE(hunt, nullptr);
        hunt->InitData();
    }
    void TearDown() override {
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
    MissionData::Instance().mTanBaoTask.emplace();
    M::S_GIVE_UP_TANBAO giveUp;
    lotterytest::Deliver<SGiveUpTanBaoHandler>(giveUp, 2309);
    EXPECT_EQ(hunt->TanBaoState, 0);
    EXPECT_FALSE(MissionData::Instance().mTanBaoTask);
    EXPECT_EQ(rec.seen, (std::vector<std::pair<int, int>>{{39196, -1}, {40072, -1}, {40073, 1}, {40073, 0}}));

    rec.seen.clear();
    M::S_GET_TANBAO_BOX box;
    box.set_tanbaostate(0);
    lotterytest::Deliver<SGetTanBaoBoxHandler>(box, 2313);
    EXPECT_EQ(rec.seen, (std::vector<std::pair<int, int>>{{39196, -1}, {40072, -1}, {40074, -1}, {40073, 1}}));

    // Collection states name hunt items (5 and 6), not table rows.
    rec.seen.clear();
    M::S_MOUNT_TANBAO mount;
    auto* s = mount.add_shoucangstate();
    s->set_key(6), s->set_value(1);
    s = mount.add_shoucangstate();
    s->set_key(1), s->set_value(1);
    lotterytest::Deliver<SMountTanBaoHandler>(mount, 2315);
    EXPECT_TRUE(hunt->Treasures.at(2).Collected && hunt->Treasures.at(2).Decorated);
    EXPECT_FALSE(hunt->Treasures.at(1).Collected) << "row 1's item is 5, not 1";
    EXPECT_EQ(rec.seen, (std::vector<std::pair<int, int>>{{40075, -1}, {40073, 2}}));
}

}  // namespace
