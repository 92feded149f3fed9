#pragma once
// The background downloader of the sectioned packages (partial: the queue the priority walk
// hands over, pause and resume, the per-file and all-complete callbacks, recording a file that
// the second download fetched, and the per-file time-out check).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Routine.h"
#include "resources/downloads/GameFileVersionConfig.h"

namespace engine {
class WebRequest;
}

namespace DownloadFilesManager {
// One file of the background downloader.
class DownloadFile {
public:
    GameFileVersionConfig gameFile;
    int retryTime = 0;
    int saveFailedTime = 0;
    std::string url;
    int state = 0;
    std::string error;
    std::shared_ptr<engine::WebRequest> www;
    float progress = 0;
    std::function<void(DownloadFile&)> CheckDownLoadProgressCallback;
    void StartDownload();
};
}  // namespace DownloadFilesManager

class BackGroundDownLoad : public engine::Behaviour {
public:
    BackGroundDownLoad();
    ~BackGroundDownLoad() override;
    static BackGroundDownLoad* Instance();
    // The writable data folder's bundle folder, with a trailing "/".
    static std::string LocalAssetsPath();

    void SetAllCompleteCallBack(std::function<void(bool)> cb) { allComplete_ = std::move(cb); }
    void SetLoadFileSuccessCallBack(std::function<void(const GameFileVersionConfig&)> cb) { fileDone_ = std::move(cb); }
    void SetDownLoadConfig(std::vector<GameFileVersionConfig>* list, std::string svrPath);
    void StartDownload();
    void DownLoadPaused();
    bool UpdateCompleted() const;
    void RefreshDownloadQueue(const std::string& name);
    // A file the second download wrote: recorded as present and appended to the local list.
    static void RemoveQueueResourceByPath(const std::string& path);
    static engine::Routine CheckFileDownloadingProgress(std::shared_ptr<DownloadFilesManager::DownloadFile> item);

    bool paused() const { return paused_; }
    void Awake() override;
    void OnDestroy() override;

private:
    std::vector<GameFileVersionConfig>* list_ = nullptr;
    std::string svrPath_;
    std::function<void(bool)> allComplete_;
    std::function<void(const GameFileVersionConfig&)> fileDone_;
    bool paused_ = true;
};
