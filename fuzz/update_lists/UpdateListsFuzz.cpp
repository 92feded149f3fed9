// Fuzz target: any bytes as a resource list read by the update (the server list or "rr.dat"),
// then compared with itself and with an empty list.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <unordered_set>

#include "engine/Log.h"
#include "resources/update/UpdateStep_CompareAndLoadFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool once = [] {
        engine::SetStderrLevel(engine::LogLevel::Error);
        return true;
    }();
    (void)once;
    using Step = UpdateStep_CompareAndLoadFiles;
    GameFileList list = Step::GetGameFileVersionConfig(std::span<const uint8_t>(data, size), 0);
    std::unordered_set<std::string> names;
    for (const auto& e : list) {
        if (!e) continue;
        if (!Step::IsListNameSafe(e->filename) || !names.insert(e->filename).second) __builtin_trap();
    }
    // A list compared with itself changes nothing; against an empty one every entry is new.
    auto same = Step::Compare(list, list, 0);
    if (!same.changed.empty() || same.writeLocal.size() != names.size()) __builtin_trap();
    auto fresh = Step::Compare(list, {}, INT32_MAX);
    if (fresh.nowList.size() != names.size() || !fresh.toSection.empty()) __builtin_trap();
    return 0;
}
