// The sale half's hot path. Goal: the sale list filled from a bag of 300 sellable items and
// ticked by quality (rows already made by an earlier fill) in 1 ms or less.
#include <string>
#include <string_view>

#include <benchmark/benchmark.h>

#include "config/LoadConfigManager.h"
#include "config/ResWriter.h"
#include "config/tables/T_base_item.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "features/bag/BagPacks.h"
#include "features/bag/BagPage.h"
#include "features/bag/template_bag_sale_item.h"
#include "items/GuiBagItem.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UIToggle.h"

namespace {

// The table list expands into one comparison per table, each turning its field name into text, and
// the first match returns that table's number. An unknown name gives 0.
int QueueNo(std::string_view field) {
#define CORV_QUEUE_NO(no, file, record, container, f) \
    if (std::string_view(#f) == field) return no;
    CORV_CONFIG_TABLES(CORV_QUEUE_NO)
#undef CORV_QUEUE_NO
    return 0;
}

// 50 equipment kinds of qualities 2 to 6.
void ItemRows() {
    std::string csv = "ITEM_ID,LEVEL,TYPE,SUB_TYPE,QUALITY,ENERGY\n";
    // Ids run from 200000 to 200049 with ten kinds of each quality; i = 7 gives item 200007 of
    // quality 4.
    for (int i = 0; i < 50; ++i)
        csv += std::to_string(200000 + i) + ",10,6000,0," + std::to_string(2 + i % 5) + ",3\n";
    LoadConfigManager::StoreTable(QueueNo("ItemContainer"), config::WriteResFromCsv(T_base_item::Desc(), csv),
                                  "ItemContainer");
}

// The new object hangs under the parent, so destroying the page's root at the end takes it along.
engine::Ref<engine::GameObject> Child(const engine::Ref<engine::GameObject>& parent, const std::string& name) {
    return engine::GameObject::Create(name, parent->transform());
}

void BM_SaleListFilledAndTicked(benchmark::State& state) {
    engine::testing::RuntimeFixture rt;
    // The rows must be stored before the items are made, since each item's config is looked up in
    // this table.
    ItemRows();
    BagPacks::Renew();
    BagPacks& bag = BagPacks::Instance();
    for (int i = 0; i < 300; ++i) {
        // The 50 kinds are spread over 300 stacks, six of each and so 60 stacks of each quality.
        // For i = 57 the stack holds item 200007, has key 58 and counts 4.
        const int32_t itemId = 200000 + i % 50;
        BagItemPtr item = BagItem::Create(BagItemType::Generic, itemId);
        item->ItemConfig = LoadConfigManager::GetItemBaseConfig(std::to_string(itemId));
        item->ItemId = itemId;
        // The bag's key: starting at 1 and rising by one, it is never zero and no stack replaces
        // another.
        item->PlayerBackpackID = 1 + i;
        item->Num = 1 + i % 9;
        bag.BagItemPackIndexs.Set(item->PlayerBackpackID, item);
    }
    auto root = engine::GameObject::Create("BagPage");
    auto page = root->AddComponent<BagPage>();
    // The page is put together by hand instead of from a layout, with the sale list's grid, its
    // price label and one row to serve as the model.
    page->LeftSalePage = Child(root, "LeftSalePage");
    page->saleParent = Child(page->LeftSalePage, "grid")->AddComponent<UIGrid>();
    page->saleprice = Child(root, "saleprice")->AddComponent<UILabel>();
    auto rowGo = Child(root, "sale_Item");
    page->sale_Item = rowGo->AddComponent<template_bag_sale_item>();
    // The model row gets all its parts before the first fill, which makes the real rows.
    page->sale_Item->bagItem = Child(rowGo, "cell")->AddComponent<GuiBagItem>();
    page->sale_Item->itemname = Child(rowGo, "name")->AddComponent<UILabel>();
    page->sale_Item->price = Child(rowGo, "price")->AddComponent<UILabel>();
    page->sale_Item->icon = Child(rowGo, "icon")->AddComponent<UISprite>();
    page->sale_Item->level = Child(rowGo, "level")->AddComponent<UILabel>();
    page->sale_Item->checkbox = Child(rowGo, "box")->AddComponent<UIToggle>();
    // The model itself is switched off, so it doesn't show as a row of its own.
    rowGo->SetActive(false);
    // Set once and not changed in the loop, so every SetQualSelect call works with the same
    // choice.
    page->qual4 = true;
    page->AutoPutItem();  // makes the 300 rows
    for (auto _ : state) {
        // The list is filled again before each ticking, so an iteration covers both steps, and the
        // reported time is their sum.
        page->AutoPutItem();
        page->SetQualSelect();
        benchmark::DoNotOptimize(page->saleItems.size());
    }
    // Counts 300 items per iteration, the bag's size, so the rate is per stack in the bag and not
    // per ticked row.
    state.SetItemsProcessed(int64_t(state.iterations()) * 300);
    // The page and its rows go first, then the shared bag is renewed so that these items don't
    // reach the next benchmark.
    engine::DestroyImmediate(engine::Ref<engine::Object>(root));
    BagPacks::Renew();
}
BENCHMARK(BM_SaleListFilledAndTicked)->Unit(benchmark::kMicrosecond);

}  // namespace
