#pragma once
// The main role in place, the realm, bed and fighter-property tables from small CSV sources,
// language texts that name their key, the prestige UI messages recorded, and a registered
// handler run from a message's bytes as the dispatcher would.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <google/protobuf/message.h>
#include <gtest/gtest.h>

#include "common/CorvEventFrame/KrellBase.h"
#include "common/CorvEventFrame/MsgBase.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "common/CorvEventFrame/UIBase.h"
#include "common/GameTexts.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_bed.h"
#include "config/tables/T_base_fighter_property.h"
#include "config/tables/T_base_realm.h"
#include "config_tables/TableFixture.h"
#include "features/role/Pad_PrestigeData.h"
#include "features/role/Pad_RoleInfoData.h"
#include "features/role/RoleInfo.h"
#include "net/MessageHandler.h"
#include "protocol_msgs/SentRequests.h"
#include "world/entity/PlayerManager.h"

namespace prestige_test {

struct UiMsg {
    uint16_t id;
    std::vector<int> values;
    bool operator==(const UiMsg&) const = default;
};

class UiRecorder : public CorvEventFrame::KrellBase {
public:
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override {
        UiMsg m{msg.msgId, {}};
        if (auto* one = dynamic_cast<MsgOneParam<int>*>(&msg)) m.values = {one->Data()};
        if (auto* two = dynamic_cast<MsgTwoParam<int, int>*>(&msg)) m.values = {two->Data(), two->DataTwo()};
        got.push_back(m);
    }
    std::vector<UiMsg> got;
};

// Realm group 1: sub-realm 1 of realms 1-2, sub-realm 2 of realm 3; group 2: realm 4 (the top).
// Realm 2 drops attribute 3 and adds 4; realm 4 asks no experience and achievement 77.
inline constexpr std::string_view kRealms =
    "REALM_ID,LEVEL,NAME,NEED_LEVEL,NEED_EXP,EXP_ADD,NEED_GOLD,NEED_WUXUN,PRO,TYPE,SUB_TYPE,ACHIEVEMENT_ID,"
    "PRIVILEGE_ID,DAILY_REWARD_ID,LINK\n"
    "1,1,iron,10,100,0,500,50,\"1,100;3,10\",1,1,0,0,0,0\n"
    "2,2,bronze,20,200,0,600,60,\"1,150;4,7\",1,1,0,5,0,0\n"
    "3,1,silver,30,300,0,700,70,\"1,200;4,9\",1,2,0,0,0,0\n"
    "4,1,gold,40,0,0,800,80,\"1,300\",2,3,77,0,0,0\n";

// Bed group 3 of two levels (301 then 302), group 5 of one bed whose cost has two groups.
inline constexpr std::string_view kBeds =
    "BED_ID,LEVEL,NAME,NEED_LEVEL,NEED_GOLD,COST_ITEM,PRO,TYPE,SUB_TYPE,ACTIVATE_COST_ITEM,NEED_WUXUN,REALM_ID,"
    "MODEL_ID,PRIVILEGE_ID\n"
    "301,1,a,10,100,,\"1,50\",1,3,,0,1,5001,0\n"
    "302,2,b,20,200,\"1001,4;1002,1\",\"1,80\",1,3,,40,2,5002,0\n"
    "501,1,c,10,0,\"1001,5;1002,3\",\"2,10\",1,5,,0,9,5003,0\n";

// Attribute 1 weighs 2, attribute 4 weighs 10; others have no row.
inline constexpr std::string_view kProperties =
    "TYPE,NAME,BATTLE_RATE,DESC,IS_RATE,EXT_BATTLE,ICON,SHOW_LEVEL\n"
    "1,atk,2,,0,0,,0\n"
    "4,def,10,,0,0,,0\n";

class Prestige : public senders::SentRequests {
protected:
    static constexpr uint16_t kIds[] = {39738, 39739, 39740, 39741, 39742};

    void SetUp() override {
        SentRequests::SetUp();
        LoadConfigManager::ResetTables();
        common::GameTexts::SetLanguage([](std::string_view group, std::string_view key) {
            if (key == "BedOpenLock") return std::string("at %s");
            return std::string(group) + "." + std::string(key);
        });
        PlayerManager::characterInfo = &role;
        CorvEventFrame::UIBase::RegistSelf(&ui, kIds);
        Pad_PrestigeData::Instance() = Pad_PrestigeData();
        Pad_RoleInfoData::Instance().StrongRed.Reset();
    }
    void TearDown() override {
        Pad_PrestigeData::FindAchievement = nullptr;
        Pad_PrestigeData::Instance() = Pad_PrestigeData();
        CorvEventFrame::UIBase::UnRegistSelf(&ui, kIds);
        PlayerManager::characterInfo = nullptr;
        common::GameTexts::SetLanguage(nullptr);
        LoadConfigManager::ResetTables();
        SentRequests::TearDown();
    }
    static void Realms(std::string_view csv = kRealms) {
        config_tables_test::Store<T_base_realm>("RealmContainer", csv);
    }
    static void Beds(std::string_view csv = kBeds) { config_tables_test::Store<T_base_bed>("BedContainer", csv); }
    static void Properties() {
        config_tables_test::Store<T_base_fighter_property>("FighterPropertyContainer", kProperties);
    }
    static void Apply(int32_t id, const google::protobuf::Message& msg) {
        const std::string bytes = msg.SerializeAsString();
        auto h = NetSocket::MessageHandler::Handler(
            std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), id);
        ASSERT_NE(h, nullptr) << id;
        h->action();
    }
    static Pad_PrestigeData& Data() { return Pad_PrestigeData::Instance(); }

    RoleInfo role;
    UiRecorder ui;
};

}  // namespace prestige_test
