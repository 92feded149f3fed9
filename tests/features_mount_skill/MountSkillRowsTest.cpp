// The skill rows of the mount skill page: what each row shows for its skill, which rows are
// shown and expanded, the header's selection and folding, the row button, and the refresh on a
// change of the bag or the money.
#include <memory>
#include <string>
#include <vector>

#include "MountPageFixture.h"
#include "engine/io/Device.h"
#include "engine/object/Transform.h"
#include "features/mount/MountSkill.h"
#include "features/mount/MountSkillControl.h"
#include "features/mount/Pad_Mount.h"
#include "features/mount/Pad_MountData.h"
#include "features/mount/PetMoveIcon.h"
#include "features/pet/PetSkillDescInfo.h"
#include "items/BaseItemInfo.h"
#include "items/GuiBagItem.h"
#include "uikit/TweenScale.h"
#include "uikit/UIButton.h"
#include "uikit/UICamera.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UIRoot.h"
#include "uikit/UITable.h"
#include "ui/UIUtility.h"
#include "world/skills/ui/SkillBox.h"

namespace {

using mountpagetest::MountPageFixture;

std::unique_ptr<BaseItemInfo> Item(uint32_t id, uint32_t cnt) {
    auto i = std::make_unique<BaseItemInfo>();
    i->tpid = id;
    i->cnt = cnt;
    return i;
}

// A skill of the type; an inactive one needs one 7002 to activate, an active one one 7003 to
// upgrade.
std::shared_ptr<PetSkillDescInfo> Skill(int32_t type, bool active, int32_t id = 930101) {
    auto s = std::make_shared<PetSkillDescInfo>();
    s->BaseSkillId = 9301;
    s->SkillId = id;
    s->SkillIsType = type;
    s->IsActive = active;
    s->SkillName = "疾风";
    // The level differs by state, so the level label shows which of the two skills a row was
    // filled with.
    s->SkillLevel = active ? 3 : 1;
    s->SkillTypeName = type == 3 ? "天赋" : "技能";
    s->SkillIcon = "skill_9301";
    s->CurSkillDesc = "移速+5%";
    s->NextSkillDesc = "移速+8%";
    s->OriginTxt = "坐骑进阶获得";
    s->SkillTip = "骑乘时生效";
    // A study level of -1 lies below any role level, so it never blocks; with the role's 1000
    // gold, the bag alone decides whether a skill can be raised.
    s->StduyLevel = -1;
    if (active) {
        s->UpGradeCostItems.emplace();
        s->UpGradeCostItems->push_back(Item(7003, 1));
    } else {
        s->NeedActiveItems = Item(7002, 1);
    }
    return s;
}

class MountSkillRowsTest : public MountPageFixture {
protected:
    void SetUp() override {
        MountPageFixture::SetUp();
        page = Page<MountSkill>("MountSkill");
        ASSERT_TRUE(page);
        page->InitPage();
        // The requests carry the mount in use, which is why the expected messages below have id 1.
        role.UseMountId = 1;
        role.level = 30;
        role.gold = 1000;
        Clear();
    }
    // Reads each row's own flag, so the result does not depend on whether the page or its parents
    // are shown.
    std::vector<bool> Shown() const {
        std::vector<bool> v;
        for (const auto& row : page->_controls) v.push_back(row->gameObject()->activeSelf());
        return v;
    }
    // The fold state is the vertical scale of the row's detail block: 1 when open, kFoldedScale
    // when folded.
    static float Height(const engine::Ref<MountSkillControl>& row) {
        return row->ChildScale->transform()->localScale().y;
    }
    void Fill(std::vector<std::shared_ptr<PetSkillDescInfo>> skills, bool reset) {
        // The page receives a pointer to the list, so the vector is a member that outlives the
        // call and not a local of the test.
        list = std::move(skills);
        page->SetRight(&list, reset);
    }

    engine::Ref<MountSkill> page;
    std::vector<std::shared_ptr<PetSkillDescInfo>> list;
};

TEST_F(MountSkillRowsTest, TheTemplateBindsEveryRowAndItsDragIcon) {
    EXPECT_TRUE(page->RightListTransform && page->Table && page->SelectSp && page->UpGradeSkillBox);
    EXPECT_FALSE(page->SelectSp->activeSelf());
    // An assertion and not an expectation, because the tests index these rows directly.
    ASSERT_EQ(page->_controls.size(), 6u);
    for (const auto& row : page->_controls) {
        SCOPED_TRACE(row->gameObject()->name());
        EXPECT_EQ(row->Father.get(), page.get());
        EXPECT_TRUE(row->ControlBtn && row->SelectPos && row->SkillIcon && row->SkillIconBg && row->SkillName &&
                    row->SkillLevelLab && row->SkillTypeLab && row->SkillDesc && row->UnActiveSp &&
                    row->NextSkillDesc && row->SkillGetTip && row->NotAcitveObj && row->AcitiveLab && row->NeedItem &&
                    row->NeedItemLab && row->SkillBtn && row->SkillBtnLab && row->ChildScale && row->Tween && row->Red);
        auto drag = row->SkillIcon->gameObject()->GetComponent<PetMoveIcon>();
        ASSERT_TRUE(drag);
        // The icon's drag component has to point back at its own row, otherwise dragging one icon
        // would act for another row's skill.
        EXPECT_EQ(drag->Control2.get(), row.get());
    }
}

// One row goes through all four cases in turn, so each fill also has to undo what the case before
// left in it, such as the activation block or the next level's text.
TEST_F(MountSkillRowsTest, ARowShowsItsSkillByStateAndWhatTheBagHolds) {
    struct Case {
        const char* name;
        int32_t type;
        bool active;
        int32_t held;  // of the skill's one item
        const char* button;
        const char* colour;  // of the type label; empty: the template's
        bool red;
        bool needBlock;
        const char* getTip;
        const char* next;
    };
    const std::vector<Case> cases = {
        {"inactive innate, item held", 3, false, 1, "Pet.SkillAcitve:{0}", "D42B09", true, true, "", ""},
        {"inactive slot skill, item lacking", 4, false, 0, "Pet.SkillAcitve:{0}", "288D2D", false, true,
         "坐骑进阶获得", ""},
        {"active slot skill, cost held", 4, true, 1, "Pet.SkillUpGrade:{0}", "288D2D", true, false, "骑乘时生效",
         "移速+8%"},
        {"active other type, cost lacking", 7, true, 0, "Pet.SkillUpGrade:{0}", "", false, false, "骑乘时生效",
         "移速+8%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An active skill costs 7003 and an inactive one 7002, so only the item that matters to
        // the case is set.
        Hold(c.active ? 7003 : 7002, c.held);
        // Taken before the fill, because a type without a colour of its own, here 7, has to leave
        // the label as it was.
        const engine::Color before = page->_controls[0]->SkillTypeLab->color();
        Fill({Skill(c.type, c.active)}, true);
        const auto& row = page->_controls[0];
        EXPECT_EQ(row->SkillName->text(), "疾风");
        // The number stands in front of the text, so an active skill at level 3 reads
        // 3common.level:{0}.
        EXPECT_EQ(row->SkillLevelLab->text(), std::string(c.active ? "3" : "1") + "common.level:{0}");
        EXPECT_EQ(row->SkillTypeLab->text(), c.type == 3 ? "天赋" : "技能");
        EXPECT_EQ(row->SkillIcon->spriteName(), "skill_9301");
        const engine::Color want = *c.colour ? *UIUtility::HexToColor(c.colour) : before;
        EXPECT_EQ(row->SkillTypeLab->color(), want);
        EXPECT_EQ(row->SkillBtnLab->text(), c.button);
        // The red dot follows CanUp, and both are true exactly when the item is held, as no other
        // condition can fail here.
        EXPECT_EQ(row->CanUp, c.red);
        EXPECT_EQ(row->Red->activeSelf(), c.red);
        EXPECT_EQ(row->UnActiveSp->activeSelf(), !c.active);
        EXPECT_EQ(row->NotAcitveObj->activeSelf(), c.needBlock);
        // An inactive skill names its origin only while its item is lacking; with the item in the
        // bag the line is empty. An active skill shows its own tip either way.
        EXPECT_EQ(row->SkillGetTip->text(), c.getTip);
        EXPECT_EQ(row->SkillDesc->text(), "移速+5%");
        EXPECT_EQ(row->NextSkillDesc->text(), c.next);
        if (c.needBlock) {
            EXPECT_EQ(row->AcitiveLab->text(), "Pet.SkillNeedItem:{0}:");
            EXPECT_EQ(row->NeedItemLab->text(), "ItemName.7002:{0}");
        }
        // The reason is kept on the row for its button to show; it is empty when the skill can be
        // raised.
        EXPECT_EQ(row->ErrTip, c.red ? "" : "ItemNotEnough.base:" + std::string(c.active ? "月石" : "星石"));
    }
}

TEST_F(MountSkillRowsTest, OnlyTheSkillsRowsShowAndAResetExpandsTheFirst) {
    Fill({Skill(3, true), Skill(4, false), Skill(4, true)}, true);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, true, false, false, false}));
    // Rows are named by their index, counted from 0.
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(page->_controls[i]->gameObject()->name(), std::to_string(i));
    EXPECT_FLOAT_EQ(Height(page->_controls[0]), 1.f);
    EXPECT_TRUE(page->_controls[0]->ChildScale->gameObject()->activeSelf());
    // A folded row is both scaled down and inactive, so the two are checked together.
    for (size_t i : {1u, 2u}) {
        EXPECT_FLOAT_EQ(Height(page->_controls[i]), MountSkillControl::kFoldedScale);
        EXPECT_FALSE(page->_controls[i]->ChildScale->gameObject()->activeSelf());
    }
    // The header opens row 2 and folds the others; a refill without reset keeps that.
    page->_controls[2]->ChildScale->transform()->SetLocalScale({1, 1, 1});
    // Calling the handler directly runs no tween, so row 2 was scaled to 1 by hand beforehand. The
    // handler then has to leave it open, fold row 0 and move the selection.
    page->_controls[2]->OnClickBtnSelf();
    EXPECT_FLOAT_EQ(Height(page->_controls[0]), MountSkillControl::kFoldedScale);
    EXPECT_FLOAT_EQ(Height(page->_controls[2]), 1.f);
    EXPECT_TRUE(page->SelectSp->activeSelf());
    // There is one selection mark for all rows; selecting a row moves it under that row's
    // SelectPos.
    EXPECT_EQ(page->SelectSp->transform()->parent().get(), page->_controls[2]->SelectPos.get());
    Fill({Skill(3, true), Skill(4, false), Skill(4, true)}, false);
    EXPECT_FLOAT_EQ(Height(page->_controls[0]), MountSkillControl::kFoldedScale);
    EXPECT_FLOAT_EQ(Height(page->_controls[2]), 1.f);
    // No list or an empty one shows no row; more skills than rows show the rows there are.
    page->SetRight(nullptr, true);
    // A null list must clear the rows that the previous fill had shown, not leave them standing.
    EXPECT_EQ(Shown(), std::vector<bool>(6, false));
    Fill({}, true);
    EXPECT_EQ(Shown(), std::vector<bool>(6, false));
    // Seven entries share one skill. The page has six rows, so the seventh has to be dropped
    // without reading past the last row.
    Fill(std::vector<std::shared_ptr<PetSkillDescInfo>>(7, Skill(4, true)), true);
    EXPECT_EQ(Shown(), std::vector<bool>(6, true));
}

// A finger on a folded row's header opens that row through the header's play-tween, as the
// template ships it, and folds the one open before.
TEST_F(MountSkillRowsTest, AFingerOnAFoldedRowsHeaderOpensIt) {
    // Device and touch state are global, so a touch left over from elsewhere must not count in
    // this test.
    engine::Device::Reset();
    UICamera::ResetInputState();
    root->AddComponent<UIRoot>();
    root->AddComponent<UICamera>();
    // The destructor clears the touch state on every way out, including a failed ASSERT, which
    // returns from the middle of the test.
    struct Untouch {
        ~Untouch() { UICamera::ResetInputState(); }
    } untouch;
    page->ShowPage(true);
    // Filled after ShowPage, because showing the page fills the rows from the mount data and would
    // replace this list.
    Fill({Skill(3, true), Skill(4, false), Skill(4, true)}, true);
    rt.Frames(4);
    const engine::Ref<MountSkillControl> row = page->_controls[2];
    ASSERT_FALSE(row->ChildScale->gameObject()->activeSelf());
    const engine::Ref<engine::GameObject> header = row->ControlBtn->gameObject();
    const engine::Vector2 at = UICamera::AimPointOf(header);
    // Makes sure the header itself is what the finger hits; with something lying over it the test
    // would fail later for a less obvious reason.
    ASSERT_EQ(UICamera::ObjectAt(at), header);
    UICamera::TouchDown(at);
    UICamera::TouchUp(at);
    // Twenty frames of 0.05 seconds give the tween one second to finish before the scale is
    // compared.
    rt.Frames(20, 0.05f);
    EXPECT_TRUE(row->ChildScale->gameObject()->activeInHierarchy());
    EXPECT_FLOAT_EQ(Height(row), 1.f);
    EXPECT_EQ(page->SelectSp->transform()->parent().get(), row->SelectPos.get());
    EXPECT_FLOAT_EQ(Height(page->_controls[0]), MountSkillControl::kFoldedScale);
    EXPECT_FALSE(page->_controls[0]->ChildScale->gameObject()->activeSelf());
}

TEST_F(MountSkillRowsTest, TheRowButtonActivatesOrOpensTheUpgradePanel) {
    // Builds the expected record: type is the request type, 4 for the innate skill and 5 for the
    // slot skill, and id is the mount in use.
    auto activate = [](int32_t t, int32_t id) {
        Com::Message::C_OTHER_SKILL_UPGRADE m;
        m.set_type(t);
        m.set_id(1);
        m.set_skillid(id);
        return Sent(m);
    };
    struct Case {
        const char* name;
        int32_t type;
        int32_t held;
        std::vector<std::string> calls;
    };
    const std::vector<Case> cases = {
        {"innate skill", 3, 1, {activate(4, 930101)}},
        {"slot skill", 4, 1, {activate(5, 930101)}},
        {"item lacking", 4, 0, {"pop ItemNotEnough.base:星石"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Hold(7002, c.held);
        Fill({Skill(c.type, false)}, true);
        // Filling comes before the clear, so the record holds only what the button did.
        Clear();
        page->_controls[0]->OnClickBtn();
        // The whole record is compared, so a lacking item must give the tip and no request, and a
        // held one the request and no tip.
        EXPECT_EQ(calls, c.calls);
        EXPECT_FALSE(page->UpGradeSkillPanel->activeSelf());
    }
    // An active skill is chosen for the panel, which checks it again by the bag.
    Hold(7003, 1);
    Fill({Skill(4, false), Skill(4, true, 930203)}, true);
    Clear();
    // For an active skill the button only opens the panel. The record stays empty because nothing
    // is sent before the panel's own button.
    page->_controls[1]->OnClickBtn();
    EXPECT_TRUE(calls.empty());
    ASSERT_TRUE(page->SelectContral);
    // Row 1 has an id of its own, 930203, so this proves the choice came from the pressed row and
    // not from the first one.
    EXPECT_EQ(page->SelectContral->SkillId, 930203);
    EXPECT_TRUE(page->UpGradeSkillPanel->activeSelf());
    // This is the panel's own flag, worked out from the one 7003 in the bag, and separate from the
    // row's flag of the same name.
    EXPECT_TRUE(page->CanUp);
    EXPECT_EQ(page->UpGradeSkillBox->BaseId, 9301);
    EXPECT_EQ(page->SelectSp->transform()->parent().get(), page->_controls[1]->SelectPos.get());
}

TEST_F(MountSkillRowsTest, ARefreshRereadsTheBagForTheRowsAndTheOpenPanel) {
    Pad_MountData* data = Pad_MountData::Get();
    ASSERT_NE(data, nullptr);
    // Unlike Fill, this puts the skills where ShowPage and the refresh read them.
    data->MountSkills.SkillItems = {Skill(4, false), Skill(4, true, 930203)};
    page->ShowPage(true);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, false, false, false, false}));
    // The bag is empty at this point, so neither the activation of row 0 nor the upgrade of row 1
    // is affordable.
    EXPECT_FALSE(page->_controls[0]->Red->activeSelf());
    page->_controls[1]->OnClickBtn();
    EXPECT_FALSE(page->CanUp);
    // A refresh keeps the expansion and re-reads the rows and the panel.
    page->_controls[1]->ChildScale->transform()->SetLocalScale({1, 1, 1});
    Hold(7002, 1);
    Hold(7003, 1);
    // Hold changes the bag without telling the page, so the dots and the panel's flag can only
    // change through this call.
    page->RefreshGoldAndItem();
    EXPECT_TRUE(page->_controls[0]->Red->activeSelf());
    EXPECT_TRUE(page->_controls[1]->Red->activeSelf());
    // Row 1 was opened by hand before the refresh; a refresh that reset the rows would have folded
    // it and opened row 0.
    EXPECT_FLOAT_EQ(Height(page->_controls[1]), 1.f);
    EXPECT_TRUE(page->CanUp);
    EXPECT_EQ(page->ErrTip, "");
    EXPECT_EQ(page->_upGradeItems[0]->gameObject()->activeSelf(), true);
    // A new show closes the panel and resets the rows.
    page->ShowPage(true);
    // Showing the page again is a fresh start: the panel left open above closes and only the first
    // row is expanded.
    EXPECT_FALSE(page->UpGradeSkillPanel->activeSelf());
    EXPECT_FLOAT_EQ(Height(page->_controls[1]), MountSkillControl::kFoldedScale);
}

TEST_F(MountSkillRowsTest, ThePanelRefreshesTheSkillPageOnlyWhileItIsShown) {
    auto pad = root->GetComponent<Pad_Mount>();
    ASSERT_TRUE(pad);
    std::shared_ptr<MountInfo> owned = OwnMount(1);
    ASSERT_TRUE(owned);
    // The panel needs a selected mount before it is refreshed, so the owned one is chosen first.
    pad->SelectMount(owned);
    Pad_MountData::Get()->MountSkills.SkillItems = {Skill(4, false)};
    page->ShowPage(true);
    ASSERT_FALSE(page->_controls[0]->Red->activeSelf());
    Hold(7002, 1);
    page->ShowPage(false);
    // The item is in the bag by now, so a dot that stays off shows that the hidden page was
    // skipped.
    pad->RefreshCurPadGoldAndItem();
    EXPECT_FALSE(page->_controls[0]->Red->activeSelf());
    // Activated directly and not through ShowPage, which would read the bag itself and light the
    // dot without the refresh.
    page->gameObject()->SetActive(true);
    pad->RefreshCurPadGoldAndItem();
    EXPECT_TRUE(page->_controls[0]->Red->activeSelf());
}

}  // namespace
