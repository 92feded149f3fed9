// Handlers of the role, title, bag and player-view messages, built from payload bytes through
// the handler registry; the login data and the view replies also over the stand-in.
#include <cstdint>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "../config_tables/TableFixture.h"
#include "../registry/GameHandlerTable.h"
#include "config/tables/T_base_item.h"
#include "LoopbackFixture.h"
#include "common/TimerManager.h"
#include "engine/Log.h"
#include "features/bag/BagPacks.h"
#include "features/login/SUserRequestDataNew.h"
#include "engine/io/Settings.h"
#include "features/role/AchivesData.h"
#include "features/role/LookInfoHandlers.h"
#include "features/role/Pad_RoleInfoData.h"
#include "features/role/RoleHandlers.h"
#include "ui/PadDataManager.h"
#include "features/role/RoleInfo.h"
#include "net/CServicesPlayer.h"
#include "net/MessageHandler.h"
#include "protocol/proto/arena.pb.h"
#include "protocol/proto/bag.pb.h"
#include "protocol/proto/welfare_hall.pb.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/player.pb.h"
#include "protocol/proto/role.pb.h"
#include "protocol/proto/scene.pb.h"
#include "world/entity/PlayerManager.h"

using namespace Com::Message;

namespace {

class Role : public ::testing::Test {
protected:
    // Handlers find the role through the global pointer, so it is aimed at the fixture's own
    // member. The pad data and the bag outlive a single test; without the two resets, exact counts
    // such as the two owned titles in TitleMessages would depend on which tests ran before.
    void SetUp() override {
        PlayerManager::characterInfo = &role;
        PadDataManager::Dispos();
        BagPacks::Renew();
    }
    // The pointer must not outlast the role member it refers to. The config tables are dropped
    // because BagSynchronisation installs its own item table, and the property receivers because
    // they may hold lambdas over a finished test's locals.
    void TearDown() override {
        PlayerManager::characterInfo = nullptr;
        BagPacks::Renew();
        LoadConfigManager::ResetTables();
        NetSocket::Handler::SSynPropertyNewHandler::ClearReceivers();
    }
    RoleInfo role;
};

// The pairs come as a vector and not as a map, so their order on the wire is the order written in
// the test. FighterAttributeKeys relies on that to put an unknown id ahead of known ones.
S_SYN_FIGHTER_PROPERTY Fighter(std::vector<std::pair<int32_t, int32_t>> kv, int32_t type = 0) {
    S_SYN_FIGHTER_PROPERTY m;
    for (auto [k, v] : kv) {
        auto* e = m.add_mapmsg();
        e->set_key(k);
        e->set_value(v);
    }
    m.set_type(type);
    return m;
}

// Values are 64 bits wide here and go into intvalue, while Fighter fills a 32-bit value. The same
// key number can also mean another field: key 1 is the maximum HP in message 4001 and the gold in
// 4002.
S_SYN_PROPERTY Property(std::vector<std::pair<int32_t, int64_t>> kv) {
    S_SYN_PROPERTY m;
    for (auto [k, v] : kv) {
        auto* e = m.add_mapmsg();
        e->set_key(k);
        e->set_intvalue(v);
    }
    return m;
}

// A state of 1 means worn; the tests use 0 and 2 for titles that are not. The avoid argument is
// read back as endTime and putOn as putOnTime.
PlayerTitleMsg Title(int32_t id, int32_t state, int32_t avoid, int32_t putOn = 0) {
    PlayerTitleMsg t;
    t.set_titleid(id);
    t.set_state(state);
    t.set_createtime(100);
    t.set_avoidtime(avoid);
    t.set_putontime(putOn);
    return t;
}

// The first id names the stack and the second the kind of item, so two stacks may share an itemId.
// The location decides where the stack is filed: 1 is the ordinary bag and 7 the suit bag.
PlayerBackpackMsg Item(int32_t id, int32_t itemId, int32_t num, int32_t location = 1) {
    PlayerBackpackMsg p;
    p.set_playerbackpackid(id);
    p.set_itemid(itemId);
    p.set_num(num);
    p.set_location(location);
    return p;
}

}  // namespace

TEST_F(Role, FighterAttributeKeys) {
    // Key 1 sets the maximum and cuts the current HP down to it, but does not fill it up. HP 900
    // with a maximum of 800 becomes 800; HP 900 with a maximum of 1000 stays 900.
    role.HP = 900;
    Apply(4001, Fighter({{1, 800}}));
    EXPECT_EQ(role.HP, 800);
    EXPECT_EQ(role.Max_HP, 800);
    role.HP = 900;
    Apply(4001, Fighter({{1, 1000}}));
    EXPECT_EQ(role.HP, 900);

    role.combpt = 7;
    // Id 500 is the unknown one and stands before 3, 62 and 5, so a handler that stopped there
    // would leave ATK, STR and matk unset. The value -1 for key 5 becomes 0xFFFFFFFF in the
    // unsigned field.
    Apply(4001, Fighter({{222, 5}, {223, 9}, {500, 1}, {3, 44}, {99, 1234}, {62, 12}, {5, -1}}, 3));
    EXPECT_EQ(role.BloodCd, 15.0f);
    EXPECT_EQ(role.ATK, 44) << "entries after an unknown id still apply";
    EXPECT_EQ(role.combpt, 7) << "type 3 leaves the combat power";
    EXPECT_EQ(role.STR, 12.0f);
    EXPECT_EQ(role.matk, 0xFFFFFFFFu) << "unsigned fields take the bit pattern";
    // The same pair 99, 1234 is sent again with the default type 0, and this time the combat power
    // takes it. Key 145 fills two fields, zdhjz and hjz, and both have to follow.
    Apply(4001, Fighter({{99, 1234}, {2, 50}, {145, 8}}));
    EXPECT_EQ(role.combpt, 1234);
    EXPECT_EQ(role.MP, 50);
    EXPECT_EQ(role.zdhjz, 8);
    EXPECT_EQ(role.hjz, 8);
}

TEST_F(Role, PropertyKeys) {
    role.gold = 10;
    // 6000000000 does not fit into 32 bits, so exp_pool shows that the full 64-bit value gets
    // through. The other keys here go to narrower fields.
    Apply(4002, Property({{407, 6000000000LL}, {1, 30}, {15, 99}, {21, 45}, {3, 5}, {26, 12}, {31, 777}}));
    EXPECT_EQ(role.exp_pool, 6000000000LL);
    EXPECT_EQ(role.gold, 30);
    EXPECT_EQ(role.yb, 99);
    EXPECT_EQ(role.level, 45);
    EXPECT_EQ(role.AttributePoint, 12);
    EXPECT_EQ(role.BloodPool, 777);
    // Key 1 takes the low 32 bits of the 64-bit value.
    Apply(4002, Property({{1, 0x1'0000'0005LL}}));
    EXPECT_EQ(role.gold, 5);
}

TEST_F(Role, TextPropertiesGoToTheRoleOrTheirReceiver) {
    std::vector<std::tuple<int32_t, std::string, int32_t>> got;
    // A receiver is registered for key 36 alone. It gets the value, the string and the login flag
    // of the whole message, which is why the expected tuple ends in the 1 set by set_login.
    NetSocket::Handler::SSynPropertyNewHandler::SetReceiver(
        36, [&](int32_t v, const std::string& s, int32_t login) { got.emplace_back(v, s, login); });
    S_SYN_PROPERTY_NEW m;
    m.set_login(1);
    auto add = [&](int32_t k, int32_t v, std::string s) {
        auto* e = m.add_propertylist();
        e->set_key(k);
        e->set_value(v);
        e->set_strvalue(s);
    };
    add(410, 66, "");
    add(36, 3, "x");
    add(43, 1, "");
    // The string is cut at semicolons and then at commas, and an entry counts only if it has
    // exactly two parts. Thus "bad" (one part) and "5,6,7" (three) are skipped, leaving {1,2} and
    // {3,4}. Key 65 follows to show that a malformed piece does not end the message.
    add(403, 0, "1,2;bad;3,4;5,6,7");
    add(65, 9, "");
    Apply(4004, m);
    EXPECT_EQ(role.useOffineTm, 66);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0], std::make_tuple(3, std::string("x"), 1));
    EXPECT_EQ(role.PetExpeditionCnt, (std::vector<IntIntPair>{{1, 2}, {3, 4}}));
    EXPECT_EQ(role.RedNameValue, 9);
}

TEST_F(Role, TitleMessages) {
    // The steps below build on each other: each message meets the titles left by the ones before
    // it, so moving or removing a step changes what the later expectations see.
    auto& d = Pad_RoleInfoData::Instance();
    S_SYN_PLAYER_TITLE syn;
    *syn.add_titlemsg() = Title(1, 1, 500, 7);
    Apply(7419, syn);
    ASSERT_TRUE(d.TitleOwnedList().ContainsKey(1));
    EXPECT_TRUE(d.TitleOwnedList().At(1).isTakeOn);

    S_GET_TITLE_DATA all;
    *all.add_titlemsg() = Title(1, 0, 900);
    *all.add_titlemsg() = Title(2, 2, 0);
    // Title 1 is already held with end time 500. The full list takes its new worn state but
    // ignores the 900 it brings, while title 2 is new and is added whole.
    all.set_titlecnt(3);
    Apply(7421, all);
    EXPECT_EQ(d.titleOpened, 3);
    EXPECT_FALSE(d.TitleOwnedList().At(1).isTakeOn);
    EXPECT_EQ(d.TitleOwnedList().At(1).endTime, 500) << "the full list keeps the old end time";
    EXPECT_FALSE(d.TitleOwnedList().At(2).isTakeOn) << "state 2 is not worn";

    // The same end time of 900 now arrives by 7419, and this message does overwrite a held title,
    // its put-on time included.
    S_SYN_PLAYER_TITLE moved;
    *moved.add_titlemsg() = Title(1, 0, 900, 8);
    Apply(7419, moved);
    EXPECT_EQ(d.TitleOwnedList().At(1).endTime, 900);
    EXPECT_EQ(d.TitleOwnedList().At(1).putOnTime, 8);

    // Message 7427 adds a title only when its id is not yet held. Title 1 is held, so neither the
    // worn state 1 nor the end time 5 may reach it.
    S_GET_NEW_TITLE again;
    *again.mutable_titlemsg() = Title(1, 1, 5);
    Apply(7427, again);
    EXPECT_FALSE(d.TitleOwnedList().At(1).isTakeOn) << "a known title is left alone";
    EXPECT_EQ(d.TitleOwnedList().At(1).endTime, 900);

    // An error code in the answer means that the server refused, so title 2 stays off. The same
    // answer without a code puts it on and has to update three places together: the title itself,
    // role.achs and the list in AchivesData.
    S_PUT_ON_TITLE refused;
    refused.set_titleid(2);
    refused.set_errmsg(5);
    Apply(7423, refused);
    EXPECT_FALSE(d.TitleOwnedList().At(2).isTakeOn);
    S_PUT_ON_TITLE on;
    on.set_titleid(2);
    Apply(7423, on);
    EXPECT_TRUE(d.TitleOwnedList().At(2).isTakeOn);
    EXPECT_EQ(role.achs, (std::vector<int32_t>{2}));
    EXPECT_EQ(AchivesData::Instance()._actAchives, (std::vector<int32_t>{2}));

    S_PUT_DOWN_TITLE down;
    down.set_titleid(2);
    down.set_errmsg(3);
    Apply(7425, down);
    EXPECT_FALSE(d.TitleOwnedList().At(2).isTakeOn) << "taken off whatever ErrMsg holds";
    EXPECT_TRUE(role.achs.empty());

    // Losing an id that is not held has to leave the list alone; only then is title 1 really taken
    // out, leaving title 2.
    S_LOSE_TITLE lose;
    lose.set_titleid(99);
    Apply(7426, lose);
    EXPECT_EQ(d.TitleOwnedList().size(), 2u);
    lose.set_titleid(1);
    Apply(7426, lose);
    EXPECT_FALSE(d.TitleOwnedList().ContainsKey(1));

    // The count is left unset and so reads as 0, which is a valid count and replaces the earlier
    // 3. Negative counts are treated differently, see OutOfRangeCountsAreLoggedAndIgnored.
    S_BUY_TITLE_CNT cnt;
    Apply(7431, cnt);
    EXPECT_EQ(d.titleOpened, 0);
}

TEST_F(Role, TitleExpirySweep) {
    auto& d = Pad_RoleInfoData::Instance();
    NetSocket::ClientHandler::InitMsgIdMaps();
    auto& link = NetSocket::NetworkManager::ClientHandle();
    // The client handle is shared by the whole process and the hook below captures the local
    // vector, so the earlier hook is kept and put back at the end.
    const auto saved = link.OnClientSendRpcData;
    std::vector<int32_t> sent;
    link.OnClientSendRpcData = [&](const google::protobuf::Message& m) {
        // The hook is called for whatever the client sends; the cast picks out the lose requests,
        // so other messages cannot disturb the expected list.
        if (const auto* lose = dynamic_cast<const C_LOSE_TITLE*>(&m)) sent.push_back(lose->titleid());
    };
    // The server clock is set first, so that the end times below can be given relative to it.
    TimerManager::Main().SetServerTime(1767225600000LL);
    const int32_t now = TimerManager::Main().GetServerSeconds();
    // The four end times cover the borders of the sweep. Zero and negative values do not count as
    // expired, an end time equal to now already does, and one 100 seconds ahead does not. Only
    // title 3 is reported.
    S_SYN_PLAYER_TITLE titles;
    *titles.add_titlemsg() = Title(1, 0, 0);
    *titles.add_titlemsg() = Title(2, 0, -5);
    *titles.add_titlemsg() = Title(3, 0, now);
    *titles.add_titlemsg() = Title(4, 0, now + 100);
    d.OnSynTitleData(titles);
    d.UpDateTitleEndTime();
    EXPECT_EQ(sent, (std::vector<int32_t>{3}));
    // The sweep asks the server to remove the title but keeps its own entry, so a second sweep
    // finds title 3 again.
    d.UpDateTitleEndTime();
    EXPECT_EQ(sent, (std::vector<int32_t>{3, 3})) << "reported again until it is removed";
    link.OnClientSendRpcData = saved;
}

TEST_F(Role, DailyDataAndReset) {
    S_SYN_PLAYER_DAILY_DATA m;
    auto* dd = m.mutable_dailydatamsg();
    dd->set_dailyexptask(3);
    dd->set_weektaskcount(4);
    dd->set_campactivitytask(10);
    dd->set_flag(131072);
    Apply(4011, m);
    EXPECT_EQ(role.dailyExpTask, 3);
    EXPECT_EQ(role.weekRunTask, 4);
    EXPECT_EQ(role.dailyCampWarTask, 10);
    EXPECT_EQ(role.meirileichong, 131072);
    // This count is written straight to the role, as the record sent above does not carry it. The
    // reset has to clear it all the same.
    role.yabiaoNum = 2;
    Apply(4012, S_SYN_PLAYER_DAILY_DATA_RESET());
    EXPECT_EQ(role.dailyExpTask, 0);
    EXPECT_EQ(role.dailyCampWarTask, 0);
    EXPECT_EQ(role.yabiaoNum, 0);
    EXPECT_EQ(role.weekRunTask, 4) << "the week count survives the daily reset";
    // A 13105 reply without the record inside must be logged and dropped. Reading it as a record
    // full of zeros would wipe the week count of 4.
    engine::LogCapture log;
    Apply(13105, S_REQ_DAILY_DATA());
    EXPECT_TRUE(log.Contains("without its record"));
    EXPECT_EQ(role.weekRunTask, 4);
}

TEST_F(Role, BagSynchronisation) {
    // The stacks need rows in the item table: item 404 has none, so its stack is not filed.
    // Together with the stack at location 0 that leaves one of the four in the ordinary bag and
    // one in the suit bag.
    config_tables_test::Store<T_base_item>("ItemContainer", "ITEM_ID,TYPE\n100,1000\n200,750\n300,1000\n500,1000\n900,1000\n");
    auto& bag = BagPacks::Instance();
    S_GET_BACKPACK_LIST list;
    *list.add_backpacklist() = Item(1, 100, 5);
    *list.add_backpacklist() = Item(2, 200, 1, 7);
    *list.add_backpacklist() = Item(3, 300, 1, 0);   // filed nowhere
    *list.add_backpacklist() = Item(4, 404, 1);      // no item row
    list.set_backpacksize(60);
    Apply(6002, list);
    EXPECT_EQ(bag.BagItemPackIndexs.size(), 1u);
    EXPECT_EQ(bag.SuitBagItemPackIndexs.size(), 1u);
    EXPECT_EQ(bag.bagOpenCount(), 60);

    S_SYN_PLAYER_BACKPACK syn;
    // Stack 1 occurs twice in this message and the entries are applied in order, so the last count
    // stands: 5, then 9. Stack 5 is unknown so far and is created.
    syn.set_from(1);
    *syn.add_backpacklist() = Item(1, 100, 5);  // same count: no gain
    *syn.add_backpacklist() = Item(5, 500, 3);  // new stack: the whole count
    *syn.add_backpacklist() = Item(1, 100, 9);  // raised by 4
    Apply(6011, syn);
    EXPECT_EQ(bag.GetItemCount(100), 9);
    EXPECT_EQ(bag.GetItemCount(500), 3);
    syn.set_from(103);
    // Index 1 counts from zero, so this is the second entry, stack 5. The message is sent again as
    // a whole with another source code, and the count goes from 3 to 8, set and not added.
    syn.mutable_backpacklist(1)->set_num(8);
    Apply(6011, syn);
    EXPECT_EQ(bag.GetItemDataByBackId(5)->Num, 8);

    S_TIDY_BACKPACK tidy;
    tidy.set_location(8);
    *tidy.add_backpacklist() = Item(9, 900, 1);
    Apply(6004, tidy);
    EXPECT_EQ(bag.BagItemPackIndexs.size(), 2u) << "location 8 is not tidied";

    // This message changes parts of stacks already held, and its from code decides what is done.
    // With 113, stack 5 leaves the bag.
    S_SYN_PLAYER_BACKPACK_PART part;
    part.set_from(113);
    auto* p = part.add_pblist();
    p->set_playerbackpackid(5);
    p->set_itemindex(4);
    Apply(6021, part);
    EXPECT_FALSE(bag.GetHaveItem(5)) << "moved to the warehouse";
    // The same entry is reused for stack 1. Its count was never set and so reads as 0, which with
    // code 115 means that the stack is used up.
    part.set_from(115);
    p->set_playerbackpackid(1);
    p->set_location(1);
    Apply(6021, part);
    EXPECT_FALSE(bag.GetHaveItem(1)) << "a zero count removes the stack";

    // Stack 2 was the one in the suit bag, so deleting it by id must also clear that bag's index.
    S_SYN_PLAYER_BACKPACK_DELETE del;
    del.add_idlist(2);
    Apply(6014, del);
    EXPECT_TRUE(bag.SuitBagItemPackIndexs.empty());

    S_STORAGE_BUY buy;
    buy.set_storagesize(48);
    Apply(6110, buy);
    EXPECT_EQ(role.StorageSize, 48);
    S_STORAGE_OPEN open;
    // 6 is binary 110: bits 1 and 2 are set and bit 0 is clear, so a plain test for non-zero would
    // give the wrong answer.
    open.set_flag(6);
    Apply(6108, open);
    EXPECT_FALSE(role.prepo) << "only bit 0 counts";
}

TEST_F(Role, GrowthReplies) {
    S_DO_ATTRIBUTE_POINT ap;
    ap.set_attributetype(2);
    Apply(3056, ap);
    EXPECT_EQ(role.AttributePointType, 2);
    role.AttributePoint = 5;
    EXPECT_EQ(role.GetLeftAddPoint(), 5) << "an empty assignment leaves every point free";
    // The same reply is applied twice and yields two entries, so the handler appends without
    // looking for a bed id already in the list.
    S_BED_UPLEVEL bed;
    bed.set_bedid(3);
    bed.set_subtype(1);
    Apply(7204, bed);
    Apply(7204, bed);
    EXPECT_EQ(role.BedList.size(), 2u);
    S_TRANSFER_FIRST tf;
    tf.set_zzlevel(1);
    tf.set_zzcareer(12);
    Apply(7318, tf);
    EXPECT_EQ(role.ZzCAREER, 12);
    S_MODIFY_PLAYER_NAME name;
    name.set_name("新名字");
    Apply(7429, name);
    EXPECT_EQ(role.name, "新名字");
}

TEST_F(Role, HandlersWithoutRoleDataLogAndDoNothing) {
    // Messages can arrive before the login data has created a role. The handler must then report
    // an error instead of following the null pointer.
    PlayerManager::characterInfo = nullptr;
    engine::LogCapture log;
    Apply(4001, Fighter({{3, 1}}));
    EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Error, "no role data yet"));
}

TEST(RoleHandlerTable, EveryAddedEntryMatchesTheGamesTable) {
    // The game's own table is read from the source tree, so the test needs this variable in its
    // environment.
    ASSERT_NE(std::getenv("CORV_SOURCE_DIR"), nullptr);
    std::map<int32_t, std::string> full;
    for (const auto& [id, row] : registry::ReadGameHandlerTable()) full[id] = row.handlerClass;
    size_t ours = 0;
    for (const auto& e : NetSocket::MessageHandler::BuiltInTable()) {
        // The id must be known before the next line indexes the map, as operator[] would add an
        // empty entry for a missing one.
        ASSERT_TRUE(full.count(e.id)) << e.id;
        EXPECT_EQ(full[e.id], e.handlerClass) << e.id;
        auto h = e.create();
        // An empty payload is a valid protobuf message with every field at its default, so each
        // handler has to build from it without throwing. Its action is not run here.
        EXPECT_NO_THROW(h->buildMessage({}, e.id)) << e.id;
        ++ours;
    }
    // The lower bound keeps the test from passing on an empty or badly shrunken table, where the
    // loop would check next to nothing.
    EXPECT_GE(ours, 50u);
}

// Over the stand-in: the login data and the player-view replies through the main-thread queue.
class LoginData : public Loopback {
protected:
    // The base connects first. The role pointer is then cleared so that a test can tell from it
    // when the login reply has created a role. The callback list is static and may hold leftovers,
    // and the registration link is saved because it is replaced for these tests.
    void SetUp() override {
        Loopback::SetUp();
        PlayerManager::characterInfo = nullptr;
        BagPacks::Renew();
        NetSocket::Handler::SShowPlayerInfoHandler::BackActionList.clear();
        savedAddAct = CServicesPlayer::AddShowPlayerInfoAct;
        CServicesPlayer::AddShowPlayerInfoAct = &NetSocket::Handler::SShowPlayerInfoHandler::AddAct;
    }
    // Waiting callbacks capture locals of the test that has just ended, so they are dropped before
    // the base takes the connection down.
    void TearDown() override {
        CServicesPlayer::AddShowPlayerInfoAct = savedAddAct;
        NetSocket::Handler::SShowPlayerInfoHandler::BackActionList.clear();
        Loopback::TearDown();
    }
    decltype(CServicesPlayer::AddShowPlayerInfoAct) savedAddAct;
};

TEST_F(LoginData, AppliesTheRoleAndSendsTheFirstRequests) {
    S_USER_REQUEST_DATA_NEW reply;
    auto* d = reply.mutable_logindata();
    auto* p = d->mutable_playerpropertymsg();
    p->set_playerid(42);
    p->set_name("勇者");
    p->set_mapid(1003);
    // The camp sent is 3, yet the role must end up with 0. The negative money further down is kept
    // as it is.
    p->set_camp(3);
    p->set_money(-5);
    p->set_exp(1LL << 40);
    p->add_titleidlist(8);
    d->mutable_fighterproperty()->set_maxhp(900);
    d->mutable_fighterproperty()->set_armorvaluemax(30);
    const int64_t open = 1'700'000'000'000LL;
    // 71 hours after the opening are 2.96 days, which count as 3 in OpenServiceDays. The server
    // time also sets the client's clock, which is checked below.
    d->mutable_otherdatamsg()->set_servertime(open + 71LL * 3600 * 1000);
    d->mutable_otherdatamsg()->set_openserverdate(open);
    d->mutable_vipmsg()->set_diamond(66);
    auto* vn = d->mutable_vipmsg();
    // Key 6 comes twice and the later value wins, so the list holds {6,3} and not two entries for
    // the same key.
    for (auto [k, v] : {std::pair{6, 1}, {30, 2}, {6, 3}}) {
        auto* e = vn->add_vipnummap();
        e->set_key(k);
        e->set_value(v);
    }
    // Here the rule is the opposite of the one above: the first exitBattleType, 4, is kept and the
    // later 9 ignored. The entry named other has to be passed over.
    for (auto [k, v] : {std::pair<const char*, int>{"other", 1}, {"exitBattleType", 4}, {"exitBattleType", 9}}) {
        auto* e = d->add_exitbattlemsg();
        e->set_key(k);
        e->set_value(v);
    }
    d->mutable_playerext()->set_backpacksize(80);
    d->set_gametaskid(5001);
    server.SendMessage(1039, reply);
    // No level is set, so 16 requests are due, the same number as in the list for levels below 24
    // in the next test. Waiting for all of them also means the reply has been worked through.
    ASSERT_TRUE(Pump([&] { return PlayerManager::characterInfo && server.ReceivedCount() >= 16; }));
    const RoleInfo& r = *PlayerManager::characterInfo;
    EXPECT_EQ(r.name, "勇者");
    EXPECT_EQ(r.CAREER, 1) << "career 0 becomes 1";
    EXPECT_EQ(r.camp, 0u);
    EXPECT_EQ(r.gold, -5);
    EXPECT_EQ(r.exp, 1LL << 40);
    EXPECT_EQ(r.achs, (std::vector<int32_t>{8}));
    EXPECT_EQ(r.Max_HP, 900);
    EXPECT_EQ(r.ArmorMax, 30);
    EXPECT_EQ(r.zdhjz, 30);
    EXPECT_EQ(r.yb, 66);
    EXPECT_EQ(r.rechargeCounts, (std::vector<IntIntPair>{{6, 3}, {30, 2}}));
    EXPECT_EQ(r.ExitBattleType, 4) << "the first entry counts";
    EXPECT_EQ(r.OpenServiceDays, 3);
    EXPECT_EQ(r.GameTaskID, 5001);
    EXPECT_EQ(BagPacks::Instance().bagOpenCount(), 80);
    // The clock keeps running after the reply, so it is compared with a margin of five seconds
    // instead of exactly.
    EXPECT_LT(std::llabs(TimerManager::Main().GetServerMilliseconds() - (open + 71LL * 3600 * 1000)), 5000);
    const auto f = server.Received();
    ASSERT_GE(f.size(), 1u);
    EXPECT_EQ(f[0].id, 2001);
    EXPECT_EQ(ParseFrame<Com::Message::C_ENTER_MAP>(f[0]).mapid(), 1003);
}

// The first requests of an entered role, in order; the secret treasure only from level 24 on.
TEST_F(LoginData, FirstRequestsInOrderByLevel) {
    const std::vector<int> below = {2001, 11450, 11209, 6301, 6325, 6001, 6201, 6105,
                                    11477, 3566, 3810, 9705, 4418, 9501, 8416, 8901};
    std::vector<int> from24 = below;
    // Position 12 lies between 9705 and 4418. The order is compared as a whole, so the place of
    // the additional request matters as much as its presence.
    from24.insert(from24.begin() + 12, 11494);
    // 23 and 24 are the two sides of the level limit. The received list is emptied in each round,
    // otherwise the second would begin with the requests of the first.
    for (auto [level, want] : {std::pair{23, below}, {24, from24}}) {
        server.ClearReceived();
        S_USER_REQUEST_DATA_NEW reply;
        reply.mutable_logindata()->mutable_playerpropertymsg()->set_level(level);
        reply.mutable_logindata()->mutable_playerpropertymsg()->set_mapid(1);
        server.SendMessage(1039, reply);
        const auto f = Requests(want.size());
        std::vector<int> ids;
        for (const auto& frame : f) ids.push_back(frame.id);
        EXPECT_EQ(ids, want) << "level " << level;
        // Positions 8 and 9 hold 11477 and 3566. Both lie ahead of the inserted request, so the
        // same indices serve for either level.
        const auto arena = ParseFrame<Com::Message::C_PLAYER_ARENA_INFO>(f[8]);
        EXPECT_EQ(arena.type(), 1);
        const auto offline = ParseFrame<Com::Message::C_OFFLINE_INFO>(f[9]);
        EXPECT_EQ(offline.type(), 3);
        EXPECT_FALSE(offline.selleqp());
    }
}

// The first login on a device reports its point once, before the login point; every login
// reports the login point, last.
TEST_F(LoginData, FirstLoginPointOnlyOnce) {
    // The mark is kept in the stored settings and may be left from an earlier run. Deleting it
    // makes round 0 a first login; round 1 then finds the mark set by round 0.
    engine::Settings::DeleteKey("click_landing");
    for (int round = 0; round < 2; ++round) {
        engine::LogCapture log;
        S_USER_REQUEST_DATA_NEW reply;
        reply.mutable_logindata()->mutable_playerpropertymsg()->set_mapid(1);
        server.SendMessage(1039, reply);
        // The login point is reported last, so once it is in the log the device's point must be
        // there too, if it was sent at all. That makes the check for its absence in round 1
        // meaningful.
        ASSERT_TRUE(Pump([&] { return log.Contains("login_server"); }));
        EXPECT_EQ(log.Contains("eventName:custom_loss eventKey:click_landing"), round == 0) << round;
        std::vector<std::string> points;
        for (const auto& line : log.Lines())
            for (const char* key : {"eventKey:login_server", "eventKey:click_landing"})
                if (line.message.find(key) != std::string::npos) points.push_back(key);
        if (round == 0)
            EXPECT_EQ(points, (std::vector<std::string>{"eventKey:click_landing", "eventKey:login_server"}));
    }
    EXPECT_EQ(engine::Settings::GetInt("click_landing"), 1);
}

// Any reply, with or without data, ends the request's wait.
TEST_F(LoginData, AnyReplyEndsTheWait) {
    int answered = 0;
    NetSocket::Handler::SUserRequestDataNew::links().userRequestAnswered = [&] { ++answered; };
    engine::LogCapture log;
    server.SendMessage(1039, S_USER_REQUEST_DATA_NEW());
    ASSERT_TRUE(Pump([&] { return log.Contains("without login data"); }));
    // The link captures the local counter and has to be emptied before the test returns.
    NetSocket::Handler::SUserRequestDataNew::links() = {};
    EXPECT_EQ(answered, 1);
}

TEST_F(LoginData, ReplyWithoutLoginDataChangesNothing) {
    engine::LogCapture log;
    server.SendMessage(1039, S_USER_REQUEST_DATA_NEW());
    ASSERT_TRUE(Pump([&] { return log.Contains("without login data"); }));
    EXPECT_EQ(PlayerManager::characterInfo, nullptr);
}

TEST(LoginDays, PartDaysCountAsWholeDays) {
    const int64_t h = 3600 * 1000;
    EXPECT_EQ(NetSocket::Handler::SUserRequestDataNew::DaysSince(0, 71 * h), 3);
    EXPECT_EQ(NetSocket::Handler::SUserRequestDataNew::DaysSince(0, 72 * h), 3);
    // One minute is about 0.017 hours, enough to show in single precision, so the fourth day has
    // begun.
    EXPECT_EQ(NetSocket::Handler::SUserRequestDataNew::DaysSince(0, 72 * h + 60000), 4);
    // Single-precision hours: a millisecond past three whole days is still three days.
    EXPECT_EQ(NetSocket::Handler::SUserRequestDataNew::DaysSince(0, 72 * h + 1), 3);
}

// One callback waits per show type: the first request's stays, a second one before the reply is
// dropped, the reply runs the waiting one once; a lost reply leaves it for the next reply.
TEST_F(LoginData, ViewReplyRunsTheFirstWaitingCallbackOnce) {
    using NetSocket::Handler::SShowPlayerInfoHandler;
    std::vector<std::string> seen;
    // The callback puts its own name before the reply's mate name, so an entry such as "first:A"
    // tells both who was called and with which reply.
    auto cb = [&](const char* who) {
        return [&seen, who](const S_SHOW_PLAYER_INFO& m) { seen.push_back(std::string(who) + m.matename()); };
    };
    EXPECT_TRUE(CServicesPlayer::SendShowPlayerInfo(7, 1, 5, cb("first:")));
    // The result says that the request went out, not that its callback was kept. This one is true
    // although the callback is dropped, because show type 5 already has one waiting.
    EXPECT_TRUE(CServicesPlayer::SendShowPlayerInfo(8, 1, 5, cb("second:")));
    EXPECT_TRUE(CServicesPlayer::SendShowPlayerInfo(9, 1, 3, cb("other:")));
    EXPECT_EQ(SShowPlayerInfoHandler::BackActionList.size(), 2u);
    const auto frames = Requests(3);  // each request went out, the dropped one too
    const auto second = ParseFrame<C_SHOW_PLAYER_INFO>(frames[1]);
    EXPECT_EQ(second.playerid(), 8);
    EXPECT_EQ(second.type(), 1);
    EXPECT_EQ(second.showtype(), 5);
    S_SHOW_PLAYER_INFO a, b, stray;
    a.set_showtype(5);
    a.set_matename("A");
    b.set_showtype(5);
    b.set_matename("B");
    stray.set_showtype(2);
    engine::LogCapture log;
    // The replies are sent in this order and handled in turn. The log line awaited below comes
    // from b, the second reply of type 5, so by then the stray reply and a have been handled as
    // well.
    server.SendMessage(8423, stray);
    server.SendMessage(8423, a);
    server.SendMessage(8423, b);
    ASSERT_TRUE(Pump([&] { return log.Contains("show type 5: nobody waits"); }));
    EXPECT_EQ(seen, (std::vector<std::string>{"first:A"}));
    EXPECT_FALSE(SShowPlayerInfoHandler::BackActionList.contains(5));
    ASSERT_TRUE(SShowPlayerInfoHandler::BackActionList.contains(3));
    // The reply of show type 3 never came: the next request of that type finds the old callback waiting.
    EXPECT_TRUE(CServicesPlayer::SendShowPlayerInfo(10, 1, 3, cb("later:")));
    S_SHOW_PLAYER_INFO c;
    c.set_showtype(3);
    c.set_matename("C");
    server.SendMessage(8423, c);
    ASSERT_TRUE(Pump([&] { return !SShowPlayerInfoHandler::BackActionList.contains(3); }));
    EXPECT_EQ(seen, (std::vector<std::string>{"first:A", "other:C"}));
}

// Without the registration linked nothing is sent, so no reply can come for nobody.
TEST_F(LoginData, ViewRequestWithoutRegistrationIsNotSent) {
    // TearDown puts the saved registration back, so the link can simply be cleared here.
    CServicesPlayer::AddShowPlayerInfoAct = nullptr;
    engine::LogCapture log;
    EXPECT_FALSE(CServicesPlayer::SendShowPlayerInfo(7, 1, 5, [](const S_SHOW_PLAYER_INFO&) {}));
    EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Error, "no reply registration is linked"));
    EXPECT_TRUE(NetSocket::Handler::SShowPlayerInfoHandler::BackActionList.empty());
}

#include "world/player/PlayController.h"
#include "world/scene/MapWorldLinks.h"
#include "world/scene/MapManager.h"
#include "world/scene/SynPath.h"

TEST_F(LoginData, DailyResetEventAsksForAFreshRecord) {
    RoleInfo role;
    role.dailyExpTask = 4;
    // The pointer refers to a local role and is cleared at the end. The waits use EXPECT and not
    // ASSERT, so that line is reached even if one of them times out.
    PlayerManager::characterInfo = &role;
    S_COMMON_SYN_EVENT other;
    other.set_type(2);
    server.SendMessage(12001, other);
    S_COMMON_SYN_EVENT reset;
    reset.set_type(3);
    server.SendMessage(12001, reset);
    // The daily record is asked for among the morning's requests, after the features' resets.
    EXPECT_TRUE(Pump([&] {
        for (const auto& f : server.Received())
            if (f.id == 13104) return true;
        return false;
    }));
    EXPECT_TRUE(Pump([&] { return role.dailyExpTask == 0; }));
    PlayerManager::characterInfo = nullptr;
}

TEST_F(LoginData, QuitMapReplyReentersTheMap) {
    std::vector<bool> reports;
    // The hook records every call, so the comparison at the end demands exactly one report with
    // true and no other. It is unset first because it refers to the local vector.
    MapWorldLinks::MainPlayerCanSendSynPos = [&reports](bool can) { reports.push_back(can); };
    S_QUIT_MAP q;
    q.set_mapid(12);
    server.SendMessage(2016, q);
    const auto f = Requests(1);
    EXPECT_EQ(f[0].id, 2001);
    EXPECT_EQ(ParseFrame<C_ENTER_MAP>(f[0]).mapid(), 12);
    MapWorldLinks::MainPlayerCanSendSynPos = nullptr;
    EXPECT_EQ(reports, std::vector<bool>{true}) << "the main player may report again";
}

TEST(SynPathPoints, OnlyCompletePairsAreRead) {
    struct Case {
        std::vector<int32_t> values;
        std::vector<MapPoint> points;
    };
    // Values are taken in twos and a leftover is dropped: 7 alone gives no point, and 1, 2, 3
    // gives just (1,2). Negative coordinates pass through unchanged.
    const Case cases[] = {{{}, {}}, {{7}, {}}, {{1, 2, 3}, {{1, 2}}}, {{-25, 50, 4, 5}, {{-25, 50}, {4, 5}}}};
    for (const auto& c : cases) {
        google::protobuf::RepeatedField<int32_t> f(c.values.begin(), c.values.end());
        EXPECT_EQ(SynPath::Points(f), c.points) << c.values.size();
    }
}

TEST_F(Role, BasePlayerRecordGoesToTheRequesterOfItsCode) {
    std::vector<int32_t> got;
    NetSocket::Handler::SSelectBasePlayerInfoHandler::SetReceiver(106, [&](const BasePlayerMsg& p) { got.push_back(p.mapid()); });
    S_SELECT_BASE_PLAYER m;
    m.mutable_playermsg()->set_mapid(77);
    // Nobody is registered for code 107, so the record is dropped. The same message with 106 then
    // reaches the receiver once.
    m.set_from(107);
    Apply(4014, m);
    EXPECT_TRUE(got.empty());
    m.set_from(106);
    Apply(4014, m);
    EXPECT_EQ(got, (std::vector<int32_t>{77}));
    // The fixture's TearDown clears the receivers of the property handler, not these, so the test
    // has to do it itself.
    NetSocket::Handler::SSelectBasePlayerInfoHandler::ClearReceivers();
}

#include "world/scene/CServicesMap.h"
#include "features/boss/Pad_BossData.h"

TEST_F(LoginData, TransferAnswersAskForTheSurroundingsWhereTheTargetWasHere) {
    struct Case {
        int type;
        bool sameMap;
        bool asks;
    };
    // Type 6 asks although the flag is false, and types 2 and 12 stay silent although it is true.
    // For 0 and 8 the true case is tried, for 7 the false one.
    const Case cases[] = {{6, false, true}, {0, true, true}, {7, false, false}, {8, true, true}, {2, true, false}, {12, true, false}};
    RoleInfo local;
    RoleInfo* saved = PlayerManager::characterInfo;
    if (!saved) PlayerManager::characterInfo = &local;
    for (const auto& c : cases) {
        server.ClearReceived();
        // Without NPC or monster rows the flag keeps its value; a map target (8) is compared with the role's map.
        Pad_BossData::Instance().IsSameMap = c.sameMap;
        // The transfer below goes to map 5, so a role on map 5 is already there and one on map 6
        // is not.
        if (RoleInfo* r = PlayerManager::characterInfo) r->map_id = c.sameMap ? 5u : 6u;
        CServicesMap::Transfer(5, c.type, 0, 0, 0);
        S_MAP_TRANSFER answer;
        answer.set_type(c.type);
        server.SendMessage(2018, answer);
        // The transfer request 2014 comes first in either case. Request 2013 may follow only once
        // the answer has been handled.
        const auto f = Requests(c.asks ? 2 : 1);
        EXPECT_EQ(f[0].id, 2014);
        if (c.asks) {
            EXPECT_EQ(f[1].id, 2013) << c.type;
        } else {
            for (int i = 0; i < 10; ++i) rt.Frames(1, 0.02f);
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            for (int i = 0; i < 10; ++i) rt.Frames(1, 0.02f);
            EXPECT_EQ(server.ReceivedCount(), 1u) << c.type;
        }
    }
    PlayerManager::characterInfo = saved;
}

TEST_F(Role, OutOfRangeCountsAreLoggedAndIgnored) {
    engine::LogCapture log;
    // With an argument bagOpenCount sets the count, without one it reads it. The 40 is a known
    // start, so that a rejected -3 can be told from an accepted value.
    BagPacks::Instance().bagOpenCount(40);
    S_OPEN_BACKPACK_GRID grid;
    grid.set_backpacksize(-3);
    Apply(6008, grid);
    EXPECT_EQ(BagPacks::Instance().bagOpenCount(), 40);
    grid.set_backpacksize(20);
    Apply(6008, grid);
    EXPECT_EQ(BagPacks::Instance().bagOpenCount(), 20) << "a smaller count is still the new count";
    role.StorageSize = 30;
    S_STORAGE_BUY buy;
    buy.set_storagesize(-1);
    Apply(6110, buy);
    EXPECT_EQ(role.StorageSize, 30);
    // The slot count follows the same rule: -4 is refused with a warning and the 2 stays, whereas
    // the 0 in TitleMessages was accepted.
    Pad_RoleInfoData::Instance().titleOpened = 2;
    S_BUY_TITLE_CNT cnt;
    cnt.set_titlecnt(-4);
    Apply(7431, cnt);
    EXPECT_EQ(Pad_RoleInfoData::Instance().titleOpened, 2);
    EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Warning, "S_OPEN_BACKPACK_GRID.BackpackSize -3 is negative"));
    EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Warning, "S_BUY_TITLE_CNT with -4 slots"));
}
