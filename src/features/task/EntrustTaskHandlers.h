#pragma once
// Server-message handlers of entrusted tasks and task help: each parses its message on the receive thread; the
// feature data object applies it on the main thread.
#include <span>

#include "net/MessageHandler.h"
#include "protocol/proto/entrust_task.pb.h"

namespace NetSocket::Handler {

class SCanGiveHelpItemHandler : public MessageHandlerOf<Com::Message::S_CAN_GIVE_HELP_ITEM> {
public:
    void action() override;
};

class SGiveHelpItemHandler : public MessageHandlerOf<Com::Message::S_GIVE_HELP_ITEM> {
public:
    void action() override;
};

class SGetWeituoTaskInfoHandler : public MessageHandlerOf<Com::Message::S_GET_WEITUO_TASK> {
public:
    void action() override;
};

class SRemoveTaskInfoHandler : public MessageHandlerOf<Com::Message::S_REMOVE_TASK> {
public:
    void action() override;
};

class SChangeTaskStateHandler : public MessageHandlerOf<Com::Message::S_CHANGE_TASK_STATE> {
public:
    void action() override;
};

// The registry entries of this family (id, handler class, factory).
std::span<const HandlerEntry> EntrustTaskHandlerEntries();

}  // namespace NetSocket::Handler
