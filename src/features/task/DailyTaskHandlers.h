#pragma once
// Server-message handlers of daily and weekly tasks: each parses its message on the receive thread; the
// feature data object applies it on the main thread.
#include <span>

#include "net/MessageHandler.h"
#include "protocol/proto/daily_task.pb.h"

namespace NetSocket::Handler {

class SGetAcceptableTaskListHandle : public MessageHandlerOf<Com::Message::S_GET_ACCEPTABLE_TASK_LIST> {
public:
    void action() override;
};

class SSubmitDailyTaskHandler : public MessageHandlerOf<Com::Message::S_SUBMIT_DAILY_TASK> {
public:
    void action() override;
};

class SRefreshTaskStarHandler : public MessageHandlerOf<Com::Message::S_REFRESH_TASK_STAR> {
public:
    void action() override;
};

class SAcceptDailyTaskHandler : public MessageHandlerOf<Com::Message::S_ACCEPT_DAILY_TASK> {
public:
    void action() override;
};

class SGetNewDailyTaskInfoHandler : public MessageHandlerOf<Com::Message::S_GET_NEW_DAILYTASK_INFO> {
public:
    void action() override;
};

class SGetDailyTaskRewardHandler : public MessageHandlerOf<Com::Message::S_GET_DAILYTASK_REWARD> {
public:
    void action() override;
};

// The registry entries of this family (id, handler class, factory).
std::span<const HandlerEntry> DailyTaskHandlerEntries();

}  // namespace NetSocket::Handler
