// The built game_client at level 20 on map 1 against the login, world and red-packet sessions:
// after the map entry the server has the grab list asked (type 4); its announced packet slides
// the main screen's offer in; a tap on the offer opens the grab tip waiting with the sender, and
// its open button grabs the packet (C_GET_REDPACKET of instance 7), whose answer shows the 88 got
// and the shares grabbed. At level 30 the word panel, opened by its opener, hands in its first
// word and the secret treasure panel claims its finished treasure, both answered by the session.
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <regex>
#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/RedPacketSession.h"
#include "peers/gameserver/WorldSession.h"

namespace {

using e2e::Node;
using peers::RedPacketSession;

constexpr int64_t kPacketServerMs = 1767225600000LL;

class RedPacketRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::RoleExtras role;
        role.level = 20;
        peers::LoginSession::Install(game, [] { return kPacketServerMs; }, role);
        peers::WorldSession::Install(game);
        packets = RedPacketSession::Install(game, [] { return kPacketServerMs; });
    }
    std::vector<std::string> Recorded(int32_t id) const {
        std::lock_guard<std::mutex> g(packets->lock);
        std::vector<std::string> out;
        for (const RedPacketSession::Request& r : packets->requests)
            if (r.id == id) out.push_back(e2e::Hex(r.payload));
        return out;
    }
    std::shared_ptr<RedPacketSession::Record> packets;
};

class WordsAndTreasureRoad : public RedPacketRoad {
protected:
    void SetUp() override {
        e2e::ClientRunFixture<>::SetUp();
        peers::LoginSession::RoleExtras role;
        role.level = 30;
        role.withServerTime = true;
        peers::LoginSession::Install(game, [] { return kPacketServerMs; }, role);
        peers::WorldSession::Install(game);
        packets = RedPacketSession::Install(game, [] { return kPacketServerMs; });
    }
};

TEST_F(RedPacketRoad, TheOfferedPacketIsGrabbedFromTheGrabTip) {
    std::string out, err;
    ASSERT_EQ(RunClient("red_packet_grab.txt", &out, &err), 0) << err << "\n" << out;
    const std::string wire = e2e::Hex(game.RawReceived());
    // The grab list after the map entry, then the grab of instance 7.
    EXPECT_NE(wire.find("00 00 00 06 00 00 2E E2 08 04 "), std::string::npos) << wire;
    EXPECT_NE(wire.find("00 00 00 06 00 00 2E E6 08 07 "), std::string::npos) << wire;
    EXPECT_EQ(Recorded(RedPacketSession::kGet), std::vector<std::string>{"08 07 "});
    ASSERT_FALSE(Recorded(RedPacketSession::kShowInfo).empty());
    EXPECT_EQ(Recorded(RedPacketSession::kShowInfo)[0], "08 04 ");

    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 3u) << err << "\n" << out;
    EXPECT_FALSE(Node(screens[0], "RedPacketTip").empty()) << screens[0];
    const std::string waiting = Node(screens[1], "ToolRobPacket");
    ASSERT_FALSE(waiting.empty()) << screens[1];
    EXPECT_NE(waiting.find("red packet 1 id 7 from 路人甲 waiting"), std::string::npos) << waiting;
    EXPECT_NE(Node(waiting, "Sender").find("路人甲"), std::string::npos) << waiting;
    EXPECT_FALSE(Node(waiting, "RobBtn").empty()) << waiting;

    const std::string opened = Node(screens[2], "ToolRobPacket");
    ASSERT_FALSE(opened.empty()) << screens[2];
    EXPECT_NE(Node(opened, "Gold").find("\"88\""), std::string::npos) << opened;
    EXPECT_NE(Node(opened, "Num").find("\"共10个红包,已领取7/10个红包\""), std::string::npos) << opened;
    EXPECT_NE(Node(opened, "Sender").find("\"路人甲的红包\""), std::string::npos) << opened;
    EXPECT_NE(Node(opened, "Sender").find("\"Lv.35\""), std::string::npos) << opened;
    EXPECT_NE(Node(opened, "Sender").find("Carr_2"), std::string::npos) << opened;
    EXPECT_TRUE(Node(opened, "NoPacket").empty()) << "something was got\n" << opened;
    EXPECT_TRUE(Node(opened, "RobBtn").empty()) << "the waiting part is gone\n" << opened;
    // One row per grabbed share: seven, the first five in view, the rest under a finger's drag,
    // the player's 88 last.
    EXPECT_FALSE(Node(Node(opened, "Grid"), "0").empty()) << opened;
    ASSERT_GE(screens.size(), 5u) << err << "\n" << out;
    const std::string dragged = Node(Node(screens[3], "ToolRobPacket"), "Grid");
    const std::string last = Node(dragged, "6");
    ASSERT_FALSE(last.empty()) << "the drag did not bring the last row\n" << dragged;
    EXPECT_NE(Node(last, "Money").find("\"88\""), std::string::npos) << last;
    EXPECT_TRUE(Node(dragged, "7").empty()) << dragged;

    // Closed: the tip is gone and, opened from the main screen, it asks for no list.
    EXPECT_TRUE(Node(screens[4], "ToolRobPacket").empty()) << screens[4];
    EXPECT_EQ(Recorded(RedPacketSession::kShowInfo).size(), 1u);
}

TEST_F(WordsAndTreasureRoad, TheWordIsHandedInAndTheFinishedTreasureClaimed) {
    std::string out, err;
    ASSERT_EQ(RunClient("words_treasure.txt", &out, &err), 0) << err << "\n" << out;
    const std::string wire = e2e::Hex(game.RawReceived());
    // The hand-in of word 1, the claim of treasure 1.
    EXPECT_NE(wire.find("00 00 00 06 00 00 14 94 08 01 "), std::string::npos) << wire;
    EXPECT_NE(wire.find("00 00 00 08 00 00 2C E8 08 01 10 01 "), std::string::npos) << wire;
    EXPECT_EQ(Recorded(RedPacketSession::kCollectWord), std::vector<std::string>{"08 01 "});
    EXPECT_EQ(Recorded(RedPacketSession::kTreasureAwd), std::vector<std::string>{"08 01 10 01 "});

    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 5u) << err << "\n" << out;
    // The word page of the first word, its costs held 0 of 1.
    const std::string words = Node(screens[1], "Pad_CollectWord");
    ASSERT_FALSE(words.empty()) << screens[1];
    EXPECT_NE(Node(words, "WordPanel").find("新年"), std::string::npos) << words;
    EXPECT_NE(words.find("[E74444]0/1"), std::string::npos) << words;
    EXPECT_NE(screens[2].find("兑换成功，奖励已发放"), std::string::npos) << screens[2];
    // The treasure map: the first row finished (its condition met), then claimed.
    const std::string map = Node(screens[3], "Pad_Treasure");
    ASSERT_FALSE(map.empty()) << screens[3];
    EXPECT_NE(Node(map, "MapItemParent").find("等级达到[198F4E]30/30"), std::string::npos) << map;
    // The realm condition names the realm; the act ends three days after the server's now.
    EXPECT_NE(Node(map, "MapItemParent").find("境界达到[E74444]初窥门径[-]"), std::string::npos) << map;
    std::smatch left;
    const std::string time = Node(map, "ActLeftTime");
    EXPECT_TRUE(std::regex_search(time, left, std::regex("\"0?(3天|2天23小时)"))) << time;
    EXPECT_NE(Node(Node(screens[4], "MapItemParent"), "0").find("已领取"), std::string::npos) << screens[4];
}

// The word panel's find-team button follows row 439 of the link table: the team panel opens.
TEST_F(WordsAndTreasureRoad, TheFindTeamButtonOpensTheTeamPanel) {
    std::string out, err;
    ASSERT_EQ(RunClient("words_find_team.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 1u) << err << "\n" << out;
    EXPECT_FALSE(Node(screens[0], "Pad_Team").empty()) << screens[0];
    EXPECT_EQ(err.find("the link table has no row"), std::string::npos) << err;
}

}  // namespace
