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

namespace {
// Only the scripts start the old version and file-list check, on the update scene's manager.
void ScriptStartUpdate() {
    if (UpManager* m = UpManager::Instance()) m->StartUpdate();
    else engine::LogWarning("UpManager.StartUpdate: no update manager");
}
}  // namespace

CORV_TYPE(UpManager, engine::Behaviour, engine::StaticMethod("StartUpdate", &ScriptStartUpdate));

namespace {
UpManager* gInstance = nullptr;
}

UpManager::UpManager() = default;
UpManager::~UpManager() {
    if (gInstance == this) gInstance = nullptr;
}
UpManager* UpManager::Instance() {
    CORV_HOTFIX_HOOK(UpManager*, "__UpManager__get_Instance_UpManager__Delegate", nullptr);
    return gInstance;
}

void UpManager::Awake() {
    CORV_HOTFIX_HOOK(void, "__UpManager__Awake_Void__Delegate", this);
    gInstance = this;  // the newest checker is the live one
    // No built-in address: the resource server is a setting.
    assetIp = engine::Settings::GetString(kAssetIpKey, "");
}
void UpManager::OnDestroy() {
    CORV_HOTFIX_HOOK(void, "__UpManager__OnDestroy_Void__Delegate", this);
    if (gInstance == this) gInstance = nullptr;
}

std::string UpManager::LocalAssetsPath() {
    CORV_HOTFIX_HOOK(std::string, "__UpManager__get_LocalAssetsPath_String__Delegate", nullptr);
    return engine::paths::DataFolder().generic_string() + AssetBundles::AssetbundlePath::AssetBundleDir();
}

std::string UpManager::ResPath() const {
    CORV_HOTFIX_HOOK(std::string, "__UpManager__get_ResPath_String__Delegate", this);
    return "http://" + assetIp + AssetBundles::AssetbundlePath::AssetBundleDir();
}

std::string UpManager::VerRandom() const {
    CORV_HOTFIX_HOOK(std::string, "__UpManager__get_VerRandom_String__Delegate", this);
    return fmt::format("?{}_{}", LocalVersion, engine::Random::Range(1, 1000));
}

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
    CORV_HOTFIX_HOOK(std::vector<GameFileVersionConfig>, "__UpManager__ConvertToVerConfg_String_Int32_List__Delegate",
                     nullptr, text, useLocal);
    // The header goes wherever it stands; a text of five pieces or fewer holds no entry.
    std::string body = text;
    for (size_t at = body.find(resources::kVerHead); at != std::string::npos; at = body.find(resources::kVerHead, at))
        body.erase(at, resources::kVerHead.size());
    size_t pieces = 0;
    bool inPiece = false;
    for (char c : body) {
        const bool sep = c == ',' || c == '\n' || c == '\r';
        if (!sep && !inPiece) ++pieces;
        inPiece = !sep;
    }
    if (pieces <= 5) return {};
    return resources::ParseFileList(body, useLocal);
}

std::vector<GameFileVersionConfig> UpManager::LoadLocalFileList() {
    CORV_HOTFIX_HOOK(std::vector<GameFileVersionConfig>, "__UpManager__LoadLocalFileList_List__Delegate", this);
    const std::string path = LocalAssetsPath() + LocalFileListName;
    if (!engine::files::Exists(path)) FileApp::AppendTextToFile(path, resources::kVerHead);
    // Read with its line breaks: joined lines would run one entry into the next.
    return ConvertToVerConfg(FileApp::ReadLocalFileString(path), 1);
}

void UpManager::StartDownLoad() {
    CORV_HOTFIX_HOOK(void, "__UpManager__StartDownLoad_Void__Delegate", this);
    // Nothing of its own: the list check starts the download queue itself.
}

void UpManager::LoadLocalVerFile() {
    CORV_HOTFIX_HOOK(void, "__UpManager__LoadLocalVerFile_Void__Delegate", this);
    const std::string path = LocalAssetsPath() + VersionNumberFileName;
    if (!engine::files::Exists(path)) {
        const std::string& v = RemoteVersion.empty() ? LocalVersion : RemoteVersion;
        FileApp::WriteFileToDisk(path, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(v.data()), v.size()));
    }
    // Line breaks dropped: the text goes into every request's query.
    LocalVersion = FileApp::ReadLocalFile(path);
}

engine::Routine UpManager::_LoadRemoteVerFile() {
    CORV_HOTFIX_HOOK(engine::Routine, "__UpManager___LoadRemoteVerFile_IEnumerator__Delegate", this);
    return LoadRemoteVerFileSteps();
}

engine::Routine UpManager::_LoadRemoteFileList() {
    CORV_HOTFIX_HOOK(engine::Routine, "__UpManager___LoadRemoteFileList_IEnumerator__Delegate", this);
    return LoadRemoteFileListSteps();
}

engine::Routine UpManager::LoadRemoteVerFileSteps() {
    auto req = engine::WebRequest::Get(ResPath() + VersionNumberFileName + VerRandom());
    req->Send();
    co_await req;
    RemoteVersion = req->text();
    req->Dispose();
    LoadLocalVerFile();
}

engine::Routine UpManager::LoadRemoteFileListSteps() {
    queued = 0;  // from the start: a failed request leaves no count of an earlier check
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
    LocalFileList = LoadLocalFileList();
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
