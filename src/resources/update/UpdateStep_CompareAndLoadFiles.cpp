/*
 * Fetches the server's file list, reads the device's own list, and sorts the differences into
 * files to load now, files to leave to the section manager and lines to keep locally.
 * GetServerRRBytes leads to GetLocalRRBytes, which creates a missing local list from the package
 * or from a bare header and runs again to read it. Once both lists are parsed,
 * GetRemoteDownloadFiles calls Compare and raises one closing event. Parsing works on views into
 * the text, entries share one block, and ListNameIndex stores slot numbers instead of names. List
 * slots may be null, so each walk over a list has to test them.
 */
#include "resources/update/UpdateStep_CompareAndLoadFiles.h"

#include <charconv>
#include <cstring>

#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/asset/TextAsset.h"
#include "engine/bundle/AssetBundle.h"
#include "engine/io/Files.h"
#include "engine/web/WebRequest.h"
#include "hotfix/Hook.h"
#include "resources/ResourceHooks.h"
#include "resources/downloads/SectionUpdateManager.h"
#include "resources/update/UpdateManager.h"

namespace {

// Decimal int as the list writers produce it; anything else reads 0.
int ParseIntOr0(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    int v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // A bad figure does not cost the line: "12x" or a number too large for an int gives size or
    // priority 0, and the entry stays in the list.
    if (ec != std::errc() || p != s.data() + s.size()) return 0;
    return v;
}

// The words are read in the machine's byte order, so the value is meant for tables in memory and
// not for storing or sending.
uint32_t HashName(std::string_view s) {
    // Eight bytes a step; names differ in a few digits, so every step is mixed.
    uint64_t h = 0x9E3779B97F4A7C15ull ^ s.size();
    const char* p = s.data();
    size_t n = s.size();
    while (n >= 8) {
        uint64_t k;
        std::memcpy(&k, p, 8);
        h = (h ^ k) * 0xff51afd7ed558ccdull;
        h ^= h >> 32;
        p += 8;
        n -= 8;
    }
    // The last 0 to 7 bytes go into a zeroed word, so the unused part is the same each time; the
    // length mixed into the start value keeps names apart that differ just by trailing zero bytes.
    uint64_t k = 0;
    std::memcpy(&k, p, n);
    h = (h ^ k) * 0xc4ceb9fe1a85ec53ull;
    h ^= h >> 29;
    h *= 0xff51afd7ed558ccdull;
    h ^= h >> 32;
    return uint32_t(h);
}

// The next piece between ',', '\n' and '\r', empty ones dropped (the rule of
// UtilityTools::BytesToClass, without a string per piece).
inline bool IsSep(unsigned char c) { return c == ',' || c == '\n' || c == '\r'; }

// The first place at or after pos whose byte is a separator. Eight bytes a step: a byte below
// 0x2D (every separator is) is found with a word test, then checked exactly.
inline size_t NextSep(const char* d, size_t pos, size_t n) {
    constexpr uint64_t kOnes = 0x0101010101010101ull, kHigh = 0x8080808080808080ull;
    while (true) {
        while (pos + 8 <= n) {
            uint64_t x;
            std::memcpy(&x, d + pos, 8);
            // Marks the top bit of bytes below 0x2D. For ',' 0x2C - 0x2D wraps to 0xFF and the bit
            // stays; 'a' gives 0x34 and has none; bytes from 0x80 up are masked out by ~x. A
            // borrow can wrongly mark a byte above a real hit, but never the lowest mark.
            const uint64_t low = (x - kOnes * 0x2D) & ~x & kHigh;
            if (low) {
                // The lowest mark is the first byte in the text on a little-endian machine: a hit
                // in byte 3 sets bit 31, and 31 >> 3 gives 3.
                pos += size_t(__builtin_ctzll(low) >> 3);
                break;
            }
            pos += 8;
        }
        // Fewer than eight bytes are left, so the tail is walked singly; reading a full word here
        // would run past the end of the text.
        if (pos + 8 > n)
            while (pos < n && !IsSep(static_cast<unsigned char>(d[pos])) && static_cast<unsigned char>(d[pos]) > 0x2C) ++pos;
        // The word test also stops at low bytes such as a blank or '+', so the byte is compared
        // exactly before its place is returned.
        if (pos >= n || IsSep(static_cast<unsigned char>(d[pos]))) return pos;
        ++pos;  // a low byte that is no separator (a blank, say)
    }
}

struct Tokenizer {
    std::string_view text;
    size_t pos = 0;
    // Line ends count no more than commas: "a,,b\r\nc" gives a, b and c. An empty field therefore
    // moves all later pieces up by one, and the list writer must leave none empty. At the end of
    // the text, out keeps its old value.
    bool Next(std::string_view& out) {
        CORV_HOTFIX_HOOK(bool, "__Tokenizer__Next_String_Boolean__Delegate", this, out);
        const size_t n = text.size();
        const char* d = text.data();
        while (pos < n && IsSep(static_cast<unsigned char>(d[pos]))) ++pos;
        if (pos >= n) return false;
        const size_t start = pos;
        pos = NextSep(d, pos, n);
        out = text.substr(start, pos - start);
        return true;
    }
};

}  // namespace

bool UpdateStep_CompareAndLoadFiles::IsListNameSafe(std::string_view name) {
    for (unsigned char c : name)
        if (c < 0x20 || c == 0x7f) return false;
    // The leading slash is required and cut off before the path test: "/ui/a" is tested as "ui/a",
    // while "ui/a" and an empty name are refused here. The emptiness test must stay first, since
    // front() needs a character.
    if (name.empty() || name.front() != '/') return false;
    return engine::paths::IsSafeRelativeName(name.substr(1));
}

GameFileList UpdateStep_CompareAndLoadFiles::GetGameFileVersionConfig(std::string_view text, int local) {
    return GetGameFileVersionConfig(
        std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()), local);
}

void ListNameIndex::Reset(size_t n, const std::vector<GameFileEntry>* list) {
    CORV_HOTFIX_HOOK(void, "__ListNameIndex__Reset_Int32_List_Void__Delegate", this, n, list);
    // Just the pointer is kept. The list has to stay in place while the index is used, and a slot
    // must be filled before Insert names it, because Find reads the name through it.
    list_ = list;
    if (n == 0) {
        cells_.clear();
        mask_ = 0;
        return;
    }
    size_t cap = 16;
    while (cap < n + n / 2 + 1) cap <<= 1;  // at most two thirds full: the table stays small
    // The capacity is a power of two so that hash & mask_ can stand in for a division: 20 names
    // need 31 cells and get 32. The cells left over are what lets a search for an absent name end.
    cells_.assign(cap, 0);
    mask_ = cap - 1;
}

int ListNameIndex::Find(std::string_view name, uint32_t& hash) const {
    CORV_HOTFIX_HOOK(int, "__ListNameIndex__Find_String_UInt32_Int32__Delegate", this, name, hash);
    // The hash is handed back even when nothing is found, so that Insert can use it without
    // hashing the name again.
    hash = HashName(name);
    if (cells_.empty()) return -1;
    for (size_t i = hash & mask_;; i = (i + 1) & mask_) {
        // A cell holds the hash in its upper half and slot + 1 in its lower half. The added 1
        // keeps slot 0 with hash 0 apart from an empty cell, which is 0.
        const uint64_t c = cells_[i];
        if (c == 0) return -1;
        const int slot = int(uint32_t(c)) - 1;
        // Comparing the stored hash first spares most string comparisons; the name still decides,
        // since two names can share a hash.
        if (uint32_t(c >> 32) == hash && (*list_)[size_t(slot)]->filename == name) return slot;
    }
}

void ListNameIndex::Insert(uint32_t hash, int slot) {
    CORV_HOTFIX_HOOK(void, "__ListNameIndex__Insert_UInt32_Int32_Void__Delegate", this, hash, slot);
    // Sized by Reset for every slot of the list: never full.
    for (size_t i = hash & mask_;; i = (i + 1) & mask_) {
        if (cells_[i] == 0) {
            cells_[i] = (uint64_t(hash) << 32) | uint32_t(slot + 1);
            return;
        }
    }
}

GameFileList UpdateStep_CompareAndLoadFiles::GetGameFileVersionConfig(std::span<const uint8_t> bytes, int local) {
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // Counting first: one allocation for the slots and one for the entries.
    size_t tokenCount = 0;
    {
        Tokenizer t{text};
        std::string_view piece;
        while (t.Next(piece)) ++tokenCount;
    }
    constexpr size_t kLen = GameFileVersionConfig::Length;
    // The division drops an incomplete last group, and one group is taken off for the header, so
    // an empty text and a bare header both give an empty list.
    const size_t groups = tokenCount / kLen;
    // The first group is the header, whatever it says.
    const size_t count = groups > 0 ? groups - 1 : 0;
    GameFileList out(count);
    tempGameFileConfigDict.Reset(count, &out);
    // The block gets its full size at once because entries point into it and it must not grow.
    // Holding a single entry keeps the whole block alive.
    auto block = std::make_shared<std::vector<GameFileVersionConfig>>(count);
    Tokenizer t{text};
    std::string_view tok[kLen];
    for (size_t i = 0; i < kLen; ++i) t.Next(tok[i]);
    for (size_t k = 0; k < count; ++k) {
        for (size_t i = 0; i < kLen; ++i) t.Next(tok[i]);
        const std::string_view name = tok[0];
        // A refused line leaves its slot null instead of closing the gap, so later lines keep the
        // place that Compare tries first.
        if (!IsListNameSafe(name)) {
            engine::LogErrorF("resource list entry refused (name outside the bundle folder): \"{}\"",
                              std::string(name.substr(0, 200)));
            continue;
        }
        const int size = ParseIntOr0(tok[2]);
        const int priority = ParseIntOr0(tok[3]);
        uint32_t hash = 0;
        const int seen = tempGameFileConfigDict.Find(name, hash);
        if (seen >= 0) {
            // A later line gives the file's current values; its own slot stays empty.
            GameFileVersionConfig& e = *out[size_t(seen)];
            e.md5text = std::string(tok[1]);
            e.fileSize = size;
            e.useLocal = local;
            e.priority = priority;
            continue;
        }
        // Entries of one list share one allocation; each slot still holds its own entry.
        GameFileEntry e(block, &(*block)[k]);
        e->filename = std::string(name);
        e->md5text = std::string(tok[1]);
        e->fileSize = size;
        e->useLocal = local;
        e->priority = priority;
        out[k] = std::move(e);
        tempGameFileConfigDict.Insert(hash, int(k));
    }
    // The index still points at the local list, so it is emptied before that list leaves the
    // function.
    tempGameFileConfigDict.Clear();
    return out;
}

std::unordered_map<std::string, GameFileEntry> UpdateStep_CompareAndLoadFiles::LocalFilesToDict() const {
    std::unordered_map<std::string, GameFileEntry> d;
    d.reserve(localFilesInfor.size());
    for (const auto& e : localFilesInfor)
        if (e) d[e->filename] = e;
    return d;
}

// With loadedPriority 2, take A unchanged, B on the device with a new md5 and priority 9, C absent
// with priority 1, and D absent with priority 5. Then changed is B, C, D; nowList is B, C;
// toSection is D; and writeLocal is A, B, C. D gets no local line, so a later comparison still
// sees it as absent.
UpdateStep_CompareAndLoadFiles::Comparison UpdateStep_CompareAndLoadFiles::Compare(const GameFileList& server,
                                                                                   const GameFileList& local,
                                                                                   int loadedPriority) {
    Comparison r;
    ListNameIndex localByName;
    bool indexed = false;
    // Built on the first line that differs from the local list's line of the same place.
    const auto findLocal = [&](const std::string& name) {
        if (!indexed) {
            indexed = true;
            localByName.Reset(local.size(), &local);
            for (size_t i = 0; i < local.size(); ++i) {
                if (!local[i]) continue;
                uint32_t hash = 0;
                if (localByName.Find(local[i]->filename, hash) < 0) localByName.Insert(hash, int(i));
            }
        }
        return localByName.Find(name);
    };
    r.writeLocal.reserve(server.size());
    std::vector<char> changedIsLocal;  // per changed entry: the file is on the device
    for (size_t si = 0; si < server.size(); ++si) {
        const auto& s = server[si];
        if (!s) continue;
        // Lists of one build tool keep their order: the same line of the local list first.
        int l = -1;
        // When both lists have the same order, each name is found at its own place and the index
        // is never built. The first added or removed line makes findLocal build it, once.
        if (si < local.size() && local[si] && local[si]->filename == s->filename) l = int(si);
        else l = findLocal(s->filename);
        const bool isLocal = l >= 0;
        if (isLocal) {
            // The line kept is the server's, with its md5 and size, even if the file on the device
            // is still the old one.
            r.writeLocal.push_back(s);
            if (local[size_t(l)]->md5text == s->md5text) continue;
        }
        r.changed.push_back(s);
        // Pushed in step with r.changed, because the second loop pairs the two by index.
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
            // Deferred files are handed over one by one before AddUnloadResourceOver closes the
            // batch with the server path.
            for (const auto& e : r.toSection) section->AddUnLoadedResource(*e);
        }
        writeLocalFileInfo = r.writeLocal;
        if (section) section->AddUnloadResourceOver(ServerPath());
        // If all changed files were deferred, nothing has to load now and control falls through to
        // the completion event. Either Event_LoadingFiles or Event_AllComplete is raised in a
        // call, not both.
        if (!r.nowList.empty()) {
            if (Event_LoadingFiles) Event_LoadingFiles(writeLocalFileInfo, r.nowList);
            return;
        }
    }
    if (Event_AllComplete) Event_AllComplete(true);
}

// ---- The step's routines ----

namespace {
std::optional<std::string> MainTextOf(engine::WebRequest& www) {
    auto bundle = www.assetBundle();
    if (!bundle) return std::nullopt;
    auto text = std::dynamic_pointer_cast<engine::TextAsset>(bundle->mainAsset());
    // The text is read after this call, so the loaded asset has to outlive the bundle; hence
    // false.
    bundle->Unload(false);
    if (!text) return std::nullopt;
    return text->text();
}
}  // namespace

void UpdateStep_CompareAndLoadFiles::Operation(const std::string& gameConfigPath, const std::string& ip) {
    UpdateStep_Base::Operation(gameConfigPath, ip);
    if (StepInfor.Krell) StepInfor.Krell->StartCoroutine(GetServerRRBytes());
}

engine::Routine UpdateStep_CompareAndLoadFiles::GetServerRRBytes() {
    const bool low = resources::links().lowMemoryDevice && resources::links().lowMemoryDevice();
    // An unset texture hook counts as yes and an unset memory hook as no, so without either hook
    // the full list "rrall.corvpak" is fetched.
    const bool useLow = !resources::links().useLowTextures || resources::links().useLowTextures();
    const std::string url = ServerPath() + ServerRRAssetbundleName(low, useLow);
    auto www = engine::WebRequest::Get(url)->Send();
    co_await www;
    if (!Live()) co_return;
    auto fault = RequestFault(*www);
    std::optional<std::string> text;
    if (!fault) {
        text = MainTextOf(*www);
        if (!text) fault = "the list bundle holds no text";
    }
    if (fault) {
        ShowWWWError(*www);
        ShowConfirmKeys("WLYC", "LJFWQSB", "CS",
                        [] {
                            engine::LogWarning("ReUpdate  Down RRAll File Time Down Error");
                            if (UpdateManager* um = UpdateManager::Instance()) um->ChangeAssetIpAndTryAgain();
                        },
                        "连接服务器失败==>path:" + url + "==>www.error:" + *fault);
        co_return;
    }
    // Kept as raw text: it is parsed together with the local list, after that one has been read.
    serverRRBytes = std::move(*text);
    co_await GetLocalRRBytes();
}

engine::Routine UpdateStep_CompareAndLoadFiles::GetLocalRRBytes() {
    const std::string path = StepInfor.LocalAssetsPath + LocalRRFileName;
    UpdateManager* um = UpdateManager::Instance();
    if (engine::files::Exists(path)) {
        const std::string url = UpdateManager::FileUrl(path);
        auto www = engine::WebRequest::Get(url)->Send();
        co_await www;
        if (!Live()) co_return;
        if (auto fault = RequestFault(*www)) {
            ShowWWWError(*www);
            ShowConfirmKeys("YC", "JZBDWJSB", "CS",
                            [] {
                                engine::LogWarning("ReUpdate  Load Local Version File Error");
                                if (UpdateManager* m = UpdateManager::Instance()) m->ReUpdate(true);
                            },
                            "加载本地文件失败==>localVersionPath:" + url + "==>www.error:" + *fault);
            co_return;
        }
        // The last argument becomes useLocal in each entry: 0 for lines from the server, 1 for
        // lines from the device.
        serverFilesInfor = GetGameFileVersionConfig(std::string_view(serverRRBytes), 0);
        const std::string local = www->text();
        localFilesInfor = GetGameFileVersionConfig(std::string_view(local), 1);
        if (SectionUpdateManager* section = SectionUpdateManager::Instance()) {
            std::vector<GameFileVersionConfig> entries;
            entries.reserve(localFilesInfor.size());
            for (const auto& e : localFilesInfor)
                if (e) entries.push_back(*e);
            // The section manager gets the device's list before GetRemoteDownloadFiles asks for
            // the loaded priority and adds deferred files.
            section->InitSetLocalResourceList(entries);
        }
        GetRemoteDownloadFiles();
        co_return;
    }
    // A bare header stands for a device with no files, so each server entry then counts as absent.
    // packageListRead_ lets the package be tried just once; if its list could not be stored, the
    // next pass comes here and the recursion ends. Past this test um is not null.
    if (!(um && um->copyRRFromLocal) || packageListRead_) {
        if (!WriteOrShowFailure(path, StepInfor.head, "ReUpdate  Load Local Version File Error")) co_return;
        co_await GetLocalRRBytes();
        co_return;
    }
    packageListRead_ = true;
    if (um->IsObb) co_await LoadCofigFromPersistPath();
    else co_await LoadConfigFromStreamingAssets();
    if (!Live()) co_return;
    // The text is empty when the package list could not be read. A failed write is just logged,
    // because the next pass finds no file and writes the header, with a dialog if that fails too.
    if (!streamingAssetsRRBytes.empty() && !engine::files::WriteAtomically(path, streamingAssetsRRBytes))
        engine::LogWarning("UpdateManager-->CheckVersion()==>LocalVersionFileName：写入streamingAssetsVersionBytes不成功，重新写入");
    co_await GetLocalRRBytes();
}

engine::Routine UpdateStep_CompareAndLoadFiles::LoadConfigFromStreamingAssets() {
    return LoadPackageList(UpdateManager::FileUrl(StepInfor.StreamingAssetsPath + LocalRRAssetbundleName));
}

engine::Routine UpdateStep_CompareAndLoadFiles::LoadCofigFromPersistPath() {
    return LoadPackageList(UpdateManager::FileUrl(StepInfor.LocalAssetsPath + LocalRRAssetbundleName));
}

// The URL is taken by value because the routine outlives the call: both callers pass a temporary,
// and a reference to it would dangle after the first wait.
engine::Routine UpdateStep_CompareAndLoadFiles::LoadPackageList(std::string url) {
    auto www = engine::WebRequest::Get(url)->Send();
    co_await www;
    if (!Live()) co_return;
    auto fault = RequestFault(*www);
    std::optional<std::string> text;
    if (!fault) {
        text = MainTextOf(*www);
        if (!text) fault = "the list bundle holds no text";
    }
    if (fault) {
        engine::LogInfo("UpdateManager--->LoadConfigFromStreamingAssets(bool notCheck = false)" + url + "\n" + *fault);
        // The result is not checked: if the header is not written, GetLocalRRBytes finds the file
        // still missing and writes it itself.
        engine::files::WriteAtomically(StepInfor.LocalAssetsPath + LocalRRFileName, StepInfor.head);
        co_return;
    }
    engine::LogInfo(" copy streamingAssets  RRBytes  to local");
    streamingAssetsRRBytes = std::move(*text);
}
