/*
 * Shows what the next level of an active skill brings and costs, and sends the upgrade when the
 * last fill found it affordable. UpdateZdSkillUpLvlPanel caches the cell, opens the popup, looks
 * up the current and next rows in ZdSkillContainer and fills the labels and the two price cells.
 * Along the way it stores id, skid, _canUp and _max, which OnClickUp uses without looking at the
 * cell, the bag or the gold again. Anything that changes those amounts therefore has to be
 * followed by a refill, for which the overload without arguments uses the cached cell.
 */
#include "features/transform/panel/TransZdSkillUpLevelPanel.h"

#include <string>

#include "common/ExtensionMethods.h"
#include "common/StringFormat.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_transform_skill.h"
#include "config/tables/T_base_zd_skill.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/transform/CServicesTransform.h"
#include "features/transform/panel/Pad_Transform.h"
#include "features/transform/panel/TransPanelTools.h"
#include "features/transform/panel/tempTransformZDSkill.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "ui/UIUtility.h"
#include "uikit/UIButton.h"
#include "uikit/UILabel.h"
#include "world/combat/PlayerSkillsData.h"

using engine::Field;
using engine::Method;
using namespace transpanel;

CORV_TYPE(TransZdSkillUpLevelPanel, engine::Behaviour, Field("Father", &TransZdSkillUpLevelPanel::Father),
          Field("BgObj", &TransZdSkillUpLevelPanel::BgObj), Field("Ttitle", &TransZdSkillUpLevelPanel::Ttitle),
          Field("Close", &TransZdSkillUpLevelPanel::Close), Field("MaskBtn", &TransZdSkillUpLevelPanel::MaskBtn),
          Field("UpBtn", &TransZdSkillUpLevelPanel::UpBtn), Field("UpLabel", &TransZdSkillUpLevelPanel::UpLabel),
          Field("CurrEffectLab", &TransZdSkillUpLevelPanel::CurrEffectLab),
          Field("CurSkillLevel", &TransZdSkillUpLevelPanel::CurSkillLevel),
          Field("CurSkillContent", &TransZdSkillUpLevelPanel::CurSkillContent),
          Field("NextEffectLab", &TransZdSkillUpLevelPanel::NextEffectLab),
          Field("NextSkillLevel", &TransZdSkillUpLevelPanel::NextSkillLevel),
          Field("NextSkillContent", &TransZdSkillUpLevelPanel::NextSkillContent),
          Field("SkillTip", &TransZdSkillUpLevelPanel::SkillTip), Field("CostLab", &TransZdSkillUpLevelPanel::CostLab),
          Field("CostItem", &TransZdSkillUpLevelPanel::CostItem),
          Method("OnClickUp", &TransZdSkillUpLevelPanel::OnClickUp),
          Method("OnClickClose", &TransZdSkillUpLevelPanel::OnClickClose));

// Returns an empty reference when the template binds fewer cells than asked for, so a missing
// second price cell does not lead to a read past the end of CostItem.
engine::Ref<GuiBagItem> TransZdSkillUpLevelPanel::Cell(size_t i) const {
    CORV_HOTFIX_HOOK(engine::Ref<GuiBagItem>, "__TransZdSkillUpLevelPanel__Cell_Int32_GuiBagItem__Delegate", this, i);
    return i < CostItem.size() ? CostItem[i] : engine::Ref<GuiBagItem>();
}

void TransZdSkillUpLevelPanel::Init() {
    CORV_HOTFIX_HOOK(void, "__TransZdSkillUpLevelPanel__Init_Void__Delegate", this);
    // Every fill calls Init, so the flag keeps the captions and bindings to a single run.
    if (!_fristSet) return;
    engine::Ref<TransZdSkillUpLevelPanel> self(this);
    Bind(UpBtn, self, &TransZdSkillUpLevelPanel::OnClickUp);
    Bind(Close, self, &TransZdSkillUpLevelPanel::OnClickClose);
    Bind(MaskBtn, self, &TransZdSkillUpLevelPanel::OnClickClose);
    SetText(UpLabel, Trans("UpLevel"));
    SetText(CurrEffectLab, std::string(kCaption) + Trans("CurEffect"));
    SetText(NextEffectLab, std::string(kCaption) + Trans("NextEffect"));
    SetText(CostLab, std::string(kCaption) + Trans("TalentCost"));
    _fristSet = false;
}

// Runs on every fill as well, so refilling a closed popup brings it back on screen. Father is told
// through ShowSecond, and OnClickClose takes back all three steps.
void TransZdSkillUpLevelPanel::Open() {
    CORV_HOTFIX_HOOK(void, "__TransZdSkillUpLevelPanel__Open_Void__Delegate", this);
    Show(BgObj, true);
    gameObject()->SetActive(true);
    if (Father) Father->ShowSecond(true);
    engine::Ref<TransZdSkillUpLevelPanel> self(this);
    Bind(Close, self, &TransZdSkillUpLevelPanel::OnClickClose);
    Bind(MaskBtn, self, &TransZdSkillUpLevelPanel::OnClickClose);
}

void TransZdSkillUpLevelPanel::UpdateZdSkillUpLvlPanel() {
    CORV_HOTFIX_HOOK(void, "__TransZdSkillUpLevelPanel__UpdateZdSkillUpLvlPanel_Void__Delegate", this);
    UpdateZdSkillUpLvlPanel(_cacheData);
}

void TransZdSkillUpLevelPanel::UpdateZdSkillUpLvlPanel(engine::Ref<tempTransformZDSkill> cell) {
    CORV_HOTFIX_HOOK(void, "__TransZdSkillUpLevelPanel__UpdateZdSkillUpLvlPanel_tempTransformZDSkill_Void__Delegate",
                     this, cell);
    // Cached before the checks below, so even an empty cell replaces the earlier one, and a later
    // refill then stops at the same check.
    _cacheData = cell;
    gameObject()->SetActive(true);
    Init();
    Open();
    // Both flags are reset before the first return. Otherwise a fill that stops early would leave
    // the verdict on the previous skill in force for OnClickUp.
    _max = false;
    // Nothing is bought while the shown level cannot be priced.
    _canUp = false;
    if (!cell || !cell->Config) return;
    const T_base_transform_skill& conf = *cell->Config;
    // The request identifies the upgrade by the level now held, so skid comes from the current row
    // and not from NextConfig.
    id = conf.TRANSFORM_ID;
    skid = conf.SKILL_ID;
    const auto* zd = LoadConfigManager::ZdSkillContainer;
    const T_base_zd_skill* cur = zd ? zd->dict.Get(conf.SKILL_ID) : nullptr;
    // next is null in two cases: the cell has no following level, or that level has no row in the
    // container. Both end in the top-level branch below.
    const T_base_zd_skill* next = cell->NextConfig && zd ? zd->dict.Get(cell->NextConfig->SKILL_ID) : nullptr;
    if (!cur) {
        engine::LogErrorF("TransZdSkillUpLevelPanel: skill level {} has no active-skill row, nothing is priced",
                          conf.SKILL_ID);
        // _canUp and _max are both false at this point, so a press on the button answers with the
        // CanNotUp text.
        ShowCell(Cell(0), false);
        ShowCell(Cell(1), false);
        return;
    }
    // A next level without its active-skill row is shown as the top level (logged: the table lacks it).
    if (cell->NextConfig && !next)
        engine::LogErrorF("TransZdSkillUpLevelPanel: skill level {} has no active-skill row, shown as the top level",
                          cell->NextConfig->SKILL_ID);

    SetText(Ttitle, Lang("skillname", std::to_string(conf.BASE_SKILL)));
    SetText(CurSkillLevel, std::string(kEnough) + common::StringFormat::Format(Trans("ZDSkillLvl"), cur->SKILL_LEVEL));
    SetText(CurSkillContent, PlayerSkillsData::GetSkillEffect(conf.BASE_SKILL, conf.CONTENT_PARAM));

    // At the top level there is no price to show. _max does not block the request itself, which
    // _canUp already does; it selects the Maxlvl text in OnClickUp.
    if (!next) {
        ShowCell(Cell(0), false);
        ShowCell(Cell(1), false);
        SetText(NextSkillContent, std::string(kCaption) + Lang("MountPanel", "IsMax"));
        _canUp = false;
        _max = true;
        return;
    }
    SetText(SkillTip, std::string(kCaption) + common::StringFormat::Format(
                                                  Trans("ZDSkillTips"), std::string(kEnough) +
                                                                            std::to_string(cell->NextConfig->ADVANCE_LEVEL) +
                                                                            "[-]"));
    SetText(NextSkillContent, PlayerSkillsData::GetSkillEffect(next->BASE_SKILL_ID, next->CONTENT_PARAM));
    SetText(NextSkillLevel, std::string(kEnough) + common::StringFormat::Format(Trans("ZDSkillLvl"), next->SKILL_LEVEL));
    ShowCell(Cell(0), true);
    ShowCell(Cell(1), true);

    // COST_ITEM holds entries separated by ";". With two entries both cells show items and
    // COST_MONEY is not consulted; entries after the second are ignored. With one entry the second
    // cell shows the gold price instead.
    const std::vector<std::string> entries = Split(next->COST_ITEM, ';');
    const ItemCost a = ReadItem(entries[0]);
    FillCell(Cell(0), a.id, a.count);
    if (entries.size() >= 2) {
        const ItemCost b = ReadItem(entries[1]);
        FillCell(Cell(1), b.id, b.count);
        _canUp = UIUtility::HasEngouchItem(b.id, b.count) && UIUtility::HasEngouchItem(a.id, a.count);
    } else {
        // With 500 gold and a price of 800 goldOk is false and the number is written with the
        // kShort prefix. A price of 0 passes when no gold is held, and the coin cell is then
        // hidden.
        const bool goldOk = Gold() >= next->COST_MONEY;
        if (engine::Ref<GuiBagItem> coin = Cell(1)) {
            // The coin alone: its price shows once, in the text below it.
            coin->SetValue(GuiBagItem::Value(ExtensionMethods::GetSpecialId("1")), false);
            coin->SetDownName("", std::string(kCaption), true);
            coin->SetHaveNum(std::string(goldOk ? kEnough : kShort) + std::to_string(next->COST_MONEY), true);
            ShowCell(coin, next->COST_MONEY >= 1);
        }
        // Decided outside the coin block, so the gold still counts when the template has no second
        // cell.
        _canUp = goldOk && UIUtility::HasEngouchItem(a.id, a.count);
    }
}

// Sends the ids stored by the last fill. The popup stays open and its contents are left as they
// are.
void TransZdSkillUpLevelPanel::OnClickUp() {
    CORV_HOTFIX_HOOK(void, "__TransZdSkillUpLevelPanel__OnClickUp_Void__Delegate", this);
    if (_canUp)
        CServicesTransform::SendBianShenSkillUpLvl(id, skid, 1);
    else
        PopTip(Trans(_max ? "Maxlvl" : "CanNotUp"));
    Click();
}

void TransZdSkillUpLevelPanel::OnClickClose() {
    CORV_HOTFIX_HOOK(void, "__TransZdSkillUpLevelPanel__OnClickClose_Void__Delegate", this);
    Show(BgObj, false);
    gameObject()->SetActive(false);
    if (Father) Father->ShowSecond(false);
    Click();
}
