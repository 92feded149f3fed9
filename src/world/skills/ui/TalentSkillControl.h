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

class UIButton;
class UILabel;
class UIToggle;
struct skillsInfo;

// One skill box (a talent of the board, a slot of the equip page): the key it shows (a base
// skill id, "normal" for an empty slot, nothing when locked), grey, lock, red dot, the corner
// take-off button and the selection mode of a replacement.
class SkillBox : public engine::Behaviour {
public:
    engine::Ref<UILabel> NameLab;
    engine::Ref<engine::GameObject> Red;
    engine::Ref<engine::GameObject> GreyObj;
    engine::Ref<engine::GameObject> LockObj;
    engine::Ref<UIButton> MinusBtn;
    engine::Ref<engine::GameObject> SelectObj;
    std::function<void()> onClick;
    std::function<void()> selectAction;
    int32_t BaseId = 0;
    bool grey = false;
    bool locked = false;
    bool selecting = false;
    std::string key;

    void SetSkillBox(int32_t baseId, const std::string& name);
    void SetKey(const std::string& k);
    void SetGrey(bool isGrey);
    void SetLock(bool isLock);
    void SetRed(bool show);
    // The corner button takes the shown skill off; none hides it.
    void SetMinus(std::function<void()> action);
    void Select(bool on, std::function<void()> action);
    void DoSelectFin();
    void OnClickIcon();
};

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
    void OnClickReStart();
    void OnClickTogLimit(int32_t index);
    void SetTalentSkillPos(TALENT_TYPE type);
    void SetLevelLimit();
    void SetSkillListData(TALENT_TYPE type);
    void SetPutPoint();
    void SelectDefaultSkill();
    void SetRed();
    void SetSkillInfo(int32_t baseId, const std::vector<std::shared_ptr<skillsInfo>>& levels);
    void SetNeedSkill(const skillsInfo* record);
};
