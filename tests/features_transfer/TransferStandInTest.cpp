// The transfer stand-in answering the real client over loopback: the lit stars after map
// entry, the transfer check, a star lit on request and the next transfer, every request
// recorded with its bytes.
#include <gtest/gtest.h>

#include <mutex>
#include <vector>

#include "../protocol_msgs/LoopbackFixture.h"
#include "features/role/Pad_TransferData.h"
#include "features/role/RoleInfo.h"
#include "features/task/MissionData.h"
#include "net/CServicesPlayer.h"
#include "peers/gameserver/TransferSession.h"
#include "protocol/proto/role.pb.h"
#include "protocol/proto/role_records.pb.h"
#include "ui/PadDataManager.h"
#include "world/entity/PlayerManager.h"
#include "world/scene/CServicesMap.h"

namespace {

using peers::TransferSession;

class TransferStandIn : public Loopback {
protected:
    void SetUp() override {
        Loopback::SetUp();
        // Pad data is reached through statics and outlives a test, so stars left from before must
        // not satisfy the first wait.
        PadDataManager::DisposAll();
        PlayerManager::characterInfo = &role;
        record = TransferSession::Install(server, TransferSession::DemoStars());
    }
    void TearDown() override {
        // The static points at this fixture's role, so it is cleared before the role is destroyed.
        PlayerManager::characterInfo = nullptr;
        MissionData::Instance().IsCanTransfer = false;
        PadDataManager::DisposAll();
        Loopback::TearDown();
    }
    Pad_TransferData& Data() { return *Pad_TransferData::Get(); }
    std::vector<TransferSession::Request> Recorded() {
        std::lock_guard<std::mutex> g(record->lock);
        // Returned as a copy, so callers can index it without the lock.
        return record->requests;
    }
    const std::vector<int32_t>* Lit() { return Data().GetServerStarData(4, 1); }

    RoleInfo role;
    std::shared_ptr<TransferSession::Record> record;
};

TEST_F(TransferStandIn, TheDemoRoleLightsAStarOfItsChart) {
    peers::LoginRoleExtras extras;
    extras.fillProperty = [](Com::Message::PlayerPropertyMsg& p) { p.set_bianshenid(9); };
    TransferSession::DemoRole(extras);
    EXPECT_EQ(extras.level, TransferSession::kDemoRoleLevel);
    Com::Message::PlayerPropertyMsg login;
    extras.fillProperty(login);
    EXPECT_EQ(login.zzlevel(), 4);
    EXPECT_EQ(login.zzcareer(), 11);
    EXPECT_EQ(login.bianshenid(), 9) << "what the record held before stays";

    CServicesMap::SendEnterMap(1);
    ASSERT_TRUE(Pump([&] { return Lit() && Lit()->size() == 2; }));
    CServicesPlayer::SendCheckTransferFlag();
    ASSERT_TRUE(Pump([&] { return MissionData::Instance().IsCanTransfer; }));
    CServicesPlayer::SendTransferStarUpLevel(1, 4, 1, 3, 1);
    ASSERT_TRUE(Pump([&] { return Lit()->size() == 3; }));
    EXPECT_EQ(*Lit(), (std::vector<int32_t>{1, 2, 3}));
    ASSERT_NE(Data().CacheServerStarMsg, nullptr);
    EXPECT_EQ(Data().CacheServerStarMsg->subtype(), 1);
    CServicesPlayer::SendTransferLevel();
    ASSERT_TRUE(Pump([&] { return Recorded().size() == 3; }));

    const auto requests = Recorded();
    EXPECT_EQ(requests[0].id, TransferSession::kCheckTransferFlag);
    EXPECT_EQ(requests[1].id, TransferSession::kStar);
    // Key and value pairs: 0x18 is field 3 (3 << 3) holding 4, 0x28 is field 5 holding 3.
    EXPECT_EQ(requests[1].payload, (std::vector<uint8_t>{0x08, 0x01, 0x10, 0x01, 0x18, 0x04, 0x20, 0x01, 0x28, 0x03}));
    EXPECT_EQ(requests[2].id, TransferSession::kTransferLevel);
    EXPECT_TRUE(requests[2].payload.empty());
}

}  // namespace
