/*
 * Builds framed streams by hand, damages them in a repeatable way and feeds each one to the fuzz
 * entry point. The mutation test compares no results: it passes by reaching its end. A second test
 * replays the saved corpus.
 */
#include <gtest/gtest.h>

#include "../FuzzReplay.h"

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "net/FrameFormat.h"
#include "protocol/proto/login.pb.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

using Bytes = std::vector<uint8_t>;

Bytes Frame(int32_t id, const google::protobuf::Message& m) {
    std::string p = m.SerializeAsString();
    Bytes out(8 + p.size());
    // The length counts the four id bytes but not itself: a 10-byte payload gives 14 here and 18
    // bytes in all. Only the payload is scrambled, so both header fields stay readable.
    NetSocket::FrameFormat::PutInt32BE(out.data(), int32_t(p.size() + 4));
    NetSocket::FrameFormat::PutInt32BE(out.data() + 4, id);
    std::copy(p.begin(), p.end(), out.begin() + 8);
    NetSocket::FrameFormat::Scramble(out.data() + 8, p.size());
    return out;
}

// A stream of well-formed frames of every message the built-in handlers read.
std::vector<Bytes> Seeds() {
    Com::Message::S_USER_RECONNECTION rc;
    rc.set_mapid(1001);
    rc.set_battletype(29);
    rc.set_battleover(1);
    for (int i = 0; i < 3; ++i) {
        auto* a = rc.add_auctionstate();
        a->set_key(i);
        a->set_value(-i);
    }
    Com::Message::S_HEARTBEAT_CHECK hb;
    hb.set_servertime(1767225600000LL);
    Com::Message::S_EXCEPTION_MSG ex;
    ex.set_code(1101);
    std::vector<Bytes> seeds;
    // The harness turns this first byte into a receive size of 1, 65 or 4033 bytes, so the same
    // frames arrive split at different places.
    for (uint8_t first : {uint8_t(0), uint8_t(1), uint8_t(63)}) {
        Bytes s{first};
        for (const Bytes& f : {Frame(1034, rc), Frame(4022, hb), Frame(999, ex), Frame(3049, ex)})
            s.insert(s.end(), f.begin(), f.end());
        seeds.push_back(s);
    }
    seeds.push_back({5, 0, 0, 0, 3, 0, 0, 3, 0xE7});  // length below 4
    seeds.push_back({5, 0x7F, 0xFF, 0xFF, 0xFF});     // length beyond the buffer
    return seeds;
}

void Feed(const Bytes& b) { LLVMFuzzerTestOneInput(b.data(), b.size()); }

}  // namespace

TEST(NetFuzz, ReplaysSeedsAndTheirMutations) {
    engine::LogCapture quiet;
    // The fixed start value makes every run produce the same mutations, so a failure can be
    // repeated. The low bits of such a generator repeat quickly, hence the shift by 8.
    uint32_t state = 20261227;
    auto next = [&] {
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    };
    for (const Bytes& seed : Seeds()) {
        Feed(seed);
        for (int round = 0; round < 400; ++round) {
            Bytes m = seed;
            const int edits = 1 + int(next() % 4);
            // A cut at position 0 empties the input, and the modulo below would then divide by
            // zero, so the edits stop there.
            for (int e = 0; e < edits && !m.empty(); ++e) {
                const size_t at = next() % m.size();
                switch (next() % 4) {
                    case 0: m[at] = uint8_t(next()); break;
                    case 1: m.erase(m.begin() + long(at)); break;
                    case 2: m.insert(m.begin() + long(at), uint8_t(next())); break;
                    case 3: m.resize(at); break;
                }
            }
            Feed(m);
        }
    }
    Feed({});
    SUCCEED();
}

// The saved corpus: seeds and the inputs of faults found by fuzzing (scripts/fuzz.sh).
TEST(NetFuzz, ReplaysTheSavedCorpus) {
    engine::LogCapture quiet;
    EXPECT_GT(fuzz::ReplayCorpus("fuzz/net/corpus"), 0);
}
