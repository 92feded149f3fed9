// Leaving an instance's map: the map entry asked, the one-shot actions run once, the instance
// forgotten, the role's instance flags cleared and the team asked again only in a team.
#include <gtest/gtest.h>

#include "features/activity/TimedInstanceHandlers.h"
#include "features/boss/Pad_BossData.h"
#include "features/team/Pad_TeamData.h"
#include "features_instance/InstanceFixture.h"
#include "world/scene/SceneHandlers.h"

#include <vector>

#include "common/CorvEventFrame/KrellBase.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "common/CorvEventFrame/UIBase.h"
#include "ui/MainGuiEvents.h"

namespace instancetest {
namespace {

class MapQuitTest : public InstanceFixture {};

// Two kinds of hook are tested. QuitMapAc and LeaveCampWarAc are used up by the quit that runs
// them, while StopMainAI stays and runs at each quit, so only that one is saved and restored.
TEST_F(MapQuitTest, AQuitRunsItsActionsOnceAndAsksForTheTeamOnlyInATeam) {
    using NetSocket::Handler::SQuitMapHandler;
    int quits = 0, campWar = 0, stops = 0;
    SQuitMapHandler::QuitMapAc = [&quits] { ++quits; };
    SQuitMapHandler::LeaveCampWarAc = [&campWar] { ++campWar; };
    const auto savedStop = SQuitMapHandler::StopMainAI;
    SQuitMapHandler::StopMainAI = [&stops] { ++stops; };
    Com::Message::S_ENTER_INSTANCE enter;
    enter.set_instanceid(10101);
    copy->SetInstance(enter);
    // This flag and the two boss values below start out set, so that finding them cleared
    // afterwards proves the quit did it.
    role.IsInFuyinJindiCopy = true;
    Pad_BossData::Instance().CurFuyinMapID = 4;
    Pad_BossData::Instance().SetCurrentZldtId(7);
    Com::Message::S_QUIT_MAP quit;
    quit.set_mapid(1);

    Deliver<SQuitMapHandler>(quit);
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(campWar, 1);
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(copy->CheckInInstance());
    EXPECT_EQ(copy->CurrentInstanceID, 0);
    EXPECT_FALSE(role.IsInFuyinJindiCopy);
    EXPECT_EQ(Pad_BossData::Instance().CurFuyinMapID, 0) << "the boss data forgets the Fuyin floor";
    EXPECT_EQ(Pad_BossData::Instance().CurrentZldtId(), 0) << "and the boss tower's";
    ASSERT_FALSE(sent.empty());
    // The map request has to be the first message sent; others may follow it.
    EXPECT_EQ(sent.front(), "Com.Message.C_ENTER_MAP MapID: 1");
    for (const std::string& s : sent) EXPECT_EQ(s.find("C_REQ_TEAM_DATA"), std::string::npos) << "no team";

    sent.clear();
    // Two members make a team, and the same quit message now also asks for the team data.
    Pad_TeamData::Instance()._listTeamMate.resize(2);
    Deliver<SQuitMapHandler>(quit);
    EXPECT_EQ(quits, 1) << "the action ran at the first quit only";
    EXPECT_EQ(campWar, 1);
    EXPECT_EQ(stops, 2);
    bool askedTeam = false;
    for (const std::string& s : sent) askedTeam |= s.find("C_REQ_TEAM_DATA") != std::string::npos;
    EXPECT_TRUE(askedTeam);
    Pad_TeamData::Instance()._listTeamMate.clear();
    // The replacement counts into a local variable by reference, so it has to be removed before
    // the test returns.
    SQuitMapHandler::StopMainAI = savedStop;
}

TEST_F(MapQuitTest, LeavingSlzdRestoresTheScreenAsksForPeaceAndKeepsTheTimeUsed) {
    std::vector<int> modes;
    const auto saved = TimedInstanceLinks::changePkMode;
    // Collects the modes instead of changing anything. Comparing the whole list with a single 0
    // also shows that the change is asked for exactly once.
    TimedInstanceLinks::changePkMode = [&modes](int mode) { modes.push_back(mode); };
    Com::Message::S_QUIT_SLZD quit;
    quit.set_continetime(420);
    Deliver<NetSocket::Handler::SQuitSlzdHandler>(quit);
    EXPECT_EQ(modes, (std::vector<int>{0}));
    // The time comes straight from the message, 420 in and 420 out.
    EXPECT_EQ(role.slzdTime, 420);
    EXPECT_EQ(posts.ids, (std::vector<uint16_t>{39052})) << "the guide closes (of the ids recorded here)";
    TimedInstanceLinks::changePkMode = saved;
}

// Leaving a map or the timed instance brings the whole main screen back: the message carries the
// holder the main screen reads (a show flag and no part list), or the main screen ignores it.
TEST_F(MapQuitTest, LeavingShowsTheWholeMainScreenInTheMessageItReads) {
    struct Parts : CorvEventFrame::KrellBase {
        std::vector<bool> shows;
        int others = 0;
        void ProcessEvent(CorvEventFrame::MsgBase& m) override {
            // Both conditions count: the message must have exactly this parameter type, and its
            // list pointer must be null. A dynamic_cast to another instantiation of the template
            // gives null, so a flag sent in a different holder lands in others.
            if (auto* h = dynamic_cast<MsgTwoParam<bool, const std::vector<int>*>*>(&m); h && !h->DataTwo())
                shows.push_back(h->Data());
            else
                ++others;
        }
    } parts;
    static constexpr uint16_t kIds[] = {39121};
    CorvEventFrame::UIBase::RegistSelf(&parts, kIds);
    const auto savedStop = NetSocket::Handler::SQuitMapHandler::StopMainAI;
    // An empty function takes the place of the AI stop, which this test does not look at.
    NetSocket::Handler::SQuitMapHandler::StopMainAI = [] {};
    Com::Message::S_QUIT_MAP quit;
    quit.set_mapid(1);
    Deliver<NetSocket::Handler::SQuitMapHandler>(quit);
    const auto savedPk = TimedInstanceLinks::changePkMode;
    TimedInstanceLinks::changePkMode = [](int) {};
    Deliver<NetSocket::Handler::SQuitSlzdHandler>(Com::Message::S_QUIT_SLZD{});
    // The listener is a local object and must be unregistered before it goes out of scope.
    CorvEventFrame::UIBase::UnRegistSelf(&parts, kIds);
    NetSocket::Handler::SQuitMapHandler::StopMainAI = savedStop;
    TimedInstanceLinks::changePkMode = savedPk;
    // One true comes from the map quit and one from the timed instance, so each handler posts the
    // message once.
    EXPECT_EQ(parts.shows, (std::vector<bool>{true, true}));
    EXPECT_EQ(parts.others, 0);
}

// Leaving a map resets the main screen's left toggles and guild back info: the toggle list
// comes in the holder the main screen reads (an empty list), not as anything it refuses.
TEST_F(MapQuitTest, LeavingResetsTheLeftTogglesInTheMessageTheMainScreenReads) {
    struct Left : CorvEventFrame::KrellBase {
        std::vector<size_t> toggles;
        std::vector<int32_t> backInfo;
        int others = 0;
        void ProcessEvent(CorvEventFrame::MsgBase& m) override {
            // Of yields null when the message is not in the form its event defines. A message with
            // the right id but another payload is therefore counted in others instead of being
            // read wrongly.
            if (auto* t = MainGuiEvents::SetLeftBackInfoShowIndex.Of(m))
                toggles.push_back(t->Data().size());
            else if (auto* b = MainGuiEvents::SetLeftBackInfoShow.Of(m))
                backInfo.push_back(b->Data());
            else
                ++others;
        }
    } left;
    // The ids are taken from the same event definitions that decode the messages, so the two
    // cannot drift apart.
    static constexpr uint16_t kIds[] = {MainGuiEvents::SetLeftBackInfoShowIndex.id, MainGuiEvents::SetLeftBackInfoShow.id};
    CorvEventFrame::UIBase::RegistSelf(&left, kIds);
    const auto savedStop = NetSocket::Handler::SQuitMapHandler::StopMainAI;
    NetSocket::Handler::SQuitMapHandler::StopMainAI = [] {};
    Com::Message::S_QUIT_MAP quit;
    quit.set_mapid(1);
    Deliver<NetSocket::Handler::SQuitMapHandler>(quit);
    CorvEventFrame::UIBase::UnRegistSelf(&left, kIds);
    NetSocket::Handler::SQuitMapHandler::StopMainAI = savedStop;
    // The single 0 is the size of the one list received, so it means one post with no toggles; an
    // empty vector here would mean that no post came.
    EXPECT_EQ(left.toggles, (std::vector<size_t>{0}));
    EXPECT_EQ(left.backInfo, (std::vector<int32_t>{0}));
    EXPECT_EQ(left.others, 0);
}

// The quit restores the open-world main screen as the map entry does: one bool with each event.
TEST_F(MapQuitTest, LeavingRestoresTheMainScreenWithOneBoolForEachEvent) {
    struct Restore : CorvEventFrame::KrellBase {
        std::vector<std::pair<uint16_t, int>> posts;  // -1: not a one-bool message
        void ProcessEvent(CorvEventFrame::MsgBase& m) override {
            auto* one = dynamic_cast<MsgOneParam<bool>*>(&m);
            // The id is kept even when the payload has another type, so a mismatch shows up as -1
            // beside the event it belongs to.
            posts.emplace_back(m.msgId, one ? int(one->Data()) : -1);
        }
    } restore;
    static constexpr uint16_t kIds[] = {39126, 39194, 39209, 39176, 39177, 39180, 39187};
    CorvEventFrame::UIBase::RegistSelf(&restore, kIds);
    const auto savedStop = NetSocket::Handler::SQuitMapHandler::StopMainAI;
    NetSocket::Handler::SQuitMapHandler::StopMainAI = [] {};
    Com::Message::S_QUIT_MAP quit;
    quit.set_mapid(1);
    Deliver<NetSocket::Handler::SQuitMapHandler>(quit);
    CorvEventFrame::UIBase::UnRegistSelf(&restore, kIds);
    NetSocket::Handler::SQuitMapHandler::StopMainAI = savedStop;
    // The comparison covers the order of the posts as well as their values: six events carry true,
    // and 39187 comes last with false.
    EXPECT_EQ(restore.posts, (std::vector<std::pair<uint16_t, int>>{
                                 {39126, 1}, {39194, 1}, {39209, 1}, {39176, 1}, {39177, 1}, {39180, 1}, {39187, 0}}));
}

}  // namespace
}  // namespace instancetest
