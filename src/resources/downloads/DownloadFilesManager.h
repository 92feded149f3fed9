#pragma once
// The resource download queue of the update and of the background download (partial: the
// size texts it shows).
#include <cstdint>
#include <string>

class DownloadFilesManager {
public:
    // One file's size: kilobytes with one decimal ("1.5KB"), above 500 KB megabytes with
    // three ("1.25M"); shortest form, no trailing zeros.
    static std::string disposeFileSizeShow(int64_t fileSize);
    // A batch's total in megabytes with two decimals ("12.50"), as the confirm dialog shows it.
    static std::string TotalSizeText(int64_t totalFileSize);
};
