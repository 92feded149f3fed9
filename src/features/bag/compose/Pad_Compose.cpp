/*
 * Runs the compose panel from two sources, toggle clicks and panel messages. A click reaches
 * LeftTogValueChange, which sets CurTogEnum and the compose page's Higher flag before OpenPage
 * swaps the pages; ShowPad follows the same order when the panel opens. ProcessEvent turns
 * messages into page refreshes while the panel is shown. InitGameObject fills the per-tab maps, so
 * it has to run before InitUiEvents wires the toggles and before CheckRedPoint lights the marks.
 */
#include "features/bag/compose/Pad_Compose.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "common/CorvEventFrame/MsgParams.h"
#include "core/data/GameConst.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/bag/compose/ComposeData.h"
#include "features/bag/compose/ComposePage.h"
#include "features/bag/compose/DeComposePage.h"
#include "hotfix/Hook.h"
#include "session/GameServices.h"
#include "ui/PadHost.h"
#include "uikit/EventDelegate.h"
#include "uikit/UIButton.h"
#include "uikit/UIToggle.h"

using engine::Field;
using engine::Method;

// The method names registered here are the same strings InitUiEvents hands to EventDelegate, so a
// rename has to change both places.
CORV_TYPE(Pad_Compose, PadBase, Field("ComposePage", &Pad_Compose::ComposePage),
          Field("DeComposePage", &Pad_Compose::DeComposePage), Field("CloseButton", &Pad_Compose::CloseButton),
          Field("SecondSelectObj", &Pad_Compose::SecondSelectObj),
          Field("CloseSecondButton", &Pad_Compose::CloseSecondButton),
          Field("CloseSecondBgButton", &Pad_Compose::CloseSecondBgButton), Method("Close", &Pad_Compose::Close),
          Method("CloseSecond", &Pad_Compose::CloseSecond),
          Method("LeftTogValueChange", &Pad_Compose::LeftTogValueChange));

namespace {

using Tab = Pad_Compose::ComposeEnum;

// LeftTogValueChange ignores toggles of other groups, so a tab toggle has to carry this group
// number for its click to open a page.
constexpr int kTabGroup = 37;
// The tab toggles in Toggles order and the object names the toggle handler reads.
struct TabRow {
    Tab tab;
    std::string_view toggle;
};
// A row's position is also its index in Toggles and LeftReds: index 1 is decompose in both.
// Reordering the rows rebinds the tabs.
constexpr TabRow kTabs[] = {{Tab::COMPOSE, "Compose"}, {Tab::DECOMPOSE, "DeCompose"}, {Tab::HIGHER_COMPOSE, "HigherCompose"}};

void Click() {
    if (PadHost::PlayUISound) PadHost::PlayUISound();
}

// True when the two lists share at least one page id: pages {1, 4} against red {4, 9} gives true.
// A missing or empty page list gives false.
bool AnyRed(const std::optional<std::vector<int32_t>>& pages, const std::vector<int32_t>& red) {
    if (!pages) return false;
    return std::any_of(pages->begin(), pages->end(),
                       [&](int32_t p) { return std::find(red.begin(), red.end(), p) != red.end(); });
}

}  // namespace

void Pad_Compose::Awake() {
    CORV_HOTFIX_HOOK(void, "__Pad_Compose__Awake_Void__Delegate", this);
    PadBase::Awake();
    if (SecondSelectObj) SecondSelectObj->SetActive(false);
    needCallBackUrl = "openui_compose";
}

void Pad_Compose::InitGameObject() {
    CORV_HOTFIX_HOOK(void, "__Pad_Compose__InitGameObject_Void__Delegate", this);
    // Starting from empty maps lets this run again without keeping entries from an earlier call.
    childTog.clear();
    childPages.clear();
    redObjs.clear();
    for (size_t i = 0; i < std::size(kTabs); ++i) {
        // A tab beyond the end of Toggles or LeftReds gets no entry at all, which is why later
        // lookups use find and test the reference too.
        if (i < Toggles.size()) childTog[kTabs[i].tab] = Toggles[i];
        if (i < LeftReds.size()) redObjs[kTabs[i].tab] = LeftReds[i];
    }
    childPages[Tab::COMPOSE] = engine::Ref<PageBase>(ComposePage);
    // Both compose tabs share one page object; Higher on that page tells them apart.
    childPages[Tab::HIGHER_COMPOSE] = engine::Ref<PageBase>(ComposePage);
    childPages[Tab::DECOMPOSE] = engine::Ref<PageBase>(DeComposePage);
    // Decomposing never lights a red mark.
    if (auto it = redObjs.find(Tab::DECOMPOSE); it != redObjs.end() && it->second) it->second->SetActive(false);
}

void Pad_Compose::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__Pad_Compose__InitLanguage_Void__Delegate", this);
}

void Pad_Compose::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__Pad_Compose__InitUiEvents_Void__Delegate", this);
    engine::Ref<engine::Behaviour> self(this);
    if (CloseButton) EventDelegate::Set(CloseButton->onClick, EventDelegate(self, "Close"));
    // All tab toggles share one handler, which learns from UIToggle::current which of them fired.
    for (auto& [tab, toggle] : childTog)
        if (toggle) EventDelegate::Set(toggle->onChange, EventDelegate(self, "LeftTogValueChange"));
    if (CloseSecondButton) EventDelegate::Set(CloseSecondButton->onClick, EventDelegate(self, "CloseSecond"));
    if (CloseSecondBgButton) EventDelegate::Set(CloseSecondBgButton->onClick, EventDelegate(self, "CloseSecond"));
}

void Pad_Compose::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Pad_Compose__OnEnable_Void__Delegate", this);
    PadBase::OnEnable();
    RegistMsgId<PadComposeEvents>();  // its members only: the spare ids below MaxValue reach nobody
    // Each enabling goes back to the compose tab, so the tab chosen earlier does not survive a
    // disable.
    CurTogEnum = Tab::COMPOSE;
}

void Pad_Compose::OnDisable() {
    CORV_HOTFIX_HOOK(void, "__Pad_Compose__OnDisable_Void__Delegate", this);
    PadBase::OnDisable();
}

// Asked by ProcessEvent before it dispatches; this body lets every message through, which leaves
// IsShow() as the actual filter.
bool Pad_Compose::OnBeforeProcessEvent(CorvEventFrame::MsgBase& msg) {
    CORV_HOTFIX_HOOK(bool, "__Pad_Compose__OnBeforeProcessEvent_MsgBase_Boolean__Delegate", this, &msg);
    return true;
}

void Pad_Compose::ProcessEvent(CorvEventFrame::MsgBase& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_Compose__ProcessEvent_MsgBase_Void__Delegate", this, &msg);
    PadBase::ProcessEvent(msg);
    // The base class has already handled the message here. While the panel is hidden the cases
    // below are skipped and nothing is kept for later.
    if (!OnBeforeProcessEvent(msg) || !IsShow()) return;
    switch (static_cast<PadComposeEvents>(msg.msgId)) {
        case PadComposeEvents::UpdateComposeRes:
            CheckRedPoint();
            // At most one page refreshes, the one on show; the compose page is asked first.
            if (ComposePage && ComposePage->IsShow()) {
                ComposePage->RefreshSelectItem();
                ComposePage->RefreshItem();
            } else if (DeComposePage && DeComposePage->IsShow()) {
                DeComposePage->Refresh();
            }
            break;
        case PadComposeEvents::SetToggle:
            if (auto* m = dynamic_cast<MsgOneParam<int32_t>*>(&msg))
                SetCurrentToggle(m->Data());
            else
                engine::LogError("Pad_Compose: SetToggle without its tab index, ignored");
            break;
        case PadComposeEvents::SetDefault:
            if (auto* m = dynamic_cast<MsgTwoParam<int32_t, int32_t>*>(&msg); m && ComposePage) {
                // The two values are only stored; this message neither opens nor refreshes a page.
                ComposePage->ShowPageId = m->Data();
                ComposePage->ShowTpid = m->DataTwo();
            } else {
                engine::LogError("Pad_Compose: SetDefault without its page and item, ignored");
            }
            break;
        case PadComposeEvents::UpdateDeComposeRes:
            CheckRedPoint();
            // Unlike UpdateComposeRes, this refreshes the decompose page even when another tab is
            // open.
            if (DeComposePage) DeComposePage->Refresh();
            break;
        default: break;
    }
}

void Pad_Compose::ShowPad(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__Pad_Compose__ShowPad_Boolean_Void__Delegate", this, isShow);
    PadBase::ShowPad(isShow);
    if (!isShow) return;
    // InitGameObject puts three entries in childPages even if the page references are null, so an
    // empty map means it has not run yet.
    if (childPages.empty()) InitGameObject();
    // The open tab's page shows with the panel; its toggle is turned on without a second opening.
    if (auto it = childTog.find(CurTogEnum); it != childTog.end() && it->second && !it->second->value())
        it->second->Set(true, false);
    // Set before OpenPage so the page already knows its mode when it is shown: HIGHER_COMPOSE
    // gives 1, the other two tabs give 0.
    if (ComposePage) ComposePage->Higher = CurTogEnum == Tab::HIGHER_COMPOSE ? 1 : 0;
    OpenPage(CurTogEnum);
    CheckRedPoint();
}

void Pad_Compose::LeftTogValueChange() {
    CORV_HOTFIX_HOOK(void, "__Pad_Compose__LeftTogValueChange_Void__Delegate", this);
    UIToggle* tog = UIToggle::current;
    // Only the toggle that is now on gets past this test, so one being switched off does not open
    // a page as well.
    if (!tog || !tog->value() || tog->group != kTabGroup) return;
    // The tab is chosen by the object's name, so renaming a toggle object cuts it off from its
    // tab. An unknown name leaves CurTogEnum alone and the current page is opened again.
    const std::string& name = tog->gameObject()->name();
    if (name == "Compose") {
        CurTogEnum = Tab::COMPOSE;
        if (ComposePage) ComposePage->Higher = 0;
    } else if (name == "DeCompose") {
        CurTogEnum = Tab::DECOMPOSE;
    } else if (name == "HigherCompose") {
        CurTogEnum = Tab::HIGHER_COMPOSE;
        if (ComposePage) ComposePage->Higher = 1;
    }
    OpenPage(CurTogEnum);
    Click();
}

// Shows the page of the given tab without touching CurTogEnum or Higher; callers set both first.
void Pad_Compose::OpenPage(ComposeEnum tog) {
    CORV_HOTFIX_HOOK(void, "__Pad_Compose__OpenPage_ComposeEnum_Void__Delegate", this, tog);
    const bool compose = tog != Tab::DECOMPOSE;
    // Hide first, so the shown page's set-up runs last.
    if (compose) {
        if (DeComposePage) DeComposePage->ShowPage(false);
        if (ComposePage) ComposePage->ShowPage(true);
    } else {
        if (ComposePage) ComposePage->ShowPage(false);
        if (DeComposePage) DeComposePage->ShowPage(true);
    }
}

void Pad_Compose::CheckRedPoint() {
    CORV_HOTFIX_HOOK(void, "__Pad_Compose__CheckRedPoint_Void__Delegate", this);
    PadBase::CheckRedPoint();
    ComposeData* data = ComposeData::Instance();
    if (!data) return;
    // Has to come before the lights, which read the RedPage list afterwards.
    data->CheckAllRed();
    const ::GameConst* consts = GameServices::GameConst;
    auto light = [&](Tab tab, bool on) {
        if (auto it = redObjs.find(tab); it != redObjs.end() && it->second) it->second->SetActive(on);
    };
    // Without the game constants both marks go dark rather than keeping their last state.
    light(Tab::COMPOSE, consts && AnyRed(consts->ComposeNormalPages(), data->RedPage));
    light(Tab::HIGHER_COMPOSE, consts && AnyRed(consts->ComposeHigherPages(), data->RedPage));
}

void Pad_Compose::RefreshCurPadGoldAndItem() {
    CORV_HOTFIX_HOOK(void, "__Pad_Compose__RefreshCurPadGoldAndItem_Void__Delegate", this);
    if (ComposePage) ComposePage->RefreshGoldAndItem();
}

void Pad_Compose::Close() {
    CORV_HOTFIX_HOOK(void, "__Pad_Compose__Close_Void__Delegate", this);
    // Closing goes through ShowPad, so the base class does its own hiding work too.
    ShowPad(false);
    Click();
}

void Pad_Compose::CloseSecond() {
    CORV_HOTFIX_HOOK(void, "__Pad_Compose__CloseSecond_Void__Delegate", this);
    if (SecondSelectObj) SecondSelectObj->SetActive(false);
    Click();
}
