#pragma once
// The rows of the treasure-hunt shop: an NPC row (a toggle of group 50 with the NPC's icon and
// level limit, masked below it) and a goods row (the good, its price, the clues held for a hunt
// clue, and its buy button or sold mark).
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "features/lottery/Pad_TanBaoShopData.h"

class GuiBagItem;
class UILabel;
class UISprite;

class TempTanBaoShopNpc : public engine::Behaviour {
public:
    void SetInfo(const Pad_TanBaoShopData::ShopData& shop);

    // Set by the row template.
    engine::Ref<UISprite> Icon;
    engine::Ref<engine::GameObject> Mask;
    engine::Ref<UILabel> Limit;
    // The row's shop (by its NPC: the data object owns the shops).
    int32_t ConfigNpc = 0;
};

class TempTanBaoShopItem : public engine::Behaviour {
public:
    void Awake() override;
    void SetInfo(const Pad_TanBaoShopData::ShopItem& good);
    void OnClickFunBtn();

    // Set by the row template.
    engine::Ref<GuiBagItem> BagItem;
    engine::Ref<UILabel> Name, HaveNum, Cost;
    engine::Ref<engine::GameObject> Mask, FunBtn;
    // The row's good (a copy: the offer is redrawn on every shop notice).
    Pad_TanBaoShopData::ShopItem Config;
};
