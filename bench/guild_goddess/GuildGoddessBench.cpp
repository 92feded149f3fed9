// The goddess HUD's hot path: every buff row checks its cooldown each frame. Goal: one frame of
// 20 counting rows within 20 us, both for a frame inside the real second already drawn (most
// frames) and for a frame where every row rewrites its countdown.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "common/TimerManager.h"
#include "config/tables/T_base_guild_shouwei_pay.h"
#include "engine/object/GameObject.h"
#include "engine/object/RuntimeFixture.h"
#include "features/guild/panels/ItemGoddessBuff.h"
#include "uikit/UIButton.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"

namespace {

constexpr int kRows = 20;
constexpr int64_t kNowMs = 1798416000000LL;

struct Rows {
    engine::testing::RuntimeFixture rt;
    std::vector<T_base_guild_shouwei_pay> offers;
    std::vector<engine::Ref<engine::GameObject>> objects;
    std::vector<engine::Ref<ItemGoddessBuff>> rows;

    Rows() {
        TimerManager::Main().SetServerTime(kNowMs);
        offers.resize(kRows);
        rt.clock().AdvanceReal(5);
        const int32_t now = int32_t(TimerManager::ConvertDateTimeInt(TimerManager::Main().GetServerTime()));
        for (int i = 0; i < kRows; ++i) {
            offers[i].ID = i + 1;
            offers[i].PAY_CD = 3600 + 60 * i;
            offers[i].PAY__NUM = 10 + i;
            auto go = engine::GameObject::Create("ItemGoddessBuff");
            auto row = go->AddComponent<ItemGoddessBuff>();
            auto lab = engine::GameObject::Create("BuyButtonLab");
            auto btn = engine::GameObject::Create("BuyButton");
            auto icon = engine::GameObject::Create("MoneyIcon");
            row->BuyButtonLab = lab->AddComponent<UILabel>();
            row->BuyButtonLab->mMultiline = false;
            row->BuyButtonLab->SetOverflowMethod(UILabel::Overflow::ClampContent);
            row->BuyButtonLab->SetDimensions(80, 28);
            row->BuyButton = btn->AddComponent<UIButton>();
            row->MoneyIcon = icon->AddComponent<UISprite>();
            row->SetData(offers[i]);
            row->UpdateBuyTime(now);
            for (auto& g : {go, lab, btn, icon}) objects.push_back(g);
            rows.push_back(row);
        }
    }
    void Frame() {
        for (auto& r : rows) r->Update();
    }
};

void BM_GoddessBuffsSameSecond(benchmark::State& state) {
    Rows rows;
    rows.Frame();
    for (auto _ : state) rows.Frame();
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_GoddessBuffsSameSecond);

void BM_GoddessBuffsNewSecond(benchmark::State& state) {
    Rows rows;
    int64_t step = 0;
    for (auto _ : state) {
        // A little over a real second each frame: every row redraws. The server second walks
        // through the first hour again and again, so no cooldown runs out.
        rows.rt.clock().AdvanceReal(1.001);
        TimerManager::Main().SetServerTime(kNowMs + (step++ % 3000) * 1000);
        rows.Frame();
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_GoddessBuffsNewSecond);

}  // namespace
