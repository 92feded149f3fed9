// The built game_client with a level-45 member of guild 7 against the guild session: the main
// screen's guild entry opens the guild panel on its home tab with the four captions; the
// activities tab lists the guild-list entries, open, locked or still to come; the task entry's
// button hides the list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/GuildSession.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/WorldSession.h"

namespace {

using peers::GuildSession;

class GuildEntryRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::RoleExtras role;
        role.guildId = 7;
        role.guildName = "龙门";
        role.level = 45;
        peers::LoginSession::Install(game, [] { return int64_t(1767225600000LL); }, role);
        peers::WorldSession::Install(game);
        GuildSession::Membership membership;
        membership.playerId = peers::LoginSession::kPlayerId;
        GuildSession::InstallMembership(game, membership);
    }
};

// The dumped block of a node: its line and the deeper-indented lines after it.
std::string Block(const std::string& screen, const std::string& node) {
    const size_t at = screen.find(node + "/\n");
    if (at == std::string::npos) return {};
    const size_t lineStart = screen.rfind('\n', at) + 1;
    const size_t indent = at - lineStart;
    size_t end = screen.find('\n', at);
    while (end != std::string::npos && end + 1 < screen.size()) {
        size_t next = end + 1, spaces = 0;
        while (next + spaces < screen.size() && screen[next + spaces] == ' ') ++spaces;
        if (spaces <= indent) break;
        end = screen.find('\n', next);
    }
    return screen.substr(lineStart, end == std::string::npos ? std::string::npos : end - lineStart);
}

TEST_F(GuildEntryRoad, TheGuildEntryOpensThePanelAndTheActivityListLeadsToItsPages) {
    std::string out, err;
    ASSERT_EQ(RunClient("guild_entry.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 3u) << out;
    // The home tab is on, the tabs' captions come from the language table, no creation page.
    const std::string home = Block(screens[0], "Pad_Clan");
    ASSERT_FALSE(home.empty()) << screens[0];
    EXPECT_NE(Block(home, "ToggleHome").find("toggle on"), std::string::npos) << home;
    for (const char* caption : {"帮会", "福利", "活动", "技能"})
        EXPECT_NE(home.find("label \"" + std::string(caption) + "\""), std::string::npos) << caption << "\n" << home;
    EXPECT_EQ(home.find("CreateClanObj/"), std::string::npos) << home;
    // The activity rows in table order, those on the screen dumped: the escort entry (level
    // 30) open with its button.
    const std::string list = Block(screens[1], "Tog_Active");
    ASSERT_FALSE(list.empty()) << screens[1];
    EXPECT_NE(Block(screens[1], "ToggleActive").find("toggle on"), std::string::npos) << screens[1];
    const std::string escort = Block(list, "4");
    EXPECT_NE(escort.find("label \"帮会押镖\""), std::string::npos) << list;
    EXPECT_NE(escort.find("label \"前往\""), std::string::npos) << list;
    EXPECT_EQ(escort.find("级开启"), std::string::npos) << list;
    // The task entry's button: the list gives way to the entry page.
    EXPECT_EQ(screens[2].find("label \"帮会押镖\""), std::string::npos) << screens[2];
    EXPECT_EQ(screens[2].find("InfoObj/"), std::string::npos) << screens[2];
    EXPECT_NE(screens[2].find("Pad_Clan/"), std::string::npos) << screens[2];
}

}  // namespace
