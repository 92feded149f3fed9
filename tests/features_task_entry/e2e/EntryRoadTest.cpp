// The built game_client on map 1 at main task 90010: the demo's walk-to-point scene trigger of
// that task stands on the map, and the stuck-point panel opens by its opener with its cards'
// texts from the package's language table; its background closes it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/GameServerStandIn.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/MapSession.h"

namespace {

class EntryRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::RoleExtras role;
        role.mainTaskId = 90010;  // the demo's walk-to-point marker stands from this task on
        peers::LoginSession::Install(game, [] { return int64_t(1767225600000LL); }, role);
        peers::MapSession::Install(game);
    }
};

TEST_F(EntryRoad, TheMarkerStandsAndTheStuckPointPanelShowsAndCloses) {
    std::string out, err;
    ASSERT_EQ(RunClient("entry_road.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 3u) << out;
    auto has = [&](size_t i, const std::string& text) { return screens[i].find(text) != std::string::npos; };

    EXPECT_TRUE(has(0, "scene triggers 2\n")) << screens[0];
    for (const char* text : {"Pad_KaDian/", "提升战力", "日常任务", "挑战副本", "加入帮派", "点击空白处关闭"})
        EXPECT_TRUE(has(1, text)) << text << "\n" << screens[1];
    EXPECT_FALSE(has(2, "提升战力")) << screens[2];
}

}  // namespace
