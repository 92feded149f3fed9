// The gauntlet stand-in answering the real client over loopback: the gauntlet properties reach
// the data object through the property sync at map entry, the upgrade, put-on and reset answers
// reach it, a forge run ends at the gauntlet's last demo row, and every request is recorded.
#include <gtest/gtest.h>

#include <mutex>
#include <vector>

#include "../protocol_msgs/LoopbackFixture.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_quantao_forge.h"
#include "config_tables/TableFixture.h"
#include "features/glove/CServicesGlove.h"
#include "features/glove/GloveLinks.h"
#include "features/glove/Pad_GloveData.h"
#include "features/role/RoleInfo.h"
#include "peers/gameserver/GloveSession.h"
#include "peers/gameserver/LoginSession.h"
#include "protocol/proto/scene.pb.h"
#include "protocol/proto/skill.pb.h"
#include "ui/PadDataManager.h"
#include "world/entity/PlayerManager.h"

namespace {

using peers::GloveSession;

class GloveStandIn : public Loopback {
protected:
    void SetUp() override {
        LoadConfigManager::ResetTables();
        Loopback::SetUp();
        // Gauntlet 1's forge rows up to the stand-in's last forge level.
        config_tables_test::Store<T_base_quantao_forge>(
            "GloveForgeContainer", "ID,QT_ID,LEVEL\n1,1,0\n2,1,1\n3,1,2\n4,1,3\n5,1,4\n6,1,5\n7,1,6\n");
        role.cid = uint32_t(peers::LoginSession::kPlayerId);
        PlayerManager::characterInfo = &role;
        PadDataManager::DisposAll();
        InstallGloveLinks();
        record = GloveSession::Install(server);
    }
    void TearDown() override {
        PlayerManager::characterInfo = nullptr;
        PadDataManager::DisposAll();
        Loopback::TearDown();
        LoadConfigManager::ResetTables();
    }
    Pad_GloveData& Data() { return *PadDataManager::Get<Pad_GloveData>("GloveData"); }
    std::vector<GloveSession::Request> Recorded() {
        std::lock_guard<std::mutex> g(record->lock);
        return record->requests;
    }

    RoleInfo role;
    std::shared_ptr<GloveSession::Record> record;
};

TEST_F(GloveStandIn, TheGauntletsArriveAndAnswer) {
    NetSocket::NetworkManager::ClientHandle().Send(Com::Message::C_ENTER_MAP());
    ASSERT_TRUE(Pump([&] { return Data().CurEquipID == GloveSession::kWornGlove; }));
    EXPECT_EQ(Data().GetGloveLevel(1), GloveSession::kWornLevel);
    EXPECT_FALSE(Data().IsGloveActive(2));
    EXPECT_EQ(Data().GetGloveTalent(1), GloveSession::kWornTalent);
    EXPECT_EQ(Data()._runeData[1].size(), size_t(GloveSession::kSlots));
    EXPECT_EQ(Data().GetRuneData(1, 1, 2), GloveSession::kFirstRunes[1]);
    EXPECT_EQ(Data().GetRunePageNum(3), 1);

    CServicesGlove::SendQuantaoUpgrade(2, 0);  // activation
    ASSERT_TRUE(Pump([&] { return Data().IsGloveActive(2); }));
    CServicesGlove::SendQuantaoPutOn(2);
    ASSERT_TRUE(Pump([&] { return Data().CurEquipID == 2; }));

    Data().GloveForgeAuto = true;
    CServicesGlove::SendQuantaoForge(1);
    ASSERT_TRUE(Pump([&] { return Data().GetGloveForge(1) == GloveSession::kMaxForge[0]; }));
    EXPECT_FALSE(Data().GloveForgeAuto);

    // Talent levels are paid with the gauntlet's points: gauntlet 1 holds talent 5101 at its first
    // level (one of its three points spent), gauntlet 2 earned one point at its activation,
    // gauntlet 3 none.
    const auto raise = [](int32_t row) {
        Com::Message::C_BD_SKILL_UPGRADE up;
        up.set_skillid(row);
        NetSocket::NetworkManager::ClientHandle().Send(up);
    };
    raise(510101);  // the row learned: its second level takes a point
    ASSERT_TRUE(Pump([&] { return Data().GetGloveTalent(1) == GloveSession::kWornTalent - 1; }));
    raise(510102);  // the top level: refused
    raise(530101);  // gauntlet 3 has no point: refused
    raise(520101);  // gauntlet 2's first talent takes its point
    ASSERT_TRUE(Pump([&] { return Data().GetGloveTalent(2) == 0; }));
    raise(510201);  // its prerequisite learned and a point spent before it: the last point
    ASSERT_TRUE(Pump([&] { return Data().GetGloveTalent(1) == 0; }));
    EXPECT_EQ(Data().GetGloveTalent(3), 0);

    Com::Message::C_BD_SKILL_RESET reset;
    reset.set_type(51);
    NetSocket::NetworkManager::ClientHandle().Send(reset);
    ASSERT_TRUE(Pump([&] { return Data().GetGloveTalent(1) == GloveSession::kResetPoints; }));

    const auto requests = Recorded();
    ASSERT_EQ(requests.size(), 3u + size_t(GloveSession::kMaxForge[0]) + 5u);
    EXPECT_EQ(requests[0].id, GloveSession::kUpgrade);
    EXPECT_EQ(requests[0].payload, (std::vector<uint8_t>{0x08, 0x02}));
    EXPECT_EQ(requests[2].id, GloveSession::kForge);
    EXPECT_EQ(requests.back().id, GloveSession::kSkillReset);
}

}  // namespace
