#pragma once
// One row of the bag page's sale list: the item's cell, its name and count, the row price with
// its currency picture, the level of equipment and the row's tick.
#include <cstdint>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "items/BagItem.h"

class GuiBagItem;
class UILabel;
class UISprite;
class UIToggle;

class template_bag_sale_item : public engine::Behaviour {
public:
    engine::Ref<GuiBagItem> bagItem;
    engine::Ref<UILabel> itemname;
    engine::Ref<UISprite> icon;
    engine::Ref<UILabel> price;
    engine::Ref<UILabel> level;
    engine::Ref<UIToggle> checkbox;
    int32_t sortlevel = 0;
    int32_t sortqual = 0;
    int32_t pricevalue = 0;

    void SetBagItem(BagItemPtr item);
    void ResetValue();
    void SetCancle();
    void SetChosen();
    bool isSelected() const;
    // The item the row's cell shows (none for a row never filled).
    const BagItemPtr& Item() const;
};
