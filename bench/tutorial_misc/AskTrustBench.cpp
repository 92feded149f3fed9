// One frame of the ask-trust page while its pointer runs along the bar (goal: 1 us a frame).
#include <benchmark/benchmark.h>

#include "engine/object/GameObject.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/object/Transform.h"
#include "features/tutorial/Pad_ElfPredict.h"

namespace {

void BM_AskTrustFrame(benchmark::State& state) {
    engine::testing::RuntimeFixture rt;
    engine::Ref<engine::GameObject> page = engine::GameObject::Create("AskTrust");
    auto ask = page->AddComponent<AskTrust>();
    ask->Point = engine::GameObject::Create("Point", page->transform())->transform();
    ask->StartAsk();
    for (auto _ : state) {
        ask->Step(1.0f / 30.0f);
        benchmark::DoNotOptimize(ask->Point->localPosition());
    }
}
BENCHMARK(BM_AskTrustFrame);

}  // namespace

