#pragma once
// The game server's side of a long-played role, for the benches: right after the map entry
// (the first around-data request, see MapSession's afterGreeting) it sends, as the real server
// does, every feature's data such a role carries: a bag of 500 items and a full warehouse,
// every worn slot forged, 20 pets, every mount, wings, every fashion, a guild of 100 members,
// 50 friends with 20 private chats, 200 mails, every title. One feeder a feature, in the table of Feeders();
// a feature that lands later adds its row there (the rows still to come are listed beside it).
// The counts below are what the client must hold once the feeders have run.
#include <cstdint>
#include <span>

#include "peers/gameserver/LoginSession.h"

namespace peers {

class GameServerStandIn;

class LongRoleSession {
public:
    static constexpr int32_t kLevel = 60, kVipLevel = 6;  // the demo tables' top level
    static constexpr int32_t kBagItems = 500, kWareItems = 120, kPets = 20, kGuildMembers = 100, kFriends = 50,
                             kChats = 20, kMails = 200;
    static constexpr int32_t kGuildId = 7;
    static constexpr const char* kGuildName = "龙门";
    // The server positions of the body's slots, every one forged: level, strengthen level and
    // three holes with a gem each.
    static constexpr int32_t kForgedSlots[] = {1, 11, 2, 4, 5, 6, 13, 110, 18, 3, 7, 10, 9, 14, 17};
    static constexpr int32_t kForgeLevel = 10, kStrongLevel = 10, kHoles = 3;
    // The worn pieces (the demo item table has pieces for these slots): item id and server slot.
    struct Worn {
        int32_t itemId, slot;
    };
    static constexpr Worn kWorn[] = {{160905, 1}, {160903, 2}, {180401, 18}, {1010, 110}};
    // The pets fight and the mount is ridden as the login data says.
    static constexpr int32_t kFightingPet = 1, kRiddenMount = 1;
    // The wing's numbered properties: level, orb levels, blessings.
    static constexpr int32_t kWingLevel = 5;
    static constexpr const char* kBallLevels = "3,3,3,3,3,3,3,3";
    static constexpr const char* kBallBless = "2,2";
    // Friends are players 30001 on; the first kChats of them have spoken to the role.
    static constexpr int32_t kFirstFriend = 30001;
    // Every mount and every fashion of the demo tables is owned.
    static constexpr int32_t kMounts = 3, kFashions = 8;
    // Every title of the demo table is owned; the role may wear kTitleSlots at once.
    static constexpr int32_t kTitles = 14, kTitleSlots = 7;
    // The server lottery: draws done over the event, every count reward claimed.
    static constexpr int32_t kLotteryDraws = 360;
    // Instances: a cleared record for each of the first kInstanceTypes types, each entered once.
    static constexpr int32_t kInstanceTypes = 100;
    // Bosses: the death times of the demo's boss rows (the wolf king and the stone demon).
    static constexpr int32_t kBossDeaths[] = {1102, 1201};
    // Achievements: an entry for each demo achievement row, the first reached and unclaimed.
    static constexpr int32_t kAchievements[] = {1001, 1002, 1003, 2001, 9001};
    // The running operator activities: a flash sale, the luck draw, the rich-man ranking, the golden
    // eggs and a festival.
    static constexpr int32_t kOperatorApps[] = {17, 1, 2, 3, 5};
    // Liveness: today's progress in each daily activity of the demo table, the day's and the week's
    // points, the targets' claim states.
    static constexpr int32_t kDailyActivities[] = {1, 5, 72, 71, 17, 73, 79, 68, 25, 26, 27, 29, 93, 95, 31, 8};
    // The targets (t_base_activity_target): id, weekly (TIME_TYPE 2), REQUIRE_VALUE; a target whose
    // activity's progress reaches it is finished, claimable (1) unless claimed (2), else open (0).
    struct Target {
        int32_t id;
        bool weekly;
        int32_t require;
        bool claimed;
    };
    static constexpr Target kActivityTargets[] = {{71, false, 1, true}, {72, false, 3, false}, {101, true, 5, false}};
    static constexpr int32_t kActivePoints = 85, kWeekActivePoints = 420;
    // The welfare hall: ten days signed this month, online and login gifts taken, the instances
    // whose missed runs can be bought back.
    static constexpr int32_t kSignedDays = 10, kOnlineSeconds = 5400, kLoginDays = 7;
    static constexpr int32_t kOnlineTaken[] = {1, 2, 3};
    static constexpr int32_t kLoginTaken[] = {101, 102, 103};
    static constexpr int32_t kResourceTypes[] = {1, 2, 3, 4, 5};
    // The new-server activities' states and values, one for each row of the demo table.
    static constexpr int32_t kOpenActivities[] = {1, 2, 3, 11, 12, 13, 21, 31, 41, 42, 51, 52};
    // Red packets: the world list (grabbed and not) and the guild's.
    static constexpr int32_t kWorldPackets = 30, kGuildPackets = 8;

    // The shops: items bought today in the bound-diamond and the diamond shop, recharge products
    // bought, the VIP boxes of every reached level, exchange rows used at the NPC shops.
    static constexpr int32_t kShopBought = 200, kDiamondShopBought = 100, kChargeProducts = 6, kExchangeRows = 30;

    using ServerClock = LoginSession::ServerClock;

    struct Feeder {
        const char* feature;
        void (*send)(GameServerStandIn& server, int64_t nowMs);
    };
    // The features that send their data, in the order they go out.
    static std::span<const Feeder> Feeders();
    // Every feeder, in order; on the server thread, after the map entry.
    static void SendAll(GameServerStandIn& server, const ServerClock& clock);
    // The role's login data that goes with the features (level, VIP, guild, fighting pet,
    // ridden mount, the server's clock).
    static LoginRoleExtras RoleExtras();
};

}  // namespace peers
