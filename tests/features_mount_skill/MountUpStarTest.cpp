// The star-up page of the mount panel: its template paths, what it shows below and at the top star
// level, and which of the buy tips, messages or the star-up request a tap gives.
#include <string>
#include <vector>

#include "MountPageFixture.h"
#include "features/mount/MountUpStar.h"
#include "items/GuiBagItem.h"
#include "ui/widgets/AttControl.h"
#include "uikit/UIButton.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UITexture.h"

namespace {

using mountpagetest::MountPageFixture;

// Most tests fill the page through SetUpStarInfo with a mount from OwnMount, after setting gold,
// bag and shop. What a later tap does follows from that fill or from RefreshGoldAndItem.
class MountUpStarTest : public MountPageFixture {
protected:
    void SetUp() override {
        MountPageFixture::SetUp();
        page = Page<MountUpStar>("MountUpStar");
        ASSERT_TRUE(page);
        page->InitPage();
        Clear();
    }
    // A missing object counts as hidden, so a check for a shown part also fails when the template
    // lacks it. activeSelf reads the object's own flag and ignores hidden parents.
    bool Shown(const engine::Ref<engine::GameObject>& go) const { return go && go->activeSelf(); }
    template <class W>
    bool Shown(const engine::Ref<W>& w) const { return w && w->gameObject()->activeSelf(); }
    int ShownRows() const {
        int n = 0;
        for (const auto& r : page->_atts) n += Shown(r) ? 1 : 0;
        return n;
    }

    engine::Ref<MountUpStar> page;
};

TEST_F(MountUpStarTest, TheTemplateBindsEveryPartThePageReads) {
    // InitPage binds the parts but leaves the page hidden; SetUpStarInfo is what shows it.
    EXPECT_FALSE(page->gameObject()->activeSelf());
    // Father is expected only when the panel's type is registered in this test program.
    if (engine::TypeRegistry::Find("Pad_Mount")) EXPECT_TRUE(page->Father);
    EXPECT_TRUE(page->CloseBtn && page->GeryBtn && page->Title && page->StarLevel && page->AttGrid &&
                page->ScrollView && page->CostObj && page->CostGrid && page->CostMoneyObj && page->CostMoney &&
                page->CostMoneyValue && page->MaxLabel && page->Maxtexture && page->UpStarBtn && page->UpStarBtnLab);
    // The two lists are parallel, slot and count label by index, so their sizes must agree before
    // the loop reads both.
    ASSERT_EQ(page->CostItem.size(), 3u);
    ASSERT_EQ(page->CostItemCount.size(), page->CostItem.size());
    for (size_t i = 0; i < page->CostItem.size(); ++i) EXPECT_TRUE(page->CostItem[i] && page->CostItemCount[i]) << i;
    ASSERT_EQ(page->_atts.size(), 6u);
    for (const auto& row : page->_atts) {
        EXPECT_TRUE(row->AttIcon && row->AttName && row->AttValue && row->NextAdd && row->NextAddAtt);
        EXPECT_EQ(row->_attNameColor, "[2E5B90]");
        EXPECT_EQ(row->_nextAddaddColor, "[198F4E]");
    }
    EXPECT_EQ(page->Title->text(), "MountPanel.UpStar:{0}");
    EXPECT_EQ(page->UpStarBtnLab->text(), "MountPanel.UpStar:{0}");
    EXPECT_EQ(page->CostMoney->text(), "MountPanel.CostMoney:{0}");
}

TEST_F(MountUpStarTest, BelowTheTopStarTheCostAndButtonShowAndAtTheTopTheMarker) {
    struct Case {
        int32_t star;
        int64_t gold;
        bool max;
        std::string money;  // the money text below the top star
        int rows;
        int costSlots;
    };
    // The next star's price decides the colour: 0 gold against 20 gives the red tag, 30 against 30
    // the green one, so an exact match is enough. Star 3 has no next star, which leaves the
    // attribute rows but swaps cost and button for the marker.
    const std::vector<Case> cases = {
        {1, 0, false, "[E74444]20", 2, 1},   // star 2 adds key 4: rows for keys 3 and 4
        {2, 30, false, "[198F4E]30", 2, 2},  // gold covers the cost exactly
        {3, 0, true, "", 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.star);
        role.gold = c.gold;
        // Emptied so that the text of the case before can't be taken for this one's. Star 3
        // expects an empty text, and "[198F4E]30" would otherwise still stand there from star 2.
        page->CostMoneyValue->SetText("");
        page->SetUpStarInfo(OwnMount(c.star).get());
        EXPECT_TRUE(page->gameObject()->activeSelf());
        EXPECT_EQ(page->StarLevel->text(), std::to_string(c.star));
        EXPECT_EQ(Shown(page->CostObj), !c.max);
        EXPECT_EQ(Shown(page->UpStarBtn), !c.max);
        EXPECT_EQ(Shown(page->MaxLabel), c.max);
        EXPECT_EQ(page->CostMoneyValue->text(), c.money);
        EXPECT_EQ(ShownRows(), c.rows);
        int slots = 0;
        for (const auto& s : page->CostItem) slots += Shown(s) ? 1 : 0;
        // At the top star the parent CostObj is hidden, so the slots' own flags don't matter and
        // aren't checked.
        if (!c.max) EXPECT_EQ(slots, c.costSlots);
        EXPECT_EQ(page->_selectMountId, 1);
        if (c.max) EXPECT_FALSE(page->_canUpStar);
    }
}

TEST_F(MountUpStarTest, ATapBuysWhatIsMissingOrSendsTheRequest) {
    struct Case {
        const char* name;
        int64_t gold;
        int32_t held;       // of item 7002; star 2 needs 2
        bool sold;          // the mall sells 7002
        std::vector<std::string> calls;
    };
    // Star 2 costs 20 gold and two of item 7002. One gold short gives the buy tip and a message.
    // One item short gives the buy tip alone when the mall sells it, and a message naming the item
    // when it doesn't. In the request, 08 01 is protobuf field 1 holding the number 1.
    const std::vector<Case> cases = {
        {"all there", 20, 2, false, {"send C_MOUNT_UPGRADE_STAR 08 01"}},
        {"gold short", 19, 2, false, {"buy gold", "pop MountPanel.CantUpStarStr:{0}"}},
        {"item sold in the mall", 20, 1, true, {"buy 7002"}},
        {"item nowhere to buy", 20, 1, false, {"pop ItemNotEnough.base:星石"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        role.gold = c.gold;
        Hold(7002, c.held);
        // The shop table is stored anew for each case, with just its header when the item isn't
        // sold, so the row of the third case can't leak into the fourth.
        config_tables_test::Store<T_base_shop>("ShopContainer", std::string("SHOP_ID,PAGE,ITEM_ID\n") + (c.sold ? "55,0,7002\n" : ""));
        page->SetUpStarInfo(OwnMount(1).get());
        Clear();
        page->OnClickUpStar();
        EXPECT_EQ(calls, c.calls);
    }
}

TEST_F(MountUpStarTest, AfterTheMissingItemIsBoughtTheRefreshedPageSends) {
    role.gold = 100;
    Hold(7002, 1);
    config_tables_test::Store<T_base_shop>("ShopContainer", "SHOP_ID,PAGE,ITEM_ID\n" "55,0,7002\n");
    page->SetUpStarInfo(OwnMount(1).get());
    // A later record's costs must not change what the page shows.
    OwnMount(2)->GetStarInfo(MountInfo::EN_InitBagItem);
    // One of the two needed items is held, so this tap leads to the mall. The calls aren't cleared
    // afterwards, which lets the final check cover both taps and their order.
    page->OnClickUpStar();
    Hold(7002, 2);
    // The bag change reaches the page through this refresh, without another SetUpStarInfo. It must
    // judge by the costs of the mount on show, two of 7002, not by those of the record built in
    // between.
    page->RefreshGoldAndItem();
    page->OnClickUpStar();
    EXPECT_EQ(calls, (std::vector<std::string>{"buy 7002", "send C_MOUNT_UPGRADE_STAR 08 01"}));
}

TEST_F(MountUpStarTest, WithoutAMountThePageStaysUnfilledAndClosingHidesTheHolder) {
    // A null mount is accepted: the page becomes visible but keeps no star info, and the refresh
    // that follows has to cope with that.
    page->SetUpStarInfo(nullptr);
    EXPECT_FALSE(page->_starInfo);
    page->RefreshGoldAndItem();
    EXPECT_TRUE(page->gameObject()->activeSelf());
    page->OnClickClose();
    EXPECT_FALSE(page->gameObject()->activeSelf());
    EXPECT_FALSE(Find("SecondPanelObj")->activeSelf());
}

}  // namespace
