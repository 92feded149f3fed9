#pragma once
// The one naming rule of bundle files: the bundle path of an asset from its kind and name
// (a type folder, the name, a suffix ending in ".corvpak"), the roots a bundle file is looked
// for under (data folder, package folder, resource server) and the two manifest names.
#include <cstdint>
#include <string>
#include <string_view>

namespace AssetBundles {

// The kind of a load request: it picks the manifest and the queueing rule.
enum class eAssetbundleType : int32_t { Normal = 0, UIPanel = 1, UI = 2, Scene = 3, UIScene = 4, UIStepScene = 5 };

struct AssetbundleConst {
    static constexpr const char* ABSuffix = ".corvpak";
    static constexpr const char* PrefabSuffix = ".prefab.corvpak";
    static constexpr const char* AtlasTextureSuffix = ".atlastex";
    static constexpr const char* FontTTFSuffix = ".ttf";
    static constexpr const char* AnimatorControllerSuffix = ".controller.corvpak";
    static constexpr const char* ShaderSuffix = ".shader.corvpak";
    static constexpr const char* DirScene = "scene/";
    static constexpr const char* DirSceneModel = "scenemodel/";
    static constexpr const char* DirCutscene = "cutsce/";
    static constexpr const char* DirPanel = "panel/";
    static constexpr const char* DirParticle = "particle/";
    static constexpr const char* DirAudio = "audio/";
    static constexpr const char* DirCharacter = "character/";
    static constexpr const char* DirShader = "shader/";
    static constexpr int max_dowdnloadingAssetBundle_num = 30;
    static constexpr int max_downloadingprogress_num = 5;

    // "texture_low/" on a low-memory device that uses the low textures, else "texture/";
    // read on every call.
    static std::string DirTexture();
};

class AssetbundlePath {
public:
    // Host and optional port of the resource server; empty until the update learns it.
    static inline std::string ServerAssetIp;

    static std::string GetModelAssetbundlePath(std::string_view name);
    static std::string GetModelParticleAssetbundlePath(std::string_view name);
    static std::string GetAudioAssetbundlePath(std::string_view name);
    static std::string GetParticleAssetbundlePath(std::string_view name);
    static std::string GetUIPrefabAssetbundlePath(std::string_view name);
    static std::string GetAnimatorControllerAssetbundlePath(std::string_view name);
    static std::string GetPanelPrefabAssetbundlePath(std::string_view name);
    static std::string GetTTFFontAssetbundlePath(std::string_view name);
    static std::string GetUITextureAssetbundlePath(std::string_view name);
    static std::string GetSceneAssetbundlePath(std::string_view name);
    static std::string GetScenePrefabAssetbundlePath(std::string_view name);
    static std::string GetCutsceneABPath(std::string_view name);
    static std::string GetCutsceneAssetbundlePath(std::string_view name);
    static std::string GetShaderVAssetbundlePath(std::string_view name);
    static std::string GetShaderAssetbundlePath(std::string_view name);
    static std::string GetSceneModelAssetbundlePath(std::string_view name);

    static std::string AssetBundleDir() { return "/assetbundles_android/"; }
    static std::string ManifestName() { return "assetbundles_android"; }
    // Empty for the scene kinds loaded by name and for values outside the enumeration.
    static std::string GetManifestName(eAssetbundleType type);

    static std::string PersistPath();
    static std::string PersistABDirPath();
    static std::string GetPersistAssetBundlePath(std::string_view folder, std::string_view name);
    static std::string StreamingAssetsPath();
    static std::string GetStreammingAssetsAssetBundlePath(std::string_view folder, std::string_view name);
    static std::string LoadFromFileStreamingAssetsPath();
    static std::string LoadFromFileStreamingAssetsABDirPath();
    static std::string GetLoadFromFileStreammingAssetsAssetBundlePath(std::string_view folder, std::string_view name);
    static std::string GetServerAssetbundlePath(std::string_view name);
    // Desktop builds: every "file:///" removed; phones: unchanged.
    static std::string disposeResUrl(std::string url);
    // Every "file:///" removed, on every platform (for the direct file opener).
    static std::string StripFileScheme(std::string url);
};

class AssetbundleLog {
public:
    enum class LogMode : int32_t { All = 0, JustErrors = 1 };
    enum class LogType : int32_t { Info = 0, Warning = 1, Error = 2 };
    static LogMode logMode() { return m_LogMode; }
    static void setLogMode(LogMode m) { m_LogMode = m; }
    // The bundle code writes to the engine log directly; this stays silent.
    static void Log(LogType, const std::string&) {}

private:
    static inline LogMode m_LogMode = LogMode::All;
};

}  // namespace AssetBundles
