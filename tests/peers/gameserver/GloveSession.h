#pragma once
// The game server's side of the gauntlets for the end-to-end tests and the demo (the gauntlet
// rows of assets/config): after map entry the gauntlet properties 44 to 52 (gauntlet 1 worn at
// level 3 with two runes on its first page and talent points left, gauntlets 2 and 3 not yet
// activated), answers to the gauntlet requests 5320 to 5336 and to the gauntlet talent resets
// (C_BD_SKILL_RESET types 51 to 53) and talent upgrades (C_BD_SKILL_UPGRADE of a gauntlet
// talent row, each level paid with the gauntlet's points), and every one of those requests recorded with its bytes.
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace peers {

class GameServerStandIn;

struct GloveSession {
    static constexpr int32_t kReqEnterMap = 2001, kSynPropertyNew = 4004, kUpgrade = 5320, kForge = 5322,
                             kPutOn = 5324, kInlay = 5326, kSuitUpgrade = 5328, kOpenPage = 5330, kSuitChange = 5332,
                             kUnInlay = 5334, kSynthetize = 5336, kSkillReset = 6305, kSkillResetReply = 6306,
                             kBdUpgrade = 6303;
    static constexpr int32_t kGloves = 3, kSlots = 18;
    static constexpr int32_t kWornGlove = 1, kWornLevel = 3, kWornTalent = 2;
    // The highest gauntlet level and forge level the demo rows hold per gauntlet (index - 1).
    static constexpr int32_t kMaxLevel = 5;
    static constexpr int32_t kMaxForge[kGloves] = {6, 3, 3};
    // The runes on gauntlet 1's first page, and the rune every inlay and synthesis answers with.
    static constexpr int32_t kFirstRunes[] = {136001, 136002};
    static constexpr int32_t kAnswerRune = 136003;
    // The talent points a reset gives back.
    static constexpr int32_t kResetPoints = 3;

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
