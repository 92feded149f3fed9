#pragma once
// Server-message handlers of achievements and battle analysis: each parses its message on the receive thread; the
// feature data object applies it on the main thread.
#include <span>

#include "net/MessageHandler.h"
#include "protocol/proto/achievement.pb.h"

namespace NetSocket::Handler {

class SGetAchievementDataHandler : public MessageHandlerOf<Com::Message::S_GET_ACHIEVEMENT_DATA> {
public:
    void action() override;
};

class SGetAchievementRewardHandler : public MessageHandlerOf<Com::Message::S_RECEIVE_ACHIEVEMENT_REWARD> {
public:
    void action() override;
};

// The registry entries of this family (id, handler class, factory).
std::span<const HandlerEntry> AchievementHandlerEntries();

}  // namespace NetSocket::Handler
