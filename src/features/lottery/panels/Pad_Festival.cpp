/*
 * Works by row number: the tab table, the page table and the template's Toggles share one order.
 * Showing the panel activates the toggles whose activity runs and switches the first of them on.
 * The toggles' common change handler then closes the pages and opens the one belonging to the
 * toggle's object name. Red dots are read afresh from the activity data on each opening, and for a
 * single app when a CheckRed message names it. List updates reach the pages only while the panel
 * is shown.
 */
#include "features/lottery/panels/Pad_Festival.h"

#include <cstring>
#include <string>

#include "common/CorvEventFrame/MsgBase.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "common/CorvEventFrame/PostUi.h"
#include "common/GameTexts.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/lottery/OperatorAppCalls.h"
#include "features/lottery/PadFestivalEvents.h"
#include "features/lottery/panels/FestivalPages.h"
#include "features/lottery/panels/LotteryClicks.h"
#include "hotfix/Hook.h"
#include "ui/PadHost.h"
#include "uikit/EventDelegate.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIToggle.h"

using engine::Field;
using engine::Ref;
using PF = Pad_Festival;

CORV_TYPE(Pad_Festival, PadBase, Field("closeBtn", &PF::closeBtn), Field("toggleGrid", &PF::toggleGrid),
          Field("loginAwdPage", &PF::loginAwdPage), Field("totalRechargePage", &PF::totalRechargePage),
          Field("activePointPage", &PF::activePointPage), Field("continuousRechargePage", &PF::continuousRechargePage),
          Field("totalConsumePage", &PF::totalConsumePage), Field("exchangePage", &PF::exchangePage),
          Field("DoubleExp", &PF::DoubleExp), Field("DoubleDrop", &PF::DoubleDrop));

namespace {

// Posted by ShowPad with the new state, on closing as well as on opening.
constexpr uint16_t kFestTitleShow = 39038;

// The page a tab opens; the reward pages also drive the tab's red dot.
enum class FestPage { LoginAwd, TotalRecharge, ActivePoint, ContinuousRecharge, TotalConsume, Exchange, DoubleExp, DoubleDrop };
// Read with the same index as kTabs, so a row moved in one table has to move in the other. Rows 6
// to 8 reuse the TotalRecharge page and rows 9 to 11 the TotalConsume page; the app id from kTabs
// tells them apart. Row 7, for example, is TotalRecharge with app 12.
constexpr FestPage kTabPages[Pad_Festival::kTabCount] = {
    FestPage::LoginAwd,      FestPage::TotalRecharge, FestPage::ActivePoint,   FestPage::ContinuousRecharge, FestPage::TotalConsume,
    FestPage::Exchange,      FestPage::TotalRecharge, FestPage::TotalRecharge, FestPage::TotalRecharge,      FestPage::TotalConsume,
    FestPage::TotalConsume,  FestPage::TotalConsume,  FestPage::DoubleExp,     FestPage::DoubleDrop,
};

// May be null; the callers test it and then treat the tabs as not running and without red dots.
OperatorFestivalCalls* PadFestData() { return OperatorAppCalls::Festival(); }

// Tabs of one app id (the reward pages); the two event tabs cover a range.
bool FestSingleApp(int index) { return Pad_Festival::kTabs[index].firstApp == Pad_Festival::kTabs[index].lastApp; }

// Row 1 asks for app 7 exactly, row 12 for an activity in the range 21 to 27; a null answer means
// not running. The index is used unchecked, so it must lie in 0 to kTabCount - 1.
bool FestTabRunning(const OperatorFestivalCalls& data, int index) {
    const Pad_Festival::Tab& tab = Pad_Festival::kTabs[index];
    return FestSingleApp(index) ? data.GetFestivalAct(tab.firstApp) != nullptr
                            : data.GetFestivalActBySameId(tab.firstApp, tab.lastApp) != nullptr;
}

// A missing node or a node without a label is skipped, and the template's own text stays.
void SetTabCaption(const Ref<engine::Transform>& node, const std::string& text) {
    if (!node) return;
    if (Ref<UILabel> label = node->gameObject()->GetComponent<UILabel>()) label->SetText(text);
}

}  // namespace

// Row order also decides which running tab opens first. Where a tab has a red dot, red equals its
// own row number, so LeftReds is expected to keep places 2 and 5 although no tab uses them. The
// names must match the toggle objects exactly, because LeftTogValueChange finds its row by them.
const Pad_Festival::Tab Pad_Festival::kTabs[kTabCount] = {
    {"LoginAwd", "LoginAwd", 5, 5, 0},
    {"TotalRecharge", "TotalRecharge", 7, 7, 1},
    {"ActivePoint", "ActivePoint", 9, 9, -1},
    {"ContinuousRecharge", "ContinuousRecharge", 6, 6, 3},
    {"TotalConsume", "TotalConsume", 8, 8, 4},
    {"Exchange", "Exchange", 10, 10, -1},
    {"TotalRecharge11", "TotalRecharge", 11, 11, 6},
    {"TotalRecharge12", "TotalRecharge", 12, 12, 7},
    {"TotalRecharge13", "TotalRecharge", 13, 13, 8},
    {"TotalConsume14", "TotalConsume", 14, 14, 9},
    {"TotalConsume15", "TotalConsume", 15, 15, 10},
    {"TotalConsume16", "TotalConsume", 16, 16, 11},
    {"DoubleExp", "DoubleExp", 21, 27, -1},
    {"DoubleDrop", "DoubleDrop", 28, 34, -1},
};

void Pad_Festival::Awake() {
    CORV_HOTFIX_HOOK(void, "__Pad_Festival__Awake_Void__Delegate", this);
    PadBase::Awake();
    needCallBackUrl = "openui_festival";
}

void Pad_Festival::InitGameObject() {
    CORV_HOTFIX_HOOK(void, "__Pad_Festival__InitGameObject_Void__Delegate", this);
    PadBase::InitGameObject();
}

void Pad_Festival::HandleDisable() {
    CORV_HOTFIX_HOOK(void, "__Pad_Festival__HandleDisable_Void__Delegate", this);
    PadBase::HandleDisable();
}

// The loop stops at the shorter of Toggles and the table, since the length of Toggles is not fixed
// here.
void Pad_Festival::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__Pad_Festival__InitLanguage_Void__Delegate", this);
    PadBase::InitLanguage();
    for (size_t i = 0; i < Toggles.size() && i < size_t(kTabCount); ++i) {
        if (!Toggles[i]) continue;
        const Ref<engine::Transform> t = Toggles[i]->transform();
        const std::string caption = common::GameTexts::Language("Festival", kTabs[i].caption);
        // The caption off, and the one shown while the tab is on.
        if (t->childCount() > 0) SetTabCaption(t->GetChild(0), caption);
        // This label sits one level deeper than the other, on the first child of child 2, so both
        // child counts are tested before GetChild.
        if (t->childCount() > 2 && t->GetChild(2)->childCount() > 0) SetTabCaption(t->GetChild(2)->GetChild(0), caption);
    }
}

// One handler serves all the tabs and takes no index; it learns which toggle changed from
// UIToggle::current. The callback holds a Ref and tests it before the call, so an empty Ref makes
// it do nothing.
void Pad_Festival::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__Pad_Festival__InitUiEvents_Void__Delegate", this);
    PadBase::InitUiEvents();
    Ref<PF> self(this);
    for (const Ref<UIToggle>& toggle : Toggles)
        if (toggle)
            toggle->onChange.push_back(EventDelegate([self] {
                if (self) self->LeftTogValueChange();
            }));
    lotteryclicks::OnTap(closeBtn, this, &PF::OnClickClose);
}

void Pad_Festival::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Pad_Festival__OnEnable_Void__Delegate", this);
    PadBase::OnEnable();
    RegistMsgId<PadFestivalEvents>();
}

// Each opening runs the tab choice again, so the panel returns to the first running tab and not to
// the one last used.
void Pad_Festival::ShowPad(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__Pad_Festival__ShowPad_Boolean_Void__Delegate", this, isShow);
    BaseShowPad(isShow);
    if (isShow) {
        // Opening the panel is what clears this flag.
        if (OperatorFestivalCalls* data = PadFestData()) data->firstFestivalRed = false;
        CheckOpenAct();
        CheckRed();
    }
    PostUi(kFestTitleShow, isShow);
}

// Messages that arrive while the panel is hidden are dropped. The red dots lose nothing by it, as
// ShowPad reads them all again on opening.
void Pad_Festival::ProcessEvent(CorvEventFrame::MsgBase& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_Festival__ProcessEvent_MsgBase_Void__Delegate", this, &msg);
    if (!IsShow()) return;
    switch (PadFestivalEvents(msg.msgId)) {
        case PadFestivalEvents::UpdateLoginAwdState:
            if (loginAwdPage) loginAwdPage->SetItems();
            break;
        case PadFestivalEvents::UpdateTotalRechargeState:
            if (totalRechargePage) totalRechargePage->SetItems();
            break;
        case PadFestivalEvents::UpdateContinuousRechargeState:
            if (continuousRechargePage) continuousRechargePage->SetItems();
            break;
        case PadFestivalEvents::UpdateTotalConsumeState:
            if (totalConsumePage) totalConsumePage->SetItems();
            break;
        case PadFestivalEvents::UpdateCommonComposeState:
            if (exchangePage) exchangePage->SetItems();
            break;
        case PadFestivalEvents::CheckRed:
            // The id alone does not prove the payload type, so the cast decides; on a mismatch the
            // dots keep their state and a warning is logged.
            if (auto* m = dynamic_cast<MsgOneParam<int32_t>*>(&msg)) CheckSubRed(m->Data());
            else engine::LogWarning("Pad_Festival: a red-dot check without its app id is ignored");
            break;
        default: break;
    }
}

// With apps 9 and 12 running, toggles 2 and 7 become active, the rest are hidden, and toggle 2 is
// switched on. Without the data all tabs are hidden and none is selected.
void Pad_Festival::CheckOpenAct() {
    CORV_HOTFIX_HOOK(void, "__Pad_Festival__CheckOpenAct_Void__Delegate", this);
    const OperatorFestivalCalls* data = PadFestData();
    int first = -1;
    for (int i = 0; i < kTabCount && size_t(i) < Toggles.size(); ++i) {
        if (!Toggles[i]) continue;
        const bool running = data && FestTabRunning(*data, i);
        Toggles[i]->gameObject()->SetActive(running);
        if (running && first < 0) first = i;
    }
    // No page is opened directly here: switching the toggle on leads to LeftTogValueChange, which
    // opens it.
    if (first >= 0) Toggles[first]->Set(true, true);
    // Laid out last, when the active state of each toggle is settled.
    if (toggleGrid) toggleGrid->Reposition();
}

// The app id is passed only for the pages that several tabs share: row 8 asks for the recharge
// state of app 13, row 1 for that of app 7. Pages without a check end in the default and give
// false.
bool Pad_Festival::TabRed(int index) const {
    CORV_HOTFIX_HOOK(bool, "__Pad_Festival__TabRed_Int32_Boolean__Delegate", this, index);
    const OperatorFestivalCalls* data = PadFestData();
    if (!data) return false;
    const int32_t app = kTabs[index].firstApp;
    switch (kTabPages[index]) {
        case FestPage::LoginAwd: return data->CheckLoginAwdRed();
        case FestPage::TotalRecharge: return data->CheckTotalRechargeRed(app);
        case FestPage::ContinuousRecharge: return data->CheckContinuousRechargeRed();
        case FestPage::TotalConsume: return data->CheckTotalConsumeRed(app);
        default: return false;
    }
}

// The sign is tested before the cast to size_t, and the bounds before the access, so a tab with
// red -1 or a template with fewer dots is passed over.
void Pad_Festival::SetRed(int index) {
    CORV_HOTFIX_HOOK(void, "__Pad_Festival__SetRed_Int32_Void__Delegate", this, index);
    const int red = kTabs[index].red;
    if (red < 0 || size_t(red) >= LeftReds.size() || !LeftReds[red]) return;
    LeftReds[red]->SetActive(TabRed(index));
}

void Pad_Festival::CheckRed() {
    CORV_HOTFIX_HOOK(void, "__Pad_Festival__CheckRed_Void__Delegate", this);
    for (int i = 0; i < kTabCount; ++i) SetRed(i);
}

// Tabs covering a range never match, even by their first id: app 21 changes nothing here, while
// app 14 finds row 9 and refreshes LeftReds[9].
void Pad_Festival::CheckSubRed(int32_t backStageAppId) {
    CORV_HOTFIX_HOOK(void, "__Pad_Festival__CheckSubRed_Int32_Void__Delegate", this, backStageAppId);
    for (int i = 0; i < kTabCount; ++i)
        if (FestSingleApp(i) && kTabs[i].firstApp == backStageAppId) SetRed(i);
}

// Calls for a toggle that is off, or that belongs to another group, end at the first test. The tab
// is then found by object name: "TotalRecharge12" gives row 7 and opens totalRechargePage with app
// 12. A name not in the table leaves all pages closed.
void Pad_Festival::LeftTogValueChange() {
    CORV_HOTFIX_HOOK(void, "__Pad_Festival__LeftTogValueChange_Void__Delegate", this);
    UIToggle* tog = UIToggle::current;
    if (!tog || !tog->value() || tog->group != kTabGroup) return;
    // Must come before the opening below: several tabs share one page object, and closing
    // afterwards would hide the page just shown.
    CloseAllPage();
    const std::string& name = tog->gameObject()->name();
    for (int i = 0; i < kTabCount; ++i) {
        if (name != kTabs[i].name) continue;
        const int32_t app = kTabs[i].firstApp;
        switch (kTabPages[i]) {
            case FestPage::LoginAwd: if (loginAwdPage) loginAwdPage->ShowPage(true); break;
            case FestPage::TotalRecharge: if (totalRechargePage) totalRechargePage->ShowPage(true, app); break;
            case FestPage::ActivePoint: if (activePointPage) activePointPage->ShowPage(true); break;
            case FestPage::ContinuousRecharge: if (continuousRechargePage) continuousRechargePage->ShowPage(true); break;
            case FestPage::TotalConsume: if (totalConsumePage) totalConsumePage->ShowPage(true, app); break;
            case FestPage::Exchange: if (exchangePage) exchangePage->ShowPage(true); break;
            case FestPage::DoubleExp: if (DoubleExp) DoubleExp->ShowPage(true); break;
            case FestPage::DoubleDrop: if (DoubleDrop) DoubleDrop->ShowPage(true); break;
        }
        break;
    }
    if (PadHost::PlayUISound) PadHost::PlayUISound();
}

// A page type added to the panel has to be listed here too, or it stays open when another tab is
// chosen. Pages the template did not set are null and skipped.
void Pad_Festival::CloseAllPage() {
    CORV_HOTFIX_HOOK(void, "__Pad_Festival__CloseAllPage_Void__Delegate", this);
    PageBase* pages[] = {loginAwdPage.get(),     totalRechargePage.get(), activePointPage.get(), continuousRechargePage.get(),
                         totalConsumePage.get(), exchangePage.get(),      DoubleExp.get(),       DoubleDrop.get()};
    for (PageBase* page : pages)
        if (page) page->ShowPage(false);
}

// Goes through ShowPad, so the closing is posted under kFestTitleShow as well.
void Pad_Festival::OnClickClose() {
    CORV_HOTFIX_HOOK(void, "__Pad_Festival__OnClickClose_Void__Delegate", this);
    ShowPad(false);
}
