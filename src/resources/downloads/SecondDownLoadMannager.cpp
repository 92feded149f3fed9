/*
 * Fetches single files over the web and writes them under the local assets folder, a step at a
 * time from Update. addDileData queues a request or merges it into the entry already held for the
 * same path; Update then takes entries from Waiting through Downloading to Success or Fail,
 * removes the ended ones and runs their callbacks. SecondDownLoadList and loadingFileDic hold the
 * same entries and must change together, while QueueCount counts the entries that occupy a
 * download slot. needWaitDownLoadRes holds the paths that keep the role step's enter button
 * disabled.
 */
#include "resources/downloads/SecondDownLoadMannager.h"

#include "hotfix/Hook.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/io/Digest.h"
#include "engine/object/Runtime.h"
#include "engine/object/TypeRegistry.h"
#include "engine/web/WebRequest.h"
#include "resources/AssetBundleManager.h"
#include "resources/ResourceHooks.h"
#include "resources/downloads/BackGroundDownLoad.h"
#include "resources/downloads/FileApp.h"
#include "resources/downloads/SectionUpdateManager.h"

CORV_TYPE(SecondDownLoadMannager, engine::Behaviour);

namespace {

// Non-owning. The first instance to wake registers here, and it is cleared only by that same
// instance, so destroying a second one leaves the pointer intact.
SecondDownLoadMannager* gInstance = nullptr;

// False as well when no callback is linked, in which case the wait list and the enter button are
// left alone.
bool InRoleStep() {
    const auto& f = resources::links().inRoleStep;
    return f && f();
}

// The expected MD5 of a listed file, or empty.
std::string ListedMd5(const std::string& path) {
    // Looks only in the package that SectionUpdateManager::GetPackage handed out last, not in all
    // packages.
    if (auto* pkg = SectionUpdateManager::curDownloadingPackage)
        for (const auto& e : pkg->unloadedResourceList)
            if (e.Key() == path) return e.md5text;
    // With no expected hash, Update makes no comparison for the file.
    return {};
}

}  // namespace

SecondDownLoadFileData::SecondDownLoadFileData(std::string p, std::string u, std::string s, std::function<void()> a)
    : path(std::move(p)), url(std::move(u)), savePath(std::move(s)), action(std::move(a)) {}

// Serves both the first start and a retry. The state changes last, so if Get or Send throws on a
// first start the entry is still Waiting and Update's handler decides its fate.
void SecondDownLoadFileData::StartDownload() {
    CORV_HOTFIX_HOOK(void, "__SecondDownLoadFileData__StartDownload_Void__Delegate", this);
    www = engine::WebRequest::Get(url);
    www->Send();
    state = SecondDownDownloadState::Downloading;
}

// Can be called again after the request is gone, because www is reset and tested for null.
void SecondDownLoadFileData::DisPose() {
    CORV_HOTFIX_HOOK(void, "__SecondDownLoadFileData__DisPose_Void__Delegate", this);
    if (www) www->Dispose();
    www.reset();
}

SecondDownLoadMannager::SecondDownLoadMannager() = default;
SecondDownLoadMannager::~SecondDownLoadMannager() {
    if (gInstance == this) gInstance = nullptr;
}
SecondDownLoadMannager* SecondDownLoadMannager::Instance() {
    CORV_HOTFIX_HOOK(SecondDownLoadMannager*, "__SecondDownLoadMannager__get_Instance_SecondDownLoadMannager__Delegate",
                     nullptr);
    return gInstance;
}

void SecondDownLoadMannager::Awake() {
    CORV_HOTFIX_HOOK(void, "__SecondDownLoadMannager__Awake_Void__Delegate", this);
    if (!gInstance) gInstance = this;
}
void SecondDownLoadMannager::OnDestroy() {
    CORV_HOTFIX_HOOK(void, "__SecondDownLoadMannager__OnDestroy_Void__Delegate", this);
    if (gInstance == this) gInstance = nullptr;
}

// Keeps one entry per path. A second request for a queued path starts no new download: its url and
// savePath are dropped and only its callbacks are joined to the queued entry. Null data is
// ignored.
void SecondDownLoadMannager::addDileData(std::shared_ptr<SecondDownLoadFileData> data) {
    CORV_HOTFIX_HOOK(void, "__SecondDownLoadMannager__addDileData_SecondDownLoadFileData_Void__Delegate", this, data);
    if (!data) return;
    isStart = true;
    auto it = loadingFileDic.find(data->path);
    if (it == loadingFileDic.end()) {
        SecondDownLoadList.push_back(data);
        loadingFileDic.emplace(data->path, data);
        if (InRoleStep()) {
            needWaitDownLoadRes.push_back(data->path);
            if (auto& f = resources::links().roleEnterButton) f(false);
        }
        return;
    }
    auto& queued = *it->second;
    // The callbacks are chained in request order: if A and then B ask for the same path, one
    // download ends with A's action followed by B's. The moves leave the incoming data without its
    // callbacks.
    if (data->action) {
        auto first = std::move(queued.action);
        auto second = std::move(data->action);
        queued.action = [first, second] {
            // The earlier request may have had no callback, and calling an empty std::function
            // would throw. The second one was tested before the chain was built.
            if (first) first();
            second();
        };
    }
    if (data->failAction) {
        auto first = std::move(queued.failAction);
        auto second = std::move(data->failAction);
        queued.failAction = [first, second] {
            if (first) first();
            second();
        };
    }
}

void SecondDownLoadMannager::downloadFailureNeedToDo(const std::string& path) {
    CORV_HOTFIX_HOOK(void, "__SecondDownLoadMannager__downloadFailureNeedToDo_String_Void__Delegate", this, path);
    AssetBundles::AssetBundleManager::downloadFailNeedSolve(path);
}

// Asks the player through the linked dialog. When downloads are not shown in the progress bar, or
// no dialog is linked, it falls back to the overload that takes the path alone.
void SecondDownLoadMannager::downloadFailureNeedToDo(const std::string& titleName, const std::string& desc,
                                                     const std::string& btn_ok, const std::string& btn_cancel,
                                                     bool isNeedOneButton, const std::string& path) {
    const auto& show = resources::links().showLoadingErrorDialog;
    if (!SectionUpdateManager::EnableDownloadInProgressBar || !show) {
        downloadFailureNeedToDo(path);
        return;
    }
    // Reload and Skip are static, so the dialog can hold them without keeping this object alive.
    show(titleName, desc, btn_ok, btn_cancel, isNeedOneButton, &SecondDownLoadMannager::Reload, &SecondDownLoadMannager::Skip);
}

void SecondDownLoadMannager::Reload() {
    CORV_HOTFIX_HOOK(void, "__SecondDownLoadMannager__Reload_Void__Delegate", nullptr);
    if (auto& f = resources::links().showLoginWait) f();
    if (auto& f = resources::links().changeGameLoginStep) f();
}

void SecondDownLoadMannager::QuitGame() {
    CORV_HOTFIX_HOOK(void, "__SecondDownLoadMannager__QuitGame_Void__Delegate", nullptr);
    engine::Runtime::Quit();
}

// Takes an ended entry off the list and the map (a helper of this file, not patchable: a
// patch must never leave a dead entry that later requests chain onto).
void SecondDownLoadMannager::End(size_t i) {
    CORV_HOTFIX_HOOK(void, "__SecondDownLoadMannager__End_Int32_Void__Delegate", this, i);
    // This copy keeps the entry, and with it the path used as the map key, alive while both
    // containers let go of it.
    auto data = SecondDownLoadList[i];
    loadingFileDic.erase(data->path);
    SecondDownLoadList.erase(SecondDownLoadList.begin() + static_cast<long>(i));
}

// Visits the whole list once per call. Each entry is started, checked for completion or left
// waiting, and an ended entry is removed before its callbacks run.
void SecondDownLoadMannager::Update() {
    CORV_HOTFIX_HOOK(void, "__SecondDownLoadMannager__Update_Void__Delegate", this);
    if (!isStart || SecondDownLoadList.empty()) {
        if (SecondDownLoadList.empty()) isStart = false;
        return;
    }
    // Goes by index and reads the size anew each round, because a callback may call addDileData
    // and grow the vector, which would invalidate iterators. Entries added that way are reached in
    // the same pass.
    for (size_t i = 0; i < SecondDownLoadList.size();) {
        // Shares ownership, so d stays valid after End has removed the entry from both containers.
        auto data = SecondDownLoadList[i];
        SecondDownLoadFileData& d = *data;
        bool ended = false;
        if (d.state == SecondDownDownloadState::Waiting) {
            // A slot freed earlier in the pass can be used at once: with A, B and C downloading
            // and D waiting, A's end lowers QueueCount from 3 to 2, and D starts when the loop
            // reaches it.
            if (QueueCount < CountMax) {
                try {
                    d.StartDownload();
                    // Counted only after the start succeeded, so the handler below has no slot to
                    // give back.
                    ++QueueCount;
                } catch (const std::exception& e) {
                    // Fails this file only.
                    engine::LogError(std::string("SecondDownLoadMannager: cannot start ") + d.path + ": " + e.what());
                    d.state = SecondDownDownloadState::Fail;
                    downloadFailureNeedToDo(d.path);
                    ended = true;
                }
            }
        } else if (d.state == SecondDownDownloadState::Downloading) {
            // The entry was counted when it started, so losing its request must still release the
            // slot.
            if (!d.www) {
                d.state = SecondDownDownloadState::Fail;
                --QueueCount;
                downloadFailureNeedToDo(d.path);
                ended = true;
            } else if (d.www->isDone()) {
                const long code = d.www->responseCode();
                const bool ok = d.www->error().empty() && code >= 200 && code < 300;
                if (!ok) {
                    ++d.retryTime;
                    // With maxRetryTime at 3, failures one to three start the request again and
                    // the fourth gives 4 > 3 and ends the entry, so a file is requested at most
                    // four times.
                    if (d.retryTime > maxRetryTime) {
                        engine::LogError("SecondDownLoadMannager-->SecondDownLoadFileData()超过总次数Update Fail : " + d.path +
                                         "\r\n" + d.www->url());
                        engine::LogError("SecondDownLoadMannager-->SecondDownLoadFileData()===>filename:" + d.path +
                                         "downLoadFail");
                        downloadFailureNeedToDo(d.path);
                        d.DisPose();
                        d.state = SecondDownDownloadState::Fail;
                        if (auto& f = resources::links().setDownLoadError) f();
                        --QueueCount;
                        ended = true;
                    } else {
                        // A retry keeps its slot: the state stays Downloading and QueueCount is
                        // not touched.
                        d.DisPose();
                        d.StartDownload();
                    }
                } else {
                    // Refers to data held by the request, so DisPose must wait until the hash and
                    // the write are finished.
                    const auto& bytes = d.www->bytes();
                    const std::string md5 = ListedMd5(d.path);
                    const bool md5ok = md5.empty() || engine::digest::Md5Hex(bytes) == md5;
                    // Both the listed path and the real save path are checked against the assets
                    // folder, since the bytes go to savePath and not to target.
                    auto target = engine::paths::Confine(BackGroundDownLoad::LocalAssetsPath(), d.path);
                    const bool safe = target && engine::paths::IsInside(d.savePath, BackGroundDownLoad::LocalAssetsPath());
                    // The write stands last so that short-circuiting skips it when an earlier
                    // check fails. A failure here ends the entry without a retry, unlike a failed
                    // transfer.
                    if (d.path.empty() || !safe || !md5ok || !FileApp::WriteFileToDisk(d.savePath, bytes)) {
                        if (!md5ok) engine::LogError("SecondDownLoadMannager: MD5 mismatch: " + d.path);
                        engine::LogError("SecondDownLoadMannager-->SecondDownLoadFileData()===>filename:" + d.path +
                                         "downLoadFail");
                        downloadFailureNeedToDo(d.path);
                        d.state = SecondDownDownloadState::Fail;
                        // A file failed in the role step leaves the wait list: the enter button stays usable.
                        std::erase(needWaitDownLoadRes, d.path);
                    } else {
                        // Reached only once the bytes are on disk, so the background downloader
                        // does not hear of a file that failed to be stored.
                        BackGroundDownLoad::RemoveQueueResourceByPath(d.path);
                        std::erase(needWaitDownLoadRes, d.path);
                        d.state = SecondDownDownloadState::Success;
                    }
                    if (InRoleStep())
                        if (auto& f = resources::links().roleEnterButton) f(needWaitDownLoadRes.empty());
                    --QueueCount;
                    d.DisPose();
                    ended = true;
                }
            }
        }
        if (ended) {
            // Off the list before its actions run, so that they may queue the same path again.
            End(i);
            // Failures from a start or from used-up retries have not touched the wait list yet, so
            // it is cleaned here for every kind of failure. Exactly one side runs: failAction
            // after Fail, action otherwise.
            if (d.state == SecondDownDownloadState::Fail) {
                std::erase(needWaitDownLoadRes, d.path);
                if (InRoleStep())
                    if (auto& f = resources::links().roleEnterButton) f(needWaitDownLoadRes.empty());
                if (d.failAction) d.failAction();
            } else if (d.action) {
                d.action();
            }
            // End moved the next entry into position i, so the index must not advance.
            continue;
        }
        ++i;
    }
    // Tested after the callbacks, which may have queued new work.
    if (SecondDownLoadList.empty()) isStart = false;
}
