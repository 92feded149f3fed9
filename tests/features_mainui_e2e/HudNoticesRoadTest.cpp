// The built game_client on map 1 against the demo world, with the game server answering the
// main screen's app request by a currency update and a team invitation: the main screen's
// money bar shows the new ingots and the coins' short form; the invitation goes to the team
// tip and is not answered on its own (automatic acceptance is off).
#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "e2e_login/DumpRects.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/WorldSession.h"
#include "protocol/proto/map_records.pb.h"
#include "protocol/proto/role.pb.h"
#include "protocol/proto/combat.pb.h"
#include "protocol/proto/team.pb.h"
#include "protocol/proto/red_packet.pb.h"
#include "protocol/proto/social.pb.h"
#include "protocol/proto/task.pb.h"
#include "protocol/proto/boss_auction.pb.h"

namespace {

constexpr int32_t kGetAppTimes = 3074, kSynProperty = 4002, kInviteJoin = 5224;
constexpr int32_t kAgreeInvite = 5229, kRefuseInvite = 5230;

// The login road's stand-ins with the demo world, into map 1; each road adds its server's answers.
class MapRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::Install(game, [] { return int64_t(1767225600000LL); });
        peers::WorldSession::Install(game);
    }
};

class HudNoticesRoad : public MapRoad {
protected:
    void SetUp() override {
        MapRoad::SetUp();
        game.OnFrame(kGetAppTimes, [](peers::GameServerStandIn& s, const peers::GameServerStandIn::Frame&) {
            Com::Message::S_SYN_PROPERTY money;
            auto* gold = money.add_mapmsg();
            gold->set_key(1);
            gold->set_intvalue(123456);
            auto* yb = money.add_mapmsg();
            yb->set_key(15);
            yb->set_intvalue(4321);
            s.SendMessage(kSynProperty, money);
            Com::Message::S_SOME_BODY_INVITE_JOIN invite;
            invite.set_inviteplayerid(777);
            invite.set_playername("路人丙");
            s.SendMessage(kInviteJoin, invite);
        });
    }
};

// The first label line under a dumped object of that name, empty without one.
std::string FirstLabelUnder(const std::string& screen, const std::string& object) {
    const size_t at = screen.find(object + "/\n");
    if (at == std::string::npos) return {};
    const size_t label = screen.find("- label \"", at);
    if (label == std::string::npos) return {};
    const size_t end = screen.find('\n', label);
    return screen.substr(label, end - label);
}

TEST_F(HudNoticesRoad, ACurrencyUpdateRewritesTheMainScreensMoneyBar) {
    std::string out, err;
    ASSERT_EQ(RunClient("hud_notices.txt", &out, &err), 0) << err << "\n" << out;
    const size_t at = out.rfind("=== screen");
    ASSERT_NE(at, std::string::npos) << out;
    const std::string screen = out.substr(at);
    EXPECT_EQ(FirstLabelUnder(screen, "YbLabel"), "- label \"4321\"") << screen;
    const std::string gold = FirstLabelUnder(screen, "GoldLabel");
    EXPECT_EQ(gold.rfind("- label \"12.3", 0), 0u) << screen;
    int answers = 0;
    for (const auto& f : game.Received()) answers += f.id == kAgreeInvite || f.id == kRefuseInvite;
    EXPECT_EQ(answers, 0) << "the invitation waits in the team tip";
}

// A second road: a skill buff on the main player shows its cell; the server's removal, sent on the
// player's first walk (a tap on the ground), takes it away again.
class BuffCellRoad : public MapRoad {
protected:
    static constexpr int32_t kSkillBuff = 3018, kRemoveBuff = 3023, kSynPath = 2002;
    void SetUp() override {
        MapRoad::SetUp();
        game.OnFrame(kGetAppTimes, [](peers::GameServerStandIn& s, const peers::GameServerStandIn::Frame&) {
            Com::Message::S_SKILL_BUFF buff;
            auto* b = buff.add_buffmsg();
            b->set_targetid("f_9001");
            b->set_fighterid("f_9001");
            b->set_buffid(300);
            b->set_times(1);
            b->set_duration(600000);
            s.SendMessage(kSkillBuff, buff);
        });
        auto removed = std::make_shared<bool>(false);
        game.OnFrame(kSynPath, [removed](peers::GameServerStandIn& s, const peers::GameServerStandIn::Frame&) {
            if (std::exchange(*removed, true)) return;
            Com::Message::S_REMOVE_BUFF rm;
            rm.set_targetid("f_9001");
            rm.add_buffid(300);
            s.SendMessage(kRemoveBuff, rm);
        });
    }
};

TEST_F(BuffCellRoad, TheServersRemovalTakesTheBuffCellAway) {
    std::string out, err;
    ASSERT_EQ(RunClient("buff_cell.txt", &out, &err), 0) << err << "\n" << out;
    // The first dump, and the last (the script's second dump and the closing one).
    const size_t first = out.find("=== screen");
    ASSERT_NE(first, std::string::npos) << out;
    const size_t second = out.find("=== screen", first + 1);
    ASSERT_NE(second, std::string::npos) << out;
    const std::string before = out.substr(first, second - first), after = out.substr(out.rfind("=== screen"));
    EXPECT_NE(before.find("\"Buffx1\""), std::string::npos) << before;
    EXPECT_EQ(after.find("Buffx"), std::string::npos) << "no cell left, the count button hides\n" << after;
}

// Two skill buffs on the main player: the count button opens the buff window, whose two cells
// stand one under the other inside it and on the screen; a finger on the first cell shows that
// buff's tip instead of closing the window.
class BuffWindowRoad : public MapRoad {
protected:
    static constexpr int32_t kSkillBuff = 3018;
    void SetUp() override {
        MapRoad::SetUp();
        game.OnFrame(kGetAppTimes, [](peers::GameServerStandIn& s, const peers::GameServerStandIn::Frame&) {
            Com::Message::S_SKILL_BUFF buff;
            for (int32_t id : {7001, 3801}) {
                auto* b = buff.add_buffmsg();
                b->set_targetid("f_9001");
                b->set_fighterid("f_9001");
                b->set_buffid(id);
                b->set_times(1);
                b->set_duration(600000);
            }
            s.SendMessage(kSkillBuff, buff);
        });
    }
};

// The screen rectangles (x from the left, y from the bottom of the 1280x720 screen) of the shown
// buff cells of a dump taken with --screen-geometry, in child order.
std::vector<e2e::Rect> BuffCells(const std::string& screen) {
    std::vector<e2e::Rect> out;
    const std::vector<std::string> window = {"Pad_MainGUI", "Group0", "Buffs", "buffWindow", "buffParent"};
    const std::vector<e2e::dumprects::Entry> parent = e2e::dumprects::PathOf(screen, window);
    if (parent.empty()) return out;
    float px = 640, py = 360;
    for (const auto& e : parent) px += e.x, py += e.y;
    const std::string node = e2e::Node(screen, "buffParent");
    static const std::regex cell(R"(^ *template_buff\(Clone\)/$)"), pos(R"(pos=\((-?[0-9.]+), (-?[0-9.]+),)"),
        size(R"(size=([0-9.]+)x([0-9.]+))");
    std::istringstream lines(node);
    for (std::string line; std::getline(lines, line);) {
        if (!std::regex_match(line, cell) || !std::getline(lines, line)) continue;
        std::smatch p, z;
        float x = px, y = py;
        if (std::regex_search(line, p, pos)) x += std::stof(p[1]), y += std::stof(p[2]);
        if (!std::regex_search(line, z, size)) continue;
        const float w = std::stof(z[1]) / 2, h = std::stof(z[2]) / 2;
        out.push_back({x - w, x + w, y - h, y + h});
    }
    return out;
}

TEST_F(BuffWindowRoad, ATapOnACellShowsItsTipAndBothCellsShow) {
    std::string out, err;
    ASSERT_EQ(RunClient("buff_window.txt", &out, &err, "--screen-geometry"), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 2u) << out;
    const std::string window = e2e::Node(screens[0], "buffWindow");
    ASSERT_FALSE(window.empty()) << "the count button opens the window\n" << screens[0];
    const std::vector<e2e::Rect> cells = BuffCells(screens[0]);
    ASSERT_EQ(cells.size(), 2u) << window;
    const e2e::Rect screen{0, 1280, 0, 720};
    for (const e2e::Rect& c : cells) EXPECT_TRUE(c.Inside(screen)) << e2e::Text(c);
    EXPECT_FALSE(cells[0].Overlaps(cells[1])) << e2e::Text(cells[0]) << " " << e2e::Text(cells[1]);
    // The script's finger lands on the first cell.
    EXPECT_TRUE(cells[0].x0 <= 170 && 170 <= cells[0].x1 && cells[0].y0 <= 690 && 690 <= cells[0].y1)
        << e2e::Text(cells[0]);
    // The tip of the buff under the finger shows; the window stays.
    const std::string tip = e2e::Node(screens[1], "ToolBuffTip");
    EXPECT_NE(tip.find("神殿通关人数越多，攻击和防御提升越多"), std::string::npos) << screens[1];
    EXPECT_FALSE(e2e::Node(screens[1], "buffWindow").empty()) << screens[1];
}

// A third road: a red packet announced at level 20 is offered on the main screen; a tap on the
// offer takes it away again and opens the grab tip.
class RedPacketRoad : public MapRoad {
protected:
    static constexpr int32_t kSendRedPacket = 12005;
    void SetUp() override {
        MapRoad::SetUp();
        game.OnFrame(kGetAppTimes, [](peers::GameServerStandIn& s, const peers::GameServerStandIn::Frame&) {
            Com::Message::S_SYN_PROPERTY level;
            auto* l = level.add_mapmsg();
            l->set_key(21);
            l->set_intvalue(20);
            s.SendMessage(kSynProperty, level);
            Com::Message::S_SEND_REDPACKET packet;
            packet.set_packetid(4);
            packet.set_id(900);
            packet.mutable_playermsg()->set_playerid(555);
            packet.mutable_playermsg()->set_name("发包人");
            s.SendMessage(kSendRedPacket, packet);
        });
    }
};

TEST_F(RedPacketRoad, TheOfferShowsAndATapOpensTheGrabTip) {
    std::string out, err;
    ASSERT_EQ(RunClient("red_packet.txt", &out, &err), 0) << err << "\n" << out;
    const size_t first = out.find("=== screen");
    ASSERT_NE(first, std::string::npos) << out;
    const size_t second = out.find("=== screen", first + 1);
    ASSERT_NE(second, std::string::npos) << out;
    const std::string offered = out.substr(first, second - first), tapped = out.substr(second);
    EXPECT_NE(offered.find("RedPacketTip"), std::string::npos) << offered;
    EXPECT_EQ(tapped.find("RedPacketTip"), std::string::npos) << "the tap moves the offer out\n" << tapped;
    EXPECT_NE(tapped.find("red packet 4 id 900 from 发包人 waiting"), std::string::npos) << "the grab tip is open\n" << tapped;
}

// The chat strip's red packet button: the main screen asks for the panel on the UI message bus
// and the UI manager, listening there, opens it (asking the server for the first tab's packets).
TEST_F(MapRoad, TheRedPacketButtonOpensTheRedPacketPanel) {
    constexpr int32_t kShowRedPacketInfo = 12002;
    std::string out, err;
    ASSERT_EQ(RunClient("red_packet_button.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 2u) << out;
    EXPECT_EQ(screens.front().find("Pad_RedPacket"), std::string::npos) << "closed before the tap\n" << screens.front();
    for (const char* text : {"Pad_RedPacket/", "label \"红包\"", "label \"抢红包\""})
        EXPECT_NE(screens.back().find(text), std::string::npos) << text << "\n" << screens.back();
    int asked = 0;
    for (const auto& f : game.Received()) asked += f.id == kShowRedPacketInfo;
    EXPECT_GE(asked, 1) << err;
}

// A fourth road: the server shows an emoticon over the main player; the main screen hands it to
// its emoticon picker, which puts it on the player's plate.
class EmoticonRoad : public MapRoad {
protected:
    static constexpr int32_t kSendBiaoqingRequest = 3100, kSendBiaoqing = 3101;
    void SetUp() override {
        MapRoad::SetUp();
        game.OnFrame(kGetAppTimes, [](peers::GameServerStandIn& s, const peers::GameServerStandIn::Frame&) {
            Com::Message::S_SEND_BIAOQING show;
            show.set_id(1);
            show.set_playerid(int32_t(peers::LoginSession::kPlayerId));
            show.set_type(0);
            s.SendMessage(kSendBiaoqing, show);
        });
    }
};

TEST_F(EmoticonRoad, TheServersEmoticonShowsOnThePlayersPlate) {
    std::string out, err;
    ASSERT_EQ(RunClient("emoticon.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 2u) << out;
    EXPECT_NE(screens[0].find("bq_weixiao"), std::string::npos) << screens[0];
    EXPECT_EQ(screens[0].find("EmoticonItem(Clone)"), std::string::npos) << "the picker is closed\n" << screens[0];
    // The emoticon button opens the picker with the table's emoticons; tapping one asks the
    // server to show it.
    for (const char* text : {"EmoticonPanel/", "EmoticonItem(Clone)/", "sprite \"bq_daku\""})
        EXPECT_NE(screens[1].find(text), std::string::npos) << text << "\n" << screens[1];
    int asked = 0;
    for (const auto& f : game.Received()) asked += f.id == kSendBiaoqingRequest;
    EXPECT_EQ(asked, 1) << err;
}

// The emoticon picker's info window, opened by a finger on an emoticon that is never available
// (土豪, copper coins), names it and keeps a finger on its body: the picker stays open; a finger
// beside the picker, on its close area, closes it.
TEST_F(MapRoad, TheEmoticonInfoWindowKeepsAFingerOnItsBody) {
    std::string out, err;
    ASSERT_EQ(RunClient("emoticon_info.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 3u) << out;
    for (size_t i = 0; i < 2; ++i) {
        const std::string window = e2e::Node(e2e::Node(screens[i], "EmoticonPanel"), "Window");
        EXPECT_NE(e2e::Node(window, "Name").find("\"土豪\""), std::string::npos) << i << "\n" << screens[i];
        EXPECT_NE(e2e::Node(window, "SourceInfo").find("\"铜钱\""), std::string::npos) << i << "\n" << window;
        EXPECT_NE(screens[i].find("EmoticonItem(Clone)/"), std::string::npos) << i << "\n" << screens[i];
    }
    EXPECT_EQ(screens[2].find("EmoticonItem(Clone)/"), std::string::npos) << screens[2];
    EXPECT_TRUE(e2e::Node(e2e::Node(screens[2], "EmoticonPanel"), "Window").empty()) << screens[2];
}

// A fifth road: the task list holds a treasure hunt (daily kind 15), which the main screen shows
// in its treasure-hunt tip with the hunt's goal as a link.
class TreasureHuntRoad : public MapRoad {
protected:
    static constexpr int32_t kGetTaskList = 5008, kTaskList = 5009;
    void SetUp() override {
        MapRoad::SetUp();
        game.OnFrame(kGetTaskList, [](peers::GameServerStandIn& s, const peers::GameServerStandIn::Frame&) {
            Com::Message::S_GET_PLAYER_TASK_LIST list;
            auto* hunt = list.add_dailytasklist();
            hunt->set_playertaskid(1);
            hunt->set_taskid(95001);
            hunt->set_type(3);
            s.SendMessage(kTaskList, list);
        });
    }
};

TEST_F(TreasureHuntRoad, TheHeldHuntShowsInItsTip) {
    std::string out, err;
    ASSERT_EQ(RunClient("treasure_hunt.txt", &out, &err), 0) << err << "\n" << out;
    const size_t at = out.rfind("=== screen");
    ASSERT_NE(at, std::string::npos) << out;
    const std::string screen = out.substr(at);
    const std::string des = FirstLabelUnder(screen, "TanBaoDes");
    EXPECT_NE(des.find("[/url]"), std::string::npos) << screen;
}

// A sixth road: a boss-loot auction batch of one auction; the client asks for it, and once the
// last of the batch has arrived the main screen shows its auction entry.
class AuctionRoad : public MapRoad {
protected:
    static constexpr int32_t kAuctionIdList = 3037, kGetAuction = 3038, kAuction = 3039;
    void SetUp() override {
        MapRoad::SetUp();
        game.OnFrame(kGetAppTimes, [](peers::GameServerStandIn& s, const peers::GameServerStandIn::Frame&) {
            Com::Message::S_BOSS_AUCTIONID_LIST list;
            list.add_auctionid(10);
            s.SendMessage(kAuctionIdList, list);
        });
        game.OnFrame(kGetAuction, [](peers::GameServerStandIn& s, const peers::GameServerStandIn::Frame& f) {
            Com::Message::C_GET_AUCTION ask;
            if (!ask.ParseFromArray(f.payload.data(), int(f.payload.size()))) return;
            Com::Message::S_GET_AUCTION auction;
            auction.set_auctionid(ask.auctionid());
            auction.set_state(1);
            auction.set_bosskiller("屠龙者");
            s.SendMessage(kAuction, auction);
        });
    }
};

TEST_F(AuctionRoad, TheLastAuctionOfTheBatchOpensTheAuctionEntry) {
    std::string out, err;
    ASSERT_EQ(RunClient("auction.txt", &out, &err), 0) << err << "\n" << out;
    int asked = 0;
    for (const auto& f : game.Received()) asked += f.id == kGetAuction;
    EXPECT_EQ(asked, 1);
    const size_t at = out.rfind("=== screen");
    ASSERT_NE(at, std::string::npos) << out;
    const size_t btn = out.find("AuctionBtn/\n", at);
    ASSERT_NE(btn, std::string::npos) << "the entry moved in\n" << out.substr(at);
    const size_t line = out.find('\n', btn) + 1;
    EXPECT_NE(out.substr(line, out.find('\n', line) - line).find("- sprite \"auction\""), std::string::npos)
        << out.substr(at);
}

}  // namespace
