// Filing of chat lines into the channel lists, the outgoing filter, questions, bubbles, emoji,
// switches and the timed local notices.
#include "ChatFixture.h"

#include "common/TimerHeap.h"
#include "common/TimerManager.h"
#include "config/tables/T_base_chat_emotion.h"
#include "config/tables/T_base_message.h"
#include "config/tables/T_base_message_personal.h"
#include "protocol/proto/map_records.pb.h"

using chattest::ChatFixture;
using chattest::Line;

// Only the World channel is fed here, yet _message_All and _message_Main stop at 31 as well, so
// the limit holds per list and not just for the channel's own. Numbering the texts 1 to 32 shows
// which end is trimmed: "1" is gone, "2" leads and "32" closes the list.
TEST_F(ChatFixture, TheThirtySecondLineOfAChannelPushesOutTheFirst) {
    for (int i = 1; i <= 32; ++i) Chat().OnGetNewChatMessage(Line(ChatData::World, std::to_string(i)), false, false);
    // front() and back() below need a list that is not empty, so a wrong size ends the test here
    // instead of going on.
    ASSERT_EQ(Chat()._message_World.size(), 31u);
    EXPECT_EQ(Chat()._message_World.front()->Condition, "2");
    EXPECT_EQ(Chat()._message_World.back()->Condition, "32");
    EXPECT_EQ(Chat()._message_All.size(), 31u);
    EXPECT_EQ(Chat()._message_Main.size(), 31u);
    // One object is filed in every list; each line numbers itself for the main strip.
    EXPECT_EQ(Chat()._message_World.back().get(), Chat()._message_Main.back().get());
    EXPECT_GT(Chat()._message_Main.back()->Seq, Chat()._message_Main.front()->Seq);
}

TEST_F(ChatFixture, EachChannelIsFiledInItsOwnLists) {
    // lists and not_in hold pointers to members, so a row can name lists before any ChatData
    // exists; the loop binds them to the current object. A list named in neither vector is not
    // checked for that row.
    struct Case {
        int type;
        bool local;
        std::vector<ChatMessageList ChatData::*> lists;
        std::vector<ChatMessageList ChatData::*> not_in;
    };
    // The two System rows differ only in the local flag, which keeps a line out of _message_All
    // and _message_Main. Cross and Employ skip _message_All but still reach the strip, and a
    // Question line is filed in World too.
    const std::vector<Case> cases = {
        {ChatData::System, false, {&ChatData::_message_Syst, &ChatData::_message_All, &ChatData::_message_Main}, {}},
        {ChatData::System, true, {&ChatData::_message_Syst}, {&ChatData::_message_All, &ChatData::_message_Main}},
        {ChatData::Cross, false, {&ChatData::_message_Cross, &ChatData::_message_Main}, {&ChatData::_message_All}},
        {ChatData::Employ, false, {&ChatData::_message_Employ, &ChatData::_message_Main}, {&ChatData::_message_All}},
        {ChatData::Question, false,
         {&ChatData::_message_Question, &ChatData::_message_World, &ChatData::_message_All, &ChatData::_message_Main}, {}},
        {ChatData::Horn, false, {&ChatData::_message_Horn, &ChatData::_message_All, &ChatData::_message_Main}, {}},
        {6, false, {&ChatData::_message_All, &ChatData::_message_Main}, {&ChatData::_message_Syst}},
        {11, false, {&ChatData::_message_All, &ChatData::_message_Main}, {}},
    };
    for (const Case& c : cases) {
        // Each row needs a fresh ChatData. Without this the second System row would find two lines
        // in _message_Syst and the size check of 1 would fail.
        PadDataManager::DisposAll();
        Chat().OnGetNewChatMessage(Line(c.type, "x"), c.local, false);
        for (auto list : c.lists) EXPECT_EQ((Chat().*list).size(), 1u) << "type " << c.type << " local " << c.local;
        for (auto list : c.not_in) EXPECT_TRUE((Chat().*list).empty()) << "type " << c.type << " local " << c.local;
    }
}

// The whole posted vector is compared, so order counts as well as content. Both lines post 39341
// and 39122; only the guild line adds 39220, which makes that one the tip for the closed panel.
TEST_F(ChatFixture, AGuildLineWithThePanelClosedRaisesTheRedFlagAndTheTip) {
    Chat().OnGetNewChatMessage(Line(ChatData::Clan, "集合"), false, false);
    EXPECT_TRUE(Chat().ClanRed);
    EXPECT_FALSE(Chat().TeamRed);
    EXPECT_EQ(posted, (std::vector<uint16_t>{39341, 39122, 39220}));
    // The recorder only appends, so the three ids of the guild line would otherwise precede those
    // of the world line.
    posted.clear();
    Chat().OnGetNewChatMessage(Line(ChatData::World, "hi"), false, false);
    EXPECT_EQ(posted, (std::vector<uint16_t>{39341, 39122}));
}

// Blank means whitespace too: two spaces and a tab file nothing and post nothing. A message id
// lets even an empty text through, because the content is then not what the player reads.
TEST_F(ChatFixture, BlankLinesWithoutIdAreDroppedAndChargedSystemLinesGetTheirBubble) {
    Chat().OnGetNewChatMessage(Line(ChatData::World, "  \t"), false, false);
    EXPECT_TRUE(Chat()._message_Main.empty());
    EXPECT_TRUE(posted.empty());
    auto withId = Line(ChatData::World, "");
    withId.set_messageid(1);
    Chat().OnGetNewChatMessage(withId, false, false);
    EXPECT_EQ(Chat()._message_World.size(), 1u) << "a line of a message id has its text in the language table";
    // This call and the World one below differ only in the channel, so 1028 against 0 shows that
    // the last argument has an effect on BubbleID in the system channel and not in World.
    Chat().SendMsg(ChatData::System, "充值", false, true);
    EXPECT_EQ(Chat()._message_Syst.back()->BubbleID, 1028);
    Chat().SendMsg(ChatData::World, "充值", false, true);
    EXPECT_EQ(Chat()._message_World.back()->BubbleID, 0);
}

// SendMsg2 gets just a sender id and compares it with the role. For 9001 it fills name, level,
// career, bubble and VIP level from the client's own data; for 2002 there is nothing to fill from
// and the name stays empty.
TEST_F(ChatFixture, OwnLinesCarryTheRolesLooks) {
    role.level = 42;
    role.CAREER = 3;
    role.sex = 1;
    role.viplvl = 5;
    // The worn bubble is kept in ChatData and not in the role record, so it is set on the chat
    // object.
    Chat().CurBubbleID = 7;
    Chat().SendMsg2(ChatData::World, "被拒绝的话", 9001);
    const ChatMessage& own = *Chat()._message_World.back();
    EXPECT_EQ(own.SenderName, "英雄");
    EXPECT_EQ(own.Lvl, 42);
    EXPECT_EQ(own.Carr, 3);
    EXPECT_EQ(own.BubbleID, 7);
    EXPECT_EQ(own.SenderVipType, 5);
    EXPECT_FALSE(own.isLocal);
    // The same role on another server: its looks, but not its VIP level.
    Chat().SendMsg2(ChatData::Cross, "跨服", 3 * 100000 + 9001);
    // 3 * 100000 + 9001 is 309001. Its last five digits equal the role's 9001, which is enough for
    // the name, while the full number differs and so the VIP level stays 0.
    EXPECT_EQ(Chat()._message_Cross.back()->SenderName, "英雄");
    EXPECT_EQ(Chat()._message_Cross.back()->SenderVipType, 0);
    Chat().SendMsg2(ChatData::World, "别人", 2002);
    EXPECT_EQ(Chat()._message_World.back()->SenderName, "");
}

// An emoji in a line is "@e" followed by a code such as f001, so the filter looks at the five
// characters after each "@" and keeps them only when the last four are a code of the table.
TEST_F(ChatFixture, TheOutgoingFilterKeepsOnlyKnownEmojiCodes) {
    chattest::Store<T_base_chat_emotion>("ChatEmotionContainer", "ID,TYPE\n1,1\n7,1\n45,2\n123,3\n1000,3\n");
    // Traced for "a@xyzuvb": the "@" and x, y, z, u, v go, leaving "ab". For "@ef1000" the five
    // characters are "ef100"; f100 is not in the table, so they go with the "@" and the last "0"
    // stays as plain text.
    const std::pair<std::string, std::string> cases[] = {
        {"普通的话", "普通的话"},
        {"a@xyzuvb", "ab"},                          // any other "@" takes five characters with it
        {"@ef001@ef007好@ef045", "@ef001@ef007好@ef045"},  // known codes stay
        {"@ef999x", "x"},                            // an unknown code goes
        {"@ef1000", "0"},                            // four-digit ids never match
        {"前@ef0", "前"},                             // fewer than five after "@" ends the text
        {"@你好世界啊再", "再"},                          // characters, not bytes, are counted
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(Chat().FilterChatContent2(in), out) << in;
    // A code is the letter f and the id padded to at least three digits, in table order and
    // whatever the TYPE: 45 gives f045. Id 1000 gives f1000, whose five characters can never equal
    // the four that the filter compares.
    EXPECT_EQ(Chat().EmojiArray2, (std::vector<std::string>{"f001", "f007", "f045", "f123", "f1000"}));
}

// The sender kind drives the question's state: 900 opens it (state 1) and posts 39344 without a
// line, 902 brings a result (state 3) and 901 ends it (state 0). The last two each add one guild
// line.
TEST_F(ChatFixture, QuestionEventsSetTheGameAndOnlyTheEndAndResultsMakeLines) {
    // The placeholders are filled by position. A result becomes "路人甲+10"; the end line takes the
    // player, the number 4 and three guild names.
    texts["chat.allend"] = "{0} {1} {2}/{3}/{4}";
    texts["chat.succ"] = "{0}+{1}";
    auto open = Line(ChatData::Clan, "", 900);
    // The question travels in chat fields with other names: the message id becomes ID, the message
    // parameter becomes Index and camp becomes EndTime.
    open.set_messageid(12);
    open.set_messageparam(3);
    open.set_camp(5000);
    Chat().HandleQuestionMsg(open);
    EXPECT_EQ(Chat().QuesData.ID, 12);
    EXPECT_EQ(Chat().QuesData.Index, 3);
    EXPECT_EQ(Chat().QuesData.EndTime, 5000);
    EXPECT_EQ(Chat().QuesData.State, 1);
    EXPECT_TRUE(Chat()._message_Main.empty());
    EXPECT_EQ(posted, (std::vector<uint16_t>{39344}));

    auto settled = Line(ChatData::Clan, "", 902);
    settled.set_messageid(1);
    settled.set_messageparam(10);
    settled.set_playername("路人甲");
    Chat().HandleQuestionMsg(settled);
    EXPECT_EQ(Chat().QuesData.State, 3);
    EXPECT_EQ(Chat().QuesData.EndTime, 0);
    // The content is a comma list of the best guilds. Only two are given, so RankClan[2] is empty
    // and the worded line ends in a bare slash, "龙门/飞虎/".
    auto end = Line(ChatData::Clan, "龙门,飞虎", 901);
    end.set_playername("路人甲");
    end.set_messageparam(4);
    Chat().HandleQuestionMsg(end);
    EXPECT_EQ(Chat().QuesData.State, 0);
    EXPECT_EQ(Chat().QuesData.RankClan[2], "");
    EXPECT_EQ(Texts(Chat()._message_Clan), (std::vector<std::string>{"路人甲+10", "路人甲 4 龙门/飞虎/"}));
    EXPECT_TRUE(Chat()._message_Clan.back()->isLocal);
    Chat().QuesData.Reset();
    EXPECT_EQ(Chat().QuesData.RankClan[0], "龙门") << "Reset keeps the best guilds";
}

TEST_F(ChatFixture, EmojiPacksBubblesAndSwitches) {
    // The server clock is set in milliseconds while pack and bubble ends are in seconds. Now is
    // therefore 1000, and the pack ending at 1060 has 60 seconds left.
    TimerManager::Main().SetServerTime(1000 * 1000LL);
    google::protobuf::RepeatedPtrField<Com::Message::IntIntMapMsg> packs;
    auto* forever = packs.Add();
    forever->set_key(2);
    forever->set_value(0);
    auto* timed = packs.Add();
    timed->set_key(3);
    timed->set_value(1060);
    Chat().UpdateEmojiEndTime(packs);
    // An end time of 0 means a pack without end and is answered with -999, while 0 left means a
    // pack that is over or was never given. A check for "left > 0" would wrongly refuse the
    // endless pack.
    EXPECT_EQ(Chat().GetEmojiLeftTime(2), -999);
    EXPECT_TRUE(Chat().EmojiIsActive(2));
    EXPECT_EQ(Chat().GetEmojiLeftTime(3), 60);
    EXPECT_EQ(Chat().GetEmojiLeftTime(4), 0);
    EXPECT_FALSE(Chat().EmojiIsActive(4));
    EXPECT_EQ(ChatData::GetEmojiShopID(2), 132);
    EXPECT_EQ(ChatData::GetEmojiShopID(3), 190);

    EXPECT_FALSE(Chat().CheckBubbleRed()) << "no bubble at all";
    // 999 is one second before the current 1000, so bubble 5 counts as passed.
    Chat().BubbleValidTime = {{5, 999}};
    EXPECT_FALSE(Chat().CheckBubbleRed()) << "every bubble has passed";
    // -1 marks a bubble without end. It is smaller than the current time, so a plain comparison
    // with the clock would take it for passed.
    Chat().BubbleValidTime[6] = -1;
    EXPECT_TRUE(Chat().CheckBubbleRed());
    // Bubble 5 is put on although its time is over. CheckBubbleRed looks only at whether something
    // is worn; taking off a passed bubble is left to CheckCurBubbleValid.
    Chat().CurBubbleID = 5;
    EXPECT_FALSE(Chat().CheckBubbleRed()) << "a worn bubble hides the dot";
    Chat().CheckCurBubbleValid();
    EXPECT_EQ(Chat().CurBubbleID, 0) << "its time has come";

    EXPECT_TRUE(Chat().GetChannelSwitch(ChatData::World)) << "all on before any setting";
    // Ten switches arrive, all off. Cross and Employ still answer on, so the setting has no say
    // over these two channels, while World follows it.
    Chat().UpdateChannelSetting(std::vector<bool>(10, false));
    EXPECT_TRUE(Chat().GetChannelSwitch(ChatData::Cross));
    EXPECT_TRUE(Chat().GetChannelSwitch(ChatData::Employ));
    EXPECT_FALSE(Chat().GetChannelSwitch(ChatData::World));
    Chat().InitChatData();
    EXPECT_TRUE(Chat().GetChannelSwitch(ChatData::World)) << "every entry into the game turns them on";
    // 6 and 12 answer off even right after InitChatData has turned the switches on, so a caller
    // cannot take "all on" to cover every type number.
    EXPECT_FALSE(Chat().GetChannelSwitch(6));
    EXPECT_FALSE(Chat().GetChannelSwitch(12));
}

TEST_F(ChatFixture, LocalNoticesRepeatInMinutesForTheRolesThatFit) {
    using Tavik::Util::TimerHeap;
    // The heap is static and outlives a test. Timers left by another one would spoil the counts
    // here, and the repeating notice started below would go on into later tests without the reset
    // at the end.
    TimerHeap::Reset();
    Chat().InitLocalNotice();  // no table: logged, nothing started
    EXPECT_EQ(TimerHeap::Count(), 0);
    chattest::Store<T_base_message>("MessageContainer", "ID,TYPE,MSG,PARAM_TYPE,DESC\n4,3,m,,\n");
    // Row 4 starts after 1 minute, repeats every 2 and has zeros for its limits, which means no
    // limit. Row 5 asks for VIP level 1 to 3 and row 6 for level 31 to 40, while the role is level
    // 30.
    chattest::Store<T_base_message_personal>(
        "MessagePersonalContainer",
        "ID,START_TIME,INTERVAL_TIME,MIN_VIP_LV,MAX_VIP_LV,MIN_LEVEL,MAX_LEVEL\n4,1,2,0,0,0,0\n5,1,1,1,3,0,0\n6,1,1,0,0,31,40\n");
    // The notice is worded through the language key built from the row id, not from the MSG
    // column, which holds just "m".
    texts["TBaseMessage.4"] = "在线奖励";
    Chat().InitLocalNotice();
    EXPECT_EQ(TimerHeap::Count(), 1) << "only the row for every VIP level and level fits";
    TimerHeap::Tick();
    // 59.9 seconds is just short of the first minute, and the next 0.2 make it 60.1. A further 120
    // reach 180.1, just past the second showing at 180.
    rt.clock().AdvanceReal(59.9);
    TimerHeap::Tick();
    EXPECT_TRUE(Chat()._message_Clan.empty());
    rt.clock().AdvanceReal(0.2);
    TimerHeap::Tick();
    EXPECT_EQ(Texts(Chat()._message_Clan), (std::vector<std::string>{"在线奖励"}));
    rt.clock().AdvanceReal(120);
    TimerHeap::Tick();
    EXPECT_EQ(Chat()._message_Clan.size(), 2u) << "then every two minutes";
    TimerHeap::Reset();
}
