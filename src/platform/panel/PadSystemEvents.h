/*
 * Numbers the messages of the system-settings panel, which Pad_SystemSet registers for when
 * enabled and dispatches in ProcessEvent; explicit values keep existing ids unchanged when entries
 * are added.
 */
#pragma once
// The UI messages of the system-settings panel.
#include <cstdint>

enum class PadSystemEvents : uint16_t {
    Initial = 40132,
    Test = 40133,
    SetSystemHead = 40134,
    UpdateHeadData = 40135,
    UpdateOfflineSellEqp = 40136,
    UpdateReliveItem = 40137,
    UpdateCharacterName = 40138,
    ChangeCharacterNameSuccessed = 40139,
    UpdateOfflineTime = 40140,
    OpenHeadShow = 40141,
    OpenChangeName = 40142,
    CheckTransform = 40143,
    MaxValue = 40153,
};
