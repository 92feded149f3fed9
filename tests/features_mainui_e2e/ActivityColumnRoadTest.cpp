// The built game_client on map 1 against the login, world and activity sessions: the main
// screen's activity column shows each running activity's icon with its name and, under the name,
// its countdown beside it, none of them on another icon, name or countdown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "e2e_login/DumpRects.h"
#include "peers/gameserver/ActivitySession.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/WorldSession.h"

namespace {

constexpr int64_t kColumnServerMs = 1767225600000LL;

class ActivityColumnRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::RoleExtras role;
        role.withServerTime = true;
        peers::LoginSession::Install(game, [] { return kColumnServerMs; }, role);
        peers::WorldSession::Install(game);
        peers::ActivitySession::Install(game, [] { return kColumnServerMs; });
    }
};

TEST_F(ActivityColumnRoad, EachIconsNameAndCountdownStandApart) {
    std::string out, err;
    ASSERT_EQ(RunClient("activity_column.txt", &out, &err, "--screen-geometry"), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 1u) << out;
    const std::string grid = e2e::Node(screens[0], "BackstageApps");
    ASSERT_NE(grid.find("\"限时抢购\""), std::string::npos) << grid;
    // Every shown icon with its name and its countdown (a countdown only where the icon counts).
    std::vector<std::string> parts;
    for (int i = 0; i < 12; ++i) {
        const std::string icon = "Group3/BackstageApps/Grid/" + std::to_string(i);
        if (!e2e::RectOf(screens[0], "Pad_MainGUI/" + icon)) continue;
        parts.push_back(icon);
        for (const char* label : {"/Name", "/Time"})
            if (const auto r = e2e::RectOf(screens[0], "Pad_MainGUI/" + icon + label);
                r && e2e::Node(e2e::Node(grid, std::to_string(i)), label + 1).find("- label \"\"") == std::string::npos)
                parts.push_back(icon + label);
    }
    ASSERT_GE(parts.size(), 4u) << grid;
    std::string missing;
    EXPECT_EQ(e2e::Overlapping(screens[0], {"Pad_MainGUI"}, parts, &missing), "") << grid;
    EXPECT_EQ(missing, "");
}

}  // namespace
