// The skill and wash nodes of the pet panel's template: every part the two pages, their list
// entries and their rows read is bound, and the slot drag is wired on the entries and the slots.
#include <string>
#include <vector>

#include "PetPageFixture.h"
#include "engine/Log.h"
#include "features/mount/PetMoveIcon.h"
#include "features/mount/PetSkillBoxMoveIcon.h"
#include "features/pet/BoxItem.h"
#include "features/pet/PetSkillBox.h"
#include "features/pet/PetSkillContral.h"
#include "features/pet/PetSkillDescInfo.h"
#include "features/pet/panel/PetSkill.h"
#include "features/pet/panel/PetWash.h"
#include "features/pet/panel/PetWashChild.h"
#include "protocol/proto/pet.pb.h"
#include "uikit/UICamera.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UIGrid.h"
#include "uikit/UIDragDropItem.h"

namespace {

using petpagetest::PetPageFixture;

// Each test gets a fresh instance of the template from the fixture's SetUp, with SecondPanel
// active, so the changes InitPage or ShowPage makes to one page don't carry over into the next
// test.
class PetPagesTemplateTest : public PetPageFixture {};

TEST_F(PetPagesTemplateTest, TheSkillPageAndItsEntriesAreBound) {
    auto page = Page<PetSkill>("PetSkill");
    ASSERT_TRUE(page);
    EXPECT_FALSE(page->gameObject()->activeSelf());  // hidden until a holder shows it
    EXPECT_TRUE(page->LeftSkillTransfrom && page->RightListTransform && page->LearnSkillPanel && page->Table);
    EXPECT_TRUE(page->UpGradeSkillPanel && page->UpGradeSkillTtile && page->UpGradeSkillIcon && page->UpGradeSkillName &&
                page->UpGradeSkillLevel && page->UpGradeCurTip && page->UpGradeCurDesc && page->UpGradeNextTip &&
                page->UpGradeNextDesc && page->UpGradeCostItem && page->UpGradeItemGrid && page->UpGradeSkilBtn &&
                page->CloseUpGradeBtn && page->CloseUpGradeBtn2);
    EXPECT_EQ(page->_defaultOpenCount, 2);
    // These loops check only the entries that exist; the lengths of the name and count lists are
    // compared with the built cost items after InitPage.
    for (const auto& l : page->UpGradeCostItemNames) EXPECT_TRUE(l);
    for (const auto& l : page->UpGradeCostItemCounts) EXPECT_TRUE(l);
    // InitPage is called directly while the page is still inactive, so the slots and entries
    // counted below don't depend on ShowPage.
    page->InitPage();
    EXPECT_EQ(page->_leftSkillObj.size(), 6u);
    EXPECT_EQ(page->_controls.size(), 6u);
    EXPECT_EQ(page->_upGradeItems.size(), page->UpGradeCostItemNames.size());
    EXPECT_EQ(page->UpGradeCostItemCounts.size(), page->UpGradeCostItemNames.size());
    EXPECT_EQ(page->UpGradeSkillTtile->text(), "Pet.UpGradeSkill");
    for (const auto& e : page->_controls) {
        SCOPED_TRACE(e->gameObject()->name());
        // Compares addresses: each entry must point back to this very page instance.
        EXPECT_EQ(e->Father.get(), page.get());
        EXPECT_TRUE(e->SkillIcon && e->SkillIconBg && e->SkillName && e->SkillLevelLab && e->SkillTypeLab &&
                    e->SkillDesc && e->UnActiveSp && e->NextSkillDesc && e->SkillGetTip && e->NotAcitveObj &&
                    e->AcitiveLab && e->NeedItem && e->NeedItemLab && e->SkillBtn && e->SkillBtnLab && e->ChildScale);
        // The drag component has to sit on the icon's own object, because that is the object a
        // finger presses in the drag test below. Its Control must lead back to the same entry, or
        // the drag would carry another entry's skill.
        auto icon = e->SkillIcon->gameObject()->GetComponent<PetMoveIcon>();
        ASSERT_TRUE(icon);
        EXPECT_EQ(icon->Control.get(), e.get());
    }
    for (const auto& b : page->_leftSkillObj) {
        auto drop = b->gameObject()->GetComponent<PetSkillBoxMoveIcon>();
        ASSERT_TRUE(drop);
        EXPECT_EQ(drop->Boxitem.get(), b.get());
        // This component comes from the mount feature, so a pet slot must have the flag off.
        EXPECT_FALSE(drop->IsMount);
        EXPECT_TRUE(b->Bg && b->Icon && b->CirBg && b->DropDownBtn);
    }
}

TEST_F(PetPagesTemplateTest, TheWashPageAndItsRowsAreBound) {
    auto page = Page<PetWash>("PetWash");
    ASSERT_TRUE(page);
    EXPECT_FALSE(page->gameObject()->activeSelf());
    EXPECT_TRUE(page->LeftPetTransform && page->Bg && page->PetNameLab && page->WashLevelLab && page->ExpSlider &&
                page->ExpLab && page->CurEffectLab && page->CurCombptLab && page->LeftAttBg && page->WashEffectLab &&
                page->WashCompbt && page->NeedMatrialsLab && page->NeedItemTransform && page->NoPetItem &&
                page->SaveBtn && page->WashBtn && page->AttGrid);
    // The parts checked above are bound by the template alone; the boxes, cost items and rows
    // below are read only after this call.
    page->InitPage();
    EXPECT_EQ(page->_leftBoxitems.size(), 4u);
    EXPECT_EQ(page->_needItems.size(), 2u);
    EXPECT_TRUE(page->_leftGrid && page->_needItemGrid);
    EXPECT_EQ(page->WashAttLabs.size(), 4u);
    // A hard check, since the loop goes on to dereference the rows; a wrong count ends the test
    // here.
    ASSERT_EQ(page->CurWashAttChildren.size(), 4u);
    EXPECT_EQ(page->CurEffectLab->text(), "Pet.CurEffect");
    for (size_t j = 0; j < page->CurWashAttChildren.size(); ++j) {
        const auto& r = page->CurWashAttChildren[j];
        ASSERT_TRUE(r);
        EXPECT_EQ(r->gameObject()->name(), std::to_string(j));  // the page names its rows by index
        EXPECT_TRUE(r->ActiveObj && r->ShowAttObj && r->NeedItem && r->NeedItemCont && r->AcitveButton && r->OpenLab &&
                    r->CanAciteObj && r->NoActiceObj && r->LockTog && r->ChangeLockBtn && r->AttLab && r->Bg);
    }
    for (const auto& l : page->WashAttLabs) EXPECT_TRUE(l);
}

TEST_F(PetPagesTemplateTest, AListIconDraggedOntoASlotOfTheTemplateAsksTheServer) {
    // The input state is static and outlives a test. It is reset here as well as at the end,
    // because a failed ASSERT would skip the last reset.
    UICamera::ResetInputState();
    auto page = Page<PetSkill>("PetSkill");
    ASSERT_TRUE(page);
    auto skill = std::make_shared<PetSkillDescInfo>();
    skill->BaseSkillId = 9003;
    skill->SkillId = 900301;
    skill->SkillIsType = 2;
    skill->IsActive = true;
    skill->SkillLevel = 1;
    data->PetSkills.SkillItems = {skill};
    // Index counts from 1 while the page's slot list counts from 0, so slot(2) in the drags is the
    // box with Index 3 and is asked for as idx 3.
    for (int32_t i = 1; i <= 3; ++i) {
        auto box = std::make_shared<PetSkillBox>();
        box->Index = i;
        data->PetSkills.LeftSkillBox.push_back(box);
    }
    data->PetSkills.LeftSkillBox[1]->SkillId = 900101;
    data->PetSkills.LeftSkillBox[1]->BaseSkillId = 9001;
    // The skill and the boxes are in place before the page is shown, since its entries and slots
    // are used right after the next frame.
    page->ShowPage(true);
    rt.Frames(1);

    // The moves are the same for every drag; what differs is the object pressed and the object
    // passed to the release.
    auto drag = [&](engine::Ref<engine::GameObject> from, engine::Ref<engine::GameObject> onto) {
        UICamera::TouchDownOn(from, 0);
        UICamera::TouchMove(0, {300, 300});
        UICamera::TouchMove(0, {400, 400});
        UICamera::TouchUpOn(onto, 0);
    };
    auto slot = [&](size_t i) { return page->_leftSkillObj[i]->gameObject(); };
    // Placing (type 1) names the skill by its base id, 9003, while removing (type 2) names it by
    // its full id, 900101.
    Com::Message::C_PET_SKILL_INFO place, remove, exchange;
    place.set_type(1), place.set_skillid(9003), place.set_idx(3);
    remove.set_type(2), remove.set_skillid(900101), remove.set_idx(2);
    exchange.set_type(1), exchange.set_skillid(9003), exchange.set_idx(2);
    drag(page->_controls[0]->SkillIcon->gameObject(), slot(2));
    // The whole record is compared, and it was last cleared in SetUp, so a request or message sent
    // by merely showing the page would fail here too.
    EXPECT_EQ(calls, (std::vector<std::string>{Sent(place)}));
    calls.clear();
    drag(page->_controls[0]->SkillIcon->gameObject(), slot(1));
    // An occupied slot is emptied first and then filled, in that order. The requests alone don't
    // change the boxes, so the last drag still finds 900101 in the second one.
    EXPECT_EQ(calls, (std::vector<std::string>{Sent(remove), Sent(exchange)}));
    calls.clear();
    drag(slot(1), slot(2));  // off slot 2 onto slot 3: only the removal
    EXPECT_EQ(calls, (std::vector<std::string>{Sent(remove)}));
    UICamera::ResetInputState();
}

}  // namespace
