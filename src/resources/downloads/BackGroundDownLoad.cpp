/*
 * Downloads a caller-owned list of files in the background through one queue and tells the caller
 * about each finished file and the end of the run. Awake builds the queue and wires its callbacks,
 * SetDownLoadConfig binds the list, StartDownload hands the queue copies of the entries, and
 * Update drives it frame by frame. A finished file leaves the caller's list, so that list is also
 * the record of what is left: pausing drops the running requests, and a later start goes on with
 * the entries that remain.
 */
#include "resources/downloads/BackGroundDownLoad.h"

#include "engine/sdk/JavaBridge.h"

#include <algorithm>

#include <fmt/format.h>

#include "common/GameTexts.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/object/TypeRegistry.h"
#include "engine/web/WebRequest.h"
#include "resources/ResourceHooks.h"
#include "resources/downloads/FileApp.h"
#include "resources/downloads/LoadResPanelState.h"
#include "resources/downloads/SectionUpdateManager.h"
#include "resources/downloads/UpManager.h"

CORV_TYPE(BackGroundDownLoad, engine::Behaviour);

namespace {
BackGroundDownLoad* gInstance = nullptr;
constexpr float kFileTimeout = 300.0f;
}  // namespace

BackGroundDownLoad::BackGroundDownLoad() = default;
BackGroundDownLoad::~BackGroundDownLoad() {
    if (gInstance == this) gInstance = nullptr;
}
BackGroundDownLoad* BackGroundDownLoad::Instance() { return gInstance; }

void BackGroundDownLoad::Awake() {
    // The first live instance keeps the slot. A later one still builds its own queue below but
    // gets no messages from the Java side.
    if (!gInstance) gInstance = this;
    downloadManager_ = std::make_unique<DownloadFilesManager>();
    DownloadFilesManager& q = *downloadManager_;
    DownloadFilesManager::InitState(LocalAssetsPath(), StreamingAssetsPath());
    // The queue raises this at the end of its StartDownload. Until CanDownLoad is set, its Update
    // does nothing and no request goes out.
    q.Event_StartUpdate = [this](const std::string&) {
        if (downloadManager_) downloadManager_->CanDownLoad = true;
    };
    q.CurDownLoadSuccessCallBack = [this](const GameFileVersionConfig& f) { DownLoadAndWriteSuccessCallBack(f); };
    q.Event_AllComplete = [this](bool ok) { AllCompleted(ok); };
    // The queue logs these; the run stays as it is until it is paused and started again.
    q.GetResPathFailCallBack = [] {};
    q.CurDownLoadFailCallBack = [](const std::string&) {};
    q.CurWriteFailCallBack = [](const std::string&) {};
    q.CheckDownLoadProgressCallback = [](DownloadFilesManager::DownloadFile&) {};
    q.inMapStep = resources::links().inMapStep;
    // The handler captures nothing and looks the instance up for each message, so one that arrives
    // after destruction finds null and is dropped.
    if (gInstance == this)
        engine::sdk::JavaBridge::Instance().SetReceiver(kJavaReceiver, [](std::string_view method, std::string_view) {
            BackGroundDownLoad* self = Instance();
            if (!self || !self->downloadManager_) return;
            if (method == "StartDownLoadCallBack") self->downloadManager_->CanDownLoad = true;
            else if (method != "DownLoadFailCallBack" && method != "WriteFailCallBack")
                engine::LogWarningF("BackGroundDownLoad: no method {} for the Java side", method);
        });
}

void BackGroundDownLoad::Update() {
    if (downloadManager_) downloadManager_->Update();
}

void BackGroundDownLoad::OnDestroy() {
    // Stop before the reset, while the queue still exists to let go of its requests.
    if (downloadManager_) downloadManager_->StopDownLoad();
    isDownLoading_ = false;
    downloadManager_.reset();
    if (gInstance == this) {
        gInstance = nullptr;
        engine::sdk::JavaBridge::Instance().SetReceiver(kJavaReceiver, nullptr);
    }
}

std::string BackGroundDownLoad::LocalAssetsPath() { return UpManager::LocalAssetsPath(); }
std::string BackGroundDownLoad::StreamingAssetsPath() {
    return (engine::paths::PackageFolder() / "assetbundles_android" / "").string();
}

void BackGroundDownLoad::SetDownLoadConfig(std::vector<GameFileVersionConfig>* list, std::string svrPath) {
    // The pointer is kept, not owned: the list must stay alive until Detach or until another list
    // is bound.
    list_ = list;
    svrPath_ = std::move(svrPath);
}

void BackGroundDownLoad::StartDownload() {
    LoadResPanelState::state = Download_States::start;
    // A running batch is dropped first, so the new one holds just what the list contains now and
    // no file is queued twice.
    if (isDownLoading_ && downloadManager_) {
        downloadManager_->StopDownLoad();
        isDownLoading_ = false;
    }
    // With nothing to fetch, no run begins and the completion callback is not called.
    if (!list_ || list_->empty() || !downloadManager_) return;
    // The queue works on its own records of the waiting files; a finished one is taken out of
    // the caller's list by name.
    std::vector<std::shared_ptr<GameFileVersionConfig>> batch;
    batch.reserve(list_->size());
    for (const auto& e : *list_) {
        auto entry = std::make_shared<GameFileVersionConfig>(e);
        // Zero makes the queue build the address from the server path instead of the package
        // folder. The caller's entry keeps its own value.
        entry->useLocal = 0;
        batch.push_back(std::move(entry));
    }
    downloadManager_->StartDownload(std::move(batch), svrPath_);
    isDownLoading_ = true;
    paused_ = false;
}

void BackGroundDownLoad::Detach(const std::vector<GameFileVersionConfig>* list) {
    // Owners are told apart by the list's address, so a late Detach from a former owner cannot
    // stop the present owner's run.
    if (!list || list_ != list) return;
    StopDownLoad();
    list_ = nullptr;
    allComplete_ = nullptr;
    fileDone_ = nullptr;
}

void BackGroundDownLoad::StopDownLoad() {
    if (downloadManager_) downloadManager_->StopDownLoad();
    isDownLoading_ = false;
}

void BackGroundDownLoad::DownLoadPaused() {
    // Unfinished entries stay in the list, and StartDownload clears this flag when it takes them
    // up again.
    paused_ = true;
    StopDownLoad();
}

bool BackGroundDownLoad::UpdateCompleted() const { return !list_ || list_->empty(); }

void BackGroundDownLoad::DownLoadAndWriteSuccessCallBack(const GameFileVersionConfig& file) {
    if (isDownLoading_ || (list_ && !list_->empty()) || fileDone_) {
        std::vector<GameFileVersionConfig> held;
        // Files held back earlier are handled first, in order of arrival. Swapping them out first
        // means a callback that reports another file cannot disturb this loop or have them handled
        // twice.
        held.swap(unProcessed_);
        for (const auto& e : held) ProcessDownLoadedFileData(e);
        ProcessDownLoadedFileData(file);
        return;
    }
    unProcessed_.push_back(file);
}

void BackGroundDownLoad::ProcessDownLoadedFileData(const GameFileVersionConfig& file) {
    if (list_) {
        auto it = std::find_if(list_->begin(), list_->end(),
                               [&](const GameFileVersionConfig& e) { return e.filename == file.filename; });
        if (it != list_->end()) list_->erase(it);
    }
    // The listener hears of the file after it has left the list, so UpdateCompleted already
    // answers true inside the call for the last one.
    if (fileDone_) fileDone_(file);
}

namespace {

// The section update's package of that priority, while the section update still holds it.
SectionUpdatePackage* LivePackage(int priority) {
    SectionUpdateManager* section = SectionUpdateManager::Instance();
    if (!section) return nullptr;
    auto it = section->resourcePackages.find(priority);
    return it == section->resourcePackages.end() ? nullptr : it->second.get();
}

}  // namespace

void BackGroundDownLoad::AllCompleted(bool) {
    // Both flags are cleared before the callback, so a new run started from within it keeps the
    // flags it sets.
    isDownLoading_ = false;
    paused_ = false;
    if (allComplete_) allComplete_(true);
    if (resources::links().inMapStep && resources::links().inMapStep()) {
        LoadResPanelState::ClosePad();
        // The package list serving as the looked-up list is emptied with it.
        if (needDownloadPackage_)
            if (SectionUpdatePackage* pkg = LivePackage(*needDownloadPackage_)) pkg->unloadedResourceList.clear();
    }
}

void BackGroundDownLoad::ShowDownLoadResOps(engine::GameObject*) {
    // Captured by value: the answer carries out what the dialog's title offered, even if the run
    // ended or began while it was open.
    const bool running = isDownLoading_;
    const std::string title = common::GameTexts::Language("downloading", running ? "stop" : "continue");
    auto& dialog = resources::links().confirmDialog;
    const bool shown = dialog && dialog(title, [running] {
        BackGroundDownLoad* bg = BackGroundDownLoad::Instance();
        if (!bg) return;
        if (running) bg->DownLoadPaused();
        else bg->StartDownload();
    });
    if (!shown) engine::LogWarning("BackGroundDownLoad: no dialog for the download button (" + title + ")");
}

void BackGroundDownLoad::OnDownloadButtonClick(engine::GameObject* go) {
    if (BackGroundDownLoad* bg = Instance()) bg->ShowDownLoadResOps(go);
    else engine::LogWarning("BackGroundDownLoad: the download button without a background download");
}

void BackGroundDownLoad::RefreshDownloadQueue(const std::string& name) {
    if (name.empty() || !list_) return;
    auto it = std::find_if(list_->begin(), list_->end(),
                           [&](const GameFileVersionConfig& e) { return e.filename.find(name) != std::string::npos; });
    // No match, or a match already in front, changes nothing. Otherwise the first name containing
    // the text moves up: for a, b, c and "c" the list becomes c, a, b. A running batch has its own
    // copies, so the new order counts from the next StartDownload.
    if (it == list_->end() || it == list_->begin()) return;
    GameFileVersionConfig e = *it;
    list_->erase(it);
    list_->insert(list_->begin(), std::move(e));
}

std::vector<GameFileVersionConfig>* BackGroundDownLoad::NeedDownloadList() {
    if (needDownloadPackage_) {
        SectionUpdatePackage* pkg = LivePackage(*needDownloadPackage_);
        if (pkg && !pkg->unloadedResourceList.empty()) return &pkg->unloadedResourceList;
        // A package that is gone is forgotten. One that merely has an empty list stays remembered
        // unless the current package replaces it below.
        if (!pkg) needDownloadPackage_.reset();
    }
    SectionUpdatePackage* cur = SectionUpdateManager::curDownloadingPackage;
    // The current package counts only if the section update still holds this same object under its
    // priority.
    if (cur && LivePackage(cur->priority) == cur) {
        needDownloadPackage_ = cur->priority;
        return &cur->unloadedResourceList;
    }
    return nullptr;
}

void BackGroundDownLoad::RemoveQueueResourceByPath(const std::string& path) {
    BackGroundDownLoad* bg = Instance();
    SectionUpdatePackage* cur = SectionUpdateManager::curDownloadingPackage;
    std::vector<GameFileVersionConfig>* list = bg                                         ? bg->NeedDownloadList()
                                               : cur && LivePackage(cur->priority) == cur ? &cur->unloadedResourceList
                                                                                          : nullptr;
    if (!list) return;
    auto it = std::find_if(list->begin(), list->end(), [&](const GameFileVersionConfig& e) { return e.Key() == path; });
    if (it == list->end()) return;
    // A copy: handling the file takes it out of the very list it came from.
    const GameFileVersionConfig entry = *it;
    // The file is recorded in memory and in the local list before it is reported, so the listener
    // already finds it there.
    SectionUpdateManager::allLoadedResource[entry.Key()] = entry;
    FileApp::AppendTextToFile(LocalAssetsPath() + UpManager::LocalFileListName,
                              fmt::format("{},{},{},{}\n", entry.filename, entry.md5text, entry.fileSize, entry.priority));
    if (bg) bg->DownLoadAndWriteSuccessCallBack(entry);
}

engine::Routine BackGroundDownLoad::CheckFileDownloadingProgress(std::shared_ptr<DownloadFilesManager::DownloadFile> item) {
    // The routine shares ownership of the item, so it stays valid through the wait even if the
    // queue drops it.
    co_await engine::WaitForSeconds{kFileTimeout};
    if (!item->gameFile || !item->www || item->www->isDone()) co_return;
    engine::LogError(fmt::format("超过300s未下载完成==>Filename:{}==prg =={}", item->gameFile->filename, item->www->progress()));
    // This is the counter the queue also raises for faulty answers. Counts 1 to 3 replace the
    // request with a new one; at 4 the slow request is left running. The routine checks once and
    // then ends, so a replaced request is not timed by it again.
    ++item->retryTime;
    if (item->retryTime <= 3) {
        engine::LogError(fmt::format("下载超时-->Checktimes()==>Filename:{}重试次数：{}", item->gameFile->filename, item->retryTime));
        item->www->Dispose();
        item->www.reset();
        item->StartDownload();
    }
    if (item->retryTime > 2) engine::LogError("下载超时-->Checktimes()==>Filename:" + item->gameFile->filename);
}
