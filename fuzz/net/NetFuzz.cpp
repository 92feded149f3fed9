// Fuzz target: any bytes as the game server's stream. The first byte picks the receive size;
// the rest is cut into frames, and every frame is unscrambled and built into its handler.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <vector>

#include "engine/Log.h"
#include "net/ClientHandler.h"
#include "net/MessageHandler.h"
#include "net/ReceiveBuffer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool once = [] {
        engine::SetStderrLevel(engine::LogLevel::Error);
        return true;
    }();
    (void)once;
    if (size == 0) return 0;
    const size_t chunk = size_t(data[0] % 64) * 64 + 1;
    NetSocket::ReceiveBuffer buffer;
    size_t at = 1;
    while (at < size && buffer.CanReceive()) {
        const size_t n = std::min({chunk, size - at, size_t(NetSocket::ReceiveBuffer::readSize)});
        std::copy(data + at, data + at + n, buffer.WritePtr());
        at += n;
        const auto result = buffer.Cut(n, [](std::vector<uint8_t>&& payload, int32_t id) {
            NetSocket::ClientHandler::decryptForDis(payload.data(), payload.size());
            try {
                auto handler = NetSocket::MessageHandler::Handler(payload, id);
                if (handler) (void)handler->getMessageString();
            } catch (const std::exception&) {
                // A payload that does not parse: the link would end here.
            }
        });
        if (result != NetSocket::ReceiveBuffer::CutResult::Ok) break;
    }
    return 0;
}
