#include "features/instance/BattleResultHandlers.h"

#include <fmt/format.h>

#include "common/CorvEventFrame/PostUi.h"
#include "common/FrameTimerHeap.h"
#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_instance.h"
#include "config/tables/T_base_zldt.h"
#include "engine/Log.h"
#include "features/boss/Pad_BossData.h"
#include "features/instance/CopyMapConst.h"
#include "features/instance/CopyMapData.h"
#include "features/instance/InstanceHandlers.h"
#include "features/instance/Pad_CopyBattleData.h"
#include "features/pvp/PvpData.h"
#include "features/role/RoleInfo.h"
#include "features/trial/CServicesJct.h"
#include "hotfix/Hook.h"
#include "ui/GUIManager.h"
#include "ui/MainGuiEvents.h"
#include "ui/PadBase.h"
#include "ui/UIToolTipManager.h"
#include "world/entity/PlayerManager.h"

namespace NetSocket::Handler {

namespace {

namespace M = Com::Message;

// Events of the UI manager, the main screen, the end panel and the guide.
constexpr uint16_t kShowPadCopyGuide = 39052;
constexpr auto kChangeAlpha = MainGuiEvents::ChangeAlpha;
constexpr auto kChangeTransferExpInstance = MainGuiEvents::ChangeTransferExpInstance;
constexpr uint16_t kShowJctResult = 39587, kShowSimplePanel = 39588, kShowGoddessEnd = 39589, kShowBaBieEnd = 39590,
                   kShowFundBossPanel = 39591, kShowCrossBossPanel = 39593, kShowYuanGuBossEnd = 39594,
                   kShowFengYingBossEnd = 39595, kShowHeroPanel = 39596, kShowMultiplayerPvpResult = 39598,
                   kShowShenjiResult = 39601;
constexpr uint16_t kSetPVP_1V1EndCountDown = 39657, kSetPVP_3V3EndCountDown = 39659, kPlayKillEffect = 39661,
                   kEndFuyinJindi = 39667, kStartShenjiTimeCount = 39722;
constexpr int32_t kZldtShenji = 13, kZldtFuyin = 12;
constexpr int kWinDelayMs = 1500, kQuitType9Ms = 8000, kShenjiDelayMs = 30000;

using Branch = void (*)(const std::shared_ptr<M::S_BATTLE_RESULT>&);

int32_t BattleType() {
    const RoleInfo* role = PlayerManager::characterInfo;
    return role ? role->PlayerBattleType : 0;
}

void QuitMap() {
    if (InstanceLinks::quitMap) InstanceLinks::quitMap();
    else engine::LogError("battle result: no map quit request to send");
}

bool CutScene() { return InstanceLinks::isCutSceneMap && InstanceLinks::isCutSceneMap(); }

void ReviveIfDead() {
    if (InstanceLinks::mainPlayerDead && InstanceLinks::mainPlayerDead() && InstanceLinks::sendPlayerRevival)
        InstanceLinks::sendPlayerRevival(2, 0);
}

void DisableOtherPanel() { PadBase::CloseAllPanel(true); }

void CloseGuide() { PostUi(kShowPadCopyGuide, false, false, std::function<void()>()); }

// Opens the end panel, then posts the page event once the panel is there (on its first use the
// panel loads a frame later; an event posted before would find no receiver).
void OpenEndPanel(std::function<void()> thenPost) {
    if (GUIManager* ui = GUIManager::Instance()) ui->ShowPad_EndCopy(true, false, std::move(thenPost));
    else engine::LogError("battle result: no UI manager to open the end panel");
}

void PostResult(uint16_t page, const std::shared_ptr<M::S_BATTLE_RESULT>& msg) {
    PostUi<const M::S_BATTLE_RESULT*>(page, msg.get());
}

void MidTip(const std::string& text) {
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(text, PopTipMsgType::SYSMSG_TYPE_MIDMSG, TipType::TYPE_NONE, 0);
}

// The steps most branches share: close the panels and the guide, open the end panel, fade the
// main screen, post the page with the result.
void EndPageSequence(uint16_t page, const std::shared_ptr<M::S_BATTLE_RESULT>& msg) {
    DisableOtherPanel();
    CloseGuide();
    OpenEndPanel([page, msg] { PostResult(page, msg); });
    PostUi<bool>(kChangeAlpha, false);
}

const T_base_instance* InstanceRow(int32_t id) {
    const auto* table = LoadConfigManager::InstanceContainer;
    return table ? table->dict.Get(std::to_string(id)) : nullptr;
}

// A lost (or delayed won) instance: the end page at once.
void OpenInstanceEnd(uint16_t page, const std::shared_ptr<M::S_BATTLE_RESULT>& msg) {
    const CopyMapData& copy = CopyMapData::Instance();
    const bool marry = copy.InMarryInstance;
    auto post = [page, msg] { PostResult(page, msg); };
    if (copy.CurrentInstanceID > 0) {
        if (!marry) DisableOtherPanel();
        OpenEndPanel(post);
        PostUi<bool>(kChangeAlpha, false);
        if (!marry) CloseGuide();
        return;
    }
    if (!marry) CloseGuide();
    post();
}

void DoMultIns(const std::shared_ptr<M::S_BATTLE_RESULT>& msg) {
    if (!msg->has_resultmsg()) {
        if (!CutScene()) QuitMap();
        return;
    }
    CopyMapData& copy = CopyMapData::Instance();
    if (copy.CurrentInstanceID == 0) return;
    const T_base_instance* row = InstanceRow(copy.CurrentInstanceID);
    if (row) {
        if (row->TYPE == 9) {
            // One shared action for every such quit.
            static const std::function<void()> quitLater = [] {
                QuitMap();
                PostUi<bool>(kChangeAlpha, true);
            };
            Tavik::Util::FrameTimerHeap::AddTimer(kQuitType9Ms, 0, quitLater);
            return;
        }
        if (row->TYPE == CopyMapConst::ExperienceCopyMapType && row->INSTANCE_ID == CopyMapConst::TransferInstanceID())
            PostUi<bool>(kChangeTransferExpInstance, false);
    }
    if (!row || row->TYPE == CopyMapData::TEST_INSTANCE_TYPE || row->TYPE == CopyMapConst::ExperienceCopyMapType) return;
    const uint16_t page = row->TYPE == CopyMapData::FENG_YIN_ZHI_TA_TYPE ? kShowFengYingBossEnd
                          : row->TYPE == CopyMapData::BBT_INSTANCE_TYPE  ? kShowBaBieEnd
                                                                         : kShowSimplePanel;
    if (msg->resultmsg().iswin() != 1) {
        OpenInstanceEnd(page, msg);
        return;
    }
    if (copy.InMarryInstance) {
        CloseGuide();
        if (NetSocket::Handler::SBattleResultHandler::KeepMarryResult)
            NetSocket::Handler::SBattleResultHandler::KeepMarryResult(*msg);
        else
            engine::LogWarning("battle result: the couple instance's result has no keeper");
        return;
    }
    // Timers of the result flow are never cancelled: leaving before it fires still shows the page.
    Tavik::Util::FrameTimerHeap::AddTimer(kWinDelayMs, 0, [page, msg] { OpenInstanceEnd(page, msg); });
}

void DoShenjiBoss(const std::shared_ptr<M::S_BATTLE_RESULT>&) {
    Tavik::Util::FrameTimerHeap::AddTimer(kShenjiDelayMs, 0, [] {
        DisableOtherPanel();
        OpenEndPanel([] { PostUi(kShowShenjiResult); });
        PostUi<bool>(kChangeAlpha, false);
        CloseGuide();
        ReviveIfDead();
    });
    PostUi(kStartShenjiTimeCount);
}

void DoZLDT(const std::shared_ptr<M::S_BATTLE_RESULT>& msg) {
    const auto* table = LoadConfigManager::ZldtContainer;
    const T_base_zldt* row = table ? table->dict.Get(std::to_string(Pad_BossData::Instance().CurrentZldtId())) : nullptr;
    if (!row) return;
    if (row->TYPE == kZldtShenji) DoShenjiBoss(msg);
    else if (row->TYPE == kZldtFuyin) PostUi<const M::S_BATTLE_RESULT*>(kEndFuyinJindi, msg.get());
}

void DoJct(const std::shared_ptr<M::S_BATTLE_RESULT>& msg) {
    DisableOtherPanel();
    OpenEndPanel([msg] { PostResult(kShowJctResult, msg); });
    CServicesJct::SendReqJctData();
}

void DoHeoTest(const std::shared_ptr<M::S_BATTLE_RESULT>& msg) {
    const bool won = msg->resultmsg().iswin() == 1;
    DisableOtherPanel();
    OpenEndPanel([msg] { PostResult(kShowHeroPanel, msg); });
    PostUi<bool>(kChangeAlpha, false);
    CloseGuide();
    if (won) {
        if (InstanceLinks::updateLastFloor && InstanceLinks::curHeroId)
            InstanceLinks::updateLastFloor(InstanceLinks::curHeroId());
        else
            engine::LogDebug("battle result: no hero-trial data to raise the last floor");
    }
    ReviveIfDead();
}

void Pvp1v1(const std::shared_ptr<M::S_BATTLE_RESULT>& msg) {
    const M::BattleResultMsg& r = msg->resultmsg();
    DisableOtherPanel();
    PostUi<const M::BattleResultMsg*>(kSetPVP_1V1EndCountDown, &r);
    if (r.iswin() == 1) PostUi<int32_t>(kPlayKillEffect, 1);
    MidTip(common::StringFormat::Format(common::GameTexts::Language("pvp_1v1", "result"),
                                        r.pvppoint() - r.beforepvppoint(), r.pvpwinnum(), 2 * r.pvpwinnum()));
}

void Pvp3v3Of(const std::shared_ptr<M::S_BATTLE_RESULT>& msg, const char* group) {
    const M::BattleResultMsg& r = msg->resultmsg();
    DisableOtherPanel();
    PostUi<const M::BattleResultMsg*>(kSetPVP_3V3EndCountDown, &r);
    const RoleInfo* role = PlayerManager::characterInfo;
    if (!role) return;
    for (const M::WarBandResultMsg& entry : r.warbandresult()) {
        if (entry.playerid() % PvpData::CrossNum != role->playerid) continue;
        PvpData::Instance().UpdatePvpPoint(2, entry.warbandpoint(), false);
        MidTip(common::StringFormat::Format(common::GameTexts::Language(group, "result"), entry.thispoint()));
        return;
    }
}

void Pvp3v3(const std::shared_ptr<M::S_BATTLE_RESULT>& msg) { Pvp3v3Of(msg, "pvp_3v3"); }
void Pvp3v3Trans(const std::shared_ptr<M::S_BATTLE_RESULT>& msg) { Pvp3v3Of(msg, "pvp_3v3trans"); }

void DoGoddess(const std::shared_ptr<M::S_BATTLE_RESULT>& msg) {
    EndPageSequence(kShowGoddessEnd, msg);
    Pad_CopyBattleData::Instance().GoddessDmgRank({});
}
void DoFeif(const std::shared_ptr<M::S_BATTLE_RESULT>& msg) { EndPageSequence(kShowFundBossPanel, msg); }
void DoCrossBoss(const std::shared_ptr<M::S_BATTLE_RESULT>& msg) { EndPageSequence(kShowCrossBossPanel, msg); }
void DoYuaGuBoss(const std::shared_ptr<M::S_BATTLE_RESULT>& msg) { EndPageSequence(kShowYuanGuBossEnd, msg); }
void GuildFeast(const std::shared_ptr<M::S_BATTLE_RESULT>&) { QuitMap(); }
void Nothing(const std::shared_ptr<M::S_BATTLE_RESULT>&) {}

void DoDefailt(const std::shared_ptr<M::S_BATTLE_RESULT>&) {
    if (!CutScene()) QuitMap();
}

struct BranchRow {
    int32_t battleType;
    Branch branch;
};

// Battle type to branch; a type not listed takes the default (leave the map).
constexpr BranchRow kBranches[] = {
    {2, &DoMultIns},    {14, &DoMultIns},     {3, &DoZLDT},     {4, &DoJct},        {9, &Nothing},
    {24, &Nothing},     {15, &DoFeif},        {19, &DoHeoTest}, {21, &Pvp1v1},      {22, &Pvp3v3},
    {23, &Pvp3v3Trans}, {26, &DoYuaGuBoss},   {27, &DoGoddess}, {28, &GuildFeast},  {30, &DoCrossBoss},
};

}  // namespace

void SBattleResultHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SBattleResultHandler__action_Void__Delegate", this);
    DoAction();
    if (UIToolTipManager* tips = UIToolTipManager::Instance()) tips->SetToolTipsHide();
}

void SBattleResultHandler::DoAction() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SBattleResultHandler__DoAction_Void__Delegate", this);
    const int32_t type = BattleType();
    engine::LogDebug("SBattleResultHandler: type = " + std::to_string(type));
    // The delayed steps keep the message alive until they fire.
    if (!_msg) return;
    const auto msg = std::make_shared<M::S_BATTLE_RESULT>(*_msg);
    for (const BranchRow& row : kBranches)
        if (row.battleType == type) return row.branch(msg);
    DoDefailt(msg);
}

void SBattleResultHandler::DoPvp() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SBattleResultHandler__DoPvp_Void__Delegate", this);
    if (!_msg) return;
    const int32_t win = _msg->resultmsg().iswin(), gold = _msg->resultmsg().pvppoint();
    DisableOtherPanel();
    CloseGuide();
    OpenEndPanel([win, gold] { PostUi<int32_t, int32_t>(kShowMultiplayerPvpResult, win, gold); });
    PostUi<bool>(kChangeAlpha, false);
}

void SBattleResultHandler::DoFengYingBoss() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SBattleResultHandler__DoFengYingBoss_Void__Delegate", this);
    if (_msg) EndPageSequence(kShowFengYingBossEnd, std::make_shared<M::S_BATTLE_RESULT>(*_msg));
}

namespace {

constexpr HandlerEntry kEntries[] = {
    {3008, "SBattleResultHandler", &MakeHandler<SBattleResultHandler>},
};

}  // namespace

std::span<const HandlerEntry> BattleResultHandlerEntries() { return kEntries; }

namespace {
const HandlerEntryList kRegistered{kEntries};
}  // namespace

}  // namespace NetSocket::Handler
