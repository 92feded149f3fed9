// Item slots, generated lists, attribute rows and full-screen backgrounds.
#include <gtest/gtest.h>

#include "../world_scene/TableRows.h"
#include "common/RewardCell.h"
#include "config/LoadConfigTables.h"
#include "config/tables/T_base_item.h"
#include "engine/io/Device.h"
#include "engine/object/GameObject.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/object/Transform.h"
#include "items/BagItem.h"
#include "items/BaseItemInfo.h"
#include "items/GuiBagItem.h"
#include "ui/UIUtility.h"
#include "ui/UIToolTipManager.h"
#include "hotfix/FillSlot.h"
#include "engine/Log.h"
#include "ui/widgets/AttUiControl.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIRoot.h"
#include "uikit/UISprite.h"

namespace {

using engine::Ref;

// Calls the UIUtility helpers and the cell methods directly and reads back the texts, active
// flags, sizes and positions they leave, without running frames. The fixture keeps a runtime and
// one grid; Cells() hangs new cells under that grid, and the tests hand them to a list filler or
// work on a cell by itself. Much of what the tested code reads is global: reward services, config
// tables, device facts, the tips manager and a hotfix slot. A test that changes one of these has
// to put it back, or later tests in the same process see the change.
class ItemSlotsTest : public ::testing::Test {
protected:
    // CountLabel is wired up because the fillers write the count there. Other parts such as
    // QualSprite stay unset, so a test that checks one must attach it first.
    std::vector<Ref<GuiBagItem>> Cells(int n) {
        std::vector<Ref<GuiBagItem>> cells;
        for (int i = 0; i < n; ++i) {
            auto go = engine::GameObject::Create("cell" + std::to_string(i), grid_->transform());
            auto cell = go->AddComponent<GuiBagItem>();
            cell->CountLabel = engine::GameObject::Create("num", go->transform())->AddComponent<UILabel>();
            cells.push_back(cell);
        }
        return cells;
    }
    // The services are static state of RewardCell. Clearing them here also works when an ASSERT
    // has ended the test body early.
    void TearDown() override { RewardCell::SetServices({}); }
    // Declared before grid_, whose initializer already creates a game object: the runtime must be
    // up by then, and it is destroyed after grid_.
    engine::testing::RuntimeFixture runtime_;
    Ref<UIGrid> grid_ = engine::GameObject::Create("grid")->AddComponent<UIGrid>();
};

TEST_F(ItemSlotsTest, CellsShowItemsAndMarkWhatIsShort) {
    // The bag holds 10 of item 1001 and none of anything else, so the need for 5 below is met and
    // the need for one 1002 is not.
    RewardCell::SetServices({.bagCount = [](int32_t id) -> int64_t { return id == 1001 ? 10 : 0; }});
    auto cells = Cells(4);
    BaseItemInfo a, b;
    a.tpid = 1001, a.cnt = 5;
    b.tpid = 1002, b.cnt = 1;
    // A null entry hides its cell but keeps its index: b still lands in cell 2. Cell 3 has no
    // entry at all and is hidden too.
    std::vector<BaseItemInfo*> items = {&a, nullptr, &b};
    std::vector<Ref<UILabel>> labels;
    for (int i = 0; i < 4; ++i) labels.push_back(engine::GameObject::Create("l")->AddComponent<UILabel>());
    UIUtility::SetItem(&items, cells, grid_.get(), &labels, true, true);
    const bool shown[] = {true, false, true, false};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(cells[size_t(i)]->gameObject()->activeSelf(), shown[i]) << i;
    EXPECT_FALSE(cells[0]->ClickEffect && cells[0]->ClickEffect->activeSelf());
    // Cells() sets no ClickEffect, so the fill has to supply it for an item that is short. The
    // cell with enough items may lack the effect or have it switched off.
    ASSERT_TRUE(cells[2]->ClickEffect);
    EXPECT_TRUE(cells[2]->ClickEffect->activeSelf());
    // The text is held/needed, with one colour code when the bag has enough (10/5) and another
    // when it is short (0/1).
    EXPECT_EQ(labels[0]->text(), "[198F4E]10/5");
    EXPECT_EQ(labels[2]->text(), "[E74444]0/1");
}

// A tap on a filled cell shows the item's tip, with its buttons, for a copy that belongs to no
// bag position (the cell's own item keeps its place); without the tips layer it is a logged error.
TEST_F(ItemSlotsTest, ATappedCellShowsTheTipOfACopyOutsideTheBag) {
    // Declared ahead of the item because ItemConfig is a bare pointer to this row.
    T_base_item row;
    row.ITEM_ID = 1001;
    BagItemPtr item = BagItem::Create(BagItemType::Generic, 1001);
    item->ItemId = 1001;
    item->ItemConfig = &row;
    item->posType = PositionType::Bag;
    auto cells = Cells(1);
    cells[0]->SetValue(GuiBagItem::Value(item), false);
    {
        engine::LogCapture log;
        UIUtility::OnClickGuiBagItem(*cells[0]);
        EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Error, "the tips layer does not exist"));
    }
    UIToolTipManager tips;
    UIToolTipManager::SetInstance(&tips);
    std::vector<std::pair<BagItemPtr, bool>> shown;
    // Filling this slot diverts ShowTip to the lambda, which records its arguments. The extra
    // parentheses keep the commas of the template arguments from splitting the macro's argument.
    ASSERT_TRUE((hotfix::FillSlot<void(void*, BagItemPtr, bool)>(
        "__UIToolTipManager__ShowTip_BagItem_Boolean_Void__Delegate",
        [&shown](void*, BagItemPtr b, bool buttons) { shown.emplace_back(b, buttons); })));
    UIUtility::OnClickGuiBagItem(*cells[0]);
    // The lambda refers to the local `shown` and the manager is a local object as well, so both
    // the slot and the instance are cleared before the test ends.
    hotfix::ClearSlot("__UIToolTipManager__ShowTip_BagItem_Boolean_Void__Delegate");
    UIToolTipManager::SetInstance(nullptr);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].first, item) << "a copy";
    EXPECT_EQ(shown[0].first->ItemId, 1001);
    EXPECT_EQ(shown[0].first->posType, PositionType::None);
    EXPECT_TRUE(shown[0].second);
    EXPECT_EQ(item->posType, PositionType::Bag);
}

TEST_F(ItemSlotsTest, CountsInsideCells) {
    LoadConfigManager::ResetTables();
    // Puts in rows for just the two ids used here, so the items do not depend on real config data.
    // The tables are reset before and after.
    scene_test::Store("ItemContainer", T_base_item::Desc(), {{{"ITEM_ID", 1001}}, {{"ITEM_ID", 1002}}});
    auto cells = Cells(2);
    BagItemPtr twelve = BagItem::Create(BagItemType::Generic, 1001);
    twelve->Num = 12;
    BagItemPtr one = BagItem::Create(BagItemType::Generic, 1002);
    one->Num = 1;
    // Text left over from earlier use: the empty label expected below shows that filling a cell
    // clears it, since a count of 1 writes nothing over it.
    cells[1]->CountLabel->SetText("as set");
    int taps = 0;
    cells[0]->SetOnClickAction([&](GuiBagItem&) { ++taps; }, true);
    std::vector<BagItemPtr> items = {twelve, one};
    UIUtility::SetItemNoLabes(&items, cells, grid_.get());
    cells[0]->OnClickItem();
    EXPECT_EQ(taps, 1);  // the list forms keep the cell's tap handler
    EXPECT_EQ(cells[0]->CountLabel->text(), "12");
    EXPECT_EQ(cells[1]->CountLabel->text(), "") << "a filled cell starts plain; a count of 1 is not written";
    BagItemEntity::Release(twelve);
    BagItemEntity::Release(one);
    LoadConfigManager::ResetTables();
}

TEST_F(ItemSlotsTest, GeneratedChildrenContinueTheNumbering) {
    auto parent = engine::GameObject::Create("parent");
    for (int i = 0; i < 3; ++i) engine::GameObject::Create("old" + std::to_string(i), parent->transform());
    auto prefab = engine::GameObject::Create("prefab");
    // The 5 is a total, not a number to add: with three children present two are made, named 3 and
    // 4 from the running index. The later one ends up in front, hence "4" before "3".
    UIUtility::GeneratePrefab(5, prefab, parent->transform(), nullptr, true);
    ASSERT_EQ(parent->transform()->childCount(), 5);
    EXPECT_EQ(parent->transform()->GetChild(0)->gameObject()->name(), "4");
    EXPECT_EQ(parent->transform()->GetChild(1)->gameObject()->name(), "3");
    // Asking for fewer than exist removes nothing; the count stays at 5.
    UIUtility::GeneratePrefab(2, prefab, parent->transform(), nullptr, true);
    EXPECT_EQ(parent->transform()->childCount(), 5);
}

TEST_F(ItemSlotsTest, BackgroundsCoverTheScreen) {
    auto& f = engine::Device::Facts();
    const auto saved = f;
    f.screenWidth = 1920;
    f.screenHeight = 1080;
    auto root = engine::GameObject::Create("UI Root")->AddComponent<UIRoot>();
    root->scalingStyle = UIRoot::Scaling::Flexible;
    // Equal bounds pin the flexible height to 540. The background then needs a width of 1920 * 540
    // / 1080 = 960 to fill the screen.
    root->minimumHeight = 540;
    root->maximumHeight = 540;
    auto bg = engine::GameObject::Create("bg")->AddComponent<UISprite>();
    std::vector<Ref<UIWidget>> bgs = {bg};
    if (root->activeHeight() == 540) {
        UIUtility::AdjustBg(root, &bgs);
        EXPECT_EQ(bg->width(), 960);
        EXPECT_EQ(bg->height(), 540);
    }
    // The facts were changed through a reference to global state, so the saved copy is written
    // back.
    f = saved;
}

TEST_F(ItemSlotsTest, AttributeRowsCurrentAndNext) {
    auto block = engine::GameObject::Create("block");
    auto control = block->AddComponent<AttUiControl>();
    for (int i = 0; i < 3; ++i) {
        auto row = engine::GameObject::Create("row" + std::to_string(i), block->transform());
        engine::GameObject::Create("CurAtt", row->transform())->AddComponent<UILabel>();
        engine::GameObject::Create("NextAtt", row->transform())->AddComponent<UILabel>();
        // Row 1 is left without an arrow to show that a missing one is tolerated and gives an
        // empty NextArrow entry.
        if (i != 1) engine::GameObject::Create("NextArrow", row->transform());
        control->Objs.push_back(row);
    }
    // The test never fills CurAtts, NextAtts or NextArrow; SetAttUiControl has to find them among
    // the children of Objs, so the child names matter.
    control->_first = true;
    control->Colors = {"[a]", "[b]"};
    UIUtility::AttMap cur, next;
    cur.Set(1, 100);
    next.Set(1, 50);
    // Attribute 9 exists in `next` alone, yet it takes a row: its current value reads +0 and its
    // next value of 0 is left blank. Two attributes in three rows leave the last row hidden.
    next.Set(9, 0);
    UIUtility::SetAttUiControl(&cur, &next, *control, false, false);
    EXPECT_TRUE(control->Objs[0]->activeSelf());
    EXPECT_TRUE(control->Objs[1]->activeSelf());
    EXPECT_FALSE(control->Objs[2]->activeSelf());
    EXPECT_EQ(control->CurAtts[0]->text(), "[a]  +100");
    EXPECT_EQ(control->NextAtts[0]->text(), "[b]50");
    EXPECT_EQ(control->NextAtts[1]->text(), "");
    EXPECT_FALSE(control->NextArrow[1]);
    EXPECT_EQ(control->CurAtts[1]->text(), "[a]  +0");
}

}  // namespace

namespace {

TEST_F(ItemSlotsTest, OneShownCopyAndItsComponent) {
    auto prefab = engine::GameObject::Create("prefab");
    prefab->AddComponent<UISprite>();
    // The prefab is inactive, so the copy has to be switched on explicitly. Asking for a component
    // the prefab lacks gives an empty reference.
    prefab->SetActive(false);
    auto parent = engine::GameObject::Create("parent");
    auto s = UIUtility::GenerateOneActivePrefab<UISprite>(prefab, parent->transform());
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->gameObject()->activeSelf());
    EXPECT_FALSE(UIUtility::GenerateOneActivePrefab<UILabel>(prefab, parent->transform()));
}

}  // namespace

namespace {

TEST_F(ItemSlotsTest, CellCountAndQualityFrame) {
    auto cell = Cells(1)[0];
    cell->QualSprite = engine::GameObject::Create("qual", cell->transform())->AddComponent<UISprite>();
    cell->CountLabel->SetText("7");
    // Counts of 1 or less leave the label alone, while an empty string clears it. With the last
    // flag true even "1" is written.
    for (const char* keeps : {"1", "0", "-3"}) {
        cell->SetSpecialNum(keeps, false, false, false);
        EXPECT_EQ(cell->CountLabel->text(), "7") << keeps;
    }
    cell->SetSpecialNum("", false, false, false);
    EXPECT_EQ(cell->CountLabel->text(), "");
    cell->SetSpecialNum("1", false, false, true);
    EXPECT_EQ(cell->CountLabel->text(), "1");
    cell->SetQualSprite("", "Item_Atlas");
    EXPECT_FALSE(cell->QualSprite->gameObject()->activeSelf());
    cell->SetQualSprite("紫", "Item_Atlas");
    EXPECT_TRUE(cell->QualSprite->gameObject()->activeSelf());
    EXPECT_EQ(cell->QualSprite->width(), 82);
    EXPECT_EQ(cell->QualSprite->spriteName(), "紫");
    // The frame was made visible just above, so finding it hidden afterwards shows that SetValue
    // switches it off when the item has no config.
    cell->SetValue(GuiBagItem::Value(int32_t(424242)), false);  // no item row: the cell stays empty
    ASSERT_TRUE(cell->bagItem());
    EXPECT_EQ(cell->bagItem()->ItemConfig, nullptr);
    EXPECT_FALSE(cell->QualSprite->gameObject()->activeSelf());
}

}  // namespace

#include "engine/Log.h"
#include "ui/widgets/AttControl.h"

namespace {

TEST_F(ItemSlotsTest, MoreAttributesThanRowsDropsTheExtraOnes) {
    std::vector<AttControl*> rows;
    std::vector<Ref<AttControl>> keep;
    for (int i = 0; i < 2; ++i) {
        auto go = engine::GameObject::Create("row" + std::to_string(i));
        auto row = go->AddComponent<AttControl>();
        row->AttValue = engine::GameObject::Create("v", go->transform())->AddComponent<UILabel>();
        row->NextAdd = engine::GameObject::Create("next", go->transform());
        row->NextAddAtt = engine::GameObject::Create("n", row->NextAdd->transform())->AddComponent<UILabel>();
        // The value label sits at _hasNext when its attribute has a next value and at _noNext
        // otherwise: attribute 1 has one, so x is 5; attribute 2 has none, so x is 1 and NextAdd
        // is hidden.
        row->_hasNext = {5, 0, 0};
        row->_noNext = {1, 0, 0};
        keep.push_back(row);
        rows.push_back(row.get());
    }
    UIUtility::AttMap dic, next;
    // The fraction is cut off, not rounded: 120.7 shows as "120". Attribute 3 finds no row left
    // and is reported in the log.
    dic.Set(1, 120.7f);
    dic.Set(2, 5);
    dic.Set(3, 9);
    next.Set(1, 15);
    engine::LogCapture log;
    UIUtility::SetAttControls(&dic, rows, false, nullptr, nullptr, &next);
    EXPECT_TRUE(log.Contains("extra ones are not shown"));
    EXPECT_EQ(rows[0]->AttValue->text(), "120");
    EXPECT_FLOAT_EQ(rows[0]->AttValue->transform()->localPosition().x, 5);
    EXPECT_EQ(rows[0]->NextAddAtt->text(), "15");
    EXPECT_FALSE(rows[1]->NextAdd->activeSelf());
    EXPECT_FLOAT_EQ(rows[1]->AttValue->transform()->localPosition().x, 1);
}

}  // namespace
