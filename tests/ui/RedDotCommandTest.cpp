// Red-dot commands send the main screen a test that reads the feature data object.
#include <gtest/gtest.h>

#include "common/CorvEventFrame/KrellBase.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "common/CorvEventFrame/UIBase.h"
#include "ui/DataRedCheckCommonds.h"
#include "ui/FeaturePadCalls.h"
#include "ui/PadDataManager.h"
#include "ui/PadHost.h"

namespace {

// Stub data objects registered under fixed names feed red-dot commands, and a listener records
// what each command's test answers. Both tests follow one path: clear shared state, register the
// listener for message 39205, execute commands, flip a flag or hook and execute again, then
// unregister and compare the recorded answers. The host and data manager are global, so each test
// resets them before relying on the stubs' default flags.
class CardDataForTest : public PadData_base {
public:
    using PadData_base::PadData_base;
    bool CheckSingleRed() override { return red; }
    bool red = false;
};
const PadDataManager::Registration<CardDataForTest> kCard("CardData");

class CopyMapDataForTest : public PadData_base, public ChallengeRedCalls {
public:
    using PadData_base::PadData_base;
    bool CheckChallengeRed() override { return challenge; }
    // Starts true, so the first challenge answer is true before the test touches the object.
    bool challenge = true;
};
const PadDataManager::Registration<CopyMapDataForTest> kCopyMap("_copymapData");

// Stands in for the main screen: runs the test while handling the message.
class MainScreen : public CorvEventFrame::KrellBase {
public:
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override {
        // The cast is to a reference, so a message with another payload throws std::bad_cast
        // instead of being skipped.
        auto& m = dynamic_cast<MsgTwoParam<AppType, std::function<bool()>>&>(msg);
        // The test is called here, during handling, so each answer keeps the state of that moment;
        // flags flipped later leave it unchanged.
        answers.emplace_back(m.Data(), m.DataTwo()());
    }
    std::vector<std::pair<AppType, bool>> answers;
};

TEST(RedDotCommandTest, CommandSendsItsFeaturesTest) {
    PadHost::Reset();
    PadDataManager::DisposAll();
    MainScreen screen;
    static constexpr uint16_t kIds[] = {39205};
    CorvEventFrame::UIBase::RegistSelf(&screen, kIds);
    PadHost::Player.level = 20;
    Card_CheckCommond cmd;
    EXPECT_TRUE(cmd.CheckCondition(AppType::Card));
    EXPECT_FALSE(cmd.CheckCondition(AppType::CopyMap));
    cmd.Excute();
    PadDataManager::Get<CardDataForTest>("CardData")->red = true;
    cmd.Excute();
    Extra_CheckCommond extra;
    // Must add no answer: the count stays at the two from the card command.
    extra.Excute();
    EXPECT_FALSE(extra.CheckCondition(AppType::DefaultCmd));
    // Unregistered ahead of the ASSERT, which returns early on failure and would leave a pointer
    // to the dead local screen registered.
    CorvEventFrame::UIBase::UnRegistSelf(&screen, kIds);
    ASSERT_EQ(screen.answers.size(), 2u);
    EXPECT_EQ(screen.answers[0], std::make_pair(AppType::Card, false));
    EXPECT_EQ(screen.answers[1], std::make_pair(AppType::Card, true));
    PadHost::Reset();
}

TEST(RedDotCommandTest, ChallengeAndDivineAskTheirOwnRules) {
    PadHost::Reset();
    PadDataManager::DisposAll();
    MainScreen screen;
    static constexpr uint16_t kIds[] = {39205};
    CorvEventFrame::UIBase::RegistSelf(&screen, kIds);
    Challange_CheckCommond challenge;
    Divine_CheckCommond divine;
    EXPECT_TRUE(challenge.CheckCondition(AppType::Challange));
    EXPECT_TRUE(divine.CheckCondition(AppType::Divine));
    challenge.Excute();
    divine.Excute();  // no player-function data yet: no dot
    PadHost::GetCheckDivineRed = [] { return true; };
    PadDataManager::Get<CopyMapDataForTest>("_copymapData")->challenge = false;
    challenge.Excute();
    divine.Excute();
    CorvEventFrame::UIBase::UnRegistSelf(&screen, kIds);
    // Comparing the whole list pins order too: challenge goes true to false with its flag, divine
    // false to true once the hook is set.
    const std::vector<std::pair<AppType, bool>> expected = {{AppType::Challange, true},
                                                            {AppType::Divine, false},
                                                            {AppType::Challange, false},
                                                            {AppType::Divine, true}};
    EXPECT_EQ(screen.answers, expected);
    PadHost::Reset();
}

}  // namespace
