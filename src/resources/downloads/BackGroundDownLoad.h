#pragma once
// The background download of the sectioned packages: one download queue over the files the
// section update hands over, paused and resumed by the player and by urgent requests, a
// requested file moved to the front, files fetched by the single-file downloader recorded,
// and each finished file and the end of a run reported to the caller.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Routine.h"
#include "resources/downloads/DownloadFilesManager.h"
#include "resources/downloads/GameFileVersionConfig.h"

namespace engine {
class GameObject;
}

class BackGroundDownLoad : public engine::Behaviour {
public:
    BackGroundDownLoad();
    ~BackGroundDownLoad() override;
    static BackGroundDownLoad* Instance();
    // The writable data folder's bundle folder, with a trailing "/".
    static std::string LocalAssetsPath();
    static std::string StreamingAssetsPath();
    static inline const std::string LocalVersionFileName = "rr.dat";

    void SetAllCompleteCallBack(std::function<void(bool)> cb) { allComplete_ = std::move(cb); }
    void SetLoadFileSuccessCallBack(std::function<void(const GameFileVersionConfig&)> cb) { fileDone_ = std::move(cb); }
    // Keeps the caller's list: a finished file is taken out of it.
    void SetDownLoadConfig(std::vector<GameFileVersionConfig>* list, std::string svrPath);
    void StartDownload();
    // The owner of that list goes away: a run over it stops and its list and callbacks are let
    // go (a later start binds anew). Another owner's list is left alone.
    void Detach(const std::vector<GameFileVersionConfig>* list);
    void StopDownLoad();
    void DownLoadPaused();
    bool UpdateCompleted() const;
    void RefreshDownloadQueue(const std::string& name);
    // A file the single-file downloader wrote (path without the leading "/"): the first waiting
    // entry of that name is recorded as present, appended to the local list and handled as a
    // finished file. A path that matches no entry changes nothing.
    static void RemoveQueueResourceByPath(const std::string& path);
    // The entries RemoveQueueResourceByPath looks in: the list of the section update's package
    // that served last while it still has entries, else the current package's (null when none).
    std::vector<GameFileVersionConfig>* NeedDownloadList();
    // The main screen's download button: asks before it pauses or goes on.
    void ShowDownLoadResOps(engine::GameObject* go);
    // What the main screen binds its download indicator's click to: the downloader's dialog
    // above, or a logged warning when there is no downloader.
    static void OnDownloadButtonClick(engine::GameObject* go);
    static engine::Routine CheckFileDownloadingProgress(std::shared_ptr<DownloadFilesManager::DownloadFile> item);

    bool IsDownLoading() const { return isDownLoading_; }
    bool IsPaused() const { return paused_; }
    bool paused() const { return paused_; }
    // Files reported finished while nobody listened.
    const std::vector<GameFileVersionConfig>& UnProcessedFiles() const { return unProcessed_; }
    DownloadFilesManager* Queue() const { return downloadManager_.get(); }

    // The scene object the Java side addresses the background download's messages to: the
    // start of a run lets the queue download; a failed download or write changes nothing.
    static constexpr const char* kJavaReceiver = "BackGroundDownLoad";

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void DownLoadAndWriteSuccessCallBack(const GameFileVersionConfig& file);
    void ProcessDownLoadedFileData(const GameFileVersionConfig& file);
    void AllCompleted(bool allOk);

    std::vector<GameFileVersionConfig>* list_ = nullptr;
    std::string svrPath_;
    std::function<void(bool)> allComplete_;
    std::function<void(const GameFileVersionConfig&)> fileDone_;
    std::unique_ptr<DownloadFilesManager> downloadManager_;
    std::vector<GameFileVersionConfig> unProcessed_;
    // The package whose list serves as the looked-up list; found again by priority each time,
    // so a package the section update dropped is never touched.
    std::optional<int> needDownloadPackage_;
    bool isDownLoading_ = false;
    bool paused_ = false;
};
