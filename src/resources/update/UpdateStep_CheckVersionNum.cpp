/*
 * Finds out whether the device's resources are behind the server and whether a newer installed
 * package must reseed the writable folder first. The routines form a chain: server number, local
 * number, release marker, then reset and seed, after which the chain starts again so that the new
 * files are judged by the same path. State passes through the two version members and small text
 * files in LocalAssetsPath. Each web request is followed by a Live() check, and a fault ends the
 * chain, leaving the restart to a dialog button or ReUpdate. The normal way out is a skip to
 * CompareAndLoadFiles.
 */
#include "resources/update/UpdateStep_CheckVersionNum.h"

#include <cctype>
#include <charconv>
#include <optional>
#include <string>

#include "engine/Log.h"
#include "engine/io/Files.h"
#include "engine/asset/TextAsset.h"
#include "engine/bundle/AssetBundle.h"
#include "engine/io/Device.h"
#include "engine/web/WebRequest.h"
#include "resources/ResourceHooks.h"
#include "resources/update/UpdateManager.h"

std::optional<int> UpdateStep_CheckVersionNum::ParseVersionText(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    // from_chars takes a minus but no plus, so "+12" has to lose its sign here to read as 12.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty()) return std::nullopt;
    int v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole text must be used up: "12a" and "1.2" stop early and give none, and "3000000000"
    // gives none because it does not fit an int.
    if (ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
    return v;
}

std::optional<int> UpdateStep_CheckVersionNum::ServerVersion(std::string_view text) {
    auto v = ParseVersionText(text);
    // The quote is cut to 64 characters, since the answer may be a whole page instead of a number.
    if (!v) engine::LogError("UpdateStep_CheckVersionNum: server version.txt is no number: \"" +
                             std::string(text.substr(0, 64)) + "\"");
    return v;
}

int UpdateStep_CheckVersionNum::LocalVersion(std::string_view text) {
    auto v = ParseVersionText(text);
    if (!v) {
        engine::LogWarning("UpdateStep_CheckVersionNum: local version text is no number: \"" +
                           std::string(text.substr(0, 64)) + "\"; read as 0");
        return 0;
    }
    return *v;
}

bool UpdateStep_CheckVersionNum::DeleteFolder(const std::filesystem::path& dir, std::string* error) {
    if (!engine::files::DirectoryExists(dir)) return true;
    std::string fault;
    std::error_code ec;
    // The error_code forms keep the walk from throwing. A failed open or step sets ec, which ends
    // the loop and is picked up as the cause further down.
    for (auto it = std::filesystem::recursive_directory_iterator(dir, ec), end = decltype(it){}; !ec && it != end;
         it.increment(ec)) {
        std::error_code fec;
        // Folders stay, and an entry whose type cannot be read is passed over without counting as
        // a failure.
        if (it->is_directory(fec) || fec) continue;
        // remove also gives false without an error code when the file is already gone; that counts
        // as a fault too and is reported as "not removed".
        if (!std::filesystem::remove(it->path(), fec) || fec) {
            fault = it->path().string() + ": " + (fec ? fec.message() : std::string("not removed"));
            break;
        }
    }
    // A file that would not go is the more exact cause, so the walk's own error is used just when
    // no file fault was found.
    if (fault.empty() && ec) fault = ec.message();
    if (fault.empty()) return true;
    ShowConfirmKeys("YC", "SCJZYYC", "CS",
                    [] {
                        engine::LogWarning("ReUpdate  Delete CheckVersion File  Error");
                        if (UpdateManager* um = UpdateManager::Instance()) um->ReUpdate(true);
                    },
                    "UpdateStep_CheckVersionNum-->CheckVersionNumber()==>str_erLog:删除旧资源异常==>deleteDirectory:" +
                        dir.string() + "==>ex:" + fault);
    if (error) *error = fault;
    return false;
}

// ---- The step's routines ----

namespace {

// The bytes of the bundle's main text, taken before the bundle goes together with everything
// loaded from it; none when the bundle or its text is missing.
std::optional<std::string> MainText(engine::WebRequest& www) {
    // The text is copied out before the unload because view() points into the asset, which
    // Unload(true) takes away.
    auto bundle = www.assetBundle();
    if (!bundle) return std::nullopt;
    std::optional<std::string> bytes;
    if (auto text = std::dynamic_pointer_cast<engine::TextAsset>(bundle->mainAsset())) bytes.emplace(text->view());
    bundle->Unload(true);
    return bytes;
}

// Serves as the button action of the local-file dialogs, and is called once directly, without a
// dialog, when the packaged list cannot be read.
void ReUpdateWith(const char* log) {
    engine::LogWarning(log);
    if (UpdateManager* um = UpdateManager::Instance()) um->ReUpdate(true);
}

}  // namespace

void UpdateStep_CheckVersionNum::Operation(const std::string& gameConfigPath, const std::string& ip) {
    // The base call has to come first: it stores the address and config path that the routines
    // started by DoInitState use.
    UpdateStep_Base::Operation(gameConfigPath, ip);
    DoInitState();
}

void UpdateStep_CheckVersionNum::DoInitState() {
    engine::LogInfo("DoInitState ready.");
    if (auto& set = resources::links().setGameData) set("fromUpdate", "True");
    engine::Device::SetScreenSleepTimeout(engine::SleepTimeout::NeverSleep);
    if (StepInfor.Krell) StepInfor.Krell->StartCoroutine(InitVersionNumber());
}

engine::Routine UpdateStep_CheckVersionNum::InitVersionNumber() {
    const std::string url = ServerPath() + StepInfor.VersionNumberFileName;
    auto www = engine::WebRequest::Get(url)->Send();
    co_await www;
    if (!Live()) co_return;
    auto fault = RequestFault(*www);
    std::optional<int> server;
    if (!fault) {
        server = ServerVersion(www->text());
        // An answer without a number is handled like a failed download, so the server's version is
        // never taken as 0.
        if (!server) fault = "version.txt is no number";
    }
    if (fault) {
        ShowWWWError(*www);
        ShowConfirmKeys("WLYC", "LJFWQSB", "CS",
                        [] {
                            engine::LogWarning("ReUpdate  Server Version Time Down Error");
                            // Server faults go to ChangeAssetIpAndTryAgain, while the local-file
                            // faults below restart through ReUpdate(true).
                            if (UpdateManager* um = UpdateManager::Instance()) um->ChangeAssetIpAndTryAgain();
                        },
                        "更新错误path:" + url + "==>www.error:" + *fault);
        co_return;
    }
    serverVersionNumber = *server;
    if (Event_SetServerVersionNum) Event_SetServerVersionNum(serverVersionNumber);
    if (Event_UpdateTips) {
        // Set before Event_UpdateTips is raised, so that its handler already finds the new number
        // in the manager.
        if (UpdateManager* um = UpdateManager::Instance()) um->resVersion = serverVersionNumber;
        Event_UpdateTips();
    }
    engine::LogInfo("包体信息：");
    engine::LogInfo("AppVersion====>" + engine::Device::AppVersion());
    engine::LogInfo("ReleaseVersion====>" + std::to_string(StepInfor.ReleaseVersion));
    engine::LogInfo("Res====>" + std::to_string(serverVersionNumber));
    co_await CheckVersionNumber();
}

engine::Routine UpdateStep_CheckVersionNum::CheckVersionNumber() {
    const std::string path = StepInfor.LocalAssetsPath + StepInfor.VersionNumberFileName;
    // A first start has no version file, so the current number, 0 for a new step, is written and
    // the routine runs once more to read it back. Going on just after a successful write is what
    // ends this recursion.
    if (!engine::files::Exists(path)) {
        if (!WriteOrShowFailure(path, VersionText(localVersionNumber), "ReUpdate  Load Local Version File Error"))
            co_return;
        co_await CheckVersionNumber();
        co_return;
    }
    const std::string url = UpdateManager::FileUrl(path);
    auto www = engine::WebRequest::Get(url)->Send();
    co_await www;
    if (!Live()) co_return;
    if (auto fault = RequestFault(*www)) {
        ShowWWWError(*www);
        ShowConfirmKeys("YC", "JZBDWJSB", "CS", [] { ReUpdateWith("ReUpdate  Load Local Version File Error"); },
                        "加载本地文件失败==>localVersionPath:" + url + "==>www.error:" + *fault);
        co_return;
    }
    localVersionNumber = LocalVersion(www->text());
    if (Event_SetLocalVersionNum) Event_SetLocalVersionNum(localVersionNumber);
    engine::LogInfo("UpdateStep_CheckVersionNum-->CheckVersionNumber()==>localVersionNumber:" +
                    std::to_string(localVersionNumber) + "==>serverVersionNumber:" + std::to_string(serverVersionNumber));
    // Only a lower local number leads to the release check. With 57 against 57, or a local number
    // above the server's, the file comparison still follows, but the folder is neither emptied nor
    // seeded.
    if (localVersionNumber < serverVersionNumber) {
        co_await CheckBlCopyStreamAssets();
        co_return;
    }
    engine::LogInfo("CheckVersionNumber is the same");
    if (Event_SkipToStep) Event_SkipToStep(Step::CompareAndLoadFiles);
}

engine::Routine UpdateStep_CheckVersionNum::CheckBlCopyStreamAssets() {
    const std::string path = StepInfor.LocalAssetsPath + ReleaseVersionName;
    // A missing marker is recorded as "0", so a positive ReleaseVersion counts as newer. With
    // release 3, the second pass reads 0 < 3 and seeds; the marker then becomes 3, and the next
    // pass finds 3 < 3 false and moves on.
    if (!engine::files::Exists(path)) {
        if (!WriteOrShowFailure(path, "0", "ReUpdate  Copy Stream ReleaseVersion File Error")) co_return;
        co_await CheckBlCopyStreamAssets();
        co_return;
    }
    const std::string url = UpdateManager::FileUrl(path);
    auto www = engine::WebRequest::Get(url)->Send();
    co_await www;
    if (!Live()) co_return;
    if (auto fault = RequestFault(*www)) {
        ShowWWWError(*www);
        ShowConfirmKeys("YC", "JZBDWJSB", "CS",
                        [] { ReUpdateWith("ReUpdate  Copy Stream ReleaseVersion File Error"); },
                        "加载本地文件失败==>localVersionPath:" + url + "==>www.error:" + *fault);
        co_return;
    }
    const int recorded = LocalVersion(www->text());
    engine::LogInfo("localVersionNumber:" + std::to_string(localVersionNumber) +
                    " serverVersionNumber:" + std::to_string(serverVersionNumber));
    engine::LogInfo("StepInfor.ReleaseVersion ===" + std::to_string(StepInfor.ReleaseVersion));
    if (recorded < StepInfor.ReleaseVersion) {
        UpdateManager* um = UpdateManager::Instance();
        std::string error;
        // With IsObb set the folder is left as it is, since the comparison step then reads the
        // packaged list from LocalAssetsPath. Otherwise version.txt and the marker are deleted
        // with the rest, which is why the seeding writes them again.
        if (!(um && um->IsObb) && !DeleteFolder(StepInfor.LocalAssetsPath, &error)) {
            const std::string log = "UpdateStep_CheckVersionNum-->CheckVersionNumber()==>str_erLog:删除旧的资源异常==>localVersionPath:" +
                                    StepInfor.LocalAssetsPath + "==>ex:" + error;
            ShowConfirmKeys("YC", "SCJZYYC", "CS",
                            [] { ReUpdateWith("ReUpdate  Delete Local Version File Catch  Error"); }, log);
            co_return;
        }
        co_await CopyStreamAssetsOperation();
        co_return;
    }
    if (Event_SkipToStep) Event_SkipToStep(Step::CompareAndLoadFiles);
}

engine::Routine UpdateStep_CheckVersionNum::CopyStreamAssetsOperation() {
    const std::string releasePath = StepInfor.LocalAssetsPath + ReleaseVersionName;
    std::string packageDir = StepInfor.StreamingAssetsDirectoryPath;
    // Without a package folder there is nothing to seed from: the marker alone is written, and the
    // comparison step deals with the missing list file.
    if (!engine::files::DirectoryExists(packageDir)) {
        engine::LogInfo("UpdateStep_CheckVersionNum--->isHaveStreamingAssets = false" + packageDir);
        // Left unwritten, the next start would find the old release again and empty the folder anew.
        if (!WriteOrShowFailure(releasePath, VersionText(StepInfor.ReleaseVersion),
                                "ReUpdate  Copy Stream ReleaseVersion File Error"))
            co_return;
        if (Event_SkipToStep) Event_SkipToStep(Step::CompareAndLoadFiles);
        co_return;
    }
    // A slash is put in when the path is joined, so one at the end is dropped first: "pkg/" and
    // "a.txt" give "pkg/a.txt".
    if (!packageDir.empty() && packageDir.back() == '/') packageDir.pop_back();
    auto config = engine::WebRequest::Get(UpdateManager::FileUrl(packageDir + "/" + GameConfigPath))->Send();
    co_await config;
    if (!Live()) co_return;
    if (auto fault = RequestFault(*config)) {
        ShowWWWError(*config);
        ShowConfirmKeys("GXSB", "GXSBQSHCS", "CS", [] { ReUpdateWith("ReUpdate  Read Stream GameConfig Error "); },
                        "第一次将gameconfig，拷到持久化目录失败。err：" + *fault);
        co_return;
    }
    // The config is written from the raw bytes, so its content does not change on the way. The
    // span points into the request, which must stay alive until the write is done.
    const std::span<const uint8_t> configBytes(config->bytes());
    if (!WriteOrShowFailure(StepInfor.LocalAssetsPath + GameConfigPath,
                            std::string_view(reinterpret_cast<const char*>(configBytes.data()), configBytes.size()),
                            "ReUpdate  Read Stream GameConfig Error "))
        co_return;
    // The check runs again on what is written here: a file left unwritten would seed it once more, endlessly.
    if (!WriteOrShowFailure(StepInfor.LocalAssetsPath + StepInfor.VersionNumberFileName, VersionText(localVersionNumber),
                            "ReUpdate  Load Local Version File Error") ||
        !WriteOrShowFailure(releasePath, VersionText(StepInfor.ReleaseVersion),
                            "ReUpdate  Copy Stream ReleaseVersion File Error"))
        co_return;
    auto list = engine::WebRequest::Get(UpdateManager::FileUrl(StepInfor.StreamingAssetsPath + LocalRRAssetbundleName))->Send();
    co_await list;
    if (!Live()) co_return;
    std::optional<std::string> text;
    if (!RequestFault(*list)) text = MainText(*list);
    // The release marker is already on disk here, so the restarted run does not empty the folder
    // again for the same release.
    if (!text) {
        ReUpdateWith("ReUpdate  Read Local RRFile Error");
        co_return;
    }
    if (!WriteOrShowFailure(StepInfor.LocalAssetsPath + LocalRRFileName, *text,
                            "ReUpdate  Load Local Version File Error"))
        co_return;
    // Starting over reads back what was just written. The local number is still the lower one, but
    // the marker now equals ReleaseVersion, so the release check skips to CompareAndLoadFiles
    // instead of seeding again.
    co_await InitVersionNumber();
}
