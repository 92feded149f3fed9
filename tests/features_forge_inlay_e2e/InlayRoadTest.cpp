// The built game_client on map 1 against the forging session, wearing the sword 1002 in slot 1
// with two open, empty gem holes and a red gem in the bag: the gem tab shows the holes and its
// default view; a tap on the first hole lists the gem; a tap on its row sends C_BLACKSMITH_BESET
// for slot 1, hole 0 and the gem's bag id, and the answer shows the gem in the hole and the gem
// view with the gem's upgrade.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/BagSession.h"
#include "peers/gameserver/ForgeSession.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/WorldSession.h"

namespace {

using e2e::Node;

using peers::BagSession;
using peers::ForgeSession;

constexpr int64_t kServerMs = 1767225600000LL;
constexpr int32_t kGemBagId = 302, kGem = 140101;

class InlayRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::RoleExtras role;
        role.withServerTime = true;
        role.money = 10000;
        peers::LoginSession::Install(game, [] { return kServerMs; }, role);
        peers::WorldSession::Install(game);
        BagSession::Layout bag;
        bag.stacks.push_back({kGemBagId, kGem, 2});
        BagSession::Install(game, [] { return kServerMs; }, bag, BagSession::DemoScript());
        ForgeSession::Options options;
        options.gems.push_back({kGemBagId, kGem});
        forge = ForgeSession::Install(game, options);
    }
    std::vector<ForgeSession::Request> Requests(int32_t id) const {
        std::lock_guard<std::mutex> g(forge->lock);
        std::vector<ForgeSession::Request> out;
        for (const ForgeSession::Request& r : forge->requests)
            if (r.id == id) out.push_back(r);
        return out;
    }
    std::shared_ptr<ForgeSession::Record> forge;
};

// The dump's lines of the forging panel's gem page.
std::string GemPage(const std::string& screen) {
    const size_t panel = screen.find("Pad_BuildEquip/");
    if (panel == std::string::npos) return {};
    const size_t at = screen.find(" xiangqian/\n", screen.find(" Pages/\n", panel));
    return at == std::string::npos ? std::string() : screen.substr(at);
}

TEST_F(InlayRoad, AnEmptyHoleTakesTheBagGemAndTheAnswerShowsIt) {
    std::string out, err;
    ASSERT_EQ(RunClient("forge_inlay.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 3u) << err << "\n" << out;

    // The gem tab: four holes, the default view (no gem in the slot).
    const std::string tab = GemPage(screens[0]);
    ASSERT_FALSE(tab.empty()) << screens[0];
    EXPECT_NE(Node(tab, "DefaulShow"), "") << tab;
    EXPECT_EQ(Node(tab, "InlayShow"), "") << "the gem view is hidden";
    EXPECT_NE(Node(Node(tab, "Holes"), "3"), "") << tab;

    // The first hole lists the red gem.
    const std::string list = GemPage(screens[1]);
    const std::string row = Node(Node(list, "GemItemList"), "GemTempItem(Clone)");
    ASSERT_NE(row, "") << list;
    EXPECT_NE(row.find("icon_gem_301"), std::string::npos) << row;

    // The inlay: slot 1, hole 0, the gem's bag id.
    const auto besets = Requests(ForgeSession::kBeset);
    ASSERT_EQ(besets.size(), 1u) << err;
    EXPECT_EQ(besets[0].payload, (std::vector<uint8_t>{0x08, 0x01, 0x18, uint8_t(0xAE), 0x02}));

    // The answer: the hole shows the gem and the page its gem view with the gem's name.
    const std::string after = GemPage(screens[2]);
    EXPECT_NE(Node(Node(after, "Holes"), "0").find("icon_gem_301"), std::string::npos) << after;
    EXPECT_NE(Node(after, "InlayShow"), "") << after;
    EXPECT_NE(Node(after, "SelectStoneItem").find("icon_gem_301"), std::string::npos) << after;
    EXPECT_NE(Node(after, "SelectStoneName").find("1级红宝石"), std::string::npos) << after;
    // Its upgrade tab: attack 12 now, 24 as the level-2 gem, for 2000 gold.
    const std::string row0 = Node(Node(after, "ArrProGrid"), "0");
    EXPECT_NE(Node(row0, "Num").find("label \"12\""), std::string::npos) << row0;
    EXPECT_NE(Node(row0, "NextNum").find("label \"24\""), std::string::npos) << row0;
    EXPECT_NE(Node(Node(after, "UpLevelNeedItem"), "0").find("[198F4E]2000"), std::string::npos) << after;
}

}  // namespace
