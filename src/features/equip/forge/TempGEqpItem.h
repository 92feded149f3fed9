#pragma once
// The slot cell of the G-attribute panel and of the legend and recolour pages: its item view,
// the not-open label, and the action a touch runs.
#include <functional>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "hotfix/Hook.h"
#include "protocol/proto/equip_slot_records.pb.h"

class GuiBagItem;
class UILabel;

class TempGEqpItem : public engine::Behaviour {
public:
    engine::Ref<GuiBagItem> _BagItem;
    engine::Ref<UILabel> NoOpenLab;
    std::function<void(TempGEqpItem&)> ActionOnClick;

    engine::Ref<GuiBagItem> ChildBagItem() const {
        CORV_HOTFIX_HOOK(engine::Ref<GuiBagItem>, "__TempGEqpItem__ChildBagItem_GuiBagItem__Delegate", this);
        return _BagItem;
    }
    void ChildBagItem(engine::Ref<GuiBagItem> item) {
        CORV_HOTFIX_HOOK(void, "__TempGEqpItem__ChildBagItem_GuiBagItem_Void__Delegate", this, item);
        _BagItem = item;
    }

    void Start() override;
    // Its behaviour comes from the script layer; the built-in body keeps only its slot.
    void SetData(const Com::Message::playerPosInfoMsg& posinfo);
    void SetNoOpenShow(bool isShow);
    void SetOnClickAction(std::function<void(TempGEqpItem&)> action);
    void OnClickItem();
};
