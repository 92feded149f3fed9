// The built game_client on map 1 against the login, world, task and liveness sessions: opening
// the liveness panel asks for the points (C_ACTIVE_INFO); the answer (40 points, day box 1
// claimable) shows 40 in the day header and box 1's red dot; tapping box 1 claims it with its
// id; the server's answer (box 1 now claimed) shows the box's claimed mark and drops its dot. The
// guild freight row's go button reads its link's caption, 前往帮会.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/LivenessSession.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/TaskSession.h"
#include "peers/gameserver/WorldSession.h"

namespace {

using Bytes = std::vector<uint8_t>;
using e2e::Node;
using e2e::Wire;
using peers::LivenessSession;

constexpr int64_t kServerMs = 1767225600000LL;
constexpr int32_t kActiveInfo = 9901;

class LivenessRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::RoleExtras role;
        role.withServerTime = true;
        role.level = 30;
        peers::LoginSession::Install(game, [] { return kServerMs; }, role);
        peers::WorldSession::Install(game);
        // A role of level 30 is past the chapter's first tasks, whose guides open at lower levels:
        // it holds the chapter's level-15 task.
        const auto tasks = peers::TaskSession::Install(game);
        {
            std::lock_guard<std::mutex> g(tasks->lock);
            tasks->mainTask = 90014;
        }
        liveness = LivenessSession::Install(game);
        // The points requests, with their bytes, before the task session answers them.
        peers::GameServerStandIn::Script answer = game.ScriptOf(kActiveInfo);
        game.OnFrame(kActiveInfo, [this, answer](peers::GameServerStandIn& s, const peers::GameServerStandIn::Frame& f) {
            {
                std::lock_guard<std::mutex> g(liveness->lock);
                infos.push_back({f.id, f.payload});
            }
            if (answer) answer(s, f);
        });
    }
    std::vector<LivenessSession::Request> Requests() const {
        std::lock_guard<std::mutex> g(liveness->lock);
        return liveness->requests;
    }
    std::vector<LivenessSession::Request> Infos() const {
        std::lock_guard<std::mutex> g(liveness->lock);
        return infos;
    }
    std::shared_ptr<LivenessSession::Record> liveness;
    std::vector<LivenessSession::Request> infos;
};

TEST_F(LivenessRoad, TheOpenedPanelShowsThePointsAndClaimsTheFirstBox) {
    std::string out, err;
    ASSERT_EQ(RunClient("liveness.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 2u) << err << "\n" << out;
    std::istringstream lines(err);
    for (std::string line; std::getline(lines, line);)
        if (line.find("[Error]") != std::string::npos && line.find("Active") != std::string::npos) ADD_FAILURE() << line;
    // The role of level 30 has passed every guide its main task opens: none is ended as passed.
    EXPECT_EQ(err.find("Guild is over or something wrong"), std::string::npos) << err;

    // Game-data start asks once; the panel's opening asks again, with no fields.
    const std::vector<LivenessSession::Request> asked = Infos();
    ASSERT_GE(asked.size(), 2u) << "the panel's opening sends its own C_ACTIVE_INFO";
    for (const auto& r : asked) EXPECT_EQ(Wire(r), (Bytes{0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x26, 0xAD}));

    const std::string pad = Node(screens[0], "Pad_Active");
    ASSERT_FALSE(pad.empty()) << screens[0];
    const std::string header = Node(pad, "DailyTopPanle");
    EXPECT_NE(Node(header, "DailyActiveNum").find("\"40\""), std::string::npos) << header;
    const std::string box1 = Node(Node(header, "Boxes"), "1");
    EXPECT_NE(Node(box1, "Red"), "") << box1;
    EXPECT_EQ(Node(box1, "Get"), "") << box1;
    // The guild freight row's go button reads its link row's caption (link 399) before the link.
    std::string freight;
    for (size_t at = pad.find(" ActiveItem(Clone)/\n"); at != std::string::npos && freight.empty();
         at = pad.find(" ActiveItem(Clone)/\n", at + 1))
        if (const std::string row = Node(pad, "ActiveItem(Clone)", at); row.find("label \"帮会货运\"") != std::string::npos)
            freight = row;
    ASSERT_FALSE(freight.empty()) << pad;
    EXPECT_NE(Node(freight, "ButtonLinkName").find("label \"前往帮会[url=openui_clan_2_1][/url]\""), std::string::npos)
        << freight;

    // The tap claims box 1 by its id.
    size_t claims = 0;
    for (const auto& r : Requests())
        if (r.id == LivenessSession::kActiveReceive) {
            ++claims;
            EXPECT_EQ(Wire(r), (Bytes{0x00, 0x00, 0x00, 0x06, 0x00, 0x00, 0x26, 0xAF, 0x08, 0x01}));
        }
    EXPECT_EQ(claims, 1u);
    // The answer (box 1 claimed): the mark shows, the dot goes.
    const std::string after = Node(Node(Node(Node(screens[1], "Pad_Active"), "DailyTopPanle"), "Boxes"), "1");
    EXPECT_NE(Node(after, "Get"), "") << after;
    EXPECT_EQ(Node(after, "Red"), "") << after;
}

// A finger on a box that cannot be claimed sees its tip: a tap on an unclaimed box leaves its tip
// up until a tap beside it on the backdrop; a claimed box's tap shows its tip and claims nothing;
// while a finger holds a box its tip shows, and the release in place is that box's tap.
TEST_F(LivenessRoad, ABoxThatCannotBeClaimedShowsItsTipAtAFingersTap) {
    std::string out, err;
    ASSERT_EQ(RunClient("liveness_box_tips.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 5u) << err << "\n" << out;
    auto tip = [&](size_t i) { return Node(Node(screens[i], "Pad_Active"), "ActiveBoxTips"); };
    struct Case {
        size_t screen;
        const char* what;
        const char* points;  // the box's points in its description; nullptr: no tip
    };
    const Case cases[] = {
        {0, "the tap on box 3 (not reached)", "60"},
        {1, "the tap on the backdrop beside the tip", nullptr},
        {2, "the tap on box 1 once claimed", "20"},
        {3, "box 4 held by a finger", "80"},
        {4, "box 4 released in place", "80"},
    };
    for (const Case& c : cases) {
        const std::string shown = tip(c.screen);
        if (!c.points) {
            EXPECT_EQ(shown, "") << c.what << "\n" << shown;
            continue;
        }
        EXPECT_NE(Node(shown, "ActiveBoxDes").find(std::string("今日活跃达到") + c.points + "可领取"), std::string::npos)
            << c.what << "\n" << screens[c.screen];
    }
    // The taps came up on the boxes they pressed: the tip a press shows takes no release.
    EXPECT_EQ(err.find("so its tap gets no click"), std::string::npos) << err;
    // Only the claimable box's tap claims.
    size_t claims = 0;
    for (const auto& r : Requests()) claims += r.id == LivenessSession::kActiveReceive;
    EXPECT_EQ(claims, 1u);
}

// The calendar's rows each carry a detail button; on a Sunday row it opens the calendar's detail
// box, which names the activity's map (or says there is none) and its NPCs.
TEST_F(LivenessRoad, ACalendarRowsDetailButtonOpensTheDetailBox) {
    std::string out, err;
    ASSERT_EQ(RunClient("liveness_calendar.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 3u) << err << "\n" << out;
    const std::string calendar = Node(Node(screens[1], "Pad_Active"), "ActiveCalendar");
    ASSERT_FALSE(calendar.empty()) << screens[1];
    EXPECT_EQ(Node(calendar, "DetailPanel"), "") << "the box is closed until a row asks";
    const std::string row = Node(Node(Node(Node(calendar, "Days"), "1"), "grid"), "tempCalendarActive(Clone)");
    ASSERT_FALSE(row.empty()) << calendar;
    EXPECT_NE(Node(row, "DetailBtn").find("详情"), std::string::npos) << row;
    const std::string box = Node(Node(Node(screens[2], "Pad_Active"), "ActiveCalendar"), "DetailPanel");
    ASSERT_FALSE(box.empty()) << screens[2];
    const std::string map = Node(box, "Map");
    EXPECT_NE(map.find("label \""), std::string::npos) << box;
    EXPECT_EQ(map.find("label \"\""), std::string::npos) << "the map line is filled\n" << box;
}

// An activity row's tip and a calendar row's tip, each opened by a finger on its row: the data
// lines end in the activity's description, with no empty line after it.
TEST_F(LivenessRoad, ActivityTipsEndInTheActivitysDescription) {
    std::string out, err;
    ASSERT_EQ(RunClient("liveness_tips.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 3u) << err << "\n" << out;
    for (size_t i : {size_t(1), size_t(2)}) {
        const std::string data = Node(Node(screens[i], "ActiveTips"), "LeftData");
        const size_t at = data.find("label \"");
        ASSERT_NE(at, std::string::npos) << screens[i];
        const std::string text = data.substr(at + 7, data.rfind('"') - at - 7);
        EXPECT_FALSE(text.empty()) << data;
        EXPECT_FALSE(text.ends_with("\\n")) << "an empty last line: " << text;
    }
    EXPECT_NE(err.find("letthrough: UI Root/Pad_Active: 0 controls behind it take a finger"), std::string::npos) << err;
}

}  // namespace
