/*
 * Routes corps battle messages to three kinds of receiver. Entering posts a UI event that opens
 * the guide, the battle info goes to PvpData, and the transfer and ranking messages go through the
 * callable links in CorpsBattleLinks. The table at the end ties message ids to these handlers and
 * feeds both the registration object and the accessor.
 */
#include "features/pvp/CorpsBattleHandlers.h"

#include <functional>

#include "common/CorvEventFrame/PostUi.h"
#include "features/pvp/PvpConst.h"
#include "features/pvp/PvpData.h"
#include "hotfix/Hook.h"
#include "ui/UIToolTipManager.h"

namespace NetSocket::Handler {

namespace {
constexpr uint16_t kOnEnterCorpsBattleWaitRoom = 39716;  // the guide panel's wait room

// Once the in-instance guide is shown: its wait room, and the tip panel out of the way.
void ShowCorpsBattleWaitRoom() {
    // The wait room event is posted before the tip panel is hidden, and it goes out even when
    // there is no tip manager.
    PostUi(kOnEnterCorpsBattleWaitRoom);
    if (UIToolTipManager* tips = UIToolTipManager::Instance()) tips->ShowTipPanel(false);
}
}  // namespace

void SEnterCorpsBattleHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SEnterCorpsBattleHandler__action_Void__Delegate", this);
    // The message content is not read, so its arrival alone opens the guide. The wait room step is
    // handed over as a callback and not called here, because it must follow the guide being shown.
    // It wraps a free function and captures nothing that could expire.
    PostUi(PvpOtherUi::ShowPadCopyGuide, true, false, std::function<void()>(&ShowCorpsBattleWaitRoom));
}

void STransferCorpsBattleHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_STransferCorpsBattleHandler__action_Void__Delegate", this);
    // The link is tested along with the message, so a message that arrives while no link is set is
    // dropped and not kept for later.
    if (_msg && CorpsBattleLinks::transferCorpsBattle) CorpsBattleLinks::transferCorpsBattle(*_msg);
}

void SSynCorpsRankHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynCorpsRankHandler__action_Void__Delegate", this);
    if (_msg && CorpsBattleLinks::synCorpsRank) CorpsBattleLinks::synCorpsRank(*_msg);
}

void SCorpsBattleInfoHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SCorpsBattleInfoHandler__action_Void__Delegate", this);
    if (_msg) PvpData::Instance().SetCorpsBattleInfo(*_msg);
}

void SRefreshCorpsRankHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SRefreshCorpsRankHandler__action_Void__Delegate", this);
    if (_msg && CorpsBattleLinks::refreshCorpsRank) CorpsBattleLinks::refreshCorpsRank(*_msg);
}

namespace {

// Ids are not contiguous, so add a row with its explicit id and never derive one from its
// position.
constexpr HandlerEntry kEntries[] = {
    {3821, "SEnterCorpsBattleHandler", &MakeHandler<SEnterCorpsBattleHandler>},
    {3823, "STransferCorpsBattleHandler", &MakeHandler<STransferCorpsBattleHandler>},
    {3824, "SSynCorpsRankHandler", &MakeHandler<SSynCorpsRankHandler>},
    {3826, "SCorpsBattleInfoHandler", &MakeHandler<SCorpsBattleInfoHandler>},
    {3827, "SRefreshCorpsRankHandler", &MakeHandler<SRefreshCorpsRankHandler>},
};

}  // namespace

std::span<const HandlerEntry> CorpsBattleHandlerEntries() { return kEntries; }

namespace {
const HandlerEntryList kRegistered{kEntries};
}  // namespace

}  // namespace NetSocket::Handler
