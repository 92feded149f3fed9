// The lock tab's held upgrade button. Goal: one fixed step of a held button within 10 us
// (0.01 ms); the page tests the hold on every fixed step while the tab is open. The repeated
// action here only counts, so the figure is the hold's own cost.
#include <benchmark/benchmark.h>

#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "features/marry/pages/MarryLockPage.h"

namespace {

void BM_LockHoldFixedStep(benchmark::State& state) {
    engine::testing::RuntimeFixture rt;
    engine::Ref<engine::GameObject> go = engine::GameObject::Create("LockPage");
    engine::Ref<MarryLockPage> page = go->AddComponent<MarryLockPage>();
    page->UpLevelBtn = engine::GameObject::Create("UpLevelBtn", go->transform());
    int64_t repeats = 0;
    page->ActionOnPress = [&repeats] { ++repeats; };
    page->OnPressUpLevel(page->UpLevelBtn, true);
    for (auto _ : state) {
        page->CheckOnPress(0.02f);
        benchmark::DoNotOptimize(repeats);
    }
    if (repeats == 0 && state.iterations() > 100) state.SkipWithError("the held button never repeated");
    engine::DestroyImmediate(go);
}

}  // namespace

BENCHMARK(BM_LockHoldFixedStep)->Unit(benchmark::kMicrosecond);
