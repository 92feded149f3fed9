// The stand-in's lock replies over loopback: activation, upgrades filling a level and moving to the
// next, and a grade, each reply naming the player so the role's lock values follow; every request
// stays recorded by the marriage session.
#include <gtest/gtest.h>

#include <mutex>

#include "MarryStandInFixture.h"
#include "features/marry/CServicesMarry.h"
#include "features/marry/MarryData.h"
#include "features/role/RoleInfo.h"
#include "peers/gameserver/MarrySession.h"
#include "peers/gameserver/MarrySessionLock.h"
#include "ui/PadDataManager.h"
#include "world/entity/PlayerManager.h"

namespace {

using peers::MarrySession;
using peers::MarrySessionLock;

class MarryLockStandIn : public MarryStandInFixture {
protected:
    void InstallSessions() override { MarrySessionLock::Install(server, &Now); }
    void SetUp() override {
        MarryStandInFixture::SetUp();
        ASSERT_TRUE(FetchMarriage());
    }
    // Sends one lock request and waits for the role's values to become these.
    void Up(int type, int useType, int stage, int level, int exp) {
        SCOPED_TRACE(testing::Message() << "request " << type << "," << useType);
        CServicesMarry::SendLockUpMsg(type, useType);
        EXPECT_TRUE(Pump([&] {
            return role.MarryUpStage == stage && role.MarryUpLevel == level && role.MarryUpExp == exp;
        })) << role.MarryUpStage << " " << role.MarryUpLevel << " " << role.MarryUpExp;
    }
};

TEST_F(MarryLockStandIn, ActivateUpgradeAndGrade) {
    constexpr int step = MarrySessionLock::kExpPerUp, need = MarrySessionLock::kNeedExp;
    Up(1, 0, 1, 1, 0);
    Up(2, 1, 1, 1, step);
    Up(2, 2, 1, 1, need);
    Up(2, 1, 1, 2, step);
    Up(3, 0, 2, 1, 0);
    // A second activation changes nothing.
    CServicesMarry::SendLockUpMsg(1, 0);
    EXPECT_TRUE(Pump([&] { return Recorded(MarrySession::kUp) == 6u; }));
    EXPECT_EQ(role.MarryUpStage, 2);
    EXPECT_EQ(role.MarryUpLevel, 1);
}

}  // namespace
