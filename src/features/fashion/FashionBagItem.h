#pragma once
// The fashion kind of the item pool (item type 5), allocated like the other kinds: a pooled
// object of this kind is reused (cleared when it held another item), one of another kind is
// not. The fashion feature fills fashionData and fashionConfig where it shows a fashion.
#include "hotfix/Hook.h"
#include "items/BagItem.h"

class FashionBagItem : public BagItemEntity {
public:
    static BagItemPtr Allocate(int32_t itemId);
    BagItemType type() const override {
        CORV_HOTFIX_HOOK(BagItemType, "__FashionBagItem__type_BagItemType__Delegate", this);
        return BagItemType::Fashion;
    }
    BagItemPtr Clone() const override {
        CORV_HOTFIX_HOOK(BagItemPtr, "__FashionBagItem__Clone_BagItem__Delegate", this);
        return std::make_shared<FashionBagItem>(*this);
    }
};
