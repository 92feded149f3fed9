// The bag page's grid refill. Goal: the 40 reused cells refilled from a 300-stack bag (filter,
// rank sort, show, lock state, capacity) in well under 1 ms; the page does it after every bag
// change while it is shown.
#include <benchmark/benchmark.h>

#include <string>

#include "ItemRows.h"
#include "config/LoadConfigManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/object/Transform.h"
#include "features/bag/BagPacks.h"
#include "features/bag/BagPage.h"
#include "items/BagItem.h"
#include "items/GuiBagItem.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"

namespace {


void BM_GridRefillFrom300Stacks(benchmark::State& state) {
    engine::testing::RuntimeFixture rt;
    // Stores rows 1001 to 1010, the very ids that 1001 + i % 10 gives below; the two tens must
    // change together.
    bagbench::StoreItems(10);
    // The bag is shared by the whole process, so it is renewed before use, and the reference is
    // taken only afterwards.
    BagPacks::Renew();
    BagPacks& packs = BagPacks::Instance();
    packs.bagOpenCount(300);
    for (int i = 0; i < 300; ++i) {
        BagItemPtr b = BagItem::Create(BagItemType::Generic, 1001 + i % 10);
        // The backpack id is the key in the bag, so it must differ for each stack or one would
        // replace another. For i = 299 the stack has key 1299, item 1010, count 3 and rank 0.
        b->PlayerBackpackID = 1000 + i;
        b->Num = 1 + i % 99;
        // Ranks repeat every 13 stacks, so the sort gets input that is out of order and full of
        // ties: 24 stacks of rank 0 and 23 of each other rank.
        b->RankIndex = i % 13;
        packs.BagItemPackIndexs.Set(b->PlayerBackpackID, b);
    }
    auto root = engine::GameObject::Create("BagPage");
    auto page = root->AddComponent<BagPage>();
    auto grid = engine::GameObject::Create("Items", root->transform());
    for (int i = 0; i < 40; ++i) {
        auto go = engine::GameObject::Create(std::to_string(i), grid->transform());
        auto cell = go->AddComponent<GuiBagItem>();
        // The background sprite sits on the cell's own object, while icon, quality and count each
        // have a child object.
        cell->BgSprite = go->AddComponent<UISprite>();
        cell->IconSprite = engine::GameObject::Create("Icon", go->transform())->AddComponent<UISprite>();
        cell->QualSprite = engine::GameObject::Create("Qual", go->transform())->AddComponent<UISprite>();
        cell->CountLabel = engine::GameObject::Create("Count", go->transform())->AddComponent<UILabel>();
    }
    page->BagitemParent = grid->transform();
    page->BagLeftCountLabel = root->AddComponent<UILabel>();
    // Called once the 40 cells hang under the grid and the page knows that parent.
    page->InitGameObject();
    for (auto _ : state) {
        page->RefreshAllItem();
        benchmark::DoNotOptimize(page->baglist.data());
    }
    // The page goes before the bag and the tables it was filled from. Both of those outlive this
    // function, so they are reset for the next benchmark.
    engine::DestroyImmediate(engine::Ref<engine::Object>(root));
    BagPacks::Renew();
    LoadConfigManager::ResetTables();
}
BENCHMARK(BM_GridRefillFrom300Stacks)->Unit(benchmark::kMicrosecond);

}  // namespace
