#pragma once
// Handlers of the fishing replies: each parses its message and hands it to the fishing data.
#include <functional>
#include <span>

#include "net/IMessageHandler.h"
#include "net/MessageHandler.h"
#include "protocol/proto/small_event.pb.h"

namespace NetSocket::Handler {

// What a fishing result reaches in the world (set by the world objects' installer): another
// player starts or stops fishing.
struct FishingLinks {
    static inline std::function<void(const Com::Message::S_DO_FISHING&)> remoteFishing;
};

class SGetFinishFishHandler : public MessageHandlerOf<Com::Message::S_DO_FISHING> { public: void action() override; };
class SGetFishEventHandler : public MessageHandlerOf<Com::Message::S_FISHING_EVENT> { public: void action() override; };
class SGetFishEventAwdHandler : public MessageHandlerOf<Com::Message::S_GET_FISH_EVENT_AWD> { public: void action() override; };

// The registry entries of this family, for the compiled id-to-handler table.
std::span<const HandlerEntry> FishHandlerEntries();

}  // namespace NetSocket::Handler
