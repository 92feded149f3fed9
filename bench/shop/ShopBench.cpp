// The mall's repeated walks. Goals: InitData over 2,000 shop rows within 2 ms (it runs at every
// entry into play); 300 cards of a warm pool filled within 2 ms (a tab change refills them all);
// one second of 50 coupon count-downs within 20 us (the coupon list ticks every second).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "../BenchBrief.h"
#include "../BenchTables.h"
#include "config/tables/T_base_common_constant_ext.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_shop.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "features/role/RoleInfo.h"
#include "features/shop/Pad_ShoppingMallData.h"
#include "features/shop/panels/ShopDiscount.h"
#include "features/shop/panels/ShopItem.h"
#include "features/shop/panels/ShopPanelLinks.h"
#include "ui/PadDataManager.h"
#include "world/entity/PlayerManager.h"

namespace {

using bench_tables::Store;

std::string S(int v) { return std::to_string(v); }

// rows shop rows over 4 tabs and 5 sub-pages, every third hot, items 1..100.
void StoreShops(int rows) {
    // The header line fixes the column order, and every row appended below has to give its values
    // in that same order.
    std::string items = "ITEM_ID,NAME,CAREER,SEX,CAMP\n";
    for (int i = 1; i <= 100; ++i) items += S(i) + ",item,0,2,2\n";
    Store<T_base_item>("ItemContainer", items);
    std::string shops = "SHOP_ID,PAGE,PAGING,TAG,BIND_DIAMOND,DIAMOND,LIMIT_NUM,ITEM_ID,SAVE_TYPE,SHOW,DISCOUNT\n";
    // Because 4 and 5 share no factor, the rows reach all 20 pairs of PAGE and PAGING evenly, 100
    // rows each for 2,000. Row 0 becomes "1000,0,0,1,0,30,0,1,0,1,8" and row 1
    // "1001,1,1,0,20,0,1,2,0,1,0": a row has a price in just one of the two diamond columns, and
    // one in nine has a discount.
    for (int i = 0; i < rows; ++i)
        shops += S(1000 + i) + "," + S(i % 4) + "," + S(i % 5) + "," + S(i % 3 == 0 ? 1 : 0) + "," +
                 S(i % 2 ? 20 : 0) + "," + S(i % 2 ? 0 : 30) + "," + S(i % 7) + "," + S(1 + i % 100) + ",0,1," +
                 S(i % 9 == 0 ? 8 : 0) + "\n";
    Store<T_base_shop>("ShopContainer", shops);
    // The inner quotes keep "1,2,3" together as a single VALUE; without them its commas would
    // split it into further columns.
    Store<T_base_common_constant_ext>("CommonConstantExtContainer", "KEY,VALUE\n43,\"1,2,3\"\n");
}

// Publishes the address of its own member for as long as the object lives, so it must stay where
// it was built and not be copied or moved.
struct Role {
    Role() {
        role.level = 60;
        PlayerManager::characterInfo = &role;
        InstallShopLinks();
    }
    ~Role() { PlayerManager::characterInfo = nullptr; }
    RoleInfo role;
};

void BM_InitDataOfTwoThousandRows(benchmark::State& state) {
    StoreShops(bench_brief::Size(2000, 200));
    // Cached data objects are dropped before the instance is fetched, so nothing left by an
    // earlier benchmark enters this one.
    PadDataManager::DisposAll();
    Role role;
    Pad_ShoppingMallData& shop = *Pad_ShoppingMallData::Instance();
    for (auto _ : state) {
        shop.InitData();
        benchmark::DoNotOptimize(shop.ShopItems.size());
    }
    PadDataManager::DisposAll();
}
BENCHMARK(BM_InitDataOfTwoThousandRows)->Unit(benchmark::kMicrosecond);

void BM_ThreeHundredCardsFilled(benchmark::State& state) {
    StoreShops(300);
    PadDataManager::DisposAll();
    Role role;
    // Fetched after StoreShops, which puts the table in place. The fill loop indexes it by card
    // number, so it needs at least as many rows as there are cards, here 300 of each.
    const auto* table = LoadConfigManager::ShopContainer;
    std::vector<engine::Ref<engine::GameObject>> objects;
    std::vector<engine::Ref<ShopItem>> cards;
    for (int i = 0; i < 300; ++i) {
        objects.push_back(engine::GameObject::Create("card" + S(i)));
        cards.push_back(objects.back()->AddComponent<ShopItem>());
    }
    for (auto _ : state) {
        // The flag alternates from card to card, so both values are exercised in every pass.
        for (size_t i = 0; i < cards.size(); ++i) cards[i]->SetInfo(table->list[i], i % 2 == 0);
        benchmark::DoNotOptimize(cards.back()->SingleCost);
    }
    for (auto& go : objects) engine::DestroyImmediate(engine::Ref<engine::Object>(go));
    PadDataManager::DisposAll();
}
BENCHMARK(BM_ThreeHundredCardsFilled)->Unit(benchmark::kMicrosecond);

void BM_FiftyCouponCountDowns(benchmark::State& state) {
    std::vector<engine::Ref<engine::GameObject>> objects;
    std::vector<engine::Ref<ShopDiscount>> coupons;
    for (int i = 0; i < 50; ++i) {
        objects.push_back(engine::GameObject::Create("coupon" + S(i)));
        coupons.push_back(objects.back()->AddComponent<ShopDiscount>());
    }
    for (auto _ : state) {
        state.PauseTiming();
        // Every pass starts again from a full day, 24 x 3600 seconds. Otherwise the count-downs
        // would get shorter with each iteration and could reach zero in a long run. The reset is
        // kept off the clock.
        for (auto& c : coupons) c->LeftTime.SetTime(86400);
        state.ResumeTiming();
        for (auto& c : coupons) c->CountDown();
        benchmark::DoNotOptimize(coupons.back()->LeftTime.Sec);
    }
    for (auto& go : objects) engine::DestroyImmediate(engine::Ref<engine::Object>(go));
}
BENCHMARK(BM_FiftyCouponCountDowns)->Unit(benchmark::kMicrosecond);

}  // namespace
