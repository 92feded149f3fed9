#pragma once
// The skill pad of the main screen: slots 0-12 and the partner's button turned into skill use
// (taps, the held normal attack, aiming drags, combo drags), the layouts (normal, combo,
// make-up, skill-buff), the auto-fight lists, lock labels, the cooldown displays over the
// buttons, and the transformation (anger) button. A component of the main screen panel, which
// forwards its panel messages here. Main thread only.
#include <map>
#include <memory>
#include <stack>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Routine.h"
#include "hotfix/Hook.h"
#include "world/combat/SkillBtnContainer.h"

namespace engine {
class GameObject;
class Collider;
}  // namespace engine
class UISprite;
class UILabel;
struct skillsInfo;

class PlayerSkillUseController : public engine::Behaviour {
public:
    using SlotMap = std::map<int32_t, std::shared_ptr<skillsInfo>>;
    static constexpr int kCritPos = 5;  // the crit skill box

    PlayerSkillUseController();
    ~PlayerSkillUseController() override;

    // Set in the object template (found by name below the pad's parent when not set).
    engine::Ref<engine::GameObject> switchTargetBtn, switchSkillPad, ShapeChangeBtn, CoolDownMaskPanelParent;
    engine::Ref<UISprite> angrySlider, angryBg1, angryBg2Face, AngerCD;
    engine::Ref<UILabel> angryDes;
    engine::Ref<engine::GameObject> transformEffect, shapeSelectSprite;

    std::vector<std::unique_ptr<SkillBtnContainer>> skillBtnContainersList;
    std::vector<std::unique_ptr<PartnerSkillBtnContainer>> partnerSKillBtnContainersList;
    static inline bool IsDragComboSkill = false;
    eSkillPadMode CurrentSkillPadMode = eSkillPadMode::Normal;
    int warningTypes = 0;
    engine::Vector2 targetPoses;
    int shapeLevel = 0;
    int bfirstClickShapeBtn = 0;
    SkillBtnList normalAutoFightList, makeUpAutoFightList, emptyAutoFightList;
    float lastTriggerNormalAttackTime = 0;
    bool isPressingNormal = false;
    float normalTriggerGap = 0.1f;
    float lastFirstClickShapeTime = 0, lastCountShowShapeTipsTime = 0;
    std::vector<int> cachPassedComboSkillBtnIndex;  // a stack: back() is the top
    int bianshenCDState = 0;
    bool firstcheckbianshenCD = true;
    float AngerCDTime = 0;
    bool CanbianshenState = false;
    bool AngerState = false;
    int _transformOpenLvl = 22;

    // The pad of the open main screen (none before it exists).
    static PlayerSkillUseController* Current() {
        CORV_HOTFIX_HOOK(PlayerSkillUseController*, "__PlayerSkillUseController__Current_Object__Delegate", nullptr);
        return s_current;
    }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Building and lookup.
    void InitSkillBtns();
    SkillBtnContainer* GetSkilContainerByIndex(int slot) const;
    PartnerSkillBtnContainer* GetPartnerSkilContainerByIndex(int slot) const;
    int GetSKillPosBySkid(int skillid) const;
    int GetSkillPosByCheckSkBtnSkId(int skillid) const;
    int GetNormalAttackID() const;
    // The skill the button of a position holds: 0 for an empty (or locked) one, -1 without it.
    int GetSkillIdByPos(int pos) const;
    bool CheckUnlocked(int slot) const;
    static bool OwnCrikSkillBox(const SlotMap* dic);
    static bool CheckSkillPostionType(int pos, eSkillPosType posType);

    // Filling slots.
    void AddSkill(int skillId, int baseSkillId, int pos);
    void SetSkillPos(int skillID_, int baseskillid, int skillPosition);
    void SetNewSkillPos(int skillID, int skillpos, int baseid);
    void PutOnSkillPos(const SlotMap* dic);
    void UpdateSkillPosTwo(const SlotMap* dic);
    void SetNormalSkill();
    void SetPartnerSkill(int skillid, int baseId);
    void AddPartnerSkill(int skillId, int baseSkillId, int pos);
    void ChangeSkill(SkillBtnContainer* container, int skilliD, int baseSkillID);
    void ChangeSkill(PartnerSkillBtnContainer* container, int skilliD, int baseSkillID);
    void LockSkill(SkillBtnContainer* container);
    void LockAllSkillBtns();
    void UnlockSkill(SkillBtnContainer* container);
    void InitialSkillBtn(SkillBtnContainer* container);
    static std::string GetIconName(int baseSkillId, int pos);
    void ShowUnLockEffect(int pos);

    // Input (wired to the buttons' notifications).
    void OnSkillBtnPressed(int index);
    void OnSkillButtonClick(int index, bool fromDisable);
    void OnSkillBtnUp(int index, bool fromDisable);
    // The main screen's cancel area: shown while a warning-area skill is held, hidden on release.
    void ShowCancel();
    void HideCancel();
    void OnPartnerSkillBtnUp(int index, bool fromDisable);
    void OnButton1Move(engine::Vector2 selectAreaAixs);
    void OnSkillBtnBeDragPass(int index, engine::Ref<engine::GameObject> go);
    void OnSkillDragOver(int index, engine::Ref<engine::GameObject> go);
    void OnSkillBtnDropOn(int toindex, engine::Ref<engine::GameObject> go);
    void NormalAttack(int index, bool fromDisable) {
        CORV_HOTFIX_HOOK(void, "__PlayerSkillUseController__NormalAttack_Int32_Boolean_Void__Delegate", this, index,
                         fromDisable);
        OnSkillButtonClick(index, fromDisable);
    }
    void OnClickSwitchEnemy();
    void AddComboIndexToCache(int draggedId, int index);
    std::string GetComboCmd();
    static std::string GetPosCmd(int pos);
    void OnUseComboSkill(const std::string& cmd);
    void ShowComboSelectedEff(int index, bool selected);

    // Layouts and auto-fight lists.
    void ChangeSkillPad();
    void ShowNormalSkillPad();
    void ShowComboSkillPad();
    void ChangeBuffSkillPadState(bool flag);
    void ChangeBuffFunctionBtnState(bool flag);
    void ShieldComboSkillBtnClick(bool flag);
    void ShowHideSkBtn(SkillBtnContainer* container, bool flag);
    void ChangeAutoFightSkillListToNormal();
    void ChangeAutoFightSkillListToMakeUp();
    void ChangeAutoFightSkillListToNone();
    // The list the auto-fight uses now (one of the three above).
    const SkillBtnList& CurrentAutoFightList() const {
        CORV_HOTFIX_HOOK(const SkillBtnList&, "__PlayerSkillUseController__CurrentAutoFightList_List__Delegate", this);
        return *autoFightList_;
    }

    // Cooldown displays.
    void InitCDTime(int index, float CoolTime);
    void ShowActionCd(int index, float hideTime);
    void InitMultistageCDTime(int Skillpos, float MultistageCoolTime);
    void ShowAcitonMultistageCd(int index, float hideTime);
    void InitbianshenCDTime(float CoolTime, float percent);
    void SkilltoBlack(bool isOpen);
    bool IsSkillInCdStateByIndex(int index) const;
    bool IsSkillInCdStateBySkillId(int skillId) const;
    void updateCoolImgValue(SkillBtnContainer* container, float value);
    void updateDelayImgValue(SkillBtnContainer* container, float value);
    void OpenCoolImg(int index, bool flag);
    void OpenDelayImg(int index, bool flag);
    void updateCoolDownTime(SkillBtnContainer* container, float lefttime);
    void updateCoolDownTime(SkillBtnContainer* container, const std::string& value);
    void ShowSkillCdOverAnim(int index);
    void HideSkillCdOverAnim(int index);
    void PlayCdOverEff(int index, const std::string& effectName);

    // Transformation button and make-up layout.
    void UpdateTransformBtn();
    void UpdateTransformBtn(bool flag);
    void ChangeShapeChangeBtnColliderState(bool flag);
    void UpdateTransFace(bool isactive);
    void ShowTransformEffect(bool isshow);
    void OnClickShapeShiftBtn();
    void OnClickBianShen();
    void ShapeChangeBtnShow(bool show);
    void UpdateShapeChangeBtnShow();
    void SetShapLevel(int level);
    void CheckFirstClickShapeTipsShow();
    void ChangeMakeupSkillPadState(bool flag);
    void UpdateMakeUpSkillData();
    void UpdateShamMakeUpSkillData(int noramlSkillID, const std::vector<int>& skillids);
    void DownLoadEffect(const std::string& effectName);

private:
    engine::Routine CoolDownSkill(int index, float cdTime);
    engine::Routine MultistageCoolSkill(int Skillpos, float MultistageCDTime);
    engine::Routine HideSkillIcon(int index, float hideTime);
    engine::Routine HideMultistageSkillIcon(int skillPos, float hideTime);
    engine::Routine bianshenCoolSkill(float MultistageCDTime, float percent);

    SkillBtnContainer* MakeContainer(int slot, eSkillBtnType type, bool withCooldown);
    // A skill slot's button record (0 the normal attack) and the partner's, added to their lists.
    SkillBtnContainer* GetSkillBtnContainer(int index);
    PartnerSkillBtnContainer* GetPartnerSkillBtnContainer(int index);
    void FindTemplateRefs();
    void WireButtons(bool on);
    void RegisterEvents(bool on);
    void OnSkillPressedPreview(int index, SkillBtnContainer* container);
    // Makes the list current and hands it to the player controller.
    void FireAutoFightList(SkillBtnList* list);
    bool ShapeTipsSlidAway() const;
    engine::Collider* ShapeCollider() const;
    void SetSprite(const engine::Ref<UISprite>& s, const std::string& name, bool resize = false);
    void DoShapeHints();
    void CServicesTransformSync();
    void TransformSetUp();

    std::map<int, engine::RoutineHandle> cdRoutines_;      // cooldown or window fill, by slot
    std::map<int, engine::RoutineHandle> windowRoutines_;  // window timers, by slot
    std::vector<engine::RoutineHandle> coverRoutines_;    // common covers after a cast
    std::vector<engine::RoutineHandle> bianshenRoutines_; // transformation cooldowns run while the pad was hidden
    SkillBtnList* autoFightList_ = &emptyAutoFightList;
    std::vector<int> collected_;  // the slots of the combo gesture being released
    bool wired_ = false, eventsOn_ = false, filledFromData_ = false;
    inline static PlayerSkillUseController* s_current = nullptr;
};
