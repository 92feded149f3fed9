// The player's request sender: what each request carries, the attribute points frame as the
// game server receives it, and the reconnection naming no role before a map.
#include <cstdint>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "features/role/CServicesHeadShow.h"
#include "net/CServicesPlayer.h"
#include "net/FrameFormat.h"
#include "net/NetworkManager.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/role.pb.h"
#include "protocol_msgs/LoopbackFixture.h"
#include "protocol_msgs/SentRequests.h"

using Bytes = std::vector<uint8_t>;

namespace {

// Calls the static request senders and checks the message name and the exact protobuf bytes they
// produce. SentRequests captures the requests in names_ and sent_ without a connection, while the
// last test sends through the loopback and looks at what arrives. The reconnection also depends on
// two hooks, the current map and the connection flag, which the test sets and which must be undone
// afterwards.
class PlayerRequests : public senders::SentRequests {
protected:
    // CurrentMapId is static and captures a local of the reconnection test, so it must not outlive
    // that test.
    void TearDown() override {
        CServicesPlayer::CurrentMapId = nullptr;
        SentRequests::TearDown();
    }
};

// Fields that are 0 are not written, which is why plan 0 leaves no bytes and some requests are
// empty. A negative number takes ten bytes: -1.5 becomes -1, and its entry is 2 + 1 + 10 = 13
// bytes long, the 0x0D in the first case. Bed 200038 is sent as the varint E6 9A 0C.
TEST_F(PlayerRequests, EachRequestCarriesItsFields) {
    using P = CServicesPlayer;
    const std::vector<std::pair<int32_t, float>> points = {{3, 2.9f}, {5, -1.5f}};
    const std::vector<std::pair<int32_t, float>> none;
    const senders::SentCase cases[] = {
        {"attribute points: fractions toward zero, no plan", [&] { P::SendAttPoint(1, &points, 0); },
         "C_DO_ATTRIBUTE_POINT",
         {0x08, 0x01, 0x12, 0x04, 0x08, 0x03, 0x10, 0x02, 0x12, 0x0D, 0x08, 0x05, 0x10, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
          0xFF, 0xFF, 0xFF, 0xFF, 0x01}},
        {"attribute points: an empty map sends the operation and plan", [&] { P::SendAttPoint(2, &none, 4); },
         "C_DO_ATTRIBUTE_POINT", {0x08, 0x02, 0x18, 0x04}},
        {"bed raise: type then group", [] { P::SendBedUpLevel(2, 3); }, "C_BED_UPLEVEL", {0x08, 0x02, 0x10, 0x03}},
        {"bed chosen", [] { P::SendSelectBed(200038); }, "C_BED_USED", {0x08, 0xE6, 0x9A, 0x0C}},
        {"rename", [] { P::SendChangeRoleName("新"); }, "C_MODIFY_PLAYER_NAME", {0x0A, 0x03, 0xE6, 0x96, 0xB0}},
        {"transfer stars: type first", [] { P::SendTransferStarUpLevel(1, 2, 3, 4, 5); }, "C_TRANSFER_LEVEL_STAR",
         {0x08, 0x05, 0x10, 0x01, 0x18, 0x02, 0x20, 0x03, 0x28, 0x04}},
        {"wuxun: Type stays 0", [] { P::SendWuXunUpLevel(); }, "C_WUXUN_UPLEVEL", {}},
        {"daily data", [] { P::SendReqDailyData(); }, "C_REQ_DAILY_DATA", {}},
        {"facades: packed ids in order", [] {
             // 9 comes before 1 to show that the ids are sent in the given order and not sorted.
             const int32_t ids[] = {9, 1};
             P::SendSelectPlayerFacade(ids, 2);
         },
         "C_SELECT_PLAYER_FACADE", {0x0A, 0x02, 0x09, 0x01, 0x10, 0x02}},
        {"holy break-down of nothing", [] { P::SendShengqiFenjie({}); }, "C_SHENGQI_FENJIE", {}},
        {"own head picture chosen", [] { CServicesHeadShow::SendUseHeadShow(0, 0, 1); }, "C_USE_HEADSHOW",
         {0x18, 0x01}},
    };
    for (const auto& c : cases) Run(c);
}

TEST_F(PlayerRequests, ReconnectionNamesTheRoleOnlyInAMap) {
    int32_t mapId = 0;
    // The hook reads mapId by reference, so the loop changes the map just by assigning the local.
    CServicesPlayer::CurrentMapId = [&] { return mapId; };
    // The connection value comes from the login state, as a script calling the three-value form gets it.
    auto& flag = NetSocket::NetworkManager::links().connectionFlag;
    const auto savedFlag = flag;
    flag = [] { return 3; };
    for (const auto& [map, expected] : {std::pair{0, 0}, std::pair{1, 42}}) {
        mapId = map;
        // Both recordings are emptied so that sent_[0] is the request of this round.
        names_.clear();
        sent_.clear();
        CServicesPlayer::SendReConnection("acc", 42, "s1");
        ASSERT_EQ(names_.size(), 1u);
        Com::Message::C_USER_RECONNECTION m;
        ASSERT_TRUE(m.ParseFromArray(sent_[0].data(), int(sent_[0].size())));
        // On map 0 the id stays 0 although 42 was passed in. On map 1 the 42 is sent.
        EXPECT_EQ(m.playerid(), expected) << map;
        EXPECT_EQ(m.connectionflag(), 3);
    }
    flag = savedFlag;
}

// The whole frame the stand-in receives: length (payload + 4), id 3055, payload.
TEST_F(Loopback, AttributePointsFrameBytes) {
    // A null map of points gives the same payload as an empty one: operation 2 and plan 4, with no
    // point entries.
    CServicesPlayer::SendAttPoint(2, nullptr, 4);
    const auto f = Requests(1);
    Bytes frame(NetSocket::FrameFormat::kHeaderSize);
    // The length counts the id and the payload but not itself, here 4 + 4 = 8. Both header numbers
    // are big-endian, so id 3055 appears as 00 00 0B EF.
    NetSocket::FrameFormat::PutInt32BE(frame.data(), int32_t(f[0].payload.size() + 4));
    NetSocket::FrameFormat::PutInt32BE(frame.data() + 4, f[0].id);
    frame.insert(frame.end(), f[0].payload.begin(), f[0].payload.end());
    EXPECT_EQ(frame, (Bytes{0x00, 0x00, 0x00, 0x08, 0x00, 0x00, 0x0B, 0xEF, 0x08, 0x02, 0x18, 0x04}));
}

}  // namespace
