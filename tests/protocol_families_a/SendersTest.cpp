// Requests of these families as the game server receives them: id from the class name, fields
// at their defaults left off, the release request's field rules.
#include <cstdint>
#include <vector>

#include "../protocol_msgs/LoopbackFixture.h"
#include "features/team/CServicesTeam.h"
#include "world/combat/CServicesBattle.h"

using Bytes = std::vector<uint8_t>;

TEST_F(Loopback, FamilyARequestsGoOutUnderTheirIds) {
    static int cleared;
    cleared = 0;
    CServicesBattle::OnReleaseSkillSent = [] { ++cleared; };
    // World (-0.5, 3.99) in grid units is (-12, 99); ratio 1.2345 goes out as 1234.
    CServicesBattle::SendReleaseSkill("a", "", 1, -12, 99, 1001, {}, false, false, 0, 0, 0, 1234);
    CServicesBattle::SendReleaseSkill("a", "", 1, 0, 0, 1001, {"m1", "m2"}, true, false, 0, 0, 7, 0);
    CServicesBattle::SendGetItemBuff();
    CServicesTeam::SendMateToTeam(0, 0);
    CServicesTeam::SendEmployRobot({101, 102});
    const auto f = Requests(5);
    CServicesBattle::OnReleaseSkillSent = nullptr;

    EXPECT_EQ(f[0].id, 3002);
    EXPECT_EQ(f[0].payload, (Bytes{0x0A, 0x01, 'a', 0x10, 0xE9, 0x07, 0x20, 0xF4, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                   0xFF, 0xFF, 0x01, 0x28, 0x63, 0x50, 0x01, 0x70, 0xD2, 0x09}));
    EXPECT_EQ(f[1].payload, (Bytes{0x0A, 0x01, 'a', 0x10, 0xE9, 0x07, 0x1A, 0x02, 'm', '1', 0x1A, 0x02, 'm', '2', 0x50,
                                   0x01, 0x60, 0x01, 0x68, 0x07}));
    EXPECT_EQ(cleared, 2);
    EXPECT_EQ(f[2].id, 3051);
    EXPECT_TRUE(f[2].payload.empty());
    EXPECT_EQ(f[3].id, 5242);
    EXPECT_TRUE(f[3].payload.empty());
    EXPECT_EQ(f[4].id, 5264);
    EXPECT_EQ(f[4].payload, (Bytes{0x0A, 0x02, 0x65, 0x66}));
}
