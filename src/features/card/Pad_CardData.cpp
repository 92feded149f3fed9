#include "features/card/Pad_CardData.h"
#include "common/CorvEventFrame/UIBase.h"
#include "common/GameTexts.h"
#include "common/SingleMsg.h"
#include "common/StringFormat.h"
#include "config/ConfigTextForms.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_bd_skill.h"
#include "ui/UIToolTipManager.h"

#include "engine/Log.h"
#include "hotfix/Hook.h"
#include "protocol/proto/skill.pb.h"
#include "ui/PadDataManager.h"

namespace {
const PadDataManager::Registration<Pad_CardData> kRegistration("CardData");
}

void Pad_CardData::HandleUpgradeSkill(const Com::Message::S_BD_SKILL_UPGRADE& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_CardData__HandleUpgradeSkill_S_BD_SKILL_UPGRADE_Void__Delegate", this, &msg);
    engine::LogInfoF("card skill {} raised to {}", msg.skillid(), msg.newskillid());
}

void Pad_CardData::HandleGetSkillData(const Com::Message::S_GET_SKILL_DATA& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_CardData__HandleGetSkillData_S_GET_SKILL_DATA_Void__Delegate", this, &msg);
    constexpr int32_t kCardSkill = 4;
    const auto* table = LoadConfigManager::BdSkillContainer;
    if (!table) return;
    for (const auto& entry : msg.bdskillmsg()) {
        const T_base_bd_skill* row = table->dict.Get(entry.skillid());
        if (row && row->NEW_TYPE == kCardSkill) SkillData[row->BASE_SKILL_ID] = entry.skillid();
    }
}

namespace {
void CardTip(const std::string& key, int32_t n) {
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(common::StringFormat::Format(common::GameTexts::Language("card", key), n),
                                UIToolTipManager::SYSMSG_TYPE_MIDMSG, UIToolTipManager::TYPE_NONE, 0);
}
}  // namespace

void Pad_CardData::HandleResetBdSkill(const Com::Message::S_BD_SKILL_RESET& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_CardData__HandleResetBdSkill_S_BD_SKILL_RESET_Void__Delegate", this, &msg);
    for (auto& [base, skillId] : SkillData) skillId = 0;
    skillPoint = msg.skillpoint();
    // PadCardEvents.UpdateAbilityData, then UpdateTogRed.
    SingleMsg* m = SingleMsg::Allocate(40256);
    CorvEventFrame::UIBase::SendMsg(*m);
    m->ChangeMsg(40254);
    CorvEventFrame::UIBase::SendMsg(*m);
    SingleMsg::Release(m);
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(common::GameTexts::Language("card", "resetsuc"), UIToolTipManager::SYSMSG_TYPE_MIDMSG,
                                UIToolTipManager::TYPE_NONE, 0);
}

void Pad_CardData::UpdateTypeExp(const std::string& value) {
    CORV_HOTFIX_HOOK(void, "__Pad_CardData__UpdateTypeExp_String_Void__Delegate", this, value);
    typeExp = config::ConfigTextForms::IntListOrNone(value);
}

void Pad_CardData::UpdatePlayerLvl(int32_t value, int32_t type) {
    CORV_HOTFIX_HOOK(void, "__Pad_CardData__UpdatePlayerLvl_Int32_Int32_Void__Delegate", this, value, type);
    if (type != 1 && value > playerLvl) {
        CardTip("lvluptip", value);
        SingleMsg* m = SingleMsg::Allocate(39973);  // the card level-up effect
        CorvEventFrame::UIBase::SendMsg(*m);
        SingleMsg::Release(m);
    }
    playerLvl = value;
}

void Pad_CardData::UpdateSkillPoint(int32_t value) {
    CORV_HOTFIX_HOOK(void, "__Pad_CardData__UpdateSkillPoint_Int32_Void__Delegate", this, value);
    skillPoint = value;
    SingleMsg* m = SingleMsg::Allocate(40256);
    CorvEventFrame::UIBase::SendMsg(*m);
    SingleMsg::Release(m);
}

void Pad_CardData::UpdateCardExp(int32_t value, int32_t type) {
    CORV_HOTFIX_HOOK(void, "__Pad_CardData__UpdateCardExp_Int32_Int32_Void__Delegate", this, value, type);
    if (type != 1 && value > cardExp) CardTip("getcardexp", value - cardExp);
    cardExp = value;
}

void Pad_CardData::UpdataCardLevel(const std::string& value) {
    CORV_HOTFIX_HOOK(void, "__Pad_CardData__UpdataCardLevel_String_Void__Delegate", this, value);
    for (const auto& [id, lvl] : config::ConfigTextForms::ExactPairs(value)) cardLevels[id] = lvl;
}

void Pad_CardData::UpdateTargetReceive(const std::string& value) {
    CORV_HOTFIX_HOOK(void, "__Pad_CardData__UpdateTargetReceive_String_Void__Delegate", this, value);
    targetReceive = config::ConfigTextForms::IntListOrNone(value);
}
