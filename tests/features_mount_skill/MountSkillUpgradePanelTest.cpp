// The upgrade panel of the mount skill page: its texts, the cost slots with the money in the first
// spare one, and what the upgrade button reports or sends.
#include <memory>
#include <string>
#include <vector>

#include "MountPageFixture.h"
#include "features/mount/MountSkill.h"
#include "features/pet/PetSkillDescInfo.h"
#include "items/BaseItemInfo.h"
#include "items/GuiBagItem.h"
#include "uikit/UILabel.h"

namespace {

using mountpagetest::MountPageFixture;

// The skills are built by hand in Skill instead of being read from tables, so a case can pick its
// type, costs and money freely. ShownCells then reads back what the page made of them.
class MountSkillUpgradePanelTest : public MountPageFixture {
protected:
    // The base SetUp has to run first, since Page looks the component up in what it prepares.
    // Rider level 30 and used mount 1 are the values the study level case and the expected
    // requests rest on. Clear comes last so that a test compares only its own calls.
    void SetUp() override {
        MountPageFixture::SetUp();
        page = Page<MountSkill>("MountSkill");
        ASSERT_TRUE(page);
        page->InitPage();
        role.UseMountId = 1;
        role.level = 30;
        Clear();
    }
    // An active skill of the type at level 2 whose upgrade costs one of each item and money gold.
    static std::shared_ptr<PetSkillDescInfo> Skill(int32_t type, std::vector<uint32_t> costs, int32_t money) {
        auto s = std::make_shared<PetSkillDescInfo>();
        s->IsActive = true;
        s->SkillIsType = type;
        s->SkillId = 930102;
        s->SkillName = "风行";
        s->SkillLevel = 2;
        s->Money = money;
        // The list is created even when costs is empty. The tests dereference it without asking,
        // so an empty list must still be a present one.
        s->UpGradeCostItems.emplace();
        for (uint32_t id : costs) {
            auto i = std::make_unique<BaseItemInfo>();
            i->tpid = id;
            i->cnt = 1;
            s->UpGradeCostItems->push_back(std::move(i));
        }
        return s;
    }
    // The item names of the shown cost slots.
    std::vector<std::string> ShownCells() const {
        // A slot and its name label share the index. Hidden slots are skipped because their labels
        // may still hold the text of an earlier fill.
        std::vector<std::string> names;
        for (size_t i = 0; i < page->_upGradeItems.size(); ++i)
            if (page->_upGradeItems[i]->gameObject()->activeSelf())
                names.emplace_back(page->UpGradeCostItemNames[i]->text());
        return names;
    }

    engine::Ref<MountSkill> page;
};

TEST_F(MountSkillUpgradePanelTest, TheTemplateBindsThePanelAndItsTexts) {
    EXPECT_TRUE(page->CloseBtn && page->GeryBtn && page->LeftTogLab && page->SkillTitle && page->UpGradeSkillPanel &&
                page->UpGradeSkillTtile && page->UpGradeSkillName && page->UpGradeSkillLevel && page->UpGradeCurTip &&
                page->UpGradeCurDesc && page->UpGradeNextTip && page->UpGradeNextDesc && page->UpGradeCostItem &&
                page->UpGradeItemGrid && page->UpGradeSkilBtn && page->CloseUpGradeBtn && page->CloseUpGradeBtn2);
    // These sizes are asserted, not just expected, because the loop below indexes both label lists
    // up to 3.
    ASSERT_EQ(page->_upGradeItems.size(), 4u);
    ASSERT_EQ(page->UpGradeCostItemNames.size(), 4u);
    ASSERT_EQ(page->UpGradeCostItemCounts.size(), 4u);
    for (size_t i = 0; i < 4; ++i) EXPECT_TRUE(page->UpGradeCostItemNames[i] && page->UpGradeCostItemCounts[i]);
    EXPECT_EQ(page->LeftTogLab->text(), "MountPanel.RideBox:{0}");
    EXPECT_EQ(page->UpGradeCurTip->text(), "Pet.UpGradeCurEffect:{0}");
}

TEST_F(MountSkillUpgradePanelTest, TheMoneyTakesTheFirstSpareCostSlot) {
    struct Case {
        const char* name;
        std::vector<uint32_t> costs;
        int32_t money;
        std::vector<std::string> shown;
    };
    auto n = [](int id) { return "ItemName." + std::to_string(id) + ":{0}"; };
    // Money has no slot of its own and shows up as item 142101. With three items it lands in the
    // fourth slot; with four items there is no room and it is left out. An empty item list shows
    // nothing even at 50 gold, and a price of 0 adds no cell. As the cases share one page, the
    // empty case also proves that the four slots filled before it are hidden again.
    const std::vector<Case> cases = {
        {"three items and money", {7002, 7003, 7004}, 50, {n(7002), n(7003), n(7004), n(142101)}},
        {"four items fill every slot", {7002, 7003, 7004, 7005}, 50, {n(7002), n(7003), n(7004), n(7005)}},
        {"no items and no money shown", {}, 50, {}},
        {"no money", {7002}, 0, {n(7002)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = Skill(4, c.costs, c.money);
        // The page gets a plain pointer into the skill, so s has to stay alive until the cells
        // have been read.
        page->SetUpGradeCostName(&*s->UpGradeCostItems, s->Money);
        EXPECT_EQ(ShownCells(), c.shown);
    }
}

TEST_F(MountSkillUpgradePanelTest, TheUpgradeButtonNamesTheMissingItemBeforeTheOtherReasons) {
    role.gold = 100;
    struct Case {
        const char* name;
        int32_t type;
        int32_t held;  // of 7002, the one cost item
        int32_t money;
        int32_t study;
        std::vector<std::string> calls;
    };
    // The expected type is one above the skill's own type: 3 is sent as 4, and 4 as 5. The id 1
    // equals the UseMountId given in SetUp.
    auto upgrade = [](int32_t t) {
        Com::Message::C_OTHER_SKILL_UPGRADE m;
        m.set_type(t);
        m.set_id(1);
        m.set_skillid(930102);
        return Sent(m);
    };
    // The rows fix the order of the checks. With 100 gold, a price of 500 is too high, yet the
    // missing item is reported alone when both lack. Gold by itself gives two calls, the buy tip
    // before the message. Study level 40 against role level 30 is reported once item and gold
    // suffice.
    const std::vector<Case> cases = {
        {"innate skill", 3, 1, 10, 0, {upgrade(4)}},
        {"slot skill", 4, 1, 10, 0, {upgrade(5)}},
        {"item and gold lacking: the item", 4, 0, 500, 0, {"pop ItemNotEnough.base:星石"}},
        {"gold only: buy tip and reason", 4, 1, 500, 0, {"buy gold", "pop Pet.SkillNoMoney:{0}"}},
        {"study level", 4, 1, 10, 40, {"pop Pet.SkillNoStudyLevel:{0}"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Hold(7002, c.held);
        auto s = Skill(c.type, {7002}, c.money);
        s->StduyLevel = c.study;
        page->SelectContral = s;
        page->ShowUpGradePanel(true);
        EXPECT_TRUE(page->UpGradeSkillPanel->activeSelf());
        EXPECT_EQ(page->UpGradeSkillName->text(), "风行");
        // Opening the panel may record calls too, so they are dropped here and the comparison
        // covers the tap alone.
        Clear();
        page->OnClickUpGradeSkill();
        EXPECT_EQ(calls, c.calls);
    }
    // With no skill selected, the tap must end in a message and send nothing, although the panel
    // is still open from the last case.
    page->SelectContral.reset();
    Clear();
    page->OnClickUpGradeSkill();
    EXPECT_EQ(calls, (std::vector<std::string>{"pop Pet.CanNotUpGradeSkill:{0}"}));
    page->OnClickCloseUpGradePanel();
    EXPECT_FALSE(page->UpGradeSkillPanel->activeSelf());
}

}  // namespace
