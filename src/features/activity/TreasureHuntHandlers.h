#pragma once
// Handlers of the treasure hunt replies and pushes. Each parses its message;
// the feature's data object applies it (until then the action is the patch slot alone).
#include <span>

#include "net/IMessageHandler.h"
#include "net/MessageHandler.h"
#include "protocol/proto/treasure_hunt.pb.h"

namespace NetSocket::Handler {

class SShowTanBaoShopHandler : public MessageHandlerOf<Com::Message::S_SHOW_TANBAO_SHOP> { public: void action() override; };
class SBuyTanBaoItemHandler : public MessageHandlerOf<Com::Message::S_BUY_TANBAO_ITEM> { public: void action() override; };
class SRefreshTanBaoItemHandler : public MessageHandlerOf<Com::Message::S_REFRESH_TANBAO_ITEM> { public: void action() override; };
class SReadyTanBaoHandler : public MessageHandlerOf<Com::Message::S_READY_TANBAO> { public: void action() override; };
class SGiveUpTanBaoHandler : public MessageHandlerOf<Com::Message::S_GIVE_UP_TANBAO> { public: void action() override; };
class SStartTanBaoHandler : public MessageHandlerOf<Com::Message::S_START_TANBAO> { public: void action() override; };
class SGetTanBaoBoxHandler : public MessageHandlerOf<Com::Message::S_GET_TANBAO_BOX> { public: void action() override; };
class SMountTanBaoHandler : public MessageHandlerOf<Com::Message::S_MOUNT_TANBAO> { public: void action() override; };
class SSDTanBaoHandler : public MessageHandlerOf<Com::Message::S_SD_TANBAO> { public: void action() override; };
class SSynTanBaoShouCangHandler : public MessageHandlerOf<Com::Message::S_SYN_TANBAO_SHOUCANG> { public: void action() override; };

// The registry entries of this family, for the compiled id-to-handler table.
std::span<const HandlerEntry> TreasureHuntHandlerEntries();

}  // namespace NetSocket::Handler
