#pragma once
// The pages and widgets of the skill panel: the group list on the right (RightSkillControl
// with one SkillTog per group and pooled SkillDetail entries), the show area on the left
// (LeftSkillShowControl) and its upgrade page (UpSkillControl).
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/GameEvents.h"
#include "common/OrderedMap.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "ui/PageBase.h"
#include "items/BagItemPtr.h"

class UIButton;
class UISprite;
class UILabel;
class UIGrid;
class Pad_NewSkill;
class SkillTog;
class CombInfo;
struct AllSkillInfo;
struct SkillBaseRed;
struct skillsInfo;

// One entry of a group: a skill (or a combo) with its box, name, type, level or activation
// requirement, fly level, equipped marker, red dot and selection frame, and on the equip tab
// the button that equips it.
class SkillDetail : public engine::Behaviour {
public:
    engine::Ref<UISprite> Bg;
    engine::Ref<class SkillBox> Box;
    engine::Ref<UILabel> NameLab;   // the skill's name
    engine::Ref<UILabel> LevelLab;  // "Lv." and the level
    engine::Ref<engine::GameObject> SkilLevelObj;
    engine::Ref<engine::GameObject> IsEqipObj;
    engine::Ref<UILabel> FlyLevel;  // fly level, or what activates the skill
    engine::Ref<UILabel> SkillType;
    engine::Ref<engine::GameObject> Red;
    engine::Ref<engine::GameObject> SelectSp;
    engine::Ref<class SkillTog> Father;
    std::shared_ptr<AllSkillInfo> _skill;
    std::shared_ptr<CombInfo> _comb;
    int32_t SkillBaseId = 0;
    int32_t CombId = 0;

    void SetSkillBox(std::shared_ptr<AllSkillInfo> skill, bool refreshLeft);
    void SetSkillBox(std::shared_ptr<CombInfo> comb, bool refreshLeft);
    void ShowRed(const SkillBaseRed* red);
    void ShowSelect(bool show);
    void ShowEquip(bool show);
    // The entry's click: the show area shows this skill and the stage plays it.
    void OnClickSelect();
    // The left side shows the skill (or the combo); with play the show stage plays it.
    void ShowSkill(std::shared_ptr<AllSkillInfo> skill, bool play);
    void ShowCombSkill(std::shared_ptr<CombInfo> combo, bool play);
    // The entry's own skill or combo, whichever it holds.
    void ShowCurrent(bool play);
    engine::Ref<SkillTog> OwnGroup() const;

private:
    void SetLevel(bool learned, const skillsInfo& s);
    void SetFlyLevel();
    void SetType(bool learned, int32_t type);
    void Selection(bool refreshLeft);
};

class UIPanel;
class UIPlayTween;
class UIScrollView;
class TweenAlpha;

// A group title and its entries. The group's open state is the alpha of its entries' panel,
// driven by the title's tween player: closed groups hide their panel.
class SkillTog : public engine::Behaviour {
public:
    engine::Ref<class RightSkillControl> Father;
    engine::Ref<UILabel> TitleName;
    engine::Ref<engine::GameObject> Red;
    engine::Ref<UIButton> TwenButton;
    engine::Ref<UISprite> TtileSprite;
    engine::Ref<UIPlayTween> PlayTween;
    engine::Ref<engine::GameObject> OpenArrow, CloseArrow;
    engine::Ref<SkillDetail> ChildPrefab;
    engine::Ref<engine::GameObject> ChildList;
    engine::Ref<UIPanel> ChilePanel;
    engine::Ref<TweenAlpha> ChildAlpa;
    engine::Ref<UIGrid> Grid;
    // The list's scroll view: a refilled list opens at its top.
    engine::Ref<UIScrollView> ScrollView;
    int32_t _nameIndex = 0;
    bool _first = true;
    int32_t Type = 0;
    bool Grey = false;
    int32_t OpenLevel = 0;

    void SetTitle(int32_t type);
    void SetOpenLevel(bool grey, int32_t level);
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
    void CloseOtherCombSelect(int32_t combId);
    // Open state: the entries' panel alpha.
    float Alpha() const;
    void InitEvent();
    void SetChilScale(int32_t index);
    void TweenFinishFun();
    void OpenSelfTween();
    void CloseSelfTween();
    // Locked groups show the open level; open ones open themselves and close the others.
    void OnClickTitle();
};

// The list of groups on the right.
class RightSkillControl : public PageBase {
public:
    engine::Ref<Pad_NewSkill> Father;
    engine::Ref<SkillTog> TogPrefab;
    engine::Ref<engine::GameObject> Table;
    engine::Ref<UILabel> XinSkillHelpLab;
    std::vector<engine::Ref<SkillTog>> _togs;

    // The help line under the list: the xinfa tab's or the combo tab's, or none.
    void SetXinSkillDesc(bool show);
    void SetCombSkillDesc(bool show);

    // Group toggles from the last down to index count are hidden.
    void CloseUnUseObj(int32_t count);
    void SetRightPanel(const common::OrderedMap<int32_t, std::vector<std::shared_ptr<AllSkillInfo>>>& groups,
                       bool reset, int32_t redTab);
    void SetCombRightPanel();
    void SetRed(int32_t redTab);
    void RefreshUpSkill(AllSkillInfo* info);
    void CloseOtherSelect(int32_t baseId);
    void CloseOtherCombSelect(int32_t combId);
    void SetChildToggle(int32_t index);
    void CloseOtherTog(SkillTog* tog);
    // Lays the groups out again after frames (at once for 0).
    void ResetTable(int32_t delayFrames);
    // The group toggle at index: made from the template when there is none yet, shown again
    // when put away; none without a template or a table.
    engine::Ref<SkillTog> GetSkillTog(int32_t index);
};

// The upgrade page of the shown skill: the upgrade page (level, effect, item and money costs,
// one-level and automatic upgrades), the fly page (fly level, attribute gain, its costs) and
// the xinfa layout (attribute table, energy cost). Requirements are checked before a request;
// a lacking mall item opens the quick-buy tip, short money the buy-gold tool.
class UpSkillControl : public PageBase {
public:
    enum class SkillPage : int32_t { UPSKILL = 0, FLY = 1 };
    // The item id that stands for xinfa energy in a cost list.
    static constexpr int32_t kXinFaEnergyItem = 142112;
    static constexpr size_t kCostCells = 3;

    engine::Ref<Pad_NewSkill> Father;
    engine::Ref<engine::GameObject> SpecialBtnObj;
    engine::Ref<UIButton> UpSkillTogBtn, FlySkillTogBtn;
    engine::Ref<UISprite> _upSkillTogSp, _flySkillTogSp;
    engine::Ref<UILabel> _upSkillTogBtnLab, _flySkillTogBtnLab;
    engine::Ref<engine::GameObject> _upSkillTogRed, _flySkillTogRed;
    engine::Ref<UILabel> TitleLab;
    engine::Ref<class SkillBox> SelectSkillBox;
    engine::Ref<engine::GameObject> CostObj;
    std::vector<engine::Ref<class GuiBagItem>> CostItems;
    std::vector<engine::Ref<UILabel>> CostItemNum;
    engine::Ref<engine::GameObject> CostGoldObj;
    engine::Ref<UILabel> CostGold;     // caption
    engine::Ref<UILabel> CostGoldLab;  // amount
    engine::Ref<UIButton> UpSkillBtn;
    engine::Ref<UILabel> UpSkillLab;
    engine::Ref<UIButton> AutoUpSkillBtn;
    engine::Ref<UILabel> AutoUpSkillBtnLab;
    engine::Ref<engine::GameObject> MaxObj;
    engine::Ref<UILabel> MaxLab;
    engine::Ref<engine::GameObject> CriEffect;
    engine::Ref<UILabel> CurEffectLab, SklilEffectLab;
    engine::Ref<engine::GameObject> FlyCriEffect;
    engine::Ref<UILabel> FlyCriEffectLab, FlyCriLevel, FlyAttLab, FlyNextAttLab;
    engine::Ref<engine::GameObject> FlyNextAttArrow;
    engine::Ref<engine::GameObject> XinFaAttr;
    std::vector<engine::Ref<UILabel>> xinLab, xinAttr;
    SkillPage _OpenType = SkillPage::UPSKILL;
    std::shared_ptr<AllSkillInfo> _selectSkill;

    void InitGameObject() override;
    void InitLanguage() override;
    void InitUiEvents() override;
    void Enable() override;
    void Disable() override;

    void SetSkillInfo(std::shared_ptr<AllSkillInfo> skill);
    bool IsCanShowSkill(int32_t& skillId) const;
    // The upgrade and fly tabs' clicks, with the clicked object (none when the page opens itself).
    void OpenNormalSkill(engine::Ref<engine::GameObject> go);
    void OnClickFlyTog(engine::Ref<engine::GameObject> go);
    void OpenNormalSkillFly();
    void OpenXinSkill();
    bool CanOpenFlyObj() const;
    void OpenDiffEffect(SkillPage type);
    void SetUpBtn(bool show);
    void SetAutoBtn(bool show);
    void SetTtileBtn(bool showUpSkill);
    void SetTtitlePos(bool up);
    void SetTogRed();
    void SetCostMoney(const skillsInfo& record);
    void SetItemArray(bool horizontal, const std::vector<BagItemPtr>* items);
    void SetXinFaAttribute(const common::OrderedMap<int32_t, float>* attrs);
    void SendUpSkillMsg();
    void AutoUpSkillMsg();
    void SendFlyUpSkillMsg();
    void RefreshGoldAndItem();
    void RefreshXinFa();
    void ResetTog();

private:
    std::string EnergyText(int32_t need) const;
    // Item id and count each shown cell asks for (0 for none).
    std::vector<std::pair<int32_t, int32_t>> cellCosts_;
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
    // What the entries compare a tap against: the shown skill's id, level and fly level (0
    // without a fly record), and the shown combo's id.
    int32_t SkId = 0, SkLvl = 0, Flylvl = 0;
    int32_t combId = 0;

    void SetSkillInfo(std::shared_ptr<AllSkillInfo> skill);
    void SetSkillInfo(std::shared_ptr<CombInfo> comb);
    void SetEquipInfo();
    void RefreshEqpSkill();
    void SetRepleaseSkill(const skillsInfo* info);
    bool IsCanShowSkill(int32_t& skillId) const;
    bool IsCanShowComb(CombInfo*& combo) const;
    void RefreshGoldAndItem();
    void RefreshXinFa();
    // The upgrade page back to its first page; what was shown stays remembered.
    void InitPage() override;
    void Disable() override;
};

class SkillBox;

// The equip page: the critical slot, four career slots and four xinfa boxes, each locked,
// empty ("normal") or holding a skill with a take-off button; a replacement picks a slot.
class EquipSkillControl : public PageBase {
public:
    engine::Ref<UILabel> CriTitle, CarrTitle, XinTitle;
    engine::Ref<UISprite> AtkIcon;
    engine::Ref<SkillBox> CrtSkill;
    std::vector<engine::Ref<SkillBox>> CarrSkills;
    std::vector<engine::Ref<SkillBox>> XinSkills;

    void InitUiEvents() override;
    void InitGameObject() override;
    void InitLanguage() override;
    void ShowPage(bool isShow) override;
    void InitSkill();
    void SetCriSkill();
    void SetCarrSkill();
    void SetXinSkill();
    void SetAtkIcon();
    void SetRepleaseSkill(const skillsInfo* skill);
    // A tapped slot of the row takes the chosen skill: an ordinary slot by its position, a
    // passive place in place of the skill it holds.
    void RepleaceCarrerSkillAct(int index, int32_t skillId);
    void ReplaceXinSkillAct(int index, int32_t skillId);
    // One auxiliary-skill box: locked below its open level, else the empty slot.
    void SetFzBox(int32_t fzskillUnlockLevel, const std::map<int32_t, std::shared_ptr<skillsInfo>>& equipSkills, SkillBox& box);
};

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
