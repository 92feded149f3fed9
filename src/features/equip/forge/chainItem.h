#pragma once
// One chain level of the chain panel: its name, the attributes it grants, whether the player has
// reached it (progress shown as a count against its threshold), and a pop-up while pressed.
#include <cstdint>
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "hotfix/Hook.h"

class EquipChain;
class UILabel;
class UISprite;
struct T_base_equipment_chain_pro;
namespace engine {
class GameObject;
}

class chainItem : public engine::Behaviour {
public:
    // Slots that must reach a stage's level for kinds 1 and 2.
    static constexpr int32_t kChainMaxNum = 6;

    engine::Ref<EquipChain> equipChain;
    engine::Ref<UILabel> NameLevel, CurnStonLevel, ProName, Prodes;
    engine::Ref<UISprite> bg, icon, icongray, dacheng, dachenggray;
    engine::Ref<engine::GameObject> ButtonObj, TipsProObj;
    const T_base_equipment_chain_pro* _curnChainCof = nullptr;
    int32_t _index = 0;
    int32_t _propertyNum = 0;
    bool _propertyIsOpen = false;
    int32_t _type = 0;
    std::string arrname, arrnum;
    int32_t stonLevel = 0;
    int32_t eqpLevelNum = 0;

    int32_t PropertyNum() const {
        CORV_HOTFIX_HOOK(int32_t, "__chainItem__get_PropertyNum_Int32__Delegate", this);
        return _propertyNum;
    }
    bool PropertyIsOpen() const {
        CORV_HOTFIX_HOOK(bool, "__chainItem__get_PropertyIsOpen_Boolean__Delegate", this);
        return _propertyIsOpen;
    }

    void Start() override;
    void SetData(int32_t type, const T_base_equipment_chain_pro* cof, int32_t index);
    void SetPro();
    void SetLab();
    void SetStar(int32_t openNum, int32_t maxNum);
    void OnPress(bool isPressed);

private:
    void SetGrey(bool grey);
    bool pressBound_ = false;
};
