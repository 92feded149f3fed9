// The multi-player battle page as the instance guide's template ships it: each mode's entry
// (bout length, arrow, blocks, the transformation line-up and the first one taken), the bout
// clock, the result columns cut to the template's rows and columns, and the round mode's break
// that transfers and starts the next bout.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <google/protobuf/message.h>
#include <google/protobuf/repeated_ptr_field.h>

#include "../config_tables/TableFixture.h"
#include "HostedPage.h"
#include "../ui/UiTestFixture.h"
#include "common/GameTexts.h"
#include "common/TimerManager.h"
#include "config/LoadConfigManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "features/arena/tempPlayerIcon.h"
#include "features/instance/Pad_CopyBattleData.h"
#include "features/pvp/PvpData.h"
#include "features/pvp/panel/GS_PvpMultiplayer.h"
#include "features/role/RoleInfo.h"
#include "features/transform/transformIconTeam.h"
#include "net/ClientHandler.h"
#include "net/NetworkManager.h"
#include "ui/UIToolTipManager.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "world/entity/PlayerManager.h"

namespace gsmulti {

using engine::Ref;

// In seconds and 64 bits wide, so that kNow * 1000 for the server's milliseconds does not
// overflow.
constexpr int64_t kNow = 1767225600;

// The label is the team: records with the same label share one result column. The result decides
// the order of the columns, 0 before 1.
Com::Message::MatePlayerResultMsg Result(int32_t label, int32_t result, const std::string& name, int32_t kills,
                                         int32_t deaths) {
    Com::Message::MatePlayerResultMsg r;
    r.set_label(label);
    r.set_result(result);
    r.set_name(name);
    r.set_killnum(kills);
    r.set_deadnum(deaths);
    return r;
}

// The page's two timers are driven by hand: ClockStep moves the bout clock and BreakStep the break
// between bouts. Tests can so stand just before and just after a limit without running frames. The
// server time is set separately, since the end of a bout is reckoned from it.
class GsPvpMultiplayerTest : public uitest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        LoadConfigManager::ResetTables();
        common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) {
            const bool formatted = k == "KillNum" || k == "DeadNum" || k == "PvpMultipNext";
            return std::string(g) + "." + std::string(k) + (formatted ? "{0}" : "");
        });
        role.playerid = 77;
        role.opt = 1;
        // The battle data is shared by the whole process and keeps its scores. Bouts taken in by
        // an earlier test would otherwise change the score and the number of the next bout.
        Pad_CopyBattleData::Instance().ResettingScore();
        PlayerManager::characterInfo = &role;
        TimerManager::Main().SetServerTime(kNow * 1000);
        tipsGo = engine::GameObject::Create("Tips");
        tips = tipsGo->AddComponent<UIToolTipManager>();
        UIToolTipManager::SetInstance(tips.get());
        NetSocket::ClientHandler::InitMsgIdMaps();
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = [this](const google::protobuf::Message& m) {
            sent.push_back(m.GetDescriptor()->name() + " " + m.ShortDebugString());
        };
        root = hostedpage::Take(hostedpage::kGuide, "PvpMultiplayer");
        ASSERT_TRUE(root);
        page = root->GetComponent<GS_PvpMultiplayer>();
        ASSERT_TRUE(page);
        // The page is prepared by an explicit InitPage and the node is not activated here.
        // Entering a mode through SetTip has to leave it shown, which the mode test checks.
        page->InitPage();
        rt.Frames(1);
    }
    void TearDown() override {
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = nullptr;
        PvpData::Instance().MultiplayerPvpTransformOrder.clear();
        if (root) engine::DestroyImmediate(Ref<engine::Object>(root));
        UIToolTipManager::SetInstance(nullptr);
        PlayerManager::characterInfo = nullptr;
        common::GameTexts::SetLanguage(nullptr);
        LoadConfigManager::ResetTables();
        UiFixture::TearDown();
    }
    // Entering a mode can send more than one kind of request, so tests count by kind. The match is
    // on the start of the record, where the message name stands, and the fields may follow freely.
    std::vector<std::string> Sent(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const std::string& s : sent)
            if (s.rfind(prefix, 0) == 0) out.push_back(s);
        return out;
    }
    // One finished bout of the round mode as the battle data takes it in.
    static void Bout(int32_t step, const std::vector<Com::Message::MatePlayerResultMsg>& results) {
        google::protobuf::RepeatedPtrField<Com::Message::MatePlayerResultMsg> field;
        for (const auto& r : results) *field.Add() = r;
        // The 1 is the round mode, the same type that SetTip(1) enters. The step is the number of
        // the bout just finished: 2 announces bout 3, while 3 ends the series.
        Pad_CopyBattleData::Instance().UpdateMultiplayerPvpData(1, step, field);
    }
    RoleInfo role;
    Ref<engine::GameObject> root, tipsGo;
    Ref<UIToolTipManager> tips;
    Ref<GS_PvpMultiplayer> page;
    std::vector<std::string> sent;
};

TEST_F(GsPvpMultiplayerTest, TemplateBindsEveryView) {
    EXPECT_TRUE(page->VsTowObj && page->VsThreeObj && page->VsTowLeftNum && page->VsTowLRightNum &&
                page->VsThreeLeftNum && page->VsThreeCnterNum && page->VsThreeRightNum && page->TransformIconObj &&
                page->KillNum && page->DieNum && page->OpenTime && page->Box && page->TipTexture && page->CloseBtn &&
                page->CloseBtnLab && page->myTeamIconObj && page->IconArrow && page->IconsTween && page->BoxBtn);
    EXPECT_EQ(page->CloseBtnLab->text(), "Pvp.AwayFormPvp");
    ASSERT_EQ(page->TransformIcons.size(), 3u);
    for (const auto& icon : page->TransformIcons) EXPECT_TRUE(icon && icon->angrySlider && icon->angryBg2Face);
    ASSERT_EQ(page->myTeamlist.size(), 4u);
    for (const auto& icon : page->myTeamlist) EXPECT_TRUE(icon && icon->PlayerName && icon->PlayerHpSlider);
    Ref<PvpMultiplayerEachgame> end = page->MultiplayerPvpEnd;
    ASSERT_TRUE(end);
    EXPECT_TRUE(end->NextTime && end->timeLab && end->Bg && end->winTexture && end->ourTexture && end->enemyTexture);
    ASSERT_EQ(end->PvpTeamItems.size(), 3u);
    for (const auto& team : end->PvpTeamItems) {
        ASSERT_TRUE(team && team->Grid && team->PlayerLists);
        // Three columns of four rows are the limits the round result test runs into with its four
        // teams and its team of five.
        ASSERT_EQ(team->PlayerLists->childCount(), 4);
        for (int i = 0; i < 4; ++i) {
            Ref<multiPvpPlayerItem> row = team->PlayerLists->GetChild(i)->gameObject()->GetComponent<multiPvpPlayerItem>();
            EXPECT_TRUE(row && row->PlayerName && row->PlayerKillCount && row->PlayerDieCount);
        }
    }
}

TEST_F(GsPvpMultiplayerTest, EachModeEntersWithItsLengthArrowAndBlocks) {
    struct Case {
        int32_t type;
        int32_t seconds;
        float arrowY;
        bool transformRow;
    };
    // The modes are entered one after another on the same page, so each case also checks that the
    // layout of the mode before is replaced. Mode 3, for example, has to switch on the row that
    // mode 2 left hidden.
    for (const Case c : {Case{1, 180, 61.f, false}, Case{2, 600, -49.f, false}, Case{3, 600, -49.f, true}}) {
        SCOPED_TRACE(c.type);
        page->SetTip(c.type);
        EXPECT_EQ(page->_Time, c.seconds);
        EXPECT_EQ(page->_endTime, kNow + c.seconds);
        EXPECT_FLOAT_EQ(page->IconArrow->transform()->localPosition().x, -614.f);
        EXPECT_FLOAT_EQ(page->IconArrow->transform()->localPosition().y, c.arrowY);
        EXPECT_TRUE(page->VsTowObj->activeSelf());
        EXPECT_FALSE(page->VsThreeObj->activeSelf());
        EXPECT_TRUE(page->myTeamIconObj->activeSelf());
        EXPECT_EQ(page->TransformIconObj->activeSelf(), c.transformRow);
        EXPECT_TRUE(root->activeSelf());
        EXPECT_TRUE(page->isCounting);
        EXPECT_EQ(Sent("C_CHANGE_PK_MODE").size(), 1u);
        // Emptied for each case, so the count of one PK mode request holds for each entry and not
        // for the sum of them.
        sent.clear();
    }
    // An unknown type keeps the last length and layout.
    page->SetTip(7);
    EXPECT_EQ(page->_Time, 600);
    EXPECT_EQ(page->_endTime, kNow + 600);
}

TEST_F(GsPvpMultiplayerTest, TransformationModeShowsTheLineUpAndTakesTheFirst) {
    // The 0 in the middle keeps its place: icon 1 is hidden and 15 stays on icon 2 without moving
    // up. The first entry, 12, is the one the page asks for on entering.
    PvpData::Instance().MultiplayerPvpTransformOrder = {12, 0, 15};
    page->SetTip(3);
    const auto& icons = page->TransformIcons;
    EXPECT_TRUE(icons[0]->gameObject()->activeSelf());
    EXPECT_FALSE(icons[1]->gameObject()->activeSelf());
    EXPECT_TRUE(icons[2]->gameObject()->activeSelf());
    EXPECT_EQ(icons[0]->TranId(), 12);
    EXPECT_EQ(icons[1]->TranId(), 0);
    EXPECT_EQ(icons[2]->TranId(), 15);
    EXPECT_EQ(icons[2]->_count, 1);
    const std::vector<std::string> taken = Sent("C_RYJJ_BIANSHEN");
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0], "C_RYJJ_BIANSHEN Id: 12");
    // The use is charged to the icon holding 15, whose count falls from 1 to 0. Icon 0 with 12
    // keeps its 1.
    page->UpdataTransformCount(15);
    EXPECT_EQ(icons[2]->_count, 0);
    EXPECT_EQ(icons[0]->_count, 1);
}

TEST_F(GsPvpMultiplayerTest, BoutClockShowsMinutesAndStopsAtTheEnd) {
    page->SetTip(1);
    // The end is set 126 s ahead and the server time 0.3 s past the start, which leaves 125.7 s.
    // The clock cuts the fraction, so it reads 02:05 and not 02:06.
    page->_endTime = int32_t(kNow + 126);
    TimerManager::Main().SetServerTime(kNow * 1000 + 300);  // 125.7 s left
    page->ClockStep(10.f);
    EXPECT_EQ(page->OpenTime->text(), "02:05");
    TimerManager::Main().SetServerTime((kNow + 126) * 1000);
    // The time is already out here, yet the step comes only 0.5 s after the last one and is passed
    // over. The step at 11.2 is the one that writes 00:00 and stops the count.
    page->ClockStep(10.5f);
    EXPECT_EQ(page->OpenTime->text(), "02:05") << "within a second of the last step";
    page->ClockStep(11.2f);
    EXPECT_EQ(page->OpenTime->text(), "00:00");
    EXPECT_FALSE(page->isCounting);
}

TEST_F(GsPvpMultiplayerTest, RoundResultCutsToTheTemplateAndTheBreakStartsTheNextBout) {
    page->SetTip(1);
    // Four teams for three columns, five players of one team for four rows.
    Bout(2, {Result(1, 1, "a1", 3, 1), Result(2, 0, "b1", 1, 3), Result(2, 0, "b2", 0, 0), Result(2, 0, "b3", 0, 0),
             Result(2, 0, "b4", 0, 0), Result(2, 0, "b5", 9, 9), Result(3, 0, "c1", 0, 0), Result(4, 0, "d1", 0, 0)});
    page->UpdataScore();
    EXPECT_EQ(page->VsTowLeftNum->text(), "1");
    // Bout 2 is finished, so the heading announces bout 3 and the break starts at 10 s. The round
    // mode shows two of the three columns, whatever number of teams the result holds.
    page->ShowGameEnd(true, 1);
    Ref<PvpMultiplayerEachgame> end = page->MultiplayerPvpEnd;
    EXPECT_TRUE(end->gameObject()->activeSelf());
    EXPECT_EQ(end->NextTime->text(), "Pvp.PvpMultipNext3");
    EXPECT_EQ(end->timeLab->text(), "10");
    EXPECT_EQ(end->Bg->height(), 284);
    EXPECT_TRUE(end->PvpTeamItems[0]->gameObject()->activeSelf());
    EXPECT_TRUE(end->PvpTeamItems[1]->gameObject()->activeSelf());
    EXPECT_FALSE(end->PvpTeamItems[2]->gameObject()->activeSelf());
    // Teams come ordered by result, the losers first; the fourth team and the fifth player are cut.
    Ref<engine::Transform> first = end->PvpTeamItems[0]->PlayerLists;
    // Reads a row of the first column. Result 0 sorts before 1 and equal results keep the order of
    // their labels, which gives teams 2, 3, 4, 1. The two visible columns therefore hold team 2
    // and team 3, and the winner a1 is not among them.
    auto row = [&](int i) { return first->GetChild(i)->gameObject()->GetComponent<multiPvpPlayerItem>(); };
    EXPECT_EQ(row(0)->PlayerName->text(), "b1");
    EXPECT_EQ(row(0)->PlayerKillCount->text(), "Pvp.KillNum1");
    EXPECT_EQ(row(0)->PlayerDieCount->text(), "Pvp.DeadNum3");
    // Team 2 has b1 to b5 for four rows, so b4 is the last one shown.
    EXPECT_EQ(row(3)->PlayerName->text(), "b4");
    EXPECT_TRUE(first->GetChild(3)->gameObject()->activeSelf());
    Ref<engine::Transform> second = end->PvpTeamItems[1]->PlayerLists;
    EXPECT_EQ(second->GetChild(0)->gameObject()->GetComponent<multiPvpPlayerItem>()->PlayerName->text(), "c1");
    // Team 3 has a single player. Its unused rows must be hidden, or they would show old or
    // template texts.
    EXPECT_FALSE(second->GetChild(1)->gameObject()->activeSelf());

    // The break: a second result restarts it at 10; 10 s later the transfer and a new bout.
    end->BreakStep(1.f);
    EXPECT_EQ(end->timeLab->text(), "9");
    page->ShowGameEnd(true, 1);
    EXPECT_FLOAT_EQ(end->remainTime, 10.f);
    sent.clear();
    // The server time is moved on during the break. The next bout must end at 50 + 180 s, which
    // proves that its length counts from the new start and not from the first bout's.
    TimerManager::Main().SetServerTime((kNow + 50) * 1000);
    // Nine steps of 1 s leave one second of the restarted 10, so nothing may be sent yet. The
    // tenth step ends the break: it asks for the transfer, hides the result and starts the clock
    // again.
    for (int i = 0; i < 9; ++i) end->BreakStep(1.f);
    EXPECT_TRUE(Sent("C_MAP_TRANSFER").empty());
    end->BreakStep(1.f);
    EXPECT_EQ(Sent("C_MAP_TRANSFER").size(), 1u) << "transfer within the map";
    EXPECT_FALSE(end->gameObject()->activeSelf());
    EXPECT_EQ(page->_endTime, kNow + 50 + 180);
    EXPECT_TRUE(page->isCounting);
    // The break is over and the panel hidden, so a late step must not ask for a second transfer.
    end->BreakStep(1.f);
    EXPECT_EQ(Sent("C_MAP_TRANSFER").size(), 1u) << "once";

    // After the third bout: the end text, still a break.
    Bout(3, {Result(1, 1, "a1", 0, 0), Result(2, 0, "b1", 0, 0)});
    page->ShowGameEnd(true, 1);
    EXPECT_EQ(end->NextTime->text(), "Pvp.PvpMultipEnd");
    EXPECT_FLOAT_EQ(end->remainTime, 10.f);
    page->ShowGameEnd(false, 1);
    EXPECT_FALSE(end->gameObject()->activeSelf());
}

TEST_F(GsPvpMultiplayerTest, TeamMateIconsBeyondTheTemplateAreCut) {
    page->SetAllPlayerIconData();
    for (const auto& icon : page->myTeamlist) EXPECT_FALSE(icon->gameObject()->activeSelf()) << "no mates: all hidden";
    page->UpDataTeamPlayerHp(5, 10);  // no icon holds 5: nothing changes, nothing breaks
}

}  // namespace gsmulti
