// The built game_client with a role married to 路人甲 against the login, world, bag, team and
// marriage stand-ins: the marriage panel opens on the couple's information, its lock tab activates
// the lock and shows the first star, its box tab buys the mate a box and shows her time left; on
// its partner tab a finger selects partners in the open tab's list and opens another tab.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "package_atlases_check/ShippedAtlas.h"
#include "peers/gameserver/BagSession.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/MarrySession.h"
#include "peers/gameserver/MarrySessionBox.h"
#include "peers/gameserver/MarrySessionLock.h"
#include "peers/gameserver/WorldSession.h"

namespace {

using e2e::WireFrames;

using peers::MarrySession;

constexpr int64_t kNowMs = 1767225600000LL;

class MarryPanelRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::RoleExtras role;
        role.withServerTime = true;
        peers::LoginSession::Install(game, [] { return kNowMs; }, role);
        peers::WorldSession::Install(game);
        // The lock's activation cost (item 1001) is in the bag.
        peers::BagSession::Install(game, [] { return kNowMs; }, std::vector<peers::BagSession::Push>{});
        MarrySession::Options marry;
        marry.sweetOnFirstMove = false;
        record = MarrySession::Install(game, [] { return kNowMs; }, marry);
        peers::MarrySessionBox::Install(game, [] { return kNowMs; });
        peers::MarrySessionLock::Install(game, [] { return kNowMs; });
    }
    std::shared_ptr<MarrySession::Record> record;
};

bool Has(const std::string& s, const std::string& text) { return s.find(text) != std::string::npos; }

// The label line right under the node named name ("" when the node is not shown).
std::string LabelOf(const std::string& screen, const std::string& name) {
    const size_t at = screen.find(" " + name + "/\n");
    if (at == std::string::npos) return {};
    const size_t line = screen.find("- label ", at);
    if (line == std::string::npos) return {};
    return screen.substr(line + 8, screen.find('\n', line) - line - 8);
}

TEST_F(MarryPanelRoad, InformationLockAndBoxTabs) {
    std::string out, err;
    ASSERT_EQ(RunClient("marry_panel.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 8u) << out;

    // The information tab with both partners and their models.
    const std::string& info = screens[0];
    EXPECT_TRUE(Has(info, "InfoTog/\n            - sprite \"tab\" atlas=Pad_Marry_Atlas\n            - toggle on")) << info;
    EXPECT_TRUE(Has(info, "伴侣信息")) << info;
    EXPECT_TRUE(Has(info, "结婚大背景01")) << info;
    EXPECT_TRUE(Has(info, "InfoPage/")) << info;
    EXPECT_TRUE(Has(info, "英雄")) << info;
    EXPECT_TRUE(Has(info, "路人甲")) << info;
    EXPECT_TRUE(Has(info, "FemaleModel/\n          role_1_1(Clone)/")) << info;
    EXPECT_TRUE(Has(info, "MaleModel/\n          role_1_0(Clone)/")) << info;
    EXPECT_FALSE(Has(info, "LockPage/")) << info;

    // The lock tab, unactivated: its activate button goes out as the bare activation.
    const std::string& lock = screens[1];
    EXPECT_TRUE(Has(lock, "LockPage/")) << lock;
    EXPECT_TRUE(Has(lock, "结婚大背景02")) << lock;
    EXPECT_FALSE(Has(lock, "InfoPage/")) << lock;
    EXPECT_TRUE(Has(lock, "ActiveBtn/")) << lock;
    EXPECT_FALSE(Has(lock, "StarGrid/")) << lock;
    const std::vector<std::vector<uint8_t>> ups = WireFrames(game.RawReceived(), MarrySession::kUp);
    ASSERT_EQ(ups.size(), 1u);
    EXPECT_EQ(ups[0], (std::vector<uint8_t>{0x00, 0x00, 0x00, 0x06, 0x00, 0x00, 0x22, 0xCF, 0x08, 0x01}));
    // Stage 1 level 1: the stars (the first of ten lit) and the upgrade button instead of the activation.
    const std::string& lit = screens[2];
    EXPECT_TRUE(Has(lit, "StarGrid/\n            0/\n              - sprite \"xingxing\"")) << lit;
    EXPECT_TRUE(Has(lit, "UpLevelBtn/")) << lit;
    EXPECT_FALSE(Has(lit, "ActiveBtn/")) << lit;
    EXPECT_FALSE(Has(lit, "AutoUpLevelBtn/")) << lit;
    EXPECT_TRUE(Has(LabelOf(lit, "StageLab"), "一阶")) << lit;

    // The box tab: buying the mate a box sends the bare request; her time left shows after the reply.
    EXPECT_TRUE(Has(screens[3], "BoxPage/")) << screens[3];
    const std::string before = LabelOf(screens[3], "OtherTimerLeft");
    EXPECT_TRUE(Has(before, "剩余时间：0天")) << screens[3];
    const std::vector<std::vector<uint8_t>> buys = WireFrames(game.RawReceived(), MarrySession::kBuyBox);
    ASSERT_EQ(buys.size(), 1u);
    EXPECT_EQ(buys[0], (std::vector<uint8_t>{0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x22, 0xF1}));
    const std::string after = LabelOf(screens[4], "OtherTimerLeft");
    EXPECT_TRUE(Has(after, "剩余时间：")) << screens[4];
    EXPECT_FALSE(Has(after, "剩余时间：0天")) << screens[4];

    // Closed; the main screen's entry opens it again, the box tab's switch turns it over.
    EXPECT_FALSE(Has(screens[5], "Pad_Marry/")) << screens[5];
    EXPECT_TRUE(Has(screens[6], "BoxTpg/\n            - sprite \"tab\" atlas=Pad_Marry_Atlas\n            - toggle on")) << screens[6];
    EXPECT_TRUE(Has(screens[6], "BoxPage/")) << screens[6];
    EXPECT_TRUE(Has(screens[6], "结婚大背景02")) << screens[6];
    EXPECT_TRUE(Has(screens[7], "MapTpg/\n            - sprite \"tab\" atlas=Pad_Marry_Atlas\n            - toggle on")) << screens[7];
    EXPECT_TRUE(Has(screens[7], "CopyMapPage/")) << screens[7];
    EXPECT_FALSE(Has(screens[7], "BoxPage/")) << screens[7];
    EXPECT_TRUE(Has(screens[7], "结婚大背景01")) << screens[7];
}

// The information tab's ways into the matchmaker panel's pages: its shop button opens the marriage
// shop with one row per shop row, its booking button (shown to a married role) the wedding booking
// page with one row per time slot.
TEST_F(MarryPanelRoad, TheInformationTabOpensTheMarriageShopAndTheWeddingBooking) {
    std::string out, err;
    ASSERT_EQ(RunClient("marry_shop_booking.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 2u) << out;
    const std::string shop = e2e::Node(screens[0], "ShopPage");
    ASSERT_FALSE(shop.empty()) << screens[0];
    EXPECT_TRUE(Has(shop, "婚庆商店")) << shop;
    EXPECT_TRUE(Has(shop, "新钻石（小）")) << shop;  // the first row's price in diamonds
    EXPECT_TRUE(Has(shop, "新金币")) << shop;        // the gold row
    const std::string booking = e2e::Node(screens[1], "SelectMarryTmPage");
    ASSERT_FALSE(booking.empty()) << screens[1];
    EXPECT_TRUE(Has(booking, "选择婚期")) << booking;
    EXPECT_TRUE(Has(booking, "预约婚期")) << booking;
    // The couple's betrothal gift fixes the kind, and every time slot's row is drawn.
    EXPECT_TRUE(Has(booking, "可预约")) << booking;
}

// The partner tab's column: the tab (by its index) and the entry names its open list shows.
std::string PartnerTab(const std::string& screen, const std::string& index) {
    const std::string tabs = e2e::Node(screen, "Tabs", screen.find("PartnerPageWidgets/"));
    // A tab is a child of the column, one step in: not an entry of the same name further in.
    const std::string line = "\n" + std::string(tabs.find_first_not_of(' ') + 2, ' ') + index + "/\n";
    const size_t at = tabs.find(line);
    return at == std::string::npos ? std::string() : e2e::Node(tabs, index, at);
}

TEST_F(MarryPanelRoad, PartnerTabsTakeTheFingerOnTheirEntries) {
    std::string out, err;
    ASSERT_EQ(RunClient("marry_partner_tabs.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 4u) << out;
    // The first tab (sub type 1) is open with its two partners; 朱雀, the first below its top, is
    // selected; the other tabs are closed.
    const std::string first = PartnerTab(screens[0], "0");
    EXPECT_TRUE(Has(first, "女伙伴") && Has(first, "ChildPanel/") && Has(first, "\"伙伴\"") && Has(first, "朱雀"))
        << first;
    const std::string closed = PartnerTab(screens[0], "1");
    EXPECT_TRUE(Has(closed, "男伙伴") && !Has(closed, "ChildPanel/")) << closed;
    EXPECT_EQ(LabelOf(screens[0], "TitleLabel"), "\"朱雀\"") << screens[0];
    // Each entry of the open list shows its partner's icon on its background, as the package's
    // atlases hold them.
    shipped_atlas::Atlases atlases{std::filesystem::path(CORV_PACKAGE_DIR) / "assetbundles_android"};
    EXPECT_TRUE(Has(first, "- sprite \"icon_partner_21\"") && Has(first, "- sprite \"chair_entry_bg\"")) << first;
    EXPECT_TRUE(shipped_atlas::Undrawn(first, atlases).empty())
        << testing::PrintToString(shipped_atlas::Undrawn(first, atlases)) << "\n" << first;
    // The finger on the open list's first entry selects it.
    EXPECT_EQ(LabelOf(screens[1], "TitleLabel"), "\"伙伴\"") << screens[1];
    // The second tab's header opens it and closes the first.
    const std::string second = PartnerTab(screens[2], "1");
    EXPECT_TRUE(Has(second, "男伙伴") && Has(second, "ChildPanel/") && Has(second, "青鸾") && Has(second, "白泽"))
        << second;
    EXPECT_TRUE(Has(second, "- sprite \"icon_partner_1\"") && Has(second, "- sprite \"icon_partner_11\"")) << second;
    EXPECT_TRUE(shipped_atlas::Undrawn(second, atlases).empty())
        << testing::PrintToString(shipped_atlas::Undrawn(second, atlases)) << "\n" << second;
    const std::string folded = PartnerTab(screens[2], "0");
    EXPECT_TRUE(Has(folded, "女伙伴") && !Has(folded, "ChildPanel/")) << folded;
    // And its second entry takes the finger.
    EXPECT_EQ(LabelOf(screens[3], "TitleLabel"), "\"白泽\"") << screens[3];
}

}  // namespace
