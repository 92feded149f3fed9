// The sets stand-in answering the real client over loopback: the holy-equipment list names the
// demo's first piece, an upgrade and a star raise it by one each, and every request is recorded
// in the order it came.
#include <gtest/gtest.h>

#include <mutex>
#include <vector>

#include "../protocol_msgs/LoopbackFixture.h"
#include "features/holyequip/Pad_HolyEquipData.h"
#include "net/NetworkManager.h"
#include "peers/gameserver/SetsSession.h"
#include "protocol/proto/holy_equip.pb.h"

namespace {

using peers::SetsSession;

class SetsStandIn : public Loopback {
protected:
    void SetUp() override {
        Loopback::SetUp();
        record = SetsSession::Install(server);
    }
    static void Send(const google::protobuf::Message& m) { NetSocket::NetworkManager::ClientHandle().Send(m); }
    std::vector<int32_t> Recorded() {
        std::lock_guard<std::mutex> g(record->lock);
        std::vector<int32_t> ids;
        for (const auto& r : record->requests) ids.push_back(r.id);
        return ids;
    }
    std::shared_ptr<SetsSession::Record> record;
};

TEST_F(SetsStandIn, TheListNamesTheFirstPieceAndUpgradeAndStarRaiseItByOne) {
    Pad_HolyEquipData* data = Pad_HolyEquipData::Instance();
    ASSERT_NE(data, nullptr);
    Send(Com::Message::C_SHENGQI_GET_INFO());
    ASSERT_TRUE(Pump([&] { return data->GetUpgradeLvlByID(1) > 0; }));
    EXPECT_EQ(data->GetUpgradeLvlByID(1), SetsSession::kPieces[0].level);
    Com::Message::C_SHENGQI_STRONG up;
    up.set_id(1);
    Send(up);
    Com::Message::C_SHENGQI_STAR star;
    star.set_id(1);
    Send(star);
    ASSERT_TRUE(Pump([&] { return data->GetStarByID(1) == SetsSession::kPieces[0].star + 1; }));
    EXPECT_EQ(data->GetUpgradeLvlByID(1), SetsSession::kPieces[0].level + 1);
    EXPECT_EQ(Recorded(), (std::vector<int32_t>{SetsSession::kShengqiGetInfo, SetsSession::kShengqiStrong,
                                                SetsSession::kShengqiStar}));
}

}  // namespace
