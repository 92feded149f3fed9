#pragma once
// The wing and fashion side of the growth session: after map entry the wing's numbered
// properties (level, orb levels, blessings) and the full fashion list (one time-limited for
// years, one permanent, one in a wardrobe slot, and on request one long expired; none worn, so
// the role's look stays that of its equipment); the expiry report of a fashion is answered on
// its third arrival, so the client's once-a-second repetition shows; the wing requests are
// answered as the server would; every request is recorded.
#include <cstdint>
#include <memory>

#include "peers/gameserver/GrowthSession.h"

namespace peers {

struct GrowthWear {
    static constexpr int32_t kReqEnterMap = 2001, kSynPropertyNew = 4004, kFashionGetList = 6501,
                             kFashionGetListReply = 6502, kFashionDue = 6507, kFashionDueReply = 6508,
                             kWingUplevel = 11201, kWingUplevelReply = 11202, kWingBallUpgrade = 11203,
                             kWingBallUpgradeReply = 11204, kWingBallBless = 11205, kWingBallBlessReply = 11206,
                             kWingWear = 11207, kWingWearReply = 11208;
    static constexpr int32_t kWingLevelKey = 58, kBallLevelKey = 59, kBallBlessKey = 60;
    static constexpr int32_t kWingLevel = 4;
    static constexpr const char* kBallLevels = "2,2,2,2,2,2,2,2";
    static constexpr const char* kBallBless = "1,1";

    struct Fashion {
        int32_t playerFashionId, fashionId, level, state, avoidTime;
        // Seconds it still runs after the server's clock; 0: avoidTime as it stands.
        int64_t runsFor;
    };
    static constexpr int64_t kYears = 365LL * 86400;
    // Fashion 3 runs seven years from the server's clock; fashion 1 is permanent; fashion 2 lies
    // in wardrobe slot 1.
    static constexpr Fashion kFashions[] = {{502, 3, 1, 1, 0, 7 * kYears}, {503, 1, 2, 1, 0, 0}, {504, 2, 1, 1, 0, 0}};
    // Fashion 4, expired in the first second of 1970, first in the list when asked for.
    static constexpr Fashion kExpired = {501, 4, 1, 1, 1, 0};
    static constexpr int32_t kWardrobeSlot = 1, kWardrobeFashion = 504;
    // The expiry report answered: its arrival count for one fashion.
    static constexpr int kDueAnsweredAt = 3;

    // The fashion's expiry as the list carries it when the server's clock reads nowMs.
    static int32_t AvoidTime(const Fashion& f, int64_t nowMs);

    // withExpired adds the expired fashion to the list; dueAnsweredAt 0 never answers a report.
    static void Install(GameServerStandIn& server, const std::shared_ptr<GrowthSession::Record>& record,
                        bool withExpired = false, int dueAnsweredAt = kDueAnsweredAt);
};

}  // namespace peers
