// The camp war's guide as the instance guide's template ships it: the time left, the rank rows
// reused across refreshes, the fold and information buttons, the slide of the left part, the
// confirmed leave, and the road from the camp war's data object through the guide panel.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <google/protobuf/message.h>

#include "HostedPage.h"
#include "../ui/UiTestFixture.h"
#include "common/TimerManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/template/Template.h"
#include "features/campwar/Pad_CampFightData.h"
#include "features/campwar/template_score_rank.h"
#include "features/instance/guide/CopyGuideLinks.h"
#include "features/instance/guide/Pad_CopyGuide.h"
#include "features/pvp/panel/FightGuide.h"
#include "net/ClientHandler.h"
#include "net/NetworkManager.h"
#include "protocol/proto/camp_war.pb.h"
#include "ui/PadDataManager.h"
#include "ui/UIToolTipManager.h"
#include "ui/tips/UIToolDialogTip.h"
#include "uikit/UILabel.h"

namespace fightguide {

using engine::Ref;

// The server clock of these tests in milliseconds. It falls on a whole second, so times built from
// it read without a stray remainder.
constexpr int64_t kNowMs = 1767225600000;

// Being a template, it fills both the entry message and the refresh message, which share the rank
// row field. Points fall by one per row, so the list arrives already ordered by rank.
template <class Msg>
void AddRanks(Msg& msg, int n, int firstCamp = 0) {
    for (int i = 0; i < n; ++i) {
        Com::Message::CampWarPointRankMsg* r = msg.add_rankmsg();
        r->set_rank(i + 1);
        // The camps alternate from firstCamp: with 0 the rows get 0, 1, 0, and with 1 they get 1,
        // 0, 1. Passing the other start therefore flips the camp of each row while its name and
        // rank stay.
        r->set_camp((i + firstCamp) % 2);
        r->set_playername("p" + std::to_string(i + 1));
        r->set_point(1000 - i);
    }
}

// Holds the guide, the tooltip manager its leave dialog needs, and a record of what the client
// tried to send. The tooltip manager and the send hook are global state, so what SetUp puts in
// place TearDown has to take back.
class FightGuideTest : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The clock is set before a guide exists, because the time left is the message's end time
        // minus this clock.
        TimerManager::Main().SetServerTime(kNowMs);
        auto t = engine::Template::Load(hostedpage::SourceDir() / "src/ui/tips/ui/ToolTipsManager.json");
        ASSERT_TRUE(t);
        tipsRoot = t->Instantiate();
        tipsRoot->SetActive(true);
        tips = tipsRoot->GetComponent<UIToolTipManager>();
        ASSERT_TRUE(tips);
        // The leave dialog is reached through this static instance. It is a plain pointer into
        // tipsRoot, so it has to be cleared when that object goes.
        UIToolTipManager::SetInstance(tips.get());
        NetSocket::ClientHandler::InitMsgIdMaps();
        // Records the type name of each outgoing message in sending order. The lambda captures
        // this, so it must not outlive the fixture.
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = [this](const google::protobuf::Message& m) {
            sent.push_back(m.GetDescriptor()->name());
        };
    }
    // Runs in the reverse sense of SetUp: the hook goes first, so destroying the objects cannot
    // write into sent, and the base fixture goes last because the objects live in its runtime.
    void TearDown() override {
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = nullptr;
        // The camp war test never calls TakeGuide, so root may be null here and is skipped.
        for (Ref<engine::GameObject> go : {root, tipsRoot})
            if (go) engine::DestroyImmediate(Ref<engine::Object>(go));
        UIToolTipManager::SetInstance(nullptr);
        UiFixture::TearDown();
    }
    // The guide taken out of the host, shown as the guide panel shows it.
    void TakeGuide() {
        root = hostedpage::Take(hostedpage::kGuide, "Fight");
        ASSERT_TRUE(root);
        guide = root->GetComponent<FightGuide>();
        ASSERT_TRUE(guide);
        root->SetActive(true);
    }
    // Lists the children in sibling order, hidden ones included. Callers rely on both: the index
    // stands for the rank position, and reused rows that are switched off still count.
    std::vector<Ref<engine::GameObject>> Rows() const {
        std::vector<Ref<engine::GameObject>> out;
        const Ref<engine::Transform> p = guide->scoreRankParent->transform();
        for (int i = 0; i < p->childCount(); ++i) out.push_back(p->GetChild(i)->gameObject());
        return out;
    }
    float LeftX() const { return guide->LeftContainer1->transform()->localPosition().x; }

    // Both roots are destroyed in TearDown. The component references below point into them and own
    // nothing that needs its own cleanup.
    Ref<engine::GameObject> root, tipsRoot;
    Ref<FightGuide> guide;
    Ref<UIToolTipManager> tips;
    std::vector<std::string> sent;
};

// Checks the bindings before using them, since a view missing from the template would otherwise
// show up as a null access in one of the later tests.
TEST_F(FightGuideTest, TemplateBindsEveryViewAndOpensUnfolded) {
    TakeGuide();
    EXPECT_TRUE(guide->myRank && guide->mySorce && guide->scoreRankParent && guide->goRankPrefab &&
                guide->LeftContainer1 && guide->btn_arrow && guide->timeLabel && guide->closeTime && guide->GoodSide &&
                guide->BadSide && guide->open && guide->close && guide->info);
    EXPECT_TRUE(guide->goRankPrefab->GetComponent<template_score_rank>()) << "the row template carries the rank widget";
    EXPECT_EQ(guide->scoreRankParent->transform()->childCount(), 0);
    EXPECT_FALSE(guide->open->activeSelf());
    EXPECT_TRUE(guide->close->activeSelf());
    EXPECT_FALSE(guide->info->activeSelf());
    // The field keeps the direction of the last slide, and a press goes the opposite way. Starting
    // at "out" makes the first press slide the part in.
    EXPECT_EQ(guide->before, FightGuide::kSlidingOut);
    // The label is written by the per-frame update, so one frame has to pass before it can be
    // read.
    rt.Frames(1);
    EXPECT_EQ(guide->timeLabel->text(), "00:00:00") << "no entry yet: no end time";

    guide->OnClickClose();
    EXPECT_TRUE(guide->open->activeSelf());
    EXPECT_FALSE(guide->close->activeSelf());
    guide->OnClickInfo();
    EXPECT_TRUE(guide->info->activeSelf());
    guide->OnClickInfo();
    EXPECT_FALSE(guide->info->activeSelf());
    // Opens the information part a second time, so that the unfold on the next line has something
    // to hide.
    guide->OnClickInfo();
    guide->OnClickOpen();
    EXPECT_FALSE(guide->open->activeSelf());
    EXPECT_TRUE(guide->close->activeSelf());
    EXPECT_FALSE(guide->info->activeSelf()) << "unfolding hides the information part";
}

TEST_F(FightGuideTest, TimeLeftInBothLabelsAsHoursMinutesSeconds) {
    TakeGuide();
    struct Case {
        int64_t left;
        const char* text;
    } cases[] = {{3725400, "01:02:05"}, {999, "00:00:00"}, {0, "00:00:00"}, {-5000, "00:00:00"}, {61000, "00:01:01"}};
    // 3725400 ms is 1 h 2 min 5.4 s, and the fraction is dropped: 3600 + 120 + 5 reads 01:02:05.
    // By the same rule 999 ms reads zero, and an end already past stays at zero instead of going
    // negative.
    for (const Case& c : cases) {
        Com::Message::S_ENTER_CAMP_WAR msg;
        // The end is taken from the current server time on each pass, and UpdateTime is called
        // directly, so no frame comes between setting the time left and reading it.
        msg.set_endtime(TimerManager::Main().GetServerMilliseconds() + c.left);
        guide->InitData(msg);
        guide->UpdateTime();
        EXPECT_EQ(guide->timeLabel->text(), c.text) << c.left;
        EXPECT_EQ(guide->closeTime->text(), c.text) << c.left;
    }
}

TEST_F(FightGuideTest, RowsAreReusedAcrossRefreshesAndAnEmptyListKeepsThem) {
    TakeGuide();
    Com::Message::S_ENTER_CAMP_WAR enter;
    enter.set_myrank(4);
    enter.set_mypoint(250);
    enter.set_camp0point(3000);
    enter.set_camp1point(2800);
    AddRanks(enter, 8);
    guide->InitData(enter);
    EXPECT_EQ(guide->myRank->text(), "4");
    EXPECT_EQ(guide->mySorce->text(), "250");
    EXPECT_EQ(guide->GoodSide->text(), "3000");
    EXPECT_EQ(guide->BadSide->text(), "2800");
    // These references are kept to the end of the test. Comparing them with later lists proves
    // that the same objects are reused, which a count alone would not show.
    std::vector<Ref<engine::GameObject>> rows = Rows();
    ASSERT_EQ(rows.size(), 8u);
    for (const auto& r : rows) EXPECT_TRUE(r->activeSelf());
    Ref<template_score_rank> second = rows[1]->GetComponent<template_score_rank>();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->nameLabel->text(), "p2");
    EXPECT_EQ(second->campLabel->text(), "xie") << "camp 1";
    EXPECT_TRUE(second->rankLabel->gameObject()->activeSelf()) << "ranks 1 to 3 use the first rank label";
    // Rank 4 is the first one past the top three, so its number is written to the other label,
    // rank1Label.
    EXPECT_EQ(rows[3]->GetComponent<template_score_rank>()->rank1Label->text(), "4");
    EXPECT_EQ(rows[0]->GetComponent<template_score_rank>()->campLabel->text(), "zheng");

    Com::Message::S_REFRESH_CAMP_WAR_RANK five;
    five.set_myrank(2);
    // Starting at camp 1 turns the first row from camp 0 to camp 1. The change from "zheng" to
    // "xie" below shows that a reused row is filled anew and not just switched on.
    AddRanks(five, 5, 1);
    guide->OnRefreshCampWarRank(five);
    std::vector<Ref<engine::GameObject>> again = Rows();
    ASSERT_EQ(again.size(), 8u) << "no row is made twice or destroyed";
    for (size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(again[i], rows[i]);
        // Five ranks for eight rows: indexes 0 to 4 are shown, and 5 to 7 stay in the parent,
        // switched off, for a longer list later.
        EXPECT_EQ(again[i]->activeSelf(), i < 5) << i;
    }
    EXPECT_EQ(rows[0]->GetComponent<template_score_rank>()->campLabel->text(), "xie");
    EXPECT_EQ(guide->myRank->text(), "2");

    Com::Message::S_REFRESH_CAMP_WAR_RANK none;
    // A message without ranks still updates the own rank and the camp points and empties
    // _rankList, but leaves the row objects as they were.
    none.set_myrank(9);
    none.set_camp1point(10);
    guide->OnRefreshCampWarRank(none);
    EXPECT_EQ(guide->myRank->text(), "9");
    EXPECT_EQ(guide->BadSide->text(), "10");
    EXPECT_TRUE(guide->_rankList.empty());
    for (size_t i = 0; i < 8; ++i) EXPECT_EQ(rows[i]->activeSelf(), i < 5) << "the rows shown last stay";
    EXPECT_EQ(rows[0]->GetComponent<template_score_rank>()->nameLabel->text(), "p1");
}

TEST_F(FightGuideTest, TheLeftPartSlidesTenAFrameAndAPressMidwayIsIgnored) {
    TakeGuide();
    ASSERT_EQ(LeftX(), FightGuide::kLeftOut) << "the part starts out, so the first press slides it in";
    guide->OnClickLeftFade();
    EXPECT_EQ(guide->leftState, FightGuide::kSlidingIn);
    // 36 frames of 10 units move the part 360 from its start at -339, so it stands at 21, one step
    // short of its end.
    rt.Frames(36);
    EXPECT_FLOAT_EQ(LeftX(), -339 + 360);
    guide->OnClickLeftFade();
    EXPECT_EQ(guide->leftState, FightGuide::kSlidingIn) << "a press while moving changes nothing";
    rt.Frames(1);
    EXPECT_EQ(LeftX(), FightGuide::kLeftIn) << "31 is past the end: set to the end";
    EXPECT_EQ(guide->leftState, FightGuide::kStill);
    EXPECT_EQ(guide->before, FightGuide::kSlidingIn);
    // The arrow turns with the side reached: 0 degrees when in, 180 when out. The angle is read
    // back from a rotation, hence the tolerance.
    EXPECT_NEAR(guide->btn_arrow->transform()->localEulerAngles().z, 0, 1e-3);

    guide->OnClickLeftFade();
    EXPECT_EQ(guide->leftState, FightGuide::kSlidingOut);
    // The way in ended at 31 or less, so the way back to -339 is at most 370 units, which 37
    // frames of 10 cover.
    rt.Frames(37);
    EXPECT_EQ(LeftX(), FightGuide::kLeftOut);
    EXPECT_EQ(guide->before, FightGuide::kSlidingOut);
    EXPECT_NEAR(guide->btn_arrow->transform()->localEulerAngles().z, 180, 1e-3);
    rt.Frames(5);
    EXPECT_EQ(LeftX(), FightGuide::kLeftOut) << "at rest nothing moves";
}

TEST_F(FightGuideTest, LeavingAsksFirstAndQuitsTheMapOnConfirm) {
    TakeGuide();
    guide->OnClickExit();
    // Active in the hierarchy means the dialog can really be seen, which also needs tipsRoot to be
    // active as SetUp made it.
    ASSERT_TRUE(tips->ToolDialogTip && tips->ToolDialogTip->gameObject()->activeInHierarchy());
    EXPECT_EQ(tips->ToolDialogTip->labTitle->text(), "是否确认退出势力战？");
    EXPECT_TRUE(sent.empty()) << "nothing leaves before the confirmation";
    ASSERT_EQ(tips->ToolDialogTip->ActionOnSure.size(), 1u);
    // Calls the stored confirm action in place of a button press. The request must appear in sent
    // only after this.
    tips->ToolDialogTip->ActionOnSure[0]();
    EXPECT_EQ(sent, std::vector<std::string>{"C_QUIT_MAP"});
}

// The camp war's messages reach the guide on the guide panel's Fight object by the hooks the
// guide's installer sets.
TEST_F(FightGuideTest, CampWarMessagesReachTheGuideThroughTheGuidePanel) {
    // The guide panel loads from the package as in the game.
    const char* bin = std::getenv("CORV_BINARY_DIR");
    ASSERT_NE(bin, nullptr);
    // Copies the panel into the fixture's own package folder, replacing a copy already there. This
    // form of copy_file throws when the source is absent, so a missing build output ends the test
    // here.
    std::filesystem::copy_file(std::filesystem::path(bin) / "package" / "UIPrefabs" / "Pad_CopyGuide.json",
                               packageDir() / "UIPrefabs" / "Pad_CopyGuide.json",
                               std::filesystem::copy_options::overwrite_existing);
    // Must come before the first message, since the data object reaches the guide through what
    // this sets.
    InstallCopyGuideLinks();
    Pad_CampFightData* camp = Pad_CampFightData::Get();
    ASSERT_TRUE(camp);

    Com::Message::S_ENTER_CAMP_WAR enter;
    enter.set_myrank(3);
    enter.set_camp0point(70);
    enter.set_endtime(TimerManager::Main().GetServerMilliseconds() + 3725400);
    AddRanks(enter, 2);
    camp->OnEnterCampWar(enter);
    // Lets the panel load and show before its reference is read below.
    rt.Frames(4);
    // An empty slot or a panel of another type gives a null reference, which the next line
    // catches.
    Ref<Pad_CopyGuide> panel = Ref<Pad_CopyGuide>(dynamic_cast<Pad_CopyGuide*>(ui->_pad_CopyGuide.get()));
    ASSERT_TRUE(panel && panel->Fight && panel->LeaveBtn) << "the entry opens the guide panel";
    Ref<FightGuide> fight = panel->Fight->GetComponent<FightGuide>();
    ASSERT_TRUE(fight);
    EXPECT_TRUE(panel->Fight->activeSelf());
    EXPECT_TRUE(panel->LeaveBtn->activeSelf());
    EXPECT_EQ(fight->myRank->text(), "3");
    EXPECT_EQ(fight->GoodSide->text(), "70");
    EXPECT_EQ(fight->_endTime, enter.endtime());
    EXPECT_EQ(fight->scoreRankParent->transform()->childCount(), 2);

    Com::Message::S_REFRESH_CAMP_WAR_RANK refresh;
    refresh.set_myrank(1);
    // Three ranks after two: the two rows are kept and one is added. No frame runs in between, so
    // the refresh reaches the guide within the call itself.
    AddRanks(refresh, 3);
    camp->OnRefreshCampWarRank(refresh);
    EXPECT_EQ(fight->myRank->text(), "1");
    EXPECT_EQ(fight->scoreRankParent->transform()->childCount(), 3);
    EXPECT_EQ(fight->_endTime, enter.endtime()) << "a refresh keeps the end";
    // The data object replaces its list: 3 entries, not 2 + 3.
    EXPECT_EQ(camp->RankList().size(), 3u);
}

}  // namespace fightguide
