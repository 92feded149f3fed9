// The item cells' hot paths. Goals: 60 cells filled from warm-pool items in well under 1 ms (the
// bag page refills its grid after every merge); the press check of 300 cells in one frame
// under 20 us (every cell runs it each frame).
#include <benchmark/benchmark.h>

#include <vector>

#include "../../tests/config/Fixture.h"
#include "config/LoadConfigManager.h"
#include "config/LoadConfigTables.h"
#include "config/tables/T_base_item.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "items/BagItem.h"
#include "items/GuiBagItem.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"

namespace {

// Item rows 1001..1007 in the item table (the table's slot in the load queue by its field name).
void StoreItems() {
    int no = 0;
#define CORV_QUEUE_NO(n, file, record, container, f) \
    if (std::string_view(#f) == "ItemContainer") no = n;
    CORV_CONFIG_TABLES(CORV_QUEUE_NO)
#undef CORV_QUEUE_NO
    config_test::Bytes b = config_test::Table(1, 7);
    for (int id = 1001; id <= 1007; ++id)
        config_test::Fill(b, T_base_item::Desc(), {{"ITEM_ID", id}, {"QUALITY", id % 7 + 1}, {"ICON", std::string("icon")}, {"TYPE", 1000}});
    LoadConfigManager::StoreTable(no, b.b, "ItemContainer");
}

// A cell with the parts the display steps touch.
engine::Ref<GuiBagItem> MakeCell(engine::Ref<engine::GameObject> parent, int i) {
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
    StoreItems();
    auto root = engine::GameObject::Create("grid");
    std::vector<engine::Ref<GuiBagItem>> cells;
    for (int i = 0; i < 60; ++i) cells.push_back(MakeCell(root, i));
    std::vector<BagItemPtr> items;
    for (int i = 0; i < 60; ++i) {
        BagItemPtr b = BagItem::Create(BagItemType::Generic, 1001 + i % 7);
        b->Num = 3 + i;
        b->posType = PositionType::Bag;
        items.push_back(b);
    }
    for (auto _ : state) {
        for (size_t i = 0; i < cells.size(); ++i) cells[i]->SetValue(GuiBagItem::Value(items[i]), false);
        benchmark::DoNotOptimize(cells[0]->bagItem());
    }
    engine::DestroyImmediate(engine::Ref<engine::Object>(root));
    LoadConfigManager::ResetTables();
}
BENCHMARK(BM_Fill60Cells)->Unit(benchmark::kMicrosecond);

void BM_PressStep300Cells(benchmark::State& state) {
    engine::testing::RuntimeFixture rt;
    auto root = engine::GameObject::Create("grid");
    std::vector<engine::Ref<GuiBagItem>> cells;
    int fired = 0;
    for (int i = 0; i < 300; ++i) {
        cells.push_back(MakeCell(root, i));
        if (i % 10 == 0) {
            cells.back()->SetPressAction([&fired](GuiBagItem&) { ++fired; });
            cells.back()->OnPressItem(true);
        }
    }
    for (auto _ : state) {
        for (auto& c : cells) c->CheckOnPress(0.016f);
        benchmark::DoNotOptimize(fired);
    }
    engine::DestroyImmediate(engine::Ref<engine::Object>(root));
}
BENCHMARK(BM_PressStep300Cells)->Unit(benchmark::kMicrosecond);

}  // namespace
