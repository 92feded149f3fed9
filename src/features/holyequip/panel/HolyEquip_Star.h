#pragma once
// The star pop-up of the holy-equipment page: current and next star's attributes and the next
// star's cost; its button sends the star step of the shown piece.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "features/holyequip/panel/HolyEquip_Upgrade.h"
#include "hotfix/Hook.h"

class HolyEquip_Star : public engine::Behaviour {
public:
    // One attribute row, shaped as the upgrade pop-up's, under a patch slot of its own.
    struct TempPro : HolyEquip_Upgrade::TempPro {
        using HolyEquip_Upgrade::TempPro::TempPro;
        void SetInfo(int32_t id, int32_t value, int32_t next) override;
    };

    void Awake() override;
    void Show(int32_t id);
    void UpdateData();
    void UpdateBase();
    void UpdatePro();
    void UpdateCost();
    void OnClickFunBtn();
    void OnClickClose();

    int32_t EquipId() const {
        CORV_HOTFIX_HOOK(int32_t, "__HolyEquip_Star__EquipId_Int32__Delegate", this);
        return _equipid;
    }

    // Set by the template.
    engine::Ref<HolyEquip> Parent;
    engine::Ref<UILabel> Title, BaseProLab, FunBtnLab, Tiplab;
    engine::Ref<GuiBagItem> CostItem;
    engine::Ref<engine::GameObject> MaxObj;
    engine::Ref<UIGrid> ProGrid;
    engine::Ref<engine::GameObject> tempPro;
    engine::Ref<UILabel> Star;

private:
    int32_t _equipid = 1;
    std::vector<std::unique_ptr<HolyEquip_Upgrade::TempPro>> _proList;
};
