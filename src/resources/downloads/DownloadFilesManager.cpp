#include "resources/downloads/DownloadFilesManager.h"

#include <cmath>
#include <fmt/format.h>

namespace {

// Rounds to the given decimals, ties to even (the default rounding mode of nearbyint).
double RoundEven(double v, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::nearbyint(v * scale) / scale;
}

}  // namespace

std::string DownloadFilesManager::disposeFileSizeShow(int64_t fileSize) {
    const float k = float(fileSize) / 1024.0f;
    if (k > 500.0f) return fmt::format("{}M", RoundEven(double(k / 1024.0f), 3));
    return fmt::format("{}KB", RoundEven(double(k), 1));
}

std::string DownloadFilesManager::TotalSizeText(int64_t totalFileSize) {
    return fmt::format("{:.2f}", double(totalFileSize) / 1024.0 / 1024.0);
}
