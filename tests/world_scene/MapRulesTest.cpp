// The map manager's rules over small hand-made tables: cross-map paths, jump-point routes,
// proximity entries, safe areas with the PK mode after them (virtual clock), zones, homes.
#include <gtest/gtest.h>
#include <fmt/format.h>

#include <map>
#include <utility>
#include <string>
#include <variant>
#include <vector>

#include "TableRows.h"
#include "common/TimerManager.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_general.h"
#include "config/tables/T_base_home_entry.h"
#include "config/tables/T_base_jump_point.h"
#include "config/tables/T_base_map.h"
#include "config/tables/T_base_bed_point.h"
#include "config/tables/T_base_game_task.h"
#include "protocol/proto/welfare_hall.pb.h"
#include "config/tables/T_base_map_entry.h"
#include "config/tables/T_base_npc.h"
#include "config/tables/T_base_scene_monster.h"
#include "core/data/GameDataManager.h"
#include "features/prestige/BedInfo.h"
#include "features/role/PlayerFunData.h"
#include "features/task/MissionData.h"
#include "features/task/PlayerTaskData.h"
#include "features/team/Pad_TeamData.h"
#include "ui/tips/UIToolDialogTip.h"
#include "world/entity/controller/BaseController.h"
#include "world/objects/MonsterController.h"
#include "world/objects/MonsterManager.h"
#include "features/instance/CServicesInstance.h"
#include "protocol/proto/instance.pb.h"
#include "world/scene/CServicesMap.h"
#include "hotfix/FillSlot.h"
#include "world/scene/SceneHandlers.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/object/Transform.h"
#include "features/role/RoleInfo.h"
#include "net/NetworkManager.h"
#include "protocol/proto/scene.pb.h"
#include "ui/UIToolTipManager.h"
#include "world/ai/AImgr.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/Components.h"
#include "world/player/PlayController.h"
#include "world/scene/Astar.h"
#include "world/scene/MapWorldLinks.h"
#include "world/scene/MapFileFormat.h"
#include "world/scene/MapManager.h"
#include "resources/downloads/SectionUpdateManager.h"
#include "session/GameServices.h"
#include "platform/SystemSettingController.h"
#include "session/GameSteps.h"

namespace {

using scene_test::Store;
using scene_test::Values;

// Builds one map-table row. LEVEL acts as the least player level for the map, and 0 lets the level
// 30 player of these tests through. MININAME is derived from the id, so map 2 gets "land_2".
Values MapRow(int32_t id, int32_t type, int32_t level, std::string pkArea = "") {
    return {{"MAP_ID", id}, {"TYPE", type}, {"LEVEL", level}, {"PK_AREA", pkArea}, {"MININAME", "land_" + std::to_string(id)}};
}

// Builds one exit: standing near (x, y) on map `from` leads to map `to`. The position is in server
// units, as At() takes it, so x = 1000 lies at world x 40.
Values Entry(int32_t id, int32_t from, int32_t to, int32_t x = 0, int32_t y = 0) {
    return {{"MAP_ENTRY_ID", id}, {"MAP_ID", from}, {"TO_MAP_ID", to}, {"MAP_POS_X", x}, {"MAP_POS_Y", y}};
}

// Builds one jump on map 1 at server y 0, leading from area `start` to area `to`. The tests that
// route over areas must choose x so that x / 25 really falls into `start`; otherwise the start of
// the jump cannot be reached from there.
Values Jump(int32_t id, int32_t start, int32_t to, int32_t x) {
    return {{"JUMP_ID", id}, {"MAP_ID", 1}, {"POS_X", x}, {"POS_Y", 0}, {"STARTAREA", start}, {"TOAREA", to}};
}

// Several globals hold raw pointers to members of this fixture, or callbacks that use them. SetUp
// installs them and TearDown takes them out again while the members are still alive, so a new
// global hook needs both halves.
class MapRules : public ::testing::Test {
protected:
    void SetUp() override {
        LoadConfigManager::ResetTables();
        auto& h = NetSocket::NetworkManager::ClientHandle();
        savedSend_ = h.OnClientSendRpcData;
        // Takes the place of the network: a message is noted by its descriptor name instead of
        // going out. A PK mode request also leaves its value in pkModes, because a count alone
        // would not tell which mode was asked for.
        h.OnClientSendRpcData = [this](const google::protobuf::Message& m) {
            sent.push_back(m.GetDescriptor()->name());
            if (auto* pk = dynamic_cast<const Com::Message::C_CHANGE_PK_MODE*>(&m)) pkModes.push_back(pk->pkmode());
        };
        PlayerManager::characterInfo = &role;
        player.CacheTrans = playerBody->transform();
        PlayController::SetInstance(&player);
        UIToolTipManager::SetInstance(&tips);
        // Between the two map levels the tests use: a level 30 player may enter maps of level 0
        // but not those of level 40, until a test raises the level.
        role.level = 30;
    }
    // Runs before the fixture's members are destroyed. StopAutoPlay is dropped because a test's
    // callback refers to an AI object of that test, and the map manager is destroyed so that its
    // areas, entries and current map do not reach the next test. Hooks not listed here have to be
    // put back by the test that sets them.
    void TearDown() override {
        MapManager::StopAutoPlay = nullptr;
        MapManager::DestroyInstance();
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = savedSend_;
        PlayerManager::characterInfo = nullptr;
        PlayController::SetInstance(nullptr);
        UIToolTipManager::SetInstance(nullptr);
        Astar::reachableOverride = nullptr;
        LoadConfigManager::ResetTables();
    }
    // Puts the map id straight into the manager, so no map change runs and no request is sent for
    // it.
    MapManager& Maps(int32_t current) {
        MapManager& m = MapManager::CreateInstance();
        m.currentId = current;
        return m;
    }
    // The player at server units (x, y).
    void At(float x, float y) {
        // 25 server units make one world unit, and server y becomes world z, with height 0.
        // At(1000, 500) puts the player at world (40, 0, 20).
        player.SetPosition({x / 25.0f, 0, y / 25.0f});
    }
    // Counts whole-name matches since `sent` was last cleared; a comparison that holds adds 1.
    // Clear `sent` first when only the messages of the next step matter.
    int Count(const std::string& name) const {
        int n = 0;
        for (const auto& s : sent) n += s == name;
        return n;
    }

    // Declared first on purpose: members are built in order and destroyed in reverse, so the
    // engine runtime exists before playerBody is created and outlives it.
    engine::testing::RuntimeFixture rt;
    LoadConfigManager manager_;
    RoleInfo role;
    // Gives the player a real transform; SetUp points CacheTrans at it.
    engine::Ref<engine::GameObject> playerBody = engine::GameObject::Create("Player");
    PlayController player;
    UIToolTipManager tips;
    std::vector<std::string> sent;
    std::vector<int32_t> pkModes;
    std::function<void(const google::protobuf::Message&)> savedSend_;
};

// An instance's monster call places the monster in the path grid's own units: the world place
// times the grid's scale, whatever the scale is, truncated toward zero.
TEST_F(MapRules, TheMonsterCallTurnsItsPlaceByThePathGridsScale) {
    // Astar::Scale is a static that TearDown does not reset, so a destructor puts it back however
    // the test ends.
    struct Keep {
        float scale = Astar::Scale;
        ~Keep() { Astar::Scale = scale; }
    } keep;
    std::vector<std::pair<int32_t, int32_t>> cells;
    // Replaces the fixture's recorder, so `sent` stays empty in this test. TearDown puts the first
    // sender back before the hook could outlive the test for long.
    NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = [&](const google::protobuf::Message& m) {
        if (auto* c = dynamic_cast<const Com::Message::C_INSTANCE_CALLMONSTER*>(&m)) cells.emplace_back(c->x(), c->y());
    };
    // With scale 2, 10.9 gives 21.8 and so 21, and -3.7 gives -7.4 and so -7. With scale 25 the
    // products are 272.5 and -92.5, sent as 272 and -92. Rounding down would give -8 and -93
    // instead, and a fixed factor of 25 would fail the first pass.
    for (float scale : {2.0f, 25.0f}) {
        Astar::Scale = scale;
        CServicesInstance::SendInstanceSpawnMonster(10101, 5, 10.9f, -3.7f);
    }
    EXPECT_EQ(cells, (std::vector<std::pair<int32_t, int32_t>>{{21, -7}, {272, -92}}));
}

TEST_F(MapRules, CrossMapPathsRunBackwardsFromTheTarget) {
    Store("MapContainer", T_base_map::Desc(), {MapRow(1, 1, 0), MapRow(2, 1, 0), MapRow(3, 1, 0), MapRow(4, 1, 40)});
    // Entries 1 and 2 join maps 1 and 2 in both directions, so the search has a loop it must not
    // run round forever. Map 5 is entered only from map 4.
    Store("MapEntryContainer", T_base_map_entry::Desc(),
          {Entry(1, 1, 2), Entry(2, 2, 1), Entry(3, 2, 3), Entry(4, 1, 4), Entry(5, 4, 5)});
    MapManager& m = Maps(1);
    // The path leaves out the current map and ends with the target, so a neighbouring map gives a
    // list of one.
    EXPECT_EQ(m.GetCrossMap(2), (std::vector<int32_t>{2}));
    EXPECT_EQ(m.GetCrossMap(3), (std::vector<int32_t>{2, 3}));
    EXPECT_EQ(m.GetCrossMap(3), (std::vector<int32_t>{2, 3})) << "a repeated search";
    // The only way to 5 passes map 4 of level 40; the player is level 30.
    EXPECT_EQ(m.GetCrossMap(5), (std::vector<int32_t>{5}));
    // Level 40 is enough for a map of level 40: the requirement is a minimum that includes its own
    // value. The result changes from {5} to {4, 5}, so the level is looked at in each search. A
    // blocked or missing route also answers with the target alone, in the same form as a direct
    // neighbour.
    role.level = 40;
    EXPECT_EQ(m.GetCrossMap(5), (std::vector<int32_t>{4, 5}));
    EXPECT_EQ(m.GetCrossMap(9), (std::vector<int32_t>{9})) << "no route";
}

TEST_F(MapRules, JumpPointRouteTakesTheFirstJumpOfTheShortestRoute) {
    // Areas along world x: 1 below 6, 2 below 10, 3 below 14, 4 below 18, 9 from 18 (server x / 25).
    auto area = [](float x) { return x < 6 ? 1 : x < 10 ? 2 : x < 14 ? 3 : x < 18 ? 4 : 9; };
    // Replaces the path grid: two points can reach each other exactly when they are in the same
    // area. Without jumps there is therefore no way from one area to another.
    Astar::reachableOverride = [area](engine::Vector2 a, engine::Vector2 b) { return area(a.x) == area(b.x); };
    Store("MapContainer", T_base_map::Desc(), {MapRow(1, 1, 0)});
    for (bool longFirst : {false, true}) {
        SCOPED_TRACE(longFirst);
        MapManager::DestroyInstance();
        // Jump 11 at server x 100 is world x 4, in area 1, and jump 13 at 300 is world x 12, in
        // area 3, so each start matches its area. Jump 15 leads from the target area back to area
        // 1 and closes a loop.
        std::vector<Values> jumps = {Jump(11, 1, 2, 100), Jump(12, 1, 3, 120), Jump(13, 3, 4, 300),
                                     Jump(15, 9, 1, 500)};
        // Into the target area: from 4 (the long way) and from 2 (the short way).
        if (longFirst) {
            // The two jumps into area 9 change places between the passes. From area 1 the short
            // route is 11 then 16, two jumps, and the long one is 12, 13, 14, three jumps. Jump 11
            // must win in both orders, not just when its route is met first.
            jumps.push_back(Jump(14, 4, 9, 400));
            jumps.push_back(Jump(16, 2, 9, 200));
        } else {
            jumps.push_back(Jump(16, 2, 9, 200));
            jumps.push_back(Jump(14, 4, 9, 400));
        }
        Store("Jump_pointContainer", T_base_jump_point::Desc(), jumps);
        // The manager was destroyed at the top of the pass, so nothing one manager holds about its
        // jump points can serve the other table order.
        MapManager& m = Maps(1);
        // The coordinates here are world units, unlike the table's: x 1 is in area 1 and x 19 in
        // area 9. The answer is the id of the jump to take first, not the whole route.
        EXPECT_EQ(m.GetJumpPoint(1, 0, 19, 0), 11);
        EXPECT_EQ(m.GetJumpPoint(11, 0, 19, 0), 13) << "from area 3";
        EXPECT_EQ(m.GetJumpPoint(1, 0, 19, 0), 11) << "searches do not share their lengths";
    }
    // With nothing reachable, not even the start of a jump, the answer is -1, so callers must
    // check for it before using the result as a jump id.
    Astar::reachableOverride = [](engine::Vector2, engine::Vector2) { return false; };
    EXPECT_EQ(MapManager::Instance()->GetJumpPoint(1, 0, 19, 0), -1);
}

TEST_F(MapRules, ProximityEntriesAtTheirDistanceEdges) {
    Store("MapContainer", T_base_map::Desc(), {MapRow(1, 1, 0), MapRow(2, 1, 40), MapRow(3, 1, 0)});
    // Entry 2 leads to map 7, which has no row in the map table; the download check further down
    // relies on that.
    Store("MapEntryContainer", T_base_map_entry::Desc(), {Entry(1, 1, 2, 1000, 1000), Entry(2, 1, 7, 3000, 3000)});
    Store("Jump_pointContainer", T_base_jump_point::Desc(), {Jump(7, 1, 2, 2000)});
    MapManager& m = Maps(1);
    // Both places return false, so the return value cannot show whether the exit was noticed. The
    // level message does: a level 30 player near the exit to the level 40 map gets the text, and
    // one out of range gets none.
    struct Case {
        float x;
        bool levelText;
    } exits[] = {{1000 + 27.4f, true}, {1000 + 27.5f, false}};
    // The reach ends at 27.5 server units, 1.1 world units, and that distance itself is already
    // outside. The last tip is cleared in each round, or the text of the first case would still be
    // there in the second.
    for (const Case& c : exits) {
        tips.lastPopTip.clear();
        At(c.x, 1000);
        EXPECT_FALSE(m.EnterCrossToChangeMap());
        EXPECT_EQ(tips.lastPopTip, c.levelText ? "等级要达到40才能进入该地图" : "") << c.x;
    }
    EXPECT_EQ(Count("C_CHANGE_MAP"), 0);
    role.level = 40;
    At(1010, 1000);
    EXPECT_TRUE(m.EnterCrossToChangeMap());
    EXPECT_EQ(Count("C_CHANGE_MAP"), 1);

    // While sectioned downloads are on, a target whose scene cannot be found sends nothing.
    At(3000, 3000);
    // TearDown does not reset this static, so it is switched off again below. The same place is
    // then tried with it off and the request goes out, which shows that the switch alone held it
    // back.
    SectionUpdateManager::EnableDynamicDownloadResFile = true;
    EXPECT_FALSE(m.EnterCrossToChangeMap());
    EXPECT_EQ(Count("C_CHANGE_MAP"), 1);
    SectionUpdateManager::EnableDynamicDownloadResFile = false;
    EXPECT_TRUE(m.EnterCrossToChangeMap());
    EXPECT_EQ(Count("C_CHANGE_MAP"), 2);

    // The exit is measured from what the player rides: a mount at the exit carries its rider far from it.
    At(9000, 9000);
    const auto savedVehicle = MapWorldLinks::MainVehiclePosition;
    // The hook answers in world units, hence the division. The player's own position, 9000, is far
    // from the exit, while the vehicle is 10 server units from it. An empty optional is the other
    // answer the type allows.
    MapWorldLinks::MainVehiclePosition = [] { return std::optional<engine::Vector3>(engine::Vector3(1010 / 25.0f, 0, 1000 / 25.0f)); };
    EXPECT_TRUE(m.EnterCrossToChangeMap());
    EXPECT_EQ(Count("C_CHANGE_MAP"), 3);
    MapWorldLinks::MainVehiclePosition = savedVehicle;

    // Jump points reach further than map exits: 37 units from the jump at 2000 still counts and
    // 37.5, or 1.5 world units, does not. The count staying at 1 is the proof for the second
    // place.
    At(2000 + 37.0f, 0);
    m.EnterJumpPoint();
    EXPECT_EQ(Count("C_JUMP"), 1);
    At(2000 + 37.5f, 0);
    m.EnterJumpPoint();
    EXPECT_EQ(Count("C_JUMP"), 1);
}

// A copy-map NPC (type 6) within 25 units: a team of two or more asks to enter its instance,
// a player alone only has its auto-play stopped.
TEST_F(MapRules, CopyMapNpcEntersWithATeamAndStopsTheAutoPlayOfAPlayerAlone) {
    Store("MapContainer", T_base_map::Desc(), {MapRow(1, 1, 0)});
    // NPC 9 stands on the same spot with another type and its own target instance, so it must not
    // add a second request when a team comes near.
    Store("NpcContainer", T_base_npc::Desc(),
          {{{"NPC_ID", 8}, {"TYPE", 6}, {"MAP_ID", 1}, {"POS_X", 1000}, {"POS_Y", 0}, {"TO_COPYMAP_ID", 301}},
           {{"NPC_ID", 9}, {"TYPE", 1}, {"MAP_ID", 1}, {"POS_X", 1000}, {"POS_Y", 0}, {"TO_COPYMAP_ID", 302}}});
    player.components = std::make_unique<Components>();
    // The AI belongs to player.components, and `ai` is only a reference into it. It is valid until
    // components is reset at the end of the test.
    player.components->aiMgr = std::make_unique<AImgr>(&player);
    AImgr& ai = *static_cast<AImgr*>(player.components->aiMgr.get());
    // The main player's links stop its auto-play for the map.
    MapManager::StopAutoPlay = [&ai] { ai.stop(); };
    MissionData::Instance().canEnter = true;
    MapManager& m = Maps(1);
    // 1024 is 24 units from the NPC and 1025 is exactly 25, which is already too far. With a team
    // the request goes out and auto-play keeps running; alone it is the other way round.
    struct Case {
        const char* what;
        float x;
        bool team;
        int enters;
        bool aiStops;
    } cases[] = {
        {"alone, near", 1024, false, 0, true},
        {"with a team, near", 1024, true, 1, false},
        {"with a team, 25 away", 1025, true, 0, false},
        {"alone, 25 away", 1025, false, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sent.clear();
        // The AI is started again in each round, since the case before may have stopped it and
        // IsStop() would then say nothing about this one.
        ai.Run();
        Pad_TeamData::Instance()._listTeamMate.resize(c.team ? 2 : 0);
        At(c.x, 0);
        m.EnterCopyMap();
        EXPECT_EQ(Count("C_ENTER_INSTANCE"), c.enters);
        EXPECT_EQ(ai.IsStop(), c.aiStops);
    }
    // The player is now alone and on the NPC's spot, where the first case stopped auto-play. That
    // it keeps running shows that the mission check comes before both outcomes, not just before
    // the request.
    MissionData::Instance().canEnter = false;
    ai.Run();
    Pad_TeamData::Instance()._listTeamMate.clear();
    At(1000, 0);
    m.EnterCopyMap();
    EXPECT_TRUE(ai.running()) << "nothing while the mission data forbids entering";
    ai.stop();
    player.components.reset();
}

TEST_F(MapRules, SafeAreasAreRectanglesWithTheirEdges) {
    Store("MapContainer", T_base_map::Desc(), {MapRow(1, 1, 0)});
    MapManager& m = Maps(1);
    // Each part is centre x, centre y, half width, half height, in server units. "400,400,10,20"
    // covers x 390 to 410 and y 380 to 420, so (390, 420) is a corner and still inside, while 389
    // is out. Reading the first pair as a corner would wrongly exclude 390.
    m.InitSafetyArea("100,200,50,50;400,400,10,20");
    ASSERT_EQ(m.SafeTyArea.size(), 2u);
    struct Case {
        float x, y;
        bool inside;
    } cases[] = {{150, 250, true}, {151, 250, false}, {3.99f * 25, 8.01f * 25, true}, {390, 420, true}, {389, 420, false}};
    for (const Case& c : cases) {
        player.SetPosition({c.x / 25.0f, 0, c.y / 25.0f});
        EXPECT_EQ(m.CheckPlayerInSafetyArea(), c.inside) << c.x << "," << c.y;
    }
    // A part that is not four integers defines no area; the others stay.
    engine::LogCapture log;
    // The first part has three numbers and the second a letter, so only "5,5,5,5" remains. A size
    // of 1 and not 3 also shows that each call replaces the areas of the call before.
    m.InitSafetyArea("1,2,3;1,2,3,x;5,5,5,5");
    EXPECT_EQ(m.SafeTyArea.size(), 1u);
    EXPECT_TRUE(log.Contains("safe area skipped"));
    // An empty string leaves no areas at all; it does not keep the old ones.
    m.InitSafetyArea("");
    EXPECT_TRUE(m.SafeTyArea.empty());
}

TEST_F(MapRules, LeavingASafeAreaAsksForTheBattleTypesPkModeLater) {
    Store("MapContainer", T_base_map::Desc(), {MapRow(1, 1, 0)});
    MapManager& m = Maps(1);
    m.InitSafetyArea("100,100,50,50");
    // Moves the virtual clock in steps of 0.02 s, with the timers updated after each frame so that
    // they see the new time. The added 0.5 rounds the step count, because a float quotient may
    // come out just under a whole number: 0.2 s is 10 steps.
    auto after = [&](float seconds) {
        for (int i = 0; i < int(seconds / 0.02f + 0.5f); ++i) {
            rt.Frames(1, 0.02f);
            TimerManager::Main().update();
        }
    };
    // `modes` lists the PK modes requested after leaving. Battle type 21 is the one that tells the
    // two ways apart: walking out asks for mode 0, while a map change asks for nothing. Type 9
    // asks for mode 4 both ways.
    struct Case {
        int battleType;
        bool mapChange;
        std::vector<int32_t> modes;
    } cases[] = {
        {9, false, {4}}, {11, false, {1}}, {30, false, {3}}, {21, false, {0}}, {1, false, {0}},
        {21, true, {}},  {9, true, {4}},   {5, true, {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.battleType) + (c.mapChange ? " change" : " leave"));
        role.PlayerBattleType = c.battleType;
        role.pk_state = 7;  // no mode equals it, so every request goes out
        // Each case first goes into the area and waits 0.4 s, so that the request caused by
        // entering has gone out. Clearing the lists after that leaves only what leaving sends.
        At(100, 100);
        m.SafeAreaJudge();
        after(0.4f);
        sent.clear();
        pkModes.clear();
        At(300, 300);
        if (c.mapChange) m.ChangeMapSafeAreaJudge();
        else m.SafeAreaJudge();
        EXPECT_EQ(Count("C_LEAVE_SAFE_AREA"), 1);
        EXPECT_TRUE(pkModes.empty()) << "not before 300 ms";
        // 0.2 s is short of the 300 ms delay and the next 0.2 s passes it. The leave message was
        // already sent at once; only the mode request waits.
        after(0.2f);
        EXPECT_TRUE(pkModes.empty());
        after(0.2f);
        EXPECT_EQ(pkModes, c.modes);
    }
    // Walking back in: enter at once, peace later.
    sent.clear();
    pkModes.clear();
    // pk_state is still 7, since the recorder changes no role data, so peace, mode 0, differs from
    // it and is asked for.
    At(100, 100);
    m.SafeAreaJudge();
    EXPECT_EQ(Count("C_ENTER_SAFE_AREA"), 1);
    EXPECT_TRUE(m.IsInSaveArea());
    after(0.4f);
    EXPECT_EQ(pkModes, (std::vector<int32_t>{0}));
    // The mode the player already has is not asked for again.
    role.pk_state = 0;
    At(300, 300);
    // Battle type 1 maps to mode 0, which is now the player's mode, so leaving sends no mode
    // request even after the delay has run out.
    role.PlayerBattleType = 1;
    sent.clear();
    m.SafeAreaJudge();
    after(0.4f);
    EXPECT_EQ(Count("C_CHANGE_PK_MODE"), 0);
}

TEST_F(MapRules, FlyingDropsTaskCacheAndSwimRounding) {
    Store("MapContainer", T_base_map::Desc(), {MapRow(1, 1, 0), MapRow(2, 3, 0), MapRow(3, 3, 0)});
    // The value is matched against map ids: maps 2 and 3 both have type 3, yet only map 3 is
    // excluded. Map 1 fails already by its type.
    Store("generalContainer", T_base_general::Desc(), {{{"KEY", "notAutoPickInstances"}, {"VALUE", "3"}}});
    MapManager& m = Maps(1);
    EXPECT_FALSE(m.isFlyDropItemMap());
    m.currentId = 2;
    EXPECT_TRUE(m.isFlyDropItemMap());
    m.currentId = 3;
    EXPECT_FALSE(m.isFlyDropItemMap());

    // An empty cache is a valid state: the check does nothing and must not call a missing action.
    MapManager::CheckTaskCache();
    int runs = 0;
    MapManager::AddTaskCache([&runs] { ++runs; });
    MapManager::CheckTaskCache();
    MapManager::CheckTaskCache();
    EXPECT_EQ(runs, 1);
    // The action runs first and the cache is cleared after it: what the action stores there
    // goes too, and the next check runs nothing.
    int stored = 0;
    MapManager::AddTaskCache([&stored] { MapManager::AddTaskCache([&stored] { ++stored; }); });
    MapManager::CheckTaskCache();
    MapManager::CheckTaskCache();
    EXPECT_EQ(stored, 0);

    // The grid is 100 wide with 4 columns, so a cell spans 25 and column 2 starts at 50. 49.9995
    // is rounded up into that column before the lookup, while 49.99 stays in column 1, which holds
    // 7 and does not swim.
    mapfile::Grid g;
    g.width = g.height = 100;
    g.cols = g.rows = 4;
    g.cells.assign(16, 7);
    g.cells[2] = 3;  // column 2 of row 0 swims
    Astar::Init(g);
    EXPECT_TRUE(MapManager::SwimZoneCheck(engine::Vector2(49.9995f, 10.5f))) << "counts as 50";
    EXPECT_FALSE(MapManager::SwimZoneCheck(engine::Vector2(49.99f, 10.5f)));
    // The grid is static and TearDown clears only the reachability override, so it is released
    // here.
    Astar::Clear();
}

TEST_F(MapRules, HomeEntriesAreAddedOnceAndRemovedWithTheirRoom) {
    Store("MapContainer", T_base_map::Desc(), {MapRow(1, 1, 0)});
    Store("HomeEntryContainer", T_base_home_entry::Desc(),
          {{{"HOME_ID", 11}, {"TO_HOME_ID", "12,13,99"}}, {{"HOME_ID", 12}, {"MAP_POS_X", 250}, {"MAP_POS_Y", 500}},
           {{"HOME_ID", 13}, {"MAP_POS_X", 1000}, {"MAP_POS_Y", 1000}}});
    MapManager& m = Maps(1);
    m.AddHomeEntry(11);
    ASSERT_NE(m.HomeEntry.Find(11), nullptr);
    EXPECT_EQ(m.HomeEntry.Find(11)->size(), 2u) << "room 99 has no row";
    m.AddHomeEntry(11);
    EXPECT_EQ(m.HomeEntry.Find(11)->size(), 2u);
    // The check looks at the entries of the room the player is in, so homeId must be set for it.
    // The player is 27 units from the entry to room 12 and far from the one to room 13, hence a
    // single request.
    m.homeId = 11;
    At(250 + 27.0f, 500);
    m.EnterHomeCheck();
    EXPECT_EQ(Count("C_ENTER_MSZC"), 1);
    m.RemoveHomeEntry(11);
    // Removal takes the room's key out of the map: Find gives null, not an empty list.
    EXPECT_EQ(m.HomeEntry.Find(11), nullptr);
}

}  // namespace

namespace {

// The tip layer with a dialog panel for the prompts, in place of the fixture's bare one; the
// dialog's confirm actions are what the tests run.
struct DialogPanel {
    engine::Ref<engine::GameObject> layer = engine::GameObject::Create("UIToolTipManager");
    engine::Ref<UIToolTipManager> tips = layer->AddComponent<UIToolTipManager>();
    engine::Ref<engine::GameObject> go = engine::GameObject::Create("ToolDialogTip");
    engine::Ref<UIToolDialogTip> tip = go->AddComponent<UIToolDialogTip>();
    // Member initialisers run before the constructor body, so this still reads the fixture's tip
    // manager and not the one set below.
    UIToolTipManager* saved = UIToolTipManager::Instance();
    DialogPanel() {
        tips->ToolDialogTip = tip;
        UIToolTipManager::SetInstance(tips.get());
    }
    // Being a local of the test, the panel goes before TearDown. The fixture's manager is back in
    // place by then and no pointer to the destroyed layer remains.
    ~DialogPanel() { UIToolTipManager::SetInstance(saved); }
    // Runs the single pending confirm action and fails if there are none or several. The action is
    // copied and the list cleared first, so that a prompt opened by the action itself is not
    // wiped. A failed assertion leaves only this helper; the calling test goes on.
    void Confirm() {
        ASSERT_EQ(tip->ActionOnSure.size(), 1u);
        auto a = tip->ActionOnSure.front();
        tip->ActionOnSure.clear();
        a();
    }
};

TEST_F(MapRules, CrossBossPortalAsksToEnterTheNextLevelWithinItsDistance) {
    Store("MapContainer", T_base_map::Desc(), {MapRow(1, 1, 0)});
    // Only the scene row decides what is a portal: type 22 is one, type 1 is not. A monster refers
    // to its row through SceneMonsterID.
    Store("SceneMonsterContainer", T_base_scene_monster::Desc(),
          {{{"SCENE_MONSTER_ID", 70}, {"MONSTER_TYPE", 22}}, {{"SCENE_MONSTER_ID", 71}, {"MONSTER_TYPE", 1}}});
    DialogPanel dialog;
    MapManager& m = Maps(1);
    MonsterManager& monsters = MonsterManager::CreateInstance();
    std::vector<engine::Ref<engine::GameObject>> bodies;
    // Makes a monster with a real body and position, x in server units, and registers it under its
    // id. `bodies` keeps the game objects referenced until the test ends, as the monsters'
    // controllers sit on them.
    auto add = [&](const std::string& id, int32_t sceneId, float x) {
        auto info = std::make_shared<MonsterInfo>();
        info->SceneMonsterID = sceneId;
        bodies.push_back(engine::GameObject::Create(id));
        auto bc = bodies.back()->AddComponent<BaseController>();
        bc->CacheTrans = bodies.back()->transform();
        bc->SetPosition({x / 25.0f, 0, 0});
        info->controller = bc;
        monsters.MonsterInfos.Set(id, info);
    };
    add("m_far", 70, 100);    // a portal out of reach
    add("m_other", 71, 1000); // not a portal, though the player stands on it
    add("m_portal", 70, 1020);
    At(1000, 0);
    // The portal at 1020 is 20 units away and would be in reach, so only the missing copy flag can
    // hold the prompt back.
    m.EnterCrossBoss();
    EXPECT_TRUE(dialog.tip->ActionOnSure.empty()) << "only inside the cross-server boss copy";
    role.IsInCrossBossCopy = true;
    At(1020 - 27.5f, 0);
    m.EnterCrossBoss();
    EXPECT_TRUE(dialog.tip->ActionOnSure.empty()) << "27.5 away is not near";
    At(1020 - 27.4f, 0);
    m.EnterCrossBoss();
    dialog.Confirm();
    EXPECT_EQ(Count("C_CROSS_BOSS_ENTER_HIGH"), 1);
    // TearDown destroys the map manager but not this one, so the monsters are dropped here.
    MonsterManager::DestroyInstance();
}

TEST_F(MapRules, OfflineBedsArePlacedInTheHomeMapOnlyAndTheListIsAlwaysUsedUp) {
    std::vector<int32_t> placed;
    MapManager::AddBedData = [&](const BedInfo& b) { placed.push_back(b.Bed.playerid()); };
    // A reference to the shared list of the player data, not a copy, so the test sees it being
    // emptied.
    auto& beds = GameDataManager::playerFunData->BedInfos;
    auto fill = [&] {
        beds.clear();
        for (int32_t id : {7, 8}) {
            auto b = std::make_shared<BedInfo>();
            b->Bed.set_playerid(id);
            beds.push_back(b);
        }
        // A null entry is part of the input: placing must skip it and still handle the two real
        // beds.
        beds.push_back(nullptr);
    };
    fill();
    // Map 1 acts as the home map here and map 2 does not.
    Maps(2).SetBedData();
    EXPECT_TRUE(placed.empty());
    EXPECT_TRUE(beds.empty()) << "a list out of the home map is dropped, not kept for later";
    MapManager::Instance()->currentId = 1;
    MapManager::Instance()->SetBedData();
    EXPECT_TRUE(placed.empty()) << "the dropped list does not come back on the home map";
    fill();
    MapManager::Instance()->SetBedData();
    EXPECT_EQ(placed, (std::vector<int32_t>{7, 8}));
    EXPECT_TRUE(beds.empty());
    // A low-memory device shows no sleepers, even on the home map, and drops the list as well.
    {
        SystemSettingController settings(false);
        settings.IsLowMemorySize = true;
        // `settings` lives only in this block, so the global pointer has to be null again before
        // the block ends.
        GameServices::settingController = &settings;
        placed.clear();
        fill();
        MapManager::Instance()->SetBedData();
        GameServices::settingController = nullptr;
        EXPECT_TRUE(placed.empty());
        EXPECT_TRUE(beds.empty());
    }

    // The server's list: five beds on four bed points; the three shortest offline times take
    // rows 3, 2 and 1, the others are dropped; a bed without its id gets the default bed.
    Store("BedPointContainer", T_base_bed_point::Desc(),
          {{{"id", 10}, {"x", 1}, {"y", 1}}, {{"id", 11}, {"x", 2}, {"y", 2}}, {{"id", 12}, {"x", 3}, {"y", 3}},
           {{"id", 13}, {"x", 4}, {"y", 4}}});
    std::vector<std::pair<int32_t, int32_t>> spots;  // player, bed point
    std::vector<int32_t> bedIds;
    // Replaces the first callback, which recorded only player ids. Both refer to locals of this
    // test, and TearDown does not clear the hook, so it is set to null at the end.
    MapManager::AddBedData = [&](const BedInfo& b) {
        spots.emplace_back(b.Bed.playerid(), b.PosId);
        bedIds.push_back(b.Bed.bedid());
    };
    Com::Message::S_OFFLINE_BED msg;
    // Index i belongs to player i + 1. Sorted by time the first three are player 2 (100), player 5
    // (200) and player 3 (300); they take bed points 13, 12 and 11, counting down from the last
    // row. Players 1 and 4 are dropped, and row 0, point 10, stays free although a bed is left
    // over.
    const int64_t offline[] = {500, 100, 300, 900, 200};
    for (int i = 0; i < 5; ++i) {
        auto* e = msg.add_offlinebedmsg();
        e->set_playerid(i + 1);
        e->set_offlineguajitime(offline[i]);
        e->set_bedid(i == 1 ? 0 : 7);
    }
    // Links the player data to the map manager: SetBedData(&msg) sorts and fills the list, then
    // this hook places it. The manager is still on map 1, so the beds are really placed.
    PlayerFunData::PlaceBeds = [] { MapManager::Instance()->SetBedData(); };
    GameDataManager::playerFunData->SetBedData(&msg);
    PlayerFunData::PlaceBeds = nullptr;
    EXPECT_EQ(spots, (std::vector<std::pair<int32_t, int32_t>>{{2, 13}, {5, 12}, {3, 11}}));
    EXPECT_EQ(bedIds, (std::vector<int32_t>{200038, 7, 7}));
    EXPECT_TRUE(beds.empty());
    MapManager::AddBedData = nullptr;
}

// sentAtOnce false means that the transfer waits for the player's answer in a dialog.
struct VipCase {
    const char* name;
    float playerX;        // server units, on the NPC's row
    bool sentAtOnce;
};

TEST_F(MapRules, VipTransferToAnNpcAsksOnlyWhenClose) {
    Store("MapContainer", T_base_map::Desc(), {MapRow(1, 1, 0), MapRow(2, 1, 0)});
    Store("NpcContainer", T_base_npc::Desc(), {{{"NPC_ID", 5}, {"MAP_ID", 2}, {"POS_X", 3000}, {"POS_Y", 0}}});
    DialogPanel dialog;
    Maps(1);
    // The distances are 91 and 89 world units, turned into server units, so the players stand at
    // 725 and 775. The limit lies between the two. The NPC's row names map 2 while the player is
    // on map 1, and the distance is compared all the same.
    const VipCase cases[] = {{"far", 3000 - 91 * 25.0f, true}, {"close", 3000 - 89 * 25.0f, false}};
    for (const VipCase& c : cases) {
        SCOPED_TRACE(c.name);
        sent.clear();
        At(c.playerX, 0);
        int ran = 0;
        CServicesMap::SetMapVipTransfer([&ran] { ++ran; }, 5);
        if (!c.sentAtOnce) {
            EXPECT_EQ(Count("C_MAP_TRANSFER"), 0);
            dialog.Confirm();
        }
        EXPECT_EQ(Count("C_MAP_TRANSFER"), 1);
        // The caller's action is kept in this static until the transfer is answered; the test
        // plays the answer by calling it. The second call stands for a repeated answer and must
        // not run the action again.
        auto& back = NetSocket::Handler::SMapTransferHandler::actionBack;
        ASSERT_TRUE(back);
        back();
        back();
        EXPECT_EQ(ran, 1) << "the caller's action runs once";
        // The stored function refers to `ran`, which ends with this round.
        back = nullptr;
    }
    sent.clear();
    CServicesMap::SetMapVipTransfer([] {}, 6);
    EXPECT_EQ(Count("C_MAP_TRANSFER"), 0) << "no NPC row";
}

TEST_F(MapRules, VipTransferForATaskTargetsItsMonsterOrItsFinishNpc) {
    Store("MapContainer", T_base_map::Desc(), {MapRow(1, 1, 0), MapRow(2, 1, 0)});
    Store("NpcContainer", T_base_npc::Desc(), {{{"NPC_ID", 5}, {"MAP_ID", 2}, {"POS_X", 3000}, {"POS_Y", 0}}});
    Store("SceneMonsterContainer", T_base_scene_monster::Desc(),
          {{{"SCENE_MONSTER_ID", 70}, {"SCENE_ID", 2}, {"SCENE_TYPE", 1}, {"POS", "9000,0"}}});
    std::vector<int32_t> objIds;
    auto& h = NetSocket::NetworkManager::ClientHandle();
    // Packs object id and transfer type into one number: 50 is NPC 5 with type 0, and 707 is
    // monster 70 with type 7. This recorder replaces the fixture's, so `sent` is not filled here.
    h.OnClientSendRpcData = [&](const google::protobuf::Message& m) {
        if (auto* t = dynamic_cast<const Com::Message::C_MAP_TRANSFER*>(&m)) objIds.push_back(t->objid() * 10 + t->type());
    };
    Maps(1);
    T_base_game_task task;
    task.GAME_TASK_ID = 100;
    task.FINISH_NPC_ID = 5;
    PlayerTaskData ptd;
    // `submit` picks the branch first: 1 goes to the finish NPC, 2 does nothing, and 0 looks at
    // the task's target. There the function type and the number of comma-separated pieces decide
    // which piece is the monster id, and a combination without a rule sends nothing.
    struct Case {
        const char* name;
        int32_t submit, funType;
        std::string target;
        std::vector<int32_t> sent;  // object id * 10 + transfer type
    } cases[] = {
        {"hand-in at the finish NPC", 1, 11, "70,1", {50}},
        {"nothing left", 2, 11, "70,1", {}},
        {"kill: the first of two pieces", 0, 11, "70,1", {707}},
        {"kill: the second of four", 0, 110, "1,70,2,3", {707}},
        {"kill: three pieces fit no rule", 0, 11, "70,1,2", {}},
        {"gather: the first of three", 0, 12, "70,1,2", {707}},
        {"other function types do nothing", 0, 3, "70,1", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        objIds.clear();
        ptd.SubmitState = c.submit;
        task.FUN_TYPE = c.funType;
        task.TARGET_INFO = c.target;
        CServicesMap::SendMapVipTransfer(&ptd, &task, nullptr, nullptr);
        EXPECT_EQ(objIds, c.sent);
    }
    // The handler's callback is static and outlives the test, so it is emptied here.
    NetSocket::Handler::SMapTransferHandler::actionBack = nullptr;
}

}  // namespace

namespace {

// Keeps every step change asked for.
class RecordingSteps : public GameSteps {
public:
    std::vector<eGameStep> asked;
    // Only notes the request. CurGameStepState does not move by itself, so a test must set the
    // state it wants the map manager to see.
    void ChangeGameStep(eGameStep step, std::shared_ptr<GameStepStateParam>) override { asked.push_back(step); }
    void SetMapChangeOverCallBack(MapChangeOver) override {}
    void CloseAllUIPanel() override {}
};

// A map change starts the map step and takes an open question off the screen; during a change
// a second one is refused and the question stays.
TEST_F(MapRules, AMapChangeHidesTheOpenDialogUnlessOneIsRunning) {
    RecordingSteps steps;
    GameServices::GameStep = &steps;
    engine::Ref<engine::GameObject> go = engine::GameObject::Create("ToolDialogTip");
    tips.ToolDialogTip = go->AddComponent<UIToolDialogTip>();
    MapManager& m = Maps(1);
    // MapToMap stands for a change in progress. The refusal must leave no trace: no step asked for
    // and the dialog still active.
    steps.CurGameStepState = eGameStepState::MapToMap;
    EXPECT_FALSE(m.processMapChange(2));
    EXPECT_TRUE(go->activeSelf());
    EXPECT_TRUE(steps.asked.empty());
    steps.CurGameStepState = eGameStepState::Update;
    EXPECT_TRUE(m.processMapChange(2));
    EXPECT_EQ(steps.asked, std::vector<eGameStep>{eGameStep::Map});
    EXPECT_FALSE(go->activeSelf());
    // The pointer is cleared before the object is destroyed, so the tip manager is not left
    // holding a dead dialog. GameStep points at a local and is cleared for the same reason.
    tips.ToolDialogTip = nullptr;
    engine::DestroyImmediate(go);
    GameServices::GameStep = nullptr;
}

// A downloaded script can replace the plain map requests: a filled slot takes the call with its
// arguments and nothing goes out; emptied again, the request is sent.
TEST_F(MapRules, PlainMapRequestsCanBeReplacedByScript) {
    // One row per request: `fill` puts a recording function into the slot and reports whether that
    // worked, `call` makes the request, and `args` is what the recorder must have written. The
    // function type given to FillSlot has to follow the slot's parameters, with an ignored void*
    // in front.
    struct Case {
        const char* slot;
        const char* request;
        std::function<bool(std::vector<std::string>&)> fill;
        std::function<void()> call;
        const char* args;
    };
    const Case cases[] = {
        {"__CServicesMap__SendEnterMap_Int32_Void__Delegate", "C_ENTER_MAP",
         [](std::vector<std::string>& got) {
             return hotfix::FillSlot<void(void*, int)>("__CServicesMap__SendEnterMap_Int32_Void__Delegate",
                                                       [&got](void*, int m) { got.push_back(std::to_string(m)); });
         },
         [] { CServicesMap::SendEnterMap(1002); }, "1002"},
        {"__CServicesMap__SendChangeLine_Int32_Void__Delegate", "C_CHANGE_LINE",
         [](std::vector<std::string>& got) {
             return hotfix::FillSlot<void(void*, int)>("__CServicesMap__SendChangeLine_Int32_Void__Delegate",
                                                       [&got](void*, int l) { got.push_back(std::to_string(l)); });
         },
         [] { CServicesMap::SendChangeLine(3); }, "3"},
        {"__CServicesMap__SendSynPath_Vector3_Int32_Void__Delegate", "C_SYN_PATH",
         [](std::vector<std::string>& got) {
             return hotfix::FillSlot<void(void*, engine::Vector3, int)>(
                 "__CServicesMap__SendSynPath_Vector3_Int32_Void__Delegate", [&got](void*, engine::Vector3 p, int t) {
                     got.push_back(fmt::format("{} {} {} {}", p.x, p.y, p.z, t));
                 });
         },
         [] { CServicesMap::SendSynPath(1.5f, 2.0f, 4); }, "1.5 0 2 4"},
        {"__CServicesMap__SendSynPos_Int32_Int32_Int32_Int32_Void__Delegate", "C_SYN_POS",
         [](std::vector<std::string>& got) {
             return hotfix::FillSlot<void(void*, int, int, int, int)>(
                 "__CServicesMap__SendSynPos_Int32_Int32_Int32_Int32_Void__Delegate",
                 [&got](void*, int a, int x, int y, int t) { got.push_back(fmt::format("{} {} {} {}", a, x, y, t)); });
         },
         [] { CServicesMap::SendSynPos(90, 25, 50, 6); }, "90 25 50 6"},
        {"__CServicesMap__SendPartnerSynPath_String_Int32_Int32_Void__Delegate", "C_SYN_PARTNER_PATH",
         [](std::vector<std::string>& got) {
             return hotfix::FillSlot<void(void*, std::string, int, int)>(
                 "__CServicesMap__SendPartnerSynPath_String_Int32_Int32_Void__Delegate",
                 [&got](void*, std::string id, int x, int y) { got.push_back(fmt::format("{} {} {}", id, x, y)); });
         },
         [] { CServicesMap::SendPartnerSynPath("pa1", 25, 50); }, "pa1 25 50"},
        {"__CServicesMap__SendQuitMap_Void__Delegate", "C_QUIT_MAP",
         [](std::vector<std::string>& got) {
             return hotfix::FillSlot<void(void*)>("__CServicesMap__SendQuitMap_Void__Delegate",
                                                  [&got](void*) { got.push_back("quit"); });
         },
         [] { CServicesMap::SendQuitMap(); }, "quit"},
    };
    for (const Case& c : cases) {
        // The recorder in the slot refers to `got`, which ends with this round, so the slot is
        // emptied before then.
        std::vector<std::string> got;
        ASSERT_TRUE(c.fill(got)) << c.slot;
        sent.clear();
        c.call();
        EXPECT_EQ(got, std::vector<std::string>{c.args}) << c.slot;
        EXPECT_EQ(Count(c.request), 0) << c.slot;
        ASSERT_TRUE(hotfix::ClearSlot(c.slot));
        // The same call as before, now with an empty slot. Together with the count of 0 above, the
        // single message shows that the slot alone decided between script and network.
        c.call();
        EXPECT_EQ(Count(c.request), 1) << c.slot;
    }
}

// The start of a map change as a routine: its action runs at the first step, and it ends after
// one frame.
TEST_F(MapRules, MapChangeBeginRunsItsActionFirstAndEndsAfterAFrame) {
    MapManager& m = Maps(1);
    int ran = 0;
    // StartCoroutine runs the routine up to its first wait before it returns, so the action has
    // already run here without a frame passing.
    engine::RoutineHandle h = m.StartCoroutine(m.onMapChangeBegin(2, 0, [&ran] { ++ran; }));
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(h.isRunning());
    rt.Frames(1);
    EXPECT_TRUE(h.isDone());
    EXPECT_EQ(ran, 1);
    // A null action is allowed and must be skipped, not called.
    m.StartCoroutine(m.onMapChangeBegin(2, 0, nullptr));  // no action: only the frame
}

}  // namespace
