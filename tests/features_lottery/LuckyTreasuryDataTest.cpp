// The lucky treasury's data through its reply handlers: the storage and the first slot of each
// item, take-outs of one slot or of all, draws that add to the storage and the own log only, the
// two logs, and the show rows of the table by type, made once.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "LotteryFixture.h"
#include "config/tables/T_base_lucky_treasury_show.h"
#include "core/data/GameDataManager.h"
#include "features/activity/LotteryData.h"
#include "features/activity/LuckyTreasuryHandlers.h"

namespace {

namespace M = Com::Message;

class LuckyTreasury : public lotterytest::LotteryFixture {
protected:
    void SetUp() override {
        LotteryFixture::SetUp();
        GameDataManager::lotteryData = std::make_shared<LotteryData>();
        data = GameDataManager::lotteryData.get();
    }
    void TearDown() override {
        GameDataManager::lotteryData = nullptr;
        LotteryFixture::TearDown();
    }
    static void Slot(google::protobuf::RepeatedPtrField<M::LuckyTreasuryStorageMsg>* slots, int32_t storage, int32_t item) {
        M::LuckyTreasuryStorageMsg* s = slots->Add();
        s->set_storageid(storage);
        s->set_itemid(item);
        s->set_num(1);
    }
    LotteryData* data = nullptr;
};

TEST_F(LuckyTreasury, TheStorageIndexesTheFirstSlotOfAnItemThroughTakeOutsAndDraws) {
    using namespace NetSocket::Handler;
    M::S_GET_TREASURY_STORAGE_DATA storage;
    Slot(storage.mutable_storagemsg(), 11, 1001);
    Slot(storage.mutable_storagemsg(), 12, 1002);
    Slot(storage.mutable_storagemsg(), 13, 1001);
    lotterytest::Deliver<SGetTreasuryStorageDataHandler>(storage, 4504);
    EXPECT_EQ(data->StorageCount(), 3);
    EXPECT_EQ(data->storageIdDic.at(1001), 11) << "two slots of one item: the first";
    EXPECT_EQ(data->storageIdDic.at(1002), 12);

    // Taking out the first slot names the next one holding the item; an unknown id changes nothing.
    M::S_RECEIVE_LT_STORAGE_ITEM taken;
    taken.set_storageid(11);
    lotterytest::Deliver<SReceiveStorageItemHandler>(taken, 4508);
    EXPECT_EQ(data->storageIdDic.at(1001), 13);
    taken.set_storageid(99);
    lotterytest::Deliver<SReceiveStorageItemHandler>(taken, 4508);
    EXPECT_EQ(data->StorageCount(), 2);

    // A draw: its lines go to the own log only, its prizes join the storage.
    M::S_GET_LUCKY_TREASURY_LOG logs;
    logs.add_logmsg1()->set_playername("甲");
    logs.add_logmsg1()->set_playername("乙");
    logs.add_logmsg2()->set_playername("我");
    lotterytest::Deliver<SGetLuckyTreasuryLogHandler>(logs, 4502);
    M::S_LUCKY_TREASURY_LOTTERY draw;
    draw.add_logmsg()->set_itemid(1003);
    lotterytest::Deliver<SLuckyTreasuryLotteryHandler>(draw, 4506);
    EXPECT_EQ(data->StorageCount(), 2) << "no prizes, the storage stays";
    Slot(draw.mutable_storagemsg(), 14, 1003);
    lotterytest::Deliver<SLuckyTreasuryLotteryHandler>(draw, 4506);
    EXPECT_EQ(data->allServerLog.size(), 2u);
    EXPECT_EQ(data->selfLog.size(), 3u);
    EXPECT_EQ(data->storageIdDic.at(1003), 14);

    // Tidying replaces the storage; an empty one empties the index; a take-out of 0 takes all.
    M::S_TIDY_LT_STORAGE tidy;
    Slot(tidy.mutable_storagemsg(), 21, 1002);
    lotterytest::Deliver<STidyLtStorageHandler>(tidy, 4510);
    EXPECT_EQ(data->StorageCount(), 1);
    EXPECT_EQ(data->storageIdDic.count(1001), 0u);
    taken.set_storageid(0);
    lotterytest::Deliver<SReceiveStorageItemHandler>(taken, 4508);
    EXPECT_EQ(data->StorageCount(), 0);
    EXPECT_TRUE(data->storageIdDic.empty());
}

TEST_F(LuckyTreasury, TheShowRowsOfATypeAreMadeOnce) {
    lotterytest::Store<T_base_lucky_treasury_show>("LuckyTreasuryShowContainer",
                                                   "LUCKY_TREASURY_ID,TYPE,ITEM_INFO,POSITION\n1,1,a,1\n2,2,b,1\n3,1,c,2\n");
    const auto* first = data->GetLuckyConfig(1);
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first->size(), 2u);
    EXPECT_EQ((*first)[1].LUCKY_TREASURY_ID, 3);
    EXPECT_EQ(data->GetLuckyConfig(1), first);
    EXPECT_EQ(data->GetLuckyConfig(2)->size(), 1u);
    EXPECT_EQ(data->GetLuckyConfig(3), nullptr);
}

}  // namespace
