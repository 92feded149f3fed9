#pragma once
// One equipment slot cell of the forging panel: the item view of the slot, the slot record it
// shows and, on the refine page, the mask telling whether the slot may be refined yet (locked by
// level, waiting for activation, or activated without a worn piece). A touch either activates the
// slot or goes to the panel's action.
#include <cstdint>
#include <functional>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "hotfix/Hook.h"
#include "protocol/proto/equip_slot_records.pb.h"

class GuiBagItem;
class UILabel;
class UISprite;
namespace engine {
class GameObject;
}

class TempEqpItem : public engine::Behaviour {
public:
    // Mask states (MskState).
    static constexpr int32_t kNoMask = 0, kLocked = 1, kNotActivated = 2, kActivatedEmpty = 3;
    // Width of the star strip per refine line.
    static constexpr int32_t kStarWidthPerLine = 40;

    engine::Ref<GuiBagItem> _BagItem;
    std::function<void(TempEqpItem&)> ActionOnClick;
    engine::Ref<engine::GameObject> LianHuaInfoObj;
    engine::Ref<UISprite> StartSpr;
    engine::Ref<UILabel> MaskLab;
    engine::Ref<UILabel> NoOpenLab;
    engine::Ref<engine::GameObject> AddIcon;
    engine::Ref<engine::GameObject> MaskObj;
    int32_t _MaskState = kNoMask;
    Com::Message::playerPosInfoMsg _posinfo;

    engine::Ref<GuiBagItem> ChildBagItem() const {
        CORV_HOTFIX_HOOK(engine::Ref<GuiBagItem>, "__TempEqpItem__get_ChildBagItem_GuiBagItem__Delegate", this);
        return _BagItem;
    }
    void ChildBagItem(engine::Ref<GuiBagItem> item) {
        CORV_HOTFIX_HOOK(void, "__TempEqpItem__ChildBagItem_GuiBagItem_Void__Delegate", this, item);
        _BagItem = item;
    }
    int32_t MskState() const {
        CORV_HOTFIX_HOOK(int32_t, "__TempEqpItem__MskState_Int32__Delegate", this);
        return _MaskState;
    }
    const Com::Message::playerPosInfoMsg& PosInfo() const {
        CORV_HOTFIX_HOOK(const Com::Message::playerPosInfoMsg&, "__TempEqpItem__PosInfo_Object__Delegate", this);
        return _posinfo;
    }

    void Start() override;
    void SetData(const Com::Message::playerPosInfoMsg& posinfo);
    void SetMask();
    void SetNoOpenShow(bool isShow);
    void SetLianHuaInfoObj(bool isShow);
    void SetOnClickAction(std::function<void(TempEqpItem&)> action);
    void OnClickItem();

private:
    void ShowMask(int32_t state, const std::string& text);
    // Whether the main player wears a piece in server slot pos.
    static bool WearsPieceAt(int32_t pos);
};
