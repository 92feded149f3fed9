#pragma once
// UI message ids of the artifact panel.
#include <cstdint>

enum class PadShenQiEvents : uint16_t {
    Initial = 40242,
    ShowShenQiPanel = 40243,
    UpdatePerfect = 40244,  // int: perfection points an unseal gained
    UpdateJF = 40245,       // the unsealing record changed
    UpdateJL = 40246,       // the strengthening record changed
    MaxValue = 40251,
};
