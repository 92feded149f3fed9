/*
 * Drives the map loader with grids built in memory, a package file, the map tool's output and the
 * shipped block 1001, then reads the result back. An accepted block ends up in Astar's static
 * grid, which the cell tests query in server units of 25 to a cell; a refused one has to leave
 * that grid as it was. The last test leaves the grid aside and fills config tables, from which
 * MapData builds a map's NPC and boss lists. Astar, SvrMapConfig, the folder settings and the
 * tables outlive a test, so each test starts from reset state and puts back what it changed.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/object/Behaviour.h"
#include "engine/web/WebRequest.h"
#include "TableRows.h"
#include "config/tables/T_base_npc.h"
#include "config/tables/T_base_scene_monster.h"
#include "config/tables/T_base_zldt.h"
#include "ui/PadDataManager.h"
#include "world/scene/Astar.h"
#include "world/scene/MapData.h"
#include "world/scene/MapFileFormat.h"
#include "world/scene/MapManager.h"
#include "world/scene/SvrMapConfig.h"

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<uint8_t>;

// W 1000, H 990: 40 columns, 40 rows; the corner cells carry the four flag kinds.
mapfile::Grid SampleGrid() {
    // 1000 / 25 gives 40 columns; 990 / 25 is 39.6, rounded up to 40 rows, so the last row is a
    // partial one. Cells go row by row, so indices 1 to 3 are columns 1 to 3 of row 0, which the
    // edge test reads at x 25, 50 and 75.
    mapfile::Grid g;
    g.width = 1000;
    g.height = 990;
    g.cols = 40;
    g.rows = 40;
    g.cells.assign(1600, 7);
    g.cells[1] = 5;
    g.cells[2] = 3;
    g.cells[3] = 6;
    return g;
}

// Writes the highest byte first: 1000 (0x3E8) becomes 00 00 03 E8. The cast to unsigned keeps a
// negative value's shift well defined. The buffer must already hold four bytes from the given
// offset, as nothing is appended.
void PutBE32(Bytes& b, size_t at, int32_t v) {
    for (int i = 0; i < 4; ++i) b[at + size_t(i)] = uint8_t(uint32_t(v) >> (24 - 8 * i));
}

// Gives each test its own data and package folders and an empty grid, and restores the
// process-wide settings afterwards.
class MapDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's folder.
        // A folder left by an earlier process with the same id is removed first.
        dir_ = fs::temp_directory_path() / ("world_scene_map_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "data");
        // An output stream does not create folders, so this one has to exist before WritePackage
        // opens a file in it.
        fs::create_directories(dir_ / "package" / "assetbundles_android" / "svrconfig");
        savedData_ = engine::paths::DataFolder();
        savedPackage_ = engine::paths::PackageFolder();
        engine::paths::SetDataFolder(dir_ / "data");
        engine::paths::SetPackageFolder(dir_ / "package");
        Astar::Clear();
        SvrMapConfig::Instance().LastblockConfigID = 0;
    }
    void TearDown() override {
        engine::paths::SetDataFolder(savedData_);
        engine::paths::SetPackageFolder(savedPackage_);
        Astar::Clear();
        SvrMapConfig::Instance().LastblockConfigID = 0;
        fs::remove_all(dir_);
    }
    // The stream closes when the method returns, so the whole block is on disk before a load
    // starts.
    void WritePackage(int32_t block, const Bytes& b) {
        std::ofstream o(SvrMapConfig::PackageFilePath(block), std::ios::binary);
        o.write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
    }
    // Built before SetUp and destroyed after TearDown, so the runtime covers both.
    engine::testing::RuntimeFixture rt_;
    fs::path dir_, savedData_, savedPackage_;
};

TEST_F(MapDataTest, GridCellsAndEdgesOfAThousandByNineHundredNinetyMap) {
    ASSERT_TRUE(SvrMapConfig::Instance().LoaadMapData(mapfile::Encode(SampleGrid())));
    EXPECT_EQ(Astar::_col, 40);
    EXPECT_EQ(Astar::_row, 40);
    EXPECT_EQ(Astar::_width, 1000);
    EXPECT_EQ(Astar::_height, 990);
    struct Case {
        int32_t x, y;
        bool block, fish, swim;
    } cases[] = {
        {0, 0, false, false, false},    // 7: open ground
        {25, 0, false, true, false},    // 5: walkable, fishing zone
        {50, 0, false, false, true},    // 3: walkable, swimming zone
        {75, 0, true, false, false},    // 6: blocked
        {999, 0, false, false, false},  // column 39
        {1000, 0, true, false, false},  // outside
        {-24, 0, false, false, false},  // truncates into column 0
    };
    // IsBlock takes a factor from the caller's units to cells, here 1/25, while the fishing and
    // swimming tests take server units as they are. At x = 1000 the column is 40, one past the
    // last: it counts as blocked, but as neither fishing nor swimming.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x));
        EXPECT_EQ(Astar::IsBlock(float(c.x), float(c.y), 1.0f / 25.0f), c.block && c.x >= 0);
        EXPECT_EQ(Astar::IsFish(c.x, c.y), c.fish);
        EXPECT_EQ(Astar::IsSwimArea(c.x, c.y), c.swim);
    }
}

TEST_F(MapDataTest, RefusedFilesKeepTheOldGridAndBlock) {
    ASSERT_TRUE(SvrMapConfig::Instance().LoaadMapData(mapfile::Encode(SampleGrid())));
    SvrMapConfig::Instance().LastblockConfigID = 9;
    const Bytes good = mapfile::Encode(SampleGrid());
    // Leaves the columns and rows unset, so a size and a cell count that do not belong together
    // can still be encoded. 100 by 100 needs 4 x 4 = 16 cells, and the last case passes 15.
    auto sized = [](int32_t w, int32_t h, size_t cells) {
        mapfile::Grid g;
        g.width = w;
        g.height = h;
        g.cells.assign(cells, 7);
        return mapfile::Encode(g);
    };
    Bytes beyond = good;
    // The first four bytes hold a length. Set to the size of the whole file, it asks for more than
    // the bytes that follow it.
    PutBE32(beyond, 0, int32_t(good.size()));
    Bytes corrupt = good;
    // XOR with a value other than zero is sure to change the byte, so the middle of the stream
    // differs whatever it held.
    corrupt[good.size() / 2] ^= 0x5a;
    corrupt[good.size() / 2 + 1] ^= 0xa5;
    struct Case {
        const char* name;
        Bytes bytes;
        const char* log;
    } cases[] = {
        {"empty", {}, "Can not Load MapConfig!"},
        {"length beyond the file", beyond, "does not fit"},
        {"corrupt stream", corrupt, "refused"},
        {"zero width", sized(0, 100, 16), "out of range"},
        {"negative height", sized(100, -25, 16), "out of range"},
        {"over 4096 cells", sized(4097 * 25, 25, 4097), "out of range"},
        {"short grid", sized(100, 100, 15), "expected"},
    };
    // The good grid is loaded once, before the loop, so a case that damaged it would also fail the
    // cases after it. The log text tells which check refused the bytes.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::LogCapture log;
        EXPECT_FALSE(SvrMapConfig::Instance().LoaadMapData(c.bytes));
        EXPECT_TRUE(log.Contains(c.log));
        EXPECT_EQ(Astar::_col, 40);
        EXPECT_EQ(Astar::_height, 990);
        EXPECT_TRUE(Astar::IsFish(25, 0));
    }
}

TEST_F(MapDataTest, LoadsFromThePackageOnceAndAgainAfterRelease) {
    auto go = engine::GameObject::Create("Map");
    auto maps = go->AddComponent<MapManager>();
    WritePackage(7, mapfile::Encode(SampleGrid()));
    SvrMapConfig& cfg = SvrMapConfig::Instance();
    ASSERT_TRUE(cfg.NeedLoadMapData(7));
    auto runner = go->AddComponent<engine::Behaviour>();
    runner->StartCoroutine(cfg.LoadMapConfig0(7));
    // The web poll moves the request and the frame moves the coroutine, so the load needs both in
    // turn. The limit of 200 rounds lets a load that hangs fail at the next check instead of
    // blocking the run.
    for (int i = 0; i < 200 && cfg.LastblockConfigID != 7; ++i) {
        engine::web::PollAll();
        rt_.Frames(1);
    }
    EXPECT_EQ(cfg.LastblockConfigID, 7);
    EXPECT_FALSE(cfg.NeedLoadMapData(7));
    EXPECT_EQ(maps->MapWidth, 1000);
    EXPECT_EQ(maps->MapHeight, 990);
    // Releasing forgets the block's id but not its grid, so the same block counts as not loaded
    // and the id stays 0 for the failed load below.
    cfg.ReleaseBlockConfigID();
    EXPECT_TRUE(cfg.NeedLoadMapData(7));

    // A writable-folder copy wins over the package; a missing block logs and keeps the grid.
    engine::LogCapture log;
    // No file was written for block 8. A failed load changes nothing the loop could wait for, so
    // it runs a fixed 50 rounds.
    runner->StartCoroutine(cfg.LoadMapConfig0(8));
    for (int i = 0; i < 50; ++i) {
        engine::web::PollAll();
        rt_.Frames(1);
    }
    EXPECT_EQ(cfg.LastblockConfigID, 0);
    EXPECT_EQ(Astar::_col, 40);
    EXPECT_GE(log.Count(engine::LogLevel::Error), 1u);
    engine::DestroyImmediate(go);
}

TEST_F(MapDataTest, MapToolWritesAndDumpsTheReadableGrid) {
    const char* bin = std::getenv("CORV_BINARY_DIR");
    if (!bin) GTEST_SKIP() << "no build folder";
    const fs::path tool = fs::path(bin) / "tools" / "map_tool" / "map_tool";
    const fs::path grid = dir_ / "g.grid", out = dir_ / "g.dat", dump = dir_ / "g.txt";
    {
        // The inner scope closes the file before the tool, a separate process, reads it. The first
        // row is 4 digits and 36 dots, 40 cells like the others; a dot stands for 7, as the dump's
        // fifth digit shows.
        std::ofstream o(grid);
        o << "# four kinds in the first row\nsize 1000 990\n";
        for (int r = 0; r < 40; ++r) o << (r == 0 ? std::string("7536") + std::string(36, '.') : std::string(40, '.')) << "\n";
    }
    ASSERT_EQ(std::system((tool.string() + " write " + grid.string() + " " + out.string()).c_str()), 0);
    std::ifstream in(out, std::ios::binary);
    Bytes file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string error;
    auto g = mapfile::Decode(file, error);
    ASSERT_TRUE(g) << error;
    EXPECT_EQ(g->cells, SampleGrid().cells);
    ASSERT_EQ(std::system((tool.string() + " dump " + out.string() + " > " + dump.string()).c_str()), 0);
    std::ifstream d(dump);
    std::string first, row0;
    std::getline(d, first);
    std::getline(d, row0);
    EXPECT_EQ(first, "size 1000 990");
    EXPECT_EQ(row0.substr(0, 5), "75367");
    // A short grid is refused.
    {
        // Opening the file again empties it. One row of 40 cells is then far short of the 40 rows
        // a height of 990 needs.
        std::ofstream o(grid);
        o << "size 1000 990\n" << std::string(40, '.') << "\n";
    }
    EXPECT_NE(std::system((tool.string() + " write " + grid.string() + " " + out.string() + " 2>/dev/null").c_str()), 0);
}

// The demo's first map (block 1001) as the package ships it: a fishing pond the main player can
// walk to from the map's entry point, so the main screen's fishing icon can come up.
TEST_F(MapDataTest, TheDemoMapHasAFishingPondWithinReach) {
    const char* bin = std::getenv("CORV_BINARY_DIR");
    if (!bin) GTEST_SKIP() << "no build folder";
    std::ifstream in(fs::path(bin) / "package" / "assetbundles_android" / "svrconfig" / "1001.dat", std::ios::binary);
    ASSERT_TRUE(in) << "the package holds map block 1001";
    const Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_TRUE(SvrMapConfig::Instance().LoaadMapData(bytes));
    int fishCells = 0;
    engine::Vector2 pond{};
    for (int32_t r = 0; r < Astar::_row; ++r)
        for (int32_t c = 0; c < Astar::_col; ++c)
            if (Astar::IsFish(c * Astar::Size, r * Astar::Size)) {
                // Keeps the first fishing cell in row order and counts the rest. The half moves
                // the point to the middle of its cell, in cells rather than server units.
                if (fishCells++ == 0) pond = {float(c) + 0.5f, float(r) + 0.5f};
            }
    ASSERT_GT(fishCells, 0);
    EXPECT_FALSE(Astar::IsBlock(pond.x, pond.y, Astar::Scale / float(Astar::Size))) << "the pond is walkable";
    // The entry point of the demo road (server units 100, 100).
    EXPECT_TRUE(Astar::IsReachable({4.0f, 4.0f}, pond));
}

// The map panel's lists: NPCs of types 1 and 13 of the map in table order; bosses of monster
// types 5 and 6, and of type 10 only when the row's TYPE is 2, by world level; a boss row in a
// dungeon scene (scene type 3) counts for its zldt row's map, one without a zldt row for none.
TEST_F(MapDataTest, TheMapsNpcAndBossListsKeepTheirOwnKindsAndTheBossesGoByWorldLevel) {
    using scene_test::Store;
    LoadConfigManager::ResetTables();
    Store("NpcContainer", T_base_npc::Desc(),
          {{{"NPC_ID", 1}, {"TYPE", 1}, {"MAP_ID", 7}}, {{"NPC_ID", 2}, {"TYPE", 2}, {"MAP_ID", 7}},
           {{"NPC_ID", 3}, {"TYPE", 13}, {"MAP_ID", 7}}, {{"NPC_ID", 4}, {"TYPE", 1}, {"MAP_ID", 8}}});
    Store("ZldtContainer", T_base_zldt::Desc(), {{{"ZLDT_ID", 50}, {"MAP_ID", 7}}});
    const auto boss = [](int id, int sceneType, int scene, int monsterType, int type, int worldLevel) {
        return scene_test::Values{{"SCENE_MONSTER_ID", id}, {"SCENE_TYPE", sceneType}, {"SCENE_ID", scene},
                                  {"MONSTER_TYPE", monsterType}, {"TYPE", type}, {"WORLD_LEVEL", worldLevel}};
    };
    // Both 106 and 107 are dungeon rows: scene 50 has a zldt row that leads to map 7, scene 51 has
    // none.
    Store("SceneMonsterContainer", T_base_scene_monster::Desc(),
          {boss(101, 1, 7, 5, 0, 30), boss(102, 1, 7, 6, 0, 10), boss(103, 1, 7, 10, 1, 5), boss(104, 1, 7, 10, 2, 20),
           boss(105, 1, 7, 8, 0, 1), boss(106, 3, 50, 5, 0, 15), boss(107, 3, 51, 5, 0, 16), boss(108, 2, 7, 5, 0, 17),
           boss(109, 1, 7, 1, 0, 18), boss(110, 1, 8, 5, 0, 1)});
    // Drops a MapData left from before, so that the next Get starts from the tables stored above.
    PadDataManager::DisposAll();
    MapData* data = MapData::Get();
    ASSERT_NE(data, nullptr);
    data->SetCurrentNpcDic(7);
    std::vector<int32_t> npcs;
    for (const T_base_npc* n : data->GetCurrentNpcDic()) npcs.push_back(n->NPC_ID);
    EXPECT_EQ(npcs, (std::vector<int32_t>{1, 3}));
    data->SetCurrentNpcDic(9);
    EXPECT_TRUE(data->GetCurrentNpcDic().empty()) << "a map without NPC rows";

    // Sorts the monster rows by map first; choosing a map's list below works on that result. For
    // map 7 the levels 10, 15, 20 and 30 give 102, 106, 104, 101.
    data->SetBossInfoDic();
    data->SetCurrentBossList(7);
    std::vector<int32_t> bosses;
    for (const T_base_scene_monster* m : data->GetCurrentBossList()) bosses.push_back(m->SCENE_MONSTER_ID);
    // 103 (type 10, TYPE 1) and 105 (type 8) are kept for the map but not listed; 107 has no zldt
    // row, 108 another scene type, 109 is no boss; 106 is the dungeon's.
    EXPECT_EQ(bosses, (std::vector<int32_t>{102, 106, 104, 101}));
    data->SetCurrentBossList(9);
    EXPECT_TRUE(data->GetCurrentBossList().empty());
    // The lists hold pointers to table rows, so the data object goes before the tables are reset.
    PadDataManager::DisposAll();
    LoadConfigManager::ResetTables();
}

}  // namespace
