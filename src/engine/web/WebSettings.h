#pragma once
// Process-wide defaults of web requests. Main thread only.
#include <cstdint>
#include <string>

namespace engine::web {

struct Settings {
    std::string caFile;               // extra trust for https:// (PEM); empty: the system's
    double connectTimeoutSeconds = 15;
    double timeoutSeconds = 600;      // whole transfer; 0: none
    double stallSeconds = 60;         // abort when nothing arrives for this long; 0: never
    long maxRedirects = 8;
    uint64_t maxResponseBytes = 512ull << 20;
};

const Settings& GetSettings();
void SetSettings(const Settings& settings);
// From the command line: a CA file that https:// requests trust.
void SetCaFile(std::string path);

}  // namespace engine::web
