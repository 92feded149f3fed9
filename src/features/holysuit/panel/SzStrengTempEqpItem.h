#pragma once
// One worn set piece in the piece list of a strengthen page (signets and holy-suit pieces):
// an item cell, the piece's name, its strengthen level, a fixed description line and a
// selection background.
#include <cstdint>
#include <memory>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "hotfix/Hook.h"

class EquipmentItem;
class GuiBagItem;
class UILabel;
class UISprite;

class SzStrengTempEqpItem : public engine::Behaviour {
public:
    // Set by the template.
    engine::Ref<::GuiBagItem> _GuiBagItem;
    engine::Ref<UISprite> Select;
    engine::Ref<UILabel> EqpName;
    engine::Ref<UILabel> Level;
    engine::Ref<UILabel> Des;

    std::shared_ptr<EquipmentItem> _item;
    int32_t _eqppos = 0;

    int32_t EqpPos() const {
        CORV_HOTFIX_HOOK(int32_t, "__SzStrengTempEqpItem__EqpPos_Int32__Delegate", this);
        return _eqppos;
    }
    const std::shared_ptr<EquipmentItem>& Item() const {
        CORV_HOTFIX_HOOK(const std::shared_ptr<EquipmentItem>&, "__SzStrengTempEqpItem__Item_EquipmentItem__Delegate",
                         this);
        return _item;
    }
    engine::Ref<::GuiBagItem> GuiBagItem() const {
        CORV_HOTFIX_HOOK(engine::Ref<::GuiBagItem>, "__SzStrengTempEqpItem__GuiBagItem_GuiBagItem__Delegate", this);
        return _GuiBagItem;
    }

    void Start() override;
    // None keeps the row's texts, cell and slot (the pages hide such rows).
    void SetData(std::shared_ptr<EquipmentItem> item);
    // "+" and the strengthen level of the piece's slot (0 without a slot record).
    void UpdataLevel();
    void SetSelect(bool isSelect);
};
