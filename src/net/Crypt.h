#pragma once
// The optional RC4 stream cipher of raw sends. The keystream continues from call to call.
#include <array>
#include <cstdint>
#include <span>

namespace NetSocket {

class Crypt {
public:
    static constexpr int kTypeRc4 = 2;

    // Keys the cipher from key when type is 2; false (and unkeyed) otherwise.
    bool Init(int type, std::span<const uint8_t> key);
    bool keyed() const { return keyed_; }
    // XOR data in place with the next keystream bytes; the seed is not used.
    std::span<uint8_t> Encrypt(int seed, std::span<uint8_t> data);
    std::span<uint8_t> Decrypt(int seed, std::span<uint8_t> data) { return Encrypt(seed, data); }

private:
    std::array<uint8_t, 256> s_{};
    uint8_t i_ = 0, j_ = 0;
    bool keyed_ = false;
};

}  // namespace NetSocket
