#pragma once
// The small download queue: config table files (each one's bytes go straight to its
// completion action) and, on the older update path, resource files written into the data
// folder and listed in "rr.dat". At most five requests at once, three retries per file. It is
// the client's config fetcher.
#include <memory>
#include <string>
#include <vector>

#include "config/DownLoadFile.h"
#include "engine/object/Behaviour.h"
#include "hotfix/Hook.h"

// One file of a resource list, as the older updater names it.
struct ResInfo {
    std::string filename;
    std::string md5text;
    int fileSize = 0;
};

// The languages and the folders of their UI, database and resources.
struct MutiLanguageConfig {
    std::vector<std::string> _LanguageNames;
    std::string _UIPath;
    std::string _DataBasePath;
    std::vector<std::string> _ResPath;
    std::vector<std::string> _SpecialDir;
};

class DLManager : public engine::Behaviour, public config::IConfigFetcher {
public:
    static constexpr int CountMax = 5;
    static constexpr int ReTryMax = 3;

    DLManager();
    ~DLManager() override;
    static DLManager* Instance();
    static std::string LocalAssetsPath();

    std::vector<std::shared_ptr<DownLoadFile>> DownLoadList;
    bool isStart = false;
    int QueueCount = 0;
    int successNum = 0;
    int needSize = 0;
    int downloadSize = 0;

    void Add(std::shared_ptr<DownLoadFile> file) override;
    void StartDownLoad() override;
    void StopDownLoad() override;
    std::vector<std::shared_ptr<DownLoadFile>> Failed() const override;
    int Count() const {
        CORV_HOTFIX_HOOK(int, "__DLManager__Count_Int32__Delegate", this);
        return static_cast<int>(DownLoadList.size());
    }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Finish(DownLoadFile& f, DownloadState state);
    std::vector<std::shared_ptr<DownLoadFile>> failed_;
};
