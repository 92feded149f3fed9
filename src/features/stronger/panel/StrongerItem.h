#pragma once
// One row of the be-stronger guide: a scored feature (icon, name, the role's score for it, its
// grade and progress) or a suggestion (item icon, name, description, recommended stars), with a
// go button that follows the row's link.
#include <cstdint>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "features/stronger/panel/Pad_Stronger.h"

struct T_base_stronger;
class UIButton;
class UILabel;
class UISlider;
class UISprite;
namespace engine {
class GameObject;
}

class StrongerItem : public engine::Behaviour {
public:
    void SetInfo(Pad_Stronger::CategroyPageType pageType, const T_base_stronger* data);
    void ShowSinglePanel();
    void ShowMultiPanel();
    void SetAppraiseNameShow(engine::Ref<UILabel> label, int32_t key);
    void OnClickGotoButton();

    Pad_Stronger::CategroyPageType showType = Pad_Stronger::CategroyPageType::Singlepage;
    const T_base_stronger* base_Stronger = nullptr;

    // Set by the template.
    engine::Ref<Pad_Stronger> Owner;
    engine::Ref<UISprite> icon;
    engine::Ref<UISprite> Quality;
    engine::Ref<UIButton> GotoBtn;
    engine::Ref<UILabel> needUp;
    engine::Ref<engine::GameObject> SinglePanel;
    engine::Ref<engine::GameObject> MultiPanel;
    engine::Ref<UILabel> singleName;
    engine::Ref<UILabel> singlefightNum;
    engine::Ref<UILabel> AppraiseName;
    engine::Ref<UISlider> ProgressBar;
    engine::Ref<UILabel> multiName;
    engine::Ref<UILabel> Des;
    engine::Ref<UILabel> starTips;
    std::vector<engine::Ref<UISprite>> starts;
    engine::Ref<engine::GameObject> startsPanel;
};
