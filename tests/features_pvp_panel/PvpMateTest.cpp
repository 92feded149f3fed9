// The matching window and the stage-up show from the tips layer's packaged template: their bound
// paths and cards; the count, the delayed matching request, cancel, a server confirmation, a match
// of six players by side, the countdown's enter request and a pause; the show's steps, its camera,
// hiding mid-way, a row that does not exist and a load that never reports.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <google/protobuf/message.h>

#include "../config_tables/TableFixture.h"
#include "../ui/UiTestFixture.h"
#include "common/GameTexts.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_common_constant.h"
#include "config/tables/T_base_rank_show.h"
#include "engine/Log.h"
#include "engine/bundle/AssetBundleManifest.h"
#include "engine/io/Files.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/template/Template.h"
#include "features/arena/ToolPvpMate.h"
#include "features/arena/ToolShowRank.h"
#include "features/login/HeadControl.h"
#include "features/pvp/PvpData.h"
#include "features/role/RoleInfo.h"
#include "net/ClientHandler.h"
#include "net/NetworkManager.h"
#include "protocol/proto/pvp_records.pb.h"
#include "resources/AssetBundleManager.h"
#include "ui/PadDataManager.h"
#include "ui/UIToolTipManager.h"
#include "uikit/TweenScale.h"
#include "uikit/UIEventListener.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UITexture.h"
#include "world/entity/PlayerManager.h"

namespace {

using config_tables_test::Store;
using engine::GameObject;
using engine::Ref;
using MatchType = ToolPvpMateTypes::MatchType;

// The templates and assets are read from the source tree. Without the variable the path is
// relative to the working directory, so the test then has to be started from the top of the tree.
std::filesystem::path SourceDir() {
    const char* s = std::getenv("CORV_SOURCE_DIR");
    return s ? s : ".";
}

// Gives the node's path below the root, such as "ToolPvpMate/Pvp1v1/CancelBtn", without the root's
// own name. An unbound field gives "<unset>", so a missing binding shows up as a readable
// difference and not as a crash. For a node outside the root the walk runs on to the top of its
// own tree, which does not match either.
template <class C>
std::string PathOf(const Ref<C>& c, const Ref<GameObject>& root) {
    if (!c) return "<unset>";
    std::string path;
    for (Ref<engine::Transform> t = c->transform(); t && t != root->transform(); t = t->parent())
        path = t->gameObject()->name() + (path.empty() ? "" : "/" + path);
    return path;
}

// The matching window and the stage-up show live in one tips template, so both are tested on the
// same tree. Matching tests mostly go in through PvpData::UpdatePvpMatch and read the window,
// which is why the tips manager of this tree has to be the global instance. The requests are kept
// by name only, as the tests ask how often one went out and not what it held.
class PvpTipsTest : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        LoadConfigManager::ResetTables();
        // The pads' data is kept in shared objects. Dropping it before and after each test keeps a
        // matching state from carrying over.
        PadDataManager::DisposAll();
        common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) {
            const bool formatted = k == "cantcancel" || k == "suctime" || k == "fight";
            return std::string(g) + "." + std::string(k) + (formatted ? "{0}" : "");
        });
        role.opt = 1;
        role.pvproomid = 7;
        PlayerManager::characterInfo = &role;
        NetSocket::ClientHandler::InitMsgIdMaps();
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = [this](const google::protobuf::Message& m) {
            sent.push_back(m.GetDescriptor()->name());
        };
        // The 3 under key 2443 is the delay before the matching request goes out. The 15 comes
        // back in the text that refuses an early cancel. The tests' waiting times are chosen
        // around these numbers, so a change here needs a change there.
        Constants("2443,3,\n2429,15,\n2430,3,\n2431,5,\n2432,5,\n");
        // The point ranges decide the stage text. A player with 150 points falls into 100 to 199
        // and so into row 2 of type 1. Type 2 has just row 3, whose 0 to 0 would leave 150 outside
        // if the upper 0 were taken as a limit.
        Store<T_base_rank_show>("RankShowContainer", "ID,TYPE,STAGE,STAR,MIN_POINT,MAX_POINT\n"
                                                     "1,1,1,1,0,99\n2,1,1,2,100,199\n3,2,2,1,0,0\n");
        auto t = engine::Template::Load(SourceDir() / "src/ui/tips/ui/ToolTipsManager.json");
        ASSERT_TRUE(t);
        root = t->Instantiate();
        root->SetName("ToolTipsManager");  // as the game names it: closing every panel spares it
        root->SetActive(true);
        tips = root->GetComponent<UIToolTipManager>();
        ASSERT_TRUE(tips);
        UIToolTipManager::SetInstance(tips.get());
        // The manager holds both parts under a more general type, and the tests need the fields of
        // the real ones. A node of another class gives null here and stops at the assertion below.
        mate = Ref<ToolPvpMate>(dynamic_cast<ToolPvpMate*>(tips->ToolPvpMate.get()));
        show = Ref<ToolShowRank>(dynamic_cast<ToolShowRank*>(tips->toolShowRank.get()));
        ASSERT_TRUE(mate && show);
    }
    void TearDown() override {
        // The instance is withdrawn before the tree is destroyed, so a call through the global
        // manager cannot reach a window that is being taken down.
        UIToolTipManager::SetInstance(nullptr);
        if (root) engine::DestroyImmediate(Ref<engine::Object>(root));
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = nullptr;
        PlayerManager::characterInfo = nullptr;
        common::GameTexts::SetLanguage(nullptr);
        PadDataManager::DisposAll();
        LoadConfigManager::ResetTables();
        UiFixture::TearDown();
    }
    // Adds the header line, so a caller lists just the rows. Each row ends in a comma because the
    // DESC column is there but empty.
    static void Constants(const std::string& rows) {
        Store<T_base_common_constant>("CommonConstantContainer", "KEY,VALUE,DESC\n" + rows);
    }
    // Frames of 0.1 s until the count reaches the value (bounded).
    void CountTo(float value) {
        // Stops at the first frame at or past the value, so the count can lie up to one 0.1 s step
        // beyond it. The bound of 1000 frames keeps a window that no longer counts from hanging
        // the test; the check that follows then fails.
        for (int i = 0; i < 1000 && mate->_countTime < value; ++i) rt.Frames(1, 0.1f);
    }
    int Sent(const std::string& name) const { return int(std::count(sent.begin(), sent.end(), name)); }
    std::string Num() const { return mate->TimeCountNum->text(); }
    static Com::Message::BasePlayerMsg1 Player(int id, int opt, const std::string& name) {
        Com::Message::BasePlayerMsg1 p;
        p.set_playerid(id);
        p.set_opt(opt);
        p.set_name(name);
        p.set_level(40);
        p.set_career(2);
        // Chosen for the stage tests: 150 lies in the second range of type 1, and the
        // transformation mode prints it as plain points.
        p.set_duanwei(150);
        p.set_combat(9000);
        p.set_warbandname("band" + std::to_string(id));
        return p;
    }

    RoleInfo role;
    Ref<GameObject> root;
    Ref<UIToolTipManager> tips;
    Ref<ToolPvpMate> mate;
    Ref<ToolShowRank> show;
    std::vector<std::string> sent;
};

TEST_F(PvpTipsTest, TemplateBindsTheWindowAndTheShow) {
    // Compares the exact node and not just whether something is bound, since a field bound to the
    // wrong label would pass a null check. Some paths come twice because several components sit on
    // one node: TimeCountNum carries both a label and its animation, and bg also carries the
    // collider and the click listener.
    const std::vector<std::pair<std::string, std::string>> paths = {
        {PathOf(mate, root), "ToolPvpMate"},
        {PathOf(mate->TimeCountDes, root), "ToolPvpMate/Pvp1v1/TimeCountDes"},
        {PathOf(mate->TimeCountNum, root), "ToolPvpMate/Pvp1v1/TimeCountNum"},
        {PathOf(mate->TimeCountAnim, root), "ToolPvpMate/Pvp1v1/TimeCountNum"},
        {PathOf(mate->TimeCountBg, root), "ToolPvpMate/Pvp1v1/TimeCountBg"},
        {PathOf(mate->CancelBtn->transform(), root), "ToolPvpMate/Pvp1v1/CancelBtn"},
        {PathOf(mate->CancelBtnLab, root), "ToolPvpMate/Pvp1v1/CancelBtn/Label"},
        {PathOf(mate->Pvp1v1->transform(), root), "ToolPvpMate/Pvp1v1"},
        {PathOf(mate->Pvp3v3->transform(), root), "ToolPvpMate/Pvp3v3"},
        {PathOf(mate->TimeCountNum2, root), "ToolPvpMate/Pvp3v3/TimeCountNum2"},
        {PathOf(mate->Tex1, root), "ToolPvpMate/Pvp3v3/Tex1"},
        {PathOf(mate->Tex2, root), "ToolPvpMate/Pvp3v3/Tex2"},
        {PathOf(show, root), "toolShowRank"},
        {PathOf(show->bg, root), "toolShowRank/bg"},
        {PathOf(show->bgCollider, root), "toolShowRank/bg"},
        {PathOf(show->bgEventListener, root), "toolShowRank/bg"},
        {PathOf(show->CameraObj->transform(), root), "toolShowRank/Camera"},
        {PathOf(show->infobg, root), "toolShowRank/infobg"},
        {PathOf(show->RankBg->transform(), root), "toolShowRank/RankBg"},
        {PathOf(show->RankObj->transform(), root), "toolShowRank/RankObj"},
        {PathOf(show->UnderObj->transform(), root), "toolShowRank/UnderObj"},
        {PathOf(show->EndLabel, root), "toolShowRank/EndLabel"},
        {PathOf(show->particalTrans, root), "toolShowRank/RankObj/partical"},
        {PathOf(show->OverLabel, root), "toolShowRank/OverLabel"},
        {PathOf(show->RankTypeTex, root), "toolShowRank/RankObj/RankType"},
        {PathOf(show->RankLevelSprite, root), "toolShowRank/RankObj/RankLevel"},
    };
    for (const auto& [got, want] : paths) EXPECT_EQ(got, want);
    ASSERT_EQ(mate->PlayerGo.size(), 6u);
    // The template itself binds only the six PlayerGo nodes. The cards in _players are looked at
    // after this call has shown the window.
    mate->ShowTimeCount(true, int(MatchType::Mathing), {}, {}, 15, 1, 3, {}, false);
    ASSERT_EQ(mate->_players.size(), 6u);
    for (size_t i = 0; i < 6; ++i) {
        const ToolPvpMate::PlayerInfo& card = mate->_players[i];
        // Card i has to sit on node Player i. The filling by sides counts on this order, as cards
        // 0 to 2 belong to the own side.
        const std::string base = "ToolPvpMate/Pvp3v3/Players/Player" + std::to_string(i);
        EXPECT_EQ(PathOf(card.Head, root), base + "/head");
        EXPECT_TRUE(card.Head->Icon && card.Head->Frame) << i;
        for (const auto& [lab, name] : std::vector<std::pair<Ref<UILabel>, std::string>>{
                 {card.Lvl, "lvl"}, {card.Warban, "warban"}, {card.Stage, "stage"}, {card.Server, "server"},
                 {card.Name, "name"}, {card.Fight, "fight"}})
            EXPECT_EQ(PathOf(lab, root), base + "/" + name);
        EXPECT_EQ(PathOf(card.Carr, root), base + "/carr");
    }
    EXPECT_EQ(mate->CancelBtnLab->text(), "pvp_1v1.CancelMateBtnLab");
    EXPECT_FALSE(mate->TimeCountAnim->enabled());
}

TEST_F(PvpTipsTest, SignUpCountsAndSendsTheMatchingRequestOnceAtTheDelay) {
    // The last argument tells a sign-up by the player (true) from the server's confirmation
    // (false). Only the sign-up starts the count.
    PvpData::Instance().UpdatePvpMatch(1, MatchType::Mathing, nullptr, true);
    ASSERT_TRUE(mate->gameObject()->activeSelf());
    EXPECT_EQ(Num(), "1");
    EXPECT_EQ(mate->TimeCountDes->text(), "pvp_1v1.counttime1");
    EXPECT_EQ(mate->TimeCountBg->height(), 240);
    EXPECT_TRUE(mate->CancelBtn->activeSelf());
    // Brings the count just short of the 3 s delay: it still reads 2 and nothing has gone out. The
    // single frame after it crosses the limit, which ties the request to the delay and not to some
    // later moment.
    CountTo(2.95f);
    EXPECT_EQ(Num(), "2");
    EXPECT_EQ(Sent("C_HUNDUN_MATE"), 0);
    rt.Frames(1, 0.1f);
    EXPECT_EQ(Num(), "3");
    EXPECT_EQ(Sent("C_HUNDUN_MATE"), 1);
    // The server's confirmation keeps the count and sends nothing more.
    const float before = mate->_countTime;
    PvpData::Instance().UpdatePvpMatch(1, MatchType::Mathing, nullptr, false);
    EXPECT_FLOAT_EQ(mate->_countTime, before);
    // Runs on well past the delay, so a request repeated on later frames would be counted. The
    // total of one also rules out a request of another kind.
    CountTo(8);
    EXPECT_EQ(Sent("C_HUNDUN_MATE"), 1);
    EXPECT_EQ(sent.size(), 1u);
}

TEST_F(PvpTipsTest, CancelRefusesEarlyThenClearsOrJustHides) {
    // A cancel has three outcomes. At 10 s it is refused, as the limit is 15. At 15 s with the
    // request sent at 3 s, the server is asked to clear it and the window stays up. At 16 s with a
    // delay of 30 s nothing has been sent, so there is nothing to clear and the window just hides.
    struct Case {
        const char* name;
        int delay;
        float at;
        bool refused, clearSent, hidden;
    };
    const std::vector<Case> cases = {
        {"early", 3, 10, true, false, false},
        {"request sent", 3, 15, false, true, false},
        {"request still due", 30, 16, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Run by hand so that the constant has been read before the next line replaces the delay.
        // Otherwise the first showing of the window could put the 3 s back.
        mate->Start();
        // The delay (constant "2443") is read when the window is first shown.
        mate->_delayMate = c.delay;
        sent.clear();
        tips->lastPopTip.clear();
        PvpData::Instance().UpdatePvpMatch(2, MatchType::Mathing, nullptr, true);
        CountTo(c.at);
        // The matching request of the waiting time is dropped, so what remains is what the click
        // itself sends.
        sent.clear();
        mate->OnClickCancelSignupBtn();
        EXPECT_EQ(tips->lastPopTip, c.refused ? "pvp_base.cantcancel15" : "");
        EXPECT_EQ(Sent("C_HZJJ_CLEAR_MATE"), c.clearSent ? 1 : 0);
        EXPECT_EQ(mate->gameObject()->activeSelf(), !c.hidden);
        // The refused case and the cleared case both leave the window up. The None state closes
        // it, and the next case begins from a hidden window.
        PvpData::Instance().UpdatePvpMatch(2, MatchType::None, nullptr, true);
        EXPECT_FALSE(mate->gameObject()->activeSelf());
    }
}

TEST_F(PvpTipsTest, AMatchOfSixFillsTheCardsBySideAndEntersAtTheEndOfTheCountdown) {
    google::protobuf::RepeatedPtrField<Com::Message::BasePlayerMsg1> players;
    // Sides mixed in the list: the own side (1) fills cards 0-2, the other 3-5.
    for (auto [id, opt] : std::vector<std::pair<int, int>>{{11, 2}, {1, 1}, {12, 2}, {2, 1}, {13, 2}, {3, 1}})
        *players.Add() = Player(id, opt, "p" + std::to_string(id));
    PvpData::Instance().UpdatePvpMatch(2, MatchType::MatchSuc, &players, true);
    EXPECT_TRUE(mate->Pvp3v3->activeSelf());
    EXPECT_FALSE(mate->Pvp1v1->activeSelf());
    EXPECT_FALSE(mate->CancelBtn->activeSelf());
    EXPECT_EQ(mate->TimeCountBg->height(), 180);
    EXPECT_EQ(Num(), "5");
    // Within a side the players keep the order of the list. The own side's 1, 2, 3 come first
    // although the list starts with 11, and the other side follows as 11, 12, 13.
    const std::vector<std::string> names = {"p1", "p2", "p3", "p11", "p12", "p13"};
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(mate->_players[i].Name->text(), names[i]) << i;
        EXPECT_EQ(mate->_players[i].Lvl->text(), "LV.40");
        EXPECT_EQ(mate->_players[i].Fight->text(), "pvp_1v1.fight9000");
        EXPECT_EQ(mate->_players[i].Carr->spriteName(), "Carr_2");
        // The name alone would also match if the atlas had no such picture. Asking the atlas for
        // the sprite proves that the mark can be drawn.
        EXPECT_TRUE(mate->_players[i].Carr->GetAtlasSprite()) << mate->_players[i].Carr->DumpDetails();
    }
    EXPECT_EQ(mate->_players[0].Warban->text(), "band1");
    // Mode 2's only stage row is open at the top.
    EXPECT_EQ(mate->_players[0].Stage->text(), "PvpStage.3");
    rt.Frames(1, 0.1f);
    EXPECT_EQ(mate->TimeCountNum2->text(), "pvp_base.suctime5");
    EXPECT_EQ(Sent("C_ENTER_HZJJ"), 0);
    // Runs until the countdown closes the window, for at most 10 s. The enter request must have
    // gone out exactly once by then, and the frames after it make sure that the hidden window does
    // not send it again.
    for (int i = 0; i < 100 && mate->gameObject()->activeSelf(); ++i) rt.Frames(1, 0.1f);
    EXPECT_FALSE(mate->gameObject()->activeSelf());
    EXPECT_EQ(Sent("C_ENTER_HZJJ"), 1);
    rt.Frames(5, 0.1f);
    EXPECT_EQ(Sent("C_ENTER_HZJJ"), 1);
}

TEST_F(PvpTipsTest, CardsOfTheTransformationModeShowPointsAndOneVersusOneStages) {
    // The card is built straight on a node, without showing the window, so SetInfo is tested by
    // itself. The same card is filled twice, so the second call also has to replace the texts of
    // the first.
    ToolPvpMate::PlayerInfo card(mate->PlayerGo[0]);
    card.SetInfo(Player(1, 1, "a"), 3);
    // The number stands before the text: 150 points, then the word for points. Mode 3 looks up no
    // stage and leaves the warband empty, although the record carries both.
    EXPECT_EQ(card.Stage->text(), "150common.Point");
    EXPECT_EQ(card.Warban->text(), "");
    // In mode 1 the same 150 points are looked up in the rank table and give row 2.
    card.SetInfo(Player(1, 1, "a"), 1);
    EXPECT_EQ(card.Stage->text(), "PvpStage.2");
}

TEST_F(PvpTipsTest, APauseWithdrawsASentRequestOrARunningCountdown) {
    PvpData::Instance().UpdatePvpMatch(1, MatchType::Mathing, nullptr, true);
    mate->Close();
    EXPECT_FALSE(mate->gameObject()->activeSelf());
    EXPECT_EQ(Sent("C_HUNDUN_CLEAR_MATE"), 0);  // the request had not gone out
    // An empty list is enough here: the found match has to open the one-against-one panel and
    // start its countdown even with no player to put on the cards.
    google::protobuf::RepeatedPtrField<Com::Message::BasePlayerMsg1> none;
    PvpData::Instance().UpdatePvpMatch(1, MatchType::MatchSuc, &none, true);
    EXPECT_TRUE(mate->Pvp1v1->activeSelf());
    rt.Frames(1, 0.1f);
    EXPECT_TRUE(mate->TimeCountAnim->enabled());
    mate->Close();
    EXPECT_FALSE(mate->gameObject()->activeSelf());
    EXPECT_FALSE(mate->TimeCountAnim->enabled());
    // Counts the whole test: the first Close came before the delay and sent nothing, so this one
    // request belongs to the second Close.
    EXPECT_EQ(Sent("C_HUNDUN_CLEAR_MATE"), 1);
    // Four more seconds pass after the close. A countdown left running in the hidden window could
    // still send the enter request during them.
    rt.Frames(40, 0.1f);
    EXPECT_EQ(Sent("C_ENTER_HUNDUN"), 0);
}

// Adds what the stage-up show loads. The texture is written as a test bundle and the burst is made
// under the show, but each test decides whether to assign the burst to liangDian2. Assigned, it
// counts as loaded at once; left out, the show has to wait for it.
class ShowRankTest : public PvpTipsTest {
protected:
    void SetUp() override {
        PvpTipsTest::SetUp();
        // A static flag that survives from test to test. The late camera happens only on the first
        // show, so without the reset the result would depend on the order of the tests.
        ToolShowRank::bFirst = false;
        WriteTexture("ranktype_1");
        // The burst exists already: it counts at once.
        burst = GameObject::Create("burst", show->transform());
    }
    // Frames until the show's steps ended (bounded).
    void RunToEnd() {
        // At most 400 frames of 0.05 s, that is 20 s. It also returns when the steps never end, so
        // callers still have to check bEffectEnd.
        for (int i = 0; i < 400 && !show->bEffectEnd; ++i) rt.Frames(1, 0.05f);
    }
    Ref<GameObject> burst;
};

TEST_F(ShowRankTest, TheStepsRunAfterTheLoadsAndTheCameraComesAFrameLateOnlyTheFirstTime) {
    show->liangDian2 = burst;
    tips->ShowToolShowRank(true, 2);
    ASSERT_TRUE(show->gameObject()->activeSelf());
    // Row 2 has stage 1 and star 2: the stage names the picture, and stage and star together name
    // the level sprite. The label uses the row's id.
    EXPECT_EQ(show->NowRankTypeName, "RankType_1");
    EXPECT_EQ(show->RankLevelSprite->spriteName(), "RankStar_1_2");
    EXPECT_EQ(show->EndLabel->text(), "PvpStage.2");
    EXPECT_EQ(show->OverLabel->text(), "ShowRank.OverTips");
    // The backdrop appears once the loads are through. The frames are short and the loop stops at
    // the very frame, as the checks below look at the camera in that frame and shortly after.
    for (int i = 0; i < 100 && !show->bg->gameObject()->activeSelf(); ++i) rt.Frames(1, 0.02f);
    ASSERT_TRUE(show->bg->gameObject()->activeSelf());
    // The backdrop holds the finger while the steps run, and a tap then leaves the show up.
    EXPECT_TRUE(show->bgCollider->enabled());
    show->bgEventListener->onClick(show->bg->gameObject());
    EXPECT_TRUE(show->gameObject()->activeSelf()) << "a tap before the end closed the show";
    EXPECT_FALSE(show->CameraObj->activeSelf());
    rt.Frames(2, 0.02f);
    EXPECT_TRUE(show->CameraObj->activeSelf());
    RunToEnd();
    EXPECT_TRUE(show->bEffectEnd);
    EXPECT_TRUE(show->bgCollider->enabled());
    EXPECT_TRUE(show->OverLabel->gameObject()->activeSelf());
    EXPECT_TRUE(burst->activeSelf());
    EXPECT_TRUE(show->EndLabel->gameObject()->activeSelf());
    // The same tap as before, but now the steps have ended, so it closes the show and switches the
    // camera off with it.
    show->bgEventListener->onClick(show->bg->gameObject());
    EXPECT_FALSE(show->gameObject()->activeSelf());
    EXPECT_FALSE(show->CameraObj->activeSelf());

    // The second show: the camera at once.
    tips->ShowToolShowRank(true, 1);
    for (int i = 0; i < 100 && !show->bg->gameObject()->activeSelf(); ++i) rt.Frames(1, 0.02f);
    // The camera is checked in the frame the backdrop appears, where the first show still had it
    // off.
    EXPECT_TRUE(show->CameraObj->activeSelf());
}

TEST_F(ShowRankTest, HidingMidWayResetsAndTheNextShowLoadsAgain) {
    show->liangDian2 = burst;
    tips->ShowToolShowRank(true, 2);
    for (int i = 0; i < 100 && !show->bg->gameObject()->activeSelf(); ++i) rt.Frames(1, 0.02f);
    rt.Frames(3, 0.05f);
    // Makes sure the hide below really falls in the middle of the steps. If the steps grew so
    // short that they were over after 0.15 s, the test would lose its point and stops here.
    ASSERT_FALSE(show->bEffectEnd);
    // Hides the show from outside, through the manager and not through a tap. The show has to put
    // away its own parts as well, since they would otherwise be visible at the start of the next
    // show.
    tips->SetToolTipsHide();
    EXPECT_FALSE(show->gameObject()->activeSelf());
    EXPECT_FALSE(show->bg->gameObject()->activeSelf());
    EXPECT_FALSE(show->RankBg->activeSelf());
    EXPECT_FALSE(burst->activeSelf());
    tips->ShowToolShowRank(true, 1);
    EXPECT_FALSE(show->bg->gameObject()->activeSelf());  // loading first
    RunToEnd();
    EXPECT_TRUE(show->bEffectEnd);
}

TEST_F(ShowRankTest, NoRowLeavesItHiddenAndALoadThatNeverReportsEndsTheShow) {
    {
        // Captures the log of this case alone, which must have at least one line. The block ends
        // before the second case, whose messages go to a capture of their own.
        engine::LogCapture cap;
        tips->ShowToolShowRank(true, 99);
        EXPECT_FALSE(show->gameObject()->activeSelf());
        EXPECT_FALSE(cap.Lines().empty());
    }
    // Stage 2's picture is missing and the burst never reports: the input is free after 5 s.
    engine::LogCapture cap;
    tips->ShowToolShowRank(true, 3);
    ASSERT_TRUE(show->gameObject()->activeSelf());
    // Forty frames of 0.1 s are 4 s, one short of the limit, and the show must still be up. Twenty
    // more make 6 s and must have closed it. The steps have not run by then, so bEffectEnd stays
    // false.
    rt.Frames(40, 0.1f);
    EXPECT_TRUE(show->gameObject()->activeSelf());
    rt.Frames(20, 0.1f);
    EXPECT_FALSE(show->gameObject()->activeSelf());
    EXPECT_FALSE(show->bEffectEnd);
}

// The layout sets the easing of the three moves.
TEST_F(ShowRankTest, TheLayoutSetsTheCurvesOfTheMoves) {
    // Each curve has its own values, so fields that were mixed up would be noticed. The curves are
    // read only at the times of their keys, where the result is the key's value whatever the
    // course in between.
    auto t = engine::Template::Parse(R"({"root": {"name": "show", "components": [{"type": "ToolShowRank", "fields": {
        "RankBgCurve": [{"time": 0, "value": 0, "inTangent": 0, "outTangent": 0},
                        {"time": 1, "value": 0.25, "inTangent": 0, "outTangent": 0}],
        "RankObjCurve": [{"time": 0, "value": 0.5, "inTangent": 0, "outTangent": 0},
                         {"time": 1, "value": 0.5, "inTangent": 0, "outTangent": 0}],
        "UnderObjCurve": [{"time": 0, "value": 1, "inTangent": 0, "outTangent": 0},
                          {"time": 1, "value": 0.75, "inTangent": 0, "outTangent": 0}]}}]}})",
                                     "show");
    ASSERT_TRUE(t);
    Ref<GameObject> go = t->Instantiate();
    auto laid = go->GetComponent<ToolShowRank>();
    ASSERT_TRUE(laid);
    EXPECT_NEAR(laid->RankBgCurve.Evaluate(1), 0.25f, 1e-4f);
    EXPECT_NEAR(laid->RankObjCurve.Evaluate(0), 0.5f, 1e-4f);
    EXPECT_NEAR(laid->UnderObjCurve.Evaluate(0), 1.0f, 1e-4f);
    EXPECT_NEAR(laid->UnderObjCurve.Evaluate(1), 0.75f, 1e-4f);
    engine::DestroyImmediate(Ref<engine::Object>(go));
}

// The second loader takes the burst from its particle bundle: the loaded object and a hidden
// copy on the show's layer at scale 50; a bundle that is not there is one logged error.
TEST_F(ShowRankTest, TheParticleLoaderCopiesTheBurstUnderTheShow) {
    // The burst's shipped template is packed into a bundle in the test's own folder. The loader
    // thus goes through a real bundle, and the test breaks if the shipped template can no longer
    // be loaded.
    const auto text = engine::files::ReadAllText(SourceDir() / "assets/bundles/particle/ui_bao_01.prefab.corvpak" /
                                                 "ui_bao_01.prefab.json");
    ASSERT_TRUE(text);
    // The manifest has no entries, so no other bundle has to be there for the burst to load.
    AssetBundles::AssetBundleManager::SetManifest(
        std::make_shared<engine::AssetBundleManifest>("assetbundles_android",
                                                      std::vector<engine::AssetBundleManifest::Entry>{}),
        AssetBundles::eAssetbundleType::Normal);
    std::filesystem::create_directories(bundleDir() / "particle");
    WriteBundle(bundleDir() / "particle" / "ui_bao_01.prefab.corvpak", "ui_bao_01", engine::AssetKind::Template,
                std::vector<uint8_t>(text->begin(), text->end()), "ui_bao_01.prefab.json");
    tips->ShowToolShowRank(true, 2);  // the show active, so its routines run
    // Taken before the loader runs, so that the two objects it adds, the loaded one and its copy,
    // can be counted afterwards.
    const int childrenBefore = show->transform()->childCount();
    int done = 0;
    engine::LogCapture cap;
    show->StartCoroutine(show->LoadParticleEffect("ui_bao_01", {}, [&] { ++done; }));
    // Waits for the loader's closing action, for at most 40 frames. The count must then be exactly
    // 1, as the action may not run twice.
    for (int i = 0; i < 40 && !done; ++i) rt.Frames(1, 0.02f);
    ASSERT_EQ(done, 1);
    for (const auto& l : cap.Lines()) EXPECT_NE(l.level, engine::LogLevel::Error) << l.message;
    ASSERT_TRUE(show->liangDian2);
    EXPECT_EQ(show->liangDian2->transform()->parent(), show->transform());
    EXPECT_FALSE(show->liangDian2->activeSelf());
    EXPECT_EQ(show->liangDian2->layer(), 23);
    EXPECT_EQ(show->liangDian2->transform()->localScale(), engine::Vector3(50, 50, 50));
    EXPECT_EQ(show->liangDian2->transform()->localPosition(), engine::Vector3(0, 0, 0));
    // The loaded object stays too, hidden under the show.
    ASSERT_EQ(show->transform()->childCount(), childrenBefore + 2);
    Ref<GameObject> loaded;
    for (int i = 0; i < show->transform()->childCount(); ++i) {
        Ref<GameObject> c = show->transform()->GetChild(i)->gameObject();
        // The copy is known from liangDian2, so the other child with the burst's name is the
        // loaded object. Only the start of the name is compared, which leaves room for a suffix.
        if (c != show->liangDian2 && c->name().rfind("ui_bao_01", 0) == 0) loaded = c;
    }
    ASSERT_TRUE(loaded);
    EXPECT_FALSE(loaded->activeSelf());

    // A bundle that is not there: one error, the action does not run and the burst is kept.
    Ref<GameObject> burstBefore = show->liangDian2;
    engine::LogCapture missing;
    show->StartCoroutine(show->LoadParticleEffect("no_such_burst", {}, [&] { ++done; }));
    rt.Frames(40, 0.02f);
    // Still the 1 from the first load: the closing action must not run for a bundle that failed.
    EXPECT_EQ(done, 1);
    EXPECT_EQ(show->liangDian2, burstBefore);
    int errors = 0;
    // Counts error lines alone, so messages of other levels do not matter. A sum of 1 means the
    // failure is reported, and reported just once.
    for (const auto& l : missing.Lines()) errors += l.level == engine::LogLevel::Error;
    EXPECT_EQ(errors, 1);
}

}  // namespace
