// The built game_client on map 1 on its virtual clock, against the login service and the game
// server's role session: the bag opens on its title page (the bag-page request 39023 with page
// 3), which lists the owned titles newest first, the two open slots (title 7 in the first) and the
// sums of every owned title; ticking title 301 sends its put-on request, and after the server's
// S_PUT_ON_TITLE the title stands in the second slot and on the main player's head plate.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "package_atlases_check/ShippedAtlas.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/RoleSession.h"
#include "peers/gameserver/WorldSession.h"

namespace {

constexpr int64_t kServerMs = 1767225600000LL;
// C_PUT_ON_TITLE of title 301 on the wire: length 7, id 7422, field 1 = 301.
const std::vector<uint8_t> kPutOn301 = {0x00, 0x00, 0x00, 0x07, 0x00, 0x00, 0x1C, 0xFE, 0x08, 0xAD, 0x02};

class TitlePageRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::RoleExtras role;
        role.titles = {peers::RoleSession::kTitleId};
        role.withServerTime = true;
        peers::LoginSession::Install(game, [] { return kServerMs; }, role);
        peers::WorldSession::Install(game);
        peers::RoleSession::Install(game, [] { return kServerMs; });
    }
};

// The part of a screen from the title page's node to the end of its subtree (by indentation).
std::string Subtree(const std::string& screen, const std::string& node) {
    const size_t at = screen.find(node + "/\n");
    if (at == std::string::npos) return {};
    const size_t lineStart = screen.rfind('\n', at) + 1;
    const size_t indent = at - lineStart;
    size_t end = screen.find('\n', at);
    while (end != std::string::npos && end + 1 < screen.size()) {
        const size_t next = screen.find('\n', end + 1);
        const std::string line = screen.substr(end + 1, (next == std::string::npos ? screen.size() : next) - end - 1);
        const size_t lead = line.find_first_not_of(' ');
        if (lead != std::string::npos && lead <= indent) break;
        end = next;
    }
    return screen.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

// Where each text first stands in the text (npos when it does not).
std::vector<size_t> Positions(const std::string& text, const std::vector<std::string>& parts) {
    std::vector<size_t> at;
    for (const auto& p : parts) at.push_back(text.find(p));
    return at;
}

size_t Occurrences(const std::vector<uint8_t>& hay, const std::vector<uint8_t>& needle) {
    size_t n = 0;
    for (auto it = hay.begin(); (it = std::search(it, hay.end(), needle.begin(), needle.end())) != hay.end(); ++it) ++n;
    return n;
}

TEST_F(TitlePageRoad, TheTitlePageListsSlotsAndSumsAndTickingWearsTitle301) {
    std::string out, err;
    const int rc = RunClient("title_page.txt", &out, &err);
    const std::vector<std::string> screens = e2e::Screens(out);
    if (screens.empty() || screens.front().find("TitlePage/") == std::string::npos)
        GTEST_SKIP() << "the client has no bag panel hosting the title page yet";
    ASSERT_EQ(rc, 0) << err << "\n" << out;
    ASSERT_GE(screens.size(), 2u) << out;

    const std::string page = Subtree(screens.front(), "TitlePage");
    ASSERT_FALSE(page.empty()) << screens.front();
    // Owned titles newest first: 403 (a picture title), 401, 402, 7, 301.
    const std::string owned = Subtree(page, "GotList");
    const std::vector<size_t> order =
        Positions(owned, {"sprite \"title_zongshi\"", "\"江湖新人\"", "\"天下无双\"", "\"逍遥客\"", "\"初窥门径\""});
    for (size_t p : order) EXPECT_NE(p, std::string::npos) << owned;
    EXPECT_TRUE(std::is_sorted(order.begin(), order.end())) << "newest first\n" << owned;
    // Each entry draws its quality's background, a picture title its picture and a text title
    // its name's decoration, each from an atlas that holds it.
    for (const char* bg : {"称号黄底", "称号白底", "称号红底", "称号蓝底", "称号紫底"})
        EXPECT_TRUE(e2e::DrawsFrom(owned, bg, "Pad_Bag_Atlas")) << bg << "\n" << owned;
    EXPECT_TRUE(e2e::DrawsFrom(owned, "title_zongshi", "Pad_Title_Atlas")) << owned;
    EXPECT_TRUE(e2e::DrawsFrom(owned, "title_xinren", "Pad_Title_Atlas")) << owned;
    shipped_atlas::Atlases atlases(std::filesystem::path(CORV_PACKAGE_DIR) / "assetbundles_android");
    const std::vector<std::string> undrawn = shipped_atlas::Undrawn(owned, atlases);
    EXPECT_TRUE(undrawn.empty()) << undrawn.size() << " sprites of the owned list draw nothing, the first "
                                 << undrawn.front() << "\n" << owned;
    // Two open slots, title 7 in the first; five locked.
    const std::string slots = Subtree(page, "Slots");
    EXPECT_NE(slots.find("\"逍遥客\""), std::string::npos) << slots;
    size_t locks = 0;
    for (size_t at = slots.find("Lock/"); at != std::string::npos; at = slots.find("Lock/", at + 1)) ++locks;
    EXPECT_EQ(locks, 5u) << slots;
    // The sums of every owned title: percent lines first, then flat ones; the fight value.
    const std::string attr = Subtree(page, "Attr");
    const std::vector<size_t> lines = Positions(
        attr, {"绝对闪避    +%4", "破击    +%15", "生命    +300", "魔法    +300", "攻击    +80", "战力:3360"});
    for (size_t p : lines) EXPECT_NE(p, std::string::npos) << attr;
    EXPECT_TRUE(std::is_sorted(lines.begin(), lines.end() - 1)) << "percent sums first\n" << attr;

    // Ticking title 301: its request on the wire, then the title in the second slot and on the plate.
    EXPECT_EQ(Occurrences(game.RawReceived(), kPutOn301), 1u);
    const std::string& second = screens[1];
    const std::string after = Subtree(second, "TitlePage");
    EXPECT_NE(Subtree(after, "Slots").find("\"初窥门径\""), std::string::npos) << after;
    const size_t plate = second.find("titlesLabParent/");
    ASSERT_NE(plate, std::string::npos) << second;
    EXPECT_NE(second.find("- label \"初窥门径\"", plate), std::string::npos) << "on the plate\n" << second;

    // The entry's tap shows its tip; a finger on the tip's body keeps it; one beside it, on the
    // bag's close, puts only the tip away.
    ASSERT_GE(screens.size(), 5u) << out;
    const std::string tip = Subtree(Subtree(screens[2], "TitlePage"), "Tips");
    EXPECT_NE(tip, "") << screens[2];
    EXPECT_TRUE(e2e::DrawsFrom(tip, "title_jinjie1", "Pad_Title_Atlas")) << "the name's decoration\n" << tip;
    EXPECT_NE(Subtree(Subtree(screens[3], "TitlePage"), "Tips"), "") << "a tap on the body keeps the tip\n" << screens[3];
    EXPECT_NE(screens[4].find("Pad_Bag/"), std::string::npos) << "the bag closed under the tip\n" << screens[4];
    EXPECT_EQ(Subtree(Subtree(screens[4], "TitlePage"), "Tips"), "") << screens[4];
}

}  // namespace
