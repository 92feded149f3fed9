// The tail stand-in answering the real client over loopback: the role's tail arrives with the
// first around-data request, the level-up answers reach the tail data up to the top level, and
// every tail request is recorded.
#include <gtest/gtest.h>

#include <mutex>
#include <vector>

#include "../protocol_msgs/LoopbackFixture.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_tail.h"
#include "config_tables/TableFixture.h"
#include "features/role/RoleInfo.h"
#include "features/tail/CServicesTail.h"
#include "features/tail/Pad_TailData.h"
#include "features/tail/TailLinks.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/TailSession.h"
#include "protocol/proto/scene.pb.h"
#include "ui/PadDataManager.h"
#include "world/entity/PlayerManager.h"

namespace {

using peers::TailSession;

// Runs the client's tail code against a tail session on a loopback connection. The tables are
// reset at both ends, so the three rows stored here do not reach other tests.
class TailStandIn : public Loopback {
protected:
    void SetUp() override {
        LoadConfigManager::ResetTables();
        Loopback::SetUp();
        config_tables_test::Store<T_base_tail>("TailContainer", "TAIL_LEVEL,MODEL_ID\n1,110001\n2,110002\n3,110003\n");
        // Must equal the id the session answers with; an upgrade reply for another id would go to
        // the remote branch and leave the own level unchanged.
        role.playerid = int32_t(peers::LoginSession::kPlayerId);
        PlayerManager::characterInfo = &role;
        PadDataManager::DisposAll();
        InstallTailLinks();
        // Installed on the server that the base SetUp has created. The record is shared, so the
        // test can read it while the session adds to it.
        record = TailSession::Install(server);
    }
    void TearDown() override {
        PlayerManager::characterInfo = nullptr;
        PadDataManager::DisposAll();
        Loopback::TearDown();
        LoadConfigManager::ResetTables();
    }
    Pad_TailData& Data() { return *PadDataManager::Get<Pad_TailData>("TailData"); }
    // Copies the list under its lock, so the test can index the result freely without racing a
    // request being recorded.
    std::vector<TailSession::Request> Recorded() {
        std::lock_guard<std::mutex> g(record->lock);
        return record->requests;
    }

    RoleInfo role;
    std::shared_ptr<TailSession::Record> record;
};

TEST_F(TailStandIn, TheTailArrivesAndLevelsUpToTheTop) {
    NetSocket::NetworkManager::ClientHandle().Send(Com::Message::C_REQ_AROUND_DATA());
    ASSERT_TRUE(Pump([&] { return Data().TailLevel() == TailSession::kTailLevel; }));
    EXPECT_EQ(Data().EnchantLevel, TailSession::kEnchantLevel);
    EXPECT_EQ(Data().CurEnchantPoint, TailSession::kWxPoint);
    EXPECT_EQ(Data().CurSkills, (Pad_TailData::SkillList{{1001, 1}}));

    // One request at a time: the next is sent after the level from the previous answer has
    // arrived, so a failure names the level it stopped at.
    for (int32_t level = TailSession::kTailLevel + 1; level <= TailSession::kTopLevel; ++level) {
        CServicesTail::SendTailUpgrade(0);
        ASSERT_TRUE(Pump([&] { return Data().TailLevel() == level; })) << level;
    }
    // With no answer to wait for, the next request serves as the marker: once its reply is in, the
    // level checked below shows that the refusal changed nothing.
    CServicesTail::SendTailUpgrade(0);  // at the top: refused, no answer
    CServicesTail::SendTailAddWXPoint(2);
    // Element 2 in the request is index 1 in the array.
    ASSERT_TRUE(Pump([&] { return Data().FiveProPoint[1] == 1; }));
    EXPECT_EQ(Data().TailLevel(), TailSession::kTopLevel);
    EXPECT_EQ(Data().CurEnchantPoint, TailSession::kWxPoint - 1);

    const auto requests = Recorded();
    // Two upgrades from the loop, the refused one and the added point. The around-data request is
    // not recorded here.
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_EQ(requests[0].id, TailSession::kUpgrade);
    EXPECT_TRUE(requests[0].payload.empty());
    EXPECT_EQ(requests[3].id, TailSession::kAddPoint);
    // Tag of field 1, then the element number 2.
    EXPECT_EQ(requests[3].payload, (std::vector<uint8_t>{0x08, 0x02}));
}

}  // namespace
