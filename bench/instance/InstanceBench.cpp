// The instance selection panel's cards and a long sweep. Goals: the normal toggle's cards for 100
// instance types (two modes each) drawn within 1 ms, as on every opening and count change; a
// 50-run sweep with 20 drops a run summed, sorted by quality and sorted by run within 1 ms.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "../BenchTables.h"
#include "common/TimerManager.h"
#include "config/tables/T_base_instance.h"
#include "config/tables/T_base_item.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/template/Template.h"
#include "features/instance/CopyMapData.h"
#include "features/instance/panels/Pad_CopyMapNew.h"
#include "features/role/RoleInfo.h"
#include "protocol/proto/instance.pb.h"
#include "ui/PadDataManager.h"
#include "world/entity/PlayerManager.h"

namespace {

constexpr int kTypes = 100, kRuns = 50, kDrops = 20;

using bench_tables::Store;

std::string S(int v) { return std::to_string(v); }

void StoreInstances() {
    std::string rows = "INSTANCE_ID,MODE,NAME,TYPE,MAP_ID,MIN_LEVEL,MAX_LEVEL,TIMES,SHOW,SWEEP_LEVEL,INSTANCE_SORT\n";
    // Type 7 in mode 2 gets id 702; ids stay unique because the mode is below 100. INSTANCE_SORT
    // is the type modulo 7, so many types share a sort value and the order has ties to settle.
    for (int t = 1; t <= kTypes; ++t)
        for (int m = 1; m <= 2; ++m) rows += S(t * 100 + m) + "," + S(m) + ",i," + S(t) + ",3,1,999,3,1,10," + S(t % 7) + "\n";
    Store<T_base_instance>("InstanceContainer", rows);
    std::string items = "ITEM_ID,NAME,QUALITY\n";
    // Twenty items over five qualities, four of each, so sorting by quality also meets equal keys.
    for (int i = 0; i < kDrops; ++i) items += S(1000 + i) + ",x," + S(i % 5) + "\n";
    Store<T_base_item>("ItemContainer", items);
}

void BM_CardsFor100Types(benchmark::State& state) {
    engine::testing::RuntimeFixture rt;
    RoleInfo role;
    // Level 30 lies within every row's level range of 1 to 999.
    role.level = 30;
    PlayerManager::characterInfo = &role;
    // A fixed server time keeps the run independent of the day it is made.
    TimerManager::Main().SetServerTime(1'700'000'000'000);
    StoreInstances();
    // Drops data kept from an earlier run, so the reply below fills a fresh CopyMapData.
    PadDataManager::DisposAll();
    Com::Message::S_REQ_INSTANCE_DATA data;
    for (int t = 1; t <= kTypes; ++t) {
        auto* times = data.add_pitmsg();
        times->set_type(t);
        // The counts cycle through 0 to 3 against a TIMES of 3: type 4 gets 0 and type 7 gets 3,
        // so cards are drawn with none, some and all of the runs.
        times->set_times(t % 4);
    }
    CopyMapData::Instance().OnReqInstanceData(data);
    const char* src = std::getenv("CORV_SOURCE_DIR");
    auto t = engine::Template::Load(std::filesystem::path(src ? src : ".") /
                                    "src/features/instance/panels/ui/Pad_CopyMapNew.json");
    if (!t) {
        state.SkipWithError("no panel template (set CORV_SOURCE_DIR)");
        return;
    }
    engine::Ref<engine::GameObject> pad = t->Instantiate();
    engine::Ref<Pad_CopyMapNew> panel = pad->GetComponent<Pad_CopyMapNew>();
    // The first call makes the cards outside the timing; the loop then measures redrawing them.
    panel->SetCardData();
    // SkipWithError does not leave the function: the loop below then makes no passes and the
    // cleanup still runs.
    if (panel->cardList.size() != size_t(kTypes)) state.SkipWithError("the cards were not all made");
    for (auto _ : state) {
        panel->SetCardData();
        panel->SetCurCardData(0);
        benchmark::DoNotOptimize(panel->tmp.data());
    }
    // The panel goes first, while the data, tables and role it was drawn from still exist.
    engine::DestroyImmediate(engine::Ref<engine::Object>(pad));
    PadDataManager::DisposAll();
    LoadConfigManager::ResetTables();
    PlayerManager::characterInfo = nullptr;
}
BENCHMARK(BM_CardsFor100Types)->Unit(benchmark::kMicrosecond);

void BM_SweepOf50RunsSorted(benchmark::State& state) {
    StoreInstances();
    PadDataManager::DisposAll();
    Com::Message::S_INSTANCE_SWEEP msg;
    // Runs are added from 50 down to 1, the reverse of the order checked at the end, so the sort
    // by run has real work to do.
    for (int r = kRuns; r >= 1; --r) {
        auto* run = msg.add_instancesweepmsg();
        run->set_nowtimes(r);
        for (int i = 0; i < kDrops; ++i) {
            auto* it = run->add_sweepitem();
            // 7 and 20 share no factor, so each of the 20 ids appears once per run but out of
            // order: 1000, 1007, 1014, 1001, with qualities 0, 2, 4, 1.
            it->set_itemid(1000 + (i * 7) % kDrops);
            it->set_itemnum(1);
        }
    }
    // Taken after DisposAll, so the reference is not to an instance that has just been disposed
    // of.
    CopyMapData& copy = CopyMapData::Instance();
    for (auto _ : state) {
        copy.SetSaoDangData(msg);
        benchmark::DoNotOptimize(copy.SaoDangDataList.data());
    }
    // The same message is set on each pass, so a size of 50 also shows that a call replaces the
    // list instead of adding to it. The size is tested first, which keeps front() from being
    // called on an empty list.
    if (copy.SaoDangDataList.size() != size_t(kRuns) || copy.SaoDangDataList.front().Times != 1)
        state.SkipWithError("the runs were not kept in order");
    PadDataManager::DisposAll();
    LoadConfigManager::ResetTables();
}
BENCHMARK(BM_SweepOf50RunsSorted)->Unit(benchmark::kMicrosecond);

}  // namespace
