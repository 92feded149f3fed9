/*
 * Lists the marriage titles and shows the couple's progress on each. The rows are created once
 * from the table's marriage list and kept in _showItems; each show then runs SetInfo, which reads
 * the stage and closeness once and hands them to the rows. Rows and records are matched by
 * position alone, so both steps take their list from MarryTitleRows.
 */
#include "features/marry/pages/MarryTitles.h"

#include "config/LoadConfigManager.h"
#include "config/tables/T_base_title.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/marry/MarryData.h"
#include "features/marry/pages/MarryPageKit.h"
#include "features/marry/pages/MarryTitle.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "ui/UIUtility.h"
#include "uikit/UIButton.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"

using engine::Field;
CORV_TYPE(MarryTitles, PageBase, Field("Father", &MarryTitles::Father), Field("SecondObj", &MarryTitles::SecondObj),
          Field("TitleLab", &MarryTitles::TitleLab), Field("CloseBtn", &MarryTitles::CloseBtn),
          Field("BottomTip", &MarryTitles::BottomTip), Field("Prefab", &MarryTitles::Prefab),
          Field("Grid", &MarryTitles::Grid));

using namespace marrypage;

namespace {
// Gives null while the title table isn't loaded, and both callers then leave without touching the
// rows. The pointer refers to the table's own list, so nothing is copied.
const std::vector<const T_base_title*>* MarryTitleRows() {
    const auto* titles = LoadConfigManager::TitleContainer;
    return titles ? &titles->GetMarryList() : nullptr;
}
}  // namespace

void MarryTitles::InitPage() {
    CORV_HOTFIX_HOOK(void, "__MarryTitles__InitPage_Void__Delegate", this);
    // Called on each show, but the base setup runs only the first time.
    if (!first) return;
    first = false;
    PageBase::InitPage();
}

void MarryTitles::InitGameObject() {
    CORV_HOTFIX_HOOK(void, "__MarryTitles__InitGameObject_Void__Delegate", this);
    const auto* rows = MarryTitleRows();
    if (!Grid || !Prefab || !rows) return;
    // One copy of Prefab is made per record before the MarryTitle components are collected, as
    // SetInfo fills only what is in _showItems.
    UIUtility::GeneratePrefab(int32_t(rows->size()), Prefab, Grid->transform(), Grid.get(), true);
    _showItems = Grid->gameObject()->GetComponentsInChildren<MarryTitle>(true);
}

void MarryTitles::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__MarryTitles__InitLanguage_Void__Delegate", this);
    SetLabel(TitleLab, MarryText("AchiveTitle"));
    SetLabel(BottomTip, MarryText("AchiveTip"));
}

void MarryTitles::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__MarryTitles__InitUiEvents_Void__Delegate", this);
    OnClick(CloseBtn, engine::Ref<MarryTitles>(this), [](MarryTitles& p, auto) { p.OnClickClose(); });
}

void MarryTitles::ShowPage(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__MarryTitles__ShowPage_Boolean_Void__Delegate", this, isShow);
    PageBase::ShowPage(isShow);
    if (!isShow) return;
    // Setup goes first because SetInfo writes into the rows that InitGameObject collected.
    InitPage();
    SetInfo();
}

void MarryTitles::SetInfo() {
    CORV_HOTFIX_HOOK(void, "__MarryTitles__SetInfo_Void__Delegate", this);
    const MarryData* marry = Marry();
    const RoleInfo* role = Role();
    // A player who isn't married gets 0 for both values, so the rows still show what is needed,
    // with nothing reached. A true result also implies that marry isn't null, which is why the
    // closeness line has no test of its own; the role is a separate object and is tested where the
    // stage is read.
    const bool married = marry && marry->IsMarried();
    const int32_t stage = married && role ? role->MarryUpStage : 0;
    const int32_t love = married ? marry->GetLoveValue() : 0;
    const auto* rows = MarryTitleRows();
    if (!rows) return;
    // A null row or record is skipped without shifting the rest, so row i still shows record i.
    // The shorter of the two lists ends the loop.
    for (size_t i = 0; i < rows->size() && i < _showItems.size(); ++i)
        if (MarryTitle* row = _showItems[i].get(); row && (*rows)[i]) row->SetInfo(*(*rows)[i], stage, love);
}

// SecondObj is a separate object that hiding the page isn't relied on to hide, so it is switched
// off here as well.
void MarryTitles::OnClickClose() {
    CORV_HOTFIX_HOOK(void, "__MarryTitles__OnClickClose_Void__Delegate", this);
    ShowPage(false);
    if (SecondObj) SecondObj->SetActive(false);
}
