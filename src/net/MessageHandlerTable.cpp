// The compiled id-to-handler table. One line per server message that a compiled handler
// class serves; HandlerTable.txt lists every entry the game has, so each subsystem adds its
// lines here as its handlers land (the net tests report the ids still missing).
#include <span>

#include "net/MessageHandler.h"
#include "net/UpkeepHandlers.h"

namespace NetSocket {

namespace {

using namespace NetSocket::Handler;

constexpr HandlerEntry kEntries[] = {
    // id, handler class (as the game names it), factory
    {999, "SExceptionMsgHandler", &MakeHandler<SExceptionMsgHandler>},
    {1034, "SReConnectionHandler", &MakeHandler<SReConnectionHandler>},
    {4022, "SHeartBeatCheckHandler", &MakeHandler<SHeartBeatCheckHandler>},
};

}  // namespace

std::span<const HandlerEntry> BuiltInHandlerEntries() { return kEntries; }

}  // namespace NetSocket
