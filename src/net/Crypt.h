#pragma once
// The optional RC4 stream cipher of raw sends. The keystream continues from call to call.
#include <array>
#include <cstdint>
#include <span>
#include "hotfix/Hook.h"

namespace NetSocket {

class Crypt {
public:
    static constexpr int kTypeRc4 = 2;

    // Keys the cipher from key when type is 2; false (and unkeyed) otherwise.
    bool Init(int type, std::span<const uint8_t> key);
    bool keyed() const {
        CORV_HOTFIX_HOOK(bool, "__NetSocket_Crypt__keyed_Boolean__Delegate", this);
        return keyed_;
    }
    // XOR data in place with the next keystream bytes; the seed is not used.
    std::span<uint8_t> Encrypt(int seed, std::span<uint8_t> data);
    std::span<uint8_t> Decrypt(int seed, std::span<uint8_t> data) {
        CORV_HOTFIX_HOOK(std::span<uint8_t>, "__NetSocket_Crypt__Decrypt_Int32_List_List__Delegate", this, seed, data);
        return Encrypt(seed, data);
    }

private:
    std::array<uint8_t, 256> s_{};
    uint8_t i_ = 0, j_ = 0;
    bool keyed_ = false;
};

}  // namespace NetSocket
