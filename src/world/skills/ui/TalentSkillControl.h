#pragma once
// The talent tab of the skill panel: four talent types with their points and locks, the
// board of the chosen type, the selected talent's levels, effects and needs, the button that
// puts a point and the reset.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "ui/PageBase.h"
#include "world/skills/ui/SkillBox.h"

class UIButton;
class UILabel;
class UIToggle;
struct skillsInfo;

class TalentSkillControl : public PageBase {
public:
    enum class TALENT_TYPE : int32_t { a = 1, b = 2, c = 3, d = 4 };
    static constexpr int kToggleGroup = 42;

    std::vector<engine::Ref<UIToggle>> RightTogs;
    std::vector<engine::Ref<engine::GameObject>> RightTogReds;
    std::vector<engine::Ref<engine::GameObject>> LevelOpenBtn;
    std::vector<engine::Ref<UILabel>> TightTogLab;
    std::vector<engine::Ref<UILabel>> RightPutPoints;
    engine::Ref<UILabel> Title, RightTitle, SkillLevel, CurLevel, CurSkill, NextLevel, NextSkill, NeedLearnSkill;
    engine::Ref<UILabel> HelpTip, LeftPoint, AddBtnLab;
    engine::Ref<engine::GameObject> SelectSp, NextSkillObj, MaxTexture;
    engine::Ref<UIButton> ReStarBtn, AddBtn;
    std::vector<engine::Ref<engine::GameObject>> Arrows;
    engine::Ref<engine::GameObject> Grid;
    std::vector<engine::Ref<SkillBox>> _showBoxs;
    std::vector<engine::Ref<SkillBox>> _boxs;
    std::map<int32_t, std::vector<int32_t>> Pos;
    TALENT_TYPE _skillType = TALENT_TYPE::a;
    bool _first = true;
    int32_t _selectId = 0;
    bool _canUp = false;

    static const std::vector<int32_t>& GetSkillListByType(TALENT_TYPE type);

    void ShowPage(bool isShow) override;
    void InitGameObject() override;
    void InitLanguage() override;
    void InitUiEvents() override;
    void Init();
    void RefreshSelectInfo(const skillsInfo* info);
    void SetLeftPoint();
    void ReSetInfo();
    void RightTogValueChange();
    void OnClickAdd();
    void OnClickSelectSelf(engine::Ref<engine::GameObject> go);
    void OnClickReStart();
    // A lock cover's tap: the cover's object name is the index of its open level.
    void OnClickTogLimit(engine::Ref<engine::GameObject> go);
    void SetTalentSkillPos(TALENT_TYPE type);
    void SetLevelLimit();
    void SetSkillListData(TALENT_TYPE type);
    void SetPutPoint();
    void SelectDefaultSkill();
    void SetRed();
    void SetSkillInfo(int32_t baseId, const std::vector<std::shared_ptr<skillsInfo>>& levels);
    void SetNeedSkill(const skillsInfo* record);
    // Display steps of the selected talent.
    void SetSkillTitle(const skillsInfo& record);
    void SetSkillLevel(const skillsInfo* record, int32_t max);
    void SetSkillCurDesc(const skillsInfo* record, int32_t type, engine::Ref<UILabel> caption,
                         engine::Ref<UILabel> text);
    // The last level record one level above the current one, or none.
    const skillsInfo* GetNexSk(const std::vector<std::shared_ptr<skillsInfo>>& levels, const skillsInfo& cur);
    void SetAddBtnGrey(bool grey);
};
