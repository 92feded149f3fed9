// The stand-in's couple chair over loopback: each inject comes back as the chair's new values in
// the marriage record, a full stage moves on, a later type is activated at stage 1, and the
// marriage session still records every inject.
#include <gtest/gtest.h>

#include <mutex>

#include "MarryStandInFixture.h"
#include "features/marry/CServicesMarry.h"
#include "features/marry/MarryData.h"
#include "features/role/RoleInfo.h"
#include "peers/gameserver/MarrySession.h"
#include "peers/gameserver/MarrySessionChair.h"
#include "protocol/proto/marry_records.pb.h"
#include "ui/PadDataManager.h"
#include "world/entity/PlayerManager.h"

namespace {

using peers::MarrySession;
using peers::MarrySessionChair;

class MarryChairStandIn : public MarryStandInFixture {
protected:
    void InstallSessions() override { MarrySessionChair::Install(server, &Now); }
    void SetUp() override {
        MarryStandInFixture::SetUp();
        ASSERT_TRUE(FetchMarriage());
    }
    const Com::Message::PlayerMarryMsg& Rec() { return *MarryData::Get()->MyMarryInfo; }
    size_t Injects() { return Recorded(MarrySessionChair::kChair); }
};

TEST_F(MarryChairStandIn, InjectsFillTheStageAndALaterTypeStartsAtStageOne) {
    EXPECT_EQ(Rec().marrychairtype(), MarrySession::kChairType);
    CServicesMarry::SendMarryChairMsg(1, MarrySession::kChairType);
    ASSERT_TRUE(Pump([&] { return Rec().marrychairexp() == MarrySessionChair::kAddExp; }));
    EXPECT_EQ(Rec().playerchairexp(), MarrySessionChair::kAddExp);
    EXPECT_EQ(Rec().matechairexp(), 0);
    EXPECT_EQ(Rec().marrychairstage(), 1);

    const int fill = MarrySessionChair::kNeedExp / MarrySessionChair::kAddExp - 1;
    for (int i = 0; i < fill; ++i) CServicesMarry::SendMarryChairMsg(1, MarrySession::kChairType);
    ASSERT_TRUE(Pump([&] { return Rec().marrychairstage() == 2; }));
    EXPECT_EQ(Rec().marrychairexp(), 0);

    CServicesMarry::SendMarryChairMsg(1, MarrySession::kChairType + 1);
    ASSERT_TRUE(Pump([&] { return Rec().marrychairtype() == MarrySession::kChairType + 1; }));
    EXPECT_EQ(Rec().marrychairstage(), 1);
    EXPECT_EQ(Rec().marrychairexp(), 0);
    EXPECT_EQ(Injects(), size_t(fill + 2));
}

}  // namespace
