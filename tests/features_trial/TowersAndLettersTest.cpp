// The challenge tower's record, the BBT tower's data and the war letters over small tables.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "config/tables/T_base_challenge.h"
#include "config/tables/T_base_common_constant_ext.h"
#include "config/tables/T_base_instance.h"
#include "config/tables/T_base_jct.h"
#include "features/trial/BabietaTowerHandlers.h"
#include "features/trial/Pad_BaBieTaData.h"
#include "features/trial/Pad_WarLetterData.h"
#include "features/trial/TowerInfos.h"
#include "features/trial/WarLetterHandlers.h"
#include "features/trial/views/Pad_WarLetter.h"
#include "features/trial/views/TowerReceiveAwd.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/TypeRegistry.h"
#include "features_trial/TrialFixture.h"
#include "hotfix/FillSlot.h"
#include "protocol/proto/map_records.pb.h"

namespace trialtest {
namespace {

using config_tables_test::Store;

// Drives three data holders with small tables and checks what they derive from server records.
// TowerInfos is built directly from a reply, while the BBT and letter objects come from their Get
// calls and are mostly fed through the message handlers. The base fixture resets the tables and
// disposes the data objects around each test, so a test stores its rows before it reads results
// that depend on them. The request hook, the role values and the hotfix slots are static, so the
// tests that set them also clear them. Two short tests at the end cover the letter text and
// creating a component by name.
class TowersTest : public TrialFixture {};

TEST_F(TowersTest, TowerRecordFindsItsFloorsByTablePosition) {
    // Positions count from 0 in row order: 101 is 0, 103 is 1 and 105 is 2. The second 103 row at
    // position 3 has other step and floor values, so picking it would show up in the results.
    Store<T_base_jct>("JctContainer", "JCT_ID,STEP,FLOOR\n101,1,1\n103,1,2\n105,2,1\n103,9,9\n");
    Com::Message::S_REQ_JCT_DATA data;
    data.set_jctid(105);
    data.set_nextjctid(103);
    // A floor with state 2 stays out of needRewad, so 105 drops out and 101 and 103 remain.
    for (auto [k, v] : {std::pair{105, 2}, {103, 1}, {101, 1}}) {
        auto* e = data.add_holdmonsterreward();
        e->set_key(k);
        e->set_value(v);
    }
    TowerInfos t;
    t.InitData(data);
    EXPECT_EQ(t.step, 2);
    EXPECT_EQ(t.floor, 1);
    EXPECT_EQ(t.index, 2);
    EXPECT_EQ(t.GetNowIndex(), 1) << "the first row of a repeated id counts";
    EXPECT_EQ(t.needRewad, (std::map<int32_t, int32_t>{{101, 1}, {103, 1}}));
    EXPECT_EQ(t.GetRewadIndex(), 0) << "floor 101's position";
    // Changing monsterGift does not by itself update the waiting rewards; SetNeedRewadData
    // rebuilds them. With 101 done, the index moves to 103 at position 1.
    t.monsterGift[101] = 2;
    t.SetNeedRewadData();
    EXPECT_EQ(t.GetRewadIndex(), 1);
    t.monsterGift[103] = 2;
    t.SetNeedRewadData();
    // With no reward waiting, the index falls back to the tower's current position, 2.
    EXPECT_EQ(t.GetRewadIndex(), t.index);

    // The next field is the reply's next floor, now is the expected GetNowIndex, and config tells
    // whether curConfig is set.
    struct Case {
        int32_t jct, next, step, floor, index, now;
        bool config;
    };
    // Floor 0: stage 1, floor 0; an unknown floor on a fresh record keeps the zeros; a next
    // floor that is the first row or unknown is "not started".
    for (const Case& c : {Case{0, 101, 1, 0, 0, 0, false}, Case{777, 778, 0, 0, 0, 0, false}}) {
        Com::Message::S_REQ_JCT_DATA d;
        d.set_jctid(c.jct);
        d.set_nextjctid(c.next);
        // A new record for each case, since an unknown floor leaves the old values in place and
        // would otherwise show those of the case before.
        TowerInfos r;
        r.InitData(d);
        EXPECT_EQ(r.step, c.step) << c.jct;
        EXPECT_EQ(r.floor, c.floor) << c.jct;
        EXPECT_EQ(r.index, c.index) << c.jct;
        EXPECT_EQ(r.GetNowIndex(), c.now) << c.jct;
        EXPECT_EQ(r.curConfig != nullptr, c.config) << c.jct;
    }
}

// Leaves the table to each test rather than to SetUp, so that a test can also look at the object
// while no floor is configured.
class BbtTest : public TrialFixture {
protected:
    // Row 9001 has sequence 1 but another type, so a search that ignored the type could take it
    // for the first floor. The tower's own rows run from 27001 with type 27.
    void Floors(int n) {
        std::string rows = "INSTANCE_ID,INSTANCE_SEQ,TYPE\n9001,1,5\n";
        for (int i = 1; i <= n; ++i) rows += std::to_string(27000 + i) + "," + std::to_string(i) + ",27\n";
        Store<T_base_instance>("InstanceContainer", rows);
    }
    // The pairs are added in the order given and a key may repeat, which lets a test list the same
    // floor twice.
    static Com::Message::S_GET_BBT_INS_INFO Info(int32_t floor, std::vector<std::pair<int32_t, int32_t>> states) {
        Com::Message::S_GET_BBT_INS_INFO m;
        m.set_bbtinsfloor(floor);
        for (auto [k, v] : states) {
            auto* e = m.add_bbtinsreceivemap();
            e->set_key(k);
            e->set_value(v);
        }
        return m;
    }
};

TEST_F(BbtTest, NextFloorIsTheFirstAtNoneAtTheTopAndForAStaleFloor) {
    Pad_BaBieTaData* bbt = Pad_BaBieTaData::Get();
    ASSERT_NE(bbt, nullptr);
    // Has to run before Floors stores the rows, as it checks the empty table.
    EXPECT_EQ(bbt->GetNextBaBieInstance(), nullptr) << "no floor configured: no first floor";
    Floors(3);
    struct Case {
        int32_t current, next;
    };
    // A next of 0 means a null result. Floor 27003 is the top of the three, and 5555 is not in the
    // table.
    for (const Case& c : {Case{0, 27001}, Case{27001, 27002}, Case{27003, 0}, Case{5555, 0}}) {
        bbt->SetCurnFloorInstanceId(c.current);
        const T_base_instance* next = bbt->GetNextBaBieInstance();
        EXPECT_EQ(next ? next->INSTANCE_ID : 0, c.next) << c.current;
    }
}

TEST_F(BbtTest, RepliesReplaceTheStatesKeepTheLastOfATwiceListedFloorAndTheSweepAsksAgain) {
    Floors(3);
    Pad_BaBieTaData* bbt = Pad_BaBieTaData::Get();
    // Floor 27001 is listed with 1 and later with 2, and the later state is the one kept.
    Deliver<NetSocket::Handler::SBbtInsInfoHandler>(Info(27002, {{27001, 1}, {27002, 1}, {27001, 2}}));
    EXPECT_EQ(bbt->CurnFloorInstanceId(), 27002);
    ASSERT_NE(bbt->FloorData().Find(27001), nullptr);
    EXPECT_EQ(*bbt->FloorData().Find(27001), 2);
    Com::Message::S_RECEIVE_INS_FLOOR got;
    got.set_instanceid(27003);
    Deliver<NetSocket::Handler::SReceiveInsFloorHandler>(got);
    // Floor 27003 was not in the reply before, so the reward reply adds it with state 2.
    EXPECT_EQ(*bbt->FloorData().Find(27003), 2);
    // An empty reply clears the earlier states, including the one just added, rather than merging
    // with them.
    Deliver<NetSocket::Handler::SBbtInsInfoHandler>(Info(0, {}));
    EXPECT_EQ(bbt->FloorData().size(), 0u);
    int asked = 0;
    Pad_BaBieTaData::SendBbtInsInfo = [&] { ++asked; };
    Deliver<NetSocket::Handler::SBbtInsSweepHandler>(Com::Message::S_BBT_INS_SWEEP());
    // The hook captures the local counter by reference, so it is cleared before the test ends.
    Pad_BaBieTaData::SendBbtInsInfo = nullptr;
    EXPECT_EQ(asked, 1);
    // Four replies were delivered but three posts are expected; the sweep reply asks for the
    // states again instead.
    EXPECT_EQ(posts.ids, (std::vector<uint16_t>{40346, 40346, 40346}));
}

TEST_F(BbtTest, EscapeLimitsAndRecordPointsComeFromTheExtendedConstants) {
    // The values are quoted because they contain the commas that separate columns. Key 44 holds
    // pairs split by semicolons, so 3 gives 2, 5 gives 4 and the missing 4 gives 0. Key 45 is a
    // plain list, matched exactly: 20 is in it, 25 is not.
    Store<T_base_common_constant_ext>("CommonConstantExtContainer", "KEY,VALUE\n44,\"3,2;5,4\"\n45,\"10,20,30\"\n");
    Pad_BaBieTaData* bbt = Pad_BaBieTaData::Get();
    EXPECT_EQ(bbt->GetTaoPaoMaxNum(3), 2);
    EXPECT_EQ(bbt->GetTaoPaoMaxNum(5), 4);
    EXPECT_EQ(bbt->GetTaoPaoMaxNum(4), 0);
    EXPECT_TRUE(bbt->isJiLuDian(20));
    EXPECT_FALSE(bbt->isJiLuDian(25));
}

// Supplies three letters and a role whose values the tests can change. Finished sets the reported
// challenges and Due reads back which letter follows from them.
class LetterTest : public TrialFixture {
protected:
    void SetUp() override {
        TrialFixture::SetUp();
        // Conditions are groups of kind and value split by semicolons; kind 1 is level, 2 combat
        // and 3 prestige. Row 1002 repeats kind 2 on purpose, and row 1003 has -1 as its show
        // level.
        Store<T_base_challenge>("ChallengeContainer",
                                "ID,NPC_ID,MAP_ID,INSTANCE_ID,NEED_LEVEL_MIN,NEED_PRO,NEED_PRO_ENTER\n"
                                "1001,31,1,7001,10,\"1,10\",\n"
                                "1002,32,1,7002,20,\"1,30;2,50000;2,90000\",\"1,40;3,5\"\n"
                                "1003,33,1,7003,30,\"1,-1\",\"3,5\"\n");
        // Returns the role as it is at the time of the call, so a test can alter it between
        // checks. The lambda captures the fixture, so TearDown has to clear it.
        Pad_WarLetterData::RoleValues = [this] { return role; };
        letters = Pad_WarLetterData::Get();
        ASSERT_NE(letters, nullptr);
    }
    void TearDown() override {
        Pad_WarLetterData::RoleValues = nullptr;
        TrialFixture::TearDown();
    }
    // Hands over the whole list of reported challenges. The key is the challenge id; the value is
    // 1 for finished with the reward waiting and 2 for claimed.
    void Finished(std::vector<std::pair<int32_t, int32_t>> entries) {
        google::protobuf::RepeatedPtrField<Com::Message::IntIntMapMsg> list;
        for (auto [k, v] : entries) {
            auto* e = list.Add();
            e->set_key(k);
            e->set_value(v);
        }
        letters->InitFinishIds(list);
    }
    // Gives 0 when no letter is due, which no stored row uses as its id.
    int32_t Due() {
        const auto* l = letters->GetWarLetterData();
        return l ? l->ChallengeId : 0;
    }
    // High enough for the conditions of all three rows, so a test blocks a letter by lowering a
    // single value.
    Pad_WarLetterData::RoleValue role{100, 100000, 100, 100};
    Pad_WarLetterData* letters = nullptr;
};

// The highest id decides, not the list order: with 1003 and 1002 both claimed, 1003 counts and no
// row follows it. A highest id with state 1 stays due itself until its reward is claimed.
TEST_F(LetterTest, TheDueLetterFollowsTheHighestReportedChallenge) {
    struct Case {
        std::vector<std::pair<int32_t, int32_t>> entries;
        int32_t due;
        bool npcOffers;
    };
    const Case cases[] = {
        {{}, 1001, true},                       // a new role: the first row
        {{{1002, 2}, {1003, 1}}, 1003, false},  // finished, reward waiting: the dialog does not offer it
        {{{1003, 2}, {1002, 2}}, 0, false},     // the last row claimed: nothing due
        {{{1001, 2}}, 1002, true},
        {{{1500, 1}}, 0, false},                // a key the table does not know
    };
    for (const Case& c : cases) {
        Finished(c.entries);
        EXPECT_EQ(Due(), c.due);
        EXPECT_EQ(letters->CanOpen(), c.due != 0);
        const auto* l = letters->GetWarLetterData();
        EXPECT_EQ(letters->GetCanEnterWarLetterInstance(l ? l->NpcId : 0) != nullptr, c.npcOffers) << c.due;
    }
    // Conditions: the first group of a kind counts; level is no enter condition; -1 never blocks.
    Finished({{1001, 2}});
    const auto* l = letters->GetWarLetterData();
    ASSERT_NE(l, nullptr);
    // Row 1002 is due here. Its first combat group gives 50000 and the later 90000 is ignored; its
    // enter level of 40 is ignored too, and with no combat group for entering that minimum is 0.
    EXPECT_EQ(l->MinShowLevel, 30);
    EXPECT_EQ(l->MinShowCombt, 50000);
    EXPECT_EQ(l->MinEnterPrestige, 5);
    EXPECT_EQ(l->MinEnterCombt, 0);
    role.level = 29;
    EXPECT_FALSE(letters->CanOpen());
    Finished({{1002, 2}});
    role.level = 1;
    EXPECT_TRUE(letters->CanOpen()) << "show level -1";
    // Prestige: the panel checks the wuxun id, the dialog the role's own prestige.
    role.wuxunId = 5;
    role.prestige = 4;
    role.level = 40;
    EXPECT_TRUE(letters->CanEnterOpen());
    EXPECT_EQ(letters->GetCanEnterWarLetterInstance(33), nullptr);
}

// A fix written against the last letter's record (a key and a value) decides which letter is due.
TEST_F(LetterTest, AFixOfTheLastLetterRecordChoosesTheDueLetter) {
    // The real record has 1001 claimed, so 1002 is due without a fix. Both fixes below must move
    // that to 1003 to prove they are used.
    Finished({{1001, 2}});
    const std::optional<Com::Message::IntIntMapMsg> last = letters->GetLastWarLetter();
    ASSERT_TRUE(last);
    EXPECT_EQ(last->key(), 1001);
    EXPECT_EQ(last->value(), 2);
    const std::string slot = "__Pad_WarLetterData__GetLastWarLetter_IntIntMapMsg__Delegate";
    ASSERT_TRUE((hotfix::FillSlot<std::optional<Com::Message::IntIntMapMsg>(void*)>(slot, [](void*) {
        Com::Message::IntIntMapMsg fixed;
        fixed.set_key(1002);
        fixed.set_value(2);
        return std::optional<Com::Message::IntIntMapMsg>(fixed);
    })));
    EXPECT_EQ(Due(), 1003) << "the fix reports 1002 claimed";
    // A filled slot stays in force until it is cleared, so it would change the due letter in the
    // checks that follow.
    hotfix::ClearSlot(slot);
    EXPECT_EQ(Due(), 1002);
    const std::string next = "__Pad_WarLetterData__GetNextShowInfo_IntIntMapMsg_List_T_base_challenge__Delegate";
    ASSERT_TRUE((hotfix::FillSlot<const T_base_challenge*(void*, const std::optional<Com::Message::IntIntMapMsg>&,
                                                          const std::vector<T_base_challenge>&)>(
        next, [](void*, const std::optional<Com::Message::IntIntMapMsg>&, const std::vector<T_base_challenge>& rows) {
            // Ignores the record and returns the address of a row in the caller's own list, not of
            // a copy that would end with this function.
            return &rows.back();
        })));
    EXPECT_EQ(Due(), 1003) << "the fix picks the last row";
    hotfix::ClearSlot(next);
}

// Entry 1001 is already on record, so its report leaves the size at 2. The second report turns
// 1002 from 1 to 2, which makes 1003 due.
TEST_F(LetterTest, AReportUpdatesInPlaceOrAppendsAndTypeTwoClosesThePanel) {
    Finished({{1001, 2}, {1002, 1}});
    Com::Message::S_GET_CHALLENGE_AWD r;
    r.set_type(1);
    r.set_challengeid(1001);
    r.set_value(2);
    Deliver<NetSocket::Handler::SGerWarLetterHandler>(r);
    EXPECT_EQ(letters->FinishWarLetterIdsInts()->size(), 2u);
    EXPECT_EQ(posts.ids, (std::vector<uint16_t>{40050}));
    r.set_type(2);
    r.set_challengeid(1002);
    r.set_value(2);
    Deliver<NetSocket::Handler::SGerWarLetterHandler>(r);
    EXPECT_EQ(Due(), 1003);
    // Both reports post 40050, and the one of type 2 adds 39066 after it.
    EXPECT_EQ(posts.ids, (std::vector<uint16_t>{40050, 40050, 39066}));
}

// The inserted text is not searched again, so a name containing %s comes out unchanged, and other
// marks such as {0} or %d stay as they are.
TEST(WarLetterText, OnlyTheFirstPlaceholderIsFilledAndTheTextIsNoFormat) {
    EXPECT_EQ(Pad_WarLetter::FillContent("a %s b %s", "[x]"), "a [x] b %s");
    EXPECT_EQ(Pad_WarLetter::FillContent("no slot {0} %d", "[x]"), "no slot {0} %d");
    EXPECT_EQ(Pad_WarLetter::FillContent("%s", "100%s"), "100%s");
}

// A template or script that names the tower's reward-row component gets it.
TEST_F(TowersTest, TheRewardRowComponentCanBeNamedByATemplate) {
    engine::Ref<engine::GameObject> go = engine::GameObject::Create("Awd");
    engine::Component* c = engine::TypeRegistry::AddComponentByName(*go, "TowerReceiveAwd");
    ASSERT_NE(c, nullptr);
    // The cast checks the real class of the component, since a non-null pointer alone would not
    // show which one was added.
    EXPECT_NE(dynamic_cast<TowerReceiveAwd*>(c), nullptr);
    engine::DestroyImmediate(go);
}

}  // namespace
}  // namespace trialtest
