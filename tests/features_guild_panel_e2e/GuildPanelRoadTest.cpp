// The built game_client against the guild home stand-in. A chief of guild 7 "龙门" opens the
// guild panel: the home tab shows the guild's name, "9/30" and level 3 and the first member page
// with the online members first; the notice "今晚集合" typed and submitted goes out as the
// guild's new notice, and the next opening shows it from the guild's information. A role
// without a guild sees the guild list, whose one-key button applies to the first five guilds in
// list order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "package_atlases_check/ShippedAtlas.h"
#include "peers/gameserver/GuildSessionHome.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/WorldSession.h"
#include "protocol/proto/guild.pb.h"

namespace {

using e2e::Node;
using peers::GuildSessionHome;

// The guild's donation information, asked after every guild information answer.
constexpr int32_t kDonationInfo = 8143;

class GuildPanelRoad : public e2e::ClientRunFixture<> {
protected:
    void Start(bool inGuild, int level = 50) {
        peers::LoginSession::RoleExtras role;
        if (inGuild) {
            role.guildId = 7;
            role.guildName = "龙门";
        }
        // The home and welfare tabs open at levels 40 and 45 (the system-open rows).
        role.level = level;
        peers::LoginSession::Install(game, [] { return int64_t(1767225600000LL); }, role);
        peers::WorldSession::Install(game);
        GuildSessionHome::Options o;
        o.inGuild = inGuild;
        GuildSessionHome::Install(game, o);
    }
    std::vector<std::string> Payloads(int32_t id) const {
        std::vector<std::string> out;
        for (const auto& f : game.Received())
            if (f.id == id) out.emplace_back(f.payload.begin(), f.payload.end());
        return out;
    }
};

// The dump's lines from the named object on.
std::string From(const std::string& screen, const std::string& what) {
    const size_t at = screen.find(what);
    return at == std::string::npos ? std::string() : screen.substr(at);
}

TEST_F(GuildPanelRoad, TheHomeTabShowsTheGuildItsOnlineMembersFirstAndTheEchoedNotice) {
    Start(true);
    std::string out, err;
    ASSERT_EQ(RunClient("guild_home.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 2u) << out;
    const std::string home = From(screens[0], "Clan_Home/");
    ASSERT_FALSE(home.empty()) << screens[0];
    const std::string header = Node(home, "Header");
    EXPECT_NE(Node(header, "clan_name").find("\"龙门\""), std::string::npos) << header;
    EXPECT_NE(Node(header, "clan_num").find("\"9/30\""), std::string::npos) << header;
    EXPECT_NE(Node(header, "clan_level").find("\"3\""), std::string::npos) << header;
    // The guild's logo and the member rows are pictures of the atlases their sprites name.
    shipped_atlas::Atlases atlases{std::filesystem::path(CORV_PACKAGE_DIR) / "assetbundles_android"};
    EXPECT_NE(Node(header, "medal").find("\"帮徽"), std::string::npos) << header;
    EXPECT_EQ(shipped_atlas::Undrawn(header, atlases), std::vector<std::string>{}) << header;
    EXPECT_EQ(shipped_atlas::Undrawn(Node(home, "list_parent"), atlases), std::vector<std::string>{}) << home;
    // The first page: the online members (the chief and the even members) above the offline ones.
    const std::string rows = Node(home, "list_parent");
    const size_t chief = rows.find("掌门"), online = rows.find("成员2"), offline = rows.find("成员1\"");
    ASSERT_NE(chief, std::string::npos) << rows;
    ASSERT_NE(online, std::string::npos) << rows;
    ASSERT_NE(offline, std::string::npos) << rows;
    EXPECT_LT(chief, offline);
    EXPECT_LT(online, offline);
    // The notice goes out once, holding exactly the typed text.
    const std::vector<std::string> notices = Payloads(GuildSessionHome::kUpdateNotice);
    ASSERT_EQ(notices.size(), 1u) << err;
    Com::Message::C_GUILD_UPDATE_NOTICE sent;
    ASSERT_TRUE(sent.ParseFromString(notices[0]));
    EXPECT_EQ(sent.notice(), "今晚集合");
    // Reopened: the guild information brings the notice back into the input.
    const std::string again = From(screens[1], "Clan_Home/");
    EXPECT_NE(Node(again, "notice").find("今晚集合"), std::string::npos) << again;
}

TEST_F(GuildPanelRoad, ARoleWithoutAGuildSeesTheListAndOneKeyAppliesToTheFirstFive) {
    Start(false);
    std::string out, err;
    ASSERT_EQ(RunClient("guild_list.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 2u) << out;
    const std::string page = From(screens[0], "Clan_Create/");
    ASSERT_FALSE(page.empty()) << screens[0];
    EXPECT_EQ(screens[0].find("Clan_Home/"), std::string::npos) << screens[0];
    for (int i = 1; i <= GuildSessionHome::kGuildCount; ++i)
        EXPECT_NE(page.find("\"帮会" + std::to_string(i) + "\""), std::string::npos) << i;
    // Each listed guild's logo is a picture of the atlas its sprite names.
    shipped_atlas::Atlases atlases{std::filesystem::path(CORV_PACKAGE_DIR) / "assetbundles_android"};
    const std::string list = Node(page, "gridParent");
    EXPECT_NE(list.find("\"帮徽"), std::string::npos) << list;
    EXPECT_EQ(shipped_atlas::Undrawn(list, atlases), std::vector<std::string>{}) << list;
    std::vector<int32_t> joined;
    for (const std::string& p : Payloads(GuildSessionHome::kJoin)) {
        Com::Message::C_GUILD_JOIN j;
        ASSERT_TRUE(j.ParseFromString(p));
        joined.push_back(j.guildid());
    }
    const int32_t first = GuildSessionHome::kFirstListedGuild;
    EXPECT_EQ(joined, (std::vector<int32_t>{first, first + 1, first + 2, first + 3, first + 4}));
}

// The territory view has no way in of its own: the home page's territory button (captioned 领地)
// brings it up over the panel with its five entries, and its close button takes it away again.
TEST_F(GuildPanelRoad, TheTerritoryButtonOpensTheTerritoryViewAndItsCloseButtonHidesIt) {
    Start(true);
    std::string out, err;
    ASSERT_EQ(RunClient("guild_land.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 2u) << out;
    const std::string land = From(screens[0], "LandView");
    ASSERT_FALSE(land.empty()) << screens[0];
    EXPECT_NE(Node(land, "Title").find("\"帮会领地\""), std::string::npos) << land;
    for (const char* entry : {"爱心", "宝库", "远征", "福利", "技能"})
        EXPECT_NE(Node(land, "Toggles").find(std::string("\"") + entry + "\""), std::string::npos) << entry;
    EXPECT_EQ(screens[1].find("LandView"), std::string::npos) << screens[1];
    EXPECT_NE(screens[1].find("Clan_Home/"), std::string::npos) << screens[1];
    // The button says where it leads.
    EXPECT_NE(Node(From(screens[1], "Clan_Home/"), "TerritoryBtn").find("label \"领地\""), std::string::npos) << screens[1];
}

// At level 13 the home tab is closed: the panel opens on the activities tab, and the opening asks
// for the guild's information once (the donation information follows its answer once), besides
// the map entry's own pair; the home page's member list is not asked for.
TEST_F(GuildPanelRoad, AMemberBelowTheHomeTabsLevelAsksForTheGuildOnceOnOpening) {
    Start(true, 13);
    std::string out, err;
    ASSERT_EQ(RunClient("guild_level13.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 1u) << out;
    EXPECT_NE(screens[0].find("Tog_Active/"), std::string::npos) << screens[0];
    EXPECT_EQ(screens[0].find("Clan_Home/"), std::string::npos) << screens[0];
    EXPECT_EQ(Payloads(GuildSessionHome::kGetInfo).size(), 2u) << err;
    EXPECT_EQ(Payloads(kDonationInfo).size(), 2u) << err;
    EXPECT_TRUE(Payloads(GuildSessionHome::kGetMembers).empty()) << err;
}

}  // namespace
