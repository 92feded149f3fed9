#pragma once
// The couple box tab of the marriage panel: the own and the mate's box, time left, claims and the
// buy and ask requests.
#include <cstdint>

#include "engine/object/Ref.h"
#include "ui/PageBase.h"

class MarryBox : public PageBase {
public:
    void SetInfo();
};
