#include "world/skills/ToolShowSkillInfoTip.h"

#include <string>

#include "common/GameTexts.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_bd_skill.h"
#include "config/tables/T_base_fz_skill.h"
#include "config/tables/T_base_sz_skill.h"
#include "config/tables/T_base_zd_skill.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "ui/UIToolTipManager.h"
#include "uikit/UILabel.h"
#include "world/effects/audio/AudioManager.h"
#include "world/skills/NewSkillsData.h"

CORV_TYPE(ToolShowSkillInfoTip, engine::Behaviour, engine::Field("SkillName", &ToolShowSkillInfoTip::SkillName),
          engine::Field("SkillDes", &ToolShowSkillInfoTip::SkillDes),
          engine::Method("close", &ToolShowSkillInfoTip::close));

namespace {

// The base id and effect parameters of a skill row: active, passive, auxiliary, then the
// transformation table's skills; false for an id in none of them.
template <class Container>
bool Find(const Container* table, int id, int& baseId, std::string& param) {
    const auto* row = table ? table->dict.Get(id) : nullptr;
    if (!row) return false;
    baseId = row->BASE_SKILL_ID;
    param = row->CONTENT_PARAM;
    return true;
}

}  // namespace

void ToolShowSkillInfoTip::Show(bool isShow, int skillID, std::function<void()> DoneAct, engine::Vector3 pos) {
    CORV_HOTFIX_HOOK(void, "__ToolShowSkillInfoTip__Show_Boolean_Int32_Action_Vector3_Void__Delegate", this, isShow,
                     skillID, DoneAct, pos);
    if (DoneAct) {
        ActionOnClose.clear();
        ActionOnClose.push_back(std::move(DoneAct));
    }
    transform()->SetLocalPosition(pos);
    if (isShow) {
        this->skillID = skillID;
        if (SkillName) SkillName->SetText("");
        if (SkillDes) SkillDes->SetText("");
        int baseId = 0;
        std::string param;
        if (Find(LoadConfigManager::ZdSkillContainer, skillID, baseId, param) ||
            Find(LoadConfigManager::BdSkillContainer, skillID, baseId, param) ||
            Find(LoadConfigManager::FzSkillContainer, skillID, baseId, param) ||
            Find(LoadConfigManager::SzSkillContainer, skillID, baseId, param)) {
            BaseSkillID = baseId;
            if (SkillName) SkillName->SetText(common::GameTexts::Language("skillname", std::to_string(baseId)));
            if (SkillDes && NewSkillsData::SkillEffectText) SkillDes->SetText(NewSkillsData::SkillEffectText(baseId, param));
        }
    }
    shown = isShow;
    gameObject()->SetActive(isShow);
}

void ToolShowSkillInfoTip::close() {
    CORV_HOTFIX_HOOK(void, "__ToolShowSkillInfoTip__close_Void__Delegate", this);
    shown = false;
    gameObject()->SetActive(false);
    if (UIToolTipManager* tips = UIToolTipManager::Instance()) tips->SetToolTipsHide();
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayUIJMTY1();
}

void ToolShowSkillInfoTip::OnEnable() { CORV_HOTFIX_HOOK(void, "__ToolShowSkillInfoTip__OnEnable_Void__Delegate", this); }

// However the tip goes away (its own close, the tip manager's hide-all, a tap outside), it closes
// the other tips and clicks; the hide-all it calls finds this tip already hidden, so it ends there.
void ToolShowSkillInfoTip::OnDisable() {
    CORV_HOTFIX_HOOK(void, "__ToolShowSkillInfoTip__OnDisable_Void__Delegate", this);
    close();
    // Once: a later show brings its own action. Moved out first, since an action may show the
    // tip again with new ones.
    std::vector<std::function<void()>> acts = std::move(ActionOnClose);
    ActionOnClose.clear();
    for (auto& act : acts)
        if (act) act();
}

void ToolShowSkillInfoTip::AddActionOnClose(std::function<void()> act) {
    CORV_HOTFIX_HOOK(void, "__ToolShowSkillInfoTip__add_ActionOnClose_Action_Void__Delegate", this, act);
    if (act) ActionOnClose.push_back(std::move(act));
}

void ToolShowSkillInfoTip::RemoveActionOnClose(size_t index) {
    CORV_HOTFIX_HOOK(void, "__ToolShowSkillInfoTip__RemoveActionOnClose_Int32_Void__Delegate", this, index);
    if (index < ActionOnClose.size()) ActionOnClose.erase(ActionOnClose.begin() + std::ptrdiff_t(index));
}
