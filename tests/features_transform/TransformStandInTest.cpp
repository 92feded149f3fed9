// The transformation stand-in answering the real client over loopback: the role's transformations
// in the login data, activation and star-up answers up to the top star, the proficiency state, and
// every request recorded with its bytes.
#include <gtest/gtest.h>

#include <mutex>
#include <vector>

#include "../protocol_msgs/LoopbackFixture.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_transform.h"
#include "config_tables/TableFixture.h"
#include "features/transform/CServicesTransform.h"
#include "features/transform/Pad_TransformData.h"
#include "peers/gameserver/TransformSession.h"
#include "protocol/proto/role_records.pb.h"
#include "ui/PadDataManager.h"

namespace {

using peers::TransformSession;

// Holds the record that the installed session shares with the test. The table, the registry's data
// object and the loopback are renewed for each test, so stars and requests cannot carry over.
class TransformStandIn : public Loopback {
protected:
    void SetUp() override {
        LoadConfigManager::ResetTables();
        Loopback::SetUp();
        // Transformation 1 gets stars 0 to 2 and transformation 2 stars 0 and 1, so two raises
        // take transformation 1 to its top.
        config_tables_test::Store<T_base_transform>("TransformContainer",
                                                    "TRANSFORM_ID,STAR_LEVEL\n1,0\n1,1\n1,2\n2,0\n2,1\n");
        PadDataManager::DisposAll();
        // Runs after the table is stored and the registry emptied, so the data object is built
        // from these five rows.
        Data().InitData();
        record = TransformSession::Install(server);
    }
    void TearDown() override {
        PadDataManager::DisposAll();
        Loopback::TearDown();
        LoadConfigManager::ResetTables();
    }
    Pad_TransformData& Data() { return *Pad_TransformData::Get(); }
    // Returns a copy taken under the lock, so a test can read it at leisure without holding up the
    // session.
    std::vector<TransformSession::Request> Recorded() {
        std::lock_guard<std::mutex> g(record->lock);
        return record->requests;
    }

    std::shared_ptr<TransformSession::Record> record;
};

TEST_F(TransformStandIn, TheOwnedTransformationRisesToTheTopStar) {
    Com::Message::PlayerPropertyMsg login;
    // The login message is filled and handed to the data object directly; no login exchange runs.
    TransformSession::FillLoginData(login);
    Data().UpdateTransformTalentData(login.bianshenpointmsglist());
    Data().UpdateTransformStarData(login.transformmsglist());
    Data().UpdateTransformAdvanceData(login.bianshenadvancemsglist());
    Data().UpdateCurEquipTransformID(login.bianshenid());
    EXPECT_EQ(Data().GetCurStar(TransformSession::kOwned), TransformSession::kOwnedStar);
    EXPECT_EQ(Data().GetTalentNum(TransformSession::kOwned), TransformSession::kOwnedTalent);
    EXPECT_FALSE(Data().CheckIsActive(TransformSession::kOther));
    EXPECT_EQ(Data().CurEquipTransformID, 0);

    CServicesTransform::SendSynBianShenShulian();
    ASSERT_TRUE(Pump([&] { return Data().GetProficiency(TransformSession::kOwned) == TransformSession::kOwnedProficiency; }));
    // Each request is sent after the previous answer has shown in the data, which fixes the order
    // the index checks below rely on.
    for (int32_t star = 1; star <= 2; ++star) {
        CServicesTransform::SendBianShenUpLevel(TransformSession::kOwned);
        ASSERT_TRUE(Pump([&] { return Data().GetCurStar(TransformSession::kOwned) == star; })) << star;
    }
    // The star-up request also activates a transformation the role does not own yet.
    CServicesTransform::SendBianShenUpLevel(TransformSession::kOther);
    ASSERT_TRUE(Pump([&] { return Data().CheckIsActive(TransformSession::kOther); })) << "activation";
    CServicesTransform::SendBianShenEquip(TransformSession::kOwned);
    ASSERT_TRUE(Pump([&] { return Data().CurEquipTransformID == TransformSession::kOwned; }));

    const auto requests = Recorded();
    // One proficiency request, two star-ups, one activation and one equip make five.
    ASSERT_EQ(requests.size(), 5u);
    EXPECT_EQ(requests[0].id, TransformSession::kSynShulian);
    EXPECT_TRUE(requests[0].payload.empty());
    EXPECT_EQ(requests[1].id, TransformSession::kUpLevel);
    // 0x08 is the protobuf tag of field 1 as a varint (1 << 3 | 0), and 0x01 is the id.
    EXPECT_EQ(requests[1].payload, (std::vector<uint8_t>{0x08, 0x01}));
    EXPECT_EQ(requests[4].id, TransformSession::kEquip);
}

}  // namespace
