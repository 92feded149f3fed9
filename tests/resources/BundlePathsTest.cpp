// The naming rule of bundle files and the roots they are looked for under.
#include <gtest/gtest.h>

#include "engine/io/Device.h"

#include "engine/Paths.h"
#include "resources/ResourceHooks.h"
#include "resources/bundles/AssetbundlePath.h"

using AssetBundles::AssetbundlePath;
using AssetBundles::eAssetbundleType;

// Compares the strings built by the static AssetbundlePath functions, with no bundle manager and
// no files involved. The results depend on shared state: the useLowTextures hook, ServerAssetIp,
// the data and package folders and the isMobile fact. The tests put the hook, the address and the
// fact back after changing them, while the two folders stay as set. The table in the first test
// expects texture/ paths, so it needs the hook to be unset or to return false.
TEST(BundlePaths, BuildersByKind) {
    struct Case {
        std::string (*build)(std::string_view);
        const char* expected;
    } cases[] = {
        {AssetbundlePath::GetModelAssetbundlePath, "character/Hero.prefab.corvpak"},
        {AssetbundlePath::GetModelParticleAssetbundlePath, "particle/Hero.prefab.corvpak"},
        {AssetbundlePath::GetAudioAssetbundlePath, "audio/Hero.corvpak"},
        {AssetbundlePath::GetParticleAssetbundlePath, "particle/Hero.prefab.corvpak"},
        {AssetbundlePath::GetUIPrefabAssetbundlePath, "texture/Hero.prefab.corvpak"},
        {AssetbundlePath::GetAnimatorControllerAssetbundlePath, "character/Hero.controller.corvpak"},
        {AssetbundlePath::GetPanelPrefabAssetbundlePath, "panel/Hero.prefab.corvpak"},
        {AssetbundlePath::GetTTFFontAssetbundlePath, "texture/Hero.ttf.corvpak"},
        {AssetbundlePath::GetUITextureAssetbundlePath, "texture/Hero.corvpak"},
        {AssetbundlePath::GetSceneAssetbundlePath, "scene/Hero.corvpak"},
        {AssetbundlePath::GetScenePrefabAssetbundlePath, "scene/Hero.prefab.corvpak"},
        {AssetbundlePath::GetCutsceneABPath, "character/Hero.playable.corvpak"},
        {AssetbundlePath::GetCutsceneAssetbundlePath, "cutsce/Hero.corvpak"},
        {AssetbundlePath::GetShaderVAssetbundlePath, "shader/Hero.corvpak"},
        {AssetbundlePath::GetShaderAssetbundlePath, "shader/Hero.shader.corvpak"},
        {AssetbundlePath::GetSceneModelAssetbundlePath, "scenemodel/Hero.prefab.corvpak"},
    };
    // The name goes into the path with its case unchanged; the builder adds just the folder and
    // the ending.
    for (const auto& c : cases) EXPECT_EQ(c.build("Hero"), c.expected);
}

// The hook is asked on each call, so flipping the switch changes the next path:
// texture/f.ttf.corvpak becomes texture_low/f.ttf.corvpak. Folders other than texture, such as
// character/, do not follow it.
TEST(BundlePaths, LowMemoryTexturesFollowTheSwitch) {
    bool low = false;
    resources::links().useLowTextures = [&] { return low; };
    EXPECT_EQ(AssetbundlePath::GetTTFFontAssetbundlePath("f"), "texture/f.ttf.corvpak");
    low = true;
    EXPECT_EQ(AssetbundlePath::GetTTFFontAssetbundlePath("f"), "texture_low/f.ttf.corvpak");
    EXPECT_EQ(AssetbundlePath::GetModelAssetbundlePath("m"), "character/m.prefab.corvpak");
    // The hook holds a reference to the local variable low, so it must be removed before this test
    // returns.
    resources::links().useLowTextures = nullptr;  // no settings controller yet
    EXPECT_EQ(AssetBundles::AssetbundleConst::DirTexture(), "texture/");
}

// Normal and Scene share one manifest, UI and UIPanel the other. UIScene and a number cast to the
// enumeration get an empty name, which callers have to expect.
TEST(BundlePaths, ManifestsAndRoots) {
    EXPECT_EQ(AssetbundlePath::GetManifestName(eAssetbundleType::Normal), "assetbundles_android");
    EXPECT_EQ(AssetbundlePath::GetManifestName(eAssetbundleType::Scene), "assetbundles_android");
    EXPECT_EQ(AssetbundlePath::GetManifestName(eAssetbundleType::UI), "assetbundles_androidui");
    EXPECT_EQ(AssetbundlePath::GetManifestName(eAssetbundleType::UIPanel), "assetbundles_androidui");
    EXPECT_EQ(AssetbundlePath::GetManifestName(eAssetbundleType::UIScene), "");
    EXPECT_EQ(AssetbundlePath::GetManifestName(eAssetbundleType(9)), "");

    AssetbundlePath::ServerAssetIp.clear();
    // The address is put in as it stands, so an empty one leaves three slashes in a row.
    EXPECT_EQ(AssetbundlePath::GetServerAssetbundlePath("a/b.corvpak"), "http:///assetbundles_android/a/b.corvpak");
    AssetbundlePath::ServerAssetIp = "127.0.0.1:8080";
    EXPECT_EQ(AssetbundlePath::GetServerAssetbundlePath("a/b.corvpak"), "http://127.0.0.1:8080/assetbundles_android/a/b.corvpak");
    AssetbundlePath::ServerAssetIp.clear();

    engine::paths::SetDataFolder("/tmp/corv_paths_data");
    engine::paths::SetPackageFolder("/tmp/corv_paths_pkg");
    // Four slashes are right here: the scheme ends in three and the absolute folder begins with
    // one. The package path below carries no scheme, as it is meant for opening a file directly.
    EXPECT_EQ(AssetbundlePath::GetPersistAssetBundlePath("", "x.corvpak"), "file:////tmp/corv_paths_data/assetbundles_android/x.corvpak");
    EXPECT_EQ(AssetbundlePath::GetLoadFromFileStreammingAssetsAssetBundlePath("", "x.corvpak"),
              "/tmp/corv_paths_pkg/assetbundles_android/x.corvpak");
    // Every occurrence of the scheme is removed, not just a leading one.
    EXPECT_EQ(AssetbundlePath::StripFileScheme("file:///a/file:///b"), "a/b");
    // A phone loads a resource address as it is; a desktop drops the file scheme.
    const bool savedMobile = engine::Device::Facts().isMobile;
    // Device::Facts is shared by the whole process, so the saved value is put back after the loop.
    for (bool mobile : {true, false}) {
        engine::Device::Facts().isMobile = mobile;
        EXPECT_EQ(AssetbundlePath::disposeResUrl("file:///pkg/x.corvpak"), mobile ? "file:///pkg/x.corvpak" : "pkg/x.corvpak")
            << mobile;
    }
    engine::Device::Facts().isMobile = savedMobile;
}
