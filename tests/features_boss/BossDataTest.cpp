// The boss data object on small tables, fed as the server feeds it (through the handlers).
#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "common/CorvEventFrame/KrellBase.h"
#include "common/CorvEventFrame/MsgBase.h"
#include "common/CorvEventFrame/UIBase.h"
#include "common/DateTime.h"
#include "common/TimerManager.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_common_constant.h"
#include "config/tables/T_base_common_constant_ext.h"
#include "config/tables/T_base_instance.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_monster.h"
#include "config/tables/T_base_scene_monster.h"
#include "config/tables/T_base_world_boss.h"
#include "config/tables/T_base_zldt.h"
#include "config_tables/TableFixture.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "features/boss/BossLinks.h"
#include "features/boss/Pad_BossData.h"
#include "hotfix/FillSlot.h"
#include "features/guild/ClanData.h"
#include "items/BagItem.h"
#include "features/boss/CServicesAuction.h"
#include "net/ClientHandler.h"
#include "net/FrameFormat.h"
#include "net/MessageHandler.h"
#include "net/NetworkManager.h"
#include "protocol/proto/boss_auction.pb.h"
#include "protocol/proto/boss_hall.pb.h"
#include "protocol/proto/combat_drop.pb.h"
#include "protocol/proto/world_boss.pb.h"
#include "ui/PadDataManager.h"
#include "ui/UIToolTipManager.h"
#include "ui/utility/UIUtilityHost.h"

namespace {

using config_tables_test::Store;

// Feeds a message through the handler registry, as the receive path does.
void Feed(int id, const google::protobuf::Message& msg) {
    // The handler is given a span over these bytes, not the string itself, so the local has to
    // live until the action has run.
    const std::string bytes = msg.SerializeAsString();
    auto h = NetSocket::MessageHandler::Handler(
        std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), id);
    // A fatal assertion leaves only the function it stands in. An id without a handler is
    // therefore recorded as a failure, but the test that called Feed carries on with its next
    // statement.
    ASSERT_TRUE(h) << id;
    h->action();
}

// Listens for a fixed set of event ids as long as it lives and keeps them in the order they
// arrive, repeats included. Tests compare the whole list, so an extra or missing event or a
// changed order fails. Events sent before it is built are not seen, which some tests use to leave
// out their preparation.
class Recorder : public CorvEventFrame::KrellBase {
public:
    // The body registers with ids_, not with the parameter, which has been moved from by then.
    explicit Recorder(std::vector<uint16_t> ids) : ids_(std::move(ids)) { CorvEventFrame::UIBase::RegistSelf(this, ids_); }
    // Leaves with the same id list it registered with, so the event registry does not go on
    // pointing at a destroyed recorder when a test ends.
    ~Recorder() override { CorvEventFrame::UIBase::UnRegistSelf(this, ids_); }
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override { posted.push_back(msg.msgId); }
    std::vector<uint16_t> posted;

private:
    std::vector<uint16_t> ids_;
};

// Scene monsters of every boss kind: world 1102, personal 1150, wild 1201 (map 1201), underground
// 1401 (map 1004), Shenji floor 3 (boss 1501, saintess 1502, kinds 6 and 21, a type-5 row left out),
// Fuyin floor 4 (bosses 1601 and 1602, two collect rows), a hunter boss twice and a show type 9.
constexpr const char* kSceneMonsters =
    "SCENE_MONSTER_ID,MONSTER_ID,SCENE_TYPE,SCENE_ID,TYPE,RELIVE_TIME,MONSTER_TYPE,BOSS_SHOW_TYPE,REFRESH_TIME\n"
    "1102,50,0,1,0,0,10,1,\"12,0\"\n"
    "1150,50,0,2,0,5500,10,2,\n"
    "1201,50,0,1201,0,0,10,3,\"12,0;20,0\"\n"
    "1401,50,1,1004,0,60000,10,4,\n"
    "1402,50,0,1004,0,60000,10,4,\n"
    "1501,50,0,3,0,0,8,5,\"12,0\"\n"
    "1502,50,0,3,4,0,8,5,\n"
    "1503,50,0,3,0,0,6,5,\n"
    "1504,50,0,3,0,0,21,5,\n"
    "1505,50,0,3,0,0,5,5,\n"
    "1601,50,3,4,0,60000,10,6,\n"
    "1602,50,3,4,0,60000,10,6,\n"
    "1603,50,3,4,0,0,21,6,\"10,0;20,0\"\n"
    "1604,50,3,4,0,0,21,6,\"8,0\"\n"
    "1701,50,0,9,0,0,10,10,\n"
    "1702,50,0,9,0,0,10,9,\n";

// Small tables, a settable server clock and boss links that answer from the fixture's own fields.
// The link functions read role and used at the time of the call, so a test changes what the data
// object sees by assigning a field, with no need to install the links again.
class BossData : public ::testing::Test {
protected:
    void SetUp() override {
        LoadConfigManager::ResetTables();
        PadDataManager::DisposAll();
        // With a zero offset, device wall time and the server's scale are the same, which SetNow
        // relies on when it passes wall milliseconds as server time.
        rt.clock().SetTimeZoneOffsetSeconds(0);
        SetNow(2026, 1, 5, 10, 20, 0);  // a Monday
        Store<T_base_scene_monster>("SceneMonsterContainer", kSceneMonsters);
        Store<T_base_monster>("MonsterContainer", "MONSTER_ID,LEVEL\n50,50\n");
        // Floor 3 has TYPE 13, a kill limit of 2 and two entries; floor 4 has TYPE 12 and one
        // entry. The Shenji tests use the first and the Fuyin tests the second.
        Store<T_base_zldt>("ZldtContainer", "ZLDT_ID,TYPE,KILL_MONS_NUM,TIMES\n3,13,2,2\n4,12,0,1\n");
        Store<T_base_item>("ItemContainer", "ITEM_ID,QUALITY\n1,1\n2,2\n3,3\n");
        // FuyinCollectWindows expects an open collect window to end this many seconds after its
        // refresh point.
        Store<T_base_common_constant>("CommonConstantContainer", "KEY,VALUE\n2459,1800\n");
        BossLinks::links() = BossLinks{};
        // Returns a copy of role as it stands at each call. It captures the fixture, as the next
        // link does, so neither may outlive the test; TearDown replaces the links for that reason.
        BossLinks::links().role = [this] { return role; };
        // Gives the same used count whatever type is asked for, so one value of used applies to
        // both the Shenji and the Fuyin floor. The types are noted so that a test can check which
        // ones were asked.
        BossLinks::links().GetTimesToType = [this](int32_t type) {
            asked.push_back(type);
            return used;
        };
        // Comes after the tables are stored because it files their rows into lists. A test that
        // stores another scene monster table has to call it again before it looks at the lists.
        data().InitBossData();
    }
    void TearDown() override { BossLinks::links() = BossLinks{}; }
    static Pad_BossData& data() { return Pad_BossData::Instance(); }
    // Moves the server clock to a civil time. This is right only with a zone offset of zero; a
    // test with another offset has to work out the UTC milliseconds itself, as
    // FuyinCollectMomentsAreServerSecondsAtUtc8 does.
    void SetNow(int y, int mo, int d, int h, int mi, int s) {
        now = *common::DateTime::FromCivil(y, mo, d, h, mi, s);
        TimerManager::Main().SetServerTime(now.WallMillis());
    }
    // Keeps the order of the rows, so comparing the result checks the filing order as well as
    // which rows are there.
    static std::vector<int32_t> Ids(const Pad_BossData::RowList& rows) {
        std::vector<int32_t> ids;
        for (const auto* r : rows) ids.push_back(r->SCENE_MONSTER_ID);
        return ids;
    }

    // As the first member it is constructed before the other fields and destroyed after them.
    engine::testing::RuntimeFixture rt;
    common::DateTime now;
    BossRoleFacts role;
    int32_t used = 0;
    // Grows through the whole test and is not cleared between cases.
    std::vector<int32_t> asked;
};

// SetUp has disposed of the data objects and then built this one again through Instance, so the
// lookup by name has to give the same address as the new instance.
TEST_F(BossData, IsTheRegisteredDataObject) {
    EXPECT_EQ(PadDataManager::Get("_bossData"), &data());
    EXPECT_EQ(data().PadName, "Pad_Boss");
    EXPECT_EQ(data().PadMemu, "boss");
}

// Show types 1 to 6 go to the world, personal, wild, underground, Shenji and Fuyin lists and 10 to
// the hunter bosses. A row can be in a show type's flat list and still be missing from its per-map
// index, as 1402 is.
TEST_F(BossData, FilesRowsByShowType) {
    Pad_BossData& d = data();
    EXPECT_EQ(Ids(d.WorldBoss), std::vector<int32_t>{1102});
    EXPECT_EQ(Ids(d.PersonalBoss), std::vector<int32_t>{1150});
    EXPECT_EQ(Ids(d.WildBoss), std::vector<int32_t>{1201});
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments;
    // the lists with one element above do without them.
    EXPECT_EQ(Ids(d.DigongBoss), (std::vector<int32_t>{1401, 1402}));
    ASSERT_EQ(d.DigongBossMapIds.size(), 1u) << "only SCENE_TYPE 1 rows make an underground map";
    EXPECT_EQ(Ids(d.DigongBossMapIds.At(1004)), std::vector<int32_t>{1401});
    // Of floor 3's five rows, 1501 passes as a boss with TYPE 0 and MONSTER_TYPE 8. Row 1502 has
    // the same MONSTER_TYPE but TYPE 4, which makes it a saintess.
    EXPECT_EQ(Ids(d.ShenjiBossMapIds.At(3)), std::vector<int32_t>{1501}) << "type-5 monsters and kinds are no bosses";
    // The inner key comes from two columns: 4 is the TYPE of row 1502, while 6 and 21 are the
    // MONSTER_TYPE of rows 1503 and 1504. Row 1505, with MONSTER_TYPE 5, gets no key and is filed
    // nowhere on the floor.
    EXPECT_EQ(Ids(d.ShenjiMonsterMapIds.At(3).At(4)), std::vector<int32_t>{1502});
    EXPECT_EQ(Ids(d.ShenjiMonsterMapIds.At(3).At(6)), std::vector<int32_t>{1503});
    EXPECT_EQ(Ids(d.ShenjiMonsterMapIds.At(3).At(21)), std::vector<int32_t>{1504});
    EXPECT_EQ(Ids(d.FuyinBossData.At(4)), (std::vector<int32_t>{1601, 1602}));
    EXPECT_EQ(d._fuyinCollectMon.at(4)->SCENE_MONSTER_ID, 1603) << "the first collect row of a floor wins";
    // Row 1701 has show type 10. Row 1702 is like it except for show type 9, and is not taken.
    EXPECT_EQ(d.HunterBoss.size(), 1u);
    EXPECT_NE(d.HunterBoss.Find(1701), nullptr);
    // Rebuilding does not double anything.
    d.InitBossData();
    EXPECT_EQ(Ids(d.DigongBoss), (std::vector<int32_t>{1401, 1402}));
}

// Each show type's filing is a patchable step of the list building: a fix in the Shenji step
// takes every show-type-5 row, the other kinds are filed as before; the kind step is reached
// from the Shenji step.
TEST_F(BossData, AFixReplacesOneFilingStep) {
    Pad_BossData& d = data();
    const std::string shenji = "__Pad_BossData__GetShenjiBossMapIds_T_base_scene_monster_Void__Delegate";
    const std::string kind = "__Pad_BossData__AddShenjiMonsterMapId_T_base_scene_monster_Int32_Void__Delegate";
    std::vector<int32_t> rows;
    // The slot function stands in for the built-in step and files nothing itself, so the rows it
    // is handed show what the list building passes on. The result is asserted because with an
    // unfilled slot the checks below would be about the built-in step.
    ASSERT_TRUE((hotfix::FillSlot<void(void*, const T_base_scene_monster&)>(
        shenji, [&](void* self, const T_base_scene_monster& row) {
            EXPECT_EQ(self, &d);
            rows.push_back(row.SCENE_MONSTER_ID);
        })));
    d.InitBossData();
    // Cleared straight after the rebuild, so that the next one runs the built-in Shenji step
    // again, through which the kind step is reached. The function also refers to locals of this
    // test and must not stay installed after it.
    hotfix::ClearSlot(shenji);
    EXPECT_EQ(rows, (std::vector<int32_t>{1501, 1502, 1503, 1504, 1505})) << "every show-type-5 row, in table order";
    EXPECT_TRUE(d.ShenjiBossMapIds.Keys().empty());
    EXPECT_EQ(Ids(d.FuyinBossData.At(4)), (std::vector<int32_t>{1601, 1602}));
    std::vector<std::pair<int32_t, int32_t>> kinds;
    ASSERT_TRUE((hotfix::FillSlot<void(void*, const T_base_scene_monster&, int32_t)>(
        kind, [&](void*, const T_base_scene_monster& row, int32_t key) { kinds.emplace_back(row.SCENE_MONSTER_ID, key); })));
    d.InitBossData();
    hotfix::ClearSlot(kind);
    // The key is worked out before the kind step is called: 4 from TYPE for 1502, 6 and 21 from
    // MONSTER_TYPE for the others. Boss 1501 and the type-5 row 1505 never reach this step.
    EXPECT_EQ(kinds, (std::vector<std::pair<int32_t, int32_t>>{{1502, 4}, {1503, 6}, {1504, 21}}));
    EXPECT_EQ(Ids(d.ShenjiBossMapIds.At(3)), std::vector<int32_t>{1501});
    // Rebuilds with both slots empty, so the lists are left as the built-in steps make them.
    d.InitBossData();
}

// The floors and underground maps come in the table's order, not by id.
TEST_F(BossData, KeepsFloorsAndUndergroundMapsInTableOrder) {
    // The rows are arranged so that table order and id order differ: map 1009 comes before 1004,
    // floor 7 before 3 and floor 12 before 5. A container sorted by key would fail here. Rows 2003
    // and 2103 return to an earlier map or floor and must not move or repeat it.
    Store<T_base_scene_monster>("SceneMonsterContainer",
                                "SCENE_MONSTER_ID,MONSTER_ID,SCENE_TYPE,SCENE_ID,TYPE,MONSTER_TYPE,BOSS_SHOW_TYPE\n"
                                "2001,50,1,1009,0,10,4\n2002,50,1,1004,0,10,4\n2003,50,1,1009,0,10,4\n"
                                "2101,50,0,7,0,8,5\n2102,50,0,3,0,8,5\n2103,50,0,7,0,6,5\n2104,50,0,3,0,21,5\n"
                                "2105,50,0,3,0,6,5\n2201,50,0,12,0,10,7\n2202,50,0,5,0,10,7\n");
    Pad_BossData& d = data();
    d.InitBossData();
    EXPECT_EQ(d.DigongBossMapIds.Keys(), (std::vector<int32_t>{1009, 1004}));
    EXPECT_EQ(Ids(d.DigongBossMapIds.At(1009)), (std::vector<int32_t>{2001, 2003}));
    EXPECT_EQ(d.ShenjiBossMapIds.Keys(), (std::vector<int32_t>{7, 3}));
    EXPECT_EQ(d.ShenjiMonsterMapIds.Keys(), (std::vector<int32_t>{7, 3}));
    // On floor 3 the kind-21 row 2104 stands before the kind-6 row 2105, so 21 comes first
    // although it is the larger key.
    EXPECT_EQ(d.ShenjiMonsterMapIds.At(3).Keys(), (std::vector<int32_t>{21, 6})) << "kinds as they first appear";
    EXPECT_EQ(d.MountDigongBoss.Keys(), (std::vector<int32_t>{12, 5}));
}

// The Fuyin floors come in the order they first appear in the table, each with its bosses in
// table order; a rebuild keeps it.
TEST_F(BossData, KeepsFuyinFloorsInTableOrder) {
    // Floor 5 appears first and again after floor 4, so 2612 has to join the existing floor 5.
    // Scene 21 has nothing but a collect row of MONSTER_TYPE 21, which gives it no entry among the
    // boss floors.
    Store<T_base_scene_monster>("SceneMonsterContainer",
                                "SCENE_MONSTER_ID,MONSTER_ID,SCENE_TYPE,SCENE_ID,TYPE,MONSTER_TYPE,BOSS_SHOW_TYPE\n"
                                "2611,50,3,5,0,10,6\n2601,50,3,4,0,10,6\n2621,50,3,21,0,21,6\n2612,50,3,5,0,10,6\n"
                                "2631,50,3,2,0,10,6\n");
    Pad_BossData& d = data();
    // The second pass builds over lists that are already filled, so floors left from the first
    // would show up as repeats or in another order.
    for (int pass = 0; pass < 2; ++pass) {
        d.InitBossData();
        EXPECT_EQ(d.FuyinBossData.Keys(), (std::vector<int32_t>{5, 4, 2})) << "a collect row makes no floor; pass " << pass;
        EXPECT_EQ(Ids(d.FuyinBossData.At(5)), (std::vector<int32_t>{2611, 2612}));
    }
}

// The bosses the server reports stay in the order it first reported each one: a later report
// of a known boss updates it in its place, a new one goes last.
TEST_F(BossData, BossCachesKeepTheOrderOfTheFirstReport) {
    Pad_BossData& d = data();
    Com::Message::S_REQ_WORLD_BOSS_DATA world;
    world.set_mapid(1004);
    for (int32_t id : {1402, 1401}) world.add_bossmsg()->set_mapmonsterid(id);
    Feed(3261, world);
    // Clears the bosses but keeps map id 1004, so the second report goes to the same map. It
    // leaves out 1402, which has to keep its first place, and names the new 1403 before the known
    // 1401.
    world.clear_bossmsg();
    for (int32_t id : {1403, 1401}) {
        auto* b = world.add_bossmsg();
        b->set_mapmonsterid(id);
        b->set_revialtime(77);
    }
    Feed(3261, world);
    EXPECT_EQ(d.CacheDigongBossInfo.at(1004).Keys(), (std::vector<int32_t>{1402, 1401, 1403}));
    EXPECT_EQ(d.CacheDigongBossInfo.at(1004).At(1401).revialtime(), 77);
    ASSERT_NE(d.FindDigongBoss(1004, 1403), nullptr);
    EXPECT_EQ(d.FindDigongBoss(1004, 1403)->revialtime(), 77);
    EXPECT_EQ(d.FindDigongBoss(1004, 1404), nullptr);
    EXPECT_EQ(d.FindDigongBoss(1005, 1401), nullptr) << "a map never reported";

    Com::Message::S_ENTER_ZLDT enter;
    enter.set_zldtid(3);
    for (int32_t id : {1504, 1601, 1501, 1102}) enter.add_bossmsg()->set_bossid(id);
    Feed(3253, enter);
    Com::Message::S_SYN_ZLDT_BOSS_DATA sync;
    sync.set_zldtid(3);
    // One message object is used for both reports; setting both fields each time leaves nothing
    // over from the first. 1501 is known from the entry and gets dead time 9 in its place, while
    // 1503 is new and goes to the end.
    for (auto [id, dead] : {std::pair{1501, 9}, {1503, 0}}) {
        sync.mutable_bossmsg()->set_bossid(id);
        sync.mutable_bossmsg()->set_deadtime(dead);
        Feed(3346, sync);
    }
    // The entry files hall 3's own bosses in their reported order (1601 and 1102 are of other
    // scenes); a later boss comes after them.
    EXPECT_EQ(d.CacheShenjiBossInfo.at(3).Keys(), (std::vector<int32_t>{1504, 1501, 1503}));
    EXPECT_EQ(d.CacheShenjiBossInfo.at(3).At(1501).deadtime(), 9);
}

// Rank rewards are the guild's reward records made into pooled items; a bound's older item goes
// back to the pool when a group replaces it.
TEST_F(BossData, RankRewardsByBound) {
    // InitBossData with an id takes the reward row of the role's current map, so with map 1 the
    // row of boss 9, which belongs to map 2, is out of reach.
    role.map_id = 1;
    // Both "|" and ";" separate groups, and the groups go to bounds 1, 3, 5 and 10 in turn. For
    // boss 7 that gives item 1 ×1, item 2 ×2, item 3 ×3 and item 1 ×4; the fifth group, item 2 ×5,
    // finds no bound left. The third field of a group is the number of items.
    Store<T_base_world_boss>("WorldBossContainer",
                             "MAP_ID,MAP_MONSTER_ID,RANK_REWARD\n"
                             "1,7,\"1,1,1|1,2,2;1,3,3;1,1,4;1,2,5\"\n"
                             "1,8,\"1,3,30|1,2,20;1,1,10\"\n"
                             "2,9,\"1,1,1\"\n"
                             // The first record's item id does not read.
                             "1,11,\"1,x,5;1,1002,2\"\n");
    std::vector<std::pair<std::vector<std::string>, bool>> made;
    const auto savedGetBagItem = UIUtilityHost::GetBagItem;
    // Notes the arguments and passes them on to the guild's function, so the items are real and
    // come from the pool. It writes to a local of this test, which is why the saved function is
    // put back at the end.
    UIUtilityHost::GetBagItem = [&made](const std::vector<std::string>& f, bool needsex) {
        made.emplace_back(f, needsex);
        return ClanData::GetBagItem(f, needsex);
    };
    // Starts from an empty pool, so that the address compared below can only be that of an item
    // released in this test.
    BagItemEntity::ClearPool();
    Pad_BossData& d = data();
    // Gives (-1, -1) both when a bound has no entry and when its entry holds no item.
    const auto reward = [&d](int32_t bound) {
        const auto it = d.BossReward.find(bound);
        return it == d.BossReward.end() || !it->second ? std::make_pair(-1, int64_t(-1))
                                                       : std::make_pair(it->second->ItemId, int64_t(it->second->Num));
    };
    d.InitBossData(7);
    ASSERT_NE(d.Boss, nullptr);
    EXPECT_EQ(d.BossReward.size(), 4u) << "a fifth group has no bound and is skipped";
    EXPECT_EQ(reward(10), std::make_pair(1, int64_t(4)));
    ASSERT_EQ(made.size(), 4u);
    EXPECT_EQ(made[1].first, (std::vector<std::string>{"1", "2", "2"})) << "the group split on \",\"";
    EXPECT_FALSE(made[1].second) << "needsex false";
    const BagItem* oldBound1 = d.BossReward.at(1).get();  // not held here, so the pool may hand it out again
    d.InitBossData(8);
    EXPECT_EQ(d.CurBossID, 8);
    EXPECT_EQ(d.BossReward.at(5).get(), oldBound1) << "bound 1's item 1 went back to the pool and serves bound 5's item 1";
    EXPECT_EQ(reward(1), std::make_pair(3, int64_t(30)));
    EXPECT_EQ(reward(3), std::make_pair(2, int64_t(20)));
    EXPECT_EQ(reward(5), std::make_pair(1, int64_t(10)));
    // Boss 8 has three groups, for bounds 1, 3 and 5. InitBossData replaces just the bounds it has
    // a group for and does not empty the map first.
    EXPECT_EQ(reward(10), std::make_pair(1, int64_t(4))) << "an older bound-10 reward stays";
    d.InitBossData(11);
    EXPECT_EQ(reward(1), std::make_pair(-1, int64_t(-1))) << "a record that makes no item leaves its bound empty";
    EXPECT_EQ(reward(3), std::make_pair(1002, int64_t(2))) << "the item id is the record's second field";
    d.InitBossData(8);
    const T_base_world_boss* before = d.Boss;
    d.InitBossData(9);  // another map's boss
    // The id is stored even when no row matches the current map, while Boss keeps pointing at the
    // last row found. After this call the two speak of different bosses.
    EXPECT_EQ(d.Boss, before);
    EXPECT_EQ(d.CurBossID, 9);
    UIUtilityHost::GetBagItem = savedGetBagItem;
}

TEST_F(BossData, LastKillHasTenRowsAndDropsByQuality) {
    Recorder rec({Pad_BossData::kShowHistoryKillPanel, Pad_BossData::kShowHistoryKillPanelDigong});
    Com::Message::S_KILL_BOSS_PLAYERS msg;
    msg.set_playername("killer");
    // Item 99 compares equal to every other item, so the comparison is not a strict weak ordering
    // and the outcome depends on which pairs the sort compares. Comparing neighbours alone would
    // leave 1, 99, 3, 2 as it is, since 1 and 99 tie, 99 and 3 tie, and 3 already stands before 2.
    // Changing the sort method can therefore change the order expected here.
    for (int key : {1, 99, 3, 2}) {
        auto* drop = msg.add_dropreward();
        drop->set_key(key);
        drop->set_value(1);
    }
    for (int r = 1; r <= 3; ++r) {
        auto* rank = msg.add_worldbossdmgrank();
        rank->set_rank(r);
        rank->set_playername("p" + std::to_string(r));
        for (int key : {2, 3}) rank->add_iteminfo()->set_key(key);
    }
    Feed(3533, msg);
    Pad_BossData& d = data();
    std::vector<int32_t> drops;
    for (const auto& i : d.DropReward) drops.push_back(i.key());
    EXPECT_EQ(drops, (std::vector<int32_t>{3, 99, 2, 1})) << "best quality first; the unknown item keeps its place";
    ASSERT_EQ(d.WorldBossDmgRankInfo.size(), 10u);
    EXPECT_EQ(d.WorldBossDmgRankInfo[2].playername(), "p3");
    // Three ranks were reported; the rows up to ten are filled in with their position plus one as
    // rank and an empty name.
    EXPECT_EQ(d.WorldBossDmgRankInfo[3].rank(), 4);
    EXPECT_EQ(d.WorldBossDmgRankInfo[9].rank(), 10);
    EXPECT_TRUE(d.WorldBossDmgRankInfo[9].playername().empty());
    // The rewards are keyed by row index, from 0, and sorted as the drops are: rank 1 was sent
    // items 2 and 3, and 3 comes first. A filled-in row has an entry too, with an empty list.
    EXPECT_EQ(d.WorldBossDmgRankReward.at(0).front().key(), 3);
    EXPECT_TRUE(d.WorldBossDmgRankReward.at(5).empty());
    EXPECT_EQ(d.KillBossPlayerName, "killer");
    EXPECT_EQ(rec.posted, (std::vector<uint16_t>{Pad_BossData::kShowHistoryKillPanel, Pad_BossData::kShowHistoryKillPanelDigong}));
}

// Items 1..3 have qualities 1..3; 99 is not in the item table.
TEST_F(BossData, DropOrderComparesUnknownAndMissingItemsEqual) {
    const auto item = [](int32_t key) {
        Com::Message::IntIntMapMsg m;
        m.set_key(key);
        return m;
    };
    struct Case {
        int32_t a, b;  // 0: no entry
        int want;      // sign of the comparison
    } cases[] = {{3, 1, -1}, {1, 3, 1}, {2, 2, 0}, {99, 3, 0}, {3, 99, 0}, {0, 3, 0}, {3, 0, 0}};
    for (const Case& c : cases) {
        const auto a = item(c.a), b = item(c.b);
        const int32_t got = Pad_BossData::SortDropItem(c.a ? &a : nullptr, c.b ? &b : nullptr);
        // Compares the sign alone, so the size of the returned number is left open. A negative
        // result puts the first item in front, as with quality 3 against quality 1.
        EXPECT_EQ((got > 0) - (got < 0), c.want) << c.a << " vs " << c.b;
    }
}

TEST_F(BossData, TowerEntriesLeftByVip) {
    // Entries left are the floor's TIMES plus the VIP extra less those used, and not below zero.
    // For Shenji the extra is the value of row 103 at the VIP level's position: VIP 3 with "1,1,2"
    // and one used gives 2 + 2 - 1 = 3. For Fuyin, VIP 10 adds one and VIP 14 two to the single
    // entry: 1 + 2 - 0 = 3.
    struct Case {
        const char* what;
        const char* ext;  // constant row 103, or null for none
        int vip, used, shenji, fuyin;
    } cases[] = {
        {"no VIP", "1,1,2", 0, 1, 1, 0},
        {"VIP 3 adds the third value", "1,1,2", 3, 1, 3, 0},
        {"VIP 4 has no fourth value", "1,1,2", 4, 1, 1, 0},
        {"VIP without row 103 has no Shenji entries, even with TIMES 2", nullptr, 3, 0, 0, 1},
        {"no VIP without row 103 keeps the floor's TIMES", nullptr, 0, 0, 2, 1},
        {"Fuyin VIP 9", "1", 9, 0, 2, 1},
        {"Fuyin VIP 10", "1", 10, 0, 2, 2},
        {"Fuyin VIP 14", "1", 14, 0, 2, 3},
        {"more used than available", "1,1,2", 0, 5, 0, 0},
        {"a negative count reads as none used", "1,1,2", 0, -1, 2, 1},
    };
    for (const Case& c : cases) {
        // All tables are dropped for each case, because row 103 of an earlier case must not be
        // there when ext is null. The floor table has to be stored again along with it.
        LoadConfigManager::ResetTables();
        Store<T_base_zldt>("ZldtContainer", "ZLDT_ID,TYPE,KILL_MONS_NUM,TIMES\n3,13,2,2\n4,12,0,1\n");
        if (c.ext) Store<T_base_common_constant_ext>("CommonConstantExtContainer", std::string("KEY,VALUE\n103,\"") + c.ext + "\"\n");
        role.viplvl = c.vip;
        used = c.used;
        EXPECT_EQ(data().GetShenjiLeftEnterTimes(3), c.shenji) << c.what;
        EXPECT_EQ(data().GetFuyinLeftEnterTimes(4), c.fuyin) << c.what;
    }
    EXPECT_EQ(data().GetShenjiLeftEnterTimes(77), 0) << "no floor row";
    // The used count is asked for by the floor's TYPE, 13 for floor 3 and 12 for floor 4, not by
    // the floor id.
    EXPECT_NE(std::find(asked.begin(), asked.end(), 13), asked.end());
    EXPECT_NE(std::find(asked.begin(), asked.end(), 12), asked.end());
}

TEST_F(BossData, ShenjiFloorDataAndSaintesses) {
    Recorder rec({Pad_BossData::kRefreshShenjiBossList, Pad_BossData::kUpdateShenjiBossBattle});
    Com::Message::S_REQ_ZLDT_DATA other;
    other.set_type(12);
    other.add_bossmsg()->set_bossid(1501);
    Feed(3251, other);
    EXPECT_TRUE(data().CacheShenjiBossInfo.empty()) << "type 12 changes nothing";
    EXPECT_TRUE(rec.posted.empty());

    Com::Message::S_REQ_ZLDT_DATA msg;
    msg.set_type(13);
    // 1501 is dead, the saintess 1502 is reported alive twice, and 9999 is in no table.
    for (auto [id, dead] : {std::pair{1501, 5}, {1502, 0}, {1502, 0}, {9999, 0}}) {
        auto* b = msg.add_bossmsg();
        b->set_bossid(id);
        b->set_deadtime(dead);
    }
    // This count is the one returned for kind 6. The number for kind 4 follows from the saintess
    // reports instead, and kind 21 stays at 0.
    auto* left = msg.add_zldtmonstermsg();
    left->set_zldtid(3);
    left->set_monsternum(3);
    Feed(3251, msg);
    Pad_BossData& d = data();
    EXPECT_EQ(d.GetShenjiTempMonsterLeftNum(3, 4), 1) << "a second alive report counts once";
    EXPECT_EQ(d.GetShenjiTempMonsterLeftNum(3, 6), 3);
    EXPECT_EQ(d.GetShenjiTempMonsterLeftNum(3, 21), 0);
    EXPECT_EQ(d.CacheShenjiBossInfo.at(3).At(1501).deadtime(), 5);
    EXPECT_EQ(d.GetShenjiTempMonster(3, 21)->SCENE_MONSTER_ID, 1504);
    EXPECT_EQ(d.GetShenjiTempMonster(3, 7), nullptr);
    EXPECT_EQ(rec.posted, (std::vector<uint16_t>{Pad_BossData::kUpdateShenjiBossBattle, Pad_BossData::kRefreshShenjiBossList}));

    // The death report counts the saintess down from 1 to 0. Any dead time other than 0 means
    // dead, even one that lies far in the past.
    Com::Message::S_SYN_ZLDT_BOSS_DATA dead;
    dead.set_zldtid(3);
    dead.mutable_bossmsg()->set_bossid(1502);
    dead.mutable_bossmsg()->set_deadtime(1);
    Feed(3346, dead);
    EXPECT_EQ(d.GetShenjiTempMonsterLeftNum(3, 4), 0) << "dead time 1 is dead";

    Com::Message::S_ENTER_ZLDT enter;
    enter.set_zldtid(3);
    Feed(3253, enter);
    EXPECT_EQ(d.CurrentZldtId(), 3);
}

TEST_F(BossData, ShenjiKillLimitAndFuyinEntry) {
    Pad_BossData& d = data();
    // The limit is read from the row of the current floor: floor 3 allows 2 kills, so the check is
    // false at 1 and true at 2.
    d.SetCurrentZldtId(3);
    role.DigongKillCount = 1;
    EXPECT_FALSE(d.ShowShenjiBossLimit());
    role.DigongKillCount = 2;
    EXPECT_TRUE(d.ShowShenjiBossLimit()) << "the count reached KILL_MONS_NUM";

    int entered = 0;
    BossLinks::links().EnterFuyinCopy = [&] { ++entered; };
    Com::Message::S_ENTER_ZLDT enter;
    // Floor 4 has TYPE 12, so this entry takes the Fuyin path through the same handler that took
    // floor 3 as a Shenji floor: it sets the Fuyin map id and calls EnterFuyinCopy once.
    enter.set_zldtid(4);
    auto* reported = enter.add_bossmsg();
    reported->set_bossid(1602);
    reported->set_deadtime(int32_t(TimerManager::Main().GetServerSeconds()) - 5);
    Feed(3253, enter);
    EXPECT_EQ(d.CurFuyinMapID, 4);
    EXPECT_EQ(entered, 1);
    // The hall's death times are kept with the entry, before any guide panel is up.
    EXPECT_EQ(d.GetBossDieTime(1602), TimerManager::Main().GetServerSeconds() - 5);
    // The message is given no time, so the handler records the current server second as the time
    // of death.
    Com::Message::S_SYN_BOSS_DEAD die;
    die.set_scenemonsterid(1601);
    d.HandleFuyinBossDie(die);
    EXPECT_EQ(d.GetBossDieTime(1601), TimerManager::Main().GetServerSeconds());
    EXPECT_TRUE(d.IsBossDead(1601));
    die.set_scenemonsterid(1102);  // not a Fuyin floor boss
    d.HandleFuyinBossDie(die);
    // For a boss with nothing recorded the time is 0, not an error.
    EXPECT_EQ(d.GetBossDieTime(1102), 0);
}

// Entering Shenji floor 3 stores only the floor's own reported bosses: an unknown id and the
// bosses of other scenes (floor 4, world boss 1102) are skipped.
TEST_F(BossData, ShenjiEntryFilesOnlyTheEnteredFloorsBosses) {
    Com::Message::S_ENTER_ZLDT enter;
    enter.set_zldtid(3);
    for (int32_t id : {1501, 1601, 9999, 1102, 1502, 1503}) enter.add_bossmsg()->set_bossid(id);
    Feed(3253, enter);
    Pad_BossData& d = data();
    ASSERT_TRUE(d.CacheShenjiBossInfo.count(3));
    std::vector<int32_t> kept;
    for (const auto& [id, boss] : d.CacheShenjiBossInfo.at(3)) kept.push_back(id);
    // Sorted because this test is about which bosses are kept; their order is checked in
    // BossCachesKeepTheOrderOfTheFirstReport.
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<int32_t>{1501, 1503}))
        << "the unknown 9999, the saintess and the bosses of other scenes are not stored";
    EXPECT_FALSE(d.CacheShenjiBossInfo.count(4)) << "nor filed under their own floor";
    EXPECT_EQ(d.GetShenjiTempMonsterLeftNum(3, 4), 1) << "the floor's living saintess counts";
}

// The windows start at 10:00 and 20:00, from row 1603, and last 1800 seconds. At 10:20 the first
// is open and the moment is its end. At 10:30 it has just closed, so the end does not belong to
// the window and the moment is 20:00. At 21:00 it is 10:00 of the next day, and at 9:00, before
// the first start, the result is -1.
TEST_F(BossData, FuyinCollectWindows) {
    const auto ts = [](int d, int h, int m) { return int32_t(common::DateTime::FromCivil(2026, 1, d, h, m, 0)->WallMillis() / 1000); };
    struct Case {
        int h, m;
        int32_t want;
        bool inact;
    } cases[] = {
        {10, 20, ts(5, 10, 0) + 1800, true},
        {10, 30, ts(5, 20, 0), false},
        {21, 0, ts(6, 10, 0), false},
        {9, 0, -1, false},
    };
    for (const Case& c : cases) {
        SetNow(2026, 1, 5, c.h, c.m, 0);
        // Starts as the opposite of the expected value, so a call that left the flag unwritten
        // would fail.
        bool inact = !c.inact;
        EXPECT_EQ(data().GetNextTimePoint(4, inact), c.want) << c.h << ":" << c.m;
        EXPECT_EQ(inact, c.inact) << c.h << ":" << c.m;
    }
    bool inact = true;
    EXPECT_EQ(data().GetNextTimePoint(3, inact), -1) << "no collect monster";
    EXPECT_FALSE(inact);
}

TEST_F(BossData, FuyinCollectMomentsAreServerSecondsAtUtc8) {
    // The refresh points are device wall times; the moment is on the server clock's scale, so
    // the page's count-down (moment minus server seconds) is the same in every zone.
    rt.clock().SetTimeZoneOffsetSeconds(8 * 3600);
    struct Case {
        int h, m;          // device wall time at UTC+8
        int32_t left;      // seconds to the moment
        bool inact;
    } cases[] = {
        {10, 20, 10 * 60, true},
        {10, 30, 9 * 3600 + 30 * 60, false},
        {21, 0, 13 * 3600, false},
    };
    for (const Case& c : cases) {
        // The case gives device time at UTC+8, and the server clock needs UTC, so eight hours are
        // taken off: 10:20 on the device is 02:20 for the server.
        const int64_t utc = common::DateTime::FromCivil(2026, 1, 5, c.h, c.m, 0)->WallMillis() - 8 * 3600 * 1000LL;
        TimerManager::Main().SetServerTime(utc);
        bool inact = !c.inact;
        const int32_t moment = data().GetNextTimePoint(4, inact);
        EXPECT_EQ(moment - TimerManager::Main().GetServerSeconds(), c.left) << c.h << ":" << c.m;
        EXPECT_EQ(inact, c.inact) << c.h << ":" << c.m;
    }
}

// A boss with REFRESH_TIME counts from now to its next point of the day: 1201 died at 11:30, but
// at 13:30 the count runs to 20:00, which is 6.5 hours or 23400 seconds. A boss with RELIVE_TIME
// counts from its death: 5500 ms gives 5 whole seconds, less the 3 that have passed, so 2. The
// saintess 1502 and the unknown 424242 are skipped, which leaves two death times.
TEST_F(BossData, DeathTimesAndRevive) {
    Recorder rec({Pad_BossData::kInitData, Pad_BossData::kUpdateRefreshTime});
    SetNow(2026, 1, 5, 13, 30, 0);
    const int32_t nowSec = TimerManager::Main().GetServerSeconds();
    Com::Message::S_MONSTER_DEAD_TIME msg;
    for (auto [id, dead] : {std::pair{1201, nowSec - 7200}, {1150, nowSec - 3}, {1502, nowSec}, {424242, nowSec}}) {
        auto* e = msg.add_bossdeadtimelist();
        e->set_scenemonsterid(id);
        e->set_deadtime(dead);
    }
    Feed(3009, msg);
    Pad_BossData& d = data();
    EXPECT_EQ(d.BossRefreshTime.at(1201), 23400) << "13:30 to 20:00";
    EXPECT_EQ(d.BossRefreshTime.at(1150), 2) << "5500 ms counts 5 s";
    EXPECT_EQ(d.BossDeadTime.count(1502), 0u) << "saintesses have no revive time";
    EXPECT_EQ(d.BossDeadTime.size(), 2u);
    EXPECT_EQ(rec.posted, (std::vector<uint16_t>{Pad_BossData::kInitData, Pad_BossData::kUpdateRefreshTime}));

    // After the revive list, the tip manager's world-boss refresh runs: empty itself, a fix fills it.
    engine::Ref<engine::GameObject> tipsGo = engine::GameObject::Create("tips");
    UIToolTipManager::SetInstance(tipsGo->AddComponent<UIToolTipManager>().get());
    const std::string refresh = "__UIToolTipManager__InitWorldBossRefresh_Void__Delegate";
    int refreshed = 0;
    ASSERT_TRUE((hotfix::FillSlot<void(void*)>(refresh, [&](void*) { ++refreshed; })));
    Feed(3009, msg);
    hotfix::ClearSlot(refresh);
    // The instance is taken away before its object is destroyed, so nothing reaches the manager
    // through it afterwards.
    UIToolTipManager::SetInstance(nullptr);
    engine::DestroyImmediate(engine::Ref<engine::Object>(tipsGo));
    EXPECT_EQ(refreshed, 1) << "one death-time list, one refresh";
}

TEST_F(BossData, DailyRedByDay) {
    role.level = 30;
    struct Case {
        const char* day;
        // Holds the day of the month, while DAY counts weekdays from Sunday as 1. Monday the 5th
        // is 2 and Wednesday the 7th is 4, both in "2,4,6"; Tuesday the 6th is 3 and is not. An
        // empty DAY is open on any day.
        int weekday;  // 5 Jan 2026 is a Monday
        bool red;
    } cases[] = {{"2,4,6", 5, true}, {"2,4,6", 6, false}, {"2,4,6", 7, true}, {"", 6, true}, {"3", 5, false}};
    for (const Case& c : cases) {
        LoadConfigManager::ResetTables();
        Store<T_base_instance>("InstanceContainer", std::string("INSTANCE_ID,MODE,TYPE,MIN_LEVEL,TIMES,SHOW,OPEN_DAY,DAY\n"
                                                                "20001,1,200,20,2,1,0,\"") + c.day + "\"\n");
        SetNow(2026, 1, c.weekday, 12, 0, 0);
        EXPECT_EQ(data().CheckSingleRed(), c.red) << c.day << " on day " << c.weekday;
    }
    LoadConfigManager::ResetTables();
    Store<T_base_instance>("InstanceContainer", "INSTANCE_ID,MODE,TYPE,MIN_LEVEL,TIMES,SHOW,OPEN_DAY,DAY\n20001,1,200,20,2,1,0,\n");
    used = 2;
    // TIMES is 2 and both are used, so the count is 0 and the red goes out although the day is
    // open and level 30 is above the minimum of 20.
    EXPECT_FALSE(data().CheckSingleRed()) << "no entries left";
    // Entries left are the table's less those used, unclamped; a fix of the count decides the red.
    const T_base_instance& row = LoadConfigManager::InstanceContainer->list.front();
    EXPECT_EQ(data().GetCount(row), 0);
    used = 5;
    EXPECT_EQ(data().GetCount(row), -3);
    const std::string count = "__Pad_BossData__GetCount_T_base_instance_Int32__Delegate";
    // The real count is -3 at this point. The red coming on shows that CheckSingleRed takes its
    // number from GetCount and does not work it out by itself.
    ASSERT_TRUE((hotfix::FillSlot<int32_t(void*, const T_base_instance&)>(count, [](void*, const T_base_instance&) { return 1; })));
    EXPECT_TRUE(data().CheckSingleRed()) << "the fixed count leaves an entry";
    hotfix::ClearSlot(count);
}

TEST_F(BossData, AuctionChainStopsAtAFetchedId) {
    Com::Message::S_GET_AUCTION a;
    a.set_auctionid(7);
    a.set_nextauctionid(8);
    data().SetAuctionBidInfo(a);
    Com::Message::S_GET_AUCTION b;
    b.set_auctionid(8);
    b.set_nextauctionid(7);  // back to one already fetched
    // Built after the first answer, so whatever that one posted is not in the list. Auctions 7 and
    // 8 name each other as next; without the stop at a known id the requests would go round
    // without end.
    Recorder rec({39182});
    data().SetAuctionBidInfo(b);
    EXPECT_EQ(rec.posted, std::vector<uint16_t>{39182}) << "the entry opens instead of asking again";
    EXPECT_EQ(data().BossAuctionInfo.size(), 2u);
}

// A batch of three asks for each auction only after the previous answer, then opens the entry once.
TEST_F(BossData, AuctionBatchFetchesOneAfterAnother) {
    std::vector<std::string> sent;
    // Writes down each request as type name and fields, so the test can compare what was asked for
    // and in which order. It refers to a local and is taken out again before the checks at the
    // end.
    NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = [&](const google::protobuf::Message& m) {
        sent.push_back(m.GetTypeName() + " " + m.ShortDebugString());
    };
    Recorder rec({39182});
    Com::Message::S_BOSS_AUCTIONID_LIST list;
    for (int id : {7, 8, 9}) list.add_auctionid(id);
    Feed(3037, list);
    EXPECT_EQ(sent, std::vector<std::string>{"Com.Message.C_GET_AUCTION AuctionID: 7"});
    for (int id : {7, 8, 9}) {
        Com::Message::S_GET_AUCTION a;
        a.set_auctionid(id);
        a.set_state(1);
        // A next id of 0 ends the chain, so the answer for 9 is the one that opens the entry.
        a.set_nextauctionid(id == 9 ? 0 : id + 1);
        EXPECT_TRUE(rec.posted.empty()) << "the entry opened before auction " << id;
        Feed(3039, a);
    }
    NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = nullptr;
    EXPECT_EQ(sent, (std::vector<std::string>{"Com.Message.C_GET_AUCTION AuctionID: 7",
                                              "Com.Message.C_GET_AUCTION AuctionID: 8",
                                              "Com.Message.C_GET_AUCTION AuctionID: 9"}));
    EXPECT_EQ(rec.posted, std::vector<uint16_t>{39182});
    ASSERT_EQ(data().BossAuctionInfo.size(), 3u);
    // Compares with the first index instead of a fixed number, so the test does not depend on
    // where the numbering starts.
    const int first = (*data().BossAuctionInfo.Find(7))->Index;
    EXPECT_EQ((*data().BossAuctionInfo.Find(9))->Index, first + 2);
}

// Bids and state changes on a batch of two (7 then 8), the tip fed through the boss links.
TEST_F(BossData, AuctionBidLogAndStates) {
    // Each line holds the auction id, the countdown value, the highest bid and its bidder, as they
    // are when the tip is called.
    std::vector<std::string> shown;
    BossLinks::links().SetPublicSaleInfo = [&](const std::shared_ptr<AuctionInfo>& info) {
        shown.push_back(std::to_string(info->AuctionID) + " " + std::to_string(info->BidCountDown) + " " +
                        std::to_string(info->CurMostBid) + " " + info->MostBidPlayerName);
    };
    role.cid = 42;
    for (int id : {7, 8}) {
        Com::Message::S_GET_AUCTION a;
        a.set_auctionid(id);
        a.set_state(1);
        a.set_nextauctionid(id == 7 ? 8 : 0);
        Feed(3039, a);
    }
    struct Bid {
        int bider;
        const char* name;
        int price;
    };
    // With the player's cid at 42, the bidder -42 checks that the sign is not dropped when own
    // bids are recognised. The times sent with the four bids are 101 to 104.
    const Bid bids[] = {{5, "a", 10}, {6, "b", 20}, {-42, "c", 30}, {42, "me", 40}};
    int t = 100;
    for (const Bid& b : bids) {
        Com::Message::S_AUCTION_BID bid;
        bid.set_auctionid(7);
        bid.set_biderid(b.bider);
        bid.set_bidername(b.name);
        bid.set_price(b.price);
        bid.set_bidercarr(2);
        bid.set_currenttime(++t);
        Feed(3041, bid);
    }
    // The entry stays in BossAuctionInfo through the state changes below, so this reference can be
    // used to check them.
    AuctionInfo& a = **data().BossAuctionInfo.Find(7);
    // The latest bid waits in _oldName and _oldPrice, and each new bid moves the waiting one to
    // the top of the log. After four bids the log has three lines, newest first, while the
    // player's 40 is still waiting. The player's own bid has a colour of its own.
    EXPECT_EQ(data().LogName, "[407FDC]c[-]\n[407FDC]b[-]\n[407FDC]a[-]\n");
    EXPECT_EQ(data().LogPrice, "[407FDC]30[-]\n[407FDC]20[-]\n[407FDC]10[-]\n");
    EXPECT_EQ(data()._oldName, "[198f4e]me[-]");
    EXPECT_EQ(data()._oldPrice, "[198f4e]40[-]");
    EXPECT_EQ(data().LogCount, 4);
    EXPECT_EQ(a.MyBid, 40) << "a negative bidder id is not the player";
    EXPECT_EQ(a.MostBidPlayerCar, 2);
    // The countdown is the time sent with the last bid, 104.
    EXPECT_EQ(shown.back(), "7 104 40 me");

    Com::Message::S_AUCTION_BID unknown;
    unknown.set_auctionid(99);
    shown.clear();
    Feed(3041, unknown);
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(data().LogCount, 4) << "a bid on an unknown auction changes nothing";

    Recorder rec({39183});
    Com::Message::S_AUCTION_STATE st;
    st.set_auctionid(7);
    st.set_state(2);
    st.set_currenttime(500);
    Feed(3042, st);  // 8 still bids: 7 is shown from the new time
    EXPECT_EQ(shown, std::vector<std::string>{"7 500 40 me"});
    EXPECT_EQ(a.State, 2);
    EXPECT_TRUE(data().LogName.empty() && data().LogPrice.empty() && data()._oldName.empty());
    EXPECT_EQ(data().LogCount, 0);
    EXPECT_TRUE(rec.posted.empty());

    st.set_auctionid(8);
    st.set_currenttime(501);
    Feed(3042, st);  // the last of the chain closes with none bidding: the entry goes
    // Auction 8 has next id 0, and with 7 already in state 2 nothing is bidding any more. The tip
    // is not called for it, as the size of shown confirms below.
    EXPECT_EQ(rec.posted, std::vector<uint16_t>{39183});
    st.set_auctionid(7);
    Feed(3042, st);  // a middle auction with none bidding sends nothing
    EXPECT_EQ(rec.posted, std::vector<uint16_t>{39183});
    EXPECT_EQ(shown.size(), 1u);

    // The log starts again after the state change: the first bid seen since is the latest, shown
    // by the tip, not a line of the log; the next one puts it on top. The lines stay one fewer
    // than the bids counted, as the log's background is sized.
    Com::Message::S_AUCTION_BID next;
    next.set_auctionid(7);
    next.set_biderid(5);
    next.set_bidername("a");
    next.set_price(50);
    Feed(3041, next);
    EXPECT_EQ(data().LogName, "");
    EXPECT_EQ(data().LogPrice, "");
    EXPECT_EQ(data().LogCount, 1);
    // The bidder id stays 5 and just the name and price change. The waiting bid of 50 moves into
    // the log and 60 takes its place.
    next.set_bidername("b");
    next.set_price(60);
    Feed(3041, next);
    EXPECT_EQ(data().LogName, "[407FDC]a[-]\n");
    EXPECT_EQ(data().LogPrice, "[407FDC]50[-]\n");
    EXPECT_EQ(data().LogCount, 2);
}

TEST_F(BossData, AuctionHistoryEntries) {
    Com::Message::S_AUCTION_GET_LAST15 last;
    for (int id : {31, 32}) {
        Com::Message::AuctionLogMessage* log = last.add_logs();
        log->set_auctionid(id);
        log->set_price(id * 10);
        log->set_playername("p" + std::to_string(id));
        log->set_consigner(1102);
        log->add_items()->set_id(3);
    }
    Feed(3044, last);
    // Leaves auction 31 alone in the message. A handler that added to the list instead of
    // replacing it would end up with three entries.
    last.mutable_logs()->RemoveLast();
    Feed(3044, last);  // replaced whole
    ASSERT_EQ(data().HistoryAuctionBossInfoList.size(), 1u);
    const AuctionInfo& h = data().HistoryAuctionBossInfoList[0];
    // The price is 31 × 10. The history entry has state 2, a car of -1 and zero for the countdown
    // and the player's own bid, none of which the test sent; the consigner goes to BossID, which
    // this string does not show.
    EXPECT_EQ(h.FormatString(), "AuctionID:31,Items:1,MonsterKiller:,State:2,CurMostBid:310,MostBidPlayerName:p31,"
                                "MostBidPlayerCar:-1,BidCountDown:0,MyBid:0");
    EXPECT_EQ(h.Index, 0);
    EXPECT_EQ(h.BossID, 1102);
    Com::Message::S_GET_LUCK_BOSS luck;
    luck.set_scenemonsterid(1201);
    Feed(3046, luck);
    EXPECT_EQ(data().CurLuckBossID, 1201);
}

TEST_F(BossData, HunterBossesAndWorldBossData) {
    Recorder rec({Pad_BossData::kHandlerBossInfo, Pad_BossData::kInitData, Pad_BossData::kUpdateDigongBossInfo});
    Com::Message::S_SHOW_HUANGYE_BOSS show;
    show.add_huangyebossinfo()->set_bossid(1701);
    show.set_refreshnum(4);
    Feed(3573, show);
    EXPECT_EQ(data().HunteTimes, 4);
    ASSERT_EQ(data().HunterBossInfo.size(), 1u);
    Com::Message::S_REFRESH_HUANGYE_BOSS refresh;
    refresh.set_refreshnum(5);
    Feed(3571, refresh);
    // The refresh message empties the bosses the earlier one had filled.
    EXPECT_TRUE(data().HunterBossInfo.empty());
    int once = 0;
    // Runs for the first world boss answer and is dropped after it, so the second answer below
    // leaves the count at 1.
    data().OnWorldBossDataMsgReturnAc = [&] { ++once; };
    Com::Message::S_REQ_WORLD_BOSS_DATA world;
    world.set_mapid(1004);
    // Ids 11 and 12 are not in the scene monster table and are cached all the same, unlike the
    // bosses of a Shenji entry, which are checked against the floor.
    world.add_bossmsg()->set_mapmonsterid(11);
    Feed(3261, world);
    world.clear_bossmsg();
    world.add_bossmsg()->set_mapmonsterid(12);
    Feed(3261, world);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(data().CacheDigongBossInfo.at(1004).size(), 2u) << "entries the message does not name stay";
    EXPECT_EQ(rec.posted, (std::vector<uint16_t>{Pad_BossData::kHandlerBossInfo, Pad_BossData::kInitData,
                                                 Pad_BossData::kHandlerBossInfo, Pad_BossData::kUpdateDigongBossInfo,
                                                 Pad_BossData::kUpdateDigongBossInfo}));
}

}  // namespace

namespace {

// The bid request as it goes on the wire: header (length, id 3040) and the two fields.
TEST(BossAuctionRequests, BidFrameBytes) {
    // Fills the maps between message names and ids, which GetMsgId needs further down.
    NetSocket::ClientHandler::InitMsgIdMaps();
    std::string payload;
    NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = [&](const google::protobuf::Message& m) {
        payload = m.SerializeAsString();
    };
    CServicesAuction::SendBidAuction(7, 150);
    NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = nullptr;
    const int32_t id = NetSocket::ClientHandler::GetMsgId("C_AUCTION_BID");
    std::vector<uint8_t> frame(8);
    // The length counts the four id bytes and the payload but not itself: 4 + 5 = 9.
    NetSocket::FrameFormat::PutInt32BE(frame.data(), int32_t(payload.size() + 4));
    NetSocket::FrameFormat::PutInt32BE(frame.data() + 4, id);
    frame.insert(frame.end(), payload.begin(), payload.end());
    // Both header numbers are big-endian, and 0x0BE0 is 3040. In the payload 08 07 is field 1 with
    // value 7, and 10 96 01 is field 2 with 150 as a varint: the low seven bits, 22, with the
    // continuation bit make 0x96, and the remaining 1 stands for 128.
    EXPECT_EQ(frame, (std::vector<uint8_t>{0x00, 0x00, 0x00, 0x09, 0x00, 0x00, 0x0B, 0xE0, 0x08, 0x07, 0x10, 0x96, 0x01}));
}

}  // namespace
