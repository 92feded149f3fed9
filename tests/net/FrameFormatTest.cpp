// Frame layout, scramble and frame cutting.
#include <numeric>
#include <optional>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "hotfix/FillSlot.h"
#include "net/FrameFormat.h"
#include "net/ReceiveBuffer.h"

using namespace NetSocket;
using V = std::vector<uint8_t>;

TEST(Scramble, RoundTripsEveryLength) {
    // A fixed seed gives the same bytes on each run, so a failing length can be repeated.
    std::mt19937 rng(7);
    // Up to 70 covers each possible tail length from 0 to 7, with and without full groups of eight
    // before it.
    for (size_t n = 0; n <= 70; ++n) {
        V data(n);
        for (auto& b : data) b = uint8_t(rng());
        V s = data;
        FrameFormat::Scramble(s.data(), s.size());
        V back = s;
        FrameFormat::Unscramble(back.data(), back.size());
        EXPECT_EQ(back, data) << n;
    }
}

TEST(Scramble, ThresholdAndPositions) {
    // In each group of eight, the bytes at positions 1 and 5 change places and the one that lands
    // on position 1 is inverted: 5 becomes 0xFA at position 1, and 1 moves to position 5. A group
    // is changed only if it reaches its position 5. With 13 bytes the second group has five and
    // stays; with 14, byte 13 goes to position 9 as 0xF2 and 9 goes to position 13.
    struct Case {
        V in, out;
    } cases[] = {
        {{}, {}},
        {{0, 1, 2, 3, 4}, {0, 1, 2, 3, 4}},                            // shorter than position 5: unchanged
        {{0, 1, 2, 3, 4, 5}, {0, 0xFA, 2, 3, 4, 1}},                   // 6 bytes: group 0 transformed
        {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, {0, 0xFA, 2, 3, 4, 1, 6, 7, 8, 9, 10, 11, 12}},  // tail of 5
        {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13},
         {0, 0xFA, 2, 3, 4, 1, 6, 7, 8, 0xF2, 10, 11, 12, 9}},  // second group reaches its position 5
    };
    for (const auto& c : cases) {
        V s = c.in;
        FrameFormat::Scramble(s.data(), s.size());
        EXPECT_EQ(s, c.out);
    }
}

namespace {

// Builds the length, id and payload by hand. The length is the payload size plus 4 for the id
// unless lengthField replaces it, which lets a test announce a false size. The payload is stored
// as given, without scrambling.
V Frame(int32_t id, V payload, std::optional<int32_t> lengthField = {}) {
    V f(8 + payload.size());
    FrameFormat::PutInt32BE(f.data(), lengthField.value_or(int32_t(payload.size() + 4)));
    FrameFormat::PutInt32BE(f.data() + 4, id);
    std::copy(payload.begin(), payload.end(), f.begin() + 8);
    return f;
}

struct Cutter {
    ReceiveBuffer buffer;
    std::vector<std::pair<int32_t, V>> frames;

    // Plays the part of the socket: copies at most chunk bytes to the write pointer, then lets Cut
    // take out whatever frames are complete. An unfinished frame stays in the buffer for the next
    // round. Stops at the first result that is not Ok.
    ReceiveBuffer::CutResult Feed(const V& bytes, size_t chunk) {
        for (size_t at = 0; at < bytes.size(); at += chunk) {
            const size_t n = std::min(chunk, bytes.size() - at);
            // Checked before the copy, which would otherwise run past the end of the buffer. Lack
            // of room is reported as BadLength as well.
            if (int64_t(n) > buffer.Room()) return ReceiveBuffer::CutResult::BadLength;
            std::copy(bytes.begin() + long(at), bytes.begin() + long(at + n), buffer.WritePtr());
            const auto r = buffer.Cut(n, [&](V&& p, int32_t id) { frames.emplace_back(id, std::move(p)); });
            if (r != ReceiveBuffer::CutResult::Ok) return r;
        }
        return ReceiveBuffer::CutResult::Ok;
    }
};

}  // namespace

TEST(ReceiveBuffer, FramesInAnySplitArriveOnceInOrder) {
    V stream = Frame(4022, {1, 2, 3});
    const V second = Frame(999, {});
    stream.insert(stream.end(), second.begin(), second.end());
    // The stream is 11 + 8 = 19 bytes. Chunks of 1 to 5 split the headers; 9 ends inside the first
    // payload, and the next chunk then holds the end of one frame and the start of another; 19
    // brings both frames at once.
    for (size_t chunk : {size_t(1), size_t(2), size_t(3), size_t(5), size_t(9), stream.size()}) {
        Cutter c;
        ASSERT_EQ(c.Feed(stream, chunk), ReceiveBuffer::CutResult::Ok);
        ASSERT_EQ(c.frames.size(), 2u) << chunk;
        EXPECT_EQ(c.frames[0].first, 4022);
        EXPECT_EQ(c.frames[0].second, (V{1, 2, 3}));
        EXPECT_EQ(c.frames[1].first, 999);
        EXPECT_TRUE(c.frames[1].second.empty());
        EXPECT_EQ(c.buffer.msgLength(), 0);
    }
}

TEST(ReceiveBuffer, RefusesLengthsThatCanNeverBeAFrame) {
    // 0 and 3 are too short for the id, -1 is negative, and a length of buffSize leaves no space
    // for the length field itself.
    for (int32_t len : {0, 3, -1, ReceiveBuffer::buffSize}) {
        Cutter c;
        // The chunk of 8 is just the header, so the refusal does not wait for any payload.
        EXPECT_EQ(c.Feed(Frame(1, {}, len), 8), ReceiveBuffer::CutResult::BadLength) << len;
        EXPECT_TRUE(c.frames.empty());
        EXPECT_FALSE(c.buffer.error().empty());
    }
}

TEST(ReceiveBuffer, MovesToFrontOnlyWhenLessThanOneReadIsLeft) {
    // After a frame, 4,000 free bytes behind the remainder move it to the start; 5,000 do not.
    for (int64_t freeAfter : {int64_t(4000), int64_t(5000)}) {
        Cutter c;
        const int64_t total = ReceiveBuffer::buffSize - freeAfter;  // bytes in the buffer
        const int32_t firstLen = int32_t(total - 4 - 10);           // leaves a 10-byte remainder
        // The whole frame takes firstLen + 4 = total - 10 bytes, so the remainder begins at that
        // offset.
        V first = Frame(1, V(size_t(firstLen - 4), 0xAB));
        V rest = Frame(2, V(100, 1));
        // Leaves the header and 2 of the 100 payload bytes, so the second frame stays pending.
        rest.resize(10);
        V all = first;
        all.insert(all.end(), rest.begin(), rest.end());
        ASSERT_EQ(int64_t(all.size()), total);
        ASSERT_EQ(c.Feed(all, 4096), ReceiveBuffer::CutResult::Ok);
        ASSERT_EQ(c.frames.size(), 1u);
        EXPECT_EQ(c.buffer.msgLength(), 10);
        // The remainder starts at 0 only if it was moved; otherwise it stays where the first frame
        // ended.
        if (freeAfter == 4000)
            EXPECT_EQ(c.buffer.offSet(), 0);
        else
            EXPECT_EQ(c.buffer.offSet(), int32_t(total - 10));
    }
}

TEST(ReceiveBuffer, AFrameTooLargeForTheBufferLeavesNoRoom) {
    Cutter c;
    const int32_t len = ReceiveBuffer::buffSize - 4;  // fits only if every byte arrives exactly
    V head = Frame(7, {}, len);
    ASSERT_EQ(c.Feed(head, 8), ReceiveBuffer::CutResult::Ok);
    size_t fed = 8;
    // Reads go on only while the buffer can take a full one. The frame would need every last byte
    // of the buffer, so the loop ends before it is complete and the callback must never run.
    while (c.buffer.CanReceive()) {
        const size_t n = ReceiveBuffer::readSize;
        std::fill_n(c.buffer.WritePtr(), n, 0);
        ASSERT_EQ(c.buffer.Cut(n, [](V&&, int32_t) { FAIL(); }), ReceiveBuffer::CutResult::Ok);
        fed += n;
    }
    EXPECT_GT(fed, size_t(1044479));
    EXPECT_TRUE(c.frames.empty());
}

// The frame reader takes each frame's payload out through the stream codec's copy, so a fix of
// that copy reaches every frame received.
TEST(ReceiveBuffer, TakesThePayloadOutThroughTheStreamCodec) {
    constexpr const char* kCopy = "__NetSocket_MsgStream__Read_List_Int32_List_Void__Delegate";
    std::vector<int> copied;
    // The replacement notes its arguments and leaves the output untouched, so an empty payload
    // below proves that Cut went through this slot.
    ASSERT_TRUE((hotfix::FillSlot<void(void*, std::span<const uint8_t>, int, const V&)>(
        kCopy, [&](void*, std::span<const uint8_t> msg, int length, const V&) {
            copied.push_back(length);
            copied.push_back(int(msg.size()));
        })));
    Cutter c;
    const auto result = c.Feed(Frame(4022, {1, 2, 3}), 11);
    // Cleared before the first assertion on the result: a failed ASSERT returns at once and would
    // leave the replacement in place for later tests.
    hotfix::ClearSlot(kCopy);
    ASSERT_EQ(result, ReceiveBuffer::CutResult::Ok);
    ASSERT_EQ(c.frames.size(), 1u);
    EXPECT_EQ(c.frames[0].first, 4022);
    EXPECT_TRUE(c.frames[0].second.empty()) << "the patched copy wrote nothing, so the frame carries nothing";
    // One call, with the payload length 3 and a source span of all 11 bytes received, 8 of header
    // and 3 of payload.
    EXPECT_EQ(copied, (std::vector<int>{3, 11}));
}
