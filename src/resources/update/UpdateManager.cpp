#include "resources/update/UpdateManager.h"

#include <algorithm>
#include <fmt/format.h>
#include <map>

#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/io/Files.h"
#include "engine/io/Settings.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "resources/ResourceHooks.h"
#include "uikit/UILabel.h"
#include "uikit/UIProgressBar.h"
#include "uikit/UITexture.h"
#include "resources/bundles/AssetbundlePath.h"
#include "resources/downloads/GameFileVersionConfig.h"
#include "resources/downloads/SectionUpdateManager.h"

CORV_TYPE(UpdateManager, engine::Behaviour, engine::Field("EnableUpdateResource", &UpdateManager::EnableUpdateResource),
          engine::Field("EnableDynamicDownloadResFile", &UpdateManager::EnableDynamicDownloadResFile),
          engine::Field("_EnableDynamicMutilanguage", &UpdateManager::_EnableDynamicMutilanguage),
          engine::Field("EnableShieldedLoadingProcess", &UpdateManager::EnableShieldedLoadingProcess),
          engine::Field("EnableCheckResIsComplete", &UpdateManager::EnableCheckResIsComplete),
          engine::Field("Bl_LogCurDownFile", &UpdateManager::Bl_LogCurDownFile),
          engine::Field("APKToolsVersion", &UpdateManager::APKToolsVersion),
          engine::Field("releaseVersion", &UpdateManager::releaseVersion), engine::Field("IsObb", &UpdateManager::IsObb),
          engine::Field("copyRRFromLocal", &UpdateManager::copyRRFromLocal),
          engine::Field("assetIp", &UpdateManager::assetIp),
          engine::Field("currentProgressLabel", &UpdateManager::currentProgressLabel),
          engine::Field("totalProgressLabel", &UpdateManager::totalProgressLabel),
          engine::Field("curDownLoadProgressLable", &UpdateManager::curDownLoadProgressLable),
          engine::Field("TipsLabel", &UpdateManager::TipsLabel),
          engine::Field("UpdateProgressBar", &UpdateManager::UpdateProgressBar),
          engine::Field("Runner", &UpdateManager::Runner), engine::Field("BG", &UpdateManager::BG),
          engine::Field("ChangeBack", &UpdateManager::ChangeBack),
          engine::Field("LangugeTxtArray", &UpdateManager::LangugeTxtArray),
          engine::Field("languaList", &UpdateManager::languaList),
          engine::Method("AndroidToCorvaneMessCancel", &UpdateManager::AndroidToCorvaneMessCancel),
          engine::Method("AndroidToCorvaneMessTotalSize", &UpdateManager::AndroidToCorvaneMessTotalSize),
          engine::Method("AndroidToCorvaneMessCurSize", &UpdateManager::AndroidToCorvaneMessCurSize),
          engine::Method("UpdateObbProgress", &UpdateManager::UpdateObbProgress));

namespace {
UpdateManager* gInstance = nullptr;
}

UpdateManager::UpdateManager() = default;
UpdateManager::~UpdateManager() {
    if (gInstance == this) gInstance = nullptr;
}
UpdateManager* UpdateManager::Instance() { return gInstance; }
void UpdateManager::SetInstance(UpdateManager* m) { gInstance = m; }

void UpdateManager::SetAssetIp(const std::string& ip) {
    assetIp = ip;
    if (auto& set = resources::links().setGameData) set("AssetIp", ip);
    AssetBundles::AssetbundlePath::ServerAssetIp = ip;
    if (GetAssetIpCallBack) GetAssetIpCallBack();
}

void UpdateManager::SetVersionTip() {
    versionTip = fmt::format("{}{}{}{}{}{}", "App v", releaseVersion, "  Res v", resVersion, " Spt v", sptVersion);
    if (UILabel* l = TipsLabel.get()) {
        if (!l->gameObject()->activeSelf()) l->gameObject()->SetActive(true);
        l->SetText(versionTip);
    }
}

void UpdateManager::ShowCurrentProgressLabel(const std::string& text) {
    if (text == currentProgressText) return;
    currentProgressText = text;
    if (UILabel* l = currentProgressLabel.get()) l->SetText(text);
}

void UpdateManager::UpdateLoadResStep(float add, const std::string&) {
    if (EnableShieldedLoadingProcess) return;
    // The step moves the bar on from where it stands.
    const float from = UpdateProgressBar ? UpdateProgressBar->value() : loadResProgress;
    loadResProgress = std::min(1.0f, from + add);
    SetProgressBar(loadResProgress, true);
    ShowDownLoadPercent(PercentText(loadResProgress), true);
}

void UpdateManager::ShowDownLoadPercent(const std::string& text, bool show) {
    if (EnableShieldedLoadingProcess) return;
    if (show) downLoadPercentText = text;
    downLoadPercentShown = show;
    if (UILabel* l = curDownLoadProgressLable.get()) {
        if (show) {
            l->gameObject()->SetActive(true);
            if (l->text() != text) l->SetText(text);
        } else {
            l->gameObject()->SetActive(false);
        }
    }
}

std::string UpdateManager::PercentText(float fraction) { return std::to_string(int(fraction * 100.0f)) + "%"; }

std::filesystem::path UpdateManager::LocalAssetsPath() {
    return engine::paths::DataFolder() / "assetbundles_android" / "";
}

std::string UpdateManager::VersionFileText(const std::vector<std::shared_ptr<GameFileVersionConfig>>& entries) {
    std::string lines;
    for (const auto& e : entries)
        if (e) lines += fmt::format("{},{},{},{}\n", e->filename, e->md5text, e->fileSize, e->priority);
    if (lines.empty()) return {};
    return head + lines;
}

void UpdateManager::WriteVersionFileToDisk() const {
    const std::string text = VersionFileText(serverFilesInfor);
    if (text.empty()) return;
    // Through a temporary name: a crash mid-write keeps the old list instead of half a new one.
    if (!engine::files::WriteAtomically(LocalAssetsPath() / LocalRRFileName, text))
        engine::LogError("UpdateManager-->WriteVersionFileToDisk: rr.dat not written");
}

void UpdateManager::WriteCurDownLoadInforFileToDisk(const std::filesystem::path& str_path,
                                                    const std::string& content) const {
    engine::LogInfo("WriteCurDownLoadInforFileToDisk " + str_path.string() + " " + content);
    if (!Bl_LogCurDownFile) return;
    if (str_path.empty()) {
        engine::LogError("UpdateManager-->WriteCurDownLoadInforFileToDisk==>str_path:" + str_path.string());
        return;
    }
    if (!engine::files::AppendText(str_path, content))
        engine::LogError("UpdateManager-->WriteCurDownLoadInforFileToDisk: not written " + str_path.string());
}

void UpdateManager::WriteCurGameFileVersionConfigInfor(const GameFileVersionConfig* entry) const {
    WriteCurGameFileVersionConfigInfor(LocalAssetsPath() / CurDownLoadFileInfor, entry);
}

void UpdateManager::WriteCurGameFileVersionConfigInfor(const std::filesystem::path& str_path,
                                                       const GameFileVersionConfig* entry) const {
    if (str_path.empty()) {
        engine::LogError("UpdateManager-->WriteCurGameFileVersionConfigInfor==>str_path:" + str_path.string());
        return;
    }
    if (!entry) {
        engine::LogError("UpdateManager-->WriteCurGameFileVersionConfigInfor==>gameFileVersionConfig==null");
        return;
    }
    std::string content;
    if (!engine::files::Exists(str_path)) content = "filename,md5text,fileSize,useLocal\n";
    content += fmt::format("{},{},{},{}\n", entry->filename, entry->md5text, entry->fileSize, entry->useLocal);
    if (!engine::files::AppendText(str_path, content))
        engine::LogError("UpdateManager-->WriteCurGameFileVersionConfigInfor: not written " + str_path.string());
}

int UpdateManager::DropMissingListLines(const std::filesystem::path& rrPath, const std::filesystem::path& localAssets) {
    auto text = engine::files::ReadAllText(rrPath);
    if (!text) return 0;
    std::vector<std::string> lines;
    size_t pos = 0;
    while (pos < text->size()) {
        size_t end = text->find('\n', pos);
        if (end == std::string::npos) end = text->size();
        // A kept line keeps its own end (the header ends in a carriage return and a line feed).
        lines.push_back(text->substr(pos, end - pos));
        pos = end + 1;
    }
    auto bare = [](const std::string& line) {
        return !line.empty() && line.back() == '\r' ? line.substr(0, line.size() - 1) : line;
    };
    // File name -> its first line.
    std::map<std::string, std::string> firstLine;
    for (const auto& line : lines) {
        const std::string b = bare(line);
        firstLine.emplace(b.substr(0, b.find(',')), line);
    }
    int dropped = 0;
    for (const auto& [name, line] : firstLine) {
        if (name.find("filename") != std::string::npos) continue;
        // A name that would leave the folder names no file of ours: its line goes too.
        const std::string rel = !name.empty() && name.front() == '/' ? name.substr(1) : name;
        const bool present = engine::paths::IsSafeRelativeName(rel) && engine::files::Exists(localAssets / rel);
        if (present) continue;
        auto it = std::find(lines.begin(), lines.end(), line);
        if (it != lines.end()) {
            lines.erase(it);
            ++dropped;
        }
    }
    if (dropped == 0) return 0;
    std::string out;
    for (const auto& line : lines) {
        if (bare(line).empty()) continue;
        out += line;
        out += '\n';
    }
    if (!engine::files::WriteAtomically(rrPath, out)) engine::LogError("UpdateManager: rr.dat check not written");
    return dropped;
}

bool UpdateManager::CheckInstallerChange() const {
    static constexpr const char* kKey = "APKToolsVersion";
    const std::string mine = std::to_string(APKToolsVersion);
    bool wiped = false;
    if (engine::Settings::HasKey(kKey)) {
        if (engine::Settings::GetString(kKey) == mine) return false;
        const std::filesystem::path local = LocalAssetsPath();
        engine::files::DeleteFile(local / LocalRRFileName);
        if (engine::files::DirectoryExists(local)) engine::files::DeleteFolder(local);
        engine::LogDebug("UpdateManager: the package build number changed (" + engine::Settings::GetString(kKey) +
                         " -> " + mine + "); all stored settings are deleted");
        engine::Settings::DeleteAll();
        for (const auto& [key, value] : runSettings) engine::Settings::SetString(key, value);
        wiped = true;
    }
    engine::Settings::SetString(kKey, mine);
    engine::Settings::Save();
    return wiped;
}

std::vector<std::string> UpdateManager::DefaultResAssetIps(const std::string& devHost) {
    return {devHost + "/tlov", devHost + "/tlov_two", devHost + "/tlov_three"};
}

std::string UpdateManager::ServerPath() const {
    return "http://" + assetIp + AssetBundles::AssetbundlePath::AssetBundleDir();
}

std::string UpdateManager::resServerPath() const {
    const int i = assetIpCurrentIndex;
    if (i < 0 || size_t(i) >= resAssetIp.size()) {
        engine::LogError("UpdateManager: no fallback address at index " + std::to_string(i));
        return {};
    }
    return "http://" + resAssetIp[size_t(i)] + AssetBundles::AssetbundlePath::AssetBundleDir();
}
