#include "resources/downloads/UpManager.h"

#include "hotfix/Hook.h"

#include <algorithm>
#include <memory>

#include <fmt/format.h>

#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/Random.h"
#include "engine/io/Files.h"
#include "engine/io/Settings.h"
#include "engine/object/TypeRegistry.h"
#include "engine/web/WebRequest.h"
#include "resources/bundles/AssetbundlePath.h"
#include "resources/downloads/DLManager.h"
#include "resources/downloads/FileApp.h"

CORV_TYPE(UpManager, engine::Behaviour);

namespace {
UpManager* gInstance = nullptr;
}

UpManager::UpManager() = default;
UpManager::~UpManager() {
    if (gInstance == this) gInstance = nullptr;
}
UpManager* UpManager::Instance() { return gInstance; }

void UpManager::Awake() {
    if (!gInstance) gInstance = this;
    // No built-in address: the resource server is a setting.
    assetIp = engine::Settings::GetString(kAssetIpKey, "");
}
void UpManager::OnDestroy() {
    if (gInstance == this) gInstance = nullptr;
}

std::string UpManager::LocalAssetsPath() {
    return engine::paths::DataFolder().generic_string() + AssetBundles::AssetbundlePath::AssetBundleDir();
}

std::string UpManager::ResPath() const { return "http://" + assetIp + AssetBundles::AssetbundlePath::AssetBundleDir(); }

std::string UpManager::VerRandom() const { return fmt::format("?{}_{}", LocalVersion, engine::Random::Range(1, 1000)); }

void UpManager::StartUpdate() {
    CORV_HOTFIX_HOOK(void, "__UpManager__StartUpdate_Void__Delegate", this);
    DoCheckVerFile();
    DoCheckFileList();
}

void UpManager::DoCheckVerFile() {
    CORV_HOTFIX_HOOK(void, "__UpManager__DoCheckVerFile_Void__Delegate", this);
    StartCoroutine(_LoadRemoteVerFile());
}

void UpManager::DoCheckFileList() {
    CORV_HOTFIX_HOOK(void, "__UpManager__DoCheckFileList_Void__Delegate", this);
    StartCoroutine(_LoadRemoteFileList());
}

std::vector<GameFileVersionConfig> UpManager::ConvertToVerConfg(const std::string& text, int useLocal) {
    return resources::ParseFileList(text, useLocal);
}

void UpManager::LoadLocalFileList() {
    CORV_HOTFIX_HOOK(void, "__UpManager__LoadLocalFileList_Void__Delegate", this);
    const std::string path = LocalAssetsPath() + LocalFileListName;
    if (!engine::files::Exists(path)) FileApp::AppendTextToFile(path, resources::kVerHead);
    auto text = engine::files::ReadAllText(path);
    LocalFileList = ConvertToVerConfg(text ? *text : std::string(), 1);
}

void UpManager::LoadLocalVerFile() {
    CORV_HOTFIX_HOOK(void, "__UpManager__LoadLocalVerFile_Void__Delegate", this);
    const std::string path = LocalAssetsPath() + VersionNumberFileName;
    if (!engine::files::Exists(path)) {
        const std::string& v = RemoteVersion.empty() ? LocalVersion : RemoteVersion;
        FileApp::WriteFileToDisk(path, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(v.data()), v.size()));
    }
    if (auto text = engine::files::ReadAllText(path)) LocalVersion = *text;
}

engine::Routine UpManager::_LoadRemoteVerFile() {
    auto req = engine::WebRequest::Get(ResPath() + VersionNumberFileName + VerRandom());
    req->Send();
    co_await req;
    RemoteVersion = req->text();
    req->Dispose();
    LoadLocalVerFile();
}

engine::Routine UpManager::_LoadRemoteFileList() {
    auto req = engine::WebRequest::Get(ResPath() + RemoteFileListName + VerRandom());
    req->Send();
    co_await req;
    // Only a 2xx answer is a list; an error page is not.
    if (!req->error().empty() || req->responseCode() < 200 || req->responseCode() >= 300) {
        engine::LogError("resource list not loaded: " + req->error());
        co_return;
    }
    RemoteFileList = ConvertToVerConfg(req->text(), 0);
    req->Dispose();
    LoadLocalFileList();
    queued = 0;
    DLManager* dl = DLManager::Instance();
    if (!dl) {
        engine::LogError("resource list: no download queue");
        co_return;
    }
    for (const GameFileVersionConfig& remote : RemoteFileList) {
        // Local when a local line has the same name and the same MD5.
        bool local = std::any_of(LocalFileList.begin(), LocalFileList.end(), [&](const GameFileVersionConfig& l) {
            return l.filename == remote.filename && l.md5text == remote.md5text;
        });
        if (local) continue;
        auto file = std::make_shared<DownLoadFile>(std::make_shared<GameFileVersionConfig>(remote));
        file->url = ResPath();
        dl->Add(file);
        ++queued;
    }
    if (queued > 0) dl->StartDownLoad();
}
