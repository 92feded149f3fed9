// The level page on the pet panel's template: the currency dialogs name the rounded-up cost and
// their confirmation sends the request, the role-level cap stops all three level buttons, the
// bar and level texts by state, one-key use of the held items, and the aptitude mode.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PetGrowFixture.h"
#include "engine/object/GameObject.h"
#include "features/pet/panel/Pet_UpLevel.h"
#include "items/GuiBagItem.h"
#include "uikit/UILabel.h"
#include "uikit/UITexture.h"

namespace {

using petgrow::PetGrowFixture;
using PetLevelPage = PetGrowFixture;

std::string Text(const engine::Ref<UILabel>& l) { return l ? l->text() : "<none>"; }

TEST_F(PetLevelPage, CurrencyDialogsNameTheRoundedUpCostAndOnlyTheirConfirmationSends) {
    struct Case {
        int32_t base, petLevel, exp, roleLevel;
        bool max;
        const char* title;
        const char* request;
    };
    const Case cases[] = {
        // 1,031 - 30 = 1,001 missing: 1001 / 1000 x 50 = 50.05, rounded up.
        {306, 10, 30, 12, false, "Pet.UpGradeLevelByYb=51", "C_PET_UPGRADE_LEVEL ID: 7 Type: 2"},
        // Rows 11 and 12, then row 13 above the role's level ends the walk: 600 - 20 = 580.
        {305, 10, 20, 12, true, "Pet.UpGradeMaxByYb=29", "C_PET_UPGRADE_LEVEL ID: 7 Type: 3"},
        // Every row of the gate within the role's level, then row 14 behind the gate once.
        {305, 10, 0, 20, true, "Pet.UpGradeMaxByYb=50", "C_PET_UPGRADE_LEVEL ID: 7 Type: 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        Data().PetInfos.clear();
        sent.clear();
        role.level = c.roleLevel;
        PlayerPetPtr pet = Own(7, 0, c.base, 0, c.petLevel);
        pet->Exp = c.exp;
        level->ShowPetInfo(pet);
        if (c.max)
            level->OnClickUpGradeMax();
        else
            level->OnClickUpGradeLevel();
        ASSERT_TRUE(DialogShown());
        EXPECT_EQ(Text(Dialog().labTitle), c.title);
        EXPECT_TRUE(sent.empty()) << "nothing goes out before the confirmation";
        Dialog().OnClickSure();
        EXPECT_EQ(sent, std::vector<std::string>{c.request});
    }
}

TEST_F(PetLevelPage, AtTheRoleLevelWithAFullBarEveryLevelButtonShowsTheErrorAndSendsNothing) {
    PlayerPetPtr pet = Own(7, 0, 305, 0, 12);
    pet->Exp = 300;
    Hold(7001, 5);
    level->ShowPetInfo(pet);
    EXPECT_EQ(Text(level->CurLevel), "[D06016]Pet.CurPetLevel2=12");
    for (void (Pet_UpLevel::*click)() :
         {&Pet_UpLevel::OnClickOneKey, &Pet_UpLevel::OnClickUpGradeLevel, &Pet_UpLevel::OnClickUpGradeMax}) {
        tips->lastPopTip.clear();
        (level.get()->*click)();
        EXPECT_EQ(tips->lastPopTip, "Pet.UpGradeError");
        EXPECT_FALSE(DialogShown());
    }
    EXPECT_TRUE(sent.empty());
}

TEST_F(PetLevelPage, BarLevelAndModeWidgetsFollowThePetsState) {
    struct Case {
        int32_t base, petLevel;  // base 0: no pet
        const char* bar;
        const char* levelText;
        bool buttons, maxMark;
    };
    const Case cases[] = {
        {0, 0, "0/1", "[D06016]Pet.NoPet", true, false},
        {306, 10, "0/1031", "[D06016]Pet.CurPetLevel=10", true, false},
        // The top level: no next row and no aptitude step, both values 0.
        {305, 14, "max", "[D06016]Pet.CurPetLevel=14", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bar);
        Data().PetInfos.clear();
        level->ShowPetInfo(c.base ? Own(7, 0, c.base, 0, c.petLevel) : nullptr);
        EXPECT_EQ(Text(level->ExpLab), c.bar);
        EXPECT_EQ(Text(level->CurLevel), c.levelText);
        EXPECT_EQ(level->Btns->activeSelf(), c.buttons);
        EXPECT_EQ(level->MaxTexture->gameObject()->activeSelf(), c.maxMark);
        EXPECT_TRUE(level->Normal->activeSelf());
        EXPECT_FALSE(level->Special->activeSelf());
    }
    // Without attributes on either side the control hides behind the no-pet text.
    EXPECT_EQ(Text(level->NoAttLab), "");
    level->ShowPetInfo(nullptr);
    EXPECT_EQ(Text(level->NoAttLab), "Pet.NoPet");
    EXPECT_FALSE(level->AttControl->gameObject()->activeSelf());
}

TEST_F(PetLevelPage, OneKeyUsesEachHeldItemWholeAndNamesTheShortageOtherwise) {
    PlayerPetPtr pet = Own(7, 0, 305, 0, 10);
    Hold(7002, 7);
    level->ShowPetInfo(pet);
    // The slots of the next level's items: their experience under them, the third hidden.
    ASSERT_EQ(level->_expMatrialItems.size(), 3u);
    EXPECT_EQ(Text(level->_expMatrialNumLabs[0]), "[2E5B90]10");
    EXPECT_EQ(Text(level->_expMatrialNumLabs[1]), "[2E5B90]20");
    EXPECT_FALSE(level->_expMatrialItems[2]->gameObject()->activeSelf());
    level->OnClickOneKey();
    EXPECT_EQ(sent, std::vector<std::string>{"C_PET_UPGRADE_LEVEL ID: 7 Type: 1 ItemID: 7002 Cnt: 7"});

    sent.clear();
    BagPacks::Instance().BagItemPackIndexs.Clear();
    level->OnClickOneKey();
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(tips->lastPopTip, "Pet.NotHaveItem");
}

TEST_F(PetLevelPage, AtAnAptitudeGateThePageShowsTheBreakthroughItemsAndSendsTheAptitudeRequest) {
    PlayerPetPtr gated = Own(7, 0, 307, 0, 10);
    gated->Exp = 100;
    Hold(7004, 2);
    level->ShowPetInfo(gated);
    EXPECT_FALSE(level->Normal->activeSelf());
    EXPECT_TRUE(level->Special->activeSelf());
    EXPECT_EQ(Text(level->PetTitle), "[0b386c]Pet.CostItem");
    EXPECT_EQ(Text(level->GradeName[0]), "[2E5B90]ItemName.7004");
    const std::string count = Text(level->GradeCnt[0]);
    EXPECT_EQ(count.substr(count.size() - 3), "2/5");
    // Both shop pages list the item; page 0 is checked last and wins.
    EXPECT_EQ(Text(level->LinkCnt[0]), "[008000] Pet.UseBndTyBuy2");
    EXPECT_FALSE(level->GradeObj[1]->activeSelf());
    level->OnClickTranfer();
    EXPECT_EQ(sent, std::vector<std::string>{"C_PET_UPGRADE_ZZ ID: 7 Type: 1"});

    // A pet that can still gain levels sends no aptitude request.
    sent.clear();
    level->ShowPetInfo(Own(8, 0, 306, 0, 10));
    level->OnClickTranfer();
    EXPECT_TRUE(sent.empty());
}

}  // namespace
