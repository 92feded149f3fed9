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

template <class T>
void Deactivate(const Ref<T>& page) {
    if (page && page->gameObject()->activeSelf()) page->gameObject()->SetActive(false);
}
template <class T>
void Activate(const Ref<T>& page) {
    if (page && !page->gameObject()->activeSelf()) page->gameObject()->SetActive(true);
}

}  // namespace

CopyEndPanel* CopyEndPanel::Current() {
    CORV_HOTFIX_HOOK(CopyEndPanel*, "__CopyEndPanel__Current_CopyEndPanel__Delegate", nullptr);
    GUIManager* ui = GUIManager::Instance();
    return ui ? dynamic_cast<CopyEndPanel*>(ui->_pad_EndCopy.get()) : nullptr;
}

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
    return false;
}

void CopyEndPanel::ShowPad(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__CopyEndPanel__ShowPad_Boolean_Void__Delegate", this, isShow);
    // Opening starts clean: every open panel closes first (this one too, hiding its pages).
    if (isShow) PadBase::CloseAllPanel(false);
    PadBase::ShowPad(isShow);
}

void CopyEndPanel::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__CopyEndPanel__OnEnable_Void__Delegate", this);
    PadBase::OnEnable();
    // Its members only: the spare ids below MaxValue reach nobody.
    if (const auto* r = CorvEventFrame::FindMsgIdRange(kInitial, kMaxValue)) RegistMsgId(*r);
}

void CopyEndPanel::OnDisable() {
    CORV_HOTFIX_HOOK(void, "__CopyEndPanel__OnDisable_Void__Delegate", this);
    PadBase::OnDisable();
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
    for (const Ref<engine::Behaviour>& p : {FundBoss, CrossBoss, YuanGuBoss, FengYingBoss, GoddessEnd, FuyinJindiEnd,
                                            BaBieEnd, ShenjiCopyEnd})
        Deactivate(p);
    Deactivate(PVP_1V1End);
    Deactivate(PVP_3V3End);
}

bool CopyEndPanel::OnBeforeProcessEvent(CorvEventFrame::MsgBase& msg) {
    CORV_HOTFIX_HOOK(bool, "__CopyEndPanel__OnBeforeProcessEvent_MsgBase_Boolean__Delegate", this, &msg);
    return true;
}

void CopyEndPanel::OnClickExit() {
    CORV_HOTFIX_HOOK(void, "__CopyEndPanel__OnClickExit_Void__Delegate", this);
    if (PadHost::PlayUISound) PadHost::PlayUISound();
    CServicesMap::SendQuitMap();
    PostUi<bool>(kChangeAlpha, true);
}

void CopyEndPanel::ProcessEvent(CorvEventFrame::MsgBase& msg) {
    CORV_HOTFIX_HOOK(void, "__CopyEndPanel__ProcessEvent_MsgBase_Void__Delegate", this, &msg);
    PadBase::ProcessEvent(msg);
    if (!OnBeforeProcessEvent(msg)) return;
    const Ref<PadBase> self(this);
    const M::S_BATTLE_RESULT* result = One<M::S_BATTLE_RESULT>(msg);
    const M::BattleResultMsg& inner = result ? result->resultmsg() : M::BattleResultMsg::default_instance();
    auto endPage = [&](const Ref<engine::Behaviour>& page, const char* what) {
        if (!result) return;
        if (auto* p = CallsOf<CopyEndResultPageCalls>(page, what)) {
            Activate(page);
            p->Show(inner, self);
        }
    };
    switch (msg.msgId) {
        case 39587:
            if (result)
                if (auto* p = CallsOf<GS_Tower_EndCalls>(TowerEndPanel, "trial tower")) {
                    Activate(TowerEndPanel);
                    p->UpdateResult(*result, self);
                }
            break;
        case 39588:
            if (!result) break;
            if (CopyMapData::Instance().InTeamMxdInstance()) {
                if (simpleMxdPanel) simpleMxdPanel->Show(inner, self);
            } else if (simplePanel) {
                simplePanel->Show(inner, self);
            }
            PostUi(kStopAutoGame);
            CServicesInstance::SendReqInstanceData();
            break;
        case 39589: endPage(GoddessEnd, "goddess"); break;
        case 39590: endPage(BaBieEnd, "Babel tower"); break;
        case 39591: endPage(FundBoss, "fund boss"); break;
        case 39592: endPage(FuyinJindiEnd, "rune forbidden land"); break;
        case 39593: endPage(CrossBoss, "cross-server boss"); break;
        case 39594: endPage(YuanGuBoss, "Yuangu boss"); break;
        case 39595: endPage(FengYingBoss, "sealing tower"); break;
        case 39596:
            if (result && HeroPanel) HeroPanel->Show(inner, self);
            break;
        case 39597:
            if (auto* arena = One<M::S_PLAYER_ARENA_WIN_OR_LOSE>(msg))
                if (SimplePvpPanel) SimplePvpPanel->Show(*arena, self);
            break;
        case 39598:
            if (auto* h = dynamic_cast<const MsgTwoParam<int32_t, int32_t>*>(&msg))
                if (MultiplayerPvpEndPanel) MultiplayerPvpEndPanel->Show(h->Data(), h->DataTwo(), self);
            break;
        case 39599:
            if (auto* r = One<M::BattleResultMsg>(msg))
                if (PVP_1V1End) PVP_1V1End->Show(*r, self);
            break;
        case 39600:
            if (auto* h = dynamic_cast<const MsgThreeParam<M::BattleResultMsg, int32_t, int32_t>*>(&msg)) {
                if (PVP_3V3End) PVP_3V3End->Show(h->Data(), h->DataTwo(), h->DataThree(), self);
            } else if (auto* hp = dynamic_cast<const MsgThreeParam<const M::BattleResultMsg*, int32_t, int32_t>*>(&msg)) {
                if (PVP_3V3End && hp->Data()) PVP_3V3End->Show(*hp->Data(), hp->DataTwo(), hp->DataThree(), self);
            }
            break;
        case 39601:
            if (auto* p = CallsOf<GS_ShenjiBoss_EndCalls>(ShenjiCopyEnd, "Shenji boss")) {
                Activate(ShenjiCopyEnd);
                p->Show(self);
            }
            break;
        case 39602:
            if (auto* card = One<M::S_GET_HERO_CARDREWARD>(msg))
                if (HeroPanel) HeroPanel->PlayFlogCardEffect(*card);
            break;
        case 39603:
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
