#pragma once
// The game server's side of forging for the end-to-end tests and the demo: the slot records of
// the demo role's worn pieces (the sword 1002 in slot 1, the clothes 1005 in slot 2) answered to
// every C_GET_PLAYERPOS_INFO, and the forging requests answered as a server that always
// succeeds would: one and average level-up, strengthen (levels + 1), hole opening, inlay,
// removal, gem upgrade, extraction (new gem texts) and slot activation. The slots live on the
// server thread for the session; every forging request is recorded with its bytes.
#include <cstdint>
#include <iterator>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace peers {

class GameServerStandIn;

class ForgeSession {
public:
    static constexpr int32_t kGetPlayerPosInfo = 6959, kPlayerPosInfo = 6960, kLevelUp = 6957, kLevelUpReply = 6958,
                             kAvgLevelUp = 6961, kAvgLevelUpReply = 6962, kStrong = 5903, kStrongReply = 5904,
                             kOpenHole = 6601, kBeset = 6602, kOpenHoleReply = 6603, kBesetReply = 6604,
                             kBesetClear = 6605, kBesetClearReply = 6606, kStoneLevelUp = 6963,
                             kStoneLevelUpReply = 6964, kStoneCuiQu = 6965, kStoneCuiQuReply = 6966,
                             kActivatePos = 5507, kActivatePosReply = 5508;

    // One server slot as the session starts. Beset is the gem text: one "gem,extraction,0"
    // entry per open hole, gem 0 for an empty hole.
    struct Slot {
        int32_t pos = 0;
        int32_t level = 0;
        int32_t strongLevel = 0;
        int32_t holeNum = 0;
        const char* beset = "";
        int32_t posState = 0;
    };
    static constexpr Slot kSlots[] = {{1, 2, 2, 2, "0,0,0;0,0,0", 1}, {2, 1, 1, 1, "0,0,0", 1}};
    // A gem of the bag that an inlay may name by its bag id.
    struct Gem {
        int32_t backpackId = 0;
        int32_t itemId = 0;
    };
    // Gem upgrades answer with the next item id: gems of one kind are numbered by level.
    static constexpr int32_t kGemLevelStep = 1;

    struct Options {
        std::vector<Slot> slots{std::begin(kSlots), std::end(kSlots)};
        std::vector<Gem> gems;
    };

    struct Request {
        int32_t id = 0;
        std::vector<uint8_t> payload;
    };
    struct Record {
        std::mutex lock;
        std::vector<Request> requests;
    };

    static std::shared_ptr<Record> Install(GameServerStandIn& server);
    static std::shared_ptr<Record> Install(GameServerStandIn& server, Options options);

    // Gem-text edits the answers make, exposed for the stand-in's own tests: hole i (from 0)
    // set to gem (extraction level kept at 0), cleared, raised by kGemLevelStep, or its
    // extraction level raised by one. Holes past the text's end are added as empty ones.
    static std::string SetGem(const std::string& beset, int32_t hole, int32_t gem);
    static std::string UpGem(const std::string& beset, int32_t hole);
    static std::string UpExtraction(const std::string& beset, int32_t hole);
};

}  // namespace peers
