// The hero trial. Goals: a recycled floor item redrawn (named after its floor, its looks by the
// cleared floor) within 10 us, since the wrap list redraws items while the tower scrolls; the
// data build over 1,000 floors and 5,000 item rows within 2 ms, since it runs after the first map
// entry and after each reconnection.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "../BenchBrief.h"
#include "../BenchTables.h"
#include "common/GameTexts.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_hero.h"
#include "config/tables/T_base_item.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/template/Template.h"
#include "features/role/RoleInfo.h"
#include "features/trial/Pad_HeroTestData.h"
#include "features/trial/views/Pad_HeroTest.h"
#include "net/ClientHandler.h"
#include "net/NetworkManager.h"
#include "protocol/proto/hero_trial.pb.h"
#include "ui/PadDataManager.h"
#include "world/entity/PlayerManager.h"

namespace {

// Measures two parts of the hero trial: redrawing one floor item of the tower list, and rebuilding
// the trial data from the config tables. Both replace the network send callback with one that
// ignores the message, drop the pad data left from earlier runs, and store generated tables before
// the data object reads them. The redraw benchmark goes on to feed in a server message and build
// the panel, while the rebuild needs no panel at all. Both end by clearing the shared state again.
std::filesystem::path SourceDir() {
    const char* s = std::getenv("CORV_SOURCE_DIR");
    return s ? s : ".";
}

// Floors of four tower types, `floors` in all.
std::string HeroRows(int floors) {
    // Types cycle through 1 to 4 and the floor rises after every fourth row: i = 5 gives id 105,
    // type 2, floor 2. With 40 rows each tower has floors 1 to 10.
    std::string rows = "HERO_ID,TYPE,FLOOR,NEED_LEVEL\n";
    for (int i = 0; i < floors; ++i)
        rows += std::to_string(100 + i) + "," + std::to_string(1 + i % 4) + "," + std::to_string(1 + i / 4) + ",1\n";
    return rows;
}

void BM_RecycledFloorItemRedraw(benchmark::State& state) {
    engine::testing::RuntimeFixture rt;
    RoleInfo role;
    role.level_(40);
    PlayerManager::characterInfo = &role;
    common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) { return std::string(g) + "." + std::string(k); });
    NetSocket::ClientHandler::InitMsgIdMaps();
    NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = [](const google::protobuf::Message&) {};
    PadDataManager::DisposAll();
    bench_tables::Store<T_base_hero>("HeroContainer", HeroRows(40));
    Pad_HeroTestData* data = Pad_HeroTestData::Get();
    // The order matters: the floors must be in the table before InitData builds from it, and the
    // server message is applied on top of that build.
    data->InitData();
    Com::Message::S_INIT_HERO_DATA msg;
    auto* f = msg.add_herodatalist();
    f->set_type(1);
    // Floor 4 of the ten in tower 1, so the tower is neither untouched nor finished.
    f->set_lastfloor(4);
    data->HandleInitHeroData(msg);
    auto t = engine::Template::Load(SourceDir() / "src/features/trial/views/ui/Pad_HeroTest.json");
    if (!t) {
        state.SkipWithError("no hero trial template");
        return;
    }
    engine::Ref<engine::GameObject> panel = t->Instantiate();
    engine::Ref<Pad_HeroTest> hero = panel->GetComponent<Pad_HeroTest>();
    // Nothing in this function activates the panel, so Awake is called by hand, and before
    // InitTower.
    hero->Awake();
    hero->InitTower(1);
    // Taken after InitTower, since both lists must have a first entry by then. The same object is
    // redrawn every time, as a recycling list would do.
    const engine::Ref<engine::GameObject> item = hero->Towers[0].Towers[0];
    int real = 0;
    for (auto _ : state) {
        // Scrolling through the ten floors: each redraw names another floor.
        hero->OnUpdateItem(item, 0, real, 1);
        // Runs through 0 to 7 and starts over, so no redraw gets the same index as the one before
        // it.
        real = (real + 1) % 8;
        benchmark::DoNotOptimize(item->name());
    }
    // The panel goes first, while the data, the tables and the role it may refer to still exist.
    engine::DestroyImmediate(engine::Ref<engine::Object>(panel));
    PadDataManager::DisposAll();
    LoadConfigManager::ResetTables();
    NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = nullptr;
    common::GameTexts::SetLanguage(nullptr);
    PlayerManager::characterInfo = nullptr;
}
BENCHMARK(BM_RecycledFloorItemRedraw)->Unit(benchmark::kMicrosecond);

void BM_HeroInitDataOf1000FloorsAnd5000Items(benchmark::State& state) {
    engine::testing::RuntimeFixture rt;
    NetSocket::ClientHandler::InitMsgIdMaps();
    NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = [](const google::protobuf::Message&) {};
    PadDataManager::DisposAll();
    // The sizes come from a helper that is given two candidates, so code below must use these
    // variables and not the literal 1000 and 5000.
    const int floors = bench_brief::Size(1000, 100), items = bench_brief::Size(5000, 500);
    bench_tables::Store<T_base_hero>("HeroContainer", HeroRows(floors));
    // One row in fifty is a tower's point item.
    std::string csv = "ITEM_ID,NAME,TYPE,SUB_TYPE,EFFECT_VALUE1\n";
    // With 5000 rows, 100 are point items. Their last column is only ever 1 or 3, because a
    // multiple of 50 leaves 0 or 2 when divided by 4: row 50 gets 3.
    for (int i = 0; i < items; ++i)
        csv += std::to_string(200000 + i) + ",x," + (i % 50 == 0 ? "3000,5011," : "1000,301,") + std::to_string(1 + i % 4) + "\n";
    bench_tables::Store<T_base_item>("ItemContainer", csv);
    Pad_HeroTestData* data = Pad_HeroTestData::Get();
    for (auto _ : state) {
        // The same data object is built again on every pass, so after the first pass this times a
        // rebuild over existing contents.
        data->InitData();
        benchmark::DoNotOptimize(data->GetTotalTower(1));
    }
    PadDataManager::DisposAll();
    LoadConfigManager::ResetTables();
    NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = nullptr;
}
BENCHMARK(BM_HeroInitDataOf1000FloorsAnd5000Items)->Unit(benchmark::kMicrosecond);

}  // namespace
