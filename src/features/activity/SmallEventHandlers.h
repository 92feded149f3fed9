#pragma once
// Handlers of the drifting bottle and hope tree replies and pushes. Each parses its message;
// the feature's data object applies it (until then the action is the patch slot alone).
#include <functional>
#include <span>

#include "net/IMessageHandler.h"
#include "net/MessageHandler.h"
#include "protocol/proto/small_event.pb.h"

namespace NetSocket::Handler {

// The drifting bottle's data object takes an opening result (set by the bottle's home).
struct FloaterLinks {
    static inline std::function<void(const Com::Message::S_OPEN_FLOATER&)> synOpenFloater;
};

class SGetFloaterHandler : public MessageHandlerOf<Com::Message::S_GET_FLOATER> { public: void action() override; };
class SOpenFloaterHandler : public MessageHandlerOf<Com::Message::S_OPEN_FLOATER> { public: void action() override; };
class SShangHuaHandler : public MessageHandlerOf<Com::Message::S_SHANGHUA> { public: void action() override; };
class SJiaoHuaHandler : public MessageHandlerOf<Com::Message::S_JIAOHUA> { public: void action() override; };
class SGetWaterHandler : public MessageHandlerOf<Com::Message::S_QUSHUI> { public: void action() override; };  // registered for no id

// The registry entries of this family, for the compiled id-to-handler table.
std::span<const HandlerEntry> SmallEventHandlerEntries();

}  // namespace NetSocket::Handler
