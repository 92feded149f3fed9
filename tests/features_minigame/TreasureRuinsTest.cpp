// The treasure-hunt and ruins senders as they go out (message, id and bytes), and the JHQY
// replies parsed and left to the script layer.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <google/protobuf/message.h>

#include "features/activity/CServicesJhqy.h"
#include "features/activity/CServicesTanBao.h"
#include "features/activity/CServicesXhmb.h"
#include "features/activity/CServicesXxyj.h"
#include "features/activity/HuntRollHandlers.h"
#include "net/ClientHandler.h"
#include "net/NetworkManager.h"
#include "protocol/proto/hunt_roll.pb.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Captures what the client would send without a server: SetUp hooks the client handler's send
// callback, which appends the message name, the id found for that name and the serialized payload
// to sent. One test walks a table of sender calls and compares each captured record with its row;
// the other drives a reply handler by hand and uses the same list to show that no request follows.
// The callback captures the fixture, so TearDown has to clear it before the fixture goes away.
class TreasureRuins : public ::testing::Test {
protected:
    void SetUp() override {
        // The callback looks ids up by message name, so the maps must be filled before the first
        // send.
        NetSocket::ClientHandler::InitMsgIdMaps();
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = [this](const google::protobuf::Message& m) {
            const std::string s = m.SerializeAsString();
            sent.push_back({m.GetDescriptor()->name(), NetSocket::ClientHandler::GetMsgId(m.GetDescriptor()->name()),
                            Bytes(s.begin(), s.end())});
        };
    }
    void TearDown() override { NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = nullptr; }
    struct Sent {
        std::string name;
        int32_t id;
        Bytes bytes;
    };
    std::vector<Sent> sent;
};

// The bytes are the protobuf payload alone, without length or id. SendMountTanBao(5001, 2) writes
// its second argument into field 1 (08 02) and its first into field 2 (10 89 27), since 5001 = 39
// x 128 + 9 gives the varint 89 27. A zero argument is left out, so SendGetTanBaoBox(0) has an
// empty payload. The gold and money purchases share one message and differ only in field 1.
TEST_F(TreasureRuins, SendersFillTheirFieldsAndLeaveZerosUnwritten) {
    const struct {
        std::function<void()> send;
        const char* name;
        int32_t id;
        Bytes bytes;
    } cases[] = {
        {[] { CServicesTanBao::SendMountTanBao(5001, 2); }, "C_MOUNT_TANBAO", 2314, {0x08, 0x02, 0x10, 0x89, 0x27}},
        {[] { CServicesTanBao::SendBuyTanBaoItem(7, 3); }, "C_BUY_TANBAO_ITEM", 2302, {0x08, 0x07, 0x10, 0x03}},
        {[] { CServicesTanBao::SendGetTanBaoBox(0); }, "C_GET_TANBAO_BOX", 2312, {}},
        {[] { CServicesTanBao::SendGiveUpTanBao(9); }, "C_GIVE_UP_TANBAO", 2308, {0x08, 0x09}},
        {[] { CServicesTanBao::SendReadyTanBao(2001); }, "C_READY_TANBAO", 2306, {0x08, 0xD1, 0x0F}},
        {[] { CServicesTanBao::SendShowTanBaoShop(); }, "C_SHOW_TANBAO_SHOP", 2300, {}},
        {[] { CServicesXxyj::SendGoldBuy(); }, "C_BUY_XINGXING_NUM", 11108, {0x08, 0x01, 0x10, 0x01}},
        {[] { CServicesXxyj::SendMoneyBuy(); }, "C_BUY_XINGXING_NUM", 11108, {0x08, 0x02, 0x10, 0x01}},
        {[] { CServicesXxyj::SendRestTime(); }, "C_RESET_XINGXING_TIME", 11110, {}},
        {[] { CServicesXhmb::SendXinHaiInfo(); }, "C_SHOW_XINGHAI_HUNT_INFO", 11100, {}},
        {[] { CServicesXhmb::SendStartXinHai(); }, "C_START_XINGHAI_HUNT", 11102, {}},
        {[] { CServicesJhqy::SendJHQYInfo(); }, "C_JHQY_INFO", 11001, {}},
        {[] { CServicesJhqy::SendJHQYRoll(); }, "C_JHQY_ROLL", 11003, {}},
        {[] { CServicesJhqy::SendJHQYBuyUseTimes(2, 1); }, "C_JHQY_BUY_USE_TIMES", 11005, {0x08, 0x02, 0x10, 0x01}},
        {[] { CServicesJhqy::SendJHQYBuyCDTime(); }, "C_JHQY_BUY_CD_TIME", 11007, {}},
    };
    for (const auto& c : cases) {
        // Emptied for each row, so the size check counts this sender alone and also guards the
        // reads of sent[0].
        sent.clear();
        c.send();
        ASSERT_EQ(sent.size(), 1u) << c.name;
        EXPECT_EQ(sent[0].name, c.name);
        EXPECT_EQ(sent[0].id, c.id) << c.name;
        EXPECT_EQ(sent[0].bytes, c.bytes) << c.name;
    }
}

TEST_F(TreasureRuins, JhqyRepliesParseAndChangeNothing) {
    Com::Message::S_JHQY_ROLL roll;
    roll.set_usetimes(2);
    roll.add_rewardqyid(5);
    roll.add_rewardqyid(6);
    roll.set_step(3);
    const std::string payload = roll.SerializeAsString();
    NetSocket::Handler::SJhqyRollHandler h;
    // The handler takes the payload and the id separately, and the message has to be built before
    // message() or action() is used.
    h.buildMessage(Bytes(payload.begin(), payload.end()), 11004);
    ASSERT_NE(h.message(), nullptr);
    EXPECT_EQ(h.message()->step(), 3);
    EXPECT_EQ(h.message()->rewardqyid_size(), 2) << "the packed list";
    h.action();
    EXPECT_TRUE(sent.empty());
}

}  // namespace
