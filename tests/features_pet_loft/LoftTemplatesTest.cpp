// The loft, home and handbook nodes of the pet panel's template carry every part their classes
// read, refer only inside themselves, and keep their slot counts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LoftFixture.h"
#include "features/pet/BoxItem.h"
#include "features/pet/panel/LoftPet.h"
#include "features/pet/panel/PetLoft.h"
#include "features/pet/panel/Pet_HandBook.h"
#include "features/pet/panel/Pet_HandBookList.h"
#include "features/pet/panel/Pet_Loft.h"
#include "features/pet/panel/Pet_Loft_Control.h"
#include "features/pet/panel/Pet_Loft_UpLevel.h"
#include "items/GuiBagItem.h"
#include "uikit/UIButton.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"

namespace {

using lofttest::Ref;

// An empty list gives false, so a list that lost its references in the template fails the check
// instead of passing for want of elements.
template <class T>
bool All(const std::vector<Ref<T>>& list) {
    if (list.empty()) return false;
    for (const Ref<T>& r : list)
        if (!r) return false;
    return true;
}

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class LoftTemplatesTest : public lofttest::LoftFixture {};

TEST_F(LoftTemplatesTest, LoftTabBindsItsPartsAndMakesItsSlots) {
    // Page() also fails the test when a reference in this subtree points outside it, so the
    // binding checks below run on a page that stands alone.
    Ref<Pet_Loft> p = Page<Pet_Loft>("Pages/Loft");
    ASSERT_TRUE(p);
    // The parts are checked in groups before Init runs. A failure names the whole group, so look
    // through each of its members in the template.
    EXPECT_TRUE(p->UpLevelPanel && p->HelpBtn && p->UplevelBtn && p->UpLevelLab && p->HomePetCount);
    EXPECT_TRUE(p->TempLeftItem && p->TempBoxItem && p->TempBagitem && p->BagPanel && p->AttPanel && p->NoPetObj &&
                p->NoPetLab);
    EXPECT_TRUE(p->BoxItemSelectObj && p->LeftSelectObj && p->LeftScrollView && p->LeftGrid && p->RightScrollView &&
                p->RightGrid && p->BagGrid);
    EXPECT_TRUE(p->Fixed_CurPetAt && p->Fixed_AllPetAt && p->Fixed_Tip && p->Fixed_Tip2 && p->Fixed_BagTitle &&
                p->UpLoftRed);
    EXPECT_TRUE(All(p->CurAttIcons) && All(p->CurAttlab) && All(p->AllAttIcons) && All(p->AllAttlab));
    // An icon and its label belong together by index, so the two lists must have the same length;
    // the same holds for the totals below.
    EXPECT_EQ(p->CurAttIcons.size(), p->CurAttlab.size());
    EXPECT_EQ(p->AllAttIcons.size(), p->AllAttlab.size());
    // The templates carry the components the copies are read for.
    EXPECT_TRUE(p->TempBoxItem->GetComponent<BoxItem>());
    EXPECT_TRUE(p->TempBagitem->GetComponent<GuiBagItem>());
    Ref<Pet_Loft_Control> e = p->TempLeftItem->GetComponent<Pet_Loft_Control>();
    ASSERT_TRUE(e);
    // In the template this reference names the page itself, which re-rooting turns into an empty
    // path. It must resolve to the root, because the entries copied from this template need the
    // same link back to the page.
    EXPECT_EQ(e->Father, p);
    EXPECT_TRUE(e->PetIcon && e->PetNameLab && e->CombtTexture && e->CombtLab && e->SelectBtn && e->FunBtn &&
                e->FunBtnLab && e->SelectPos && e->ScrollView);
    EXPECT_TRUE(All(e->AttIcons) && All(e->Attlab));
    Ref<Pet_Loft_UpLevel> u = p->UpLevelPanel;
    EXPECT_EQ(u->Father, p);
    EXPECT_TRUE(u->FatherPanel && u->TempBagitem && u->Grid && u->Ttile && u->LevelTsm && u->Curlevel && u->NextLevel &&
                u->NeedPetLevel && u->CenterLab && u->CenterLab2 && u->UpLevelObj && u->OpenBoxObj);
    EXPECT_TRUE(u->OpenBoxBtn && u->OpenBoxBtnLab && u->Tip && u->CloseBtn && u->UpLevelBtn && u->UpLevelLab &&
                u->LevelLab && u->OpenTip);
    EXPECT_TRUE(u->TempBagitem->GetComponent<GuiBagItem>());

    // Makes the boxes, left entries and bag cells. The counts are compared with the class's own
    // constants, so changing a constant needs no change here, while a slot that could not be made
    // shows up as a null in All.
    p->Init();
    EXPECT_EQ(p->_petItems.size(), size_t(Pet_Loft::kBoxSlots));
    EXPECT_EQ(p->_leftControls.size(), size_t(Pet_Loft::kLeftEntries));
    EXPECT_EQ(p->_bagItems.size(), size_t(Pet_Loft::kBagSlots));
    EXPECT_TRUE(All(p->_petItems) && All(p->_leftControls) && All(p->_bagItems));
    // Every made entry must point at this page, as the template entry does.
    for (const Ref<Pet_Loft_Control>& entry : p->_leftControls) EXPECT_EQ(entry->Father, p);
    // The sheet has its own Init, called separately here, which makes its cost cells.
    p->UpLevelPanel->Init();
    EXPECT_EQ(p->UpLevelPanel->_needItems.size(), size_t(Pet_Loft_UpLevel::kCostSlots));
    EXPECT_TRUE(All(p->UpLevelPanel->_needItems));
}

TEST_F(LoftTemplatesTest, HomeSubPageBindsItsPartsAndItsFixedSlots) {
    // The node lies two levels down, and references are re-rooted to it and not to SecondPanel, so
    // a reference to a sibling below SecondPanel would fail here.
    Ref<PetLoft> p = Page<PetLoft>("Pages/SecondPanel/PetLoft");
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->LeftPetTransform && p->TextureBg && p->MiddleTip && p->CurTip && p->NextTip && p->UpGradeBtn &&
                p->BottomTip && p->PetTextureGrid);
    EXPECT_TRUE(p->PetBagPanel && p->PetBagList && p->BagPanelTitle && p->CloseBagBtn && p->PutOffBtn && p->UpLoftPanel &&
                p->CloseUpGradeBtn && p->UpGradeLoftBtn && p->UpGradeTitleLab && p->LoftLevelLab &&
                p->LoftLevelToNextLab && p->NeedIteGrid && p->NeedPetNumLab && p->NextPerLab);
    EXPECT_TRUE(All(p->CurAtt) && All(p->NextAtt));
    // Fills the slot lists, so it has to run before they are counted. The numbers are written out
    // here: 10 boxes and 10 portraits, one portrait for each box, 40 bag cells and 4 cost cells.
    p->InitPage();
    EXPECT_EQ(p->_leftGuiBagitems.size(), 10u);
    EXPECT_TRUE(p->_leftGrid);
    EXPECT_EQ(p->_petObjs.size(), 10u);
    EXPECT_EQ(p->_petBagitems.size(), 40u);
    EXPECT_EQ(p->_needItems.size(), 4u);
    for (const Ref<LoftPet>& slot : p->_petObjs) {
        ASSERT_TRUE(slot);
        // The portrait needs this link back to the page, since a tap on it chooses the box at the
        // same position.
        EXPECT_EQ(slot->Loft, p);
        EXPECT_TRUE(slot->PetTexture && slot->PetName && slot->ClickBtn);
    }
    // The button captions sit under the buttons.
    p->InitLanguage();
    // Takes the first label found below the button, so another label placed ahead of the caption
    // in the template would be read in its stead. The expected caption is the text key itself.
    EXPECT_EQ(p->UpGradeBtn->gameObject()->GetComponentsInChildren<UILabel>(true).front()->text(), "Pet.LoftBtnLab");
    EXPECT_EQ(p->PutOffBtn->gameObject()->GetComponentsInChildren<UILabel>(true).front()->text(), "Pet.LoftPutOff");
}

TEST_F(LoftTemplatesTest, HandbookPageHoldsTwentyEntriesBoundToIt) {
    Ref<Pet_HandBookList> p = Page<Pet_HandBookList>("Pages/HandBookList");
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->Title && p->Tips && p->Close && p->Father && p->SelectBg && p->BookGrid && p->TempBook && p->Grid);
    EXPECT_TRUE(All(p->AttIcons) && All(p->AttLabs));
    p->Init();
    // Fatal on a mismatch, as the loop below should check the full set of entries and not a
    // shorter list.
    ASSERT_EQ(p->_bookList.size(), size_t(Pet_HandBookList::kMaxLinks));
    for (const Ref<Pet_HandBook>& entry : p->_bookList) {
        ASSERT_TRUE(entry);
        // The link back to the page has to hold for each entry separately, because the entries
        // stand in the template as nodes of their own and are not copied from one at set-up.
        EXPECT_EQ(entry->FatherPad, p);
        EXPECT_TRUE(entry->Bg && entry->Icon && entry->ClickFunBtn && entry->LockTexture && entry->SelectPos &&
                    entry->PetName && entry->LinkBtn && entry->LinkLab && entry->GreenBtn && entry->GreenLab &&
                    entry->StarLevel);
    }
    // The grid's children are counted after Init: had Init copied TempBook into the grid, the
    // count would exceed the limit.
    EXPECT_EQ(p->BookGrid->transform()->childCount(), Pet_HandBookList::kMaxLinks) << "set-up adds no entry";
    EXPECT_EQ(p->Title->text(), "Pet.PetLinkTitle");
    // The tip carries its colour tag in the text, while the title above has none.
    EXPECT_EQ(p->Tips->text(), "[E74444]Pet.HandBookTip");
}

}  // namespace
