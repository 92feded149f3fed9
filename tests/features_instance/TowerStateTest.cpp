// The challenge tower's replies as the instance data applies them to the tower's record, and the
// tower's red dot.
#include <gtest/gtest.h>

#include <map>

#include "common/CorvEventFrame/MsgParams.h"
#include "config/tables/T_base_common_constant.h"
#include "config/tables/T_base_item.h"
#include "features/instance/InstanceHandlers.h"
#include "features/trial/BabietaTowerHandlers.h"
#include "features/trial/ChallengeTowerHandlers.h"
#include "features/trial/HeroTrialHandlers.h"
#include "features_instance/InstanceFixture.h"
#include "ui/PadHost.h"

namespace instancetest {
namespace {

// A tower record the fake keeps; the instance data only ever holds it as a TowerInfos.
struct FakeRecord {
    // The reply as it came; the sweep counts beside it start as copies and then change on their
    // own, so a test can tell a later write from the first data.
    Com::Message::S_REQ_JCT_DATA data;
    int32_t used = 0, bought = 0, sweepState = 0, nowIndex = 0;
    std::map<int32_t, int32_t> gifts;
};

// Keeps every call and its arguments in order.
class FakeTower : public CopyMapData::TowerLinks {
public:
    // Builds the record from the reply by copying the message, lifting out both sweep counts and
    // keying the gift states by floor id. The fake also keeps its own shared pointer to the newest
    // record, which lets a test read what the later setters wrote.
    std::shared_ptr<TowerInfos> CreateTowerInfos(const Com::Message::S_REQ_JCT_DATA& data) override {
        auto rec = std::make_shared<FakeRecord>();
        rec->data = data;
        rec->used = data.sdjctnum();
        rec->bought = data.buyjctnum();
        // Not taken from the reply: a test must set nextNowIndex before the tower data arrives, or
        // the record starts with index 0.
        rec->nowIndex = nextNowIndex;
        for (const auto& g : data.holdmonsterreward()) rec->gifts[g.key()] = g.value();
        last = rec;
        calls.push_back("create " + std::to_string(data.jctid()));
        // The aliasing form of shared_ptr: it shares ownership of the FakeRecord but hands out its
        // address typed as TowerInfos. The real type is never looked into here, and the last owner
        // still destroys a FakeRecord.
        return {rec, reinterpret_cast<TowerInfos*>(rec.get())};
    }
    std::pair<int32_t, int32_t> GetSweepCounts(const TowerInfos& t) override { return {R(t).used, R(t).bought}; }
    void SetSweepCounts(TowerInfos& t, int32_t used, int32_t bought) override {
        R(t).used = used;
        R(t).bought = bought;
        calls.push_back("counts " + std::to_string(used) + " " + std::to_string(bought));
    }
    void SetSweepState(TowerInfos& t, int32_t state) override {
        R(t).sweepState = state;
        calls.push_back("state " + std::to_string(state));
    }
    void SetMonsterGift(TowerInfos& t, int32_t jctId, int32_t state) override {
        R(t).gifts[jctId] = state;
        calls.push_back("gift " + std::to_string(jctId) + " " + std::to_string(state));
    }
    // State 1 is a gift waiting to be claimed. A claim writes 2, so this turns false once no floor
    // is left at 1.
    bool HasMonsterGift(const TowerInfos& t) override {
        for (const auto& [id, state] : R(t).gifts)
            if (state == 1) return true;
        return false;
    }
    void SetNeedRewadData(TowerInfos&) override { calls.push_back("need"); }
    // The map walks its keys in ascending order, so the lowest waiting floor wins whatever order
    // the reply listed them in. With 101 and 103 waiting it gives 101 % 100 = 1; once 101 is at
    // state 2 it gives 3. With nothing waiting it falls back to the record's own index.
    int32_t GetRewadIndex(const TowerInfos& t) override {
        for (const auto& [id, state] : R(t).gifts)
            if (state == 1) return id % 100;
        return R(t).nowIndex;
    }
    int32_t GetNowIndex(const TowerInfos& t) override { return R(t).nowIndex; }
    void SendReqJctData() override { calls.push_back("request"); }

    // Undoes the cast made in CreateTowerInfos, so it may only be given a TowerInfos that this
    // fake created. Dropping const is allowed because the record itself was made non-const.
    static FakeRecord& R(const TowerInfos& t) {
        return *reinterpret_cast<FakeRecord*>(const_cast<TowerInfos*>(&t));
    }
    std::shared_ptr<FakeRecord> last;
    // Creation, the setters and the request are logged, the getters are not, so a test can compare
    // the whole list without depending on how often the record is read.
    std::vector<std::string> calls;
    int32_t nextNowIndex = 0;
};

// The values of the tower messages that carry one.
class ValuePosts : public CorvEventFrame::KrellBase {
public:
    static constexpr uint16_t kIds[] = {39545, 39546};
    ValuePosts() { CorvEventFrame::UIBase::RegistSelf(this, kIds); }
    // Takes off the same ids the constructor registered, since the event frame was given the
    // address of an object that lives for one test only.
    ~ValuePosts() override { CorvEventFrame::UIBase::UnRegistSelf(this, kIds); }
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override {
        // The payload type decides what is kept: an int goes in as it is, a bool as 1 or 0, and a
        // message carrying neither leaves no entry. The list can therefore be shorter than the
        // list of posted ids.
        if (auto* i = dynamic_cast<MsgParams<int32_t>*>(&msg)) got.push_back({msg.msgId, i->Data()});
        if (auto* b = dynamic_cast<MsgParams<bool>*>(&msg)) got.push_back({msg.msgId, b->Data() ? 1 : 0});
    }
    std::vector<std::pair<uint16_t, int32_t>> got;
};

class TowerStateTest : public InstanceFixture {
protected:
    // Both are statics that outlive the test. The links point at the tower member, which dies with
    // the fixture, and a gate left replaced would reach the tests that follow.
    void TearDown() override {
        CopyMapData::towerLinks = nullptr;
        PadHost::CheckOpenCondition = savedGate_;
        InstanceFixture::TearDown();
    }
    // Three floor gifts listed from the top down, 105 already claimed and 103 and 101 waiting, so
    // that picking the first listed gift and picking the lowest one give different answers.
    static Com::Message::S_REQ_JCT_DATA TowerData(int32_t used, int32_t bought) {
        Com::Message::S_REQ_JCT_DATA d;
        d.set_jctid(105);
        d.set_sdjctnum(used);
        d.set_buyjctnum(bought);
        for (auto [id, state] : {std::pair{105, 2}, {103, 1}, {101, 1}}) {
            auto* g = d.add_holdmonsterreward();
            g->set_key(id);
            g->set_value(state);
        }
        return d;
    }
    FakeTower tower;
    // Copied when the fixture is built, before a test body can replace the gate.
    std::function<PadHost::OpenCondition(const std::string&)> savedGate_ = PadHost::CheckOpenCondition;
};

TEST_F(TowerStateTest, WithoutARecordTheRepliesOnlyPost) {
    Com::Message::S_SD_JCT sweep;
    sweep.set_sdjctnum(4);
    Deliver<NetSocket::Handler::SSdJctHandler>(sweep);
    Deliver<NetSocket::Handler::SBuyJctNumHandler>(Com::Message::S_BUY_JCT_NUM{});
    Com::Message::S_STOP_JCT_SD stop;
    stop.set_sdstate(1);
    Deliver<NetSocket::Handler::SReqStopJctHandler>(stop);
    Com::Message::S_GET_HOLD_REWARD award;
    award.set_type(1);
    award.set_issucc(1);
    award.set_jctid(101);
    Deliver<NetSocket::Handler::SSdJctAwardHandler>(award);
    EXPECT_EQ(posts.ids, (std::vector<uint16_t>{39574, 39574, 39543})) << "the gift claim stops after its success";
    EXPECT_FALSE(copy->CheckMonsterGift());
    EXPECT_FALSE(copy->CheckChallengeRed());

    // The tower data is dropped while no tower record is kept.
    Deliver<NetSocket::Handler::SReqJctDataHandler>(TowerData(0, 0));
    EXPECT_EQ(copy->towerInfo(), nullptr);
}

// A sweep stop before any tower record: no state to keep and nothing asked for.
TEST_F(TowerStateTest, ASweepStopBeforeAnyTowerRecordDoesNothing) {
    // Unlike the test above, the links are there and only the record is missing, so an empty call
    // list shows that the stop did not send its request either.
    CopyMapData::towerLinks = &tower;
    Com::Message::S_STOP_JCT_SD stop;
    stop.set_sdstate(2);
    Deliver<NetSocket::Handler::SReqStopJctHandler>(stop);
    EXPECT_EQ(copy->towerInfo(), nullptr);
    EXPECT_TRUE(tower.calls.empty());
}

TEST_F(TowerStateTest, RepliesWriteTheRecordInTheirOrder) {
    CopyMapData::towerLinks = &tower;
    ValuePosts values;
    // The qualities decide the order of the sweep's drops: 1006 with quality 5 goes ahead of 1001
    // with quality 2.
    config_tables_test::Store<T_base_item>("ItemContainer", "ITEM_ID,QUALITY\n1001,2\n1006,5\n");
    Deliver<NetSocket::Handler::SReqJctDataHandler>(TowerData(2, 1));
    ASSERT_NE(copy->towerInfo(), nullptr);
    EXPECT_EQ(tower.last->data.jctid(), 105);
    EXPECT_TRUE(copy->CheckMonsterGift());

    // A tower sweep: one run of summed drops, best quality first, and the new counts.
    Com::Message::S_SD_JCT sweep;
    // Item 1001 comes in two entries, 2 and 3, on either side of 1006. They have to end up as one
    // drop of 5.
    for (auto [id, num] : {std::pair{1001, 2}, {1006, 1}, {1001, 3}}) {
        auto* d = sweep.add_detaillist();
        d->set_id(id);
        d->set_num(num);
    }
    sweep.set_sdjctnum(3);
    sweep.set_buyjctnum(1);
    Deliver<NetSocket::Handler::SSdJctHandler>(sweep);
    ASSERT_EQ(copy->JctSaoDangList.size(), 1u);
    EXPECT_EQ(copy->JctSaoDangList[0].dropItems, (std::vector<std::pair<int32_t, int32_t>>{{1006, 1}, {1001, 5}}));
    EXPECT_EQ(copy->JctSaoDangList[0].Times, 1);

    // Only the bought count is set here, so the 3 in the logged "counts 3 2" has to be read back
    // from the record, where the sweep reply put it.
    Com::Message::S_BUY_JCT_NUM buy;
    buy.set_buyjctnum(2);
    Deliver<NetSocket::Handler::SBuyJctNumHandler>(buy);
    EXPECT_EQ(tower.last->used, 3) << "a purchase keeps the sweeps used";
    EXPECT_EQ(tower.last->bought, 2);

    // One message is sent three times: a failed claim of type 1, a successful one of type 2, then
    // a successful one of type 1. The first two each miss one condition, and only the third may
    // log "gift 101 2".
    Com::Message::S_GET_HOLD_REWARD award;
    award.set_type(1);
    award.set_jctid(101);
    award.set_issucc(0);
    Deliver<NetSocket::Handler::SSdJctAwardHandler>(award);
    award.set_issucc(1);
    award.set_type(2);
    Deliver<NetSocket::Handler::SSdJctAwardHandler>(award);
    award.set_type(1);
    Deliver<NetSocket::Handler::SSdJctAwardHandler>(award);

    Com::Message::S_STOP_JCT_SD stop;
    stop.set_sdstate(3);
    Deliver<NetSocket::Handler::SReqStopJctHandler>(stop);
    EXPECT_EQ(tower.last->sweepState, 3);
    EXPECT_EQ(tower.calls, (std::vector<std::string>{"create 105", "counts 3 1", "counts 3 2", "gift 101 2", "need",
                                                     "state 3", "request"}))
        << "only a successful claim of a floor gift takes it";
    EXPECT_EQ(posts.ids, (std::vector<uint16_t>{39545, 39574, 39574, 39543, 39544, 39546}));
    // The 3 is 103 % 100: with 101 now claimed, 103 is the lowest floor still at state 1.
    EXPECT_EQ(values.got, (std::vector<std::pair<uint16_t, int32_t>>{{39545, 1}, {39546, 3}}))
        << "the panel moves to floor 103, the next gift waiting";
}

TEST_F(TowerStateTest, ChallengeRedNeedsLevel15AStartedTowerAndSweepsLeft) {
    CopyMapData::towerLinks = &tower;
    config_tables_test::Store<T_base_common_constant>("CommonConstantContainer", "KEY,VALUE\n1409,3\n");
    struct Case {
        int level, nowIndex, used, bought, vip, gateLevel;
        bool red;
        const char* why;
    };
    // The first row is the base for the others. The table's value of 3 is the sweeps to start
    // with: 3 - 2 leaves one. With 3 used and 2 bought, a VIP has 3 + 2 - 3 = 2 left and anyone
    // else 0. Level 14 fails with the gate at -1, so the level limit holds apart from the menu's
    // condition; the last row has sweeps left but a gate of 20 above level 15.
    const Case cases[] = {
        {15, 1, 2, 0, 0, -1, true, "one sweep left at level 15"},
        {14, 1, 2, 0, 0, -1, false, "level 14"},
        {15, 0, 0, 0, 0, -1, false, "no floor cleared"},
        {15, 1, 3, 2, 0, -1, false, "bought sweeps count only for a VIP"},
        {15, 1, 3, 2, 1, -1, true, "a VIP's bought sweeps"},
        {15, 1, 0, 0, 0, 20, false, "the challenge menu is closed"},
    };
    for (const Case& c : cases) {
        role.level = c.level;
        role.viplvl = c.vip;
        PadHost::CheckOpenCondition = [gate = c.gateLevel](const std::string& menu) {
            // Any menu name but "challenge" gets level 99, so asking for the wrong menu would fail
            // the rows that expect the red dot.
            return PadHost::OpenCondition{menu == "challenge" ? gate : 99, -1};
        };
        // Has to come before the tower data, because the index is read while the record is being
        // created. Each case brings its own data and so its own record.
        tower.nextNowIndex = c.nowIndex;
        copy->OnReqJctData(TowerData(c.used, c.bought));
        EXPECT_EQ(copy->CheckChallengeRed(), c.red) << c.why;
    }
}

// The guide panel's tower and trial messages with what they carry.
struct GuidePosts : CorvEventFrame::KrellBase {
    static constexpr uint16_t kIds[] = {39052, 39678, 39693, 39715};
    GuidePosts() { CorvEventFrame::UIBase::RegistSelf(this, kIds); }
    ~GuidePosts() override { CorvEventFrame::UIBase::UnRegistSelf(this, kIds); }
    void ProcessEvent(CorvEventFrame::MsgBase& m) override {
        // Each entry starts with the message id and is followed by the payload of whichever type
        // matches; a message of another type is kept as its id alone.
        std::vector<int32_t> v{m.msgId};
        if (auto* show = dynamic_cast<MsgParams<bool, bool, std::function<void()>>*>(&m)) {
            v.insert(v.end(), {show->Data(), show->DataTwo()});
            // Kept and not run, so the test itself chooses when the guide counts as shown.
            onShown = show->DataThree();
        } else if (auto* two = dynamic_cast<MsgParams<int32_t, int32_t>*>(&m)) {
            v.insert(v.end(), {two->Data(), two->DataTwo()});
        } else if (auto* wave = dynamic_cast<MsgParams<const Com::Message::S_SYN_HERO_MONS_SEQ*>*>(&m)) {
            // The message carries a pointer to the server's reply, so the wave number is read at
            // once and the pointer is not kept.
            v.push_back(wave->Data()->monsseq());
        }
        got.push_back(v);
    }
    std::vector<std::vector<int32_t>> got;
    std::function<void()> onShown;
};

TEST_F(TowerStateTest, FloorEntryWavesAndEscapesReachTheGuide) {
    GuidePosts guide;
    Com::Message::S_ENTER_JCT enter;
    enter.set_jctid(104);
    enter.set_endtime(1800);
    Deliver<NetSocket::Handler::SEnterJctHandler>(enter);
    ASSERT_EQ(guide.got, (std::vector<std::vector<int32_t>>{{39052, 1, 0}})) << "the floor waits for the guide";
    ASSERT_TRUE(guide.onShown);
    // Stands in for the guide reporting that it is shown. Only then does 39693 go out with floor
    // 104 and end time 1800, which is why the check above found a single entry.
    guide.onShown();
    Com::Message::S_SYN_HERO_MONS_SEQ wave;
    wave.set_monsseq(3);
    Deliver<NetSocket::Handler::SSynHeroMonsReqHandler>(wave);
    Com::Message::S_SYN_ESCAPE_AND_RELIVE_NUM escapes;
    escapes.set_relivenum(2);
    escapes.set_escapemosnum(5);
    Deliver<NetSocket::Handler::SSynEscapeAndReliveNumHandler>(escapes);
    EXPECT_EQ(guide.got, (std::vector<std::vector<int32_t>>{{39052, 1, 0}, {39693, 104, 1800}, {39715, 3}, {39678, 2, 5}}))
        << "saves come before escapes";
}

}  // namespace
}  // namespace instancetest
