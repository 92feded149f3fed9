/*
 * Runs RC4 over the caller's bytes in place: Init mixes the key into a 256-entry permutation, and
 * Encrypt steps it once per byte, so both ends must process the same bytes in the same order.
 */
#include "net/Crypt.h"
#include "hotfix/Hook.h"

#include <utility>

namespace NetSocket {

bool Crypt::Init(int type, std::span<const uint8_t> key) {
    CORV_HOTFIX_HOOK(bool, "__NetSocket_Crypt__Init_Int32_List_Boolean__Delegate", this, type, key);
    // Cleared first, so a failed Init drops an earlier key and Encrypt then returns data
    // unchanged.
    keyed_ = false;
    if (type != kTypeRc4 || key.empty()) return false;
    for (int k = 0; k < 256; ++k) s_[size_t(k)] = uint8_t(k);
    uint8_t j = 0;
    for (int k = 0; k < 256; ++k) {
        j = uint8_t(j + s_[size_t(k)] + key[size_t(k) % key.size()]);
        std::swap(s_[size_t(k)], s_[j]);
    }
    i_ = j_ = 0;
    keyed_ = true;
    return true;
}

std::span<uint8_t> Crypt::Encrypt(int arg0, std::span<uint8_t> data) {
    CORV_HOTFIX_HOOK(std::span<uint8_t>, "__NetSocket_Crypt__Encrypt_Int32_List_List__Delegate", this, arg0, data);
    if (!keyed_) return data;
    for (uint8_t& b : data) {
        i_ = uint8_t(i_ + 1);
        j_ = uint8_t(j_ + s_[i_]);
        std::swap(s_[i_], s_[j_]);
        b ^= s_[uint8_t(s_[i_] + s_[j_])];
    }
    return data;
}

}  // namespace NetSocket
