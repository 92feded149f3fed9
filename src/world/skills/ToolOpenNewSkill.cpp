#include "world/skills/ToolOpenNewSkill.h"

#include "common/CorvEventFrame/MsgBase.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "common/CorvEventFrame/UIBase.h"
#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "common/TimerManager.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_fz_skill.h"
#include "config/tables/T_base_zd_skill.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "uikit/UILabel.h"
#include "world/entity/PlayerManager.h"
#include "world/skills/CServicesSkill.h"
#include "world/skills/NewSkillsData.h"
#include "world/skills/SkillConst.h"
#include "world/skills/skillsInfo.h"

CORV_TYPE(ToolOpenNewSkill, engine::Behaviour, engine::Field("Title", &ToolOpenNewSkill::Title),
          engine::Field("Des", &ToolOpenNewSkill::Des), engine::Field("Star", &ToolOpenNewSkill::Star));

namespace {

constexpr uint16_t kSetSkillReleaseTime = 39191, kShowUnLockEffect = 39120;

template <class Row>
bool OfPlayer(const Row& row) {
    const RoleInfo* role = PlayerManager::characterInfo;
    return row.CAREER == 0 || (role && row.CAREER == role->CAREER);
}

}  // namespace

void ToolOpenNewSkill::Start() {
    if (Title) Title->SetText(common::GameTexts::Language("tooltip", "getnewskill"));
}

bool ToolOpenNewSkill::GetConfig(const std::string& skillIds) {
    ZDConfig = nullptr;
    FZConfig = nullptr;
    const auto* zd = LoadConfigManager::ZdSkillContainer;
    const auto* fz = LoadConfigManager::FzSkillContainer;
    for (const std::string& piece : ExtensionMethods::StringSplit(skillIds, "_")) {
        const int32_t id = ExtensionMethods::ToInt(piece);
        if (const T_base_zd_skill* r = zd ? zd->dict.Get(id) : nullptr; r && OfPlayer(*r)) {
            ZDConfig = r;
            _skillid = id;
            return true;
        }
        if (const T_base_fz_skill* r = fz ? fz->dict.Get(id) : nullptr; r && OfPlayer(*r)) {
            FZConfig = r;
            _skillid = id;
            return true;
        }
    }
    return false;
}

void ToolOpenNewSkill::PlayEffect(const std::string& skillIds, std::function<void()> doneAct) {
    CORV_HOTFIX_HOOK(void, "__ToolOpenNewSkill__PlayEffect_String_Action_Void__Delegate", this, skillIds, &doneAct);
    if (!GetConfig(skillIds)) {
        // The tutorial waits for done: a skill list naming none of the player's skills must
        // not leave it waiting.
        engine::LogErrorF("new-skill window: no skill of the player's career among \"{}\"", skillIds);
        if (doneAct) doneAct();
        return;
    }
    done = std::move(doneAct);
    if (Star) Star->SetActive(true);
    gameObject()->SetActive(true);
    const int32_t base = ZDConfig ? ZDConfig->BASE_SKILL_ID : FZConfig->BASE_SKILL_ID;
    if (Des) Des->SetText(common::GameTexts::Language("skillname", std::to_string(base)));
    CorvEventFrame::MsgBase refresh(kSetSkillReleaseTime);
    CorvEventFrame::UIBase::SendMsg(refresh);
    engine::Ref<ToolOpenNewSkill> self(this);
    TimerManager::Main().doOnce(kFlyDelayMs, common::Action([self] {
        if (self) self->PlayAnimPos();
    }));
}

void ToolOpenNewSkill::PlayAnimPos() {
    NewSkillsData* data = NewSkillsData::Instance();
    if (FZConfig) {
        _pos = SkillConst::NORMAL_SKILL_CRI_POS;
    } else if (data) {
        for (int32_t pos : SkillConst::NORMAL_SKILL_POS)
            if (!data->EqpSkillDic.count(pos)) {
                _pos = pos;
                break;
            }
    }
    // The icon's flight is drawn by the window's tweens; the put-on follows its end.
    OnFlyFinished();
}

void ToolOpenNewSkill::OnFlyFinished() {
    if (Star) Star->SetActive(false);
    gameObject()->SetActive(false);
    if (done) done();
    CServicesSkill::SendPutOnSkillPos(_pos, _skillid, 1);
    auto* m = MsgOneParam<int32_t>::Allocate(kShowUnLockEffect, _pos);
    CorvEventFrame::UIBase::SendMsg(*m);
    MsgOneParam<int32_t>::Release(m);
}
