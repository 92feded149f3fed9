// The demo rows the partners tab shows: partners of two sub types, each with growth rows to level
// 10, a readable activation requirement and cost, and an icon row for every skill.
#include <gtest/gtest.h>

#include <optional>

#include "config/LoadConfigManager.h"
#include "config/tables/T_base_partner.h"
#include "config/tables/T_base_partner_pro.h"
#include "config/tables/T_base_skill_icon.h"
#include "config_tables/PackagedTables.h"
#include "features/partner/NewPartnerData.h"
#include "features/role/RoleInfo.h"
#include "net/ClientHandler.h"
#include "net/NetworkManager.h"
#include "ui/PadDataManager.h"
#include "world/entity/PlayerManager.h"

namespace {

TEST(PartnerTabDemoRows, TwoSubTypesGrowToTenWithIconsAndCosts) {
    PadDataManager::DisposAll();
    NetSocket::ClientHandler::InitMsgIdMaps();
    // Takes each outgoing request and drops it, so building the data needs no connection.
    NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = [](const google::protobuf::Message&) {};
    RoleInfo role;
    // The global points at a local variable, which is why it is set back to null before the test
    // ends.
    PlayerManager::characterInfo = &role;
    // Held in an optional so that reset() can release the tables at a chosen point, ahead of
    // ResetTables, and not at the end of the scope.
    std::optional<config_tables_test::PackagedTables> tables;
    tables.emplace("partner_tab_demo");
    ASSERT_TRUE(tables->Loaded());
    NewPartnerData* data = NewPartnerData::Instance();
    ASSERT_NE(data, nullptr);
    data->InitPartnerData();

    for (PartnerSubType type : {PartnerSubType::man, PartnerSubType::wonman}) {
        const auto* list = data->TypePartnerDic().Find(type);
        ASSERT_NE(list, nullptr);
        EXPECT_FALSE(list->empty());
    }
    const auto* pro = LoadConfigManager::PartnerProContainer;
    const auto* icons = LoadConfigManager::SkillIconContainer;
    ASSERT_TRUE(pro && icons);
    // Every growth row carries the partner's own attributes (the page shows them per level).
    for (const T_base_partner_pro& row : pro->list)
        EXPECT_FALSE(row.PARTNER_PRO.empty()) << "partner " << row.PARTNER_ID << " level " << row.LEVEL;
    for (int32_t id : {11, 21}) {
        SCOPED_TRACE(id);
        const PartnerDataExtend* p = data->GetPartnerData(id);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->MaxLevel, 10);
        for (int32_t lv = 1; lv <= 10; ++lv) {
            // GetPartnerUp takes the partner first and the level second, while GetCostItem and
            // GetPros take the level first. Both are plain integers, so a swapped pair would still
            // compile.
            const T_base_partner_pro* row = pro->GetPartnerUp(id, lv);
            ASSERT_NE(row, nullptr) << lv;
            EXPECT_GT(row->EXP, 0);
            ASSERT_NE(pro->GetCostItem(lv, id), nullptr) << lv;
            ASSERT_NE(pro->GetPros(lv, id), nullptr) << lv;
        }
        EXPECT_FALSE(p->allSkillList.empty());
        // Icons are looked up by skill id, so one missing row fails here with that id in the
        // message.
        for (const SkillList& s : p->allSkillList) EXPECT_NE(icons->dict.Get(s.SkillID), nullptr) << s.SkillID;
        const PartnerActiveInfo& info = data->CheckIsActive(id);
        EXPECT_GT(info.Level, 0);
        EXPECT_NE(info.ItemStr, nullptr);
    }

    NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = nullptr;
    PlayerManager::characterInfo = nullptr;
    PadDataManager::DisposAll();
    tables.reset();
    LoadConfigManager::ResetTables();
}

}  // namespace
