// The built game_client's head block on map 1 against the login service and the game server's
// demo world: the role enters with 500 of 500 hit points and 200 of 200 mana, then the server
// reports 200 hit points and 50 mana. Each bar draws its foreground sprite as wide as the share
// of the bar the role's values give, beside the hit points in numbers.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "e2e_login/ClientRunFixture.h"
#include "e2e_login/DumpRects.h"
#include "peers/gameserver/GameServerStandIn.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/MapSession.h"
#include "protocol/proto/combat.pb.h"

namespace {

constexpr int32_t kSynFighterHp = 3015, kSynFighterMp = 3016;
constexpr int32_t kHp = 200, kMaxHp = 500, kMp = 50, kMaxMp = 200;  // the login data's maxima

class HeadBarsRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::Install(game, [] { return int64_t(1767225600000LL); });
        peers::MapSession::Install(game, [](peers::GameServerStandIn& s) {
            Com::Message::S_SYN_FIGHTER_HP hp;
            hp.set_fighterid(peers::LoginSession::kFighterId);
            hp.set_hp(kHp);
            hp.set_maxhp(kMaxHp);
            s.SendMessage(kSynFighterHp, hp);
            Com::Message::S_SYN_FIGHTER_MP mp;
            mp.set_mp(kMp);
            s.SendMessage(kSynFighterMp, mp);
        });
    }
};

TEST_F(HeadBarsRoad, EachBarsForegroundIsAsWideAsTheRolesShare) {
    std::string out, err;
    ASSERT_EQ(RunClient("head_bars.txt", &out, &err, "--screen-geometry"), 0) << err << "\n" << out;
    const auto screens = e2e::Screens(out);
    ASSERT_EQ(screens.size(), 2u) << out;  // the script's dump and the one at its end
    const std::string& screen = screens[0];
    const std::string head = e2e::Node(screen, "HeadInfo");
    ASSERT_FALSE(head.empty()) << screen;
    EXPECT_NE(e2e::Node(head, "Lable_HpShow").find("\"200/500\""), std::string::npos) << head;

    struct Case {
        const char* bar;  // below the head block
        const char* sprite;
        float share;
    } cases[] = {
        {"HpObj/HpSlider", "xuetiao", float(kHp) / kMaxHp},
        {"MpSlider", "BOSS蓝色血条", float(kMp) / kMaxMp},
    };
    const std::string base = "Pad_MainGUI/Group0/HeadInfo/";
    for (const Case& c : cases) {
        const auto bar = e2e::RectOf(screen, base + c.bar);
        const auto fg = e2e::RectOf(screen, base + c.bar + "/fg");
        ASSERT_TRUE(bar && fg) << c.bar << " and its foreground are shown\n" << head;
        // The foreground keeps the bar's height and takes the share of its width.
        EXPECT_FLOAT_EQ(fg->y1 - fg->y0, bar->y1 - bar->y0) << c.bar;
        EXPECT_FLOAT_EQ(fg->x1 - fg->x0, std::round((bar->x1 - bar->x0) * c.share)) << c.bar << "\n" << head;
        const std::string name = std::string(c.bar).substr(std::string(c.bar).rfind('/') + 1);
        const std::string lines = e2e::Node(head, name);
        EXPECT_NE(lines.find("sprite \"" + std::string(c.sprite) + "\""), std::string::npos) << lines;
    }
}

}  // namespace
