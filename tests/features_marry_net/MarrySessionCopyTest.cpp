// The stand-in's entry purchases over loopback: a purchase comes back as the couple's new count,
// an ask to the mate is recorded and gets no answer.
#include <gtest/gtest.h>

#include <mutex>
#include <vector>

#include "MarryStandInFixture.h"
#include "features/marry/CServicesMarry.h"
#include "features/marry/MarryData.h"
#include "features/role/RoleInfo.h"
#include "peers/gameserver/MarrySession.h"
#include "peers/gameserver/MarrySessionCopy.h"
#include "protocol/proto/marry_records.pb.h"
#include "ui/PadDataManager.h"
#include "world/entity/PlayerManager.h"

namespace {

using peers::MarrySession;

class MarrySessionCopyTest : public MarryStandInFixture {
protected:
    void InstallSessions() override { peers::MarrySessionCopy::Install(server, &Now); }
};

TEST_F(MarrySessionCopyTest, PurchasesCountUpAndAsksToTheMateAreOnlyRecorded) {
    CServicesMarry::SendGetMarryData();
    ASSERT_TRUE(Pump([] { return MarryData::Get() && MarryData::Get()->MyMarryInfo; }));
    MarryData& marry = *MarryData::Get();
    EXPECT_EQ(marry.MyMarryInfo->marryinsbuycnt(), 0);
    CServicesMarry::SendBuyCntMsg(1, 1);
    ASSERT_TRUE(Pump([&] { return marry.MyMarryInfo->marryinsbuycnt() == 1; }));
    CServicesMarry::SendBuyCntMsg(2, 0);
    CServicesMarry::SendBuyCntMsg(1, 1);
    ASSERT_TRUE(Pump([&] { return marry.MyMarryInfo->marryinsbuycnt() == 2; }));
    EXPECT_EQ(Recorded(MarrySession::kInsBuy), 3u);
}

}  // namespace
