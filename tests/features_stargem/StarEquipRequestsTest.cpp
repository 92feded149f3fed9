// The star-gem senders: each fills its message's fields from its arguments as the server reads them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <google/protobuf/message.h>

#include "features/stargem/CServicesStarEquip.h"
#include "net/ClientHandler.h"
#include "net/NetworkManager.h"
#include "protocol/proto/star_gem.pb.h"

namespace {

class StarEquipRequests : public ::testing::Test {
protected:
    void SetUp() override {
        NetSocket::ClientHandler::InitMsgIdMaps();
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = [this](const google::protobuf::Message& m) {
            names.push_back(m.GetDescriptor()->name());
            bytes.push_back(m.SerializeAsString());
        };
    }
    void TearDown() override { NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = nullptr; }
    std::vector<std::string> names, bytes;
};

// The gem is the first argument and the skill the second; on the wire the skill comes first.
TEST_F(StarEquipRequests, SkillUpgradeTakesTheGemBeforeTheSkill) {
    CServicesStarEquip::SendStarEquipUpgradeSkill(7001, 35);
    ASSERT_EQ(names, std::vector<std::string>{"C_STARPRECIOUS_SKILL_UPGRADE"});
    Com::Message::C_STARPRECIOUS_SKILL_UPGRADE m;
    ASSERT_TRUE(m.ParseFromString(bytes[0]));
    EXPECT_EQ(m.playerstarpreciousid(), 7001);
    EXPECT_EQ(m.skillid(), 35);
    // Field 1 (the skill) is written before field 2 (the gem).
    EXPECT_EQ(bytes[0], std::string("\x08\x23\x10\xD9\x36", 5));
}

}  // namespace
