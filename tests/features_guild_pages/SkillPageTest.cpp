// The guild skill tab over the panel's template: icons per tab at their learned levels, the
// selection kept across rebuilds, level cap and top level, cost slots, red marks and the upgrade.
#include "PagesFixture.h"
#include "../ui/UiTestFixture.h"
#include <list>

#include "common/RewardCell.h"
#include "config/tables/T_base_guild_skill.h"
#include "config/tables/T_base_item.h"
#include "engine/Log.h"
#include "features/guild/panels/Clan_Skill.h"
#include "features/guild/panels/template_skill_icon.h"
#include "items/BagItem.h"
#include "items/GuiBagItem.h"
#include "uikit/UIGrid.h"
#include "uikit/UISprite.h"
#include "uikit/UITexture.h"
#include "uikit/UIToggle.h"

namespace guildtest {
namespace {

using config_tables_test::Store;
using engine::Ref;

// Skill 11 (tab 0) has levels 0 to 5 needing guild levels 1, 2, 4, 4, 6; skill 12 (tab 0) and
// 21 (tab 1) one level each; skill 31 (tab 2) costs four items, one more than the slots.
constexpr const char* kSkills =
    "TYPE,SKILL_LEVEL,MAX_LEVEL,LEVEL,COST_ITEM,PRO,ICON,ORDER\n"
    "11,0,5,0,,\"att,0\",s11,0\n11,1,5,1,\"9101,1\",\"att,10\",s11,0\n11,2,5,2,\"9101,2\",\"att,20\",s11,0\n"
    "11,3,5,4,\"9101,3\",\"att,30\",s11,0\n11,4,5,4,\"9101,4\",\"att,40\",s11,0\n11,5,5,6,\"9101,5\",\"att,50\",s11,0\n"
    "12,0,1,0,,\"def,0\",s12,0\n12,1,1,1,\"9102,1\",\"def,5\",s12,0\n"
    "21,0,1,0,,\"hp,0\",s21,1\n21,1,1,1,\"9101,1\",\"hp,9\",s21,1\n"
    "31,0,1,0,,\"mp,0\",s31,2\n31,1,1,1,\"9101,1;9102,1;9103,1;9104,1\",\"mp,7\",s31,2\n";

// Runs the skill page on the small table above, at guild level 4 and with an empty bag unless a
// test says otherwise. Learned levels arrive as server messages through clan, and costs are
// counted in the global bag that Hold fills.
class SkillPageTest : public PagesFixture {
protected:
    void SetUp() override {
        PagesFixture::SetUp();
        // Has to come after the base SetUp, which resets the tables and would drop these rows.
        Store<T_base_guild_skill>("GuildSkillContainer", kSkills);
        clan.myGuild.baseData->set_level(4);
        // The services are shared by all reward cells, so the old set is kept for TearDown. Only
        // the bag count is replaced, which makes the cost display count the same bag that Hold
        // fills.
        saved_ = RewardCell::services();
        RewardCell::Services services = saved_;
        services.bagCount = [](int32_t id) { return int64_t(BagPacks::Instance().GetItemCount(id)); };
        RewardCell::SetServices(services);
    }
    void TearDown() override {
        RewardCell::SetServices(saved_);
        PagesFixture::TearDown();
    }
    RewardCell::Services saved_;
    // Sets the count and does not add to it: the old entry is removed first, so Hold(9101, 1)
    // after Hold(9101, 3) leaves one.
    void Hold(int32_t itemId, int32_t count) {
        auto& pack = BagPacks::Instance().BagItemPackIndexs;
        pack.Remove(itemId);
        items_.emplace_back();
        items_.back().ITEM_ID = itemId;
        BagItemPtr item = BagItem::Create(BagItemType::Generic, itemId);
        item->Num = count;
        // The item keeps a raw pointer into items_. A vector could move its elements when it grows
        // and leave earlier items pointing at freed memory.
        item->ItemConfig = &items_.back();
        pack.Set(itemId, item);
    }
    // The item rows of the held items (a list keeps them in place).
    std::list<T_base_item> items_;
    // Opening must send exactly one request for the skills. The empty answer that follows stands
    // for a player who has learned nothing, and leaves the page filled. The page has to be hidden
    // before this is called a second time.
    Clan_Skill* OpenPage() {
        // The tab shown, then the server's learned levels.
        Clan_Skill* page = Open<Clan_Skill>("ClanObj/Pages/Clan_Skill");
        if (!page) return nullptr;
        EXPECT_EQ(Sent(), (std::vector<std::string>{"send C_GUILD_SKILL"}));
        Learned({});
        return page;
    }
    // The server's answer, routed by the panel to the page.
    void Learned(std::vector<std::pair<int32_t, int32_t>> levels) {
        // A skill left out of the answer counts as level 0, so a test names only the learned ones.
        Com::Message::S_GUILD_SKILL msg;
        for (auto [type, level] : levels) {
            auto* e = msg.add_skillmsg();
            e->set_key(type);
            e->set_value(level);
        }
        clan.GuildSkillResult(msg);
    }
    static std::string Levels(const Clan_Skill& page, int tab) {
        std::string out;
        // Gives one entry per icon, parted by spaces, with a dash for a hidden icon. "Lv.0 -"
        // means the first shows level 0 and the second is hidden.
        for (const auto& icon : page.skillAllItems[size_t(tab)])
            out += (out.empty() ? "" : " ") + (Shown(icon) ? TextOf(icon->level) : std::string("-"));
        return out;
    }
    // The icon index is checked by at, so a missing icon throws instead of reading past the end.
    static Ref<template_skill_icon> Icon(const Clan_Skill& page, int tab, size_t i) {
        return page.skillAllItems[size_t(tab)].at(i);
    }
};

TEST_F(SkillPageTest, TemplateBindsThePageAndItsIcon) {
    Clan_Skill* page = OpenPage();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->skillGridParent.size(), 3u);
    EXPECT_EQ(page->tabToggles.size(), 3u);
    EXPECT_EQ(page->tabTitles.size(), 3u);
    EXPECT_TRUE(page->template_icon && page->NeedItemLis && page->skillname_name && page->skilldesc_info &&
                page->skilllevel_num && page->skilluplevel_num && page->skilluplevel_numdes && page->skilleffect1_desc &&
                page->skilleffect2_desc && page->titleTexture && page->tipslab && page->upgradeText);
    auto icon = Icon(*page, 0, 0);
    ASSERT_TRUE(icon);
    EXPECT_TRUE(icon->RedPoint && icon->icon && icon->levelBg && icon->level && icon->Toggle());
    EXPECT_EQ(icon->gameObject()->layer(), Clan_Skill::kIconLayer);
    EXPECT_EQ(TextOf(page->tabTitles[2]), "guildSkill.title3");
    // Only the first tab's grid shows until its toggle changes.
    EXPECT_TRUE(Shown(page->skillGridParent[0]));
    EXPECT_FALSE(Shown(page->skillGridParent[1]));
    // Switching the second toggle on is enough: the first tab's grid hides without its own toggle
    // being touched here.
    page->tabToggles[1]->Set(true);
    EXPECT_FALSE(Shown(page->skillGridParent[0]));
    EXPECT_TRUE(Shown(page->skillGridParent[1]));
}

TEST_F(SkillPageTest, BeforeAnyLearningEveryIconIsLevelZeroAndTheFirstSkillIsSelected) {
    Clan_Skill* page = OpenPage();
    ASSERT_TRUE(page);
    EXPECT_EQ(Levels(*page, 0), "Lv.0 Lv.0");
    EXPECT_EQ(Levels(*page, 1), "Lv.0");
    EXPECT_EQ(Levels(*page, 2), "Lv.0");
    ASSERT_TRUE(page->currentData);
    // Skill 11 is the first row type of tab 0, so it is selected without a tap.
    EXPECT_EQ(page->currentData->TYPE, 11);
    EXPECT_EQ(page->_type, 0);
    EXPECT_EQ(Icon(*page, 0, 0)->levelBg->spriteName(), "初级等级底");
    EXPECT_EQ(Icon(*page, 2, 0)->levelBg->spriteName(), "高级等级底");
    // Each tab's level frame is a picture of the guild atlas its frames draw from, as shipped.
    std::shared_ptr<UIAtlas> atlas = uitest::ShippedAtlas("Pad_Clan_Atlas");
    ASSERT_TRUE(atlas);
    for (int tab = 0; tab < 3; ++tab) {
        const std::string frame = Icon(*page, tab, 0)->levelBg->spriteName();
        EXPECT_TRUE(atlas->GetSprite(frame)) << tab << " " << frame;
    }
    EXPECT_EQ(Icon(*page, 0, 0)->icon->spriteName(), "s11");
    EXPECT_EQ(TextOf(page->skillname_name), "ClanSkillType.11");
    EXPECT_EQ(TextOf(page->skilldesc_info), "ClanSkillType.110");
    EXPECT_EQ(TextOf(page->skilllevel_num), "[D06016FF]0[-][407FDCFF]common.level");
    // The first effect line shows the current level, the second the next one: "att,0" at level 0
    // gives 0, and "att,10" at level 1 gives 10.
    EXPECT_EQ(TextOf(page->skilleffect1_desc), "[407FDCFF]ClanSkillType.11[-][D06016FF]0[-]");
    EXPECT_EQ(TextOf(page->skilleffect2_desc), "[407FDCFF]ClanSkillType.11[-][D06016FF]10[-]");
}

TEST_F(SkillPageTest, LevelCapIsTheTopSkillLevelRequiringExactlyTheGuildLevel) {
    Clan_Skill* page = OpenPage();
    ASSERT_TRUE(page);
    // At guild level 4 the rows of skill 11 that need exactly 4 are skill levels 3 and 4, so the
    // cap is 4. With true the guild level plays no part and the answer is the top level, 5.
    EXPECT_EQ(page->getMaxLevel(false), 4);
    EXPECT_EQ(page->getMaxLevel(true), 5);
    EXPECT_EQ(TextOf(page->skilluplevel_num),
              "[D06016FF]4[-][407FDCFF]common.level guildSkill.limit:[D06016FF]5[-]");
    clan.myGuild.baseData->set_level(3);
    // No row needs guild level 3, so the cap is 0, even though skill levels 1 and 2 need less than
    // that.
    EXPECT_EQ(page->getMaxLevel(false), 0);
    EXPECT_EQ(page->getMaxLevel(true), 5);
}

TEST_F(SkillPageTest, RedMarkNeedsTheGuildLevelAndEveryCostInTheBag) {
    struct Case {
        int32_t guildLevel, held;
        bool red;
    };
    // Level 1 of skill 11 needs guild level 1 and one item 9101. The first case meets both, the
    // second lacks the item and the third lacks the guild level. Both values are set before the
    // page opens, because the marks are checked straight after.
    for (const Case c : {Case{4, 1, true}, Case{4, 0, false}, Case{0, 1, false}}) {
        clan.myGuild.baseData->set_level(c.guildLevel);
        Hold(9101, c.held);
        Clan_Skill* page = OpenPage();
        ASSERT_TRUE(page);
        EXPECT_EQ(Shown(Icon(*page, 0, 0)->RedPoint), c.red) << c.guildLevel << " " << c.held;
        // Hiding the page makes the next round show it anew, which sends the request that OpenPage
        // expects.
        page->gameObject()->SetActive(false);
    }
}

TEST_F(SkillPageTest, UpgradeTipsTheMissingItemOrSendsAndTheSelectionFollowsTheNewLevel) {
    Clan_Skill* page = OpenPage();
    ASSERT_TRUE(page);
    EXPECT_TRUE(Shown(page->NeedItemLis));
    Ref<engine::Transform> slots = page->NeedItemLis->transform();
    // The next level of skill 11 costs a single kind of item, so only the first slot is in use.
    EXPECT_TRUE(slots->GetChild(0)->gameObject()->activeSelf());
    EXPECT_FALSE(slots->GetChild(1)->gameObject()->activeSelf());
    EXPECT_EQ(page->notEnoughItemId, 9101);
    page->OnClickUpgrade();
    EXPECT_EQ(Sent(), (std::vector<std::string>{"tip ItemNotEnough.base:9101"}));

    Hold(9101, 1);
    // The bag changed without the page being told, so the costs are counted again. One 9101 now
    // covers the cost of 1, and the missing item id drops to 0.
    page->ShowItems();
    EXPECT_EQ(page->notEnoughItemId, 0);
    page->OnClickUpgrade();
    // The request carries the skill type alone: 0B is 11. The new level comes from the server.
    EXPECT_EQ(Sent(), (std::vector<std::string>{"send C_GUILD_SKILL_UPLEVEL 08 0B"}));

    // The server's answer: the panel routes it, and the same skill shows its new level.
    Com::Message::S_GUILD_SKILL_UPLEVEL up;
    up.set_type(11);
    up.set_level(1);
    clan.UpgradeSkillResult(up);
    ASSERT_TRUE(page->currentData);
    EXPECT_EQ(page->currentData->TYPE, 11);
    // The selection now points at another table row, the one for level 1, while the type stays 11.
    EXPECT_EQ(page->currentData->SKILL_LEVEL, 1);
    EXPECT_EQ(Levels(*page, 0), "Lv.1 Lv.0");
}

TEST_F(SkillPageTest, TopLevelShowsNoNextEffectOrCostAndStillSends) {
    Clan_Skill* page = OpenPage();
    ASSERT_TRUE(page);
    Learned({{11, 5}});
    ASSERT_TRUE(page->currentData);
    EXPECT_EQ(page->currentData->SKILL_LEVEL, 5);
    EXPECT_EQ(TextOf(page->skilleffect2_desc), "");
    EXPECT_FALSE(Shown(page->NeedItemLis));
    Take();
    // The bag is empty, yet the request goes out: without a next level there is no cost to miss,
    // and the page leaves the refusal to the server.
    page->OnClickUpgrade();
    EXPECT_EQ(Sent(), (std::vector<std::string>{"send C_GUILD_SKILL_UPLEVEL 08 0B"}));
}

TEST_F(SkillPageTest, ConfigFaultsAreLoggedAndShowWhatFits) {
    Clan_Skill* page = OpenPage();
    ASSERT_TRUE(page);
    // Started after the page is open, so the errors found below come from the two steps of this
    // test.
    engine::LogCapture cap;
    // A learned level without its row hides that icon only.
    Learned({{12, 7}});
    EXPECT_EQ(Levels(*page, 0), "Lv.0 -");
    EXPECT_TRUE(cap.ContainsAt(engine::LogLevel::Error, "no row for its learned level 7"));
    // Four costs for three slots: the first three show.
    page->SetClickData(Icon(*page, 2, 0)->Data(), 2);
    EXPECT_TRUE(cap.ContainsAt(engine::LogLevel::Error, "4 costs for 3 item slots"));
    Ref<engine::Transform> slots = page->NeedItemLis->transform();
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(slots->GetChild(i)->gameObject()->activeSelf()) << i;
}

}  // namespace
}  // namespace guildtest
