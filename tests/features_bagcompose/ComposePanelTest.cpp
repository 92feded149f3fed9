// The target area's captions and energy purchase, the compose page's count buttons and the
// decompose page's better-equipment question, on bare components.
#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "features/bag/compose/ComposePage.h"
#include "features/bag/compose/ComposeTarget.h"
#include "features/bag/compose/DeComposePage.h"
#include "features_bagcompose/ComposeFixture.h"
#include "config/tables/T_base_common_constant_ext.h"
#include "core/data/GameConst.h"
#include "items/GuiBagItem.h"
#include "protocol/proto/equip.pb.h"
#include "session/GameServices.h"
#include "uikit/UIGrid.h"
#include "ui/NormalBuyInfo.h"
#include "uikit/UILabel.h"
#include "uikit/UISlider.h"

namespace {

using composetest::ComposeFixture;

// The components are built by hand with just the fields the tests touch. The labels and the slider
// hang under one root object, which is destroyed before the base fixture takes the data away.
class ComposePanel : public ComposeFixture {
protected:
    void SetUp() override {
        ComposeFixture::SetUp();
        go = engine::GameObject::Create("Compose");
        target = go->AddComponent<ComposeTarget>();
        auto label = [this](const char* name) {
            return engine::GameObject::Create(name, go->transform())->AddComponent<UILabel>();
        };
        target->OwnEnergyLab = label("Own");
        target->NeedEnergyLab = label("Need");
        target->Exp = label("Exp");
        target->Level = label("Level");
        target->Slider = engine::Ref<UIProgressBar>(engine::GameObject::Create("Slider", go->transform())->AddComponent<UISlider>());
    }
    void TearDown() override {
        engine::DestroyImmediate(go.get());
        ComposeFixture::TearDown();
    }
    engine::Ref<engine::GameObject> go;
    engine::Ref<ComposeTarget> target;
};

// Own energy is 100 + 20 - 30 = 90, shown over the plain allowance of 100 without the bought part.
// A need equal to what is owned is still affordable, so 90 is not red while 95 is. The bar is
// 50/200 = 0.25.
TEST_F(ComposePanel, EnergyCaptionsAndTheExperienceBar) {
    Constants({{1814, 100}});
    role.ComposeEnergyBuy = 20;
    Data().ComposeEnergyFree = 30;
    role.composeLevel = 3;
    role.ComposeExp = 50;
    config_tables_test::Store<T_base_compose_level>("ComposelevelContainer",
                                                    "COMPOSE_LEVEL_ID,COMPOSE_LEVEL,COMPOSE_EXP\n1,3,200\n2,4,0\n");
    target->SetInfo();
    EXPECT_EQ(target->OwnEnergyLab->text(), "[68FF54]90/100");
    EXPECT_EQ(target->Exp->text(), "50/200");
    EXPECT_FLOAT_EQ(target->Slider->value(), 0.25f);
    target->SetEnergyLab(95);
    EXPECT_EQ(target->NeedEnergyLab->text(), "[E74444]x95");
    target->SetEnergyLab(90);
    EXPECT_EQ(target->NeedEnergyLab->text(), "[2E5B90]x90");
    // Zero needed experience must not reach the division; the bar is set to 0 instead.
    role.composeLevel = 4;  // a level asking for no experience: an empty bar
    target->SetInfo();
    EXPECT_FLOAT_EQ(target->Slider->value(), 0.0f);
    role.composeLevel = 9;  // no row
    target->SetInfo();
    // A level without a row falls back to 99999 as the needed experience, so the caption still has
    // a number to show.
    EXPECT_EQ(target->Exp->text(), "50/99999");
}

// Constant 1815 is the purchase limit and 1816 the price. At 5 of 5 purchases only the tip appears
// and no offer opens; at 3 of 5 the offer is capped at the 2 left.
TEST_F(ComposePanel, EnergyPurchasesLeftOrTheLimitTip) {
    Constants({{1815, 5}, {1816, 20}, {1817, 50}});
    std::vector<NormalBuyInfo> offers;
    // The offer arrives as a pointer, so it is copied here to be read, and its BuyAct called,
    // after the click has returned.
    Watch<bool, const NormalBuyInfo*>("__UIToolTipManager__ShowNormalBuyTip_Boolean_NormalBuyInfo_Void__Delegate",
                                      [&](const bool&, const NormalBuyInfo* const& info) { offers.push_back(*info); });
    Data().ComposeEnergyBuyCnt = 5;
    target->OnClickAddEnergy();
    EXPECT_TRUE(offers.empty());
    EXPECT_EQ(Pops(), std::vector<std::string>{"pop NormalTip.MaxTip:{0}"});
    Data().ComposeEnergyBuyCnt = 3;
    target->OnClickAddEnergy();
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_EQ(offers[0].LimitBuyCnt, 2);
    EXPECT_EQ(offers[0].BottomTip, "[198F4E](2/5)");
    EXPECT_EQ(offers[0].UintPrice, 20);
    EXPECT_EQ(offers[0].CionType, 14);
    EXPECT_EQ(offers[0].OtherCionType, 15);
    // Opening the offer sends nothing; the request goes out when the offer's own callback is run
    // with the chosen number.
    offers[0].BuyAct(2);
    EXPECT_EQ(Sends(), std::vector<std::string>{"send C_BUY_COMPOSE_ENERGY 08 02"});
}

// The button asks for exactly fifty: with 12 composable it refuses with the reason and does not
// send 12 instead.
TEST_F(ComposePanel, TheFiftyButtonAsksForWhatCanBeComposed) {
    Recipes("1,1,1,0,\"1001,1\",0,\"1005,1\",5,0,1\n");
    auto page = go->AddComponent<ComposePage>();
    page->Target = target;
    Items({{101, 1001, 12}});
    page->SelectItem(&Recipe(1));
    EXPECT_EQ(page->canComposeNum, 12);
    page->OnClickComposeCnt(50);
    EXPECT_EQ(Pops(), std::vector<std::string>{"pop PadCompose.NoEnoughItem:{0}"});
    EXPECT_TRUE(Sends().empty());
    Items({{101, 1001, 60}});
    // Selecting again is what refreshes canComposeNum. The page keeps the number from the last
    // selection, so after a bag change the old 12 would still be compared with 50.
    page->SelectItem(&Recipe(1));
    page->OnClickComposeCnt(50);
    EXPECT_EQ(Sends(), std::vector<std::string>{"send C_BLACKSMITH_COMPOSE 08 01 20 32"});
    // Nothing composable: the pop-up opens with 1, confirming refuses with the reason.
    Bag().BagItemPackIndexs.Clear();
    page->SelectItem(&Recipe(1));
    page->OnClickComposeAll();
    EXPECT_EQ(page->curCnt, 1);
    // The refusal from the first click is still recorded and has to go before the next list of
    // pop-ups is compared.
    ClearAll();
    page->OnClickUse();
    EXPECT_EQ(Pops(), std::vector<std::string>{"pop PadCompose.NoEnoughItem:{0}"});
}

// An item is asked about when its slot is empty or its score is at least that of the worn piece.
// Against the worn 100, item 1003 with 100 and item 1004 with 101 both count; once 1004 is worn,
// 1003 is one point short.
TEST_F(ComposePanel, BetterOrEqualEquipmentIsAskedAbout) {
    auto page = go->AddComponent<DeComposePage>();
    Com::Message::S_EQUIPMENT_GET_LIST worn;
    *worn.add_backpacklist() = Rec(401, 1003, 1, 0, 1);  // SUB_TYPE 400, score 100
    Apply(6202, worn);
    Items({{201, 1002, 1}, {202, 1003, 1}, {203, 1004, 1}, {204, 1001, 3}});
    EXPECT_TRUE(page->CheckBetterEquip(201)) << "an empty slot";
    EXPECT_TRUE(page->CheckBetterEquip(202)) << "an equal score";
    EXPECT_TRUE(page->CheckBetterEquip(203));
    EXPECT_FALSE(page->CheckBetterEquip(204)) << "not equipment";
    EXPECT_FALSE(page->CheckBetterEquip(999)) << "not in the bag";
    Com::Message::S_EQUIPMENT_GET_LIST better;
    *better.add_backpacklist() = Rec(402, 1004, 1, 0, 1);  // score 101
    Apply(6202, better);
    EXPECT_FALSE(page->CheckBetterEquip(202)) << "one point lower";
    EXPECT_FALSE(page->CheckShowTip({{202, 1}, {204, 2}}));
    // One entry worth asking about is enough: 202 is now lower than the worn piece, but 201 still
    // meets an empty slot.
    EXPECT_TRUE(page->CheckShowTip({{202, 1}, {201, 2}}));
    EXPECT_FALSE(page->CheckShowTip({}));
}

// Key 88 lists the pages of the normal tab and key 89 those of the higher one. A shown page found
// in the tab's list stays, otherwise the list's first page replaces it: 3 becomes 7 on the higher
// tab, 7 becomes 1 on the normal one.
TEST_F(ComposePanel, EachTabKeepsOrReplacesThePageShown) {
    config_tables_test::Store<T_base_common_constant_ext>("CommonConstantExtContainer",
                                                          "KEY,VALUE,DESC\n88,\"1,2,3,4,5,6\",\n89,\"7,8\",\n");
    GameConst consts;
    // The page lists are taken from the stored rows, so this has to run after the table is
    // written.
    consts.InitialGeneralGameConst();
    ::GameConst* saved = GameServices::GameConst;
    GameServices::GameConst = &consts;
    auto page = go->AddComponent<ComposePage>();
    struct Case {
        int32_t higher, shown, after;
    };
    for (const Case& c : {Case{1, 3, 7}, Case{1, 8, 8}, Case{0, 6, 6}, Case{0, 7, 1}, Case{0, 0, 1}}) {
        page->Higher = c.higher;
        page->ShowPageId = c.shown;
        page->InitBigType();
        EXPECT_EQ(page->ShowPageId, c.after) << c.higher << " " << c.shown;
    }
    // The global pointer refers to the local consts object and must be put back before that object
    // ends.
    GameServices::GameConst = saved;
}

// InitGameObject prepares 61 cells, so 70 stacks make SetItem add nine more. Checking every cell
// for item 1002 shows that the added ones are filled like the prepared ones.
TEST_F(ComposePanel, SeventyDecomposableItemsGrowTheGrid) {
    auto page = go->AddComponent<DeComposePage>();
    page->RightGrid = engine::GameObject::Create("Grid", go->transform())->AddComponent<UIGrid>();
    engine::Ref<engine::GameObject> cell = engine::GameObject::Create("Cell", go->transform());
    cell->AddComponent<GuiBagItem>();
    cell->SetActive(false);
    page->templateBagitem = cell;
    page->InitGameObject();
    EXPECT_EQ(page->deComposeItems.size(), 61u);
    Decomposes("301,\"1002,1\",0,\"1001,3\",0,1\n");
    BagPacks::RecordList list;
    // Each stack gets its own bag id, from 500 to 569; repeated ids could not stand for seventy
    // separate entries.
    for (int32_t i = 0; i < 70; ++i) *list.Add() = Rec(500 + i, 1002, 1, 1, i);
    Bag().SetComBagItem(list, false);
    page->SetItem();
    ASSERT_EQ(page->deComposeItems.size(), 70u);
    for (const auto& c : page->deComposeItems) {
        ASSERT_TRUE(c);
        EXPECT_TRUE(c->bagItem() && c->bagItem()->ItemId == 1002);
    }
    // The default choice is the first cell, and it sets both the bag id and the decompose row
    // found through that cell's item.
    page->SelectDefault();
    EXPECT_EQ(page->playerBackpackID, page->deComposeItems[0]->bagItem()->PlayerBackpackID);
    ASSERT_NE(page->selectDeCompose, nullptr);
    EXPECT_EQ(page->selectDeCompose->DECOMPOSE_ID, 301);
}

}  // namespace
