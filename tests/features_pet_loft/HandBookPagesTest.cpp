// The handbook page and its link entries on their template node: at most 20 links, the entry's
// look and action by the link's state, the partner as owned or as a kind, and the attributes of
// the chosen link.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LoftFixture.h"
#include "config/tables/T_base_pet_handbook.h"
#include "features/pet/panel/Pet_HandBook.h"
#include "features/pet/panel/Pet_HandBookList.h"
#include "uikit/EventDelegate.h"
#include "uikit/UIButton.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UITexture.h"

namespace {

using lofttest::Ref;
using engine::GameObject;

// A null reference counts as hidden. The test reads the object's own flag, not that of its
// parents, so an entry can count as shown while its page is hidden.
template <class W>
bool Active(const Ref<W>& w) {
    return w && w->gameObject()->activeSelf();
}

// Ends in a newline so that rows can be appended straight after it. The last column holds
// "type,value" with a comma inside, which is why each row quotes it.
constexpr const char* kHeader =
    "HANDBOOK_ID,HANDBOOK_BASE_ID,HANDBOOK_LEVEL,HANDBOOK_A_ID,HANDBOOK_A_STAR_LEVEL,HANDBOOK_B_ID,"
    "HANDBOOK_B_STAR_LEVEL,PRO\n";

class HandBookPagesTest : public lofttest::LoftFixture {
protected:
    // Each call makes a new page, which the fixture destroys in TearDown.
    Ref<Pet_HandBookList> Book() { return Page<Pet_HandBookList>("Pages/HandBookList"); }
};

TEST_F(HandBookPagesTest, AtMostTwentyLinksShowAndResetChoosesTheFirst) {
    std::string rows = kHeader;
    // Row i has HANDBOOK_ID i * 10 and gives attribute 1 a value of i, so both the entry's
    // position and the shown text tell which row was used. Row 20, for example, is id 200 with
    // "1,20".
    for (int i = 1; i <= 25; ++i)
        rows += std::to_string(i * 10) + "," + std::to_string(i) + ",1,305,0,306,0,\"1," + std::to_string(i) + "\"\n";
    rows += "900,90,1,307,0,306,0,\"2,1\"\n";  // a link of other kinds
    config_tables_test::Store<T_base_pet_handbook>("PetHandBookContainer", rows);
    PlayerPetPtr pet = Own(1, 305, 3051, 4);
    Own(2, 306, 3061, 4);
    Ref<Pet_HandBookList> book = Book();
    // Page() hands the page over already shown, so it is hidden first; otherwise the activeSelf
    // check below would prove nothing about ShowPetInfo.
    book->gameObject()->SetActive(false);
    book->ShowPetInfo(pet, true);
    // Fatal on a mismatch, because the lines below index the list up to 19.
    ASSERT_EQ(book->_bookList.size(), size_t(Pet_HandBookList::kMaxLinks));
    EXPECT_TRUE(book->gameObject()->activeSelf());
    for (const Ref<Pet_HandBook>& entry : book->_bookList) EXPECT_TRUE(Active(entry));
    // The twentieth row closes the list: 20 * 10 = 200. Rows 21 to 25 also link kind 305 but get
    // no entry.
    EXPECT_EQ(book->_bookList[19]->Info()->BookId, 200);
    EXPECT_EQ(book->SelectBg->transform()->parent(), book->_bookList[0]->SelectPos);
    // rfind with position 0 can match at the start alone, so this is a starts-with test for the
    // colour tag.
    EXPECT_EQ(book->AttLabs[0]->text().rfind("[2E5B90]", 0), 0u);
    EXPECT_TRUE(book->AttLabs[0]->text().ends_with(" +1")) << book->AttLabs[0]->text();
    for (size_t i = 0; i < book->AttIcons.size(); ++i) EXPECT_EQ(Active(book->AttIcons[i]), i == 0) << i;

    // One link: one entry; a refill without reset keeps the chosen rows.
    config_tables_test::Store<T_base_pet_handbook>("PetHandBookContainer",
                                                   std::string(kHeader) + "10,1,1,305,0,306,0,\"3,7\"\n");
    // The rows were swapped after the first fill, so this runs between the swap and the refill.
    data->GetIllustratedData();
    book->ShowPetInfo(pet, false);
    // The nineteen entries left over from the first fill must be switched off, not just left
    // without new data.
    for (size_t i = 0; i < book->_bookList.size(); ++i) EXPECT_EQ(Active(book->_bookList[i]), i == 0) << i;
    // The link now gives 7, yet the text still holds the 1 of the earlier choice: a fill without
    // reset chooses nothing, and the click below brings the new value.
    EXPECT_TRUE(book->AttLabs[0]->text().ends_with(" +1")) << "not chosen again";
    book->_bookList[0]->OnClickSelf();
    EXPECT_TRUE(book->AttLabs[0]->text().ends_with(" +7"));

    // A pet in no link: the message, the page as it was.
    calls.clear();
    // Kind 307 is in no row of the swapped table. The whole vector is compared, so a second
    // message would fail as well.
    book->ShowPetInfo(Own(3, 307, 3071, 4), true);
    EXPECT_EQ(calls, std::vector<std::string>{"pop Pet.NoHandBook"});
    EXPECT_TRUE(Active(book->_bookList[0]));
    book->OnClickClose();
    EXPECT_FALSE(book->gameObject()->activeSelf());
    EXPECT_FALSE(book->Father->activeSelf());
}

// The page's backdrop swallows a tap beside the page and closes it, as its close button does.
TEST_F(HandBookPagesTest, ATapOnTheBackdropClosesThePage) {
    config_tables_test::Store<T_base_pet_handbook>("PetHandBookContainer",
                                                   std::string(kHeader) + "10,1,1,305,0,306,0,\"3,7\"\n");
    PlayerPetPtr pet = Own(1, 305, 3051, 4);
    Ref<Pet_HandBookList> book = Book();
    book->gameObject()->SetActive(false);
    book->ShowPetInfo(pet, true);
    ASSERT_TRUE(book->Mask);
    ASSERT_TRUE(book->gameObject()->activeSelf());
    // Runs the button's delegates directly, without touch input, so this covers the wiring of the
    // backdrop and not whether a finger can reach it.
    EventDelegate::Execute(book->Mask->onClick);
    EXPECT_FALSE(book->gameObject()->activeSelf());
    EXPECT_FALSE(book->Father->activeSelf());
}

// Four links of one pet, one for each state from 0 to 3. The entries follow the table's order, so
// wants[i] describes the link with base id i + 1.
TEST_F(HandBookPagesTest, EntryShowsTheActionItsLinkAllows) {
    config_tables_test::Store<T_base_pet_handbook>(
        "PetHandBookContainer", std::string(kHeader) +
                                    "11,1,1,305,0,306,2,\"1,5\"\n"                          // both at their stars
                                    "21,2,1,305,0,307,0,\"1,6\"\n22,2,2,305,5,307,0,\"1,9\"\n"  // learned, A short
                                    "31,3,1,305,0,306,0,\"2,4\"\n"                           // learned, the top
                                    "41,4,1,308,0,305,3,\"3,2\"\n42,4,2,308,0,305,3,\"3,4\"\n");  // partner not owned
    // The pet's 3 stars meet the A side of row 11 (0) but not that of row 22 (5). The partner's 2
    // stars just meet the B side of row 11, so the comparison includes equality.
    PlayerPetPtr pet = Own(1, 305, 3051, 4);
    pet->StarLevel = 3;
    Own(2, 306, 3061, 4)->StarLevel = 2;
    Own(3, 307, 3071, 4);
    // Maps a link's base id to the learned row: link 2 stands at row 21 with row 22 above it, link
    // 3 at row 31 with nothing above. Links 1 and 4 are absent, so they are not learned.
    role.HandBookMap = {{2, 21}, {3, 31}};
    texts["Pet.HandBookActive"] = "activate";
    texts["Pet.HandBookUpGrade"] = "raise";
    Ref<Pet_HandBookList> book = Book();
    book->ShowPetInfo(pet, true);
    struct Want {
        int state;
        bool green, link, lock;
        const char* linkLab;
        const char* name;
        const char* star;
        const char* click;  // what the link button does
    };
    // The star text follows the A column of the row being aimed at: link 2 is learned at 21, so it
    // shows the 5 of row 22. In the last link the pet itself is side B, so the partner named is
    // side A, kind 308.
    const Want wants[] = {
        {1, false, true, false, "activate", "[2E5B90]PetName.306", "0", "C_PET_HANDBOOK Type: 1 HandBookID: 11"},
        {2, false, true, false, "raise", "[2E5B90]PetName.307", "5", "pop Pet.CanNotUp"},
        {3, false, false, true, "", "[2E5B90]PetName.306", "0", ""},
        {0, true, false, false, "", "PetName.308", "0", ""},
    };
    for (size_t i = 0; i < std::size(wants); ++i) {
        SCOPED_TRACE(i);
        const Want& w = wants[i];
        const Ref<Pet_HandBook>& entry = book->_bookList[i];
        ASSERT_TRUE(entry->Info());
        EXPECT_EQ(Pet_HandBook::GetState(*entry->Info()), w.state);
        EXPECT_EQ(Active(entry->GreenBtn), w.green);
        EXPECT_EQ(Active(entry->LinkBtn), w.link);
        EXPECT_EQ(Active(entry->LockTexture), w.lock);
        if (w.link) EXPECT_EQ(entry->LinkLab->text(), w.linkLab);
        EXPECT_EQ(entry->PetName->text(), w.name);
        EXPECT_EQ(entry->StarLevel->text(), w.star);
        // Holds for the chosen first entry too; the choice is marked by moving SelectBg, not by
        // changing this sprite.
        EXPECT_EQ(entry->Bg->spriteName(), "未选中底");
        calls.clear();
        sent.clear();
        if (w.link) EXPECT_TRUE(EventDelegate::IsValid(entry->LinkBtn->onClick));
        if (w.link) EventDelegate::Execute(entry->LinkBtn->onClick);
        // Requests and messages are joined into one list, so a single expected string covers
        // either outcome, and an empty one means that neither happened.
        std::vector<std::string> did = sent;
        did.insert(did.end(), calls.begin(), calls.end());
        using Texts = std::vector<std::string>;
        const Texts want = *w.click ? Texts{w.click} : Texts{};
        EXPECT_EQ(did, want);
    }
    EXPECT_EQ(book->_bookList[0]->GreenLab->text(), "Pet.PetLinkGet");
    // Counts loads by texture name. Four links are filled, so four loads are expected, although
    // just one entry shows its lock.
    EXPECT_EQ(book->TextureList["yiliansuo"], 4) << "each entry loads its lock once";

    // A learned link below its top shows the next level's attributes; the top its own.
    book->_bookList[1]->OnClickSelf();
    EXPECT_TRUE(book->AttLabs[0]->text().ends_with(" +9"));
    book->_bookList[2]->OnClickSelf();
    EXPECT_TRUE(book->AttLabs[0]->text().ends_with(" +4"));
    // Activation and raising refused when their checks fail.
    calls.clear();
    // This entry's link button is hidden, so the handlers are called directly: they must check the
    // conditions themselves and not rely on the button's visibility.
    book->_bookList[3]->OnClickAcitveBook();
    book->_bookList[3]->OnClickUpBookLevel();
    EXPECT_EQ(calls, (std::vector<std::string>{"pop Pet.CanNotActive", "pop Pet.CanNotUp"}));
}

}  // namespace
