// The game-server stand-in as a process for the demo: listens on 127.0.0.1 (--port N, 0 for
// a free one, printed on the first line), answers heartbeats with the server time and
// reconnections with an empty reply, and runs until its standard input closes.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

#include "peers/gameserver/GameServerStandIn.h"
#include "protocol/proto/login.pb.h"

int main(int argc, char** argv) {
    uint16_t port = 0;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--port") == 0) port = uint16_t(std::stoi(argv[i + 1]));
    peers::GameServerStandIn server(port);
    server.OnFrame(4021, [](peers::GameServerStandIn& s, const peers::GameServerStandIn::Frame&) {
        Com::Message::S_HEARTBEAT_CHECK reply;
        reply.set_servertime(std::chrono::duration_cast<std::chrono::milliseconds>(
                                 std::chrono::system_clock::now().time_since_epoch())
                                 .count());
        s.SendMessage(4022, reply);
    });
    server.OnFrame(1033, [](peers::GameServerStandIn& s, const peers::GameServerStandIn::Frame&) {
        s.SendMessage(1034, Com::Message::S_USER_RECONNECTION());
    });
    std::cout << server.port() << std::endl;
    std::string line;
    while (std::getline(std::cin, line)) {
    }
    return 0;
}
