// The fighting-pet stand-in answering the real client over loopback, its answer applied by the
// pet handler: putting a pet on makes it the role's fighting pet, taking it off leaves none.
#include <gtest/gtest.h>

#include <memory>

#include "../protocol_msgs/LoopbackFixture.h"
#include "features/pet/CServicesPet.h"
#include "features/role/RoleInfo.h"
#include "peers/gameserver/PetSession.h"
#include "ui/PadDataManager.h"
#include "world/entity/PlayerManager.h"

namespace {

class FightingPetStandIn : public Loopback {
protected:
    void SetUp() override {
        Loopback::SetUp();
        PadDataManager::DisposAll();
        PlayerManager::characterInfo = &role;
        role.PetUseId = 7;
        record = peers::PetSession::Install(server, [] { return 1767225600000LL; });
    }
    void TearDown() override {
        PlayerManager::characterInfo = nullptr;
        PadDataManager::DisposAll();
        Loopback::TearDown();
    }
    RoleInfo role;
    std::shared_ptr<peers::PetSession::Record> record;
};

TEST_F(FightingPetStandIn, PutOnThenTakeOff) {
    CServicesPet::SendPutFeedMsg(1, 8);
    ASSERT_TRUE(Pump([&] { return role.PetUseId == 8; }));
    CServicesPet::SendPutFeedMsg(2, 8);
    ASSERT_TRUE(Pump([&] { return role.PetUseId == 0; }));
    std::lock_guard<std::mutex> g(record->lock);
    EXPECT_EQ(record->requests.size(), 2u);
}

}  // namespace
