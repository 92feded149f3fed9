#pragma once
// The resource download queue of the update and of the background download: one file in
// flight at a time, a failed request retried three times, every answer checked against its
// list digest before it is stored, each stored file appended to the local list "rr.dat".
// A plain object: the owner calls Update from its own per-frame work. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class GameFileVersionConfig;
namespace engine {
class WebRequest;
}

class DownloadFilesManager {
public:
    enum class DownloadState : int32_t { Waiting = 0, Downloading = 1, Success = 2, Fail = 3, Cancel = 4, SaveFail = 5 };

    // One file of a batch.
    class DownloadFile {
    public:
        std::shared_ptr<GameFileVersionConfig> gameFile;
        int retryTime = 0;
        int saveFailedTime = 0;
        std::string url;
        DownloadState state = DownloadState::Waiting;
        std::string error;
        std::shared_ptr<engine::WebRequest> www;
        float progress = 0;
        std::function<void(DownloadFile&)> CheckDownLoadProgressCallback;

        // From the package folder when the entry is a package file, else from the server path.
        void StartDownload();
        void DisPose();
    };

    DownloadFilesManager() = default;

    bool startDownloading = false;
    bool allCompleted = false;
    int maxThread = 1;
    int currentThread = 0;
    int maxRetryTime = 3;
    static inline const std::string LocalVersionFileName = "rr.dat";
    std::vector<std::shared_ptr<DownloadFile>> downloadingFiles;
    std::vector<std::shared_ptr<DownloadFile>> totalDownloadFiles;
    std::vector<std::shared_ptr<GameFileVersionConfig>> waitingUpdateFileList;
    int64_t totalFileSize = 0;
    int totalFileCounrt = 0;
    int downLoadedFileCount = 0;
    bool CanDownLoad = false;
    std::vector<std::shared_ptr<GameFileVersionConfig>> completedFileList;
    int currentDownloadsCount = 1;
    float progress = 0;
    std::string fileName;

    // Both end in "/assetbundles_android/".
    static inline std::string localAssetsPath;
    static inline std::string streamAssetsPath;
    static inline std::string serverPath;
    static void InitState(const std::string& umLocalAssetsPath, const std::string& umStreamAssetsPath);

    std::function<void(const std::string&)> Event_StartUpdate;
    std::function<void(bool)> Event_AllComplete;
    std::function<void()> GetResPathFailCallBack;
    std::function<void(const GameFileVersionConfig&)> CurDownLoadSuccessCallBack;
    std::function<void(const std::string&)> CurDownLoadFailCallBack;
    std::function<void(const std::string&)> CurWriteFailCallBack;
    std::function<void(DownloadFile&)> CheckDownLoadProgressCallback;
    // True while the game is in its map step (progress messages are sent only then).
    std::function<bool()> inMapStep;

    void StartDownload(std::vector<std::shared_ptr<GameFileVersionConfig>> list, const std::string& umServerPath);
    void Update();
    void StopDownLoad();
    void StopAllDownload();
    void AllCompleted();
    void Completed(bool allOk);
    // The whole file through a temporary name; false (logged) on any error.
    static bool WriteFileToDisk(const std::string& path, const std::vector<uint8_t>& bytes);

    // Why a finished request does not give the file: a transfer error, an answer that is no
    // 2xx, or bytes whose digest differs from the list's. Nothing when the answer is good.
    static std::optional<std::string> AnswerFault(const engine::WebRequest& www, const GameFileVersionConfig& file);
    // The file's place below the writable bundle folder; nothing (logged) for a name that
    // would leave it.
    static std::optional<std::string> LocalTarget(const GameFileVersionConfig& file);
    // The name as it goes into an address: every blank as "%20".
    static std::string UrlName(const std::string& name);

    // One file's size: kilobytes with one decimal ("1.5KB"), above 500 KB megabytes with
    // three ("1.25M"); shortest form, no trailing zeros.
    static std::string disposeFileSizeShow(int64_t fileSize);
    // A batch's total in megabytes with two decimals ("12.50"), as the confirm dialog shows it.
    static std::string TotalSizeText(int64_t totalFileSize);

private:
    void DoDownLoadFile();
    void SendProgress(float value, const std::string& sizeText, const std::string& name) const;
};
