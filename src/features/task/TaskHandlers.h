#pragma once
// Server-message handlers of tasks: each parses its message on the receive thread; the
// feature data object applies it on the main thread.
#include <span>

#include "net/MessageHandler.h"
#include "protocol/proto/task.pb.h"

namespace NetSocket::Handler {

class SAcceptTaskHandler : public MessageHandlerOf<Com::Message::S_ACCEPT_TASK> {
public:
    void action() override;
};

class SGetPlayerTaskHandler : public MessageHandlerOf<Com::Message::S_GET_PLAYER_TASK_LIST> {
public:
    void action() override;
};

class SSubmitTaskHandler : public MessageHandlerOf<Com::Message::S_SUBMIT_TASK> {
public:
    void action() override;
};

class SSynPlayerTaskTrackHandler : public MessageHandlerOf<Com::Message::S_SYN_PLAYER_TASK_TRACK> {
public:
    void action() override;
};

class SGetDeleteTaskHandler : public MessageHandlerOf<Com::Message::S_DELETE_TASK> {
public:
    void action() override;
};

// A single task's update: parsed only; the registry holds no entry for it (a script may
// register one).
class SGetUpdatePlayerTaskHandle : public MessageHandlerOf<Com::Message::S_UPDATE_PLAYER_TASK> {
public:
    void action() override;
};

// The registry entries of this family (id, handler class, factory).
std::span<const HandlerEntry> TaskHandlerEntries();

}  // namespace NetSocket::Handler
