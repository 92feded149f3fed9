// Entering a cross-server boss room or single-tower floor through the entry handler: the in-instance
// panel is asked for with a completion action that shows the room and replaces the boss deaths, the
// copy flag, the PK mode asked for and the head plate redrawn; the tower also folds the main
// screen's entry bar. The link fakes and the message recorder keep every argument, in order.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "PvpFixture.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "engine/Log.h"
#include "features/pvp/PvpConst.h"
#include "features/role/RoleLinks.h"
#include "net/MessageHandler.h"
#include "protocol/proto/cross.pb.h"

namespace pvptest {
namespace {

namespace M = Com::Message;
namespace U = PvpOtherUi;

// The cross entry's UI messages in order, each with its values written out.
class EntryRecorder : public CorvEventFrame::KrellBase {
public:
    // The subscription lasts as long as the recorder, so a test builds it before calling Enter; a
    // message posted earlier would be absent from got.
    EntryRecorder() { CorvEventFrame::UIBase::RegistSelf(this, kIds); }
    ~EntryRecorder() override { CorvEventFrame::UIBase::UnRegistSelf(this, kIds); }
    // A line is the message id plus the values its dynamic type reveals: true, false and an action
    // give "39052 show noback", an int32_t gives "39663 2", a bool "39194 false", and a message of
    // another type only its id, as "39664".
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override {
        std::string line = std::to_string(msg.msgId);
        if (auto* guide = dynamic_cast<MsgParams<bool, bool, std::function<void()>>*>(&msg)) {
            line += std::string(" ") + (guide->Data() ? "show" : "hide") + (guide->DataTwo() ? " back" : " noback");
            // The action is stored, not run, so the test decides when the panel counts as ready.
            // An empty action is stored as well, which is why the tests check it before the first
            // call.
            done.push_back(guide->DataThree());
        } else if (auto* i = dynamic_cast<MsgOneParam<int32_t>*>(&msg)) {
            line += " " + std::to_string(i->Data());
        } else if (auto* b = dynamic_cast<MsgOneParam<bool>*>(&msg)) {
            line += b->Data() ? " true" : " false";
        }
        got.push_back(line);
    }
    std::vector<std::string> got;
    std::vector<std::function<void()>> done;

private:
    inline static const std::vector<uint16_t> kIds{U::ShowPadCopyGuide, U::ShowCrossBoss, U::UpdateCrossBoss,
                                                   U::ShowCrossSingle, U::AppExpand.id};
};

// Both link fakes append to the one list in calls, so a comparison with it checks the order of the
// PK request and the head redraw as well as their number.
class CrossEntryTest : public PvpFixture {
protected:
    void SetUp() override {
        PvpFixture::SetUp();
        // The links outlive a single test and the fake captures this, so the real function is kept
        // here and put back in TearDown; otherwise a later redraw would call into a destroyed
        // fixture.
        savedRole_ = RoleLinks::links().redrawMainHeadDisplay;
        PvpData::links().changePkMode = [this](int32_t mode) { calls.push_back("pk " + std::to_string(mode)); };
        RoleLinks::links().redrawMainHeadDisplay = [this] {
            // The role flags are read at the moment of the call, so "head in copy" proves that the
            // flag was set before the redraw was asked for.
            calls.push_back(std::string("head") + (role.IsInCrossBossCopy || role.IsInCrossSingleCopy ? " in copy" : ""));
        };
    }
    void TearDown() override {
        RoleLinks::links().redrawMainHeadDisplay = savedRole_;
        PvpFixture::TearDown();
    }
    // Sends the entry the way the network does: the message is serialized, decoded by the handler
    // made for id 300011 and then carried out by action().
    static void Enter(int32_t act, int32_t room, std::initializer_list<std::pair<int32_t, int64_t>> deaths = {}) {
        M::S_CROSS_ENTER enter;
        enter.set_actid(act);
        enter.set_roomid(room);
        for (auto [id, t] : deaths) {
            M::BossDeadTimeMsg* d = enter.add_bossdeadtime();
            d->set_scenemonsterid(id);
            d->set_deadtime(t);
        }
        // The span below only views these bytes, so they are held in a named string that lives
        // until the action has run.
        const std::string bytes = enter.SerializeAsString();
        auto h = NetSocket::MessageHandler::Handler(
            std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), 300011);
        // A failed ASSERT returns from this helper only; the calling test goes on with its own
        // checks.
        ASSERT_NE(h, nullptr);
        h->action();
    }
    std::vector<std::string> calls;

private:
    std::function<void()> savedRole_;
};

TEST_F(CrossEntryTest, ABossRoomShowsItsRoomAndReplacesTheDeathsOnlyOnceThePanelIsReady) {
    EntryRecorder ui;
    Pvp()._bossDieTime[900] = 5;  // a death of an earlier visit
    Enter(93, 2, {{501, 1700000000}, {502, 1700000100}});
    EXPECT_EQ(Pvp().CrossRoomID, 2);
    EXPECT_TRUE(role.IsInCrossBossCopy);
    EXPECT_FALSE(role.IsInCrossSingleCopy);
    EXPECT_EQ(calls, (std::vector<std::string>{"pk 3", "head in copy"}));
    EXPECT_EQ(ui.got, (std::vector<std::string>{"39052 show noback"}));
    EXPECT_EQ(Pvp().GetBossDieTime(900), 5) << "nothing is replaced before the panel is ready";
    ASSERT_EQ(ui.done.size(), 1u);
    ASSERT_TRUE(ui.done[0]);
    ui.done[0]();
    EXPECT_EQ(ui.got, (std::vector<std::string>{"39052 show noback", "39663 2", "39664"}));
    EXPECT_EQ(Pvp().GetBossDieTime(501), 1700000000);
    EXPECT_EQ(Pvp().GetBossDieTime(502), 1700000100);
    EXPECT_EQ(Pvp().GetBossDieTime(900), 0) << "the room's list replaces the old deaths";
    EXPECT_EQ(Pvp().CrossSingleFloor, 1) << "the tower floor is not touched";

    // A second room with no deaths empties the list once its panel is ready.
    Enter(93, 4);
    // The recorder is not cleared between entries, so the second entry's action is at index 1 and
    // its messages are read from the end of got.
    ASSERT_EQ(ui.done.size(), 2u);
    ui.done[1]();
    EXPECT_EQ(Pvp().CrossRoomID, 4);
    EXPECT_EQ(Pvp().GetBossDieTime(501), 0);
    EXPECT_EQ(ui.got.back(), "39664");
    EXPECT_EQ(ui.got[ui.got.size() - 2], "39663 4");
}

TEST_F(CrossEntryTest, ATowerFloorShowsItsFloorAsksPkZeroAndFoldsTheEntryBar) {
    EntryRecorder ui;
    Pvp()._bossDieTime[501] = 7;
    Enter(95, 6, {{502, 1}});
    EXPECT_EQ(Pvp().CrossSingleFloor, 6);
    EXPECT_EQ(Pvp().CrossRoomID, 1) << "the boss room is not touched";
    EXPECT_TRUE(role.IsInCrossSingleCopy);
    EXPECT_FALSE(role.IsInCrossBossCopy);
    EXPECT_EQ(calls, (std::vector<std::string>{"pk 0", "head in copy"}));
    // The bar's message arrives together with the panel request, before the completion action
    // runs; the floor's message has to wait for that action.
    EXPECT_EQ(ui.got, (std::vector<std::string>{"39052 show noback", "39194 false"}));
    ASSERT_EQ(ui.done.size(), 1u);
    ASSERT_TRUE(ui.done[0]);
    ui.done[0]();
    EXPECT_EQ(ui.got.back(), "39671 6");
    EXPECT_EQ(Pvp().GetBossDieTime(501), 7) << "the tower keeps the boss deaths";
    // The entry did carry a death for 502, yet it reads 0: a tower entry ignores the list it is
    // sent.
    EXPECT_EQ(Pvp().GetBossDieTime(502), 0);
}

TEST_F(CrossEntryTest, WithoutAMapToAskTheEntryStillHappensAndLogsTheMissingPkRequest) {
    // Cleared after SetUp has installed the fake, so this test alone runs without the link.
    PvpData::links().changePkMode = nullptr;
    EntryRecorder ui;
    engine::LogCapture cap;
    Enter(93, 3);
    EXPECT_EQ(Pvp().CrossRoomID, 3);
    EXPECT_TRUE(role.IsInCrossBossCopy);
    bool logged = false;
    for (const auto& l : cap.Lines())
        if (l.level >= engine::LogLevel::Error && l.message.find("PK mode 3") != std::string::npos) logged = true;
    EXPECT_TRUE(logged);
    EXPECT_EQ(calls, (std::vector<std::string>{"head in copy"}));
}

}  // namespace
}  // namespace pvptest
