/*
 * Receives fight-end messages and shows the matching end page inside one panel. OnEnable registers
 * a range of message ids, ProcessEvent picks a handler by id, and the handler passes the result to
 * its page together with a Ref to this panel. Pages of a known class are called directly, while
 * those held as plain behaviours are reached through the interfaces of CopyGuidePageCalls.h and
 * activated here first. OnDisable puts the pages away through CloseALL, apart from the hero page.
 * Other code asks which page is up through the static IsShownWith.
 */
#include "features/instance/guide/CopyEndPanel.h"

#include "features/instance/guide/GuideUi.h"
#include <algorithm>

#include <fmt/format.h>

#include "common/CorvEventFrame/MsgBase.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "common/CorvEventFrame/PostUi.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/arena/Gs_SimplePvp.h"
#include "features/instance/CServicesInstance.h"
#include "features/instance/CopyMapData.h"
#include "features/instance/guide/CopyGuidePageCalls.h"
#include "features/instance/guide/GS_CopyEnd_CorpsBattle.h"
#include "features/instance/guide/GS_CopyEnd_Hero.h"
#include "features/instance/guide/GS_CopyEnd_MultiplayerPvp.h"
#include "features/instance/guide/GS_CopyEnd_Simple.h"
#include "features/instance/guide/GS_CopyEnd_SimpleMxd.h"
#include "features/instance/guide/GS_Success.h"
#include "features/pvp/panel/GS_PVP1V1_End.h"
#include "features/pvp/panel/GS_PVP3V3_End.h"
#include "hotfix/Hook.h"
#include "protocol/proto/arena.pb.h"
#include "protocol/proto/battle_result.pb.h"
#include "protocol/proto/hero_trial.pb.h"
#include "protocol/proto/instance.pb.h"
#include "ui/GUIManager.h"
#include "ui/PadHost.h"
#include "world/scene/CServicesMap.h"

using engine::Field;
using namespace guideui;
using engine::Method;
using engine::Ref;
namespace M = Com::Message;

// The strings are the names under which the template binds the pages and the exit button's
// handler. A page that is not bound stays an empty Ref, which is why the code below tests a page
// before using it.
CORV_TYPE(CopyEndPanel, PadBase, Field("simplePanel", &CopyEndPanel::simplePanel),
          Field("simpleMxdPanel", &CopyEndPanel::simpleMxdPanel), Field("TowerEndPanel", &CopyEndPanel::TowerEndPanel),
          Field("SuccessPanel", &CopyEndPanel::SuccessPanel), Field("SimplePvpPanel", &CopyEndPanel::SimplePvpPanel),
          Field("MultiplayerPvpEndPanel", &CopyEndPanel::MultiplayerPvpEndPanel),
          Field("HeroPanel", &CopyEndPanel::HeroPanel), Field("CorpsBattle", &CopyEndPanel::CorpsBattle),
          Field("FundBoss", &CopyEndPanel::FundBoss), Field("CrossBoss", &CopyEndPanel::CrossBoss),
          Field("YuanGuBoss", &CopyEndPanel::YuanGuBoss), Field("FengYingBoss", &CopyEndPanel::FengYingBoss),
          Field("GoddessEnd", &CopyEndPanel::GoddessEnd), Field("FuyinJindiEnd", &CopyEndPanel::FuyinJindiEnd),
          Field("BaBieEnd", &CopyEndPanel::BaBieEnd), Field("PVP_1V1End", &CopyEndPanel::PVP_1V1End),
          Field("PVP_3V3End", &CopyEndPanel::PVP_3V3End), Field("ShenjiCopyEnd", &CopyEndPanel::ShenjiCopyEnd),
          Method("OnClickExit", &CopyEndPanel::OnClickExit));

namespace {

// Accepts an unset page, and leaves one that is already inactive alone so that SetActive is called
// only for a real change. Activate mirrors it.
template <class T>
void Deactivate(const Ref<T>& page) {
    if (page && page->gameObject()->activeSelf()) page->gameObject()->SetActive(false);
}
template <class T>
void Activate(const Ref<T>& page) {
    if (page && !page->gameObject()->activeSelf()) page->gameObject()->SetActive(true);
}

}  // namespace

// The cast gives null both when the manager holds no end panel and when the held pad is of another
// type, so callers have a single case to test.
CopyEndPanel* CopyEndPanel::Current() {
    CORV_HOTFIX_HOOK(CopyEndPanel*, "__CopyEndPanel__Current_CopyEndPanel__Delegate", nullptr);
    GUIManager* ui = GUIManager::Instance();
    return ui ? dynamic_cast<CopyEndPanel*>(ui->_pad_EndCopy.get()) : nullptr;
}

// The panel must be active in the whole hierarchy, but the page is tested by its own flag only. A
// page whose flag is still set inside a hidden panel therefore counts as not shown.
bool CopyEndPanel::IsShownWith(Page page) {
    CORV_HOTFIX_HOOK(bool, "__CopyEndPanel__IsShownWith_Object_Boolean__Delegate", nullptr, page);
    CopyEndPanel* p = Current();
    if (!p || !p->gameObject()->activeInHierarchy()) return false;
    auto on = [](const auto& ref) { return ref && ref->gameObject()->activeSelf(); };
    switch (page) {
        case Page::Simple: return on(p->simplePanel);
        case Page::SimpleMxd: return on(p->simpleMxdPanel);
        case Page::TowerEnd: return on(p->TowerEndPanel);
        case Page::FuyinJindiEnd: return on(p->FuyinJindiEnd);
        case Page::PVP_1V1End: return on(p->PVP_1V1End);
        case Page::PVP_3V3End: return on(p->PVP_3V3End);
    }
    // Reached only by a value outside the enumerators; each listed page returns from the switch.
    return false;
}

void CopyEndPanel::ShowPad(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__CopyEndPanel__ShowPad_Boolean_Void__Delegate", this, isShow);
    // Opening starts clean: every open panel closes first (this one too, hiding its pages).
    if (isShow) PadBase::CloseAllPanel(false);
    // This has to follow the closing above, which would otherwise take down the panel just opened.
    PadBase::ShowPad(isShow);
}

// Looks up the known message ids between 39586 and 39614 and registers that range; if the lookup
// finds none, nothing is registered here and no end page would open by message.
void CopyEndPanel::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__CopyEndPanel__OnEnable_Void__Delegate", this);
    PadBase::OnEnable();
    // Its members only: the spare ids below MaxValue reach nobody.
    if (const auto* r = CorvEventFrame::FindMsgIdRange(kInitial, kMaxValue)) RegistMsgId(*r);
}

void CopyEndPanel::OnDisable() {
    CORV_HOTFIX_HOOK(void, "__CopyEndPanel__OnDisable_Void__Delegate", this);
    PadBase::OnDisable();
    // Clears the pages' own active flags, because hiding the panel leaves them set and the old
    // page would reappear beside the new one at the next opening.
    CloseALL();
}

void CopyEndPanel::CloseALL() {
    CORV_HOTFIX_HOOK(void, "__CopyEndPanel__CloseALL_Void__Delegate", this);
    // The hero page hides itself whenever it closes the panel.
    Deactivate(simplePanel);
    Deactivate(simpleMxdPanel);
    Deactivate(TowerEndPanel);
    Deactivate(SuccessPanel);
    Deactivate(SimplePvpPanel);
    Deactivate(MultiplayerPvpEndPanel);
    Deactivate(CorpsBattle);
    // These pages share the plain Behaviour type, so they fit in one list; the others have their
    // own classes and need separate calls. A new page has to be added to this method as well, or
    // it stays active after the panel closes.
    for (const Ref<engine::Behaviour>& p : {FundBoss, CrossBoss, YuanGuBoss, FengYingBoss, GoddessEnd, FuyinJindiEnd,
                                            BaBieEnd, ShenjiCopyEnd})
        Deactivate(p);
    Deactivate(PVP_1V1End);
    Deactivate(PVP_3V3End);
}

// Gate in front of the switch in ProcessEvent: a false result would end the handling after the
// base class has seen the message. This body lets every message through.
bool CopyEndPanel::OnBeforeProcessEvent(CorvEventFrame::MsgBase& msg) {
    CORV_HOTFIX_HOOK(bool, "__CopyEndPanel__OnBeforeProcessEvent_MsgBase_Boolean__Delegate", this, &msg);
    return true;
}

void CopyEndPanel::OnClickExit() {
    CORV_HOTFIX_HOOK(void, "__CopyEndPanel__OnClickExit_Void__Delegate", this);
    // The sound player is a replaceable callable that may be unset, so it is tested before the
    // call.
    if (PadHost::PlayUISound) PadHost::PlayUISound();
    CServicesMap::SendQuitMap();
    PostUi<bool>(kChangeAlpha, true);
}

// Dispatches by message id after the base class has had its turn. A payload of an unexpected type
// comes out as null and the message is dropped, so a handler that takes a message by reference is
// never called without one.
void CopyEndPanel::ProcessEvent(CorvEventFrame::MsgBase& msg) {
    CORV_HOTFIX_HOOK(void, "__CopyEndPanel__ProcessEvent_MsgBase_Void__Delegate", this, &msg);
    PadBase::ProcessEvent(msg);
    if (!OnBeforeProcessEvent(msg)) return;
    const Ref<PadBase> self(this);
    // Extracted once for the ids that carry a battle result. Null is normal for the other ids,
    // which read their own payload in their case, so the test belongs in each case and not here.
    const M::S_BATTLE_RESULT* result = One<M::S_BATTLE_RESULT>(msg);
    switch (msg.msgId) {
        case 39587:
            if (result) ShowJctResult(*result);
            break;
        case 39588:
            if (result) ShowSimplePanel(*result);
            break;
        case 39589: if (result) ShowGoddessEnd(*result); break;
        case 39590: if (result) ShowBaBieEnd(*result); break;
        case 39591: if (result) ShowFundBossEnd(*result); break;
        case 39592: if (result) ShowFuyinJindiEnd(*result); break;
        case 39593: if (result) ShowCrossBossEnd(*result); break;
        case 39594: if (result) ShowYuanGuBossEnd(*result); break;
        case 39595: if (result) ShowFengYingBossEnd(*result); break;
        case 39596:
            if (result) ShowHeroPanel(*result);
            break;
        case 39597:
            if (auto* arena = One<M::S_PLAYER_ARENA_WIN_OR_LOSE>(msg)) ShowPvpResult(*arena);
            break;
        case 39598:
            // The two numbers travel as a pair of int32_t; the cast matches that exact template
            // instance only, so a sender using other integer types would be ignored.
            if (auto* h = dynamic_cast<const MsgTwoParam<int32_t, int32_t>*>(&msg))
                ShowMultiplayerPvpResult(h->Data(), h->DataTwo());
            break;
        case 39599:
            if (auto* r = One<M::BattleResultMsg>(msg)) ShowPvp1v1Result(*r);
            break;
        case 39600:
            // The result may be sent by value or by pointer. These are unrelated template types,
            // so each needs its own cast, and the pointer form also needs a null test before it is
            // dereferenced.
            if (auto* h = dynamic_cast<const MsgThreeParam<M::BattleResultMsg, int32_t, int32_t>*>(&msg)) {
                ShowPvp3v3Result(h->Data(), h->DataTwo(), h->DataThree());
            } else if (auto* hp = dynamic_cast<const MsgThreeParam<const M::BattleResultMsg*, int32_t, int32_t>*>(&msg)) {
                if (hp->Data()) ShowPvp3v3Result(*hp->Data(), hp->DataTwo(), hp->DataThree());
            }
            break;
        case 39601:
            // This event needs no payload, so there is nothing to test.
            ShowShenjiResult();
            break;
        case 39602:
            // A card reward goes to the hero page as it stands; this case neither opens the page
            // nor refills it. Id 39604 does the same for simplePanel.
            if (auto* card = One<M::S_GET_HERO_CARDREWARD>(msg))
                if (HeroPanel) HeroPanel->PlayFlogCardEffect(*card);
            break;
        case 39603:
            // Posted whether or not the corps page is bound, ahead of opening that page.
            PostUi(kShowPadCopyGuide, false, false, std::function<void()>());
            if (CorpsBattle) {
                CorpsBattle->Show(self);
                CorpsBattle->SynCorpsPlayerRank();
            }
            break;
        case 39604:
            if (auto* card = One<M::S_GET_INSTANCE_CARDREWARD>(msg))
                if (simplePanel) simplePanel->PlayFlogCardEffect(*card);
            break;
        default: break;
    }
}

namespace {

// An end page that fills itself from the result (through its calls, bound in the template).
void ShowResultPage(const Ref<engine::Behaviour>& page, const char* what, const M::BattleResultMsg& inner,
                    const Ref<PadBase>& panel) {
    // CallsOf returns null if the page is unset or does not implement the interface, and then
    // nothing is activated; the text in what names the page for the log. The page is activated
    // before Show, so it is already active while it fills itself.
    if (auto* p = CallsOf<CopyEndResultPageCalls>(page, what)) {
        Activate(page);
        p->Show(inner, panel);
    }
}

}  // namespace

void CopyEndPanel::ShowJctResult(const M::S_BATTLE_RESULT& msg) {
    CORV_HOTFIX_HOOK(void, "__CopyEndPanel__ShowJctResult_S_BATTLE_RESULT_Void__Delegate", this, msg);
    // Unlike the pages served by ShowResultPage, this one takes the whole S_BATTLE_RESULT and not
    // just its inner result, hence its own interface.
    if (auto* p = CallsOf<GS_Tower_EndCalls>(TowerEndPanel, "trial tower")) {
        Activate(TowerEndPanel);
        p->UpdateResult(msg, Ref<PadBase>(this));
    }
}

// The seven handlers that go through ShowResultPage differ only in page and log name. They pass
// the inner message; if the sender left it out, protobuf's accessor yields a default instance, so
// the page sees default values and not a null.
void CopyEndPanel::ShowGoddessEnd(const M::S_BATTLE_RESULT& msg) {
    CORV_HOTFIX_HOOK(void, "__CopyEndPanel__ShowGoddessEnd_S_BATTLE_RESULT_Void__Delegate", this, msg);
    ShowResultPage(GoddessEnd, "goddess", msg.resultmsg(), Ref<PadBase>(this));
}

void CopyEndPanel::ShowBaBieEnd(const M::S_BATTLE_RESULT& msg) {
    CORV_HOTFIX_HOOK(void, "__CopyEndPanel__ShowBaBieEnd_S_BATTLE_RESULT_Void__Delegate", this, msg);
    ShowResultPage(BaBieEnd, "Babel tower", msg.resultmsg(), Ref<PadBase>(this));
}

void CopyEndPanel::ShowFundBossEnd(const M::S_BATTLE_RESULT& msg) {
    CORV_HOTFIX_HOOK(void, "__CopyEndPanel__ShowFundBossEnd_S_BATTLE_RESULT_Void__Delegate", this, msg);
    ShowResultPage(FundBoss, "fund boss", msg.resultmsg(), Ref<PadBase>(this));
}

void CopyEndPanel::ShowFuyinJindiEnd(const M::S_BATTLE_RESULT& msg) {
    CORV_HOTFIX_HOOK(void, "__CopyEndPanel__ShowFuyinJindiEnd_S_BATTLE_RESULT_Void__Delegate", this, msg);
    ShowResultPage(FuyinJindiEnd, "rune forbidden land", msg.resultmsg(), Ref<PadBase>(this));
}

void CopyEndPanel::ShowCrossBossEnd(const M::S_BATTLE_RESULT& msg) {
    CORV_HOTFIX_HOOK(void, "__CopyEndPanel__ShowCrossBossEnd_S_BATTLE_RESULT_Void__Delegate", this, msg);
    ShowResultPage(CrossBoss, "cross-server boss", msg.resultmsg(), Ref<PadBase>(this));
}

void CopyEndPanel::ShowYuanGuBossEnd(const M::S_BATTLE_RESULT& msg) {
    CORV_HOTFIX_HOOK(void, "__CopyEndPanel__ShowYuanGuBossEnd_S_BATTLE_RESULT_Void__Delegate", this, msg);
    ShowResultPage(YuanGuBoss, "Yuangu boss", msg.resultmsg(), Ref<PadBase>(this));
}

void CopyEndPanel::ShowFengYingBossEnd(const M::S_BATTLE_RESULT& msg) {
    CORV_HOTFIX_HOOK(void, "__CopyEndPanel__ShowFengYingBossEnd_S_BATTLE_RESULT_Void__Delegate", this, msg);
    ShowResultPage(FengYingBoss, "sealing tower", msg.resultmsg(), Ref<PadBase>(this));
}

void CopyEndPanel::ShowSimplePanel(const M::S_BATTLE_RESULT& msg) {
    CORV_HOTFIX_HOOK(void, "__CopyEndPanel__ShowSimplePanel_S_BATTLE_RESULT_Void__Delegate", this, &msg);
    const Ref<PadBase> self(this);
    // The map kind decides the page, not which page is bound: in a team Mxd instance an unset
    // simpleMxdPanel shows nothing and does not fall back to simplePanel.
    if (CopyMapData::Instance().InTeamMxdInstance()) {
        if (simpleMxdPanel) simpleMxdPanel->Show(msg.resultmsg(), self);
    } else if (simplePanel) {
        simplePanel->Show(msg.resultmsg(), self);
    }
    // Both steps run even when no page could be shown: the stop of auto play is posted and the
    // instance data is requested again.
    PostUi(kStopAutoGame);
    CServicesInstance::SendReqInstanceData();
}

void CopyEndPanel::ShowHeroPanel(const M::S_BATTLE_RESULT& msg) {
    CORV_HOTFIX_HOOK(void, "__CopyEndPanel__ShowHeroPanel_S_BATTLE_RESULT_Void__Delegate", this, &msg);
    // The page is not activated here; its Show gets the panel and has to do the rest. CloseALL
    // leaves this page out too, so its visibility is its own affair.
    if (HeroPanel) HeroPanel->Show(msg.resultmsg(), Ref<PadBase>(this));
}

// The arena result arrives as its own message type, not inside S_BATTLE_RESULT, so it is passed on
// whole.
void CopyEndPanel::ShowPvpResult(const M::S_PLAYER_ARENA_WIN_OR_LOSE& msg) {
    CORV_HOTFIX_HOOK(void, "__CopyEndPanel__ShowPvpResult_S_PLAYER_ARENA_WIN_OR_LOSE_Void__Delegate", this, &msg);
    if (SimplePvpPanel) SimplePvpPanel->Show(msg, Ref<PadBase>(this));
}

void CopyEndPanel::ShowMultiplayerPvpResult(int32_t result, int32_t gold) {
    CORV_HOTFIX_HOOK(void, "__CopyEndPanel__ShowMultiplayerPvpResult_Int32_Int32_Void__Delegate", this, result, gold);
    if (MultiplayerPvpEndPanel) MultiplayerPvpEndPanel->Show(result, gold, Ref<PadBase>(this));
}

// Activates and shows the page without any result, since the interface's Show takes only the
// panel.
void CopyEndPanel::ShowShenjiResult() {
    CORV_HOTFIX_HOOK(void, "__CopyEndPanel__ShowShenjiResult_Void__Delegate", this);
    if (auto* p = CallsOf<GS_ShenjiBoss_EndCalls>(ShenjiCopyEnd, "Shenji boss")) {
        Activate(ShenjiCopyEnd);
        p->Show(Ref<PadBase>(this));
    }
}

void CopyEndPanel::ShowPvp1v1Result(const M::BattleResultMsg& result) {
    CORV_HOTFIX_HOOK(void, "__CopyEndPanel__ShowPvp1v1Result_BattleResultMsg_Void__Delegate", this, result);
    if (PVP_1V1End) PVP_1V1End->Show(result, Ref<PadBase>(this));
}

// type and opt are handed on unread; their meaning is settled in the page.
void CopyEndPanel::ShowPvp3v3Result(const M::BattleResultMsg& result, int32_t type, int32_t opt) {
    CORV_HOTFIX_HOOK(void, "__CopyEndPanel__ShowPvp3v3Result_BattleResultMsg_Int32_Int32_Void__Delegate", this, result,
                     type, opt);
    if (PVP_3V3End) PVP_3V3End->Show(result, type, opt, Ref<PadBase>(this));
}
