// Item use before the server is asked: an item id spread over its stacks, the blood pool's
// ceiling, the offline-time limit, the daily use counts; and the use answer's reward tip.
#include <gtest/gtest.h>

#include "features/bag/BagUseLinks.h"
#include "features/fashion/Pad_FasionShowData.h"
#include "features_bag_use/BagStoreFixture.h"
#include "protocol/proto/fashion.pb.h"
#include "ui/PadDataManager.h"

namespace {

constexpr int32_t kPotion = 1001, kBloodPool = 9101, kEmptyPool = 9102, kOffline = 5010, kDaily = 6001,
                  kFashion = 9004;

class BagUse : public baguse_test::BagStore {
protected:
    void SetUp() override {
        BagStore::SetUp();
        Items(kColumns,
              "1001,小还丹,1,0,2,2,1000,0,1,0,0,0,0,0,0,0,0,\n"
              "9101,血池丹,1,0,2,2,1000,9000,1,1000000,0,0,0,0,1,0,0,\n"
              "9102,空血池丹,1,0,2,2,1000,9000,1,0,0,0,0,0,1,0,0,\n"
              "5010,离线卡,1,0,2,2,1000,5010,1,3600,0,0,0,0,1,0,0,\n"
              "6001,每日礼,1,0,2,2,1000,0,1,0,0,3,2,4,1,0,0,\n"
              "9004,时装,1,0,2,2,9000,9000,3,0,0,0,0,0,1,0,0,");
        Constants("2024,5010,\n2200,72000,\n");
    }
};

TEST_F(BagUse, AnItemIdIsUsedOverItsStacksInBagOrder) {
    BagPacks& s = Store();
    Put(s.BagItemPackIndexs, 301, kPotion, 3);
    Put(s.BagItemPackIndexs, 302, kBloodPool, 1);
    Put(s.BagItemPackIndexs, 303, kPotion, 10);
    s.UseItem(kPotion, 7);
    EXPECT_EQ(Uses(), (std::vector<std::pair<int32_t, int32_t>>{{301, 3}, {303, 4}}));
    sent.clear();
    s.UseItem(4242, 1);
    EXPECT_TRUE(sent.empty());
}

TEST_F(BagUse, TheBloodPoolTakesWhatStillFits) {
    BagPacks& s = Store();
    struct Case {
        int32_t pool, stack, held;
        int32_t sentNum;  // 0: nothing sent
    };
    const Case cases[] = {
        {27500000, 5, 5, 2},   // 2.5 million still fit
        {0, 3, 8, 3},          // 30 fit, 8 held, this stack holds 3
        {30000000, 5, 5, 0},   // full
        {29999999, 5, 5, 0},   // one item would overflow: asks first
    };
    for (const Case& c : cases) {
        sent.clear();
        s.BagItemPackIndexs.Clear();
        role.BloodPool = c.pool;
        const BagItemPtr stack = Put(s.BagItemPackIndexs, 301, kBloodPool, c.stack);
        if (c.held > c.stack) Put(s.BagItemPackIndexs, 302, kBloodPool, c.held - c.stack);
        s.UseItem(stack, c.stack, 0);
        const auto uses = Uses();
        if (c.sentNum == 0) {
            EXPECT_TRUE(uses.empty()) << c.pool;
        } else {
            ASSERT_EQ(uses.size(), 1u) << c.pool;
            EXPECT_EQ(uses[0], std::make_pair(301, c.sentNum)) << c.pool;
        }
    }
    // A row that adds nothing is refused without a request.
    sent.clear();
    role.BloodPool = 0;
    s.UseItem(Put(s.BagItemPackIndexs, 303, kEmptyPool, 2), 2, 0);
    EXPECT_TRUE(Uses().empty());
}

TEST_F(BagUse, AUsedFashionIsWornWhenTheFashionUpdateBringsIt) {
    BagPacks& s = Store();
    // The fashion item shares the blood pool's SUB_TYPE but is no blood-pool item: a full pool
    // neither refuses it nor recounts it.
    role.BloodPool = 30000000;
    s.UseItem(Put(s.BagItemPackIndexs, 301, kFashion, 2), 1, 0);
    EXPECT_EQ(Uses(), (std::vector<std::pair<int32_t, int32_t>>{{301, 1}}));
    auto* fashion = PadDataManager::Get<Pad_FasionShowData>("_fasionShow");
    ASSERT_NE(fashion, nullptr);
    ASSERT_TRUE(fashion->AutoDressOnAC);

    // The update that brings the new fashion puts it on, once.
    Com::Message::S_SYN_PLAYER_FASHION update;
    Com::Message::PlayerFashionMsg* got = update.add_fashionlist();
    got->set_playerfashionid(77);
    got->set_fashionid(501);
    fashion->SynPlayerFashionMsgReturn(update);
    got->set_playerfashionid(78);
    got->set_fashionid(502);
    fashion->SynPlayerFashionMsgReturn(update);
    const auto dress = SentOf<Com::Message::C_FASHION_DRESS_UNDRESS>();
    ASSERT_EQ(dress.size(), 1u);
    EXPECT_EQ(dress[0].playerfashionid(), 77);
    EXPECT_EQ(dress[0].state(), 1);
    PadDataManager::DisposAll();
}

TEST_F(BagUse, OfflineTimeIsLimitedToWhatTheRoleCanHold) {
    BagPacks& s = Store();
    const BagItemPtr cards = Put(s.BagItemPackIndexs, 301, kOffline, 5);
    role.OfflineTime = 70000;
    EXPECT_TRUE(BagPacks::CheckOfflineTm(cards, 5));
    EXPECT_TRUE(Uses().empty());
    role.OfflineTime = 60000;
    s.UseItem(cards, 5, 0);
    EXPECT_EQ(Uses(), (std::vector<std::pair<int32_t, int32_t>>{{301, 3}}));
    // Any other item is not the offline-time item.
    EXPECT_FALSE(BagPacks::CheckOfflineTm(Put(s.BagItemPackIndexs, 302, kPotion, 1), 1));
}

TEST_F(BagUse, DailyUsesCountFromTheVipAllowance) {
    BagPacks& s = Store();
    const BagItemPtr gift = Put(s.BagItemPackIndexs, 301, kDaily, 1);
    role.viplvl = 4;
    EXPECT_EQ(s.GetItemUseNum(kDaily), 5);
    google::protobuf::RepeatedPtrField<Com::Message::IntIntMapMsg> used;
    Com::Message::IntIntMapMsg* e = used.Add();
    e->set_key(kDaily);
    e->set_value(2);
    s.UpdateItemUseNum(used);
    EXPECT_EQ(s.GetItemUseNum(kDaily), 3);
    EXPECT_EQ(gift->UseNum, 3);
    role.viplvl = 3;
    EXPECT_EQ(s.GetItemUseNum(kDaily), 1);
    EXPECT_EQ(s.GetItemUseNum(4242), 0);
}

TEST_F(BagUse, PlaceTextAndNoticeLookups) {
    BagPacks& s = Store();
    EXPECT_EQ(s.GetMapandPos("去(12,340,560)挖宝"), (std::vector<std::string>{"12", "340", "560"}));
    EXPECT_TRUE(s.GetMapandPos("no place").empty());
    Put(s.BagItemPackIndexs, 301, kPotion, 1);
    s.ShowSingleItemUseTip(301);
    EXPECT_TRUE(s.IsShowBagItem(301));
    s.ShowSingleItemUseTip(999);
    EXPECT_FALSE(s.IsShowBagItem(301));
}

}  // namespace
