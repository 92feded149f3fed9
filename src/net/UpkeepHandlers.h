#pragma once
// Handlers of the connection-upkeep messages: server error notice, heartbeat reply and the
// reply to a reconnection.
#include <functional>
#include <string>

#include "net/IMessageHandler.h"
#include "protocol/proto/login.pb.h"

namespace NetSocket::Handler {

class SExceptionMsgHandler : public MessageHandlerOf<Com::Message::S_EXCEPTION_MSG> {
public:
    void action() override;
    // Codes the client never shows.
    static bool UnShowMsg(const Com::Message::S_EXCEPTION_MSG& msg);
    // The error-code text table (the language tables' error codes); empty text when unknown.
    static std::function<std::string(int code)> ErrorCodeText;
};

class SHeartBeatCheckHandler : public MessageHandlerOf<Com::Message::S_HEARTBEAT_CHECK> {
public:
    void action() override;
};

class SReConnectionHandler : public MessageHandlerOf<Com::Message::S_USER_RECONNECTION> {
public:
    void action() override;
    // Hides the reconnect tip and resends the requests kept while the link was down.
    void Connected();
    // True when the comma-separated id list holds id.
    static bool CheckID(const std::string& idList, int id);
};

}  // namespace NetSocket::Handler
