// The mini-game panels' fixed steps. Goals: a fixed step of the fishing panel while the reel
// runs (marker drift, count-down and depth labels) within 1 µs; a fixed step of the quiz panel
// in its answering window within 1 µs; the elf puzzle's cut of a 600 x 600 picture into 3 x 3
// pieces within 10 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/asset/Texture2D.h"
#include "engine/io/Files.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/template/Template.h"
#include "features/minigame/MiniGame.h"
#include "features/minigame/panels/Pad_Fish.h"
#include "features/minigame/panels/Pad_Question.h"

namespace {

template <class P>
struct Panel {
    engine::testing::RuntimeFixture rt;
    engine::Ref<engine::GameObject> go;
    P* pad = nullptr;
    explicit Panel(const char* name) {
        auto text = engine::files::ReadAllText(std::filesystem::path(CORV_SOURCE_DIR_TEXT) /
                                               "src/features/minigame/panels/ui" / (std::string(name) + ".json"));
        auto t = text ? engine::Template::Parse(*text, name) : nullptr;
        go = t ? t->Instantiate() : engine::Ref<engine::GameObject>();
        if (!go) return;
        go->SetActive(true);
        rt.Frames(1);
        pad = go->GetComponent<P>().get();
    }
    ~Panel() {
        if (go) engine::DestroyImmediate(engine::Ref<engine::Object>(go));
    }
};

void BM_FishReelStep(benchmark::State& state) {
    Panel<Pad_Fish> p("Panel_Fish");
    if (!p.pad) {
        state.SkipWithError("no fishing panel");
        return;
    }
    p.pad->DoMoveHook();
    p.pad->step = 2;
    for (auto _ : state) {
        // Held at a full reel: every step drifts, counts and reels in.
        p.pad->countDown = Pad_Fish::kReelTime;
        p.pad->hookDis = Pad_Fish::kReelDepth;
        p.pad->FixedUpdate();
        benchmark::DoNotOptimize(p.pad->hookDis);
    }
}
BENCHMARK(BM_FishReelStep);

void BM_QuizAnswerStep(benchmark::State& state) {
    Panel<Pad_Question> p("Pad_Question");
    if (!p.pad) {
        state.SkipWithError("no quiz panel");
        return;
    }
    auto q = std::make_shared<QuestionInfo>();
    q->EndAnswerTm = 1 << 30;
    q->EndTm = 1 << 30;
    p.pad->ChangeState(FSMQuestionState::CheckAnwer, q);
    for (auto _ : state) {
        p.pad->FixedUpdate();
        benchmark::DoNotOptimize(p.pad->_curPage);
    }
}
BENCHMARK(BM_QuizAnswerStep);

void BM_PuzzleCut600(benchmark::State& state) {
    engine::Texture2D src("puzzlebg", 600, 600);
    for (uint32_t y = 0; y < 600; ++y)
        for (uint32_t x = 0; x < 600; ++x) src.SetPixel(x, y, {uint8_t(x), uint8_t(y), 0, 255});
    for (auto _ : state) {
        for (int row = 1; row <= 3; ++row)
            for (int col = 1; col <= 3; ++col) {
                engine::Texture2D piece("piece", 200, 200);
                Puzzle::CutPic(row, col, 200, 200, src, piece);
                benchmark::DoNotOptimize(piece.pixels().data());
            }
    }
}
BENCHMARK(BM_PuzzleCut600)->Unit(benchmark::kMillisecond);

}  // namespace

