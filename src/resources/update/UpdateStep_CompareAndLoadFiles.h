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

#include "resources/downloads/GameFileVersionConfig.h"
#include "resources/update/UpdateStep_Base.h"

using GameFileEntry = std::shared_ptr<GameFileVersionConfig>;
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
    // Name -> slot of the list being read; the names are views into that list's entries, so the
    // map is emptied again when the read ends.
    static inline std::unordered_map<std::string_view, int> tempGameFileConfigDict;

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
};
