#include "resources/downloads/BackGroundDownLoad.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/object/TypeRegistry.h"
#include "engine/web/WebRequest.h"
#include "resources/downloads/FileApp.h"
#include "resources/downloads/Pad_LoadResPanel.h"
#include "resources/downloads/SectionUpdateManager.h"
#include "resources/downloads/UpManager.h"

CORV_TYPE(BackGroundDownLoad, engine::Behaviour);

namespace {
BackGroundDownLoad* gInstance = nullptr;
constexpr float kFileTimeout = 300.0f;
}  // namespace

void DownloadFilesManager::DownloadFile::StartDownload() {
    std::string name = gameFile.filename;
    for (size_t at = name.find(' '); at != std::string::npos; at = name.find(' ', at)) name.replace(at, 1, "%20");
    www = engine::WebRequest::Get(url + name);
    www->Send();
    state = 1;
    if (CheckDownLoadProgressCallback) CheckDownLoadProgressCallback(*this);
}

BackGroundDownLoad::BackGroundDownLoad() = default;
BackGroundDownLoad::~BackGroundDownLoad() {
    if (gInstance == this) gInstance = nullptr;
}
BackGroundDownLoad* BackGroundDownLoad::Instance() { return gInstance; }
void BackGroundDownLoad::Awake() {
    if (!gInstance) gInstance = this;
}
void BackGroundDownLoad::OnDestroy() {
    if (gInstance == this) gInstance = nullptr;
}

std::string BackGroundDownLoad::LocalAssetsPath() { return UpManager::LocalAssetsPath(); }

void BackGroundDownLoad::SetDownLoadConfig(std::vector<GameFileVersionConfig>* list, std::string svrPath) {
    list_ = list;
    svrPath_ = std::move(svrPath);
}

void BackGroundDownLoad::StartDownload() {
    Pad_LoadResPanel::state = Download_States::start;
    if (list_ && !list_->empty()) paused_ = false;
}

void BackGroundDownLoad::DownLoadPaused() { paused_ = true; }

bool BackGroundDownLoad::UpdateCompleted() const { return !list_ || list_->empty(); }

void BackGroundDownLoad::RefreshDownloadQueue(const std::string& name) {
    if (name.empty() || !list_) return;
    auto it = std::find_if(list_->begin(), list_->end(),
                           [&](const GameFileVersionConfig& e) { return e.filename.find(name) != std::string::npos; });
    if (it == list_->end() || it == list_->begin()) return;
    GameFileVersionConfig e = *it;
    list_->erase(it);
    list_->insert(list_->begin(), std::move(e));
}

void BackGroundDownLoad::RemoveQueueResourceByPath(const std::string& path) {
    const GameFileVersionConfig* found = nullptr;
    if (BackGroundDownLoad* bg = Instance(); bg && bg->list_) {
        for (const auto& e : *bg->list_)
            if (e.Key() == path) found = &e;
    }
    if (!found && SectionUpdateManager::curDownloadingPackage) {
        for (const auto& e : SectionUpdateManager::curDownloadingPackage->unloadedResourceList)
            if (e.Key() == path) found = &e;
    }
    GameFileVersionConfig entry;
    if (found) entry = *found;
    else entry.filename = "/" + path;  // not listed: still present from now on
    SectionUpdateManager::allLoadedResource[entry.Key()] = entry;
    FileApp::AppendTextToFile(LocalAssetsPath() + UpManager::LocalFileListName,
                              fmt::format("{},{},{},{}\n", entry.filename, entry.md5text, entry.fileSize, entry.priority));
}

engine::Routine BackGroundDownLoad::CheckFileDownloadingProgress(std::shared_ptr<DownloadFilesManager::DownloadFile> item) {
    co_await engine::WaitForSeconds{kFileTimeout};
    if (!item->www || item->www->isDone()) co_return;
    engine::LogError(fmt::format("超过300s未下载完成==>Filename:{}==prg =={}", item->gameFile.filename, item->www->progress()));
    ++item->retryTime;
    if (item->retryTime <= 3) {
        engine::LogError(fmt::format("下载超时-->Checktimes()==>Filename:{}重试次数：{}", item->gameFile.filename, item->retryTime));
        item->www->Dispose();
        item->www.reset();
        item->StartDownload();
    }
    if (item->retryTime > 2) engine::LogError("下载超时-->Checktimes()==>Filename:" + item->gameFile.filename);
}
