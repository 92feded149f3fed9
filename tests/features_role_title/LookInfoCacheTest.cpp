// The look-up cache of other players: when a cached answer is reused (5 s for the view, 180 s
// for a callback), the bound of 15 players, overlapping requests, and the view model built
// from a cached answer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../config_tables/TableFixture.h"
#include "config/tables/T_base_fighter_property.h"
#include "config/tables/T_base_item.h"
#include "engine/Clock.h"
#include "features/role/LookInfoHandlers.h"
#include "features/role/Pad_lookInfoData.h"
#include "items/BagItem.h"
#include "net/CServicesPlayer.h"
#include "net/ClientHandler.h"
#include "net/NetworkManager.h"
#include "ui/PadDataManager.h"
#include "ui/PadHost.h"

using namespace Com::Message;

namespace {

// Drives the look-up cache through its real handler, with everything it would send or open
// recorded in vectors. A lookup's request lands in asked; Answer then feeds back a serialized
// reply, and the callback waiting in BackActionList stores the player, sends the look request and
// opens the view. Ages are measured on a virtual clock, so a test moves time by hand. SetUp
// replaces process-wide hooks with lambdas that capture the fixture, so TearDown has to put the
// saved ones back before the fixture is destroyed.
class LookCache : public config_tables_test::StoredTables {
protected:
    void SetUp() override {
        StoredTables::SetUp();
        clock = std::make_shared<engine::VirtualClock>();
        savedClock = engine::SetClock(clock);
        PadDataManager::Dispos();
        // The list is static and outlives a test. A callback left waiting there would keep a
        // lookup of the next test from registering its own.
        NetSocket::Handler::SShowPlayerInfoHandler::BackActionList.clear();
        savedAddAct = CServicesPlayer::AddShowPlayerInfoAct;
        CServicesPlayer::AddShowPlayerInfoAct = &NetSocket::Handler::SShowPlayerInfoHandler::AddAct;
        NetSocket::ClientHandler::InitMsgIdMaps();
        auto& link = NetSocket::NetworkManager::ClientHandle();
        savedSend = link.OnClientSendRpcData;
        // Only the two request classes the tests count are kept; other messages sent over the link
        // are dropped without a trace.
        link.OnClientSendRpcData = [this](const google::protobuf::Message& m) {
            if (const auto* ask = dynamic_cast<const C_SHOW_PLAYER_INFO*>(&m)) asked.push_back(ask->playerid());
            if (const auto* look = dynamic_cast<const C_SELECT_PLAYER_FACADE*>(&m)) looks.push_back(*look);
        };
        savedLink = PadHost::Linkfun;
        PadHost::Linkfun = [this](const std::string& link, PadConst::OpenUiType) { opened.push_back(link); };
    }
    void TearDown() override {
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = savedSend;
        PadHost::Linkfun = savedLink;
        CServicesPlayer::AddShowPlayerInfoAct = savedAddAct;
        NetSocket::Handler::SShowPlayerInfoHandler::BackActionList.clear();
        PadDataManager::Dispos();
        engine::SetClock(savedClock);
        StoredTables::TearDown();
    }
    Pad_lookInfoData& data() { return Pad_lookInfoData::Instance(); }

    // The smallest answer the cache accepts: a player id, and show type 1, under which the
    // callbacks in these tests are waiting.
    static S_SHOW_PLAYER_INFO Info(int32_t id) {
        S_SHOW_PLAYER_INFO m;
        m.mutable_playermsg()->set_playerid(id);
        m.set_showtype(1);
        return m;
    }
    // The server's answer through the handler, as the network queue runs it.
    void Answer(const S_SHOW_PLAYER_INFO& m) {
        // The bytes need a named string, because buildMessage is given only a span over them.
        const std::string bytes = m.SerializeAsString();
        NetSocket::Handler::SShowPlayerInfoHandler h;
        h.buildMessage(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), 8423);
        h.action();
    }
    // One whole lookup, request and answer. For a player who is not cached it leaves one entry in
    // the dictionary, and one record each in asked, looks and opened.
    void Look(int32_t id) {
        data().GetPlayerInfoByCid(id, false);
        Answer(Info(id));
    }
    // Ids come in the dictionary's own iteration order, which the tests read as the order of
    // storing, oldest first.
    std::vector<int32_t> CachedIds() {
        std::vector<int32_t> ids;
        for (const auto& [id, e] : data().PlayerInfoDictionary) ids.push_back(id);
        return ids;
    }

    std::shared_ptr<engine::VirtualClock> clock;
    std::shared_ptr<engine::Clock> savedClock;
    std::function<void(const google::protobuf::Message&)> savedSend;
    std::function<void(const std::string&, PadConst::OpenUiType)> savedLink;
    decltype(CServicesPlayer::AddShowPlayerInfoAct) savedAddAct;
    // Player ids of the C_SHOW_PLAYER_INFO requests in sending order; a lookup served from the
    // cache adds nothing here.
    std::vector<int32_t> asked;
    std::vector<C_SELECT_PLAYER_FACADE> looks;
    std::vector<std::string> opened;
};

// Both limits exclude their end: at 4.9 s the view still uses the cached answer, at exactly 5.0 s
// it asks again, and 179 s against 180 s does the same for a callback.
TEST_F(LookCache, ACachedAnswerServesTheViewFor5SecondsAndACallbackFor180) {
    struct Case {
        const char* what;
        bool callback;
        double age;
        bool asksAgain;
    };
    const Case cases[] = {
        {"view, 4.9 s later", false, 4.9, false},
        {"view, 5 s later", false, 5.0, true},
        {"callback, 179 s later", true, 179.0, false},
        {"callback, 180 s later", true, 180.0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The clock runs on from case to case, so the cache is emptied and player 42 stored anew;
        // the age then counts from this case's own Look.
        PadDataManager::Dispos();
        Look(42);
        ASSERT_EQ(opened, std::vector<std::string>{"openui_lookinfo_0_42"});
        ASSERT_EQ(looks.size(), 1u);
        EXPECT_EQ(looks[0].from(), 100);
        EXPECT_EQ(std::vector<int32_t>(looks[0].playeridlist().begin(), looks[0].playeridlist().end()),
                  std::vector<int32_t>{42});
        // Look has filled all three records, so they are emptied to leave only what the second
        // lookup causes.
        asked.clear();
        looks.clear();
        opened.clear();
        clock->AdvanceReal(c.age);
        int delivered = 0;
        if (c.callback)
            data().GetPlayerInfoByCid(42, [&](const AllLookPlayerInfo& e) {
                EXPECT_EQ(e.Info.playermsg().playerid(), 42);
                ++delivered;
            });
        else
            data().GetPlayerInfoByCid(42, true);
        // Checked before a second answer is given, so it shows whether the lookup itself went out.
        EXPECT_EQ(asked.size(), c.asksAgain ? 1u : 0u);
        EXPECT_TRUE(looks.empty()) << "no look request without an answer";
        if (c.callback) {
            // A cached answer reaches the callback inside the call, so delivered is already 1
            // here; a stale one leaves it at 0 until Answer runs.
            EXPECT_EQ(delivered, c.asksAgain ? 0 : 1);
            if (c.asksAgain) Answer(Info(42));
            EXPECT_EQ(delivered, 1) << "delivered on the answer";
        } else {
            if (c.asksAgain) Answer(Info(42));
            // The view opens exactly once whether the answer was cached or fetched. The suffix
            // _needback comes from passing true, while Look passes false and gets the link without
            // it.
            EXPECT_EQ(opened, std::vector<std::string>{"openui_lookinfo_0_42_needback"});
        }
        asked.clear();
        looks.clear();
        opened.clear();
    }
}

TEST_F(LookCache, KeepsFifteenPlayersAndDropsTheOneStoredFirst) {
    for (int32_t id = 1; id <= 15; ++id) Look(id);
    Look(7);  // a refreshed answer keeps its place and removes nobody
    EXPECT_EQ(CachedIds().size(), 15u);
    // Ids 1 to 15 were stored in order, so player 7 belongs at index 6.
    EXPECT_EQ(CachedIds()[6], 7);
    Look(16);
    std::vector<int32_t> expected;
    for (int32_t id = 2; id <= 16; ++id) expected.push_back(id);
    // Storing 16 into a full cache removes 1 and leaves 2 to 16, again 15 entries.
    EXPECT_EQ(CachedIds(), expected) << "the 16th player pushes out the first";
    Look(17);
    // Storing 17 removes 2, so 3 becomes the oldest.
    EXPECT_EQ(CachedIds().front(), 3) << "then the next oldest, never the newest";
    EXPECT_EQ(CachedIds().back(), 17);
}

// Both lookups go out, but only the first one's callback waits under the view's show type: the
// first answer runs it, the second answer finds nothing waiting and changes nothing.
TEST_F(LookCache, OverlappingLookupsShareTheOneWaitingCallback) {
    data().GetPlayerInfoByCid(1, false);
    data().GetPlayerInfoByCid(2, false);
    EXPECT_EQ(asked, (std::vector<int32_t>{1, 2}));
    // The second lookup neither replaced the waiting callback nor added one, though its request
    // was sent.
    EXPECT_EQ(NetSocket::Handler::SShowPlayerInfoHandler::BackActionList.size(), 1u);
    Answer(Info(1));
    EXPECT_TRUE(opened.empty()) << "the open step waits for its own player's answer";
    EXPECT_EQ(CachedIds(), std::vector<int32_t>{1});
    EXPECT_TRUE(NetSocket::Handler::SShowPlayerInfoHandler::BackActionList.empty());
    Answer(Info(2));
    EXPECT_EQ(CachedIds(), std::vector<int32_t>{1}) << "nobody waited for the second answer";
    EXPECT_TRUE(opened.empty());
    // The first answer sent its look request even though it did not open the view.
    EXPECT_EQ(looks.size(), 1u);
    // The next lookup registers afresh and its answer opens the view.
    Look(2);
    // Player 2 was not stored by the unawaited answer, so this lookup has to ask again, and its
    // entry goes behind player 1.
    EXPECT_EQ(CachedIds(), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(opened, std::vector<std::string>{"openui_lookinfo_0_2"});
}

TEST_F(LookCache, ViewModelOfACachedPlayer) {
    // 1002 and 1005 have rows and 4040 has none; the 3 in ITEM_TIMES is what UseNum must show
    // below.
    config_tables_test::Store<T_base_item>("ItemContainer", "ITEM_ID,TYPE,ITEM_TIMES\n1002,6000,3\n1005,6000,0\n");
    config_tables_test::Store<T_base_fighter_property>("FighterPropertyContainer",
                                                       "TYPE\n62\n61\n60\n79\n113\n63\n1\n23\n");
    S_SHOW_PLAYER_INFO info = Info(9);
    // The strong level is also written as the value of property pair 3, so the level and the pair
    // must both come from the same winning record.
    auto add = [&](int32_t backpackId, int32_t itemId, int32_t strong) {
        auto* p = info.add_backpacklist();
        p->set_playerbackpackid(backpackId);
        p->set_itemid(itemId);
        p->set_stronglevel(strong);
        auto* pair = p->add_ghuapromsg();
        pair->set_key(3);
        pair->set_value(strong);
    };
    add(11, 1002, 5);
    add(11, 1005, 9);  // the same backpack id again: the first record wins
    add(12, 4040, 1);  // no item row
    // Two records for position 1, levels 2 and then 6. Unlike the backpack list, where the first
    // record stays, the last one counts here.
    auto* pos = info.mutable_playerfacademsg()->add_playerposinfomsglist();
    pos->set_pos(1);
    pos->set_stronglevel(2);
    pos = info.mutable_playerfacademsg()->add_playerposinfomsglist();
    pos->set_pos(1);
    pos->set_stronglevel(6);
    auto* f = info.mutable_fighterproperty();
    f->set_ld(10);
    f->set_tz(20);
    f->set_yq(30);
    f->set_lucky(40);
    f->set_zl(50);
    f->set_sf(60);
    f->set_maxhp(900);
    f->set_matk(77);
    // Called directly, with no request and no waiting callback; the answer is stored all the same.
    data().OnShowPlayerInfo(info);

    EXPECT_EQ(data().GetCurQueryPlayerCid(8), nullptr);
    auto model = data().GetCurQueryPlayerCid(9);
    ASSERT_NE(model, nullptr);
    // Three records give one item: the second 11 is a duplicate, and 12 has no item row.
    ASSERT_EQ(model->EquipmentPackIndexs.size(), 1u);
    EquipmentItem* item = model->EquipmentPackIndexs.At(11).get();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->ItemId, 1002);
    EXPECT_EQ(item->StrongLevel, 5);
    EXPECT_EQ(item->UseNum, 3);
    EXPECT_EQ(item->posType, PositionType::LookInfo);
    EXPECT_EQ(item->type(), BagItemType::Equement);
    EXPECT_EQ(item->gHuaProMsg, (std::vector<IntintMapMsg>{{3, 5}}));
    EXPECT_EQ(model->EquipmentPosInfo.At(1).stronglevel(), 6) << "a later record of a position replaces";

    EXPECT_EQ(model->BaseAttDic.Keys(), (std::vector<int32_t>{62, 61, 60, 79, 113, 63}));
    // Values pair with the keys above by position: 62 reads ld 10, 61 tz 20, 60 yq 30, 79 lucky
    // 40, 113 zl 50 and 63 sf 60.
    EXPECT_EQ(model->BaseAttDic.Values(), (std::vector<float>{10, 20, 30, 40, 50, 60}));
    EXPECT_EQ(model->SecondAttDic.Keys(), (std::vector<int32_t>{1, 23})) << "ids without a row are skipped";
    EXPECT_EQ(model->SecondAttDic.At(1), 900.0f);
    EXPECT_EQ(model->SecondAttDic.At(23), 0.0f) << "an id without a field gives 0";
    EXPECT_EQ(Pad_lookInfoData::GetAttById(112, info.fighterproperty()), 77) << "5 and 112 both read MAtk";
}

}  // namespace
