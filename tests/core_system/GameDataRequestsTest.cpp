// The game-data initialisation after the first map entry and on reconnection: every request
// whose sender exists goes out, in the order the features expect.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <google/protobuf/message.h>

#include "core/system/SystemManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/RuntimeFixture.h"
#include "net/ClientHandler.h"
#include "net/NetworkManager.h"

namespace {

TEST(GameDataRequests, AllRequestsInTheirOrder) {
    engine::testing::RuntimeFixture rt;
    NetSocket::ClientHandler::InitMsgIdMaps();
    auto sys = engine::GameObject::Create("System")->AddComponent<SystemManager>();
    std::vector<std::string> sent;
    auto& h = NetSocket::NetworkManager::ClientHandle();
    const auto saved = h.OnClientSendRpcData;
    h.OnClientSendRpcData = [&](const google::protobuf::Message& m) { sent.push_back(m.GetDescriptor()->name()); };
    rt.Frames(150, 0.02f);  // the instance data is asked for at most once per 2 s
    sys->InitGameData();
    h.OnClientSendRpcData = saved;
    // The requests added to the table here, in order among the others.
    const std::vector<std::string> expected = {
        "C_SHOP_BUY_LOG",  "C_SHOP_GET_EXCHANGE_LOG", "C_SHOP_GET_EXCHANGE_LOG", "C_SHOP_GET_EXCHANGE_LOG",
        "C_SHOP_GET_EXCHANGE_LOG", "C_PARTNER_INFO", "C_REQ_JCT_DATA", "C_REQ_INSTANCE_DATA", "C_GUILD_GET_INFO",
    };
    size_t at = 0;
    for (const std::string& name : sent)
        if (at < expected.size() && name == expected[at]) ++at;
    EXPECT_EQ(at, expected.size()) << "sent: " << testing::PrintToString(sent);
}

}  // namespace
