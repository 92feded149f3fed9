#pragma once
// Plain records of the older socket layer, kept so that scripts can name them; the client
// itself never makes one.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/object/Ref.h"

class MsgProcesser;
namespace google::protobuf {
class Message;
}

namespace NetSocket {

class Connection;
class NetworkManager;

struct DoWorkObject {
    std::vector<uint8_t> obj;
    std::vector<uint8_t> structbuff;
    std::shared_ptr<const google::protobuf::Message> icr;  // the request
    uint16_t mess_type = 0;
};

}  // namespace NetSocket

struct Session {
    engine::Ref<NetSocket::NetworkManager> _netMgr;
    std::shared_ptr<NetSocket::Connection> _conn;
    std::vector<MsgProcesser*> _MsgVec;  // not owned
};
