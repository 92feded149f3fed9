#pragma once
// UI messages of the lucky egg panel. SmashEgg carries (egg type, egg numbers, count) as
// MsgThreeParam<int32_t, std::vector<int32_t>, int32_t>; ReceiveReward the won items as
// MsgOneParam<std::vector<BagItemPtr>>; the others carry nothing.
#include <cstdint>

enum class PadLuckyEggEvents : uint16_t {
    Initial = 40348,
    UpdateEggState = 40349,
    UpdateEggsLucky = 40350,
    UpdateEggsCntAwd = 40351,
    UpdateEggsAwdList = 40352,
    UpdateEggsCntAwdState = 40353,
    UpdateEggsBestAwdState = 40354,
    SmashEgg = 40355,
    ReceiveReward = 40356,
    CloseToggles = 40357,
    MaxValue = 40358,
};
