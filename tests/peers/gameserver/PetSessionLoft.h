#pragma once
// The game server's side of the pet homes and the handbook for the end-to-end tests and the demo
// (the home and handbook rows of assets/config): a home upgrade raises the home one level up to
// the top home, placing and taking off a pet answer with the echo and the bag part sync that
// moves the pet item between the bag (117) and the homes (118), and a handbook request activates
// or raises a link (the request names the learned row) and answers with the role's whole handbook.
#include <cstdint>
#include <functional>
#include <vector>

#include "peers/gameserver/GameServerStandIn.h"

namespace peers {

class PetSessionLoft {
public:
    static constexpr int32_t kPetHome = 11464, kPetHomeReply = 11465, kPutOnHome = 11466, kPutOnHomeReply = 11467,
                             kHandBook = 11469, kHandBookReply = 11470, kSynBackPackPart = 6021;
    static constexpr int32_t kBagToHome = 117, kHomeToBag = 118;
    // The homes of the demo rows: 1 to kTopHome (a role without a home is at home 1).
    static constexpr int32_t kTopHome = 3;
    // The bag cell a pet taken off comes back to.
    static constexpr int32_t kReturnCell = 59;
    // A link row of the demo: its id, its link (base id) and level; the next level is the row
    // of the same link one level up.
    struct Link {
        int32_t id, baseId, level;
    };
    static constexpr Link kLinks[] = {{101, 11, 1}, {102, 11, 2}};

    // Every request is recorded by note (the pet session's record); homeBags are the bag ids of
    // the pets the init answer places in the homes.
    using Note = std::function<void(const GameServerStandIn::Frame&)>;
    static void Install(GameServerStandIn& server, Note note, std::vector<int32_t> homeBags);
};

}  // namespace peers
