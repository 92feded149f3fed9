// The expedition tab on its template: the countdown on the fixed step in real time ending in
// the collect request, the VIP completion (button from VIP 12, prices from extended constant
// 116), the speed-up price and the send checks in their order.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "PetPageFixture.h"
#include "config/tables/T_base_common_constant_ext.h"
#include "config/tables/T_base_map.h"
#include "config/tables/T_base_pet_expedition.h"
#include "config/tables/T_base_worldmap.h"
#include "features/pet/PopupListControl.h"
#include "features/pet/panel/Pet_Expedition.h"
#include "items/GuiBagItem.h"
#include "protocol/proto/pet_home.pb.h"
#include "ui/tips/UIToolDialogTip.h"
#include "uikit/UIButton.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"

namespace {

using config_tables_test::Store;
using engine::Ref;

// Both rows last 3600 seconds on their own map and allow 2 speed-ups (CNT). Row 1 costs nothing;
// row 2 costs 500 gold and 30 diamonds, so the price refusals can be tried on map 20 alone.
constexpr const char* kRows =
    "EXPEDITION_ID,MAP_ID,EXPEDITION_TIME,EXPEDITION_NEED_ITEM,PUT_PET_ID,ADDEXP_PET_ID,ADDEXP,EXPEDITION_AWD_ITEM,"
    "COST_MONEY,COST_BIND_DIAMOND,CNT,COST_DIAMOND\n"
    "1,10,3600,,101,,0,,0,0,2,0\n"
    "2,20,3600,,101,,0,,500,0,2,30\n";

// Shows the expedition page on small tables of its own. Tests feed server records through Running,
// press the page's handlers directly, and read the outcome from the page's widgets, the messages
// in calls and the requests in sent.
class ExpeditionPage : public petexptest::PetPageFixture {
protected:
    // The base set-up comes first because it installs the hook that fills sent. The tables and the
    // clock are in place before ShowPage, which builds its lists from them.
    void SetUp() override {
        PetPageFixture::SetUp();
        Store<T_base_pet_expedition>("PetExpeditionContainer", kRows);
        Store<T_base_map>("MapContainer", "MAP_ID,LEVEL\n10,1\n20,1\n");
        // Map 20 asks for level 40, so a role of level 30 is refused there and one of level 50
        // passes.
        Store<T_base_worldmap>("WorldMapContainer", "MAP_ID,MIN_LEVEL\n10,1\n20,40\n");
        Store<T_base_common_constant_ext>("CommonConstantExtContainer", "KEY,VALUE\n83,\"0,20,1\"\n116,\"0,50,100\"\n");
        // Running counts its end times from this same number; change both together, or the seconds
        // left no longer match.
        Now(100000);
        page = PanelNode("Pages/Expedition")->GetComponent<Pet_Expedition>();
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with an
        // empty page.
        ASSERT_TRUE(page);
        page->ShowPage(true);
    }
    // A running record of row expedition on pet 7, ending in secondsLeft.
    void Running(int32_t recordId, int32_t expedition, int32_t secondsLeft) {
        // The record goes in through the handler for server answers, as a start answer would, so
        // the page finds it in the pet data rather than in a field set by the test.
        Com::Message::S_PET_EXPEDITION m;
        m.set_type(1);
        m.set_id(recordId);
        m.set_expeditionid(expedition);
        m.set_putpetid(7);
        m.set_endtime(100000 + secondsLeft);
        data->ExpectidionRes(m);
    }
    // Looks a row up by its object name, which is the map id or the duration in seconds. A missing
    // name is reported as a failure, and the caller gets an empty Ref.
    Ref<engine::GameObject> Row(const Ref<PopupListControl>& list, const std::string& name) {
        for (const Ref<engine::GameObject>& row : list->Childs)
            if (row && row->name() == name) return row;
        ADD_FAILURE() << "no row " << name;
        return {};
    }
    void PickMap(int32_t mapId) { page->OnClickMapRow(Row(page->MapPopControl, std::to_string(mapId))); }
    std::vector<Com::Message::C_PET_EXPEDITION> Expeditions() const { return Sent<Com::Message::C_PET_EXPEDITION>(); }
    UIToolDialogTip& Dialog() { return *tips->ToolDialogTip; }

    Ref<Pet_Expedition> page;
};

TEST_F(ExpeditionPage, TemplateBindsEveryWidgetAndFillsItsCells) {
// The field's name is kept as text beside its bound state, so a failure names the widget that the
// template left empty.
#define BOUND(f) std::pair<const char*, bool>{#f, bool(page->f)}
    const std::pair<const char*, bool> bound[] = {
        BOUND(LeftUpTitleLab), BOUND(LeftDownTitleLab), BOUND(RightDownTitleLab), BOUND(SelectMapLab),
        BOUND(SelectTimeLab), BOUND(HopeProfitLab), BOUND(SelectPetTexture), BOUND(RecTexture),
        BOUND(RecommondLab), BOUND(RecommondLab2), BOUND(Tip2Sp), BOUND(ExpeditionBtn),
        BOUND(ExpeditionLab), BOUND(RecIcon), BOUND(RecQualIcon), BOUND(AddSpeedObj),
        BOUND(AddSpeedBtn), BOUND(AddSpeedLab), BOUND(ExpeditioningLab), BOUND(VipCompleteBtn),
        BOUND(BagObj), BOUND(BagTitle), BOUND(BagSelectPetName), BOUND(PutBtn),
        BOUND(PutBtnLab), BOUND(CloseBagBtn), BOUND(BagGrid), BOUND(MapPopControl),
        BOUND(TimePopControl), BOUND(SelectPetIcon), BOUND(SelectPetIconBtn), BOUND(PlusBtn),
        BOUND(ItemTemp), BOUND(DownItemTemp), BOUND(AwdGrid), BOUND(CostGrid),
        BOUND(AwdScrollView), BOUND(CostScrollView), BOUND(LimitCnt),
    };
#undef BOUND
    for (auto [name, set] : bound) EXPECT_TRUE(set) << name;
    for (const Ref<UILabel>& lab : page->RuleLabs) EXPECT_TRUE(lab);
    EXPECT_EQ(page->RuleLabs.size(), 4u);
    EXPECT_EQ(page->_awdItems.size(), size_t(Pet_Expedition::kAwdCells));
    EXPECT_EQ(page->_costItems.size(), size_t(Pet_Expedition::kCostCells));
    EXPECT_EQ(page->_bagItems.size(), size_t(Pet_Expedition::kBagCells));
    // The count labels run parallel to the cost cells, one label per cell at the same index.
    ASSERT_EQ(page->_costItemsCnts.size(), page->_costItems.size());
    for (const Ref<UILabel>& lab : page->_costItemsCnts) EXPECT_TRUE(lab);
    // Both lists hold one row per map and per duration, named by their value.
    EXPECT_TRUE(Row(page->MapPopControl, "10") && Row(page->MapPopControl, "20"));
    EXPECT_TRUE(Row(page->TimePopControl, "3600"));
    // With no run recorded the button offers a start. The expected text is the key itself, since
    // texts has no entry for it.
    EXPECT_EQ(page->ExpeditionLab->text(), "Pet.ExpeditionBtnLab");
}

TEST_F(ExpeditionPage, CountdownShowsThreeTwoOneZeroThenCollects) {
    texts["Pet.AddSpeeding"] = "left ";
    // The record must be there before the map is picked, because picking is what makes the page
    // look for a run on that map.
    Running(5, 1, 3);
    PickMap(10);  // the running map brings its duration: the countdown block shows at once
    EXPECT_TRUE(page->PetIsFight);
    EXPECT_FALSE(page->ExpeditionBtn->gameObject()->activeSelf());
    EXPECT_TRUE(page->AddSpeedObj->activeSelf());
    std::vector<std::string> shown;
    // Four frames of one second each take one step each. The first step shows the full 3 seconds,
    // so zero appears on the fourth and the collect request is still to come.
    for (int s = 0; s < 4; ++s) {
        rt.Frames(1, 1.0f);
        shown.push_back(page->ExpeditioningLab->text());
        EXPECT_TRUE(Expeditions().empty()) << "step " << s;
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"left 00:00:03", "left 00:00:02", "left 00:00:01", "left 00:00:00"}));
    rt.Frames(1, 0.5f);  // less than a second: no step
    EXPECT_EQ(page->ExpeditioningLab->text(), "left 00:00:00");
    // The two half seconds add up to one step. This fifth step, after zero was shown, clears the
    // label and sends the collect request (type 2).
    rt.Frames(1, 0.5f);
    EXPECT_EQ(page->ExpeditioningLab->text(), "");
    ASSERT_EQ(Expeditions().size(), 1u);
    EXPECT_EQ(Expeditions()[0].type(), 2);
    rt.Frames(3, 1.0f);  // the countdown has ended: no second request
    EXPECT_EQ(Expeditions().size(), 1u);
}

TEST_F(ExpeditionPage, CompletionAtOnceFromVipTwelveAtThePricesOfConstant116) {
    Running(5, 1, 600);
    struct Case {
        // The number of completions already used picks the price from the list 0, 50, 100: none
        // used is free, 2 used costs 100, and 3 used is past the end of the list and gives the
        // buymax message.
        int32_t vip, used;
        bool button;
        std::string title;  // empty: no dialog, the message "buymax" instead
        int32_t sentId;     // the completion request's record id, 0 for none
    };
    texts["Pet.BuyVipCompleteExpedition"] = "pay %s";
    const Case cases[] = {
        {11, 0, false, "Pet.BuyFreeVipCompleteExpedition", 5},
        {12, 0, true, "Pet.BuyFreeVipCompleteExpedition", 5},
        {12, 2, true, "pay 100", 5},
        {12, 3, true, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "vip " << c.vip << " used " << c.used);
        // The level decides here whether the button shows. The VIP 11 case still gets the dialog
        // because the test calls the handler itself instead of pressing the button.
        role.viplvl = c.vip;
        role.PetVipCompleteExpeditionCnt = c.used;
        // 100 diamonds just cover the dearest price in the list, so no case stops for lack of
        // money.
        role.yb = 100;
        sent.clear();
        calls.clear();
        // The dialog is shared by all cases; hiding it first means that an open dialog below was
        // opened by this case.
        Dialog().gameObject()->SetActive(false);
        // Picking the map again refreshes the page after the role's values changed, so the
        // button's state belongs to this case.
        PickMap(10);
        EXPECT_EQ(page->VipCompleteBtn->gameObject()->activeSelf(), c.button);
        page->OnClickVipCompleteExpedition();
        if (c.title.empty()) {
            EXPECT_FALSE(Dialog().gameObject()->activeSelf());
            EXPECT_EQ(calls, (std::vector<std::string>{"pop common.buymax"}));
            EXPECT_TRUE(Expeditions().empty());
            continue;
        }
        ASSERT_TRUE(Dialog().gameObject()->activeSelf());
        EXPECT_EQ(Dialog().labTitle->text(), c.title);
        EXPECT_FALSE(Dialog().CancelBtn->activeSelf());  // the confirm button alone
        // Opening the question must not send anything; the request waits for the confirm.
        EXPECT_TRUE(Expeditions().empty());
        Dialog().OnClickSure();
        ASSERT_EQ(Expeditions().size(), 1u);
        EXPECT_EQ(Expeditions()[0].type(), 5);
        // The id is that of the record made by Running. It equals the request type, 5, by
        // coincidence, so the two are checked separately.
        EXPECT_EQ(Expeditions()[0].id(), c.sentId);
    }
}

TEST_F(ExpeditionPage, SpeedUpNeedsAllowanceLeftAndItsPriceInDiamonds) {
    // 1822 caps the minutes paid for at 10, and 1823 is the price of 5 diamonds a minute.
    Constants({{1822, 10}, {1823, 5}});
    // The price fills the first place and the minutes the second: 150 seconds left are 3 started
    // minutes at 5 diamonds, giving "15 for 3".
    texts["Pet.AddSpeedTip"] = "%s for %s";
    texts["Pet.AddFreeSpeedTip"] = "free %s for %s";
    Running(5, 1, 150);
    struct Case {
        int32_t usedOnMap, freeUsed;
        int64_t yb;
        std::string title;   // empty: refused before any dialog
        std::string result;  // the message after the confirm, empty when the request goes out
    };
    // The map's allowance is checked before the dialog opens, but the diamonds after the confirm:
    // with 10 diamonds against a price of 15 the question still appears, and the refusal follows
    // it.
    const Case cases[] = {
        {2, 1, 100, "", "pop Pet.AddSpeedLimit2"},  // the map's two speed-ups used
        {1, 1, 10, "15 for 3", "pop shop.nodiamond"},
        {1, 1, 20, "15 for 3", ""},
        {1, 0, 20, "free 15 for 3", ""},  // VIP 0 to 20 have one free speed-up (constant 83)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // The key is the map id and the value the speed-ups used there; row 1 allows 2, so a value
        // of 2 is refused and 1 passes.
        role.PetExpeditionCnt = {{10, c.usedOnMap}};
        role.PetExpeditionFreeCnt = c.freeUsed;
        role.yb = c.yb;
        Dialog().gameObject()->SetActive(false);
        PickMap(10);
        // Cleared after the map is picked, so that what is recorded below comes from the speed-up
        // alone.
        sent.clear();
        calls.clear();
        page->OnClickAddSpeed();
        if (c.title.empty()) {
            EXPECT_FALSE(Dialog().gameObject()->activeSelf());
            EXPECT_EQ(calls, (std::vector<std::string>{c.result}));
            continue;
        }
        ASSERT_TRUE(Dialog().gameObject()->activeSelf());
        EXPECT_EQ(Dialog().labTitle->text(), c.title);
        Dialog().OnClickSure();
        if (!c.result.empty()) {
            EXPECT_EQ(calls, (std::vector<std::string>{c.result}));
            EXPECT_TRUE(Expeditions().empty());
            continue;
        }
        ASSERT_EQ(Expeditions().size(), 1u);
        EXPECT_EQ(Expeditions()[0].type(), 4);
        EXPECT_EQ(Expeditions()[0].id(), 5);
        EXPECT_EQ(Expeditions()[0].cnt(), 1);
    }
}

TEST_F(ExpeditionPage, SpeedUpPaysWholeMinutesUpToTheConstantsCap) {
    // A started minute is paid in full: 61 seconds make 2 minutes and 10 diamonds. 1000 seconds
    // would be 17 minutes, but the cap of 10 holds the price at 50.
    Constants({{1822, 10}, {1823, 5}});
    // seconds left -> minutes paid, diamonds
    const std::tuple<int32_t, int32_t, int32_t> cases[] = {
        {150, 3, 15}, {60, 1, 5}, {61, 2, 10}, {599, 10, 50}, {1000, 10, 50}};
    for (auto [left, minutes, cost] : cases)
        EXPECT_EQ(Pet_Expedition::AddSpeedCost(left), std::make_pair(minutes, cost)) << left;
}

TEST_F(ExpeditionPage, SendingChecksInOrderAndSendsTheRowAndThePet) {
    texts["Pet.ExpeditionTimeHour"] = "%sh";
    struct Case {
        int32_t map, level;
        bool pickPet;
        int64_t yb, gold;
        std::string refusal;  // empty: the start request goes out
    };
    // Each refused case breaks a single condition, so its message points to one check: no pet,
    // level 30 below 40, 10 diamonds below 30, 10 gold below 500. The last case meets them all.
    const Case cases[] = {
        {10, 30, false, 0, 0, "pop Pet.NoSelectPet"},
        {20, 30, true, 100, 1000, "pop Pet.MapLevelNoEncough"},
        {20, 50, true, 10, 1000, "pop PadCompose.nodiamond"},
        {20, 50, true, 100, 10, "pop PadCompose.NoEnoughGold"},
        {20, 50, true, 100, 1000, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "map " << c.map << " level " << c.level);
        role.level = c.level;
        role.yb = c.yb;
        role.gold = c.gold;
        // Closing and reopening shows the page afresh with this case's level and money before
        // anything is picked.
        page->ShowPage(false);
        page->ShowPage(true);
        PickMap(c.map);
        page->OnClickTimeRow(Row(page->TimePopControl, "3600"));
        // The map and the duration together choose the table row; map 20 with 3600 seconds gives
        // row 2, the id expected in the request below.
        ASSERT_TRUE(page->SelectData);
        // The pet is set straight in the field, without going through the chooser.
        if (c.pickPet) page->SelectPetId = 7;
        sent.clear();
        calls.clear();
        page->OnClickExpedition();
        if (!c.refusal.empty()) {
            // Comparing the whole list also proves that one refusal ends the attempt, with no
            // second message behind it.
            EXPECT_EQ(calls, (std::vector<std::string>{c.refusal}));
            EXPECT_TRUE(Expeditions().empty());
            continue;
        }
        ASSERT_EQ(Expeditions().size(), 1u);
        EXPECT_EQ(Expeditions()[0].type(), 1);
        EXPECT_EQ(Expeditions()[0].expeditionid(), 2);
        EXPECT_EQ(Expeditions()[0].putpetid(), 7);
        // 3600 seconds are shown as whole hours through the "%sh" text.
        EXPECT_EQ(page->TimePopControl->TitleLab->text(), "1h");
    }
}

}  // namespace
