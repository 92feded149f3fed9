#pragma once
// The active-skill upgrade popup: current and next level with their effects, the advance level
// the next level needs, its price and the upgrade button, which sends only a covered upgrade.
#include <cstdint>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class GuiBagItem;
class Pad_Transform;
class UIButton;
class UILabel;
class tempTransformZDSkill;

class TransZdSkillUpLevelPanel : public engine::Behaviour {
public:
    void Init();
    void Open();
    void UpdateZdSkillUpLvlPanel(engine::Ref<tempTransformZDSkill> cell);
    // Refills with the cell shown last.
    void UpdateZdSkillUpLvlPanel();
    void OnClickUp();
    void OnClickClose();

    // --- bound in the template ---
    engine::Ref<Pad_Transform> Father;
    engine::Ref<engine::GameObject> BgObj;
    engine::Ref<UILabel> Ttitle;
    engine::Ref<UIButton> Close;
    engine::Ref<UIButton> MaskBtn;
    engine::Ref<UIButton> UpBtn;
    engine::Ref<UILabel> UpLabel;
    engine::Ref<UILabel> CurrEffectLab;
    engine::Ref<UILabel> CurSkillLevel;
    engine::Ref<UILabel> CurSkillContent;
    engine::Ref<UILabel> NextEffectLab;
    engine::Ref<UILabel> NextSkillLevel;
    engine::Ref<UILabel> NextSkillContent;
    engine::Ref<UILabel> SkillTip;
    engine::Ref<UILabel> CostLab;
    std::vector<engine::Ref<GuiBagItem>> CostItem;

    // --- state ---
    bool _canUp = false;
    bool _max = false;
    bool _fristSet = true;
    int32_t id = 0;
    int32_t skid = 0;
    engine::Ref<tempTransformZDSkill> _cacheData;

private:
    engine::Ref<GuiBagItem> Cell(size_t i) const;
};
