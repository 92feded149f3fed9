#pragma once
// The couple lock tab of the marriage panel: its stage, level and stars, attributes, costs and the
// activate, upgrade and grade requests.
#include <cstdint>

#include "engine/object/Ref.h"
#include "ui/PageBase.h"

class MarryLockPage : public PageBase {
public:
    void SetInfo(bool isAuto);
    void PlayAutoAnimiton(int32_t lastExp, int32_t lastLevel, int32_t lastStage);
    void RefreshGoldAndItem();
};
