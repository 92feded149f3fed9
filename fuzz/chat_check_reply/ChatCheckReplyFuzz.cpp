// Fuzz target: any bytes as the check service's reply body: read as an integer verdict of the
// service's width, or 0 for anything else; never more.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "features/social/ChatCheckRequest.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view body(reinterpret_cast<const char*>(data), size);
    const int64_t verdict = ChatCheckRequest::ReadVerdict(body);
    if (verdict < INT32_MIN || verdict > INT32_MAX) std::abort();
    return 0;
}
