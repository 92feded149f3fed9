/*
 * Reads queued config files from the local disk, a few per Update call. Add fills list_,
 * StartDownLoad sets started_, and Update then reads the files and passes their bytes to doAction.
 * The done, failed and failures values on each DownLoadFile carry progress between calls, and
 * StopDownLoad empties the queue.
 */
#include <algorithm>

#include "common/LoggerHelper.h"
#include "config/DownLoadFile.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/io/Files.h"
#include "hotfix/Hook.h"

namespace config {

std::optional<std::filesystem::path> LocalConfigPath(const std::string& url) {
    constexpr std::string_view kScheme = "file:///";
    if (url.rfind(kScheme, 0) != 0) return std::nullopt;
    std::filesystem::path p = "/" + url.substr(kScheme.size());
    // Two dots anywhere in the address refuse it, so a name such as "a..b" is turned down too.
    if (url.find("..") != std::string::npos) return std::nullopt;
    namespace paths = engine::paths;
    if (!paths::IsInside(p, paths::DataFolder()) && !paths::IsInside(p, paths::PackageFolder())) return std::nullopt;
    return p;
}

void ConfigFileFetcher::Add(std::shared_ptr<DownLoadFile> file) {
    CORV_HOTFIX_HOOK(void, "__ConfigFileFetcher__Add_DownLoadFile_Void__Delegate", this, file);
    if (std::find(list_.begin(), list_.end(), file) == list_.end()) list_.push_back(std::move(file));
}

void ConfigFileFetcher::StartDownLoad() {
    CORV_HOTFIX_HOOK(void, "__ConfigFileFetcher__StartDownLoad_Void__Delegate", this);
    // An empty queue leaves this without effect, so files must be added first. Files added after
    // the start are picked up by a later Update.
    if (!list_.empty()) started_ = true;
}

void ConfigFileFetcher::StopDownLoad() {
    CORV_HOTFIX_HOOK(void, "__ConfigFileFetcher__StopDownLoad_Void__Delegate", this);
    started_ = false;
    list_.clear();
}

std::vector<std::shared_ptr<DownLoadFile>> ConfigFileFetcher::Failed() const {
    CORV_HOTFIX_HOOK(std::vector<std::shared_ptr<DownLoadFile>>, "__ConfigFileFetcher__Failed_List__Delegate", this);
    std::vector<std::shared_ptr<DownLoadFile>> out;
    for (auto& f : list_)
        if (f->failed) out.push_back(f);
    return out;
}

size_t ConfigFileFetcher::pending() const {
    CORV_HOTFIX_HOOK(size_t, "__ConfigFileFetcher__pending_Int32__Delegate", this);
    return std::count_if(list_.begin(), list_.end(), [](auto& f) { return !f->done && !f->failed; });
}

void ConfigFileFetcher::Update() {
    CORV_HOTFIX_HOOK(void, "__ConfigFileFetcher__Update_Void__Delegate", this);
    if (!started_) return;
    int fetched = 0;
    // Copy: a completion may queue more files.
    auto work = list_;
    for (auto& f : work) {
        // Failed reads use up the budget too. started_ is tested again because doAction may call
        // StopDownLoad, while work would still hold the remaining files.
        if (fetched >= kParallel || !started_) break;
        if (f->done || f->failed) continue;
        ++fetched;
        std::optional<engine::files::Bytes> bytes;
        // A refused address leaves bytes empty and counts as a failed read.
        if (auto path = LocalConfigPath(f->url)) bytes = engine::files::ReadAllBytes(*path);
        if (!bytes) {
            ++f->failures;
            if (f->failures > kMaxFailures) {
                f->failed = true;
                engine::LogError("下载配置表失败：" + f->url);
            } else {
                Tavik::Util::LoggerHelper::Warning("file下载失败" + f->configName, false);
            }
            continue;
        }
        // Set before doAction runs, so a callback that asks pending() no longer finds this file
        // counted.
        f->done = true;
        if (f->doAction) f->doAction(*bytes, *f);
    }
}

}  // namespace config
