#pragma once
// The UI messages of the bag panel (its pages and the title page included).
#include <cstdint>

enum class PadBagEvents : uint16_t {
    Initial = 39931,
    OpenTitleChanged = 39932,
    OpenTitleIndex = 39933,
    RefreshBoxCnt = 39934,
    RefreshStoreBoxCnt = 39935,
    RefreshPadBagModel = 39936,
    RefreshPrice = 39937,
    ShowTitleTips = 39938,
    ShowPanelByType = 39939,
    ClickTail = 39940,
    UpdateSale = 39941,
    UpdateTitleCnt = 39942,
    RefreshChangJob = 39943,
    MaxValue = 39953,
};
