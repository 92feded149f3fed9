#pragma once
// The UI messages of the achievement panel: UpdateData after every data reply (no payload),
// UpdateSingleData after a claim reply (the held entry, `const achievementMsg*`).
#include <cstdint>

enum class PadAchievementEvents : uint16_t {
    Initial = 40154,
    UpdateData = 40155,
    UpdateSingleData = 40156,
    MaxValue = 40166,
};
