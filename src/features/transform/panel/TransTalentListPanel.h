#pragma once
// The talent list popup of the transformation panel: one cell per talent of the shown
// transformation, its remaining talent points, and the buttons that open the purchase and the
// reset of talent points.
#include <cstdint>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class Pad_Transform;
class TransResetTalentPanel;
class TransTalentBuyPanel;
class TransTaneltSkillUpPanel;
class UIButton;
class UIGrid;
class UILabel;
class UIScrollView;
class tempTalentSkill;
struct T_base_transform_skill;

class TransTalentListPanel : public engine::Behaviour {
public:
    void Init();
    void Open();
    void UpdateTalent(int32_t id);
    void RefrshTalent(int32_t id);
    void UpdateSkill(const T_base_transform_skill* row);
    void OpenTalentSkillPanel(engine::Ref<tempTalentSkill> cell);
    void OnClickBuyPoint();
    void OnClickRestPoint();
    void OnClickClose();
    void ReSet();

    // --- bound in the template ---
    engine::Ref<Pad_Transform> Father;
    engine::Ref<engine::GameObject> BgObj;
    engine::Ref<UILabel> Ttitle;
    engine::Ref<UIButton> Close;
    engine::Ref<UIButton> MaskBtn;
    engine::Ref<UIGrid> Grid;
    engine::Ref<UIScrollView> Scrollveiw;
    std::vector<engine::Ref<tempTalentSkill>> Items;
    engine::Ref<UILabel> LeftPointLab;
    engine::Ref<UILabel> LeftPoinValue;
    engine::Ref<UIButton> AddButton;
    engine::Ref<UILabel> HelpTip;
    engine::Ref<UIButton> ResetBtn;
    engine::Ref<UILabel> ResetLab;
    engine::Ref<TransTaneltSkillUpPanel> TaneltSkillPanel;
    engine::Ref<TransResetTalentPanel> TaneltResetPanel;
    engine::Ref<TransTalentBuyPanel> BuyTalentPointPanel;

    // --- state ---
    int32_t _transfromId = 0;
    int32_t Left = 0;
    bool _fristSet = true;

private:
    void ShowPoints(int32_t points);
    void RefreshEffects();
};
