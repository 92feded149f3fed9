// The demo partner rows of assets/config, loaded from the package as the client loads them: the
// partner the game-server stand-in reports fighting (config id 1, level 3) has its record, a
// readable requirement and cost, learned skills up to its level and a summonable item.
#include <gtest/gtest.h>

#include <optional>

#include "config_tables/PackagedTables.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_partner.h"
#include "features/partner/NewPartnerData.h"
#include "features/role/RoleInfo.h"
#include "net/ClientHandler.h"
#include "net/NetworkManager.h"
#include "protocol/proto/partner.pb.h"
#include "ui/PadDataManager.h"
#include "world/entity/PlayerManager.h"

namespace {

TEST(PartnerDemoTables, TheStandInsFightingPartnerHasItsRows) {
    PadDataManager::DisposAll();
    NetSocket::ClientHandler::InitMsgIdMaps();
    auto& client = NetSocket::NetworkManager::ClientHandle();
    int calls = 0;
    client.OnClientSendRpcData = [&calls](const google::protobuf::Message& m) {
        calls += m.GetTypeName() == "Com.Message.C_PARTNER_CALL";
    };
    RoleInfo role;
    PlayerManager::characterInfo = &role;
    std::optional<config_tables_test::PackagedTables> tables;
    tables.emplace("partner_demo");
    ASSERT_TRUE(tables->Loaded());

    NewPartnerData* data = NewPartnerData::Instance();
    ASSERT_NE(data, nullptr);
    data->InitPartnerData();
    const PartnerDataExtend* p = data->GetPartnerData(1);
    ASSERT_NE(p, nullptr);
    EXPECT_GT(p->MaxLevel, 0);
    EXPECT_NE(data->TypePartnerDic().Find(PartnerSubType::man), nullptr);
    EXPECT_TRUE(config_tables_test::PackagedTables::Pairs(p->partnerData->COST_ITEM));

    // Lock stage 0, level 3: activatable from lock level 3 on.
    role.MarryUpLevel = 2;
    EXPECT_FALSE(data->CheckIsActive(1).CanAcitve);
    role.MarryUpLevel = 3;
    const PartnerActiveInfo& info = data->CheckIsActive(1);
    EXPECT_TRUE(info.CanAcitve);
    EXPECT_EQ(info.Stage, 0);
    EXPECT_EQ(info.Level, 3);
    ASSERT_NE(info.ItemStr, nullptr);
    EXPECT_FALSE(info.ItemStr->empty());

    Com::Message::S_PARTNER_INFO list;
    Com::Message::PlayerPartnerMessage* m = list.add_playerpartnerlist();
    m->set_partnerid(501);
    m->set_playerpartnerid(1);
    m->set_partnerlevel(3);
    m->set_partnerfightstatus(1);
    data->InitPartnerDataMsg(list);
    EXPECT_NE(p->ZdSkill, 0);
    EXPECT_NE(data->GetBaseSkillID(p->ZdSkill), 0);
    EXPECT_NE(data->UsePartnerId, 0);
    EXPECT_EQ(calls, 1);

    client.OnClientSendRpcData = nullptr;
    PlayerManager::characterInfo = nullptr;
    PadDataManager::DisposAll();
    tables.reset();
    LoadConfigManager::ResetTables();
}

}  // namespace
