// The chair manager's frame. Goal: with 50 chairs in view, the frame that runs the broken-chair
// check over all of them within 50 us (0.05 ms); other frames only add the fixed step.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/object/Transform.h"
#include "features/marry/ChairController.h"
#include "features/marry/ChairManager.h"
#include "world/entity/CacheModelInfo.h"

namespace {

constexpr int kChairs = 50;

// A chair whose two seats each hold a sitter, as after a seating.
void AddSeatedChair(ChairManager& chairs, int marryId) {
    engine::Ref<engine::GameObject> go =
        engine::GameObject::Create("Chair_" + std::to_string(marryId), chairs.ControllerParent);
    engine::Ref<ChairController> chair = go->AddComponent<ChairController>();
    engine::Ref<engine::GameObject> model = engine::GameObject::Create("model", go->transform());
    engine::Ref<CacheModelInfo> info = model->AddComponent<CacheModelInfo>();
    for (const char* seat : {"Man", "Women"}) {
        engine::Ref<engine::GameObject> anchor = engine::GameObject::Create(seat, model->transform());
        engine::GameObject::Create("sitter", anchor->transform());
        (std::string(seat) == "Man" ? info->ChairMaleTransformBindTrans : info->ChairFeMaleTransformBindTrans) =
            anchor->transform();
    }
    chair->CoreModel = model;
    chair->cacheModelInfo = info;
    chairs.ChairInfoDictionary[marryId] = ChairInfo{marryId};
    chairs.ChairColntrollerDictionary[marryId] = chair;
}

void BM_ChairManagerFrame_50Chairs(benchmark::State& state) {
    engine::testing::RuntimeFixture rt;
    ChairManager& chairs = ChairManager::CreateInstance();
    for (int i = 1; i <= kChairs; ++i) AddSeatedChair(chairs, i);
    for (auto _ : state) {
        chairs._tm = 60;  // the checking frame, the costliest one
        chairs.Update();
        benchmark::DoNotOptimize(chairs._tm);
    }
    if (chairs.ChairInfoDictionary.size() != size_t(kChairs)) state.SkipWithError("a seated chair was taken");
    engine::DestroyImmediate(chairs.gameObject());
}

}  // namespace

BENCHMARK(BM_ChairManagerFrame_50Chairs)->Unit(benchmark::kMicrosecond);
