// Fuzz target: any bytes as a resource list ("filename,md5text,fileSize[,priority]" lines from
// the server or "rr.dat") and as the package level string ("priority,level;...").
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/Log.h"
#include "resources/downloads/GameFileVersionConfig.h"
#include "resources/downloads/SectionUpdateManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool once = [] {
        engine::SetStderrLevel(engine::LogLevel::Error);
        return true;
    }();
    (void)once;
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (const auto& e : resources::ParseFileList(text, 0, 4096)) {
        if (e.filename.empty() || e.fileSize < 0) __builtin_trap();
        (void)e.Key();
    }
    SectionUpdateManager::InitPackageResourceLevelConfigs(text);
    (void)SectionUpdateManager::GetNecessaryPackagePriority(60);
    return 0;
}
