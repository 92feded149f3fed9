// Effects hot paths: spawning an effect whose object waits in the cache and destroying it again
// (goal: under 5 us the pair), and one frame of the floating word renderer with 300 words on
// screen (goal: under 0.3 ms).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/template/Template.h"
#include "uikit/UICamera.h"
#include "world/effects/headwords/HUDText.h"
#include "world/entity/EffectEntity.h"
#include "world/entity/EntityAssetLoader.h"
#include "world/entity/EntityManager.h"

namespace {

void BM_CachedSpawnAndDestroy(benchmark::State& state) {
    engine::testing::RuntimeFixture rt;
    EntityManager em;
    EntityManager::SetCurrent(&em);
    EntityAssetLoader::AddTemplate(
        "particle", "fx",
        engine::Template::Parse(R"({"root": {"name": "fx", "components": [{"type": "EffectControl"}]}})", "fx"));
    auto record = [] {
        auto e = std::make_shared<EffectDate>();
        e->EffectName = "fx";
        e->ParticleEndType = eParticleEffectEndType::ManuaEnd;
        return e;
    };
    // The first spawn loads the template; its object then waits in the cache.
    em.DestroyEffect(em.SpawnEffect(record()));
    rt.Frames(3);
    for (int i = 0; i < 4; ++i) em.DestroyEffect(em.SpawnEffect(record()));
    rt.Frames(3);
    int loaded = 0;
    for (auto _ : state) {
        auto e = record();
        e->LoadSuccessCallBack = [&loaded](int, engine::Ref<engine::GameObject>) { ++loaded; };
        em.DestroyEffect(em.SpawnEffect(e));
    }
    state.counters["called_back_at_once"] = double(loaded) / double(state.iterations());
    EntityManager::SetCurrent(nullptr);
}
BENCHMARK(BM_CachedSpawnAndDestroy)->Unit(benchmark::kMicrosecond);

void BM_HUDText300Words(benchmark::State& state) {
    engine::testing::RuntimeFixture rt;
    auto camGo = engine::GameObject::Create("cam");
    auto cam = camGo->AddComponent<engine::Camera>();
    auto uiGo = engine::GameObject::Create("ui");
    auto ui = uiGo->AddComponent<UICamera>();
    auto hudGo = engine::GameObject::Create("hud", uiGo->transform());
    auto hud = hudGo->AddComponent<HUDText>();
    rt.Frames(1);
    for (auto& group : hud->CurveListInfos)
        for (auto& c : group.CurveList) c.TotalTime = 1e6f;  // words stay for the whole run
    for (int i = 0; i < 300; ++i)
        hud->Add(eHeadWordsUsage(i % kHeadWordsUsageCount), HUDText::Word(std::string("(y1)(y2)(y0)")), 0,
                 {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, cam, ui, {float(i % 20) - 10, 1, 10}, 10 + i % 4);
    for (auto _ : state) hud->Update();
    EntityManager::SetCurrent(nullptr);
}
BENCHMARK(BM_HUDText300Words)->Unit(benchmark::kMicrosecond);

}  // namespace
