// The owned fashions of the fashion data object from the full list (6502) and the
// synchronisation reply (6505), through their handlers and payload bytes.
#include <gtest/gtest.h>

#include "GhuaFixture.h"
#include "config/tables/T_base_fashion.h"
#include "features/fashion/Pad_FasionShowData.h"
#include "protocol/proto/fashion.pb.h"

namespace ghuatest {
namespace {

class FashionData : public bagtest::BagFixture {
protected:
    void SetUp() override {
        BagFixture::SetUp();
        PadDataManager::DisposAll();
        config_tables_test::Store<T_base_fashion>("FashionContainer", "ID,TYPE\n50044,3\n50045,5\n50046,2\n");
    }
    void TearDown() override {
        PadDataManager::DisposAll();
        BagFixture::TearDown();
    }
    static Pad_FasionShowData& Data() { return *PadDataManager::Get<Pad_FasionShowData>("_fasionShow"); }
    static Com::Message::PlayerFashionMsg Msg(int32_t pid, int32_t id, int32_t level, int32_t state) {
        Com::Message::PlayerFashionMsg m;
        m.set_playerfashionid(pid);
        m.set_fashionid(id);
        m.set_level(level);
        m.set_state(state);
        return m;
    }
};

TEST_F(FashionData, TheFullListReplacesAndTheSyncUpdatesOrAdds) {
    Com::Message::S_FASHION_GET_LIST full;
    *full.add_playerfashionmsg() = Msg(7, 50044, 1, 1);
    *full.add_playerfashionmsg() = Msg(8, 99999, 1, 1);  // not in the table: kept with type 0, logged
    engine::LogCapture log;
    Apply(6502, full);
    ASSERT_EQ(Data().PFdata.PFashionDic.Keys(), (std::vector<int32_t>{50044, 99999}));
    EXPECT_EQ(Data().PFdata.PFashionDic.At(50044)->Type, 3);
    EXPECT_EQ(Data().PFdata.PFashionDic.At(99999)->Type, 0);
    EXPECT_EQ(Data().PFdata.GetFashionData(8)->FashionID, 99999);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);

    Com::Message::S_SYN_PLAYER_FASHION sync;
    *sync.add_fashionlist() = Msg(7, 50044, 4, 2);  // known: level and state change, same record
    *sync.add_fashionlist() = Msg(9, 50045, 1, 1);  // a type-5 fashion is not kept
    *sync.add_fashionlist() = Msg(10, 50046, 1, 1);
    const auto before = Data().PFdata.PFashionDic.At(50044);
    Apply(6505, sync);
    EXPECT_EQ(Data().PFdata.PFashionDic.Keys(), (std::vector<int32_t>{50044, 99999, 50046}));
    EXPECT_EQ(Data().PFdata.PFashionDic.At(50044), before);
    EXPECT_EQ(before->Level, 4);
    EXPECT_EQ(before->State, 2);
    EXPECT_TRUE(Data().Owns(50046));
    EXPECT_FALSE(Data().Owns(50045));
    ASSERT_EQ(Data().PFdata.PFashion.size(), 3u);

    // A new full list drops what it does not name.
    Com::Message::S_FASHION_GET_LIST again;
    *again.add_playerfashionmsg() = Msg(10, 50046, 2, 2);
    Apply(6502, again);
    EXPECT_EQ(Data().PFdata.PFashionDic.Keys(), std::vector<int32_t>{50046});
    EXPECT_EQ(Data().PFdata.PFashion.size(), 1u);
}

}  // namespace
}  // namespace ghuatest
