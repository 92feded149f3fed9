// The game-data initialisation after the first map entry and on reconnection: every request
// whose sender exists goes out, strictly in the initialisation's order; and the daily refresh's
// red-card claim and new-server charge packs.
#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <google/protobuf/message.h>

#include "common/CorvEventFrame/KrellBase.h"
#include "common/CorvEventFrame/MsgBase.h"
#include "common/CorvEventFrame/UIBase.h"
#include "features/lottery/Pad_RedPacketData.h"
#include "features/lottery/Pad_CollectWordData.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_pet_help.h"
#include "config_tables/TableFixture.h"
#include "core/system/SystemManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/RuntimeFixture.h"
#include "net/ClientHandler.h"
#include "features/haoli/Pad_HaoliData.h"
#include "features/newserver/Pad_NewServerData.h"
#include "features/pet/links/PetLinks.h"
#include "net/NetworkManager.h"
#include "protocol/proto/role_records.pb.h"
#include "ui/PadDataManager.h"

namespace {

TEST(GameDataRequests, AllRequestsInTheirOrder) {
    engine::testing::RuntimeFixture rt;
    NetSocket::ClientHandler::InitMsgIdMaps();
    // Help rows of three kinds, out of id order: the queue request names their kinds in file order.
    config_tables_test::Store<T_base_pet_help>("PetHelpContainer",
                                               "ID,TYPE,SUB_TYPE,NUM,PARAM,SHOW_GUIDE\n"
                                               "200,1,200,3,\"401,301\",1\n1,1,1,2,401,0\n2,2,2,1,401,0\n");
    PadDataManager::Dispos();
    InstallPetLinks();
    auto sys = engine::GameObject::Create("System")->AddComponent<SystemManager>();
    std::vector<std::string> sent, petPlay;
    auto& h = NetSocket::NetworkManager::ClientHandle();
    const auto saved = h.OnClientSendRpcData;
    h.OnClientSendRpcData = [&](const google::protobuf::Message& m) {
        sent.push_back(m.GetDescriptor()->name());
        if (sent.back() == "C_PETPLAY") petPlay.push_back(m.ShortDebugString());
    };
    rt.Frames(150, 0.02f);  // the instance data is asked for at most once per 2 s
    sys->InitGameData();
    h.OnClientSendRpcData = saved;
    // Requests of the initialisation's steps, in its order among the others: the shop logs (8, 9),
    // the trial tower (14), the instances (19), the help pets (28), the guild (32) and the
    // partners (39).
    const std::vector<std::string> expected = {
        "C_SHOP_BUY_LOG",  "C_SHOP_GET_EXCHANGE_LOG", "C_SHOP_GET_EXCHANGE_LOG", "C_SHOP_GET_EXCHANGE_LOG",
        "C_SHOP_GET_EXCHANGE_LOG", "C_REQ_JCT_DATA", "C_REQ_INSTANCE_DATA", "C_PETPLAY", "C_GUILD_GET_INFO",
        "C_PARTNER_INFO",
    };
    size_t at = 0;
    for (const std::string& name : sent)
        if (at < expected.size() && name == expected[at]) ++at;
    EXPECT_EQ(at, expected.size()) << "sent: " << testing::PrintToString(sent);
    // One request for every help queue: operation 1, the kinds of the help rows, no pet lists.
    EXPECT_EQ(petPlay, std::vector<std::string>{"OpType: 1 Type: 200 Type: 1 Type: 2"});
    PadDataManager::Dispos();
    LoadConfigManager::ResetTables();
}

TEST(DailyRefresh, RedCardClaimAndNewServerChargePacksFollowTheDailyRecord) {
    engine::testing::RuntimeFixture rt;
    PadDataManager::Dispos();
    auto sys = engine::GameObject::Create("System")->AddComponent<SystemManager>();
    auto* haoli = PadDataManager::Get<Pad_HaoliData>("HaoliData");
    ASSERT_NE(haoli, nullptr);
    Com::Message::PlayerDailyDataMsg msg;
    msg.set_hongliget(1);
    msg.set_flag((1 << 14) | (1 << 7));  // the bits of the first and the fifth pack
    sys->RefreshDailyData(msg, false);
    EXPECT_TRUE(haoli->RedCardDailyState);
    EXPECT_EQ(Pad_NewServerData::Instance().GetChargeState(), (std::array<bool, 6>{true, false, false, false, true, false}));
    msg.set_hongliget(0);
    msg.set_flag(0);
    sys->RefreshDailyData(msg, true);
    EXPECT_FALSE(haoli->RedCardDailyState);
    EXPECT_EQ(Pad_NewServerData::Instance().GetChargeState(), (std::array<bool, 6>{}));
    PadDataManager::Dispos();
}

// At the day change the receivers that post a red-dot check come after the plain counts: the
// check reads today's red packets and word eggs.
class RedCheckReader : public CorvEventFrame::KrellBase {
public:
    void ProcessEvent(CorvEventFrame::MsgBase&) override {
        const Pad_RedPacketData* packets = Pad_RedPacketData::Get();
        const Pad_CollectWordData* words = Pad_CollectWordData::Get();
        seen.emplace_back(packets ? packets->hongbaoNum : -1, words ? words->EggLeftTimes : -1);
    }
    std::vector<std::pair<int, int>> seen;
};

TEST(DailyRefresh, TheDayChangesRedDotCheckReadsTodaysCounts) {
    engine::testing::RuntimeFixture rt;
    PadDataManager::Dispos();
    auto sys = engine::GameObject::Create("System")->AddComponent<SystemManager>();
    ASSERT_NE(Pad_RedPacketData::Get(), nullptr);
    ASSERT_NE(Pad_CollectWordData::Get(), nullptr);
    static constexpr uint16_t kCheck[] = {39206};
    RedCheckReader reader;
    CorvEventFrame::UIBase::RegistSelf(&reader, kCheck);
    Com::Message::PlayerDailyDataMsg msg;
    msg.set_hongbaonum(3);
    msg.set_yaowordtimes(4);
    sys->RefreshDailyData(msg, true);
    CorvEventFrame::UIBase::UnRegistSelf(&reader, kCheck);
    ASSERT_FALSE(reader.seen.empty()) << "the day change posts a red-dot check";
    for (const auto& [packets, eggs] : reader.seen) {
        EXPECT_EQ(packets, 3);
        EXPECT_EQ(eggs, 4);
    }
    PadDataManager::Dispos();
}

}  // namespace
