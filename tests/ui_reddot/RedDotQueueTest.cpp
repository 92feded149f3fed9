// The red-dot queue on the virtual clock: de-duplication, the end-of-pass command, the
// factory table, the overflow rule, one command per frame and a throwing command.
#include <gtest/gtest.h>

#include <stdexcept>
#include <typeinfo>
#include <utility>
#include <vector>

#include "common/CorvEventFrame/KrellBase.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "common/CorvEventFrame/UIBase.h"
#include "common/GameEvents.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/object/RuntimeFixture.h"
#include "hotfix/FillSlot.h"
#include "ui/CheckRedCommand.h"
#include "ui/DataRedCheckCommonds.h"
#include "ui/PadDataManager.h"
#include "ui/widgets/CheckCommandFactory.h"
#include "ui/widgets/CheckRedManager.h"

namespace {

constexpr uint16_t kIds[] = {39205, 39207};

// Stands in for the main screen: records the kinds it is told about; can be made to throw.
class MainScreen : public CorvEventFrame::KrellBase {
public:
    // Any id but 39207 must arrive as a MsgTwoParam of a kind and a callback; the cast to a
    // reference throws on another shape. The throwFor check comes before the push, so a kind that
    // throws is never recorded in kinds.
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override {
        if (msg.msgId == 39207) {
            ++passes;
            return;
        }
        auto& m = dynamic_cast<MsgTwoParam<AppType, std::function<bool()>>&>(msg);
        if (m.Data() == throwFor) throw std::runtime_error("broken feature");
        kinds.push_back(m.Data());
    }
    std::vector<AppType> kinds;
    int passes = 0;
    // Extra is the idle value: no test that runs commands pushes that kind, so nothing throws
    // until a test sets another.
    AppType throwFor = AppType::Extra;
};

class RedDotQueueTest : public ::testing::Test {
protected:
    void SetUp() override {
        CorvEventFrame::UIBase::RegistSelf(&screen_, kIds);
        PadDataManager::DisposAll();
    }
    // Registration was given the address of a fixture member, so it has to end before the fixture
    // is destroyed.
    void TearDown() override { CorvEventFrame::UIBase::UnRegistSelf(&screen_, kIds); }
    // One game frame: the virtual clock moves first, then the queue updates, so Update sees time
    // that has passed and may run its next command.
    void Frame(CheckRedManager& m, float dt = 1.0f / 30) {
        runtime_.Frames(1, dt);
        m.Update();
    }
    engine::testing::RuntimeFixture runtime_;
    MainScreen screen_;
};

TEST_F(RedDotQueueTest, EveryTableRowIsBuiltIn) {
    for (const auto& row : CheckCommandFactory::kCommands) {
        SCOPED_TRACE(std::string(row.commandClass));
        EXPECT_TRUE(CheckCommandFactory::IsRegistered(row.commandClass));
        auto cmd = CheckCommandFactory::CreateCommand(row.kind);
        ASSERT_TRUE(cmd);
        // The end-of-pass command is the one row whose command does not carry its own kind; it
        // reports DefaultCmd.
        if (row.kind == AppType::SetHeadRed) EXPECT_EQ(cmd->appType, AppType::DefaultCmd);
        else EXPECT_EQ(cmd->appType, row.kind);
    }
    struct Case {
        int kind;
        AppType appType;
        bool extra;
    };
    // Numbers with no command of their own, even -1, still give a command: an Extra_CheckCommond
    // that carries DefaultCmd. 24 and 43 show the ordinary path, where the kind survives.
    const Case cases[] = {{9, AppType::DefaultCmd, true},   {24, AppType::Pet, false}, {60, AppType::DefaultCmd, true},
                          {99, AppType::DefaultCmd, true},  {101, AppType::DefaultCmd, true},
                          {-1, AppType::DefaultCmd, true},  {43, AppType::Zhuanzhi, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        auto cmd = CheckCommandFactory::CreateCommand(static_cast<AppType>(c.kind));
        EXPECT_EQ(cmd->appType, c.appType);
        EXPECT_EQ(dynamic_cast<Extra_CheckCommond*>(cmd.get()) != nullptr, c.extra);
    }
}

// Boss is held once, while SetHeadRed and PetLoft queue on every push: 1 + 2 + 2 = 5 commands,
// gone after five frames. The two SetHeadRed commands make the two passes, and the PetLoft ones
// report nothing to the screen.
TEST_F(RedDotQueueTest, DuplicatesAndEndOfPass) {
    CheckRedManager m;
    m.PushCheckCommand(AppType::Boss);
    m.PushCheckCommand(AppType::Boss);
    EXPECT_EQ(m.Count(), 1u);
    m.PushCheckCommand(AppType::SetHeadRed);
    m.PushCheckCommand(AppType::SetHeadRed);
    EXPECT_EQ(m.Count(), 3u);
    m.PushCheckCommand(AppType::PetLoft);
    m.PushCheckCommand(AppType::PetLoft);
    EXPECT_EQ(m.Count(), 5u);
    for (int i = 0; i < 5; ++i) Frame(m);
    EXPECT_EQ(m.Count(), 0u);
    EXPECT_EQ(screen_.kinds, std::vector<AppType>{AppType::Boss});
    EXPECT_EQ(screen_.passes, 2);
    // After it ran, the same kind queues again.
    m.PushCheckCommand(AppType::Boss);
    EXPECT_EQ(m.Count(), 1u);
}

TEST_F(RedDotQueueTest, PushedThroughTheGameEvent) {
    CheckRedManager m;
    // Nothing is called on the manager before this, so constructing it must be enough for it to
    // hear the event.
    GameEvents::TriggerCheckEvent(eGameEventTypes::PushCheckRedCommand, AppType::Mount);
    EXPECT_EQ(m.Count(), 1u);
}

TEST_F(RedDotQueueTest, OverflowDropsTheQueue) {
    // The limit is checked on both sides: 1000 waiting commands are accepted and one runs, leaving
    // 999; with 1001 the whole queue is emptied and none of them runs.
    for (size_t n : {size_t(1000), size_t(1001)}) {
        SCOPED_TRACE(n);
        CheckRedManager m;
        // SetHeadRed never counts as a duplicate, so it can fill the queue to any length.
        for (size_t i = 0; i < n; ++i) m.PushCheckCommand(AppType::SetHeadRed);
        // Capturing starts after the pushes, so the logged error has to come from the update
        // itself.
        engine::LogCapture log;
        screen_.passes = 0;
        Frame(m);
        if (n == 1000) {
            EXPECT_EQ(m.Count(), 999u);
            EXPECT_EQ(screen_.passes, 1);
            EXPECT_FALSE(log.Contains("红点异常！"));
        } else {
            EXPECT_EQ(m.Count(), 0u);
            EXPECT_EQ(screen_.passes, 0);
            EXPECT_TRUE(log.Contains("红点异常！"));
        }
    }
}

TEST_F(RedDotQueueTest, OnePerFrameAndStillWhileTimeStands) {
    CheckRedManager m;
    for (int i = 0; i < 41; ++i) m.PushCheckCommand(AppType::SetHeadRed);
    m.PushCheckCommand(AppType::Boss);
    ASSERT_EQ(m.Count(), 42u);
    for (int i = 0; i < 42; ++i) {
        Frame(m);
        // 41 end-of-pass commands and one Boss make 42; after the first frame 41 are left, after
        // the last 0.
        EXPECT_EQ(m.Count(), size_t(41 - i));
    }
    for (int i = 0; i < 3; ++i) m.PushCheckCommand(AppType::SetHeadRed);
    engine::Time().SetTimeScale(0);
    Frame(m);
    // The first frame after the time scale drops to 0 may still run one command, so 2 or 3 of the
    // three may remain. What must hold is that the count then stays put until time moves again.
    const size_t afterFirst = m.Count();
    for (int i = 0; i < 5; ++i) Frame(m);
    EXPECT_EQ(m.Count(), afterFirst);
    EXPECT_GE(afterFirst, 2u);
    engine::Time().SetTimeScale(1);
    Frame(m);
    EXPECT_EQ(m.Count(), afterFirst - 1);
}

TEST_F(RedDotQueueTest, AThrowingCommandIsDroppedAndTheRestRun) {
    CheckRedManager m;
    screen_.throwFor = AppType::Boss;
    m.PushCheckCommand(AppType::Boss);
    m.PushCheckCommand(AppType::Mount);
    engine::LogCapture log;
    Frame(m);
    // The failing command has left the queue although it threw, so it neither blocks Mount nor is
    // tried again.
    EXPECT_EQ(m.Count(), 1u);
    EXPECT_TRUE(log.Contains("dropped"));
    Frame(m);
    EXPECT_EQ(screen_.kinds, std::vector<AppType>{AppType::Mount});
}

}  // namespace

namespace {

TEST_F(RedDotQueueTest, NewServerAsksForItsTableFirst) {
    int requests = 0;
    auto saved = NewServer_CheckCommond::SendGetOpenActRankData;
    // The request sender is a replaceable static, so the test counts calls instead of sending.
    // Without its table the command asks for it and reports no kind to the screen.
    NewServer_CheckCommond::SendGetOpenActRankData = [&] { ++requests; };
    CheckRedManager m;
    m.PushCheckCommand(AppType::NewServer);
    Frame(m);
    EXPECT_EQ(requests, 1);
    EXPECT_TRUE(screen_.kinds.empty());
    // The static outlives this test and the counter it captures by reference does not, so the
    // saved sender must go back.
    NewServer_CheckCommond::SendGetOpenActRankData = saved;
}

// Every command of the table answers the queue's duplicate question with its own CheckCondition: a
// fix of it decides whether a second push of that kind queues again.
TEST_F(RedDotQueueTest, EveryCommandDecidesItsOwnDuplicates) {
    for (const auto& row : CheckCommandFactory::kCommands) {
        const std::string cls(row.commandClass);
        SCOPED_TRACE(cls);
        // The end-of-pass command never covers another (its condition is always false).
        const bool standard = cls != "CheckAllRed_CheckCommond";
        CheckRedManager m;
        m.PushCheckCommand(row.kind);
        m.PushCheckCommand(row.kind);
        EXPECT_EQ(m.Count(), standard ? 1u : 2u);
        // The slot name is built from the command's class, for example
        // __CheckAllRed_CheckCommond__CheckCondition_AppType_Boolean__Delegate.
        const std::string slot = "__" + cls + "__CheckCondition_AppType_Boolean__Delegate";
        std::vector<std::pair<const void*, AppType>> asked;
        ASSERT_TRUE(hotfix::FillSlot<bool(void*, AppType)>(slot, [&](void* self, AppType tp) {
            asked.emplace_back(self, tp);
            return false;
        }));
        const size_t before = m.Count();
        m.PushCheckCommand(row.kind);
        // Cleared before the assertions, since a failed ASSERT leaves the test at once and the
        // lambda refers to a list that lives for one row only.
        hotfix::ClearSlot(slot);
        ASSERT_FALSE(asked.empty());
        // The waiting command at the head is asked first, and it is asked about the kind being
        // pushed. With the answer false, the count grows from 1 to 2, or from 2 to 3 for the
        // end-of-pass command.
        EXPECT_EQ(asked[0].first, static_cast<const void*>(m.Head()));
        EXPECT_EQ(asked[0].second, row.kind);
        EXPECT_EQ(m.Count(), before + 1) << "the fix said no waiting command covers it";
    }
}

}  // namespace
