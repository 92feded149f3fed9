#pragma once
// The card panel's ability page: the card collection's skill points spent on the ability skills
// (card skill rows) of three tabs, the picked ability's current and next effect, its cost and
// requirements, the study button and the reset of every ability.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "features/card/panel/CardPageCalls.h"

class UILabel;
class UISprite;
class UIToggle;
struct T_base_bd_skill;
namespace engine {
class GameObject;
}

class Card_PlayerAbility : public engine::Behaviour, public CardPageCalls {
public:
    // One ability cell of the template.
    class TempAbility {
    public:
        explicit TempAbility(engine::Ref<engine::GameObject> go);
        void SetInfo(int32_t baseid);
        void UpdatePro();
        int32_t GetBaseID() const { return _baseid; }

        engine::Ref<engine::GameObject> Go;
        engine::Ref<UIToggle> Tog;
        engine::Ref<UILabel> Pro;
        engine::Ref<UISprite> Line;
        engine::Ref<UISprite> ActiveBg;
        engine::Ref<engine::GameObject> Red;

    private:
        int32_t _baseid = 0;
    };

    static constexpr int kTabGroup = 55;
    static constexpr const char* kLineOn = "连接线1（选中）";
    static constexpr const char* kLineOff = "连接线1";

    void Awake() override;

    void UpdateData() override;
    void UpdateSkillData();
    void UpdateAllPro();
    void OnChangeRightTog();
    void OnChangeAbilityTog();
    void OnClickStudyBtn();
    void OnClickResetBtn();
    void InitLanguage();

    // The description of a row: its skill text with CONTENT_PARAM filled in.
    static std::string SkillDes(const T_base_bd_skill& row);
    // The requirement lines of studying row t of base skill b; met tells whether all hold.
    static std::string Requirements(int32_t b, const T_base_bd_skill& t, bool& met);

    engine::Ref<UILabel> TotalLvl;
    std::vector<engine::Ref<engine::GameObject>> Childs;
    int32_t _curPage = 0;
    std::vector<engine::Ref<engine::GameObject>> AbilityGo;
    engine::Ref<UISprite> CurSkillSp, NextSkillSp, Arrow;
    engine::Ref<UILabel> CurSkillDes, NextSkillDes;
    engine::Ref<engine::GameObject> NextSkill;
    engine::Ref<engine::GameObject> StudyBtn;
    engine::Ref<UILabel> StudyTip;
    engine::Ref<engine::GameObject> MaxPic;
    engine::Ref<UILabel> MaxLvlLab;
    engine::Ref<UILabel> Cost, Have;
    std::array<int32_t, 3> _curSelectSkill{};
    std::vector<std::unique_ptr<TempAbility>> AbilityList;
    engine::Ref<UILabel> TitleLab, MyAbilityLab, PropertyLab, ResetBtnLab, DesLab, CostLab, HaveLab, StudyBtnLab;
    std::vector<engine::Ref<UILabel>> RightTogs;
};
