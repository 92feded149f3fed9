/*
 * Builds small scenes out of game objects, changes the render state of their components and checks
 * it through getters or through the text that ScreenDump::Render returns. The dump tests look for
 * a line after a visible change and for its absence once the value is back at its default or at
 * zero. Shader names are shared by the whole process, so the fixture clears them after each test.
 * The variant test goes from JSON text through the asset decoder to a collection, then warms it
 * up.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/asset/AssetDecoders.h"
#include "engine/dump/ScreenDump.h"
#include "engine/media/MediaDump.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/object/Transform.h"
#include "engine/render/LensFlare.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/ShaderVariantCollection.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace engine {
namespace {

class WorldRenderState : public ::testing::Test {
protected:
    testing::RuntimeFixture rt;
    void SetUp() override { MediaDump::Install(); }
    // Shader::Find looks names up through a static call, so a shader left by one test would be
    // seen by the next. The variant test relies on "WarmWater" being unknown before its warm-up.
    void TearDown() override { Shader::ResetAll(); }
};

TEST_F(WorldRenderState, ClothBonesBindToTheBaseSkeletonByName) {
    auto root = GameObject::Create("Bip001");
    auto spine = GameObject::Create("Spine", root->transform());
    auto head = GameObject::Create("Head", spine->transform());
    GameObject::Create("Head", root->transform());  // a later duplicate name never wins
    auto skin = GameObject::Create("Cloth")->AddComponent<SkinnedMeshRenderer>();

    // "Tail" matches no node and takes no slot, so four names give three bones, in the order asked
    // for and not in the order of the tree.
    EXPECT_EQ(skin->BindBonesByName({"Head", "Tail", "Bip001", "Spine"}, *root->transform()), 3);
    EXPECT_EQ(skin->boneNames(), (std::vector<std::string>{"Head", "Bip001", "Spine"}));
    // Two nodes are called "Head", so only comparing the transform itself tells which one was
    // bound.
    EXPECT_TRUE(skin->bones[0] == head->transform());
    skin->rootBone = root->transform();
    EXPECT_EQ(skin->rootBone->name(), "Bip001");

    // A bone destroyed later drops out of the names, the slot stays.
    DestroyImmediate(spine);
    EXPECT_EQ(skin->bones.size(), 3u);
    // Head is a child of Spine and goes with it, which leaves one live bone in three slots.
    EXPECT_EQ(skin->boneNames(), (std::vector<std::string>{"Bip001"}));
}

TEST_F(WorldRenderState, TextureOffsetIsPerPropertyCopiedAndInTheDump) {
    auto shader = Shader::FindOrCreate("Face");
    Material m(shader, "face");
    EXPECT_EQ(m.GetTextureOffset("_MainTex"), Vector2(0, 0));
    EXPECT_EQ(m.GetTextureScale("_MainTex"), Vector2(1, 1));
    m.SetTextureScale("_MainTex", Vector2(0.5f, 1));
    m.SetMainTextureOffset(Vector2(0.25f, 0));
    EXPECT_EQ(m.GetTextureScale("_MainTex"), Vector2(0.5f, 1));  // offset keeps the scale
    EXPECT_EQ(m.GetTextureOffset("_BumpMap"), Vector2(0, 0));
    Material copy(m);
    EXPECT_EQ(copy.mainTextureOffset(), Vector2(0.25f, 0));

    auto face = GameObject::Create("Face");
    auto r = face->AddComponent<MeshRenderer>();
    r->SetSharedMaterial(std::make_shared<Material>(shader, "plain"));
    std::string plain = ScreenDump::Render();
    EXPECT_EQ(plain.find("material"), std::string::npos) << plain;

    // The name in the dump shows that material() hands out an instance of the shared "plain", so
    // the offset is set on that instance.
    r->material()->SetMainTextureOffset(Vector2(0.25f, 0));
    std::string text = ScreenDump::Render();
    EXPECT_NE(text.find("- material \"plain (Instance)\" _MainTex offset=(0.25, 0.00)"), std::string::npos) << text;
    r->material()->SetMainTextureOffset(Vector2(0, 0));  // back to open eyes: nothing shown
    EXPECT_EQ(ScreenDump::Render().find("material"), std::string::npos);
}

TEST_F(WorldRenderState, LensFlareShowsItsBrightnessWhileLit) {
    auto sun = GameObject::Create("Sun");
    auto flare = sun->AddComponent<LensFlare>();
    flare->brightness = 0.8f;
    EXPECT_NE(ScreenDump::Render().find("- lens flare brightness=0.80"), std::string::npos);
    flare->brightness = 0;  // night
    EXPECT_EQ(ScreenDump::Render().find("lens flare"), std::string::npos);
}

TEST_F(WorldRenderState, ShaderVariantsDecodeAndWarmUpOnce) {
    std::string text = R"({"variants": [{"shader": "WarmRole", "keywords": ["GLOW"]}, {"shader": "WarmRole"},
                                        {"shader": "WarmWater"}]})";
    std::string error;
    auto asset = assets::Decode(AssetKind::ShaderVariants, "scene_sv", Asset::Bytes(text.begin(), text.end()), error);
    auto svc = std::dynamic_pointer_cast<ShaderVariantCollection>(asset);
    ASSERT_TRUE(svc) << error;
    // WarmRole appears twice, once with GLOW and once without keywords: three variants, two
    // distinct shaders.
    EXPECT_EQ(svc->variantCount(), 3);
    EXPECT_EQ(svc->shaderCount(), 2);
    EXPECT_FALSE(svc->isWarmedUp());
    EXPECT_FALSE(Shader::Find("WarmWater"));
    // The counter is static and may already have counted other collections, so only the difference
    // is checked.
    int before = ShaderVariantCollection::warmUpCount();
    svc->WarmUp();
    svc->WarmUp();
    EXPECT_TRUE(svc->isWarmedUp());
    EXPECT_TRUE(Shader::Find("WarmWater"));
    EXPECT_EQ(ShaderVariantCollection::warmUpCount(), before + 1);

    // In turn: a list at the top, "variants" that is no list, a variant without a shader, and a
    // keyword that is not text.
    for (const char* bad : {R"([])", R"({"variants": {}})", R"({"variants": [{"keywords": []}]})",
                            R"({"variants": [{"shader": "A", "keywords": [1]}]})"}) {
        std::string t = bad;
        // Cleared so that the message of an earlier round cannot satisfy the check below.
        error.clear();
        EXPECT_FALSE(assets::Decode(AssetKind::ShaderVariants, "bad", Asset::Bytes(t.begin(), t.end()), error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
}

}  // namespace
}  // namespace engine
