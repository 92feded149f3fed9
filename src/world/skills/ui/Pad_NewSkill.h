#pragma once
// The skill panel (template "Pad_NewSkill" beside this file; opened by ShowPad_Skill): five
// tabs (skills, xinfa, equipped, combos, talents), the group list on the right, the show area
// with the upgrade page on the left, the tab red dots and the back link of the tab in use.
#include <cstdint>
#include <map>
#include <string>

#include "engine/object/Ref.h"
#include "hotfix/Hook.h"
#include "ui/PadBase.h"

class UIButton;
class UITexture;
class UIToggle;
class RightSkillControl;
class LeftSkillShowControl;
class TalentSkillControl;
class UiSceneManagerBase;
struct AllSkillInfo;
struct skillsInfo;

class Pad_NewSkill : public PadBase {
public:
    enum class NewSkillEnum : int32_t { NORMAL_SKILL = 0, XIN_SKILL = 1, EQUIP_SKILL = 2, COMB_SKILL = 3, TALENT_SKILL = 4 };

    static Pad_NewSkill* Instance();

    engine::Ref<UIButton> CloseButton;
    // The close button's background, the shared "closebg" picture.
    engine::Ref<UITexture> CloseTexture;
    engine::Ref<UIButton> PlaySkillPreview;
    engine::Ref<RightSkillControl> SkillTogControl;
    engine::Ref<LeftSkillShowControl> ShowSkillControl;
    engine::Ref<TalentSkillControl> TalentSkill;
    engine::Ref<engine::GameObject> SkillObj;
    // The show stage ("skillland"), opened while the panel is enabled.
    engine::Ref<UiSceneManagerBase> SkSceneManager;
    bool isLoadSucceed = false;
    NewSkillEnum _curTogEnum = NewSkillEnum::NORMAL_SKILL;
    std::map<NewSkillEnum, engine::Ref<UIToggle>> _leftUiToggles;
    std::map<NewSkillEnum, engine::Ref<engine::GameObject>> _redObjs;
    bool SetSelectDetail = false;

    NewSkillEnum CurTogEnum() const {
        CORV_HOTFIX_HOOK(NewSkillEnum, "__Pad_NewSkill__CurTogEnum_NewSkillEnum__Delegate", this);
        return _curTogEnum;
    }
    // The back link that reopens a tab ("openui_skill", "openui_skill_1" ... "openui_skill_4").
    static std::string BackUrlOf(int32_t tab);

    void Awake() override;
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override;
    void OnEnable() override;
    void OnDisable() override;
    void InitGameObject() override;
    void InitLanguage() override;
    void InitUiEvents() override;
    void ShowPad(bool isShow) override;
    void RefreshCurPadGoldAndItem() override;
    void SetCurrentToggle(int index) override;

    void Close();
    void OpenPage(NewSkillEnum tab);
    void LeftTogValueChange();
    void PlayerSkill();
    void CheckThisRedPoint();
    void UpSkillRes(AllSkillInfo* info);
    void SetRepleaseSkill(const skillsInfo* info);
    void RefreshEqpSkill();
    void ResetTog();
    // Every tab off, the page reset, then the skills tab on again.
    void ResetAllSkill();
    void SetBackUrl();
};
