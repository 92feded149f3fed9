/*
 * Shows the list of help lines above the marriage panel and keeps the panel's background in step.
 * InitGameObject builds the rows and collects their labels, and InitLanguage then writes the
 * texts, so it needs the rows to exist first. Closing hides the page and then informs the panel
 * through Father.
 */
#include "features/marry/pages/MarryHelpPage.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/marry/pages/MarryPageKit.h"
#include "features/marry/pages/Pad_GetMarryPanel.h"
#include "hotfix/Hook.h"
#include "ui/UIUtility.h"
#include "uikit/UIButton.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"

using engine::Field;
CORV_TYPE(MarryHelpPage, PageBase, Field("Father", &MarryHelpPage::Father), Field("TitleLab", &MarryHelpPage::TitleLab),
          Field("TemplateHelp", &MarryHelpPage::TemplateHelp), Field("Grid", &MarryHelpPage::Grid),
          Field("CloseBtn", &MarryHelpPage::CloseBtn));

using namespace marrypage;

void MarryHelpPage::InitPage() {
    CORV_HOTFIX_HOOK(void, "__MarryHelpPage__InitPage_Void__Delegate", this);
    if (!first) return;
    first = false;
    PageBase::InitPage();
}

void MarryHelpPage::InitGameObject() {
    CORV_HOTFIX_HOOK(void, "__MarryHelpPage__InitGameObject_Void__Delegate", this);
    if (!Grid || !TemplateHelp) return;
    engine::Ref<engine::Transform> grid = Grid->transform();
    UIUtility::GeneratePrefabs(kHelpLines, TemplateHelp, grid, true, 0);
    // The loop below appends, so the old entries are cleared to keep both lists matched to the
    // rows.
    _helpObjs.clear();
    _helpLabs.clear();
    for (int i = 0; i < kHelpLines && i < grid->childCount(); ++i) {
        engine::Ref<engine::GameObject> row = grid->GetChild(i)->gameObject();
        _helpObjs.push_back(row);
        engine::Ref<engine::Transform> t = row->transform();
        // The text label is expected on the row's second child. A row without one still adds an
        // empty Ref, so that index i in _helpLabs keeps meaning row i and HelpTip2 lands on the
        // third row.
        _helpLabs.push_back(t->childCount() > 1 ? t->GetChild(1)->gameObject()->GetComponent<UILabel>()
                                                : engine::Ref<UILabel>());
    }
}

void MarryHelpPage::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__MarryHelpPage__InitLanguage_Void__Delegate", this);
    for (size_t i = 0; i < _helpLabs.size(); ++i) SetLabel(_helpLabs[i], MarryText("HelpTip" + std::to_string(i)));
}

void MarryHelpPage::ShowPage(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__MarryHelpPage__ShowPage_Boolean_Void__Delegate", this, isShow);
    PageBase::ShowPage(isShow);
    if (isShow) {
        InitPage();
        OnClick(CloseBtn, engine::Ref<MarryHelpPage>(this), [](MarryHelpPage& p, auto) { p.OnClickClose(); });
        SetLabel(TitleLab, MarryText("GetMarryTipBtnLab"));
        if (Grid) Grid->Reposition();
    }
    // Runs for showing and hiding alike, so the background goes away together with the page.
    if (Father) Father->ShowWhiteBg(isShow);
}

void MarryHelpPage::OnClickClose() {
    CORV_HOTFIX_HOOK(void, "__MarryHelpPage__OnClickClose_Void__Delegate", this);
    ShowPage(false);
    if (Father) Father->ShowPad(false, 0);
}
