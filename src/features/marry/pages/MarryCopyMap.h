#pragma once
// The couple instance tab of the marriage panel: entries left, rewards, buying entries, asking the
// mate and entering with the mate.
#include <cstdint>

#include "engine/object/Ref.h"
#include "ui/PageBase.h"

class MarryCopyMap : public PageBase {
public:
    void SetInfo(bool isMarry);
};
