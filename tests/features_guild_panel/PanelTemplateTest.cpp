// The guild panel's template carries every part the panel, its two list tabs and the list row
// read, and the pages sit at the entry indexes the tabs rely on.
#include <gtest/gtest.h>

#include "ClanPanelFixture.h"
#include "engine/object/Transform.h"
#include "features/guild/panels/TempClanActiveItem.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UITexture.h"
#include "uikit/UIToggle.h"

namespace {

using clanpaneltest::ClanPanelFixture;

class ClanPanelTemplate : public ClanPanelFixture {
protected:
    void SetUp() override {
        ClanPanelFixture::SetUp();
        // The base SetUp has to run first, because opening the panel reads the role's guild id to
        // choose between the guild and the creation page.
        Open();
    }
    static std::string Name(const engine::Ref<engine::GameObject>& g) { return g ? g->name() : "<none>"; }
};

// Checks references made by the template alone: a part renamed or moved in the JSON shows up here
// as an empty reference or a wrong parent.
TEST_F(ClanPanelTemplate, ThePanelBindsItsTabsPagesAndRedDots) {
    const Pad_Clan& p = *panel;
    EXPECT_TRUE(p.CreateClanObj && p.ClanObj && p.ClanCommoBgObj);
    EXPECT_TRUE(p.TogHome && p.TogWelfare && p.TogActive && p.TogSkill && p.clan_create);
    EXPECT_TRUE(p.UpgradeRed && p.ApplyListRed && p.HomeRed && p.WelfareRed && p.ActiveRed && p.SkillRed);
    EXPECT_EQ(p.needCallBackUrl, "openui_clan");
    // The sizes are asserted before the loop, which indexes all three lists with the same i:
    // toggle, page and caption of one tab share an index.
    ASSERT_EQ(p.Toggles.size(), 4u);
    ASSERT_EQ(p.ChildPanel.size(), 4u);
    ASSERT_EQ(p.TogLabDes.size(), 4u);
    const char* names[] = {"ToggleHome", "ToggleWelfare", "ToggleActive", "ToggleSkill"};
    for (size_t i = 0; i < 4; ++i) {
        ASSERT_TRUE(p.Toggles[i] && p.ChildPanel[i] && p.TogLabDes[i]);
        EXPECT_EQ(p.Toggles[i]->gameObject()->name(), names[i]);
        // The panel ignores toggles of other groups, so a tab button with a wrong group could not
        // change the tab.
        EXPECT_EQ(p.Toggles[i]->group, Pad_Clan::kTabGroup);
        // The captions come from the language table at the first start.
        EXPECT_EQ(p.TogLabDes[i]->text(), "guildUI.togglename" + std::to_string(i));
    }
    // The tab pages: the home tab holds the home page with its sub-pages.
    EXPECT_EQ(p.ChildPanel[1], p.TogWelfare->gameObject());
    EXPECT_EQ(p.ChildPanel[2], p.TogActive->gameObject());
    EXPECT_EQ(p.ChildPanel[3], p.TogSkill->gameObject());
    // Tab 0 differs from the others: its entry in ChildPanel is a container, and the home page is
    // a child of it beside the four sub-pages. For tabs 1 to 3 the entry is the page's own object.
    EXPECT_EQ(p.TogHome->transform()->parent(), p.ChildPanel[0]->transform());
    for (const char* sub : {"Clan_ApplyList", "Clan_Log", "Clan_Upgrade", "Clan_Contribution"})
        EXPECT_TRUE(p.ChildPanel[0]->transform()->Find(sub)) << sub;
    EXPECT_EQ(p.clan_create->transform()->parent(), p.CreateClanObj->transform());
}

// A row's LINK value is used directly as an index into Panels, so the order in the template is
// part of the contract. Link 3 on the welfare tab must be the shop, and link 5 on the activities
// tab must be the task page; swapping two entries would open the wrong page.
TEST_F(ClanPanelTemplate, TheListTabsHoldTheirEntryPagesAtTheirLinks) {
    const Tog_Welfare& w = *panel->TogWelfare;
    EXPECT_TRUE(w.CommonBg && w.ActiveItemParent && w.ActiveItem && w.InfoObj && w.titleTexture);
    EXPECT_TRUE(w.ActiveItemParent->gameObject()->GetComponent<UIGrid>());
    ASSERT_EQ(w.Panels.size(), 4u);
    const engine::Ref<ClanPageBase> welfarePages[] = {w.clan_welfare, w.clan_donation, w.clan_aid, w.clan_shop};
    const char* welfareNames[] = {"Clan_Welfare", "Clan_Donation", "Clan_Aid", "Clan_Shop"};
    // The same object is checked twice, through the typed page reference and by name, so the two
    // cannot drift apart unnoticed.
    for (size_t i = 0; i < 4; ++i) {
        ASSERT_TRUE(welfarePages[i]);
        EXPECT_EQ(w.Panels[i], welfarePages[i]->gameObject());
        EXPECT_EQ(Name(w.Panels[i]), welfareNames[i]);
    }
    const Tog_Active& a = *panel->TogActive;
    EXPECT_TRUE(a.CommonBg && a.ActiveItemParent && a.ActiveItem && a.InfoObj && a.titleTexture);
    ASSERT_EQ(a.Panels.size(), 8u);
    // Seven pages for eight panels: the last panel, "Clan_Feast" at index 7, is checked by name
    // only.
    const engine::Ref<ClanPageBase> activePages[] = {a.clan_singBoss, a.clan_boss1, a.clan_boss2, a.clan_bossShop,
                                                     a.clan_transport, a.clan_activity, a.clan_goddess};
    const char* activeNames[] = {"Clan_SingBoss", "Clan_Boss1", "Clan_Boss2", "Clan_BossShop",
                                 "Clan_Transport", "Clan_Activity", "Clan_Goddess", "Clan_Feast"};
    // No boss is ever the task page's current one, so its head button is left out.
    ASSERT_TRUE(a.clan_activity);
    // The search goes below the direct children, and the result is asserted before it is used.
    const engine::Ref<engine::Transform> head = a.clan_activity->transform()->FindDeep("btn_head");
    ASSERT_TRUE(head);
    EXPECT_FALSE(head->gameObject()->activeSelf());
    for (size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(Name(a.Panels[i]), activeNames[i]);
        // Stops before index 7, for which activePages has no element.
        if (i < 7) {
            ASSERT_TRUE(activePages[i]);
            EXPECT_EQ(a.Panels[i], activePages[i]->gameObject());
        }
    }
}

// Each list tab carries its own row template, so both are checked part by part for the references
// that the row code fills in.
TEST_F(ClanPanelTemplate, TheRowTemplateBindsEveryPart) {
    for (const engine::Ref<engine::GameObject>& temp : {panel->TogWelfare->ActiveItem, panel->TogActive->ActiveItem}) {
        ASSERT_TRUE(temp);
        auto row = temp->GetComponent<TempClanActiveItem>();
        ASSERT_TRUE(row);
        EXPECT_TRUE(row->ActiveInfoObj && row->NoOpenInfoObj && row->GoToBtnObj && row->OpenLevelObj && row->IconBg);
        EXPECT_TRUE(row->ActiveName && row->ActiveDes && row->RewardTrans && row->BagItem && row->SelectObj);
        EXPECT_TRUE(row->RewardDes && row->ButtonName && row->RedObj && row->QiDaiDes);
        // The template is only a pattern for the real rows; if it were active it would show as an
        // extra row in the list.
        EXPECT_FALSE(temp->activeSelf());
    }
}

}  // namespace
