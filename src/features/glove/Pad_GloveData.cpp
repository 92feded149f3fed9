#include "features/glove/Pad_GloveData.h"
#include "config/ConfigTextForms.h"

#include "config/LoadConfigHelper.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_quantao_forge.h"
#include "engine/Log.h"
#include "hotfix/Hook.h"
#include "protocol/proto/skill.pb.h"
#include "ui/PadDataManager.h"

namespace {
const PadDataManager::Registration<Pad_GloveData> kRegistration("GloveData");
}

int32_t Pad_GloveData::GetBagShowID() const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_GloveData__GetBagShowID_Int32__Delegate", this);
    if (equipGloveId <= 0 || !LoadConfigManager::GloveForgeContainer) return 0;
    const auto it = forgeLevel.find(equipGloveId);
    const int32_t lvl = it == forgeLevel.end() ? 0 : it->second;
    for (const auto& r : LoadConfigManager::GloveForgeContainer->list)
        if (r.QT_ID == equipGloveId && r.LEVEL == lvl) return r.SHOW_ITEM;
    return 0;
}

int32_t Pad_GloveData::GetEquipRightModelID(int32_t id, int32_t lvl) {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_GloveData__GetEquipRightModelID_Int32_Int32_Int32__Delegate", this, id, lvl);
    if (id < 0) id = equipGloveId;
    if (id <= 0) return 0;
    if (lvl < 0) {
        const auto it = forgeLevel.find(id);
        lvl = it == forgeLevel.end() ? 0 : it->second;
    }
    return LoadConfigHelper::GetModelIDbyGloveLevel(id, lvl);
}

void Pad_GloveData::HandleUpgradeSkill(const Com::Message::S_BD_SKILL_UPGRADE& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_GloveData__HandleUpgradeSkill_S_BD_SKILL_UPGRADE_Void__Delegate", this, &msg);
    engine::LogInfoF("glove skill {} raised to {}", msg.skillid(), msg.newskillid());
}

void Pad_GloveData::UpdateLevel(const std::string& value) {
    CORV_HOTFIX_HOOK(void, "__Pad_GloveData__UpdateLevel_String_Void__Delegate", this, value);
    gloveLevel = config::ConfigTextForms::Positional(value);
}

void Pad_GloveData::UpdateExp(const std::string& value) {
    CORV_HOTFIX_HOOK(void, "__Pad_GloveData__UpdateExp_String_Void__Delegate", this, value);
    gloveExp = config::ConfigTextForms::Positional(value);
}

void Pad_GloveData::UpdateForge(const std::string& value) {
    CORV_HOTFIX_HOOK(void, "__Pad_GloveData__UpdateForge_String_Void__Delegate", this, value);
    forgeLevel = config::ConfigTextForms::Positional(value);
}

void Pad_GloveData::UpdateForgeFailNum(const std::string& value) {
    CORV_HOTFIX_HOOK(void, "__Pad_GloveData__UpdateForgeFailNum_String_Void__Delegate", this, value);
    forgeFailNum = config::ConfigTextForms::Positional(value);
}

void Pad_GloveData::UpdateTalent(const std::string& value) {
    CORV_HOTFIX_HOOK(void, "__Pad_GloveData__UpdateTalent_String_Void__Delegate", this, value);
    talent = config::ConfigTextForms::Positional(value);
}

void Pad_GloveData::UpdateRunePage(const std::string& value) {
    CORV_HOTFIX_HOOK(void, "__Pad_GloveData__UpdateRunePage_String_Void__Delegate", this, value);
    runePage = config::ConfigTextForms::Positional(value);
}

void Pad_GloveData::UpdateSuitLvl(const std::string& value) {
    CORV_HOTFIX_HOOK(void, "__Pad_GloveData__UpdateSuitLvl_String_Void__Delegate", this, value);
    suitLvl = config::ConfigTextForms::Positional(value);
}

void Pad_GloveData::UpdateRuneData(const std::string& value) {
    CORV_HOTFIX_HOOK(void, "__Pad_GloveData__UpdateRuneData_String_Void__Delegate", this, value);
    if (value.empty()) return;
    int32_t slot = 1;
    for (const auto& piece : config::ConfigTextForms::NumberForm(value)) {
        auto& list = runeData[slot++];
        list.insert(list.end(), piece.data.begin(), piece.data.end());
    }
}

void Pad_GloveData::HandleGetSkillData(const Com::Message::S_GET_SKILL_DATA& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_GloveData__HandleGetSkillData_S_GET_SKILL_DATA_Void__Delegate", this, &msg);
}
