// The built game_client on map 1 against the tail session (a level-1 tail): the tail panel
// opened by its opener shows the level-1 name and the fight value; the level-up button sends
// the level-up request with an empty payload, and the answer (the player's own id, level 2)
// redraws the panel while the player keeps showing the tail, now the level-2 one.
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "package_atlases_check/ShippedAtlas.h"
#include "peers/gameserver/BagSession.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/TailSession.h"
#include "peers/gameserver/WorldSession.h"

namespace {

using e2e::Node;
using peers::TailSession;

constexpr int64_t kServerMs = 1767225600000LL;

class TailPanelRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::RoleExtras role;
        role.withServerTime = true;
        peers::LoginSession::Install(game, [] { return kServerMs; }, role);
        peers::WorldSession::Install(game);
        peers::BagSession::Install(game, [] { return kServerMs; });
        tail = TailSession::Install(game);
    }
    std::vector<std::vector<uint8_t>> Requests(int32_t id) const {
        std::lock_guard<std::mutex> g(tail->lock);
        std::vector<std::vector<uint8_t>> out;
        for (const TailSession::Request& r : tail->requests)
            if (r.id == id) out.push_back(r.payload);
        return out;
    }
    std::shared_ptr<TailSession::Record> tail;
};

// The main player's line of the world section.
std::string PlayerLine(const std::string& screen) {
    const size_t at = screen.find("- player ");
    return at == std::string::npos ? std::string() : screen.substr(at, screen.find('\n', at) - at);
}

TEST_F(TailPanelRoad, LevelUpAsksTheServerAndTheAnswerRedrawsPanelAndPlayer) {
    std::string out, err;
    ASSERT_EQ(RunClient("tail_panel.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 2u) << err << "\n" << out;

    const std::string panel = Node(screens[0], "Pad_Tail");
    ASSERT_FALSE(panel.empty()) << screens[0];
    EXPECT_NE(Node(panel, "Name").find("1阶尾巴"), std::string::npos) << panel;
    // The level's attribute rows show their big icons from the atlas the package ships.
    shipped_atlas::Atlases atlases{std::filesystem::path(CORV_PACKAGE_DIR) / "assetbundles_android"};
    const std::string page = Node(panel, "UpLvlPage");
    EXPECT_NE(page.find("sprite \"pro_"), std::string::npos) << page;
    std::vector<std::string> blank;
    for (const std::string& u : shipped_atlas::Undrawn(page, atlases))
        if (u.rfind("pro_", 0) == 0) blank.push_back(u);
    EXPECT_EQ(blank, std::vector<std::string>{}) << page;
    EXPECT_NE(Node(panel, "FightValue").find("(sq"), std::string::npos) << panel;
    // The panel's font draws the symbols as digits.
    const std::string fight = e2e::LabelReads(Node(panel, "FightValue"));
    EXPECT_TRUE(!fight.empty() && fight.find_first_not_of("0123456789") == std::string::npos) << panel;
    EXPECT_NE(PlayerLine(screens[0]).find("tail shown"), std::string::npos) << screens[0];

    const auto ups = Requests(TailSession::kUpgrade);
    ASSERT_EQ(ups.size(), 1u) << err;
    EXPECT_TRUE(ups[0].empty());

    const std::string after = Node(screens[1], "Pad_Tail");
    EXPECT_NE(Node(after, "Name").find("2阶尾巴"), std::string::npos) << after;
    EXPECT_NE(PlayerLine(screens[1]).find("tail shown"), std::string::npos) << screens[1];
}

}  // namespace
