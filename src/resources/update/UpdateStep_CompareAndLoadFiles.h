#pragma once
// The last update step: reads the server's and the local resource lists, finds the new and
// changed files and splits them into those fetched now and those left to the sectioned
// background download.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/object/Routine.h"
#include "hotfix/Hook.h"
#include "resources/downloads/GameFileVersionConfig.h"
#include "resources/update/UpdateStep_Base.h"

using GameFileEntry = std::shared_ptr<GameFileVersionConfig>;

// Name -> slot of a list, open addressing over views of the names (lists run to tens of
// thousands of lines and are read and compared on the update's first frames).
class ListNameIndex {
public:
    // Empties the index and makes room for n names of list (the names are read from there).
    void Reset(size_t n, const std::vector<GameFileEntry>* list);
    void Clear() {
        CORV_HOTFIX_HOOK(void, "__ListNameIndex__Clear_Void__Delegate", this);
        Reset(0, nullptr);
    }
    // The slot of the name, or -1; hash receives the name's hash for Insert.
    int Find(std::string_view name, uint32_t& hash) const;
    int Find(std::string_view name) const {
        CORV_HOTFIX_HOOK(int, "__ListNameIndex__Find_String_Int32__Delegate", this, name);
        uint32_t h;
        return Find(name, h);
    }
    // Stores a slot whose entry is already in the list, under the hash Find gave.
    void Insert(uint32_t hash, int slot);

private:
    // hash in the high half, slot + 1 in the low half (0: free).
    std::vector<uint64_t> cells_;
    size_t mask_ = 0;
    const std::vector<GameFileEntry>* list_ = nullptr;
};

// A parsed list: one slot per line group; a slot is empty where a line repeated an earlier
// name or was refused.
using GameFileList = std::vector<GameFileEntry>;

class UpdateStep_CompareAndLoadFiles : public UpdateStep_Base {
public:
    UpdateStep_CompareAndLoadFiles() { CurStep = Step::CompareAndLoadFiles; }

    GameFileList serverFilesInfor;
    GameFileList localFilesInfor;
    GameFileList unLoadedFileList;
    // Server entries of the files present locally or fetched now, by name, in insertion order.
    std::unordered_map<std::string, GameFileEntry> writeLocalFileInfoDict;
    GameFileList writeLocalFileInfo;
    std::string serverRRBytes;
    std::string streamingAssetsRRBytes;

    // (every entry to record when the batch is done, the files to fetch now)
    static inline std::function<void(const GameFileList&, const GameFileList&)> Event_LoadingFiles;
    // Name -> slot of the list being read; the names are views into the text being read, so the
    // index is emptied again when the read ends.
    static inline ListNameIndex tempGameFileConfigDict;

    // Reads a list text; local is stored in every entry's useLocal.
    static GameFileList GetGameFileVersionConfig(std::span<const uint8_t> bytes, int local);
    static GameFileList GetGameFileVersionConfig(std::string_view text, int local);
    // A list name must stay inside the bundle folder ("/" + a relative path).
    static bool IsListNameSafe(std::string_view name);

    std::unordered_map<std::string, GameFileEntry> LocalFilesToDict() const;

    struct Comparison {
        GameFileList changed;     // new or changed server entries, list order
        GameFileList nowList;     // fetched before play
        GameFileList toSection;   // left to the sectioned download
        GameFileList writeLocal;  // entries recorded in "rr.dat" after the batch
    };
    // The comparison alone: loadedPriority is the priority level already on the device. The
    // server list's names are unique (as the reader gives them).
    static Comparison Compare(const GameFileList& server, const GameFileList& local, int loadedPriority);

    // Compares the parsed lists, hands the later files to the section manager and reports
    // either the files to fetch now or that the update is complete.
    void GetRemoteDownloadFiles();

    void Operation(const std::string& gameConfigPath, const std::string& ip) override;
    engine::Routine GetServerRRBytes();
    engine::Routine GetLocalRRBytes();
    // The package's list bundle into streamingAssetsRRBytes; a header-only "rr.dat" when it
    // cannot be read.
    engine::Routine LoadConfigFromStreamingAssets();
    engine::Routine LoadCofigFromPersistPath();

private:
    engine::Routine LoadPackageList(std::string url);
    bool packageListRead_ = false;
};
