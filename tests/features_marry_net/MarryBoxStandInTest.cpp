// The stand-in's box replies over loopback: a purchase names the player as the buyer, so the
// mate's box runs a week from the session's clock; a daily claim sets the own flag; an ask is
// only recorded.
#include <gtest/gtest.h>

#include <mutex>
#include <vector>

#include "MarryStandInFixture.h"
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

class MarryBoxStandIn : public MarryStandInFixture {
protected:
    void InstallSessions() override { MarrySessionBox::Install(server, &Now); }
    void SetUp() override {
        MarryStandInFixture::SetUp();
        ASSERT_TRUE(FetchMarriage());
    }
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
