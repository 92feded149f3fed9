// The preloader's shaders by type: the scene lists them, the shader bundles load one after
// another, and the loaded ones become the role shaders of the model effects.
#include "ResFixture.h"

#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/render/Shader.h"
#include "engine/template/Template.h"
#include "resources/PreloadObjectManager.h"
#include "world/effects/ShaderEfectManagerN.h"

namespace {

using restest::ResFixture;

// Adds to the fixture a bundle that holds a single shader.
class PreloadShaders : public ResFixture {
protected:
    // The asset name is what the scene's list refers to, while the name inside the JSON is the
    // shader's own; the two differ in the test below.
    static restest::Bytes ShaderBundle(const std::string& path, const std::string& asset, const std::string& name) {
        engine::BundleWriter w(path);
        std::string error;
        w.Add(asset + ".shader.json", engine::AssetKind::Shader, restest::B(R"({"name": ")" + name + R"("})"), asset,
              error);
        w.SetMainAsset(asset);
        return *w.Finish(error);
    }
};

TEST_F(PreloadShaders, SceneListedShadersLoadAndBecomeTheRoleShaders) {
    Manifests("");
    const std::string path = "shader/roleshader_a.shader.corvpak";
    // Only roleshader_a gets a bundle. The list's second entry, missing_shader, has none and
    // stands for a load that fails.
    Write(PackageBundles(), path, ShaderBundle(path, "roleshader_a", "Demo/RoleA"));
    auto t = engine::Template::Parse(R"({"root": {"name": "Preload", "components": [{"type": "PreloadObjectManager",
        "fields": {"allPreloadShader": [{"ShaderModeType": 2, "ShaderName": "roleshader_a"},
                                        {"ShaderModeType": 3, "ShaderName": "missing_shader"}]}}]}})",
                                     "preload");
    ASSERT_TRUE(t);
    engine::Ref<engine::GameObject> go = t->Instantiate();
    engine::Ref<PreloadObjectManager> pre = go->GetComponent<PreloadObjectManager>();
    ASSERT_TRUE(pre);
    ASSERT_EQ(pre->allPreloadShader.size(), 2u);
    EXPECT_EQ(pre->allPreloadShader[0].ShaderModeType, 2);
    EXPECT_EQ(pre->allPreloadShader[0].ShaderName, "roleshader_a");

    ShaderEfectManagerN* effects = ShaderEfectManagerN::Create();
    // Taken before the warm-up, to show later that loading type 2 leaves the main role's shader
    // alone.
    const int mainBefore = effects->MainRoleInstanceID;
    // This only starts the loading; the bundles come in over the following frames, so the test
    // pumps until the flag is set. The shader that cannot be loaded must not hold that flag back.
    pre->WarmUpShader();
    ASSERT_TRUE(PumpUntil([&] { return pre->ShaderWarmUpOver; }));
    std::shared_ptr<engine::Shader> loaded = pre->GetShaderByType(2);
    ASSERT_TRUE(loaded);
    EXPECT_FALSE(pre->GetShaderByType(3)) << "a shader that did not load leaves its type empty";
    // The other-role shader is the loaded one now; the others stay as they were.
    EXPECT_EQ(effects->OtherRole, loaded);
    // The stored ID has to change together with the shader, or comparisons by ID would still go by
    // the former one.
    EXPECT_EQ(effects->OtherRoleInstanceID, loaded->GetInstanceID());
    EXPECT_EQ(effects->MainRoleInstanceID, mainBefore);
    EXPECT_TRUE(effects->IsGameShader(loaded->GetInstanceID()));
    engine::DestroyImmediate(go);
    // The effects manager was created through a static call and does not belong to the preload
    // object, so it is taken down separately and the next test starts without it.
    ShaderEfectManagerN::Destroy();
}

}  // namespace
