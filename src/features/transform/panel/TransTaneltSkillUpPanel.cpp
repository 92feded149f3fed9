/*
 * Fills the talent upgrade popup from one talent cell and sends the upgrade request when its
 * button is pressed. UpdateTalentSkillPanel is the way in: it runs Init, keeps the cell, writes
 * the labels and leaves its verdict in _max and _canUp. OnClickAdd works from those stored values
 * and the kept cell, so a press is judged by the points seen at the last fill. Those points are
 * read from Left of the talent list behind Father, while the skill levels come from
 * Pad_TransformData.
 */
#include "features/transform/panel/TransTaneltSkillUpPanel.h"

#include <string>

#include "common/ExtensionMethods.h"
#include "common/StringFormat.h"
#include "config/tables/T_base_transform_skill.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/transform/CServicesTransform.h"
#include "features/transform/Pad_TransformData.h"
#include "features/transform/panel/TransPanelTools.h"
#include "features/transform/panel/TransTalentListPanel.h"
#include "features/transform/panel/tempTalentSkill.h"
#include "hotfix/Hook.h"
#include "uikit/UIButton.h"
#include "uikit/UILabel.h"
#include "world/combat/PlayerSkillsData.h"
#include "world/skills/ui/SkillBox.h"

using engine::Field;
using engine::Method;
using namespace transpanel;

CORV_TYPE(TransTaneltSkillUpPanel, engine::Behaviour, Field("Father", &TransTaneltSkillUpPanel::Father),
          Field("Title", &TransTaneltSkillUpPanel::Title), Field("CloseBtn", &TransTaneltSkillUpPanel::CloseBtn),
          Field("MaskBtn", &TransTaneltSkillUpPanel::MaskBtn), Field("Box", &TransTaneltSkillUpPanel::Box),
          Field("SkillName", &TransTaneltSkillUpPanel::SkillName),
          Field("SkillLevel", &TransTaneltSkillUpPanel::SkillLevel),
          Field("RequestCondtiodinLab", &TransTaneltSkillUpPanel::RequestCondtiodinLab),
          Field("CurEffectTitle", &TransTaneltSkillUpPanel::CurEffectTitle),
          Field("CurEffectLab", &TransTaneltSkillUpPanel::CurEffectLab),
          Field("NextEffectTitle", &TransTaneltSkillUpPanel::NextEffectTitle),
          Field("NextEffectLab", &TransTaneltSkillUpPanel::NextEffectLab),
          Field("AddBtn", &TransTaneltSkillUpPanel::AddBtn), Field("AddLab", &TransTaneltSkillUpPanel::AddLab),
          Method("OnClickAdd", &TransTaneltSkillUpPanel::OnClickAdd),
          Method("OnClickClose", &TransTaneltSkillUpPanel::OnClickClose));

void TransTaneltSkillUpPanel::Init() {
    CORV_HOTFIX_HOOK(void, "__TransTaneltSkillUpPanel__Init_Void__Delegate", this);
    // Captions and click handlers are set once. UpdateTalentSkillPanel calls Init on every fill
    // and relies on this early return.
    if (!_firstSet) return;
    SetText(Title, Trans("TalentSkill"));
    SetText(CurEffectTitle, std::string(kCaption) + Trans("CurEffect"));
    SetText(NextEffectTitle, std::string(kCaption) + Trans("NextEffect"));
    engine::Ref<TransTaneltSkillUpPanel> self(this);
    Bind(AddBtn, self, &TransTaneltSkillUpPanel::OnClickAdd);
    Bind(CloseBtn, self, &TransTaneltSkillUpPanel::OnClickClose);
    Bind(MaskBtn, self, &TransTaneltSkillUpPanel::OnClickClose);
    _firstSet = false;
}

void TransTaneltSkillUpPanel::SetIconInfo(const T_base_transform_skill* row) {
    CORV_HOTFIX_HOOK(void, "__TransTaneltSkillUpPanel__SetIconInfo_T_base_transform_skill_Void__Delegate", this, row);
    if (!row) return;
    if (Box) Box->SetSkillBox(SkillBoxSize::SMALL, std::to_string(row->BASE_SKILL));
    SetText(SkillName, std::string(kCaption) + Lang("skillname", std::to_string(row->BASE_SKILL)));
    Pad_TransformData* data = Data();
    // Without transformation data both levels count as 0, so the level text is still written.
    const int32_t cur = data ? data->GetCurSkillLvl(row->TRANSFORM_ID, row->BASE_SKILL) : 0;
    const int32_t max = data ? data->GetMaxSkillLvl(row->TRANSFORM_ID, row->BASE_SKILL) : 0;
    SetText(SkillLevel, LevelText(cur, max));
}

void TransTaneltSkillUpPanel::UpdateTalentSkillPanel(engine::Ref<tempTalentSkill> cell) {
    CORV_HOTFIX_HOOK(void, "__TransTaneltSkillUpPanel__UpdateTalentSkillPanel_tempTalentSkill_Void__Delegate", this,
                     cell);
    Init();
    gameObject()->SetActive(true);
    if (!cell || !cell->Config) return;
    // Kept for OnClickAdd, which reads Config from the cell at the time of the press and not from
    // a copy made here.
    _curSelectTalentSkill = cell;
    const T_base_transform_skill& conf = *cell->Config;
    SetIconInfo(&conf);
    _max = false;

    // POINT_LIMIT is a comma list whose second entry is the needed amount: "3,5" gives 5. With
    // fewer than two entries, or a second one of 0, the requirement label is cleared so that the
    // text of an earlier talent does not stay.
    const std::vector<std::string> limit = Split(conf.POINT_LIMIT, ',');
    const int32_t need = limit.size() >= 2 ? ExtensionMethods::ToInt(limit[1]) : 0;
    if (need != 0)
        SetText(RequestCondtiodinLab, common::StringFormat::Format(Trans("TalentPreLimit"), std::string(kShort),
                                                                   std::string(kCaption), std::string(kEnough), need));
    else
        SetText(RequestCondtiodinLab, "");

    Pad_TransformData* data = Data();
    const int32_t level = data ? data->GetCurSkillLvl(conf.TRANSFORM_ID, conf.BASE_SKILL) : 0;
    if (level != 0)
        SetText(CurEffectLab, PlayerSkillsData::GetSkillEffect(conf.BASE_SKILL, conf.CONTENT_PARAM));
    else
        SetText(CurEffectLab, std::string(kCaption) + Trans("None"));

    if (const T_base_transform_skill* next = cell->NextConfig) {
        // At level 0 the first level is what the upgrade brings.
        const T_base_transform_skill& shown = level != 0 ? *next : conf;
        SetText(NextEffectLab, PlayerSkillsData::GetSkillEffect(shown.BASE_SKILL, shown.CONTENT_PARAM));
    } else {
        SetText(NextEffectLab, std::string(kCaption) + Trans("maxlvl"));
        _max = true;
    }
    SetText(AddLab, common::StringFormat::Format(Trans("TalentUpLvlBtnLab"), conf.SKILL_POINT));
    // Equality is enough: with 3 points left a cost of 3 passes and a cost of 4 does not. A
    // missing Father counts as not affordable. A later change of Left is not noticed until the
    // popup is filled again.
    _canUp = Father && Father->Left >= conf.SKILL_POINT;
}

// _max is tested before _canUp because the points left may well cover the cost of a talent that
// has no next level. The request carries the row's current SKILL_ID, not the one of the next
// level, and nothing in the popup is updated here.
void TransTaneltSkillUpPanel::OnClickAdd() {
    CORV_HOTFIX_HOOK(void, "__TransTaneltSkillUpPanel__OnClickAdd_Void__Delegate", this);
    const T_base_transform_skill* conf = _curSelectTalentSkill ? _curSelectTalentSkill->Config : nullptr;
    if (_max)
        PopTip(Trans("Maxlvl"));
    else if (_canUp && conf)
        CServicesTransform::SendBianShenSkillUpLvl(conf->TRANSFORM_ID, conf->SKILL_ID, 2);
    else
        PopTip(common::StringFormat::Format(Trans("SkillCanNotUp"), {}));
    Click();
}

void TransTaneltSkillUpPanel::OnClickClose() {
    CORV_HOTFIX_HOOK(void, "__TransTaneltSkillUpPanel__OnClickClose_Void__Delegate", this);
    gameObject()->SetActive(false);
    Click();
}
