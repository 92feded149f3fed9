#pragma once
// The game server's side of the red packets for the end-to-end tests and the demo: after the
// main screen's app request (the map entered) it announces packet kind 1, instance 7, sent by
// 路人甲; it answers the grab-list request with that packet open to grab, a grab of it with 88
// of its 10 shares (3 left), and its record with the one grab; every request is recorded with
// its bytes. It also answers the word shakes and hand-ins, the divination claim, and the secret
// treasure's act and claims.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "peers/gameserver/GameServerStandIn.h"

namespace peers {


struct RedPacketSession {
    static constexpr int32_t kShowInfo = 12002, kShowInfoReply = 12003, kSend = 12004, kSendNotice = 12005;
    static constexpr int32_t kGet = 12006, kGetReply = 12007, kShowSign = 12008, kShowSignReply = 12009;
    static constexpr int32_t kGetAppTimes = 3074;
    static constexpr int32_t kPacketKind = 1, kPacketId = 7, kMoney = 88, kShares = 10, kLeft = 3;
    static constexpr int32_t kSenderId = 4242;
    static constexpr const char* kSender = "路人甲";
    // The word collection, the divination claim and the secret treasure it answers too.
    static constexpr int32_t kYaoWord = 5266, kYaoWordReply = 5267, kCollectWord = 5268, kCollectWordReply = 5269;
    static constexpr int32_t kDivineAwd = 11492, kDivineAwdReply = 11493;
    static constexpr int32_t kTreasure = 11494, kTreasureReply = 11495, kTreasureAwd = 11496, kTreasureAwdReply = 11497;
    // Shakes of the day, the word item each gives, the team's count of it after a hand-in.
    static constexpr int32_t kShakes = 2, kShakenItem = 3301, kTeamWordCount = 1;
    // The secret treasure act (type 1, index 1, ending kActDays after the session's clock when the
    // act is asked for) of the demo table's seven treasures: the first finished and not claimed,
    // the others under way.
    static constexpr int32_t kActId = 101, kActType = 1, kActStart = 0, kActDays = 3;

    struct Request {
        int32_t id = 0;
        std::vector<uint8_t> payload;
    };
    struct Record {
        std::mutex lock;
        std::vector<Request> requests;
    };

    // nowMs: the server's clock (the stand-in's own when none is given).
    static std::shared_ptr<Record> Install(GameServerStandIn& server, std::function<int64_t()> nowMs = {});

private:
    static void InstallWordsAndTreasure(GameServerStandIn& server, std::function<void(const GameServerStandIn::Frame&)> note,
                                        std::function<int64_t()> nowMs);
};

}  // namespace peers
