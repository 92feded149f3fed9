// The chat panel's hot path. Goal: a page refill of 30 new lines into its 30 reused line views
// within 2 ms (it runs for every line that arrives while the page follows the newest line).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/template/Template.h"
#include "features/social/ChatData.h"
#include "features/social/panels/Pad_Chat.h"
#include "ui/PadDataManager.h"

namespace {

ChatMessageList Lines(int round) {
    ChatMessageList list;
    for (int i = 0; i < 30; ++i) {
        auto m = std::make_shared<ChatMessage>();
        m->MessageType = 1;
        m->SenderId = 2000 + i;
        m->SenderName = "路人" + std::to_string(i);
        m->Condition = "第" + std::to_string(round) + "轮的第" + std::to_string(i) + "句话";
        m->SenderVipType = i % 12;
        m->Lvl = 30 + i;
        list.push_back(std::move(m));
    }
    return list;
}

void BM_RefillOf30Views(benchmark::State& state) {
    engine::testing::RuntimeFixture rt;
    PadDataManager::DisposAll();
    auto t = engine::Template::Load(CORV_CHAT_TEMPLATE);
    if (!t) {
        state.SkipWithError("no chat template");
        return;
    }
    engine::Ref<engine::GameObject> root = t->Instantiate();
    root->SetActive(true);
    engine::Ref<Pad_Chat> pad = root->GetComponent<Pad_Chat>();
    pad->UpdateChat(1, Lines(0), true);  // the 30 views exist from here on
    int round = 1;
    for (auto _ : state) {
        state.PauseTiming();
        ChatMessageList list = Lines(round++);
        state.ResumeTiming();
        pad->UpdateChat(1, list, true);
        benchmark::DoNotOptimize(pad->ChatArray[1].back());
    }
    state.counters["views"] = double(pad->ChatArray[1].size());
    PadDataManager::DisposAll();
}
BENCHMARK(BM_RefillOf30Views)->Unit(benchmark::kMicrosecond);

}  // namespace
