// The built game_client on map 1 against the stand-ins: what a player meets is drawn from the
// atlases the package ships. The buy tip of the offline-time card, opened from the system
// settings, shows its price's currency icon from its atlas; the arena's result page after a won
// ladder fight shows its victory title from its atlas. Every sprite the dump shows in either
// names an atlas, and that atlas, read from the package's bundle as the client reads it, holds
// the sprite: a name missing there draws nothing where the player looks.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <mutex>
#include <regex>
#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "package_atlases_check/ShippedAtlas.h"
#include "peers/gameserver/BagSession.h"
#include "peers/gameserver/InstanceSession.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/MarketSession.h"
#include "peers/gameserver/NewServerSession.h"
#include "peers/gameserver/PvpSession.h"
#include "peers/gameserver/RankSession.h"
#include "peers/gameserver/ShopSession.h"
#include "peers/gameserver/SkillSession.h"
#include "peers/gameserver/SocialSessionChat.h"
#include "peers/gameserver/WarBandSession.h"
#include "peers/gameserver/WorldSession.h"
#include "uikit/UIAtlas.h"

namespace {

namespace fs = std::filesystem;

constexpr int64_t kServerMs = 1767225600000LL;

using shipped_atlas::Undrawn;

class AtlasDraw : public e2e::ClientRunFixture<> {
protected:
    shipped_atlas::Atlases atlases{fs::path(CORV_PACKAGE_DIR) / "assetbundles_android"};
};

TEST_F(AtlasDraw, TheBuyTipsMoneyIconIsDrawnFromItsAtlas) {
    peers::LoginSession::RoleExtras role;
    role.withServerTime = true;
    peers::LoginSession::Install(game, [] { return kServerMs; }, role);
    peers::WorldSession::Install(game);
    peers::SocialSessionChat::Install(game);
    peers::BagSession::Install(game, [] { return kServerMs; }, {});
    peers::ShopSession::Install(game);
    peers::MarketSession::Install(game);
    std::string out, err;
    ASSERT_EQ(RunClient("buy_tip.txt", &out, &err), 0) << err.substr(err.size() > 8000 ? err.size() - 8000 : 0);
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 1u) << out;
    const std::string tip = e2e::Node(screens[0], "ToolBuyTip");
    ASSERT_FALSE(tip.empty()) << screens[0];
    EXPECT_NE(tip.find("离线挂机卡"), std::string::npos) << tip;
    // The money icon is the currency of the card's price.
    const std::string money = e2e::Node(tip, "moneySprite");
    static const std::regex shown(R"re(- sprite "(新金币|新绑钻|新钻石|新红利)" atlas=(\S+))re");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(money, m, shown)) << tip;
    auto atlas = atlases.Get(m[2].str());
    ASSERT_TRUE(atlas) << m[2];
    EXPECT_TRUE(atlas->GetSprite(m[1].str())) << m[1] << " in " << m[2];
    const std::vector<std::string> undrawn = Undrawn(tip, atlases);
    EXPECT_TRUE(undrawn.empty()) << testing::PrintToString(undrawn) << "\n" << tip;
}

TEST_F(AtlasDraw, TheArenaResultPagesTitleIsDrawnFromItsAtlas) {
    peers::LoginSession::RoleExtras role;
    role.withServerTime = true;
    role.level = 40;
    role.openServerDateMs = peers::NewServerSession::OpenDateMs(kServerMs, 3);
    peers::LoginSession::Install(game, [] { return kServerMs; }, role);
    peers::WorldSession::Install(game);
    peers::SkillSession::Install(game, peers::SkillSession::Options{false, 40, role.career});
    auto pvp = peers::PvpSession::Install(game, [] { return kServerMs; });
    peers::WarBandSession::Install(game);
    peers::InstanceSession::Install(game);
    {
        std::lock_guard<std::mutex> g(pvp->lock);
        pvp->arenaFights = true;
    }
    std::string out, err;
    ASSERT_EQ(RunClient("arena_result.txt", &out, &err), 0) << err.substr(err.size() > 8000 ? err.size() - 8000 : 0);
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 1u) << out;
    const std::string result = e2e::Node(screens[0], "SimplePvpPanel");
    ASSERT_FALSE(result.empty()) << screens[0];
    static const std::regex title(R"re(- sprite "胜利底" atlas=(\S+))re");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(result, m, title)) << result;
    auto atlas = atlases.Get(m[1].str());
    ASSERT_TRUE(atlas) << m[1];
    EXPECT_TRUE(atlas->GetSprite("胜利底")) << m[1];
    const std::vector<std::string> undrawn = Undrawn(result, atlases);
    EXPECT_TRUE(undrawn.empty()) << testing::PrintToString(undrawn) << "\n" << result;
    // The main screen's head block under it: the combat power's digits, the VIP level and the
    // PK mode the arena put the player in, each drawn from the main screen's atlas.
    const std::string head = e2e::Node(screens[0], "HeadInfo");
    ASSERT_FALSE(head.empty()) << screens[0];
    EXPECT_TRUE(std::regex_search(head, std::regex(R"re(- sprite "主界面战力/[0-9]" atlas=Pad_MainGUI_Atlas)re"))) << head;
    EXPECT_TRUE(std::regex_search(e2e::Node(head, "PkIcon"), std::regex(R"re(- sprite "pkicon_[1-4]")re"))) << head;
    const std::vector<std::string> undrawnHead = Undrawn(head, atlases);
    EXPECT_TRUE(undrawnHead.empty()) << testing::PrintToString(undrawnHead) << "\n" << head;
}

// The ranking panel's rows: a place whose title is a picture shows it from the title atlas.
TEST_F(AtlasDraw, TheRankRowsTitleIconsAreDrawnFromTheTitleAtlas) {
    peers::LoginSession::RoleExtras role;
    role.withServerTime = true;
    peers::LoginSession::Install(game, [] { return kServerMs; }, role);
    peers::WorldSession::Install(game);
    peers::RankSession::Install(game);
    std::string out, err;
    ASSERT_EQ(RunClient("rank_titles.txt", &out, &err), 0) << err.substr(err.size() > 8000 ? err.size() - 8000 : 0);
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 1u) << out;
    const std::string rank = e2e::Node(screens[0], "Pad_Rank");
    ASSERT_FALSE(rank.empty()) << screens[0];
    static const std::regex icon(R"re(TitleIcon/\n\s*- sprite "([^"]+)" atlas=(\S+))re");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(rank, m, icon)) << rank;
    EXPECT_EQ(m[2].str(), "Pad_Title_Atlas") << rank;
    auto atlas = atlases.Get(m[2].str());
    ASSERT_TRUE(atlas);
    EXPECT_TRUE(atlas->GetSprite(m[1].str())) << m[1];
    const std::vector<std::string> undrawn = Undrawn(rank, atlases);
    EXPECT_TRUE(undrawn.empty()) << testing::PrintToString(undrawn) << "\n" << rank;
}

// The first sprite of a button or a spinner is its face: it names a picture.
std::string Face(const std::string& node) {
    static const std::regex sprite(R"re(- sprite "([^"]*)")re");
    std::smatch m;
    return std::regex_search(node, m, sprite) ? m[1].str() : std::string();
}

// An object's turn as its geometry line gives it (rot=(x, y, z)); empty when it is not turned.
std::string Turn(const std::string& node) {
    static const std::regex rot(R"re(rot=(\([^)]*\)))re");
    std::smatch m;
    return std::regex_search(node, m, rot) ? m[1].str() : std::string();
}

// The quit dialog the back key raises on the role step shows both its buttons with a face from
// the loading scene's atlas; the reconnect tip after a late return turns a wheel drawn from the
// tips' atlas.
TEST_F(AtlasDraw, TheQuitDialogsButtonsAndTheReconnectWheelAreDrawnFromTheirAtlases) {
    peers::LoginSession::Install(game, [] { return kServerMs; });
    peers::WorldSession::Install(game);
    std::string out, err;
    ASSERT_EQ(RunClient("dialog_and_wheel.txt", &out, &err, "--screen-geometry"), 0) << err.substr(err.size() > 8000 ? err.size() - 8000 : 0);
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 3u) << out;
    const std::string dialog = e2e::Node(screens[0], "GameErrorDialog");
    ASSERT_FALSE(dialog.empty()) << screens[0];
    for (const char* button : {"Sure", "Cancel"}) {
        const std::string b = e2e::Node(dialog, button);
        ASSERT_FALSE(b.empty()) << button << "\n" << dialog;
        EXPECT_FALSE(Face(b).empty()) << button << "\n" << b;
        const std::vector<std::string> undrawn = Undrawn(b, atlases);
        EXPECT_TRUE(undrawn.empty()) << button << " " << testing::PrintToString(undrawn) << "\n" << b;
    }
    std::string turns[2], wheels;
    for (size_t i : {1u, 2u}) {
        const std::string wheel = e2e::Node(e2e::Node(screens[i], "ToolReconnect"), "Wheel");
        ASSERT_FALSE(wheel.empty()) << screens[i];
        EXPECT_FALSE(Face(wheel).empty()) << wheel;
        const std::vector<std::string> undrawn = Undrawn(wheel, atlases);
        EXPECT_TRUE(undrawn.empty()) << testing::PrintToString(undrawn) << "\n" << wheel;
        turns[i - 1] = Turn(wheel);
        wheels += wheel + "\n";
    }
    EXPECT_NE(turns[0], turns[1]) << "the wheel stands still\n" << wheels;
}

// The war band's disband dialog shows its "don't show again" box from the tips' atlas: a finger
// on the box puts up its tick, a picture the box's atlas holds, and a second finger takes it off.
TEST_F(AtlasDraw, TheDialogsDontShowAgainBoxShowsItsTickUnderAFinger) {
    peers::LoginSession::RoleExtras role;
    role.withServerTime = true;
    game.clock().SetStartMs(kServerMs);
    peers::LoginSession::Install(game, game.Clock(), role);
    peers::WorldSession::Install(game);
    peers::PvpSession::Install(game);
    peers::WarBandSession::Install(game);
    std::string out, err;
    ASSERT_EQ(RunClient("dialog_toggle.txt", &out, &err), 0) << err.substr(err.size() > 8000 ? err.size() - 8000 : 0);
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 4u) << out;
    auto box = [&](size_t i) { return e2e::Node(e2e::Node(screens[i], "ToolDialogTip"), "DontShowAgain"); };
    auto tick = [&](size_t i) { return Face(e2e::Node(box(i), "Check")); };
    ASSERT_FALSE(box(0).empty()) << e2e::Node(screens[0], "ToolDialogTip") << "\n" << screens[0];
    EXPECT_NE(box(0).find("toggle off"), std::string::npos) << box(0);
    EXPECT_EQ(tick(0), "") << "the box opens unticked\n" << box(0);
    EXPECT_FALSE(Face(box(0)).empty()) << "the box itself is drawn\n" << box(0);
    EXPECT_NE(box(1).find("toggle on"), std::string::npos) << box(1);
    EXPECT_FALSE(tick(1).empty()) << "the finger's tick shows\n" << box(1);
    EXPECT_NE(box(2).find("toggle off"), std::string::npos) << box(2);
    EXPECT_EQ(tick(2), "") << "the second finger takes the tick off\n" << box(2);
    // The dialog's background, buttons, box and tick are pictures their atlases hold.
    const std::string dialog = e2e::Node(screens[1], "ToolDialogTip");
    for (const char* part : {"Bg", "Sure", "Cancel"}) EXPECT_FALSE(Face(e2e::Node(dialog, part)).empty()) << part << "\n" << dialog;
    const std::vector<std::string> undrawn = Undrawn(dialog, atlases);
    EXPECT_TRUE(undrawn.empty()) << testing::PrintToString(undrawn) << "\n" << dialog;
    EXPECT_EQ(e2e::Node(screens[3], "ToolDialogTip"), "") << "the cancel closes the dialog\n" << screens[3];
}

}  // namespace
