// Material effects on world objects on the virtual clock: the monster's dissolve fade and hit
// flash through the driver on its body renderer, the berserk edge and the shielded materials.
#include <gtest/gtest.h>

#include <memory>

#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/asset/Texture2D.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "world/effects/ShaderEfectManagerN.h"
#include "world/effects/shader/ShaderEffctUpdate.h"
#include "world/effects/shader/UIEffectLinks.h"
#include "ui/GuiModelBag.h"
#include "ui/PadHost.h"
#include "world/entity/CacheModelInfo.h"
#include "world/entity/controller/BaseController.h"
#include "world/entity/controller/StateGraphInstance.h"

namespace {

// Plays effects on a monster built in SetUp and reads the values they write. The monster has a
// controller, a child body with one skinned renderer, and a model record that lists this renderer.
// Timed effects show on the renderer's own materials through Amount and Outline, the berserk edge
// on the shared material, and flow and outline width in a property block, so each test must read
// the place its effect writes to. The manager must exist before effects are played and is
// destroyed after each test.
class ShaderEffects : public ::testing::Test {
protected:
    void SetUp() override {
        m = ShaderEfectManagerN::Create();
        auto go = engine::GameObject::Create("monster");
        // A raw pointer is enough, because the component belongs to the monster object, which no
        // test here destroys.
        bc = go->AddComponent<MovCharacterController>().get();
        bc->MainObject = go;
        bc->ObType = eObjectType::Monster;
        auto body = engine::GameObject::Create("body", go->transform());
        renderer = body->AddComponent<engine::SkinnedMeshRenderer>();
        // The shader name matters: the fade runs only on a material it knows as a monster's, and
        // another shader makes it call back at once.
        shared = std::make_shared<engine::Material>(engine::Shader::FindOrCreate("Unlit/Monster"));
        renderer->SetSharedMaterials({shared});
        bc->cacheModelInfo = go->AddComponent<CacheModelInfo>();
        bc->cacheModelInfo->skinnedMeshRenders = {renderer};
    }
    void TearDown() override { ShaderEfectManagerN::Destroy(); }
    float Amount() { return renderer->materials()[0]->GetFloat("_DissloveAmount"); }
    float Outline() { return renderer->materials()[0]->GetFloat("_OpenOutLine"); }

    engine::testing::RuntimeFixture rt;
    ShaderEfectManagerN* m = nullptr;
    BaseController* bc = nullptr;
    engine::Ref<engine::SkinnedMeshRenderer> renderer;
    std::shared_ptr<engine::Material> shared;
};

// The UI models judge role shaders by the ids the shader manager holds when they ask: the
// preload's role shaders, not the start-up placeholders, once the preload has given them.
TEST_F(ShaderEffects, UiModelsKnowTheRoleShadersThePreloadGave) {
    InstallUIEffectLinks();
    engine::Ref<engine::GameObject> go = engine::GameObject::Create("bag");
    engine::Ref<GuiModelBag> bag = go->AddComponent<GuiModelBag>();
    // The id is taken before the preload, since InitAllShader replaces it and the old one must
    // then be refused.
    const int placeholder = m->MainRoleInstanceID;
    EXPECT_TRUE(bag->IsGameShader(placeholder));
    auto loaded = std::make_shared<engine::Shader>("Preloaded/MainRole");
    // The bag was made before this call and still gives the new answer, so it holds no copy of the
    // old ids.
    m->InitAllShader({{eShaderModeType::MainRoleShader, loaded}});
    EXPECT_TRUE(bag->IsGameShader(loaded->GetInstanceID()));
    EXPECT_FALSE(bag->IsGameShader(placeholder));
    engine::DestroyImmediate(go);
    // This hook outlives the fixture, so it is emptied before the manager goes away.
    PadHost::RoleShaderInstanceIds = {};
}

TEST_F(ShaderEffects, MonsterFadeOutDissolvesOverItsTimeThenResets) {
    int done = 0;
    // The callback has to run once at the end of the fade, not at its start.
    ShaderEfectManagerN::PlayMonsterFadeShaderEffect(bc, eShaderEffectType::MonsterFadeOff, [&] { ++done; });
    EXPECT_EQ(bc->lastShaderEffType, eShaderEffectType::MonsterFadeOff);
    rt.Frames(37, 0.02f);  // 0.74 s: about half way on the ease-in-out curve
    // 0.74 of 1.5 s is 49 percent of the time, and an ease-in-out curve is near its middle there,
    // so the amount is close to 0.5.
    EXPECT_NEAR(Amount(), 0.5f, 0.05f);
    // 77 frames in all make 1.54 s. The amount then returns to 0 instead of staying fully
    // dissolved, and the outline switch is off.
    rt.Frames(40, 0.02f);  // past 1.5 s
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(Amount(), 0);
    EXPECT_FLOAT_EQ(Outline(), 0);
    EXPECT_EQ(shared->GetFloat("_DissloveAmount"), 0) << "the shared material is left alone";
}

TEST_F(ShaderEffects, AHitDuringAFadeEndsTheFadeFirst) {
    int done = 0;
    ShaderEfectManagerN::PlayMonsterFadeShaderEffect(bc, eShaderEffectType::MonsterFadeIn, [&] { ++done; });
    rt.Frames(5, 0.02f);
    // The hit comes 0.1 s into the fade. It must finish the fade within the same call, so that
    // whoever waits for the fade is told, and only then turn on its own outline.
    ShaderEfectManagerN::PlayMonsterHitEffect(bc);
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(Outline(), 1);
    // 15 frames, 0.3 s, are enough for the flash to end and switch the outline off again.
    rt.Frames(15, 0.02f);
    EXPECT_FLOAT_EQ(Outline(), 0);
}

TEST_F(ShaderEffects, WithoutAMonsterMaterialTheFadeCallsBackAtOnce) {
    // With a different shader there is nothing to fade. The callback then comes inside the call,
    // with no frame run, so that a caller waiting for it is not left hanging.
    renderer->SetSharedMaterials({std::make_shared<engine::Material>(engine::Shader::FindOrCreate("Other"))});
    int done = 0;
    ShaderEfectManagerN::PlayMonsterFadeShaderEffect(bc, eShaderEffectType::MonsterFadeOff, [&] { ++done; });
    EXPECT_EQ(done, 1);
    // A null target is different: nothing is called, and the count stays at 1.
    ShaderEfectManagerN::PlayMonsterFadeShaderEffect(nullptr, eShaderEffectType::MonsterFadeOff, [&] { ++done; });
    EXPECT_EQ(done, 1) << "no target: no call";
}

// A driver already on the body but holding no materials still ends its fade with the call back.
TEST_F(ShaderEffects, AFadeOnADriverWithoutMaterialsStillCallsBackAtItsEnd) {
    // The driver is added by hand before the fade is asked for, so the fade meets one that has
    // been given no materials.
    renderer->gameObject()->AddComponent<ShaderEffctUpdate>();
    int done = 0;
    ShaderEfectManagerN::PlayMonsterFadeShaderEffect(bc, eShaderEffectType::MonsterFadeOff, [&] { ++done; });
    // 80 frames are 1.6 s; the end of the fade depends on time and not on having materials to
    // write.
    rt.Frames(80, 0.02f);  // past its 1.5 s
    EXPECT_EQ(done, 1);
}

TEST_F(ShaderEffects, BerserkEdgeOnSharedMaterialsButNotOnBosses) {
    // The edge is written straight to the shared material, so it can be read without running a
    // frame: 6 when on, 0 when off.
    ShaderEfectManagerN::PlayMonsterBossKuangbaoEffect(bc, true);
    EXPECT_FLOAT_EQ(shared->GetFloat("_EdgeArea"), 6);
    ShaderEfectManagerN::PlayMonsterBossKuangbaoEffect(bc, false);
    EXPECT_FLOAT_EQ(shared->GetFloat("_EdgeArea"), 0);
    // The edge was switched off just before, so the 0 read below shows that the call for a boss
    // wrote nothing.
    bc->MonsterType = eMonsterType::Boss;
    ShaderEfectManagerN::PlayMonsterBossKuangbaoEffect(bc, true);
    EXPECT_FLOAT_EQ(shared->GetFloat("_EdgeArea"), 0);
}

TEST_F(ShaderEffects, ShieldedMaterialsByNameFragment) {
    auto mat = std::make_shared<engine::Material>(engine::Shader::FindOrCreate("x"));
    // Only part of the name has to match, so the "(Instance)" ending does no harm. The same
    // material is renamed below and judged by its present name.
    mat->SetName("npc018_d (Instance)");
    EXPECT_TRUE(m->IsShieldMaterial(mat.get()));
    mat->SetName("hero_body");
    EXPECT_FALSE(m->IsShieldMaterial(mat.get()));
}

// Hiding the strengthening flow switches it off and puts the engine's own white picture in its slot.
TEST_F(ShaderEffects, AHiddenFlowTakesTheEnginesWhiteTexture) {
    ShaderEfectManagerN::HideSkinShaderFlow(renderer.get());
    engine::MaterialPropertyBlock block;
    // The flow is set in the renderer's property block, not in a material, so the block is copied
    // out to be read.
    renderer->GetPropertyBlock(block);
    EXPECT_EQ(block.GetFloat("_OnOff"), 0.0f);
    EXPECT_EQ(block.GetTexture(engine::Shader::PropertyToID("_LiuGuang")), engine::Texture2D::whiteTexture());
}

// The list forms set or cap the outline of every renderer given, skipping a null entry.
TEST_F(ShaderEffects, OutlineWidthOfAListOfRenderers) {
    auto other = engine::GameObject::Create("other")->AddComponent<engine::SkinnedMeshRenderer>();
    const std::vector<engine::Renderer*> both = {renderer.get(), nullptr, other.get()};
    // Each read uses a fresh block, so no value from one renderer can carry over to the next.
    auto outline = [](engine::Renderer& r) {
        engine::MaterialPropertyBlock block;
        r.GetPropertyBlock(block);
        return block.GetFloat("_Outline");
    };
    ShaderEfectManagerN::ChangeSkinShaderOutLineWidth(both, 0.5f);
    EXPECT_FLOAT_EQ(outline(*renderer), 0.5f);
    EXPECT_FLOAT_EQ(outline(*other), 0.5f);
    ShaderEfectManagerN::ChangeSkinShaderOutLineWidth(std::vector<engine::Renderer*>{other.get()}, 0.1f);
    // This form is a cap, not a setter: 0.5 comes down to 0.2, while 0.1 is already lower and is
    // kept.
    ShaderEfectManagerN::ChangeSceneModelSkinShaderOutLineWidth(both, 0.2f);
    EXPECT_FLOAT_EQ(outline(*renderer), 0.2f);
    EXPECT_FLOAT_EQ(outline(*other), 0.1f) << "a width under the cap stays";
}

}  // namespace
