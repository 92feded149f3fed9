// The login data's pieces reach the feature data objects: the lucky bag, the chapters, the
// treasure hunt, the gift cards, the login gifts, the mall, the red packets, the guild task
// time, the multiplayer PvP order and the menu authority, as one arrival of the reply leaves
// them.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "config/tables/T_base_common_reward.h"
#include "config_tables/TableFixture.h"
#include <algorithm>
#include "net/NetworkManager.h"
#include "net/ClientHandler.h"
#include "hotfix/FillSlot.h"
#include "world/entity/controller/WorldObjectLinks.h"

#include "core/data/GameDataManager.h"
#include "engine/object/RuntimeFixture.h"
#include "features/bag/BagPacks.h"
#include "features/boss/Pad_BossData.h"
#include "features/guild/ClanData.h"
#include "features/haoli/Pad_HaoliData.h"
#include "features/instance/LevelData.h"
#include "features/login/SUserRequestDataNew.h"
#include "features/lottery/Pad_LuckyBagData.h"
#include "features/lottery/Pad_RedPacketData.h"
#include "features/lottery/Pad_TanBaoData.h"
#include "features/pvp/PvpData.h"
#include "features/role/RoleInfo.h"
#include "features/shop/Pad_ShoppingMallData.h"
#include "features/social/ChatData.h"
#include "features/tutorial/Pad_ChapterData.h"
#include "features/welfare/Pad_LoginGiftData.h"
#include "features/newserver/Pad_NewServerData.h"
#include "features/welfare/Pad_WelFareData.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/role_records.pb.h"
#include "ui/PadDataManager.h"
#include "world/entity/PlayerManager.h"

namespace {

using namespace Com::Message;

// Sends login replies through the handler in serialized form and checks where their fields end up:
// in the role, in the singletons and in the data objects that PadDataManager hands out by name.
// Arrive is the usual way in and runs the handler's whole action, while one test calls two single
// steps to see which of them sets the charge counts. Most of this state is global, so it is
// emptied both before and after a test. The last test looks at the outgoing requests instead and
// checks their order around the shop listing.
class LoginDataCopies : public ::testing::Test {
protected:
    void SetUp() override {
        PadDataManager::DisposAll();
        // The login gift keeps the received ids of its own reward type (123: login days).
        LoadConfigManager::ResetTables();
        // The tests send gift ids 1, 3 and 4, so each of them needs a row of this type to be kept.
        config_tables_test::Store<T_base_common_reward>("CommonRewardContainer",
                                                        "REWARD_ID,REWARD_TYPE\n1,123\n3,123\n4,123\n");
        // The handler writes through this global pointer, so the tests can read the results
        // straight from role.
        PlayerManager::characterInfo = &role;
        InstallWelfareReadsOfRole();  // as start-up sets it
        GameDataManager::levelData = std::make_shared<LevelData>();
        GameDataManager::clanData = std::make_shared<ClanData>();
    }
    void TearDown() override {
        PlayerManager::characterInfo = nullptr;
        GameDataManager::levelData.reset();
        GameDataManager::clanData.reset();
        PadDataManager::DisposAll();
        LoadConfigManager::ResetTables();
    }
    // Serializes the reply and lets the handler parse it again, so the fields take the same way as
    // received bytes. The handler is given a pointer into bytes, which stays alive until action
    // has returned.
    void Arrive(const S_USER_REQUEST_DATA_NEW& reply) {
        const std::string bytes = reply.SerializeAsString();
        NetSocket::Handler::SUserRequestDataNew handler;
        handler.buildMessage({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}, 1039);
        handler.action();
    }
    // These maps travel as a list of key and value messages. An entry is appended without looking
    // for an earlier one with the same key.
    static void AddPair(google::protobuf::RepeatedPtrField<IntIntMapMsg>* list, int32_t k, int32_t v) {
        IntIntMapMsg* e = list->Add();
        e->set_key(k);
        e->set_value(v);
    }

    engine::testing::RuntimeFixture rt_;
    RoleInfo role;
};

TEST_F(LoginDataCopies, TheExtensionDataReachesEveryFeature) {
    S_USER_REQUEST_DATA_NEW reply;
    PlayerExtMsg* e = reply.mutable_logindata()->mutable_playerext();
    e->set_weekcardtime(700);
    e->set_monthcardtime(3000);
    e->set_honglivipendtime(900);
    // Ids 3, 1 and 3 must end up as 3 and 1: the repeat is dropped and the order of first arrival
    // is kept, not sorted.
    e->add_getloginreward(3);
    e->add_getloginreward(1);
    e->add_getloginreward(3);
    e->set_jctid(17);
    e->set_backpacksize(96);
    e->set_opencelltime(40);
    e->set_storagesize(60);
    e->set_flag(3);
    AddPair(e->mutable_memes(), 5, 8000);
    e->set_wzjxstate(2);
    e->set_xylbid(11);
    e->set_xylbdiscount(7);
    e->set_xylbendtime(12345);
    AddPair(e->mutable_getchapterreward(), 9001, 1);
    e->set_tanbaostate(1);
    e->set_usetanbaoid(4);
    e->set_sumexittime(30);
    e->add_vipbox(2);
    e->add_vipbox(5);
    e->set_trademarketearnings(250);
    // The value is far above the 32-bit range, so a copy through a narrower type would show.
    e->set_guildtaskrefreshtime(1'800'000'000'000LL);
    // Sent as 3 and then 1, so a list sorted on the way would fail the check below.
    e->add_ryjjbianshenorder(3);
    e->add_ryjjbianshenorder(1);
    e->add_achievehongbaolist(21);
    e->add_achievehongbaolist(21);
    e->add_achievehongbaolist(22);
    e->set_transfertime(4444);
    AddPair(reply.mutable_logindata()->mutable_vipmsg()->mutable_vipnummap(), 6, 2);
    // This flag belongs to the VIP record and is separate from the extension's flag of 3 above;
    // the 9 is expected in role.vipfigs.
    reply.mutable_logindata()->mutable_vipmsg()->set_flag(9);
    Arrive(reply);

    auto* haoli = PadDataManager::Get<Pad_HaoliData>("HaoliData");
    ASSERT_NE(haoli, nullptr);
    EXPECT_EQ(haoli->_weekEndTime, 700);
    EXPECT_EQ(haoli->_monthEndTime, 3000);
    EXPECT_EQ(haoli->RedCardEndTime, 900);
    auto* gifts = PadDataManager::Get<Pad_LoginGiftData>("_logingiftData");
    ASSERT_NE(gifts, nullptr);
    EXPECT_EQ(gifts->haveReceiveList, (std::vector<int32_t>{3, 1})) << "a repeated id is kept once";
    EXPECT_EQ(GameDataManager::levelData->JctId, 17);
    EXPECT_EQ(BagPacks::Instance().bagOpenCount(), 96);
    EXPECT_EQ(BagPacks::Instance().BackPackOpenTime, 40);
    EXPECT_EQ(role.StorageSize, 60);
    EXPECT_TRUE(role.prepo);
    auto* chat = PadDataManager::Get<ChatData>("chatData");
    ASSERT_NE(chat, nullptr);
    EXPECT_EQ(chat->EmojiEndTime.at(5), 8000);
    EXPECT_EQ(Pad_NewServerData::Instance().KingCardState, 2);
    Pad_LuckyBagData* bag = Pad_LuckyBagData::Get();
    ASSERT_NE(bag, nullptr);
    EXPECT_EQ(bag->CurID, 11);
    EXPECT_EQ(bag->CurDiscount, 7);
    EXPECT_EQ(bag->CurEndTime, 12345);
    auto* chapters = PadDataManager::Get<Pad_ChapterData>("Pad_ChapterData");
    ASSERT_NE(chapters, nullptr);
    EXPECT_EQ(chapters->rewardPoint.at(9001), 1);
    auto* tanbao = PadDataManager::Get<Pad_TanBaoData>("TanBaoData");
    ASSERT_NE(tanbao, nullptr);
    EXPECT_EQ(tanbao->TanBaoState, 1);
    EXPECT_EQ(tanbao->CurUseTanBaoID, 4);
    auto* welfare = PadDataManager::Get<Pad_WelFareData>("WelfareData");
    ASSERT_NE(welfare, nullptr);
    EXPECT_TRUE(welfare->offlineExpRed);
    EXPECT_TRUE(welfare->firstShowOff);
    // The step checks at the end read through this same pointer, so they count on Instance giving
    // the same object each time.
    const Pad_ShoppingMallData* shop = Pad_ShoppingMallData::Instance();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->MyProfit, 250);
    EXPECT_EQ(shop->_haveBuyVipReward, (std::vector<int32_t>{2, 5}));
    EXPECT_EQ(shop->GetChargeTimes(6), 2);
    EXPECT_EQ(role.vipfigs, 9);
    EXPECT_EQ(GameDataManager::clanData->TaskRefreshTime(), 1'800'000'000'000LL);
    EXPECT_EQ(PvpData::Instance().MultiplayerPvpTransformOrder, (std::vector<int32_t>{3, 1}));
    Pad_RedPacketData* packets = Pad_RedPacketData::Get();
    ASSERT_NE(packets, nullptr);
    EXPECT_EQ(packets->achieveHongbaoList, (std::vector<int32_t>{21, 22}));
    EXPECT_EQ(packets->AllHongBaoList, (std::vector<int32_t>{21, 22}));
    EXPECT_EQ(Pad_BossData::Instance().NextBossTransferTime, 4444);

    // The charge counts belong to the VIP-shop step: that step alone sets them, the VIP step does not.
    Pad_ShoppingMallData::Instance()->UpdateChargeTimes(std::map<int32_t, int32_t>{});
    const std::string bytes = reply.SerializeAsString();
    NetSocket::Handler::SUserRequestDataNew steps;
    // This handler's action is not called, so only the two steps named below run on the parsed
    // reply.
    steps.buildMessage({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}, 1039);
    // The order matters. The counts were just emptied, so the 0 after this step shows that it
    // leaves them alone; had DoAct8 run first, its 2 would already be there and would hide the
    // difference.
    steps.DoAct10();
    EXPECT_EQ(shop->GetChargeTimes(6), 0);
    steps.DoAct8();
    EXPECT_EQ(shop->GetChargeTimes(6), 2);
}

// Login data without its extension or daily record leaves what those records set before.
TEST_F(LoginDataCopies, ARecordTheLoginDataLacksKeepsItsCopies) {
    S_USER_REQUEST_DATA_NEW full;
    PlayerExtMsg* e = full.mutable_logindata()->mutable_playerext();
    e->set_storagesize(60);
    e->set_trademarketearnings(250);
    e->set_xylbid(11);
    e->set_viplevel(6);
    e->set_supervipendtime(777);
    e->set_offlinetime(3600);
    full.mutable_logindata()->mutable_dailydatamsg()->set_dailyexptask(4);
    Arrive(full);
    // Stops here if the first arrival did not land, since the rest of the test is about keeping
    // these values.
    ASSERT_EQ(role.StorageSize, 60);
    ASSERT_EQ(role.dailyExpTask, 4);

    // This reply has login data but neither the extension nor the daily record. Protobuf reads a
    // missing record as one full of defaults, so copying without a presence check would turn the
    // 60, 6, 777, 3600 and 4 into zeros.
    S_USER_REQUEST_DATA_NEW bare;
    bare.mutable_logindata()->set_gametaskid(90010);
    Arrive(bare);
    EXPECT_EQ(role.StorageSize, 60);
    EXPECT_EQ(role.viplvl, 6);
    EXPECT_EQ(role.superVipEndTime, 777);
    EXPECT_EQ(role.OfflineTime, 3600);
    EXPECT_EQ(role.dailyExpTask, 4) << "no daily record: the counters stay";
    EXPECT_EQ(Pad_ShoppingMallData::Instance()->MyProfit, 250);
    ASSERT_NE(Pad_LuckyBagData::Get(), nullptr);
    EXPECT_EQ(Pad_LuckyBagData::Get()->CurID, 11);
    EXPECT_EQ(role.GameTaskID, 90010) << "the rest of the login data is applied";
}

// Only exactly 1 turns the offline flag and the custom head on; a second arrival adds no
// login gift twice.
TEST_F(LoginDataCopies, OnlyOneTurnsFlagsOnAndArrivalsMerge) {
    struct Case {
        int32_t value;
        bool on;
    };
    // The 2 separates "exactly 1" from "not zero". As it arrives after the 1, it also shows that a
    // later reply turns the flags off again.
    for (const Case c : {Case{0, false}, Case{1, true}, Case{2, false}}) {
        S_USER_REQUEST_DATA_NEW reply;
        PlayerExtMsg* e = reply.mutable_logindata()->mutable_playerext();
        e->set_playercustomheadshow(c.value);
        e->set_offlineselleqp(c.value);
        e->add_getloginreward(4);
        Arrive(reply);
        EXPECT_EQ(role.HaveCustomHead, c.on) << c.value;
        EXPECT_EQ(role.OfflineSellEqp, c.on) << c.value;
    }
    auto* gifts = PadDataManager::Get<Pad_LoginGiftData>("_logingiftData");
    ASSERT_NE(gifts, nullptr);
    // Gift 4 came with each of the three replies and is still listed once.
    EXPECT_EQ(gifts->haveReceiveList, (std::vector<int32_t>{4}));
}

TEST_F(LoginDataCopies, TheExchangeShopsAreListedBetweenTheOfflineAndTheBuffRequests) {
    NetSocket::ClientHandler::InitMsgIdMaps();
    auto& h = NetSocket::NetworkManager::ClientHandle();
    // The client handler is shared, so its send hook is saved here and put back after the arrival.
    const auto saved = h.OnClientSendRpcData;
    std::vector<std::string> seen;
    // Requests and the shop listing are written to the same list, so a position in seen is a place
    // in the overall order.
    h.OnClientSendRpcData = [&](const google::protobuf::Message& m) { seen.push_back(m.GetDescriptor()->name()); };
    constexpr const char* kShops = "__PvpData__InitArenaAndPvpShopInfo_Void__Delegate";
    ASSERT_TRUE(hotfix::FillSlot<void(void*)>(kShops, [&](void*) { seen.push_back("shops"); }));
    S_USER_REQUEST_DATA_NEW reply;
    // Touching the record marks it as present although it has no fields set, so the reply counts
    // as one with an extension.
    reply.mutable_logindata()->mutable_playerext();
    Arrive(reply);
    // The slot and the hook both refer to the local seen, so they are undone before the first
    // assertion that could leave the test early.
    hotfix::ClearSlot(kShops);
    h.OnClientSendRpcData = saved;
    // Gives the index of the first match. A name that was not seen gives the size of the list, so
    // a missing C_PLAYER_ARENA_INFO fails the less-than check.
    const auto at = [&](const std::string& name) { return std::find(seen.begin(), seen.end(), name) - seen.begin(); };
    ASSERT_EQ(std::count(seen.begin(), seen.end(), "shops"), 1);
    EXPECT_LT(at("C_PLAYER_ARENA_INFO"), at("shops"));
    // The arena request only has to come earlier, but these neighbours must touch: with the
    // offline request at position n, the shops stand at n + 1 and the buff request at n + 2.
    EXPECT_EQ(at("C_OFFLINE_INFO") + 1, at("shops"));
    EXPECT_EQ(at("shops") + 1, at("C_GET_RYJJ_BUF"));
}

}  // namespace
