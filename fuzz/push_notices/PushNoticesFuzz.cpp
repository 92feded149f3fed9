// Fuzz target: any bytes as the push-notice file. The reader either refuses it (logged) or
// gives whole notices, one switch per notice, each with at least one week text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/Log.h"
#include "platform/PushMesManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static engine::LogCapture quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto parsed = PushMesManager::GetPlatformInfor(text);
    if (!parsed) return 0;
    if (parsed->infos.size() != parsed->conditions.size()) std::abort();
    if (parsed->infos.size() > size / PushMesInfor::Length + 1) std::abort();
    for (const auto& p : parsed->infos)
        if (p.week.empty()) std::abort();
    return 0;
}
