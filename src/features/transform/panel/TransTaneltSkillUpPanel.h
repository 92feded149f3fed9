#pragma once
// The talent upgrade popup: the talent's current and next effect, its requirement, the point
// cost and the upgrade button, which sends the upgrade when the shown points cover it.
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class SkillBox;
class TransTalentListPanel;
class UIButton;
class UILabel;
class tempTalentSkill;
struct T_base_transform_skill;

class TransTaneltSkillUpPanel : public engine::Behaviour {
public:
    void Init();
    void UpdateTalentSkillPanel(engine::Ref<tempTalentSkill> cell);
    void SetIconInfo(const T_base_transform_skill* row);
    void OnClickAdd();
    void OnClickClose();

    // --- bound in the template ---
    engine::Ref<TransTalentListPanel> Father;
    engine::Ref<UILabel> Title;
    engine::Ref<UIButton> CloseBtn;
    engine::Ref<UIButton> MaskBtn;
    engine::Ref<SkillBox> Box;
    engine::Ref<UILabel> SkillName;
    engine::Ref<UILabel> SkillLevel;
    engine::Ref<UILabel> RequestCondtiodinLab;
    engine::Ref<UILabel> CurEffectTitle;
    engine::Ref<UILabel> CurEffectLab;
    engine::Ref<UILabel> NextEffectTitle;
    engine::Ref<UILabel> NextEffectLab;
    engine::Ref<UIButton> AddBtn;
    engine::Ref<UILabel> AddLab;

    // --- state ---
    engine::Ref<tempTalentSkill> _curSelectTalentSkill;
    bool _firstSet = true;
    bool _canUp = false;
    bool _max = false;
};
