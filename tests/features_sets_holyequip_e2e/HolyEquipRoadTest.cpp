// The built game_client on map 1 against the sets session (piece 1 at level 1, upgrade material
// in the holy-equipment bag): map entry asks for every piece's state with an empty request; the
// panel opens on its tree and selects the first piece of the first page three frames later; the
// upgrade pop-up's button sends C_SHENGQI_STRONG for piece 1 and the answer shows level 2.
#include <gtest/gtest.h>

#include <sstream>

#include <memory>
#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/BagSession.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/SetsSession.h"
#include "peers/gameserver/WorldSession.h"

namespace {

using e2e::Node;
using peers::SetsSession;

constexpr int64_t kServerMs = 1767225600000LL;

class HolyEquipRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::RoleExtras role;
        role.withServerTime = true;
        peers::LoginSession::Install(game, [] { return kServerMs; }, role);
        peers::WorldSession::Install(game);
        peers::BagSession::Install(game, [] { return kServerMs; }, SetsSession::BagLayout(), {});
        sets = SetsSession::Install(game);
    }
    std::vector<SetsSession::Request> Requests(int32_t id) const {
        std::lock_guard<std::mutex> g(sets->lock);
        std::vector<SetsSession::Request> out;
        for (const SetsSession::Request& r : sets->requests)
            if (r.id == id) out.push_back(r);
        return out;
    }
    std::shared_ptr<SetsSession::Record> sets;
};

std::string PagePart(const std::string& screen) {
    const size_t at = screen.find("Pad_HolyEquip/");
    if (at == std::string::npos) return {};
    return Node(Node(screen.substr(at), "Pages"), "HolyEquip");
}

// The first detail line under a node's own line, without its indent.
// The toggle line among a node's own lines (those right under its name, before its children).
std::string OwnLine(const std::string& node) {
    std::istringstream lines(node);
    std::string line;
    std::getline(lines, line);
    while (std::getline(lines, line)) {
        const size_t text = line.find_first_not_of(' ');
        if (text == std::string::npos || line[text] != '-') break;  // the first child
        if (line.compare(text, 8, "- toggle") == 0) return line.substr(text);
    }
    return {};
}

TEST_F(HolyEquipRoad, FirstPieceSelectedThenUpgradedByItsPopup) {
    std::string out, err;
    ASSERT_EQ(RunClient("holyequip_upgrade.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 4u) << err << "\n" << out;

    // Map entry asked for every piece once, with an empty request.
    const auto infos = Requests(SetsSession::kShengqiGetInfo);
    ASSERT_EQ(infos.size(), 1u) << err;
    EXPECT_TRUE(infos[0].payload.empty());

    // Before the third frame nothing is selected; after it, piece 1 of page 1.
    const std::string early = PagePart(screens[0]);
    ASSERT_FALSE(early.empty()) << screens[0];
    EXPECT_EQ(Node(early, "Name").find("label \"圣光之剑\""), std::string::npos) << early;
    const std::string page = PagePart(screens[1]);
    EXPECT_NE(Node(page, "Name").find("label \"圣光之剑\""), std::string::npos) << page;
    const std::string tree = Node(Node(page, "TogSv"), "TogTable");
    // Page 0 unfolded with its first piece on; page 1 folded.
    EXPECT_EQ(OwnLine(Node(tree, "0")), "- toggle on") << tree;
    EXPECT_EQ(OwnLine(Node(Node(Node(tree, "0"), "child"), "0")), "- toggle on") << tree;
    EXPECT_EQ(OwnLine(Node(tree, "1")), "- toggle off") << tree;
    EXPECT_FALSE(Node(page, "BtnParent").empty()) << page;
    // The tree's piece shows its icon, the attribute rows theirs.
    EXPECT_TRUE(e2e::DrawsFrom(tree, "icon_shengqi_1", "Common_Atlas")) << tree;
    EXPECT_TRUE(e2e::DrawsFrom(Node(page, "BaseProGrid"), "pro_1", "Pad_HolyEquip_Atlas")) << page;

    // The upgrade pop-up: level 1 now, the cost of level 2 (2 of the 5 held).
    const std::string popup = Node(PagePart(screens[2]), "Upgrade");
    EXPECT_NE(popup.find("label \"Lv.1  圣光之剑\""), std::string::npos) << popup;
    EXPECT_NE(popup.find("[198F4E]5/2"), std::string::npos) << popup;
    EXPECT_TRUE(e2e::DrawsFrom(Node(popup, "ProGrid"), "pro_1", "Pad_HolyEquip_Atlas")) << popup;

    // Piece 1: field 1 = 1.
    const auto asks = Requests(SetsSession::kShengqiStrong);
    ASSERT_EQ(asks.size(), 1u) << err;
    EXPECT_EQ(asks[0].payload, (std::vector<uint8_t>{0x08, 0x01}));
    const std::string after = Node(PagePart(screens[3]), "Upgrade");
    EXPECT_NE(after.find("label \"Lv.2  圣光之剑\""), std::string::npos) << after;
}

}  // namespace
