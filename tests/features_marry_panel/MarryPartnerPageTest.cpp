// The partners tab on the marriage panel's template: tab building and the automatic selection,
// the details of each partner state, the cost checks before a request, fight and rest.
#include <cmath>
#include <string>
#include <vector>

#include "config/LoadConfigManager.h"
#include "config_tables/PackagedTables.h"
#include "config/tables/T_base_partner.h"
#include "config/tables/T_base_partner_pro.h"
#include "config/tables/T_base_skill_icon.h"
#include "common/RewardCell.h"
#include "engine/object/Transform.h"
#include "features/partner/NewPartnerData.h"
#include "features/partner/PartnerRed.h"
#include "features/partner/pages/MarryPartnerPage.h"
#include "features/partner/pages/NormalItem.h"
#include "features/partner/pages/PartnerChair.h"
#include "features/partner/pages/PartnerRightTog.h"
#include "items/GuiBagItem.h"
#include "ui/GuiModelBag.h"
#include "ui/widgets/AttUiControl.h"
#include "uikit/TweenAlpha.h"
#include "uikit/UIButton.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIPanel.h"
#include "uikit/UIPlayTween.h"
#include "uikit/UIScrollView.h"
#include "uikit/UISlider.h"
#include "uikit/UIWidget.h"
#include "uikit/UISprite.h"
#include "uikit/UITable.h"
#include "MarryPanelFixture.h"

namespace marrypaneltest {
namespace {

using config_tables_test::Store;

// Partners 1 (man: lock stage 1 level 11, activation 2 of item 1006; levels 1-12, each level-up 1
// of item 1007), 2 (man, no requirement, one level costing 1 of item 1007), 3 (woman: stage 0
// level 1, no cost, two levels).
class MarryPartnerPage_ : public MarryPanelFixture {
protected:
    // The order matters: the tables and the bag service come first, then the partner data is built
    // from those tables, then the page is looked up. Partner data initialised before the Store
    // calls would not hold the partners described above.
    void SetUp() override {
        MarryPanelFixture::SetUp();
        Store<T_base_partner>("PartnerContainer",
                              "PARTNER_ID,TYPE,SUB_TYPE,SKILLLIST,COST_ITEM,NEED_PAR,STYLE,ICON\n"
                              "1,1,0,\"11,12\",\"1006,2\",\"1,1;2,11\",0,ic1\n"
                              "2,1,0,,,,0,ic2\n"
                              "3,1,1,13,,\"1,0;2,1\",0,ic3\n");
        std::string pro = "ID,PARTNER_ID,LEVEL,EXP,COST_ITEM,PRO,PARTNER_PRO,LEARN_SKILL\n";
        // Twelve levels go past level 10 on purpose: the details page treats level 10 at full exp
        // as the top, while the automatic selection goes by a partner's last row. Level n gives 10
        // times n of attribute 1, and skill 11 comes with level 1.
        for (int lv = 1; lv <= 12; ++lv)
            pro += std::to_string(100 + lv) + ",1," + std::to_string(lv) + ",100,\"1007,1\",\"1," +
                   std::to_string(10 * lv) + "\",\"2,1\"," + (lv == 1 ? "11" : "") + "\n";
        // Partner 2 ends at level 1 and partner 3 at level 2, so a partner can be at its top far
        // below level 10. Partner 3's rows have no cost, which the cost check must accept as
        // payable.
        pro += "201,2,1,50,\"1007,1\",,\"2,1\",\n301,3,1,40,,\"1,5\",\"2,1\",13\n302,3,2,80,,\"1,9\",\"2,2\",\n";
        Store<T_base_partner_pro>("PartnerProContainer", pro);
        Store<T_base_skill_icon>("SkillIconContainer", "SKILL_ID,ICON\n11,sk11\n12,sk12\n13,sk13\n");
        saved_ = RewardCell::services();
        RewardCell::Services s = saved_;
        // The counts are read at call time from the two members, and any other item counts as 0.
        // The page still needs a refresh to notice a change.
        s.bagCount = [this](int32_t id) -> int64_t { return id == 1006 ? have1006 : id == 1007 ? have1007 : 0; };
        RewardCell::SetServices(s);
        data = NewPartnerData::Instance();
        ASSERT_NE(data, nullptr);
        data->InitPartnerData();
        page = panel->PartnerPage.get();
        ASSERT_NE(page, nullptr);
        // Drops whatever was recorded during set-up, so the tests compare just the requests they
        // cause.
        sent.clear();
    }
    void TearDown() override {
        // The service lambda refers to this fixture, so the saved services go back before the
        // fixture is torn down.
        RewardCell::SetServices(saved_);
        MarryPanelFixture::TearDown();
    }
    // Dereferences the lookup without a check, so the id must be one of the three partners in the
    // table.
    PartnerDataExtend& P(int32_t id) { return *data->GetPartnerData(id); }
    // Puts a partner in the state a server reply would leave. A SolePartnerID other than 0 marks
    // it as activated; 500 plus the id keeps that number apart from the table id, so requests show
    // which of the two they carry. State 1 means fighting. The page must be shown or refreshed
    // afterwards.
    void Activate(int32_t id, int32_t level, int32_t exp, int32_t state) {
        PartnerDataExtend& p = P(id);
        p.SolePartnerID = 500 + id;
        p.Level = level;
        p.exp = exp;
        p.state = state;
    }
    // The frame after ShowPage lets the page and its new tab objects run once before the widgets
    // are read.
    void Show() {
        page->ShowPage(true);
        rt.Frames(1);
    }
    // Gives 0 when no entry is chosen or the entry has no partner, so a comparison fails cleanly
    // instead of reading through null.
    int32_t SelectedId() const {
        return page->curSelePartnerChair && page->curSelePartnerChair->PartnerData()
                   ? page->curSelePartnerChair->PartnerData()->PartnerID
                   : 0;
    }
    // Which tabs have their entry list shown, in tab order.
    std::vector<bool> OpenTabs() const {
        std::vector<bool> out;
        for (const auto& t : page->_partnerRightTog) out.push_back(t->ChilePanel->gameObject()->activeSelf());
        return out;
    }
    bool On(const engine::Ref<engine::GameObject>& go) const { return go && go->activeSelf(); }
    template <class W>
    bool On(const engine::Ref<W>& w) const {
        return w && w->gameObject()->activeSelf();
    }
    std::string Text(const engine::Ref<UILabel>& l) const { return l ? l->text() : "<none>"; }

    NewPartnerData* data = nullptr;
    MarryPartnerPage* page = nullptr;
    int64_t have1006 = 0, have1007 = 0;

private:
    RewardCell::Services saved_;
};

// Checks the template from the outside in: the page's fields, then the tab template, the entry
// template inside it, and the cost slot template. The page copies these, so one missing part would
// be missing in every copy.
TEST_F(MarryPartnerPage_, TemplateBindsEveryPathThePageReads) {
    MarryPartnerPage& p = *page;
    EXPECT_TRUE(p.Father);
    EXPECT_TRUE(p.HelpTipBtn && p.model && p.titleLabel && p.TweenTransfrom && p.TweenObj && p.Table);
    EXPECT_TRUE(p.activeBtn && p.upLevelBtn && p.AutoBtn && p.ComptLab && p.AttGrid && p.AttContrl);
    EXPECT_TRUE(p.DownTitle && p.InitAciveLab && p.ActiveOpenObj && p.ActiveTips && p.MyLockIcon && p.MyLockLab);
    EXPECT_TRUE(p.MateLockIocn && p.MateLockLab && p.AddLab && p.AcitveBagitemGrid && p.UpLevelObj);
    EXPECT_TRUE(p.UpLevelBagitemGrid && p.DownItem && p.LearnSkillTip && p.Maxgo && p.chuZhanBtn && p.restBtn);
    EXPECT_TRUE(p.Slider && p.SliderLab && p.GradeLab);
    ASSERT_EQ(p.skillGo.size(), 4u);
    for (const auto& s : p.skillGo) {
        ASSERT_TRUE(s);
        // The page addresses a skill slot's parts by child index: child 0 is the icon, and
        // children 1 and 2 are switched by whether the slot holds a skill. The order of the
        // children in the template therefore counts.
        EXPECT_GE(s->transform()->childCount(), 3);
        EXPECT_TRUE(s->transform()->GetChild(0)->gameObject()->GetComponent<UISprite>());
    }
    ASSERT_EQ(p.uiLabel.size(), 4u);
    for (const auto& l : p.uiLabel) EXPECT_TRUE(l);
    EXPECT_EQ(p.AttContrl->Objs.size(), 6u);
    for (const auto& o : p.AttContrl->Objs) EXPECT_TRUE(o);

    // The tab template, its entry template and the cost slot template.
    auto tab = p.TweenObj->GetComponent<PartnerRightTog>();
    ASSERT_TRUE(tab);
    EXPECT_TRUE(tab->TwenButton && tab->uiPlayTween && tab->OpenArrow && tab->CloseArrow && tab->TtileSprite);
    EXPECT_TRUE(tab->TitleName && tab->ChildObj && tab->ChildList && tab->ScrollView && tab->ChildAlpa);
    EXPECT_TRUE(tab->RedObj && tab->ChilePanel && tab->Grid);
    auto entry = tab->ChildObj->GetComponent<PartnerChair>();
    ASSERT_TRUE(entry);
    EXPECT_TRUE(entry->FathetSelectObj && entry->SelectPos && entry->Bg && entry->IconSprite && entry->PartnerName);
    EXPECT_TRUE(entry->LevelLab && entry->StarObj && entry->Desc && entry->LockObj && entry->RedObj);
    auto cost = p.DownItem->GetComponent<NormalItem>();
    ASSERT_TRUE(cost);
    EXPECT_TRUE(cost->ItemName && cost->ItemCnt && cost->Item);

    // The first showing makes three cost slots under each grid and the fixed texts.
    Show();
    // Activation and level-up have separate grids and separate slots, both copied from DownItem.
    EXPECT_EQ(p._activeCostItem.size(), 3u);
    EXPECT_EQ(p._upLevelCostItem.size(), 3u);
    EXPECT_EQ(Text(p.uiLabel[2]), "Partner.uiLabel_2");
    EXPECT_EQ(p.AttContrl->Colors, (std::vector<std::string>{"[A16868]", "[198F4E]"}));
}

TEST_F(MarryPartnerPage_, SelectionTakesTheFirstPartnerBelowItsTopAndOpensOnlyItsTab) {
    struct Case {
        const char* name;
        std::vector<std::pair<int32_t, int32_t>> levels;  // partner id, level
        int32_t selected;
        std::vector<bool> open;
    };
    // The selection goes through the partners in tab order and takes the first one below its last
    // table row. Partner 1 at level 12 and partner 2 at level 1 are both done, so partner 3 on the
    // second tab is next. When none is left, it falls back to the first partner.
    const std::vector<Case> cases = {
        {"none raised", {}, 1, {true, false}},
        {"men at their top", {{1, 12}, {2, 1}}, 3, {false, true}},
        {"all at their top", {{1, 12}, {2, 1}, {3, 2}}, 1, {true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Rebuilds the partner data, so the levels of the case before don't carry over.
        data->InitPartnerData();
        for (auto [id, lv] : c.levels) Activate(id, lv, 0, 0);
        Show();
        EXPECT_EQ(SelectedId(), c.selected);
        EXPECT_EQ(OpenTabs(), c.open);
        EXPECT_EQ(Text(page->_partnerRightTog[1]->TitleName), "Partner.Tog_1");
    }
    // Two sub types: two tabs, the man's tab listing its two partners.
    EXPECT_EQ(page->TweenTransfrom->childCount(), 2);
    EXPECT_EQ(page->_partnerRightTog[0]->ChairList.size(), 2u);
}

TEST_F(MarryPartnerPage_, AHeaderClickOpensItsTabAndClosesTheOthers) {
    Show();
    // Twenty frames of 0.02 s give the opening tween 0.4 s to finish; the look of the tabs is
    // compared at rest, not midway.
    rt.Frames(20, 0.02f);
    const auto& tabs = page->_partnerRightTog;
    ASSERT_EQ(tabs.size(), 2u);
    EXPECT_EQ(tabs[0]->TtileSprite->spriteName(), "标签按钮-选中");
    EXPECT_TRUE(On(tabs[0]->OpenArrow));
    EXPECT_EQ(tabs[1]->TtileSprite->spriteName(), "标签按钮-未选中");
    EXPECT_TRUE(On(tabs[1]->CloseArrow));
    for (int round = 0; round < 2; ++round) {  // a click on an open tab leaves it open
        // This is the handler behind a header click. It opens its own tab as well as closing the
        // others, and a second call must not toggle the open tab shut.
        tabs[1]->CloseOtherTween();
        rt.Frames(20, 0.02f);
        EXPECT_EQ(OpenTabs(), (std::vector<bool>{false, true}));
        EXPECT_EQ(tabs[1]->TtileSprite->spriteName(), "标签按钮-选中");
        EXPECT_TRUE(On(tabs[1]->OpenArrow));
        EXPECT_FALSE(On(tabs[1]->CloseArrow));
        EXPECT_EQ(tabs[0]->TtileSprite->spriteName(), "标签按钮-未选中");
        EXPECT_TRUE(On(tabs[0]->CloseArrow));
    }
}

TEST_F(MarryPartnerPage_, TopIsLevelTenAtItsExperienceWhateverTheTable) {
    Show();
    struct Case {
        int32_t level, exp;
        bool top;
    };
    // The three cases surround the limit: level 9 at full exp and level 10 one point short are not
    // the top, level 10 at 100 of 100 is. The table's levels 11 and 12 don't move it.
    for (const Case& c : {Case{9, 100, false}, Case{10, 99, false}, Case{10, 100, true}}) {
        // Makes one number of both values for the failure text: level 10 with 99 exp prints as
        // 10099.
        SCOPED_TRACE(c.level * 1000 + c.exp);
        Activate(1, c.level, c.exp, 0);
        // SetInfo redraws the chosen partner without a new selection, so partner 1 stays selected
        // for all three cases.
        page->SetInfo();
        EXPECT_EQ(On(page->Maxgo), c.top);
        // At the top, the level-up buttons and the cost give way to the top mark together.
        // Fighting is independent of that: the partner is activated and resting, so its fight
        // button stays.
        EXPECT_EQ(On(page->upLevelBtn), !c.top);
        EXPECT_EQ(On(page->AutoBtn), !c.top);
        EXPECT_EQ(On(page->UpLevelObj), !c.top);
        EXPECT_FALSE(On(page->activeBtn));
        EXPECT_EQ(Text(page->DownTitle), "Partner.activeState_1");
        EXPECT_EQ(Text(page->GradeLab), std::to_string(c.level) + "common.Grade");
        EXPECT_EQ(Text(page->SliderLab), std::to_string(c.exp) + "/100");
        EXPECT_TRUE(On(page->chuZhanBtn));
        EXPECT_FALSE(On(page->restBtn));
    }
}

TEST_F(MarryPartnerPage_, NoRequirementShowsTheNoteAndRefusesOnTheClient) {
    Activate(1, 12, 0, 0);  // partner 2 becomes the first below its top
    // Partner 1 keeps level 12 but loses its activation, which shows that the selection goes by
    // the level and not by whether the partner is owned.
    P(1).SolePartnerID = 0;
    Show();
    ASSERT_EQ(SelectedId(), 2);
    // Partner 2 has an empty NEED_PAR, so there are no lock levels to show, and a note takes the
    // place of the two locks.
    EXPECT_EQ(Text(page->InitAciveLab), "[A16868]Partner.lastIsMax");
    EXPECT_FALSE(On(page->ActiveOpenObj));
    EXPECT_TRUE(On(page->activeBtn));
    EXPECT_FALSE(On(page->chuZhanBtn));
    EXPECT_FALSE(On(page->restBtn));
    // The button is visible, yet the click ends on the client with a tip. No request leaves,
    // although partner 2 has no activation cost that could be short.
    page->OnClickActive();
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(Tip(), "Partner.lastLvlNotEnough");
}

TEST_F(MarryPartnerPage_, ActivationShowsBothLocksAndChecksItsCost) {
    role.MarryUpStage = 2;
    role.MarryUpLevel = 11;
    // The marriage has to be in place before the mate's lock values are written to it.
    Married();
    Marry().MateStage = 3;
    Marry().MateLevel = 101;
    Show();
    ASSERT_EQ(SelectedId(), 1);
    EXPECT_EQ(Text(page->DownTitle), "Partner.activeState_0");
    EXPECT_TRUE(On(page->ActiveOpenObj));
    EXPECT_EQ(page->MyLockIcon->spriteName(), "sex_1");
    EXPECT_EQ(page->MateLockIocn->spriteName(), "sex_0");
    // The stage is followed by the hearts, not by the raw level: level 11 reads as 1 and level 101
    // as 10.
    EXPECT_EQ(Text(page->MyLockLab), "[D06016]2common.Grade1common.level");
    EXPECT_EQ(Text(page->MateLockLab), "[D06016]3common.Grade10common.level");
    EXPECT_EQ(Text(page->AddLab), "[A16868]Partner.AddLab");
    // The activation cost is a single item, so slot 0 is shown and the next one hidden.
    EXPECT_TRUE(On(page->_activeCostItem[0]));
    EXPECT_FALSE(On(page->_activeCostItem[1]));
    EXPECT_EQ(Text(page->_activeCostItem[0]->ItemName), "ItemName.1006");

    NameItems({{1006, "同心结"}});
    // With none of the two needed items, the click must name the short item and send nothing. The
    // id was stored by the refresh, not worked out in the click.
    page->OnClickActive();  // none of item 1006
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(page->activeNotEnoughItemId, 1006);
    EXPECT_EQ(Tip(), "同心结不足");
    have1006 = 2;
    // Without this refresh the page would still act on the count of 0 that it took when it was
    // shown.
    page->RefreshGoldAndItem();
    page->OnClickActive();
    // The request carries the table id alone, because a partner that isn't activated has no
    // SolePartnerID yet.
    EXPECT_EQ(sent, (std::vector<std::string>{"C_PARTNER_UPLEVEL Type: 1 PlayerPartnerID: 1"}));

    // A player of sex 0 sees the icons the other way round.
    role.sex = 0;
    // The player's own icon follows the role's sex and the mate's shows the other one, so both
    // have to swap.
    page->SetInfo();
    EXPECT_EQ(page->MyLockIcon->spriteName(), "sex_0");
    EXPECT_EQ(page->MateLockIocn->spriteName(), "sex_1");
}

// Ten levels make a heart, and the heart lights with the first level after them: level less one,
// divided by ten, cut to 0 to 10. Level 20 gives 1, level 21 gives 2, level 0 stays at 0 and level
// 500 stops at 10.
TEST_F(MarryPartnerPage_, HeartsOfALockLevel) {
    const std::vector<std::pair<int32_t, int32_t>> cases = {{0, 0}, {1, 0}, {10, 0}, {11, 1}, {20, 1},
                                                            {21, 2}, {100, 9}, {101, 10}, {500, 10}};
    for (auto [level, hearts] : cases) EXPECT_EQ(MarryPartnerPage::LockHearts(level), hearts) << level;
}

// Activation and level-up have separate costs, and the page can hold the result of one while the
// other applies. The test first lets a free activation set canUp, then moves to an activated
// partner that can't pay, and expects the click to go by the level-up cost.
TEST_F(MarryPartnerPage_, AnActivatedPartnerIsJudgedByItsOwnLevelUpCost) {
    // Partner 3's activation costs nothing, so its check leaves the flag set...
    Activate(1, 12, 0, 0);  // partners 1 and 2 at their top: partner 3 is selected first
    // Level 1 is partner 2's last row, so the selection passes it without an activation.
    P(2).Level = 1;
    Show();
    ASSERT_EQ(SelectedId(), 3);
    EXPECT_TRUE(page->canUp);
    // ...then partner 1 (level 2, one of item 1007 per level, none held) is chosen.
    P(1).Level = 2;
    // Choosing an entry by its click handler refreshes the details for the new partner, which is
    // the moment when a stale flag could survive.
    page->_partnerRightTog[0]->ChairList[0]->OnClickSeleftPartner();
    ASSERT_EQ(SelectedId(), 1);
    NameItems({{1007, "情缘果"}});
    // Both level-up buttons go through the same check, so one loop runs both handlers by member
    // pointer.
    for (void (MarryPartnerPage::*click)() : {&MarryPartnerPage::OnClickUpLeve, &MarryPartnerPage::OnClickAutoLevel}) {
        // Clears the last tip; otherwise the second handler would pass on the text that the first
        // one left.
        tips->lastPopTip.clear();
        (page->*click)();
        EXPECT_EQ(Tip(), "情缘果不足");
    }
    EXPECT_TRUE(sent.empty());
    // One item pays for both clicks, because nothing in the test takes it from the bag after a
    // request.
    have1007 = 1;
    page->RefreshGoldAndItem();
    page->OnClickUpLeve();
    page->OnClickAutoLevel();
    // Requests for an activated partner carry both ids, 1 from the table and 501 as its own. The
    // automatic level-up differs from the single one by its flag.
    EXPECT_EQ(sent, (std::vector<std::string>{"C_PARTNER_UPLEVEL Type: 2 PlayerPartnerID: 1 PartnerID: 501",
                                              "C_PARTNER_UPLEVEL Type: 2 PlayerPartnerID: 1 PartnerID: 501 Flag: 1"}));
}

// One partner fights at a time, so the page first sends a rest for the one in the field and holds
// back the new partner's call. A rest has no Status in its text, a fight has Status 1.
TEST_F(MarryPartnerPage_, FightWhileAnotherFightsSendsTheRestFirst) {
    Activate(1, 2, 0, 0);
    Activate(3, 1, 0, 1);
    Show();
    ASSERT_EQ(SelectedId(), 1);
    page->OnClickChuZhanPartner();
    EXPECT_EQ(sent, (std::vector<std::string>{"C_PARTNER_CALL PartnerID: 503"}));
    // The wait is pinned from both sides: after 14 frames the second call must still be missing,
    // and two frames later it must be there.
    rt.Frames(14);
    EXPECT_EQ(sent.size(), 1u);
    rt.Frames(2);
    EXPECT_EQ(sent, (std::vector<std::string>{"C_PARTNER_CALL PartnerID: 503", "C_PARTNER_CALL PartnerID: 501 Status: 1"}));
    sent.clear();
    // No reply comes in the test, so the new state is written by hand before the redraw. The rest
    // button then takes the fight button's place.
    P(1).state = 1;
    page->SetInfo();
    EXPECT_TRUE(On(page->restBtn));
    EXPECT_FALSE(On(page->chuZhanBtn));
    page->OnClickRestPartner();
    EXPECT_EQ(sent, (std::vector<std::string>{"C_PARTNER_CALL PartnerID: 501"}));
}

TEST_F(MarryPartnerPage_, DetailsSkillsAndRedDots) {
    Activate(1, 1, 30, 0);
    // Skill 11 is learned and skill 12 is not, which gives one bright and one grey icon to
    // compare.
    for (auto& s : P(1).allSkillList) s.state = s.SkillID == 11 ? 1 : 0;
    auto reds = std::make_shared<PartnerRed>();
    // The red dots are keyed by the partner type and then by the partner id: 0 is the man's tab, 2
    // the second partner in it.
    reds->RedDic.GetOrAdd(0).Set(2, true);
    Marry().MarryRed.PartnerReds = reds;
    Show();
    ASSERT_EQ(SelectedId(), 1);
    // Level 1 needs 100 exp, so 30 fills 0.3 of the bar.
    EXPECT_FLOAT_EQ(page->Slider->value(), 0.3f);
    // The bar draws that share on its foreground, as wide as 30 % of the bar.
    UIWidget* fg = page->Slider->foregroundWidget.get();
    engine::Ref<UIWidget> bar = page->Slider->gameObject()->GetComponent<UIWidget>();
    ASSERT_TRUE(fg && bar) << "a bar without its foreground shows nothing";
    // The value alone would pass even if nothing were drawn, so the width in pixels is checked
    // too, rounded to the nearest whole number.
    EXPECT_EQ(fg->width(), std::lround(bar->width() * 0.3f));
    // Two skills: slots 0 and 1 show their icons, greyed when not learned; the rest stay empty.
    auto icon = [&](int i) { return page->skillGo[i]->transform()->GetChild(0)->gameObject()->GetComponent<UISprite>(); };
    auto child = [&](int i, int c) { return page->skillGo[i]->transform()->GetChild(c)->gameObject()->activeSelf(); };
    // A slot with a skill has child 1 off and child 2 on; slot 2 has no skill and shows child 1.
    EXPECT_FALSE(child(0, 1));
    EXPECT_TRUE(child(0, 2));
    EXPECT_TRUE(child(2, 1));
    EXPECT_FALSE(icon(0)->isGray());
    EXPECT_TRUE(icon(1)->isGray());
    // Showing twice leaves the attribute texts (and the tables' lists) as they were.
    const std::string first = Text(page->ComptLab);
    // GetPros hands out the table's own list. If the page added to it while summing attributes,
    // each showing would make it longer and raise the combat value.
    const size_t rows = LoadConfigManager::PartnerProContainer->GetPros(1, 1)->size();
    Show();
    EXPECT_EQ(Text(page->ComptLab), first);
    EXPECT_EQ(LoadConfigManager::PartnerProContainer->GetPros(1, 1)->size(), rows);
    // Red dots: the man's tab and partner 2's entry only.
    const auto& tabs = page->_partnerRightTog;
    // A tab's dot sums up its entries: partner 2's dot lights the man's tab, while partner 1 and
    // the woman's tab stay dark.
    EXPECT_TRUE(On(tabs[0]->RedObj));
    EXPECT_FALSE(On(tabs[1]->RedObj));
    EXPECT_FALSE(On(tabs[0]->ChairList[0]->RedObj));
    EXPECT_TRUE(On(tabs[0]->ChairList[1]->RedObj));
    // The level text and the lock of an entry.
    EXPECT_EQ(Text(tabs[0]->ChairList[0]->LevelLab), "1common.Grade");
    // Partner 2 was never activated, so its entry shows the lock and leaves the level empty.
    EXPECT_TRUE(On(tabs[0]->ChairList[1]->LockObj));
    EXPECT_EQ(Text(tabs[0]->ChairList[1]->LevelLab), "");
}

// With the package's partner table and atlases, every entry of the tab draws its partner's icon
// on its background, and the selection marker draws on the chosen one.
class ShippedPartners : public MarryPanelFixture {};

TEST_F(ShippedPartners, EveryEntryDrawsItsIconOnItsBackground) {
    // The packaged tables take the place of the small ones used above, and the object stays in
    // scope to the end of the test.
    config_tables_test::PackagedTables shipped("marry_partner_icons");
    ASSERT_TRUE(shipped.Loaded());
    NewPartnerData* data = NewPartnerData::Instance();
    ASSERT_NE(data, nullptr);
    data->InitPartnerData();
    size_t listed = 0;
    for (const auto& [type, list] : data->TypePartnerDic()) listed += list.size();
    // Without partners the loops below would check nothing and still pass.
    ASSERT_GT(listed, 0u);
    MarryPartnerPage* page = panel->PartnerPage.get();
    ASSERT_NE(page, nullptr);
    page->ShowPage(true);
    rt.Frames(1);
    size_t entries = 0;
    for (const auto& tab : page->_partnerRightTog)
        for (const auto& chair : tab->ChairList) {
            ++entries;
            // Asserts all that the following lines dereference, so a missing part ends the test
            // instead of crashing it.
            ASSERT_TRUE(chair && chair->PartnerData() && chair->IconSprite && chair->Bg);
            SCOPED_TRACE(chair->PartnerData()->PartnerID);
            EXPECT_FALSE(chair->IconSprite->spriteName().empty());
            // A name alone isn't enough: the sprite must also be found in its atlas, or the entry
            // would draw an empty place. The name is printed, so a failure tells which icon is
            // missing.
            EXPECT_TRUE(chair->IconSprite->isValid()) << chair->IconSprite->spriteName();
            EXPECT_TRUE(chair->Bg->isValid()) << "\"" << chair->Bg->spriteName() << "\"";
        }
    // Compares the entries with the partner data, so a partner that got no entry is noticed even
    // when all the existing entries draw well.
    EXPECT_EQ(entries, listed);
    ASSERT_TRUE(page->curSelePartnerChair && page->curSelePartnerChair->FathetSelectObj);
    // The marker is looked up on the chosen entry, so this also needs the automatic selection to
    // have picked one from the packaged tables.
    engine::Ref<UISprite> mark = page->curSelePartnerChair->FathetSelectObj->GetComponent<UISprite>();
    ASSERT_TRUE(mark);
    EXPECT_TRUE(mark->isValid()) << mark->spriteName();
}

}  // namespace
}  // namespace marrypaneltest
