#include "resources/update/UpdateStep_CompareAndLoadFiles.h"

#include <charconv>

#include "common/UtilityTools.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "resources/downloads/SectionUpdateManager.h"

namespace {

// Decimal int as the list writers produce it; anything else reads 0.
int ParseIntOr0(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    int v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size()) return 0;
    return v;
}

}  // namespace

bool UpdateStep_CompareAndLoadFiles::IsListNameSafe(std::string_view name) {
    for (unsigned char c : name)
        if (c < 0x20 || c == 0x7f) return false;
    if (name.empty() || name.front() != '/') return false;
    return engine::paths::IsSafeRelativeName(name.substr(1));
}

GameFileList UpdateStep_CompareAndLoadFiles::GetGameFileVersionConfig(std::string_view text, int local) {
    return GetGameFileVersionConfig(
        std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()), local);
}

GameFileList UpdateStep_CompareAndLoadFiles::GetGameFileVersionConfig(std::span<const uint8_t> bytes, int local) {
    tempGameFileConfigDict.clear();
    const std::vector<std::string> tokens = UtilityTools::BytesToClass(bytes);
    constexpr size_t kLen = GameFileVersionConfig::Length;
    const size_t groups = tokens.size() / kLen;
    // The first group is the header, whatever it says.
    const size_t count = groups > 0 ? groups - 1 : 0;
    GameFileList out(count);
    for (size_t k = 0; k < count; ++k) {
        const size_t at = (k + 1) * kLen;
        const std::string& name = tokens[at];
        if (!IsListNameSafe(name)) {
            engine::LogErrorF("resource list entry refused (name outside the bundle folder): \"{}\"",
                              name.substr(0, 200));
            continue;
        }
        const int size = ParseIntOr0(tokens[at + 2]);
        const int priority = ParseIntOr0(tokens[at + 3]);
        auto seen = tempGameFileConfigDict.find(name);
        if (seen != tempGameFileConfigDict.end()) {
            // A later line gives the file's current values; its own slot stays empty.
            GameFileVersionConfig& e = *out[size_t(seen->second)];
            e.md5text = tokens[at + 1];
            e.fileSize = size;
            e.useLocal = local;
            e.priority = priority;
            continue;
        }
        auto e = std::make_shared<GameFileVersionConfig>();
        e->filename = name;
        e->md5text = tokens[at + 1];
        e->fileSize = size;
        e->useLocal = local;
        e->priority = priority;
        out[k] = std::move(e);
        tempGameFileConfigDict.emplace(name, int(k));
    }
    return out;
}

std::unordered_map<std::string, GameFileEntry> UpdateStep_CompareAndLoadFiles::LocalFilesToDict() const {
    std::unordered_map<std::string, GameFileEntry> d;
    d.reserve(localFilesInfor.size());
    for (const auto& e : localFilesInfor)
        if (e) d[e->filename] = e;
    return d;
}

UpdateStep_CompareAndLoadFiles::Comparison UpdateStep_CompareAndLoadFiles::Compare(const GameFileList& server,
                                                                                   const GameFileList& local,
                                                                                   int loadedPriority) {
    Comparison r;
    std::unordered_map<std::string, const GameFileVersionConfig*> localByName;
    localByName.reserve(local.size());
    for (const auto& e : local)
        if (e) localByName[e->filename] = e.get();
    std::unordered_map<std::string, bool> present;  // names recorded in writeLocal
    present.reserve(server.size());
    for (const auto& s : server) {
        if (!s) continue;
        auto l = localByName.find(s->filename);
        if (l != localByName.end()) {
            if (present.emplace(s->filename, true).second) r.writeLocal.push_back(s);
            if (l->second->md5text == s->md5text) continue;
        }
        r.changed.push_back(s);
    }
    for (const auto& s : r.changed) {
        // A file already on the device is renewed now whatever its priority.
        if (loadedPriority >= s->priority || present.count(s->filename)) {
            r.nowList.push_back(s);
        } else {
            r.toSection.push_back(s);
        }
    }
    for (const auto& s : r.nowList)
        if (present.emplace(s->filename, true).second) r.writeLocal.push_back(s);
    return r;
}

void UpdateStep_CompareAndLoadFiles::GetRemoteDownloadFiles() {
    Comparison r = Compare(serverFilesInfor, localFilesInfor, SectionUpdateManager::GetLoadedPriority());
    unLoadedFileList = r.changed;
    writeLocalFileInfoDict.clear();
    for (const auto& e : r.writeLocal) writeLocalFileInfoDict[e->filename] = e;
    if (!unLoadedFileList.empty()) {
        SectionUpdateManager* section = SectionUpdateManager::Instance();
        if (section) {
            for (const auto& e : r.toSection) section->AddUnLoadedResource(*e);
        }
        writeLocalFileInfo = r.writeLocal;
        if (section) section->AddUnloadResourceOver(ServerPath());
        if (!r.nowList.empty()) {
            if (Event_LoadingFiles) Event_LoadingFiles(writeLocalFileInfo, r.nowList);
            return;
        }
    }
    if (Event_AllComplete) Event_AllComplete(true);
}
