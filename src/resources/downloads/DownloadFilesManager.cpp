/*
 * Fetches a batch of files a few at a time and stores those whose content matches the list.
 * StartDownload turns the list into records; each Update then starts waiting records while slots
 * are free, polls the running requests, checks a finished answer, writes it below the local folder
 * and appends a line to the local list file. Faulty answers are requested again up to a limit,
 * past which the whole run stops and the failure callback is called. InitState must have set the
 * folders and CanDownLoad must be true before Update can do useful work. Callbacks run inside
 * Update or StartDownload.
 */
#include "resources/downloads/DownloadFilesManager.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

#include "common/CorvEventFrame/PostUi.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/io/Digest.h"
#include "engine/web/WebRequest.h"
#include "resources/downloads/FileApp.h"
#include "resources/downloads/GameFileVersionConfig.h"
#include "resources/downloads/SectionUpdateManager.h"

namespace {

constexpr uint16_t kUpdateDataMsg = 40311;  // PadLoadResEvents.UpdateData
constexpr int kRunningProgressMinBytes = 1025023;

// Rounds to the given decimals, ties to even (the default rounding mode of nearbyint).
double RoundEven(double v, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // For example 1.25 with one decimal becomes 12.5, then 12, and returns 1.2.
    return std::nearbyint(v * scale) / scale;
}

bool IsHttp(const std::string& url) { return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0; }

bool SameDigest(const std::string& a, const std::string& b) {
    // The lengths are compared first because std::equal reads as many characters from b as a has.
    // The casts keep tolower away from negative values.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

std::string DownloadFilesManager::disposeFileSizeShow(int64_t fileSize) {
    const float k = float(fileSize) / 1024.0f;
    // The switch to M comes at 500 KB, not 1024: 1536 bytes give "1.5KB", while 614400 bytes (600
    // KB) give "0.586M".
    if (k > 500.0f) return fmt::format("{}M", RoundEven(double(k / 1024.0f), 3));
    return fmt::format("{}KB", RoundEven(double(k), 1));
}

std::string DownloadFilesManager::TotalSizeText(int64_t totalFileSize) {
    // The unit is left to the caller: 1572864 bytes give "1.50".
    return fmt::format("{:.2f}", double(totalFileSize) / 1024.0 / 1024.0);
}

std::string DownloadFilesManager::UrlName(const std::string& name) {
    std::string out;
    out.reserve(name.size());
    for (char c : name) {
        // Just blanks are escaped, so "/ui/a b.ab" becomes "/ui/a%20b.ab" and its folders stay
        // intact.
        if (c == ' ') out += "%20";
        else out += c;
    }
    return out;
}

void DownloadFilesManager::InitState(const std::string& umLocalAssetsPath, const std::string& umStreamAssetsPath) {
    localAssetsPath = umLocalAssetsPath;
    streamAssetsPath = umStreamAssetsPath;
}

std::optional<std::string> DownloadFilesManager::AnswerFault(const engine::WebRequest& www,
                                                             const GameFileVersionConfig& file) {
    // Checks run from the transport error to the status to the content, and an empty result means
    // the answer can be stored.
    if (!www.error().empty()) return www.error();
    // The status counts for web addresses alone; files read from the package folder are judged by
    // error and digest.
    if (IsHttp(www.url()) && (www.responseCode() < 200 || www.responseCode() > 299))
        return "HTTP status " + std::to_string(www.responseCode());
    // A file that is not the one the list names is never stored: it would be taken as current.
    const std::string md5 = engine::digest::Md5Hex(std::span<const uint8_t>(www.bytes()));
    // Letter case is ignored. An entry with an empty digest cannot match, so it fails here like a
    // damaged file.
    if (!SameDigest(md5, file.md5text)) return "MD5 mismatch: list " + file.md5text + ", received " + md5;
    return std::nullopt;
}

std::optional<std::string> DownloadFilesManager::LocalTarget(const GameFileVersionConfig& file) {
    std::string_view rel = file.filename;
    // List names begin with "/", which has to go for the name to be taken relative to the bundle
    // folder.
    if (!rel.empty() && rel.front() == '/') rel.remove_prefix(1);
    auto target = engine::paths::Confine(localAssetsPath, rel);
    if (!target) {
        engine::LogErrorF("DownloadManager: file name outside the bundle folder refused: \"{}\"",
                          file.filename.substr(0, 200));
        return std::nullopt;
    }
    return target->string();
}

void DownloadFilesManager::DownloadFile::StartDownload() {
    const std::string name = gameFile ? gameFile->filename : std::string();
    std::string base = serverPath;
    if (gameFile && gameFile->useLocal != 0) {
        // The package folder without its last separator: list names begin with "/".
        base = streamAssetsPath;
        if (!base.empty() && base.back() == '/') base.pop_back();
        if (base.find("://") == std::string::npos) base = "file:///" + base;
    }
    url = base + UrlName(name);
    progress = 0;
    try {
        www = engine::WebRequest::Get(url);
        www->Send();
    } catch (const std::exception& e) {
        engine::LogWarning(std::string("DownloadManager-->StartDownload()==>ex:") + e.what());
        throw;
    }
    // Set after Send, so a record whose request throws keeps its former state.
    state = DownloadState::Downloading;
    if (CheckDownLoadProgressCallback) CheckDownLoadProgressCallback(*this);
}

void DownloadFilesManager::DownloadFile::DisPose() {
    if (!www) return;
    www->Dispose();
    www.reset();
}

void DownloadFilesManager::StartDownload(std::vector<std::shared_ptr<GameFileVersionConfig>> list,
                                         const std::string& umServerPath) {
    completedFileList.clear();
    waitingUpdateFileList = std::move(list);
    serverPath = umServerPath;
    startDownloading = true;
    allCompleted = false;
    // Unfinished files of a batch still held here are added to the new list, and the records below
    // are built from the merged list.
    if (!totalDownloadFiles.empty()) StopAllDownload();
    totalDownloadFiles.clear();
    for (const auto& f : waitingUpdateFileList) {
        if (!f) continue;
        auto d = std::make_shared<DownloadFile>();
        d->gameFile = f;
        // Handed over now, so the callback has to be set before the batch starts.
        d->CheckDownLoadProgressCallback = CheckDownLoadProgressCallback;
        totalDownloadFiles.push_back(std::move(d));
        totalFileSize += f->fileSize;
    }
    totalFileCounrt = int(totalDownloadFiles.size());
    // Raised last, when the records are ready, since the listener may open the CanDownLoad gate.
    if (Event_StartUpdate) Event_StartUpdate(TotalSizeText(totalFileSize));
}

void DownloadFilesManager::StopAllDownload() {
    for (const auto& d : totalDownloadFiles) {
        if (!d || d->state == DownloadState::Success) continue;
        if (d->state == DownloadState::Downloading) {
            d->www.reset();
            d->state = DownloadState::Cancel;
        }
        // Records are compared by pointer, so one already in the new list is not added again, but
        // two records with the same file name both stay.
        if (d->gameFile &&
            std::find(waitingUpdateFileList.begin(), waitingUpdateFileList.end(), d->gameFile) ==
                waitingUpdateFileList.end())
            waitingUpdateFileList.push_back(d->gameFile);
    }
    totalDownloadFiles.clear();
    downloadingFiles.clear();
    currentThread = 0;
}

void DownloadFilesManager::Update() {
    if (CanDownLoad) DoDownLoadFile();
}

void DownloadFilesManager::SendProgress(float value, const std::string& sizeText, const std::string& name) const {
    PostUi(kUpdateDataMsg, value, sizeText, name, currentDownloadsCount);
}

void DownloadFilesManager::DoDownLoadFile() {
    if (!startDownloading) return;
    // The flag is set in one update and acted on in the next. If the last file is stored in update
    // 10, update 11 finds nothing left and update 12 reports the end.
    if (allCompleted) {
        AllCompleted();
        return;
    }
    if (currentThread < maxThread) {
        allCompleted = true;
        for (const auto& d : totalDownloadFiles) {
            if (d->state == DownloadState::Waiting || d->state == DownloadState::Downloading) allCompleted = false;
            if (d->state == DownloadState::Waiting || d->state == DownloadState::Fail ||
                d->state == DownloadState::Cancel) {
                // A file already in flight is not listed twice.
                if (std::find(downloadingFiles.begin(), downloadingFiles.end(), d) == downloadingFiles.end()) {
                    // Started before it is listed: if the request throws, the record takes no slot
                    // and is not polled.
                    d->StartDownload();
                    downloadingFiles.push_back(d);
                    ++currentThread;
                    allCompleted = false;
                }
            }
            if (currentThread >= maxThread) break;
        }
    }
    const bool inMap = inMapStep && inMapStep();
    // What goes wrong while a file is handled is logged here and passed on to the frame's caller.
    try {
        // Runs from the newest entry to the oldest. The test comes before the decrement, so three
        // entries give 2, 1, 0 without wrapping below zero.
        for (size_t i = downloadingFiles.size(); i-- > 0;) {
            // This copy keeps the record, and the file that f refers to, alive after the erase
            // below and through callbacks that may stop the queue.
            std::shared_ptr<DownloadFile> d = downloadingFiles[i];
            const GameFileVersionConfig& f = *d->gameFile;
            if (inMap) SendProgress(0, "0/" + disposeFileSizeShow(f.fileSize), f.filename);
            if (!d->www) {
                engine::LogError("DownloadManager-->DoDownLoadFile()Update Url Is Null");
                engine::LogError("ReUpdate  Down File Time Url Error");
                if (GetResPathFailCallBack) GetResPathFailCallBack();
                continue;
            }
            if (inMap && !d->www->isDone() && f.fileSize > kRunningProgressMinBytes) {
                progress = d->www->progress();
                fileName = f.filename;
                // Half of a 2621440-byte file reads "1.25M/2.5M".
                SendProgress(progress,
                             disposeFileSizeShow(int64_t(f.fileSize * progress)) + "/" + disposeFileSizeShow(f.fileSize),
                             f.filename);
            }
            if (!d->www->isDone()) continue;
            if (auto fault = AnswerFault(*d->www, f)) {
                d->error = *fault;
                engine::LogWarning("DownloadManager-->DoDownLoadFile()Update Fail : " + f.filename + "\r\n" + d->url +
                                   "\r\n" + d->error);
                ++d->retryTime;
                // If the limit were 3, faults 1 to 3 would each send a new request and the fourth
                // would end the run for all files, not just this one.
                if (d->retryTime > maxRetryTime) {
                    d->DisPose();
                    engine::LogError("DownloadManager-->DoDownLoadFile()===>filename:" + f.filename + "downLoadFail");
                    startDownloading = false;
                    d->state = DownloadState::Fail;
                    if (CurDownLoadFailCallBack) {
                        engine::LogWarning("ReUpdate  Down File Time Has Error Not OutTime");
                        CurDownLoadFailCallBack("DownloadManager-->DoDownLoadFile()超过总次数Update Fail : " + f.filename +
                                                "\r\n" + d->url + "\r\n" + d->error);
                    }
                    return;
                }
                d->DisPose();
                // The record stays in its place in downloadingFiles, so a retry takes no further
                // slot.
                d->StartDownload();
                continue;
            }
            // Counts write attempts. A failed write within the limit keeps the finished request,
            // so the next update writes the same bytes again without fetching them. A refused name
            // ends the run at once, as no retry could change it.
            ++d->saveFailedTime;
            const auto target = LocalTarget(f);
            if (target && WriteFileToDisk(*target, d->www->bytes())) {
                ++currentDownloadsCount;
                if (inMap) SendProgress(1, disposeFileSizeShow(f.fileSize) + "/" + disposeFileSizeShow(f.fileSize), f.filename);
                d->state = DownloadState::Success;
                completedFileList.push_back(d->gameFile);
                d->DisPose();
            } else if (d->saveFailedTime > maxRetryTime || !target) {
                engine::LogError("存入本地失败===>filename:" + f.filename + "downLoadFail");
                d->state = DownloadState::SaveFail;
                startDownloading = false;
                d->DisPose();
                if (CurWriteFailCallBack) {
                    engine::LogWarning("ReUpdate  Down File Time WriteFile Error");
                    CurWriteFailCallBack("存入本地失败," + localAssetsPath + f.filename);
                }
                return;
            }
            if (d->state == DownloadState::Success) {
                downloadingFiles.erase(downloadingFiles.begin() + std::ptrdiff_t(i));
                // Frees the slot for the next waiting file.
                currentThread = int(downloadingFiles.size());
                // Written as soon as the file is stored, so an interrupted run keeps a record of
                // what it finished. A line reads name, digest, size, priority, such as
                // "/a.ab,<md5>,2048,3".
                if (!FileApp::AppendTextToFile(localAssetsPath + LocalVersionFileName,
                                               fmt::format("{},{},{},{}\n", f.filename, f.md5text, f.fileSize, f.priority))) {
                    // A file missing from the resource list is fetched again at every start: the
                    // update stops as for a file that cannot be stored.
                    engine::LogError("存入本地失败===>filename:" + LocalVersionFileName + "downLoadFail");
                    // Takes back the Success set above, so the record no longer counts as
                    // finished.
                    d->state = DownloadState::SaveFail;
                    startDownloading = false;
                    if (CurWriteFailCallBack) CurWriteFailCallBack("存入本地失败," + localAssetsPath + LocalVersionFileName);
                    return;
                }
                ++downLoadedFileCount;
                if (CurDownLoadSuccessCallBack) CurDownLoadSuccessCallBack(f);
                SectionUpdateManager::allLoadedResource[f.Key()] = f;
                // The erase and the callback may have changed the list, so the loop ends here.
                // Other finished requests wait for the next update, which means at most one file
                // is stored per update.
                break;
            }
        }
    } catch (const std::exception& e) {
        engine::LogWarning(std::string("DownloadManager-->DoDownLoadFile()==>ex:") + e.what());
        throw;
    }
}

void DownloadFilesManager::AllCompleted() {
    // Cleared before the completion event, which comes last, so a listener can start a new batch
    // without having it undone here.
    startDownloading = false;
    waitingUpdateFileList.clear();
    for (const auto& d : totalDownloadFiles)
        if (d->state != DownloadState::Success) waitingUpdateFileList.push_back(d->gameFile);
    // An empty batch also ends as a success, since no record is left unfinished.
    Completed(waitingUpdateFileList.empty());
}

void DownloadFilesManager::Completed(bool allOk) {
    if (Event_AllComplete) Event_AllComplete(allOk);
}

void DownloadFilesManager::StopDownLoad() {
    for (const auto& d : totalDownloadFiles) {
        if (!d) continue;
        if (d->state == DownloadState::Downloading && d->www) {
            // Whoever still shares the record sees it cancelled and without a request; the timeout
            // routine of the background download ends on that.
            d->www.reset();
            d->state = DownloadState::Cancel;
        }
    }
    completedFileList.clear();
    // Unlike StopAllDownload, this does not keep the unfinished files: to go on, the caller has to
    // pass them to StartDownload again. CanDownLoad stays as it was; the cleared startDownloading
    // is what halts Update.
    waitingUpdateFileList.clear();
    startDownloading = false;
    allCompleted = false;
    totalDownloadFiles.clear();
    downloadingFiles.clear();
    totalFileSize = 0;
    totalFileCounrt = 0;
    currentThread = 0;
    downLoadedFileCount = 0;
}

bool DownloadFilesManager::WriteFileToDisk(const std::string& path, const std::vector<uint8_t>& bytes) {
    return FileApp::WriteFileToDisk(path, bytes);
}
