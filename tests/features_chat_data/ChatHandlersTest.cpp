// The chat server messages, the world notices as worded and routed, and the replies about
// another player by the asker's From code.
#include "ChatFixture.h"

#include "config/DataBase.h"
#include "engine/Log.h"
#include "hotfix/ILHFieldDelegateName.h"
#include "hotfix/Slot.h"
#include "ui/UIUtility.h"
#include "config/tables/T_base_common_reward.h"
#include "config/tables/T_base_daily_activity.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_link.h"
#include "config/tables/T_base_map.h"
#include "config/tables/T_base_marry_schedule_time.h"
#include "config/tables/T_base_message.h"
#include "config/tables/T_base_scene_monster.h"
#include "features/marry/MarryData.h"
#include "features/pvp/PvpData.h"
#include "features/role/RoleHandlers.h"
#include "features/social/SocialHandlers.h"
#include "features/social/SocialLinks.h"
#include "features/social/panels/SocialPanelLinks.h"
#include "protocol/proto/player.pb.h"
#include "protocol/proto/player_records.pb.h"
#include "protocol/proto/combat_drop.pb.h"
#include "world/combat/CombatDropHandlers.h"
#include "world/objects/MonsterManager.h"

using chattest::ChatFixture;
using chattest::Deliver;
using chattest::Line;
namespace H = NetSocket::Handler;

TEST_F(ChatFixture, ChatLinesAreMaskedAndQuestionKindsBecomeNoLine) {
    DataBase db;
    // Every asset but the shield words gets an empty text, so the word list is the only content
    // this database brings to the test.
    for (auto asset : {&DataBase::GuildAsset, &DataBase::RechargeAsset, &DataBase::LanguagePackAsset,
                       &DataBase::AtlasCtrlConfigAsset, &DataBase::SystemSettingConfigAsset, &DataBase::SurnameAsset,
                       &DataBase::ClannameAsset, &DataBase::LoadingTipsAsset, &DataBase::ErrorCodeAsset,
                       &DataBase::PhoneTypeAsset, &DataBase::SkillEffectAsset})
        db.*asset = "";
    // Two words, split by a comma. Each hit is replaced by one star whatever its length, so
    // "坏蛋你好坏蛋" becomes "*你好*".
    db.ShieldStringAsset = "坏蛋,傻";
    ASSERT_TRUE(db.Initial());
    LoadConfigManager::languageDatabase = &db;
    // Kind 899 is still an ordinary line that is not local. It sits one below 900, which opens a
    // question at the end of this test.
    Deliver<H::SSendChatHandler>(Line(ChatData::World, "坏蛋你好坏蛋", 899));
    // The manager holds a plain pointer to the local db. It is cleared at once, so that nothing
    // can reach db after the test returns.
    LoadConfigManager::languageDatabase = nullptr;
    EXPECT_EQ(Texts(Chat()._message_World), (std::vector<std::string>{"*你好*"}));
    EXPECT_FALSE(Chat()._message_World.back()->isLocal);

    Deliver<H::SSendChatHandler>(Line(ChatData::System, "本地", 800));
    EXPECT_TRUE(Chat()._message_Syst.back()->isLocal) << "kind 800 is a local line";
    EXPECT_TRUE(Chat()._message_Main.size() == 1) << "and stays out of the strip";

    Deliver<H::SSendChatHandler>(Line(ChatData::Clan, "", 900));
    EXPECT_EQ(Chat().QuesData.State, 1);
    EXPECT_TRUE(Chat()._message_Clan.empty());
}

// The wear reply sets the worn bubble and its times, the second message only times. The entries
// are merged, not replaced: bubble 3 with -1 is still there after bubble 4 arrives. Both post
// 39342.
TEST_F(ChatFixture, BubbleRepliesSetTheWornBubbleAndItsTimes) {
    Com::Message::S_BUBBLE_WEAR wear;
    wear.set_bubbleid(3);
    auto* t = wear.add_bubblemsg();
    t->set_key(3);
    t->set_value(-1);
    Deliver<H::SSendBubbleWearHandler>(wear);
    EXPECT_EQ(Chat().CurBubbleID, 3);
    Com::Message::S_SYN_BUBBLE_USE syn;
    auto* s = syn.add_bubblemsg();
    s->set_key(4);
    s->set_value(500);
    Deliver<H::SSynBubbleWearHandler>(syn);
    EXPECT_EQ(Chat().CurBubbleID, 3);
    EXPECT_EQ(Chat().BubbleValidTime, (std::map<int32_t, int64_t>{{3, -1}, {4, 500}}));
    EXPECT_EQ(posted, (std::vector<uint16_t>{39342, 39342}));
}

namespace {

// The position of a string in data matters: the parameters of a notice row refer to the data
// strings by index, counted from 0.
Com::Message::S_WORLD_NOTICE_INFO Notice(int id, std::vector<std::string> data) {
    Com::Message::S_WORLD_NOTICE_INFO n;
    n.set_id(id);
    for (auto& d : data) n.add_noticedata(d);
    return n;
}

}  // namespace

// Gives the notice tests a small set of linked tables. A notice id picks a message row, whose TYPE
// decides the destination and whose PARAM_TYPE says how the data strings become links, names or
// plain text.
class WorldNotices : public ChatFixture {
protected:
    void SetUp() override {
        ChatFixture::SetUp();
        // PARAM_TYPE lists parameters separated by semicolons, each with the placeholder index
        // first and its kind second, then extras. In row 2, {0} is a player link (kind 1), {1} a
        // link labelled 前往击杀 (kind 4) and {2} a map name (kind 7).
        chattest::Store<T_base_message>("MessageContainer",
                                        "ID,TYPE,MSG,PARAM_TYPE,DESC\n"
                                        "1,0,m,,\n"
                                        "2,0,m,\"0,1;1,4,前往击杀;2,7\",\n"
                                        "3,0,m,\"0,4,去看看,77\",\n"
                                        "4,0,m,\"0,4\",\n"
                                        "5,0,m,\"5,13\",\n"
                                        "6,0,m,\"0,2\",\n"
                                        "7,4,m,,\n"
                                        "8,5,m,,\n"
                                        "9,0,m,\"0,7\",\n"
                                        "274,3,m,,\n"
                                        "750,0,m,,\n"
                                        "164,0,m,\"0,1\",\n"
                                        "10,0,m,\"0,5;1,8;2,13\",\n");
        // Link row 0 is there to be noticed. If a parameter without a link id, as in message 4,
        // were looked up as id 0, openui_zero would show in the text.
        chattest::Store<T_base_link>("LinkContainer", "LINL_ID,NAME,LINK,TYPE,DES\n0,零,[url=openui_zero][/url],1,\n"
                                                      "77,看,[url=openui_look][/url],1,\n");
        chattest::Store<T_base_map>("MapContainer", "MAP_ID,NAME\n1,新手村\n");
        chattest::Store<T_base_item>("ItemContainer", "ITEM_ID,NAME,QUALITY\n2001,草,2\n");
        chattest::Store<T_base_daily_activity>("DailyActivityContainer", "ACTIVITY_ID,MAP_ID_MULT\n93,\"501,1;502,1\"\n");
        // The bars keep the three placeholders apart, so a result shows which were filled. Notices
        // 750 and 164 are worded with "%s&&" instead, the mark where a fixed append goes.
        for (int id : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 274}) texts["TBaseMessage." + std::to_string(id)] = "{0}|{1}|{2}";
        texts["TBaseMessage.750"] = "婚礼%s&&";
        texts["TBaseMessage.164"] = "{0}穿上了%s&&";
        PvpData::Instance().CrossRoomID = 0;
    }
    // Answers "(none)" for an empty channel, so a dropped notice fails with a readable text
    // instead of calling back() on an empty list.
    std::string Last() { return Chat()._message_Syst.empty() ? "(none)" : Chat()._message_Syst.back()->Condition; }
};

TEST_F(WorldNotices, ParametersFillTheirPlaceholdersAndTheRestKeepsItsMarks) {
    struct Case {
        int id;
        std::vector<std::string> data;
        std::string text;
    };
    // Each row feeds one notice and compares the whole text. In notice 2 the first part of
    // "1,10,20" is the map id and gives MapName.1. In notice 6 the list "2001,,9999" has an empty
    // piece and an id outside the item table; both vanish, and only 2001 becomes a link in the
    // colour of quality 2.
    const std::vector<Case> cases = {
        // {1} stays as written: one data string, no parameter for index 1.
        {1, {"甲"}, "甲|{1}|{2}"},
        // "前往击杀" before the map parameter walks to map 0, 0, 0.
        {2, {"2002,路人甲", "", "1,10,20"},
         "[url=openui_checkTip_2002]路人甲[/url]|[url=MoveToBoss_0_0_0]前往击杀[/url]|map.1"},
        // Three fields look up their link; two fields leave the placeholder to the data string.
        {3, {"x"}, "[url=openui_look]去看看[/url]|{1}|{2}"},
        {4, {"raw"}, "raw|{1}|{2}"},
        // Index 5 is logged and changes nothing.
        {5, {"a", "b"}, "a|b|{2}"},
        // Of an item list only the ids of the table make links.
        {6, {"2001,,9999"}, "[url=openui_ShowItem_2001]" + UIUtility::GetItemColorbyQual(2) + "【ItemName.2001】[-][/url]|{1}|{2}"},
    };
    texts["MapName.1"] = "map.1";
    for (const Case& c : cases) {
        Deliver<H::SWorldNoticeInfoHandler>(Notice(c.id, c.data));
        EXPECT_EQ(Last(), c.text) << "notice " << c.id;
    }
}

TEST_F(WorldNotices, MissingRowsTablesAndMapsDropTheNotice) {
    Deliver<H::SWorldNoticeInfoHandler>(Notice(99, {}));
    Deliver<H::SWorldNoticeInfoHandler>(Notice(9, {"5,1,1"}));  // map 5 is not in the table
    EXPECT_TRUE(Chat()._message_Syst.empty());
    // An absent schedule routes the empty text, which the chat does not file.
    chattest::Store<T_base_marry_schedule_time>("MarryScheduleTimeContainer", "SCHEDULE_TIME_ID,START_HOUR,START_MIN\n42,20,5\n");
    // The schedule id is the fourth data string, index 3. 43 has no row and leaves nothing to
    // show, while 42 gives hour 20 and minute 5, joined as "20:5" without a leading zero. The "&&"
    // after the mark disappears with it.
    Deliver<H::SWorldNoticeInfoHandler>(Notice(750, {"", "", "", "43"}));
    EXPECT_TRUE(Chat()._message_Syst.empty());
    Deliver<H::SWorldNoticeInfoHandler>(Notice(750, {"", "", "", "42"}));
    EXPECT_EQ(Texts(Chat()._message_Syst), (std::vector<std::string>{"婚礼20:5"}));
    // The checks below ask for an empty channel, so the line just shown has to go first.
    Chat()._message_Syst.clear();
    // A fixed append naming a data string the notice lacks ends the notice.
    Deliver<H::SWorldNoticeInfoHandler>(Notice(164, {}));
    EXPECT_TRUE(Chat()._message_Syst.empty());
    // A parameter naming one fails alone, logged, its placeholder kept: a reward and an
    // instance map without their data strings (as every local notice has) leave the rest shown.
    Deliver<H::SWorldNoticeInfoHandler>(Notice(10, {}));
    EXPECT_EQ(Texts(Chat()._message_Syst), (std::vector<std::string>{"{0}|{1}|{2}"}));
    Chat()._message_Syst.clear();
    // Data string 0 exists this time and names reward 1, but the table holds only reward 7. A key
    // that is missing from its table ends the notice, unlike a missing data string, which costs
    // only its own placeholder.
    chattest::Store<T_base_common_reward>("CommonRewardContainer", "REWARD_ID,REWARD\n7,\n");
    Deliver<H::SWorldNoticeInfoHandler>(Notice(10, {"1"}));
    EXPECT_TRUE(Chat()._message_Syst.empty()) << "a reward key the table lacks still drops it";
    // Row 1 is in the table, but its wording is now empty, and an empty text is not filed.
    texts["TBaseMessage.1"] = "";
    Deliver<H::SWorldNoticeInfoHandler>(Notice(1, {}));
    EXPECT_TRUE(Chat()._message_Syst.empty());
}

// A configured link whose text would not format drops the whole notice, logged, instead of
// showing the player its braces.
TEST_F(WorldNotices, AConfiguredLinkThatDoesNotFormatDropsTheNotice) {
    struct Case {
        const char* link;
        std::string text;  // empty: dropped
    };
    // The link text is treated as a format string with the label as its single argument {0}.
    // Doubled braces give one literal brace. A number format such as d2 does nothing to a text,
    // and an alignment of -3 pads to three characters, which 去看看 already has.
    const Case cases[] = {
        {"[url=openui_look][/url]", "[url=openui_look]去看看[/url]|{1}"},
        {"[url=openui_a_{{x}}][/url]", "[url=openui_a_{x}]去看看[/url]|{1}"},
        {"[url=openui_a_{0:d2}][/url]", "[url=openui_a_去看看]去看看[/url]|{1}"},
        {"[url=openui_a_{0,-3}][/url]", "[url=openui_a_去看看]去看看[/url]|{1}"},
        {"[url=openui_a_{1}][/url]", ""},   // an item beyond the one argument
        {"[url=openui_a}][/url]", ""},      // a lone closing brace
        {"[url=openui_a_{0][/url]", ""},    // an item that never closes before the next one
        {"[url=openui_a_{x}][/url]", ""},   // an index that is not a number
        {"[url=openui_a_{ 0}][/url]", ""},  // a space before the index
        {"[url=openui_a_{0,x}][/url]", ""}, // an alignment that is not a number
        {"[url=openui_a_{", ""},            // an item that never closes
    };
    std::string messages = "ID,TYPE,MSG,PARAM_TYPE,DESC\n";
    std::string links = "LINL_ID,NAME,LINK,TYPE,DES\n";
    // Case i gets id 500 + i as message, link and language key alike, and its parameter names that
    // same link id. The link is quoted in the CSV because some, like {0,-3}, contain a comma.
    for (size_t i = 0; i < std::size(cases); ++i) {
        const int id = 500 + int(i);
        messages += std::to_string(id) + ",0,m,\"0,4,去看看," + std::to_string(id) + "\",\n";
        links += std::to_string(id) + ",链,\"" + cases[i].link + "\",1,\n";
        texts["TBaseMessage." + std::to_string(id)] = "{0}|{1}";
    }
    chattest::Store<T_base_message>("MessageContainer", messages);
    chattest::Store<T_base_link>("LinkContainer", links);
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        Chat()._message_Syst.clear();
        // A new capture per case keeps the error of one broken link from being counted for the
        // next. A dropped notice must log its error, and a shown one must log none.
        engine::LogCapture log;
        Deliver<H::SWorldNoticeInfoHandler>(Notice(500 + int(i), {"x"}));
        if (c.text.empty()) {
            EXPECT_TRUE(Chat()._message_Syst.empty()) << c.link << " shown as " << Last();
            EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Error, "does not format")) << c.link;
        } else {
            EXPECT_EQ(Last(), c.text) << c.link;
            EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << c.link;
        }
    }
}

// The kill report's operation reaches the monster manager through the installed link with the
// action's number and the fighter id before the first comma; a number that does not parse sends
// nothing.
TEST_F(ChatFixture, MonsterKillDataReachesTheMonsterManagersAIAction) {
    // Stands in for the monster manager's method and only records its arguments. Invoke is const,
    // so the list is reached through a pointer.
    struct AISpy final : hotfix::TypedReplacement<void, int32_t, std::string> {
        std::vector<std::pair<int32_t, std::string>>* out = nullptr;
        void Invoke(void*, const int32_t& action, const std::string& fighter) const override {
            out->emplace_back(action, fighter);
        }
    };
    std::vector<std::pair<int32_t, std::string>> calls;
    hotfix::Slot* slot = hotfix::ILHFieldDelegateName::Find("__MonsterManager__HandleMonsterAIAction_Int32_String_Void__Delegate");
    ASSERT_NE(slot, nullptr);
    auto* spy = new AISpy;
    spy->out = &calls;
    slot->Publish(spy);
    // The handler gets to the monster manager through the link installed here, so both the link
    // and the instance must exist before the first call.
    InstallSocialPanelLinks();
    MonsterManager::CreateInstance();
    struct Case {
        std::string action, kill;
        std::vector<std::pair<int32_t, std::string>> calls;
    };
    // " 12 " parses to 12 despite its spaces. "m_3001,甲,99" is cut to m_3001, and an empty kill
    // text still sends, with an empty fighter. "x7" and the empty action send nothing and log one
    // error each.
    const Case cases[] = {
        {"7", "m_3001,甲,99", {{7, "m_3001"}}},
        {" 12 ", "m_3002", {{12, "m_3002"}}},
        {"3", "", {{3, ""}}},
        {"x7", "m_3001,甲", {}},
        {"", "m_3001", {}},
    };
    H::SWorldNoticeInfoHandler handler;
    for (const Case& c : cases) {
        // The spy keeps the address of calls, so the same vector is emptied for each case and not
        // replaced.
        calls.clear();
        engine::LogCapture log;
        handler.PrecessMonsterKillData(c.action, c.kill);
        EXPECT_EQ(calls, c.calls) << "\"" << c.action << "\" \"" << c.kill << "\"";
        EXPECT_EQ(log.Count(engine::LogLevel::Error), c.calls.empty() ? 1u : 0u) << c.action;
    }
    // The slot is found by name in a shared registry and the spy writes to a local vector.
    // Clearing it here keeps later calls from writing to a vector that no longer exists.
    slot->Clear();
    MonsterManager::DestroyInstance();
}

// The TYPE column of the message row selects the way: notice 7 has type 4, notice 8 type 5 and
// notice 274 type 3. Unlike the other two, 274 ends up in the guild channel, as a local line.
TEST_F(WorldNotices, RoutingByType) {
    Deliver<H::SWorldNoticeInfoHandler>(Notice(7, {"我"}));
    EXPECT_TRUE(Chat()._message_Main.empty()) << "type 4 reaches only the PvP log";
    EXPECT_EQ(PvpData::Instance()._selfPvpLog.back().Cont, "我|{1}|{2}");
    Deliver<H::SWorldNoticeInfoHandler>(Notice(8, {"他"}));
    EXPECT_EQ(PvpData::Instance()._allPvpLog.back().Cont, "他|{1}|{2}");
    EXPECT_EQ(Last(), "他|{1}|{2}") << "type 5 also reaches the system channel";
    posted.clear();
    Deliver<H::SWorldNoticeInfoHandler>(Notice(274, {"城"}));
    // Only the first id is checked, since filing the guild line afterwards posts ids of its own.
    EXPECT_EQ(posted.front(), 39670);
    ASSERT_EQ(Chat()._message_Clan.size(), 1u);
    EXPECT_EQ(Chat()._message_Clan.back()->Condition, "城|{1}|{2}") << "no room, no walk link";
    EXPECT_TRUE(Chat()._message_Clan.back()->isLocal);
    // With room 2 the walk link appears. Its map 502 is the second pair of activity 93's
    // "501,1;502,1", and 12 and 30 come from the POS of the monster row with scene 2. Together
    // they make MoveToPos_502_12_30.
    PvpData::Instance().CrossRoomID = 2;
    // The room's portal row gives the walk target.
    chattest::Store<T_base_scene_monster>("SceneMonsterContainer", "SCENE_MONSTER_ID,SCENE_ID,MONSTER_TYPE,POS\n9001,2,22,\"12,30\"\n");
    Deliver<H::SWorldNoticeInfoHandler>(Notice(274, {"城"}));
    EXPECT_EQ(Chat()._message_Clan.back()->Condition, "城|{1}|{2}[url=MoveToPos_502_12_30]common.gonow[/url]");
    // The room number and the logs live in PvpData, outside the chat object, so they are put back
    // by hand for the tests that follow.
    PvpData::Instance().CrossRoomID = 0;
    PvpData::Instance()._selfPvpLog.clear();
    PvpData::Instance()._allPvpLog.clear();
}

TEST_F(ChatFixture, BaseRecordsReachTheirAskerByFromCode) {
    // The replies leave the handler through these links, so they have to be installed before the
    // first message is delivered.
    InstallSocialLinks();
    InstallSocialPanelLinks();
    Com::Message::S_SELECT_BASE_PLAYER reply;
    reply.mutable_playermsg()->set_playerid(2002);
    reply.mutable_playermsg()->set_mapid(6);
    reply.set_from(104);
    Deliver<H::SSelectBasePlayerInfoHandler>(reply);
    EXPECT_EQ(posted, (std::vector<uint16_t>{39165})) << "the same menu as 102";
    posted.clear();
    // From code 106 goes to the marriage data instead of opening a menu. The record is stored
    // either way; the callback is an extra step that runs only if one is set.
    reply.set_from(106);
    Deliver<H::SSelectBasePlayerInfoHandler>(reply);
    MarryData* marry = PadDataManager::Get<MarryData>("Pad_MarryData");
    ASSERT_TRUE(marry->MateBasePlayerMsg);
    EXPECT_EQ(marry->MateBasePlayerMsg->playerid(), 2002) << "without BacKAct the record is only kept";
    int map = 0;
    // The callback receives the map id of the record, 6, and is emptied after the call, so another
    // reply would not run it a second time. It captures map by reference and is valid only within
    // this test.
    marry->BacKAct = [&map](int32_t m) { map = m; };
    Deliver<H::SSelectBasePlayerInfoHandler>(reply);
    EXPECT_EQ(map, 6);
    EXPECT_FALSE(marry->BacKAct) << "called once";
    EXPECT_TRUE(posted.empty());

    texts["chatmsgsystem.kill"] = "你击杀了{0}";
    Com::Message::S_PLAYER_KILL kill;
    kill.set_killatkname("路人甲");
    Deliver<H::SPlayerKillHandler>(kill);
    EXPECT_EQ(Texts(Chat()._message_Syst), (std::vector<std::string>{"你击杀了路人甲"}));
    // The kill line is not local: it reaches the main strip as well as the system channel.
    EXPECT_EQ(Chat()._message_Main.size(), 1u);
}
