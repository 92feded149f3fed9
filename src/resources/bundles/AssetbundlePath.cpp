#include "resources/bundles/AssetbundlePath.h"

#include <fmt/format.h>

#include "engine/Paths.h"
#include "engine/io/Device.h"
#include "resources/ResourceHooks.h"

namespace AssetBundles {

namespace {

// Every request builds one of these: plain appends into one allocation.
std::string Build(std::string_view folder, std::string_view name, std::string_view suffix,
                  std::string_view suffix2 = {}) {
    // For example "character/", "hero" and ".prefab.corvpak" give "character/hero.prefab.corvpak".
    // The name goes in unchecked and unchanged, so it must come without folder or suffix.
    std::string s;
    s.reserve(folder.size() + name.size() + suffix.size() + suffix2.size());
    s.append(folder).append(name).append(suffix).append(suffix2);
    return s;
}

// Roots as absolute paths, so that "file:///" + root names the same file wherever the client runs.
std::string RootText(const std::filesystem::path& p) {
    // The error_code overload reports failure instead of throwing; the path is then used as it was
    // given. Normalising works on the text alone and does not follow links, and generic_string
    // gives forward slashes on every platform, as the URLs need.
    std::error_code ec;
    auto abs = std::filesystem::absolute(p, ec);
    return (ec ? p : abs.lexically_normal()).generic_string();
}

// The search goes on from the place of the erased text, so a match formed by joining the two sides
// is not found: removing "ab" from "aabb" leaves "ab". The text to remove must not be empty, or
// the loop would never end.
void RemoveAll(std::string& s, std::string_view what) {
    for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at)) s.erase(at, what.size());
}

}  // namespace

std::string AssetbundleConst::DirTexture() {
    const auto& h = resources::links();
    // The hook may be unset, which counts as normal textures. As the answer is read each time, a
    // path built before it changes differs from one built after.
    return h.useLowTextures && h.useLowTextures() ? "texture_low/" : "texture/";
}

std::string AssetbundlePath::GetModelAssetbundlePath(std::string_view n) { return Build(AssetbundleConst::DirCharacter, n, AssetbundleConst::PrefabSuffix); }
std::string AssetbundlePath::GetModelParticleAssetbundlePath(std::string_view n) { return Build(AssetbundleConst::DirParticle, n, AssetbundleConst::PrefabSuffix); }
std::string AssetbundlePath::GetAudioAssetbundlePath(std::string_view n) { return Build(AssetbundleConst::DirAudio, n, AssetbundleConst::ABSuffix); }
std::string AssetbundlePath::GetParticleAssetbundlePath(std::string_view n) { return Build(AssetbundleConst::DirParticle, n, AssetbundleConst::PrefabSuffix); }
// UI prefabs sit in the texture folder, not in "panel/", so their path also follows the
// low-texture choice.
std::string AssetbundlePath::GetUIPrefabAssetbundlePath(std::string_view n) { return Build(AssetbundleConst::DirTexture(), n, AssetbundleConst::PrefabSuffix); }
std::string AssetbundlePath::GetAnimatorControllerAssetbundlePath(std::string_view n) { return Build(AssetbundleConst::DirCharacter, n, AssetbundleConst::AnimatorControllerSuffix); }
std::string AssetbundlePath::GetPanelPrefabAssetbundlePath(std::string_view n) { return Build(AssetbundleConst::DirPanel, n, AssetbundleConst::PrefabSuffix); }
std::string AssetbundlePath::GetTTFFontAssetbundlePath(std::string_view n) {
    // Needs both suffixes: "main" becomes "texture/main.ttf.corvpak". The inner ".ttf" is what
    // GetUIPanelDependencies looks for when it leaves fonts out.
    return Build(AssetbundleConst::DirTexture(), n, AssetbundleConst::FontTTFSuffix, AssetbundleConst::ABSuffix);
}
std::string AssetbundlePath::GetUITextureAssetbundlePath(std::string_view n) { return Build(AssetbundleConst::DirTexture(), n, AssetbundleConst::ABSuffix); }
std::string AssetbundlePath::GetSceneAssetbundlePath(std::string_view n) { return Build(AssetbundleConst::DirScene, n, AssetbundleConst::ABSuffix); }
std::string AssetbundlePath::GetScenePrefabAssetbundlePath(std::string_view n) { return Build(AssetbundleConst::DirScene, n, AssetbundleConst::PrefabSuffix); }
// Shares the "character/" folder with models and animator controllers, and the suffix keeps them
// apart; GetCutsceneAssetbundlePath uses a folder of its own.
std::string AssetbundlePath::GetCutsceneABPath(std::string_view n) { return Build(AssetbundleConst::DirCharacter, n, ".playable.corvpak"); }
std::string AssetbundlePath::GetCutsceneAssetbundlePath(std::string_view n) { return Build(AssetbundleConst::DirCutscene, n, AssetbundleConst::ABSuffix); }
// Same folder as GetShaderAssetbundlePath but with the bare suffix: "fx" gives "shader/fx.corvpak"
// here and "shader/fx.shader.corvpak" there.
std::string AssetbundlePath::GetShaderVAssetbundlePath(std::string_view n) { return Build(AssetbundleConst::DirShader, n, AssetbundleConst::ABSuffix); }
std::string AssetbundlePath::GetShaderAssetbundlePath(std::string_view n) { return Build(AssetbundleConst::DirShader, n, AssetbundleConst::ShaderSuffix); }
std::string AssetbundlePath::GetSceneModelAssetbundlePath(std::string_view n) { return Build(AssetbundleConst::DirSceneModel, n, AssetbundleConst::PrefabSuffix); }

// The two UI kinds share "assetbundles_androidui", while Normal and Scene share the name without
// "ui". A new kind gets an empty name until it is given a case here.
std::string AssetbundlePath::GetManifestName(eAssetbundleType type) {
    switch (type) {
        case eAssetbundleType::Normal:
        case eAssetbundleType::Scene: return ManifestName();
        case eAssetbundleType::UIPanel:
        case eAssetbundleType::UI: return ManifestName() + "ui";
        default: return {};
    }
}

std::string AssetbundlePath::PersistPath() { return fmt::format("{0}{1}", "file:///", RootText(engine::paths::DataFolder())); }
std::string AssetbundlePath::PersistABDirPath() { return PersistPath() + AssetBundleDir(); }
std::string AssetbundlePath::GetPersistAssetBundlePath(std::string_view folder, std::string_view name) {
    return PersistPath() + AssetBundleDir() + std::string(folder) + std::string(name);
}
// Phones get the bare root and other devices get it with the scheme, unlike PersistPath, which
// adds the scheme everywhere.
std::string AssetbundlePath::StreamingAssetsPath() {
    const std::string root = RootText(engine::paths::PackageFolder());
    return engine::Device::IsMobile() ? root : "file:///" + root;
}
std::string AssetbundlePath::GetStreammingAssetsAssetBundlePath(std::string_view folder, std::string_view name) {
    return StreamingAssetsPath() + AssetBundleDir() + std::string(folder) + std::string(name);
}
// The package root without a scheme on every device, for opening files by path rather than by URL.
std::string AssetbundlePath::LoadFromFileStreamingAssetsPath() { return RootText(engine::paths::PackageFolder()); }
std::string AssetbundlePath::LoadFromFileStreamingAssetsABDirPath() { return LoadFromFileStreamingAssetsPath() + AssetBundleDir(); }
std::string AssetbundlePath::GetLoadFromFileStreammingAssetsAssetBundlePath(std::string_view folder, std::string_view name) {
    return LoadFromFileStreamingAssetsPath() + AssetBundleDir() + std::string(folder) + std::string(name);
}
// Here the name is the whole bundle path, type folder included. ServerAssetIp must be set before
// the call, since the host is read from it each time.
std::string AssetbundlePath::GetServerAssetbundlePath(std::string_view name) {
    return fmt::format("http://{0}{1}{2}", ServerAssetIp, AssetBundleDir(), name);
}
// On phones a URL from PersistPath keeps its scheme here; a caller that needs a plain path on
// every device uses StripFileScheme.
std::string AssetbundlePath::disposeResUrl(std::string url) {
    if (engine::Device::IsMobile()) return url;
    return StripFileScheme(std::move(url));
}
std::string AssetbundlePath::StripFileScheme(std::string url) {
    RemoveAll(url, "file:///");
    return url;
}

}  // namespace AssetBundles
