// The task tips on the real tips layer (become-stronger buttons and background, the help-request
// tip and its 2202 handler, the chapter tip), the follow and embrace entries of the general
// values, the walk-to-point marker, the marker that follows a target and the camp's opening task.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "EntryFixture.h"
#include "config/tables/T_base_chapter_reward.h"
#include "config/tables/T_base_general.h"
#include "config/tables/T_base_task_help.h"
#include "core/data/GameConst.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/object/Transform.h"
#include "engine/physics/SphereCollider.h"
#include "features/role/RoleInfo.h"
#include "net/MessageHandler.h"
#include "features/task/MissionData.h"
#include "features/task/TaskFollowNpcInfo.h"
#include "features/task/TaskMoveToPointTrigger.h"
#include "features/task/ToolOpenChapter.h"
#include "features/task/ToolStrongTip.h"
#include "features/task/ToolTaskQiuZhuTip.h"
#include "features/task/moveDetected.h"
#include "features/task/screens/OpenSystemData.h"
#include "features/stronger/BeStrongRed.h"
#include "uikit/TweenAlpha.h"
#include "uikit/TweenPosition.h"
#include "uikit/UIButton.h"
#include "uikit/UIGrid.h"
#include "uikit/UIScrollView.h"
#include "uikit/UISprite.h"
#include "world/entity/PlayerManager.h"

namespace {

using config_tables_test::Store;

// Feeds the tips layer and the task data readers small made-up inputs and checks what they show,
// send or keep. TaskTips installs hooks on MissionLinks that read its own members, so a test
// changes suggestions or held first and then calls a show method on tips. Suggestion is the entry
// handed through the suggestion hook and counts its taps in the fixture. GeneralEntries stores a
// one-row table and reads it through a fresh GameConst. The remaining tests build their objects
// directly and, where an effect needs it, step the runtime a frame.
class Suggestion : public StrongBase {
public:
    // The counter is borrowed. All suggestions of a test point at the fixture's one taps, so it
    // sums the taps over every button and must outlive the list.
    Suggestion(int index, int* taps) : index_(index), taps_(taps) {}
    int32_t GetSortIndex() const override { return index_; }
    std::string GetBtnName() override { return "strong" + std::to_string(index_); }
    void LinkFun() override { ++*taps_; }

private:
    int index_;
    int* taps_;
};

class TaskTips : public taskentry::EntryFixture {
protected:
    // Both hooks capture this and look at the members when they are called, so later changes to
    // suggestions or held need no new installation.
    void SetUp() override {
        EntryFixture::SetUp();
        // A skip in the base only leaves the base's SetUp, so it has to be asked for again before
        // the hooks are installed.
        if (IsSkipped()) return;
        MissionLinks::StrongShowList = [this] { return suggestions; };
        // Only item 1001 can be in the bag; every other id counts as 0, whatever held says.
        MissionLinks::ItemNum = [this](int32_t id) { return id == 1001 ? int32_t(held) : 0; };
    }
    void TearDown() override {
        if (IsSkipped()) return;
        // The hooks hold a pointer to this fixture, which is destroyed after the test, so they
        // must not stay behind for the next one.
        MissionLinks::StrongShowList = nullptr;
        MissionLinks::ItemNum = nullptr;
        EntryFixture::TearDown();
    }
    // Replaces the whole list with n entries, indexed from 0. An open tip is not told; the tests
    // call ShowStrongTip afterwards to have the new list picked up.
    void Suggest(int n) {
        suggestions.clear();
        for (int i = 0; i < n; ++i) suggestions.push_back(std::make_shared<Suggestion>(i, &taps));
    }
    // Counts by each button's own active flag, so the result does not depend on whether the tip
    // around them is shown. Null entries are passed over.
    static int Visible(const ToolStrongTip& tip) {
        int n = 0;
        for (const auto& b : tip.Btns)
            if (b && b->gameObject()->activeSelf()) ++n;
        return n;
    }
    // The name and player id set here come back in the expectations: the name at the end of the
    // PlayerName label, 4321 in the sent C_GIVE_HELP_ITEM.
    static Com::Message::S_CAN_GIVE_HELP_ITEM HelpMsg(int32_t task) {
        Com::Message::S_CAN_GIVE_HELP_ITEM m;
        m.set_taskid(task);
        m.set_helpname("阿福");
        m.set_playerid(4321);
        return m;
    }

    std::vector<std::shared_ptr<IStrong>> suggestions;
    int taps = 0;
    int64_t held = 0;
};

TEST_F(TaskTips, TheStrongTipsBackgroundAndDragByCount) {
    auto tip = tips->ToolStrongTips.as<ToolStrongTip>();
    ASSERT_TRUE(tip && tip->ScrollView && tip->Bg);
    // Heights 28 and 238 fit a base of 28 plus 70 for each of three buttons. Five would give 378
    // that way, but 263 is expected, and only then does the list leave its zero position. The
    // cases that omit dragged get false.
    struct Case {
        int count, height;
        bool dragged;
    } cases[] = {{0, 28}, {3, 238}, {5, 263, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        // Put back before every case, so that a y other than 0 can only come from the show that
        // follows.
        tip->ScrollView->transform()->SetLocalPosition({0, 0, 0});
        Suggest(c.count);
        tips->ShowStrongTip(true);
        EXPECT_EQ(tip->Bg->height(), c.height);
        EXPECT_EQ(Visible(*tip), c.count);
        EXPECT_EQ(tip->ScrollView->transform()->localPosition().y != 0, c.dragged);
    }
}

TEST_F(TaskTips, TheStrongTipKeepsItsButtonsAndShowsOnePerSuggestion) {
    auto tip = tips->ToolStrongTips.as<ToolStrongTip>();
    // The counts go down as well as up, so surplus buttons must be hidden and hidden ones shown
    // again. The list ends at 5, the largest count, not at the sum 11 or the last count 2.
    for (int n : {3, 1, 5, 2}) {
        Suggest(n);
        tips->ShowStrongTip(true);
        ASSERT_EQ(Visible(*tip), n);
    }
    EXPECT_EQ(tip->Btns.size(), 5u) << "made once, then shown or hidden";
    // Each shown button carries its suggestion: the name on its first child, the link and the close on a tap.
    Suggest(5);
    tips->ShowStrongTip(true);
    std::vector<std::string> names;
    for (const auto& b : tip->Btns) names.push_back(b->transform()->GetChild(0)->gameObject()->GetComponent<UILabel>()->text());
    EXPECT_EQ(names, (std::vector<std::string>{"strong0", "strong1", "strong2", "strong3", "strong4"}));
    // Runs the button's delegates directly, without any touch input. No button was tapped before,
    // so taps goes from 0 to exactly 1.
    EventDelegate::Execute(tip->Btns[2]->onClick);
    EXPECT_EQ(taps, 1);
    EXPECT_FALSE(tip->gameObject()->activeSelf()) << "a tap closes the tips";
}

TEST_F(TaskTips, TheHelpTipByTheAskedItemAndItsHandler) {
    // Of this row the test relies on three values: task 95040, the asked item 1001 that the bag
    // hook knows, and 500, which the JiangLi label shows.
    Help("95040,1001,3,80,500\n");
    auto tip = tips->ToolTipQiuZhu.as<ToolTaskQiuZhuTip>();
    ASSERT_TRUE(tip);

    // Without the item: the second caption and a tap that sends nothing.
    const std::string bytes = HelpMsg(95040).SerializeAsString();
    // The span only points into bytes, so the serialized message is kept in a named string that
    // lives past the handler's action.
    auto handler = NetSocket::MessageHandler::Handler(
        std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), 2202);
    ASSERT_TRUE(handler);
    handler->action();
    ASSERT_TRUE(tip->gameObject()->activeSelf());
    rt.Frames(1);
    EXPECT_EQ(tip->BntName->text(), "task.qiuzhubtnname2");
    EXPECT_EQ(tip->PlayerName->text(), "task.qiuzhuplayername阿福");
    EXPECT_EQ(tip->JiangLi->text(), "500");
    EXPECT_EQ(tip->TextDes[1]->text(), "task.qiuzhudes_1");
    tip->OnClickBtn();
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(tip->gameObject()->activeSelf());

    // With it: the first caption; a tap gives the item to the asking player and closes.
    held = 1;
    // Calls the tip directly, without the handler. The tip is still open from the first half, so
    // this also covers a second request refreshing the caption.
    tips->ShowOpenTaskQiuZhu(HelpMsg(95040));
    EXPECT_EQ(tip->BntName->text(), "task.qiuzhubtnname1");
    tip->OnClickBtn();
    EXPECT_EQ(sent, (std::vector<std::string>{"C_GIVE_HELP_ITEM PlayerID: 4321 ItemID: 1001"}));
    EXPECT_FALSE(tip->gameObject()->activeSelf());

    // A task without a help row is ignored.
    engine::LogCapture log;
    tips->ShowOpenTaskQiuZhu(HelpMsg(95041));
    EXPECT_FALSE(tip->gameObject()->activeSelf());
    EXPECT_TRUE(log.Contains("95041"));
}

TEST_F(TaskTips, TheChapterTipShowsOnlyForATaskWithAChapterRow) {
    // CHAPTER_TYPE 2 becomes the suffix of all three text keys checked below, as in
    // chapter.stitle_2.
    Store<T_base_chapter_reward>("ChapterRewardContainer", "TASK_ID,CHAPTER_TYPE\n90010,2\n");
    auto tip = tips->ToolTipOpenChapter.as<ToolOpenChapter>();
    // A running balance: hiding the joystick takes 1 off, showing it adds 1. Opening must leave -1
    // and closing must bring it back to 0.
    int joystick = 0;
    PadHost::ShowJoyStick = [&](bool show) { joystick += show ? 1 : -1; };
    tips->SetToolTipsHide();
    // Switched off first, so the checks can tell that a task without a chapter row wakes neither
    // this object nor the tip.
    go->SetActive(false);
    tips->ShowOpenChapter(true, 0);
    EXPECT_FALSE(go->activeSelf());
    EXPECT_FALSE(tip->gameObject()->activeSelf());

    tips->ShowOpenChapter(true, 90010);
    ASSERT_TRUE(tip->gameObject()->activeSelf());
    EXPECT_EQ(tip->chapLabel->text(), "chapter.stitle_2");
    EXPECT_EQ(tip->titleLabel->text(), "chapter.bstitle_2");
    EXPECT_EQ(tip->desLabel->text(), "chapter.content_2");
    EXPECT_TRUE(tip->chapAph->enabled() && tip->chapPos->enabled());
    EXPECT_FALSE(tip->bgAph->enabled()) << "the background waits 3 s";
    // 31 frames of 0.1 s make 3.1 s, just past the wait. The tween may already have run out by
    // then, so a factor of 1 is accepted as well as an enabled one.
    rt.Frames(31, 0.1f);
    EXPECT_TRUE(tip->bgAph->enabled() || tip->bgAph->tweenFactor() == 1);
    EXPECT_EQ(joystick, -1);
    tip->Close();
    EXPECT_FALSE(tip->gameObject()->activeSelf());
    EXPECT_EQ(joystick, 0);
}

TEST(FollowEntry, ReadsStrictlyAndKeepsWhatWasReadBeforeABadPiece) {
    // Spaces around a number and a plus sign are accepted. An empty piece throws where it stands,
    // so "101,,202" keeps 101 and never reaches 202; "101,7,8x" keeps 101 and 7.
    struct Case {
        const char* text;
        int32_t task;
        std::vector<int32_t> followers;
        bool throws;
    } cases[] = {{"101,201,202", 101, {201, 202}, false},
                 {"101", 101, {}, false},
                 {" 101 ,+7", 101, {7}, false},
                 {"101,,202", 101, {}, true},
                 {"101,7,8x", 101, {7}, true}};
    for (const Case& c : cases) {
        TaskFollowNpcInfo info;
        bool thrown = false;
        try {
            info.ReadInfo(c.text);
        } catch (const TaskInfoFormatError&) {
            thrown = true;
        }
        EXPECT_EQ(thrown, c.throws) << c.text;
        EXPECT_EQ(info.TaskID, c.task) << c.text;
        EXPECT_EQ(info.NpcFollowerIDs, c.followers) << c.text;
    }
}

class GeneralEntries : public config_tables_test::StoredTables {
protected:
    static void General(const std::string& key, const std::string& value) {
        // The value is put in quotes because it holds commas itself, which would otherwise split
        // it into further columns.
        Store<T_base_general>("generalContainer", "KEY,VALUE\n" + key + ",\"" + value + "\"\n");
    }
};

TEST_F(GeneralEntries, FollowAndEmbraceMaps) {
    // Both entries name task 101. The later one replaces the earlier, so the followers are {2},
    // not {1, 2}.
    General("taskaddfollownpc", "101,1;101,2");
    GameConst one;
    one.InitialGeneralGameConst();
    ASSERT_EQ(one.TaskAddFollowNpc().Keys(), (std::vector<int32_t>{101}));
    EXPECT_EQ(one.TaskAddFollowNpc().At(101).NpcFollowerIDs, (std::vector<int32_t>{2}));

    // A bad piece ends its entry only: the record keeps what was read, the next entry is read.
    LoadConfigManager::ResetTables();
    General("taskaddfollownpc", "101,,202;105,203");
    engine::LogCapture log;
    GameConst bad;
    bad.InitialGeneralGameConst();
    EXPECT_TRUE(log.Contains("101,,202"));
    ASSERT_EQ(bad.TaskAddFollowNpc().Keys(), (std::vector<int32_t>{101, 105}));
    EXPECT_TRUE(bad.TaskAddFollowNpc().At(101).NpcFollowerIDs.empty());
    EXPECT_EQ(bad.TaskAddFollowNpc().At(105).NpcFollowerIDs, (std::vector<int32_t>{203}));

    // Four pieces give a record, with 7 for BuffID_Man and 8 for BuffID_Nv; two pieces give none
    // at all, unlike a follow entry, which keeps its partial record.
    const std::pair<const char*, size_t> embraces[] = {{"101,7,8,9", 1}, {"101,7", 0}};
    for (const auto& [value, records] : embraces) {
        LoadConfigManager::ResetTables();
        General("taskaddembracebuff", value);
        GameConst g;
        g.InitialGeneralGameConst();
        ASSERT_EQ(g.TaskAddEmbrace().size(), records) << value;
        if (!records) continue;
        EXPECT_EQ(g.TaskAddEmbrace().At(101).BuffID_Man, 7);
        EXPECT_EQ(g.TaskAddEmbrace().At(101).BuffID_Nv, 8);
    }
}

TEST(MoveToPointMarker, AnythingEnteringTheVolumeRemovesTheWholeMarker) {
    engine::testing::RuntimeFixture rt;
    engine::Ref<engine::GameObject> marker = engine::GameObject::Create("trigger_point");
    engine::Ref<engine::GameObject> volume = engine::GameObject::Create("Volume");
    volume->transform()->SetParent(marker->transform(), false);
    auto trigger = volume->AddComponent<TaskMoveToPointTrigger>();
    engine::Ref<engine::GameObject> other = engine::GameObject::Create("stone");
    auto collider = other->AddComponent<engine::SphereCollider>();
    // The callback is called by hand, so no physics step or real overlap is involved. The collider
    // is a plain object, neither player nor target.
    trigger->OnTriggerEnter(*collider);
    rt.Frames(1);
    // A Ref tests false once its object is destroyed. Removing the parent takes the volume with
    // it, which is why both are gone.
    EXPECT_FALSE(marker);
    EXPECT_FALSE(volume);
    EXPECT_TRUE(other) << "the entering collider is not touched";

    // A volume without a parent has nothing to remove.
    engine::Ref<engine::GameObject> lone = engine::GameObject::Create("Volume");
    auto alone = lone->AddComponent<TaskMoveToPointTrigger>();
    alone->OnTriggerEnter(*collider);
    rt.Frames(1);
    EXPECT_TRUE(lone);
    engine::DestroyImmediate(engine::Ref<engine::Object>(lone));
    engine::DestroyImmediate(engine::Ref<engine::Object>(other));
}

TEST(Markers, AMovedTargetIsFollowedAndTheCampPicksTheOpeningTask) {
    engine::testing::RuntimeFixture rt;
    engine::Ref<engine::GameObject> target = engine::GameObject::Create("target");
    engine::Ref<engine::GameObject> copy = engine::GameObject::Create("copy");
    auto follow = copy->AddComponent<moveDetected>();
    follow->UpdatePos();
    EXPECT_TRUE(copy->transform()->position() == engine::Vector3(0, 0, 0)) << "no target: nothing";
    follow->SetTarget(target->transform());
    // The target moves after it was set, so the copy can reach (3, 4, 0) only by following during
    // the frame, not by a single copy in SetTarget.
    target->transform()->SetPosition({3, 4, 0});
    rt.Frames(1);
    EXPECT_TRUE(copy->transform()->position() == engine::Vector3(3, 4, 0));
    // The follower goes before its target, so it is never left following a destroyed transform.
    engine::DestroyImmediate(engine::Ref<engine::Object>(copy));
    engine::DestroyImmediate(engine::Ref<engine::Object>(target));

    RoleInfo role;
    PlayerManager::characterInfo = &role;
    OpenSystemData open;
    open.OpenTaskID1 = 11;
    open.OpenTaskID2 = 22;
    // Only camp 2 picks OpenTaskID2; 0, 1 and 3 all give OpenTaskID1.
    const std::pair<uint32_t, int32_t> camps[] = {{0, 11}, {1, 11}, {2, 22}, {3, 11}};
    for (const auto& [camp, task] : camps) {
        role.camp = camp;
        EXPECT_EQ(open.OpenTaskID(), task) << camp;
    }
    // The role is still in camp 3 from the last case, and the answer stays 11: the value set here
    // does not override the choice by camp.
    open.SetOpenTaskID(99);
    EXPECT_EQ(open.OpenTaskID(), 11);
    // The shared pointer refers to the local role, which ends with this test, so it is cleared
    // before that.
    PlayerManager::characterInfo = nullptr;
}

}  // namespace
