#pragma once
// The fashion requests of the growth session: putting on and taking off (the worn fashion of a
// type gives way to the new one), raising a star, activating and the wardrobe
// (storing, taking out, unlocking), each answered as the server would from the session's own
// list of owned fashions. The default data is the wear session's list (the full list and its
// push after the map entry stay the wear session's); the panel data is its own list, pushed
// after the map entry and on every list request: a worn cloth, an owned hair, an owned cloth
// not worn, and wardrobe slot 1 unlocked and empty. Every request is recorded.
#include <cstdint>
#include <memory>

#include "peers/gameserver/GrowthSession.h"

namespace peers {

class GameServerStandIn;

struct GrowthFashion {
    static constexpr int32_t kReqEnterMap = 2001, kGetList = 6501, kGetListReply = 6502, kUplevel = 6503,
                             kActivate = 6504, kSynFashion = 6505, kDressUndress = 6506,
                             kCupboard = 6509, kCupboardReply = 6510;

    struct Fashion {
        int32_t playerFashionId, fashionId, level, state, avoidTime;
    };
    // The panel data: cloth 21 worn, hair 22 owned, cloth 24 owned; cloth 23 not owned.
    static constexpr Fashion kPanelFashions[] = {{601, 21, 1, 2, 0}, {602, 22, 1, 1, 0}, {603, 24, 1, 1, 0}};
    static constexpr int32_t kWornCloth = 21, kOwnedHair = 22, kOwnedHairId = 602;
    static constexpr int32_t kEmptySlot = 1;

    enum class Data { Wear, Panel };
    static void Install(GameServerStandIn& server, const std::shared_ptr<GrowthSession::Record>& record,
                        Data data = Data::Wear);
};

}  // namespace peers
