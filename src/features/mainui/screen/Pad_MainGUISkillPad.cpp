// The main screen's skill pad: the panel forwards its pad messages and the framework's
// pad calls to the skill-use controller in its template.
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "features/mainui/Pad_MainGUI.h"
#include "hotfix/Hook.h"
#include "world/combat/pad/PlayerSkillUseController.h"

namespace {
// Finds the controller under the panel by path on first need and keeps it in playerskillusec,
// which the skill area code reads directly without this lookup. While the child is not found each
// call tries again. The result can be null, so each caller tests it.
PlayerSkillUseController* Pad(Pad_MainGUI& gui) {
    if (!gui.playerskillusec && gui.gameObject())
        if (engine::Ref<engine::Transform> t = gui.gameObject()->transform()->Find("SkillArea/SkillPad"))
            gui.playerskillusec = t->gameObject()->GetComponent<PlayerSkillUseController>();
    return gui.playerskillusec.get();
}
}  // namespace

void Pad_MainGUI::SkillPadStart() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__SkillPadStart_Void__Delegate", this);
    // The transform button is updated after the lock, so what that update sets has the last word
    // over the general locking.
    if (PlayerSkillUseController* pad = Pad(*this)) {
        pad->LockAllSkillBtns();
        pad->UpdateTransformBtn();
    }
}

void Pad_MainGUI::SkillPadUpdateShapeChangeBtnShow() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__SkillPadUpdateShapeChangeBtnShow_Void__Delegate", this);
    // Without a controller the message is dropped and not queued; the same holds for the other
    // forwards here that return nothing.
    if (PlayerSkillUseController* pad = Pad(*this)) pad->UpdateShapeChangeBtnShow();
}
void Pad_MainGUI::SkillPadShowUnLockEffect(int pos) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__SkillPadShowUnLockEffect_Int32_Void__Delegate", this, pos);
    if (PlayerSkillUseController* pad = Pad(*this)) pad->ShowUnLockEffect(pos);
}
void Pad_MainGUI::SkillPadUpdateTransformBtn() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__SkillPadUpdateTransformBtn_Void__Delegate", this);
    if (PlayerSkillUseController* pad = Pad(*this)) pad->UpdateTransformBtn();
}
void Pad_MainGUI::SkillPadUpdateSkillPosTwo(const SkillSlotMap* slots) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__SkillPadUpdateSkillPosTwo_Dictionary_Void__Delegate", this, slots);
    // The slot map is passed on as the caller's own pointer, without a copy or a null test, as in
    // SkillPadPutOnSkillPos.
    if (PlayerSkillUseController* pad = Pad(*this)) pad->UpdateSkillPosTwo(slots);
}
void Pad_MainGUI::SkillPadPutOnSkillPos(const SkillSlotMap* slots) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__SkillPadPutOnSkillPos_Dictionary_Void__Delegate", this, slots);
    if (PlayerSkillUseController* pad = Pad(*this)) pad->PutOnSkillPos(slots);
}
void Pad_MainGUI::SkillPadSetPartnerSkill(int skillid, int baseId) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__SkillPadSetPartnerSkill_Int32_Int32_Void__Delegate", this, skillid, baseId);
    // The two ids have the same type, so the compiler won't notice if they are swapped; skillid
    // goes first.
    if (PlayerSkillUseController* pad = Pad(*this)) pad->SetPartnerSkill(skillid, baseId);
}

int Pad_MainGUI::GetSKillPosBySkid(int skillid) {
    CORV_HOTFIX_HOOK(int, "__Pad_MainGUI__GetSKillPosBySkid_Int32_Int32__Delegate", this, skillid);
    PlayerSkillUseController* pad = Pad(*this);
    // Without a pad the answer is -1, so a caller must test the result before using it as an
    // index.
    return pad ? pad->GetSKillPosBySkid(skillid) : -1;
}
int Pad_MainGUI::GetSkillIdByPos(int pos) {
    CORV_HOTFIX_HOOK(int, "__Pad_MainGUI__GetSkillIdByPos_Int32_Int32__Delegate", this, pos);
    PlayerSkillUseController* pad = Pad(*this);
    // The inverse lookup uses the same -1 for an absent pad.
    return pad ? pad->GetSkillIdByPos(pos) : -1;
}
int Pad_MainGUI::GetNormalAttackID() {
    CORV_HOTFIX_HOOK(int, "__Pad_MainGUI__GetNormalAttackID_Int32__Delegate", this);
    PlayerSkillUseController* pad = Pad(*this);
    // Here an absent pad gives 0 and not -1 as in the two lookups above, so one shared test for -1
    // would miss it.
    return pad ? pad->GetNormalAttackID() : 0;
}
bool Pad_MainGUI::IsSkillInCdStateBySkillId(int skillId) {
    CORV_HOTFIX_HOOK(bool, "__Pad_MainGUI__IsSkillInCdStateBySkillId_Int32_Boolean__Delegate", this, skillId);
    PlayerSkillUseController* pad = Pad(*this);
    // An absent pad reads as "not cooling down". A false answer therefore does not prove that the
    // skill can be used.
    return pad && pad->IsSkillInCdStateBySkillId(skillId);
}
void Pad_MainGUI::InitCDTime(int index, float CoolTime) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__InitCDTime_Int32_Single_Void__Delegate", this, index, CoolTime);
    // Index and time go through unchanged: no range test or unit conversion is made on this side,
    // here or in the three cooldown calls that follow.
    if (PlayerSkillUseController* pad = Pad(*this)) pad->InitCDTime(index, CoolTime);
}
void Pad_MainGUI::InitMultistageCDTime(int Skillpos, float MultistageCoolTime) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__InitMultistageCDTime_Int32_Single_Void__Delegate", this, Skillpos,
                     MultistageCoolTime);
    if (PlayerSkillUseController* pad = Pad(*this)) pad->InitMultistageCDTime(Skillpos, MultistageCoolTime);
}
void Pad_MainGUI::ShowActionCd(int index, float hideTime) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ShowActionCd_Int32_Single_Void__Delegate", this, index, hideTime);
    if (PlayerSkillUseController* pad = Pad(*this)) pad->ShowActionCd(index, hideTime);
}
void Pad_MainGUI::ShowAcitonMultistageCd(int index, float hideTime) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ShowAcitonMultistageCd_Int32_Single_Void__Delegate", this, index, hideTime);
    if (PlayerSkillUseController* pad = Pad(*this)) pad->ShowAcitonMultistageCd(index, hideTime);
}
void Pad_MainGUI::OpenDelayImg(int index, bool flag) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__OpenDelayImg_Int32_Boolean_Void__Delegate", this, index, flag);
    // The flag is handed on as it came, and the panel keeps no copy of it.
    if (PlayerSkillUseController* pad = Pad(*this)) pad->OpenDelayImg(index, flag);
}
void Pad_MainGUI::SkilltoBlack(bool isOpen) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__SkilltoBlack_Boolean_Void__Delegate", this, isOpen);
    // The panel does not remember isOpen, so a call made before the controller can be found has to
    // be repeated by the caller.
    if (PlayerSkillUseController* pad = Pad(*this)) pad->SkilltoBlack(isOpen);
}

// The familiarity bar is in Pad_MainGUIBars.cpp.

bool Pad_MainGUI::IsSkillAreaHidden() const {
    // Answers from the state UpdateSkillState recorded on its last run, not from the widget
    // itself. If the area is parked by another path, such as ResetRightSkillPanel, the answer
    // changes only after the next update.
    CORV_HOTFIX_HOOK(bool, "__Pad_MainGUI__IsSkillAreaHidden_Boolean__Delegate", this);
    return !canHideShown_;
}
