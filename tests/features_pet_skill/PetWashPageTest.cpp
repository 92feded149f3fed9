// The pet wash page on its template: the empty page, the wash record of a pet from its wash
// values and its kind's wash rows, the locks a wash carries, the two confirmations, the
// activation of a row and the replies of the selected pet.
#include <memory>
#include <string>
#include <vector>

#include "PetPageFixture.h"
#include "config/tables/T_base_fighter_property.h"
#include "config/tables/T_base_pet_recombine.h"
#include "features/pet/BoxItem.h"
#include "features/pet/PlayerPetInfo.h"
#include "features/pet/WashAttData.h"
#include "features/pet/panel/PetWash.h"
#include "features/pet/panel/PetWashChild.h"
#include "features/pet/panel/PetWashInfo.h"
#include "protocol/proto/pet.pb.h"
#include "ui/tips/UIToolDialogTip.h"
#include "ui/utility/UIConst.h"
#include "items/GuiBagItem.h"
#include "uikit/TweenScale.h"
#include "uikit/UIButton.h"
#include "uikit/UILabel.h"
#include "uikit/UIProgressBar.h"
#include "uikit/UIToggle.h"

namespace {

using petpagetest::PetPageFixture;

// Kind 401 opens two rows at wash levels 0 and 1 and has four: the third opens at level 1 with
// one 1001, the fourth at level 2 with two.
constexpr const char* kRows =
    "REC_ID,BASE_PET_ID,REC_LEVEL,REC_PRO_GROUP,NEED_EXP,NEED_LEVEL,ZZ_LEVEL,COST_ITEM,ADD_EXP,REC_NUM,REC_NUM_MAX,"
    "REC_COST_ITEM\n"
    "40100,401,0,1,100,1,0,\"1001,1\",50,2,2,\n"
    "40101,401,1,1,200,1,0,\"1001,1\",50,2,3,\"1001,1\"\n"
    "40102,401,2,1,300,1,0,\"1001,2\",50,2,4,\"1001,2\"\n";

// Each test gets a page on its template with the wash rows and battle rates already stored, then
// presses buttons through the page's handlers. What comes out is read from calls, which gathers
// popups (as "pop " plus the text key) and sent requests in one ordered list, so one comparison
// also proves that nothing else was sent.
class PetWashPageTest : public PetPageFixture {
protected:
    void SetUp() override {
        PetPageFixture::SetUp();
        config_tables_test::Store<T_base_pet_recombine>("PetRecombineContainer", kRows);
        // These rates turn values into combat power: attribute 1 counts once and attribute 2
        // twice, so saved values of 100 and 10 give 100 + 20 = 120, the figure the tests below
        // build on.
        config_tables_test::Store<T_base_fighter_property>("FighterPropertyContainer",
                                                           "TYPE,BATTLE_RATE\n1,1\n2,2\n");
        // This text needs a real pattern because the level is put into it, giving "level 1"; the
        // other texts are expected back as their bare keys.
        texts["Pet.WashCanActiveLevel"] = "level %s";
        page = Page<PetWash>("PetWash");
        ASSERT_TRUE(page);
        page->InitPage();
    }
    static Com::Message::recProValue V(int32_t id, int32_t value) {
        Com::Message::recProValue v;
        v.set_id(id);
        v.set_value(value);
        return v;
    }
    // Pet 7 of kind 401 with its saved values and, when given, a pending wash.
    PlayerPetPtr Washed(std::vector<Com::Message::recProValue> saved,
                        std::optional<std::vector<Com::Message::recProValue>> pending = std::nullopt) {
        PlayerPetPtr pet = Own(7, 401, 40100);
        pet->RecPro = std::move(saved);
        // Without a pending wash the optional stays empty, which is the state after a save and
        // hides the save button.
        pet->RecProCopy = std::move(pending);
        return pet;
    }
    // Builds the expected request in the form calls records it. Type 1 washes, 2 saves the pending
    // result and 3 opens a row. The locks are repeated fields, so their order counts in the
    // comparison.
    static std::string Wash(int32_t type, int32_t id, std::vector<Com::Message::recProValue> locks = {}) {
        Com::Message::C_PET_RECOMBINE m;
        m.set_type(type);
        m.set_id(id);
        for (auto& l : locks) *m.add_lockidx() = l;
        return Sent(m);
    }
    // A dialog not yet created, a hidden one and one without a title give the same answer, so a
    // test can compare the result without checking for null first.
    std::string Dialog() const {
        const auto& d = tips->ToolDialogTip;
        return d && d->gameObject()->activeSelf() && d->labTitle ? d->labTitle->text() : "<no dialog>";
    }
    static std::string Text(const engine::Ref<UILabel>& l) { return l ? l->text() : "<none>"; }

    engine::Ref<PetWash> page;
};

TEST_F(PetWashPageTest, WithNoWashablePetThePageIsEmptyAndRefusesASave) {
    Own(8, 101, 10101, 3);  // grade 3 cannot be washed
    page->ShowPage(true);
    EXPECT_EQ(Text(page->NoPetItem), "Pet.NoSuitPet");
    EXPECT_EQ(Text(page->PetNameLab), "Pet.NoPet");
    EXPECT_EQ(Text(page->ExpLab), "0/0");
    EXPECT_FLOAT_EQ(page->ExpSlider->value(), 0.0f);
    EXPECT_EQ(Text(page->CurCombptLab), "Pet.WashCombpt: 0");
    EXPECT_EQ(Text(page->WashCompbt), "Pet.WashCombpt: 0");
    EXPECT_FALSE(page->SaveBtn->gameObject()->activeSelf());
    for (const auto& lab : page->WashAttLabs) EXPECT_EQ(Text(lab), std::string(UIConst::Font_C4) + "Pet.WashNotActive");
    for (const auto& row : page->CurWashAttChildren) EXPECT_FALSE(row->gameObject()->activeSelf());
    for (const auto& box : page->_leftBoxitems) EXPECT_FALSE(box->gameObject()->activeSelf());
    // The handler is called although its button is hidden: it must refuse by itself, with the
    // popup as the only entry in calls.
    page->OnClickSave();
    EXPECT_EQ(calls, (std::vector<std::string>{"pop Pet.CanNotWash"}));
}

TEST_F(PetWashPageTest, TheWashRecordFollowsTheLevelRowsAndTheOpenedRows) {
    struct Case {
        const char* what;
        // The opened count comes on top of the two rows the kind starts with, so 1 means three
        // active rows.
        int32_t level, exp, opened;
        bool isMax;
        int32_t maxExp;
        std::vector<bool> active, canActive;
        std::vector<std::string> openStr;
    };
    // The expected experience limit is NEED_EXP of the row whose REC_LEVEL equals the pet's level:
    // 100, 200, 300. A closed row may open once the pet reaches its level. Its level text stays
    // even then, as for the third row at level 1, and goes only when the row is active.
    const Case cases[] = {
        {"level 0: two rows open, the third waits for level 1", 0, 30, 0, false, 100,
         {true, true, false, false}, {false, false, false, false}, {"", "", "level 1", "level 2"}},
        {"level 1: the third row may open", 1, 0, 0, false, 200,
         {true, true, false, false}, {false, false, true, false}, {"", "", "level 1", "level 2"}},
        {"level 2, one row opened: the last level", 2, 0, 1, true, 300,
         {true, true, true, false}, {false, false, false, true}, {"", "", "", "level 2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayerPetInfo pet(nullptr);
        pet.Id = 7;
        pet.PetBaseId = 401;
        pet.RecLevel = c.level;
        pet.RecExp = c.exp;
        pet.RecNum = c.opened;
        pet.RecPro = {V(1, 100), V(2, 10)};
        pet.RecProCopy = std::vector{V(1, 150)};
        const PetWashInfo w = PetWash::GetPetWashInfo(pet);
        EXPECT_EQ(w.IsMax, c.isMax);
        EXPECT_EQ(w.WashLevel, c.level);
        EXPECT_EQ(w.CurExp, c.exp);
        EXPECT_EQ(w.MaxExP, c.maxExp);
        EXPECT_EQ(w.CurCombpt, 120);  // 100 x 1 + 10 x 2
        // The pending wash is weighed by itself, without the saved values: 150 x 1.
        EXPECT_EQ(w.WashCombpt, 150);
        ASSERT_TRUE(w.NeedItems);
        EXPECT_EQ((*w.NeedItems)[0].tpid, 1001u);
        ASSERT_TRUE(w.RightAtts);
        EXPECT_EQ(w.RightQuals, std::vector<int32_t>{1});
        ASSERT_EQ(w.PetWashAtts.size(), c.active.size());
        for (size_t j = 0; j < c.active.size(); ++j) {
            SCOPED_TRACE(j);
            const WashAttData& row = w.PetWashAtts[j];
            EXPECT_EQ(row.IsAcitve, c.active[j]);
            EXPECT_EQ(row.CanActive, c.canActive[j]);
            EXPECT_EQ(row.OpenStr, c.openStr[j]);
            EXPECT_EQ(row.Id, 7);
        }
        // Saved values fill the rows by position: the first gives row 0 its attribute, the second
        // gives row 1 its value.
        EXPECT_EQ(w.PetWashAtts[0].AttInt, 1);
        EXPECT_EQ(w.PetWashAtts[1].AttValue, 10.0f);
    }
}

TEST_F(PetWashPageTest, AWashCarriesTheShownLockedRowsWithTheirValuesCut) {
    Hold(1001, 3);
    Washed({V(1, 100), V(2, 10)});
    page->ShowPage(true);
    ASSERT_EQ(page->_selectPet->Id, 7);
    // Four shown rows, of which 0, 2 and 3 are locked; then row 3 is hidden.
    std::vector<WashAttData> rows(4);
    const int32_t atts[] = {1, 2, 3, 4};
    const float values[] = {12.7f, 5, 30.2f, 40};
    for (size_t j = 0; j < rows.size(); ++j) {
        rows[j].IsAcitve = true;
        rows[j].Id = 7;
        rows[j].AttInt = atts[j];
        rows[j].AttValue = values[j];
        rows[j].QualIndex = -1;  // no grade: the first quality's colour
    }
    page->SetCurAtt(&rows, 4);
    // The toggle gets its new value before the handler runs, in the order a tap would bring.
    for (size_t j : {0, 2, 3}) {
        page->CurWashAttChildren[j]->LockTog->Set(true);
        page->CurWashAttChildren[j]->OnClickLock();
    }
    rows.pop_back();
    page->SetCurAtt(&rows, 3);
    EXPECT_EQ(Text(page->CurWashAttChildren[0]->AttLab), PetWashChild::QualFont(1) + "AttName.1:12.7");
    page->OnClickWash();
    // Row 1 is shown but not locked and row 3 is locked but hidden, so neither is sent. The values
    // are cut, not rounded: 12.7 goes as 12 while the label keeps 12.7. They come from the shown
    // rows, not from the pet's saved 100 and 10.
    EXPECT_EQ(calls, (std::vector<std::string>{Wash(1, 7, {V(1, 12), V(3, 30)})}));
}

TEST_F(PetWashPageTest, WashAndSaveAskFirstOnlyWhenTheyWouldLoseCombatPower) {
    struct Case {
        const char* what;
        // Attribute 1 has rate 1, so this value is also the pending combat power to hold against
        // 120.
        int32_t pending;  // value of attribute 1 of the pending wash (saved: 120)
        bool wash;        // the wash button, else the save button
        const char* dialog;
    };
    const Case cases[] = {
        {"wash over a stronger result", 150, true, "Pet.ClickSureWash"},
        {"save of a weaker result", 50, false, "Pet.ClickSureSave"},
        {"wash over a weaker result", 50, true, nullptr},
        {"save of a stronger result", 150, false, nullptr},
        {"equal: wash", 120, true, nullptr},
        {"equal: save", 120, false, nullptr},
    };
    Hold(1001, 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case builds pet 7 anew; clearing first keeps the pets of earlier cases from sharing
        // the list under the same id.
        data->PetInfos.clear();
        Washed({V(1, 100), V(2, 10)}, std::vector{V(1, c.pending)});
        page->ShowPage(true);
        EXPECT_TRUE(page->SaveBtn->gameObject()->activeSelf());
        // Drops whatever showing the page recorded, leaving only what the button does.
        calls.clear();
        c.wash ? page->OnClickWash() : page->OnClickSave();
        const std::string request = c.wash ? Wash(1, 7) : Wash(2, 7);
        if (c.dialog) {
            EXPECT_EQ(Dialog(), c.dialog);
            // While the question is open nothing has been sent; the request leaves only after the
            // confirmation below, and is the same one an unasked press sends.
            EXPECT_TRUE(calls.empty());
            tips->ToolDialogTip->OnClickSure();
        } else {
            EXPECT_EQ(Dialog(), "<no dialog>");
        }
        EXPECT_EQ(calls, std::vector<std::string>{request});
        // The dialog outlives the case, so it is hidden here; otherwise the next case could read
        // the old title where it expects no dialog.
        if (tips->ToolDialogTip) tips->ToolDialogTip->gameObject()->SetActive(false);
    }
}

TEST_F(PetWashPageTest, WithoutTheCostItemsWashIsRefusedAndARowOpensOnlyWithItsItem) {
    PlayerPetPtr pet = Washed({V(1, 100)});
    // Level 1 is what the third row waits for, so it is offered for opening although none of its
    // item is held.
    pet->RecLevel = 1;
    page->ShowPage(true);
    page->OnClickWash();
    auto& third = page->CurWashAttChildren[2];
    ASSERT_TRUE(third->gameObject()->activeSelf());
    // The offer depends on the level alone; the item is checked on the click, which then pops its
    // own text, different from the one for a refused wash.
    EXPECT_TRUE(third->CanAciteObj->activeSelf());
    third->OnClickActive();
    EXPECT_EQ(calls, (std::vector<std::string>{"pop Pet.CanNotWash", "pop Pet.NoEnoughItem"}));
    calls.clear();
    Hold(1001, 1);
    page->ShowPage(true);
    third->OnClickActive();
    // The request names only the pet, not the row to open.
    EXPECT_EQ(calls, (std::vector<std::string>{Wash(3, 7)}));
    // A row without an attribute shows "none" and no lock.
    EXPECT_EQ(Text(page->CurWashAttChildren[1]->AttLab), std::string(UIConst::Font_C4) + "Pet.WashNo");
    // The row is open, but the pet has a single saved value, so nothing fills it.
    EXPECT_FALSE(page->CurWashAttChildren[1]->LockTog->gameObject()->activeSelf());
}

// Two replies are played by changing the pet and then calling the page: a wash result through
// RefreshWash, which keeps the locks for the next wash, and a save through Refresh, which clears
// them.
TEST_F(PetWashPageTest, RepliesOfTheSelectedPetRedrawItAndASaveDropsTheLocks) {
    Hold(1001, 3);
    PlayerPetPtr pet = Washed({V(1, 100), V(2, 10)});
    PlayerPetPtr other = Own(9, 401, 40100);
    page->ShowPage(true);
    auto& row = page->CurWashAttChildren[0];
    row->LockTog->Set(true);
    row->OnClickLock();

    pet->RecProCopy = std::vector{V(1, 150), V(2, 10)};
    page->RefreshWash(pet);
    EXPECT_TRUE(row->Lock);
    // 150 x 1 + 10 x 2 = 170.
    EXPECT_EQ(Text(page->WashCompbt), "Pet.WashCombpt: 170");
    EXPECT_EQ(Text(page->WashAttLabs[0]), PetWashChild::QualFont(1) + "AttName.1:150");
    // Were this pet drawn by mistake, the power would read 999 and the lock would be gone.
    other->RecProCopy = std::vector{V(1, 999)};
    page->Refresh(other);  // another pet's reply changes nothing
    EXPECT_TRUE(row->Lock);
    EXPECT_EQ(Text(page->WashCompbt), "Pet.WashCombpt: 170");

    // Plays the save: the pending values become the saved ones. The copy has to come before the
    // reset, since reading an empty optional is undefined.
    pet->RecPro = *pet->RecProCopy;
    pet->RecProCopy.reset();
    page->Refresh(pet);
    // The row's flag and its toggle are separate states, so both are checked after the save.
    EXPECT_FALSE(row->Lock);
    EXPECT_FALSE(row->LockTog->value());
    EXPECT_EQ(Text(page->CurCombptLab), "Pet.WashCombpt: 170");
    EXPECT_FALSE(page->SaveBtn->gameObject()->activeSelf());
}

}  // namespace
