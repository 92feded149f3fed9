#pragma once
// The update panel's manager (partial: the switches of the update scene, the language, the
// resource server address and the progress bar the preload reports to).
#include <filesystem>
#include <utility>
#include <memory>
#include <string>
#include <vector>

#include "config/DataBase.h"
#include "engine/object/Behaviour.h"

class GameFileVersionConfig;

class UpdateManager : public engine::Behaviour {
public:
    UpdateManager();
    ~UpdateManager() override;
    static UpdateManager* Instance();

    bool _EnableDynamicMutilanguage = false;
    LanguageType curLanguageType = LanguageType::complexchinese;
    bool EnableUpdateResource = false;
    bool EnableDynamicDownloadResFile = false;
    bool EnableShieldedLoadingProcess = false;
    std::string assetIp;
    // The progress bar's value, 0..1.
    float loadResProgress = 0;

    void SetAssetIp(const std::string& ip);

    // The three fallback addresses (used when the package's update configuration cannot be
    // read) and which of three alternative addresses is tried; the index outlives restarts.
    std::vector<std::string> resAssetIp;
    static inline int assetIpCurrentIndex = 0;
    // The development host's three sites: "/tlov", "/tlov_two", "/tlov_three".
    static std::vector<std::string> DefaultResAssetIps(const std::string& devHost);
    // Moves to the next alternative address (2 wraps to 0).
    static void AdvanceAssetIpIndex() { assetIpCurrentIndex = (assetIpCurrentIndex + 1) % 3; }
    static inline const std::string gameConfigName = "GameConfig.txt";
    static inline const std::string channelDir = "Channels/normal";
    static std::string GameConfigPath() { return channelDir + "/" + gameConfigName; }
    // "http://" + address + "/assetbundles_android/".
    std::string ServerPath() const;
    // The same with the fallback address at the current index ("" when there is none).
    std::string resServerPath() const;

    // The version line "App v.. Res v.. Spt v.." (the script version from the hot-fix
    // manager) and the current-progress text.
    std::string releaseVersion;
    std::string resVersion;
    std::string sptVersion;
    std::string versionTip;
    std::string currentProgressText;
    void SetSptVersion(const std::string& v) { sptVersion = v; }
    void SetVersionTip();
    // Changes the text only when it differs.
    void ShowCurrentProgressLabel(const std::string& text);
    // Adds to the progress bar (capped at 1) and shows its percent; the label is not shown.
    void UpdateLoadResStep(float add, const std::string& label);
    // The percent label: its text and whether it is shown.
    std::string downLoadPercentText;
    bool downLoadPercentShown = false;
    void ShowDownLoadPercent(const std::string& text, bool show);
    // fraction x 100 truncated, then "%".
    static std::string PercentText(float fraction);

    // Resource-list files of the writable bundle folder.
    static inline const std::string head = "filename,md5text,fileSize,priority\r\n";
    static inline const std::string LocalRRFileName = "rr.dat";
    static inline const std::string CurDownLoadFileInfor = "CurDownLoad.txt";
    bool EnableCheckResIsComplete = false;
    bool Bl_LogCurDownFile = true;
    // The comparison's entries of every file present or fetched; rewrites "rr.dat" at the end.
    std::vector<std::shared_ptr<GameFileVersionConfig>> serverFilesInfor;
    // The writable data folder's bundle folder (with its trailing separator).
    static std::filesystem::path LocalAssetsPath();

    // Header plus one "name,md5,size,priority\n" line per entry; empty when there is no entry.
    static std::string VersionFileText(const std::vector<std::shared_ptr<GameFileVersionConfig>>& entries);
    // Replaces "rr.dat" with serverFilesInfor (nothing when there is none); a failure is logged.
    void WriteVersionFileToDisk() const;
    // Appends content to the log file (only while Bl_LogCurDownFile); a failure is logged.
    void WriteCurDownLoadInforFileToDisk(const std::filesystem::path& str_path, const std::string& content) const;
    void WriteCurGameFileVersionConfigInfor(const GameFileVersionConfig* entry) const;
    void WriteCurGameFileVersionConfigInfor(const std::filesystem::path& str_path,
                                            const GameFileVersionConfig* entry) const;
    // Drops the lines of the local list whose files are missing below localAssets (the header
    // and the first of two lines for one file stay); returns the number of lines dropped.
    static int DropMissingListLines(const std::filesystem::path& rrPath, const std::filesystem::path& localAssets);

    // Build number of the installed package, compared with the one stored at the last run.
    int APKToolsVersion = 0;
    // This run's command-line settings (key, value), set by the client at launch: an
    // installer-change wipe of the settings store writes them again.
    static inline std::vector<std::pair<std::string, std::string>> runSettings;
    // Another installer than at the last run: the local list, the writable bundle folder and
    // the settings store are wiped. Stores the build number; true when it wiped.
    bool CheckInstallerChange() const;

    void Awake() override;
    void OnDestroy() override;
};
