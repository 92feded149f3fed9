// The game-data initialisation after the first map entry and on reconnection: every request
// whose sender exists goes out, in the order the features expect.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <google/protobuf/message.h>

#include "config/LoadConfigManager.h"
#include "config/tables/T_base_pet_help.h"
#include "config_tables/TableFixture.h"
#include "core/system/SystemManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/RuntimeFixture.h"
#include "net/ClientHandler.h"
#include "features/pet/links/PetLinks.h"
#include "net/NetworkManager.h"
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
    // The requests added to the table here, in order among the others.
    const std::vector<std::string> expected = {
        "C_SHOP_BUY_LOG",  "C_SHOP_GET_EXCHANGE_LOG", "C_SHOP_GET_EXCHANGE_LOG", "C_SHOP_GET_EXCHANGE_LOG",
        "C_SHOP_GET_EXCHANGE_LOG", "C_PARTNER_INFO", "C_REQ_JCT_DATA", "C_REQ_INSTANCE_DATA", "C_PETPLAY",
        "C_GUILD_GET_INFO",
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

}  // namespace
