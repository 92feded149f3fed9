// Fuzz target: any bytes as a tier-list answer. The reader gives at most one tier per element of a
// JSON list, never more than the cap, and never throws.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "features/haoli/CardData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Refusals go to the log as they come, none captured: a line kept past its input is memory
    // the input left behind, and libFuzzer answers that with a whole-heap leak check.
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto list = CardData::ReadTierList(text);
    if (list && (list->empty() || list->size() > CardData::kMaxTiers || list->size() * 2 > size)) std::abort();
    return 0;
}
