/*
 * Shows one talent and works out whether its plus mark is lit. SetInfo stores the row and its
 * successor, reads the present and highest level from the shared data, and ends with
 * RefreshEffect. RefreshEffect can also be called alone after levels change, as it reads the
 * stored row; before the first SetInfo it does nothing.
 */
#include "features/transform/panel/tempTalentSkill.h"

#include <string>

#include "common/ExtensionMethods.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_transform_skill.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/transform/Pad_TransformData.h"
#include "features/transform/panel/TransPanelTools.h"
#include "features/transform/panel/TransTalentListPanel.h"
#include "hotfix/Hook.h"
#include "uikit/UILabel.h"
#include "world/skills/ui/SkillBox.h"

using engine::Field;
using namespace transpanel;

CORV_TYPE(tempTalentSkill, engine::Behaviour, Field("Parent", &tempTalentSkill::Parent),
          Field("Box", &tempTalentSkill::Box), Field("Name", &tempTalentSkill::Name),
          Field("Progress", &tempTalentSkill::Progress));

void tempTalentSkill::Awake() {
    CORV_HOTFIX_HOOK(void, "__tempTalentSkill__Awake_Void__Delegate", this);
    // This covers the cell's own object; SetInfo gives the skill box a callback of its own, and
    // both open the same popup.
    Bind(gameObject(), engine::Ref<tempTalentSkill>(this), &tempTalentSkill::OnTap);
}

void tempTalentSkill::OnTap() {
    CORV_HOTFIX_HOOK(void, "__tempTalentSkill__OnTap_Void__Delegate", this);
    if (Parent) Parent->OpenTalentSkillPanel(engine::Ref<tempTalentSkill>(this));
}

const T_base_transform_skill* tempTalentSkill::GetNextConfig(const T_base_transform_skill* row) {
    // The method is static, so the hook gets null in place of an instance.
    CORV_HOTFIX_HOOK(const T_base_transform_skill*,
                     "__tempTalentSkill__GetNextConfig_T_base_transform_skill_Object__Delegate", nullptr, row);
    const auto* table = LoadConfigManager::TransformSkillContainer;
    if (!row || !table) return nullptr;
    const auto& rows = table->list;
    for (size_t i = 0; i < rows.size(); ++i) {
        // Rows are matched by SKILL_ID, not by address. The search relies on the levels of a base
        // skill being adjacent: for rows 11 and 12 of skill 1 followed by 21 of skill 2, 11 leads
        // to 12, and 12 leads to null. The result points into the table's list, so the caller does
        // not own it.
        if (rows[i].SKILL_ID != row->SKILL_ID) continue;
        if (i + 1 < rows.size() && rows[i + 1].BASE_SKILL == row->BASE_SKILL) return &rows[i + 1];
        return nullptr;
    }
    return nullptr;
}

int32_t tempTalentSkill::PointLimit(const std::string& text) {
    CORV_HOTFIX_HOOK(int32_t, "__tempTalentSkill__PointLimit_String_Int32__Delegate", nullptr, text);
    const std::vector<std::string> parts = Split(text, ',');
    // "3,10" gives 10. A text with a single number gives 0, a limit that a level sum of 0 already
    // meets.
    return parts.size() >= 2 ? ExtensionMethods::ToInt(parts[1]) : 0;
}

void tempTalentSkill::SetInfo(const T_base_transform_skill* row) {
    CORV_HOTFIX_HOOK(void, "__tempTalentSkill__SetInfo_T_base_transform_skill_Void__Delegate", this, row);
    if (!row) return;
    Config = row;
    NextConfig = GetNextConfig(row);
    engine::Ref<tempTalentSkill> self(this);
    // The callback tests the cell and its Parent at tap time, so a Parent assigned after this fill
    // still works.
    if (Box)
        Box->SetSkillBox(SkillBoxSize::SMALL, std::to_string(row->BASE_SKILL), [self] {
            if (self && self->Parent) self->Parent->OpenTalentSkillPanel(self);
        });
    Pad_TransformData* data = Data();
    maxlvl = data ? data->GetMaxSkillLvl(row->TRANSFORM_ID, row->BASE_SKILL) : 0;
    SetText(Name, std::string(kCaption) + Lang("skillname", std::to_string(row->BASE_SKILL)));
    curlvl = data ? data->GetCurSkillLvl(row->TRANSFORM_ID, row->BASE_SKILL) : 0;
    SetText(Progress, LevelText(curlvl, maxlvl));
    RefreshEffect();
}

void tempTalentSkill::RefreshEffect() {
    CORV_HOTFIX_HOOK(void, "__tempTalentSkill__RefreshEffect_Void__Delegate", this);
    if (!Config || !Box) return;
    const int32_t total = TalentLevelSum(Config->TRANSFORM_ID);
    const int32_t need = PointLimit(Config->POINT_LIMIT);
    // Both conditions must hold: with a limit of 10, a sum of 9 keeps the mark off whatever
    // CanUpTalent says. Both checks take the transformation's id, not this talent's, so a change
    // to one talent can alter the mark on its neighbours.
    Box->SetEffect(total >= need && CanUpTalent(Config->TRANSFORM_ID));
}
