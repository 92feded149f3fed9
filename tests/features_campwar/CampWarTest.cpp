// The camp war as the player goes to it: the dialogs on the real tips layer, the requests' bytes,
// the transfer bar's action, and the messages through their registered handlers.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "../ui_tips/TipsFixture.h"
#include "common/CorvEventFrame/KrellBase.h"
#include "common/CorvEventFrame/MsgBase.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "common/CorvEventFrame/UIBase.h"
#include "common/GameTexts.h"
#include "features/campwar/CampWarHandlers.h"
#include "features/campwar/CampWarLinks.h"
#include "features/campwar/Pad_CampFightData.h"
#include "features/instance/CopyMapData.h"
#include "features/instance/Pad_CopyBattleData.h"
#include "features/pvp/CorpsBattleHandlers.h"
#include "features/role/RoleInfo.h"
#include "features/team/Pad_TeamData.h"
#include "features/team/TeamHandlers.h"
#include "features/team/TeamLinks.h"
#include "hotfix/ILHFieldDelegateName.h"
#include "hotfix/Slot.h"
#include "net/ClientHandler.h"
#include "net/NetworkManager.h"
#include "protocol/proto/team.pb.h"
#include "ui/PadDataManager.h"
#include "ui/tips/UIToolDialogTip.h"
#include "uikit/UILabel.h"
#include "uikit/UIToggle.h"
#include "world/entity/PlayerManager.h"
#include "world/scene/SceneHandlers.h"

namespace {

namespace H = NetSocket::Handler;

// Sends a message the way the wire would: it is serialized, and a fresh handler parses the bytes
// before action() runs, so a field lost in parsing shows up in the test. The span only borrows the
// string, which therefore has to live until the handler is done.
template <class Handler, class Msg>
void Deliver(const Msg& msg) {
    Handler h;
    const std::string bytes = msg.SerializeAsString();
    h.buildMessage(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), 0);
    h.action();
}

// Takes the place of a hotfix delegate and passes its arguments to a callback, dropping the
// leading instance pointer. Invoke is const, so whatever a test records has to live outside the
// spy, reached through the callback's captures.
template <class... D>
class Spy final : public hotfix::TypedReplacement<void, D...> {
public:
    explicit Spy(std::function<void(const D&...)> f) : f_(std::move(f)) {}
    void Invoke(void*, const D&... a) const override { f_(a...); }

private:
    std::function<void(const D&...)> f_;
};

// The main screen's transfer bar and the guide panel's messages, with what they carry.
struct Screen : CorvEventFrame::KrellBase {
    // The id decides the payload type in ProcessEvent: 39148 brings one action, 39052 two bools
    // and an action, and 39716 is only noted by id. The casts there are unchecked, so a changed
    // payload has to be changed here too.
    static constexpr uint16_t kIds[] = {39148, 39052, 39716};
    Screen() { CorvEventFrame::UIBase::RegistSelf(this, kIds); }
    // Registration hands out a raw pointer to this object, so it ends with the object and uses the
    // same id list.
    ~Screen() override { CorvEventFrame::UIBase::UnRegistSelf(this, kIds); }
    void ProcessEvent(CorvEventFrame::MsgBase& m) override {
        // Noted for each message, which keeps the order across ids that the separate lists below
        // lose.
        ids.push_back(m.msgId);
        if (m.msgId == 39148) bar.push_back(static_cast<MsgParams<std::function<void()>>&>(m).Data());
        if (m.msgId == 39052) {
            auto& p = static_cast<MsgParams<bool, bool, std::function<void()>>&>(m);
            guide.push_back({p.Data(), p.DataTwo()});
            guideDone.push_back(p.DataThree());
        }
    }
    std::vector<uint16_t> ids;
    // The actions are kept and not run; a test calls one to play the moment the bar has filled.
    std::vector<std::function<void()>> bar;
    std::vector<std::pair<bool, bool>> guide;
    std::vector<std::function<void()>> guideDone;
};

class CampWar : public tipstest::TipsFixture {
protected:
    void SetUp() override {
        TipsFixture::SetUp();
        // Drops data objects left by an earlier test, so the Get() below starts from fresh state.
        PadDataManager::DisposAll();
        // Texts come back as their group and key, so a title tells which text was asked for
        // without any language table.
        common::GameTexts::SetLanguage(
            [](std::string_view g, std::string_view k) { return std::string(g) + "." + std::string(k) + "{0}"; });
        NetSocket::ClientHandler::InitMsgIdMaps();
        auto& h = NetSocket::NetworkManager::ClientHandle();
        savedSend_ = h.OnClientSendRpcData;
        // Each request becomes its message name plus one hex pair per payload byte: a body of 08
        // 01 would read "NAME 08 01", an empty body just "NAME".
        h.OnClientSendRpcData = [this](const google::protobuf::Message& m) {
            std::string c = m.GetDescriptor()->name();
            for (unsigned char b : m.SerializeAsString()) c += fmt::format(" {:02X}", b);
            sent.push_back(std::move(c));
        };
        pop_ = hotfix::ILHFieldDelegateName::Find(
            "__UIToolTipManager__ShowPopTipMessage_String_PopTipMsgType_TipType_Int32_Void__Delegate");
        ASSERT_NE(pop_, nullptr);
        ASSERT_TRUE(pop_->Publish(new Spy<std::string, PopTipMsgType, TipType, int>(
            [this](const std::string& m, const PopTipMsgType&, const TipType&, const int&) { pops.push_back(m); })));
        PlayerManager::characterInfo = &role;
        InstallCampWarLinks();
        camp = Pad_CampFightData::Get();
        ASSERT_NE(camp, nullptr);
    }
    // The handler hooks, links and slots are static and outlive the fixture, while some of their
    // callbacks capture it or a test's locals. They are emptied here so that the next test cannot
    // call into dead objects; the send hook gets its earlier value back.
    void TearDown() override {
        pop_->Clear();
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = savedSend_;
        H::SLeaveTeamHandler::CampWarAfterLeave = nullptr;
        H::SQuitMapHandler::LeaveCampWarAc = nullptr;
        CorpsBattleLinks::synCorpsRank = nullptr;
        CorpsBattleLinks::refreshCorpsRank = nullptr;
        TeamLinks::IsMenuAuthorityOpened = nullptr;
        Pad_TeamData::Instance()._listTeamMate.clear();
        PlayerManager::characterInfo = nullptr;
        PadDataManager::DisposAll();
        common::GameTexts::SetLanguage(nullptr);
        TipsFixture::TearDown();
    }
    UIToolDialogTip& dialog() { return *tips->ToolDialogTip; }
    bool DialogShown() { return dialog().gameObject()->activeSelf(); }
    // Points fall as the rank number rises: rank 1 gets 99, rank 2 gets 98.
    static Com::Message::CampWarPointRankMsg Rank(int32_t rank, int32_t camp, const std::string& name) {
        Com::Message::CampWarPointRankMsg r;
        r.set_rank(rank);
        r.set_camp(camp);
        r.set_playername(name);
        r.set_point(100 - rank);
        return r;
    }

    Screen screen;
    RoleInfo role;
    // Borrowed from the data registry; PadDataManager::DisposAll() ends its use.
    Pad_CampFightData* camp = nullptr;
    std::vector<std::string> sent, pops;

private:
    hotfix::Slot* pop_ = nullptr;
    std::function<void(const google::protobuf::Message&)> savedSend_;
};

TEST_F(CampWar, TheTickedToggleSkipsTheFirstDialogFromThenOn) {
    camp->GoToWar(62);
    ASSERT_TRUE(DialogShown());
    EXPECT_EQ(dialog().labTitle->text(), "campfight.tips1{0}");
    EXPECT_TRUE(screen.bar.empty()) << "nothing before the confirm";
    ASSERT_TRUE(dialog().TipsToggle && dialog().TipsToggle->activeSelf());
    engine::Ref<UIToggle> toggle = dialog().TipsToggle->GetComponent<UIToggle>();
    ASSERT_TRUE(toggle);
    // A tap on the toggle: its value flips and the dialog hands it on with the toggle current.
    toggle->Set(true, true);
    UIToggle::current = toggle.get();
    dialog().OnClickToggle();
    // The current toggle is static, so it is reset before the next click is played.
    UIToggle::current = nullptr;
    dialog().OnClickSure();
    EXPECT_TRUE(camp->showTipsOnce);
    ASSERT_EQ(screen.bar.size(), 1u) << "not in a team: the transfer starts at once";
    EXPECT_EQ(camp->taskID, 62);

    camp->GoToWar(63);
    EXPECT_FALSE(DialogShown()) << "the toggle was ticked";
    EXPECT_EQ(screen.bar.size(), 2u);
    EXPECT_EQ(camp->taskID, 63);
    EXPECT_TRUE(sent.empty()) << "the request waits for the bar's end";
    // Ends the second transfer only; the first one's action is never run, hence a single request.
    // The bare name also shows that task id 63 does not travel in the body.
    screen.bar.back()();
    EXPECT_EQ(sent, (std::vector<std::string>{"C_ENTER_CAMP_WAR"}));
}

// The going-to-war dialog can outlive the data object (a new login rebuilds the registry): its
// confirm reaches the object that is there then.
TEST_F(CampWar, TheDialogsConfirmReachesTheDataObjectOfTheMomentAfterARebuild) {
    camp->GoToWar(62);
    ASSERT_TRUE(DialogShown());
    // From here on camp must not be touched; the test goes on with the newly fetched object. The
    // open dialog and the screen are not part of the registry and stay.
    PadDataManager::DisposAll();
    Pad_CampFightData* now = Pad_CampFightData::Get();
    ASSERT_NE(now, nullptr);
    dialog().OnClickSure();
    // The new object never saw GoToWar, so the 62 can only have come with the dialog's own action.
    EXPECT_EQ(now->taskID, 62);
    ASSERT_EQ(screen.bar.size(), 1u);
}

TEST_F(CampWar, InATeamTheLeaveGoesOutAndTheLeaveMessageStartsTheTransfer) {
    // Skips the first dialog, so the one that shows is the team question.
    camp->showTipsOnce = true;
    Pad_TeamData::Instance()._listTeamMate.resize(2);
    camp->GoToWar(1234);
    ASSERT_TRUE(DialogShown());
    EXPECT_EQ(dialog().labTitle->text(), "campfight.tips3{0}");
    // Despite its name this holds the task id waiting for the team to be left, and 0 when none
    // waits.
    EXPECT_EQ(camp->HasTeam, 1234);
    EXPECT_TRUE(screen.bar.empty());
    dialog().OnClickSure();
    EXPECT_EQ(sent, (std::vector<std::string>{"C_LEAVE_TEAM"})) << "flag 0: no payload";
    EXPECT_TRUE(screen.bar.empty()) << "only after the team is left";

    Com::Message::S_LEAVE_TEAM left;
    Deliver<H::SLeaveTeamHandler>(left);
    ASSERT_EQ(screen.bar.size(), 1u);
    EXPECT_EQ(camp->taskID, 1234);
    EXPECT_EQ(camp->HasTeam, 0);
    screen.bar[0]();
    EXPECT_EQ(sent.back(), "C_ENTER_CAMP_WAR");

    // A later leave finds no entry waiting: only the party state is cleared.
    Deliver<H::SLeaveTeamHandler>(left);
    EXPECT_EQ(screen.bar.size(), 1u);
}

TEST_F(CampWar, EnteringSetsTheNegativeInstanceAsksForATeamAndKeepsTheRanking) {
    // Set by hand, as a confirmed GoToWar would leave it; the instance id below is its negative.
    camp->taskID = 1234;
    Com::Message::S_ENTER_CAMP_WAR enter;
    *enter.add_rankmsg() = Rank(1, 0, "a");
    *enter.add_rankmsg() = Rank(2, 1, "b");
    Deliver<H::SEnterCampWarHandler>(enter);
    EXPECT_EQ(CopyMapData::Instance().CurrentInstanceID, -1234);
    ASSERT_TRUE(DialogShown());
    EXPECT_EQ(dialog().labTitle->text(), "campfight.tips4{0}");
    ASSERT_EQ(camp->RankList().size(), 2u);
    EXPECT_EQ(camp->RankList()[1].playername(), "b");

    // The team dialog's confirm looks for a team: the menu's lock text while menu 195 is closed.
    std::vector<int32_t> asked;
    TeamLinks::IsMenuAuthorityOpened = [&asked](int32_t id) {
        // Recorded before the size is tested, so the first question gets the lock text and the
        // second "-1", which counts as open and shows no tip.
        asked.push_back(id);
        return asked.size() == 1 ? std::string("locked at 40") : std::string("-1");
    };
    // The first question comes from the dialog's confirm, the second from the direct call below;
    // both must ask for the same menu.
    dialog().OnClickSure();
    camp->FindTeam();
    EXPECT_EQ(asked, (std::vector<int32_t>{195, 195}));
    EXPECT_EQ(pops, (std::vector<std::string>{"locked at 40"}));

    Com::Message::S_REFRESH_CAMP_WAR_RANK refresh;
    *refresh.add_rankmsg() = Rank(1, 1, "c");
    Deliver<H::SRefreshCampWarRankHandler>(refresh);
    ASSERT_EQ(camp->RankList().size(), 1u);
    EXPECT_EQ(camp->RankList()[0].playername(), "c");
    Deliver<H::SRefreshCampWarRankHandler>(Com::Message::S_REFRESH_CAMP_WAR_RANK());
    EXPECT_TRUE(camp->RankList().empty()) << "an empty ranking empties the stored one";
}

TEST_F(CampWar, AMapQuitRunsTheLeaveActionOnceAndTheNextEntryArmsItAgain) {
    int left = 0;
    auto quit = [] {
        // As the quit-map handler runs its one-shot slot: emptied before it runs.
        if (auto ac = std::move(H::SQuitMapHandler::LeaveCampWarAc)) {
            // A moved-from std::function has no guaranteed state, hence the explicit null. It has
            // to come before ac(), because ac() arms the slot again while it runs; clearing
            // afterwards would lose that and the last quit would do nothing.
            H::SQuitMapHandler::LeaveCampWarAc = nullptr;
            ac();
        }
    };
    ASSERT_TRUE(H::SQuitMapHandler::LeaveCampWarAc) << "armed by the installer";
    Deliver<H::SEnterCampWarHandler>(Com::Message::S_ENTER_CAMP_WAR());
    ASSERT_TRUE(camp->OnLeaveCampWarAc);
    // Replaces the action the entry message stored with a counter.
    camp->OnLeaveCampWarAc = [&left] { ++left; };
    quit();
    // The slot is armed again, but the data object's action was emptied by the first run, so the
    // count stays at 1.
    quit();
    EXPECT_EQ(left, 1);
    EXPECT_FALSE(camp->OnLeaveCampWarAc);
    camp->OnLeaveCampWarAc = [&left] { ++left; };
    quit();
    EXPECT_EQ(left, 2) << "the step is still reached after its first run";
}

TEST_F(CampWar, TheCorpsBattleEntryShowsTheGuideThenItsWaitRoomAndTheRankingsReachTheBattleData) {
    Deliver<H::SEnterCorpsBattleHandler>(Com::Message::S_ENTER_CORPS_BATTLE());
    ASSERT_EQ(screen.guide, (std::vector<std::pair<bool, bool>>{{true, false}}));
    // The wait room message, 39716, must not be posted until the guide's closing action runs.
    EXPECT_EQ(screen.ids, (std::vector<uint16_t>{39052}));
    ASSERT_TRUE(screen.guideDone[0]);
    screen.guideDone[0]();
    EXPECT_EQ(screen.ids, (std::vector<uint16_t>{39052, 39716}));

    Com::Message::S_REFRESH_CORPS_RANK corps;
    corps.add_rankmsg();
    Deliver<H::SRefreshCorpsRankHandler>(corps);
    EXPECT_EQ(Pad_CopyBattleData::Instance().CorpsRankData().rankmsg_size(), 1);
    Com::Message::S_SYN_CORPS_RANK players;
    // Two rows here against one above, so rankings stored in each other's place would fail the
    // counts.
    players.add_rankmsg();
    players.add_rankmsg();
    Deliver<H::SSynCorpsRankHandler>(players);
    EXPECT_EQ(Pad_CopyBattleData::Instance().CorpsPlayerRankData().rankmsg_size(), 2);
}

}  // namespace
