#pragma once
// The game server's side of the red packets for the end-to-end tests and the demo: after the
// main screen's app request (the map entered) it announces packet kind 1, instance 7, sent by
// 路人甲; it answers the grab-list request with that packet open to grab, a grab of it with 88
// of its 10 shares (3 left), and its record with the one grab; every request is recorded with
// its bytes.
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace peers {

class GameServerStandIn;

struct RedPacketSession {
    static constexpr int32_t kShowInfo = 12002, kShowInfoReply = 12003, kSend = 12004, kSendNotice = 12005;
    static constexpr int32_t kGet = 12006, kGetReply = 12007, kShowSign = 12008, kShowSignReply = 12009;
    static constexpr int32_t kGetAppTimes = 3074;
    static constexpr int32_t kPacketKind = 1, kPacketId = 7, kMoney = 88, kShares = 10, kLeft = 3;
    static constexpr int32_t kSenderId = 4242;
    static constexpr const char* kSender = "路人甲";

    struct Request {
        int32_t id = 0;
        std::vector<uint8_t> payload;
    };
    struct Record {
        std::mutex lock;
        std::vector<Request> requests;
    };

    static std::shared_ptr<Record> Install(GameServerStandIn& server);
};

}  // namespace peers
