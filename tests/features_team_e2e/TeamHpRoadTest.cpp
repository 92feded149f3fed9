// The built game_client on map 1 against the login service, the world and the team session: the
// head HP bars of other players. 路人甲 (420 of 500 hit points in the server's records of him)
// and 路人乙 stand near the player, neither in combat with it. While 路人甲's invitation is up his
// bar stays hidden; once a finger agrees he is a team mate and his bar shows his share from his
// record, as does his row on the team strip; a hit-point report of his then moves both. 路人乙,
// no team mate, shows no bar throughout.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <mutex>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "e2e_login/DumpRects.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/TeamSession.h"
#include "peers/gameserver/WorldSession.h"
#include "protocol/proto/combat.pb.h"

namespace {

using Frame = peers::GameServerStandIn::Frame;
using peers::TeamSession;
using peers::WorldSession;

constexpr int32_t kSynPath = 2002, kSynPos = 2004, kSynFighterHp = 3015, kAgreeInvite = 5229;
// 路人甲's hit points the server reports after the player's first move in his team.
constexpr int32_t kHitHp = 150;

class TeamHpRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::Install(game, [] { return int64_t(1767225600000LL); });
        peers::WorldSession::Install(game);
        team = TeamSession::Install(game);
        // The player's first move once in his team: the server reports his hit points.
        auto sent = std::make_shared<bool>(false);
        for (int32_t id : {kSynPath, kSynPos}) {
            peers::GameServerStandIn::Script before = game.ScriptOf(id);
            game.OnFrame(id, [before, sent, team = team](peers::GameServerStandIn& s, const Frame& f) {
                if (before) before(s, f);
                bool joined = false;
                {
                    std::lock_guard<std::mutex> g(team->lock);
                    for (const TeamSession::Request& r : team->requests) joined = joined || r.id == kAgreeInvite;
                }
                if (!joined || *sent) return;
                *sent = true;
                Com::Message::S_SYN_FIGHTER_HP hp;
                hp.set_fighterid(WorldSession::kPlayer.fighterId);
                hp.set_hp(kHitHp);
                hp.set_maxhp(WorldSession::kPlayer.maxHp);
                s.SendMessage(kSynFighterHp, hp);
            });
        }
    }
    std::shared_ptr<TeamSession::Record> team;
};

// The screen point of the object at path (the UI root's centre plus the local positions down the
// path), from a dump taken with --screen-geometry.
std::optional<std::pair<float, float>> PointOf(const std::string& screen, const std::string& path) {
    const auto stack = e2e::dumprects::PathOf(screen, e2e::dumprects::Split(path));
    if (stack.empty()) return std::nullopt;
    float x = 640, y = 360;
    for (const auto& e : stack) x += e.x, y += e.y;
    return std::pair{x, y};
}

// The head plate whose name line names who ("headtext N"), or empty.
std::string PlateOf(const std::string& screen, const std::string& who) {
    const std::string root = e2e::Node(screen, "Panel_HeadsDisplay");
    static const std::regex plate(R"(\n *(headtext [0-9]+)/\n)");
    std::string found;
    for (auto it = std::sregex_iterator(root.begin(), root.end(), plate); it != std::sregex_iterator(); ++it) {
        const std::string name = (*it)[1];
        if (e2e::Node(root, name).find(who + "[-]") != std::string::npos) found = name;
    }
    return found;
}

// The HP display standing where who's head plate stands (both follow the same name anchor):
// its index under the HP layer, or empty.
std::string BarOf(const std::string& screen, const std::string& who) {
    const std::string plate = PlateOf(screen, who);
    if (plate.empty()) return {};
    const auto at = PointOf(screen, "Panel_HeadsDisplay/Root/" + plate);
    if (!at) return {};
    std::string best;
    float bestD = 40;  // within a plate's height of the plate
    for (int i = 0; i < 60; ++i) {
        const auto p = PointOf(screen, "Panel_HeadTextDisplay/HpHudRect/" + std::to_string(i));
        if (!p) continue;
        const float d = std::hypot(p->first - at->first, p->second - at->second);
        if (d < bestD) bestD = d, best = std::to_string(i);
    }
    return best;
}

// The fill of the shown HP sprite of that display ("Hp"), or a negative value when not shown.
float HpFill(const std::string& screen, const std::string& bar) {
    if (bar.empty()) return -1;
    const std::string display = e2e::Node(e2e::Node(screen, "HpHudRect"), bar);
    const std::string hp = e2e::Node(display, "Hp");
    std::smatch m;
    static const std::regex fill(R"(sprite "[^"]*" atlas=\S+ fill=([0-9.]+))");
    if (hp.empty() || !std::regex_search(hp, m, fill)) return -1;
    return std::stof(m[1]);
}

TEST_F(TeamHpRoad, ATeamMatesBarShowsHisRecordsShareAndFollowsHisHitPoints) {
    std::string out, err;
    ASSERT_EQ(RunClient("team_hp.txt", &out, &err, "--screen-geometry"), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 3u) << err << "\n" << out;
    const std::string jia = WorldSession::kPlayer.name, yi = WorldSession::kNewcomer.name;

    // Invited, not yet a mate: his display stands over him with its bar hidden.
    EXPECT_FALSE(BarOf(screens[0], jia).empty()) << e2e::Node(screens[0], "Panel_HeadTextDisplay");
    EXPECT_LT(HpFill(screens[0], BarOf(screens[0], jia)), 0) << e2e::Node(screens[0], "HpHudRect");

    // A mate: his share from his record, 420 of 500.
    const float share = float(WorldSession::kPlayer.hp) / float(WorldSession::kPlayer.maxHp);
    EXPECT_NEAR(HpFill(screens[1], BarOf(screens[1], jia)), share, 0.006) << e2e::Node(screens[1], "HpHudRect");
    // His reported hit points, 150 of 500.
    EXPECT_NEAR(HpFill(screens[2], BarOf(screens[2], jia)), float(kHitHp) / float(WorldSession::kPlayer.maxHp), 0.006)
        << e2e::Node(screens[2], "HpHudRect");

    // The team strip's row of his shows the same shares.
    for (const auto& [at, progress] : {std::pair{1, "progress 0.84"}, std::pair{2, "progress 0.30"}}) {
        const std::string row = e2e::Node(e2e::Node(screens[size_t(at)], "MainTeamInfo"), "Item1");
        EXPECT_NE(e2e::Node(row, "HPSlider").find(progress), std::string::npos) << row;
    }

    // 路人乙 is no mate: no bar over him at any time.
    for (const std::string& screen : screens) {
        const std::string bar = BarOf(screen, yi);
        EXPECT_LT(HpFill(screen, bar), 0) << bar << "\n" << e2e::Node(screen, "HpHudRect");
    }
}

}  // namespace
