#pragma once
// The pages and widgets of the skill panel: the group list on the right (RightSkillControl
// with one SkillTog per group and pooled SkillDetail entries), the show area on the left
// (LeftSkillShowControl) and its upgrade page (UpSkillControl).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/GameEvents.h"
#include "common/OrderedMap.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "ui/PageBase.h"

class UIButton;
class UILabel;
class UIGrid;
class Pad_NewSkill;
class CombInfo;
struct AllSkillInfo;
struct SkillBaseRed;
struct skillsInfo;

// One entry of a group: the skill's name and level, its red dot and selection frame.
class SkillDetail : public engine::Behaviour {
public:
    engine::Ref<UILabel> NameLab;
    engine::Ref<UILabel> LevelLab;
    engine::Ref<engine::GameObject> Red;
    engine::Ref<engine::GameObject> SelectSp;
    engine::Ref<class SkillTog> Father;
    std::shared_ptr<AllSkillInfo> _skill;
    std::shared_ptr<CombInfo> _comb;
    int32_t SkillBaseId = 0;
    int32_t CombId = 0;

    void SetSkillBox(std::shared_ptr<AllSkillInfo> skill, bool select);
    void SetSkillBox(std::shared_ptr<CombInfo> comb, bool select);
    void ShowRed(const SkillBaseRed* red);
    void ShowSelect(bool show);
    // The entry's click: the show area shows this skill.
    void OnClickSelect();
    void ShowSkill(bool play);
};

// A group title and its entries.
class SkillTog : public engine::Behaviour {
public:
    engine::Ref<class RightSkillControl> Father;
    engine::Ref<UILabel> TitleName;
    engine::Ref<engine::GameObject> Red;
    engine::Ref<SkillDetail> ChildPrefab;
    engine::Ref<engine::GameObject> ChildList;
    int32_t _nameIndex = 0;
    int32_t Type = 0;
    bool Grey = false;

    void SetTitle(int32_t type);
    void SetTitleRed(bool show);
    void SetChildRed(const std::vector<SkillBaseRed>* reds);
    void SetChild(const std::vector<std::shared_ptr<AllSkillInfo>>& skills, int32_t index, bool reset);
    void SetChild(const std::vector<std::shared_ptr<CombInfo>>& combos, bool reset);
    void CheckChild(int32_t length);
    engine::Ref<SkillDetail> GetSkillTog(int32_t index);
    engine::Ref<SkillDetail> GetOldSkillTog(int32_t index);
    engine::Ref<SkillDetail> GeneratePrefab();
    void HideUnShowSkill(SkillDetail& entry);
    engine::Ref<SkillDetail> GetUpSkillDetail(const AllSkillInfo* info);
    void CloseOtherSelect(int32_t baseId);
    // Locked groups show the open level instead of expanding.
    void OnClickTitle();
    int32_t OpenLevel = 0;
};

// The list of groups on the right.
class RightSkillControl : public PageBase {
public:
    engine::Ref<Pad_NewSkill> Father;
    engine::Ref<SkillTog> TogPrefab;
    engine::Ref<engine::GameObject> Table;
    std::vector<engine::Ref<SkillTog>> _togs;

    void SetRightPanel(const common::OrderedMap<int32_t, std::vector<std::shared_ptr<AllSkillInfo>>>& groups,
                       bool reset, int32_t redTab);
    void SetCombRightPanel();
    void SetRed(int32_t redTab);
    void RefreshUpSkill(AllSkillInfo* info);
    void CloseOtherSelect(int32_t baseId);
    void SetChildToggle(int32_t index);
    engine::Ref<SkillTog> TogAt(size_t i);
};

// The upgrade page: name, level, effect, cost and the upgrade button of the shown skill.
class UpSkillControl : public PageBase {
public:
    engine::Ref<Pad_NewSkill> Father;
    engine::Ref<UILabel> TitleLab;
    engine::Ref<UILabel> CurEffectLab;
    engine::Ref<UILabel> SklilEffectLab;
    engine::Ref<UILabel> CostGold;
    engine::Ref<UILabel> UpSkillLab;
    engine::Ref<UIButton> UpSkillBtn;
    engine::Ref<UIButton> AutoUpSkillBtn;
    engine::Ref<engine::GameObject> MaxObj;
    engine::Ref<engine::GameObject> CostObj;
    std::shared_ptr<AllSkillInfo> _selectSkill;

    void SetSkillInfo(std::shared_ptr<AllSkillInfo> skill);
    void OpenNormalSkill();
    void SetCostMoney(const skillsInfo& record);
    void SendUpSkillMsg();
    void AutoUpSkillMsg();
    void RefreshGoldAndItem();
};

// The show area on the left: the upgrade page, the equip hint, the combo text.
class LeftSkillShowControl : public PageBase {
public:
    engine::Ref<Pad_NewSkill> Father;
    engine::Ref<UpSkillControl> UpSkill;
    engine::Ref<class EquipSkillControl> EquipSkill;
    engine::Ref<class CombSkillControl> CombSkill;
    engine::Ref<UILabel> EquipLab;
    std::shared_ptr<AllSkillInfo> _curSkill;
    std::shared_ptr<CombInfo> _curComb;

    void SetSkillInfo(std::shared_ptr<AllSkillInfo> skill);
    void SetSkillInfo(std::shared_ptr<CombInfo> comb);
    void SetEquipInfo();
    void RefreshEqpSkill();
    void SetRepleaseSkill(const skillsInfo* info);
    bool IsCanShowSkill(int32_t& skillId) const;
    void RefreshGoldAndItem();
    void ResetShow();
};

class SkillBox;

// The equip page: the critical slot, four career slots and four xinfa boxes, each locked,
// empty ("normal") or holding a skill with a take-off button; a replacement picks a slot.
class EquipSkillControl : public PageBase {
public:
    engine::Ref<UILabel> CriTitle, CarrTitle, XinTitle;
    engine::Ref<UILabel> AtkIcon;
    engine::Ref<SkillBox> CrtSkill;
    std::vector<engine::Ref<SkillBox>> CarrSkills;
    std::vector<engine::Ref<SkillBox>> XinSkills;

    void InitLanguage() override;
    void ShowPage(bool isShow) override;
    void InitSkill();
    void SetCriSkill();
    void SetCarrSkill();
    void SetXinSkill();
    void SetAtkIcon();
    void SetRepleaseSkill(const skillsInfo* skill);
};

class UISprite;

// The combo page: the shown combo's name, key sequence, words and open conditions, and the
// key sprites A, D and S that light while the show stage plays the combo.
class CombSkillControl : public PageBase {
public:
    engine::Ref<UILabel> CombNameLabel, CmdStr, Word, OpenContition;
    std::vector<engine::Ref<UISprite>> ASD;  // A, D, S
    bool ligtA = false, ligtD = false, ligtS = false;
    float ligtATm = 0, ligtDTM = 0, ligtSTm = 0;
    float tmA = 0, tmD = 0, tmS = 0;
    float casteTmA = 0, casteTmD = 0, casteTmS = 0;

    void SetSkillInfo(CombInfo* combo);
    // Game event ShowCombBtn: the key lights for the cast time.
    void SetCombSkillBtnState(std::string key, float seconds);
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    GameCallBack<std::string, float> onShowCombBtn_;
};
