/*
 * Drives a tabbed panel that swaps a help page with a ranking page. One table, kRichTabs, ties a
 * toggle's object name to its caption and to the page it opens, so InitLanguage and
 * LeftTogValueChange both look a toggle up by name and not by position. ShowPad selects the first
 * toggle and leaves the choice of page to the callback that InitUiEvents attaches. OnEnable
 * registers the message range through which ProcessEvent receives a changed name state for the
 * ranking page.
 */
#include "features/welfare/panels/Pad_Richman.h"

#include <string>

#include "common/CorvEventFrame/MsgBase.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/activity/CServicesBackStageApp.h"
#include "features/lottery/OperatorAppCalls.h"
#include "features/welfare/panels/WelfarePageKit.h"
#include "hotfix/Hook.h"
#include "ui/PageBase.h"
#include "uikit/EventDelegate.h"
#include "uikit/UIButton.h"
#include "uikit/UILabel.h"
#include "uikit/UIToggle.h"

// InitUiEvents binds its two handlers by the method names registered here, so renaming one means
// changing both strings.
CORV_TYPE(Pad_Richman, PadBase, Field("CloseBtn", &Pad_Richman::CloseBtn), Field("Rank", &Pad_Richman::Rank),
          Field("HelpTip", &Pad_Richman::HelpTip), Field("SpeakLab", &Pad_Richman::SpeakLab),
          Method("LeftTogValueChange", &Pad_Richman::LeftTogValueChange),
          Method("OnClickClose", &Pad_Richman::OnClickClose));

namespace {

// The tab of each toggle name: its caption and the ranking it shows (-1: the help page).
struct RichTab {
    const char* name;
    const char* captionKey;
    int rankType;
};
// The name is compared as text and is not the ranking number: the toggle named "2" gets the
// RichmanAll caption and opens ranking 1.
constexpr RichTab kRichTabs[] = {{"0", "ActiveHelpTip", -1}, {"1", "RichmanOne", 0}, {"2", "RichmanAll", 1}};
// The once-a-day open report of this panel.
constexpr int32_t kDailyOpenParam = 2;

std::string RichText(const char* key) { return welfarepage::Text("RichmanTip", key); }

void SetCaption(const engine::Ref<engine::Transform>& t, const std::string& text) {
    if (!t) return;
    if (engine::Ref<UILabel> lab = t->gameObject()->GetComponent<UILabel>()) lab->SetText(text);
}

}  // namespace

void Pad_Richman::Awake() {
    CORV_HOTFIX_HOOK(void, "__Pad_Richman__Awake_Void__Delegate", this);
    PadBase::Awake();
    needCallBackUrl = "openui_richman";
}

void Pad_Richman::InitGameObject() {
    CORV_HOTFIX_HOOK(void, "__Pad_Richman__InitGameObject_Void__Delegate", this);
    PadBase::InitGameObject();
}

void Pad_Richman::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__Pad_Richman__InitLanguage_Void__Delegate", this);
    PadBase::InitLanguage();
    for (const engine::Ref<UIToggle>& tog : Toggles) {
        if (!tog) continue;
        const std::string& name = tog->gameObject()->name();
        // The names in the table differ, so at most one row matches; a toggle with another name
        // keeps the caption it already has.
        for (const RichTab& tab : kRichTabs) {
            if (name != tab.name) continue;
            // The normal look is the toggle's first child, the selected look the first child of its second.
            const engine::Ref<engine::Transform> t = tog->transform();
            const std::string text = RichText(tab.captionKey);
            // The child counts are tested before indexing, so a toggle that has just the normal
            // look still gets that caption.
            if (t->childCount() > 0) SetCaption(t->GetChild(0), text);
            if (t->childCount() > 1 && t->GetChild(1)->childCount() > 0) SetCaption(t->GetChild(1)->GetChild(0), text);
        }
    }
    if (SpeakLab) SpeakLab->SetText(RichText("FixedLab3"));
}

void Pad_Richman::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__Pad_Richman__InitUiEvents_Void__Delegate", this);
    PadBase::InitUiEvents();
    engine::Ref<engine::Behaviour> self(this);
    for (const engine::Ref<UIToggle>& tog : Toggles)
        if (tog) EventDelegate::Set(tog->onChange, EventDelegate(self, "LeftTogValueChange"));
    if (CloseBtn) EventDelegate::Set(CloseBtn->onClick, EventDelegate(self, "OnClickClose"));
}

void Pad_Richman::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Pad_Richman__OnEnable_Void__Delegate", this);
    PadBase::OnEnable();
    RegistMsgId<PadRichmanEvents>();
}

void Pad_Richman::OnDisable() {
    CORV_HOTFIX_HOOK(void, "__Pad_Richman__OnDisable_Void__Delegate", this);
    PadBase::OnDisable();
    // Fresh rankings for the next opening and for the others who read them.
    CServicesBackStageApp::GetRichManInfo(1, false);
    // These requests number the rankings 1 and 2, while rankType in the tab table uses 0 and 1 for
    // the page.
    CServicesBackStageApp::GetRichManInfo(2, false);
}

void Pad_Richman::ProcessEvent(CorvEventFrame::MsgBase& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_Richman__ProcessEvent_MsgBase_Void__Delegate", this, &msg);
    if (msg.msgId != uint16_t(PadRichmanEvents::RefreshTog)) return;
    // A message with the right id but another payload type is dropped here.
    auto* held = dynamic_cast<MsgOneParam<bool>*>(&msg);
    if (!held) return;
    // Rank is held as a plain PageBase, so the redraw is reached by a cast; an empty Rank or a
    // page without that interface gives null and is skipped.
    if (auto* rank = dynamic_cast<RichmanRankCalls*>(Rank.get())) rank->RefreshTog(held->Data());
}

void Pad_Richman::ShowPad(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__Pad_Richman__ShowPad_Boolean_Void__Delegate", this, isShow);
    PadBase::ShowPad(isShow);
    if (!isShow) return;
    if (!Toggles.empty() && Toggles[0]) Toggles[0]->Set(true, true);
    // This runs on each show; no earlier report of the day is remembered here.
    if (OperatorLotteryCalls* app = OperatorAppCalls::Lottery()) app->DailyFirstOpen(kDailyOpenParam);
}

void Pad_Richman::LeftTogValueChange() {
    CORV_HOTFIX_HOOK(void, "__Pad_Richman__LeftTogValueChange_Void__Delegate", this);
    UIToggle* tog = UIToggle::current;
    // Switching tabs also changes the toggle that goes off, so the value test lets just the newly
    // selected one through; the group test keeps out toggles of other groups.
    if (!tog || !tog->value() || tog->group != kToggleGroup) return;
    const std::string& name = tog->gameObject()->name();
    for (const RichTab& tab : kRichTabs) {
        if (name != tab.name) continue;
        // A negative type never reaches the ranking page: it selects the help page and hides the
        // ranking, and any other type does the reverse.
        if (tab.rankType < 0) {
            if (HelpTip) HelpTip->ShowPage(true);
            if (Rank) Rank->ShowPage(false);
        } else {
            if (Rank) Rank->ShowPage(true, tab.rankType);
            if (HelpTip) HelpTip->ShowPage(false);
        }
    }
}

void Pad_Richman::OnClickClose() {
    CORV_HOTFIX_HOOK(void, "__Pad_Richman__OnClickClose_Void__Delegate", this);
    ShowPad(false);
}
