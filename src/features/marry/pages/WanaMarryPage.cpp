/*
 * Invites the player to marry and leads on by one of three buttons. The first show sets the texts
 * and handlers, and later shows only bring the page back. Going to the NPC and closing both shut
 * the whole panel, while the help button swaps this page for the guide inside the open panel.
 */
#include "features/marry/pages/WanaMarryPage.h"

#include "engine/object/TypeRegistry.h"
#include "features/marry/pages/MarryPageKit.h"
#include "features/marry/pages/Pad_GetMarryPanel.h"
#include "hotfix/Hook.h"
#include "ui/PadHost.h"
#include "uikit/UIButton.h"
#include "uikit/UILabel.h"

using engine::Field;
CORV_TYPE(WanaMarryPage, PageBase, Field("Father", &WanaMarryPage::Father), Field("TitleLab", &WanaMarryPage::TitleLab),
          Field("CloseBtn", &WanaMarryPage::CloseBtn), Field("ContentLab", &WanaMarryPage::ContentLab),
          Field("WanaBtn", &WanaMarryPage::WanaBtn), Field("WanaBtnLab", &WanaMarryPage::WanaBtnLab),
          Field("HelpBtn", &WanaMarryPage::HelpBtn), Field("HelpLab", &WanaMarryPage::HelpLab));

using namespace marrypage;

void WanaMarryPage::InitPage() {
    CORV_HOTFIX_HOOK(void, "__WanaMarryPage__InitPage_Void__Delegate", this);
    // Guards the one-time setup; ShowPage calls this on every show.
    if (!first) return;
    first = false;
    PageBase::InitPage();
}

void WanaMarryPage::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__WanaMarryPage__InitLanguage_Void__Delegate", this);
    SetLabel(TitleLab, MarryText("GetMarryTitle"));
    SetLabel(ContentLab, std::string(kFontC24) + MarryText("GetMarryTip"));
    SetLabel(WanaBtnLab, MarryText("GetMarryBtnLab"));
    SetLabel(HelpLab, MarryText("GetMarryTipBtnLab"));
}

void WanaMarryPage::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__WanaMarryPage__InitUiEvents_Void__Delegate", this);
    engine::Ref<WanaMarryPage> self(this);
    OnClick(WanaBtn, self, [](WanaMarryPage& p, auto) { p.OnClickWanaMarry(); });
    OnClick(HelpBtn, self, [](WanaMarryPage& p, auto) { p.OnClickOpenHelp(); });
    OnClick(CloseBtn, self, [](WanaMarryPage& p, auto) { p.OnClickClose(); });
}

void WanaMarryPage::ShowPage(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__WanaMarryPage__ShowPage_Boolean_Void__Delegate", this, isShow);
    PageBase::ShowPage(isShow);
    if (!isShow) return;
    InitPage();
    // The white background belongs to the shared panel and may have been left on by another page,
    // so it is switched off here.
    if (Father) Father->ShowWhiteBg(false);
}

void WanaMarryPage::OnClickWanaMarry() {
    CORV_HOTFIX_HOOK(void, "__WanaMarryPage__OnClickWanaMarry_Void__Delegate", this);
    // The panel closes first, so the walk starts with the screen clear.
    OnClickClose();
    // Linkfun is a replaceable callback and may be unset; then the button does no more than close
    // the panel.
    if (PadHost::Linkfun) PadHost::Linkfun(kMoveToNpc, PadConst::OpenUiType::OPENTYPE_DEFAULT);
}

void WanaMarryPage::OnClickOpenHelp() {
    CORV_HOTFIX_HOOK(void, "__WanaMarryPage__OnClickOpenHelp_Void__Delegate", this);
    // Only the page is hidden here. Calling OnClickClose instead would also shut the panel that
    // now holds the guide.
    if (Father) Father->OpenMarryHelpPage();
    ShowPage(false);
}

void WanaMarryPage::OnClickClose() {
    CORV_HOTFIX_HOOK(void, "__WanaMarryPage__OnClickClose_Void__Delegate", this);
    ShowPage(false);
    if (Father) Father->ShowPad(false, 0);
}
