// The built game_client against the stand-ins, driven by a finger, with the dump's geometry:
// - the instance panel's reward list keeps its place when the panel resets it (its view clips),
//   only the chosen difficulty mode lights its frame, and the sweep results end inside their view;
// - the left task area stands in the same place on map 1 and in the instance;
// - the death dialog's revival with no revive stone opens the stone's buy window above the
//   dialog's mask, so a finger takes its cancel;
// - the mall's description keeps its place when the detail resets it, and the money icons stand
//   on the price row the code moves;
// - the wing panel's orb rows keep their place when the page resets their view;
// - the boss panel's attention toggle carries one caption;
// - the red packet panel's title heads its page;
// - the arena's pet choice shows each own pet on its card; the ranking's own rank stands beside
//   its caption, and the ladder fight's end page
//   shows its experience and gold with their icons;
// - the forge's energy cost cell shows the energy owned of needed;
// - the liveness panel's box tip lies above the list: a finger beside it meets its backdrop, not
//   the list row under it; the day bar's red dot sits on the bar's top-right corner.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <regex>
#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "features_boss_e2e/CaptionSpots.h"
#include "peers/gameserver/BagSession.h"
#include "peers/gameserver/BossSession.h"
#include "peers/gameserver/FightSession.h"
#include "peers/gameserver/ForgeSession.h"
#include "peers/gameserver/GrowthSession.h"
#include "peers/gameserver/InstanceSession.h"
#include "peers/gameserver/LivenessSession.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/PetSession.h"
#include "peers/gameserver/PvpSession.h"
#include "peers/gameserver/ShopSession.h"
#include "peers/gameserver/SkillSession.h"
#include "peers/gameserver/TaskSession.h"
#include "peers/gameserver/WarBandSession.h"
#include "peers/gameserver/WorldSession.h"

namespace {

using e2e::Node;

constexpr int64_t kServerMs = 1767225600000LL;

// The local position of the object's own geometry line in a dump taken with --screen-geometry
// ((0, 0) when the line gives none); false when the lines hold no such object.
bool PosOf(const std::string& lines, const std::string& name, float* x, float* y) {
    const std::string node = Node(lines, name);
    if (node.empty()) return false;
    *x = *y = 0;
    const size_t indent = node.find_first_not_of(' ');
    const std::string own = "\n" + std::string(indent + 2, ' ') + "- geometry";
    const size_t at = node.find(own);
    if (at == std::string::npos) return true;
    const std::string line = node.substr(at, node.find('\n', at + 1) - at);
    std::smatch m;
    static const std::regex pos(R"(pos=\((-?[0-9.]+), (-?[0-9.]+),)");
    if (std::regex_search(line, m, pos)) {
        *x = std::stof(m[1]);
        *y = std::stof(m[2]);
    }
    return true;
}

// A road: the client run on a script, its screens kept (a run that fails or dumps fewer than
// wanted is a failure with the log and the output).
class Road : public e2e::ClientRunFixture<> {
protected:
    std::vector<std::string> Run(const std::string& script, size_t wanted, bool geometry) {
        if (RunClient(script, &out, &err, geometry ? "--screen-geometry" : "") != 0) {
            ADD_FAILURE() << script << " failed\n" << err << "\n" << out;
            return {};
        }
        std::vector<std::string> screens = e2e::Screens(out);
        if (screens.size() < wanted) ADD_FAILURE() << script << " dumped " << screens.size() << " screens\n" << out;
        return screens;
    }
    std::string out, err;
};

class InstanceLayering : public Road {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::RoleExtras role;
        role.withServerTime = true;
        role.level = 50;
        peers::LoginSession::Install(game, [] { return kServerMs; }, role);
        peers::WorldSession::Install(game);
        peers::SkillSession::Install(game);
        instances = peers::InstanceSession::Install(game, {});
    }
    std::shared_ptr<peers::InstanceSession::Record> instances;
};

TEST_F(InstanceLayering, TheRewardListKeepsItsPlaceOneModeLightsAndTheSweepRowsEndInView) {
    const std::vector<std::string> screens = Run("copymap_layering.txt", 2, true);
    ASSERT_GE(screens.size(), 2u);

    // The reset of the reward list after the card's rewards are filled moves it no more than the
    // few pixels that bring its first cell to the view's left edge.
    const std::string pad = Node(screens[0], "Pad_CopyMapNew");
    ASSERT_FALSE(pad.empty()) << screens[0];
    float x = 0, y = 0;
    ASSERT_TRUE(PosOf(pad, "RewdView", &x, &y)) << pad;
    EXPECT_NEAR(x, 200.0f, 30.0f) << Node(pad, "RewdView");
    EXPECT_NEAR(y, -120.0f, 1.0f) << Node(pad, "RewdView");

    // One difficulty frame lights, the chosen mode's: at level 50 both modes are open, and a frame
    // drawn at no alpha is no part of the dump.
    const std::string modes = Node(pad, "Modes");
    ASSERT_FALSE(modes.empty()) << pad;
    size_t shown = 0, lit = 0;
    for (size_t at = modes.find("- toggle "); at != std::string::npos; at = modes.find("- toggle ", at + 1)) ++shown;
    for (size_t at = modes.find(" SlectSprite/"); at != std::string::npos; at = modes.find(" SlectSprite/", at + 1)) ++lit;
    EXPECT_GE(shown, 2u) << modes;
    EXPECT_EQ(lit, 1u) << modes;

    // The sweep's two rows have scrolled up through the view: the last one's count ("the second
    // sweep") now lies inside it, within the 400 units of its clip around y = 20 of the tip (a
    // label outside its clip is no part of the dump).
    const std::string tip = Node(screens[1], "ToolJctSaodangTip");
    ASSERT_FALSE(tip.empty()) << screens[1];
    bool found = false;
    for (const e2e::CaptionSpot& s : e2e::CaptionSpots(tip, "Scroll")) {
        if (!s.path.ends_with("/CountLab") || s.text != "第二次扫荡") continue;
        found = true;
        EXPECT_GT(s.y, 20.0f - 200.0f) << s.path << "\n" << tip;
        EXPECT_LT(s.y, 20.0f + 200.0f) << s.path << "\n" << tip;
    }
    EXPECT_TRUE(found) << tip;
}

TEST_F(InstanceLayering, TheLeftTaskAreaStandsInItsPlaceAfterTheMapChange) {
    const std::vector<std::string> screens = Run("copymap_enter.txt", 2, true);
    ASSERT_GE(screens.size(), 2u);
    std::vector<float> xs;
    std::vector<std::string> groups;
    for (const std::string& screen : screens) {
        const std::string group = Node(Node(screen, "Pad_MainGUI"), "Group5");
        float gx = 0, gy = 0, lx = 0, ly = 0;
        ASSERT_TRUE(PosOf(group, "Group5", &gx, &gy)) << screen;
        ASSERT_TRUE(PosOf(group, "LeftAllInfon", &lx, &ly)) << group;
        xs.push_back(gx + lx);
        groups.push_back(group.substr(0, 600));
    }
    // Left of the screen's centre on both maps, as the template places it.
    EXPECT_NEAR(xs[0], -470.0f, 1.0f) << groups[0];
    EXPECT_NEAR(xs[1], -470.0f, 1.0f) << "after the map change\n" << groups[1];
}

class DeathBuy : public Road {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::Install(game, [] { return kServerMs; });
        peers::WorldSession::Install(game);
        peers::SkillSession::Install(game);
        peers::FightSession::Options options;
        options.deathAfterReleases = 1;
        fight = peers::FightSession::Install(game, options);
        peers::BagSession::Install(game, [] { return kServerMs; }, peers::BagSession::Layout{}, {});
    }
    std::shared_ptr<peers::FightSession::Record> fight;
};

TEST_F(DeathBuy, TheStonesBuyWindowOpensAboveTheDeathDialogAndTakesTheFinger) {
    const std::vector<std::string> screens = Run("death_buy.txt", 2, false);
    ASSERT_GE(screens.size(), 2u);
    EXPECT_FALSE(Node(screens[0], "ToolDeathTip").empty()) << screens[0];
    EXPECT_FALSE(Node(screens[0], "ToolBuyTip").empty()) << screens[0];
    EXPECT_EQ(e2e::Aims(err, "UI Root/ToolTipsManager/ToolBuyTip/Bg/CancelBtn"), std::vector<std::string>{"reached"});
    // The cancel closed the buy window and left the death dialog with its revivals.
    EXPECT_TRUE(Node(screens[1], "ToolBuyTip").empty()) << screens[1];
    EXPECT_FALSE(Node(screens[1], "ToolDeathTip").empty()) << screens[1];
    EXPECT_TRUE(fight->revivals.empty()) << "no revival without a stone";
}

class LivenessLayering : public Road {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::RoleExtras role;
        role.withServerTime = true;
        role.level = 30;
        peers::LoginSession::Install(game, [] { return kServerMs; }, role);
        peers::WorldSession::Install(game);
        peers::TaskSession::Install(game);
        liveness = peers::LivenessSession::Install(game);
    }
    std::shared_ptr<peers::LivenessSession::Record> liveness;
};

TEST_F(LivenessLayering, AFingerBesideTheBoxTipMeetsItsBackdropAndTheDayDotSitsOnItsBar) {
    const std::vector<std::string> screens = Run("liveness_box_layering.txt", 2, true);
    ASSERT_GE(screens.size(), 2u);
    const std::string pad = Node(screens[0], "Pad_Active");
    ASSERT_FALSE(Node(pad, "ActiveBoxTips").empty()) << "box 3's tip\n" << pad;
    ASSERT_FALSE(Node(pad, "ActiveList").empty()) << "the list's rows under the tip's backdrop\n" << pad;

    // The first box is claimable: the day bar's red dot shows, on the bar's top-right corner
    // (the bar spans 600 by 20 around (60, 0) of its header).
    float x = 0, y = 0;
    ASSERT_TRUE(PosOf(Node(pad, "DailyTopPanle"), "BoxRed", &x, &y)) << Node(pad, "DailyTopPanle");
    EXPECT_NEAR(x, 360.0f, 20.0f);
    EXPECT_NEAR(y, 10.0f, 20.0f);

    // The finger beside the tip took its backdrop: the tip is gone and no row opened its own.
    const std::string after = Node(screens[1], "Pad_Active");
    EXPECT_TRUE(Node(after, "ActiveBoxTips").empty()) << after;
    EXPECT_TRUE(Node(after, "ActiveTips").empty()) << after;
}

class MallLayering : public Road {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::RoleExtras role;
        role.withServerTime = true;
        peers::LoginSession::Install(game, [] { return kServerMs; }, role);
        peers::WorldSession::Install(game);
        peers::BagSession::Install(game, [] { return kServerMs; }, {});
        peers::ShopSession::Install(game);
    }
};

TEST_F(MallLayering, TheDescriptionKeepsItsPlaceAndTheMoneyIconsStandOnThePriceRow) {
    const std::vector<std::string> screens = Run("mall_detail.txt", 1, true);
    ASSERT_GE(screens.size(), 1u);
    const std::string detail = Node(Node(screens[0], "Pad_ShoppingMall"), "Detail");
    ASSERT_FALSE(detail.empty()) << screens[0];
    // The detail's reset of the description view moves it by no more than the text's own fit.
    float x = 0, y = 0;
    ASSERT_TRUE(PosOf(detail, "DetailScrollView", &x, &y)) << detail;
    EXPECT_NEAR(x, 0.0f, 1.0f) << Node(detail, "DetailScrollView");
    EXPECT_NEAR(y, 100.0f, 30.0f) << Node(detail, "DetailScrollView");
    // The shown unit-price icon stands on the row of the unit price, wherever the code put it.
    float icon = 0, price = 0;
    bool iconShown = false, priceShown = false;
    for (const e2e::CaptionSpot& s : e2e::CaptionSpots(detail, "Detail", true)) {
        const size_t cut = s.path.rfind('/');
        const std::string name = s.path.substr(cut + 1);
        if (s.path.find("/CostType/") != std::string::npos && name.rfind("Total", 0) != 0) icon = s.y, iconShown = true;
        if (name == "SingleCost") price = s.y, priceShown = true;
    }
    ASSERT_TRUE(iconShown && priceShown) << detail;
    EXPECT_NEAR(icon, price, 5.0f) << detail;
}

class WingLayering : public Road {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::RoleExtras role;
        role.withServerTime = true;
        peers::LoginSession::Install(game, [] { return kServerMs; }, role);
        peers::WorldSession::Install(game);
        peers::GrowthSession::Install(game);
    }
};

TEST_F(WingLayering, TheOrbRowsKeepTheirPlaceWhenTheirViewIsReset) {
    const std::vector<std::string> screens = Run("wing_orbs.txt", 1, true);
    ASSERT_GE(screens.size(), 1u);
    const std::string page = Node(Node(screens[0], "Pad_Wing"), "UpgradeObj");
    ASSERT_FALSE(page.empty()) << screens[0];
    float x = 0, y = 0;
    ASSERT_TRUE(PosOf(page, "UpLvlSv", &x, &y)) << page;
    EXPECT_NEAR(x, 0.0f, 30.0f) << Node(page, "UpLvlSv");
    EXPECT_NEAR(y, 0.0f, 30.0f) << Node(page, "UpLvlSv");
    EXPECT_NE(Node(page, "UpLvlSv").find("Pro0/"), std::string::npos) << "the first row shows in the view\n" << page;
}

class BossCaption : public Road {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        setenv("TZ", "UTC0", 1);
        peers::LoginSession::RoleExtras role;
        role.withServerTime = true;
        game.clock().SetStartMs(kServerMs);
        peers::LoginSession::Install(game, [] { return kServerMs; }, role);
        peers::WorldSession::Install(game);
        peers::BossSession::Install(game, [] { return kServerMs; });
    }
};

TEST_F(BossCaption, TheWorldPagesAttentionToggleCarriesOneCaption) {
    const std::vector<std::string> screens = Run("boss_attention_caption.txt", 1, true);
    ASSERT_GE(screens.size(), 1u);
    const std::string page = Node(Node(screens[0], "Pad_Boss"), "RightWorld");
    ASSERT_FALSE(page.empty()) << screens[0];
    size_t captions = 0;
    for (const e2e::CaptionSpot& s : e2e::CaptionSpots(page, "RightWorld"))
        if (s.text == "关注" || s.text == "取消关注") ++captions;
    EXPECT_EQ(captions, 1u) << page;
}

class ForgeCosts : public Road {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::RoleExtras role;
        role.withServerTime = true;
        role.money = 10000;
        role.energy = 100;
        peers::LoginSession::Install(game, [] { return kServerMs; }, role);
        peers::WorldSession::Install(game);
        peers::BagSession::Install(game, [] { return kServerMs; });
        peers::ForgeSession::Install(game);
    }
};

TEST_F(ForgeCosts, TheEnergyCellShowsTheEnergyOwnedOfNeeded) {
    const std::vector<std::string> screens = Run("forge_costs.txt", 1, false);
    ASSERT_GE(screens.size(), 1u);
    const std::string energy = Node(Node(Node(screens[0], "Pad_BuildEquip"), "NeedItemGrid"), "0");
    ASSERT_FALSE(energy.empty()) << screens[0];
    // The role's 100 energy over the level's cost, green when it covers it.
    EXPECT_NE(energy.find("label \"[198F4E]100/"), std::string::npos) << energy;
}

class ArenaRank : public Road {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::RoleExtras role;
        role.withServerTime = true;
        game.clock().SetStartMs(kServerMs);
        peers::LoginSession::Install(game, game.Clock(), role);
        peers::WorldSession::Install(game);
        peers::PvpSession::Install(game);
    }
};

TEST_F(ArenaRank, TheOwnRankStandsBesideItsCaption) {
    const std::vector<std::string> screens = Run("pvp_rank.txt", 1, true);
    ASSERT_GE(screens.size(), 1u);
    const std::string rank = Node(Node(screens[0], "SinglePvp"), "RankPanel");
    ASSERT_FALSE(rank.empty()) << screens[0];
    float cx = 0, cy = 0, fx = 0, fy = 0;
    bool caption = false, figure = false;
    for (const e2e::CaptionSpot& s : e2e::CaptionSpots(rank, "RankPanel")) {
        if (s.text == "我的排名：") cx = s.x, cy = s.y, caption = true;
        if (s.text == "(w1)(w2)(w0)") fx = s.x, fy = s.y, figure = true;
    }
    ASSERT_TRUE(caption && figure) << rank;
    // On one line, the figure right after the caption (the caption ends at its right-hand point).
    EXPECT_NEAR(fy, cy, 5.0f) << rank;
    EXPECT_NEAR(fx, cx, 20.0f) << rank;
}

class RedPacketTitle : public Road {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::Install(game, [] { return kServerMs; });
        peers::WorldSession::Install(game);
    }
};

TEST_F(RedPacketTitle, TheTitleHeadsThePageAboveItsTabs) {
    const std::vector<std::string> screens = Run("red_packet_title.txt", 1, true);
    ASSERT_GE(screens.size(), 1u);
    const std::string pad = Node(screens[0], "Pad_RedPacket");
    ASSERT_FALSE(pad.empty()) << screens[0];
    float title = 0, tabs = 0;
    bool shown = false;
    for (const e2e::CaptionSpot& s : e2e::CaptionSpots(pad, "Pad_RedPacket", true)) {
        if (s.path.ends_with("/Title") && s.text == "红包") title = s.y, shown = true;
        if (s.path.ends_with("/Tabs/selfRacketBtn")) tabs = s.y;
    }
    ASSERT_TRUE(shown) << pad;
    EXPECT_GT(title, tabs) << "the title stands above the tab row\n" << pad;
}

class ArenaEnd : public Road {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::RoleExtras role;
        role.withServerTime = true;
        role.level = 40;  // the arena opens at 30
        peers::LoginSession::Install(game, [] { return kServerMs; }, role);
        peers::WorldSession::Install(game);
        pvp = peers::PvpSession::Install(game, [] { return kServerMs; });
        peers::WarBandSession::Install(game);
        std::lock_guard<std::mutex> g(pvp->lock);
        pvp->arenaFights = true;
    }
    std::shared_ptr<peers::PvpSession::Record> pvp;
};

TEST_F(ArenaEnd, TheEndPageShowsTheExperienceAndGoldWithTheirIcons) {
    const std::vector<std::string> screens = Run("arena_end.txt", 2, false);
    ASSERT_GE(screens.size(), 2u);
    const std::string awards = Node(Node(screens[1], "SimplePvpPanel"), "Awd");
    ASSERT_FALSE(awards.empty()) << screens[1];
    EXPECT_NE(awards.find("\"500\""), std::string::npos) << "the gold won\n" << awards;
    EXPECT_TRUE(e2e::DrawsFrom(awards, "icon_exp", "AllIcon_Atlas")) << awards;
    EXPECT_TRUE(e2e::DrawsFrom(awards, "icon_gold", "AllIcon_Atlas")) << awards;
}

class ArenaPets : public Road {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::RoleExtras role;
        role.withServerTime = true;
        game.clock().SetStartMs(kServerMs);
        peers::LoginSession::Install(game, game.Clock(), role);
        peers::WorldSession::Install(game);
        peers::PvpSession::Install(game);
        peers::WarBandSession::Install(game);
        peers::PetSession::Install(game, [] { return kServerMs; });
    }
};

TEST_F(ArenaPets, EachOwnPetStandsOnItsCard) {
    const std::vector<std::string> screens = Run("arena_pets.txt", 1, true);
    ASSERT_GE(screens.size(), 1u);
    const std::string list = Node(Node(screens[0], "ChoosePet"), "OwnPets");
    ASSERT_FALSE(list.empty()) << screens[0];
    std::map<std::string, float> cards;
    std::vector<e2e::CaptionSpot> pets;
    for (const e2e::CaptionSpot& s : e2e::CaptionSpots(list, "OwnPets", true)) {
        if (s.w == 100 && s.h == 130) cards[s.path] = s.y;
        if (s.path.ends_with("/Item")) pets.push_back(s);
    }
    ASSERT_FALSE(pets.empty()) << list;
    for (const e2e::CaptionSpot& pet : pets) {
        const auto card = cards.find(pet.path.substr(0, pet.path.size() - 5));
        ASSERT_NE(card, cards.end()) << pet.path << "\n" << list;
        // The card is 130 high; the pet's 80-high picture lies within it, above the level line.
        EXPECT_NEAR(pet.y, card->second, 25.0f) << pet.path << "\n" << list;
    }
}

}  // namespace
