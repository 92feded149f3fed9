// The built game_client with a level-50 role against the world, relation and role stand-ins, by
// finger: the player menu of a friend opens the friend's data page, which tells what the
// friend list told of the friend (its level, its combat power), its transfer, and how its
// attributes compare with the player's, each with its arrow.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/RoleSession.h"
#include "peers/gameserver/SocialSession.h"
#include "peers/gameserver/WorldSession.h"

// Its own namespace: the unity build joins this file with the other roads of the folder.
namespace look_info {

using e2e::Node;
using peers::SocialSession;

constexpr int64_t kLookNowMs = 1767225600000LL;

class LookInfoRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::RoleExtras role;
        role.level = 50;
        role.serverTimeMs = kLookNowMs;
        peers::LoginSession::Install(game, [] { return kLookNowMs; }, role);
        peers::WorldSession::Install(game);
        SocialSession::Install(game, [] { return kLookNowMs; });
        peers::RoleSession::Install(game, [] { return kLookNowMs; });
    }
};

std::string Label(const std::string& node) {
    static const std::regex label("- label \"([^\"]*)\"");
    std::smatch m;
    return std::regex_search(node, m, label) ? m[1].str() : std::string();
}

TEST_F(LookInfoRoad, AFriendsDataPageTellsWhatTheFriendListTold) {
    std::string out, err;
    ASSERT_EQ(RunClient("look_info.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 2u) << out;
    // The player menu of the first friend, as the friend list tells of it.
    const std::string menu = Node(screens[0], "OperatePad");
    ASSERT_FALSE(menu.empty()) << screens[0];
    EXPECT_EQ(Label(Node(menu, "Name")), SocialSession::kFriendName) << menu;
    EXPECT_EQ(Label(Node(menu, "Level")), "LV.11") << menu;
    EXPECT_NE(menu.find("\"战力：11000\""), std::string::npos) << menu;

    // Its 查看资料: the friend's page tells the same level and combat power, and its transfer.
    const std::string page = Node(screens[1], "Pad_LookInfo");
    ASSERT_FALSE(page.empty()) << screens[1];
    const std::string identity = Node(page, "Identity");
    EXPECT_EQ(Label(Node(identity, "RoleName")), SocialSession::kFriendName) << identity;
    EXPECT_EQ(Label(Node(identity, "Level")), "11") << identity;
    EXPECT_EQ(Label(Node(identity, "Carrer")), "未转职") << identity;
    EXPECT_NE(Node(page, "Combpt").find("reads \"11000\""), std::string::npos) << Node(page, "Combpt");
    // The friend is ahead in life, attack and defence: each of those rows shows the red
    // difference with the falling arrow, drawn from the common atlas.
    const std::string rows = Node(page, "SecondAtts");
    for (const char* row : {"Row0", "Row1", "Row2"})
        EXPECT_TRUE(e2e::DrawsFrom(Node(Node(rows, row), "Arrow"), "下箭头", "Common_Atlas")) << row << "\n" << rows;
}

}  // namespace look_info
