#pragma once
// Sectioned resource packages: changed files above the loaded priority wait in packages by
// priority and are fetched in the background one priority after another; before a panel,
// bundle or map opens, the presence checks tell whether all it needs is on the device and
// otherwise show the resource-download panel. Most state is static (it outlives a return to
// the update step).
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "hotfix/Hook.h"
#include "resources/bundles/AssetbundlePath.h"
#include "resources/downloads/GameFileVersionConfig.h"

class SectionUpdatePackage {
public:
    explicit SectionUpdatePackage(int priority) : priority(priority) {}
    int Priority() const {
        CORV_HOTFIX_HOOK(int, "__SectionUpdatePackage__Priority_Int32__Delegate", this);
        return priority;
    }
    void AddUnLoadedResource(const GameFileVersionConfig& gameFile);
    void OnReourceDownLoadSuccess(const GameFileVersionConfig& gameFile);
    void ShowInfo() { CORV_HOTFIX_HOOK(void, "__SectionUpdatePackage__ShowInfo_Void__Delegate", this); }

    int priority;
    std::vector<GameFileVersionConfig> unloadedResourceList;  // the game's UnloadedResourceList
    bool isAllDownLoadOver = false;
};

struct PackageResouceConfig {
    int PackagePriority = 0;
    int PakageMaxLevel = 0;
};

class SectionUpdateManager {
public:
    SectionUpdateManager();
    ~SectionUpdateManager();

    std::map<int, std::unique_ptr<SectionUpdatePackage>> resourcePackages;
    // The priorities in the order their packages were made: the order downloads are gathered in.
    std::vector<int> packageOrder;
    static inline std::vector<PackageResouceConfig> PackageLevelConfig;
    std::string svrPath;
    static inline bool EnableUpdate = false;
    int maxPriority = 0;
    // the game's AllLoadedResource
    static inline std::unordered_map<std::string, GameFileVersionConfig> allLoadedResource;
    static inline SectionUpdatePackage* curDownloadingPackage = nullptr;
    static inline bool EnableDynamicDownloadResFile = false;
    static inline bool EnableDownloadInProgressBar = false;
    static inline std::vector<std::string> dependAssetName;
    static inline std::vector<std::string> resDependencesFileName;
    static inline std::vector<std::string> resFependenciesFileName_;

    // The live manager (the game manager's), or null.
    static SectionUpdateManager* Instance();
    const std::string& SvrPath() const {
        CORV_HOTFIX_HOOK(const std::string&, "__SectionUpdateManager__SvrPath_String__Delegate", this);
        return svrPath;
    }

    void InitSetLocalResourceList(const std::vector<GameFileVersionConfig>& gameFiles);
    void AddUnLoadedResource(const GameFileVersionConfig& gameFile);
    void AddUnloadResourceOver(const std::string& svrPath);
    // Malformed pairs are skipped with a logged error.
    static void InitPackageResourceLevelConfigs(const std::string& configstr);
    static void SetLoadedPriority(int priority);
    static int GetLoadedPriority();

    SectionUpdatePackage* GetPackage(int priority);
    std::vector<SectionUpdatePackage*> GetPrioritizedPackages(int priority);
    int GetCurPriority();
    void CheckAndStartDownloadRes();
    void StartDownloadPackgeRes(int priority);
    void OnPackgeResourceDownLoadOver(bool success);
    void OnReourceDownLoadSuccess(const GameFileVersionConfig& gameFile);
    void backgroundStartDownloading();
    void CheckResourcePackageStatusOnFirstEnterGame(int preMaxLevel);
    static int GetNecessaryPackagePriority(int preMaxLevel);

    static bool IsResInLocal(const std::string& fileName);
    static const std::vector<std::string>& IsEntryLoad(const std::string& padName, AssetBundles::eAssetbundleType assettype);
    static bool IsContainsAllRes(const std::string& resName, AssetBundles::eAssetbundleType assettype);
    static bool ResourcePanelControl(const std::string& padNameOrSceneName, const std::string& prompt, int mapID,
                                     AssetBundles::eAssetbundleType assettype);
    static bool isContainsMapRes(int mapId);

private:
    std::vector<GameFileVersionConfig> downloadList_;
};
