#include "resources/downloads/DLManager.h"
#include "resources/downloads/DownloadFilesManager.h"

#include "hotfix/Hook.h"

#include <algorithm>

#include <fmt/format.h>

#include "config/LoadConfigManager.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/bundle/AssetBundle.h"
#include "engine/io/Digest.h"
#include "engine/io/Files.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/TypeRegistry.h"
#include "engine/web/WebRequest.h"
#include "resources/downloads/FileApp.h"
#include "resources/downloads/GameFileVersionConfig.h"
#include "resources/downloads/UpManager.h"

CORV_TYPE(DLManager, engine::Behaviour);

namespace {

// A handle, not a pointer: a manager whose runtime was torn down whole (without its
// OnDestroy) reads as absent instead of dangling.
engine::Ref<DLManager> gInstance;

bool Succeeded(const engine::WebRequest& r) {
    const long code = r.responseCode();
    return r.error().empty() && code >= 200 && code < 300;
}

}  // namespace

// The queue entry's request: a resource-list file is fetched from the queue's server path
// (blanks written "%20"); a config table keeps its own address. A config table in the data or
// package folder is read here at once, without a web request's path checks for each of the
// start-up's hundreds of tables (the address is confined to those folders all the same); the
// queue hands its bytes over on its next update, as it would a finished request's.
void DownLoadFile::StartDownload() {
    CORV_HOTFIX_HOOK(void, "__DownLoadFile__StartDownload_Void__Delegate", this);
    if (isConfig)
        if (auto path = config::LocalConfigPath(url)) {
            readLocally = true;
            localBytes = engine::files::ReadAllBytes(*path);
            state = DownloadState::Downloading;
            return;
        }
    std::string address = url;
    if (!isConfig && gameFile && gameFile->useLocal == 0) {
        std::string name = DownloadFilesManager::UrlName(gameFile->filename);
        // The update queue's last server path; before any batch has set one, the base address
        // the record's user gave (kept in url, so a retry does not append the name twice).
        const bool fromQueue = !DownloadFilesManager::serverPath.empty();
        std::string base = fromQueue ? DownloadFilesManager::serverPath : url;
        if (!base.empty() && base.back() == '/' && !name.empty() && name.front() == '/') name.erase(0, 1);
        address = base + name;
        if (fromQueue) url = address;
    }
    try {
        www = engine::WebRequest::Get(address);
        www->Send();
    } catch (const std::exception& e) {
        engine::LogError(std::string("DownLoadFile.StartDownload ") + address + ": " + e.what());
        throw;
    }
    state = DownloadState::Downloading;
}

void DownLoadFile::DisPose() {
    CORV_HOTFIX_HOOK(void, "__DownLoadFile__DisPose_Void__Delegate", this);
    if (www) {
        // A bundle a failed request still holds stays open under its name until unloaded; its
        // objects already handed out stay loaded.
        if (www->isDone() && !www->error().empty())
            if (std::shared_ptr<engine::AssetBundle> bundle = www->assetBundle()) bundle->Unload(false);
        www->Dispose();
    }
    www.reset();
    readLocally = false;
    localBytes.reset();
}

DLManager::DLManager() = default;
DLManager::~DLManager() = default;
DLManager* DLManager::Instance() {
    CORV_HOTFIX_HOOK(DLManager*, "__DLManager__get_Instance_DLManager__Delegate", nullptr);
    return gInstance.get();
}
std::string DLManager::LocalAssetsPath() {
    CORV_HOTFIX_HOOK(std::string, "__DLManager__get_LocalAssetsPath_String__Delegate", nullptr);
    return UpManager::LocalAssetsPath();
}

void DLManager::Awake() {
    CORV_HOTFIX_HOOK(void, "__DLManager__Awake_Void__Delegate", this);
    if (DLManager* live = gInstance.get(); live && live != this) {
        // The update scene loaded again: the living download managers stay, this copy goes.
        engine::Destroy(gameObject());
        return;
    }
    gInstance = engine::Ref<DLManager>(this);
    engine::DontDestroyOnLoad(gameObject());
}
void DLManager::OnDestroy() {
    CORV_HOTFIX_HOOK(void, "__DLManager__OnDestroy_Void__Delegate", this);
    if (gInstance.get() != this) return;
    gInstance = {};
    // The config tables must not be queued on a queue that is gone.
    if (LoadConfigManager* cfg = LoadConfigManager::Instance()) cfg->SetFetcher(nullptr);
}

void DLManager::Add(std::shared_ptr<DownLoadFile> file) {
    CORV_HOTFIX_HOOK(void, "__DLManager__Add_DownLoadFile_Void__Delegate", this, file);
    if (!file || std::find(DownLoadList.begin(), DownLoadList.end(), file) != DownLoadList.end()) return;
    if (file->gameFile) needSize += file->gameFile->fileSize;
    DownLoadList.push_back(std::move(file));
}

void DLManager::StartDownLoad() {
    CORV_HOTFIX_HOOK(void, "__DLManager__StartDownLoad_Void__Delegate", this);
    if (!DownLoadList.empty()) isStart = true;
}

void DLManager::StopDownLoad() {
    CORV_HOTFIX_HOOK(void, "__DLManager__StopDownLoad_Void__Delegate", this);
    isStart = false;
    for (auto& f : DownLoadList) f->DisPose();
    DownLoadList.clear();
    QueueCount = 0;
    failed_.clear();
}

std::vector<std::shared_ptr<DownLoadFile>> DLManager::Failed() const {
    CORV_HOTFIX_HOOK(std::vector<std::shared_ptr<DownLoadFile>>, "__DLManager__Failed_List__Delegate", this);
    return failed_;
}

void DLManager::Finish(DownLoadFile& f, DownloadState state) {
    CORV_HOTFIX_HOOK(void, "__DLManager__Finish_DownLoadFile_DownloadState_Void__Delegate", this, &f, state);
    f.state = state;
    if (state == DownloadState::Fail) f.failed = true;
    else f.done = true;
    --QueueCount;
}

void DLManager::Update() {
    CORV_HOTFIX_HOOK(void, "__DLManager__Update_Void__Delegate", this);
    if (!isStart || DownLoadList.empty()) return;
    std::string lines;
    // Copy: a completion action may queue or stop.
    auto work = DownLoadList;
    for (auto& fp : work) {
        if (!isStart) break;
        DownLoadFile& f = *fp;
        switch (f.state) {
            case DownloadState::Waiting:
                if (f.retryTime > ReTryMax) {
                    engine::LogError("下载配置表失败：" + f.url);
                    Finish(f, DownloadState::Fail);
                    failed_.push_back(fp);
                } else if (f.retryTime > 0 || QueueCount < CountMax) {
                    const bool counted = f.retryTime > 0;  // a retry keeps its place
                    try {
                        f.StartDownload();
                        if (!counted) ++QueueCount;
                    } catch (const std::exception& e) {
                        // A request that cannot be made fails this file only.
                        engine::LogError("下载配置表失败：" + f.url + " (" + e.what() + ")");
                        if (counted) Finish(f, DownloadState::Fail);
                        else f.state = DownloadState::Fail, f.failed = true;
                        failed_.push_back(fp);
                    }
                }
                break;
            case DownloadState::Downloading: {
                if (f.readLocally) {
                    if (!f.localBytes) {
                        ++f.retryTime;
                        f.state = DownloadState::Waiting;
                        engine::LogError("file下载失败" + f.configName);
                        f.DisPose();
                        break;
                    }
                    const std::vector<uint8_t> bytes = std::move(*f.localBytes);
                    Finish(f, DownloadState::Success);
                    ++successNum;
                    f.DisPose();
                    if (f.doAction) f.doAction(bytes, f);
                    break;
                }
                if (!f.www || !f.www->isDone()) break;
                if (!Succeeded(*f.www)) {
                    f.error = f.www->error().empty() ? "HTTP " + std::to_string(f.www->responseCode()) : f.www->error();
                    ++f.retryTime;
                    f.state = DownloadState::Waiting;
                    engine::LogError("file下载失败" + f.configName);
                    f.DisPose();
                    break;
                }
                if (f.isConfig) {
                    auto bytes = f.www->bytes();
                    Finish(f, DownloadState::Success);
                    ++successNum;
                    f.DisPose();
                    if (f.doAction) f.doAction(bytes, f);
                    break;
                }
                const GameFileVersionConfig* g = f.gameFile.get();
                const auto& bytes = f.www->bytes();
                std::string rel = g ? g->filename : std::string();
                if (!rel.empty() && rel.front() == '/') rel.erase(0, 1);
                if (!g || !engine::paths::IsSafeRelativeName(rel)) {
                    engine::LogError("download refused, name outside the bundle folder: " + rel);
                    Finish(f, DownloadState::Fail);
                    failed_.push_back(fp);
                    f.DisPose();
                    break;
                }
                if (!g->md5text.empty() && engine::digest::Md5Hex(bytes) != g->md5text) {
                    // A corrupt copy is never kept: fetched again like an error.
                    ++f.retryTime;
                    f.state = DownloadState::Waiting;
                    engine::LogError("file下载失败 MD5 mismatch: " + rel);
                    f.DisPose();
                    break;
                }
                ++f.saveFailedTime;  // write attempts so far
                if (FileApp::WriteFileToDisk(LocalAssetsPath() + rel, bytes)) {
                    Finish(f, DownloadState::Success);
                    lines += fmt::format("{},{},{},{}\n", g->filename, g->md5text, g->fileSize, g->useLocal);
                    ++successNum;
                    downloadSize += g->fileSize;
                } else {
                    // The write failed: the entry ends and gives its slot back.
                    Finish(f, DownloadState::Fail);
                    failed_.push_back(fp);
                }
                f.DisPose();
                break;
            }
            default: break;
        }
    }
    std::erase_if(DownLoadList, [](const std::shared_ptr<DownLoadFile>& f) {
        return f->state == DownloadState::Success || f->state == DownloadState::Fail;
    });
    if (DownLoadList.empty()) isStart = false;
    if (!lines.empty()) FileApp::AppendTextToFile(LocalAssetsPath() + UpManager::LocalFileListName, lines);
}
