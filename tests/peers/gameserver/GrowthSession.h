#pragma once
// The game server's side of the role's growth systems for the end-to-end tests and the demo
// (the mount rows of assets/config): the mount init answer with the demo mounts (mount 1 owned
// at star 1 with wash level 1 and its transformation 1101 activated, mount 2 owned at star 0,
// mount 3 not owned), answers to every mount request and to the mount skill learning and raising
// (C_OTHER_SKILL_UPGRADE types 4 and 5), and every request recorded with its bytes.
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace peers {

class GameServerStandIn;

class GrowthSession {
public:
    static constexpr int32_t kMountInit = 11209, kMountInitReply = 11210, kMountActivate = 11211,
                             kMountActivateReply = 11212, kMountUpStar = 11213, kMountUpStarReply = 11214,
                             kMountTransform = 11215, kMountTransformReply = 11216, kMountWash = 11217,
                             kMountWashReply = 11218, kMountSkillInfo = 11219, kMountSkillInfoReply = 11220,
                             kMountUsed = 11221, kMountUsedReply = 11222, kOtherSkillUpgrade = 11473,
                             kOtherSkillUpgradeReply = 11474;

    struct Mount {
        int32_t id, mountId, starLevel, recLevel, activeChange;
    };
    // The owned demo mounts (record id, mount id, star level, wash level, activated change).
    static constexpr Mount kMounts[] = {{21, 1, 1, 1, 1101}, {22, 2, 0, 0, 0}};
    // The mount the role rides when the login session is told to (LoginRoleExtras.useMountId).
    static constexpr int32_t kRiddenMount = 1;
    // The highest star level of the demo mounts; a star-up past it is refused (no reply).
    static constexpr int32_t kMaxStar = 3;
    // What star level n costs (assets/config t_base_mount_star.csv): n times kStarGold gold and n
    // pieces of item kStarItem, taken from the role's bag and money; a role short of either gets
    // the error notice (gold, or material) and keeps its star.
    static constexpr int64_t kStarGold = 100;
    static constexpr int32_t kStarItem = 1001, kNoGold = 7502, kNoItems = 6030;

    struct Request {
        int32_t id = 0;
        std::vector<uint8_t> payload;
    };
    struct Record {
        std::mutex lock;
        std::vector<Request> requests;
    };

    // Install after the pet session: the shared skill-upgrade request goes to the pets' script
    // first.
    static std::shared_ptr<Record> Install(GameServerStandIn& server);
};

}  // namespace peers
