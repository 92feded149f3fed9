// The main screen's skill pad: the panel forwards its pad messages and the framework's
// pad calls to the skill-use controller in its template.
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "features/mainui/Pad_MainGUI.h"
#include "hotfix/Hook.h"
#include "world/combat/pad/PlayerSkillUseController.h"

namespace {
PlayerSkillUseController* Pad(Pad_MainGUI& gui) {
    if (!gui.playerskillusec && gui.gameObject())
        if (engine::Ref<engine::Transform> t = gui.gameObject()->transform()->Find("SkillArea/SkillPad"))
            gui.playerskillusec = t->gameObject()->GetComponent<PlayerSkillUseController>();
    return gui.playerskillusec.get();
}
}  // namespace

void Pad_MainGUI::SkillPadStart() {
    if (PlayerSkillUseController* pad = Pad(*this)) {
        pad->LockAllSkillBtns();
        pad->UpdateTransformBtn();
    }
}

void Pad_MainGUI::SkillPadUpdateShapeChangeBtnShow() {
    if (PlayerSkillUseController* pad = Pad(*this)) pad->UpdateShapeChangeBtnShow();
}
void Pad_MainGUI::SkillPadShowUnLockEffect(int pos) {
    if (PlayerSkillUseController* pad = Pad(*this)) pad->ShowUnLockEffect(pos);
}
void Pad_MainGUI::SkillPadUpdateTransformBtn() {
    if (PlayerSkillUseController* pad = Pad(*this)) pad->UpdateTransformBtn();
}
void Pad_MainGUI::SkillPadUpdateSkillPosTwo(const SkillSlotMap* slots) {
    if (PlayerSkillUseController* pad = Pad(*this)) pad->UpdateSkillPosTwo(slots);
}
void Pad_MainGUI::SkillPadPutOnSkillPos(const SkillSlotMap* slots) {
    if (PlayerSkillUseController* pad = Pad(*this)) pad->PutOnSkillPos(slots);
}
void Pad_MainGUI::SkillPadSetPartnerSkill(int skillid, int baseId) {
    if (PlayerSkillUseController* pad = Pad(*this)) pad->SetPartnerSkill(skillid, baseId);
}

int Pad_MainGUI::GetSKillPosBySkid(int skillid) {
    PlayerSkillUseController* pad = Pad(*this);
    return pad ? pad->GetSKillPosBySkid(skillid) : -1;
}
int Pad_MainGUI::GetSkillIdByPos(int pos) {
    PlayerSkillUseController* pad = Pad(*this);
    return pad ? pad->GetSkillIdByPos(pos) : -1;
}
int Pad_MainGUI::GetNormalAttackID() {
    PlayerSkillUseController* pad = Pad(*this);
    return pad ? pad->GetNormalAttackID() : 0;
}
bool Pad_MainGUI::IsSkillInCdStateBySkillId(int skillId) {
    PlayerSkillUseController* pad = Pad(*this);
    return pad && pad->IsSkillInCdStateBySkillId(skillId);
}
void Pad_MainGUI::InitCDTime(int index, float CoolTime) {
    if (PlayerSkillUseController* pad = Pad(*this)) pad->InitCDTime(index, CoolTime);
}
void Pad_MainGUI::InitMultistageCDTime(int Skillpos, float MultistageCoolTime) {
    if (PlayerSkillUseController* pad = Pad(*this)) pad->InitMultistageCDTime(Skillpos, MultistageCoolTime);
}
void Pad_MainGUI::ShowActionCd(int index, float hideTime) {
    if (PlayerSkillUseController* pad = Pad(*this)) pad->ShowActionCd(index, hideTime);
}
void Pad_MainGUI::ShowAcitonMultistageCd(int index, float hideTime) {
    if (PlayerSkillUseController* pad = Pad(*this)) pad->ShowAcitonMultistageCd(index, hideTime);
}
void Pad_MainGUI::OpenDelayImg(int index, bool flag) {
    if (PlayerSkillUseController* pad = Pad(*this)) pad->OpenDelayImg(index, flag);
}
void Pad_MainGUI::SkilltoBlack(bool isOpen) {
    if (PlayerSkillUseController* pad = Pad(*this)) pad->SkilltoBlack(isOpen);
}

// The familiarity bar is in Pad_MainGUIBars.cpp.

bool Pad_MainGUI::IsSkillAreaHidden() const { return !canHideShown_; }
