// The signet page's bag grid, refilled whenever the signet bag changes or a signet is put on.
// Goal: UpdateBagItems with 300 signets under 1 ms, the grid already grown to 300 cells: the
// same order again, and every signet moved to another cell. The first refill, which makes the
// cells, is measured apart.
#include <benchmark/benchmark.h>

#include "../BenchBrief.h"

#include <string>
#include <string_view>

#include "config/LoadConfigManager.h"
#include "config/LoadConfigTables.h"
#include "config/ResWriter.h"
#include "config/tables/T_base_item.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/object/Transform.h"
#include "features/bag/BagPacks.h"
#include "features/holysuit/panel/signet/FuYin.h"
#include "items/BagItem.h"
#include "items/GuiBagItem.h"
#include "ui/PadDataManager.h"
#include "uikit/UIGrid.h"
#include "uikit/UISprite.h"

namespace {

constexpr int kSignets = 300;

void StoreItems() {
    std::string csv = "ITEM_ID,NAME,TYPE,SUB_TYPE,QUALITY,ICON\n";
    for (int i = 0; i < 11; ++i)
        csv += std::to_string(8001 + i) + ",s,11000," + std::to_string(11001 + i) + "," + std::to_string(3 + i % 4) +
               ",icon_" + std::to_string(8001 + i) + "\n";
    int no = 0;
#define CORV_QUEUE_NO(n, file, record, container, f) \
    if (std::string_view(#f) == "ItemContainer") no = n;
    CORV_CONFIG_TABLES(CORV_QUEUE_NO)
#undef CORV_QUEUE_NO
    LoadConfigManager::StoreTable(no, config::WriteResFromCsv(T_base_item::Desc(), csv), "ItemContainer");
}

engine::Ref<UISprite> Sprite(const char* name, engine::Ref<engine::Transform> parent) {
    return engine::GameObject::Create(name, parent)->AddComponent<UISprite>();
}

struct World {
    engine::Ref<engine::GameObject> root;
    engine::Ref<FuYin> page;

    World() {
        StoreItems();
        BagPacks::Renew();
        BagPacks::ItemPack& bag = BagPacks::Instance().SignetBagItemPackIndexs;
        for (int i = 0; i < kSignets; ++i) {
            BagItemPtr item = BagItem::Create(BagItemType::Equement, 8001 + i % 11);
            item->PlayerBackpackID = 1000 + i;
            item->RankIndex = kSignets - i;  // the sort has work to do
            bag.Set(1000 + i, item);
        }
        root = engine::GameObject::Create("FuYin");
        auto grid = engine::GameObject::Create("Grid", root->transform());
        engine::Ref<UIGrid> g = grid->AddComponent<UIGrid>();
        g->maxPerLine = 4;
        g->cellWidth = g->cellHeight = 100;
        auto temp = engine::GameObject::Create("TempItem", root->transform());
        temp->AddComponent<UISprite>();
        engine::Ref<GuiBagItem> cell = temp->AddComponent<GuiBagItem>();
        cell->BgSprite = temp->GetComponent<UISprite>();
        cell->QualSprite = Sprite("Qual", temp->transform());
        cell->IconSprite = Sprite("Icon", temp->transform());
        for (int i = 0; i < 20; ++i) engine::Instantiate(temp, grid->transform())->SetName(std::to_string(i));
        temp->SetActive(false);
        page = root->AddComponent<FuYin>();
        page->BagItemsTs = g;
        page->TempItem = temp;
        page->UpdateBagItems();  // grows the grid to the bag
    }
    ~World() {
        engine::DestroyImmediate(engine::Ref<engine::Object>(root));
        BagPacks::Renew();
        PadDataManager::DisposAll();
        LoadConfigManager::ResetTables();
    }
};

void BM_SignetBagRefill300(benchmark::State& state) {
    engine::testing::RuntimeFixture rt;
    World w;
    for (auto _ : state) {
        w.page->UpdateBagItems();
        benchmark::DoNotOptimize(w.page->_bagItems.data());
    }
    state.counters["cells"] = double(w.page->BagItemsTs->transform()->childCount());
}
BENCHMARK(BM_SignetBagRefill300)->Unit(benchmark::kMicrosecond);

// After a change that moves every signet to another cell (the order reversed each time).
void BM_SignetBagRefill300AllMoved(benchmark::State& state) {
    engine::testing::RuntimeFixture rt;
    World w;
    bool flip = false;
    for (auto _ : state) {
        state.PauseTiming();
        flip = !flip;
        int i = 0;
        for (const auto& [bagId, item] : BagPacks::Instance().SignetBagItemPackIndexs)
            item->RankIndex = flip ? i++ : kSignets - i++;
        state.ResumeTiming();
        w.page->UpdateBagItems();
        benchmark::DoNotOptimize(w.page->_bagItems.data());
    }
}
BENCHMARK(BM_SignetBagRefill300AllMoved)->Unit(benchmark::kMicrosecond);

// The first refill of a 20-cell grid, which makes the 280 missing cells.
void BM_SignetBagFirstFill300(benchmark::State& state) {
    engine::testing::RuntimeFixture rt;
    for (auto _ : state) {
        state.PauseTiming();
        World* w = new World();
        // Back to the template's 20 cells.
        engine::Ref<engine::Transform> grid = w->page->BagItemsTs->transform();
        while (grid->childCount() > 20) engine::DestroyImmediate(engine::Ref<engine::Object>(grid->GetChild(20)->gameObject()));
        state.ResumeTiming();
        w->page->UpdateBagItems();
        state.PauseTiming();
        delete w;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SignetBagFirstFill300)->Unit(benchmark::kMicrosecond)->Iterations(bench_brief::Size(20, 2));

}  // namespace
