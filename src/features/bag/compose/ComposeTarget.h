#pragma once
// The right-hand area of the compose panel both pages share: compose level, experience and
// energy; the item made or taken apart with its materials and energy cost; the action buttons,
// which it forwards to the page of the open tab, and the energy purchase.
#include <string>
#include <vector>

#include "config/ConfigStringDataBase.h"
#include "items/BagItemPtr.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class GuiBagItem;
class Pad_Compose;
class UIButton;
class UIGrid;
class UILabel;
class UIProgressBar;
struct T_base_compose;
struct T_base_decompose;
namespace engine {
class GameObject;
}

class ComposeTarget : public engine::Behaviour {
public:
    engine::Ref<Pad_Compose> Father;
    engine::Ref<engine::GameObject> templateBagitem;
    engine::Ref<UIGrid> LeftGrid;
    engine::Ref<UILabel> Level;
    engine::Ref<UIProgressBar> Slider;
    engine::Ref<UILabel> Exp;
    engine::Ref<GuiBagItem> ShowBagItem;
    engine::Ref<UILabel> TargetName;
    engine::Ref<UILabel> NeedMatriesLab;
    engine::Ref<UILabel> OwnEnergyLab;
    engine::Ref<UILabel> NeedEnergyLab;
    engine::Ref<UIButton> ComposeOneBtn;
    engine::Ref<UILabel> ComposeOneLab;
    engine::Ref<UIButton> ComposeAllBtn;
    engine::Ref<UILabel> ComposeAllLab;
    engine::Ref<UIButton> ComposeAllBtn1;
    engine::Ref<UILabel> ComposeAllLab1;
    engine::Ref<UIButton> ComposeAllBtn2;
    engine::Ref<UILabel> ComposeAllLab2;
    engine::Ref<UIButton> AddEnergyBtn;

    std::vector<engine::Ref<GuiBagItem>> materialItems;
    std::vector<ConfigStringDataBase> lastStrs;
    bool first = true;

    void Init();
    void ChangeType();
    void SetInfo();
    void SelectItem(const T_base_compose* composeData);
    void SelectDecomposeItem(const T_base_decompose* composeData);
    void RefreshGoldAndItem();
    void SetTargetItem(const std::string& str);
    void SetLeftItem(const std::vector<BagItemPtr>* items, bool cost);
    void SetEnergyLab(int32_t costenergy);

    void OnClickCompose();
    void OnClickComposeAll();
    void OnClickCompose10();
    void OnClickCompose50();
    void OnClickAddEnergy();

private:
    bool ComposeTabOpen() const;
    void ClearTarget();
};
