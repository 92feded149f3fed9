/*
 * Passes two world boss messages on to the game: the boss data goes to Pad_BossData, the damage
 * ranking to the UI as an event. The entry table ties each message id to the factory of its
 * handler and is handed to a HandlerEntryList during static initialisation. A handler without a
 * message does nothing.
 */
#include "features/boss/WorldBossHandlers.h"

#include "common/CorvEventFrame/PostUi.h"
#include "common/UtilityTools.h"
#include "features/boss/Pad_BossData.h"
#include "features/mainui/Pad_MainGUI.h"
#include "hotfix/Hook.h"
#include "protocol/proto/world_boss.pb.h"
#include "ui/MainGuiEvents.h"

namespace NetSocket::Handler {

namespace {
constexpr auto kOpenBossHurtRank = MainGuiEvents::OpenBossHurtRank;
constexpr auto kUpdateBangRankList = MainGuiEvents::UpdateBangRankList;  // main screen events
}  // namespace

void SReqWorldBossDataHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SReqWorldBossDataHandler__action_Void__Delegate", this);
    if (_msg) Pad_BossData::Instance().OnWorldBossDataMsgReturn(*_msg);
}

void SRefreshBossDmgRank::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SRefreshBossDmgRank__action_Void__Delegate", this);
    if (!_msg) return;
    // The first ranking of a fight brings the rank button in.
    Pad_MainGUI* gui = Pad_MainGUI::Instance();
    // A missing main screen counts as a button that is out, so the flag is set in that case too.
    // The open event is posted ahead of the ranking.
    if (!gui || UtilityTools::isMoveOutOrInActive(gui->BossHurtRankBtn)) {
        Pad_BossData::Instance().OpenBossHurtRank = true;
        PostUi(kOpenBossHurtRank, true);
    }
    // The event carries a bare pointer, which does not itself keep the message alive.
    PostUi<const Com::Message::S_REFRESH_BOSS_DMG_RANK*>(kUpdateBangRankList, _msg.get());
}

namespace {

constexpr HandlerEntry kEntries[] = {
    {3261, "SReqWorldBossDataHandler", &MakeHandler<SReqWorldBossDataHandler>},
    {3263, "SRefreshBossDmgRank", &MakeHandler<SRefreshBossDmgRank>},
};

}  // namespace

std::span<const HandlerEntry> WorldBossHandlerEntries() { return kEntries; }

namespace {
const HandlerEntryList kRegistered{kEntries};
}  // namespace

}  // namespace NetSocket::Handler
