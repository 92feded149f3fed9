/*
 * Hosts the marriage pages and decides which of them is visible. ShowPad deactivates all the pages
 * and then opens one chosen by index, while the Open methods show a named page directly, for moves
 * from one page to the next. The panel publishes itself through Instance between Awake and
 * OnDestroy. When enabled, it registers for the marriage events and asks the server for the
 * marriage schedule; the one message it handles itself refreshes the shop's balances.
 */
#include "features/marry/pages/Pad_GetMarryPanel.h"

#include "common/CorvEventFrame/MsgBase.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/marry/CServicesMarry.h"
#include "features/marry/pages/CanUMarryMePage.h"
#include "features/marry/pages/CupidPage.h"
#include "features/marry/pages/DivorcePage.h"
#include "features/marry/pages/MarryHelpPage.h"
#include "features/marry/pages/MarrySelectGift.h"
#include "features/marry/pages/MarryShopPage.h"
#include "features/marry/pages/MarryprocedurePage.h"
#include "features/marry/pages/ProposeMarriagePage.h"
#include "features/marry/pages/SelectMarryModelPage.h"
#include "features/marry/pages/SelectedSuccessPage.h"
#include "features/marry/pages/WanaMarryPage.h"
#include "features/marry/pages/YesImMarriedPage.h"
#include "hotfix/Hook.h"
#include "ui/UIToolTipManager.h"

using engine::Field;
CORV_TYPE(Pad_GetMarryPanel, PadBase, Field("CupidPage", &Pad_GetMarryPanel::CupidPage),
          Field("WanaMarryPage", &Pad_GetMarryPanel::WanaMarryPage),
          Field("MarryHelpPage", &Pad_GetMarryPanel::MarryHelpPage),
          Field("MarryProcedurePage", &Pad_GetMarryPanel::MarryProcedurePage),
          Field("CanUMarryMePage", &Pad_GetMarryPanel::CanUMarryMePage),
          Field("ProposeMarriagePage", &Pad_GetMarryPanel::ProposeMarriagePage),
          Field("YesImMarriedPage", &Pad_GetMarryPanel::YesImMarriedPage),
          Field("SelectMarryTmPage", &Pad_GetMarryPanel::SelectMarryTmPage),
          Field("SelectedSuccessPage", &Pad_GetMarryPanel::SelectedSuccessPage),
          Field("DivorcePage", &Pad_GetMarryPanel::DivorcePage), Field("SelectPage", &Pad_GetMarryPanel::SelectPage),
          Field("ShopPage", &Pad_GetMarryPanel::ShopPage),
          Field("BackToMarryProcedurePage", &Pad_GetMarryPanel::BackToMarryProcedurePage),
          Field("WhiteBg", &Pad_GetMarryPanel::WhiteBg));

namespace {

// Set in Awake and emptied in OnDestroy, so Instance gives null before the panel has been created
// and after it is gone.
engine::Ref<Pad_GetMarryPanel> s_instance;

// The marriage events the panel registers for: registering one registers them all.
std::vector<uint16_t> MarryEvents() {
    std::vector<uint16_t> ids;
    // The range includes 40229. The last id is added on its own after the loop, since it isn't
    // reached by counting up.
    for (uint16_t id = Pad_GetMarryPanel::kFirstMarryEvent; id <= 40229; ++id) ids.push_back(id);
    ids.push_back(Pad_GetMarryPanel::kLastMarryEvent);
    return ids;
}

// A template, so that one helper accepts references to the different page classes. A page that
// isn't assigned is skipped without an error.
template <class P>
void Show(const engine::Ref<P>& page) {
    if (P* p = page.get()) p->ShowPage(true);
}

// ShowPad calls this for indices 1 to 4, so that an open tip doesn't stay up alongside the page
// being opened.
void HideTips() {
    if (UIToolTipManager* tips = UIToolTipManager::Instance()) tips->SetToolTipsHide();
}

}  // namespace

Pad_GetMarryPanel* Pad_GetMarryPanel::Instance() {
    CORV_HOTFIX_HOOK(Pad_GetMarryPanel*, "__Pad_GetMarryPanel__get_Instance_Object__Delegate", nullptr);
    return s_instance.get();
}

void Pad_GetMarryPanel::Awake() {
    CORV_HOTFIX_HOOK(void, "__Pad_GetMarryPanel__Awake_Void__Delegate", this);
    // Published before the base Awake, so code run from there can already find the panel through
    // Instance.
    s_instance = engine::Ref<Pad_GetMarryPanel>(this);
    PadBase::Awake();
}

void Pad_GetMarryPanel::OnDestroy() {
    CORV_HOTFIX_HOOK(void, "__Pad_GetMarryPanel__OnDestroy_Void__Delegate", this);
    // Cleared only if it still refers to this panel. If a second panel has woken in the meantime,
    // destroying the first must not remove the reference to the second.
    if (s_instance.get() == this) s_instance = {};
    PadBase::OnDestroy();
}

void Pad_GetMarryPanel::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Pad_GetMarryPanel__OnEnable_Void__Delegate", this);
    PadBase::OnEnable();
    // Registration comes before the request, so an event raised by the answer finds the panel
    // already listening.
    RegistMsgId(MarryEvents());
    CServicesMarry::SendGetMarrySchedule();
}

void Pad_GetMarryPanel::OnDisable() {
    CORV_HOTFIX_HOOK(void, "__Pad_GetMarryPanel__OnDisable_Void__Delegate", this);
    PadBase::OnDisable();
}

void Pad_GetMarryPanel::ProcessEvent(CorvEventFrame::MsgBase& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_GetMarryPanel__ProcessEvent_MsgBase_Void__Delegate", this, &msg);
    PadBase::ProcessEvent(msg);
    // The base class sees each message, even while the panel is hidden. The balance refresh can
    // wait in that case, because MarryShopPage reads the balances again when it is shown.
    if (!IsShow()) return;
    if (msg.msgId == kRefreshCion) {
        if (MarryShopPage* shop = ShopPage.get()) shop->RefreshOwnCion();
    }
}

// ClosePanel works from this list, so a new page has to be added here or it stays visible when the
// panel switches pages. Entries are null for pages that aren't assigned, and the caller has to
// test for that.
std::vector<PageBase*> Pad_GetMarryPanel::Pages() const {
    CORV_HOTFIX_HOOK(std::vector<PageBase*>, "__Pad_GetMarryPanel__Pages_List__Delegate", this);
    return {CupidPage.get(),         WanaMarryPage.get(),     MarryHelpPage.get(),       MarryProcedurePage.get(),
            CanUMarryMePage.get(),   ProposeMarriagePage.get(), YesImMarriedPage.get(),  SelectMarryTmPage.get(),
            SelectedSuccessPage.get(), DivorcePage.get(),     SelectPage.get(),          ShopPage.get()};
}

// Indices 0 to 4 have fixed pages; another value, such as -1, goes to CupidPage together with the
// index itself. If the chosen page isn't assigned, the panel is shown with no page open.
void Pad_GetMarryPanel::ShowPad(bool isShow, int index) {
    CORV_HOTFIX_HOOK(void, "__Pad_GetMarryPanel__ShowPad_Boolean_Int32_Void__Delegate", this, isShow, index);
    PadBase::ShowPad(isShow, index);
    // Runs for showing and hiding alike, so a page left from the last use can't appear next to the
    // one opened below.
    ClosePanel();
    if (!isShow) return;
    switch (index) {
        case 0:
            Show(MarryHelpPage);
            break;
        case 1:
            HideTips();
            Show(CanUMarryMePage);
            break;
        case 2:
            HideTips();
            Show(YesImMarriedPage);
            break;
        case 3:
            HideTips();
            Show(SelectedSuccessPage);
            break;
        case 4:
            HideTips();
            Show(SelectPage);
            break;
        default:
            // Inside this class the plain name CupidPage means the member, so the leading "::" is
            // needed to name the page's type.
            if (::CupidPage* cupid = CupidPage.get()) cupid->ShowPage(true, index);
            break;
    }
}

// With -1 no fixed page matches, so showing the panel this way opens CupidPage.
void Pad_GetMarryPanel::ShowPad(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__Pad_GetMarryPanel__ShowPad_Boolean_Void__Delegate", this, isShow);
    ShowPad(isShow, -1);
}

// Switches the page objects off directly and doesn't call ShowPage(false), so what a page does in
// its own hide step is not run. MarryprocedurePage, for one, doesn't get to switch the white
// background off here.
void Pad_GetMarryPanel::ClosePanel() {
    CORV_HOTFIX_HOOK(void, "__Pad_GetMarryPanel__ClosePanel_Void__Delegate", this);
    for (PageBase* page : Pages())
        if (page && page->gameObject()) page->gameObject()->SetActive(false);
}

void Pad_GetMarryPanel::ShowWhiteBg(bool show) {
    CORV_HOTFIX_HOOK(void, "__Pad_GetMarryPanel__ShowWhiteBg_Boolean_Void__Delegate", this, show);
    if (WhiteBg) WhiteBg->SetActive(show);
}

void Pad_GetMarryPanel::OpenMarryProcedurePage() {
    CORV_HOTFIX_HOOK(void, "__Pad_GetMarryPanel__OpenMarryProcedurePage_Void__Delegate", this);
    // OnClickWanaMarry sets this flag when it leaves for the proposal page; opening the procedure
    // page again clears it.
    BackToMarryProcedurePage = false;
    Show(MarryProcedurePage);
}

// Like the other Open methods, this doesn't call ClosePanel, so a page that is already open stays
// open. The caller hides its own page first, as OnClickWanaMarry does.
void Pad_GetMarryPanel::OpenProposeMarriagePage() {
    CORV_HOTFIX_HOOK(void, "__Pad_GetMarryPanel__OpenProposeMarriagePage_Void__Delegate", this);
    Show(ProposeMarriagePage);
}
// ShowPad has no index for this page, so this is the panel's own way to open it.
void Pad_GetMarryPanel::OpenSelectMarryTmPage() {
    CORV_HOTFIX_HOOK(void, "__Pad_GetMarryPanel__OpenSelectMarryTmPage_Void__Delegate", this);
    Show(SelectMarryTmPage);
}
void Pad_GetMarryPanel::OpenMarryShopPage() {
    CORV_HOTFIX_HOOK(void, "__Pad_GetMarryPanel__OpenMarryShopPage_Void__Delegate", this);
    Show(ShopPage);
}
// Shows the same page as ShowPad with index 3, but leaves the tips and the other pages as they
// are.
void Pad_GetMarryPanel::OpenSelectedSuccessPage() {
    CORV_HOTFIX_HOOK(void, "__Pad_GetMarryPanel__OpenSelectedSuccessPage_Void__Delegate", this);
    Show(SelectedSuccessPage);
}
// The page of index 1 in ShowPad, here without hiding tips or closing other pages.
void Pad_GetMarryPanel::OpenCanUMarryMePage() {
    CORV_HOTFIX_HOOK(void, "__Pad_GetMarryPanel__OpenCanUMarryMePage_Void__Delegate", this);
    Show(CanUMarryMePage);
}
void Pad_GetMarryPanel::OpenYesImMarriedPage() {
    CORV_HOTFIX_HOOK(void, "__Pad_GetMarryPanel__OpenYesImMarriedPage_Void__Delegate", this);
    Show(YesImMarriedPage);
}
void Pad_GetMarryPanel::OpenWanaMarryPage() {
    CORV_HOTFIX_HOOK(void, "__Pad_GetMarryPanel__OpenWanaMarryPage_Void__Delegate", this);
    Show(WanaMarryPage);
}
// The page of index 0 in ShowPad. Going through ShowPad would also close the page the player came
// from; this leaves it open.
void Pad_GetMarryPanel::OpenMarryHelpPage() {
    CORV_HOTFIX_HOOK(void, "__Pad_GetMarryPanel__OpenMarryHelpPage_Void__Delegate", this);
    Show(MarryHelpPage);
}
// No index in ShowPad leads to this page, so callers need this method to reach it.
void Pad_GetMarryPanel::OpenDivorcePage() {
    CORV_HOTFIX_HOOK(void, "__Pad_GetMarryPanel__OpenDivorcePage_Void__Delegate", this);
    Show(DivorcePage);
}
