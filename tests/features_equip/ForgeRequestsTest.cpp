// The forging requests on the wire: argument order as the pages call them, fields left at 0
// staying off the wire.
#include <string>
#include <vector>

#include <google/protobuf/message.h>
#include <gtest/gtest.h>

#include "features/equip/CServicesBuildEquip.h"
#include "features/equip/EquipLinks.h"
#include "net/ClientHandler.h"
#include "net/NetworkManager.h"
#include "ui/tips/TipServices.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Captures outgoing messages by name and serialized bytes, so a swapped argument shows up as a
// wrong field number or value.
class ForgeRequests : public ::testing::Test {
protected:
    void SetUp() override {
        NetSocket::ClientHandler::InitMsgIdMaps();
        auto& h = NetSocket::NetworkManager::ClientHandle();
        // The client handler is shared by the process; TearDown restores this callback, because
        // the replacement captures the fixture.
        saved = h.OnClientSendRpcData;
        h.OnClientSendRpcData = [this](const google::protobuf::Message& m) {
            const std::string s = m.SerializeAsString();
            sent.emplace_back(m.GetDescriptor()->name(), Bytes(s.begin(), s.end()));
        };
    }
    void TearDown() override { NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = saved; }

    std::vector<std::pair<std::string, Bytes>> sent;
    std::function<void(const google::protobuf::Message&)> saved;
};

TEST_F(ForgeRequests, SendersPutTheirArgumentsInTheRightFields) {
    CServicesBuildEquip::SendBlackSmithBesetClear(5, 2, 401);  // slot, hole, bag id
    CServicesBuildEquip::SendBlackSmithOpenHole(5, 2);
    CServicesBuildEquip::SendBlacksmithStrong(2, 120, 1);  // type first, then the slot
    // The empty list adds no bytes, so only the slot and the recolour id appear.
    CServicesBuildEquip::SendEquipHuanCai(3, 7, {});
    // Only the first number of each pair is sent: 1001 and 1002 as one packed field, without the 1
    // and 5.
    CServicesBuildEquip::SendFuYinDescompose({{1001, 1}, {1002, 5}});
    CServicesBuildEquip::SendBlackSmithLevelupInfo(1, 2);
    CServicesBuildEquip::SendPlayerposInfo();
    // Each field starts with its number times 8 plus the wire type: 0x18 is field 3 as a varint.
    // Values above 127 take several bytes, low seven bits first: 401 is 3 x 128 + 17, giving 0x91
    // 0x03.
    const std::pair<const char*, Bytes> expected[] = {
        // PlayerBackpackID 401 (field 1), Gezi 2 (field 2), Pos 5 (field 3).
        {"C_BLACK_SMITH_BESET_CLEAR", {0x08, 0x91, 0x03, 0x10, 0x02, 0x18, 0x05}},
        {"C_BLACKSMITH_OPEN_HOLE", {0x18, 0x05, 0x20, 0x02}},
        {"C_BLACKSMITH_STRONG", {0x08, 0x78, 0x10, 0x02, 0x18, 0x01}},
        {"C_EQUIPMENT_HUANCAI", {0x08, 0x03, 0x10, 0x07}},
        {"C_FUYIN_DESCOMPOSE", {0x0A, 0x04, 0xE9, 0x07, 0xEA, 0x07}},
        {"C_BLACK_SMITH_LEVELUP", {0x08, 0x01, 0x10, 0x02}},
        {"C_GET_PLAYERPOS_INFO", {}},
    };
    // Must hold before the loop, which indexes both lists with the same i.
    ASSERT_EQ(sent.size(), std::size(expected));
    for (size_t i = 0; i < sent.size(); ++i) {
        EXPECT_EQ(sent[i].first, expected[i].first);
        EXPECT_EQ(sent[i].second, expected[i].second) << expected[i].first;
    }
}

// The item tip's break-down and signet split confirmations reach these senders through the
// forging home's installer.
TEST_F(ForgeRequests, TheItemTipsConfirmationsGoThroughTheForgingSenders) {
    // A copy by value, since the installer changes the shared object in place; the last line
    // writes it back.
    const TipServices saved = TipServices::Get();
    InstallEquipLinks();
    const TipServices& s = TipServices::Get();
    ASSERT_TRUE(s.huanCaiDecompose && s.fuYinChaiFen);
    s.huanCaiDecompose(401);
    s.fuYinChaiFen(402);
    const std::pair<const char*, Bytes> expected[] = {
        {"C_EQUIPMENT_HUANCAI_DECOMPOSE", {0x08, 0x91, 0x03}},  // PlayerBackID 401
        {"C_FUYIN_CHAIFEN", {0x08, 0x92, 0x03}},                // PlayerBackpackID 402
    };
    ASSERT_EQ(sent.size(), std::size(expected));
    for (size_t i = 0; i < sent.size(); ++i) {
        EXPECT_EQ(sent[i].first, expected[i].first);
        EXPECT_EQ(sent[i].second, expected[i].second) << expected[i].first;
    }
    TipServices::Get() = saved;
}

}  // namespace
