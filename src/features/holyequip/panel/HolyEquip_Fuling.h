#pragma once
// The enchant pop-up of the holy-equipment page: the enchant rows, the enchant fight value and the
// cost of the next ordinary or breakthrough enchant; its button sends the enchant of the shown
// piece, checked against the last cost it computed.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "features/holyequip/panel/HolyEquip.h"
#include "hotfix/Hook.h"

class HolyEquip_Fuling : public engine::Behaviour {
public:
    void Awake() override;
    void Show(int32_t id);
    void UpdateData();
    void UpdateBase();
    void UpdatePro();
    void UpdateCost();
    void OnClickFunBtn();
    void OnClickClose();

    int32_t EquipId() const {
        CORV_HOTFIX_HOOK(int32_t, "__HolyEquip_Fuling__EquipId_Int32__Delegate", this);
        return _equipid;
    }
    int32_t LimitStar() const {
        CORV_HOTFIX_HOOK(int32_t, "__HolyEquip_Fuling__LimitStar_Int32__Delegate", this);
        return _limitstar;
    }
    bool LimitCost() const {
        CORV_HOTFIX_HOOK(bool, "__HolyEquip_Fuling__LimitCost_Boolean__Delegate", this);
        return _limitcost;
    }
    // The last cost shown was at the maximum: the button sends nothing then.
    bool AtMax() const {
        CORV_HOTFIX_HOOK(bool, "__HolyEquip_Fuling__AtMax_Boolean__Delegate", this);
        return _atMax;
    }

    // Set by the template.
    engine::Ref<HolyEquip> Parent;
    engine::Ref<UILabel> Title, BaseProLab, FunBtnLab, Tiplab;
    engine::Ref<GuiBagItem> CostItem;
    engine::Ref<engine::GameObject> MaxObj;
    engine::Ref<UIGrid> FulingProGrid;
    engine::Ref<engine::GameObject> tempFulingPro;
    engine::Ref<UILabel> FightValue, StarLimit;

private:
    int32_t _equipid = 1;
    std::vector<std::unique_ptr<HolyEquip::TempFulingPro>> _fulingProList;
    int32_t _limitstar = 0;
    bool _limitcost = false;
    bool _atMax = false;
};
