// The built game_client on map 1 against the login, world and PvP sessions: after the map entry
// the PvP server has the full arena info asked (type 1), the player's war band and its
// applications, each as its exact frame; driven into the PvP panel, the open requests, the ladder
// arena with the stand-in's opponents and counts, a refresh, a challenge through the pet choice,
// the battle log, the ranking list, the point awards and the arena shop page, each checked in the
// dump and as the exact frames the stand-in received; the 3v3 page's war band panel with the
// stand-in's band list and a band created through it; the two cross-server pages with the
// stand-in's room counts, a room entered and the single challenge's first place.
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/CrossSession.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/PvpSession.h"
#include "peers/gameserver/WarBandSession.h"
#include "peers/gameserver/WorldSession.h"

namespace {

constexpr int64_t kServerMs = 1767225600000LL;

class PvpMapEntry : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::RoleExtras role;
        role.withServerTime = true;
        // One clock for the test: the stand-in's, from kServerMs, where the client starts too.
        game.clock().SetStartMs(kServerMs);
        peers::LoginSession::Install(game, game.Clock(), role);
        peers::WorldSession::Install(game);
        pvp = peers::PvpSession::Install(game);
        // The war band requests go to the war band session, as in the stand-in program.
        warband = peers::WarBandSession::Install(game);
    }
    std::shared_ptr<peers::PvpSession::Record> pvp;
    std::shared_ptr<peers::WarBandSession::Record> warband;
};

TEST_F(PvpMapEntry, TheArenaTheWarBandAndItsApplicationsAreAsked) {
    std::string out, err;
    ASSERT_EQ(RunClient("pvp_map_entry.txt", &out, &err), 0) << err << "\n" << out;
    const std::string wire = e2e::Hex(game.RawReceived());
    for (const char* frame : {"00 00 00 06 00 00 2C D5 08 01 ", "00 00 00 04 00 00 19 1A ", "00 00 00 04 00 00 19 10 "})
        EXPECT_NE(wire.find(frame), std::string::npos) << frame;
    // The arena info reached the client without a refused row or text of the PvP data.
    std::istringstream lines(err);
    for (std::string line; std::getline(lines, line);)
        if (line.find("[Error]") != std::string::npos && (line.find("pvp") != std::string::npos ||
                                                          line.find("arena") != std::string::npos))
            ADD_FAILURE() << line;
}

TEST_F(PvpMapEntry, TheLadderARefreshAChallengeTheLogTheRankingAndTheMissingShop) {
    std::string out, err;
    ASSERT_EQ(RunClient("pvp_panel.txt", &out, &err), 0) << err << "\n" << out;
    const std::string wire = e2e::Hex(game.RawReceived());
    // Opening: the shop info, then the exchange logs of the arena and PvP shops (the login road
    // asks for some exchange logs of its own before).
    const size_t info = wire.find("00 00 00 04 00 00 20 58 ");
    ASSERT_NE(info, std::string::npos);
    const size_t log4 = wire.find("00 00 00 06 00 00 20 09 08 04 ", info);
    const size_t log7 = wire.find("00 00 00 06 00 00 20 09 08 07 ", info);
    ASSERT_NE(log4, std::string::npos);
    ASSERT_NE(log7, std::string::npos);
    EXPECT_LT(log4, log7);
    // The refresh asks for new opponents; the challenge of 105 ends with the arena entry, before the
    // log and the first ranking page are asked.
    const size_t refresh = wire.find("00 00 00 06 00 00 2C D5 08 02 ");
    const size_t enter = wire.find("00 00 00 08 00 00 2C E0 08 69 10 01 ");
    const size_t logReq = wire.find("00 00 00 06 00 00 2C D9 08 01 ");
    const size_t rankReq = wire.find("00 00 00 06 00 00 2C DE 08 01 ");
    ASSERT_NE(refresh, std::string::npos);
    ASSERT_NE(enter, std::string::npos);
    ASSERT_NE(logReq, std::string::npos);
    ASSERT_NE(rankReq, std::string::npos);
    EXPECT_LT(log7, refresh);
    EXPECT_NE(wire.find("00 00 2C D7 ", refresh), std::string::npos) << "the chosen pets (11479) before the entry";
    EXPECT_LT(wire.find("00 00 2C D7 ", refresh), enter);
    EXPECT_LT(enter, logReq);
    EXPECT_LT(logReq, rankReq);

    const std::vector<std::string> dumps = e2e::Screens(out);
    ASSERT_GE(dumps.size(), 7u) << out;
    // The ladder: own rank 120, the cards at 110, 105 and 100, two of five challenges left.
    EXPECT_NE(dumps[0].find("[198F4E]2/5"), std::string::npos) << dumps[0];
    for (const char* shown : {"\"120\"", "\"110\"", "\"105\"", "\"100\"", "对手105", "对手100"})
        EXPECT_NE(dumps[0].find(shown), std::string::npos) << shown;
    // After the refresh the ladder moved up by five; the pet choice faces rank 105.
    for (const char* shown : {"\"95\"", "对手95"}) EXPECT_NE(dumps[1].find(shown), std::string::npos) << shown;
    EXPECT_NE(dumps[2].find("选择出战宠物"), std::string::npos);
    // The log: the lost defence against 对手100 and the won attack on 对手105.
    EXPECT_NE(dumps[3].find("对手100"), std::string::npos) << dumps[3];
    EXPECT_NE(dumps[3].find("对手105"), std::string::npos);
    EXPECT_NE(dumps[3].find("前"), std::string::npos);
    // The ranking: the own rank in digit symbols and rows from rank 1.
    EXPECT_NE(dumps[4].find("(w1)(w2)(w0)"), std::string::npos) << dumps[4];
    EXPECT_NE(dumps[4].find("对手1\""), std::string::npos);
    // The point awards: the own points and a claim button of an award the points reach.
    EXPECT_NE(dumps[5].find("当前积分:250"), std::string::npos) << dumps[5];
    EXPECT_NE(dumps[5].find("领取"), std::string::npos);
    // The shop button opens the panel's shop page on the arena shop.
    EXPECT_EQ(err.find("the PvP panel has no shop page"), std::string::npos) << err;
    EXPECT_NE(e2e::Node(dumps[6], "ShopPanel").find("竞技商店"), std::string::npos) << dumps[6];
}

// The matching window answered by a finger: signed up on the 1v1 page's button, it counts; its
// cancel button, pressed before the window lets a sign-up be withdrawn, says so and the window
// stays; the match made counts down and the enter request of room 7 goes out.
TEST_F(PvpMapEntry, TheSignUpButtonOpensTheMatchingWindowWhoseEarlyCancelIsRefusedWithAWord) {
    std::string out, err;
    ASSERT_EQ(RunClient("pvp_match_finger.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> dumps = e2e::Screens(out);
    ASSERT_GE(dumps.size(), 3u) << out;
    const std::string window = e2e::Node(dumps[0], "ToolPvpMate");
    ASSERT_FALSE(window.empty()) << dumps[0];
    EXPECT_NE(window.find("正在匹配对手"), std::string::npos) << window;
    EXPECT_FALSE(e2e::Node(window, "CancelBtn").empty()) << window;
    EXPECT_NE(e2e::Node(dumps[1], "ToolPopTip").find("匹配10秒后才能取消"), std::string::npos) << dumps[1];
    EXPECT_FALSE(e2e::Node(dumps[1], "ToolPvpMate").empty()) << dumps[1];
    EXPECT_NE(e2e::Node(dumps[2], "ToolPvpMate").find("匹配成功，即将进入战斗"), std::string::npos) << dumps[2];
    const std::string wire = e2e::Hex(game.RawReceived());
    const size_t mate = wire.find("00 00 00 04 00 00 0E 14 ");
    ASSERT_NE(mate, std::string::npos) << "the matching request";
    EXPECT_NE(wire.find("00 00 00 08 00 00 0E 1D 08 01 10 07 ", mate), std::string::npos) << "the enter request";
}

TEST_F(PvpMapEntry, TheMultiplayerPageTheOneVersusOnePageAndAMatchThroughTheWindowToTheEnterRequest) {
    std::string out, err;
    ASSERT_EQ(RunClient("pvp_match.txt", &out, &err), 0) << err << "\n" << out;
    const std::string wire = e2e::Hex(game.RawReceived());
    // The 1v1 page asks for its ranking (type 1).
    const size_t rank = wire.find("00 00 00 06 00 00 11 1C 10 01 ");
    ASSERT_NE(rank, std::string::npos);
    // The matching request goes out once, after the rank request; the enter request of room 7
    // after it.
    const std::string mate = "00 00 00 04 00 00 0E 14 ";
    const size_t first = wire.find(mate, rank);
    ASSERT_NE(first, std::string::npos);
    EXPECT_EQ(wire.find(mate, first + 1), std::string::npos) << "the matching request went out twice";
    const size_t enter = wire.find("00 00 00 08 00 00 0E 1D 08 01 10 07 ", first);
    EXPECT_NE(enter, std::string::npos);

    std::vector<std::string> dumps = e2e::Screens(out);
    ASSERT_GE(dumps.size(), 5u) << out;
    // The multi-player page: the three modes' items from the daily activities 25-27.
    for (const char* title : {"\"混沌战场\"", "\"荒原竞技\"", "\"荣耀竞技\""})
        EXPECT_NE(dumps[0].find(title), std::string::npos) << title << dumps[0];
    dumps.erase(dumps.begin());
    // The 1v1 page with the stand-in's ranking (heads on the first three rows) and its title.
    EXPECT_NE(dumps[0].find("PVP_1V1/\n          RankList/"), std::string::npos) << dumps[0];
    EXPECT_NE(dumps[0].find("\"高手1\""), std::string::npos);
    EXPECT_NE(dumps[0].find("nohead/\n                name2/\n                  - label \"高手4\""), std::string::npos);
    EXPECT_NE(dumps[0].find("\"混沌排行\""), std::string::npos);
    // A second after the sign-up: the window counts 1 and the panel is closed.
    const std::string count = "TimeCountNum/\n            - label ";
    EXPECT_EQ(dumps[1].find("Pad_Pvp/"), std::string::npos) << dumps[1];
    EXPECT_NE(dumps[1].find(count + "\"1\""), std::string::npos) << dumps[1];
    // The match made: the countdown of constant 2430 starts at 3.
    EXPECT_NE(dumps[2].find(count + "\"3\""), std::string::npos) << dumps[2];
    std::istringstream lines(err);
    for (std::string line; std::getline(lines, line);)
        if (line.find("[Error]") != std::string::npos && line.find("PvP") != std::string::npos) ADD_FAILURE() << line;
}

TEST_F(PvpMapEntry, TheThreeVersusThreePageOpensTheWarBandListAndCreatesABand) {
    std::string out, err;
    ASSERT_EQ(RunClient("pvp_warband.txt", &out, &err), 0) << err << "\n" << out;
    std::vector<int32_t> ids;
    std::string created;
    {
        std::lock_guard<std::mutex> g(warband->lock);
        for (const peers::WarBandSession::Request& r : warband->requests) {
            ids.push_back(r.id);
            if (r.id == peers::WarBandSession::kCreate) created.assign(r.payload.begin(), r.payload.end());
        }
    }
    auto at = [&ids](int32_t id, size_t from = 0) {
        for (size_t i = from; i < ids.size(); ++i)
            if (ids[i] == id) return i;
        return ids.size();
    };
    // The own band is asked on the map; the list when the panel opens; the creation after it.
    const size_t own = at(peers::WarBandSession::kGetWarBand);
    const size_t list = at(peers::WarBandSession::kAllList, own);
    const size_t create = at(peers::WarBandSession::kCreate, list);
    ASSERT_LT(own, ids.size());
    ASSERT_LT(list, ids.size());
    ASSERT_LT(create, ids.size());
    EXPECT_NE(created.find("勇者"), std::string::npos) << "the creation carries the typed name";

    const std::vector<std::string> dumps = e2e::Screens(out);
    ASSERT_GE(dumps.size(), 3u) << out;
    // The band list of the panel under the 3v3 page holds the stand-in's three bands: two within
    // its clip, the third once a finger drags the list up (the first then scrolled away).
    const std::string panel = e2e::Node(dumps[0], "WarbandPanle");
    for (const char* band : {"雷霆", "风暴"}) EXPECT_NE(panel.find(band), std::string::npos) << band << panel;
    EXPECT_EQ(panel.find("满员"), std::string::npos) << "the third band lies below the clip\n" << panel;
    const std::string dragged = e2e::Node(dumps[1], "WarbandPanle");
    EXPECT_NE(dragged.find("满员"), std::string::npos) << dragged;
    EXPECT_EQ(dragged.find("雷霆"), std::string::npos) << "the first band is scrolled away\n" << dragged;
    // The created band is the player's own: the panel's own-band card names it and the 3v3 page's
    // member slots redraw with the player in the first.
    EXPECT_NE(e2e::Node(dumps[2], "MyWarbandInfoObj").find("勇者"), std::string::npos) << dumps[2];
    EXPECT_NE(e2e::Node(dumps[2], "PosGo").find("\"我\""), std::string::npos) << dumps[2];
    std::istringstream lines(err);
    for (std::string line; std::getline(lines, line);)
        if (line.find("[Error]") != std::string::npos &&
            (line.find("war band") != std::string::npos || line.find("Pad_Pvp") != std::string::npos))
            ADD_FAILURE() << line;
}

// A free member slot of the 3v3 page opens the band list; an application to the first band (501)
// is answered as pending: that row shows its stamp and the tip is shown.
TEST_F(PvpMapEntry, AFreeSlotOpensTheBandListAndAnApplicationShowsItsStamp) {
    std::string out, err;
    ASSERT_EQ(RunClient("pvp_warband_apply.txt", &out, &err), 0) << err << "\n" << out;
    const std::string wire = e2e::Hex(game.RawReceived());
    // The 3v3 page asks for its ranking (type 2) and the own band; the panel for the list; the
    // application names band 501.
    const size_t rank = wire.find("00 00 00 06 00 00 11 1C 10 02 ");
    ASSERT_NE(rank, std::string::npos);
    EXPECT_NE(wire.find("00 00 00 04 00 00 19 1A "), std::string::npos);
    const size_t list = wire.find("00 00 00 04 00 00 19 0E ", rank);
    ASSERT_NE(list, std::string::npos);
    EXPECT_NE(wire.find("00 00 00 07 00 00 19 0C 08 F5 03 ", list), std::string::npos);

    const std::vector<std::string> dumps = e2e::Screens(out);
    ASSERT_GE(dumps.size(), 3u) << out;
    const std::string panel = e2e::Node(dumps[0], "BandList");
    for (const char* band : {"雷霆", "风暴"}) EXPECT_NE(panel.find(band), std::string::npos) << band << panel;
    EXPECT_EQ(panel.find("isapplied"), std::string::npos) << "no stamp before applying";
    EXPECT_NE(e2e::Node(dumps[1], "BandList").find("isapplied"), std::string::npos) << dumps[1];
    EXPECT_NE(dumps[1].find("申请已发送，请等待队长同意"), std::string::npos);
    // The third band comes into the list's clip under a finger's drag.
    EXPECT_NE(e2e::Node(dumps[2], "BandList").find("满员"), std::string::npos) << dumps[2];
}

// 21:30 on the same day: inside the cross-server boss activity's hours (21:00-22:00).
constexpr int64_t kBossHourMs = kServerMs + (21 * 60 + 30) * 60 * 1000LL;

class PvpCrossPages : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::RoleExtras role;
        role.withServerTime = true;
        game.clock().SetStartMs(kBossHourMs);
        peers::LoginSession::Install(game, game.Clock(), role);
        peers::WorldSession::Install(game);
        peers::PvpSession::Install(game);
        cross = peers::CrossSession::Install(game);
    }
    std::shared_ptr<peers::CrossSession::Record> cross;
};

TEST_F(PvpCrossPages, TheBossPageShowsTheRoomCountsEntersARoomAndTheSinglePageItsFirstPlace) {
    std::string out, err;
    ASSERT_EQ(RunClient("pvp_cross.txt", &out, &err), 0) << err << "\n" << out;
    const std::string wire = e2e::Hex(game.RawReceived());
    // The open boss page asks for the counts; the dialog's confirm enters room 2 of activity 93;
    // the single page asks for its first place.
    const size_t counts = wire.find("00 00 00 04 00 00 75 3C ");
    ASSERT_NE(counts, std::string::npos);
    const size_t enter = wire.find("00 00 00 08 00 00 75 31 08 5D 10 02 ", counts);
    ASSERT_NE(enter, std::string::npos);
    EXPECT_NE(wire.find("00 00 00 04 00 00 75 4B ", enter), std::string::npos);
    {
        std::lock_guard<std::mutex> g(cross->lock);
        size_t enters = 0;
        for (const peers::CrossSession::Request& r : cross->requests) enters += r.id == peers::CrossSession::kEnter;
        EXPECT_EQ(enters, 1u) << "one confirm, one entry";
    }

    const std::vector<std::string> dumps = e2e::Screens(out);
    ASSERT_GE(dumps.size(), 2u) << out;
    // The boss page: open (green time text), each room with the stand-in's count in room order.
    const std::string boss = e2e::Node(dumps[0], "CrossServerBossPvp");
    EXPECT_NE(boss.find("[198F4E]"), std::string::npos) << boss;
    size_t at = 0;
    for (int32_t n : peers::CrossSession::kRoomCounts) {
        at = boss.find("人数：" + std::to_string(n), at);
        EXPECT_NE(at, std::string::npos) << n << boss;
        if (at == std::string::npos) break;
    }
    // The single page: closed at this hour, its first place named with the server (id / 100000).
    const std::string single = e2e::Node(dumps[1], "CrossSinglePvp");
    EXPECT_NE(single.find("[测试服]跨服王"), std::string::npos) << single;
    EXPECT_NE(single.find("[E74444]"), std::string::npos) << single;
    std::istringstream lines(err);
    for (std::string line; std::getline(lines, line);)
        if (line.find("[Error]") != std::string::npos && line.find("cross") != std::string::npos) ADD_FAILURE() << line;
}

}  // namespace
