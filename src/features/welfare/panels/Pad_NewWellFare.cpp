/*
 * Runs a pad of seven tabs, each tied by one table row to a toggle, a page template, an optional
 * red dot and a caption. InitGameObject fills the maps that the later steps read, so it has to
 * come before InitLanguage and InitUiEvents. Choosing a toggle gets the tab's page and has it send
 * its open request; the page is shown when an open message reaches ProcessEvent and goes on to
 * OpenPage. Loaded pages sit in _childPages, and the typed fields beside it give the data
 * forwarders the page-specific calls. Hiding the pad clears the toggles but keeps the loaded
 * pages.
 */
#include "features/welfare/panels/Pad_NewWellFare.h"

#include <string>

#include "common/CorvEventFrame/MsgBase.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/welfare/AwardData.h"
#include "features/welfare/panels/WelfarePageKit.h"
#include "features/welfare/panels/WellfareDailyTicket.h"
#include "features/welfare/panels/WellfareFeedBack.h"
#include "features/welfare/panels/WellfareLevelGift.h"
#include "features/welfare/panels/WellfareLogin.h"
#include "features/welfare/panels/WellfareOnLine.h"
#include "features/welfare/panels/WellfareRegister.h"
#include "features/welfare/panels/WellfareResource.h"
#include "hotfix/Hook.h"
#include "ui/PageBase.h"
#include "ui/UIUtility.h"
#include "uikit/EventDelegate.h"
#include "uikit/UIButton.h"
#include "uikit/UILabel.h"
#include "uikit/UITexture.h"
#include "uikit/UIToggle.h"

// InitUiEvents names Close and LeftTogValueChange by string, so a rename has to change this table
// and those strings together.
CORV_TYPE(Pad_NewWellFare, PadBase, Field("parent", &Pad_NewWellFare::parent), Field("Bg", &Pad_NewWellFare::Bg),
          Field("CloseButton", &Pad_NewWellFare::CloseButton), Method("Close", &Pad_NewWellFare::Close),
          Method("LeftTogValueChange", &Pad_NewWellFare::LeftTogValueChange));

namespace {

using Tog = Pad_NewWellFare::NewWellFareEnum;
using E = PadNewWellFareEvents;

// Each tab: its toggle's name, its page template, its red dot (-1: none) and its caption key.
struct HallTab {
    // Doubles as the index into Toggles, so the enum values must follow the order of that list.
    Tog tog;
    // Must equal the name of the toggle's game object, by which LeftTogValueChange finds the row.
    const char* togName;
    // Not interchangeable with togName: the online tab has the toggle Online but the template
    // OnLine.
    const char* pageName;
    // An index into LeftReds, which is why it can differ from a plain yes or no.
    int red;
    const char* labelKey;
};
// A new tab needs a row here, an entry in kWalkOrder and a case in Keep; if it has a red dot, it
// also needs a pair in CheckThisRedPoint.
constexpr HallTab kHallTabs[] = {
    {Tog::REGISTER, "Register", "Register", 0, "Register"},
    {Tog::LOGIN, "Login", "Login", 1, "Login"},
    {Tog::LEVELGIFT, "LevelGift", "LevelGift", 2, "LevelGift"},
    {Tog::ONLINE, "Online", "OnLine", 3, "Online"},
    {Tog::RESOURCE, "Resource", "Resource", 4, "Resource"},
    {Tog::FEEDBACK, "FeedBack", "FeedBack", -1, "FeedBack"},
    {Tog::DailyTicket, "DailyTicket", "DailyTicket", 6, "DailyTicket"},
};
// Seeds _childPages and so fixes the order in which pages are hidden and shown. A tab left out
// here would still get a slot from Held, but at the end.
constexpr Tog kWalkOrder[] = {Tog::REGISTER, Tog::ONLINE, Tog::RESOURCE, Tog::LOGIN, Tog::LEVELGIFT, Tog::FEEDBACK, Tog::DailyTicket};

// Gives null when the message carries other parameter types, so callers test the result before
// reading it. The whole type list has to match: a MsgParams<int32_t> does not pass As<int32_t, L>.
template <class... T>
const MsgParams<T...>* As(CorvEventFrame::MsgBase& msg) {
    return dynamic_cast<const MsgParams<T...>*>(&msg);
}

}  // namespace

void Pad_NewWellFare::Awake() {
    CORV_HOTFIX_HOOK(void, "__Pad_NewWellFare__Awake_Void__Delegate", this);
    PadBase::Awake();
    needCallBackUrl = "openui_wellfare_0";
}

// Fills the per-tab maps from kHallTabs. Where the scene's lists are too short, a tab gets an
// empty Ref instead of an out-of-range read, and the users of these maps test for that.
void Pad_NewWellFare::InitGameObject() {
    CORV_HOTFIX_HOOK(void, "__Pad_NewWellFare__InitGameObject_Void__Delegate", this);
    PadBase::InitGameObject();
    for (const HallTab& t : kHallTabs) {
        const size_t i = size_t(t.tog);
        // With only six Toggles, DailyTicket (6) fails the test 6 < 6 and is left without a
        // toggle.
        _leftUiToggles[t.tog] = i < Toggles.size() ? Toggles[i] : engine::Ref<UIToggle>{};
        _childNames[t.tog] = t.pageName;
        // FEEDBACK has -1 and gets no entry, while DailyTicket reads slot 6. LeftReds therefore
        // needs seven entries for the ticket's dot to be found, although slot 5 is not read.
        if (t.red >= 0) _reds[t.tog] = size_t(t.red) < LeftReds.size() ? LeftReds[size_t(t.red)] : engine::Ref<engine::GameObject>{};
    }
    // Cleared first so that a repeated call does not add second slots: Held stops at the first
    // match, and a duplicate behind it would not be reached.
    _childPages.clear();
    for (Tog t : kWalkOrder) _childPages.emplace_back(t, engine::Ref<PageBase>{});
}

void Pad_NewWellFare::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__Pad_NewWellFare__InitLanguage_Void__Delegate", this);
    PadBase::InitLanguage();
    for (const HallTab& t : kHallTabs) {
        // Relies on InitGameObject having filled the map; before that, the lookup would only add
        // an empty Ref and the tab would keep its old caption.
        const engine::Ref<UIToggle>& tog = _leftUiToggles[t.tog];
        if (!tog) continue;
        // The normal and the selected look each carry the caption on their first child.
        const engine::Ref<engine::Transform> tt = tog->transform();
        // The childCount test lets a toggle with a single look still get its caption on that one.
        for (int k = 0; k < 2 && k < tt->childCount(); ++k) {
            const engine::Ref<engine::Transform> look = tt->GetChild(k);
            if (look->childCount() == 0) continue;
            if (engine::Ref<UILabel> lab = look->GetChild(0)->gameObject()->GetComponent<UILabel>())
                lab->SetText(welfarepage::WText(t.labelKey));
        }
    }
}

void Pad_NewWellFare::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__Pad_NewWellFare__InitUiEvents_Void__Delegate", this);
    PadBase::InitUiEvents();
    const engine::Ref<engine::Behaviour> self(this);
    if (CloseButton) EventDelegate::Set(CloseButton->onClick, EventDelegate(self, "Close"));
    // One handler serves all the toggles; it learns which one changed from UIToggle::current.
    for (auto& [tab, tog] : _leftUiToggles)
        if (tog) EventDelegate::Set(tog->onChange, EventDelegate(self, "LeftTogValueChange"));
}

void Pad_NewWellFare::Start() {
    CORV_HOTFIX_HOOK(void, "__Pad_NewWellFare__Start_Void__Delegate", this);
    PadBase::Start();
    if (Bg) {
        // AdjustBg takes its widgets as a pointer to a list, so the single texture is wrapped in a
        // local one that exists only until Start returns.
        const std::vector<engine::Ref<UIWidget>> bg{engine::Ref<UIWidget>(Bg.get())};
        UIUtility::AdjustBg({}, &bg);
    }
}

void Pad_NewWellFare::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Pad_NewWellFare__OnEnable_Void__Delegate", this);
    PadBase::OnEnable();
    // The same enum that ProcessEvent casts msgId back to, so the two have to stay in step.
    RegistMsgId<PadNewWellFareEvents>();
}

void Pad_NewWellFare::OnDisable() {
    CORV_HOTFIX_HOOK(void, "__Pad_NewWellFare__OnDisable_Void__Delegate", this);
    PadBase::OnDisable();
}

void Pad_NewWellFare::ShowPad(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__Pad_NewWellFare__ShowPad_Boolean_Void__Delegate", this, isShow);
    PadBase::ShowPad(isShow);
    // Close goes through this overload too, so leaving by the button also ends with no tab
    // selected and no page active.
    if (!isShow) ResetTog();
}

void Pad_NewWellFare::Close() {
    CORV_HOTFIX_HOOK(void, "__Pad_NewWellFare__Close_Void__Delegate", this);
    ShowPad(false);
}

// A gate ahead of the switch in ProcessEvent; its own body lets every message pass. It is static,
// hence the nullptr where the other hooks take this.
bool Pad_NewWellFare::OnBeforeProcessEvent(CorvEventFrame::MsgBase& arg0) {
    CORV_HOTFIX_HOOK(bool, "__Pad_NewWellFare__OnBeforeProcessEvent_MsgBase_Boolean__Delegate", nullptr, &arg0);
    return true;
}

// Finds the tab's slot by a linear search and appends an empty one if there is none, so the caller
// gets a slot to read or assign in either case. The reference points into a vector: a later call
// that appends may move the slots, so use it at once and do not store it.
engine::Ref<PageBase>& Pad_NewWellFare::Held(Tog tog) {
    CORV_HOTFIX_HOOK(engine::Ref<PageBase>&, "__Pad_NewWellFare__Held_Object_Object__Delegate", this, tog);
    for (auto& [t, page] : _childPages)
        if (t == tog) return page;
    _childPages.emplace_back(tog, engine::Ref<PageBase>{});
    return _childPages.back().second;
}

// Stores the page under its tab and, if typed is set, also in the field of its concrete class. The
// forwarders look at those fields and not at _childPages, so a page kept with typed false gets no
// data through them.
void Pad_NewWellFare::Keep(Tog tog, const engine::Ref<PageBase>& page, bool typed) {
    CORV_HOTFIX_HOOK(void, "__Pad_NewWellFare__Keep_Object_Object_Boolean_Void__Delegate", this, tog, page, typed);
    Held(tog) = page;
    if (!typed) return;
    PageBase* p = page.get();
    // A page of an unexpected class becomes an empty Ref through the dynamic_cast, which the
    // forwarders treat like a page that is not loaded.
    switch (tog) {
        case Tog::REGISTER: Register = engine::Ref<WellfareRegister>(dynamic_cast<WellfareRegister*>(p)); break;
        case Tog::LOGIN: Login = engine::Ref<WellfareLogin>(dynamic_cast<WellfareLogin*>(p)); break;
        case Tog::LEVELGIFT: LevelGift = engine::Ref<WellfareLevelGift>(dynamic_cast<WellfareLevelGift*>(p)); break;
        case Tog::ONLINE: Online = engine::Ref<WellfareOnLine>(dynamic_cast<WellfareOnLine*>(p)); break;
        case Tog::RESOURCE: Resource = engine::Ref<WellfareResource>(dynamic_cast<WellfareResource*>(p)); break;
        case Tog::FEEDBACK: FeedBack = engine::Ref<WellfareFeedBack>(dynamic_cast<WellfareFeedBack*>(p)); break;
        case Tog::DailyTicket: DailyTicket = engine::Ref<WellfareDailyTicket>(dynamic_cast<WellfareDailyTicket*>(p)); break;
    }
}

void Pad_NewWellFare::LeftTogValueChange() {
    CORV_HOTFIX_HOOK(void, "__Pad_NewWellFare__LeftTogValueChange_Void__Delegate", this);
    UIToggle* tog = UIToggle::current;
    // Moving from one tab to another changes two toggles. The value test ignores the one that went
    // off, which would otherwise open its page again; the group test ignores toggles outside the
    // hall.
    if (!tog || !tog->value() || tog->group != kToggleGroup) return;
    const std::string& name = tog->gameObject()->name();
    // A name that matches no row leaves _curTogEnum as it was, and the request below then goes out
    // for that tab.
    for (const HallTab& t : kHallTabs)
        if (name == t.togName) _curTogEnum = t.tog;
    SendOpenMsg(_curTogEnum);
    welfarepage::ClickSound();
}

// Passes the loader the page already held, if there is one, then hides the other pages and lets
// this one load its resources before it sends its open request.
void Pad_NewWellFare::SendOpenMsg(Tog tog) {
    CORV_HOTFIX_HOOK(void, "__Pad_NewWellFare__SendOpenMsg_NewWellFareEnum_Void__Delegate", this, int(tog));
    const engine::Ref<Pad_NewWellFare> self(this);
    LoadPageAsync<PageBase>(_childNames[tog], Held(tog), parent, gameObject()->name(), [self, tog](engine::Ref<PageBase> page) {
        Pad_NewWellFare* hall = self.get();
        // The load may finish after the hall is gone, or without a page; nothing is stored in
        // either case.
        if (!hall || !page) return;
        // Typed is true even for a page already held, because OpenPage may have kept it earlier
        // without filling its typed field.
        hall->Keep(tog, page, true);
        for (auto& [t, other] : hall->_childPages)
            if (t != tog && other) other->ShowPage(false);
        // The page shows once its open message arrives (OpenPage).
        page->LoadResource([page] {
            if (page) page->SendOpenMsg();
        });
    });
}

void Pad_NewWellFare::OpenPage(Tog tog) {
    CORV_HOTFIX_HOOK(void, "__Pad_NewWellFare__OpenPage_NewWellFareEnum_Void__Delegate", this, int(tog));
    bool found = false;
    // One pass both hides and shows. With REGISTER and LOGIN loaded, OpenPage(LOGIN) hides the
    // first, shows the second and sets found, so nothing is loaded.
    for (auto& [t, page] : _childPages) {
        if (!page) continue;
        page->ShowPage(t == tog);
        found = found || t == tog;
    }
    if (found) return;
    const engine::Ref<Pad_NewWellFare> self(this);
    // An empty Ref is passed because the loop has just established that no page is held for this
    // tab. The other pages are already hidden while the load runs.
    LoadPageAsync<PageBase>(_childNames[tog], {}, parent, gameObject()->name(), [self, tog](engine::Ref<PageBase> page) {
        Pad_NewWellFare* hall = self.get();
        if (!hall || !page) return;
        // Loaded this way the page is shown but its typed field stays empty until its toggle opens it.
        hall->Keep(tog, page, false);
        // Shown directly, without another open request, since this method already runs in answer
        // to an open message.
        page->ShowPage(true);
    });
}

void Pad_NewWellFare::CheckThisRedPoint() {
    CORV_HOTFIX_HOOK(void, "__Pad_NewWellFare__CheckThisRedPoint_Void__Delegate", this);
    AwardData* award = AwardData::Get();
    if (!award) return;
    // Has to run before Red is read, so that the dots follow the current data; Red can still be
    // empty afterwards.
    award->CheckAllRedPoint();
    if (!award->Red) return;
    const NewWareRed& red = *award->Red;
    // FEEDBACK has no pair here, in line with its -1 in kHallTabs.
    const std::pair<Tog, bool> dots[] = {{Tog::REGISTER, red.ResigerRed}, {Tog::LOGIN, red.LoginCanRed()},
                                         {Tog::LEVELGIFT, red.LevelRed},  {Tog::ONLINE, red.OnLineRed},
                                         {Tog::RESOURCE, red.ResourceRed()}, {Tog::DailyTicket, red.DailyTicketRed}};
    // A tab whose dot was not found in the scene holds an empty Ref and is skipped.
    for (const auto& [tab, on] : dots)
        if (const engine::Ref<engine::GameObject>& dot = _reds[tab]) dot->SetActive(on);
}

void Pad_NewWellFare::ResetTog() {
    CORV_HOTFIX_HOOK(void, "__Pad_NewWellFare__ResetTog_Void__Delegate", this);
    _curTogEnum = Tog::REGISTER;
    // Switching these off opens no page, because LeftTogValueChange returns when the toggle's
    // value is false.
    for (auto& [tab, tog] : _leftUiToggles)
        if (tog) tog->Set(false, true);
    // The pages are deactivated but stay in _childPages and in their typed fields, so the next
    // opening can reuse them.
    for (auto& [tab, page] : _childPages)
        if (page) page->gameObject()->SetActive(false);
}

// The forwarders of the welfare data's messages: each does nothing while its page is not loaded.
void Pad_NewWellFare::RefreshDayReg(const IntList* getAwdList, const IntList* registerList) {
    CORV_HOTFIX_HOOK(void, "__Pad_NewWellFare__RefreshDayReg_List_List_Void__Delegate", this, getAwdList, registerList);
    if (Register) Register->SetSetRegiterData(getAwdList, registerList);
}

void Pad_NewWellFare::RefreshAllDayReg(const IntList* configCnts, int32_t finshCnt, const IntList* getList) {
    CORV_HOTFIX_HOOK(void, "__Pad_NewWellFare__RefreshAllDayReg_List_Int32_List_Void__Delegate", this, configCnts,
                     finshCnt, getList);
    if (Register) Register->SetSetAllRegiterData(configCnts, finshCnt, getList);
}

void Pad_NewWellFare::SetOnlineTime(int32_t tm, const IntList* awdList) {
    CORV_HOTFIX_HOOK(void, "__Pad_NewWellFare__SetOnlineTime_Int32_List_Void__Delegate", this, tm, awdList);
    if (Online) Online->SetOnlineTime(tm, awdList);
}

void Pad_NewWellFare::SetLevelGiftState(const LeftMap* list, const IntList* awdList) {
    CORV_HOTFIX_HOOK(void, "__Pad_NewWellFare__SetLevelGiftState_List_List_Void__Delegate", this, list, awdList);
    if (LevelGift) LevelGift->SetLevel(list, awdList);
}

void Pad_NewWellFare::GetLevelGiftRes(const LeftMap* list, int32_t id) {
    CORV_HOTFIX_HOOK(void, "__Pad_NewWellFare__GetLevelGiftRes_List_Int32_Void__Delegate", this, list, id);
    if (LevelGift) LevelGift->GetLevelGift(list, id);
}

void Pad_NewWellFare::SetLoginData(const std::vector<SignAwardConfig>* configs, const IntList* awdList) {
    CORV_HOTFIX_HOOK(void, "__Pad_NewWellFare__SetLoginData_List_List_Void__Delegate", this, configs, awdList);
    if (Login) Login->SetConfig(configs, awdList);
}

void Pad_NewWellFare::SetLoginData(int32_t id, const IntList* awdList) {
    // The hook name spells out the parameter types, Int32_List here and List_List above, which
    // keeps the two overloads apart.
    CORV_HOTFIX_HOOK(void, "__Pad_NewWellFare__SetLoginData_Int32_List_Void__Delegate", this, id, awdList);
    if (Login) Login->SetGetRes(id, awdList);
}

void Pad_NewWellFare::GetResourceAwdRes(int32_t id, int32_t enter, int32_t total) {
    CORV_HOTFIX_HOOK(void, "__Pad_NewWellFare__GetResourceAwdRes_Int32_Int32_Int32_Void__Delegate", this, id, enter,
                     total);
    if (Resource) Resource->ResFreshLeftCnt(id, enter, total);
}

// Unlike the other forwarders, this one requests the page when it is not loaded, and keeps it
// typed. The result is passed on only if hall and page are both showing when the callback runs, as
// either may have been hidden during the load; this method does not show the page itself.
void Pad_NewWellFare::GetOnlineAwdRes(int32_t id) {
    CORV_HOTFIX_HOOK(void, "__Pad_NewWellFare__GetOnlineAwdRes_Int32_Void__Delegate", this, id);
    const engine::Ref<Pad_NewWellFare> self(this);
    LoadPageAsync<PageBase>(_childNames[Tog::ONLINE], Held(Tog::ONLINE), parent, gameObject()->name(),
                            [self, id](engine::Ref<PageBase> page) {
                                Pad_NewWellFare* hall = self.get();
                                if (!hall || !page) return;
                                hall->Keep(Tog::ONLINE, page, true);
                                if (hall->IsShow() && page->IsShow() && hall->Online) hall->Online->GetOnlineAwdRes(id);
                            });
}

void Pad_NewWellFare::ProcessEvent(CorvEventFrame::MsgBase& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_NewWellFare__ProcessEvent_MsgBase_Void__Delegate", this, &msg);
    PadBase::ProcessEvent(msg);
    // The base class has seen the message by now, but a hidden hall takes no further part: its red
    // dots are not updated either.
    if (!OnBeforeProcessEvent(msg) || !IsShow()) return;
    using L = const IntList*;
    using M = const LeftMap*;
    switch (E(msg.msgId)) {
        case E::SetToggle:
            if (auto* m = As<int32_t>(msg)) SetCurrentToggle(m->Data());
            break;
        case E::OpenRsgistPage: OpenPage(Tog::REGISTER); break;
        case E::GetResgistAwd:
            if (auto* m = As<int32_t>(msg); m && Register) Register->GetDayAwd(m->Data());
            break;
        case E::RefreshDayReg:
            // Here and in the cases below, the dots are refreshed before the payload is checked,
            // so they update even when the page is not loaded.
            CheckThisRedPoint();
            if (auto* m = As<L, L>(msg)) RefreshDayReg(m->Data(), m->DataTwo());
            break;
        case E::RefreshAllDayReg:
            CheckThisRedPoint();
            if (auto* m = As<L, int32_t, L>(msg)) RefreshAllDayReg(m->Data(), m->DataTwo(), m->DataThree());
            break;
        case E::OpenOnlinePage: OpenPage(Tog::ONLINE); break;
        case E::GetOnlineState:
            if (auto* m = As<int32_t, L>(msg)) SetOnlineTime(m->Data(), m->DataTwo());
            break;
        case E::GetOnlineGift:
            CheckThisRedPoint();
            if (auto* m = As<int32_t>(msg)) GetOnlineAwdRes(m->Data());
            break;
        case E::OpenLevelPage: OpenPage(Tog::LEVELGIFT); break;
        case E::SetLevelGiftState:
            if (auto* m = As<M, L>(msg)) SetLevelGiftState(m->Data(), m->DataTwo());
            break;
        case E::GetLevelGift:
            CheckThisRedPoint();
            if (auto* m = As<M, int32_t>(msg)) GetLevelGiftRes(m->Data(), m->DataTwo());
            break;
        case E::OpenLoginPage: OpenPage(Tog::LOGIN); break;
        case E::SetLoginState:
            CheckThisRedPoint();
            // The payload types choose the overload: a config list leads to SetConfig, while the
            // id carried by GetLoginRes leads to SetGetRes.
            if (auto* m = As<const std::vector<SignAwardConfig>*, L>(msg)) SetLoginData(m->Data(), m->DataTwo());
            break;
        case E::GetLoginRes:
            CheckThisRedPoint();
            if (auto* m = As<int32_t, L>(msg)) SetLoginData(m->Data(), m->DataTwo());
            break;
        case E::OpenResource: OpenPage(Tog::RESOURCE); break;
        case E::OpenFreeBack: OpenPage(Tog::FEEDBACK); break;
        case E::UpdateDailyTicket:
            CheckThisRedPoint();
            // Tests the page's own active flag as well, since a page stays in its typed field
            // after it has been hidden.
            if (DailyTicket && DailyTicket->gameObject()->activeSelf()) DailyTicket->UpdateFunBtn();
            break;
        case E::OpenDailyTicket: OpenPage(Tog::DailyTicket); break;
        case E::GetResourceAwdRes:
            CheckThisRedPoint();
            if (auto* m = As<int32_t, int32_t, int32_t>(msg)) GetResourceAwdRes(m->Data(), m->DataTwo(), m->DataThree());
            break;
        default: break;
    }
}
