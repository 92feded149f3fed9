#pragma once
// Package headers of the older typed-package protocol (unsigned 32-bit arithmetic). The low
// byte carries the kind (0x80 type package, 0x40 rpc package), the compression flag 0x20
// and five bits of the length.
#include <cstdint>

namespace NetSocket::Protocol_base {

inline constexpr uint32_t make_type_pkg_header(uint32_t leng, uint32_t comp) {
    return (leng << 8) | ((leng >> 24) & 0x1F) | ((comp << 5) & 0x20) | 0x80;
}

inline constexpr uint32_t make_rpc_pkg_header(uint32_t leng, uint32_t comp) {
    return ((leng << 8) & 0xFFFF) | ((leng >> 8) & 0x1F) | ((comp << 5) & 0x20) | 0x40;
}

inline constexpr bool _is_pkg_compressed(uint32_t header) { return (header & 0x20) != 0; }

inline constexpr uint32_t _make_sgn_pkg_header(uint32_t cmd) { return cmd & 0x3F; }

// Base ids of the older protocol.
inline constexpr uint16_t S2C_TYPE_BASE_ID = 10000;
inline constexpr uint16_t C2S_TYPE_BASE_ID = 20000;
inline constexpr uint16_t S2C_FULL_TYPE_BASE_ID = 30000;
inline constexpr uint16_t C2S_FULL_TYPE_BASE_ID = 40000;
inline constexpr uint16_t S2C_RPC_BASE_ID = 50000;
inline constexpr uint16_t C2S_RPC_BASE_ID = 60000;

static_assert(make_type_pkg_header(0x123, 1) == 0x123A0);
static_assert(make_rpc_pkg_header(0x123, 1) == 0x2361);
static_assert(_make_sgn_pkg_header(0xFF) == 0x3F);

}  // namespace NetSocket::Protocol_base
