/*
 * Shows the matchmaker's model and sends the player on to the marriage procedure, the divorce or
 * the invitation to marry. Showing the page clears the white background, picks the model and
 * decides whether the invitation button is visible. The handlers check the marriage or team state
 * where the target needs it, show a tip when the check fails, and otherwise hide this page and let
 * Father open the next one. Closing hides the page and then the panel.
 */
#include "features/marry/pages/CupidPage.h"

#include "config/LoadConfigManager.h"
#include "config/tables/T_base_modelshow.h"
#include "engine/object/TypeRegistry.h"
#include "features/marry/MarryData.h"
#include "features/marry/pages/MarryPageKit.h"
#include "features/marry/pages/Pad_GetMarryPanel.h"
#include "features/team/Pad_TeamData.h"
#include "features/team/TeamRecords.h"
#include "hotfix/Hook.h"
#include "ui/GuiModelBag.h"
#include "uikit/UIButton.h"
#include "uikit/UILabel.h"

using engine::Field;
CORV_TYPE(CupidPage, PageBase, Field("Father", &CupidPage::Father), Field("Modelparent", &CupidPage::Modelparent),
          Field("CloseBtn", &CupidPage::CloseBtn), Field("Speak", &CupidPage::Speak),
          Field("PrepareMarry", &CupidPage::PrepareMarry), Field("MarryShop", &CupidPage::MarryShop),
          Field("DivorceBtn", &CupidPage::DivorceBtn), Field("PrepareMarryLab", &CupidPage::PrepareMarryLab),
          Field("MarryShopLab", &CupidPage::MarryShopLab), Field("DivorceLab", &CupidPage::DivorceLab),
          Field("WanaBtn", &CupidPage::WanaBtn), Field("WanaBtnLab", &CupidPage::WanaBtnLab));

using namespace marrypage;

void CupidPage::InitPage() {
    CORV_HOTFIX_HOOK(void, "__CupidPage__InitPage_Void__Delegate", this);
    if (!first) return;
    first = false;
    PageBase::InitPage();
}

void CupidPage::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__CupidPage__InitLanguage_Void__Delegate", this);
    SetLabel(Speak, MarryText("CupitSpeak"));
    SetLabel(PrepareMarryLab, MarryText("PrepareMarry"));
    SetLabel(MarryShopLab, MarryText("MarryShop"));
    SetLabel(DivorceLab, MarryText("Divorce"));
    SetLabel(WanaBtnLab, MarryText("GetMarryTitle"));
}

void CupidPage::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__CupidPage__InitUiEvents_Void__Delegate", this);
    engine::Ref<CupidPage> self(this);
    OnClick(PrepareMarry, self, [](CupidPage& p, auto) { p.OnClickMarryProcedure(); });
    // The shop button opens nothing here; it just shows a tip.
    OnClick(MarryShop, self, [](CupidPage&, auto) { Tip("NotOpen"); });
    OnClick(DivorceBtn, self, [](CupidPage& p, auto) { p.OnClickDivorce(); });
    OnClick(WanaBtn, self, [](CupidPage& p, auto) { p.OnClickWanaMarry(); });
    OnClick(CloseBtn, self, [](CupidPage& p, auto) { p.OnClickClose(); });
}

void CupidPage::ShowPage(bool isShow, int type) {
    CORV_HOTFIX_HOOK(void, "__CupidPage__ShowPage_Boolean_Int32_Void__Delegate", this, isShow, type);
    PageBase::ShowPage(isShow, type);
    if (!isShow) return;
    if (Father) Father->ShowWhiteBg(false);
    InitPage();
    // For this page, type is the id of a model-show row, not a mode or a tab.
    SetNpc(type);
    // The invitation to marry is for those who are not married yet; this button is its only way in.
    const MarryData* marry = Marry();
    // Missing marriage data counts as not married, so the button is then shown.
    if (WanaBtn) WanaBtn->gameObject()->SetActive(!marry || !marry->IsMarried());
}

void CupidPage::SetNpc(int32_t modelId) {
    CORV_HOTFIX_HOOK(void, "__CupidPage__SetNpc_Int32_Void__Delegate", this, modelId);
    // _modelId starts at 0, so id 0 counts as already shown. The id is stored before the lookup,
    // so one without a row is not looked up again when the same id comes next.
    if (modelId == _modelId) return;
    _modelId = modelId;
    const auto* shows = LoadConfigManager::ModelShowContainer;
    const T_base_modelshow* row = shows ? shows->dic.Get(modelId) : nullptr;
    if (row && Modelparent) Modelparent->SpawnNuiModel(*row, 200, GuiModelBag::Action{});
}

void CupidPage::OnClickMarryProcedure() {
    CORV_HOTFIX_HOOK(void, "__CupidPage__OnClickMarryProcedure_Void__Delegate", this);
    const MarryData* marry = Marry();
    // A married player goes on without a team; otherwise a team of at least two and its leadership
    // are needed. An unmarried player alone gets NoTeam, and one in a team of two who does not
    // lead it gets IsNotLeader.
    const bool go = (marry && marry->IsMarried()) || (Team().size() > 1 && Pad_TeamData::Instance().IsLeader());
    if (!go) {
        Tip(Team().size() > 1 ? "IsNotLeader" : "NoTeam");
        return;
    }
    ShowPage(false);
    if (Father) Father->OpenMarryProcedurePage();
}

void CupidPage::OnClickDivorce() {
    CORV_HOTFIX_HOOK(void, "__CupidPage__OnClickDivorce_Void__Delegate", this);
    const MarryData* marry = Marry();
    if (!marry || !marry->IsMarried()) {
        Tip("CanNotDivorce");
        return;
    }
    if (Father) {
        // Switched off before the divorce page opens, because DivorcePage::ShowPage(true) turns
        // the white background on; the other order could undo that.
        Father->ShowWhiteBg(false);
        Father->OpenDivorcePage();
    }
    ShowPage(false);
}

void CupidPage::OnClickWanaMarry() {
    CORV_HOTFIX_HOOK(void, "__CupidPage__OnClickWanaMarry_Void__Delegate", this);
    ShowPage(false);
    if (Father) Father->OpenWanaMarryPage();
}

void CupidPage::OnClickClose() {
    CORV_HOTFIX_HOOK(void, "__CupidPage__OnClickClose_Void__Delegate", this);
    ShowPage(false);
    if (Father) Father->ShowPad(false, 0);
}
