// Ids of the family messages by the name-to-id rule, and the registry entries of their
// handlers checked against the game's full handler table.
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "../registry/GameHandlerTable.h"
#include "FamilyTestUtil.h"
#include "features/activity/FestivalHandlers.h"
#include "features/activity/GoldenEggHandlers.h"
#include "features/activity/HuntRollHandlers.h"
#include "features/activity/LotteryHandlers.h"
#include "features/activity/LuckyTreasuryHandlers.h"
#include "features/activity/OperatorActivityHandlers.h"
#include "features/activity/RedPacketHandlers.h"
#include "features/activity/SmallEventHandlers.h"
#include "features/activity/TimedInstanceHandlers.h"
#include "features/activity/TreasureHuntHandlers.h"
#include "features/campwar/CampWarHandlers.h"
#include "features/fish/FishHandlers.h"
#include "features/minigame/PlayCrapsHandlers.h"
#include "features/haoli/RebateHallHandlers.h"
#include "features/haoli/RechargeShopHandlers.h"
#include "features/instance/PvpBattleHandlers.h"
#include "features/marry/CoupleInstanceHandlers.h"
#include "features/marry/MarryHandlers.h"
#include "features/pvp/ArenaHandlers.h"
#include "features/pvp/CorpsBattleHandlers.h"
#include "features/pvp/CrossHandlers.h"
#include "features/pvp/PvpHandlers.h"
#include "features/pvp/WarBandHandlers.h"
#include "features/role/RoleDailyHandlers.h"
#include "features/rank/RankHandlers.h"
#include "features/shop/panels/ShopPanelHandlers.h"
#include "features/shop/ShopHandlers.h"
#include "features/shop/TradeMarketHandlers.h"
#include "features/shop/VipHandlers.h"
#include "features/trade/TradeHandlers.h"
#include "features/tutorial/DMissionDataHandlers.h"
#include "features/welfare/DailyActivityHandlers.h"
#include "features/activity/ActivityChargeHandlers.h"
#include "features/newserver/NewServerHandlers.h"
#include "features/welfare/WelfareGiftHandlers.h"
#include "features/haoli/CardDataHandlers.h"
#include "features/welfare/WelfareHallHandlers.h"
#include "net/ClientHandler.h"
#include "protocol/proto/timed_instance.pb.h"

using namespace NetSocket;

namespace {

// rfind with start 0 can match at the very beginning only, which makes it a prefix test. These
// names are the ones expected to have no id.
bool IsRelayOnlyName(const std::string& n) { return n.rfind("S2K_", 0) == 0 || n.rfind("K2S_", 0) == 0; }

// Tells messages from plain records such as WarBandMsg. The underscore is part of each prefix, so
// "S_" does not cover "SK_" or "S2K_" and each needs its own entry. Names beginning "S2_K_" or
// "K2_S_" match none of them.
bool IsMessageName(const std::string& n) {
    for (const char* p : {"C_", "S_", "SK_", "K_", "S2K_", "K2S_"})
        if (n.rfind(p, 0) == 0) return true;
    return false;
}

// Gathers the handler tables that the tests treat as one. The spans own nothing, so the tables
// behind them must outlive the vector. A new table has to be added here, or its ids turn up as
// missing in the comparison with the game table.
std::vector<std::span<const HandlerEntry>> FamilyTables() {
    using namespace NetSocket::Handler;
    return {RankHandlerEntries(),         ArenaHandlerEntries(),        PvpHandlerEntries(),
            // The in-battle PvP pushes feed the instance's battle data.
            PvpBattleHandlerEntries(),
            CorpsBattleHandlerEntries(),  CrossHandlerEntries(),        CampWarHandlerEntries(),
            WarBandHandlerEntries(),      ShopHandlerEntries(),         ShopPanelHandlerEntries(),
            TradeMarketHandlerEntries(),
            VipHandlerEntries(),          TradeHandlerEntries(),        RebateHallHandlerEntries(),
            RechargeShopHandlerEntries(), MarryHandlerEntries(),        CoupleInstanceHandlerEntries(),
            LotteryHandlerEntries(),      GoldenEggHandlerEntries(),    RedPacketHandlerEntries(),
            OperatorActivityHandlerEntries(), FestivalHandlerEntries(), TreasureHuntHandlerEntries(),
            LuckyTreasuryHandlerEntries(), HuntRollHandlerEntries(),    TimedInstanceHandlerEntries(),
            SmallEventHandlerEntries(),   FishHandlerEntries(),         PlayCrapsHandlerEntries(),
            NewServerHandlerEntries(),    WelfareHallHandlerEntries(),
            WelfareGiftHandlerEntries(),  DailyActivityHandlerEntries(), ActivePointsHandlerEntries(),
            ActivityChargeHandlerEntries(), CardDataHandlerEntries(),
            // The VIP purchase writes the role record: the role's table holds it.
            RoleDailyHandlerEntries()};
}

// id -> (class names the id's enumerators convert to, handler class), from the game's table.
struct TableRow {
    std::vector<std::string> classes;
    std::string handler;
};

// Rewrites the game's table in terms of class names: the enumerator names go through
// ConvertMsgName so that they can be matched with protobuf descriptor names. One id may carry
// several names, which are all kept. An empty source gives an empty map, which the caller has to
// check.
std::map<int32_t, TableRow> GameHandlerTable() {
    std::map<int32_t, TableRow> rows;
    for (const auto& [id, row] : registry::ReadGameHandlerTable()) {
        TableRow& r = rows[id];
        r.handler = row.handlerClass;
        for (const auto& n : row.names) r.classes.push_back(ClientHandler::ConvertMsgName(n));
    }
    return rows;
}

}  // namespace

TEST(FamilyIds, EveryClientAndServerClassHasItsIdAndRelayClassesNone) {
    // Comes ahead of the first GetMsgId, so the test does not depend on another one having set up
    // the maps.
    ClientHandler::InitMsgIdMaps();
    int named = 0;
    for (const auto* file : familytest::FamilyFiles()) {
        for (int i = 0; i < file->message_type_count(); ++i) {
            const std::string name = file->message_type(i)->name();
            if (!IsMessageName(name)) continue;  // records go out with no id of their own
            ++named;
            // An id of 0 stands for none. C_SUBMIT_PINTU has a client prefix but is expected
            // without an id, so it is named as an exception to the prefix rule.
            if (IsRelayOnlyName(name) || name == "C_SUBMIT_PINTU")
                EXPECT_EQ(ClientHandler::GetMsgId(name), 0) << name;
            else
                EXPECT_NE(ClientHandler::GetMsgId(name), 0) << name;
        }
    }
    // Fails if the walk above found too few names to mean anything.
    EXPECT_GT(named, 600);
    // The loop shows just that an id exists; these pairs fix the exact numbers. A request and its
    // reply may share one, as with 4386, or have two, as with 12006 and 12007. The "S2_K_" and
    // "K2_S_" names are checked here alone, since the loop passes them over.
    const std::pair<const char*, int32_t> samples[] = {
        {"C_GET_SHENGZHUANG_RANK", 4386}, {"S_GET_SHENGZHUANG_RANK", 4386}, {"C_CROSS_ENTER", 30001},
        {"S_CROSS_ENTER", 300011},         {"SK_CROSS_ENTER", 30002},         {"K_CROSS_ENTER", 30003},
        {"S2_K_ENTER_CROSS_ACT", 30009},   {"K2_S_CROSS_MAP_ENTER", 30011},   {"C_GET_BATTLE_VALUE_RANK", 4301},
        {"S_GET_GUILDLEVEL_RANK", 4324},   {"C_SHOP_BUY", 7553},              {"S_VIP_INFO", 8860},
        {"C_TRADE_CANCLE", 8607},          {"S_WELFARE_HALL_SING_RESET", 9509}, {"C_ACT_CODE_USE", 10001},
        {"S_GET_LEICHONG_REWARD", 9431},   {"C_ENTER_RYJJ", 3812},            {"S_ENTER_RYJJ", 3804},
        {"C_GET_REDPACKET", 12006},        {"S_GET_REDPACKET", 12007},        {"C_SHOW_SIGN_PACKET_INFO", 12008},
        {"C_GET_APP_RICHEST_WORLD_INFO", 3082}, {"C_LUCKY_TREASURY_LOTTERY", 4505}, {"C_RECEIVE_LT_STORAGE_ITEM", 4507}};
    for (const auto& [name, id] : samples) EXPECT_EQ(ClientHandler::GetMsgId(name), id) << name;
}

// The family tables hold exactly the game's entries for the ids of these families, and every
// entry builds its handler from a payload.
TEST(FamilyRegistry, EntriesMatchTheGameTableAndBuild) {
    const auto game = GameHandlerTable();
    // Without this stop, an empty table would make the search for missing ids pass with nothing to
    // search.
    ASSERT_FALSE(game.empty()) << "HandlerTable.txt not found";

    std::set<std::string> familyClasses;
    for (const auto* file : familytest::FamilyFiles())
        for (int i = 0; i < file->message_type_count(); ++i) familyClasses.insert(file->message_type(i)->name());

    std::set<int32_t> registered;
    for (auto table : FamilyTables()) {
        for (const auto& e : table) {
            SCOPED_TRACE(std::string(e.handlerClass));
            // insert reports false for an id already in the set. The set spans all tables, so a
            // clash between two features is caught as well as one within a table.
            EXPECT_TRUE(registered.insert(e.id).second) << "id twice: " << e.id;
            auto it = game.find(e.id);
            // Fatal because the iterator is used next; it also ends the test before the search for
            // missing ids.
            ASSERT_NE(it, game.end()) << e.id;
            EXPECT_EQ(e.handlerClass, it->second.handler);
            auto h = e.create();
            ASSERT_NE(h, nullptr);
            // Field 1 as the number 1. This is well formed for any class: where field 1 is absent
            // or of another kind, protobuf treats it as an unknown field.
            const uint8_t payload[] = {0x08, 0x01};
            EXPECT_NO_THROW(h->buildMessage(payload, e.id));
            // Announces five bytes for field 1 and then ends, so parsing has to fail whatever the
            // class is. A second handler is created for it, apart from the one that has already
            // built a message.
            const uint8_t truncated[] = {0x0A, 0x05};
            EXPECT_THROW(e.create()->buildMessage(truncated, e.id), std::runtime_error);
        }
    }

    // Ids of the game table whose message belongs to these families but have no entry here.
    std::vector<int32_t> missing;
    // The opposite direction: the loop above finds entries the game lacks, this one finds game ids
    // without an entry. A row counts as ours when at least one of its names is a class of these
    // files, and all gaps are collected so that one run lists them together.
    for (const auto& [id, row] : game) {
        bool ours = false;
        for (const auto& c : row.classes) ours = ours || familyClasses.count(c) > 0;
        if (ours && !registered.count(id)) missing.push_back(id);
    }
    EXPECT_TRUE(missing.empty()) << "ids still missing a handler: " << ::testing::PrintToString(missing);
    EXPECT_GT(registered.size(), 300u);
}

// A handler class that the game has but registers under no id.
TEST(FamilyRegistry, FetchWaterHasAClassButNoEntry) {
    // The id must stay out of the family tables, so the handler is built by hand below, not
    // through an entry.
    for (auto table : FamilyTables())
        for (const auto& e : table) EXPECT_NE(e.id, 3565);
    NetSocket::Handler::SGetWaterHandler h;
    // Field 1 with 0x2A, which is 42, the item id expected at the end.
    const uint8_t payload[] = {0x08, 0x2A};
    h.buildMessage(payload, 3565);
    ASSERT_NE(h.message(), nullptr);
    EXPECT_EQ(h.message()->itemid(), 42);
}
