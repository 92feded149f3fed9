// Fuzz target: any bytes as the push-notice file. The reader either refuses it (logged) or
// gives whole notices, one switch per notice; a week cell of separators only gives no weekday
// (the notice is then scheduled on none), never an empty one.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/PushMesManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Refusals go to the log as they come, none captured: a line kept past its input is memory
    // the input left behind, and libFuzzer answers that with a whole-heap leak check.
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto parsed = PushMesManager::GetPlatformInfor(text);
    if (!parsed) return 0;
    if (parsed->infos.size() != parsed->conditions.size()) std::abort();
    if (parsed->infos.size() > size / PushMesInfor::Length + 1) std::abort();
    for (const auto& p : parsed->infos)
        for (const auto& day : p.week)
            if (day.empty()) std::abort();
    return 0;
}
