#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "../FuzzReplay.h"
#include "engine/Log.h"
#include "net/MessageHandler.h"

// Every entry of the registry with a few generic payloads (empty, every wire type of field 1,
// a length beyond the end, deep nesting), built, described and acted on, then the saved corpus.
TEST(MessageFuzz, EveryRegisteredIdAndTheCorpus) {
    engine::LogCapture quiet;
    const size_t n = NetSocket::MessageHandler::BuiltInTable().size();
    ASSERT_GT(n, 100u);
    const std::string payloads[] = {
        "",
        std::string("\x08\x96\x01\x10\xff\xff\xff\xff\x0f\x18\x01", 11),
        std::string("\x0a\x03" "abc\x12\x02\x08\x01\x1a\x7f", 10),
        std::string("\x0d\x00\x00\x80\x3f\x11\x00\x00\x00\x00\x00\x00\xf0\x3f", 14),
        std::string(200, '\x0a'),
        std::string("\x0a\x80\x80\x80\x80\x08", 6),
    };
    for (size_t i = 0; i < n; ++i)
        for (const std::string& p : payloads) {
            std::string in(1, char(i >> 8));
            in += char(i & 0xFF);
            fuzz::RunOne(in + p);
        }
    EXPECT_GT(fuzz::ReplayCorpus("fuzz/messages/corpus"), 0);
}
