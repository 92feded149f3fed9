// The Fuyin page of the boss panel and the Fuyin land page of the guide run every frame while
// shown. Goal: a frame without a due tick within 5 us.
#include <benchmark/benchmark.h>

#include "../BenchTables.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_common_constant.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "features/trial/views/GS_FuyinJindi.h"
#include "features/trial/views/RightFuyinBoss.h"
#include "common/TimerManager.h"
#include "uikit/UILabel.h"

namespace {

// The Fuyin page with no refresh schedule: one comparison and an empty label each frame.
void BM_FuyinPageFrameWithoutTick(benchmark::State& state) {
    static engine::testing::RuntimeFixture rt;
    engine::Ref<engine::GameObject> go = engine::GameObject::Create("FuyinBoss");
    engine::Ref<RightFuyinBoss> page = go->AddComponent<RightFuyinBoss>();
    page->RefreshTime = engine::GameObject::Create("RefreshTime", go->transform())->AddComponent<UILabel>();
    page->_nextCountTime = 0;
    for (auto _ : state) page->Update();
    engine::DestroyImmediate(engine::Ref<engine::Object>(go));
}
BENCHMARK(BM_FuyinPageFrameWithoutTick)->Unit(benchmark::kMicrosecond);

// The land page's frame: energy, clock and no horn, with its labels bound.
void BM_FuyinLandPageFrame(benchmark::State& state) {
    static engine::testing::RuntimeFixture rt;
    TimerManager::Main().SetServerTime(int64_t(1700000000) * 1000);
    bench_tables::Store<T_base_common_constant>("CommonConstantContainer", "KEY,VALUE\n2451,30\n");
    engine::Ref<engine::GameObject> go = engine::GameObject::Create("GS_FuyinJindi");
    engine::Ref<GS_FuyinJindi> page = go->AddComponent<GS_FuyinJindi>();
    page->EnergyLab = engine::GameObject::Create("EnergyLab", go->transform())->AddComponent<UILabel>();
    page->TimeLab = engine::GameObject::Create("TimeLab", go->transform())->AddComponent<UILabel>();
    page->_endTime = 1700000000 + 3000;
    for (auto _ : state) page->Update();
    engine::DestroyImmediate(engine::Ref<engine::Object>(go));
    LoadConfigManager::ResetTables();
}
BENCHMARK(BM_FuyinLandPageFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
