// The guild aid page's hot path: every help row counts its ask's time down each frame. Goal:
// one frame of 50 rows within 50 us, both for a frame inside the second already shown (most
// frames) and for a frame where every row's second changes and its text is rewritten.
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/GameTexts.h"
#include "common/TimerManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/RuntimeFixture.h"
#include "features/guild/panels/clan_welfare_help_line.h"
#include "protocol/proto/guild_task.pb.h"
#include "uikit/UILabel.h"

namespace {

constexpr int kRows = 50;
constexpr int64_t kNowMs = 1798416000000LL;

struct Rows {
    engine::testing::RuntimeFixture rt;
    std::vector<engine::Ref<engine::GameObject>> objects;
    std::vector<engine::Ref<clan_welfare_help_line>> rows;

    Rows() {
        common::GameTexts::SetTextHint([](std::string_view k) { return std::optional<std::string>(std::string(k)); });
        TimerManager::Main().SetServerTime(kNowMs);
        for (int i = 0; i < kRows; ++i) {
            auto go = engine::GameObject::Create("help_line");
            auto time = engine::GameObject::Create("time");
            auto row = go->AddComponent<clan_welfare_help_line>();
            // As the row template's time label: one line clamped to its box (one layout per text).
            row->time = time->AddComponent<UILabel>();
            row->time->mMultiline = false;
            row->time->SetOverflowMethod(UILabel::Overflow::ClampContent);
            row->time->SetDimensions(200, 30);
            auto ask = std::make_shared<Com::Message::playerHelpMsg>();
            ask->set_id(i);
            ask->set_itemid(1001);
            ask->set_itemnum(5);
            ask->set_restime(86400 + 3600 * (i % 24) + 61 * i);
            row->SetData(ask, i);
            objects.push_back(go);
            objects.push_back(time);
            rows.push_back(row);
        }
    }
    ~Rows() { common::GameTexts::SetTextHint(nullptr); }
    void Frame() {
        for (auto& r : rows) r->Update();
    }
};

void BM_AidCountdownSameSecond(benchmark::State& state) {
    Rows rows;
    rows.Frame();
    for (auto _ : state) rows.Frame();
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_AidCountdownSameSecond);

void BM_AidCountdownNewSecond(benchmark::State& state) {
    Rows rows;
    int64_t t = kNowMs;
    for (auto _ : state) {
        t += 1000;
        TimerManager::Main().SetServerTime(t);
        rows.Frame();
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_AidCountdownNewSecond);

}  // namespace
