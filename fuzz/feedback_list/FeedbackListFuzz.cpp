// Fuzz target: any bytes as the feedback list reply. The reader gives at most one question per
// element of a JSON list and never throws.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/Log.h"
#include "platform/FeedbackList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static engine::LogCapture quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto list = FeedbackList::Read(text);
    // Every question takes at least "{}" of the text.
    if (list.size() * 2 > size) std::abort();
    return 0;
}
