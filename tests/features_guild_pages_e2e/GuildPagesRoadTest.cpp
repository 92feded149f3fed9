// The built game_client against the guild stand-ins. The chief of guild 7 opens the application
// list: three applicants, the first "云中客" (player 1234); refusing it sends C_GUILD_DEAL_APP
// with bytes 08 D2 09 10 02 and the server's answer leaves two rows. On the skill tab the attack
// skill, tapped, shows its learned level 1; its upgrade, paid from the bag, sends the skill's
// type and the server's answer shows level 2 on the same selected skill.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fmt/format.h>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/BagSession.h"
#include "peers/gameserver/GuildSessionHome.h"
#include "peers/gameserver/GuildSessionPages.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/WorldSession.h"
#include "protocol/proto/guild.pb.h"

namespace {

using e2e::Node;
using peers::GuildSessionPages;

class GuildPagesRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        e2e::ClientRunFixture<>::SetUp();
        const auto clock = [] { return int64_t(1767225600000LL); };
        peers::LoginSession::RoleExtras role;
        role.guildId = 7;
        role.guildName = "龙门";
        role.level = 50;  // the home tab opens at 40 (the system-open row of the guild panel)
        peers::LoginSession::Install(game, clock, role);
        peers::WorldSession::Install(game);
        peers::BagSession::Install(game, clock);
        peers::GuildSessionHome::Install(game, peers::GuildSessionHome::Options{});
        GuildSessionPages::Install(game, clock);
    }
    std::vector<std::string> Payloads(int32_t id) const {
        std::vector<std::string> out;
        for (const auto& f : game.Received())
            if (f.id == id) out.emplace_back(f.payload.begin(), f.payload.end());
        return out;
    }
};

std::string From(const std::string& screen, const std::string& what) {
    const size_t at = screen.find(what);
    return at == std::string::npos ? std::string() : screen.substr(at);
}

TEST_F(GuildPagesRoad, TheChiefRefusesAnApplicationAndRaisesASkill) {
    std::string out, err;
    ASSERT_EQ(RunClient("guild_pages.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 4u) << out;

    const std::string before = Node(From(screens[0], "Clan_ApplyList/"), "listParent");
    EXPECT_NE(before.find("云中客"), std::string::npos) << screens[0];
    EXPECT_NE(before.find("白羽"), std::string::npos) << before;
    std::vector<std::string> hex;
    for (const std::string& p : Payloads(GuildSessionPages::kDealApp)) {
        std::string h;
        for (unsigned char b : p) h += fmt::format("{}{:02X}", h.empty() ? "" : " ", b);
        hex.push_back(h);
    }
    EXPECT_EQ(hex, (std::vector<std::string>{"08 D2 09 10 02"}));
    const std::string after = Node(From(screens[1], "Clan_ApplyList/"), "listParent");
    EXPECT_EQ(after.find("云中客"), std::string::npos) << after;
    EXPECT_NE(after.find("青衫"), std::string::npos) << after;

    const std::string skills = From(screens[2], "Clan_Skill/");
    ASSERT_FALSE(skills.empty()) << screens[2];
    EXPECT_NE(Node(skills, "skillname_name").find("攻击"), std::string::npos) << skills;
    EXPECT_NE(Node(skills, "skilllevel_num").find("[D06016FF]1[-]"), std::string::npos) << skills;
    const std::vector<std::string> ups = Payloads(GuildSessionPages::kSkillUplevel);
    ASSERT_EQ(ups.size(), 1u) << err;
    Com::Message::C_GUILD_SKILL_UPLEVEL up;
    ASSERT_TRUE(up.ParseFromString(ups[0]));
    EXPECT_EQ(up.type(), 101);
    const std::string raised = From(screens[3], "Clan_Skill/");
    EXPECT_NE(Node(raised, "skilllevel_num").find("[D06016FF]2[-]"), std::string::npos) << raised;
    EXPECT_NE(Node(raised, "skillname_name").find("攻击"), std::string::npos) << raised;
}

}  // namespace
