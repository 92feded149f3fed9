// Shaders by name and the strengthening look's particle holder: a cached shader is handed over
// at once, an unknown one never calls back, and hiding the look destroys its effects once.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/render/Shader.h"
#include "engine/template/Template.h"
#include "world/effects/ShaderEfectManagerN.h"
#include "world/entity/EffectEntity.h"
#include "world/entity/EntityAssetLoader.h"
#include "world/entity/EntityManager.h"

namespace {

// Checks shader lookup by name and the removal of a look's particles, with a live entity manager
// and shader manager. Lookups are coroutines started on the shared runner and answer through a
// callback; the particles are ordinary effect entities known by their GUIDs.
class StrongLook : public ::testing::Test {
protected:
    void SetUp() override {
        EntityManager::SetCurrent(&em);
        ShaderEfectManagerN::Create();
    }
    void TearDown() override {
        ShaderEfectManagerN::Destroy();
        EntityAssetLoader::ClearTemplates();
        // The current manager is a pointer to the member em, so it is cleared before em is
        // destroyed.
        EntityManager::SetCurrent(nullptr);
    }
    engine::testing::RuntimeFixture rt;
    EntityManager em;
};

TEST_F(StrongLook, ACachedShaderIsHandedOverAtOnceAndAMissingOneNever) {
    ShaderEfectManagerN& m = *ShaderEfectManagerN::Instance();
    auto glow = engine::Shader::FindOrCreate("Glow");
    // With the cache filled, the coroutine reaches its callback as it starts, so the result is
    // checked without running a frame.
    m.CacheShaders["Glow"] = glow;
    std::shared_ptr<engine::Shader> got;
    engine::SharedRoutineRunner().StartCoroutine(m.ChangeRenderShader("Glow", [&](auto s) { got = s; }));
    EXPECT_EQ(got, glow);
    int calls = 0;
    engine::SharedRoutineRunner().StartCoroutine(m.ChangeRenderShader("nothere", [&](auto) { ++calls; }));
    engine::SharedRoutineRunner().StartCoroutine(m.ChangeRenderShader("../escape", [&](auto) { ++calls; }));
    // Ten frames give both failed lookups time to finish; neither may call back, and the unknown
    // name must leave no cache entry.
    rt.Frames(10);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(m.CacheShaders.count("nothere"), 0u);
}

TEST_F(StrongLook, HidingTheLookDestroysItsEffectsAndMarksNoneShown) {
    EntityAssetLoader::AddTemplate("particle", "glow_fx", engine::Template::Parse(R"({"root": {"name": "glow_fx"}})", "glow_fx"));
    std::vector<int> guids;
    for (int i = 0; i < 2; ++i) {
        auto d = std::make_shared<EffectDate>();
        d->EffectName = "glow_fx";
        d->EffectType = eParticleEffectType::Other;
        guids.push_back(em.SpawnEffect(d));
    }
    rt.Frames(3);
    int strongId = 7;
    // The id is passed by reference: 7 becomes -1, which means no look is shown.
    ShaderEfectManagerN::HideStrongModeParticle(strongId, guids);
    EXPECT_EQ(strongId, -1);
    for (int g : guids) EXPECT_FALSE(em.GetEntity(eEntityType::ParticleEffect, g)) << g;
    // Hiding again with nothing shown touches nothing.
    ShaderEfectManagerN::HideStrongModeParticle(strongId, guids);
    EXPECT_EQ(strongId, -1);
}

}  // namespace
