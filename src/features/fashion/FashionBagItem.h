#pragma once
// The fashion kind of the item pool. Partial: made like the other kinds; the fashion feature
// fills fashionData and fashionConfig where it shows a fashion as an item.
#include "items/BagItem.h"

class FashionBagItem : public BagItemEntity {
public:
    static BagItemPtr Allocate(int32_t itemId);
    BagItemType type() const override { return BagItemType::Fashion; }
    BagItemPtr Clone() const override { return std::make_shared<FashionBagItem>(*this); }
};
