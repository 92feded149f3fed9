#pragma once
// The couple chair tab of the marriage panel: the chair types, the current and selected chair, the
// daily rank and the inject and call requests.
#include <cstdint>

#include "engine/object/Ref.h"
#include "ui/PageBase.h"

class MarryChairPage : public PageBase {
public:
    void SetInfo(bool isMarry);
    void RefreshGoldAndItem();
};
