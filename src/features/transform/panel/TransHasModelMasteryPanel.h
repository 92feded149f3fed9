#pragma once
// The proficiency popup of an owned transformation: its special name and descriptions, the
// proficiency bar, the one-time reward at full proficiency, and a showcase (model, picture or a
// small background) chosen by the star row.
#include <cstdint>
#include <vector>

#include "engine/object/Ref.h"
#include "ui/PageBase.h"

class GuiModelBag;
class Pad_Transform;
class UIButton;
class UIGrid;
class UILabel;
class UIScrollView;
class UISlider;
class UITable;
class UITexture;
namespace engine {
class GameObject;
class Transform;
}

class TransHasModelMasteryPanel : public PageBase {
public:
    void Init();
    void UpdateSkillDetail(int32_t id);
    void UpdateSkillDetail();
    void OnClickClose();
    void OnClickReceiveFullReward();
    // Only one model is drawn at a time: the model view's holder is hidden while this is open.
    void OnEnable() override;
    void OnDisable() override;

    // ---- set by the template ----
    engine::Ref<Pad_Transform> Father;
    engine::Ref<UILabel> Title;
    engine::Ref<UIButton> Close;
    engine::Ref<UIButton> MaskBtn;
    engine::Ref<UITable> Table;
    std::vector<engine::Ref<UILabel>> Desc;
    engine::Ref<UIScrollView> ScrollView;
    engine::Ref<UILabel> LeftLabel;
    engine::Ref<UILabel> MasteryLab;
    engine::Ref<UISlider> Slider;
    engine::Ref<UILabel> SliderLab;
    engine::Ref<UILabel> HelpTip;
    engine::Ref<UITexture> SkillTex;
    engine::Ref<GuiModelBag> Model;
    engine::Ref<engine::GameObject> NotFull;
    engine::Ref<engine::GameObject> HaveFull;
    engine::Ref<engine::GameObject> HaveReceive;
    engine::Ref<engine::GameObject> NotReceive;
    engine::Ref<UIGrid> RewardGrid;
    engine::Ref<UILabel> ReceiveBtnLab;
    engine::Ref<engine::GameObject> BigBg;
    engine::Ref<engine::GameObject> SmallBg;
    engine::Ref<engine::Transform> Right;

    // ---- page state ----
    bool _firstSet = true;
    int32_t _id = 0;

private:
    void ShowModelView(bool show);
    void SetShowcase(const std::string& specialShow);
    engine::Ref<engine::GameObject> _rewardTemplate;
};
