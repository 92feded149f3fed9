// An idle limited-time entry of the task track: counting, between two of its once-a-second
// refreshes, one frame's Update (goal: under 1 µs a frame).
#include <benchmark/benchmark.h>

#include "config/tables/T_base_maintasktime.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "features/task/screens/missionTemplate.h"
#include "uikit/UILabel.h"

namespace {

void BM_IdleTimedEntryFrame(benchmark::State& state) {
    engine::testing::RuntimeFixture rt;
    engine::Ref<engine::GameObject> go = engine::GameObject::Create("timed");
    engine::Ref<missionTemplate> e = go->AddComponent<missionTemplate>();
    e->desc = go->AddComponent<UILabel>();
    T_base_maintasktime row;
    row.TASKID = 90010;
    row.TASKID_1 = 90012;
    row.TIME = 600;
    e->SetMainTimeInfo(&row, 1);
    // Counting, with the next refresh a second of real time away: the virtual clock stands still.
    e->isCounting = true;
    for (auto _ : state) {
        e->Update();
        benchmark::DoNotOptimize(e->cacheTime);
    }
    engine::DestroyImmediate(engine::Ref<engine::Object>(go));
}
BENCHMARK(BM_IdleTimedEntryFrame);

}  // namespace
