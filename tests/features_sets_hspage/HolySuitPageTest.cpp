// The holy-suit page and its strengthen view from the holy-suit panel's template: bound paths,
// slot backgrounds and star bars, bag grid growth and hiding, bag taps, tidy and links, suit
// bonuses and fashion states, the all-attributes blocks, and the strengthen list order, costs
// and request.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../features_bag/BagFixture.h"
#include "common/FrameTimerHeap.h"
#include "common/RewardCell.h"
#include "config/tables/T_base_strong_cost.h"
#include "config/tables/T_base_strong_pro.h"
#include "config/tables/T_base_suit.h"
#include "engine/Log.h"
#include "engine/object/Objects.h"
#include "engine/template/Template.h"
#include "features/equip/Pad_BuildEquipData.h"
#include "features/equip/forge/TempProArr.h"
#include "features/holysuit/Pad_ShengZhuangData.h"
#include "features/holysuit/panel/ShengZhuang.h"
#include "features/holysuit/panel/ShengZhuangStrengthen.h"
#include "features/holysuit/panel/SzStrengTempEqpItem.h"
#include "engine/physics/BoxCollider.h"
#include "uikit/UIDragScrollView.h"
#include "items/GuiBagItem.h"
#include "ui/PadDataManager.h"
#include "ui/PadHost.h"
#include "ui/tips/UIToolDialogTip.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"

namespace {

using config_tables_test::Store;

// Holy-suit pieces of suit 11: 7001 weapon (slot 40), 7002 shield (41), 7003 clothes (42); 7010
// the suit's war-soul fashion; 9101 and 9102 strengthen materials.
constexpr const char* kItems =
    "ITEM_ID,NAME,TYPE,SUB_TYPE,QUALITY,PRO,SUIT_ID\n"
    "7001,w,6200,20001,4,\"1,100;2,50|9,9\",11\n"
    "7002,s,6200,20002,4,\"1,20\",11\n"
    "7003,c,6200,20003,4,,11\n"
    "7004,l,6200,20004,4,,13\n"
    "7010,f,8100,0,4,,0\n"
    "9101,m1,1000,0,1,,0\n"
    "9102,m2,1000,0,1,,0\n";
// Only attribute 3 is marked as a rate. Rates are given in tenths of a percent, so a suit bonus of
// 50 shows as +5% and one of 125 as +12.5%.
constexpr const char* kProps =
    "TYPE,NAME,BATTLE_RATE,IS_RATE,ICON\n"
    "1,hp,1,0,pro_1\n"
    "2,atk,1,0,pro_2\n"
    "3,crit,1,1,pro_3\n";
// Suit 11 (type 1, 3 stars): bonuses at 2, 4 and 6 pieces; suit 12 of type 5 gets no group.
constexpr const char* kSuits =
    "SUIT_ID,SUIT_TYPE,NAME,STARS,UNIT_ID,PRO,SHENG_HUN\n"
    "11,1,a,3,\"7001,7002,7003\",\"2,1,100,0;4,3,50,1;6,2,30,0\",7010\n"
    "12,5,b,1,7001,,0\n"
    "13,2,c,0,7004,\"1,3,125,1\",0\n";

// Loads small tables, instantiates the real panel template and records outgoing calls as text
// lines. A test first fills the bags and slot levels through Wear, Stow and Slot, then calls
// TakePage, which builds the page from that state.
class HolySuitFixture : public bagtest::BagFixture {
protected:
    // Data objects and frame timers are cleared before anything is loaded, so state from an
    // earlier test can't leak in. The tables must be stored before TakePage, since the page's suit
    // groups come from them.
    void SetUp() override {
        BagFixture::SetUp();
        PadDataManager::DisposAll();
        Tavik::Util::FrameTimerHeap::Reset();
        PadHost::PlayUISound = [this] { ++sounds; };
        Store<T_base_item>("ItemContainer", kItems);
        Store<T_base_fighter_property>("FighterPropertyContainer", kProps);
        Store<T_base_suit>("SuitContainer", kSuits);
        // Ten holy-suit levels; level L costs 100 gold, 2 of 9101 and 3 of 9102 at odds 755.
        std::string cost = "STRONG_ID,STRONG_LEVEL,COST_MONEY,RATE,COST_ITEM,LIMINT_NUM,TYPE\n";
        // Level 1 gives the row 101,1,100,755,"9101,2;9102,3",0,1. All ten levels cost the same,
        // so a test can pick any level below 10 without changing the price.
        for (int lv = 1; lv <= 10; ++lv)
            cost += std::to_string(100 + lv) + "," + std::to_string(lv) + ",100,755,\"9101,2;9102,3\",0,1\n";
        Store<T_base_strong_cost>("StrongCostContainer", cost);
        tpl = engine::Template::Load(tipstest::SourceDir() / "src/features/holysuit/panel/ui/Pad_ShengZhuang.json");
        ASSERT_TRUE(tpl);
        // Instantiating can succeed and still log errors, so each line at Error level or above
        // logged up to this point is turned into a test failure.
        engine::LogCapture cap;
        panel = tpl->Instantiate();
        ASSERT_TRUE(panel);
        for (auto& l : cap.Lines())
            if (l.level >= engine::LogLevel::Error) ADD_FAILURE() << l.message;
        data = PadDataManager::Get<Pad_ShengZhuangData>("_ShengZhuangData");
        forge = PadDataManager::Get<Pad_BuildEquipData>("BuildEquip");
        ASSERT_TRUE(data && forge);
        // Only the item id is recorded; the two flags and the callback are dropped, so the
        // callback is never run.
        Watch<bool, int, bool, std::function<void()>>(
            "__UIToolTipManager__ShowBuyAttrTipPad_Boolean_Int32_Boolean_Action_Void__Delegate",
            [this](const bool&, const int& id, const bool&, const std::function<void()>&) {
                Call("buy " + std::to_string(id));
            });
        Watch<int>("__CServicesBackPack__SendTidyBackPack_Int32_Void__Delegate",
                   [this](const int& t) { Call("tidy " + std::to_string(t)); });
        PadHost::Linkfun = [this](const std::string& link, PadConst::OpenUiType) { Call("link " + link); };
        // What the bag's installer gives the cost cells.
        savedServices = RewardCell::services();
        // Starts from a copy of the current services and replaces only bagCount, leaving the rest
        // as they were. With it, the stock shown in cost cells comes from the bags the test fills.
        RewardCell::Services services = savedServices;
        services.bagCount = [](int32_t id) { return int64_t(BagPacks::Instance().GetItemCount(id)); };
        RewardCell::SetServices(services);
    }
    // The hooks on PadHost capture this fixture, so they must be cleared before it goes away, and
    // the cell services are put back for later tests. The objects are destroyed while the data
    // objects still exist.
    void TearDown() override {
        PadHost::Linkfun = nullptr;
        RewardCell::SetServices(savedServices);
        // TakePage detaches the page from the panel, so destroying the panel alone would leave the
        // page alive. Both references may be empty if a test never took the page or SetUp stopped
        // early.
        if (pageGo) engine::DestroyImmediate(engine::Ref<engine::Object>(pageGo));
        if (panel) engine::DestroyImmediate(engine::Ref<engine::Object>(panel));
        Tavik::Util::FrameTimerHeap::Reset();
        PadHost::PlayUISound = nullptr;
        PadDataManager::DisposAll();
        BagFixture::TearDown();
    }
    // The holy-suit page out of the (inactive) panel, active on its own and built.
    void TakePage() {
        auto tr = panel->transform()->Find("Pages/ShengZhuang");
        ASSERT_TRUE(tr);
        pageGo = tr->gameObject();
        // The panel stays inactive, and a child of an inactive parent isn't active in the
        // hierarchy. Moving the page to the root lets SetActive take full effect.
        pageGo->transform()->SetParent({}, false);
        pageGo->SetActive(true);
        page = pageGo->GetComponent<ShengZhuang>();
        ASSERT_TRUE(page);
        // Called by hand because the panel, which is never shown here, doesn't do it.
        page->InitPage();
    }
    // The bag id is only the key in the worn pack; the slot comes from the item's table row.
    // Wear(7001, 1) therefore shows up in slot 40, not in slot 1.
    void Wear(int32_t itemId, int32_t bagId) {
        BagItemPtr item = BagItem::Create(BagItemType::Equement, itemId);
        item->PlayerBackpackID = bagId;
        Bag().SuitEquipmentPackIndexs.Set(bagId, std::dynamic_pointer_cast<EquipmentItem>(item));
    }
    // Puts a piece in the holy-suit bag without wearing it. The rank decides its place in the
    // grid, lowest first.
    void Stow(int32_t itemId, int32_t bagId, int32_t rank = 0) {
        BagItemPtr item = BagItem::Create(BagItemType::Equement, itemId);
        item->PlayerBackpackID = bagId;
        item->RankIndex = rank;
        Bag().SuitBagItemPackIndexs.Set(bagId, item);
    }
    // Sets the strengthen level of a slot, not of a piece. A slot that never gets an entry counts
    // as level 0.
    void Slot(int32_t pos, int32_t level) {
        Com::Message::playerPosInfoMsg r;
        r.set_pos(pos);
        r.set_stronglevel(level);
        forge->_equipPosData.Set(pos, r);
    }
    // Counts all cells under the grid, hidden ones included.
    int Cells() const { return page->BagItemsTs->childCount(); }
    engine::Ref<GuiBagItem> Cell(int i) const { return page->BagItemsTs->GetChild(i)->gameObject()->GetComponent<GuiBagItem>(); }
    static std::string Text(const engine::Ref<UILabel>& lab) { return lab ? std::string(lab->text()) : "<none>"; }
    // Looks at the object's own flag only, so a child can count as shown while its parent is
    // hidden.
    static bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }

    int sounds = 0;
    RewardCell::Services savedServices;
    std::shared_ptr<const engine::Template> tpl;
    engine::Ref<engine::GameObject> panel, pageGo;
    engine::Ref<ShengZhuang> page;
    Pad_ShengZhuangData* data = nullptr;
    Pad_BuildEquipData* forge = nullptr;
};

// ---------------------------------------------------------------- page

TEST_F(HolySuitFixture, TemplateBindsEveryPathThePageAndStrengthenViewRead) {
    TakePage();
    const ShengZhuang& p = *page;
    EXPECT_TRUE(p.MainEquip && p.EquipShow && p.Strengthen && p.HelpObj && p.BagItemsTs && p.TempItem);
    EXPECT_TRUE(p.StrengthenRedObj && p.TaoZhuangRedObj && p.ZhanHunRedObj && p.ZhanLiLab);
    EXPECT_TRUE(p.LeftEquip && p.CentreEquip && p.RightEquip);
    EXPECT_TRUE(p.LeftShowEquip && p.CentreShowEquip && p.RightShowEquip && p.LeftToggleFather && p.Container);
    EXPECT_TRUE(p.ShowSuitProTab && p.ShengHunObj && p.ShengHunBag && p.ShengHunState);
    EXPECT_TRUE(p.AllProTip && p.CloseAllProBg && p.ProListParent && p.TempProItem);
    ASSERT_EQ(p.SuitProDatas.size(), 4u);
    for (const auto& r : p.SuitProDatas) EXPECT_TRUE(r.gameObj && r.ProTitleName && r.ProLab);
    ASSERT_FALSE(p.TextDes.empty());
    // Text appears as its key here, with {0} left in when no argument is given. The other tests
    // compare against this form, for example "ShengZhuang.jianShu:2" where an argument was filled
    // in.
    EXPECT_EQ(Text(p.TextDes[0]), "ShengZhuang.txtDes_0:{0}");
    EXPECT_EQ(p._equipBagitems.Count(), 10u) << "3 + 4 + 3 slots";
    EXPECT_EQ(p._equipBagitemsStar.Count(), 10u);
    // The count alone would also pass with empty references, so each bar is checked too.
    for (const auto& [pos, star] : p._equipBagitemsStar) EXPECT_TRUE(star) << pos;
    EXPECT_EQ(p._showBagitems.Count(), 10u);
    const ShengZhuangStrengthen& s = *p.Strengthen;
    EXPECT_TRUE(s.StarsLevel && s.NextLevel && s.NextLevelObj && s.NowBagItem && s.EqpList && s.NeedItemGrid);
    EXPECT_TRUE(s.NeedGold && s.OddsLab && s.StrengthenBtn && s.MaxDesLab && s.HelpObj);
    ASSERT_GE(s.PropertyList.size(), 4u);
    for (const Property& r : s.PropertyList) EXPECT_TRUE(r.Obj && r.ProIcon && r.ProName && r.ProNum && r.ProNextName && r.ProNextNum);
    ASSERT_GE(s.EqpList->childCount(), 10) << "one row per slot";
    // Every row's cell takes a finger alike: its own collider opens the piece's tip, and a drag on
    // it scrolls the list.
    for (int i = 0; i < s.EqpList->childCount(); ++i) {
        auto row = s.EqpList->GetChild(i)->gameObject()->GetComponent<SzStrengTempEqpItem>();
        ASSERT_TRUE(row && row->_GuiBagItem) << i;
        engine::Ref<engine::BoxCollider> cell = row->_GuiBagItem->gameObject()->GetComponent<engine::BoxCollider>();
        ASSERT_TRUE(cell) << "row " << i;
        EXPECT_EQ(cell->size.x, 90) << i;
        EXPECT_TRUE(row->_GuiBagItem->gameObject()->GetComponent<UIDragScrollView>()) << "row " << i;
    }
    for (int i = 0; i < s.NeedItemGrid->childCount(); ++i)
        EXPECT_TRUE(s.NeedItemGrid->GetChild(i)->gameObject()->GetComponent<GuiBagItem>()) << i;
}

TEST_F(HolySuitFixture, SlotBackgroundsAndGrowthFollowTheirTables) {
    // The background numbers don't follow the slot order, so each slot is listed. 50 lies just
    // past the last slot and gives 0.
    const std::pair<int32_t, int32_t> bg[] = {{40, 1}, {41, 17}, {42, 2}, {43, 4}, {44, 5}, {45, 11},
                                              {46, 9}, {47, 13}, {48, 14}, {49, 3}, {50, 0}};
    for (auto [pos, n] : bg) EXPECT_EQ(ShengZhuang::getChangPos(pos), n) << pos;
    // Up to 5 missing cells give one row of five. Above that the results fit (d / 5 + 1) * 5 in
    // whole numbers: 6 gives 10 and 12 gives 15, but an exact 10 also gives 15, a row more than
    // needed.
    const std::pair<int32_t, int32_t> grow[] = {{1, 5}, {5, 5}, {6, 10}, {10, 15}, {11, 15}, {12, 15}};
    for (auto [d, n] : grow) EXPECT_EQ(ShengZhuang::GrowCells(d), n) << d;
}

TEST_F(HolySuitFixture, WornPiecesFillTheirSlotsWithStarBarsAndEmptySlotsExplain) {
    Wear(7001, 1);
    TakePage();
    page->ShowPad(true);
    // Find returns a pointer to the stored reference, hence the double dereference. It relies on
    // slot 40 being bound, which the template test checks.
    GuiBagItem& weapon = **page->_equipBagitems.Find(40);
    ASSERT_TRUE(weapon.bagItem());
    EXPECT_EQ(weapon.bagItem()->ItemId, 7001);
    // Suit 11 has 3 stars in the table, so the bar is 3 * 20 = 60 high.
    EXPECT_EQ((*page->_equipBagitemsStar.Find(40))->height(), 60) << "20 per suit star";
    EXPECT_LT((*page->_equipBagitemsStar.Find(47))->height(), 20) << "an empty slot has no bar";
    // Comparing from position 0 makes this a prefix test, so whatever follows the label's text
    // doesn't matter.
    EXPECT_EQ(Text(page->ZhanLiLab).rfind("common.Power:{0}", 0), 0u);
    // The empty wing slot explains itself.
    GuiBagItem& wing = **page->_equipBagitems.Find(47);
    ASSERT_TRUE(wing.ActionOnClick);
    // The click handler takes the cell itself as its argument and is called directly, without
    // simulating a touch. The title's key ends in the slot number.
    wing.ActionOnClick(wing);
    EXPECT_EQ(Text(tips->ToolDialogTip->labTitle), "bagpage.noEquip_47:{0}");
}

TEST_F(HolySuitFixture, BagGridGrowsByRowsAndHidesSpareCellsOnWholeRows) {
    TakePage();
    // The cases form a chain: each starts with the cells the one before left behind, so they can't
    // be reordered or run alone. The grid grows but doesn't shrink, which is why 5 items still
    // leave 15 cells.
    struct Case {
        int items, cellsBefore, cellsAfter;
        int firstHidden;  // -1: none hidden
    };
    // 12 items in 0 cells make 15; 35 in 15 are 20 short and make 25 more; whole rows of 30
    // hide the empty cells from 30 on, 31 items keep them shown.
    const Case cases[] = {{12, 0, 15, -1}, {5, 15, 15, -1}, {35, 15, 40, -1}, {30, 40, 40, 30}, {31, 40, 40, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.items) + " items");
        Bag().SuitBagItemPackIndexs.Clear();
        // Bag ids rise while ranks fall, so the display order is the reverse of the stowing order.
        // With 31 items the last one has id 130 and rank 1 and must end up in the first cell.
        for (int i = 0; i < c.items; ++i) Stow(7001, 100 + i, c.items - i);
        ASSERT_EQ(Cells(), c.cellsBefore);
        page->UpdateBagItems();
        ASSERT_EQ(Cells(), c.cellsAfter);
        for (int i = 0; i < Cells(); ++i) {
            // A spare cell may hold no item or an item without a table row; both count as empty.
            EXPECT_EQ(Cell(i)->bagItem() && Cell(i)->bagItem()->ItemConfig, i < c.items) << i;
            EXPECT_EQ(Cell(i)->gameObject()->activeSelf(), c.firstHidden < 0 || i < c.firstHidden) << i;
        }
    }
    // Ordered by rank: the last stowed has the lowest rank.
    EXPECT_EQ(Cell(0)->bagItem()->PlayerBackpackID, 130);
}

TEST_F(HolySuitFixture, TidyGetSuitsAndStrengthenWithoutPieces) {
    TakePage();
    page->OnClickSortBag();
    page->OnClickGetSuit();
    EXPECT_EQ(calls, (std::vector<std::string>{"tidy 7", "link openui_pvp_3"}));
    ClearAll();
    // Nothing is worn, so asking for slot 42 only pops a message, and the main view stays with no
    // piece selected.
    page->OpenStrengthen(42);
    EXPECT_EQ(Pops(), (std::vector<std::string>{"pop ShengZhuangStrengthen.noequiptips:{0}"}));
    EXPECT_TRUE(Shown(page->MainEquip)) << "the view does not open";
    EXPECT_EQ(page->Strengthen->CurrnBagItem(), nullptr);
}

TEST_F(HolySuitFixture, SuitListGroupsTypesOneAndTwoAndColoursBonusesByCollectedPieces) {
    Wear(7001, 1);
    // One piece is worn and the other lies in the bag. Both count as collected, which gives the 2
    // pieces the first bonus needs.
    Stow(7002, 2);
    TakePage();
    ASSERT_EQ(page->_ContainerToggles.size(), 2u) << "types 1 and 2; suit type 5 gets no group";
    page->OnOpenSuitList();
    EXPECT_FALSE(Shown(page->MainEquip));
    EXPECT_TRUE(Shown(page->EquipShow));
    // Opening the list picks suit 11 without a click.
    EXPECT_EQ(page->_curnSuitId, 11);
    // 2 collected pieces: the 2-piece bonus is green, 4 and 6 are not yet.
    const auto& rows = page->SuitProDatas;
    // Each bonus entry reads pieces, attribute, value, rate flag. "2,1,100,0" becomes the title
    // with 2 and the line +100, while "4,3,50,1" becomes +5%.
    EXPECT_EQ(Text(rows[0].ProTitleName), "[198F4E]ShengZhuang.jianShu:2");
    EXPECT_EQ(Text(rows[0].ProLab), "[198F4E]buildequip.property_1:{0}+100");
    EXPECT_EQ(Text(rows[1].ProTitleName), "[6A4824]ShengZhuang.jianShu:4");
    EXPECT_EQ(Text(rows[1].ProLab), "[995d29]buildequip.property_3:{0}+5%");
    EXPECT_EQ(Text(rows[2].ProTitleName), "[6A4824]ShengZhuang.jianShu:6");
    // Suit 11 has three bonus entries for four blocks, so the last one must be hidden rather than
    // show old text.
    EXPECT_FALSE(Shown(rows[3].gameObj));
    // The suit's pieces sit in their slots; a slot the suit has no piece for stays empty.
    EXPECT_EQ((*page->_showBagitems.Find(41))->bagItem()->ItemId, 7002);
    EXPECT_FALSE((*page->_showBagitems.Find(47))->bagItem() && (*page->_showBagitems.Find(47))->bagItem()->ItemConfig);
    // Fashion not earned: red state text, clicking sends nothing.
    EXPECT_TRUE(Shown(page->ShengHunObj));
    EXPECT_EQ(Text(page->ShengHunState), "ShengZhuang.fasionState0:{0}");
    ClearAll();
    // The cell may have no click handler at all while the fashion is locked; the test accepts that
    // as well as a handler that sends nothing.
    if (page->ShengHunBag->ActionOnClick) page->ShengHunBag->ActionOnClick(*page->ShengHunBag);
    EXPECT_TRUE(Sends().empty());
}

TEST_F(HolySuitFixture, AllAttributesBlocksSumBaseAndStrengthen) {
    Wear(7001, 1);
    Wear(7002, 2);
    // The rows are for level 1, so both slots are set to that level below. Slot 41 has an empty
    // PRO, which must add nothing to the sum.
    Store<T_base_strong_pro>("StrongProContainer",
                             "POS,STRONG_LEVEL,PRO,EXTERN_POS\n"
                             "40,1,\"2,50\",\"2,30\"\n"
                             "41,1,,\"2,20\"\n");
    Slot(40, 1);
    Slot(41, 1);
    TakePage();
    page->OnClickOpenAllProTip();
    ASSERT_GE(page->ProList.size(), 4u) << "copies fill the list to four blocks";
    // Base: attribute 1 is 100 + 20, attribute 2 is 50; the 9 after "|" is left out.
    TempProArr& base = *page->ProList[0];
    // All attributes share one label with a line break between them, so the names and numbers only
    // match up if both labels list them in the same order.
    EXPECT_EQ(Text(base.ProName), "AttName.1:{0}\nAttName.2:{0}");
    EXPECT_EQ(Text(base.ProNum), "+120\n+50");
    // Strengthen: plain 2 with the rate of 50 (5%) and the value 30 + 20.
    TempProArr& streng = *page->ProList[1];
    EXPECT_EQ(Text(streng.ProNum), "+5% +50");
    page->OnCloseAllProTip();
    EXPECT_FALSE(Shown(page->AllProTip));
}

TEST_F(HolySuitFixture, SuitBlockWithOnlyARateStartsWithALineBreak) {
    Wear(7004, 1);  // suit 13: one piece gives rate attribute 3 of 125 tenths
    TakePage();
    page->OnClickOpenAllProTip();
    ASSERT_GE(page->ProList.size(), 3u);
    TempProArr& suit = *page->ProList[2];
    EXPECT_TRUE(suit.gameObject()->activeSelf());
    // Plain values come before the line break and rates after it. This suit has no plain value, so
    // the break comes first, in the names as well as in the numbers, which keeps the two columns
    // level.
    EXPECT_EQ(Text(suit.ProName), "\nAttName.3:{0}");
    EXPECT_EQ(Text(suit.ProNum), "\n+12.5%");
    // The empty strengthen block is hidden but keeps its place in the list, so the suit block is
    // still at index 2.
    EXPECT_FALSE(page->ProList[1]->gameObject()->activeSelf()) << "no strengthen values: hidden";
}

// ---------------------------------------------------------------- strengthen view

class HolySuitStrengthen : public HolySuitFixture {
protected:
    // Wear the pieces and set the slot levels before calling this, because with no piece worn the
    // view refuses to open and the assertion fails.
    void Open() {
        TakePage();
        page->OnClickOpenStrengthen();
        view = page->Strengthen;
        ASSERT_TRUE(view && view->gameObject()->activeSelf());
    }
    // Returns the item ids in row order. The template has more rows than worn pieces, so hidden
    // rows and rows without an item are skipped.
    std::vector<int32_t> Listed() const {
        std::vector<int32_t> ids;
        for (const auto& row : view->EquipBagItems())
            if (row->gameObject()->activeSelf() && row->Item()) ids.push_back(row->Item()->ItemId);
        return ids;
    }
    engine::Ref<ShengZhuangStrengthen> view;
};

TEST_F(HolySuitStrengthen, PiecesAtTheLastLevelAreListedLast) {
    Wear(7001, 1);  // A, level 10 of 10
    Wear(7002, 2);  // B, level 2
    Wear(7003, 3);  // C, level 0
    // Slot 42 gets no entry on purpose, which is how piece C comes to be at level 0.
    Slot(40, 10);
    Slot(41, 2);
    Open();
    // Only the last level moves a piece to the end; the rest aren't sorted by lowest level, as
    // 7002 at level 2 comes before 7003 at level 0.
    EXPECT_EQ(Listed(), (std::vector<int32_t>{7002, 7003, 7001}));
    ASSERT_TRUE(view->CurrnBagItem());
    EXPECT_EQ(view->CurrnBagItem()->Item()->ItemId, 7002) << "the first row is selected";
    EXPECT_EQ(Text(view->StarsLevel), "Lv.2");
    EXPECT_EQ(Text(view->NextLevel), "Lv.3");
    // The rate is in tenths of a percent and the rest is dropped, not rounded: 755 / 10 gives 75.
    EXPECT_EQ(Text(view->OddsLab), "buildstrengthen.succodds:75") << "RATE 755 shows 75";
    // Selects by slot position, not by row: slot 40 is in the last row here.
    view->SelectEquip(40);
    EXPECT_TRUE(Shown(view->MaxDesLab));
    // The three are joined with "or" inside EXPECT_FALSE, so a single one still shown fails the
    // test.
    EXPECT_FALSE(Shown(view->StrengthenBtn) || Shown(view->NextLevelObj) || Shown(view->OddsLab->gameObject()));
}

TEST_F(HolySuitStrengthen, GoldAndMaterialsDecideBetweenBuyingAndTheRequest) {
    Wear(7002, 2);
    Slot(41, 4);
    // goldText is the price with a colour code in front, not the player's gold. The code changes
    // when the gold doesn't cover the price; exactly 100 is enough.
    struct Case {
        int64_t gold;
        int have1, have2;
        const char* goldText;
        std::vector<std::string> after;
    };
    // Gold is checked before materials, and when both materials are short only one buy tip opens.
    // In the last case the bytes are protobuf fields: 08 29 is field 1 with hex 29, which is 41,
    // and 10 01 is field 2 with 1. StrongType 0 adds no bytes.
    const Case cases[] = {
        {99, 5, 5, "[E74444]100", {}},             // one gold short: the gold tool opens, nothing sent
        {100, 0, 0, "[198F4E]100", {"buy 9102"}},  // both lacking: the buy tip of the last one
        {100, 0, 5, "[198F4E]100", {"buy 9101"}},
        {100, 2, 3, "[198F4E]100", {"send C_BLACKSMITH_STRONG 08 29 10 01"}},  // Pos 41, Type 1, StrongType 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.gold) + " gold, " + std::to_string(c.have1) + "/" + std::to_string(c.have2));
        role.gold = c.gold;
        // Both bags are emptied so that materials from the case before aren't counted again.
        Bag().SuitBagItemPackIndexs.Clear();
        Bag().BagItemPackIndexs.Clear();
        for (auto [id, n] : {std::pair{9101, c.have1}, std::pair{9102, c.have2}}) {
            // A count of 0 leaves the material out of the bag altogether, rather than adding an
            // entry with Num 0.
            if (n <= 0) continue;
            BagItemPtr it = BagItem::Create(BagItemType::Generic, id);
            it->PlayerBackpackID = 900 + id;
            it->Num = n;
            // The ids become 10001 and 10002, so the two materials don't overwrite each other in
            // the pack.
            Bag().BagItemPackIndexs.Set(900 + id, it);
        }
        // The view opens in the first case only, after gold and materials are in place. Later
        // cases reuse it and have to tell it to read them again.
        if (view) view->RefreshGoldAndItem(); else Open();
        EXPECT_EQ(Text(view->NeedGold), c.goldText);
        // Drops what opening or refreshing recorded, so that only the click's own calls are
        // compared.
        ClearAll();
        view->OnClickStrong();
        // Keeps only requests and buy tips, in order. Other recorded lines, such as pop-up
        // messages, are left out of the comparison.
        std::vector<std::string> got;
        for (const std::string& s : calls)
            if (s.rfind("send ", 0) == 0 || s.rfind("buy ", 0) == 0) got.push_back(s);
        EXPECT_EQ(got, c.after);
    }
}

}  // namespace
