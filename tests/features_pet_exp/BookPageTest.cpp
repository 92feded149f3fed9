// The pet book on its template: one type's tree with a grade-3 ancestor two grade-4 kinds share
// shown once, the grade-1 and grade-2 kinds of the type's last row, owned kinds lit, the item
// frame and tip id of a kind's item, and a short chain whose missing grades read as 0.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PetPageFixture.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_pet_order.h"
#include "features/pet/PopupListControl.h"
#include "features/pet/panel/Pet_Book.h"
#include "features/pet/panel/Pet_Book_Control.h"
#include "ui/UIUtility.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"

namespace {

using config_tables_test::Store;
using engine::Ref;

// Type 1: 11 > 21 > 31 > {41, 42} and 12 > 22 > 32 > 43. Type 2: 51 (grade 3, from nothing) > 50.
constexpr const char* kOrders =
    "PET_ID,PET_BASE_ID,TYPE,EQUAL_ORDER,UP_ID\n"
    "110,11,1,1,0\n210,21,1,2,11\n310,31,1,3,21\n410,41,1,4,31\n420,42,1,4,31\n"
    "120,12,1,1,0\n220,22,1,2,12\n320,32,1,3,22\n430,43,1,4,32\n"
    "510,51,2,3,0\n500,50,2,4,51\n";

class BookPage : public petexptest::PetPageFixture {
protected:
    void SetUp() override {
        PetPageFixture::SetUp();
        Store<T_base_pet_order>("PetOrderContainer", kOrders);
        Store<T_base_item>("ItemContainer", "ITEM_ID,TYPE,QUALITY,EFFECT_VALUE\n9041,6000,4,41\n9042,5000,4,42\n");
        Ref<engine::GameObject> node = PanelNode("Pages/SecondPanel/Pet_Book");
        ASSERT_TRUE(node);
        book = node->GetComponent<Pet_Book>();
        ASSERT_TRUE(book);
    }
    static std::vector<int32_t> Kinds(const std::vector<Ref<Pet_Book_Control>>& slots) {
        std::vector<int32_t> ids;
        for (const Ref<Pet_Book_Control>& s : slots) ids.push_back(s->PetBaseId);
        return ids;
    }
    static bool Lit(const Ref<Pet_Book_Control>& slot) { return slot->Bg->color().r > 0.5f; }

    Ref<Pet_Book> book;
};

TEST_F(BookPage, TemplateBindsTheFatherTheListAndFourteenSlots) {
    EXPECT_TRUE(book->Father && book->TypePopControl && book->CloseBtn);
    EXPECT_EQ(book->Father->name(), "SecondPanel");
    ASSERT_TRUE(book->GradeLevelBox1 && book->GradeLevelBox2);
    ASSERT_EQ(book->GradeLevelBox3.size(), 4u);
    ASSERT_EQ(book->GradeLevelBox4.size(), 8u);
    std::vector<Ref<Pet_Book_Control>> all = book->GradeLevelBox3;
    all.insert(all.end(), book->GradeLevelBox4.begin(), book->GradeLevelBox4.end());
    all.push_back(book->GradeLevelBox1);
    all.push_back(book->GradeLevelBox2);
    for (const Ref<Pet_Book_Control>& slot : all) {
        ASSERT_TRUE(slot);
        EXPECT_TRUE(slot->ClickBtn && slot->Bg && slot->QualSp) << slot->gameObject()->name();
    }
}

TEST_F(BookPage, SharedAncestorOnceLastRowsLowGradesOwnedKindsLit) {
    Own(1, 41);
    book->ShowPage(true);
    EXPECT_EQ(book->_petType, 1);
    EXPECT_EQ(Kinds(book->GradeLevelBox3), (std::vector<int32_t>{31, 32, 0, 0}));
    EXPECT_EQ(Kinds(book->GradeLevelBox4), (std::vector<int32_t>{41, 42, 43, 0, 0, 0, 0, 0}));
    EXPECT_EQ(book->GradeLevelBox1->PetBaseId, 12);  // the chain of the type's last row
    EXPECT_EQ(book->GradeLevelBox2->PetBaseId, 22);
    EXPECT_EQ(book->GradeLevelBox4[0]->Bg->spriteName(), "pet_041");
    // The owned kind and the kinds it evolved through are lit; the rest dark.
    EXPECT_TRUE(Lit(book->GradeLevelBox4[0]));
    EXPECT_TRUE(Lit(book->GradeLevelBox3[0]));
    EXPECT_FALSE(Lit(book->GradeLevelBox4[1]));
    EXPECT_FALSE(Lit(book->GradeLevelBox1));
    // Only a type-6000 item names a kind's item.
    EXPECT_EQ(book->GradeLevelBox4[0]->ItemId, 9041);
    EXPECT_EQ(book->GradeLevelBox4[0]->QualSp->spriteName(), UIUtility::GetItemQualBgColorName(4));
    EXPECT_EQ(book->GradeLevelBox4[1]->ItemId, 0);
    // Both types are listed, named by their number; the first titles the list.
    ASSERT_GE(book->TypePopControl->Childs.size(), 2u);
    EXPECT_EQ(book->TypePopControl->Childs[0]->name(), "1");
    EXPECT_EQ(book->TypePopControl->Childs[1]->name(), "2");
    EXPECT_EQ(book->TypePopControl->TitleLab->text(), "Pet.Type1");
}

TEST_F(BookPage, ShortChainReadsItsMissingGradesAsZero) {
    book->ShowPage(true);
    book->SetBookSelectAct(book->TypePopControl->Childs[1]);
    EXPECT_EQ(book->_petType, 2);
    EXPECT_EQ(book->_grade_1_ids, 0);
    EXPECT_EQ(book->_grade_2_ids, 0);
    EXPECT_EQ(Kinds(book->GradeLevelBox3), (std::vector<int32_t>{51, 0, 0, 0}));
    EXPECT_EQ(Kinds(book->GradeLevelBox4), (std::vector<int32_t>{50, 0, 0, 0, 0, 0, 0, 0}));
    // A slot given 0 keeps the picture it had.
    EXPECT_EQ(book->GradeLevelBox1->Bg->spriteName(), "pet_012");
    EXPECT_EQ(book->TypePopControl->TitleLab->text(), "Pet.Type2");
}

TEST_F(BookPage, CloseHidesTheSecondPanelAndThePage) {
    book->Father->SetActive(true);
    book->ShowPage(true);
    book->OnClickClose();
    EXPECT_FALSE(book->Father->activeSelf());
    EXPECT_FALSE(book->gameObject()->activeSelf());
}

}  // namespace
