// The per-frame steps the main screen runs for the market and the auction, shown or not. Goals:
// the advert cool-down step (the shop data looked up and counted down) and the auction
// countdown step within 2 us each.
#include <benchmark/benchmark.h>

#include "engine/object/GameObject.h"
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

}  // namespace
