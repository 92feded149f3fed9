// The hero-trial data object over small floor, achievement and item tables: entries left and the
// red dot, the sweepable floors, the achievement order, the cleared floor, the sweep results and
// the replies; and the trial senders' bytes.
#include <gtest/gtest.h>

#include <vector>

#include "config/tables/T_base_common_constant.h"
#include "config/tables/T_base_hero.h"
#include "config/tables/T_base_hero_achievement.h"
#include "config/tables/T_base_item.h"
#include "features/trial/CServicesJct.h"
#include "features/trial/HeroTrialHandlers.h"
#include "features/trial/Pad_HeroTestData.h"
#include "features_trial/TrialFixture.h"
#include "net/FrameFormat.h"
#include "protocol/proto/pet_home.pb.h"
#include "protocol/proto/pet_play_records.pb.h"
#include "ui/tips/TipServices.h"

namespace trialtest {
namespace {

using config_tables_test::Store;

// Feeds the shared hero object small stored tables and server messages run through their real
// handlers, then reads back its getters, the posted message ids and the requests sent. SetUp
// stores the tables before it fetches the object and calls InitData, whose request is therefore
// the first entry in sent. Init builds the reply that most tests start from, while a few set the
// counters directly. The item count and the sweep display are static hooks, so TearDown restores
// or clears them. The last test leaves the object alone and compares the bytes of two static
// senders.
class HeroTestDataTest : public TrialFixture {
protected:
    // The base goes first: it resets the tables and disposes the data objects, so rows stored
    // before it would be lost, and it installs the hook that records InitData's request.
    void SetUp() override {
        TrialFixture::SetUp();
        Store<T_base_common_constant>("CommonConstantContainer", "KEY,VALUE\n1308,3\n");
        // Type 1 has floors 1 to 12 but no row for floor 5; type 2 has floor 1.
        std::string heroes = "HERO_ID,TYPE,FLOOR,NEED_LEVEL\n";
        // A row's id is 100 plus its floor, so floor 12 is row 112. The tests use this to turn
        // floors into expected ids.
        for (int f = 1; f <= 12; ++f)
            if (f != 5) heroes += std::to_string(100 + f) + ",1," + std::to_string(f) + ",1\n";
        heroes += "201,2,1,1\n";
        Store<T_base_hero>("HeroContainer", heroes);
        // The needs of type 1 stand out of order (30, 20, 10, 40), so a correctly sorted result
        // cannot come from table order alone.
        Store<T_base_hero_achievement>("HeroAchivementContainer",
                                       "HERO_AH_ID,TYPE,NEED_NUM\n11,1,30\n12,1,20\n13,1,10\n14,1,40\n31,3,5\n");
        // The drop items have qualities 1, 4 and 2, again unsorted. Item 500 is the one the count
        // hook below reports on.
        Store<T_base_item>("ItemContainer",
                           "ITEM_ID,TYPE,SUB_TYPE,QUALITY,EFFECT_VALUE1\n500,3000,5011,1,3\n1001,1000,0,1,0\n"
                           "1002,1000,0,4,0\n1003,1000,0,2,0\n");
        hero = Pad_HeroTestData::Get();
        ASSERT_NE(hero, nullptr);
        hero->InitData();
        savedCount_ = TipServices::Get().itemCount;
        // The hook reads held at the time of the call, so a test can change the count after SetUp.
        TipServices::Get().itemCount = [this](int id) -> int64_t { return id == 500 ? held : 0; };
    }
    void TearDown() override {
        // The replacement captures this fixture, so it must be gone before the fixture is
        // destroyed.
        TipServices::Get().itemCount = savedCount_;
        // The sweep test's hook captures that test's locals by reference, and they no longer exist
        // here.
        Pad_HeroTestData::ShowSweepResults = nullptr;
        TrialFixture::TearDown();
    }
    // Fills one floor record and one achievement record for the same type. The states are pairs of
    // achievement id and state, where 1 is claimed and 0 is not; an id left out has no entry at
    // all.
    void Init(int32_t type, int32_t lastFloor, int32_t points, std::vector<std::pair<int32_t, int32_t>> states = {}) {
        Com::Message::S_INIT_HERO_DATA msg;
        auto* f = msg.add_herodatalist();
        f->set_type(type);
        f->set_lastfloor(lastFloor);
        auto* a = msg.add_heroachievementlist();
        a->set_type(type);
        a->set_playerheroam(points);
        for (auto [k, v] : states) {
            auto* e = a->add_statemap();
            e->set_key(k);
            e->set_value(v);
        }
        Deliver<NetSocket::Handler::SInitHeroDataHandler>(msg);
    }

    Pad_HeroTestData* hero = nullptr;
    int64_t held = 0;

private:
    std::function<int64_t(int)> savedCount_;
};

// Left is allowance plus bought minus used: 3 + 2 - 4 = 1, and 3 + 2 - 6 = -1. While held is 0 the
// dot follows that number alone.
TEST_F(HeroTestDataTest, EntriesLeftAreNotClampedAndTheRedDotFallsBackOnTheAchievements) {
    struct Case {
        int32_t used;
        int32_t left;
        bool red;
    };
    // Allowance 3, two bought; nothing claimable and no point item held.
    for (const Case& c : {Case{4, 1, true}, Case{5, 0, false}, Case{6, -1, false}}) {
        hero->BuyCnt = 2;
        hero->EnterCnt = c.used;
        EXPECT_EQ(hero->GetLeftEnterTimes(), c.left) << c.used;
        EXPECT_EQ(hero->CheckSingleRed(), c.red) << c.used;
    }
    // The counters still stand at six used, so the dot below can come from the achievements but
    // not from entries left.
    held = 1;  // one point item of type 3 lights the achievement dot
    EXPECT_TRUE(hero->CheckAchivementRed(3));
    EXPECT_TRUE(hero->CheckSingleRed());
    // The single request is the one from SetUp; the getters and dot checks sent nothing.
    EXPECT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name, "C_INIT_HERO_DATA");
}

// A missing row does not use up one of the nine places: from floor 12 the list takes 12 to 6
// (seven rows), skips 5, then takes 4 and 3.
TEST_F(HeroTestDataTest, SweepFloorsAreTheHighestNineClearedFloorsWithARow) {
    struct Case {
        int32_t last;
        std::vector<int32_t> ids;
    };
    const Case cases[] = {{12, {112, 111, 110, 109, 108, 107, 106, 104, 103}},  // floor 5 has no row
                          {3, {103, 102, 101}},
                          {0, {}}};
    for (const Case& c : cases) {
        // The cleared floor goes from 12 to 3 to 0, so an init reply replaces the stored floor
        // even with a lower one, unlike UpdateLastFloor.
        Init(1, c.last, 0);
        EXPECT_EQ(hero->GetSaoDangFloors(1), c.ids) << c.last;
    }
    EXPECT_TRUE(hero->GetSaoDangFloors(7).empty()) << "a type no table names";
}

// Row 14 has no state entry and counts as unclaimed. That gives 12 (need 20) and 14 (need 40),
// then the claimed 13 (need 10) and 11 (need 30). With 25 points, 12 can be claimed and 14 cannot.
TEST_F(HeroTestDataTest, AchievementsSortUnclaimedFirstThenClaimedByNeed) {
    // (claimed, need): (yes, 30), (no, 20), (yes, 10), (no, 40).
    Init(1, 0, 25, {{11, 1}, {13, 1}, {12, 0}});
    const auto* rows = hero->GetAchivementData(1, true);
    ASSERT_NE(rows, nullptr);
    std::vector<int32_t> ids;
    for (const auto* r : *rows) ids.push_back(r->HERO_AH_ID);
    EXPECT_EQ(ids, (std::vector<int32_t>{12, 14, 13, 11}));
    EXPECT_EQ(hero->GetTotalHeroAM(1), 20) << "the first unclaimed row's need";
    EXPECT_TRUE(hero->CanReceiveAwd(1, 12));
    EXPECT_FALSE(hero->CanReceiveAwd(1, 14));
    EXPECT_FALSE(hero->CanReceiveAwd(1, 99)) << "no row";
    Init(1, 0, 25, {{11, 1}, {12, 1}, {13, 1}, {14, 1}});
    hero->GetAchivementData(1, true);
    EXPECT_EQ(hero->GetTotalHeroAM(1), 40) << "all claimed: the last row's need";
}

// The argument is a table row id, not a floor: 107 is floor 7, below 9, and 110 is floor 10. An id
// without a row leaves the floor as it was.
TEST_F(HeroTestDataTest, AWonFloorOnlyRaisesTheClearedFloor) {
    Init(1, 9, 0);
    hero->UpdateLastFloor(107);
    EXPECT_EQ(hero->GetLastTower(1), 9);
    hero->UpdateLastFloor(110);
    EXPECT_EQ(hero->GetLastTower(1), 10);
    hero->UpdateLastFloor(999);
    EXPECT_EQ(hero->GetLastTower(1), 10);
}

TEST_F(HeroTestDataTest, SweepDropsMergePerItemAndSortByQuality) {
    std::vector<std::vector<std::pair<int32_t, int32_t>>> shown;
    Pad_HeroTestData::ShowSweepResults = [&](const std::vector<Pad_HeroTestData::SweepRun>& runs) {
        // The drops are copied out before the size check, because a failed ASSERT returns from
        // this lambda and not from the test.
        for (const auto& r : runs) shown.push_back(r.dropItems);
        ASSERT_EQ(runs.size(), 1u);
        EXPECT_EQ(runs[0].exp, 30);
        EXPECT_EQ(runs[0].gold, 7);
        EXPECT_EQ(runs[0].fanPaiItems, (std::vector<std::pair<int32_t, int32_t>>{{0, 0}})) << "kept with id 0";
    };
    Com::Message::S_SWEEP_HERO msg;
    msg.set_heroentercnt(4);
    auto* run = msg.add_herosweepinfo();
    run->set_money(7);
    run->set_exp(20);
    run->set_overexp(10);
    // Item 1001 comes twice in this list and 1003 comes here and in the next one, so merging is
    // tested both within a list and across the two: 3 + 4 = 7 and 1 + 5 = 6.
    for (auto [id, n] : {std::pair{1001, 3}, {1003, 1}, {1001, 4}}) {
        auto* d = run->add_insdroplist();
        d->set_itemid(id);
        d->set_num(n);
    }
    for (auto [id, n] : {std::pair{1002, 2}, {1003, 5}, {4040, 1}}) {
        auto* d = run->add_overitemarr();
        d->set_itemid(id);
        d->set_num(n);
    }
    Deliver<NetSocket::Handler::SSweepHeroHandler>(msg);
    // Shows that the hook ran; without this the checks inside it could be skipped unnoticed.
    ASSERT_EQ(shown.size(), 1u);
    // Quality 4, 2, 1, then the item without a row (quality 0).
    EXPECT_EQ(shown[0], (std::vector<std::pair<int32_t, int32_t>>{{1002, 2}, {1003, 6}, {1001, 7}, {4040, 1}}));
    EXPECT_EQ(hero->EnterCnt, 4);
    EXPECT_TRUE(hero->SaoDangDataList.empty());
    // Posts records just the ids in its kIds list, so a new expected id has to be added there too.
    EXPECT_EQ(posts.ids, (std::vector<uint16_t>{40178}));
}

TEST_F(HeroTestDataTest, RepliesOfUnknownTypesChangeNothingButStillRefreshThePanel) {
    Com::Message::S_GET_HERO_RANK rank;
    auto* r = rank.add_herorank();
    r->set_type(2);
    r->set_selffloor(1);
    // Type 9 has no rows in the tables, so its entry is dropped and the rank data keeps the one
    // for type 2.
    rank.add_herorank()->set_type(9);
    Deliver<NetSocket::Handler::SGetHeroRankHandler>(rank);
    ASSERT_EQ(hero->GetRankData().size(), 1u);
    EXPECT_EQ(hero->GetRankData(1), nullptr);
    Com::Message::S_GET_HERO_ACHIEVEMENT_AWD awd;
    awd.set_type(9);
    Deliver<NetSocket::Handler::SGetHeroAchivementAwdHandler>(awd);
    Com::Message::S_ENTER_HERO enter;
    enter.set_herobaseid(103);
    Deliver<NetSocket::Handler::SEnterHeroHandler>(enter);
    EXPECT_EQ(hero->CurHeroID, 103);
    EXPECT_EQ(posts.ids, (std::vector<uint16_t>{40173, 40179, 39052}));
}

// The frame as it goes out before the scramble: length (payload + 4), id, payload.
std::vector<uint8_t> Frame(const Sent& s) {
    std::vector<uint8_t> out(NetSocket::FrameFormat::kHeaderSize, 0);
    // The length counts the four id bytes but not itself, so an empty payload gives 4.
    NetSocket::FrameFormat::PutInt32BE(out.data(), int32_t(s.bytes.size()) + 4);
    NetSocket::FrameFormat::PutInt32BE(out.data() + 4, NetSocket::ClientHandler::GetMsgId(s.name));
    out.insert(out.end(), s.bytes.begin(), s.bytes.end());
    return out;
}

TEST_F(HeroTestDataTest, PetPlayRecordsTakeTheirTypeFromTheTypeListAndRankZeroIsEmpty) {
    // Drops the request that InitData sent in SetUp, so the indices below start at the first
    // sender call.
    sent.clear();
    Com::Message::PetPlayMsg rec;
    rec.set_type(99);  // not what goes out: the type list names the record's type
    for (auto [pet, pos] : {std::pair{501, 1}, {502, 2}}) {
        auto* e = rec.add_id();
        e->set_key(pet);
        e->set_value(pos);
    }
    const std::vector<int32_t> types{16};
    const std::vector<Com::Message::PetPlayMsg> ids{rec};
    CServicesJct::SendPetPlay(&types, 2, &ids);
    ASSERT_EQ(sent.size(), 1u);
    // The record's type goes out as 0x10, which is 16 from the list, not 99. Pet 501 is the varint
    // 0xF5 0x03, and the record's length of 16 is 2 bytes of type plus two entries of 7.
    EXPECT_EQ(sent[0].bytes, (std::vector<uint8_t>{0x08, 0x02, 0x12, 0x01, 0x10, 0x1A, 0x10, 0x08, 0x10, 0x12, 0x05, 0x08,
                                                   0xF5, 0x03, 0x10, 0x01, 0x12, 0x05, 0x08, 0xF6, 0x03, 0x10, 0x02}));
    // More records than types: only the typed ones go; without types, none.
    const std::vector<Com::Message::PetPlayMsg> two{rec, rec};
    CServicesJct::SendPetPlay(&types, 2, &two);
    Com::Message::C_PETPLAY got;
    ASSERT_TRUE(got.ParseFromArray(sent[1].bytes.data(), int(sent[1].bytes.size())));
    EXPECT_EQ(got.petplaylist_size(), 1);
    CServicesJct::SendPetPlay(nullptr, 2, &two);
    EXPECT_EQ(sent[2].bytes, (std::vector<uint8_t>{0x08, 0x02}));

    CServicesJct::SendGetHeroRank(0);
    // Rank type 0 adds no payload, so the frame is the eight header bytes: length 4, then the
    // message id 0x0CF8, high byte first.
    EXPECT_EQ(Frame(sent[3]), (std::vector<uint8_t>{0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x0C, 0xF8}));
}

}  // namespace
}  // namespace trialtest
