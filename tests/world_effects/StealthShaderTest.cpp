// A stealthed fighter's body takes the translucent shader through the installed loader, and
// leaving stealth gives every part its own shader back.
#include <gtest/gtest.h>

#include <memory>

#include "../world_entity/EntityTestKit.h"
#include "engine/object/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "world/effects/ShaderEfectManagerN.h"
#include "world/effects/shader/WorldShaderLinks.h"
#include "world/entity/CharacterGene.h"
#include "world/entity/controller/BaseController.h"

using namespace entity_test;

namespace {

// Puts a character's body into stealth and takes it out again, comparing the shaders its renderers
// draw with at each stage. The fixture adds the shader manager and its links to the entity setup,
// and Shaders() takes the snapshots. The list taken before stealth is the reference for both later
// checks: its length while stealthed, its contents afterwards.
class StealthShader : public EntityFixture {
protected:
    void SetUp() override {
        EntityFixture::SetUp();
        ShaderEfectManagerN::Create();
        InstallWorldShaderLinks();
    }
    void TearDown() override {
        // The hook is global and would outlast this test, so it is cleared before the manager is
        // destroyed.
        WorldObjectHooks::LoadShader = nullptr;
        ShaderEfectManagerN::Destroy();
        EntityFixture::TearDown();
    }
    // The shaders of the body's renderers, in the builder's order.
    static std::vector<std::shared_ptr<engine::Shader>> Shaders(const CharacterGene& gene) {
        std::vector<std::shared_ptr<engine::Shader>> out;
        // Parts without a renderer or material are skipped, so one that lost its material in
        // stealth would shorten the list and fail the size check.
        for (const auto& [guid, records] : gene.modelMeshDict)
            for (const auto& r : records)
                if (r.renderer && r.renderer->material()) out.push_back(r.renderer->material()->shader());
        return out;
    }
};

TEST_F(StealthShader, AStealthedBodyTurnsTranslucentAndComesBack) {
    Rows("4,body01,,,,0\n");
    EntityAssetLoader::AddTemplate("character", "body01", engine::Template::Parse(kBodyJson, "body01"));
    engine::Ref<engine::GameObject> go = engine::GameObject::Create("p");
    BaseController* bc = go->AddComponent<MovCharacterController>().get();
    bc->ObType = eObjectType::RemoteCharacter;
    bc->MainObject = go;
    bc->CacheTrans = go->transform();
    bc->InitComponents();
    bc->characterGene->CreateBaseModel(4, false, bc->CacheTrans, {});
    Frames(4);
    // The body's parts drawn with the role shader, as the builder recorded them.
    auto role = engine::Shader::FindOrCreate("OtherRole");
    for (auto& [guid, records] : bc->characterGene->modelMeshDict)
        for (auto& r : records) {
            // A new material per renderer keeps a shader change on one part from reaching the
            // others through a shared material.
            r.renderer->SetSharedMaterial(std::make_shared<engine::Material>(role));
            r.shader = role;
        }
    const std::vector<std::shared_ptr<engine::Shader>> own = Shaders(*bc->characterGene);
    // With an empty list the later checks would pass without comparing anything.
    ASSERT_FALSE(own.empty());
    auto translucent = engine::Shader::FindOrCreate("translucent");
    ShaderEfectManagerN::Instance()->CacheShaders["translucent"] = translucent;

    bc->SkillStealthEfect(true, "translucent");
    Frames(1);
    const std::vector<std::shared_ptr<engine::Shader>> stealthed = Shaders(*bc->characterGene);
    ASSERT_EQ(stealthed.size(), own.size());
    for (const auto& s : stealthed) EXPECT_EQ(s, translucent);
    // No frame runs between this call and the comparison, so the shaders must be back when it
    // returns.
    bc->SkillStealthEfect(false, "");
    EXPECT_EQ(Shaders(*bc->characterGene), own);
}

}  // namespace
