// The red-packet grab tip from its packaged template: its decoration texture, each showing
// starting without rows, closing with the joystick and the click, the record check's two ways
// (open button only, or the record's rows scrolled back to the start) and the row builder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LotteryPanelFixture.h"
#include "config/tables/T_base_redpacket_info.h"
#include "features/lottery/Pad_RedPacketData.h"
#include "features/lottery/panels/LotteryPanelLinks.h"
#include "features/lottery/panels/OtherPacketInfo.h"
#include "features/lottery/panels/RobPacket.h"
#include "protocol/proto/player_records.pb.h"
#include "protocol/proto/red_packet.pb.h"
#include "resources/DynamicUIManager.h"
#include "ui/PadHost.h"
#include "uikit/UIScrollView.h"
#include "uikit/UITexture.h"
#include "uikit/UIToggle.h"

namespace {

namespace M = Com::Message;
using engine::Ref;

class GrabTip : public lotterypanel::PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        lotterytest::Store<T_base_redpacket_info>(
            "RedpacketInfoContainer",
            "PACKET_ID,PACKET_DIVISION,PACKET_TYPE,PACKET_NAME,RECEIVE,PACKET_INFO,ROBOT\n1,1,1,a,-1,,\n");
        InstallLotteryPanelLinks();
        role.level = 20;
        ASSERT_NE(Pad_RedPacketData::Get(), nullptr);
        Pad_RedPacketData::Get()->LoadRedPacketData();
        WriteTexture("cai");
        LoadTips();
        tables.sent.clear();
    }
};

// The grab tip as it ships: made on its first showing, its decoration asks for "cai" (one
// reference, pixel-perfect) and shows it; each showing starts with no grabber rows.
TEST_F(GrabTip, TheGrabTipLoadsItsDecorationAndEachShowingStartsWithoutRows) {
    Ref<RobPacket> rob = tips->ToolRobPacket.as<RobPacket>();
    ASSERT_TRUE(rob && rob->cai && rob->scrollViewPanel && rob->otherPacketTemplate);
    EXPECT_FALSE(rob->cai->mainTexture()) << "the template ships it empty";
    M::S_GET_REDPACKET got;
    for (int i = 0; i < 4; ++i) got.mutable_redpacketinfo()->add_getpacketlist()->set_getmoney(i + 1);
    got.set_packetallnum(4);
    rob->RobPacketPlayerDate(got, 0);
    rt.Frames(3);
    EXPECT_TRUE(rob->cai->mainTexture());
    EXPECT_EQ(DynamicUIManager::RefCount("cai"), 1);
    EXPECT_LT(rob->cai->width(), 520) << "pixel-perfect: the texture's own size, not the template's";
    EXPECT_TRUE(Active(rob->otherPacketInfo[3]));

    Tap(rob->closeBtn);
    rob->Show(true, 0);
    for (size_t i = 0; i < rob->otherPacketInfo.size(); ++i) EXPECT_FALSE(Active(rob->otherPacketInfo[i])) << i;
    EXPECT_EQ(DynamicUIManager::RefCount("cai"), 1) << "asked for once, when the tip is made";
}

// Closing puts away the tip and both its states, brings the joystick back and clicks; from the
// main-screen icon (no list) nothing is asked for.
TEST_F(GrabTip, ClosingTheGrabTipHidesBothStatesAndBringsTheJoystickBack) {
    Ref<RobPacket> rob = tips->ToolRobPacket.as<RobPacket>();
    std::vector<bool> joystick;
    PadHost::ShowJoyStick = [&joystick](bool show) { joystick.push_back(show); };
    M::BasePlayerMsg sender;
    sender.set_name("路人甲");
    rob->SetPlayerMsg(sender, 1, 7);
    rob->Show(true, 0);
    rob->Show(true, 2);
    EXPECT_TRUE(Active(rob->waitObj)) << "another type changes neither state";
    rob->openObj->SetActive(true);
    tables.sent.clear();
    sounds = 0;
    Tap(rob->closeBtn);
    EXPECT_FALSE(rob->gameObject()->activeSelf());
    EXPECT_FALSE(Active(rob->waitObj));
    EXPECT_FALSE(Active(rob->openObj));
    EXPECT_EQ(joystick, std::vector<bool>{true});
    EXPECT_EQ(sounds, 1);
    EXPECT_TRUE(tables.sent.empty());
}

// A record check: without grabbers or for a packet not the player's, only the open button comes
// up over whatever state stood and no row shows; otherwise the record with its rows comes up over
// whatever state stood, the list scrolled back to its start.
TEST_F(GrabTip, ARecordCheckShowsTheRowsOrOnlyTheOpenButton) {
    Ref<RobPacket> rob = tips->ToolRobPacket.as<RobPacket>();
    M::S_GET_REDPACKET got;
    for (int i = 0; i < 5; ++i) got.mutable_redpacketinfo()->add_getpacketlist()->set_getmoney(i + 1);
    got.set_packetallnum(5);
    const struct {
        int grabbers;
        int32_t flag;
        bool rows;
    } cases[] = {{0, 1, false}, {3, 0, false}, {3, 1, true}};
    for (const auto& c : cases) {
        rob->RobPacketPlayerDate(got, 0);
        ASSERT_TRUE(Active(rob->otherPacketInfo[4]));
        rob->SetPacketID(1, 9, c.flag);
        M::S_SHOW_SIGN_PACKET_INFO sign;
        for (int i = 0; i < c.grabbers; ++i) sign.mutable_redpacketinfo()->add_getpacketlist()->set_getmoney(20 + i);
        sign.set_allnum(3);
        rob->scrollViewPanel->MoveRelative({0, 400, 0});
        const engine::Vector3 scrolled = rob->scrollViewPanel->transform()->localPosition();
        if (c.rows) rob->Show(true, 0);  // left waiting, its open button up
        rob->ShowRedPacketSign(sign);
        EXPECT_TRUE(rob->gameObject()->activeSelf()) << c.grabbers << "/" << c.flag;
        EXPECT_FALSE(Active(rob->otherPacketInfo[3])) << c.grabbers << "/" << c.flag;
        if (c.rows) {
            EXPECT_TRUE(Active(rob->waitObj)) << "the record comes up over the waiting state, which stays";
            EXPECT_TRUE(Active(rob->openObj));
            EXPECT_TRUE(Active(rob->otherPacketInfo[2]));
            EXPECT_EQ(rob->otherPacketInfo[2]->moneyLabel->text(), "22");
            EXPECT_NE(rob->scrollViewPanel->transform()->localPosition().y, scrolled.y) << "back to the start";
        } else {
            EXPECT_TRUE(Active(rob->waitObj)) << c.grabbers << "/" << c.flag;
            EXPECT_TRUE(Active(rob->openObj)) << c.grabbers << "/" << c.flag << ": the opened state stays";
            EXPECT_FALSE(Active(rob->otherPacketInfo[0])) << c.grabbers << "/" << c.flag;
        }
    }
    // A grab result scrolls back too.
    rob->scrollViewPanel->MoveRelative({0, 400, 0});
    const engine::Vector3 scrolled = rob->scrollViewPanel->transform()->localPosition();
    rob->RobPacketPlayerDate(got, 0);
    EXPECT_NE(rob->scrollViewPanel->transform()->localPosition().y, scrolled.y);
}

// A check result reads its header with the list type of the last grab result, also when a
// main-screen offer came between: the header of that offer belongs to no list.
TEST_F(GrabTip, ACheckResultKeepsTheListTypeOfTheLastGrab) {
    Ref<RobPacket> rob = tips->ToolRobPacket.as<RobPacket>();
    M::S_GET_REDPACKET got;
    got.mutable_redpacketinfo()->add_getpacketlist()->set_getmoney(5);
    got.set_packetallnum(1);
    rob->RobPacketPlayerDate(got, 2);
    EXPECT_EQ(rob->info.packetType, 2);
    M::BasePlayerMsg sender;
    sender.set_name("路人甲");
    rob->SetPlayerMsg(sender, 1, 7);
    EXPECT_EQ(rob->info.packetType, 0) << "the offer's header belongs to no list";
    rob->SetPacketID(1, 7, 1);
    M::S_SHOW_SIGN_PACKET_INFO sign;
    sign.mutable_redpacketinfo()->add_getpacketlist()->set_getmoney(3);
    sign.set_allnum(1);
    rob->ShowRedPacketSign(sign);
    EXPECT_EQ(rob->info.packetType, 2);
}

// The template may bind the row builder: 50 fresh rows from the row template under the grid,
// each shown at unit scale and bound to its own copy; a result then fills them.
TEST_F(GrabTip, TheRowBuilderMakesFiftyRowsFromTheRowTemplate) {
    Ref<RobPacket> rob = tips->ToolRobPacket.as<RobPacket>();
    rob->Show(true, 1);
    const std::vector<Ref<OtherPacketInfo>> shipped = rob->otherPacketInfo;
    rob->otherPacketTemplate->transform()->SetLocalScale({2, 2, 2});
    ASSERT_TRUE(rob->CallMethod("SetBndRedInfo"));
    ASSERT_EQ(rob->otherPacketInfo.size(), 50u);
    for (size_t i = 0; i < 50; ++i) {
        const Ref<OtherPacketInfo>& row = rob->otherPacketInfo[i];
        ASSERT_TRUE(row) << i;
        EXPECT_NE(row, shipped[i]) << i;
        EXPECT_TRUE(Active(row)) << i;
        EXPECT_EQ(row->transform()->parent(), rob->grid->transform()) << i;
        EXPECT_EQ(row->transform()->localScale().x, 1.0f) << i;
        ASSERT_TRUE(row->moneyLabel) << i;
        EXPECT_EQ(row->moneyLabel->transform()->parent(), row->transform()) << i << ": its own labels";
    }
    M::S_GET_REDPACKET got;
    for (int i = 0; i < 2; ++i) got.mutable_redpacketinfo()->add_getpacketlist()->set_getmoney(30 + i);
    got.set_packetallnum(2);
    rob->RobPacketPlayerDate(got, 0);
    EXPECT_EQ(rob->otherPacketInfo[1]->moneyLabel->text(), "31");
    EXPECT_FALSE(Active(rob->otherPacketInfo[2]));
}

// The notice toggle reads "no notices": switching it on turns the offers off, and every later
// showing of the tip shows the toggle as the offers stand.
TEST_F(GrabTip, TheNoticeToggleSwitchesOffersAndEachShowingReadsThem) {
    Ref<RobPacket> rob = tips->ToolRobPacket.as<RobPacket>();
    Pad_RedPacketData* data = Pad_RedPacketData::Get();
    data->ShowMainRedPacket = true;
    rob->Show(true, 0);
    rt.Frames(1);
    ASSERT_TRUE(rob->noticeToggle);
    EXPECT_FALSE(rob->noticeToggle->value());
    rob->noticeToggle->Set(true, true);
    EXPECT_FALSE(data->ShowMainRedPacket);
    Tap(rob->closeBtn);
    rob->Show(true, 0);
    EXPECT_TRUE(rob->noticeToggle->value());
    Tap(rob->closeBtn);
    data->ShowMainRedPacket = true;
    rob->Show(true, 0);
    EXPECT_FALSE(rob->noticeToggle->value());
    EXPECT_TRUE(data->ShowMainRedPacket);
}

}  // namespace
