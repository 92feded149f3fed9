#pragma once
// UI messages of the treasure-hunt shop: UpdateInfo (no payload) after every shop reply.
#include <cstdint>

enum class PadTanBaoShopEvents : uint16_t {
    Initial = 40067,
    UpdateInfo = 40068,
    MaxValue = 40070,
};
