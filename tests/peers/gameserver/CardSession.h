#pragma once
// The game server's side of the card collection for the end-to-end tests and the demo (the card
// rows of assets/config): after map entry the collection properties 32 to 35 and 55 to 57 (the
// collection at level 2 with ability points left, card 102 active at level 1, cards 101 and 201
// not yet active, some card experience and no target claimed), answers to the card upgrade
// (13100: activation or one level up), to the target claim (13102) and to the card abilities'
// upgrades and reset (C_BD_SKILL_UPGRADE of an ability row, C_BD_SKILL_RESET type 4, each level
// paid with the ability points), and every one of those
// requests recorded with its bytes.
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace peers {

class GameServerStandIn;

struct CardSession {
    static constexpr int32_t kReqEnterMap = 2001, kSynPropertyNew = 4004, kUpgrade = 13100, kSuit = 13102;
    static constexpr int32_t kLevel = 2, kCurExp = 20, kPoints = 2, kCardExp = 120;
    // The active card at login and its level.
    static constexpr int32_t kActiveCard = 102, kActiveLevel = 1;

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
