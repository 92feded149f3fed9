#pragma once
// One cost slot of the marriage pages (lock, chair, partners): the item's cell, its name and the
// owned/needed count.
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class GuiBagItem;
class UILabel;

class NormalItem : public engine::Behaviour {
public:
    // Shows the item id with its name and the owned/needed count; hides the slot for id 0.
    void SetItem(int32_t itemId, int32_t needCnt);

    engine::Ref<UILabel> ItemName;
    engine::Ref<UILabel> ItemCnt;
    engine::Ref<GuiBagItem> Item;
};
