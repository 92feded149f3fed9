// The partners tab's stand-in answering the real client over loopback: activation, level-up and
// the fight and rest calls reach the partner records as the tab reads them, and an activation
// reaches the marriage panel's partner tab.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "../config_tables/TableFixture.h"
#include "../protocol_msgs/LoopbackFixture.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_partner.h"
#include "config/tables/T_base_partner_pro.h"
#include "features/partner/CServicesPartner.h"
#include "features/partner/NewPartnerData.h"
#include "engine/object/Objects.h"
#include "engine/template/Template.h"
#include "features/marry/pages/Pad_Marry.h"
#include "features/partner/PartnerDataExtend.h"
#include "features/role/RoleInfo.h"
#include "hotfix/ILHFieldDelegateName.h"
#include "hotfix/Slot.h"
#include "peers/gameserver/MarrySession.h"
#include "peers/gameserver/MarrySessionPartner.h"
#include "protocol/proto/partner.pb.h"
#include "ui/PadDataManager.h"
#include "world/entity/PlayerManager.h"

namespace {

using peers::MarrySession;
using peers::MarrySessionPartner;

class PartnerStandIn : public Loopback {
protected:
    void SetUp() override {
        Loopback::SetUp();
        LoadConfigManager::ResetTables();
        config_tables_test::Store<T_base_partner>("PartnerContainer",
                                                  "PARTNER_ID,TYPE,SUB_TYPE\n1,1,0\n11,1,0\n");
        config_tables_test::Store<T_base_partner_pro>("PartnerProContainer",
                                                      "ID,PARTNER_ID,LEVEL\n1,1,1\n2,11,1\n3,11,2\n");
        role.cid = 9001;
        role.playerid = 9001;
        PlayerManager::characterInfo = &role;
        PadDataManager::Dispos();
        auto now = [] { return int64_t(1767225600000LL); };
        MarrySession::Options o;
        o.sweetOnFirstMove = false;
        MarrySession::Install(server, now, o);
        record = MarrySessionPartner::Install(server, now);
    }
    void TearDown() override {
        PlayerManager::characterInfo = nullptr;
        PadDataManager::Dispos();
        LoadConfigManager::ResetTables();
        Loopback::TearDown();
    }
    size_t Requests() {
        std::lock_guard<std::mutex> g(record->lock);
        return record->requests.size();
    }
    // The recorded requests but the fighting partner's summons the client sends by itself when
    // the partner list names it fighting (that reply may come before or after the first check).
    size_t TestsCalls() {
        std::lock_guard<std::mutex> g(record->lock);
        size_t n = 0;
        for (const auto& r : record->requests) {
            Com::Message::C_PARTNER_CALL call;
            if (r.id == MarrySessionPartner::kCall && call.ParseFromArray(r.payload.data(), int(r.payload.size())) &&
                call.partnerid() == MarrySession::kPartnerId && call.status() == 1)
                continue;
            ++n;
        }
        return n;
    }
    // The recorded requests, id and bytes, for a failure's message.
    std::string Listed() {
        std::lock_guard<std::mutex> g(record->lock);
        std::string out;
        for (const auto& r : record->requests) {
            out += "\n" + std::to_string(r.id);
            for (uint8_t b : r.payload) out += " " + std::to_string(b);
        }
        return out;
    }
    RoleInfo role;
    std::shared_ptr<MarrySessionPartner::Record> record;
};

TEST_F(PartnerStandIn, ActivationLevelUpAndCallsReachTheRecords) {
    NewPartnerData* data = NewPartnerData::Instance();
    ASSERT_NE(data, nullptr);
    data->InitPartnerData();
    PartnerDataExtend* fighting = data->GetPartnerData(MarrySession::kPartnerConfigId);
    PartnerDataExtend* fresh = data->GetPartnerData(11);
    ASSERT_TRUE(fighting && fresh);
    ASSERT_TRUE(Pump([&] { return fighting->state == 1; }));

    CServicesPartner::SendParnterUpgrade(1, 11, 0, 0);
    ASSERT_TRUE(Pump([&] { return fresh->SolePartnerID != 0; }));
    EXPECT_EQ(fresh->SolePartnerID, MarrySessionPartner::kInstanceBase + 11);
    EXPECT_EQ(fresh->Level, 1);
    EXPECT_EQ(fresh->state, 0);

    CServicesPartner::SendParnterUpgrade(2, 11, fresh->SolePartnerID, 0);
    ASSERT_TRUE(Pump([&] { return fresh->Level == 2; }));

    // Fight: the fighting partner rests first, then the new one fights.
    CServicesPartner::SendParnterFight(MarrySession::kPartnerId, 0);
    CServicesPartner::SendParnterFight(fresh->SolePartnerID, 1);
    ASSERT_TRUE(Pump([&] { return fighting->state == 0 && fresh->state == 1; }));
    // An unknown instance is only recorded.
    CServicesPartner::SendParnterFight(999, 1);
    ASSERT_TRUE(Pump([&] { return TestsCalls() >= 5; }));
    EXPECT_EQ(TestsCalls(), 5u) << Listed();
}

// The partner tab's refresh after an activation, as the panel calls it: partner and instance.
std::vector<std::pair<int32_t, int32_t>> gRightRefreshes;
struct RightRefreshSpy final : hotfix::TypedReplacement<void, const PartnerDataExtend*> {
    void Invoke(void*, const PartnerDataExtend* const& record) const override {
        gRightRefreshes.push_back({record ? record->PartnerID : -1, record ? record->SolePartnerID : -1});
    }
};

TEST_F(PartnerStandIn, AnActivationWithItsFirstSkillRefreshesThePanelsPartnerTab) {
    NewPartnerData* data = NewPartnerData::Instance();
    ASSERT_NE(data, nullptr);
    data->InitPartnerData();
    const char* src = std::getenv("CORV_SOURCE_DIR");
    auto t = engine::Template::Load(std::filesystem::path(src ? src : ".") / "src/features/marry/ui/Pad_Marry.json");
    ASSERT_TRUE(t);
    engine::Ref<engine::GameObject> panel = t->Instantiate();
    panel->SetActive(true);
    rt.Frames(1);
    hotfix::Slot* slot =
        hotfix::ILHFieldDelegateName::Find("__MarryPartnerPage__UpDateRight_PartnerDataExtend_Void__Delegate");
    ASSERT_NE(slot, nullptr);
    gRightRefreshes.clear();
    ASSERT_TRUE(slot->Publish(new RightRefreshSpy));  // published replacements live as long as the process

    CServicesPartner::SendParnterUpgrade(1, 11, 0, 0);
    const bool refreshed = Pump([&] { return !gRightRefreshes.empty(); });
    slot->Clear();
    engine::DestroyImmediate(panel);
    ASSERT_TRUE(refreshed);
    EXPECT_EQ(gRightRefreshes,
              (std::vector<std::pair<int32_t, int32_t>>{{11, MarrySessionPartner::kInstanceBase + 11}}));
}

}  // namespace
