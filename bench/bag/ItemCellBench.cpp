// The item cells' hot paths. Goals: 60 cells filled from warm-pool items in well under 1 ms (the
// bag page refills its grid after every merge); the press check of 300 cells in one frame
// under 20 us (every cell runs it each frame).
#include <benchmark/benchmark.h>

#include <vector>

#include "ItemRows.h"
#include "config/LoadConfigManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "items/BagItem.h"
#include "items/GuiBagItem.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"

namespace {

// A cell with the parts the display steps touch.
engine::Ref<GuiBagItem> MakeCell(engine::Ref<engine::GameObject> parent, int i) {
    // The cell hangs under the parent, so the benchmarks destroy only the root and keep no
    // clean-up for single cells.
    auto go = engine::GameObject::Create("cell" + std::to_string(i), parent->transform());
    auto cell = go->AddComponent<GuiBagItem>();
    cell->BgSprite = go->AddComponent<UISprite>();
    cell->IconSprite = engine::GameObject::Create("Icon", go->transform())->AddComponent<UISprite>();
    cell->QualSprite = engine::GameObject::Create("Qual", go->transform())->AddComponent<UISprite>();
    cell->CountLabel = engine::GameObject::Create("Count", go->transform())->AddComponent<UILabel>();
    return cell;
}

void BM_Fill60Cells(benchmark::State& state) {
    engine::testing::RuntimeFixture rt;
    // Seven rows, 1001 to 1007, match the i % 7 in the item ids below; a larger modulus would need
    // more rows.
    bagbench::StoreItems(7);
    auto root = engine::GameObject::Create("grid");
    std::vector<engine::Ref<GuiBagItem>> cells;
    for (int i = 0; i < 60; ++i) cells.push_back(MakeCell(root, i));
    std::vector<BagItemPtr> items;
    for (int i = 0; i < 60; ++i) {
        BagItemPtr b = BagItem::Create(BagItemType::Generic, 1001 + i % 7);
        // Counts run from 3 to 62, so no item is a single piece.
        b->Num = 3 + i;
        b->posType = PositionType::Bag;
        items.push_back(b);
    }
    for (auto _ : state) {
        // Each cell gets the same item in every round, so from the second round on it is refilled
        // with what it already holds. The figure is for such refills, not for a change of item.
        for (size_t i = 0; i < cells.size(); ++i) cells[i]->SetValue(GuiBagItem::Value(items[i]), false);
        benchmark::DoNotOptimize(cells[0]->bagItem());
    }
    // The cells are destroyed before the item table they were filled from is reset.
    engine::DestroyImmediate(engine::Ref<engine::Object>(root));
    LoadConfigManager::ResetTables();
}
BENCHMARK(BM_Fill60Cells)->Unit(benchmark::kMicrosecond);

void BM_PressStep300Cells(benchmark::State& state) {
    engine::testing::RuntimeFixture rt;
    auto root = engine::GameObject::Create("grid");
    std::vector<engine::Ref<GuiBagItem>> cells;
    // The press actions hold a reference to this counter, so the root with its cells is destroyed
    // before the function returns.
    int fired = 0;
    for (int i = 0; i < 300; ++i) {
        cells.push_back(MakeCell(root, i));
        // Cells 0, 10, 20 up to 290 are held down, 30 in all. The other 270 go through the check
        // without a press, so the figure mixes both paths.
        if (i % 10 == 0) {
            cells.back()->SetPressAction([&fired](GuiBagItem&) { ++fired; });
            cells.back()->OnPressItem(true);
        }
    }
    for (auto _ : state) {
        // One iteration is one frame's check of all 300 cells, each given a step of 0.016. The
        // time of any action that fires is included.
        for (auto& c : cells) c->CheckOnPress(0.016f);
        benchmark::DoNotOptimize(fired);
    }
    engine::DestroyImmediate(engine::Ref<engine::Object>(root));
}
BENCHMARK(BM_PressStep300Cells)->Unit(benchmark::kMicrosecond);

}  // namespace
