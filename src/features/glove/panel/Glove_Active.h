#pragma once
// The gauntlet activation page: every gauntlet as the character wearing it, its name, a mark
// while it is not activated and one button that activates or wears it; the activation panel
// (cost and the three role conditions of the next level), the description panel and the two
// switches that hide the gauntlet effects on the own character and on every other player.
#include <cstdint>
#include <memory>
#include <vector>

#include "common/OrderedMap.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class BagItem;
class GuiBagItem;
class GuiModelBag;
class Pad_Glove;
class UIGrid;
class UILabel;
class UIToggle;
struct T_base_quantao;
namespace engine {
class GameObject;
}

class Glove_Active : public engine::Behaviour {
public:
    void Awake() override;
    void OnEnable() override;

    void UpdateData();
    void UpdateRed();
    void UpdateActivePanel();
    void OpenActivePanel(const T_base_quantao* row);
    void OnClickActiveBtn();
    void OnClickJihuoBtn();
    void OpenDesPanel();
    void OnChangeHideEffect();
    void InitEffectTog();
    void InitLanguage();
    // A click on a gauntlet picture: an activated gauntlet opens the pages view for it.
    void OnClickGlove(const engine::Ref<engine::GameObject>& picture);

    // Set by the template; the per-gauntlet lists hold one entry per gauntlet in id order.
    engine::Ref<Pad_Glove> Parent;
    std::vector<engine::Ref<engine::GameObject>> Reds;
    common::OrderedMap<int32_t, int32_t> _equip;
    std::vector<engine::Ref<GuiModelBag>> Models;
    std::vector<engine::Ref<engine::GameObject>> NotActiveTip;
    std::vector<engine::Ref<engine::GameObject>> ActiveBtns;
    std::vector<engine::Ref<UILabel>> ActiveBtnLabs;
    std::vector<engine::Ref<engine::GameObject>> GloveBg;
    std::vector<engine::Ref<UILabel>> GloveName;
    engine::Ref<engine::GameObject> ActivePanel;
    engine::Ref<GuiBagItem> tempBagitem;
    engine::Ref<UILabel> ActiveConditions;
    engine::Ref<UIGrid> CostGrid;
    std::vector<std::shared_ptr<BagItem>> _cost;
    engine::Ref<engine::GameObject> DesPanel;
    engine::Ref<UIToggle> HideSelfEffect;
    engine::Ref<UIToggle> HideAllEffect;
    std::vector<engine::Ref<UILabel>> GloveRestrain;
    engine::Ref<UILabel> HideEffect1;
    engine::Ref<UILabel> HideEffect2;
    engine::Ref<UILabel> FunDesLab;
    engine::Ref<UILabel> ActiveTitleLab;
    engine::Ref<UILabel> ActiveCostLab;
    engine::Ref<UILabel> ActiveBtnLab;
    engine::Ref<UILabel> DetailTitle;
    engine::Ref<UILabel> DetailUp;
    std::vector<engine::Ref<UILabel>> DetailDes;
    std::vector<engine::Ref<UILabel>> DetailName;
    std::vector<engine::Ref<GuiBagItem>> DetailIcon;
};
