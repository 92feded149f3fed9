// The word collection's data through its reply handlers: the words of the type-1 rows (a later
// row of an id replaces the earlier), a word's red mark from the bag's word items only, the
// shakes left and the team's counts with the notices each reply posts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LotteryFixture.h"
#include "common/CorvEventFrame/MsgBase.h"
#include "common/CorvEventFrame/UIBase.h"
#include "config/tables/T_base_collect_word.h"
#include "features/activity/RedPacketHandlers.h"
#include "features/lottery/Pad_CollectWordData.h"
#include "items/BagItem.h"
#include "protocol/proto/red_packet.pb.h"

namespace {

namespace M = Com::Message;

class WordRecorder : public CorvEventFrame::UIBase {
public:
    WordRecorder() { RegistMsgId<PadCollectWordEvents>(); }
    ~WordRecorder() override { HandleDisable(); }
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override { ids.push_back(msg.msgId); }
    std::vector<uint16_t> ids;
};

class CollectWord : public lotterytest::LotteryFixture {
protected:
    void SetUp() override {
        LotteryFixture::SetUp();
        // 3301 and 3302 are word items; 3303 has the word type but another sub type.
        lotterytest::Store<T_base_item>("ItemContainer",
                                        "ITEM_ID,TYPE,SUB_TYPE,QUALITY\n1001,1000,0,1\n3301,1000,1005,2\n"
                                        "3302,1000,1005,2\n3303,1000,0,2\n");
        lotterytest::Store<T_base_collect_word>(
            "CollectWordContainer",
            "ID,TYPE,NAME,COST_ITEM,REWARD,ICON\n1,1,a,\"1,3303,1\",\"1,1001,1\",x\n2,2,b,\"1,3301,1\",,y\n"
            "3,1,c,\"1,3303,1;1,3302,1\",\"1,1001,2\",z\n1,1,a2,\"1,3303,1\",,w\n");
        CollectWordLinks::links().bagItems = [this] { return bag; };
        data = Pad_CollectWordData::Get();
        ASSERT_NE(data, nullptr);
        data->InitData();
    }
    void TearDown() override {
        CollectWordLinks::links().bagItems = nullptr;
        bag.clear();
        LotteryFixture::TearDown();
    }
    std::vector<BagItemPtr> bag;
    Pad_CollectWordData* data = nullptr;
};

TEST_F(CollectWord, WordsComeFromTypeOneRowsAndTheirRedMarkFromTheBagsWordItems) {
    ASSERT_EQ(data->_wordData.size(), 2u);
    ASSERT_NE(data->_wordData.Find(1), nullptr);
    EXPECT_EQ(data->_wordData.Find(1)->Name, "a2") << "the later row of an id";
    EXPECT_EQ(data->_wordData.Find(2), nullptr);
    ASSERT_EQ(data->_wordData.Find(3)->Cost.size(), 2u);
    EXPECT_EQ(data->_wordData.Find(3)->Reward.size(), 1u);

    // Item 3303 is no word item: it marks nothing; 3302 marks word 3.
    bag.push_back(BagItem::Create(BagItemType::Generic, 3303));
    EXPECT_FALSE(data->WordHaveRed(1));
    EXPECT_FALSE(data->WordHaveRed(3));
    bag.push_back(BagItem::Create(BagItemType::Generic, 3302));
    EXPECT_TRUE(data->WordHaveRed(3));
    EXPECT_FALSE(data->WordHaveRed(1));
    EXPECT_FALSE(data->WordHaveRed(9));
    ASSERT_EQ(data->GetWordItem().size(), 1u);
    EXPECT_EQ(data->GetWordItem()[0]->ItemId, 3302);
}

TEST_F(CollectWord, RepliesSetTheShakesAndTheTeamsCounts) {
    using namespace NetSocket::Handler;
    WordRecorder rec;
    M::S_YAOWORD shake;
    shake.set_yaowordtimes(4);
    shake.set_itemid(3301);
    lotterytest::Deliver<SYaoWordHandler>(shake, 5267);
    EXPECT_EQ(data->EggLeftTimes, 4);

    M::S_COLLECT_WORD handed;
    auto* e = handed.add_itemlist();
    e->set_key(3301), e->set_value(2);
    e = handed.add_itemlist();
    e->set_key(3301), e->set_value(5);
    lotterytest::Deliver<SCollectWordHandler>(handed, 5269);
    EXPECT_EQ(data->GetTeamItemNum(3301), 5) << "a later entry of the key wins";
    // An empty push clears the team's counts.
    lotterytest::Deliver<SSynCollectWordHandler>(M::S_SYN_COLLECT_WORD(), 5270);
    EXPECT_EQ(data->GetTeamItemNum(3301), 0);
    EXPECT_EQ(rec.ids, (std::vector<uint16_t>{40090, 40091, 40089, 40091, 40089}));
}

}  // namespace
