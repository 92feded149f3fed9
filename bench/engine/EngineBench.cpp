// Frame cost with many behaviours and routines; object churn from a template.
#include <benchmark/benchmark.h>

#include "../BenchBrief.h"

#include "engine/object/Behaviour.h"
#include "engine/object/Objects.h"
#include "engine/object/Runtime.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/object/TypeRegistry.h"
#include "engine/template/Template.h"

namespace {

// Measures two costs of the object runtime: ticking a scene of 10,000 Mover components, and
// building then destroying a batch of objects from a JSON template. The first 1,000 Movers also
// run a coroutine, so one tick covers both plain updates and resumed routines. Item exists for the
// second benchmark: its registration below supplies the type name and field names that the
// template text uses. Each benchmark builds its own RuntimeFixture before it creates any object.
struct Mover : engine::Behaviour {
    float x = 0;
    int ticks = 0;
    void Update() override { x += engine::Time().deltaTime(); }
    // Has no exit: it suspends at NextFrame on each pass, so the started routines stay alive for
    // the whole measurement.
    engine::Routine Loop() {
        while (true) {
            ++ticks;
            co_await engine::NextFrame{};
        }
    }
};

struct Item : engine::Behaviour {
    int id = 0;
    float speed = 1;
    engine::Ref<engine::GameObject> icon;
};

}  // namespace

CORV_TYPE(Mover, engine::Behaviour);
CORV_TYPE(Item, engine::Behaviour, engine::Field("id", &Item::id), engine::Field("speed", &Item::speed),
          engine::Field("icon", &Item::icon));

namespace {

// Target: under 2 ms per frame on one core.
void BM_FrameWith10kBehavioursAnd1kRoutines(benchmark::State& state) {
    engine::testing::RuntimeFixture rt;
    std::vector<engine::Ref<Mover>> movers;
    for (int i = 0; i < 10000; ++i) movers.push_back(engine::GameObject::Create("m")->AddComponent<Mover>());
    for (int i = 0; i < 1000; ++i) movers[size_t(i)]->StartCoroutine(movers[size_t(i)]->Loop());
    // These frames run before the timed loop, which keeps first-frame work out of the result.
    rt.Frames(2);
    for (auto _ : state) {
        rt.clock().AdvanceReal(0.02);
        engine::Runtime::Tick();
    }
    // One item is one frame here, not one behaviour, so the reported rate reads as frames per
    // second.
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FrameWith10kBehavioursAnd1kRoutines)->Unit(benchmark::kMillisecond);

constexpr const char* kItem = R"({"root": {"name": "Item", "components": [
    {"type": "Item", "fields": {"id": 7, "speed": 2.5, "icon": {"ref": "Icon"}}}],
    "children": [{"name": "Icon"}, {"name": "Label"}]}})";

// Target: creating and destroying 100,000 objects from a template under 1 s.
void BM_Create100kFromTemplateAndDestroy(benchmark::State& state) {
    engine::testing::RuntimeFixture rt;
    auto t = engine::Template::Parse(kItem, "Item.json");
    std::vector<engine::Ref<engine::GameObject>> made;
    const int count = bench_brief::Size(100000, 2000);
    // Reserving up front keeps vector growth out of the timing; clear() keeps the capacity, so
    // later iterations don't allocate for it either.
    made.reserve(size_t(count));
    for (auto _ : state) {
        for (int i = 0; i < count; ++i) made.push_back(t->Instantiate());
        for (auto& g : made) engine::Destroy(g);
        // Stays inside the timed loop so that any work Destroy leaves to the frame is counted too.
        rt.Frames(1);
        made.clear();
    }
}
BENCHMARK(BM_Create100kFromTemplateAndDestroy)->Unit(benchmark::kMillisecond)->Iterations(bench_brief::Size(3, 1));

}  // namespace
