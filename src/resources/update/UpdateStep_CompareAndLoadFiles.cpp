#include "resources/update/UpdateStep_CompareAndLoadFiles.h"

#include <charconv>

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

// The pieces between ',', '\n' and '\r', empty ones dropped (the rule of
// UtilityTools::BytesToClass, without a string per piece: lists run to tens of thousands of lines).
std::vector<std::string_view> Tokens(std::span<const uint8_t> bytes) {
    std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    std::vector<std::string_view> out;
    out.reserve(text.size() / 12);
    size_t start = 0;
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == ',' || text[i] == '\n' || text[i] == '\r') {
            if (i > start) out.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return out;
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
    const std::vector<std::string_view> tokens = Tokens(bytes);
    constexpr size_t kLen = GameFileVersionConfig::Length;
    const size_t groups = tokens.size() / kLen;
    // The first group is the header, whatever it says.
    const size_t count = groups > 0 ? groups - 1 : 0;
    GameFileList out(count);
    tempGameFileConfigDict.reserve(count);
    auto block = std::make_shared<std::vector<GameFileVersionConfig>>(count);
    for (size_t k = 0; k < count; ++k) {
        const size_t at = (k + 1) * kLen;
        const std::string_view name = tokens[at];
        if (!IsListNameSafe(name)) {
            engine::LogErrorF("resource list entry refused (name outside the bundle folder): \"{}\"",
                              std::string(name.substr(0, 200)));
            continue;
        }
        const int size = ParseIntOr0(tokens[at + 2]);
        const int priority = ParseIntOr0(tokens[at + 3]);
        auto seen = tempGameFileConfigDict.find(name);
        if (seen != tempGameFileConfigDict.end()) {
            // A later line gives the file's current values; its own slot stays empty.
            GameFileVersionConfig& e = *out[size_t(seen->second)];
            e.md5text = std::string(tokens[at + 1]);
            e.fileSize = size;
            e.useLocal = local;
            e.priority = priority;
            continue;
        }
        // Entries of one list share one allocation; each slot still holds its own entry.
        GameFileEntry e(block, &(*block)[k]);
        e->filename = std::string(name);
        e->md5text = std::string(tokens[at + 1]);
        e->fileSize = size;
        e->useLocal = local;
        e->priority = priority;
        tempGameFileConfigDict.emplace(e->filename, int(k));
        out[k] = std::move(e);
    }
    tempGameFileConfigDict.clear();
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
    std::unordered_map<std::string_view, const GameFileVersionConfig*> localByName;
    localByName.reserve(local.size());
    for (const auto& e : local)
        if (e) localByName[e->filename] = e.get();
    std::vector<char> changedIsLocal;  // per changed entry: the file is on the device
    for (const auto& s : server) {
        if (!s) continue;
        auto l = localByName.find(s->filename);
        const bool isLocal = l != localByName.end();
        if (isLocal) {
            r.writeLocal.push_back(s);
            if (l->second->md5text == s->md5text) continue;
        }
        r.changed.push_back(s);
        changedIsLocal.push_back(isLocal);
    }
    for (size_t i = 0; i < r.changed.size(); ++i) {
        const auto& s = r.changed[i];
        // A file already on the device is renewed now whatever its priority.
        if (loadedPriority >= s->priority || changedIsLocal[i]) {
            r.nowList.push_back(s);
            if (!changedIsLocal[i]) r.writeLocal.push_back(s);
        } else {
            r.toSection.push_back(s);
        }
    }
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
