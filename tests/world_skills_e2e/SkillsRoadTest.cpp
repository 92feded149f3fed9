// The built game_client on map 1 against the login service and the game server's skill
// session: the skill data and pad slots arrive after map entry, the skill panel lists the
// career's skills, an upgrade tap goes out and its reply shows the new level, and the new row
// is asked onto the slot of the old one. Each step read from the screen dump and from what the
// stand-in received.
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "features_boss_e2e/CaptionSpots.h"
#include "peers/gameserver/BagSession.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/ShopSession.h"
#include "peers/gameserver/SkillSession.h"
#include "peers/gameserver/TransformSession.h"
#include "peers/gameserver/WorldSession.h"

namespace {

constexpr int32_t kGetSkillData = 6301, kGetPosData = 6325, kZdUpgrade = 6307, kPutOn = 6322;

class SkillsRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        // The role holds no gold: the server's record of it says so, and so does its login data.
        {
            std::shared_ptr<peers::BagSession::Held> held = peers::BagSession::Of(game);
            std::lock_guard<std::mutex> g(held->lock);
            held->gold = 0;
        }
        peers::LoginSession::Install(game, [] { return int64_t(1767225600000LL); });
        peers::WorldSession::Install(game);
        record = peers::SkillSession::Install(game);
    }
    std::vector<peers::SkillSession::Request> Requests() {
        std::lock_guard<std::mutex> g(record->lock);
        return record->requests;
    }
    std::shared_ptr<peers::SkillSession::Record> record;
};

std::vector<std::string> Screens(const std::string& out) {
    std::vector<std::string> screens;
    for (size_t at = out.find("=== screen"); at != std::string::npos;) {
        const size_t next = out.find("=== screen", at + 1);
        screens.push_back(out.substr(at, next == std::string::npos ? std::string::npos : next - at));
        at = next;
    }
    return screens;
}

TEST_F(SkillsRoad, ThePanelListsTheSkillsAndAnUpgradeComesBackAsTheNextLevel) {
    std::string out, err;
    ASSERT_EQ(RunClient("skills_road.txt", &out, &err, "--log-level debug"), 0) << err << "\n" << out;
    const auto screens = Screens(out);
    ASSERT_GE(screens.size(), 9u) << out;

    // The skill data and slot data were asked for and answered.
    const auto reqs = Requests();
    auto count = [&](int32_t id) {
        int n = 0;
        for (const auto& r : reqs) n += r.id == id;
        return n;
    };
    EXPECT_GE(count(kGetSkillData), 1) << err;
    EXPECT_GE(count(kGetPosData), 1) << err;

    // The panel lists the career's learned skills at level 1 and the offer of the other row.
    EXPECT_NE(screens[0].find("Pad_NewSkill"), std::string::npos) << screens[0];
    EXPECT_NE(screens[0].find("Lv.1"), std::string::npos) << screens[0];
    // The close button wears the shared close background.
    const size_t closeBg = screens[0].find("CloseBg/", screens[0].find("Pad_NewSkill"));
    ASSERT_NE(closeBg, std::string::npos) << screens[0];
    const std::string closeNode = screens[0].substr(closeBg, 200);
    EXPECT_NE(closeNode.find("texture \"closebg\""), std::string::npos) << closeNode;

    // The show stage beside the panel: its scene, the player's model and the target's.
    EXPECT_NE(screens[0].find("scene skillland"), std::string::npos) << screens[0];
    EXPECT_NE(screens[0].find("stage skillland ready self=model target=model last=0"), std::string::npos) << screens[0];
    // The tapped skill plays there, its hit pending for the skill's damage delay.
    EXPECT_NE(screens[1].find("last=1001"), std::string::npos) << screens[1];
    EXPECT_NE(screens[1].find("hit=1001"), std::string::npos) << screens[1];
    // A second later the hit has landed on the target.
    EXPECT_NE(screens[2].find("last=1001"), std::string::npos) << screens[2];
    EXPECT_EQ(screens[2].find("hit="), std::string::npos) << screens[2];
    // The fly page's button tells the level it opens at (the player is below it).
    EXPECT_NE(screens[2].find("40级开启技能飞升"), std::string::npos) << screens[2];

    // The upgrade tap sent C_ZD_SKILL_UPGRADE with the shown row and type 1; the reply shows
    // level 2, and the new row goes onto the old row's slot.
    std::vector<peers::SkillSession::Request> upgrades, putOns;
    for (const auto& r : reqs) {
        if (r.id == kZdUpgrade) upgrades.push_back(r);
        if (r.id == kPutOn) putOns.push_back(r);
    }
    ASSERT_EQ(upgrades.size(), 1u) << err;
    EXPECT_EQ(upgrades[0].a, peers::SkillSession::kSlot1Skill);
    EXPECT_EQ(upgrades[0].b, 1);
    EXPECT_NE(screens[3].find("Lv.2"), std::string::npos) << screens[3];
    ASSERT_EQ(putOns.size(), 1u) << err;
    EXPECT_EQ(putOns[0].a, 1);     // slot 1
    EXPECT_EQ(putOns[0].b, 1);     // active skill
    EXPECT_EQ(putOns[0].c, 1002);  // the new row

    // The equip tab shows the pad slots as the server holds them: the skill on slot 1, slot 2
    // open and empty at level 12, slots 3 and 4 locked (levels 1, 10, 20, 30).
    const std::string& equip = screens[4];
    const size_t carr = equip.find("EquipPage/");
    ASSERT_NE(carr, std::string::npos) << equip;
    const std::string page = equip.substr(carr);
    // A slot's box shows its icon, not the skill's id or the empty-slot key as a name.
    EXPECT_NE(page.find("sprite \"skill_1001\""), std::string::npos) << page;
    EXPECT_EQ(page.find("label \"1001\""), std::string::npos) << page;
    EXPECT_EQ(page.find("label \"normal\""), std::string::npos) << page;

    // The combo tab's preview plays the first combo's steps on the stage.
    EXPECT_NE(screens[5].find("combo_left="), std::string::npos) << screens[5];

    // The talent tab: the demo talent (two levels, none learned) selected on the first board.
    EXPECT_NE(screens[6].find("Talent/"), std::string::npos) << screens[6];
    EXPECT_NE(screens[6].find("等级 :0/2"), std::string::npos) << screens[6];
    // Every talent board holds as many demo talents as its layout has places.
    EXPECT_EQ(err.find("天赋技能数据 和预制体数量不相等"), std::string::npos) << err;

    // Closing the panel unloads the stage; opening it again sets the stage up again.
    EXPECT_EQ(screens[7].find("scene skillland"), std::string::npos) << screens[7];
    EXPECT_NE(screens[8].find("stage skillland ready self=model target=model last=0"), std::string::npos) << screens[8];

    // Level 2's next level asks five 小还丹 that the bag lacks and the mall sells: the upgrade
    // opens the quick-buy for it (and the single upgrade above stays the only one sent).
    ASSERT_GE(screens.size(), 10u) << out;
    EXPECT_EQ(screens[8].find("toolAttrTip/"), std::string::npos) << screens[8];
    const std::string quick = e2e::Node(screens[9], "toolAttrTip");
    EXPECT_NE(quick.find("小还丹"), std::string::npos) << screens[9];
}

// An upgrade the role cannot pay for (1101's next level costs 200 gold, the demo role has none)
// opens the buy-gold tool and asks the server nothing.
TEST_F(SkillsRoad, AnUpgradeShortOfGoldOpensTheBuyGoldTool) {
    std::string out, err;
    ASSERT_EQ(RunClient("buy_gold.txt", &out, &err), 0) << err << "\n" << out;
    const auto screens = Screens(out);
    ASSERT_GE(screens.size(), 1u) << out;
    EXPECT_NE(screens[0].find("ToolBuyGold/"), std::string::npos) << screens[0];
    for (const auto& r : Requests()) EXPECT_NE(r.id, kZdUpgrade) << "no upgrade request";
}

// The same road with the shop session of a VIP 0 role, whose day allows three gold purchases:
// 购买十次 buys those three, and the tool counts 3 of 3, not ten.
class BuyGoldRoad : public SkillsRoad {
protected:
    void SetUp() override {
        SkillsRoad::SetUp();
        shop = peers::ShopSession::Install(game, 0);
    }
    std::shared_ptr<peers::ShopSession::Record> shop;
};

TEST_F(BuyGoldRoad, TenPurchasesWithThreeLeftBuyThreeAndTheToolCountsThem) {
    std::string out, err;
    ASSERT_EQ(RunClient("buy_gold_ten.txt", &out, &err), 0) << err << "\n" << out;
    const auto screens = Screens(out);
    ASSERT_GE(screens.size(), 1u) << out;
    size_t asked = 0;
    {
        std::lock_guard<std::mutex> g(shop->lock);
        for (const auto& r : shop->requests) {
            if (r.id != peers::ShopSession::kBuyMoney) continue;
            ++asked;
            EXPECT_EQ(r.payload, (std::vector<uint8_t>{0x08, 0x02})) << "the ten-purchase request";
        }
    }
    EXPECT_EQ(asked, 1u);
    const std::string& tool = screens.back();
    EXPECT_NE(tool.find("今日购买次数：3/3"), std::string::npos) << tool;
    EXPECT_EQ(tool.find("今日购买次数：10/3"), std::string::npos) << tool;
}

}  // namespace


namespace skills_layout {

using e2e::Node;

// The width the toolkit's metric gives a caption at the labels' default size of 16: a wide
// character (CJK and full-width forms) 16, any other 8; colour codes take none.
float PrintedWidth(std::string text) {
    for (size_t at = text.find('['); at != std::string::npos; at = text.find('[', at)) {
        const size_t end = text.find(']', at);
        if (end == std::string::npos) break;
        text.erase(at, end - at + 1);
    }
    float w = 0;
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const size_t len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        w += len >= 3 ? 16 : 8;
        i += len;
    }
    return w;
}

// The skill panel as its rows fill: each row's type line holds its whole caption and lies clear
// of the row's name and level; each tab shows one face (the normal tab its on face).
TEST_F(SkillsRoad, EachRowsTypeLineHoldsItsCaptionApartFromTheNameAndEachTabShowsOneFace) {
    std::string out, err;
    ASSERT_EQ(RunClient("skills_layout.txt", &out, &err, "--screen-geometry"), 0) << err << "\n" << out;
    const auto screens = Screens(out);
    ASSERT_GE(screens.size(), 1u) << out;
    const std::vector<e2e::CaptionSpot> spots = e2e::CaptionSpots(screens[0], "Pad_NewSkill");
    int rows = 0;
    for (const e2e::CaptionSpot& type : spots) {
        if (!type.path.ends_with("/Type") || type.path.find("/Right/") == std::string::npos) continue;
        ++rows;
        const std::string row = type.path.substr(0, type.path.size() - 4);
        EXPECT_GE(type.w, PrintedWidth(type.text)) << type.path << " \"" << type.text << "\" is " << type.w << " wide";
        for (const e2e::CaptionSpot& other : spots)
            if (other.path == row + "Name" || other.path == row + "Level")
                EXPECT_FALSE(e2e::Overlap(type, other)) << type.path << " \"" << type.text << "\" on " << other.path << " \""
                                                   << other.text << "\"";
    }
    EXPECT_GE(rows, 2) << screens[0];

    const std::string tabs = Node(Node(screens[0], "Pad_NewSkill"), "Tabs");
    ASSERT_FALSE(tabs.empty()) << screens[0];
    EXPECT_FALSE(Node(Node(tabs, "NormalTog"), "On").empty()) << tabs;
    EXPECT_TRUE(Node(Node(tabs, "NormalTog"), "Off").empty()) << tabs;
    EXPECT_FALSE(Node(Node(tabs, "XinSkillTog"), "Off").empty()) << tabs;
    EXPECT_TRUE(Node(Node(tabs, "XinSkillTog"), "On").empty()) << tabs;
}

// The talent tab opened by a finger: a finger on an open type's toggle takes it; on a type the
// role's level (12) has not opened (open levels 10, 20, 30, 40) it meets that type's lock cover,
// which lies on the toggle, and the cover names the type's open level. Each type's points stand
// beside its own caption; the tab row's red dots, where shown, lie on their tabs.
TEST_F(SkillsRoad, TheTalentTypesLockCoversAndTheTabsRedDotsLieOnTheirToggles) {
    std::string out, err;
    ASSERT_EQ(RunClient("skills_talent.txt", &out, &err, "--screen-geometry"), 0) << err << "\n" << out;
    const auto screens = Screens(out);
    ASSERT_GE(screens.size(), 3u) << out;
    // Each type's points stand beside its own caption, on no caption of another type.
    const std::vector<e2e::CaptionSpot> spots = e2e::CaptionSpots(screens[1], "Togs");
    int points = 0;
    for (const e2e::CaptionSpot& point : spots) {
        if (!point.path.ends_with("/Point")) continue;
        ++points;
        for (const e2e::CaptionSpot& other : spots)
            if (&other != &point)
                EXPECT_FALSE(e2e::Overlap(point, other))
                    << point.path << " \"" << point.text << "\" on " << other.path << " \"" << other.text << "\"";
    }
    EXPECT_EQ(points, 4) << e2e::Node(screens[1], "Togs");
    // What the "ui aim" line of an object says a finger there meets.
    auto aim = [&](const std::string& path) {
        const size_t at = err.find("aim: UI Root/Pad_NewSkill/" + path + ": ");
        return at == std::string::npos ? std::string() : err.substr(at, err.find('\n', at) - at);
    };
    EXPECT_NE(aim("Talent/Togs/0").find(": reached"), std::string::npos) << err;
    for (const std::string type : {"1", "2", "3"})
        EXPECT_NE(aim("Talent/Togs/" + type).find("reaches UI Root/Pad_NewSkill/Talent/Covers/" + type + " instead"),
                  std::string::npos)
            << "type " << type << " is locked: a finger meets its cover: " << aim("Talent/Togs/" + type);
    // Each tab's red dot the screen shows: a finger on it takes its own tab.
    const char* tabs[] = {"NormalTog", "XinSkillTog", "EquipSkillTog", "CombTog", "TalentTog"};
    int shown = 0;
    for (int i = 0; i < 5; ++i) {
        const std::string line = aim("Tabs/Red" + std::to_string(i));
        ASSERT_FALSE(line.empty()) << err;
        if (line.find("no active object") != std::string::npos) continue;
        ++shown;
        EXPECT_NE(line.find("reaches UI Root/Pad_NewSkill/Tabs/" + std::string(tabs[i]) + " instead"), std::string::npos)
            << line;
    }
    EXPECT_GE(shown, 1) << err;
    EXPECT_NE(screens[2].find("40级开放"), std::string::npos) << screens[2];
}

}  // namespace skills_layout

namespace {

// A role of level 12 (type a's talents open at 10) with two talent points and one reset scroll.
class TalentsRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::RoleExtras role;
        role.talentPoints = kTalentPoints;
        peers::LoginSession::Install(game, [] { return int64_t(1767225600000LL); }, role);
        peers::WorldSession::Install(game);
        peers::SkillSession::Install(game);
        peers::BagSession::Layout bag;
        bag.stacks.push_back({302, peers::TransformSession::kTalentResetItem, 1, 0});
        peers::BagSession::Install(game, [] { return int64_t(1767225600000LL); }, bag, {});
        peers::TransformSession::Options transform;
        transform.talentPoints = kTalentPoints;
        record = peers::TransformSession::Install(game, transform);
    }
    static constexpr int32_t kTalentPoints = 2;
    std::shared_ptr<peers::TransformSession::Record> record;
};

// Two talents of type a taken with the two points, which the page counts down; the first's second
// level (its row asks two points spent in the type, which now holds) is then asked without a point
// left and the server refuses it; the reset's confirmation names the reset scroll of the cost row,
// and the reset forgets the talents, takes the scroll and gives the points back.
TEST_F(TalentsRoad, EachTalentLevelTakesAPointTheServerRefusesOneWithoutAndTheResetGivesThemBack) {
    std::string out, err;
    ASSERT_EQ(RunClient("talents_road.txt", &out, &err), 0) << err << "\n" << out;
    const auto screens = Screens(out);
    ASSERT_GE(screens.size(), 5u) << out;
    const auto left = [&](size_t i) { return e2e::Node(e2e::Node(screens[i], "Talent"), "LeftPoint"); };
    // The tapped talent tab shows its chosen look; the skills tab it left shows none.
    const auto chosen = [&](const std::string& tab) {
        return e2e::DrawsFrom(e2e::Node(e2e::Node(e2e::Node(screens[0], "Tabs"), tab), "Select"), "select",
                              "Pad_NewSkill_Atlas");
    };
    EXPECT_TRUE(chosen("TalentTog")) << e2e::Node(screens[0], "Tabs");
    EXPECT_FALSE(chosen("NormalTog")) << e2e::Node(screens[0], "Tabs");
    EXPECT_NE(left(0).find(": 2\""), std::string::npos) << left(0);
    EXPECT_NE(left(1).find(": 0\""), std::string::npos) << left(1);
    EXPECT_NE(e2e::Node(screens[2], "ToolPopTip").find("天赋点不足"), std::string::npos) << screens[2];
    EXPECT_NE(left(2).find(": 0\""), std::string::npos) << left(2);
    EXPECT_NE(e2e::Node(screens[3], "ToolDialogTip").find("天赋重置卷"), std::string::npos) << screens[3];
    EXPECT_NE(left(4).find(": 2\""), std::string::npos) << left(4);
    std::vector<std::vector<uint8_t>> upgrades, resets;
    {
        std::lock_guard<std::mutex> g(record->lock);
        for (const auto& r : record->requests) {
            if (r.id == peers::TransformSession::kBdUpgrade) upgrades.push_back(r.payload);
            if (r.id == peers::TransformSession::kBdReset) resets.push_back(r.payload);
        }
    }
    // C_BD_SKILL_UPGRADE of rows 1401, 1411 and the learned 1401 again; C_BD_SKILL_RESET of type 6.
    const std::vector<uint8_t> row1401{0x08, 0xF9, 0x0A}, row1411{0x08, 0x83, 0x0B};
    EXPECT_EQ(upgrades, (std::vector<std::vector<uint8_t>>{row1401, row1411, row1401})) << err;
    EXPECT_EQ(resets, (std::vector<std::vector<uint8_t>>{{0x08, 0x06}})) << err;
    EXPECT_FALSE(peers::BagSession::Find(game, 302).has_value()) << "the reset took its scroll";
}

}  // namespace
