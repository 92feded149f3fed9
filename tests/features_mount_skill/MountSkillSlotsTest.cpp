// The slot side of the mount skill page on the panel's template: the slots shown with and without
// a slot list, the slot drag switched off, and opening a locked slot with or without a cost.
#include <memory>
#include <string>
#include <vector>

#include "MountPageFixture.h"
#include "features/mount/MountSkill.h"
#include "features/mount/PetSkillBoxMoveIcon.h"
#include "features/pet/BoxItem.h"
#include "features/pet/PetSkillBox.h"
#include "ui/tips/UIToolDialogTip.h"
#include "uikit/UISprite.h"

namespace {

using mountpagetest::MountPageFixture;

class MountSkillSlotsTest : public MountPageFixture {
protected:
    void SetUp() override {
        MountPageFixture::SetUp();
        page = Page<MountSkill>("MountSkill");
        ASSERT_TRUE(page);
        page->InitPage();
        role.UseMountId = 1;
        Clear();
    }
    // A slot without a cost list is free to open. The costs are bag items whose Num is the amount
    // needed, not the amount held.
    static std::shared_ptr<PetSkillBox> Slot(bool locked, int32_t openId, std::vector<std::pair<int32_t, int32_t>> cost = {}) {
        auto s = std::make_shared<PetSkillBox>();
        s->Islock = locked;
        s->OpenId = openId;
        for (auto [id, n] : cost) {
            BagItemPtr item = BagItem::Create(BagItemType::Generic, id);
            item->ItemId = id;
            item->Num = n;
            s->CostItems.push_back(item);
        }
        return s;
    }
    // The slot is named by its open id in idx, while the skill base id stays 0 because no skill is
    // involved in opening.
    static std::string OpenRequest(int32_t openId) {
        Com::Message::C_MOUNT_SKILL_INFO m;
        m.set_type(3);
        m.set_skillbaseid(0);
        m.set_idx(openId);
        m.set_mountid(1);
        return Sent(m);
    }
    std::vector<bool> Shown() const {
        std::vector<bool> on;
        for (const auto& b : page->_leftSkillObj) on.push_back(b->gameObject()->activeSelf());
        return on;
    }

    engine::Ref<MountSkill> page;
};

TEST_F(MountSkillSlotsTest, TheTemplateGivesEightSlotsWithAMountDragOnTheirBackground) {
    // Two slots are shown when there is no slot list, which the next test relies on.
    EXPECT_EQ(page->_defaultOpenCount, 2);
    ASSERT_EQ(page->_leftSkillObj.size(), 8u);
    for (const auto& b : page->_leftSkillObj) {
        ASSERT_TRUE(b->Bg && b->Icon && b->CirBg);
        auto drag = b->Bg->gameObject()->GetComponent<PetSkillBoxMoveIcon>();
        ASSERT_TRUE(drag);
        EXPECT_TRUE(drag->IsMount);
        // The drag sits on the slot's background, so it needs this reference to reach the slot it
        // belongs to.
        EXPECT_EQ(drag->Boxitem.get(), b.get());
    }
}

TEST_F(MountSkillSlotsTest, TheSlotListDecidesWhichSlotsShowAndHowTheyLook) {
    // Without a list the first two of the eight slots still show, with the lock sprite as their
    // icon.
    page->SetLeftSkillBox(nullptr);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, false, false, false, false, false, false}));
    EXPECT_EQ(page->_leftSkillObj[0]->Icon->spriteName(), MountSkill::kLockSprite);

    // Six entries for eight slots: the first two are open, the next four locked, and the last two
    // slots have to be hidden.
    std::vector<std::shared_ptr<PetSkillBox>> slots = {Slot(false, 0), Slot(false, 0), Slot(true, 1),
                                                       Slot(true, 2),  Slot(true, 3),  Slot(true, 4)};
    page->SetLeftSkillBox(&slots);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, true, true, true, true, false, false}));
    EXPECT_FALSE(page->_leftSkillObj[5]->transform()->GetChild(3)->gameObject()->activeSelf());
    for (size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const auto& b = page->_leftSkillObj[i];
        // Dragging is switched off on open and locked slots alike.
        EXPECT_FALSE(b->Bg->gameObject()->GetComponent<PetSkillBoxMoveIcon>()->enabled());
        EXPECT_EQ(b->CirBg->gameObject()->activeSelf(), slots[i]->Islock);
        // A locked slot keeps the very entry from the list, which opening it needs for the open id
        // and the cost.
        if (slots[i]->Islock) EXPECT_EQ(b->PetSkillInfo, slots[i]);
    }
}

TEST_F(MountSkillSlotsTest, OpeningALockedSlotAsksOnlyWhenItCosts) {
    // One 7002 lies between the two costs: slot 2 asks for 2 and fails, slot 3 asks for 1 and
    // passes.
    Hold(7002, 1);
    std::vector<std::shared_ptr<PetSkillBox>> slots = {Slot(false, 0), Slot(true, 1), Slot(true, 2, {{7002, 2}}),
                                                       Slot(true, 3, {{7002, 1}})};
    page->SetLeftSkillBox(&slots);
    const auto& box = page->_leftSkillObj;

    page->OpenBox(box[0]);  // an open slot
    EXPECT_TRUE(calls.empty());

    // OpenBox2 takes the slot's background object, while OpenBox takes the slot itself. A free
    // slot sends its request without a dialog.
    page->OpenBox2(box[1]->Bg->gameObject());  // free: at the first tap
    EXPECT_EQ(calls, (std::vector<std::string>{OpenRequest(1)}));

    struct Case {
        size_t slot;
        std::string after;
    };
    // Both slots ask first, even the one that cannot be paid. The bag is judged only on
    // confirming, giving either the tip or the request with open id 3.
    for (const Case& c : {Case{2, "pop MountPanel.CantUpStarStr:{0}"}, Case{3, OpenRequest(3)}}) {
        SCOPED_TRACE(c.slot);
        Clear();
        page->OpenBox(box[c.slot]);
        // The dialog has to exist before it is confirmed, so a missing one ends the test here
        // instead of being dereferenced.
        ASSERT_TRUE(tips->ToolDialogTip);
        EXPECT_TRUE(calls.empty());  // nothing before the confirmation
        tips->ToolDialogTip->OnClickSure();
        EXPECT_EQ(calls, (std::vector<std::string>{c.after}));
    }
}

}  // namespace
