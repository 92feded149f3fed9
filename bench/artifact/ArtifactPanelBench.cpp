// The artifact panel's per-frame routine, which runs every frame while the panel is open:
// an idle frame (goal: under 1 µs), and a frame of the running pointer for comparison.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/io/Files.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/template/Template.h"
#include "features/artifact/panel/Pad_ShenQi.h"
#include "uikit/UISlider.h"

namespace {

// Builds the panel from its real layout file. A null pad means that this failed, and each
// benchmark tests it before its loop.
struct Panel {
    // Declared first, so it is destroyed last, after the panel's object is gone.
    engine::testing::RuntimeFixture rt;
    engine::Ref<engine::GameObject> go;
    Pad_ShenQi* pad = nullptr;
    Panel() {
        // The layout is read when the benchmark runs, so the file must be present at that path
        // then. An unreadable file, a failed parse or an empty instance all end in the early
        // return below, with pad still null.
        auto text = engine::files::ReadAllText(std::filesystem::path(CORV_SOURCE_DIR_TEXT) /
                                               "src/features/artifact/panel/ui/Pad_ShenQi.json");
        auto t = text ? engine::Template::Parse(*text, "Pad_ShenQi") : nullptr;
        go = t ? t->Instantiate() : engine::Ref<engine::GameObject>();
        if (!go) return;
        go->SetActive(true);
        // One frame passes after activation and before the component is fetched, outside any
        // timing.
        rt.Frames(1);
        pad = go->GetComponent<Pad_ShenQi>().get();
    }
    ~Panel() {
        if (go) engine::DestroyImmediate(engine::Ref<engine::Object>(go));
    }
};

void BM_IdleArtifactFrame(benchmark::State& state) {
    Panel p;
    if (!p.pad) {
        // SkipWithError only marks the run and doesn't leave the function, so the return is what
        // keeps the null pad from being used.
        state.SkipWithError("no artifact panel");
        return;
    }
    for (auto _ : state) {
        p.pad->Update();
        benchmark::DoNotOptimize(p.pad->index);
    }
}
BENCHMARK(BM_IdleArtifactFrame);

void BM_RunningPointerFrame(benchmark::State& state) {
    Panel p;
    if (!p.pad || !p.pad->slider) {
        state.SkipWithError("no artifact panel");
        return;
    }
    // This flag is what sets this run apart from the idle one, which leaves it as the panel loaded
    // it. It is set once, outside the timed loop.
    p.pad->isStart = true;
    for (auto _ : state) {
        p.pad->Update();
        benchmark::DoNotOptimize(p.pad->isAdd);
    }
}
BENCHMARK(BM_RunningPointerFrame);

}  // namespace
