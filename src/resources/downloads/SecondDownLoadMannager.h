#pragma once
// On-demand downloads of single bundle files the game needs now: at most three at a time,
// written into the data folder, recorded as present, then their actions run. In the role
// step the enter button waits until every bundle requested there has arrived.
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/object/Behaviour.h"
#include "hotfix/Hook.h"

namespace engine {
class WebRequest;
}

enum class SecondDownDownloadState : int { Waiting = 0, Downloading = 1, Success = 2, Fail = 3 };

class SecondDownLoadFileData {
public:
    SecondDownLoadFileData(std::string path, std::string url, std::string savePath, std::function<void()> action);
    std::shared_ptr<engine::WebRequest> www;
    std::string path;
    std::string url;
    std::string savePath;
    SecondDownDownloadState state = SecondDownDownloadState::Waiting;
    std::function<void()> action;
    // Runs when the file fails for good, so no requester waits for ever.
    std::function<void()> failAction;
    int retryTime = 0;

    void StartDownload();
    void DisPose();
};

class SecondDownLoadMannager : public engine::Behaviour {
public:
    static constexpr int CountMax = 3;
    static constexpr int maxRetryTime = 3;

    SecondDownLoadMannager();
    ~SecondDownLoadMannager() override;
    static SecondDownLoadMannager* Instance();

    std::vector<std::shared_ptr<SecondDownLoadFileData>> SecondDownLoadList;
    std::unordered_map<std::string, std::shared_ptr<SecondDownLoadFileData>> loadingFileDic;
    int QueueCount = 0;
    bool isStart = false;
    std::vector<std::string> needWaitDownLoadRes;

    void addDileData(std::shared_ptr<SecondDownLoadFileData> fileData);
    void downloadFailureNeedToDo(const std::string& path);
    void downloadFailureNeedToDo(const std::string& titleName, const std::string& desc, const std::string& btn_ok,
                                 const std::string& btn_cancel, bool isNeedOneButton, const std::string& path);
    static void Reload();
    static void Skip() { CORV_HOTFIX_HOOK(void, "__SecondDownLoadMannager__Skip_Void__Delegate", nullptr); }
    static void QuitGame();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void End(size_t index);
};
