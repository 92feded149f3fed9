#pragma once
// The upgrade pop-up of the holy-equipment page: current and next level's attributes, the next
// level's cost and star requirement; its button sends the upgrade of the shown piece.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "hotfix/Hook.h"

class GuiBagItem;
class HolyEquip;
class UIGrid;
class UILabel;
class UISprite;
namespace engine {
class GameObject;
}

class HolyEquip_Upgrade : public engine::Behaviour {
public:
    // One attribute row: now, an arrow and next.
    struct TempPro {
        explicit TempPro(engine::Ref<engine::GameObject> go);
        virtual ~TempPro() = default;
        virtual void SetInfo(int32_t id, int32_t value, int32_t next);
        engine::Ref<engine::GameObject> Go;
        engine::Ref<UISprite> Icon;
        engine::Ref<UILabel> Name, Value, Next;
        engine::Ref<engine::GameObject> Arrow;
    };
    // The rows of `pro` against `nextPro` (value 0 for every row when fromNext); the upgrade and
    // star pop-ups share it, each making rows of its own kind (starRows: the star pop-up's).
    static void FillRows(const std::string& pro, const std::string& nextPro, bool fromNext,
                         engine::Ref<engine::GameObject> temp, engine::Ref<UIGrid> grid,
                         std::vector<std::unique_ptr<TempPro>>& rows, bool starRows);
    // The next step's cost into the cell; false when the cost has fewer than two parts.
    static bool ShowCost(GuiBagItem* cell, const std::string& cost);
    // Hides the pop-up and refreshes the page, its dots, its tree and the panel's dot.
    static void CloseAndRefresh(engine::Behaviour& popup, HolyEquip* page);

    void Awake() override;
    void Show(int32_t id);
    void UpdateData();
    void UpdateBase();
    void UpdatePro();
    void UpdateCost();
    void OnClickFunBtn();
    void OnClickClose();

    int32_t EquipId() const {
        CORV_HOTFIX_HOOK(int32_t, "__HolyEquip_Upgrade__EquipId_Int32__Delegate", this);
        return _equipid;
    }

    // Set by the template.
    engine::Ref<HolyEquip> Parent;
    engine::Ref<UILabel> Title, BaseProLab, FunBtnLab, Tiplab;
    engine::Ref<GuiBagItem> CostItem;
    engine::Ref<engine::GameObject> MaxObj;
    engine::Ref<UIGrid> ProGrid;
    engine::Ref<engine::GameObject> tempPro;
    engine::Ref<UILabel> Name, StarLimit;

private:
    int32_t _equipid = 1;
    std::vector<std::unique_ptr<TempPro>> _proList;
};
