// The card stand-in answering the real client over loopback: the collection properties reach the
// data object through the property sync at map entry, an activation and an upgrade come back
// as card replies, a target claim as a target reply, a refused upgrade gets no answer, and every
// request is recorded with its bytes.
#include <gtest/gtest.h>

#include <mutex>
#include <vector>

#include "../protocol_msgs/LoopbackFixture.h"
#include "config/LoadConfigManager.h"
#include "features/card/CServicesCard.h"
#include "features/card/CardLinks.h"
#include "features/card/Pad_CardData.h"
#include "features/role/RoleInfo.h"
#include "peers/gameserver/CardSession.h"
#include "peers/gameserver/LoginSession.h"
#include "protocol/proto/scene.pb.h"
#include "protocol/proto/skill.pb.h"
#include "ui/PadDataManager.h"
#include "world/entity/PlayerManager.h"

namespace {

using peers::CardSession;

class CardStandIn : public Loopback {
protected:
    void SetUp() override {
        LoadConfigManager::ResetTables();
        Loopback::SetUp();
        role.cid = uint32_t(peers::LoginSession::kPlayerId);
        PlayerManager::characterInfo = &role;
        PadDataManager::DisposAll();
        InstallCardLinks();
        record = CardSession::Install(server);
    }
    void TearDown() override {
        PlayerManager::characterInfo = nullptr;
        PadDataManager::DisposAll();
        Loopback::TearDown();
        LoadConfigManager::ResetTables();
    }
    Pad_CardData& Data() { return *PadDataManager::Get<Pad_CardData>("CardData"); }
    std::vector<CardSession::Request> Recorded() {
        std::lock_guard<std::mutex> g(record->lock);
        return record->requests;
    }

    RoleInfo role;
    std::shared_ptr<CardSession::Record> record;
};

TEST_F(CardStandIn, TheCollectionArrivesAndAnswers) {
    NetSocket::NetworkManager::ClientHandle().Send(Com::Message::C_ENTER_MAP());
    ASSERT_TRUE(Pump([&] { return Data().PlayerLvl == CardSession::kLevel; }));
    EXPECT_EQ(Data().CurExp, CardSession::kCurExp);
    EXPECT_EQ(Data().SkillPoint, CardSession::kPoints);
    EXPECT_EQ(Data().CardExp, CardSession::kCardExp);
    EXPECT_EQ(Data().GetTypeExp(1), 3);
    EXPECT_EQ(Data().GetCurLvl(CardSession::kActiveCard), CardSession::kActiveLevel);
    EXPECT_FALSE(Data().CardIsActive(101));

    CServicesCard::SendTujianCardUpgrade(101);  // activation
    ASSERT_TRUE(Pump([&] { return Data().CardIsActive(101); }));
    CServicesCard::SendTujianCardUpgrade(101);  // level 2 spends 100 of the 120
    ASSERT_TRUE(Pump([&] { return Data().GetCurLvl(101) == 2; }));
    EXPECT_EQ(Data().CardExp, CardSession::kCardExp - 100);
    CServicesCard::SendTujianCardSuit(2);  // two cards active now
    ASSERT_TRUE(Pump([&] { return Data().TargetHaveReceive(2); }));

    // The abilities are paid with the points (two at the collection's level 2): 4101's first level
    // is free, its second takes one, 4201 (after 4101) the other; 4301 finds none left, 4601 needs
    // the collection's level 3, 4102 is its top level. The reset gives both back.
    const auto raise = [](int32_t row) {
        Com::Message::C_BD_SKILL_UPGRADE up;
        up.set_skillid(row);
        NetSocket::NetworkManager::ClientHandle().Send(up);
    };
    raise(4101);
    raise(4101);
    ASSERT_TRUE(Pump([&] { return Data().SkillPoint == CardSession::kPoints - 1; }));
    raise(4601);  // refused: the collection is below level 3
    raise(4201);
    ASSERT_TRUE(Pump([&] { return Data().SkillPoint == 0; }));
    raise(4301);  // refused: no point left
    raise(4102);  // refused: the top level
    Com::Message::C_BD_SKILL_RESET reset;
    reset.set_type(4);
    NetSocket::NetworkManager::ClientHandle().Send(reset);
    ASSERT_TRUE(Pump([&] { return Data().SkillPoint == CardSession::kPoints; }));
    raise(4301);  // a point again after the reset
    ASSERT_TRUE(Pump([&] { return Data().SkillPoint == CardSession::kPoints - 1; }));

    const auto requests = Recorded();
    ASSERT_EQ(requests.size(), 3u + 8u);
    EXPECT_EQ(requests[0].id, CardSession::kUpgrade);
    EXPECT_EQ(requests[0].payload, (std::vector<uint8_t>{0x08, 0x65}));
    EXPECT_EQ(requests[2].id, CardSession::kSuit);
    EXPECT_EQ(requests[2].payload, (std::vector<uint8_t>{0x08, 0x02}));
}

}  // namespace
