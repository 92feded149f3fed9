/*
 * Checks the state that decides how things are drawn: materials and their shaders, decoded assets,
 * the camera's projections, quality presets, fog and lines. A value is looked up in layers, with a
 * renderer's property block over its material and the material over its shader's defaults.
 * Shaders, render settings and quality settings are global, so the fixture resets them after each
 * test. Most checks change one holder and then confirm that the others kept their values.
 */
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/asset/AssetDecoders.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace engine {
namespace {

// The reset runs even when a test stops at a failed ASSERT, so a shader registered by name or a
// changed preset does not reach the next test.
class RenderState : public ::testing::Test {
protected:
    testing::RuntimeFixture rt;
    void TearDown() override {
        Shader::ResetAll();
        RenderSettings::Reset();
        QualitySettings::Reset();
    }
};

TEST_F(RenderState, OwnMaterialsAreCopiedOnceSharedOnesStayShared) {
    auto shader = Shader::FindOrCreate("MainRole");
    EXPECT_EQ(Shader::Find("MainRole"), shader);
    EXPECT_LT(shader->GetInstanceID(), 0);
    auto shared = std::make_shared<Material>(shader, "skin");
    shared->SetFloat("_Outline", 0.2f);

    auto a = GameObject::Create("A")->AddComponent<SkinnedMeshRenderer>();
    auto b = GameObject::Create("B")->AddComponent<SkinnedMeshRenderer>();
    // The same material fills both slots on purpose: asking for own materials must make one copy
    // per slot, not one copy per distinct material.
    a->SetSharedMaterials({shared, shared});
    b->SetSharedMaterial(shared);

    auto own = a->materials();
    ASSERT_EQ(own.size(), 2u);
    EXPECT_NE(own[0], shared);
    EXPECT_NE(own[0], own[1]);
    EXPECT_EQ(own[0]->name(), "skin (Instance)");
    EXPECT_NE(own[0]->GetInstanceID(), shared->GetInstanceID());
    EXPECT_EQ(own[0]->shader(), shader);
    EXPECT_FLOAT_EQ(own[0]->GetFloat("_Outline"), 0.2f);
    EXPECT_EQ(a->materials()[0], own[0]);  // a second request keeps the copies
    EXPECT_TRUE(a->OwnsMaterial(0));

    // Writes to the copy only. The shared material keeps the default queue, and b, which never
    // asked for its own, still points at the shared one.
    own[0]->SetRenderQueue(3001);
    EXPECT_EQ(shared->renderQueue(), Shader::kGeometryQueue);
    EXPECT_EQ(b->sharedMaterial(), shared);
    EXPECT_FALSE(b->OwnsMaterial(0));

    // A copy of the object uses the same materials until it asks for its own.
    auto copy = Instantiate(a->gameObject());
    auto cr = copy->GetComponent<SkinnedMeshRenderer>();
    EXPECT_EQ(cr->sharedMaterial(), own[0]);
    // The instantiated object starts with a's copies but does not own them, so its first request
    // makes a further copy.
    EXPECT_NE(cr->material(), own[0]);
}

TEST_F(RenderState, PropertiesByNameAndIdBlocksAndGlobals) {
    const int outline = Shader::PropertyToID("_Outline");
    EXPECT_EQ(outline, Shader::PropertyToID("_Outline"));
    EXPECT_NE(outline, Shader::PropertyToID("_Color"));

    auto shader = std::make_shared<Shader>("Role", 2450);
    // Set on the shader, not the material. The material reports the property and reads 0.1 from
    // here until it sets its own value of 0.8.
    shader->defaults.SetFloat(outline, 0.1f);
    Material m(shader, "m");
    EXPECT_TRUE(m.HasProperty("_Outline"));
    EXPECT_FALSE(m.HasProperty("_Nothing"));
    EXPECT_FLOAT_EQ(m.GetFloat(outline), 0.1f);
    EXPECT_EQ(m.renderQueue(), 2450);
    m.SetFloat("_Outline", 0.8f);
    m.SetColor("_Color", Color(1, 0, 0, 1));
    m.SetVector("_Dir", Vector4(0, 1, 0, 0));
    EXPECT_FLOAT_EQ(m.GetFloat(outline), 0.8f);
    EXPECT_EQ(m.color(), Color(1, 0, 0, 1));
    EXPECT_FLOAT_EQ(m.GetVector("_Dir").y, 1.0f);
    m.EnableKeyword("GLOW");
    m.EnableKeyword("GLOW");
    // Enabling a keyword twice keeps one entry, so callers need not check first.
    EXPECT_EQ(m.shaderKeywords().size(), 1u);

    auto r = GameObject::Create("R")->AddComponent<MeshRenderer>();
    r->SetSharedMaterial(std::make_shared<Material>(m));
    MaterialPropertyBlock block;
    r->GetPropertyBlock(block);
    EXPECT_TRUE(block.isEmpty());
    block.SetFloat(outline, 0.3f);
    r->SetPropertyBlock(block);
    // The block's 0.3 wins when drawing, while the material underneath still holds 0.8. This is
    // how one renderer can differ without a material copy.
    EXPECT_FLOAT_EQ(r->DrawnFloat(outline), 0.3f);
    EXPECT_FLOAT_EQ(r->sharedMaterial()->GetFloat(outline), 0.8f);

    Shader::SetGlobalFloat("Darkness", 0.5f);
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat(Shader::PropertyToID("Darkness")), 0.5f);
    // A global that was never set reads as 0 rather than failing.
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("Lighteness"), 0.0f);
}

TEST_F(RenderState, MaterialAndShaderAssetsDecodeAndRefuseBadInput) {
    // Goes through the general decoder, as text turned into bytes, so the result is a base asset
    // pointer that each caller must cast.
    auto decode = [](AssetKind kind, const std::string& text, std::string& error) {
        return assets::Decode(kind, "asset", Asset::Bytes(text.begin(), text.end()), error);
    };
    std::string error;
    auto shader = std::dynamic_pointer_cast<Shader>(
        decode(AssetKind::Shader, R"({"name": "OtherRole", "renderQueue": 2000, "properties": {"_Outline": 0.2}})", error));
    ASSERT_TRUE(shader) << error;
    // Decoding also registers the shader under its name. The material below names its shader by
    // string, so the shader has to be decoded first to be the one it gets.
    EXPECT_EQ(Shader::Find("OtherRole"), shader);
    auto mat = std::dynamic_pointer_cast<Material>(decode(
        AssetKind::Material, R"({"shader": "OtherRole", "renderQueue": 3000, "colors": {"_Color": [1, 1, 1, 0.5]}})", error));
    ASSERT_TRUE(mat) << error;
    EXPECT_EQ(mat->shader(), shader);
    EXPECT_EQ(mat->renderQueue(), 3000);
    // The material text says nothing about this property; 0.2 comes from the shader's defaults.
    EXPECT_FLOAT_EQ(mat->GetFloat("_Outline"), 0.2f);
    EXPECT_FLOAT_EQ(mat->color().a, 0.5f);
    // A texture slot the description names: there, empty until a texture is handed to it.
    auto slotted = std::dynamic_pointer_cast<Material>(
        decode(AssetKind::Material, R"({"shader": "X", "textures": {"_ShadowTex": null}})", error));
    ASSERT_TRUE(slotted) << error;
    EXPECT_TRUE(slotted->HasProperty("_ShadowTex"));
    EXPECT_FALSE(slotted->HasProperty("_RefTexture"));
    EXPECT_FALSE(slotted->GetTexture("_ShadowTex"));

    // Each text breaks one rule: the root must be an object, a shader must be named, the queue
    // must be in range, a colour needs more than two numbers, a float must be a number, a texture
    // slot takes no name, textures must be an object, and the JSON must be complete.
    for (const char* bad : {R"([1])", R"({"renderQueue": 2000})", R"({"shader": "X", "renderQueue": 9000})",
                            R"({"shader": "X", "colors": {"_Color": [1, 2]}})", R"({"shader": "X", "floats": {"a": "b"}})",
                            R"({"shader": "X", "textures": {"_MainTex": "stone"}})", R"({"shader": "X", "textures": [1]})",
                            "{\"shader\": "}) {
        // Cleared for each case, so a message left from the previous one cannot pass for this
        // one's.
        error.clear();
        EXPECT_FALSE(decode(AssetKind::Material, bad, error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
    EXPECT_FALSE(decode(AssetKind::Shader, R"({"renderQueue": "high"})", error));
}

TEST_F(RenderState, CameraProjectsAndCastsTapsThroughTheScreen) {
    auto go = GameObject::Create("Main Camera");
    go->SetTag("MainCamera");
    auto cam = go->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), cam);
    go->transform()->SetPosition({0, 10, -10});
    go->transform()->LookAt({0, 0, 0});

    Vector3 v = cam->WorldToViewportPoint({0, 0, 0});
    EXPECT_NEAR(v.x, 0.5f, 1e-4f);
    EXPECT_NEAR(v.y, 0.5f, 1e-4f);
    // The viewport z is the distance in front of the camera: 10 up and 10 back gives sqrt(200),
    // about 14.14. The same point can then be turned back into the world position.
    EXPECT_NEAR(v.z, std::sqrt(200.0f), 1e-3f);
    Vector3 back = cam->ViewportToWorldPoint(v);
    EXPECT_NEAR(back.magnitude(), 0.0f, 1e-3f);
    Vector3 right = cam->WorldToScreenPoint({1, 0, 0});
    EXPECT_GT(right.x, cam->pixelWidth() * 0.5f);

    // A tap on the screen point of an object hits it through the layer mask.
    auto target = GameObject::Create("Npc");
    target->SetLayer(11);
    target->transform()->SetPosition({2, 0, 1});
    target->AddComponent<BoxCollider>();
    // Projects the object's centre to the screen and sends a ray back through that point, so both
    // directions must agree for the hit to happen.
    Ray ray = cam->ScreenPointToRay(cam->WorldToScreenPoint({2, 0, 1}));
    RaycastHit hit;
    EXPECT_TRUE(Physics::Raycast(ray, hit, 300, 1 << 11));
    EXPECT_EQ(hit.collider->name(), "Npc");
    // The ray is the same, but the mask holds layer 10 only and the box is on layer 11.
    EXPECT_FALSE(Physics::Raycast(ray, hit, 300, 1 << 10));

    cam->cullingMask &= ~(1 << 16);
    EXPECT_FALSE(cam->SeesLayer(16));
    EXPECT_TRUE(cam->SeesLayer(11));
    // The origin is about 14.14 away, beyond 5, so it is culled for layer 11. Layer 10 has no
    // distance set here and still passes.
    cam->layerCullDistances[11] = 5;
    EXPECT_FALSE(cam->WithinCullDistance(11, {0, 0, 0}));
    EXPECT_TRUE(cam->WithinCullDistance(10, {0, 0, 0}));
    go->SetActive(false);
    EXPECT_FALSE(Camera::main());
}

TEST_F(RenderState, QualityPresetsFogAndLines) {
    LogCapture log;
    QualitySettings::SetQualityLevel(0);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
    EXPECT_EQ(QualitySettings::shadows(), ShadowQuality::Disable);
    // An unknown level is refused with a logged error, and the current level stays at 0.
    QualitySettings::SetQualityLevel(99);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
    EXPECT_TRUE(log.ContainsAt(LogLevel::Error, "no preset 99"));
    QualitySettings::SetAntiAliasing(4);
    EXPECT_EQ(QualitySettings::antiAliasing(), 4);
    // 6 is not accepted as a sample count, so the earlier 4 remains.
    QualitySettings::SetAntiAliasing(6);
    EXPECT_EQ(QualitySettings::antiAliasing(), 4);
    QualitySettings::SetQualityLevel(5);
    // Choosing a preset replaces the value set by hand before it.
    EXPECT_EQ(QualitySettings::antiAliasing(), QualitySettings::presets()[5].antiAliasing);

    RenderSettings::fog = true;
    RenderSettings::fogMode = FogMode::Linear;
    RenderSettings::fogEndDistance = 10;
    RenderSettings::Reset();
    EXPECT_FALSE(RenderSettings::fog);

    auto line = GameObject::Create("Line")->AddComponent<LineRenderer>();
    line->SetPositionCount(2);
    line->SetPosition(1, {1, 2, 3});
    // With two positions the valid indices are 0 and 1. Index 2 logs an error and leaves the line
    // as it was.
    line->SetPosition(2, {9, 9, 9});
    EXPECT_EQ(line->GetPosition(1), Vector3(1, 2, 3));
    EXPECT_TRUE(log.ContainsAt(LogLevel::Error, "out of bounds"));
}

}  // namespace
}  // namespace engine
