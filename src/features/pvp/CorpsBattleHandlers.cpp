#include "features/pvp/CorpsBattleHandlers.h"

#include "features/pvp/PvpData.h"
#include "hotfix/Hook.h"

namespace NetSocket::Handler {

void SEnterCorpsBattleHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SEnterCorpsBattleHandler__action_Void__Delegate", this);
}

void STransferCorpsBattleHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_STransferCorpsBattleHandler__action_Void__Delegate", this);
    if (CorpsBattleLinks::transferCorpsBattle) CorpsBattleLinks::transferCorpsBattle(*_msg);
}

void SSynCorpsRankHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynCorpsRankHandler__action_Void__Delegate", this);
}

void SCorpsBattleInfoHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SCorpsBattleInfoHandler__action_Void__Delegate", this);
    if (_msg) PvpData::Instance().SetCorpsBattleInfo(*_msg);
}

void SRefreshCorpsRankHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SRefreshCorpsRankHandler__action_Void__Delegate", this);
}

namespace {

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
