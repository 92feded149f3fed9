// The in-instance guide's work of one frame. Goal: at most 20 us a frame for a frame that
// refreshes the end countdown and the time left, takes an appraisal step and refills the
// progress page's 30 rows from a kill report (the worst frame: every step falls due at once).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "../BenchTables.h"
#include "common/TimerManager.h"
#include "config/tables/T_base_instance.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/template/Template.h"
#include "features/instance/guide/GS_battleTips.h"
#include "features/instance/guide/Pad_CopyGuide.h"
#include "features/role/RoleInfo.h"
#include "protocol/proto/instance.pb.h"
#include "ui/PadDataManager.h"
#include "world/entity/PlayerManager.h"

namespace {

// A wave row, the closing row and 28 monster kinds: the page's 30 labels.
constexpr int kKinds = 28;

// due: whether the frame refreshes (more than a second of real time) and refills the rows.
void GuideFrame(benchmark::State& state, bool due) {
    engine::testing::RuntimeFixture rt;
    RoleInfo role;
    role.level = 30;
    PlayerManager::characterInfo = &role;
    TimerManager::Main().SetServerTime(1'700'000'000'000);
    bench_tables::Store<T_base_instance>("InstanceContainer",
                                         "INSTANCE_ID,MODE,NAME,TYPE,MAP_ID,VAL_DATA\n10118,1,c,18,3,\"600,1200,3600\"\n");
    PadDataManager::DisposAll();
    const char* src = std::getenv("CORV_SOURCE_DIR");
    auto t = engine::Template::Load(std::filesystem::path(src ? src : ".") /
                                    "src/features/instance/guide/ui/Pad_CopyGuide.json");
    if (!t) {
        state.SkipWithError("no guide template (set CORV_SOURCE_DIR)");
        return;
    }
    engine::Ref<engine::GameObject> go = t->Instantiate();
    go->SetActive(true);
    engine::Ref<Pad_CopyGuide> guide = go->GetComponent<Pad_CopyGuide>();
    Com::Message::S_ENTER_INSTANCE entry;
    entry.set_instanceid(10118);
    entry.set_starttime(int32_t(TimerManager::Main().GetServerSeconds()) + 3600);
    entry.set_maxseq(3);
    entry.set_monsseq(1);
    Com::Message::S_SYN_INS_MONS_KILL_NUM kills;
    for (int k = 0; k < kKinds; ++k) {
        auto* m = entry.add_monstermsg();
        m->set_scenemonsid(1100 + k);
        m->set_totalnum(10);
        *kills.add_monstermsg() = *m;
    }
    guide->OnEnterInstance(entry);
    if (!guide->GS_Simple || !guide->GS_Simple->gameObject()->activeSelf()) state.SkipWithError("the page did not open");
    int32_t killed = 0;
    for (auto _ : state) {
        if (due) {
            kills.set_killmonstotalnum(++killed);
            guide->OnSynInsMonsKillNum(kills);
        }
        // More than a second of real time: both countdowns and the appraisal step fall due.
        rt.Frames(1, due ? 1.05f : 0.001f);
        benchmark::DoNotOptimize(guide->GS_Simple->index);
    }
    if (guide->GS_Simple->index != size_t(kKinds + 2)) state.SkipWithError("the rows were not all filled");
    engine::DestroyImmediate(engine::Ref<engine::Object>(go));
    PadDataManager::DisposAll();
    LoadConfigManager::ResetTables();
    PlayerManager::characterInfo = nullptr;
}
void BM_GuideFrame(benchmark::State& state) { GuideFrame(state, true); }
BENCHMARK(BM_GuideFrame)->Unit(benchmark::kMicrosecond);
// The same frame with nothing due: the engine's own frame over the guide's objects, which the
// goal leaves out (the guide's work is the difference).
void BM_GuideIdleFrame(benchmark::State& state) { GuideFrame(state, false); }
BENCHMARK(BM_GuideIdleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
