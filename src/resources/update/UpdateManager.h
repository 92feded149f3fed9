#pragma once
// The update scene's manager: runs the update steps in order (address and configuration,
// version check, list comparison, downloads), turns every failure into a one-button dialog
// whose button restarts the update, writes the version file and the local list at the end and
// hands over to the script load. It then stays as the update screen (progress texts, bar,
// version line) for the script load and the preload.
#include <filesystem>
#include <functional>
#include <utility>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "config/DataBase.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Routine.h"
#include "resources/downloads/DownloadFilesManager.h"
#include "resources/update/UpdateStep_Base.h"

class GameFileVersionConfig;
class UILabel;
class UIProgressBar;
class UITexture;
namespace engine {
class GameObject;
class Texture2D;
}

// One text of the update-text table.
struct LanguageTxT {
    std::string key;
    std::string value;
};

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
    int releaseVersion = 1;
    int resVersion = 0;
    std::string sptVersion;
    int ReleaseVersion() const { return releaseVersion; }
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

    // ---- The driver ----
    bool IsObb = false;
    bool copyRRFromLocal = true;
    std::string recordAssetIp;
    std::vector<std::string> recordresAssetsip;
    std::string apkUrl;
    int serverVersionNumber = 0;
    int localVersionNumber = 0;
    UpdateStep_Base::Step currentStep = UpdateStep_Base::Step::GetServerIp;
    std::vector<std::unique_ptr<UpdateStep_Base>> updateStepsList;
    ::StepInfor stepInfor;
    std::unique_ptr<DownloadFilesManager> downloadManager;
    static inline std::string anounceMentPath;
    static inline std::function<void()> GetAssetIpCallBack;
    static inline const std::string VersionNumberFileName = "version.txt";
    static inline const std::string pathDir = "Channels/patch";
    // The read-only package folder's bundle folder (with its trailing separator).
    static std::string StreamingAssetsPath();
    // A file path as the engine's request address.
    static std::string FileUrl(const std::string& path);

    void StartUpdate(const std::string& unused = {});
    void StartObb() { StartUpdate(); }
    void ReUpdate(bool resetassetIp);
    void ChangeAssetIpAndTryAgain();
    void SetCurStep(UpdateStep_Base::Step step);
    void KipToStep(UpdateStep_Base::Step step);
    void AllCompleted(bool allOk);
    void ActionCompleted(bool allOk);
    void SetApkUrl(const std::string& url);
    void SetServerVersionNum(int n) { serverVersionNumber = n; }
    void SetLocalVersionNum(int n) { localVersionNumber = n; }
    void StartDownLoadFiles(const std::vector<std::shared_ptr<GameFileVersionConfig>>& serverFiles,
                            const std::vector<std::shared_ptr<GameFileVersionConfig>>& waiting);
    void StartDownLoadCallBack(const std::string& size);
    void GetResPathFailedWhenDownload();
    void DownLoadFailCallBack(const std::string& str_erLog);
    void DownLoadAndWriteSuccessCallBack(const GameFileVersionConfig&) {}
    void WriteFailCallBack(const std::string& str_erLog);
    void CheckDownLoadFileTime(DownloadFilesManager::DownloadFile& file);
    engine::Routine CheckFileDownloadingProgress(std::shared_ptr<DownloadFilesManager::DownloadFile> file,
                                                 std::weak_ptr<int> batch);
    // Logs the last argument as a warning and shows the one-button dialog.
    void ShowConfirm(const std::string& title, const std::string& content, const std::string& confirmText,
                     std::function<void()> confirmAction, const std::string& str_logContent);
    // Replaces "version.txt" with serverVersionNumber; false (logged) when it cannot.
    bool WriteVersionNumberFile() const;
    // Deletes every file below the folder and keeps the folders; on a failure the dialog.
    bool DeleteFolder(const std::filesystem::path& deleteDirectory);
    engine::Routine InitialAnouncementPath(std::function<void()> doneaction);
    // The Java side's messages.
    void AndroidToCorvaneMessCancel(const std::string& log);
    void AndroidToCorvaneMessTotalSize(const std::string& totalSize);
    void AndroidToCorvaneMessCurSize(const std::string& curSize);
    void UpdateObbProgress(const std::string& pro);

    // ---- The screen ----
    engine::Ref<UILabel> currentProgressLabel;
    engine::Ref<UILabel> totalProgressLabel;
    engine::Ref<UILabel> curDownLoadProgressLable;
    engine::Ref<UILabel> TipsLabel;
    engine::Ref<UIProgressBar> UpdateProgressBar;
    engine::Ref<engine::GameObject> Runner;
    // The screen's background and its lower band, from the package's built-in textures.
    engine::Ref<UITexture> BG, ChangeBack;
    // A texture of the package's "Resources/" folder ("<name>.png"), or null (logged).
    static std::shared_ptr<engine::Texture2D> LoadBuiltinTexture(const std::string& name);
    int platTotalSize = 1;
    int curPlatLoadSize = 0;
    float curDecomObbpro = 0;
    int64_t totalFileSize = 0;
    int64_t currentCompletedFileSize = 0;
    int totalFileCounrt = 0;
    int downLoadedFileCount = 0;
    std::string currentDownloadingFileInfo;
    std::string totalProgressText;
    void ShowUI();
    void ShowDownLoadProgress(const std::string& title);
    void ShowTotalProgressLabel(const std::string& text);
    void SetProgressBar(float value, bool show);

    // ---- The update texts ----
    // The scene's table as "KEY=text" entries and the language files as "LANGUAGE=file name".
    std::vector<std::string> LangugeTxtArray;
    std::vector<std::string> languaList;
    std::vector<LanguageTxT> langTable;
    std::string GetLangueTxtValue(const std::string& key) const;
    std::string GetCurLanguageConfig(LanguageType type) const;
    bool SetLanguageType(const std::string& typeName);
    // Fills the table from the current language's JSON file of the package (only its keys).
    void InitUpdateLanguageauto(const std::function<void()>& doneAction);
    engine::Routine InitUpdateLanguage(std::function<void()> doneAction);
    void ClearLanguageTxtArr();
    // The two loads without a done action: the routine on this object, and the direct read.
    void InitLanguege();
    void SwitchTips();
    // Does nothing.
    void CheckUpdateMoviePlay();
    // The end text shown when the update ends well or is off.
    std::string FinishedText() const;

    // The scene object the app's Java side addresses its update messages to.
    static constexpr const char* kJavaReceiver = "UpdateManager";
    // A message of the Java side: one of the update manager's callbacks by name, its one text.
    void OnJavaMessage(std::string_view method, std::string_view arg);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    static void SetInstance(UpdateManager* m);
    void Unload();
    void ApplySettingOverrides();
    void FinishWithoutSteps();
    // Dropped with the queue: watches of an earlier queue end without acting.
    std::shared_ptr<int> batchToken_;
    bool driverEventsBound_ = false;
};
