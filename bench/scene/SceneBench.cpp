// Speed goals: a 512 x 512-cell map data file read and applied under 3 ms; one movement step's
// proximity checks over 50 exits, 50 jump points and 20 safe areas under 2 us.
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <variant>
#include <vector>

#include "../../tests/config/Fixture.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_jump_point.h"
#include "config/tables/T_base_map.h"
#include "config/tables/T_base_map_entry.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/object/Transform.h"
#include "features/role/RoleInfo.h"
#include "world/entity/PlayerManager.h"
#include "world/player/PlayController.h"
#include "world/scene/Astar.h"
#include "world/scene/MapFileFormat.h"
#include "world/scene/MapManager.h"
#include "world/scene/SvrMapConfig.h"

namespace {

using Values = std::map<std::string, std::variant<int32_t, std::string>>;

// Expands the config table list into one comparison per table: each entry's container field is
// turned into a string and matched against the argument, and the first match returns that table's
// number. A name that matches nothing yields 0, so the spelling must be exactly that of the list.
int QueueNo(const char* field) {
#define CORV_QUEUE_NO(no, file, record, container, f) \
    if (std::string_view(#f) == field) return no;
    CORV_CONFIG_TABLES(CORV_QUEUE_NO)
#undef CORV_QUEUE_NO
    return 0;
}

void Store(const char* field, const config::RecordDesc& d, const std::vector<Values>& rows) {
    // The row count goes in before the rows, so the loop below must call Fill exactly once per
    // row, in order.
    config_test::Bytes b = config_test::Table(1, static_cast<int32_t>(rows.size()));
    for (auto& r : rows) config_test::Fill(b, d, r);
    LoadConfigManager::StoreTable(QueueNo(field), b.b, field);
}

void BM_LoadMapData512(benchmark::State& state) {
    mapfile::Grid g;
    g.width = g.height = 512 * 25;
    g.cols = g.rows = 512;
    g.cells.resize(size_t(512) * 512);
    // The multiplier scatters the index so that neighbouring cells differ, and the result is the
    // same on every run. The final "| 1" keeps the lowest bit set, so a cell holds 1, 3, 5 or 7
    // and never 0: index 0 gives 1, index 1 gives 3 and index 2 gives 7.
    for (size_t i = 0; i < g.cells.size(); ++i) g.cells[i] = uint8_t((i * 2654435761u >> 13) % 8 | 1);
    const std::vector<uint8_t> file = mapfile::Encode(g);
    // Encoding is finished before the loop starts, so only reading and applying the bytes is
    // timed.
    for (auto _ : state) benchmark::DoNotOptimize(SvrMapConfig::Instance().LoaadMapData(file));
    Astar::Clear();
}
BENCHMARK(BM_LoadMapData512)->Unit(benchmark::kMillisecond);

void BM_ProximityStep(benchmark::State& state) {
    engine::SetStderrLevel(engine::LogLevel::Error);
    engine::testing::RuntimeFixture rt;
    LoadConfigManager manager;
    LoadConfigManager::ResetTables();
    Store("MapContainer", T_base_map::Desc(), {{{"MAP_ID", 1}}, {{"MAP_ID", 2}}});
    std::vector<Values> exits, jumps;
    // Each list has 50 rows that differ only in id and X, running from 0 to 4900. All of them
    // carry MAP_ID 1, the id set as current below, and the exits lead to map 2, which is why the
    // map table has two rows.
    for (int i = 0; i < 50; ++i) {
        exits.push_back({{"MAP_ENTRY_ID", i + 1}, {"MAP_ID", 1}, {"TO_MAP_ID", 2}, {"MAP_POS_X", 100 * i}, {"MAP_POS_Y", 9000}});
        jumps.push_back({{"JUMP_ID", i + 1}, {"MAP_ID", 1}, {"POS_X", 100 * i}, {"POS_Y", 8000}});
    }
    Store("MapEntryContainer", T_base_map_entry::Desc(), exits);
    Store("Jump_pointContainer", T_base_jump_point::Desc(), jumps);
    RoleInfo role;
    // The static pointers set here and below refer to locals of this function, so they have to be
    // cleared again before it returns.
    PlayerManager::characterInfo = &role;
    auto body = engine::GameObject::Create("Player");
    PlayController player;
    player.CacheTrans = body->transform();
    player.SetPosition({40, 0, 40});
    PlayController::SetInstance(&player);
    MapManager& maps = MapManager::CreateInstance();
    maps.currentId = 1;
    std::string areas;
    // Builds 20 groups of four numbers joined by semicolons, with none in front of the first:
    // "5000,5000,10,10;5100,5000,10,10" and so on up to 6900.
    for (int i = 0; i < 20; ++i) areas += (i ? ";" : "") + std::to_string(5000 + 100 * i) + ",5000,10,10";
    maps.InitSafetyArea(areas);
    for (auto _ : state) {
        benchmark::DoNotOptimize(maps.EnterCrossToChangeMap());
        maps.EnterJumpPoint();
        maps.EnterCopyMap();
        maps.SafeAreaJudge();
        maps.EnterHomeCheck();
        maps.TransferHomePosCheck();
    }
    MapManager::DestroyInstance();
    PlayController::SetInstance(nullptr);
    PlayerManager::characterInfo = nullptr;
    LoadConfigManager::ResetTables();
}
BENCHMARK(BM_ProximityStep)->Unit(benchmark::kNanosecond);

}  // namespace
