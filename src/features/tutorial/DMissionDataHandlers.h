#pragma once
// The activity points' replies: each parses its message on the receive thread; the points data
// applies it on the main thread.
#include <span>

#include "net/IMessageHandler.h"
#include "net/MessageHandler.h"
#include "protocol/proto/daily_activity.pb.h"

namespace NetSocket::Handler {

class SActiveInfoHandler : public MessageHandlerOf<Com::Message::S_ACTIVE_INFO> {
public:
    void action() override;
};
class SActiveReceiveHandler : public MessageHandlerOf<Com::Message::S_ACTIVE_RECEIVE> {
public:
    void action() override;
};
class SActiveRewardBoxHandler : public MessageHandlerOf<Com::Message::S_ACTIVE_REWARDBOX> {
public:
    void action() override;
};

// The registry entries of the activity points' replies.
std::span<const HandlerEntry> ActivePointsHandlerEntries();

}  // namespace NetSocket::Handler
