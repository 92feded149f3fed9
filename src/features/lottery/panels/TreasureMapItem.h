#pragma once
// One treasure row of the secret treasure map: the treasure's first reward, its condition or
// claimed text, and a button that claims a finished treasure or follows the condition's link.
#include <cstdint>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "features/lottery/Pad_TreasureData.h"

class GuiBagItem;
class UILabel;

class TreasureMapItem : public engine::Behaviour {
public:
    void SetMapItem(const TreasureItem& data);
    void SetRed(bool flag);
    void OnClickLink();

    // Set by the template.
    engine::Ref<GuiBagItem> Item;
    engine::Ref<UILabel> GetAwdCondition;
    engine::Ref<engine::GameObject> GetBtn, Red;

    int32_t SerectTreasureId = 0;
    TreasureItem _my;
    bool _firstSet = true;
};
