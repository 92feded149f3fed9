#pragma once
// The older updater (partial): the server's version number and resource list, and the files
// of that list that are not local, queued on the download queue. Its resource server is the
// setting "AssetIp".
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Routine.h"
#include "resources/downloads/GameFileVersionConfig.h"

class UpManager : public engine::Behaviour {
public:
    static constexpr const char* RemoteFileListName = "rr.corvpak";
    static constexpr const char* LocalFileListName = "rr.dat";
    static constexpr const char* VersionNumberFileName = "version.txt";
    static constexpr const char* kAssetIpKey = "AssetIp";

    UpManager();
    ~UpManager() override;
    static UpManager* Instance();

    // The writable data folder's bundle folder, with a trailing "/".
    static std::string LocalAssetsPath();
    std::string assetIp;
    std::string LocalVersion = "100";
    std::string RemoteVersion;
    std::vector<GameFileVersionConfig> LocalFileList;
    std::vector<GameFileVersionConfig> RemoteFileList;
    // Files queued by the last list routine.
    int queued = 0;

    std::string ResPath() const;
    std::string VerRandom() const;
    void StartUpdate();
    // Each starts its check's routine on this object.
    void DoCheckVerFile();
    void DoCheckFileList();
    engine::Routine _LoadRemoteVerFile();
    engine::Routine _LoadRemoteFileList();
    static std::vector<GameFileVersionConfig> ConvertToVerConfg(const std::string& text, int useLocal);
    // The local list (a header-only one is written first when there is none).
    std::vector<GameFileVersionConfig> LoadLocalFileList();
    // Does nothing: kept for the script layer.
    void StartDownLoad();
    void LoadLocalVerFile();

    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine LoadRemoteVerFileSteps();
    engine::Routine LoadRemoteFileListSteps();
};
