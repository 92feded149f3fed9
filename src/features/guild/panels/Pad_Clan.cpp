/*
 * Runs the guild panel: it switches the tabs, keeps the red dots current and passes guild events
 * on to the pages. An event's id selects a Route in kRoutes, which says whether the dots are
 * recomputed first, which extra step runs and which page methods follow. Page turns the route's
 * page name into the live object by way of the tabs, so a page that is not there is skipped.
 * Opening a child view works in two steps, with the tab switched at once and the child opened
 * after a delay.
 */
#include "features/guild/panels/Pad_Clan.h"

#include <array>
#include <string>

#include "common/CorvEventFrame/MsgBase.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "common/TimerManager.h"
#include "core/data/GameDataManager.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/guild/ClanData.h"
#include "features/guild/PadClanEvents.h"
#include "features/guild/panels/Tog_Active.h"
#include "features/guild/panels/Tog_Welfare.h"
#include "hotfix/Hook.h"
#include "protocol/proto/social_records.pb.h"
#include "uikit/UILabel.h"
#include "uikit/UIToggle.h"
#include "world/effects/audio/AudioManager.h"
#include "world/effects/headwords/HeadsDisplay.h"
#include "world/player/PlayController.h"

using engine::Field;
using engine::Method;

CORV_TYPE(Pad_Clan, PadBase, Field("CreateClanObj", &Pad_Clan::CreateClanObj), Field("ClanObj", &Pad_Clan::ClanObj),
          Field("ClanCommoBgObj", &Pad_Clan::ClanCommoBgObj), Field("TogHome", &Pad_Clan::TogHome),
          Field("TogWelfare", &Pad_Clan::TogWelfare), Field("TogActive", &Pad_Clan::TogActive),
          Field("TogSkill", &Pad_Clan::TogSkill), Field("TogLabDes", &Pad_Clan::TogLabDes),
          Field("clan_create", &Pad_Clan::clan_create), Field("UpgradeRed", &Pad_Clan::UpgradeRed),
          Field("ApplyListRed", &Pad_Clan::ApplyListRed), Field("HomeRed", &Pad_Clan::HomeRed),
          Field("WelfareRed", &Pad_Clan::WelfareRed), Field("ActiveRed", &Pad_Clan::ActiveRed),
          Field("SkillRed", &Pad_Clan::SkillRed), Method("OnClickChangeToggle", &Pad_Clan::OnClickChangeToggle),
          Method("OnClickClose", &Pad_Clan::OnClickClose));

namespace {

using Op = void (ClanPageBase::*)();
using E = PadClanEvents;
using P = ClanPage;

// What an event does besides its page calls.
enum class Extra : uint8_t {
    None,
    HasClan,      // UpdateHasClanPanle before the page calls
    ShopLog,      // the page gets the bool payload
    ShareState,   // the page gets the task payload
    HelpLog,      // the page gets the help log payload
    ShowChild,    // OpenChildView with the three ints
    MainHead,     // the main player's head plate after the page call
};

// The page is a name and not a pointer, so the table can be a compile-time constant and the object
// is looked up at each event. The op is null in routes whose extra step hands the payload to the
// page itself.
struct Call {
    P page;
    Op op;
};

// One event: recompute the red dots first or not, the extra step, up to two page calls.
struct Route {
    E id;
    // The recompute comes before the page calls, so the handlers run with the new flags.
    bool red;
    Extra extra;
    std::array<Call, 2> calls;
    // Tells how many entries of calls are real; the rest hold null ops and must not be called.
    int count;
};

// The three overloads take no, one or two calls and set count to match, so a table entry cannot
// give a wrong count.
constexpr Route R(E id, bool red, Extra extra = Extra::None) { return {id, red, extra, {}, 0}; }
constexpr Route R(E id, bool red, Call a, Extra extra = Extra::None) { return {id, red, extra, {a, {}}, 1}; }
constexpr Route R(E id, bool red, Call a, Call b, Extra extra = Extra::None) { return {id, red, extra, {a, b}, 2}; }

// Ids not listed (the "show" ids, the registration ends) change nothing.
constexpr Route kRoutes[] = {
    R(E::handleClanList, true, Call{P::Create, &ClanPageBase::HandleMsgClanList}),
    R(E::UpdateHasClanPanle, false, Extra::HasClan),
    R(E::handleClanInfo, true, Call{P::Home, &ClanPageBase::HandleClanInfo},
      Call{P::Donation, &ClanPageBase::HandleUpgradeClan}, Extra::HasClan),
    R(E::handleClanNotice, false, Call{P::Home, &ClanPageBase::HandleClanNotice}),
    R(E::handleMemberlist, false, Call{P::Home, &ClanPageBase::HandleClanMemberlist}),
    R(E::handleClanSkill, false, Call{P::Skill, &ClanPageBase::HandleClanSkill}),
    R(E::handleClanTaskList, true, Call{P::Activity, &ClanPageBase::HandleClanTaskList},
      Call{P::Activity, &ClanPageBase::UpdateOtherShareTask}),
    R(E::UpateSendTaskOverMsg, false, Call{P::Activity, &ClanPageBase::UpateSendTaskOverMsg}),
    R(E::UpdataJieBiaoState, false, Call{P::Transport, &ClanPageBase::UpdataJieBiaoState}, Extra::MainHead),
    R(E::handleClanLogList, false, Call{P::Log, &ClanPageBase::HandleClanLogList}),
    R(E::handleClanApplyList, true, Call{P::ApplyList, &ClanPageBase::HandleClanApplyList}),
    R(E::handleClanBossList, false, Call{P::SingBoss, &ClanPageBase::HandleClanBossList}),
    R(E::handleClanHelpList, true, Call{P::Aid, &ClanPageBase::HandleHelpList}),
    R(E::handleClanHelpUpdate, true, Call{P::Aid, &ClanPageBase::HandleHelpMember}),
    R(E::handleClanAutoAgree, false, Call{P::ApplyList, &ClanPageBase::HandleClanAutoAgree}),
    R(E::handleClanShopLog, false, Call{P::Shop, nullptr}, Extra::ShopLog),
    R(E::handleClanJieBiaoShopLog, false, Call{P::JieBiaoShop, nullptr}, Extra::ShopLog),
    R(E::handleClanWelfareInfo, true, Call{P::Welfare, &ClanPageBase::HandleWelfareInfo},
      Call{P::Welfare, &ClanPageBase::UpdateBoxState}),
    R(E::handleClanAskList, true, Call{P::Aid, &ClanPageBase::HandleAskList}),
    R(E::ShowClanChild, true, Extra::ShowChild),
    R(E::UpdataShareState, false, Call{P::Activity, nullptr}, Extra::ShareState),
    R(E::Boss1SetButtonState, false, Call{P::Boss1, &ClanPageBase::SetButtonName},
      Call{P::Boss1, &ClanPageBase::SetCount}),
    R(E::Boss1DropLogItem, false, Call{P::Boss1, &ClanPageBase::ShowDropLogItem}),
    R(E::UpDateBossCardData, false, Call{P::Boss2, &ClanPageBase::UpDateBossCardData}),
    R(E::UpdateBossShopCount, false, Call{P::BossShop, &ClanPageBase::UpdateBossShopCount}),
    R(E::GuildShopPointLog, false, Call{P::BossShop, &ClanPageBase::SetLogData}),
    R(E::UpdateYaBiaoData, false, Call{P::Transport, &ClanPageBase::UpdataYaBiaoData}),
    R(E::UpdateZhuFuData, false, Call{P::Transport, &ClanPageBase::UpdateZhuFuData}),
    R(E::UpdateBenisonRankData, false, Call{P::Transport, &ClanPageBase::UpdateBenisonRankData}),
    R(E::UpdateOwnBiaoCheData, false, Call{P::Transport, &ClanPageBase::UpdateOwnBiaoCheData}),
    R(E::UpDateGoddessState, false, Call{P::Goddess, &ClanPageBase::UpDateGoddessState}),
    R(E::handleClanHelpLogList, false, Call{P::Aid, nullptr}, Extra::HelpLog),
    R(E::handleClanDonationInfo, true, Call{P::Donation, &ClanPageBase::HandleDonationInfo}),
};

// The first match wins, so a second entry for the same id would never be reached; an event that
// needs two calls has both in one route. An unlisted id gives null.
const Route* FindRoute(uint16_t id) {
    for (const Route& r : kRoutes)
        if (uint16_t(r.id) == id) return &r;
    return nullptr;
}

// The holder of the event's payload, or null (logged) when it was posted with another kind.
template <class H>
const H* Payload(CorvEventFrame::MsgBase& msg) {
    // The holder's type must match exactly: an event expected to carry a bool but posted with an
    // int gives null here, is logged and then dropped.
    const H* h = dynamic_cast<const H*>(&msg);
    if (!h) engine::LogErrorF("Pad_Clan: event {} carries the wrong parameter holder; ignored", int(msg.msgId));
    return h;
}

// A borrowed pointer that can be null, so it is fetched anew and tested at each use.
ClanData* Clan() { return GameDataManager::clanData.get(); }

void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

ClanPageBase* Get(const engine::Ref<ClanPageBase>& page) { return page ? page.get() : nullptr; }

// One entry for the whole program, set in OnEnable and cleared in OnDisable.
engine::Ref<Pad_Clan>& ShownPanel() {
    static engine::Ref<Pad_Clan> shown;
    return shown;
}

}  // namespace

Pad_Clan* Pad_Clan::Shown() {
    CORV_HOTFIX_HOOK(Pad_Clan*, "__Pad_Clan__Shown_Object__Delegate", nullptr);
    engine::Ref<Pad_Clan>& shown = ShownPanel();
    return shown ? shown.get() : nullptr;
}

// Follows the links afresh on each call, and any missing link gives null. Log and ApplyList are
// child pages of the home tab, while the welfare and activity pages are fields of their tabs.
ClanPageBase* Pad_Clan::Page(ClanPage p) const {
    CORV_HOTFIX_HOOK(ClanPageBase*, "__Pad_Clan__Page_ClanPage_ClanPageBase__Delegate", this, p);
    const Tog_Welfare* welfare = TogWelfare ? TogWelfare.get() : nullptr;
    const Tog_Active* active = TogActive ? TogActive.get() : nullptr;
    switch (p) {
        case P::Create: return Get(clan_create);
        case P::Home: return Get(TogHome);
        case P::Log:
            return TogHome ? TogHome->ChildPage(ClanChildPage::Log) : nullptr;
        case P::ApplyList:
            return TogHome ? TogHome->ChildPage(ClanChildPage::ApplyList) : nullptr;
        case P::Skill: return Get(TogSkill);
        case P::Welfare: return welfare ? Get(welfare->clan_welfare) : nullptr;
        case P::Donation: return welfare ? Get(welfare->clan_donation) : nullptr;
        case P::Aid: return welfare ? Get(welfare->clan_aid) : nullptr;
        case P::Shop: return welfare ? Get(welfare->clan_shop) : nullptr;
        case P::SingBoss: return active ? Get(active->clan_singBoss) : nullptr;
        case P::Boss1: return active ? Get(active->clan_boss1) : nullptr;
        case P::Boss2: return active ? Get(active->clan_boss2) : nullptr;
        case P::BossShop: return active ? Get(active->clan_bossShop) : nullptr;
        case P::Transport: return active ? Get(active->clan_transport) : nullptr;
        // Two steps down: the activity tab's transport page is found first and then asked for its
        // shop.
        case P::JieBiaoShop: {
            ClanPageBase* escort = active ? Get(active->clan_transport) : nullptr;
            return escort ? escort->ChildPage(ClanChildPage::JieBiaoShop) : nullptr;
        }
        case P::Activity: return active ? Get(active->clan_activity) : nullptr;
        case P::Goddess: return active ? Get(active->clan_goddess) : nullptr;
    }
    // The switch has no default label, so a compiler's warnings can point out a ClanPage value
    // added without a case.
    return nullptr;
}

// Lets each event through; a false result would make ProcessEvent drop the event before any route
// is looked up.
bool Pad_Clan::OnBeforeProcessEvent(CorvEventFrame::MsgBase& msg) {
    CORV_HOTFIX_HOOK(bool, "__Pad_Clan__OnBeforeProcessEvent_MsgBase_Boolean__Delegate", this, &msg);
    return true;
}

// The order is red dots, extra step, page calls, head plate. For handleClanInfo the dots are
// recomputed, the create and guild views are switched, the home page gets HandleClanInfo and then
// the donation page gets HandleUpgradeClan.
void Pad_Clan::ProcessEvent(CorvEventFrame::MsgBase& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_Clan__ProcessEvent_MsgBase_Void__Delegate", this, &msg);
    if (!OnBeforeProcessEvent(msg)) return;
    const Route* route = FindRoute(msg.msgId);
    if (!route) return;
    if (route->red) CheckThisRed();
    switch (route->extra) {
        // Leaves by break, so the route's page calls still follow.
        case Extra::HasClan: UpdateHasClanPanle(); break;
        case Extra::ShowChild:
            // The three numbers are the tab, the child view and the toggle within that child.
            if (auto* m = Payload<MsgThreeParam<int32_t, int32_t, int32_t>>(msg))
                OpenChildView(m->Data(), m->DataTwo(), m->DataThree());
            return;
        case Extra::ShopLog:
            if (auto* m = Payload<MsgOneParam<bool>>(msg))
                if (ClanPageBase* page = Page(route->calls[0].page)) page->HandleClanShopLog(m->Data());
            // The return is needed: this route has a count of 1 but a null op, which the loop
            // below would otherwise call. The same holds for the two payload cases that follow.
            return;
        case Extra::ShareState:
            if (auto* m = Payload<MsgOneParam<ClanPageBase::TaskPtr>>(msg))
                if (ClanPageBase* page = Page(route->calls[0].page)) page->UpdataShareState(m->Data());
            return;
        case Extra::HelpLog:
            if (auto* m = Payload<MsgOneParam<ClanPageBase::HelpLog>>(msg))
                if (ClanPageBase* page = Page(route->calls[0].page)) page->HandleLogList(m->Data());
            return;
        default: break;
    }
    for (int i = 0; i < route->count; ++i) {
        const Call& c = route->calls[size_t(i)];
        // A missing page is passed over without ending the loop, so the route's other call still
        // runs.
        if (ClanPageBase* page = Page(c.page)) (page->*c.op)();
    }
    // Comes last, so the head plate is refreshed after the transport page has handled the new
    // state.
    if (route->extra == Extra::MainHead) RefreshMainPlayerHead();
}

void Pad_Clan::RefreshMainPlayerHead() {
    CORV_HOTFIX_HOOK(void, "__Pad_Clan__RefreshMainPlayerHead_Void__Delegate", this);
    HeadsDisplay* heads = HeadsDisplay::Instance();
    PlayController* me = PlayController::Instance();
    if (!heads || !me) return;
    heads->UpdateHeadDisplay(me, "", "", 0, nullptr);
    heads->UpdateSchool(me);
}

void Pad_Clan::OnDisable() {
    CORV_HOTFIX_HOOK(void, "__Pad_Clan__OnDisable_Void__Delegate", this);
    // The entry is cleared only if it still names this panel; if another one was enabled in the
    // meantime, that one stays registered.
    if (Shown() == this) ShownPanel() = {};
    PadBase::OnDisable();
}

void Pad_Clan::Awake() {
    CORV_HOTFIX_HOOK(void, "__Pad_Clan__Awake_Void__Delegate", this);
    PadBase::Awake();
    needCallBackUrl = "openui_clan";
}

void Pad_Clan::Start() {
    CORV_HOTFIX_HOOK(void, "__Pad_Clan__Start_Void__Delegate", this);
    PadBase::Start();
    // The text key is built from the label's position: label 0 gets "togglename0", label 1
    // "togglename1". The order of TogLabDes therefore decides which text goes where.
    for (size_t i = 0; i < TogLabDes.size(); ++i)
        if (TogLabDes[i]) TogLabDes[i]->SetText(common::GameTexts::Language("guildUI", "togglename" + std::to_string(i)));
}

void Pad_Clan::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Pad_Clan__OnEnable_Void__Delegate", this);
    PadBase::OnEnable();
    RegistMsgId<PadClanEvents>();
    // From here on Shown returns this panel; one enabled later takes its place.
    ShownPanel() = gameObject()->GetComponent<Pad_Clan>();
}

void Pad_Clan::ShowPad(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__Pad_Clan__ShowPad_Boolean_Void__Delegate", this, isShow);
    PadBase::ShowPad(isShow);
    // Hiding ends with the base class. Only a showing goes on to choose a tab and to switch
    // between the create and guild views.
    if (!isShow) return;
    ShowOpenTabPage();
    UpdateHasClanPanle();
}

// The tabs are switched on by their toggles only once the tab row first starts, after the pages
// have come into view: a closed tab's page would ask for its data on the way.
void Pad_Clan::ShowOpenTabPage() {
    CORV_HOTFIX_HOOK(void, "__Pad_Clan__ShowOpenTabPage_Void__Delegate", this);
    const auto open = [this](size_t i) {
        // An index past the end, an empty entry and a hidden toggle all count as a closed tab.
        const UIToggle* t = i < Toggles.size() ? Toggles[i].get() : nullptr;
        return t && t->gameObject()->activeSelf();
    };
    // The present tab is kept if it is open. If tab 2 is current but hidden and tab 0 is open, the
    // loop below moves to 0; if none is open, the index stays as it was.
    if (CurrentToggleIndex >= 0 && open(size_t(CurrentToggleIndex))) return;
    for (size_t i = 0; i < Toggles.size(); ++i)
        if (open(i)) {
            // SetChildPanel takes no argument, so the index is stored before it is called.
            CurrentToggleIndex = int(i);
            SetChildPanel();
            return;
        }
}

void Pad_Clan::UpdateHasClanPanle() {
    CORV_HOTFIX_HOOK(void, "__Pad_Clan__UpdateHasClanPanle_Void__Delegate", this);
    const ClanData* clan = Clan();
    // Missing guild data counts as having no guild, so the create view shows; the two views are
    // never switched on together.
    const bool has = clan && clan->hasClan();
    Show(CreateClanObj, !has);
    Show(ClanObj, has);
}

void Pad_Clan::CheckThisRed() {
    CORV_HOTFIX_HOOK(void, "__Pad_Clan__CheckThisRed_Void__Delegate", this);
    ClanData* clan = Clan();
    if (!clan) return;
    // The flags are recomputed before they are read. What follows only copies them to the dots.
    clan->CheckAllRed();
    const ClanRed& red = clan->Red;
    Show(UpgradeRed, red.UpgradeRed);
    Show(ApplyListRed, red.ApplyListRed);
    // A tab's dot is the OR of what lies inside it: an open application alone lights ApplyListRed
    // and HomeRed but leaves UpgradeRed off.
    Show(HomeRed, red.UpgradeRed || red.ApplyListRed);
    Show(WelfareRed, red.DonationRed || red.WellfareRed || red.ShopRed);
    Show(ActiveRed, red.TaskRed || red.YuanGuBossRed);
    Show(SkillRed, red.SkillRed);
    // The two tabs with several pages update their own inner dots, after the flags they stand for
    // have been recomputed.
    if (TogWelfare) TogWelfare->UpdateRedPot();
    if (TogActive) TogActive->UpdateRedPot();
}

void Pad_Clan::OnClickChangeToggle() {
    CORV_HOTFIX_HOOK(void, "__Pad_Clan__OnClickChangeToggle_Void__Delegate", this);
    UIToggle* tog = UIToggle::current;
    // A toggle also reports being switched off, so changing tabs can call this twice; only the one
    // now on passes. The group test keeps out toggles that are not part of the tab row.
    if (!tog || !tog->value() || tog->group != kTabGroup) return;
    // The position in this list is the tab index: home 0, welfare 1, active 2, skill 3.
    // OpenChildLater relies on 1 and 2, so the order must not change on its own. A name not listed
    // leaves the index as it was.
    static constexpr std::array<std::string_view, 4> kTabNames = {"ToggleHome", "ToggleWelfare", "ToggleActive",
                                                                  "ToggleSkill"};
    const std::string& name = tog->gameObject()->name();
    for (size_t i = 0; i < kTabNames.size(); ++i)
        if (name == kTabNames[i]) CurrentToggleIndex = int(i);
    SetChildPanel();
    ExtensionMethods::SetActiveRightToggleTextColor(Toggles);
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayUIJMTY1();
}

void Pad_Clan::OnClickClose() {
    CORV_HOTFIX_HOOK(void, "__Pad_Clan__OnClickClose_Void__Delegate", this);
    ShowPad(false);
}

// The tab changes at once, but the child view is opened only after kChildDelayMs, through
// OpenChildLater.
void Pad_Clan::OpenChildView(int togIndex, int childIndex, int childTog) {
    CORV_HOTFIX_HOOK(void, "__Pad_Clan__OpenChildView_Int32_Int32_Int32_Void__Delegate", this, togIndex, childIndex,
                     childTog);
    SetCurrentToggle(togIndex);
    Show(ClanCommoBgObj, true);
    // The tab and entry of this call, even when the player changes tab meanwhile.
    engine::Ref<Pad_Clan> self(this);
    // A timer of its own per call: a second call does not cancel the first.
    TimerManager::Main().doOnce(kChildDelayMs, [self, togIndex, childIndex, childTog] {
        // The panel may be gone by the time the delay ends, so the Ref is tested before the call.
        if (self) self->OpenChildLater(togIndex, childIndex, childTog);
    });
}

// Only tabs 1 (welfare) and 2 (active) have child views to open here: (1, 3, 0) calls
// AdjustShow(3, 0) on the welfare tab and leaves the active tab alone.
void Pad_Clan::OpenChildLater(int togIndex, int childIndex, int childTog) {
    CORV_HOTFIX_HOOK(void, "__Pad_Clan__OpenChildLater_Int32_Int32_Int32_Void__Delegate", this, togIndex, childIndex,
                     childTog);
    if (togIndex == 1) {
        if (TogWelfare) TogWelfare->AdjustShow(childIndex, childTog);
    } else if (togIndex == 2) {
        if (TogActive) TogActive->AdjustShow(childIndex, childTog);
    } else {
        // Any other tab index, such as home or skill, closes the child views of both tabs, and
        // childIndex and childTog are not used.
        if (TogWelfare) TogWelfare->CloseAllChild();
        if (TogActive) TogActive->CloseAllChild();
    }
}
