// The war band stand-in answering the real client over loopback, its answers applied by the PvP
// data: three bands with the full one last, a pending application listed as applied from then
// on, a created band as the player's own.
#include <gtest/gtest.h>

#include <algorithm>

#include "../protocol_msgs/LoopbackFixture.h"
#include "features/activity/CservicesDailyActivity.h"
#include "features/pvp/PvpData.h"
#include "features/role/RoleInfo.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/WarBandSession.h"
#include "ui/PadDataManager.h"
#include "world/entity/PlayerManager.h"

namespace {

using peers::WarBandSession;

// Puts a role and the war band session on the two ends of the loopback; record is shared with the
// session and holds the requests it received.
class WarBandStandIn : public Loopback {
protected:
    void SetUp() override {
        Loopback::SetUp();
        PadDataManager::DisposAll();
        // The role takes the peer's own player id, so client and server talk about one player.
        role.playerid = int32_t(peers::LoginSession::kPlayerId);
        PlayerManager::characterInfo = &role;
        record = WarBandSession::Install(server);
    }
    void TearDown() override {
        // The pointer refers to a member of this fixture, so it must not stay set once the test is
        // over.
        PlayerManager::characterInfo = nullptr;
        PadDataManager::DisposAll();
        Loopback::TearDown();
    }
    static PvpData& Pvp() { return PvpData::Instance(); }
    static bool Applied(int32_t id) {
        const auto& list = Pvp()._applyIngWarBandList;
        return std::find(list.begin(), list.end(), id) != list.end();
    }

    RoleInfo role;
    std::shared_ptr<WarBandSession::Record> record;
};

TEST_F(WarBandStandIn, ThreeBandsAPendingApplicationAndACreatedBand) {
    CservicesDailyActivity::SendGetWarBand();
    CservicesDailyActivity::SendGetAllWarBandList();
    ASSERT_TRUE(Pump([] { return Pvp()._allWarBand.size() == 3; }));
    EXPECT_EQ(Pvp().MyWarBandId(), 0) << "no band yet";
    EXPECT_EQ(Pvp()._allWarBand.back().warbandid(), WarBandSession::kBands[2]) << "the full band sorts last";
    EXPECT_EQ(Pvp()._allWarBand.back().warbandplayermsg_size(), 3);

    CservicesDailyActivity::SendJoinWarBand(WarBandSession::kBands[0]);
    ASSERT_TRUE(Pump([] { return Applied(WarBandSession::kBands[0]); }));
    // Emptied so that the next wait can only be met by the list reply, not by the entry the join
    // left behind.
    Pvp()._applyIngWarBandList.clear();
    CservicesDailyActivity::SendGetAllWarBandList();
    ASSERT_TRUE(Pump([] { return Applied(WarBandSession::kBands[0]); })) << "the list names the band applied to";

    CservicesDailyActivity::SendCreateWarBand("战队", "ticon_1");
    // The band id changes from the 0 checked above to kOwnBand when the create answer has been
    // applied.
    ASSERT_TRUE(Pump([] { return Pvp().MyWarBandId() == WarBandSession::kOwnBand; }));
    EXPECT_TRUE(Pvp().isWarBandLeader());
    EXPECT_EQ(Pvp().MyWarBanInfo()->name(), "战队");
    // Held to the end of the body, so both reads of requests happen under the record's own lock.
    std::lock_guard<std::mutex> g(record->lock);
    ASSERT_FALSE(record->requests.empty());
    // The front entry is the own-band request because SendGetWarBand was called before any other
    // war band request.
    EXPECT_EQ(record->requests.front().id, WarBandSession::kGetWarBand);
}

}  // namespace
