// Tips on hot paths: a rich-text line of 60 characters with 3 emoticons set again (goal: 300 µs
// or less) and one frame of the pop area with the three gain stacks full and more waiting
// (goal: 5 µs or less).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/template/Template.h"
#include "ui/UIToolTipManager.h"
#include "ui/tips/UIToolPopTip.h"
#include "ui/tips/UIToolTipPopMsgNew.h"
#include "ui/widgets/RichText.h"
#include "uikit/UIAtlas.h"

namespace {

void RichTextSetText(benchmark::State& state) {
    engine::testing::RuntimeFixture rt;
    auto rich = engine::GameObject::Create("rich")->AddComponent<RichText>();
    rich->mFontSize = 20;
    rich->SetWidth(600);
    rich->SetAtlas(std::make_shared<UIAtlas>("emoticons"));
    // 60 characters: text with three emoticon codes spread over the line.
    const std::string a = "Hello there, brave one@ef001 the gate opens@ef002 at nine@ef003!";
    const std::string b = "Hello there, brave one@ef003 the gate opens@ef001 at nine@ef002!";
    bool flip = false;
    for (auto _ : state) {
        rich->SetText(flip ? a : b);  // a new text each time: the cache never answers
        flip = !flip;
        benchmark::DoNotOptimize(rich->text());
    }
}
BENCHMARK(RichTextSetText)->Unit(benchmark::kMicrosecond);

void PopAreaFrameWithFullStacks(benchmark::State& state) {
    engine::testing::RuntimeFixture rt;
    auto t = engine::Template::Load(std::filesystem::path(CORV_SOURCE_DIR) / "src/ui/tips/ui/ToolTipsManager.json");
    auto go = t->Instantiate();
    go->SetName("ToolTipsManager");
    go->SetActive(true);
    rt.Frames(1);
    UIToolTipPopMsgNew& lines = *go->GetComponent<UIToolTipManager>()->ToolPopTip->lab5;
    auto fill = [&] {
        for (TipType type : {TipType::TYPE_EXP, TipType::TYPE_YB, TipType::TYPE_GOLDBUFF})
            for (int i = 0; i < 4; ++i) lines.AddPopMsg("+g1g0", type);
    };
    fill();
    for (int i = 0; i < 4; ++i) lines.Update();
    for (auto _ : state) {
        if (lines._cacheExp.empty()) {
            state.PauseTiming();
            fill();
            state.ResumeTiming();
        }
        lines.Update();
    }
}
BENCHMARK(PopAreaFrameWithFullStacks)->Unit(benchmark::kMicrosecond);

}  // namespace
