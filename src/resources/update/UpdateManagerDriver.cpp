// The update manager's driver: creation, the first frame, the steps in order, downloads with
// their time-out watch, the end and the restarts; then the update screen and its texts.
#include <algorithm>
#include <ctime>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/sdk/JavaBridge.h"

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/asset/Texture2D.h"
#include "engine/io/Files.h"
#include "engine/io/Settings.h"
#include "engine/object/GameObject.h"
#include "engine/web/WebRequest.h"
#include "platform/PlatformSdkManager.h"
#include "resources/ResourceHooks.h"
#include "resources/bundles/AssetbundlePath.h"
#include "resources/downloads/GameFileVersionConfig.h"
#include "resources/downloads/SectionUpdateManager.h"
#include "resources/update/ConfirmDialogUpdate.h"
#include "resources/update/UpdateManager.h"
#include "resources/update/UpdateStep_CheckVersionNum.h"
#include "resources/update/UpdateStep_CompareAndLoadFiles.h"
#include "resources/update/UpdateStep_GetIp.h"
#include "uikit/UILabel.h"
#include "uikit/UIProgressBar.h"
#include "uikit/UITexture.h"

namespace {

constexpr int kUpdateState = 2;  // eGameStepState.Update, the record points' step
constexpr float kFileTimeout = 300.0f;

// The device's local date and time, from the engine's clock (so a pinned clock pins it too).
std::string NowText() {
    const int64_t local = engine::Time().WallLocalMillis();
    const int64_t ms = ((local % 1000) + 1000) % 1000;
    const std::time_t t = std::time_t((local - ms) / 1000);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tm);
    return fmt::format("{},{:03}", buf, ms);
}

std::string LineBreaks(std::string s) {
    for (size_t at = s.find("\\n"); at != std::string::npos; at = s.find("\\n", at)) s.replace(at, 2, "\n");
    return s;
}

std::string Mb(double bytes) { return fmt::format("{:.2f}", bytes / 1024.0 / 1024.0); }

bool ParseBool(const std::string& v, bool fallback) {
    std::string l = v;
    std::transform(l.begin(), l.end(), l.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    if (l == "true" || l == "1") return true;
    if (l == "false" || l == "0") return false;
    return fallback;
}

// The old run's steps stay until the manager ends: a routine of theirs may still be waiting.
std::vector<std::unique_ptr<UpdateStep_Base>>& RetiredSteps() {
    static std::vector<std::unique_ptr<UpdateStep_Base>> steps;
    return steps;
}

}  // namespace

std::string UpdateManager::StreamingAssetsPath() {
    return (engine::paths::PackageFolder() / "assetbundles_android" / "").string();
}

std::string UpdateManager::FileUrl(const std::string& path) { return "file:///" + path; }

void UpdateManager::ApplySettingOverrides() {
    // Deployments and tests set the scene's switches through the settings store.
    const auto flag = [](const char* field, bool& value) {
        const std::string key = std::string("UpdateManager.") + field;
        if (engine::Settings::HasKey(key)) value = ParseBool(engine::Settings::GetString(key), value);
    };
    const auto number = [](const char* field, int& value) {
        const std::string key = std::string("UpdateManager.") + field;
        if (!engine::Settings::HasKey(key)) return;
        try {
            value = std::stoi(engine::Settings::GetString(key));
        } catch (const std::exception&) {
            engine::LogError("setting " + key + " is no integer");
        }
    };
    flag("EnableUpdateResource", EnableUpdateResource);
    flag("EnableDynamicDownloadResFile", EnableDynamicDownloadResFile);
    flag("EnableCheckResIsComplete", EnableCheckResIsComplete);
    flag("EnableShieldedLoadingProcess", EnableShieldedLoadingProcess);
    flag("IsObb", IsObb);
    flag("copyRRFromLocal", copyRRFromLocal);
    flag("Bl_LogCurDownFile", Bl_LogCurDownFile);
    flag("_EnableDynamicMutilanguage", _EnableDynamicMutilanguage);
    number("APKToolsVersion", APKToolsVersion);
    number("releaseVersion", releaseVersion);
    // The development server: the build's address setting.
    const std::string dev = engine::Settings::GetString("AssetIp", "");
    if (!dev.empty()) assetIp = dev;
    if (engine::Settings::HasKey("UpdateManager.assetIp")) assetIp = engine::Settings::GetString("UpdateManager.assetIp");
    if (resAssetIp.empty()) resAssetIp = DefaultResAssetIps(assetIp);
}

std::shared_ptr<engine::Texture2D> UpdateManager::LoadBuiltinTexture(const std::string& name) {
    auto file = engine::paths::Confine(engine::paths::PackageFolder() / "Resources", name + ".png");
    auto bytes = file ? engine::files::ReadAllBytes(*file) : std::nullopt;
    if (!bytes) {
        engine::LogError("the package's built-in texture " + name + " is missing");
        return nullptr;
    }
    auto tex = std::make_shared<engine::Texture2D>(name);
    if (!tex->LoadImage(*bytes)) return nullptr;
    return tex;
}

void UpdateManager::OnJavaMessage(std::string_view method, std::string_view arg) {
    using Handler = void (UpdateManager::*)(const std::string&);
    static constexpr std::pair<std::string_view, Handler> kMethods[] = {
        {"SetAssetIp", &UpdateManager::SetAssetIp},
        {"SetApkUrl", &UpdateManager::SetApkUrl},
        {"UpdateObbProgress", &UpdateManager::UpdateObbProgress},
        {"AndroidToCorvaneMessTotalSize", &UpdateManager::AndroidToCorvaneMessTotalSize},
        {"AndroidToCorvaneMessCurSize", &UpdateManager::AndroidToCorvaneMessCurSize},
        {"AndroidToCorvaneMessCancel", &UpdateManager::AndroidToCorvaneMessCancel},
        {"StartDownLoadCallBack", &UpdateManager::StartDownLoadCallBack},
        {"DownLoadFailCallBack", &UpdateManager::DownLoadFailCallBack},
        {"WriteFailCallBack", &UpdateManager::WriteFailCallBack},
    };
    for (const auto& [name, handler] : kMethods)
        if (name == method) return (this->*handler)(std::string(arg));
    engine::LogWarningF("UpdateManager: no method {} for the Java side", method);
}

void UpdateManager::Awake() {
    if (Instance() && Instance() != this) engine::LogWarning("UpdateManager: a second manager replaces the first");
    SetInstance(this);
    engine::sdk::JavaBridge::Instance().SetReceiver(kJavaReceiver, [](std::string_view method, std::string_view arg) {
        if (UpdateManager* m = Instance()) m->OnJavaMessage(method, arg);
    });
    if (BG) BG->SetMainTexture(LoadBuiltinTexture("updatestepbg2"));
    if (ChangeBack) {
        ChangeBack->SetMainTexture(LoadBuiltinTexture("changeback"));
        ChangeBack->SetHeight(150);
    }
    if (BG)
        if (auto& fit = resources::links().fitBackground) fit(*BG);
    ApplySettingOverrides();
    langTable.clear();
    for (const std::string& entry : LangugeTxtArray) {
        const size_t eq = entry.find('=');
        if (eq == std::string::npos) continue;
        langTable.push_back({entry.substr(0, eq), entry.substr(eq + 1)});
    }
    downloadManager = std::make_unique<DownloadFilesManager>();
    DownloadFilesManager::InitState(LocalAssetsPath().string(), StreamingAssetsPath());
    recordAssetIp = assetIp;
    recordresAssetsip = resAssetIp;
    SectionUpdateManager::EnableUpdate = EnableUpdateResource;
    if (EnableDynamicDownloadResFile && EnableCheckResIsComplete &&
        engine::files::Exists(LocalAssetsPath() / LocalRRFileName))
        DropMissingListLines(LocalAssetsPath() / LocalRRFileName, LocalAssetsPath());
    CheckInstallerChange();
}

void UpdateManager::Start() {
    engine::LogInfo(fmt::format("UpdateManager Start Time = {}", engine::Time().realtimeSinceStartup()));
    if (auto& destroyLoading = resources::links().destroyLoadingScreen) destroyLoading();
    if (auto& set = resources::links().setGameData) {
        set("Enable_UpdateResources", EnableUpdateResource ? "True" : "False");
        // The login reports the installed package's release number.
        set("ReleaseVersion", std::to_string(releaseVersion));
    }
    StartUpdate();
}

void UpdateManager::Update() {
    if (downloadManager) downloadManager->Update();
    if (!EnableShieldedLoadingProcess) ShowUI();
}

void UpdateManager::OnDestroy() {
    Unload();
    if (BG) BG->SetMainTexture(nullptr);
    if (ChangeBack) ChangeBack->SetMainTexture(nullptr);
    downloadManager.reset();
    RetiredSteps().clear();
    updateStepsList.clear();
    UpdateStep_Base::StepInfor.Krell = nullptr;
    ++UpdateStep_Base::currentRun;
    UpdateStep_Base::ClearEvents();
    if (Instance() == this) {
        SetInstance(nullptr);
        engine::sdk::JavaBridge::Instance().SetReceiver(kJavaReceiver, nullptr);
    }
}

void UpdateManager::FinishWithoutSteps() {
    ShowCurrentProgressLabel("[2C48A3FF]" + FinishedText());
    ShowDownLoadPercent("", false);
    SetProgressBar(0, false);
    if (auto& load = resources::links().startScriptLoad) load();
    else engine::LogError("UpdateManager: no script load to hand over to");
}

std::string UpdateManager::FinishedText() const { return LineBreaks(GetLangueTxtValue("GXWC")); }

void UpdateManager::StartUpdate(const std::string&) {
    if (!EnableUpdateResource) {
        resVersion = 0;
        SetVersionTip();
        currentStep = UpdateStep_Base::Step::End;
        SetProgressBar(0, false);
        if (_EnableDynamicMutilanguage) StartCoroutine(InitUpdateLanguage([this] { FinishWithoutSteps(); }));
        else FinishWithoutSteps();
        return;
    }
    UpdateStep_Base::ClearEvents();
    UpdateStep_Base::Event_CurStepInfor = [this](UpdateStep_Base::Step s) { SetCurStep(s); };
    UpdateStep_Base::Event_AllComplete = [this](bool ok) { AllCompleted(ok); };
    UpdateStep_Base::Event_UpdateTips = [this] { SetVersionTip(); };
    UpdateStep_Base::Event_SkipToStep = [this](UpdateStep_Base::Step s) { KipToStep(s); };
    DownloadFilesManager& q = *downloadManager;
    q.Event_AllComplete = [this](bool ok) { AllCompleted(ok); };
    q.Event_StartUpdate = [this](const std::string& size) { StartDownLoadCallBack(size); };
    q.GetResPathFailCallBack = [this] { GetResPathFailedWhenDownload(); };
    q.CurDownLoadFailCallBack = [this](const std::string& log) { DownLoadFailCallBack(log); };
    q.CurDownLoadSuccessCallBack = [this](const GameFileVersionConfig& f) { DownLoadAndWriteSuccessCallBack(f); };
    q.CurWriteFailCallBack = [this](const std::string& log) { WriteFailCallBack(log); };
    q.CheckDownLoadProgressCallback = [this](DownloadFilesManager::DownloadFile& f) { CheckDownLoadFileTime(f); };
    q.inMapStep = resources::links().inMapStep;
    UpdateStep_GetIp::Event_SetAssetIp = [this](const std::string& ip) { SetAssetIp(ip); };
    UpdateStep_GetIp::Event_SetApkUrl = [this](const std::string& url) { SetApkUrl(url); };
    UpdateStep_CheckVersionNum::Event_SetServerVersionNum = [this](int n) { SetServerVersionNum(n); };
    UpdateStep_CheckVersionNum::Event_SetLocalVersionNum = [this](int n) { SetLocalVersionNum(n); };
    UpdateStep_CompareAndLoadFiles::Event_LoadingFiles = [this](const GameFileList& all, const GameFileList& now) {
        StartDownLoadFiles(all, now);
    };
    driverEventsBound_ = true;
    batchToken_ = std::make_shared<int>(0);

    for (auto& s : updateStepsList) RetiredSteps().push_back(std::move(s));
    updateStepsList.clear();
    stepInfor = {};
    stepInfor.LocalAssetsPath = LocalAssetsPath().string();
    stepInfor.StreamingAssetsPath = StreamingAssetsPath();
    stepInfor.StreamingAssetsDirectoryPath = StreamingAssetsPath();
    stepInfor.ABDir = AssetBundles::AssetbundlePath::AssetBundleDir();
    stepInfor.ReleaseVersion = releaseVersion;
    stepInfor.Krell = this;
    stepInfor.VersionNumberFileName = VersionNumberFileName;
    stepInfor.CurDownLoadFileInfor = CurDownLoadFileInfor;
    stepInfor.head = head;
    UpdateStep_Base::StepInfor = stepInfor;
    SectionUpdateManager::EnableDynamicDownloadResFile = EnableDynamicDownloadResFile;
    const int run = ++UpdateStep_Base::currentRun;
    updateStepsList.push_back(std::make_unique<UpdateStep_GetIp>());
    updateStepsList.push_back(std::make_unique<UpdateStep_LoadPlatform>());
    updateStepsList.push_back(std::make_unique<UpdateStep_CheckVersionNum>());
    updateStepsList.push_back(std::make_unique<UpdateStep_CompareAndLoadFiles>());
    for (auto& s : updateStepsList) s->run = run;
    updateStepsList.front()->Operation(GameConfigPath(), assetIp);
    resVersion = 0;
    SetVersionTip();
}

void UpdateManager::SetCurStep(UpdateStep_Base::Step step) {
    currentStep = step;
    engine::LogInfo(std::string("UpateManager--->SetCurStep()====>currentStep:") + UpdateStep_Base::StepName(step));
}

void UpdateManager::KipToStep(UpdateStep_Base::Step step) {
    for (auto& s : updateStepsList) {
        if (s->CurStep == step) {
            s->Operation(GameConfigPath(), assetIp);
            return;
        }
    }
}

void UpdateManager::SetApkUrl(const std::string& url) {
    apkUrl = url;
    UpdateStep_LoadPlatform::apkUrl = url;
}

void UpdateManager::StartDownLoadFiles(const std::vector<std::shared_ptr<GameFileVersionConfig>>& serverFiles,
                                       const std::vector<std::shared_ptr<GameFileVersionConfig>>& waiting) {
    serverFilesInfor = serverFiles;
    downloadManager->StartDownload(waiting, ServerPath());
    if (engine::GameObject* r = Runner.get()) r->SetActive(false);
}

void UpdateManager::StartDownLoadCallBack(const std::string& size) {
    ShowConfirm(GetLangueTxtValue("TS"), GetLangueTxtValue("YZYGX") + size + "MB[-]", GetLangueTxtValue("QD"),
                [this] {
                    if (downloadManager) downloadManager->CanDownLoad = true;
                    currentStep = UpdateStep_Base::Step::DownLoadFiles;
                },
                "download size " + size + " MB");
}

void UpdateManager::GetResPathFailedWhenDownload() {
    PlatformSdkManager::RecordGameStep(kUpdateState, 9992, -1);
    ShowConfirm(GetLangueTxtValue("GXSB"), GetLangueTxtValue("HQWJDZSB"), GetLangueTxtValue("CS"),
                [this] { ChangeAssetIpAndTryAgain(); }, "update Error");
}

void UpdateManager::DownLoadFailCallBack(const std::string& str_erLog) {
    PlatformSdkManager::RecordGameStep(kUpdateState, 9993, -1);
    ShowConfirm(GetLangueTxtValue("GXSB"), GetLangueTxtValue("GXSBQSHCS"), GetLangueTxtValue("CS"),
                [this] { ChangeAssetIpAndTryAgain(); }, str_erLog);
}

void UpdateManager::WriteFailCallBack(const std::string& str_erLog) {
    PlatformSdkManager::RecordGameStep(kUpdateState, 9994, -1);
    ShowConfirm(GetLangueTxtValue("GXSB"), GetLangueTxtValue("CRBDSB"), GetLangueTxtValue("CS"),
                [this] { ChangeAssetIpAndTryAgain(); }, str_erLog);
}

void UpdateManager::CheckDownLoadFileTime(DownloadFilesManager::DownloadFile& file) {
    if (!downloadManager) return;
    for (const auto& d : downloadManager->totalDownloadFiles) {
        if (d.get() == &file) {
            StartCoroutine(CheckFileDownloadingProgress(d, batchToken_));
            return;
        }
    }
}

engine::Routine UpdateManager::CheckFileDownloadingProgress(std::shared_ptr<DownloadFilesManager::DownloadFile> file,
                                                            std::weak_ptr<int> batch) {
    auto www = file->www;
    co_await engine::WaitForSeconds{kFileTimeout};
    // A watch of a dropped queue, or of a request since replaced, has nothing to watch.
    if (batch.expired() || !file->www || file->www != www || file->www->isDone()) co_return;
    engine::LogError(fmt::format("超过300s未下载完成==>Filename:{}==prg =={}", file->gameFile->filename,
                                 file->www->progress()));
    ++file->retryTime;
    if (file->retryTime <= 3) {
        engine::LogError(fmt::format("下载超时-->Checktimes()==>Filename:{}重试次数：{}", file->gameFile->filename,
                                     file->retryTime));
        file->DisPose();
        file->StartDownload();
    }
    if (file->retryTime >= 3) {
        ShowConfirm(GetLangueTxtValue("YC"), GetLangueTxtValue("XZCSJCWL"), GetLangueTxtValue("CS"),
                    [this] {
                        engine::LogWarning("ReUpdate  Down File Time Out Time");
                        ReUpdate(true);
                    },
                    "update Error");
    }
}

void UpdateManager::AllCompleted(bool allOk) {
    PlatformSdkManager::RecordGameStep(kUpdateState, 9996, -1);
    ActionCompleted(allOk);
}

bool UpdateManager::WriteVersionNumberFile() const {
    engine::LogInfo(fmt::format("Write Version To Disk: {}", serverVersionNumber));
    if (engine::files::WriteAtomically(LocalAssetsPath() / VersionNumberFileName, std::to_string(serverVersionNumber)))
        return true;
    engine::LogError("UpdateManager: version.txt not written");
    return false;
}

void UpdateManager::ActionCompleted(bool allOk) {
    currentStep = UpdateStep_Base::Step::End;
    const std::string logPath = (LocalAssetsPath() / CurDownLoadFileInfor).string();
    const std::string line = std::string("=================================>allOk:") + (allOk ? "True" : "False") +
                             "===========>time:" + NowText() + "\n";
    if (allOk) {
        WriteCurDownLoadInforFileToDisk(logPath, line);
        WriteVersionNumberFile();
        WriteVersionFileToDisk();
        SetProgressBar(0, false);
        ShowCurrentProgressLabel("[2C48A3FF]" + FinishedText());
        ShowDownLoadPercent("", false);
        if (auto& load = resources::links().startScriptLoad) load();
        else engine::LogError("UpdateManager: no script load to hand over to");
        return;
    }
    ShowCurrentProgressLabel("[2C48A3FF]" + GetLangueTxtValue("GXSB"));
    ShowTotalProgressLabel("");
    ShowDownLoadPercent("", false);
    WriteCurDownLoadInforFileToDisk(logPath, line);
    engine::LogInfo("UpdateManager-->AllCompleted()===>allOk:False");
    ShowConfirm(GetLangueTxtValue("GXSB"), GetLangueTxtValue("GXSBQSHCS"), GetLangueTxtValue("CS"),
                [this] { ChangeAssetIpAndTryAgain(); }, "没有全部下载");
}

void UpdateManager::ShowConfirm(const std::string& title, const std::string& content, const std::string& confirmText,
                                std::function<void()> confirmAction, const std::string& str_logContent) {
    UpdateStep_Base::ShowConfirm(title, content, confirmText, std::move(confirmAction), str_logContent);
}

void UpdateManager::Unload() {
    if (!driverEventsBound_) return;
    UpdateStep_Base::Event_CurStepInfor = nullptr;
    UpdateStep_Base::Event_SkipToStep = nullptr;
    UpdateStep_Base::Event_AllComplete = nullptr;
    if (downloadManager) downloadManager->Event_AllComplete = nullptr;
    UpdateStep_GetIp::Event_SetAssetIp = nullptr;
    UpdateStep_GetIp::Event_SetApkUrl = nullptr;
    UpdateStep_CheckVersionNum::Event_SetServerVersionNum = nullptr;
    UpdateStep_CheckVersionNum::Event_SetLocalVersionNum = nullptr;
    UpdateStep_CompareAndLoadFiles::Event_LoadingFiles = nullptr;
}

void UpdateManager::ReUpdate(bool resetassetIp) {
    serverVersionNumber = 0;
    localVersionNumber = 0;
    assetIp = recordAssetIp;
    resAssetIp = recordresAssetsip;
    if (resetassetIp) assetIpCurrentIndex = 0;
    Unload();
    downloadManager = std::make_unique<DownloadFilesManager>();
    DownloadFilesManager::InitState(LocalAssetsPath().string(), StreamingAssetsPath());
    currentStep = UpdateStep_Base::Step::GetServerIp;
    serverFilesInfor.clear();
    if (ConfirmDialogUpdate* d = ConfirmDialogUpdate::Instance()) d->CloseDialog();
    // A failed end switched the per-frame work off; the new run needs it for its downloads.
    SetEnabled(true);
    StartUpdate();
}

void UpdateManager::ChangeAssetIpAndTryAgain() {
    AdvanceAssetIpIndex();
    ReUpdate(false);
}

bool UpdateManager::DeleteFolder(const std::filesystem::path& deleteDirectory) {
    std::string error;
    if (UpdateStep_CheckVersionNum::DeleteFolder(deleteDirectory, &error)) return true;
    ShowConfirm(GetLangueTxtValue("YC"), GetLangueTxtValue("SCJZYYC"), GetLangueTxtValue("CS"),
                [this] {
                    engine::LogWarning("ReUpdate  Down File Time Url Error");
                    ReUpdate(true);
                },
                "UpdateStep_CheckVersionNum-->CheckVersionNumber()==>str_erLog:删除旧资源异常==>deleteDirectory:" +
                    deleteDirectory.string() + "==>ex:" + error);
    return false;
}

engine::Routine UpdateManager::InitialAnouncementPath(std::function<void()> doneaction) {
    const std::string url = ServerPath() + channelDir + "/Anouncement.txt";
    engine::LogInfo("InitialAnouncementPath===>>" + url);
    auto www = engine::WebRequest::Get(url)->Send();
    co_await www;
    if (UpdateStep_Base::RequestFault(*www)) {
        www->Dispose();
        engine::LogInfo("AnouncementUrl IsNot Exist " + url);
    } else if (const std::string text = www->text(); text.empty()) {
        engine::LogError("AnouncementUrl IsNot Exist " + url);
    } else {
        auto j = nlohmann::json::parse(text, nullptr, false);
        if (j.is_object() && j.contains("AnouncementUrl") && j["AnouncementUrl"].is_string()) {
            anounceMentPath = j["AnouncementUrl"].get<std::string>();
            engine::LogInfo("AnouncementUrl===>>" + anounceMentPath);
        } else {
            engine::LogError("AnouncementUrl IsNot Exist " + url);
        }
    }
    if (doneaction) doneaction();
}

void UpdateManager::AndroidToCorvaneMessCancel(const std::string& log) {
    engine::LogInfo("AndroidToCorvaneMessCancel " + log);
    ReUpdate(true);
}

void UpdateManager::AndroidToCorvaneMessTotalSize(const std::string& totalSize) {
    // The whole text must be the number ("12abc" is no size), else the shown size stays.
    if (auto v = UpdateStep_CheckVersionNum::ParseVersionText(totalSize)) platTotalSize = *v;
    else engine::LogError("AndroidToCorvaneMessTotalSize: no number: " + totalSize);
}

void UpdateManager::AndroidToCorvaneMessCurSize(const std::string& curSize) {
    // The whole text must be the number ("12abc" is no size), else the shown size stays.
    if (auto v = UpdateStep_CheckVersionNum::ParseVersionText(curSize)) curPlatLoadSize = *v;
    else engine::LogError("AndroidToCorvaneMessCurSize: no number: " + curSize);
}

void UpdateManager::UpdateObbProgress(const std::string& pro) {
    try {
        curDecomObbpro = std::stof(pro);
    } catch (const std::exception&) {
        engine::LogError("UpdateObbProgress: no number: " + pro);
    }
}

// ---- The screen ----

void UpdateManager::SetProgressBar(float value, bool show) {
    UIProgressBar* bar = UpdateProgressBar.get();
    if (!bar) return;
    if (show && !bar->gameObject()->activeSelf()) bar->gameObject()->SetActive(true);
    if (!show) bar->gameObject()->SetActive(false);
    bar->SetValue(value);
}

void UpdateManager::ShowTotalProgressLabel(const std::string& text) {
    if (text == totalProgressText) return;
    totalProgressText = text;
    if (UILabel* l = totalProgressLabel.get()) l->SetText(text);
}

void UpdateManager::ShowUI() {
    using S = UpdateStep_Base::Step;
    engine::GameObject* runner = Runner.get();
    switch (currentStep) {
        case S::GetServerIp:
            if (runner) runner->SetActive(true);
            ShowCurrentProgressLabel("[2C48A3FF]Connecting Server .....");
            ShowTotalProgressLabel("");
            ShowDownLoadPercent("", false);
            break;
        case S::LoadPlatform: {
            UIProgressBar* bar = UpdateProgressBar.get();
            if (bar && bar->value() >= 1) bar->SetValue(0);
            if (platTotalSize < curPlatLoadSize) platTotalSize = curPlatLoadSize;
            const float f = platTotalSize > 0 ? float(curPlatLoadSize) / float(platTotalSize) : 0;
            ShowTotalProgressLabel(GetLangueTxtValue("JD") + Mb(curPlatLoadSize) + " MB/" + Mb(platTotalSize) + " MB");
            SetProgressBar(f, true);
            ShowDownLoadPercent(std::to_string(int(f * 100)) + "%", true);
            if (runner) runner->SetActive(false);
            ShowCurrentProgressLabel("[2C48A3FF]" + GetLangueTxtValue("ZZXZAZB"));
            break;
        }
        case S::CheckVersionNumber:
            ShowCurrentProgressLabel("[2C48A3FF]" + GetLangueTxtValue("JCBBH"));
            ShowTotalProgressLabel("");
            ShowDownLoadPercent("", false);
            break;
        case S::CompareAndLoadFiles:
            ShowCurrentProgressLabel("[2C48A3FF]" + GetLangueTxtValue("ZZDBFWQZY"));
            ShowTotalProgressLabel("");
            ShowDownLoadPercent("", false);
            break;
        case S::WaitForDownLoadFiles:
            ShowCurrentProgressLabel("");
            ShowTotalProgressLabel("");
            ShowDownLoadPercent("", false);
            if (runner) runner->SetActive(false);
            break;
        case S::DownLoadFiles:
            ShowDownLoadProgress(GetLangueTxtValue("DQZYBB") + std::to_string(localVersionNumber) + "\n\n" +
                                 "[68FF54FF]" + GetLangueTxtValue("ZXZYBB") + std::to_string(serverVersionNumber));
            break;
        case S::End:
            if (ChangeBack) ChangeBack->SetHeight(80);
            if (runner) runner->SetActive(false);
            // Neither the screen nor the queue is refreshed from here on; a restart turns it on.
            SetEnabled(false);
            break;
        case S::Decompression:
            SetProgressBar(0, false);
            ShowTotalProgressLabel("");
            ShowCurrentProgressLabel("[2C48A3FF]" + GetLangueTxtValue("ZZJYZY"));
            ShowDownLoadPercent(fmt::format("{}%", curDecomObbpro), true);
            break;
    }
}

void UpdateManager::ShowDownLoadProgress(const std::string& title) {
    totalFileSize = 0;
    currentCompletedFileSize = 0;
    totalFileCounrt = 0;
    downLoadedFileCount = 0;
    currentDownloadingFileInfo = title;
    if (!downloadManager) return;
    for (const auto& d : downloadManager->totalDownloadFiles) {
        const int64_t size = d->gameFile ? d->gameFile->fileSize : 0;
        totalFileSize += size;
        if (!d->www && d->state == DownloadFilesManager::DownloadState::Success) currentCompletedFileSize += size;
        else if (d->www && d->www->isDone() && d->www->error().empty())
            currentCompletedFileSize += int64_t(double(size) * d->www->progress());
    }
    totalFileCounrt = int(downloadManager->totalDownloadFiles.size());
    downLoadedFileCount = downloadManager->downLoadedFileCount;
    ShowTotalProgressLabel(title);
    ShowCurrentProgressLabel("[2C48A3FF]" + GetLangueTxtValue("ZZGXZYWJ") + "[288D2DFF]" + Mb(double(currentCompletedFileSize)) +
                             " MB/" + Mb(double(totalFileSize)) + " MB" + "[-](" + std::to_string(downLoadedFileCount) +
                             "/" + std::to_string(totalFileCounrt) + ")");
    const float f = totalFileSize > 0 ? float(double(currentCompletedFileSize) / double(totalFileSize)) : 0;
    ShowDownLoadPercent(std::to_string(int(f * 100)) + "%", true);
    SetProgressBar(f, true);
}

// ---- The update texts ----

std::string UpdateManager::GetLangueTxtValue(const std::string& key) const {
    for (const auto& t : langTable)
        if (t.key == key) return t.value;
    engine::LogError("GetLangueTxtValue  not exist " + key);
    return {};
}

std::string UpdateManager::GetCurLanguageConfig(LanguageType type) const {
    const std::string want = std::to_string(int(type));
    for (const std::string& entry : languaList) {
        const size_t eq = entry.find('=');
        if (eq != std::string::npos && entry.substr(0, eq) == want) return entry.substr(eq + 1);
    }
    return {};
}

bool UpdateManager::SetLanguageType(const std::string& typeName) {
    static const std::pair<const char*, LanguageType> names[] = {{"complexchinese", LanguageType::complexchinese},
                                                                  {"simplychinese", LanguageType::simplychinese},
                                                                  {"ChinaGovVer", LanguageType::ChinaGovVer}};
    for (const auto& [name, type] : names) {
        if (typeName == name || typeName == std::to_string(int(type))) {
            curLanguageType = type;
            return true;
        }
    }
    curLanguageType = LanguageType::complexchinese;
    return false;
}

namespace {
void FillTexts(std::vector<LanguageTxT>& table, const std::string& text) {
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_object()) {
        engine::LogWarning("update texts: the language file is no JSON object");
        return;
    }
    for (auto& t : table) {
        auto it = j.find(t.key);
        if (it != j.end() && it->is_string()) t.value = it->get<std::string>();
    }
}
}  // namespace

void UpdateManager::InitUpdateLanguageauto(const std::function<void()>& doneAction) {
    const std::string name = GetCurLanguageConfig(curLanguageType);
    if (!name.empty()) {
        if (auto target = engine::paths::Confine(engine::paths::PackageFolder(), name)) {
            if (auto text = engine::files::ReadAllText(*target); text && !text->empty()) FillTexts(langTable, *text);
        }
    }
    if (doneAction) doneAction();
}

engine::Routine UpdateManager::InitUpdateLanguage(std::function<void()> doneAction) {
    const std::string name = GetCurLanguageConfig(curLanguageType);
    if (name.empty()) {
        if (doneAction) doneAction();
        co_return;
    }
    const std::string path = AssetBundles::AssetbundlePath::LoadFromFileStreamingAssetsPath() + "/" + name;
    auto www = engine::WebRequest::Get(FileUrl(path))->Send();
    co_await www;
    const std::string text = UpdateStep_Base::RequestFault(*www) ? std::string() : www->text();
    if (text.empty()) {
        if (doneAction) doneAction();
        engine::LogInfo("no load Language file ：" + path);
        co_return;
    }
    FillTexts(langTable, text);
    if (doneAction) doneAction();
    engine::LogInfo("InitUpdateLanguage over");
}

void UpdateManager::InitLanguege() {
    StartCoroutine(InitUpdateLanguage(nullptr));
}

void UpdateManager::SwitchTips() {
    InitUpdateLanguageauto(nullptr);
}

void UpdateManager::CheckUpdateMoviePlay() {}

void UpdateManager::ClearLanguageTxtArr() {
    for (auto& t : langTable) t.value.clear();
}
