/*
 * Passes parsed red-packet and word-collection messages on to the code that applies them. The word
 * messages go to Pad_CollectWordData, the packet info to Pad_RedPacketData, and the send, get and
 * sign messages to static calls of CServicesRedPacket. The table near the end ties message ids to
 * factories for these handlers, and one static object registers it at start-up.
 */
#include "features/activity/RedPacketHandlers.h"

#include "features/activity/CServicesRedPacket.h"
#include "features/lottery/Pad_CollectWordData.h"
#include "features/lottery/Pad_RedPacketData.h"
#include "hotfix/Hook.h"

namespace NetSocket::Handler {

// The message is dropped when it is missing or when the data object does not exist; nothing is
// kept for later.
void SYaoWordHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SYaoWordHandler__action_Void__Delegate", this);
    if (Pad_CollectWordData* words = Pad_CollectWordData::Get(); _msg && words) words->HandleYaoWord(*_msg);
}

void SCollectWordHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SCollectWordHandler__action_Void__Delegate", this);
    if (Pad_CollectWordData* words = Pad_CollectWordData::Get(); _msg && words) words->HandleCollectWord(*_msg);
}

void SSynCollectWordHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynCollectWordHandler__action_Void__Delegate", this);
    if (Pad_CollectWordData* words = Pad_CollectWordData::Get(); _msg && words) words->HandleSynCollectWord(*_msg);
}

void SGetRedPacketHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetRedPacketHandler__action_Void__Delegate", this);
    if (!_msg) return;
    if (Pad_RedPacketData* data = Pad_RedPacketData::Get()) data->InitRedPacket(*_msg);
}

void SSendRedpacketHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSendRedpacketHandler__action_Void__Delegate", this);
    if (_msg) CServicesRedPacket::ReceiveSendRedPacketDate(*_msg);
}

void SGetPacketHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetPacketHandler__action_Void__Delegate", this);
    if (_msg) CServicesRedPacket::RobRedPacketDate(*_msg);
}

void SShowSignPacketHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SShowSignPacketHandler__action_Void__Delegate", this);
    if (_msg) CServicesRedPacket::ShowSignPacketInfo(*_msg);
}

namespace {

// The id decides which class handles a message, so a new handler needs a row here as well as its
// declaration.
constexpr HandlerEntry kEntries[] = {
    {5267, "SYaoWordHandler", &MakeHandler<SYaoWordHandler>},
    {5269, "SCollectWordHandler", &MakeHandler<SCollectWordHandler>},
    {5270, "SSynCollectWordHandler", &MakeHandler<SSynCollectWordHandler>},
    {12003, "SGetRedPacketHandler", &MakeHandler<SGetRedPacketHandler>},
    {12005, "SSendRedpacketHandler", &MakeHandler<SSendRedpacketHandler>},
    {12007, "SGetPacketHandler", &MakeHandler<SGetPacketHandler>},
    {12009, "SShowSignPacketHandler", &MakeHandler<SShowSignPacketHandler>},
};

}  // namespace

// The span views a constexpr array with static storage, so it stays valid for the program's life.
std::span<const HandlerEntry> RedPacketHandlerEntries() { return kEntries; }

namespace {
// Built during static initialisation; kEntries is constexpr and therefore complete before this
// constructor runs.
const HandlerEntryList kRegistered{kEntries};
}  // namespace

}  // namespace NetSocket::Handler
