#include <gtest/gtest.h>

#include "features/pet/PetHandBookInfo.h"
#include "features/pet/PetSkillBox.h"
#include "features/pet/SimplePetRed.h"

namespace {

TEST(PetRecords, HandBookPairAndSlotDragRules) {
    PetHandBookInfo book;
    book.BookAId = 101;
    book.BookBId = 202;
    EXPECT_TRUE(book.InThisBook(101));
    EXPECT_TRUE(book.InThisBook(202));
    EXPECT_FALSE(book.InThisBook(303));
    EXPECT_EQ(book.GetOthertId(101), 202);
    EXPECT_EQ(book.GetOthertId(202), 101);
    EXPECT_EQ(book.GetOthertId(303), 101);  // neither kind: A

    struct Case { bool locked; int32_t skill; bool drag; };
    for (const Case& c : {Case{false, 5, true}, Case{true, 5, false}, Case{false, 0, false}}) {
        PetSkillBox box;
        box.Islock = c.locked;
        box.SkillId = c.skill;
        EXPECT_EQ(box.CanDrage(), c.drag) << c.locked << " " << c.skill;
    }

    SimplePetRed red;
    EXPECT_FALSE(red.CanRed());
    red.RedPetIds.push_back(7);
    EXPECT_TRUE(red.CanRed());
}

}  // namespace
