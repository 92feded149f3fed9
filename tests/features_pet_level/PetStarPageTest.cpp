// The star page on the pet panel's template: the request's split between the cost item and the
// universal item, the shortage message naming the cost item, and the top-star state.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PetGrowFixture.h"
#include "engine/object/GameObject.h"
#include "features/pet/panel/Pet_UpStar.h"
#include "items/GuiBagItem.h"
#include "ui/UIUtility.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UITexture.h"

namespace {

using petgrow::PetGrowFixture;
using PetStarPage = PetGrowFixture;

std::string Text(const engine::Ref<UILabel>& l) { return l ? l->text() : "<none>"; }

TEST_F(PetStarPage, TheUniversalItemCoversOnlyTheShortageOfTheCostItem) {
    struct Case {
        int32_t base, held, universal;
        const char* request;  // null: the shortage message instead
    };
    // Both stars need 10 of 7003; species 305 lets 7100 stand in, 306 has no universal item.
    const Case cases[] = {
        {305, 6, 4, "C_PET_UPGRADE_STAR ID: 7 Type: 1 CostItemCnt: 6 CostUnItemCnt: 4"},
        {305, 6, 3, nullptr},
        {305, 12, 9, "C_PET_UPGRADE_STAR ID: 7 Type: 1 CostItemCnt: 10"},
        {306, 6, 9, nullptr},
    };
    const std::string shortage = "ItemNotEnough.base=" + UIUtility::GetItemNameByItemId(7003);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.base) + " " + std::to_string(c.held) + " " + std::to_string(c.universal));
        Data().PetInfos.clear();
        BagPacks::Instance().BagItemPackIndexs.Clear();
        sent.clear();
        tips->lastPopTip.clear();
        Hold(7003, c.held);
        Hold(7100, c.universal);
        star->ShowPetInfo(Own(7, 0, c.base, 0));
        // The slot after the cost item holds the universal item only where the star has one.
        const bool hasUniversal = c.base == 305;
        EXPECT_EQ(star->_needItems[1]->gameObject()->activeSelf(), hasUniversal);
        EXPECT_EQ(star->Fixed_OrLab->gameObject()->activeSelf(), hasUniversal);
        EXPECT_EQ(Text(star->_needItemsNums[0]), (c.held < 10 ? "[E74444]" : "[198F4E]") + std::to_string(c.held) + "/10");
        star->OnClickUpStar();
        if (c.request) {
            EXPECT_EQ(sent, std::vector<std::string>{c.request});
        } else {
            EXPECT_TRUE(sent.empty());
            EXPECT_EQ(tips->lastPopTip, shortage);
        }
    }
}

// A star step without cost items after a pet that was short of its items: the request asks for
// no items, and no shortage of the pet drawn before is told.
TEST_F(PetStarPage, AStepWithoutCostItemsKeepsNothingOfThePetBefore) {
    Hold(7003, 6);
    star->ShowPetInfo(Own(7, 0, 305, 0));
    star->SetItem(nullptr);
    sent.clear();
    tips->lastPopTip.clear();
    star->OnClickUpStar();
    EXPECT_EQ(sent, std::vector<std::string>{"C_PET_UPGRADE_STAR ID: 7 Type: 1"});
    EXPECT_EQ(tips->lastPopTip, "");
}

TEST_F(PetStarPage, AtTheTopStarOnlyTheCurrentStarShows) {
    PlayerPetPtr pet = Own(7, 0, 305, 1);
    pet->StarId = 2;
    star->ShowPetInfo(pet);
    EXPECT_EQ(Text(star->StarLab), "1");
    EXPECT_EQ(Text(star->CurStarLab), "[D06016]Pet.StarAtt=1");
    EXPECT_EQ(Text(star->NextStarLab), "[D06016]Pet.IsMaxStarLevel");
    EXPECT_FALSE(star->UpStarBtn->activeSelf());
    EXPECT_FALSE(star->ItemGrid->gameObject()->activeSelf());
    EXPECT_FALSE(star->NextLevelObj->activeSelf());
    EXPECT_TRUE(star->MaxTexture->gameObject()->activeSelf());
    EXPECT_EQ(star->AttControl->gameObject()->transform()->localPosition().x, 64.3f);
    // The current attributes show, with no gain beside them.
    EXPECT_TRUE(star->AttControl->gameObject()->activeSelf());
    EXPECT_EQ(Text(star->NoAttLab), "");

    star->ShowPetInfo(Own(8, 0, 305, 0));
    EXPECT_EQ(Text(star->NextStarLab), "[D06016]Pet.StarAtt=1");
    EXPECT_TRUE(star->UpStarBtn->activeSelf());
    EXPECT_FALSE(star->MaxTexture->gameObject()->activeSelf());
}

}  // namespace
