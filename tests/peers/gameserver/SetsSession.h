#pragma once
// The game server's side of the equipment sets for the end-to-end tests and the demo, on top of
// the bag session: the demo role wears two holy-suit pieces and keeps two more in the holy-suit
// bag (location 7), and keeps holy-equipment materials in the holy-equipment bag (location 9);
// both go to the bag session's lists through BagLayout. It answers as a server that always
// succeeds would: the holy-equipment list (11606) to every 11605, an upgrade (11602), a star
// (11604) and an enchant (11608) each raising the piece by one, a holy-equipment decomposition
// with the deletion of the known pieces it names; the artifact's state (6512), put-on (6514),
// unseal, strengthen and stored gain (6516, types 1, 2 and 4) and attempt purchases (6518); the
// refine of a slot's lines (5502), its line opening (5504) and its paid refine (5506); the G
// request (6968) and the recolour (5510). Every request it sees is recorded with its bytes.
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "peers/gameserver/BagSession.h"

namespace peers {

class GameServerStandIn;

class SetsSession {
public:
    static constexpr int32_t kShengqiStrong = 11601, kShengqiStrongReply = 11602, kShengqiStar = 11603,
                             kShengqiStarReply = 11604, kShengqiGetInfo = 11605, kShengqiGetInfoReply = 11606,
                             kShengqiFuling = 11607, kShengqiFulingReply = 11608, kShengqiFenjie = 11609;
    static constexpr int32_t kInitArtifact = 6511, kInitArtifactReply = 6512, kPutArtifact = 6513,
                             kPutArtifactReply = 6514, kDoArtifact = 6515, kDoArtifactReply = 6516,
                             kBuyArtifactNum = 6517, kBuyArtifactNumReply = 6518;
    static constexpr int32_t kSuccinctPro = 5501, kSuccinctProReply = 5502, kSuccinctOpenHole = 5503,
                             kSuccinctOpenHoleReply = 5504, kSuccinctHighPro = 5505, kSuccinctHighProReply = 5506,
                             kEquipmentHuancai = 5509, kEquipmentHuancaiReply = 5510, kEquipmentG = 6967,
                             kEquipmentGReply = 6968, kGComfirm = 6969;

    // Holy-suit pieces (sub types 20001 to 20010 of the demo item rows): worn at slots 40 to 49,
    // the rest in the holy-suit bag.
    struct Worn {
        BagSession::Stack stack;
        int32_t slot;
    };
    static constexpr Worn kWornSuit[] = {{{901, 160001, 1}, 40}, {{903, 160003, 1}, 42}};
    static constexpr BagSession::Stack kSuitBag[] = {{902, 160002, 1}, {904, 160004, 1}};
    // The holy-equipment bag: the upgrade, star and enchant materials.
    static constexpr BagSession::Stack kHolyEquipBag[] = {{951, 142160, 5}, {952, 142161, 2}, {953, 142162, 3}};

    // The holy-equipment pieces the list names at start (the demo's first piece, id 1).
    struct Piece {
        int32_t id, level, star, fuling;
    };
    static constexpr Piece kPieces[] = {{1, 1, 0, 0}};

    // The refine lines of a slot open at start (the others open one by one).
    struct RefineSlot {
        int32_t pos, open;
    };
    static constexpr RefineSlot kRefineSlots[] = {{1, 2}, {2, 1}};
    // A refine's new line i: attribute 1 + (refines + i) % kRefinePros, value kRefineStep x
    // (refines + 1), colour 1 + refines % kRefineColours.
    static constexpr int32_t kRefinePros = 5, kRefineStep = 10, kRefineColours = 5;

    struct Request {
        int32_t id = 0;
        std::vector<uint8_t> payload;
    };
    struct Record {
        std::mutex lock;
        std::vector<Request> requests;
    };

    // The bag session's layout with the holy-suit pieces and the holy-equipment bag added.
    static BagSession::Layout BagLayout(BagSession::Layout base = {});
    static std::shared_ptr<Record> Install(GameServerStandIn& server);
};

}  // namespace peers
