// The bag-item selection tool on the tips layer's real template: its bound parts, entries made
// once and reused, the lookup in the bag and the worn pieces, and a pick handler run at most once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/tables/T_base_item.h"
#include "features/equip/BuildEquipHooks.h"
#include "features/equip/UIToolSelectBagItem.h"
#include "items/BagItem.h"
#include "items/GuiBagItem.h"
#include "ui_tips/TipsFixture.h"
#include "uikit/EventDelegate.h"
#include "uikit/UIButton.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"

namespace {

// Puts four bag items and one worn piece behind the two hooks the tool reads from. Bag ids 11 to
// 14 and 21 are the ids a list names and a pick returns; 501 to 503 and 601 are item ids.
class SelectBagItem : public tipstest::TipsFixture {
protected:
    void SetUp() override {
        // Returns from SetUp before the base fixture is set up when the folder is not given.
        if (!std::getenv("CORV_SOURCE_DIR")) GTEST_SKIP() << "no source folder";
        TipsFixture::SetUp();
        tool = Node("SelectBagItem")->GetComponent<UIToolSelectBagItem>();
        ASSERT_TRUE(tool);
        gem.NAME = "红宝石";
        ring.NAME = "戒指";
        Add(bag, 11, 501, &gem);
        Add(bag, 12, 501, &gem);
        Add(bag, 13, 502, &gem);
        Add(bag, 14, 503, &gem);
        BagItemPtr worn = BagItem::Create(BagItemType::Equement, 601);
        worn->PlayerBackpackID = 21;
        worn->ItemConfig = &ring;
        // The static cast checks nothing at run time; it relies on the item having been created
        // with the type Equement above.
        wornPack.Set(21, std::static_pointer_cast<EquipmentItem>(worn));
        BuildEquipHooks::BagItems = [this] { return &bag; };
        BuildEquipHooks::WornEquipment = [this] { return &wornPack; };
    }
    // Both hooks hold lambdas that capture this, so they are emptied before the fixture goes away.
    // googletest calls TearDown after a skipped SetUp too.
    void TearDown() override {
        BuildEquipHooks::BagItems = nullptr;
        BuildEquipHooks::WornEquipment = nullptr;
        TipsFixture::TearDown();
    }
    // Files the item under the same id it carries as PlayerBackpackID. The row is kept by pointer,
    // so it has to live as long as the item, which is why gem and ring are members.
    // PositionType::Bag is set so that a test can see the tool's item differ.
    static void Add(BuildEquipHooks::ItemPack& pack, int bagId, int itemId, const T_base_item* row) {
        BagItemPtr item = BagItem::Create(BagItemType::Generic, itemId);
        item->PlayerBackpackID = bagId;
        item->ItemConfig = row;
        item->posType = PositionType::Bag;
        pack.Set(bagId, item);
    }
    // This helper and the next two index the entry list without a bounds check, so they are for
    // use after a Show has made the entries.
    bool Shown(size_t i) const { return tool->GemStoneShowList[i].GemStoneItemBtn->gameObject()->activeSelf(); }
    std::string Name(size_t i) const { return tool->GemStoneShowList[i].GemStoneName->text(); }
    // Runs the button's handlers directly, with no touch and no hit test.
    void Click(size_t i) { EventDelegate::Execute(tool->GemStoneShowList[i].GemStoneItemBtn->onClick); }
    int GridChildren() const { return tool->GemShowGrid->transform()->childCount(); }

    engine::Ref<UIToolSelectBagItem> tool;
    T_base_item gem, ring;
    BuildEquipHooks::ItemPack bag;
    BuildEquipHooks::WornPack wornPack;
};

TEST_F(SelectBagItem, TheTemplateBindsEveryPart) {
    EXPECT_EQ(tool->GemShowGrid.get(), Node("SelectBagItem/GemShowPanel/ScrollView/Grid")->GetComponent<UIGrid>().get());
    EXPECT_EQ(tool->GemShowItem.get(), Node("SelectBagItem/GemShowPanel/GemShowItem").get());
    EXPECT_EQ(tool->GemShowPanel.get(), Node("SelectBagItem/GemShowPanel").get());
    EXPECT_EQ(tool->Bg.get(), Node("SelectBagItem/GemShowPanel/Bg").get());
    ASSERT_TRUE(tool->Bg->GetComponent<UIButton>());
    // Reads the parts from the entry template itself, before any Show, so a missing part is
    // noticed here and not in an entry made from it.
    const GemStoneShow parts = GemStoneShow::FromRow(tool->GemShowItem);
    EXPECT_TRUE(parts.item && parts.GemStoneItemBtn && parts.GemStoneName && parts.Addition)
        << "the entry template has the cell GemItem, the labels name and Addition and a button";
    EXPECT_EQ(GridChildren(), 0);
}

TEST_F(SelectBagItem, EntriesAreMadeOnceFilledFromBagOrWornAndHiddenBeyondTheList) {
    std::vector<int> picked;
    // One id for each way the lookup can end: 11, 13 and 14 are in the bag, 21 is only among the
    // worn pieces, and 99 is in neither.
    const std::vector<int> five = {11, 21, 99, 13, 14};
    tips->ShowSelectBagItemTips(true, [&](int id) { picked.push_back(id); }, engine::Vector3(30, 40, 0), &five);
    ASSERT_TRUE(tool->gameObject()->activeSelf());
    EXPECT_EQ(tool->transform()->localPosition(), engine::Vector3(30, 40, 0));
    ASSERT_EQ(tool->CurrentGemShowNum, 5);
    ASSERT_EQ(tool->GemStoneShowList.size(), 5u);
    EXPECT_EQ(GridChildren(), 5);
    for (size_t i = 0; i < 5; ++i) {
        // Each entry is named after its position, "0" to "4".
        EXPECT_EQ(tool->GemStoneShowList[i].GemStoneItemBtn->gameObject()->name(), std::to_string(i));
        EXPECT_TRUE(Shown(i)) << i;
    }
    EXPECT_EQ(Name(0), "红宝石");
    EXPECT_EQ(Name(1), "戒指") << "a worn piece is found after the bag";
    EXPECT_EQ(Name(2), "") << "an unknown id keeps its entry shown but not filled";
    // The bag's item was filed with PositionType::Bag; the one the entry shows has None.
    EXPECT_EQ(tool->GemStoneShowList[0].item->bagItem()->posType, PositionType::None);

    // Three ids over five entries: the first three are filled again in the list's order and the
    // last two hidden. CurrentGemShowNum stays 5, as it counts the entries made and not the ids
    // given.
    const std::vector<int> three = {14, 13, 12};
    tool->Show(true, nullptr, engine::Vector3(0, 0, 0), &three);
    EXPECT_EQ(GridChildren(), 5) << "no entry made or destroyed";
    EXPECT_EQ(tool->CurrentGemShowNum, 5);
    const bool shown[] = {true, true, true, false, false};
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(Shown(i), shown[i]) << i;
    EXPECT_EQ(tool->GemStoneShowList[0].item->bagItem()->PlayerBackpackID, 14);
    EXPECT_EQ(tool->GemStoneShowList[2].item->bagItem()->PlayerBackpackID, 12);

    // The handler of the first Show still stands; two clicks run it once, for the first.
    Click(1);
    Click(0);
    EXPECT_EQ(picked, std::vector<int>({13}));
    EXPECT_FALSE(tool->GemShowPanel->activeSelf());
    EXPECT_TRUE(tool->ActionOnSave.empty());
    // The list gone, its backdrop goes with it: nothing of the tool is left to take a finger.
    EXPECT_FALSE(tool->Bg->activeInHierarchy());

    // After it ran, a Show without a handler sets none; the list shows again.
    tool->Show(true, nullptr, engine::Vector3(0, 0, 0), &three);
    EXPECT_TRUE(tool->GemShowPanel->activeSelf());
    Click(0);
    EXPECT_EQ(picked, std::vector<int>({13}));
}

TEST_F(SelectBagItem, NoListHidesAndHidingDropsTheHandler) {
    std::vector<int> picked;
    const std::vector<int> one = {11};
    tool->Show(true, [&](int id) { picked.push_back(id); }, engine::Vector3(0, 0, 0), &one);
    ASSERT_TRUE(tool->gameObject()->activeSelf());
    // A null list means hide, whatever the first argument says. It also drops the handler, so the
    // Show after it, which brings none, must not revive the old one.
    tool->Show(true, nullptr, engine::Vector3(0, 0, 0), nullptr);
    EXPECT_FALSE(tool->gameObject()->activeSelf()) << "no list hides even when asked to show";
    EXPECT_TRUE(tool->ActionOnSave.empty()) << "hidden: the handler is gone";
    tool->Show(true, nullptr, engine::Vector3(0, 0, 0), &one);
    ASSERT_TRUE(tool->gameObject()->activeSelf());
    Click(0);
    EXPECT_TRUE(picked.empty());

    // The background closes the list panel.
    tool->GemShowPanel->SetActive(true);
    EventDelegate::Execute(tool->Bg->GetComponent<UIButton>()->onClick);
    EXPECT_FALSE(tool->GemShowPanel->activeSelf());
}

}  // namespace
