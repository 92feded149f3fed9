// Which arriving items the new-item notice offers: the level gate, better equipment, the blood
// pool's ceiling, the items never offered; and the one full check per login.
#include <gtest/gtest.h>

#include "features/bag/BagUseLinks.h"
#include "features_bag_use/BagStoreFixture.h"

namespace {

class BagNotices : public baguse_test::BagStore {
protected:
    void SetUp() override {
        BagStore::SetUp();
        Items(kColumns,
              "1040,四十级药,40,0,2,2,1000,0,1,0,0,0,0,0,1,0,0,\n"
              "1041,任意级药,-1,0,2,2,1000,0,1,0,0,0,0,0,1,0,0,\n"
              "1042,不提示药,1,0,2,2,1000,0,1,0,0,0,0,0,0,0,0,\n"
              "9101,血池丹,1,0,2,2,1000,9000,1,1000000,0,0,0,0,1,0,0,\n"
              "8911,特殊甲,1,0,2,2,1000,0,1,0,0,0,0,0,1,0,0,\n"
              "8961,特殊乙,1,0,2,2,1000,0,1,0,0,0,0,0,1,0,0,\n"
              "10244,特殊丙,1,0,2,2,1000,0,1,0,0,0,0,0,1,0,0,\n"
              "7100,攻击符,1,0,2,2,1000,7002,1,0,0,0,0,0,1,0,0,\n"
              "3001,戒指,1,0,2,2,6000,300,1,0,0,0,0,0,0,0,0,\"1,500\"\n"
              "3002,宝戒,1,0,2,2,6000,300,1,0,0,0,0,0,0,0,0,\"1,800\"\n"
              "3003,女戒,1,0,0,2,6000,300,1,0,0,0,0,0,0,0,0,\"1,900\"");
    }
    // Whether SetShowItem puts a fresh stack of the item in the list.
    bool Offered(int32_t itemId) {
        BagPacks& s = Store();
        s.showItemList.clear();
        const BagItemPtr item = Put(s.BagItemPackIndexs, 300 + int32_t(s.BagItemPackIndexs.size()), itemId, 1);
        s.SetShowItem(item);
        return !s.showItemList.empty();
    }
};

TEST_F(BagNotices, TheLevelGateAndThePromptedItems) {
    role.level_(39);
    EXPECT_FALSE(Offered(1040));
    EXPECT_TRUE(Offered(1041));
    role.level_(40);
    EXPECT_TRUE(Offered(1040));
    EXPECT_FALSE(Offered(1042));
    for (int32_t never : {8911, 8961, 10244}) EXPECT_FALSE(Offered(never)) << never;
}

TEST_F(BagNotices, TheBloodPoolIsOfferedUpToItsCeiling) {
    role.BloodPool = 29000000;
    EXPECT_TRUE(Offered(9101));  // the sum is exactly 30,000,000
    role.BloodPool = 29000001;
    EXPECT_FALSE(Offered(9101));
}

TEST_F(BagNotices, ABuffItemWaitsWhileAnEqualOrHigherBuffShows) {
    int32_t shown = 7100;
    BagUseLinks::HasBuffFromItemAtLeast = [&shown](int32_t id) { return shown >= id; };
    EXPECT_FALSE(Offered(7100));
    shown = 7099;
    EXPECT_TRUE(Offered(7100));
    BagUseLinks::HasBuffFromItemAtLeast = nullptr;
}

TEST_F(BagNotices, EquipmentMustBeatTheWeakestWornOfItsSubType) {
    BagPacks& s = Store();
    Wear(s.EquipmentPackIndexs, 401, 3001);  // 500
    Wear(s.EquipmentPackIndexs, 402, 3002);  // 800
    EXPECT_FALSE(Offered(3001));  // 500 is not lower than 500
    EXPECT_TRUE(Offered(3002));
    EXPECT_FALSE(Offered(3003));  // another sex
}

TEST_F(BagNotices, TheFullCheckRunsOncePerLogin) {
    BagPacks& s = Store();
    Put(s.BagItemPackIndexs, 301, 1041, 1);
    // Without the worn list the check waits.
    s.CheckHighQuialty();
    EXPECT_FALSE(s.HaveChecked());
    s._haveLoadEquip = true;
    s.CheckHighQuialty();
    EXPECT_TRUE(s.HaveChecked());
    ASSERT_EQ(s.showItemList.size(), 1u);
    Put(s.BagItemPackIndexs, 302, 1041, 1);
    s.CheckHighQuialty();
    EXPECT_EQ(s.showItemList.size(), 1u);
    // A level change clears the flag and checks again.
    s.HaveChecked(false);
    s.CheckHighQuialty();
    EXPECT_EQ(s.showItemList.size(), 2u);
}

}  // namespace
