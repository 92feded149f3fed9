// The built game_client against the chat stand-in: after map entry (the relation list request
// of the game's data start) the server sends two world lines of 路人甲 (one with a link he typed)
// and a world notice of the system channel and a kill report; the main strip shows them, the
// typed link as plain text, the notice worded by the client with its link.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/SocialSessionChat.h"
#include "peers/gameserver/WorldSession.h"
#include "protocol/proto/combat_drop.pb.h"
#include "protocol/proto/social.pb.h"

namespace {

constexpr int64_t kNowMs = 1767225600000LL;
constexpr int32_t kRelationGetList = 8701;
constexpr int32_t kPlayerKill = 3072;

class ChatLinesRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::RoleExtras role;
        role.serverTimeMs = kNowMs;
        peers::LoginSession::Install(game, [] { return kNowMs; }, role);
        peers::WorldSession::Install(game);
        peers::SocialSessionChat::Install(game);
        game.OnFrame(kRelationGetList, [](peers::GameServerStandIn& s, const peers::GameServerStandIn::Frame&) {
            Com::Message::S_SEND_CHAT line;
            line.set_chattype(1);
            line.set_sendplayerid(peers::SocialSessionChat::kFriendId);
            line.set_playername(peers::SocialSessionChat::kFriendName);
            line.set_content("大家晚上好");
            s.SendMessage(peers::SocialSessionChat::kSendChatReply, line);
            // A link another player typed into his line: shown plain, as the chat page shows it.
            line.set_content("快来[url=openui_shop]商城[/url]看看");
            s.SendMessage(peers::SocialSessionChat::kSendChatReply, line);
            Com::Message::S_WORLD_NOTICE_INFO notice;
            notice.set_id(103);
            notice.add_noticedata("2002,路人甲");
            notice.add_noticedata("2001");
            s.SendMessage(peers::SocialSessionChat::kWorldNotice, notice);
            Com::Message::S_PLAYER_KILL kill;
            kill.set_killfigherid("9001");
            kill.set_killatkname("山贼王");
            s.SendMessage(kPlayerKill, kill);
        });
    }
};

bool Has(const std::string& s, const std::string& text) { return s.find(text) != std::string::npos; }

TEST_F(ChatLinesRoad, ServerLinesAndNoticesReachTheMainStrip) {
    std::string out, err;
    ASSERT_EQ(RunClient("chat_lines.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 1u) << out;
    const std::string& screen = screens[0];
    EXPECT_TRUE(Has(screen, "大家晚上好")) << screen;
    EXPECT_TRUE(Has(screen, "快来商城看看")) << screen;
    EXPECT_FALSE(Has(screen, "[url=openui_shop]")) << screen;
    // Notice 103 of the demo table: a player link and the item's name in its quality colour.
    EXPECT_TRUE(Has(screen, "[url=openui_checkTip_2002]路人甲[/url]获得了")) << screen;
    // The kill report of the combat layer reaches the system channel through the social home.
    EXPECT_TRUE(Has(screen, "你击杀了山贼王")) << screen;
}

}  // namespace

namespace {

class LocalNoticeRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::RoleExtras role;
        role.serverTimeMs = kNowMs;
        // Level 95: inside the high online-reward notice's level range (90-100), whose row names a
        // reward parameter; the half-hourly one has no level range.
        role.level = 95;
        peers::LoginSession::Install(game, [] { return kNowMs; }, role);
        peers::WorldSession::Install(game);
        peers::SocialSessionChat::Install(game);
    }
};

TEST_F(LocalNoticeRoad, ALocalNoticeWhoseRowNamesARewardStillReachesTheStrip) {
    std::string out, err;
    ASSERT_EQ(RunClient("local_notice.txt", &out, &err, "--log-level debug"), 0) << err << "\n" << out;
    const size_t at = out.rfind("=== screen");
    ASSERT_NE(at, std::string::npos) << out;
    EXPECT_TRUE(Has(out.substr(at), "高阶在线奖励已发放")) << out.substr(at);
    // The reward parameter found no data string: logged, the notice shown without it.
    EXPECT_TRUE(Has(err, "SWorldNoticeInfoHandler   no data string 0")) << err.substr(err.size() > 6000 ? err.size() - 6000 : 0);
}

}  // namespace
