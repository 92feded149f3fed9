// The poll that waits for a big star's item in an instance: it leaves the instance and reopens
// the transfer panel once the item is there, and ends without a word when the player leaves
// the instance another way or never gets there.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TransferFixture.h"
#include "common/TimerManager.h"

namespace {

using transfertest::TransferFixture;

class TransferInstancePoll : public TransferFixture {
protected:
    void TearDown() override {
        TimerManager::Main().ClearAll();
        TransferFixture::TearDown();
    }
    bool Running() {
        const Pad_TransferData& d = Data();
        return d.InstanceKey && TimerManager::Main().hasTimer(*d.InstanceKey);
    }
    // n passes of the poll in the map given.
    void Poll(int32_t inMap, int n = 1) {
        map = inMap;
        for (int i = 0; i < n; ++i) Data().CheckInstanceInfo();
    }
    static constexpr int32_t kHome = 1, kInstance = 300, kElsewhere = 7;
};

TEST_F(TransferInstancePoll, TheItemInTheInstanceLeavesItAndReopensThePanel) {
    Pad_TransferData& d = Data();
    d.NeedTargetItemInfo = "9102,10";
    map = kHome;
    d.StarCheckInstance();
    ASSERT_TRUE(Running());
    d.StarCheckInstance();
    EXPECT_TRUE(Running()) << "a restart replaces the running poll";
    Poll(kHome, 3);  // the entry is on its way
    Poll(kInstance, 2);
    bag[9102] = 9;
    Poll(kInstance);
    EXPECT_TRUE(calls.empty());
    bag[9102] = 10;
    Poll(kInstance);
    EXPECT_EQ(calls, (std::vector<std::string>{"quit map", "chain quit back"}));
    EXPECT_FALSE(Running());
    ASSERT_TRUE(quitBack);
    quitBack();
    ASSERT_TRUE(afterMap);
    role.ZzLevel = 4;
    afterMap();
    EXPECT_EQ(calls.back(), "link openui_transfer_4");
}

TEST_F(TransferInstancePoll, LeavingTheInstanceAnotherWayEndsThePoll) {
    Pad_TransferData& d = Data();
    d.NeedTargetItemInfo = "9102,10";
    map = kHome;
    d.StarCheckInstance();
    Poll(kInstance);
    Poll(0);
    EXPECT_TRUE(Running()) << "between maps nothing is decided";
    Poll(kElsewhere);
    EXPECT_FALSE(Running());
    bag[9102] = 10;
    Poll(kElsewhere, 3);
    EXPECT_TRUE(calls.empty()) << "no quit-map request from wherever the player went";
}

TEST_F(TransferInstancePoll, APollThatNeverReachesAnInstanceEnds) {
    Pad_TransferData& d = Data();
    d.NeedTargetItemInfo = "9102,10";
    bag[9102] = 10;
    map = kHome;
    d.StarCheckInstance();
    Poll(kHome, Pad_TransferData::kEntryWaitPolls - 1);
    EXPECT_TRUE(Running());
    Poll(kHome);
    EXPECT_FALSE(Running());
    EXPECT_TRUE(calls.empty()) << "the item at home is no reason to leave the home map";
}

TEST_F(TransferInstancePoll, WithoutAnItemToWaitForThePlayerStays) {
    Pad_TransferData& d = Data();
    map = kHome;
    d.StarCheckInstance();
    Poll(kInstance, 5);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(Running());
    d.NeedTargetItemInfo = "9102";
    bag[9102] = 10;
    Poll(kInstance);
    EXPECT_TRUE(calls.empty()) << "an item text not of two parts is nothing to wait for";
}

}  // namespace
