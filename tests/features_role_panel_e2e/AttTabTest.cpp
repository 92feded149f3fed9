// The built game_client on map 1 on its virtual clock, against the login service and the game
// server's role session: the bag opened on its title page, a tap on the attribute tab shows
// the role card (name, level, id, career, no guild, no spouse) and the attribute list headed
// by the red name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/RoleSession.h"
#include "peers/gameserver/WorldSession.h"

namespace {

constexpr int64_t kServerMs = 1767225600000LL;

class RolePanelAttTab : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::RoleExtras role;
        role.withServerTime = true;
        peers::LoginSession::Install(game, [] { return kServerMs; }, role);
        peers::WorldSession::Install(game);
        peers::RoleSession::Install(game, [] { return kServerMs; });
    }
};

// The dump's part from the bag panel on.
std::string BagPart(const std::string& screen) {
    const size_t at = screen.find("Pad_Bag/");
    return at == std::string::npos ? std::string() : screen.substr(at);
}

// The label under the named object of the bag's part.
std::string LabelOf(const std::string& bag, const std::string& object) {
    const size_t at = bag.find(object + "/\n");
    if (at == std::string::npos) return "<none>";
    const size_t q = bag.find("- label \"", at);
    if (q == std::string::npos) return "<none>";
    const size_t from = q + 9;
    return bag.substr(from, bag.find('"', from) - from);
}

TEST_F(RolePanelAttTab, ATapOnTheAttributeTabShowsTheRoleCard) {
    std::string out, err;
    ASSERT_EQ(RunClient("att_tab.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 2u) << out;
    const std::string titles = BagPart(screens.front());
    ASSERT_FALSE(titles.empty()) << "the bag is open\n" << screens.front();
    EXPECT_EQ(titles.find("RoleName/"), std::string::npos) << "no role card on the title page\n" << titles;

    const std::string card = BagPart(screens.back());
    ASSERT_FALSE(card.empty()) << screens.back();
    EXPECT_EQ(LabelOf(card, "RoleName"), "英雄") << card;
    EXPECT_EQ(LabelOf(card, "RoleLevel"), std::to_string(peers::RoleSession::kLevel)) << card;
    EXPECT_EQ(LabelOf(card, "RoleClan"), "暂无公会") << card;
    EXPECT_EQ(LabelOf(card, "RoleLove"), "无") << card;
    EXPECT_EQ(LabelOf(card, "Carrer"), "剑士") << card;
    EXPECT_EQ(LabelOf(card, "254"), "红名值") << "the attribute list begins with the red name\n" << card;
    EXPECT_NE(card.find("label \"属性\""), std::string::npos) << "the tab captions\n" << card;
}

}  // namespace
