// Fuzz target: any bytes as the feedback list reply. The reader gives at most one question per
// element of a JSON list and never throws.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/FeedbackList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Refusals go to the log as they come, none captured: a line kept past its input is memory
    // the input left behind, and libFuzzer answers that with a whole-heap leak check.
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto list = FeedbackList::Read(text);
    // Every question takes at least "{}" of the text.
    if (list.size() * 2 > size) std::abort();
    return 0;
}
