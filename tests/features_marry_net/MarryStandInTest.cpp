// The marriage stand-in answering the real client over loopback: the marriage info makes the
// player married to 2002 under marriage 12, the client then asks for her records (purpose 106
// and show type 5), and her detailed record reaches the marriage data; a single role's stand-in
// answers with no record.
#include <gtest/gtest.h>

#include <mutex>
#include <vector>

#include "../protocol_msgs/LoopbackFixture.h"
#include "../ui/ShowPlayerInfoLink.h"
#include "features/marry/CServicesMarry.h"
#include "features/marry/MarryData.h"
#include "features/role/RoleInfo.h"
#include "peers/gameserver/MarrySession.h"
#include "protocol/proto/marry_records.pb.h"
#include "protocol/proto/player.pb.h"
#include "ui/PadDataManager.h"
#include "world/entity/PlayerManager.h"

namespace {

using peers::MarrySession;

class MarryStandIn : public Loopback {
protected:
    void SetUp() override {
        Loopback::SetUp();
        role.cid = 9001;
        role.playerid = 9001;
        PlayerManager::characterInfo = &role;
        PadDataManager::Dispos();
    }
    void TearDown() override {
        PlayerManager::characterInfo = nullptr;
        PadDataManager::Dispos();
        Loopback::TearDown();
    }
    void Install(bool married) {
        MarrySession::Options o;
        o.married = married;
        o.sweetOnFirstMove = false;
        record = MarrySession::Install(server, [] { return int64_t(1767225600000LL); }, o);
    }
    std::vector<int32_t> Recorded() {
        std::lock_guard<std::mutex> g(record->lock);
        std::vector<int32_t> ids;
        for (const auto& r : record->requests) ids.push_back(r.id);
        return ids;
    }
    RoleInfo role;
    std::shared_ptr<MarrySession::Record> record;
    // The player-view request goes out only with its reply's handler linked, as at start-up.
    testsupport::ShowPlayerInfoLink showInfoLink_;
};

TEST_F(MarryStandIn, TheMarriageInfoMarriesThePlayerTo2002AndHerRecordsFollow) {
    Install(true);
    CServicesMarry::SendGetMarryData();
    ASSERT_TRUE(Pump([] { return MarryData::Get() && MarryData::Get()->MyMarryInfo; }));
    MarryData& marry = *MarryData::Get();
    EXPECT_EQ(marry.MyMarryInfo->marryid(), MarrySession::kMarryId);
    EXPECT_TRUE(marry.IsMarried());
    EXPECT_EQ(marry.GetMateId(), MarrySession::kMateId);
    EXPECT_EQ(marry.MyMarryInfo->marrytime(), 1767225600 - MarrySession::kMarriedAgo);
    ASSERT_TRUE(Pump([&] { return marry.MateDetialInfo != nullptr; }));
    EXPECT_EQ(marry.MateDetialInfo->playermsg().name(), MarrySession::kMateName);
    EXPECT_EQ(marry.MateDetialInfo->playermsg().gender(), 1);
    EXPECT_EQ(Recorded(), (std::vector<int32_t>{MarrySession::kGetInfo, MarrySession::kSelectBase,
                                                MarrySession::kShowInfo}));
}

TEST_F(MarryStandIn, ASingleRolesInfoHasNoRecordAndAPurchaseIsOnlyRecorded) {
    Install(false);
    CServicesMarry::SendGetMarryData();
    CServicesMarry::SendBuyCntMsg(1, 5);
    ASSERT_TRUE(Pump([&] { return Recorded().size() >= 2; }));
    rt.Frames(5, 0.02f);
    EXPECT_FALSE(MarryData::Get()->MyMarryInfo);
    EXPECT_EQ(Recorded(), (std::vector<int32_t>{MarrySession::kGetInfo, MarrySession::kInsBuy}));
}

}  // namespace
