// The feed page on its template nodes: the name line and bar, which blocks each mode shows, what a
// food tap sends in each mode, and one-key feeding, including a food worth no experience.
#include <cstdint>
#include <string>
#include <vector>

#include "FeedFixture.h"
#include "items/GuiBagItem.h"
#include "uikit/UIButton.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"

namespace feedtest {
namespace {

using config_tables_test::Store;

// Kind 1: rows 11 and 12 (feed, then full at 200), evolving into kind 3 (row 31, material 6001
// x 2). Kind 2: two rows without experience. Kind 4 (grade 3): two paths, kinds 5 and 6. Row 91: a
// grade-4 form at the end of its growth.
constexpr const char* kOrders =
    "PET_ID,PET_BASE_ID,ORDER_LEVEL,EQUAL_ORDER,NEED_EXP,UP_ID,LEVEL_RATE,COST_ITEM,PRO\n"
    "11,1,1,1,100,0,0,,\"1,100\"\n"
    "12,1,2,1,200,0,0,,\"1,150\"\n"
    "21,2,1,1,0,0,0,,\n"
    "22,2,2,1,0,0,0,,\n"
    "31,3,0,2,100,1,1000,\"6001,2\",\"1,300\"\n"
    "41,4,1,3,50,0,0,,\n"
    "51,5,0,4,0,4,600,\"6001,1\",\n"
    "61,6,0,4,0,4,600,\"6002,1\",\n"
    "91,9,0,4,0,0,0,,\n";
// Foods 5001 (10), 5003 (50), 5002 (worth nothing); materials 6001 and 6002.
constexpr const char* kItems =
    "ITEM_ID,TYPE,SUB_TYPE,EFFECT_VALUE\n"
    "5001,5000,5005,10\n5002,5000,5005,0\n5003,5000,5005,50\n6001,5000,1,0\n6002,5000,1,0\n";

class FeedPage : public FeedFixture {
protected:
    void SetUp() override {
        FeedFixture::SetUp();
        Store<T_base_pet_order>("PetOrderContainer", kOrders);
        Store<T_base_item>("ItemContainer", kItems);
    }
    const GuiBagItem& Cell(size_t i) { return *feed->_bagItems.at(i); }
    void Tap(size_t i) { feed->SendFeedMsg(*feed->_bagItems.at(i)); }
};

TEST_F(FeedPage, NameLineAndBarFollowTheExperienceAndAMissingMaximumReadsFull) {
    struct Case {
        int32_t petId, baseId, exp;
        std::string progress;
        float bar;
    } const cases[] = {
        {11, 1, 92, "46%", 0.46f},
        {11, 1, 25, "13%", 0.125f},  // 12.5 rounds half away from zero
        {11, 1, 0, "0%", 0.0f},
        {21, 2, 7, "100%", 1.0f},            // no experience to reach: full
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.progress);
        feed->ShowPetInfo(Pet(c.petId, c.petId, c.baseId, 1, c.exp), false);
        EXPECT_EQ(feed->FeedPetNameLab->text(), "[407FDC]PetName." + std::to_string(c.baseId) + " +0[" + c.progress + "]");
        EXPECT_FLOAT_EQ(feed->SilderSp->fillAmount(), c.bar);
    }
}

TEST_F(FeedPage, EachModeShowsItsBlocksAndAFoodTapActsAsTheModeAllows) {
    Bag({{5001, 3}});
    struct Case {
        const char* mode;
        int32_t petId, baseId, grade, exp;
        bool evoBtn, oneKey, food;
        std::string foodTip;
        size_t sent, helpTips;
    } const cases[] = {
        {"feed", 11, 1, 1, 20, false, true, true, "", 1, 0},
        {"evolution", 12, 1, 1, 200, true, false, false, "", 0, 1},
        {"max", 91, 9, 4, 0, false, false, true, "[E74444]Pet.PetBagTip2", 0, 0},
    };
    int32_t id = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        upgrades.clear();
        calls.clear();
        feed->ShowPetInfo(Pet(id++, c.petId, c.baseId, c.grade, c.exp), false);
        EXPECT_EQ(Shown(feed->EvoBtn), c.evoBtn);
        EXPECT_EQ(Shown(feed->UpGradeTip), c.evoBtn);
        EXPECT_EQ(Shown(feed->OneKeyUseBtn), c.oneKey);
        EXPECT_EQ(Shown(feed->FoodObj), c.food);
        EXPECT_EQ(Shown(feed->Fixed_FoodTip), c.food);
        EXPECT_EQ(feed->Fixed_FoodTip->text(), c.foodTip);
        EXPECT_EQ(Cell(0).bagItem()->ItemId, 5001);
        Tap(0);
        EXPECT_EQ(Pops("Pet.ItemHelpTip"), c.helpTips);
        ASSERT_EQ(upgrades.size(), c.sent);
        if (c.sent) {
            const auto& m = upgrades[0];
            EXPECT_EQ(m.id(), id - 1);
            EXPECT_EQ(m.petid(), 0);
            EXPECT_EQ(m.type(), 1);
            ASSERT_EQ(m.fooditem_size(), 1);
            EXPECT_EQ(m.fooditem(0).itemid(), 5001);
            EXPECT_EQ(m.fooditem(0).cnt(), 1);
            EXPECT_FALSE(m.fooditem(0).isbestfood());
        }
    }
    // An empty cell feeds nothing.
    feed->ShowPetInfo(Pet(id, 11, 1, 1, 0), false);
    upgrades.clear();
    Tap(1);
    EXPECT_TRUE(upgrades.empty());
}

TEST_F(FeedPage, FoodCellsMergeStacksAndHoldingACellFeedsOnEachRepeat) {
    Bag({{5001, 2}, {5003, 1}, {5001, 4}});
    feed->ShowPetInfo(Pet(1, 11, 1, 1, 0), false);
    EXPECT_EQ(feed->_bagItems.size(), size_t(Pet_Feed::kFoodCells));
    EXPECT_EQ(Cell(0).bagItem()->ItemId, 5003);  // higher experience first
    EXPECT_EQ(Cell(1).bagItem()->ItemId, 5001);
    EXPECT_EQ(Cell(1).bagItem()->Num, 6);
    EXPECT_TRUE(!Cell(2).bagItem() || Cell(2).bagItem()->ItemId == 0);
    // Held past half a second, the cell repeats after 0.3 s, then 0.29 s: two feeds in 1.2 s.
    GuiBagItem& held = *feed->_bagItems.at(1);
    held.OnPressItem(true);
    rt.Frames(60, 0.02f);
    held.OnPressItem(false);
    rt.Frames(30, 0.02f);
    ASSERT_EQ(upgrades.size(), 2u);
    for (const auto& m : upgrades) EXPECT_EQ(m.fooditem(0).itemid(), 5001);
}

TEST_F(FeedPage, OneKeyFeedingLeavesOutAFoodWorthNothingAndFillsTheBar) {
    // Need 200 - 20 = 180: food 5003 (50) x 3 leaves 30, 5001 (10) x 3 fills it; 5002 is left out.
    Bag({{5002, 5}, {5003, 3}, {5001, 9}});
    feed->ShowPetInfo(Pet(4, 11, 1, 1, 20), false);
    engine::LogCapture log;
    feed->OnClickOnkeyUse();
    ASSERT_EQ(upgrades.size(), 1u);
    const auto& m = upgrades[0];
    EXPECT_EQ(m.id(), 4);
    EXPECT_EQ(m.type(), 1);
    std::vector<std::pair<int32_t, int32_t>> sent;
    for (const auto& f : m.fooditem()) sent.emplace_back(f.itemid(), f.cnt());
    EXPECT_EQ(sent, (std::vector<std::pair<int32_t, int32_t>>{{5003, 3}, {5001, 3}}));
    EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Warning, "food 5002 has no experience value"));
}

TEST_F(FeedPage, TheEmptyStateKeepsTheBlocksAndDropsThePet) {
    feed->ShowPetInfo(Pet(1, 11, 1, 1, 0), false);
    ASSERT_TRUE(Shown(feed->OneKeyUseBtn) && Shown(feed->FoodObj));
    feed->ShowPetInfo(nullptr, false);
    EXPECT_EQ(feed->Select(), nullptr);
    EXPECT_EQ(feed->FeedPetNameLab->text(), "[407FDC]Pet.NoPet");
    EXPECT_EQ(feed->TodayWantFoodLab->text(), "[407FDC]Pet.NoPet");
    EXPECT_FLOAT_EQ(feed->SilderSp->fillAmount(), 0.0f);
    EXPECT_FALSE(Shown(feed->EvoBtn));
    EXPECT_TRUE(Shown(feed->OneKeyUseBtn) && Shown(feed->FoodObj)) << "the other blocks keep their visibility";
    feed->OnClickOnkeyUse();
    EXPECT_TRUE(upgrades.empty());
    // A pet without an order row shows the same empty state, logged.
    feed->ShowPetInfo(Pet(1, 11, 1, 1, 0), false);
    engine::LogCapture log;
    feed->ShowPetInfo(Pet(2, 999, 1, 1, 0), false);
    EXPECT_EQ(feed->Select(), nullptr);
    EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Error, "pet 2 has no order row 999"));
}

TEST_F(FeedPage, TheEvolveRedDotNeedsEveryMaterialOfAPath) {
    struct Case {
        std::vector<std::pair<int32_t, int32_t>> bag;
        bool red;
    } const cases[] = {{{}, false}, {{{6001, 1}}, false}, {{{6001, 2}}, true}};
    int32_t id = 1;
    for (const Case& c : cases) {
        Bag(c.bag);
        feed->ShowPetInfo(Pet(id++, 12, 1, 1, 200), false);
        EXPECT_EQ(Shown(feed->EvoRed), c.red) << c.bag.size();
    }
    // Two paths: the second one's material is enough.
    Bag({{6002, 1}});
    feed->ShowPetInfo(Pet(id, 41, 4, 3, 50), false);
    ASSERT_TRUE(feed->Select() && feed->Select()->IsTwoEvoBg);
    EXPECT_TRUE(Shown(feed->EvoRed));
}

}  // namespace
}  // namespace feedtest
