#pragma once
// Handlers of the welfare hall replies and pushes. Each parses its message;
// the feature's data object applies it (until then the action is the patch slot alone).
#include <functional>
#include <span>

#include "net/IMessageHandler.h"
#include "net/MessageHandler.h"
#include "protocol/proto/welfare_hall.pb.h"

// The offline bed report goes to the player's data above (set at start-up; the feature layer's
// own tests link without it, the handler then does nothing).
struct WelfareHallLinks {
    inline static std::function<void(const Com::Message::S_OFFLINE_BED&)> offlineBed;
};

namespace NetSocket::Handler {

class S_OFFLINE_INFO : public MessageHandlerOf<Com::Message::S_OFFLINE_INFO> { public: void action() override; };
class SGetOfflineBedHandler : public MessageHandlerOf<Com::Message::S_OFFLINE_BED> { public: void action() override; };
class SWelfareHallSignInfoHandler : public MessageHandlerOf<Com::Message::S_WELFARE_HALL_SIGN_INFO> { public: void action() override; };
class SWelfareHallSignHandler : public MessageHandlerOf<Com::Message::S_WELFARE_HALL_SIGN> { public: void action() override; };
class SWelfareHallSignReplenishHandler : public MessageHandlerOf<Com::Message::S_WELFARE_HALL_SIGN_REPLENISH> { public: void action() override; };
class SWelfareHallSignReceiveHandler : public MessageHandlerOf<Com::Message::S_WELFARE_HALL_SIGN_RECEIVE> { public: void action() override; };
class SGetResourceHandler : public MessageHandlerOf<Com::Message::S_WELFARE_HALL_RESOURCE_GETBACK> { public: void action() override; };
class SGetAllResourceOneKeyHandler : public MessageHandlerOf<Com::Message::S_WELFARE_HALL_RESOURCE_ONEKEY> { public: void action() override; };
class SGetHallResourceInfoHandler : public MessageHandlerOf<Com::Message::S_WELFARE_HALL_RESOURCE_INFO> { public: void action() override; };
class SWelfareHallOfflineGetBackHandler : public MessageHandlerOf<Com::Message::S_WELFARE_HALL_OFFLINE_GETBACK> { public: void action() override; };

// The registry entries of this family, for the compiled id-to-handler table.
std::span<const HandlerEntry> WelfareHallHandlerEntries();

}  // namespace NetSocket::Handler
