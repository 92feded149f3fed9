#pragma once
// The game-server frame and the payload scramble, shared by the client and the local
// server stand-in:
//   4-byte big-endian length (payload + 4), 4-byte big-endian message id, payload.
// The payload is scrambled in groups of 8 bytes from byte 0; a group is transformed only when
// the payload is longer than the group's offset + 5. Sending swaps the bytes at group
// positions 1 and 5 and complements the byte landing at 1; receiving undoes it.
#include <cstddef>
#include <cstdint>

namespace NetSocket::FrameFormat {

inline constexpr int32_t kLengthWidth = 4;  // HEAD_LEN
inline constexpr int32_t kIdWidth = 4;      // PROTOBYTESLENGTH
inline constexpr size_t kHeaderSize = kLengthWidth + kIdWidth;

inline constexpr size_t kScrambleGroup = 8;
inline constexpr size_t kScrambleLow = 1;   // position that receives the complement
inline constexpr size_t kScrambleHigh = 5;  // the later position; the group needs it

inline void Scramble(uint8_t* p, size_t n) {
    for (size_t g = 0; g + kScrambleHigh < n; g += kScrambleGroup) {
        const uint8_t low = p[g + kScrambleLow];
        p[g + kScrambleLow] = uint8_t(~p[g + kScrambleHigh]);
        p[g + kScrambleHigh] = low;
    }
}

inline void Unscramble(uint8_t* p, size_t n) {
    for (size_t g = 0; g + kScrambleHigh < n; g += kScrambleGroup) {
        const uint8_t low = p[g + kScrambleLow];
        p[g + kScrambleLow] = p[g + kScrambleHigh];
        p[g + kScrambleHigh] = uint8_t(~low);
    }
}

inline void PutInt32BE(uint8_t* out, int32_t value) {
    const uint32_t v = uint32_t(value);
    out[0] = uint8_t(v >> 24);
    out[1] = uint8_t(v >> 16);
    out[2] = uint8_t(v >> 8);
    out[3] = uint8_t(v);
}

inline int32_t GetInt32BE(const uint8_t* in) {
    return int32_t((uint32_t(in[0]) << 24) | (uint32_t(in[1]) << 16) | (uint32_t(in[2]) << 8) | uint32_t(in[3]));
}

}  // namespace NetSocket::FrameFormat
