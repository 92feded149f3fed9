// The warehouse half (grid by cell number, take-all, cell purchase), the sale half (kinds, ticks
// by quality, the valuable-item rule, sale messages of 20), the temporary store window and the
// cell purchase answer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/tables/T_base_common_constant_ext.h"
#include "config/tables/T_base_general.h"
#include "core/data/GameDataManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "features/activity/LotteryData.h"
#include "features/bag/BagPage.h"
#include "features/bag/Pad_Bag.h"
#include "ui/GUIManager.h"
#include "features/bag/ItemData.h"
#include "features/bag/UIToolWareHouse.h"
#include "features/bag/template_bag_sale_item.h"
#include "features_bag_use/BagStoreFixture.h"
#include "items/GuiBagItem.h"
#include "net/MessageHandler.h"
#include "protocol/proto/bag.pb.h"
#include "protocol/proto/item_records.pb.h"
#include "protocol/proto/lucky_treasury.pb.h"
#include "ui/UIToolTipManager.h"
#include "ui/tips/FeatureTipCalls.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UIToggle.h"

namespace {

using namespace baguse_test;
using Com::Message::C_MOVE_ITEM_STORAGE_TO_BAG;
using Com::Message::C_SELL_BACKPACK_ITEM;

// Columns the sale and warehouse read.
constexpr const char* kHeader = "ITEM_ID,NAME,LEVEL,TYPE,SUB_TYPE,QUALITY,SELL_PRICE,ENERGY";

// Takes the place of the open-box tip and keeps the arguments of each Show call, in the same order
// as the fields of Call, so a test can check what was offered without a real tip panel.
class FakeOpenBox : public engine::Behaviour, public OpenBoxTipCalls {
public:
    void Show(bool isShow, int n, int leftMax, int eachPrice, bool bag, bool useyb) override {
        calls.push_back({isShow, n, leftMax, eachPrice, bag, useyb});
    }
    struct Call {
        bool show;
        int num, max, price;
        bool bag, yb;
    };
    std::vector<Call> calls;
};

// Counts the bag panel's warehouse-count refreshes.
struct Refreshes : CorvEventFrame::KrellBase {
    // One id is listed, and ProcessEvent counts whatever arrives without looking at its id. A
    // second id here would make count a mixed total.
    static constexpr uint16_t kIds[] = {39935};
    // Registration lasts as long as the object. A test holds it as a local, so the destructor has
    // to unregister it with the same ids, or the event system would keep a pointer to a dead stack
    // object.
    Refreshes() { CorvEventFrame::UIBase::RegistSelf(this, kIds); }
    ~Refreshes() override { CorvEventFrame::UIBase::UnRegistSelf(this, kIds); }
    void ProcessEvent(CorvEventFrame::MsgBase&) override { ++count; }
    int count = 0;
};

// Builds a BagPage by hand from bare objects instead of a template. A page field that a tested
// path reads must therefore be wired in SetUp, and everything hung under root goes away with it in
// TearDown.
class BagWare : public BagStore {
protected:
    void SetUp() override {
        BagStore::SetUp();
        GameDataManager::itemData = nullptr;
        // Values follow kHeader: row 100 is level 30, type 6000, sub type 0, quality 3, SELL_PRICE
        // 0, ENERGY 7. Rows differ in just what a test compares: 102 is like 100 but for sub type
        // 1801 and its energy, and 121 is like 120 but for level 24 instead of 30.
        Items(kHeader,
              "100,e3,30,6000,0,3,0,7\n"     // equipment of quality 3
              "101,gem1,1,12000,0,1,0,5\n"   // gem of quality 1
              "102,sub1801,30,6000,1801,3,0,5\n"
              "103,other0,1,500,0,2,0,9\n"    // other kind, no sell price
              "104,other5,1,500,0,2,5,9\n"    // other kind, priced by SELL_PRICE
              "110,q2,10,6000,0,2,0,1\n111,q3,10,6000,0,3,0,1\n112,q4,10,6000,0,4,0,1\n"
              "113,q5,10,6000,0,5,0,1\n114,q6,10,6000,0,6,0,1\n"
              "120,val,30,6000,0,4,0,1\n121,low,24,6000,0,4,0,1\n");
        // 999 is the id of none of the items above, so this row holds back no test item.
        config_tables_test::Store<T_base_general>("generalContainer", "KEY,VALUE\nnotsellinbag,999\n");
        root = engine::GameObject::Create("BagPage");
        page = root->AddComponent<BagPage>();
        page->LeftEquipPage = Child("LeftEquipPage");
        page->LeftStoreHousePage = Child("LeftStoreHousePage");
        page->LeftSalePage = Child("LeftSalePage");
        page->LeftBg = Child("LeftBg");
        page->ComptTitle = Child("ComptTitle");
        page->LeftCountLabel = Child("LeftCountLabel")->AddComponent<UILabel>();
        page->LeftTitleLabel = Child("LeftTitleLabel")->AddComponent<UILabel>();
        page->emptybg = Child("emptybg")->AddComponent<UISprite>();
        page->saleprice = Child("saleprice")->AddComponent<UILabel>();
        // The grid sits under LeftSalePage, while the row template made next is a child of root.
        page->saleParent = engine::GameObject::Create("grid", page->LeftSalePage->transform())->AddComponent<UIGrid>();
        // The row template lives outside the grid, as in the page's template.
        auto rowGo = Child("sale_Item");
        page->sale_Item = rowGo->AddComponent<template_bag_sale_item>();
        page->sale_Item->bagItem = engine::GameObject::Create("cell", rowGo->transform())->AddComponent<GuiBagItem>();
        page->sale_Item->checkbox = engine::GameObject::Create("box", rowGo->transform())->AddComponent<UIToggle>();
        // The template itself is switched off, so it does not stand in the page as a visible row.
        rowGo->SetActive(false);
        // Five toggles stand for qualities 2 to 6, so the toggle of quality q is QualTogs[q - 2].
        // The tests index by this rule: QualTogs[3] is quality 5.
        for (int i = 0; i < 5; ++i)
            page->QualTogs.push_back(Child("qual" + std::to_string(i + 2))->AddComponent<UIToggle>());
        // Cells are named from 0, and a click on a locked cell reads that name as its number.
        // There are fifty, ten more than the storage size set below, so both open and locked cells
        // exist.
        for (int i = 0; i < 50; ++i) {
            auto cell = engine::GameObject::Create(std::to_string(i), page->LeftStoreHousePage->transform());
            page->_leftBagItems.push_back(cell->AddComponent<GuiBagItem>());
        }
        // Comes after all the wiring above, so the reset finds the page's labels, toggles and
        // cells in place.
        page->ResetPage();
        // Opens indexes 0 to 39 and leaves 40 to 49 locked. It is also the right-hand number of
        // the count label, as in "2/40".
        role.StorageSize = 40;
    }
    void TearDown() override {
        // tipsRoot is set by OpenBox alone, so it is empty in most tests. The manager instance is
        // cleared before its object is destroyed, so the static pointer does not outlive the
        // component.
        if (tipsRoot) {
            UIToolTipManager::SetInstance(nullptr);
            engine::DestroyImmediate(engine::Ref<engine::Object>(tipsRoot));
        }
        engine::DestroyImmediate(engine::Ref<engine::Object>(root));
        GameDataManager::itemData = nullptr;
        BagStore::TearDown();
    }
    engine::Ref<engine::GameObject> Child(const std::string& name) {
        return engine::GameObject::Create(name, root->transform());
    }
    // Bag items 1..n of one item id.
    void Fill(int first, int n, int32_t itemId, int32_t num = 1) {
        // The keys run from first to first + n - 1, so Fill(1, 45, 111) takes 1 to 45. Keys must
        // not overlap with other Put calls in a test; the sale test uses 99 for its extra item.
        for (int i = 0; i < n; ++i) Put(Store().BagItemPackIndexs, first + i, itemId, num);
    }
    // Plays the server's warehouse list answer straight into ItemData. The pairs are backpack id
    // and cell number, counted from 1, and every record is one piece of item 100. An empty list is
    // a valid answer and empties the warehouse.
    void Warehouse(std::vector<std::pair<int32_t, int32_t>> bagIdAndIndex) {
        Com::Message::S_STORAGE_GET_BACKPACK_LIST msg;
        for (auto [id, index] : bagIdAndIndex) {
            auto* r = msg.add_backpacklist();
            r->set_playerbackpackid(id);
            r->set_itemid(100);
            r->set_itemindex(index);
            r->set_num(1);
        }
        ItemData::Instance().OnStorageGetBackPackList(msg.backpacklist());
    }
    // Gives the qualities of the visible rows whose tick equals the argument, in row order. The
    // active check matters because a row can stay in saleItems while hidden.
    std::vector<int> ShownRowQualities(bool ticked) const {
        std::vector<int> out;
        for (const auto& row : page->saleItems)
            if (row->gameObject()->activeSelf() && row->isSelected() == ticked) out.push_back(row->sortqual);
        return out;
    }
    std::vector<int32_t> ShownRowItems() const {
        std::vector<int32_t> out;
        for (const auto& row : page->saleItems)
            if (row->gameObject()->activeSelf()) out.push_back(row->Item()->ItemId);
        return out;
    }
    engine::Ref<FakeOpenBox> OpenBox() {
        tipsRoot = engine::GameObject::Create("ToolTips");
        auto managerGo = engine::GameObject::Create("ToolTipsManager", tipsRoot->transform());
        // Set inactive before the component is added: the tests need the manager for its
        // ToolOpenBox reference, not as a running panel.
        managerGo->SetActive(false);
        auto tips = managerGo->AddComponent<UIToolTipManager>();
        auto box = engine::GameObject::Create("ToolOpenBox", tipsRoot->transform())->AddComponent<FakeOpenBox>();
        tips->ToolOpenBox = box;
        // The instance is handed over as a raw pointer, while tipsRoot owns the object; TearDown
        // clears it for that reason.
        UIToolTipManager::SetInstance(tips.get());
        return box;
    }

    engine::Ref<engine::GameObject> root;
    engine::Ref<engine::GameObject> tipsRoot;
    engine::Ref<BagPage> page;
};

TEST_F(BagWare, SaleKindsListOnlyWhatMaySell) {
    Put(Store().BagItemPackIndexs, 1, 100, 2);
    Put(Store().BagItemPackIndexs, 2, 101, 1);
    Put(Store().BagItemPackIndexs, 3, 102, 1);
    Put(Store().BagItemPackIndexs, 4, 103, 1);
    Put(Store().BagItemPackIndexs, 5, 104, 3);
    page->OnClickOpenSale();
    ASSERT_TRUE(page->IsSaleShown());
    // Items 100 and 102 share type 6000 and quality 3, yet 102 is missing because of its sub type
    // 1801. The gem and the two items of type 500 belong to other kinds.
    EXPECT_EQ(ShownRowItems(), std::vector<int32_t>({100}));
    EXPECT_EQ(page->saleItems[0]->pricevalue, 14) << "ENERGY 7 x 2";
    EXPECT_FALSE(page->emptybg->gameObject()->activeSelf());

    // The kind is chosen by the name of the clicked toggle. Changing it rebuilds the list, and
    // with no row left the empty background appears.
    page->OnClickSaleType("Toggle_blue_diamond");
    EXPECT_TRUE(ShownRowItems().empty()) << "a gem of quality 1 never sells";
    EXPECT_TRUE(page->emptybg->gameObject()->activeSelf());

    // Items 103 and 104 differ in SELL_PRICE, 0 against 5. The expected 15 also shows which column
    // counts, as the energy of 104 would give 9 x 3 = 27.
    page->OnClickSaleType("Toggle_blue_other");
    EXPECT_EQ(ShownRowItems(), std::vector<int32_t>({104})) << "no sell price, no row";
    EXPECT_EQ(page->saleItems[0]->pricevalue, 15) << "SELL_PRICE 5 x 3, not the energy";

    // A name that is no known kind ends at OTHER, which is also the kind chosen by the click
    // before.
    page->OnClickSaleType("SomethingElse");
    EXPECT_EQ(page->currentSaleType(), BagPage::SaleItemEnum::OTHER);
}

TEST_F(BagWare, QualityTogglesTickUpToTheHighestOn) {
    // One item for each quality from 2 to 6, with the item id doubling as the bag key.
    for (int32_t id = 110; id <= 114; ++id) Put(Store().BagItemPackIndexs, id, id, 1);
    page->OnClickOpenSale();
    struct Case {
        std::vector<int> on;  // toggles by quality
        std::vector<int> ticked;
    };
    // The case {2, 5} is the telling one: 3 and 4 are ticked although their own toggles are off,
    // because the highest toggle that is on sets the limit. With none on, nothing is ticked.
    const Case cases[] = {{{4}, {2, 3, 4}}, {{2, 5}, {2, 3, 4, 5}}, {{}, {}}, {{6}, {2, 3, 4, 5, 6}}};
    for (const Case& c : cases) {
        // All five toggles are set before the one explicit call below, so the page judges the
        // finished combination and not the steps towards it.
        for (int q = 2; q <= 6; ++q)
            page->QualTogs[q - 2]->Set(std::find(c.on.begin(), c.on.end(), q) != c.on.end(), false);
        page->SelectQualTogValueChange();
        EXPECT_EQ(ShownRowQualities(true), c.ticked);
        // These items have ENERGY 1, no SELL_PRICE and a count of 1, so the total price equals the
        // number of ticked rows: 4 for the case {2, 5}.
        EXPECT_EQ(page->saleprice->text(), std::to_string(c.ticked.size()));
    }
}

TEST_F(BagWare, FortyFiveTickedRowsSendTwentyTwentyFive) {
    // Forty-five items of quality 3 under keys 1 to 45, five more than two full messages of twenty
    // can carry.
    Fill(1, 45, 111);
    Put(Store().BagItemPackIndexs, 99, 114, 1);  // quality 6 stays unticked: no confirmation asked
    page->OnClickOpenSale();
    page->QualTogs[3]->Set(true, false);  // up to quality 5
    page->SelectQualTogValueChange();
    page->OnClickSale();
    std::vector<int> sizes;
    // Sizes are kept in sending order, so the check also covers that the short message comes last.
    for (const auto& m : SentOf<C_SELL_BACKPACK_ITEM>()) sizes.push_back(m.playerbackpackmap_size());
    EXPECT_EQ(sizes, std::vector<int>({20, 20, 5}));
    // The sale leaves a callback in the store for the server's answer. Calling it by hand plays
    // that answer, and even the unticked quality 6 row is then gone from view.
    ASSERT_TRUE(Store().SaleItemAciton);
    Store().SaleItemAciton();
    EXPECT_TRUE(ShownRowItems().empty()) << "the sale's answer clears the list";
}

TEST_F(BagWare, ValuableListMatchesWholeEntries) {
    struct Case {
        int32_t id;
        const char* list;
        bool listed;
    };
    // A plain substring search would find 123 in "91234" and in "1234". "0123" shows that entries
    // are compared as text, not as numbers, and the empty list matches nothing.
    const Case cases[] = {{123, "91234", false}, {123, "5,123,7", true}, {123, "123", true},
                          {123, "", false},      {123, "1234,0123", false}, {7, "5,123,7", true}};
    for (const Case& c : cases) EXPECT_EQ(BagPage::IsListedValuable(c.id, c.list), c.listed) << c.id << " in " << c.list;
    EXPECT_FALSE(BagPage::CheckIsNotSellItem(5, {" 5", "6"})) << "an entry with spaces does not match";
    EXPECT_TRUE(BagPage::CheckIsNotSellItem(6, {" 5", "6"}));
}

TEST_F(BagWare, ValuableItemAsksBeforeSellingLowLevelSellsAtOnce) {
    // "91200" contains the digits 120 but not the entry 120, so the second half of the test also
    // covers whole-entry matching for the item sold there.
    config_tables_test::Store<T_base_common_constant_ext>("CommonConstantExtContainer", "KEY,VALUE\n77,91200\n");
    Put(Store().BagItemPackIndexs, 1, 121, 1);  // level 24
    Put(Store().BagItemPackIndexs, 2, 114, 1);  // quality 6, unticked
    page->OnClickOpenSale();
    // Quality 4 is the limit, so item 121 is ticked and the quality 6 item is left out of the
    // sale.
    page->QualTogs[2]->Set(true, false);  // up to quality 4
    page->SelectQualTogValueChange();
    page->OnClickSale();
    EXPECT_EQ(SentOf<C_SELL_BACKPACK_ITEM>().size(), 1u) << "level 24 is not valuable";

    // Forgets the first sale's message, so the check at the end sees the second sale alone.
    sent.clear();
    Put(Store().BagItemPackIndexs, 3, 120, 1);  // level 30, quality 4, type 6000, id 120 not an entry of "91200"
    // The sale half is still open from the first sale; the button is pressed twice before the
    // ticks are worked out again for the changed bag.
    page->OnClickOpenSale();
    page->OnClickOpenSale();
    page->SelectQualTogValueChange();
    page->OnClickSale();
    EXPECT_TRUE(SentOf<C_SELL_BACKPACK_ITEM>().empty()) << "the valuable-item question comes first";
}

TEST_F(BagWare, WarehouseGridByCellNumberCountAndLocks) {
    // The bag panel holds the page, so the list answers reach its grid.
    auto uiRoot = engine::GameObject::Create("UI Root");
    auto ui = uiRoot->AddComponent<GUIManager>();
    auto padGo = engine::GameObject::Create("Pad_Bag", uiRoot->transform());
    auto pad = padGo->AddComponent<Pad_Bag>();
    pad->_childPages[Pad_Bag::BagTogEnum::BAG] = page;
    pad->BagPage = page;
    ui->pad_Bag = pad;
    // Given out of order on purpose: cell number 3 must land at index 2 and cell number 1 at index
    // 0, whatever the order of the records.
    Warehouse({{501, 3}, {502, 1}});
    page->OnClickOpenStorehouse();
    ASSERT_TRUE(page->IsStoreHouseShown());
    // The empty argument does not empty the grid. The two items come from the list answer that
    // ItemData took in before.
    page->SetStoreHouseTileList({});
    EXPECT_EQ(page->LeftCountLabel->text(), "2/40");
    EXPECT_EQ(page->_leftBagItems[0]->bagItem()->PlayerBackpackID, 502);
    EXPECT_EQ(page->_leftBagItems[2]->bagItem()->PlayerBackpackID, 501);
    // An empty cell still holds a bag item object, without an ItemConfig, so code may follow the
    // pointer but has to test the config.
    EXPECT_FALSE(page->_leftBagItems[1]->bagItem()->ItemConfig);
    // The lock boundary for a storage size of 40: index 39 is the last open cell and 40 the first
    // locked one.
    EXPECT_FALSE(page->_leftBagItems[39]->IsLock);
    EXPECT_TRUE(page->_leftBagItems[40]->IsLock);
    EXPECT_EQ(page->_leftBagItems[40]->bagItem()->posType, PositionType::StoreHouse);

    // The scroll places by cell number too: wrap cell 0 now shows cell 2.
    page->OnUpdateStoreHouseItem(page->_leftBagItems[0]->gameObject(), 0, 2);
    EXPECT_EQ(page->_leftBagItems[0]->bagItem()->PlayerBackpackID, 501);

    // The answer alone redraws the open grid through the panel wired above, with no call on the
    // page. Items vanish, but the locks still follow the storage size.
    Warehouse({});
    EXPECT_EQ(page->LeftCountLabel->text(), "0/40");
    EXPECT_FALSE(page->_leftBagItems[0]->bagItem()->ItemConfig);
    EXPECT_FALSE(page->_leftBagItems[0]->IsLock);
    EXPECT_TRUE(page->_leftBagItems[45]->IsLock);
    // This tree is not under root, so TearDown would not reach it.
    engine::DestroyImmediate(engine::Ref<engine::Object>(uiRoot));
}

TEST_F(BagWare, SingleMovesStepTheCountAndTheMappedCell) {
    Warehouse({{501, 1}});
    page->SetStoreHouseTileList({});
    // The count in ItemData moves even while the warehouse half is closed; just the drawing waits
    // until it is opened.
    EXPECT_EQ(ItemData::Instance().WareHouseCurNum, 1);
    EXPECT_EQ(page->LeftCountLabel->text(), "") << "a closed half draws nothing";

    page->OnClickOpenStorehouse();
    page->RefreshStoreItem();
    // Breaks the match between widget and cell number, so the add below must look up which widget
    // shows cell 2 instead of taking index 1.
    page->OnUpdateStoreHouseItem(page->_leftBagItems[4]->gameObject(), 4, 1);  // wrap cell 4 shows cell 1
    BagItemPtr moved = Put(Store().BagItemPackIndexs, 77, 100, 2);
    page->OnAddItemToWareHouse(moved, 2);
    EXPECT_EQ(page->LeftCountLabel->text(), "2/40");
    ASSERT_TRUE(page->GetItemInfoFromStoreHouse(77));
    // The copy has its own position type: it is marked StoreHouse without changing the item still
    // held by the bag.
    EXPECT_NE(page->GetItemInfoFromStoreHouse(77), moved) << "the warehouse keeps its own copy";
    EXPECT_EQ(page->_leftBagItems[4]->bagItem()->PlayerBackpackID, 77);
    EXPECT_EQ(page->_leftBagItems[4]->bagItem()->posType, PositionType::StoreHouse);

    page->RemoveFromStoreHouse(501);
    EXPECT_EQ(page->LeftCountLabel->text(), "1/40");
    EXPECT_FALSE(page->_leftBagItems[0]->bagItem()->ItemConfig);
    EXPECT_FALSE(page->GetItemInfoFromStoreHouse(501));
    // This takes an item id, not a backpack id. Item 501 is gone, but the added one is of item 100
    // as well.
    EXPECT_TRUE(page->HasOwnStoreHouse(100));
}

TEST_F(BagWare, TakeAllNeedsAFreeCellPerItem) {
    std::vector<std::pair<int32_t, int32_t>> list;
    for (int i = 0; i < 11; ++i) list.emplace_back(600 + i, i + 1);
    Warehouse(list);
    Store().bagOpenCount(20);
    Fill(1, 10, 100);  // 10 free
    // Eleven items against ten free cells: nothing is sent at all, not even the ten that would
    // fit.
    page->OneKeyTakeOutStroeItem();
    EXPECT_TRUE(SentOf<C_MOVE_ITEM_STORAGE_TO_BAG>().empty());
    // Eleven free cells for eleven items is just enough, and one message goes out for each item.
    Store().BagItemPackIndexs.Remove(1);  // 11 free
    page->OneKeyTakeOutStroeItem();
    EXPECT_EQ(SentOf<C_MOVE_ITEM_STORAGE_TO_BAG>().size(), 11u);
}

TEST_F(BagWare, LockedCellOffersEveryCellUpToIt) {
    auto box = OpenBox();
    page->OnClickOpenStorehouse();
    page->RefreshStoreItem();
    GuiBagItem& cell = *page->_leftBagItems[43];
    // The page reads the cell number from the object's name, counted from 0. With 40 cells open,
    // clicking "43" buys indexes 40 to 43, so 43 - 40 + 1 = 4 are offered.
    cell.gameObject()->SetName("43");
    page->OnClickStoragUnLock(cell);
    ASSERT_EQ(box->calls.size(), 1u);
    EXPECT_EQ(box->calls[0].num, 4);
    EXPECT_EQ(box->calls[0].max, 80);
    EXPECT_EQ(box->calls[0].price, 10);
    EXPECT_FALSE(box->calls[0].bag);
    EXPECT_TRUE(box->calls[0].yb);
    cell.gameObject()->SetName("x");
    page->OnClickStoragUnLock(cell);
    EXPECT_EQ(box->calls.size(), 1u) << "a cell named by no number is ignored";
}

TEST_F(BagWare, StorageBuyAnswerSetsSizeAndAsksForTheRefresh) {
    Com::Message::S_STORAGE_BUY msg;
    msg.set_storagesize(45);
    const std::string bytes = msg.SerializeAsString();
    Refreshes refreshes;
    // The answer passes through the real decoder by its message number. Decoding and applying are
    // separate steps: the size is checked after action has run. The listener above must exist by
    // then to count the event.
    auto h = NetSocket::MessageHandler::Handler(
        std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), 6110);
    ASSERT_TRUE(h);
    h->action();
    // The message carries the new total, not an amount to add: 45, not 40 + 45.
    EXPECT_EQ(role.StorageSize, 45);
    EXPECT_EQ(refreshes.count, 1);
}

TEST_F(BagWare, TemporaryStoreWindow) {
    auto go = engine::GameObject::Create("ToolWareHouse");
    auto win = go->AddComponent<UIToolWareHouse>();
    win->numLab = engine::GameObject::Create("num", go->transform())->AddComponent<UILabel>();
    for (int i = 0; i < UIToolWareHouse::kCells; ++i)
        win->Items.push_back(engine::GameObject::Create("c", go->transform())->AddComponent<GuiBagItem>());
    std::vector<Com::Message::LuckyTreasuryStorageMsg> data(3);
    for (int i = 0; i < 3; ++i) {
        data[i].set_itemid(100);
        data[i].set_num(i + 1);
    }
    win->SetBagItem(data);
    // The label counts records, not pieces. The three records hold 1 + 2 + 3 = 6 pieces and still
    // show 3.
    EXPECT_EQ(win->numLab->text(), "3/240");
    EXPECT_EQ(win->Items[2]->bagItem()->Num, 3);
    EXPECT_EQ(win->Items[2]->bagItem()->posType, PositionType::XunBaoWareHouse) << "its tip offers the take-out";
    // The position type tells filled cells from empty ones: index 3, the first without a record,
    // is TempWare and has no config.
    EXPECT_EQ(win->Items[3]->bagItem()->posType, PositionType::TempWare);
    EXPECT_FALSE(win->Items[3]->bagItem()->ItemConfig);
    win->SetBagItem({});
    EXPECT_EQ(win->numLab->text(), "0/240");

    win->RemoveAlltoBagItem();
    const auto takes = SentOf<Com::Message::C_RECEIVE_LT_STORAGE_ITEM>();
    // Taking everything is a single message with storage id 0, not one message per item.
    ASSERT_EQ(takes.size(), 1u);
    EXPECT_EQ(takes[0].storageid(), 0);

    itemInfo batch;
    batch.maxi = 10;
    batch.itm.resize(12);
    for (uint32_t i = 0; i < 12; ++i) batch.itm[i].id = i + 1;
    win->temp_set_items(batch);
    // Free room is the capacity less the records, 10 - 12 = -2, and is not cut off at zero.
    // Callers must expect a negative result for an overfull store. Removing two records below
    // brings it to 0.
    EXPECT_EQ(win->GetEmptyGrid(), -2);
    const auto removed = win->RemoveBagItem({2, 5});
    EXPECT_EQ(removed.size(), 2u);
    EXPECT_EQ(win->GetEmptyGrid(), 0);
    // A listed id takes the newer record in its place; the items after it still go in.
    std::vector<EquipInfo> more(2);
    more[0].id = 1;
    more[0].cnt = 9;
    more[1].id = 50;
    win->temp_add_items(more);
    // Ten records were left. Id 1 is updated where it stands and id 50 is appended, which gives
    // 11, one more than the capacity of 10.
    ASSERT_EQ(win->showTempWarehouseItems().size(), 11u);
    EXPECT_EQ(win->showTempWarehouseItems()[0].cnt, 9u);
    EXPECT_EQ(win->showTempWarehouseItems().back().id, 50u);
    engine::DestroyImmediate(engine::Ref<engine::Object>(go));
}

}  // namespace
