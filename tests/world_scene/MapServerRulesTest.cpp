// The map rules the feature handlers reach through their links: the requests each sends, in
// order, with the values the server reads (the match steps of the mszc battle, the corps
// battle's entry, a world boss that lives again).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/RuntimeFixture.h"
#include "features/activity/TimedInstanceHandlers.h"
#include "features/instance/InstanceHandlers.h"
#include "features/pvp/CorpsBattleHandlers.h"
#include "features/role/RoleInfo.h"
#include "net/NetworkManager.h"
#include "protocol/proto/boss_hall.pb.h"
#include "protocol/proto/corps_battle.pb.h"
#include "protocol/proto/instance.pb.h"
#include "protocol/proto/scene.pb.h"
#include "protocol/proto/timed_instance.pb.h"
#include "protocol/proto/world_boss.pb.h"
#include "world/entity/PlayerManager.h"
#include "world/scene/MapLinks.h"
#include "world/scene/MapManager.h"

namespace {

class MapServerRules : public ::testing::Test {
protected:
    void SetUp() override {
        auto& h = NetSocket::NetworkManager::ClientHandle();
        saved_ = h.OnClientSendRpcData;
        h.OnClientSendRpcData = [this](const google::protobuf::Message& m) {
            std::string s = m.GetTypeName();
            if (auto* p = dynamic_cast<const Com::Message::C_CHANGE_PK_MODE*>(&m)) s += " " + std::to_string(p->pkmode());
            if (auto* b = dynamic_cast<const Com::Message::C_REQ_WORLD_BOSS_DATA*>(&m)) s += " " + std::to_string(b->mapid());
            if (auto* z = dynamic_cast<const Com::Message::C_REQ_ZLDT_DATA*>(&m)) s += " " + std::to_string(z->type());
            sent.push_back(s);
        };
        savedDeadTime_ = MapLinks::sendGetMonsterDeadTime;
        MapLinks::sendGetMonsterDeadTime = [this] { sent.push_back("monster dead time"); };
        role.pk_state = 1;
        PlayerManager::characterInfo = &role;
        MapManager& maps = MapManager::CreateInstance();
        maps.currentId = 4026;
    }
    void TearDown() override {
        MapManager::DestroyInstance();
        PlayerManager::characterInfo = nullptr;
        MapLinks::sendGetMonsterDeadTime = savedDeadTime_;
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = saved_;
    }
    engine::testing::RuntimeFixture rt;
    RoleInfo role;
    std::vector<std::string> sent;
    std::function<void(const google::protobuf::Message&)> saved_;
    std::function<void()> savedDeadTime_;
};

// Steps 4 and 8 put the peaceful mode back, step 2 the guild mode; every step names the room.
TEST_F(MapServerRules, TheMatchStepsSetThePkModeOfEachStepAndTheRoom) {
    ASSERT_TRUE(TimedInstanceLinks::synMszcStep);
    struct Case {
        int step;
        std::vector<std::string> sent;
    };
    const Case cases[] = {{2, {"Com.Message.C_CHANGE_PK_MODE 3"}},
                          {4, {"Com.Message.C_CHANGE_PK_MODE 0"}},
                          {8, {"Com.Message.C_CHANGE_PK_MODE 0"}},
                          {5, {}}};
    int room = 70;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        sent.clear();
        Com::Message::S_SYN_MSZC_STEP msg;
        msg.set_step(c.step);
        msg.set_roomid(++room);
        TimedInstanceLinks::synMszcStep(msg);
        EXPECT_EQ(sent, c.sent);
        EXPECT_EQ(MapManager::Instance()->homeId, room);
    }
}

TEST_F(MapServerRules, TheCorpsBattleIsEnteredInTheGuildMode) {
    ASSERT_TRUE(CorpsBattleLinks::transferCorpsBattle);
    CorpsBattleLinks::transferCorpsBattle(Com::Message::S_TRANSFER_CORPS_BATTLE());
    EXPECT_EQ(sent, (std::vector<std::string>{"Com.Message.C_CHANGE_PK_MODE 3"}));
}

// A boss that lives again: the dead-time list, then this map's world bosses, then the boss hall.
TEST_F(MapServerRules, AReliveAsksForTheDeadTimesTheMapsBossesAndTheHallInOrder) {
    ASSERT_TRUE(InstanceLinks::reliveBoss);
    InstanceLinks::reliveBoss(Com::Message::S_RELIVE_BOSS());
    EXPECT_EQ(sent, (std::vector<std::string>{"monster dead time", "Com.Message.C_REQ_WORLD_BOSS_DATA 4026",
                                              "Com.Message.C_REQ_ZLDT_DATA 13"}));
}

}  // namespace
