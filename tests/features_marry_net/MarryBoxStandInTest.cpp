// The stand-in's box replies over loopback: a purchase names the player as the buyer, so the
// mate's box runs a week from the session's clock; a daily claim sets the own flag; an ask is
// only recorded.
#include <gtest/gtest.h>

#include <mutex>
#include <vector>

#include "../protocol_msgs/LoopbackFixture.h"
#include "features/marry/CServicesMarry.h"
#include "features/marry/MarryData.h"
#include "features/role/RoleInfo.h"
#include "peers/gameserver/MarrySession.h"
#include "peers/gameserver/MarrySessionBox.h"
#include "protocol/proto/marry_records.pb.h"
#include "ui/PadDataManager.h"
#include "world/entity/PlayerManager.h"

namespace {

using peers::MarrySession;
using peers::MarrySessionBox;

constexpr int64_t kNowMs = 1767225600000LL;

class MarryBoxStandIn : public Loopback {
protected:
    void SetUp() override {
        Loopback::SetUp();
        role.cid = 9001;
        role.playerid = 9001;
        PlayerManager::characterInfo = &role;
        PadDataManager::Dispos();
        MarrySession::Options o;
        o.sweetOnFirstMove = false;
        record = MarrySession::Install(server, [] { return kNowMs; }, o);
        MarrySessionBox::Install(server, [] { return kNowMs; });
        CServicesMarry::SendGetMarryData();
        ASSERT_TRUE(Pump([] { return MarryData::Get() && MarryData::Get()->MyMarryInfo; }));
    }
    void TearDown() override {
        PlayerManager::characterInfo = nullptr;
        PadDataManager::Dispos();
        Loopback::TearDown();
    }
    size_t Recorded(int32_t id) {
        std::lock_guard<std::mutex> g(record->lock);
        size_t n = 0;
        for (const auto& r : record->requests) n += r.id == id;
        return n;
    }
    RoleInfo role;
    std::shared_ptr<MarrySession::Record> record;
};

TEST_F(MarryBoxStandIn, ABoxBoughtForTheMateRunsAWeek) {
    CServicesMarry::SendBuyMarryBoxMsg();
    const auto& rec = MarryData::Get()->MyMarryInfo;
    ASSERT_TRUE(Pump([&] { return rec->matemarryboxtime() > 0; }));
    EXPECT_EQ(rec->matemarryboxtime(), int32_t(kNowMs / 1000) + MarrySessionBox::kBoxDays * 86400);
    EXPECT_EQ(rec->matemarrygetcnt(), 1);
    EXPECT_EQ(rec->playermarryboxtime(), 0);
    EXPECT_EQ(Recorded(MarrySessionBox::kBuyBox), 1u);
}

TEST_F(MarryBoxStandIn, ClaimsAreAnsweredAndAnAskOnlyRecorded) {
    const auto& rec = MarryData::Get()->MyMarryInfo;
    CServicesMarry::SendGetMarryBoxMsg(3);
    CServicesMarry::SendGetMarryBoxMsg(2);
    ASSERT_TRUE(Pump([&] { return rec->playermarryboxflag() == 1; }));
    EXPECT_EQ(Recorded(MarrySessionBox::kGetBox), 2u);
}

}  // namespace
