// The signet stand-in answering the real client over loopback: the map entry brings the holy souls
// used (key 240) and the ShengYuan points (key 242); a breakdown takes only the signet-bag pieces
// it knows, once each, and raises the points by their yield; a holy soul's use raises its used
// count; the signet slots' strengthen requests are recorded and still answered by forging.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "../protocol_msgs/LoopbackFixture.h"
#include "features/role/RoleHandlers.h"
#include "features/role/RoleInfo.h"
#include "net/NetworkManager.h"
#include "peers/gameserver/BagSession.h"
#include "peers/gameserver/ForgeSession.h"
#include "peers/gameserver/SignetSession.h"
#include "protocol/proto/bag.pb.h"
#include "protocol/proto/equip_signet.pb.h"
#include "protocol/proto/equip_strengthen.pb.h"
#include "protocol/proto/scene.pb.h"
#include "world/entity/PlayerManager.h"

namespace {

using peers::SignetSession;
using Recv = NetSocket::Handler::SSynPropertyNewHandler;

class SignetStandIn : public Loopback {
protected:
    void SetUp() override {
        Loopback::SetUp();
        PlayerManager::characterInfo = &role;
        Recv::SetReceiver(SignetSession::kHolySoulKey,
                          [this](int32_t, const std::string& s, int32_t) { holySouls.push_back(s); });
        Recv::SetReceiver(SignetSession::kShengYuanKey,
                          [this](int32_t v, const std::string&, int32_t) { shengYuan.push_back(v); });
        peers::BagSession::Install(server, [] { return int64_t(0); }, SignetSession::BagLayout(), {});
        forge = peers::ForgeSession::Install(server);
        record = SignetSession::Install(server);
    }
    void TearDown() override {
        Recv::SetReceiver(SignetSession::kHolySoulKey, nullptr);
        Recv::SetReceiver(SignetSession::kShengYuanKey, nullptr);
        PlayerManager::characterInfo = nullptr;
        Loopback::TearDown();
    }
    static void Send(const google::protobuf::Message& m) { NetSocket::NetworkManager::ClientHandle().Send(m); }
    static void Breakdown(std::vector<int32_t> ids) {
        Com::Message::C_FUYIN_DESCOMPOSE m;
        for (int32_t id : ids) m.add_playerbackidlist(id);
        Send(m);
    }
    static void Use(int32_t bagId, int32_t num) {
        Com::Message::C_USE_BACKPACK_ITEM m;
        m.set_playerbackpackid(bagId);
        m.set_num(num);
        Send(m);
    }
    std::vector<int32_t> Recorded() {
        std::lock_guard<std::mutex> g(record->lock);
        std::vector<int32_t> ids;
        for (const auto& r : record->requests) ids.push_back(r.id);
        return ids;
    }

    RoleInfo role;
    std::shared_ptr<SignetSession::Record> record;
    std::shared_ptr<peers::ForgeSession::Record> forge;
    std::vector<std::string> holySouls;
    std::vector<int32_t> shengYuan;
};

TEST_F(SignetStandIn, TheMapEntryBringsTheHolySoulsUsedAndTheShengYuanPoints) {
    Com::Message::C_ENTER_MAP enter;
    enter.set_mapid(1);
    Send(enter);
    ASSERT_TRUE(Pump([&] { return !shengYuan.empty(); }));
    EXPECT_EQ(holySouls, std::vector<std::string>{"142140,1"});
    EXPECT_EQ(shengYuan, std::vector<int32_t>{SignetSession::kShengYuan});
}

TEST_F(SignetStandIn, ABreakdownTakesTheKnownPiecesOnceAndRaisesThePointsByTheirYield) {
    // 811 is a signet (10), 816 three stones (3 x 10); 999 is not in the signet bag; 811 twice.
    Breakdown({811, 999, 816, 811});
    ASSERT_TRUE(Pump([&] { return shengYuan.size() == 1; }));
    EXPECT_EQ(shengYuan[0], SignetSession::kShengYuan + 40);
    // Nothing left of them: a second breakdown changes nothing and sends no points.
    Breakdown({811, 816});
    Use(814, 1);  // an answer after it, to know the stand-in is past the breakdown
    ASSERT_TRUE(Pump([&] { return !holySouls.empty(); }));
    EXPECT_EQ(shengYuan.size(), 1u);
    EXPECT_EQ(Recorded(), (std::vector<int32_t>{SignetSession::kFuYinDescompose, SignetSession::kFuYinDescompose,
                                                SignetSession::kUseBackPackItem}));
}

TEST_F(SignetStandIn, AHolySoulsUseRaisesItsUsedCountAndOtherUsesDoNot) {
    Use(811, 1);  // a signet: no holy-soul sync
    Use(815, 3);  // more than the stack of 2 holds
    Use(815, 2);
    ASSERT_TRUE(Pump([&] { return !holySouls.empty(); }));
    Use(814, 1);
    ASSERT_TRUE(Pump([&] { return holySouls.size() == 2; }));
    EXPECT_EQ(holySouls, (std::vector<std::string>{"142140,1;142141,2", "142140,2;142141,2"}));
}

TEST_F(SignetStandIn, SignetSlotStrengthensAreRecordedAndForgingStillSeesEveryOne) {
    for (int32_t pos : {1, 120, 130, 131}) {
        Com::Message::C_BLACKSMITH_STRONG m;
        m.set_pos(pos);
        m.set_type(2);
        Send(m);
    }
    ASSERT_TRUE(Pump([&] { return server.ReceivedCount() >= 4; }));
    ASSERT_TRUE(Pump([&] { return Recorded().size() >= 2; }));
    {
        // Forging still sees every one (and answers it).
        std::lock_guard<std::mutex> g(forge->lock);
        EXPECT_EQ(forge->requests.size(), 4u);
    }
    std::lock_guard<std::mutex> g(record->lock);
    ASSERT_EQ(record->requests.size(), 2u);
    std::vector<int32_t> slots;
    for (const auto& r : record->requests) {
        Com::Message::C_BLACKSMITH_STRONG m;
        ASSERT_TRUE(m.ParseFromArray(r.payload.data(), int(r.payload.size())));
        slots.push_back(m.pos());
    }
    EXPECT_EQ(slots, (std::vector<int32_t>{120, 130}));
}

}  // namespace
