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
#include "protocol/proto/role.pb.h"

namespace {

constexpr int64_t kServerMs = 1767225600000LL;

class RolePanelAttTab : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::RoleExtras role;
        role.withServerTime = true;
        role.attributePoints = peers::RoleSession::kAttributePoints;
        peers::LoginSession::Install(game, [] { return kServerMs; }, role);
        peers::WorldSession::Install(game);
        peers::RoleSession::Install(game, [] { return kServerMs; });
    }
};

constexpr int32_t kDoAttributePoint = 3055;

// The dump's part from the bag panel on.
std::string BagPart(const std::string& screen) {
    const size_t at = screen.find("Pad_Bag/");
    return at == std::string::npos ? std::string() : screen.substr(at);
}

// The label under the named object of the bag's part, after the named objects before it.
std::string LabelOf(const std::string& bag, const std::string& object, std::vector<std::string> within = {}) {
    size_t at = 0;
    for (const std::string& outer : within)
        if (at != std::string::npos) at = bag.find(" " + outer + "/\n", at);
    if (at != std::string::npos) at = bag.find(" " + object + "/\n", at);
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
    // The card's HP row says what the main screen's bar says; its MP row has its pool; the title
    // widgets nothing binds are not shown.
    const std::string mainHp = LabelOf(screens.back(), "Lable_HpShow");
    ASSERT_NE(mainHp, "<none>") << screens.back();
    EXPECT_EQ(LabelOf(card, "HpValue"), mainHp) << card;
    EXPECT_NE(LabelOf(card, "ApValue").find('/'), std::string::npos) << card;
    EXPECT_EQ(card.find("TitlePopList/"), std::string::npos) << card;
    EXPECT_EQ(card.find("SaveTitleBtn/"), std::string::npos) << card;
}

}  // namespace

namespace {

TEST_F(RolePanelAttTab, SavedPointsGoToTheServerWhoseAnswerResetsThePage) {
    std::string out, err;
    ASSERT_EQ(RunClient("add_point.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 2u) << out;
    const std::string editing = BagPart(screens.front());
    EXPECT_EQ(LabelOf(editing, "LeftPoint"), "剩余点数:7") << editing;
    EXPECT_EQ(LabelOf(editing, "Value", {"Atts", "62"}), "0+2") << "strength's pending two\n" << editing;

    // One request: assign strength 2 and constitution 1.
    std::vector<Com::Message::C_DO_ATTRIBUTE_POINT> asks;
    for (const auto& f : game.Received()) {
        if (f.id != kDoAttributePoint) continue;
        Com::Message::C_DO_ATTRIBUTE_POINT m;
        ASSERT_TRUE(m.ParseFromArray(f.payload.data(), int(f.payload.size())));
        asks.push_back(m);
    }
    ASSERT_EQ(asks.size(), 1u) << err;
    EXPECT_EQ(asks[0].funtp(), 2);
    ASSERT_EQ(asks[0].msglist_size(), 2);
    EXPECT_EQ(asks[0].msglist(0).key(), 62);
    EXPECT_EQ(asks[0].msglist(0).value(), 2);
    EXPECT_EQ(asks[0].msglist(1).key(), 61);
    EXPECT_EQ(asks[0].msglist(1).value(), 1);

    // The server's answer holds the three points: seven left, nothing pending.
    const std::string answered = BagPart(screens.back());
    EXPECT_EQ(LabelOf(answered, "LeftPoint"), "剩余点数:7") << answered;
    EXPECT_EQ(LabelOf(answered, "Value", {"Atts", "62"}), "0") << answered;
    EXPECT_EQ(answered.find("SaveButton/"), std::string::npos) << "back to reset and recommend\n" << answered;
    EXPECT_NE(answered.find("RestPointBtn/"), std::string::npos) << answered;
}

}  // namespace
