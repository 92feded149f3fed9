#pragma once
// One queued fetch of a config table file, and the fetcher the table manager queues on. The
// download manager of the hot-update layer takes this role in the full client; ConfigFileFetcher
// below serves file:/// addresses itself so that config loading works on its own.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>
#include "hotfix/Hook.h"

class DownLoadFile;
class GameFileVersionConfig;
namespace engine {
class WebRequest;
}
using OnConfigLoadComplate = std::function<void(std::span<const uint8_t> data, DownLoadFile& file)>;

enum class DownloadState : int32_t { Waiting = 0, Downloading = 1, Success = 2, Fail = 3 };

class DownLoadFile {
public:
    DownLoadFile() = default;
    // A resource-list file (the download queue's other kind of entry).
    explicit DownLoadFile(std::shared_ptr<GameFileVersionConfig> file) : gameFile(std::move(file)) {}

    std::shared_ptr<GameFileVersionConfig> gameFile;
    int retryTime = 0;
    int saveFailedTime = 0;  // write attempts so far
    DownloadState state = DownloadState::Waiting;
    std::string error;  // the last request error
    std::shared_ptr<engine::WebRequest> www;
    // Defined by the download queue (resources/downloads): starts the request for url (a
    // resource-list file from the update queue's last server path, url then holding the whole
    // address); DisPose drops it.
    void StartDownload();
    void DisPose();

    bool isConfig = false;
    std::string url;
    std::string configName;  // lower-case relative table path, for log lines
    OnConfigLoadComplate doAction;
    bool LoadLocal = false;
    // A config table at a file:/// address inside the data or package folder is read by the
    // queue itself (no web request): its bytes until the queue hands them over, nothing when
    // the read failed.
    bool readLocally = false;
    std::optional<std::vector<uint8_t>> localBytes;

    // Kept by the fetcher.
    int failures = 0;
    bool failed = false;
    bool done = false;
};

namespace config {

// The local path of a file:/// address when it lies inside the data or package folder
// (nothing for any other address, or one that names "..").
std::optional<std::filesystem::path> LocalConfigPath(const std::string& url);

// Where the table manager queues its files.
class IConfigFetcher {
public:
    virtual ~IConfigFetcher() = default;
    // Appends unless the same object is already listed.
    virtual void Add(std::shared_ptr<DownLoadFile> file) = 0;
    virtual void StartDownLoad() = 0;
    // Stops and empties the list.
    virtual void StopDownLoad() = 0;
    // Files given up on after their retries.
    virtual std::vector<std::shared_ptr<DownLoadFile>> Failed() const = 0;
};

// Reads file:/// addresses (confined to the data and package folders) in list order, at most
// kParallel a frame; a read that fails is retried, and after kMaxFailures it is given up with
// the logged error "下载配置表失败：" + url.
class ConfigFileFetcher : public IConfigFetcher {
public:
    static constexpr int kParallel = 5;
    static constexpr int kMaxFailures = 3;

    void Add(std::shared_ptr<DownLoadFile> file) override;
    void StartDownLoad() override;
    void StopDownLoad() override;
    std::vector<std::shared_ptr<DownLoadFile>> Failed() const override;
    // One frame of work; calls doAction of each file read, on the caller's thread.
    void Update();
    bool started() const {
        CORV_HOTFIX_HOOK(bool, "__ConfigFileFetcher__started_Boolean__Delegate", this);
        return started_;
    }
    size_t pending() const;

private:
    std::vector<std::shared_ptr<DownLoadFile>> list_;
    bool started_ = false;
};

}  // namespace config
