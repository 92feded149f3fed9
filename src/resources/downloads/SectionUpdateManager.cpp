/*
 * Sorts files still to be fetched into packages by priority, has the background downloader fetch
 * them one priority after another, and answers whether the files a panel or map needs are present.
 * Files come in through AddUnLoadedResource, and AddUnloadResourceOver must follow to set the
 * server path and the highest priority before downloading starts. From then on
 * StartDownloadPackgeRes and OnPackgeResourceDownLoadOver call each other in turn until the
 * priorities run out. The presence checks are static and work on allLoadedResource, which
 * InitSetLocalResourceList fills. Their result lists are shared static vectors that a later check
 * overwrites.
 */
#include "resources/downloads/SectionUpdateManager.h"

#include "hotfix/Hook.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

#include "config/LoadConfigManager.h"
#include "config/tables/T_base_map.h"
#include "config/tables/T_base_resourceslist.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/io/Device.h"
#include "engine/io/Settings.h"
#include "resources/AssetBundleManager.h"
#include "resources/ResourceHooks.h"
#include "resources/downloads/BackGroundDownLoad.h"
#include "resources/downloads/LoadResPanelState.h"
#include "resources/downloads/Repair.h"
#include "resources/update/UpdateManager.h"

namespace {

// Points to the manager constructed last; the destructor clears it only if it still points to the
// one being destroyed.
SectionUpdateManager* gInstance = nullptr;

constexpr const char* kLoadedPriorityKey = "ClientLoadedResourcePriority";
// Only the presence of this key is tested, not its value: once it exists, the first-entry check is
// not made again.
constexpr const char* kCheckPackageStatusKey = "ClientCheckPackageStatus";
// Packages above this priority do not count towards maxPriority, which also bounds the loop that
// fills gaps.
constexpr int kMaxPriority = 999;
// On devices with less memory than this, GetLoadedPriority starts from 1.
constexpr int kLowMemoryMB = 1600;

// Returns the name unchanged when no language database is loaded. IsEntryLoad relies on that: an
// equal name means there is no separate language file to look for.
std::string LanguageFileName(const std::string& name) {
    const DataBase* db = LoadConfigManager::languageDatabase;
    return db ? db->GetCurrentLanguageFileName(name) : name;
}

}  // namespace

// Rejects an entry only when both name and MD5 match one already listed; the same name with
// another MD5 is added.
void SectionUpdatePackage::AddUnLoadedResource(const GameFileVersionConfig& f) {
    CORV_HOTFIX_HOOK(void, "__SectionUpdatePackage__AddUnLoadedResource_GameFileVersionConfig_Void__Delegate", this, f);
    for (const auto& e : unloadedResourceList) {
        if (e.filename == f.filename && e.md5text == f.md5text) {
            engine::LogError("AddAllResource Error  Already exist" + f.filename);
            return;
        }
    }
    unloadedResourceList.push_back(f);
    // New work reopens a package that had already been finished.
    isAllDownLoadOver = false;
}

// Removes the first entry with this filename, without comparing the MD5. The package is finished
// once its list is empty, which also holds when the reported file was not listed.
void SectionUpdatePackage::OnReourceDownLoadSuccess(const GameFileVersionConfig& f) {
    CORV_HOTFIX_HOOK(void, "__SectionUpdatePackage__OnReourceDownLoadSuccess_GameFileVersionConfig_Void__Delegate",
                     this, f);
    auto it = std::find_if(unloadedResourceList.begin(), unloadedResourceList.end(),
                           [&](const GameFileVersionConfig& e) { return e.filename == f.filename; });
    if (it != unloadedResourceList.end()) unloadedResourceList.erase(it);
    if (unloadedResourceList.empty()) isAllDownLoadOver = true;
}

SectionUpdateManager::SectionUpdateManager() { gInstance = this; }
SectionUpdateManager::~SectionUpdateManager() {
    if (gInstance == this) gInstance = nullptr;
    // The background download outlives this manager: it must not keep the list and callbacks
    // that point into it.
    if (BackGroundDownLoad* bg = BackGroundDownLoad::Instance()) bg->Detach(&downloadList_);
    // The static pointer may refer to a package this manager owns and is about to free. It is
    // cleared only in that case, so a package of another manager stays current.
    if (curDownloadingPackage) {
        for (auto& [p, pkg] : resourcePackages)
            if (pkg.get() == curDownloadingPackage) curDownloadingPackage = nullptr;
    }
}
SectionUpdateManager* SectionUpdateManager::Instance() {
    CORV_HOTFIX_HOOK(SectionUpdateManager*, "__SectionUpdateManager__get_Instance_Object__Delegate", nullptr);
    return gInstance;
}

// Replaces the whole table. Entries are found by Key(), a later duplicate overwrites an earlier
// one, and files without a name are left out.
void SectionUpdateManager::InitSetLocalResourceList(const std::vector<GameFileVersionConfig>& files) {
    CORV_HOTFIX_HOOK(void, "__SectionUpdateManager__InitSetLocalResourceList_List_Void__Delegate", this, files);
    allLoadedResource.clear();
    for (const auto& f : files)
        if (!f.filename.empty()) allLoadedResource[f.Key()] = f;
}

void SectionUpdateManager::AddUnLoadedResource(const GameFileVersionConfig& f) {
    CORV_HOTFIX_HOOK(void, "__SectionUpdateManager__AddUnLoadedResource_GameFileVersionConfig_Void__Delegate", this, f);
    GetPackage(f.priority)->AddUnLoadedResource(f);
}

// To be called after the last AddUnLoadedResource, because maxPriority is worked out from the
// packages that exist at this moment.
void SectionUpdateManager::AddUnloadResourceOver(const std::string& path) {
    CORV_HOTFIX_HOOK(void, "__SectionUpdateManager__AddUnloadResourceOver_String_Void__Delegate", this, path);
    svrPath = path;
    maxPriority = 0;
    for (auto& [p, pkg] : resourcePackages)
        if (p <= kMaxPriority) maxPriority = std::max(maxPriority, p);
    // Fills gaps with empty packages: 1 and 4 lead to 2 and 3 being made. Without them the
    // download walk could not get past 1, since GetCurPriority advances only through finished
    // packages and StartDownloadPackgeRes(2) would be called over and over.
    for (int p = 1; p <= maxPriority; ++p)
        if (!resourcePackages.count(p)) GetPackage(p);
}

// Commas and semicolons separate alike, and the parts are then read two by two: "1,10;2,30" gives
// priority 1 with level 10 and priority 2 with level 30.
void SectionUpdateManager::InitPackageResourceLevelConfigs(const std::string& text) {
    CORV_HOTFIX_HOOK(void, "__SectionUpdateManager__InitPackageResourceLevelConfigs_String_Void__Delegate", nullptr, text);
    PackageLevelConfig.clear();
    std::vector<std::string> parts;
    std::string cur;
    for (char c : text) {
        if (c == ',' || c == ';') {
            parts.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    // The last part has no separator behind it. A text that ends in a separator therefore yields
    // an extra empty part, so "1,10;" is logged as uneven and still gives one pair.
    parts.push_back(cur);
    // Accepts a part only if the whole of it is a number in int range; "12a" and " 5" both fail.
    auto num = [](const std::string& s, int& out) {
        if (s.empty()) return false;
        auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
        return ec == std::errc() && p == s.data() + s.size();
    };
    // Empty text means no configuration and is not an error.
    if (parts.size() == 1 && parts[0].empty()) return;
    if (parts.size() % 2 != 0) engine::LogError("PackageResouceConfig: a priority without a level is skipped");
    for (size_t i = 0; i + 1 < parts.size(); i += 2) {
        PackageResouceConfig c;
        if (!num(parts[i], c.PackagePriority) || !num(parts[i + 1], c.PakageMaxLevel)) {
            engine::LogError(fmt::format("PackageResouceConfig: bad pair '{},{}' skipped", parts[i], parts[i + 1]));
            continue;
        }
        PackageLevelConfig.push_back(c);
    }
}

// The stored value can only rise: with 3 stored, a call with 2 leaves 3.
void SectionUpdateManager::SetLoadedPriority(int priority) {
    CORV_HOTFIX_HOOK(void, "__SectionUpdateManager__SetLoadedPriority_Int32_Void__Delegate", nullptr, priority);
    const int stored = engine::Settings::GetInt(kLoadedPriorityKey, 0);
    engine::Settings::SetInt(kLoadedPriorityKey, std::max(stored, priority));
}

// Gives the priority the download walk starts from, 0 or 1. The order of the tests matters, as the
// first that applies decides and the repair case also has a side effect.
int SectionUpdateManager::GetLoadedPriority() {
    CORV_HOTFIX_HOOK(int, "__SectionUpdateManager__GetLoadedPriority_Int32__Delegate", nullptr);
    if (engine::Device::SystemMemoryMB() < kLowMemoryMB) return 1;
    UpdateManager* up = UpdateManager::Instance();
    if (!up) return 0;
    if (up->EnableUpdateResource && !up->EnableDynamicDownloadResFile) return 1;
    if (Repair::isDeleByRepair) {
        // Changes the flag on the UpdateManager, not the static flag of the same name in this
        // class.
        up->EnableDynamicDownloadResFile = false;
        return 1;
    }
    return 0;
}

// Creates the package on first request, so the result is not null. It also makes that package the
// current one, which SecondDownLoadMannager searches for expected MD5 values; a mere lookup
// therefore has an effect elsewhere.
SectionUpdatePackage* SectionUpdateManager::GetPackage(int priority) {
    CORV_HOTFIX_HOOK(SectionUpdatePackage*, "__SectionUpdateManager__GetPackage_Int32_Object__Delegate", this,
                     priority);
    auto& slot = resourcePackages[priority];
    if (!slot) {
        slot = std::make_unique<SectionUpdatePackage>(priority);
        // Recorded once per package, at creation, because the map itself is sorted by priority and
        // loses that order.
        packageOrder.push_back(priority);
    }
    curDownloadingPackage = slot.get();
    return slot.get();
}

// Returns the packages up to and including the given priority in creation order: if they were made
// as 2, 1, 3, asking for 2 gives 2 and then 1.
std::vector<SectionUpdatePackage*> SectionUpdateManager::GetPrioritizedPackages(int priority) {
    CORV_HOTFIX_HOOK(std::vector<SectionUpdatePackage*>,
                     "__SectionUpdateManager__GetPrioritizedPackages_Int32_List__Delegate", this, priority);
    std::vector<SectionUpdatePackage*> out;
    for (int p : packageOrder)
        if (p <= priority)
            if (auto it = resourcePackages.find(p); it != resourcePackages.end() && it->second) out.push_back(it->second.get());
    return out;
}

// The highest finished priority, but not less than what GetLoadedPriority reports.
int SectionUpdateManager::GetCurPriority() {
    CORV_HOTFIX_HOOK(int, "__SectionUpdateManager__GetCurPriority_Int32__Delegate", this);
    int cur = GetLoadedPriority();
    for (auto& [p, pkg] : resourcePackages)
        if (pkg->isAllDownLoadOver) cur = std::max(cur, p);
    return cur;
}

void SectionUpdateManager::CheckAndStartDownloadRes() {
    CORV_HOTFIX_HOOK(void, "__SectionUpdateManager__CheckAndStartDownloadRes_Void__Delegate", this);
    StartDownloadPackgeRes(GetCurPriority() + 1);
}

// Gathers the open files of all packages up to this priority and hands them to the background
// downloader. Packages found empty are marked finished on the way, which is what lets the walk
// move past them.
void SectionUpdateManager::StartDownloadPackgeRes(int priority) {
    CORV_HOTFIX_HOOK(void, "__SectionUpdateManager__StartDownloadPackgeRes_Int32_Void__Delegate", this, priority);
    auto packages = GetPrioritizedPackages(priority);
    // The list is a member because the downloader is given its address; a local vector would be
    // gone while the download still ran.
    downloadList_.clear();
    for (SectionUpdatePackage* pkg : packages) {
        if (pkg->isAllDownLoadOver) continue;
        if (pkg->unloadedResourceList.empty()) pkg->isAllDownLoadOver = true;
        else downloadList_.insert(downloadList_.end(), pkg->unloadedResourceList.begin(), pkg->unloadedResourceList.end());
    }
    // Set only while the count is 0, so a total taken for one priority is not replaced when the
    // next one starts.
    if (EnableDynamicDownloadResFile && LoadResPanelState::AllCount == 0)
        LoadResPanelState::AllCount = static_cast<int>(downloadList_.size());
    if (packages.empty() || downloadList_.empty()) LoadResPanelState::ShowPad(false);
    if (!downloadList_.empty()) {
        if (BackGroundDownLoad* bg = BackGroundDownLoad::Instance()) {
            // Both callbacks and the list must be in place before StartDownload. They capture
            // this, which is why the destructor detaches them.
            bg->SetAllCompleteCallBack([this](bool ok) { OnPackgeResourceDownLoadOver(ok); });
            bg->SetLoadFileSuccessCallBack([this](const GameFileVersionConfig& f) { OnReourceDownLoadSuccess(f); });
            bg->SetDownLoadConfig(&downloadList_, svrPath);
            bg->StartDownload();
        } else {
            engine::LogError("StartDownloadPackgeRes: no background downloader");
        }
    } else if (maxPriority >= priority) {
        // Nothing to fetch, so go straight on to the next priority. With maxPriority 3 and only
        // empty packages, the calls run through 1, 2 and 3; priority 4 then fails the test and the
        // walk ends.
        OnPackgeResourceDownLoadOver(true);
    }
}

void SectionUpdateManager::OnPackgeResourceDownLoadOver(bool success) {
    CORV_HOTFIX_HOOK(void, "__SectionUpdateManager__OnPackgeResourceDownLoadOver_Boolean_Void__Delegate", this, success);
    (void)success;  // the walk goes on either way
    engine::LogInfo(fmt::format("OnPackgeResourceDownLoadOver  {}", engine::Time().time()));
    // Files that failed are still listed in their package, which keeps it unfinished, so it does
    // not raise the priority and its files can be gathered again.
    SetLoadedPriority(GetCurPriority());
    CheckAndStartDownloadRes();
}

// Finds the package by the file's own priority, so that field must be the same as when the file
// was added.
void SectionUpdateManager::OnReourceDownLoadSuccess(const GameFileVersionConfig& f) {
    CORV_HOTFIX_HOOK(void, "__SectionUpdateManager__OnReourceDownLoadSuccess_GameFileVersionConfig_Void__Delegate", this, f);
    GetPackage(f.priority)->OnReourceDownLoadSuccess(f);
}

void SectionUpdateManager::backgroundStartDownloading() {
    CORV_HOTFIX_HOOK(void, "__SectionUpdateManager__backgroundStartDownloading_Void__Delegate", this);
    // Setting the key here means that a later CheckResourcePackageStatusOnFirstEnterGame goes
    // straight to downloading.
    if (!engine::Settings::HasKey(kCheckPackageStatusKey)) engine::Settings::SetInt(kCheckPackageStatusKey, 1);
    CheckAndStartDownloadRes();
}

// With the pairs 1,10 and 2,30 and 3,60, level 35 needs priority 2, and a level below 10 needs
// none and gives 0.
int SectionUpdateManager::GetNecessaryPackagePriority(int preMaxLevel) {
    CORV_HOTFIX_HOOK(int, "__SectionUpdateManager__GetNecessaryPackagePriority_Int32_Int32__Delegate", nullptr, preMaxLevel);
    int best = 0;
    for (const auto& c : PackageLevelConfig)
        if (c.PakageMaxLevel <= preMaxLevel) best = std::max(best, c.PackagePriority);
    return best;
}

// On the first call, a player whose level needs more than is loaded is sent to the update step,
// and no background download starts here. In all other cases the download walk begins.
void SectionUpdateManager::CheckResourcePackageStatusOnFirstEnterGame(int preMaxLevel) {
    CORV_HOTFIX_HOOK(void, "__SectionUpdateManager__CheckResourcePackageStatusOnFirstEnterGame_Int32_Void__Delegate", this, preMaxLevel);
    if (!engine::Settings::HasKey(kCheckPackageStatusKey)) {
        // Written before the comparison, so coming back from the update step does not lead there
        // again.
        engine::Settings::SetInt(kCheckPackageStatusKey, 1);
        const int need = GetNecessaryPackagePriority(preMaxLevel);
        if (GetCurPriority() < need) {
            SetLoadedPriority(need);
            if (auto& f = resources::links().stopAutoPlay) f();
            if (auto& f = resources::links().changeGameStepUpdate) f();
            return;
        }
    }
    CheckAndStartDownloadRes();
}

bool SectionUpdateManager::IsResInLocal(const std::string& fileName) {
    CORV_HOTFIX_HOOK(bool, "__SectionUpdateManager__IsResInLocal_String_Boolean__Delegate", nullptr, fileName);
    // With updating switched off, every file counts as present.
    if (!EnableUpdate) return true;
    return allLoadedResource.count(fileName) != 0;
}

// Returns a reference to the shared dependAssetName, which the next call clears; callers that need
// the names longer must copy them. For scenes it holds the dependency list as the bundle manager
// gives it, for other types only the files that are missing.
const std::vector<std::string>& SectionUpdateManager::IsEntryLoad(const std::string& padName,
                                                                  AssetBundles::eAssetbundleType type) {
    CORV_HOTFIX_HOOK(const std::vector<std::string>&,
                     "__SectionUpdateManager__IsEntryLoad_String_eAssetbundleType_List__Delegate", nullptr, padName,
                     type);
    dependAssetName.clear();
    using M = AssetBundles::AssetBundleManager;
    if (type == AssetBundles::eAssetbundleType::Scene) {
        if (auto* list = M::getSceneDependencies("scene/" + padName + ".corvpak", type)) dependAssetName = *list;
        return dependAssetName;
    }
    const auto* table = LoadConfigManager::ResourceslistContainer;
    const T_base_resourceslist* row = table ? table->dict.Get(padName) : nullptr;
    // A name without a table row has no known dependencies, and IsContainsAllRes then reports it
    // as complete.
    if (!row) return dependAssetName;
    for (const std::string& n : row->UIDependName) {
        if (n.empty()) continue;
        const std::string lang = LanguageFileName(n);
        // The language file and the base file are checked separately, so one entry can add two
        // names.
        if (lang != n && !IsResInLocal(lang)) dependAssetName.push_back(lang);
        if (!IsResInLocal(n)) dependAssetName.push_back(n);
    }
    std::vector<std::string> gathered;
    for (const std::string& n : row->SCENE_DependName) {
        if (n.empty()) continue;
        if (!IsResInLocal(n)) dependAssetName.push_back(n);
        M::GetSceneDepends(n, gathered);
    }
    for (const std::string& d : gathered)
        if (!d.empty() && !IsResInLocal(d)) dependAssetName.push_back(d);
    return dependAssetName;
}

// An empty list counts as complete. For types other than Scene the list already holds only missing
// files, so in practice any name in it leads to false.
bool SectionUpdateManager::IsContainsAllRes(const std::string& resName, AssetBundles::eAssetbundleType type) {
    CORV_HOTFIX_HOOK(bool, "__SectionUpdateManager__IsContainsAllRes_String_eAssetbundleType_Boolean__Delegate", nullptr, resName, type);
    resDependencesFileName = IsEntryLoad(resName, type);
    for (const std::string& n : resDependencesFileName)
        if (!allLoadedResource.count(n)) return false;
    return true;
}

// True means the panel or scene can open now. False means files are missing: they have been passed
// to the downloader, if there is one, and the caller has to wait.
bool SectionUpdateManager::ResourcePanelControl(const std::string& name, const std::string& prompt, int mapID,
                                                AssetBundles::eAssetbundleType type) {
    CORV_HOTFIX_HOOK(bool, "__SectionUpdateManager__ResourcePanelControl_String_String_Int32_eAssetbundleType_Boolean__Delegate", nullptr, name, prompt, mapID, type);
    resFependenciesFileName_.clear();
    if (IsContainsAllRes(name, type)) return true;
    BackGroundDownLoad* bg = BackGroundDownLoad::Instance();
    // A running download is paused while its queue is changed below and started again afterwards.
    if (LoadResPanelState::state == Download_States::start && bg) bg->DownLoadPaused();
    if (type == AssetBundles::eAssetbundleType::Scene) {
        LoadResPanelState::currentDownLoadKey = name;
        LoadResPanelState::ShowMapName(prompt, mapID);
    }
    resFependenciesFileName_ = IsEntryLoad(name, type);
    LoadResPanelState::AddDependences(resFependenciesFileName_);
    if (bg)
        for (const std::string& f : resFependenciesFileName_) bg->RefreshDownloadQueue(f);
    if (LoadResPanelState::state == Download_States::start && bg) bg->StartDownload();
    // The pad appears only while the background downloader still has work; the result is false
    // whether or not it is shown.
    if (EnableDynamicDownloadResFile && bg && !bg->UpdateCompleted()) {
        LoadResPanelState::ShowPad(true);
        LoadResPanelState::ShowIcon();
    }
    return false;
}

bool SectionUpdateManager::isContainsMapRes(int mapId) {
    CORV_HOTFIX_HOOK(bool, "__SectionUpdateManager__isContainsMapRes_Int32_Boolean__Delegate", nullptr, mapId);
    // Without dynamic downloading there is nothing to wait for, so every map passes, even id 0 or
    // one that is not in the table.
    if (!EnableDynamicDownloadResFile) return true;
    if (mapId == 0) return false;
    const auto* maps = LoadConfigManager::MapContainer;
    const T_base_map* map = maps ? maps->dict.Get(mapId) : nullptr;
    if (!map) {
        // Callers pass ids of the map table; a missing one cannot be checked.
        engine::LogError(fmt::format("isContainsMapRes: map {} is not in the map table", mapId));
        return false;
    }
    return ResourcePanelControl(map->MININAME, map->NAME + "场景", mapId, AssetBundles::eAssetbundleType::Scene);
}
