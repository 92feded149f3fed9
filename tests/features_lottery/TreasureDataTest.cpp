// The secret treasure's data through its reply handlers over a small table: the acts made from
// the rows the server holds records for (later rows of a type join its act, a repeated row once),
// the running act by the server clock (the later of two, both window ends), the finished rule of
// the conditions, claims and progress, and the red dots of the shown act.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LotteryFixture.h"
#include "common/CorvEventFrame/MsgBase.h"
#include "common/CorvEventFrame/UIBase.h"
#include "config/tables/T_base_secret_treasure.h"
#include "features/activity/LuckyTreasuryHandlers.h"
#include "features/lottery/Pad_TreasureData.h"
#include "hotfix/FillSlot.h"
#include "protocol/proto/lucky_treasury.pb.h"

namespace {

namespace M = Com::Message;

class TreasureRecorder : public CorvEventFrame::UIBase {
public:
    TreasureRecorder() { RegistMsgId<PadTreasureEvents>(); }
    ~TreasureRecorder() override { HandleDisable(); }
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override { ids.push_back(msg.msgId); }
    std::vector<uint16_t> ids;
};

class TreasureData : public lotterytest::LotteryFixture {
protected:
    void SetUp() override {
        LotteryFixture::SetUp();
        // Type 1: rows of index 1 (no act record) and index 2; row 12 twice; type 2: one row.
        lotterytest::Store<T_base_secret_treasure>(
            "TreasureContainer",
            "ID,TYPE,IDX,PAR_TYPE,NEED_PAR,NEED_PAR_S,TIME,MAP_IDX,REWARD_INFO,COUNT_TYPE,PARAM\n"
            "10,1,1,1,5,,0,1,\"1,1001,1\",0,a\n11,1,2,7,10,,0,2,\"1,1002,1\",0,b\n12,1,1,1,5,,0,3,,0,c\n"
            "12,1,1,1,5,,0,3,,0,c\n13,1,2,29,1,,0,4,,0,d\n20,2,1,2,3,,0,1,,0,e\n");
        data = Pad_TreasureData::Get();
        ASSERT_NE(data, nullptr);
    }
    static M::S_GET_PLAYER_SECRET_TREASURE Report(int32_t start1, int32_t end1, int32_t start2, int32_t end2) {
        M::S_GET_PLAYER_SECRET_TREASURE msg;
        auto act = [&msg](int32_t id, int32_t type, int32_t idx, int32_t start, int32_t end) {
            M::PlayerSecretTreasureMsg* a = msg.add_playersecrettreasure();
            a->set_id(id), a->set_secrettreasuretype(type), a->set_secrettreasureidx(idx);
            a->set_starttime(start), a->set_endtime(end);
        };
        act(101, 1, 2, start1, end1);
        act(102, 2, 1, start2, end2);
        for (int32_t id : {10, 11, 12, 13, 20}) {
            M::PlayerSecretTreasureInfoMsg* i = msg.add_playersecrettreasureinfo();
            i->set_secrettreasureid(id);
            i->set_secrettreasurepar(id == 11 ? 0 : 9);
        }
        return msg;
    }
    Pad_TreasureData* data = nullptr;
};

TEST_F(TreasureData, ActsComeFromTheRecordedRowsAndTheLaterRunningOneShows) {
    using namespace NetSocket::Handler;
    lotterytest::Deliver<SGetPlayerSerectTreasureHandler>(Report(100, 200, 150, 300), 11495);
    ASSERT_TRUE(data->TrasureActs);
    ASSERT_EQ(data->TrasureActs->size(), 2u);
    const TrasureAct* first = data->TrasureActs->Find(1);
    ASSERT_NE(first, nullptr);
    // Index 1 has no act record: row 11 (index 2) makes the act; 12 joins once, 13 too; 10 is lost.
    std::vector<int32_t> ids;
    for (const TreasureItem& t : first->Treasures) ids.push_back(t.SerectId);
    EXPECT_EQ(ids, (std::vector<int32_t>{11, 12, 13}));
    EXPECT_EQ(first->AllAwdId, 101);
    EXPECT_EQ(first->Treasures[0].MapIndex, 1);
    ASSERT_EQ(first->Treasures[0].Items.size(), 1u);

    // Both running at 150 (one at its start): the later one; each window's ends count.
    struct Case {
        int32_t now, shown;
    };
    for (const Case c : {Case{150, 2}, Case{100, 1}, Case{200, 2}, Case{300, 2}, Case{301, 0}, Case{99, 0}}) {
        data->GetSuitTimeActAt(c.now);
        EXPECT_EQ(data->_activeActId, c.shown) << c.now;
    }

    // The finished rule: a rank needs a place within the value; unknown kinds never finish.
    struct Fin {
        int32_t type, par, need;
        bool fin;
    };
    for (const Fin f : {Fin{7, 0, 10, false}, Fin{7, 5, 10, true}, Fin{7, 11, 10, false}, Fin{1, 5, 5, true},
                        Fin{28, 4, 5, false}, Fin{0, 9, 1, false}, Fin{29, 9, 1, false}}) {
        TreasureItem t;
        t.NeedContidionType = f.type, t.Par = f.par, t.NeedValue = f.need;
        EXPECT_EQ(t.IsFin(), f.fin) << f.type << " " << f.par << "/" << f.need;
    }
}

// The rebuild asks the type lookup once per table row; a downloaded fix of it reaches the
// rebuild: answering "no act of this type" for every row, each row makes its act anew, so the
// last one of a type is the act kept.
TEST_F(TreasureData, ARebuildAsksTheTypeLookupForEachRow) {
    using namespace NetSocket::Handler;
    constexpr const char* kSlot = "__Pad_TreasureData__HasSameTypeAct_Dictionary_T_base_secret_treasure_TrasureAct_Boolean__Delegate";
    std::vector<int32_t> asked;
    ASSERT_TRUE((hotfix::FillSlot<bool(void*, common::OrderedMap<int32_t, TrasureAct>*, const T_base_secret_treasure*,
                                       TrasureAct*)>(kSlot, [&](void*, common::OrderedMap<int32_t, TrasureAct>*,
                                                                const T_base_secret_treasure* row, TrasureAct*) {
        asked.push_back(row->ID);
        return false;
    })));
    lotterytest::Deliver<SGetPlayerSerectTreasureHandler>(Report(100, 200, 150, 300), 11495);
    hotfix::ClearSlot(kSlot);
    EXPECT_EQ(asked, (std::vector<int32_t>{10, 11, 12, 12, 13, 20}));
    ASSERT_TRUE(data->TrasureActs);
    const TrasureAct* first = data->TrasureActs->Find(1);
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first->Treasures.size(), 1u);
    EXPECT_EQ(first->Treasures[0].SerectId, 13);
    // Unpatched, the rows of a type join its first act.
    lotterytest::Deliver<SGetPlayerSerectTreasureHandler>(Report(100, 200, 150, 300), 11495);
    EXPECT_EQ(data->TrasureActs->Find(1)->Treasures.size(), 3u);
}

TEST_F(TreasureData, ClaimsAndProgressChangeTheActAndItsRedDots) {
    using namespace NetSocket::Handler;
    TreasureRecorder rec;
    M::S_GET_PLAYER_SECRET_TREASURE_AWD claim;
    claim.set_tp(1), claim.set_id(12), claim.set_flag(1);
    lotterytest::Deliver<SGetPlayerTreasureAwdHandler>(claim, 11497);
    EXPECT_TRUE(rec.ids.empty()) << "nothing before the first report";

    lotterytest::Deliver<SGetPlayerSerectTreasureHandler>(Report(100, 200, 0, 0), 11495);
    data->GetSuitTimeActAt(150);
    data->CheckAllRedPoint();
    // 11: rank 0 not finished; 12: 9 of 5 finished; 13: kind 29 never.
    EXPECT_EQ(data->Red, (std::map<int32_t, bool>{{1, false}, {2, true}, {3, false}, {10, false}}));

    M::S_CHANGE_PLAYER_SECRET_TREASURE_FLAG progress;
    progress.set_id(11), progress.set_par(3);
    lotterytest::Deliver<SGetUpdateTreasureHandler>(progress, 11498);
    for (int32_t id : {11, 12, 13}) {
        claim.set_id(id);
        lotterytest::Deliver<SGetPlayerTreasureAwdHandler>(claim, 11497);
    }
    data->CheckAllRedPoint();
    EXPECT_TRUE(data->Red.at(10)) << "every treasure claimed, the whole award open";
    claim.set_tp(2), claim.set_type(1), claim.set_flag(1);
    lotterytest::Deliver<SGetPlayerTreasureAwdHandler>(claim, 11497);
    data->CheckAllRedPoint();
    EXPECT_FALSE(data->Red.at(10));
    EXPECT_EQ(rec.ids, (std::vector<uint16_t>{40080, 40081, 40081, 40081, 40082}));
    // An id no act holds changes nothing.
    claim.set_tp(1), claim.set_id(99);
    lotterytest::Deliver<SGetPlayerTreasureAwdHandler>(claim, 11497);
    EXPECT_EQ(rec.ids.size(), 5u);
}

}  // namespace
