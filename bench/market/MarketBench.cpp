// The per-frame steps the main screen runs for the market and the auction, shown or not, and the
// request page's candidate list. Goals: the advert cool-down step (the shop data looked up and
// counted down) and the auction countdown step within 2 us each; AskBuy.UpdateItems over 20,000
// item rows within 3 ms (it runs on every sub-category and filter change).
#include <benchmark/benchmark.h>

#include <string>

#include "../BenchBrief.h"
#include "../BenchTables.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_trade_market.h"
#include "engine/object/GameObject.h"
#include "features/shop/panels/AskBuy.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "features/shop/Pad_ShoppingMallData.h"
#include "features/shop/UIToolPublicSale.h"
#include "ui/PadDataManager.h"
#include "uikit/UILabel.h"
#include "engine/object/Transform.h"

namespace {

void BM_AdvertCoolDownStep(benchmark::State& state) {
    engine::testing::RuntimeFixture rt;
    PadDataManager::DisposAll();
    rt.Frames(1, 0.02f);
    for (auto _ : state) {
        Pad_ShoppingMallData* shop = Pad_ShoppingMallData::Instance();
        shop->LeftAskSellTime = 30;
        shop->UpdateAskSellTime();
        benchmark::DoNotOptimize(shop->LeftAskSellTime);
    }
    PadDataManager::DisposAll();
}
BENCHMARK(BM_AdvertCoolDownStep)->Unit(benchmark::kNanosecond);

void BM_AuctionCountDownStep(benchmark::State& state) {
    engine::testing::RuntimeFixture rt;
    engine::Ref<engine::GameObject> go = engine::GameObject::Create("ToolPublicSale");
    engine::Ref<UIToolPublicSale> sale = go->AddComponent<UIToolPublicSale>();
    // With the time-left label, which each running step rewrites.
    engine::Ref<engine::GameObject> left = engine::GameObject::Create("SaleLeftTime");
    left->transform()->SetParent(go->transform());
    sale->SaleLeftTime = left->AddComponent<UILabel>();
    rt.Frames(1, 0.02f);
    for (auto _ : state) {
        // A running window: the time-left text is written each step.
        sale->StartCountDown(15);
        sale->CountDownUpdate();
        benchmark::DoNotOptimize(sale->curtime);
    }
    engine::DestroyImmediate(engine::Ref<engine::Object>(go));
}
BENCHMARK(BM_AuctionCountDownStep)->Unit(benchmark::kNanosecond);

void BM_AskBuyUpdateItemsOf20000Rows(benchmark::State& state) {
    engine::testing::RuntimeFixture rt;
    const int rows = bench_brief::Size(20000, 2000);
    std::string csv = "ITEM_ID,NAME,LEVEL,TYPE,SUB_TYPE,QUALITY,IS_BIND,MIN_DIAMOND_PRICE,CAREER,MAX_NUM\n";
    // A quarter of the rows are candidates of the chosen sub-category, as with a large real table.
    for (int i = 0; i < rows; ++i)
        csv += std::to_string(100000 + i) + ",x," + std::to_string(1 + i % 80) + ",1000," + std::to_string(i % 4 == 0 ? 301 : 500) +
               ",4,0,5,0,99\n";
    bench_tables::Store<T_base_item>("ItemContainer", csv);
    bench_tables::Store<T_base_trade_market>("TradeMarketContainer", "ID,TYPE,SUBTYPE,ITEM_SUBTYPE,CAREER,COND_TYPE\n1,1,1,301,0,1\n");
    engine::Ref<engine::GameObject> go = engine::GameObject::Create("AskBuyPage");
    engine::Ref<AskBuy> page = go->AddComponent<AskBuy>();
    page->CurSmallToggleIndex = 1;
    for (auto _ : state) {
        page->UpdateItems();
        benchmark::DoNotOptimize(page->TotalPage);
    }
    engine::DestroyImmediate(engine::Ref<engine::Object>(go));
    LoadConfigManager::ResetTables();
}
BENCHMARK(BM_AskBuyUpdateItemsOf20000Rows)->Unit(benchmark::kMicrosecond);

}  // namespace
