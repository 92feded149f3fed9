// Fuzz target: any bytes as the payload of any message the game's handler registry knows. The
// first two bytes pick the entry of the whole program's compiled table (every family); the rest
// is the clear payload, built into its handler as the receive path does, then described as
// the message log does. A payload that does not parse throws: that ends the link, not the client.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <span>
#include <vector>

#include "engine/Log.h"
#include "net/MessageHandler.h"

namespace {

// The registry's ids in a fixed order, so a corpus input keeps naming the same message.
const std::vector<int32_t>& Ids() {
    static const std::vector<int32_t> ids = [] {
        std::vector<int32_t> v;
        for (const auto& e : NetSocket::MessageHandler::BuiltInTable()) v.push_back(e.id);
        std::sort(v.begin(), v.end());
        v.erase(std::unique(v.begin(), v.end()), v.end());
        return v;
    }();
    return ids;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool once = [] {
        engine::SetStderrLevel(engine::LogLevel::Error);
        return true;
    }();
    (void)once;
    if (size < 2 || Ids().empty()) return 0;
    const int32_t id = Ids()[((size_t(data[0]) << 8) | data[1]) % Ids().size()];
    try {
        auto handler = NetSocket::MessageHandler::Handler(std::span<const uint8_t>(data + 2, size - 2), id);
        if (handler) (void)handler->getMessageString();
    } catch (const std::exception&) {
    }
    return 0;
}
