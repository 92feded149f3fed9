#pragma once
// The gauntlet panel's talent page: the selected gauntlet's talent tree as cells on a grid, its
// unspent points, and a detail panel for one talent (current and next effect, the conditions of
// the next level) from which the talent is learnt or raised; a reset gives every point back.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class Pad_Glove;
class UIButton;
class UILabel;
class UISprite;
class UITexture;
struct T_base_bd_skill;
struct T_base_quantao_skill;
namespace engine {
class Transform;
}

class Glove_Talent : public engine::Behaviour {
public:
    // One talent cell, made from a copy of tempSkill.
    class TempSkill {
    public:
        TempSkill(engine::Ref<engine::GameObject> go, Glove_Talent* parent);
        void SetInfo(const T_base_quantao_skill& row);
        void UpdateData();

        engine::Ref<engine::GameObject> Go;
        engine::Ref<UILabel> Name;
        engine::Ref<UISprite> Icon;
        engine::Ref<UISprite> Arrow;
        engine::Ref<UIButton> Plus;
        engine::Ref<Glove_Talent> Parent;
        int32_t _base = 0;
    };

    void Awake() override;
    void OnEnable() override;

    void InitData();
    void UpdateData();
    void OpenSkillPanel(int32_t baseid);
    void OnClickPlus();
    void OnClickResetBtn();
    void OnClickTips();

    // Set by the template.
    engine::Ref<Pad_Glove> Parent;
    engine::Ref<UITexture> Tex;
    engine::Ref<engine::Transform> SkillParent;
    engine::Ref<engine::GameObject> tempSkill;
    std::vector<std::unique_ptr<TempSkill>> _skillList;
    engine::Ref<UILabel> LeftPoint;
    engine::Ref<engine::GameObject> SkillPanel;
    engine::Ref<UISprite> SkillIcon;
    engine::Ref<UILabel> SkillName;
    engine::Ref<UILabel> SkillLvl;
    engine::Ref<UILabel> Condition;
    engine::Ref<UILabel> CurEffect;
    engine::Ref<UILabel> NextEffect;
    engine::Ref<engine::GameObject> SkillMaxPic;
    int32_t _base = 0;
    // The first unmet condition of the shown talent's next level, ready to float; empty when met.
    std::string NotEnoughItem;
    engine::Ref<engine::GameObject> tipBtn;
    engine::Ref<engine::GameObject> TipPanel;
    engine::Ref<engine::GameObject> TipMask;
    engine::Ref<UILabel> ResetBtnLab;
    engine::Ref<UILabel> CurEffectLab;
    engine::Ref<UILabel> NextEffectLab;
    engine::Ref<UILabel> PlusBtnLab;
    engine::Ref<UILabel> SkillTitleLab;
    engine::Ref<UILabel> TipLab;

    // A level row's effect text: the talent's description with each "%s" filled in turn by the
    // row's CONTENT_PARAM values.
    static std::string EffectText(const T_base_bd_skill& row);

private:
    void CheckCondition(const T_base_bd_skill& next);
};
