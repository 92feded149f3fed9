// One world frame of the object managers: 80 other players walking relayed paths through the
// remote-player manager (10 of them with a model slot, none built: the loader waits) and 20
// partners following nothing, on the virtual clock; and the whole crowd: the same with 100
// monsters, 20 summons and 30 NPCs of the map (culled once a second). Goal: under 1.5 ms on
// one core.
#include <benchmark/benchmark.h>

#include "../BenchBrief.h"

#include <memory>
#include <string>
#include <vector>

#include <string_view>

#include "config/LoadConfigManager.h"
#include "config/ResWriter.h"
#include "config/tables/T_base_monster.h"
#include "config/tables/T_base_npc.h"
#include "config/tables/T_base_scene_monster.h"
#include "config/tables/T_base_summon.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "world/entity/controller/AutoCullingManager.h"
#include "world/objects/MonsterManager.h"
#include "world/objects/NpcManager.h"
#include "world/objects/SummonManager.h"
#include "protocol/proto/player_records.pb.h"
#include "protocol/proto/scene_records.pb.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/BaseController.h"
#include "world/objects/PartnerManager.h"
#include "world/objects/RemotePlayerController.h"
#include "world/objects/RemotePlayerManager.h"
#include "world/player/Locomotor.h"
#include "world/scene/Astar.h"
#include "world/scene/MapFileFormat.h"
#include "world/scene/MapManager.h"

namespace {

// The map is 256 * 25 = 6400 map units a side. Owners are taken by index, partners from players 0
// to 19 and summons from 20 to 39, so kPartners + kSummons must not exceed kPlayers.
constexpr int kSide = 256, kPlayers = 80, kPartners = 20, kMonsters = 100, kSummons = 20, kNpcs = 30;

// Each entry of CORV_CONFIG_TABLES becomes one comparison with the field's spelling, so the number
// comes from the table list itself. A name not in the list gives 0.
int QueueNo(std::string_view field) {
#define CORV_QUEUE_NO(no, file, record, container, f) \
    if (std::string_view(#f) == field) return no;
    CORV_CONFIG_TABLES(CORV_QUEUE_NO)
#undef CORV_QUEUE_NO
    return 0;
}

// Turns CSV text into the binary table form and stores it, so the scene needs no table files.
// field must be spelled as in CORV_CONFIG_TABLES.
template <class Record>
void Store(std::string_view field, const std::string& csv) {
    auto bytes = config::WriteResFromCsv(Record::Desc(), csv);
    LoadConfigManager::StoreTable(QueueNo(field), bytes, field);
}

// Builds the scene, warms it up, times single frames and tears everything down. The flag that adds
// the monsters, summons and NPCs must also guard their teardown.
void Crowd(benchmark::State& state, bool whole) {
    // Declared first so that it is destroyed last, after the managers below are gone.
    engine::testing::RuntimeFixture rt;
    mapfile::Grid g;
    g.cols = g.rows = kSide;
    g.width = g.height = kSide * 25;
    g.cells.assign(size_t(kSide) * kSide, 7);
    Astar::Init(g);
    MapManager& maps = MapManager::CreateInstance();
    maps.currentId = 1;
    maps.MapWidth = g.width;
    maps.MapHeight = g.height;
    WorldObjectHooks::MakeLocomotor = [](BaseController& bc) { return std::make_unique<Locomotor>(&bc); };
    RemotePlayerController::DisplayLimitOf = [] { return 10; };
    PlayerManager::EnsureInstance();
    RemotePlayerManager& players = RemotePlayerManager::CreateInstance();
    PartnerManager& partners = PartnerManager::CreateInstance();
    for (int i = 0; i < kPlayers; ++i) {
        Com::Message::PlayerDataMsg m;
        // Rows run from 1 to 254, off the map's border. With 80 players 3 * i stays below 254, so
        // each has a row of its own: player 79 gets row 238, which is 5950 map units.
        const int32_t row = (i * 3 % (kSide - 2) + 1) * 25;
        m.set_fighterid("p" + std::to_string(i));
        m.set_playerid(i + 1);
        m.set_name("p");
        m.set_hp(100);
        m.set_maxhp(100);
        m.set_posx(50);
        m.set_posy(row);
        // 125 map units a second is 5 world units, or 0.1 in a 0.02 s frame. Over 20 + 300 frames
        // that is about 32 units of a path some 250 long.
        m.set_movespeed(125);
        players.AddRemotePlayer(m);
        // A relayed walk along the row, long enough to outlast the measurement.
        std::vector<int32_t> path;
        // Points are flat x, y pairs, from one cell past the player's start in cell 2 up to cell
        // 254.
        for (int c = 3; c < kSide - 1; ++c) {
            path.push_back(c * 25);
            path.push_back(row);
        }
        players.HandleSyncMove(m.fighterid(), path);
    }
    for (int i = 0; i < kPartners; ++i) {
        Com::Message::PartnerDataMsg m;
        m.set_fighterid("pa" + std::to_string(i));
        m.set_ownerid("p" + std::to_string(i));
        m.set_hp(50);
        partners.AddPartner(m);
    }
    if (whole) {
        // Monsters of one spawn kind, summons following their owners, the map's NPCs in a row
        // (a third of them near the main player's place at the map's corner).
        Store<T_base_scene_monster>("SceneMonsterContainer", "SCENE_MONSTER_ID,MONSTER_ID,MONSTER_TYPE\n1,1,1\n");
        Store<T_base_monster>("MonsterContainer", "MONSTER_ID,HP,MOVER\n1,100,100\n");
        Store<T_base_summon>("SummonContainer", "SUMMON_ID,SUMMON_TYPE,MODEL_ID,SUMMON_FOLLOW\n1,1,1,1\n");
        std::string npcs = "NPC_ID,TYPE,STYLE,MAP_ID,POS_X,POS_Y,CHATTYPE\n";
        // NPCs stand 60 map units apart, from x 100 to 1840, on map 1, which is both the current
        // map and the one passed to AddNPC.
        for (int i = 0; i < kNpcs; ++i)
            npcs += std::to_string(5000 + i) + ",1,1,1," + std::to_string(100 + i * 60) + ",100,1\n";
        Store<T_base_npc>("NpcContainer", npcs);
        MonsterManager& monsters = MonsterManager::CreateInstance();
        for (int i = 0; i < kMonsters; ++i) {
            Com::Message::MonsterDataMsg m;
            m.set_fighterid("m" + std::to_string(i));
            m.set_objectid(1);
            m.set_monsterid(1);
            m.set_hp(100);
            // Twenty columns by five rows, 250 map units apart; monster 99 lands at 6000, 2250,
            // still inside the map.
            m.set_posx((i % 20 + 5) * 250);
            m.set_posy((i / 20 + 5) * 250);
            monsters.AddMonster(m);
        }
        SummonManager& summons = SummonManager::CreateInstance();
        for (int i = 0; i < kSummons; ++i) {
            Com::Message::SummonMonsterDataMsg m;
            m.set_fighterid("s" + std::to_string(i));
            m.set_objectid(1);
            m.set_ownerid("p" + std::to_string(i + kPartners));
            m.set_hp(60);
            m.set_posx(75);
            // The owner's row formula, shifted by kPartners, puts the summon on its owner's row
            // and one cell ahead: summon 0 goes with player 20 on row 61.
            m.set_posy(((i + kPartners) * 3 % (kSide - 2) + 1) * 25);
            summons.AddSummon(m);
        }
        // The position is in world units: 4, 4 is map point 100, 100, where the first NPC stands.
        CullingHooks::MainPlayerPosition = [](engine::Vector3& out) {
            out = engine::Vector3(4, 0, 4);
            return true;
        };
        NpcManager::CreateInstance().AddNPC(1);
    }
    // These 0.4 virtual seconds pass before timing starts, so first-frame costs stay out of the
    // result.
    rt.Frames(20, 0.02f);
    for (auto _ : state) rt.Frames(1, 0.02f);
    const RemotePlayerController* first = players.GetController("p0");
    // The start x of 50 map units is 2 world units, so this is the distance covered, warm-up
    // included; -1 means player p0 is missing.
    state.counters["walked"] = first ? first->Position().x - 2.0f : -1;
    state.counters["players"] = double(players.Count());
    if (whole) {
        state.counters["monsters"] = double(MonsterManager::Instance()->Count());
        state.counters["summons"] = double(SummonManager::Instance()->SummonInfos.size());
        MonsterManager::DestroyInstance();
        SummonManager::DestroyInstance();
        if (NpcManager* npcs = NpcManager::Instance())
            engine::DestroyImmediate(engine::Ref<engine::Object>(npcs->gameObject()));
        CullingHooks::MainPlayerPosition = nullptr;
        LoadConfigManager::ResetTables();
    }
    // Managers, hooks, map and path grid outlive this call, so without this the next benchmark in
    // the process would start with them.
    RemotePlayerManager::DestroyInstance();
    PartnerManager::DestroyInstance();
    RemotePlayerController::DisplayLimitOf = nullptr;
    WorldObjectHooks::MakeLocomotor = nullptr;
    MapManager::DestroyInstance();
    Astar::Clear();
}

void BM_WorldObjects_80PlayersAnd20Partners(benchmark::State& state) { Crowd(state, false); }
BENCHMARK(BM_WorldObjects_80PlayersAnd20Partners)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(bench_brief::Size(300, 20));

void BM_WorldObjects_WholeCrowd(benchmark::State& state) { Crowd(state, true); }
BENCHMARK(BM_WorldObjects_WholeCrowd)->Unit(benchmark::kMicrosecond)->Iterations(bench_brief::Size(300, 20));

}  // namespace
