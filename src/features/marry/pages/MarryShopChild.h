#pragma once
// One row of the marriage shop: the item with its pack size, its name in its quality's font and
// one price with its currency icon; pressing it opens the shared buy tip.
#include <cstdint>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

struct T_base_marry_shop;
class GuiBagItem;
class UIButton;
class UILabel;
class UISprite;

class MarryShopChild : public engine::Behaviour {
public:
    void SetItem(const T_base_marry_shop& shopData);
    void SetItemName(int32_t id, int32_t qual);
    void SetPrice(int32_t money, int32_t bndyb, int32_t yb);
    void OnClickBuy();

    engine::Ref<GuiBagItem> Item;
    engine::Ref<UILabel> ItemName;
    engine::Ref<UISprite> CionType;
    engine::Ref<UILabel> CostValue;
    engine::Ref<UIButton> ClickButton;
    bool _first = true;
    // The row shown, none until a row with a known item arrived.
    const T_base_marry_shop* _data = nullptr;
};
