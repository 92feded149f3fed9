// The bag panel's job page at a transfer level between two rows, its end marker and its
// button; the transfer pages' captions and the first transfer's buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "JobFixture.h"
#include "engine/object/GameObject.h"
#include "features/transfer/AdvancedTransfer.h"
#include "features/role/BagChangeJobPage.h"
#include "features/transfer/FirstTransfer.h"
#include "features/role/RoleLinks.h"
#include "features/task/PlayerTaskData.h"
#include "items/GuiBagItem.h"
#include "ui/PadHost.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"

namespace {

using jobtest::JobFixture;

// Puts the transfer pages on bare, hand-built widgets and records what they ask of the outside.
// The link and enter-instance hooks write to the same calls log as the sends, so one comparison
// shows both what happened and that nothing else did. The hooks live in statics shared by the
// whole process, which is why they are saved in SetUp and put back in TearDown.
class TransferPages : public JobFixture {
protected:
    void SetUp() override {
        JobFixture::SetUp();
        // Only transfer.title gets a real pattern, so that the number put into it can be seen:
        // level 2 gives "第2转". Every other text comes back as "group.key", and the expectations
        // name the key.
        common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) {
            if (g == "transfer" && k == "title") return std::string("第%s转");
            return std::string(g) + "." + std::string(k);
        });
        // Saved before it is replaced. The new lambda captures this fixture and must not stay
        // installed once the test is over.
        savedLink_ = PadHost::Linkfun;
        PadHost::Linkfun = [this](const std::string& link, PadConst::OpenUiType) { Call("link " + link); };
        savedLinks_ = RoleLinks::links();
        // A fixed instance id, so that entering the trial shows up in the log as "enter 20010 0".
        RoleLinks::links().transferInstanceID = [] { return 20010; };
        RoleLinks::links().sendEnterInstance = [this](int32_t id, int32_t npc) {
            Call("enter " + std::to_string(id) + " " + std::to_string(npc));
        };
    }
    void TearDown() override {
        PadHost::Linkfun = savedLink_;
        RoleLinks::links() = savedLinks_;
        // MissionData is a singleton: a transfer task left in its list would be found by the next
        // test and turn its button click into a link.
        MissionData::Instance().mPlayerTask.clear();
        JobFixture::TearDown();
    }
    template <class W>
    engine::Ref<W> Widget(const engine::Ref<engine::GameObject>& parent, const std::string& name) {
        engine::Ref<engine::GameObject> go = engine::GameObject::Create(name);
        go->transform()->SetParent(parent->transform(), false);
        return go->AddComponent<W>();
    }
    engine::Ref<engine::GameObject> Node(const engine::Ref<engine::GameObject>& parent, const std::string& name) {
        engine::Ref<engine::GameObject> go = engine::GameObject::Create(name);
        go->transform()->SetParent(parent->transform(), false);
        return go;
    }
    // The job page with its widgets, three attribute lines and three reward slots.
    BagChangeJobPage* MakeJobPage() {
        engine::Ref<engine::GameObject> root = engine::GameObject::Create("ChangeJobPage");
        // The root stays off while the page is added and its fields are filled, and goes on only
        // when all of them are set. Start-up code run on activation would otherwise meet null
        // widgets.
        root->SetActive(false);
        roots_.push_back(root);
        BagChangeJobPage* p = root->AddComponent<BagChangeJobPage>().get();
        p->title = Widget<UILabel>(root, "title");
        p->left_job_icon = Widget<UISprite>(root, "left_job_icon");
        p->left_job_name = Widget<UILabel>(root, "left_job_name");
        p->right_job_icon = Widget<UISprite>(root, "right_job_icon");
        p->right_job_name = Widget<UILabel>(root, "right_job_name");
        p->attr_title = Widget<UILabel>(root, "attr_title");
        p->attParent = Node(root, "attParent");
        // Line i and icon i belong together, so both lists grow in step. Three pairs are one more
        // than the two gains of the fixture's rows, which leaves a spare line whose hiding can be
        // checked.
        for (int i = 0; i < 3; ++i) {
            p->Atts.push_back(Widget<UILabel>(p->attParent, "Att" + std::to_string(i)));
            p->AttIcons.push_back(Widget<UISprite>(p->attParent, "AttIcon" + std::to_string(i)));
        }
        p->cangetParent = Widget<UIGrid>(root, "cangetParent");
        for (int i = 0; i < 3; ++i)
            p->itemList.push_back(Widget<GuiBagItem>(p->cangetParent->gameObject(), "Item" + std::to_string(i)));
        p->needlevel = Widget<UILabel>(root, "needlevel");
        p->noend = Node(root, "noend");
        p->endobj = Node(root, "endobj");
        p->endChange = Widget<UILabel>(root, "endChange");
        p->btn_changejob_text = Widget<UILabel>(root, "btn_changejob_text");
        root->SetActive(true);
        // This frame lets the page start and fill itself from the role. Tests therefore set
        // career, level and permission before calling MakeJobPage, or call ShowChangJobInfo after
        // a later change.
        rt.Frames(1);
        return p;
    }
    // Reads the object's own flag and not that of its parents. A child below a hidden parent still
    // counts as shown, so the tests check the containers separately.
    static bool Shown(const engine::Ref<engine::GameObject>& go) { return go->activeSelf(); }
    template <class W>
    static bool Shown(const engine::Ref<W>& w) { return w->gameObject()->activeSelf(); }

private:
    std::function<void(const std::string&, PadConst::OpenUiType)> savedLink_;
    RoleLinks savedLinks_;
};

TEST_F(TransferPages, TheJobPageAtLevelTwoShowsLevelThreeWithItsGainsRewardsAndCondition) {
    role.ZzLevel = 2;
    role.ZzCAREER = 11;
    role.level = 45;
    BagChangeJobPage* p = MakeJobPage();
    // The title carries the current level, 2, while the right side and the gains belong to level
    // 3.
    EXPECT_EQ(p->title->text(), "第2转");
    EXPECT_EQ(p->endChange->text(), "transfer.unOpen");
    EXPECT_EQ(p->attr_title->text(), "transfer.transferPro");
    EXPECT_EQ(p->left_job_icon->spriteName(), "icon_11_2");
    EXPECT_EQ(p->left_job_name->text(), "剑圣");
    EXPECT_TRUE(Shown(p->right_job_icon));
    EXPECT_EQ(p->right_job_icon->spriteName(), "icon_11_3");
    EXPECT_EQ(p->right_job_name->text(), "剑神");
    // 300 - 180 attack, 150 - 90 defence; the third line stays hidden.
    EXPECT_EQ(p->Atts[0]->text(), "AttName.3+120");
    EXPECT_EQ(p->Atts[1]->text(), "AttName.4+60");
    EXPECT_TRUE(Shown(p->AttIcons[0]) && Shown(p->AttIcons[1]));
    EXPECT_FALSE(Shown(p->AttIcons[2]));
    EXPECT_TRUE(Shown(p->cangetParent) && Shown(p->attParent));
    EXPECT_TRUE(Shown(p->itemList[0]));
    // The next level has one reward, so the two cells after it are switched off.
    EXPECT_FALSE(Shown(p->itemList[1]) || Shown(p->itemList[2]));
    EXPECT_TRUE(Shown(p->noend));
    EXPECT_FALSE(Shown(p->endobj));
    // The role's own level 45 comes before the 60 that the next level asks for; each number is
    // followed by the common.level text.
    EXPECT_EQ(p->needlevel->text(), "45common.level/60common.level");
}

TEST_F(TransferPages, TheLastLevelShowsOnlyTheCurrentOneAndAnEndRowShowsTheMarker) {
    role.ZzCAREER = 11;
    role.ZzLevel = 3;
    BagChangeJobPage* p = MakeJobPage();
    EXPECT_EQ(p->left_job_icon->spriteName(), "icon_11_3");
    // Without a row for level 4 there is neither a condition to show nor an end marker; the marker
    // needs a row of its own, as the second half shows.
    EXPECT_FALSE(Shown(p->right_job_icon) || Shown(p->cangetParent) || Shown(p->attParent) || Shown(p->noend) ||
                 Shown(p->endobj));

    // A next row with MAX_LEVEL 0 ends the chain; a shorter PRO list stops the lines early.
    Table({jobtest::Transfer(31, 11, 3, "a", "i3", "3,100;4,50"), jobtest::Transfer(32, 11, 4, "b", "i4", "3,150", "", 70, 0)});
    // The page has already started with the old rows, so it has to be refreshed by hand after the
    // table is replaced.
    p->ShowChangJobInfo();
    EXPECT_TRUE(Shown(p->endobj));
    EXPECT_FALSE(Shown(p->noend));
    // 150 - 100 for property 3. The current row also has 50 of property 4, but the next row has no
    // second pair to compare it with, so line two is hidden.
    EXPECT_EQ(p->Atts[0]->text(), "AttName.3+50");
    EXPECT_FALSE(Shown(p->AttIcons[1]));
}

TEST_F(TransferPages, TheJobPageButtonAsksForTheNextTransferOrFollowsTheTransferTask) {
    role.ZzCAREER = 11;
    role.ZzLevel = 1;
    // Has to be set before the page is built, because the button's caption is chosen while the
    // page fills itself.
    MissionData::Instance().IsCanTransfer = true;
    BagChangeJobPage* p = MakeJobPage();
    EXPECT_EQ(p->btn_changejob_text->text(), "transfer.transferButton");
    // Empties the log so that the comparison below covers the click alone.
    Clear();
    p->OnClickChangeJob();
    EXPECT_EQ(calls, std::vector<std::string>{"send C_TRANSFER_LEVEL"});

    MissionData::Instance().IsCanTransfer = false;
    // The caption follows the permission only on a refresh, hence the call after the flag changes.
    p->ShowChangJobInfo();
    EXPECT_EQ(p->btn_changejob_text->text(), "transfer.goTransfer");
    Clear();
    p->OnClickChangeJob();
    EXPECT_TRUE(calls.empty()) << "no transfer task: only the sound";
    PlayerTaskData task;
    task.Type = MissionData::TRANSFER_TASK;
    task.TaskID = 777;
    MissionData::Instance().mPlayerTask.push_back(task);
    // With a task of the transfer type in the list, the click builds the link from its TaskID: 777
    // gives "AutoMis_777".
    p->OnClickChangeJob();
    EXPECT_EQ(calls, std::vector<std::string>{"link AutoMis_777"});
}

TEST_F(TransferPages, TheAdvancedPageCaptionByLevelAndPermission) {
    engine::Ref<engine::GameObject> root = engine::GameObject::Create("AdvancedTransfer");
    roots_.push_back(root);
    AdvancedTransfer* page = root->AddComponent<AdvancedTransfer>().get();
    page->TransferBtnLabel = Widget<UILabel>(root, "Label");
    page->InitTransferPage(5, TransferPageType::AdvancedTransfer);
    // The page stands for level 5. A role at 5 or above reads as done whatever the permission
    // says; below it the permission decides between the transfer caption and the one for tracking
    // the task.
    const struct {
        int zzLevel;
        bool allowed;
        const char* caption;
    } cases[] = {{5, false, "转职完成"}, {6, true, "转职完成"}, {4, true, "转职"}, {4, false, "任务追踪"}};
    for (const auto& c : cases) {
        role.ZzLevel = c.zzLevel;
        MissionData::Instance().IsCanTransfer = c.allowed;
        page->CheckTransfer();
        EXPECT_EQ(page->TransferBtnLabel->text(), c.caption) << c.zzLevel << " " << c.allowed;
    }
    // The row of the page's level in the player's transfer career.
    role.ZzCAREER = 11;
    // The same page is set up again for another level. Level 2 with career 11 must pick the row
    // with id 12, so both values take part in the lookup.
    page->InitTransferPage(2, TransferPageType::AdvancedTransfer);
    page->ShowPage(true);
    ASSERT_NE(page->NowTransferData, nullptr);
    EXPECT_EQ(page->NowTransferData->TRANSFER_ID, 12);
    EXPECT_FALSE(page->first);
}

TEST_F(TransferPages, TheFirstTransferPageNamesItsButtonsAndEntersTheTrialWithoutThePermission) {
    engine::Ref<engine::GameObject> root = engine::GameObject::Create("FirstTransfer");
    roots_.push_back(root);
    FirstTransfer* page = root->AddComponent<FirstTransfer>().get();
    // The names btn0 to btn3 are placeholders that ShowPage overwrites with career ids, one button
    // for each career in the table.
    for (int i = 0; i < 4; ++i) page->TransferSelect.push_back(Node(root, "btn" + std::to_string(i)));
    page->SelectSprite = Node(root, "Select");
    page->TransferBtnLabel = Widget<UILabel>(root, "Label");
    page->InitTransferPage(1, TransferPageType::FistTransfer);
    page->ShowPage(true);
    // Careers 5, 11, 12 in table order; the fourth button keeps its name.
    EXPECT_EQ(page->TransferSelect[0]->name(), "5");
    EXPECT_EQ(page->TransferSelect[1]->name(), "11");
    EXPECT_EQ(page->TransferSelect[2]->name(), "12");
    EXPECT_EQ(page->TransferSelect[3]->name(), "btn3");

    // Needs IsCanTransfer to be off at this point. The button then offers the trial, and a click
    // enters the instance instead of sending a transfer.
    page->CheckTransfer();
    EXPECT_EQ(page->TransferBtnLabel->text(), "接受试炼");
    Clear();
    page->OnTransferBtnClick();
    EXPECT_EQ(calls, std::vector<std::string>{"enter 20010 0"});

    MissionData::Instance().IsCanTransfer = true;
    page->CheckTransfer();
    EXPECT_EQ(page->TransferBtnLabel->text(), "转职");
    Clear();
    page->OnTransferBtnClick();
    EXPECT_TRUE(calls.empty()) << "nothing picked";
    // The chosen career is read from the button's name, "12", so the renaming in ShowPage has to
    // come first. The selection mark moves below the picked button.
    page->OnCareerSelect(page->TransferSelect[2]);
    EXPECT_EQ(page->SelectTransferCareer, 12);
    EXPECT_EQ(page->SelectSprite->transform()->parent(), page->TransferSelect[2]->transform());
    page->OnTransferBtnClick();
    // The message body in hex: 08 is the protobuf tag of field 1 as a varint, 0C is career 12.
    EXPECT_EQ(calls, std::vector<std::string>{"send C_TRANSFER_FIRST 08 0C"});
    page->OnCareerSelect(page->TransferSelect[3]);
    EXPECT_EQ(page->SelectTransferCareer, 0) << "a name that is no number";
}

}  // namespace
