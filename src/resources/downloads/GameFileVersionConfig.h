#pragma once
// One line of a resource list ("filename,md5text,fileSize[,priority]"), shared by the update,
// section, second and background downloads.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>
#include "hotfix/Hook.h"

class GameFileVersionConfig {
public:
    static constexpr int Length = 4;
    std::string filename;
    std::string md5text;
    int fileSize = 0;
    int useLocal = 1;
    int priority = 0;

    // The list's file name without its first character (the section manager's key).
    std::string Key() const {
        CORV_HOTFIX_HOOK(std::string, "__GameFileVersionConfig__Key_String__Delegate", this);
        return filename.empty() ? std::string() : filename.substr(1);
    }
};

namespace resources {

// The header every list starts with.
inline constexpr std::string_view kVerHead = "filename,md5text,fileSize\n";

// Parses a list text (header removed when present; fields split at ',', '\n', '\r', read in
// groups of Length: name, md5, size, priority). Entries with an empty name, a size or priority
// that is not a decimal number, or a name that would leave the bundle folder are skipped with a
// logged error; at most maxEntries are read.
std::vector<GameFileVersionConfig> ParseFileList(std::string_view text, int useLocal, size_t maxEntries = 200000);

}  // namespace resources
