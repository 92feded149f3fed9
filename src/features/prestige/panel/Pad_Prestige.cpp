/*
 * Runs the prestige panel: two tabs, each with a toggle, a red dot and a child page. Opening with
 * a type picks the tab and switches its toggle on; the toggle's change event leads to
 * LeftTogValueChange, which sets the title and calls OpenPage to show one page and hide the other.
 * While shown, the panel also reacts to messages of its registered id range, refreshing pages and
 * dots or showing the success effect. OnDisable goes back to the first tab with the toggles off,
 * so the next opening starts from a known state.
 */
#include "features/prestige/panel/Pad_Prestige.h"

#include <string>
#include <vector>

#include "common/CorvEventFrame/MsgBase.h"
#include "common/CorvEventFrame/MsgIdRanges.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/prestige/panel/BedPage.h"
#include "features/prestige/panel/PrestigePage.h"
#include "features/prestige/panel/PrestigePanelTools.h"
#include "features/role/Pad_PrestigeData.h"
#include "hotfix/Hook.h"
#include "ui/UIUtility.h"
#include "uikit/EventDelegate.h"
#include "uikit/UIButton.h"
#include "uikit/UIEventListener.h"
#include "uikit/UILabel.h"
#include "uikit/UIRoot.h"
#include "uikit/UITexture.h"
#include "uikit/UIToggle.h"

using engine::Field;
using engine::Method;
using namespace prestigepanel;

CORV_TYPE(Pad_Prestige, PadBase, Field("PrestigePage", &Pad_Prestige::PrestigePage),
          Field("BedPage", &Pad_Prestige::BedPage), Field("CloseButton", &Pad_Prestige::CloseButton),
          Field("TitleLabel", &Pad_Prestige::TitleLabel), Field("Bg", &Pad_Prestige::Bg),
          Field("BoxRed", &Pad_Prestige::BoxRed), Field("SuccessEffect", &Pad_Prestige::SuccessEffect),
          Field("EffectMask", &Pad_Prestige::EffectMask), Field("EffectCont", &Pad_Prestige::EffectCont),
          Field("EffectTip", &Pad_Prestige::EffectTip), Method("Close", &Pad_Prestige::Close),
          Method("LeftTogValueChange", &Pad_Prestige::LeftTogValueChange),
          Method("CloseSuccesEffect", &Pad_Prestige::CloseSuccesEffect));

namespace {

using Tog = PrestigeTogEnum;
// The panel's whole event list and the two page openers the data object's enumeration leaves out.
constexpr uint16_t kEventsInitial = 39735, kOpenPrestige = 39736, kOpenBed = 39737, kEventsMax = 39752;
// The position here is also the index into Toggles, LeftReds and the data's Reds: 0 is prestige, 1
// is bed. A new tab has to keep all of these in the same order.
constexpr Tog kTabs[] = {Tog::PRESTIGE, Tog::BED};

// The ("RealmPage", key) caption of each tab: the tab's looks and the panel title.
const char* TabKey(Tog tog) { return tog == Tog::BED ? "2" : "1"; }

}  // namespace

void Pad_Prestige::Awake() {
    CORV_HOTFIX_HOOK(void, "__Pad_Prestige__Awake_Void__Delegate", this);
    // The base wires its own list of panels only; this one wires itself before its texts.
    InitGameObject();
    // Wires the toggles found in _leftUiToggles, so InitGameObject has to fill that map first.
    InitUiEvents();
    PadBase::Awake();
    if (PrestigePage) PrestigePage->InitPage();
    if (BedPage) BedPage->InitPage();
    _redObjs.clear();
    for (size_t i = 0; i < std::size(kTabs); ++i)
        if (i < LeftReds.size()) _redObjs[kTabs[i]] = LeftReds[i];
    needCallBackUrl = "openui_prestige";
}

void Pad_Prestige::InitGameObject() {
    CORV_HOTFIX_HOOK(void, "__Pad_Prestige__InitGameObject_Void__Delegate", this);
    _leftUiToggles.clear();
    _childPages.clear();
    // A tab without a toggle gets no entry; ShowPad reports that when asked to open it.
    for (size_t i = 0; i < std::size(kTabs); ++i)
        if (i < Toggles.size()) _leftUiToggles[kTabs[i]] = Toggles[i];
    // Pages are entered even when null, which is why the code that walks this map tests them.
    _childPages[Tog::PRESTIGE] = engine::Ref<PageBase>(PrestigePage);
    _childPages[Tog::BED] = engine::Ref<PageBase>(BedPage);
    if (EffectMask) {
        engine::Ref<engine::GameObject> effect = SuccessEffect;
        UIEventListener::Get(EffectMask)->onClick = [effect](engine::Ref<engine::GameObject>) {
            if (effect) effect->SetActive(false);
        };
    }
}

void Pad_Prestige::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__Pad_Prestige__InitUiEvents_Void__Delegate", this);
    engine::Ref<engine::Behaviour> self(this);
    if (CloseButton) EventDelegate::Set(CloseButton->onClick, EventDelegate(self, "Close"));
    // Both toggles share one handler, which reads UIToggle::current to tell which of them changed.
    for (auto& [tab, toggle] : _leftUiToggles)
        if (toggle) EventDelegate::Set(toggle->onChange, EventDelegate(self, "LeftTogValueChange"));
}

void Pad_Prestige::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__Pad_Prestige__InitLanguage_Void__Delegate", this);
    SetLabel(TitleLabel, Text("Prestige", "Prestige"));
    for (auto& [tab, toggle] : _leftUiToggles) {
        if (!toggle) continue;
        // Both looks of a tab (its first two children) carry the tab's caption first.
        engine::Ref<engine::Transform> t = toggle->transform();
        for (int look = 0; look < 2 && look < t->childCount(); ++look) {
            engine::Ref<engine::Transform> lookT = t->GetChild(look);
            if (lookT->childCount() == 0) continue;
            if (engine::Ref<UILabel> lab = lookT->GetChild(0)->gameObject()->GetComponent<UILabel>())
                lab->SetText(Text("RealmPage", TabKey(tab)));
        }
    }
    SetLabel(EffectTip, Text("Prestige", "EffectTip"));
}

void Pad_Prestige::Start() {
    CORV_HOTFIX_HOOK(void, "__Pad_Prestige__Start_Void__Delegate", this);
    PadBase::Start();
    const auto roots = UIRoot::list();
    if (Bg && !roots.empty()) {
        std::vector<engine::Ref<UIWidget>> bgs{Bg.as<UIWidget>()};
        UIUtility::AdjustBg(roots.front(), &bgs);
    }
}

void Pad_Prestige::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Pad_Prestige__OnEnable_Void__Delegate", this);
    PadBase::OnEnable();
    // Registers the whole id range at once. If the table lacks it, the panel still opens but does
    // not register for these events, and only the log tells.
    if (const CorvEventFrame::MsgIdRange* r = CorvEventFrame::FindMsgIdRange(kEventsInitial, kEventsMax))
        RegistMsgId(*r);
    else
        engine::LogError("Pad_Prestige: its event list is not in the id table");
    UpdateRed();
}

void Pad_Prestige::OnDisable() {
    CORV_HOTFIX_HOOK(void, "__Pad_Prestige__OnDisable_Void__Delegate", this);
    if (PrestigePage) PrestigePage->Disable();
    if (BedPage) BedPage->Disable();
    PadBase::OnDisable();
    // Comes last, so the pages are already disabled when the toggles and page objects are switched
    // off.
    ResetTog();
}

void Pad_Prestige::ResetTog() {
    CORV_HOTFIX_HOOK(void, "__Pad_Prestige__ResetTog_Void__Delegate", this);
    _curTogEnum = Tog::PRESTIGE;
    // Switching a toggle off can call LeftTogValueChange, which ignores a toggle that is not on.
    // With the toggles off, the next ShowPad can switch one on as a real change.
    for (auto& [tab, toggle] : _leftUiToggles)
        if (toggle) toggle->Set(false, true);
    for (auto& [tab, page] : _childPages)
        if (page) SetVisible(page->gameObject(), false);
}

void Pad_Prestige::ShowPad(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__Pad_Prestige__ShowPad_Boolean_Void__Delegate", this, isShow);
    PadBase::ShowPad(isShow);
}

void Pad_Prestige::ShowPad(bool isShow, int type) {
    CORV_HOTFIX_HOOK(void, "__Pad_Prestige__ShowPad_Boolean_Int32_Void__Delegate", this, isShow, type);
    PadBase::ShowPad(isShow, type);
    if (!isShow) return;
    // Another type keeps _curTogEnum, which is PRESTIGE after a hide since ResetTog set it.
    if (type == 0) _curTogEnum = Tog::PRESTIGE;
    else if (type == 1) _curTogEnum = Tog::BED;
    CheckThisRedPoint();
    auto it = _leftUiToggles.find(_curTogEnum);
    if (it == _leftUiToggles.end() || !it->second) {
        engine::LogError("Pad_Prestige: the template has no toggle for the tab to open");
        return;
    }
    // Already on (a show without a hide between): open the page directly.
    if (it->second->value()) OpenPage(_curTogEnum);
    else it->second->Set(true, true);
}

void Pad_Prestige::LeftTogValueChange() {
    CORV_HOTFIX_HOOK(void, "__Pad_Prestige__LeftTogValueChange_Void__Delegate", this);
    UIToggle* tog = UIToggle::current;
    // A tab switch can report both toggles, the one going off and the one coming on; only the
    // latter, in this panel's group, goes further.
    if (!tog || !tog->value() || tog->group != kTabGroup) return;
    // The tab is told by the toggle object's name in the template, so renaming it there breaks the
    // choice; an unknown name reopens the current tab.
    const std::string& name = tog->gameObject()->name();
    if (name == "Prestige") {
        _curTogEnum = Tog::PRESTIGE;
        SetLabel(TitleLabel, Text("RealmPage", TabKey(_curTogEnum)));
    } else if (name == "Bed") {
        _curTogEnum = Tog::BED;
        SetLabel(TitleLabel, Text("RealmPage", TabKey(_curTogEnum)));
    }
    OpenPage(_curTogEnum);
    PlayClick();
}

void Pad_Prestige::OpenPage(PrestigeTogEnum tog) {
    CORV_HOTFIX_HOOK(void, "__Pad_Prestige__OpenPage_PrestigeTogEnum_Void__Delegate", this, tog);
    // Tells each page, not only the chosen one, so the page of the other tab gets its hide call in
    // the same pass.
    for (auto& [tab, page] : _childPages)
        if (page) page->ShowPage(tab == tog);
}

void Pad_Prestige::SendOpenMsg(PrestigeTogEnum tog) {
    CORV_HOTFIX_HOOK(void, "__Pad_Prestige__SendOpenMsg_PrestigeTogEnum_Void__Delegate", this, tog);
    if (auto it = _childPages.find(tog); it != _childPages.end() && it->second) it->second->SendOpenMsg();
}

void Pad_Prestige::CheckThisRedPoint() {
    CORV_HOTFIX_HOOK(void, "__Pad_Prestige__CheckThisRedPoint_Void__Delegate", this);
    Pad_PrestigeData* data = Data();
    if (!data) return;
    // Runs before Reds is read, so that the dots follow the current flags.
    data->CheckAllRedPoint();
    for (size_t i = 0; i < std::size(kTabs); ++i) {
        auto it = _redObjs.find(kTabs[i]);
        // A Reds list shorter than the tab list counts as no dot.
        if (it != _redObjs.end()) SetVisible(it->second, i < data->Reds.size() && data->Reds[i]);
    }
}

void Pad_Prestige::UpdateRed() {
    CORV_HOTFIX_HOOK(void, "__Pad_Prestige__UpdateRed_Void__Delegate", this);
    CheckThisRedPoint();
    Pad_PrestigeData* data = Data();
    SetVisible(BoxRed, data && data->CheckPrestigeBox());
}

void Pad_Prestige::RefreshPage() {
    CORV_HOTFIX_HOOK(void, "__Pad_Prestige__RefreshPage_Void__Delegate", this);
    CheckThisRedPoint();
    if (PrestigePage) PrestigePage->RefreshPage();
}

void Pad_Prestige::RefreshBed(int id) {
    CORV_HOTFIX_HOOK(void, "__Pad_Prestige__RefreshBed_Int32_Void__Delegate", this, id);
    CheckThisRedPoint();
    if (BedPage) BedPage->RefreshBed(id);
}

void Pad_Prestige::RefreshCurPadGoldAndItem() {
    CORV_HOTFIX_HOOK(void, "__Pad_Prestige__RefreshCurPadGoldAndItem_Void__Delegate", this);
    // On the prestige tab the bed cost is not on screen; the bed page's next ShowPage draws it
    // from current counts.
    if (_curTogEnum == Tog::BED && BedPage) BedPage->RefreshGoldAndItem();
}

void Pad_Prestige::ProcessEvent(CorvEventFrame::MsgBase& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_Prestige__ProcessEvent_MsgBase_Void__Delegate", this, &msg);
    PadBase::ProcessEvent(msg);
    // The base sees each message first; a hidden panel does nothing more with it.
    if (!IsShow()) return;
    // These two ids are not in PadPrestigeEvents, so they are handled by raw number; the switch
    // then takes its default.
    if (msg.msgId == kOpenPrestige) OpenPage(Tog::PRESTIGE);
    else if (msg.msgId == kOpenBed) OpenPage(Tog::BED);
    switch (PadPrestigeEvents(msg.msgId)) {
        case PadPrestigeEvents::RefreshPrestige: RefreshPage(); break;
        case PadPrestigeEvents::ShowPrestigeUpLvLEffect:
            // The cast checks the payload as well: a message with this id but other parameters
            // gives null and is only logged.
            if (auto* m = dynamic_cast<MsgTwoParam<int32_t, int32_t>*>(&msg))
                ShowSuccesEffect(m->Data(), m->DataTwo());
            else
                engine::LogError("Pad_Prestige: the level-up effect without its kind and id, ignored");
            break;
        case PadPrestigeEvents::UpdateRed: UpdateRed(); break;
        case PadPrestigeEvents::OnClickPresitgeRewardPanel:
            if (PrestigePage) PrestigePage->OnClickRewardPanel();
            break;
        case PadPrestigeEvents::RefreshBed:
            if (auto* m = dynamic_cast<MsgOneParam<int32_t>*>(&msg))
                RefreshBed(m->Data());
            else
                engine::LogError("Pad_Prestige: a bed refresh without its bed id, ignored");
            break;
        default: break;
    }
}

// Shows the effect and lists attributes for it: type 2 reads id as a bed, type 1 as a realm. Any
// other type, or an id without data, still shows the effect, with an empty text.
void Pad_Prestige::ShowSuccesEffect(int type, int id) {
    CORV_HOTFIX_HOOK(void, "__Pad_Prestige__ShowSuccesEffect_Int32_Int32_Void__Delegate", this, type, id);
    SetVisible(SuccessEffect, true);
    std::string text;
    const Pad_PrestigeData* data = Data();
    // Attribute name, then the value in the given colour: a value of 120 reads +120, and [-] ends
    // the colour.
    auto line = [&text](int32_t att, const std::string& value) {
        text += UIUtility::GetAttName(att) + "[68ff54] +" + value + "[-]\n";
    };
    if (data && type == 2) {
        if (const PrestigeBedDetailData* bed = data->AllBedData.Find(id))
            for (const auto& [att, value] : bed->Att) line(att, Num(value));
    } else if (data && type == 1) {
        // The next realm's increase table, each line with the total the reached realm gives.
        const PrestigeDetialData* realm = data->AllPrestigData.Find(id);
        if (realm && realm->NextExtraAddAtt)
            for (const auto& [att, inc] : *realm->NextExtraAddAtt) {
                // The attribute list comes from the next table, the amounts from CurAtt. If the
                // next table has attributes 3 and 5 and CurAtt holds only 3 with 40, the lines
                // read +40 and +0.
                const float* cur = realm->CurAtt.Find(att);
                line(att, cur ? Num(*cur) : "0");
            }
    }
    SetLabel(EffectCont, text);
}

void Pad_Prestige::CloseSuccesEffect() {
    CORV_HOTFIX_HOOK(void, "__Pad_Prestige__CloseSuccesEffect_Void__Delegate", this);
    SetVisible(SuccessEffect, false);
}

void Pad_Prestige::Close() {
    CORV_HOTFIX_HOOK(void, "__Pad_Prestige__Close_Void__Delegate", this);
    // Goes through the one-argument ShowPad, which leaves the choice of tab alone.
    ShowPad(false);
    RecordLevel26("5");
}
