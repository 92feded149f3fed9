// The loft tab (boxes, left entries, totals, the star boxes and the upgrade sheet) and the pet
// home sub-page (boxes, portraits, the level-up panel, refresh by position), on their template
// nodes: what they show, the requests they send and a home id the home table lacks.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "LoftFixture.h"
#include "common/ExtensionMethods.h"
#include "engine/io/Device.h"
#include "engine/object/Transform.h"
#include "features/pet/BoxItem.h"
#include "features/pet/panel/LoftPet.h"
#include "features/pet/panel/PetLoft.h"
#include "features/pet/panel/Pet_Loft.h"
#include "features/pet/panel/Pet_Loft_Control.h"
#include "features/pet/panel/Pet_Loft_UpLevel.h"
#include "items/GuiBagItem.h"
#include "uikit/EventDelegate.h"
#include "uikit/UIButton.h"
#include "uikit/UICamera.h"
#include "uikit/UILabel.h"
#include "uikit/UIRoot.h"
#include "uikit/UISprite.h"
#include "uikit/UITexture.h"

namespace {

using lofttest::Ref;
using engine::GameObject;

// A reference to a GameObject picks this overload, since a plain function wins over an equally
// good template; references to components go to the one below.
bool Active(const Ref<GameObject>& go) { return go && go->activeSelf(); }
template <class W>
bool Active(const Ref<W>& w) {
    return w && w->gameObject()->activeSelf();
}
// False for a missing box as well as for a dark mark, so a test expecting false should first make
// sure that the box exists.
bool RedOn(const Ref<BoxItem>& box) { return box && box->Red && box->Red->gameObject()->activeSelf(); }
bool EndsWith(const std::string& s, const std::string& end) {
    // The size is compared first, because the subtraction would wrap around for a text shorter
    // than the ending.
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

class PetLoftPagesTest : public lofttest::LoftFixture {
protected:
    // The base set-up comes first, as it prepares the tables, role and data. The texts here carry
    // a placeholder where a number goes, so the expected strings show which value was put in.
    void SetUp() override {
        LoftFixture::SetUp();
        texts["Pet.LoftMiddleTip3"] = "rate %s";
        texts["Pet.LoftMiddleTip4"] = "next %s";
        texts["Pet.LoftUpBagTip"] = "stars %s";
        texts["Pet.LoftUpBagTip2"] = "need %s";
        texts["Pet.LoftLevelLimit"] = "level %s";
        texts["Pet.LoftMiddleTip1"] = "now %s";
        texts["Pet.LoftMiddleTip2"] = "then %s";
    }
    Ref<Pet_Loft> Loft() { return Page<Pet_Loft>("Pages/Loft"); }
    // The loft page of a level-30 role holding four of the cost item, its upgrade sheet opened.
    Ref<Pet_Loft> OpenUpgradeSheetAtLevel30() {
        // Both values fall short of what home 2 asks for (level 40 and 10 of item 7003), so the
        // sheet shows its unmet colours. They are set before the page is filled.
        role.level = 30;
        Held(7003, 4);
        Ref<Pet_Loft> loft = Loft();
        // Has to come before the click: the fill finds the home row that the upgrade sheet is
        // opened with.
        loft->SetLoft(true);
        loft->OnClickUpLevel();
        return loft;
    }
    // The home sub-page as its opener makes it: set up once, then shown.
    Ref<PetLoft> Home() {
        Ref<PetLoft> home = Page<PetLoft>("Pages/SecondPanel/PetLoft");
        // InitPage makes the slots that ShowPage fills. ShowPage is left to the caller, so a test
        // can still change the data in between.
        if (home) home->InitPage();
        return home;
    }
    void Held(int32_t itemId, int32_t count) {
        BagItemPtr item = BagItem::Create(BagItemType::Generic, itemId);
        item->Num = count;
        // The key comes from the item id, 7003 giving 903, which keeps it clear of the pet items'
        // keys in the fifties and seventies. Holding the same item again replaces the earlier
        // stack.
        item->PlayerBackpackID = 900 + itemId % 100;
        BagPacks::Instance().BagItemPackIndexs.Set(item->PlayerBackpackID, item);
    }
};

// Home 1 opens 3 + 1 boxes and still has a locked one to show; home 3, the top, opens 5 + 1 and
// shows no locked box.
TEST_F(PetLoftPagesTest, BoxesShowPetsPlusBoxesAndTheGreyBoxBelowTheTop) {
    struct Case {
        int32_t homeId;
        int32_t open;        // HOME_NUM + one star box
        bool grey;           // a locked box after the open ones
        const char* tip;
    };
    const Case cases[] = {
        {1, 4, true, "rate 10%\n\nnext 12.5%"},
        {3, 6, false, "rate 15%\n\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.homeId);
        // The cases share one fixture, so the pets of the previous case are removed before new
        // ones are placed.
        data->PetInfos.clear();
        data->HomePetList.Clear();
        role.PetHomeId = c.homeId;
        PlayerPetPtr a = Place(1, 305, 71), b = Place(2, 306, 72);
        // Comes after Place, because Stars writes to pets that are already owned. Ten stars on the
        // first pet just reach the first tier, which gives one box.
        Stars(10);
        Ref<Pet_Loft> loft = Loft();
        ASSERT_TRUE(loft);
        loft->SetLoft(true);
        ASSERT_GE(loft->_petItems.size(), size_t(Pet_Loft::kBoxSlots));
        for (size_t i = 0; i < loft->_petItems.size(); ++i) {
            const Ref<BoxItem>& box = loft->_petItems[i];
            const int32_t at = int32_t(i);
            // In the first case boxes 0 to 3 are open and box 4 is the locked one; from 5 on they
            // are hidden.
            const bool shown = at < c.open || (c.grey && at == c.open);
            EXPECT_EQ(Active(box), shown) << "box " << i;
            if (!shown) continue;
            EXPECT_EQ(box->PlayerPet, i == 0 ? a : i == 1 ? b : nullptr) << "box " << i;
            // The locked box carries the same plus sprite as the free ones; the grey tint checked
            // next is what sets it apart.
            if (i >= 2) EXPECT_EQ(box->Icon->spriteName(), "加号按钮") << "box " << i;
            EXPECT_EQ(box->Bg->isGray(), at == c.open) << "box " << i;
            EXPECT_TRUE(box->OnClickAciton) << "box " << i;
        }
        // A box object is named after its index, so the locked box's name equals the number of
        // open boxes.
        EXPECT_EQ(loft->_greyBoxItem ? loft->_greyBoxItem->gameObject()->name() : "", c.grey ? std::to_string(c.open) : "");
        // Counts placed pets against open boxes; the locked box is left out.
        EXPECT_EQ(loft->HomePetCount->text(), "2/" + std::to_string(c.open));
        // Rates are stored per mille, so 125 reads 12.5%. At the top the next rate is missing but
        // the blank lines before it stay.
        EXPECT_EQ(loft->Fixed_Tip->text(), c.tip);
        // Two left entries; the first pet chosen on both sides.
        ASSERT_GE(loft->_leftControls.size(), size_t(Pet_Loft::kLeftEntries));
        for (size_t i = 0; i < loft->_leftControls.size(); ++i)
            EXPECT_EQ(Active(loft->_leftControls[i]), i < 2) << "entry " << i;
        EXPECT_EQ(loft->_selectBoxItem, loft->_petItems[0]);
        EXPECT_EQ(loft->BoxItemSelectObj->transform()->parent(), loft->_petItems[0]->SelectPos);
        EXPECT_EQ(loft->LeftSelectObj->transform()->parent(), loft->_leftControls[0]->SelectPos);
        EXPECT_FALSE(Active(loft->NoPetObj));
        EXPECT_EQ(loft->_leftControls[1]->info, b);
    }
}

TEST_F(PetLoftPagesTest, TotalsRoundHalfToEvenAndEntriesShowTheHomesShare) {
    // 305: order 1:100 2:8 and star 1:30; 306: 1:60 2:12. Home 2 passes on 125 per mille.
    role.PetHomeId = 2;
    // For attribute 1 pet 305 counts 100 + 30 = 130, of which 125 per mille is 16.25. The
    // fixture's level row, with its 20 for attribute 1, does not enter the expected numbers.
    Place(1, 305, 71);
    Place(2, 306, 72);
    Ref<Pet_Loft> loft = Loft();
    loft->SetLoft(true);
    // Passed on: 1: 16.25 + 7.5 = 23.75, 2: 1 + 1.5 = 2.5 (to the even 2); in full: 1: 190, 2: 20.
    EXPECT_TRUE(EndsWith(loft->CurAttlab[0]->text(), "24")) << loft->CurAttlab[0]->text();
    EXPECT_TRUE(EndsWith(loft->CurAttlab[1]->text(), "2")) << loft->CurAttlab[1]->text();
    // The ending "2" would also accept 12, the full value of pet 306 alone, so that text is ruled
    // out separately.
    EXPECT_FALSE(EndsWith(loft->CurAttlab[1]->text(), "12")) << loft->CurAttlab[1]->text();
    EXPECT_TRUE(EndsWith(loft->AllAttlab[0]->text(), "190"));
    EXPECT_TRUE(EndsWith(loft->AllAttlab[1]->text(), "20"));
    EXPECT_EQ(loft->CurAttlab[0]->text().rfind("[2E5B90]", 0), 0u);
    for (size_t i = 0; i < loft->CurAttIcons.size(); ++i) EXPECT_EQ(Active(loft->CurAttIcons[i]), i < 2) << i;
    // The entry of 305: its share with its decimals, and the power of that share.
    const Ref<Pet_Loft_Control>& entry = loft->_leftControls[0];
    // Rounding applies to the totals at the page's side; the entry keeps 130 * 0.125 = 16.25 as it
    // is.
    EXPECT_TRUE(EndsWith(entry->Attlab[0]->text(), "16.25")) << entry->Attlab[0]->text();
    EXPECT_EQ(entry->PetNameLab->text(), "[407FDC]PetName.305");
    // Compared with the entry's own stored number, so this covers the label's format and colour
    // and not how the power is worked out.
    EXPECT_EQ(entry->CombtLab->text(), "[D06016]" + std::to_string(entry->_combpt));
    for (size_t i = 0; i < entry->AttIcons.size(); ++i) EXPECT_EQ(Active(entry->AttIcons[i]), i < 2) << i;
    EXPECT_EQ(loft->TextureList["combpt"], 2);
}

TEST_F(PetLoftPagesTest, RisingStarsLightTheGreyBoxUntilTheBoxesAreOpened) {
    Place(1, 305, 71);
    Place(2, 306, 72);
    // 25 stars lie between the tiers at 10 and 30, so one star box counts: 3 + 1 = 4 open, with
    // the locked box at index 4.
    Stars(25);
    Ref<Pet_Loft> loft = Loft();
    loft->SetLoft(true);
    ASSERT_TRUE(loft->_greyBoxItem);
    EXPECT_EQ(loft->_greyBoxItem->gameObject()->name(), "4");
    EXPECT_FALSE(RedOn(loft->_greyBoxItem)) << "25 stars open what was opened";

    Stars(35);
    // The same page is filled again without reset. It has to remember that one star box was
    // opened, since the red mark comes from the gap between that number and the two boxes now
    // earned.
    loft->SetLoft(false);
    EXPECT_TRUE(RedOn(loft->_greyBoxItem));
    EXPECT_EQ(loft->HomePetCount->text(), "2/4") << "the stars alone open nothing";

    // The grey box opens the sheet in its open-box mode: 4 now, 4 + 2 - 1 after.
    loft->_greyBoxItem->OnClickItem({});
    Ref<Pet_Loft_UpLevel> sheet = loft->UpLevelPanel;
    ASSERT_TRUE(Active(sheet));
    EXPECT_TRUE(Active(sheet->FatherPanel));
    EXPECT_TRUE(Active(sheet->OpenBoxObj));
    EXPECT_FALSE(Active(sheet->UpLevelObj));
    // A tier's number is a total and not an addition: with the 30-star tier the two star boxes
    // replace the one counted so far, so 4 becomes 5 and not 6.
    EXPECT_EQ(sheet->Curlevel->text(), "[2E5B90]Pet.LoftUpBagNum4");
    EXPECT_EQ(sheet->NextLevel->text(), "[2E5B90]5");
    EXPECT_EQ(sheet->CenterLab->text(), "[2E5B90]stars [198F4E]35\n[2E5B90]need 30");
    // Raises the opened number to what the stars allow and refills the tab: box 4 turns into a
    // plain free box and the locked box moves on to index 5 without its mark.
    sheet->OnClickOpenBox();
    EXPECT_FALSE(Active(sheet->FatherPanel));
    EXPECT_EQ(loft->HomePetCount->text(), "2/5");
    ASSERT_TRUE(loft->_greyBoxItem);
    EXPECT_EQ(loft->_greyBoxItem->gameObject()->name(), "5");
    EXPECT_FALSE(RedOn(loft->_greyBoxItem));
    EXPECT_FALSE(RedOn(loft->_petItems[4]));
    EXPECT_FALSE(loft->_petItems[4]->Bg->isGray());
    EXPECT_TRUE(sent.empty()) << "the client counts the star boxes";

    // No further tier: the next count reads "none" and the button stays grey.
    loft->_greyBoxItem->OnClickItem({});
    EXPECT_EQ(sheet->NextLevel->text(), "[2E5B90]common.wu");
    // Pressing the handler directly must change nothing when no tier is left.
    sheet->OnClickOpenBox();
    EXPECT_TRUE(Active(sheet)) << "nothing to open";
}

// Each failing case misses one condition by one, and "all met" sits exactly on every limit, so the
// comparisons must include equality. The last case meets any amount but has no row above home 3.
TEST_F(PetLoftPagesTest, UpgradeNeedsTopPetsLevelAndCostOnBothPages) {
    // Home 1 -> 2 needs 3 placed pets, level 40 and 10 of item 7003.
    struct Case {
        const char* name;
        int32_t homeId, pets, level, held;
        bool sends;
    };
    const Case cases[] = {
        {"all met", 1, 3, 40, 10, true},      {"a pet short", 1, 2, 40, 10, false},
        {"level short", 1, 3, 39, 10, false}, {"an item short", 1, 3, 40, 9, false},
        {"at the top", 3, 3, 60, 99, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        data->PetInfos.clear();
        data->HomePetList.Clear();
        // The bag is cleared too; otherwise the stack held in one case would remain for the next.
        BagPacks::Instance().BagItemPackIndexs.Clear();
        role.PetHomeId = c.homeId;
        role.level = c.level;
        // The same kind is placed each time under a different pet id and key, so the requirement
        // counts placed pets and not different kinds.
        for (int32_t i = 0; i < c.pets; ++i) Place(i + 1, 305, 71 + i);
        Held(7003, c.held);
        Ref<Pet_Loft> loft = Loft();
        loft->SetLoft(true);
        // The red mark and the request depend on the same conditions, so both are compared with
        // the one flag.
        EXPECT_EQ(Active(loft->UpLoftRed), c.sends);
        // Cleared after the fill, so that what is recorded comes from the two upgrade clicks.
        calls.clear();
        sent.clear();
        // The sheet is filled directly, because the tab's own button opens nothing at the top home
        // and that case would not get this far.
        loft->UpLevelPanel->SetInfo(loft->_curInfo, false);
        EXPECT_EQ(ExtensionMethods::isGray(loft->UpLevelPanel->UpLevelBtn), !c.sends);
        // Called even when the button is grey: the handler has to refuse by itself, with a
        // message, and not depend on the tint.
        loft->UpLevelPanel->OnClickUpLevel();
        Ref<PetLoft> home = Home();
        home->ShowPage(true);
        home->OnClickUpLoftLevel();
        // The request carries the id of the present home, not that of the one being bought.
        const std::string request = "C_PET_HOME ID: " + std::to_string(c.homeId);
        using Texts = std::vector<std::string>;
        // Two of each, the first from the tab's sheet and the second from the home sub-page, which
        // must agree on the rules.
        const Texts sends = c.sends ? Texts{request, request} : Texts{};
        const Texts pops = c.sends ? Texts{} : Texts{"pop Pet.CanNotUp", "pop Pet.CanNotUp"};
        EXPECT_EQ(sent, sends);
        EXPECT_EQ(calls, pops);
        EXPECT_EQ(Active(loft->UpLevelPanel->FatherPanel), !c.sends) << "a sent upgrade closes the sheet";
    }
    // The tab's own button at the top says so and opens nothing.
    calls.clear();
    // The role still stands at home 3 from the last case, so a new page starts at the top.
    Ref<Pet_Loft> loft = Loft();
    loft->SetLoft(true);
    loft->OnClickUpLevel();
    EXPECT_EQ(calls, std::vector<std::string>{"pop MountPanel.IsMax"});
    EXPECT_FALSE(Active(loft->UpLevelPanel));
}

TEST_F(PetLoftPagesTest, UpgradeSheetNamesASingleCostAndTheLevelLimit) {
    Ref<Pet_Loft> loft = OpenUpgradeSheetAtLevel30();
    Ref<Pet_Loft_UpLevel> sheet = loft->UpLevelPanel;
    EXPECT_TRUE(Active(sheet->UpLevelObj));
    EXPECT_EQ(sheet->Curlevel->text(), "[2E5B90]Pet.LoftUpLevel1");
    EXPECT_EQ(sheet->NextLevel->text(), "[2E5B90]2");
    // Despite its name this label shows the count of the single cost item: 4 held of the 10
    // needed, in the colour for a shortage.
    EXPECT_EQ(sheet->NeedPetLevel->text(), "[E74444]4/10");
    EXPECT_EQ(sheet->LevelLab->text(), "[E74444]level 40");
    EXPECT_EQ(sheet->CenterLab2->text(), "now 10%\nthen 12.5%");
    ASSERT_EQ(sheet->_needItems.size(), size_t(Pet_Loft_UpLevel::kCostSlots));
    // Home 2 costs one item, so one cell is shown and the remaining cells must be switched off.
    for (size_t i = 0; i < sheet->_needItems.size(); ++i) EXPECT_EQ(Active(sheet->_needItems[i]), i == 0) << i;

    // Two cost items leave the single-cost line as it was.
    role.PetHomeId = 2;
    role.level = 60;
    // Fills the tab again so that the sheet opens with the new home's row and not with that of
    // home 1.
    loft->SetLoft(false);
    loft->OnClickUpLevel();
    EXPECT_EQ(sheet->NeedPetLevel->text(), "[E74444]4/10");
    EXPECT_EQ(sheet->LevelLab->text(), "");
    for (size_t i = 0; i < sheet->_needItems.size(); ++i) EXPECT_EQ(Active(sheet->_needItems[i]), i < 2) << i;
}

// The sheet's backdrop swallows a tap beside it and closes the sheet, as its close button does.
TEST_F(PetLoftPagesTest, ATapOnTheUpgradeSheetsBackdropClosesIt) {
    Ref<Pet_Loft> loft = OpenUpgradeSheetAtLevel30();
    Ref<Pet_Loft_UpLevel> sheet = loft->UpLevelPanel;
    ASSERT_TRUE(sheet->Mask);
    ASSERT_TRUE(Active(sheet->FatherPanel));
    // The backdrop hangs directly below the panel that closing switches off, so it disappears with
    // the sheet and cannot go on catching taps.
    EXPECT_EQ(sheet->Mask->transform()->parent(), sheet->FatherPanel->transform());
    EventDelegate::Execute(sheet->Mask->onClick);
    EXPECT_FALSE(Active(sheet->FatherPanel));
}

// A finger on the sheet's body, clear of its buttons and cells, leaves it open (reading its
// texts closes nothing); a finger beside it, on the backdrop, closes it.
TEST_F(PetLoftPagesTest, AFingerOnTheUpgradeSheetsBodyKeepsItOpen) {
    // Touch state is shared by the whole process, so what an earlier test left behind is dropped
    // first.
    engine::Device::Reset();
    UICamera::ResetInputState();
    // A failed ASSERT returns from the test at once; the destructor still clears the touch state
    // then, and it does so before TearDown destroys the objects that were touched.
    struct Untouch {
        ~Untouch() { UICamera::ResetInputState(); }
    } untouch;
    Ref<Pet_Loft> loft = OpenUpgradeSheetAtLevel30();
    // The page is a subtree cut out of the panel, so the root and the camera that touches go
    // through are added here.
    loft->gameObject()->AddComponent<UIRoot>();
    loft->gameObject()->AddComponent<UICamera>();
    Ref<Pet_Loft_UpLevel> sheet = loft->UpLevelPanel;
    ASSERT_TRUE(Active(sheet->FatherPanel));
    const Ref<GameObject> body = sheet->gameObject();
    // Looks at the parents too, since a body below a hidden parent could not be hit.
    ASSERT_TRUE(body->activeInHierarchy());
    auto tap = [](engine::Vector2 at) {
        UICamera::TouchDown(at);
        UICamera::TouchUp(at);
    };
    // Points of the body (520 x 420 about its centre) that nothing on it covers.
    engine::Vector2 centre;
    UICamera::AimPointOf(body, &centre);
    std::vector<engine::Vector2> bare;
    // Tries 13 by 11 points, which stop 20 units short of each edge (240 of 260 and 190 of 210).
    // Points where a button, a cell or something else lies on top are dropped, because a tap there
    // may have an effect of its own.
    for (float dx = -240; dx <= 240; dx += 40)
        for (float dy = -190; dy <= 190; dy += 38)
            if (UICamera::ObjectAt(centre + engine::Vector2(dx, dy)) == body) bare.push_back(centre + engine::Vector2(dx, dy));
    // Without this the loop below would tap nothing and the test would pass without having tried
    // the body.
    ASSERT_FALSE(bare.empty()) << "no bare spot of the sheet's body lies under a finger";
    for (const engine::Vector2& at : bare) tap(at);
    EXPECT_TRUE(Active(sheet->FatherPanel)) << bare.size() << " taps on the body";
    // Beside the body: the backdrop.
    const engine::Vector2 beside = centre + engine::Vector2(400, 0);
    // Makes sure that the backdrop is what the finger meets, so the closing below can be put down
    // to it.
    ASSERT_EQ(UICamera::ObjectAt(beside), sheet->Mask->gameObject());
    tap(beside);
    EXPECT_FALSE(Active(sheet->FatherPanel));
}

// The requests are recorded and not answered, so the bag and the homes stay as set up here and
// both pages work on the same pets.
TEST_F(PetLoftPagesTest, PetBagListsHeldEvolvedPetsAndPlacesOrTakesThemOff) {
    Place(1, 305, 71);
    Own(11, 305, 3051, 4);
    Own(12, 306, 3061, 4);
    Own(13, 103, 1031, 3);
    Own(14, 305, 3051, 5);
    InBag(0, 18061, 50);      // no pet: listed not, and it hides no pet of its item
    InBag(11, 18051, 51);
    InBag(12, 18061, 52);
    InBag(13, 18031, 53);     // grade 3
    InBag(14, 18051, 54);     // a second pet of the first one's form: its own entry
    const std::vector<BagItemPtr> shown = Pet_Loft::GetShowBagItems();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0]->PetId, 11);
    EXPECT_EQ(shown[1]->PetId, 12);
    EXPECT_EQ(shown[2]->PetId, 14);
    // The home sub-page has its own list function, which must let through the same number of pets.
    ASSERT_EQ(PetLoft::GetShowBagItems().size(), 3u);

    Ref<Pet_Loft> loft = Loft();
    loft->SetLoft(true);
    loft->_petItems[1]->OnClickItem({});  // a plus box
    EXPECT_TRUE(Active(loft->BagPanel));
    EXPECT_FALSE(Active(loft->AttPanel));
    ASSERT_EQ(loft->_bagItems.size(), size_t(Pet_Loft::kBagSlots));
    ASSERT_TRUE(loft->_bagItems[0]->bagItem());
    EXPECT_EQ(loft->_bagItems[0]->bagItem()->PetId, 11);
    // A slot counts as empty both without an item and with an item that carries no pet.
    EXPECT_FALSE(loft->_bagItems[3]->bagItem() && loft->_bagItems[3]->bagItem()->PetId > 0) << "an emptied slot";
    loft->OnClickSelectBagItem(*loft->_bagItems[0]);
    loft->OnClickSelectBagItem(*loft->_bagItems[3]);  // empty: nothing
    loft->_leftControls[0]->OnClickPickoff();

    Ref<PetLoft> home = Home();
    home->ShowPage(true);
    home->_leftGuiBagitems[1]->OnClickItem({});  // a plus box
    EXPECT_TRUE(Active(home->PetBagPanel));
    // A free box holds nothing to take off, so choosing one hides the button.
    EXPECT_FALSE(Active(home->PutOffBtn));
    home->OnClickSelectBagItem(*home->_petBagitems[1]);
    home->OnClickPutOff();  // a plus box is chosen: nothing
    home->_leftGuiBagitems[0]->OnClickItem({});
    home->OnClickPutOff();
    // Type 1 places a pet and gives its key in the bag; Type 2 takes one off and gives its key in
    // the homes. The clicks on the empty slot and on the free box add no request, which the exact
    // list confirms.
    EXPECT_EQ(sent, (std::vector<std::string>{
                        "C_PET_PUTON_HOME Type: 1 ID: 11 PlayerBackpackID: 51",
                        "C_PET_PUTON_HOME Type: 2 ID: 1 PlayerBackpackID: 71",
                        "C_PET_PUTON_HOME Type: 1 ID: 12 PlayerBackpackID: 52",
                        "C_PET_PUTON_HOME Type: 2 ID: 1 PlayerBackpackID: 71",
                    }));
}

TEST_F(PetLoftPagesTest, HomePageFillsBoxesPortraitsAndTheLevelUpPanel) {
    texts["Pet.NextPetPer"] = "next ";
    PlayerPetPtr a = Place(1, 305, 71);
    Held(7003, 5);
    Ref<PetLoft> home = Home();
    home->ShowPage(true);
    // Three open boxes, one pet: box 0 the pet (chosen), 1 and 2 plus boxes.
    for (size_t i = 0; i < home->_leftGuiBagitems.size(); ++i) {
        const Ref<BoxItem>& box = home->_leftGuiBagitems[i];
        // Home 1 opens three boxes and no star box is earned, so the fourth is hidden; this page
        // shows no locked box in its place.
        EXPECT_EQ(Active(box), i < 3) << i;
        if (i == 1 || i == 2) EXPECT_EQ(box->Icon->spriteName(), "加号按钮") << i;
    }
    EXPECT_EQ(home->_leftGuiBagitems[0]->PlayerPet, a);
    EXPECT_TRUE(Active(home->_leftGuiBagitems[0]->SelectSp));
    EXPECT_TRUE(Active(home->PutOffBtn));
    // Orders and stars give 100 + 30 = 130, and home 1 passes on 100 per mille of it, which is 13.
    EXPECT_TRUE(EndsWith(home->CurAtt[0]->text(), ": +13")) << home->CurAtt[0]->text();
    EXPECT_EQ(home->NextAtt[0]->text(), home->CurAtt[0]->text());
    EXPECT_EQ(home->CurAtt[2]->text(), "");
    // One portrait, the one picture, the pet's name.
    for (size_t i = 0; i < home->_petObjs.size(); ++i) EXPECT_EQ(Active(home->_petObjs[i]), i == 0) << i;
    EXPECT_EQ(home->_petObjs[0]->PetName->text(), "PetName.305");
    // The whole map is compared, so any further picture or a second load would fail here.
    EXPECT_EQ(home->TextureList, (std::map<std::string, int>{{"belle1", 1}}));

    home->OnClickUpLoft();
    EXPECT_TRUE(Active(home->UpLoftPanel));
    EXPECT_EQ(home->LoftLevelToNextLab->text(), "1          2");
    // The needed number comes from the row of home 2: one pet of three, with the count in the
    // shortage colour and the caption in the normal one.
    EXPECT_EQ(home->NeedPetNumLab->text(), "[2E5B90]Pet.NeedLoftNum[-][E74444]1/3[-]");
    EXPECT_EQ(home->NextPerLab->text(), "next 12.5%");
    EXPECT_EQ(home->_needItems[0]->CountLabel->text(), "[E74444]5/10");
    EXPECT_FALSE(Active(home->_needItems[1]));

    // Three pets: the count in the normal colour, portraits in a zigzag, all "belle1".
    Place(2, 306, 72);
    Place(3, 307, 73);
    // New pets reach the page through Refresh, which also closes the panel, so it has to be opened
    // again before its labels are read.
    home->Refresh();
    EXPECT_FALSE(Active(home->UpLoftPanel)) << "a refresh closes the panel";
    home->OnClickUpLoft();
    EXPECT_EQ(home->NeedPetNumLab->text(), "[2E5B90]Pet.NeedLoftNum[-][2E5B90]3/3[-]");
    // Portraits with an odd index are lowered by kOddDrop and even ones stay at 0, which makes the
    // zigzag.
    EXPECT_EQ(home->_petObjs[1]->PetTexture->transform()->localPosition().y, LoftPet::kOddDrop);
    EXPECT_EQ(home->_petObjs[2]->PetTexture->transform()->localPosition().y, 0.0f);
    // One load from the first fill and three from the refresh: the portrait of the first pet is
    // loaded again although it did not change.
    EXPECT_EQ(home->TextureList, (std::map<std::string, int>{{"belle1", 4}}));
}

TEST_F(PetLoftPagesTest, HomeRefreshKeepsTheChosenBoxPosition) {
    Stars(30);
    // The keys 71 to 73 put the pets into boxes 0 to 2 in that order, which fills home 1.
    Place(1, 305, 71);
    Place(2, 306, 72);
    Place(3, 307, 73);
    Ref<PetLoft> home = Home();
    home->ShowPage(true);
    home->_petObjs[1]->OnClickShowCenter();  // the portrait of box 1
    ASSERT_EQ(home->_selectBoxItem, home->_leftGuiBagitems[1]);
    // Taking out the middle pet moves pet 3 up from box 2 to box 1. The choice stays with the
    // position, so it now means another pet.
    data->HomePetList.Remove(72);
    home->Refresh();
    EXPECT_EQ(home->_selectBoxItem, home->_leftGuiBagitems[1]);
    EXPECT_EQ(home->_selectBoxItem->PlayerPet->Id, 3) << "the pet now in that box";
    data->HomePetList.Remove(73);
    home->Refresh();
    EXPECT_EQ(home->_selectBoxItem, home->_leftGuiBagitems[0]) << "box 1 is a plus box now: the first box";
    // With the last pet gone no box holds a pet, so the attributes are blanked and the button and
    // portraits are hidden instead of keeping their former content.
    data->HomePetList.Remove(71);
    home->Refresh();
    EXPECT_FALSE(Active(home->PutOffBtn));
    EXPECT_EQ(home->CurAtt[0]->text(), "");
    for (const Ref<LoftPet>& slot : home->_petObjs) EXPECT_FALSE(Active(slot));
}

// The home table ends at id 3, so id 9 finds no row. A pet is placed all the same, to show that
// the missing row empties the pages and not a lack of pets.
TEST_F(PetLoftPagesTest, MissingHomeRowLeavesBothPagesEmpty) {
    role.PetHomeId = 9;
    Place(1, 305, 71);
    Ref<Pet_Loft> loft = Loft();
    loft->SetLoft(true);
    EXPECT_EQ(loft->_curInfo, nullptr);
    for (const Ref<BoxItem>& box : loft->_petItems) EXPECT_FALSE(Active(box));
    for (const Ref<Pet_Loft_Control>& entry : loft->_leftControls) EXPECT_FALSE(Active(entry));
    EXPECT_TRUE(Active(loft->NoPetObj));
    EXPECT_EQ(loft->HomePetCount->text(), "");
    // Each of these handlers would work with the home row, so each has to stop by itself when
    // there is none.
    loft->OnClickUpLevel();
    loft->OnClickGreyPetBag({});
    loft->CheckLocalLoftOpenRed();
    EXPECT_FALSE(Active(loft->UpLoftRed));

    Ref<PetLoft> home = Home();
    home->ShowPage(true);
    home->Refresh();
    for (const Ref<BoxItem>& box : home->_leftGuiBagitems) EXPECT_FALSE(Active(box));
    for (const Ref<LoftPet>& slot : home->_petObjs) EXPECT_FALSE(Active(slot));
    EXPECT_FALSE(Active(home->PutOffBtn));
    // The home sub-page gets the same treatment: no box is chosen and no row is found, so none of
    // these clicks may send a request.
    home->OnClickUpLoft();
    home->OnClickUpLoftLevel();
    home->OnClickPutOff();
    home->OnClickSelectPetTexture(0);
    EXPECT_TRUE(sent.empty());
}

}  // namespace
