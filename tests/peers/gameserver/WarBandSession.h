#pragma once
// The game server's side of the war bands for the end-to-end tests and the demo: the player has
// no band until it creates one; the band list holds three bands (503 full); an application is
// answered as pending and listed as applied from then on; the leader's application list, its
// answers, the auto-agree switch, the clear, the rename and the invitations are answered; an
// application to the player's band and an invitation into another are pushed on cue. Every war
// band request is recorded with its bytes.
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace peers {

class GameServerStandIn;

struct WarBandSession {
    static constexpr int32_t kCreate = 6410, kJoin = 6412, kAllList = 6414, kAppList = 6416, kDealApp = 6418,
                             kGetWarBand = 6426, kAutoAgree = 6428, kClear = 6430, kUpdateInfo = 6432, kInvite = 6434,
                             kSomeBodyInvite = 6437, kSomeBodyApply = 6438;
    static constexpr int32_t kBands[3] = {501, 502, 503};  // 503 holds three members
    static constexpr int32_t kOwnBand = 600, kApplicant = 3001, kInviter = 3101;

    struct Request {
        int32_t id = 0;
        std::vector<uint8_t> payload;
    };
    struct Record {
        std::mutex lock;
        std::vector<Request> requests;
    };

    static std::shared_ptr<Record> Install(GameServerStandIn& server);
    // A player applies to the player's band (for the leader's dialog and red dot).
    static void PushApplication(GameServerStandIn& server);
    // A leader invites the player into band 502.
    static void PushInvitation(GameServerStandIn& server);
};

}  // namespace peers
