// UI layout: a 500-cell grid whose cells carry a sprite and a label (goal: laying it out
// and repositioning it well under 1 ms).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/Runtime.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/object/Transform.h"
#include "uikit/UIAtlas.h"
#include "engine/dump/ScreenDump.h"
#include "uikit/UIDrawCall.h"
#include "uikit/UIDump.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIPanel.h"
#include "uikit/UIRoot.h"
#include "uikit/UISprite.h"

using namespace engine;

namespace {
struct GridScene {
    testing::RuntimeFixture rt;
    Ref<UIGrid> grid;
    std::shared_ptr<UIAtlas> atlas = std::make_shared<UIAtlas>("Bench_Atlas");

    GridScene() {
        atlas->AddSprite(UISpriteData{"cell", 0, 0, 80, 80});
        auto root = GameObject::Create("UI Root");
        root->AddComponent<UIRoot>();
        auto panelGo = GameObject::Create("Panel", root->transform());
        panelGo->AddComponent<UIPanel>();
        auto gridGo = GameObject::Create("Grid", panelGo->transform());
        grid = gridGo->AddComponent<UIGrid>();
        grid->maxPerLine = 10;
        grid->cellWidth = 90;
        grid->cellHeight = 90;
        for (int i = 0; i < 500; ++i) {
            auto cell = GameObject::Create("cell" + std::to_string(i), gridGo->transform());
            auto s = cell->AddComponent<UISprite>();
            s->SetAtlas(atlas);
            s->SetSpriteName("cell");
            s->SetDimensions(80, 80);
            auto labelGo = GameObject::Create("Label", cell->transform());
            auto l = labelGo->AddComponent<UILabel>();
            l->SetDimensions(80, 20);
            l->SetDepth(1);
            l->SetText("[ffcc00]物品[-] x" + std::to_string(i));
        }
    }
};
}  // namespace

static void BM_GridReposition(benchmark::State& state) {
    GridScene scene;
    bool flip = false;
    for (auto _ : state) {
        flip = !flip;
        scene.grid->maxPerLine = flip ? 10 : 20;
        scene.grid->Reposition();
        benchmark::DoNotOptimize(scene.grid->transform()->GetChild(499)->localPosition());
    }
}
BENCHMARK(BM_GridReposition)->Unit(benchmark::kMicrosecond);

// Layout plus relabelling every cell and rebuilding the draw calls, as a panel refresh does.
static void BM_GridRefreshWithLabels(benchmark::State& state) {
    GridScene scene;
    auto labels = scene.grid->owner()->GetComponentsInChildren<UILabel>();
    int n = 0;
    for (auto _ : state) {
        ++n;
        for (size_t i = 0; i < labels.size(); ++i) labels[i]->SetText("x" + std::to_string(int(i) + n));
        scene.grid->Reposition();
        UIPanel::RebuildAllDrawCalls();
        benchmark::DoNotOptimize(UIDrawCall::activeList().size());
    }
}
BENCHMARK(BM_GridRefreshWithLabels)->Unit(benchmark::kMicrosecond);

// The screen dump of the grid, half of it parked off the screen as the main screen hides
// widgets (goal: well under 5 ms, so a dump per scripted step stays cheap).
static void BM_ScreenDumpWithParkedCells(benchmark::State& state) {
    GridScene scene;
    UIDump::Install();
    auto cells = scene.grid->owner()->transformRef().children();
    for (size_t i = 0; i < cells.size(); i += 2) cells[i]->SetLocalPosition(Vector3(0, 10000, 0));
    for (auto _ : state) benchmark::DoNotOptimize(ScreenDump::Render().size());
}
BENCHMARK(BM_ScreenDumpWithParkedCells)->Unit(benchmark::kMicrosecond);
