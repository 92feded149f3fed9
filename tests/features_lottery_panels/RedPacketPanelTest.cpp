// The red-packet panel and the grab tip from their packaged templates: bound paths, the grab
// list drawn in reverse into the slots (an empty one shows its notice), a guild list beyond the
// slots left undrawn, the chat mark cleared on every hide, the daily allowance with its VIP
// bonus, the own packets and their send, and the grab tip's waiting and opened states with the
// grab request.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "LotteryPanelFixture.h"
#include "config/tables/T_base_common_constant.h"
#include "config/tables/T_base_common_constant_ext.h"
#include "config/tables/T_base_redpacket_info.h"
#include "features/activity/CServicesRedPacket.h"
#include "features/bag/BagPacks.h"
#include "features/lottery/Pad_RedPacketData.h"
#include "features/lottery/panels/LotteryPanelLinks.h"
#include "features/lottery/panels/MyRedPacket.h"
#include "uikit/UIButton.h"
#include "engine/physics/BoxCollider.h"
#include "common/ExtensionMethods.h"
#include "features/lottery/panels/OtherPacketInfo.h"
#include "features/lottery/panels/PanelRedPacket.h"
#include "engine/object/Objects.h"
#include "features/lottery/panels/Pad_RedPacket.h"
#include "features/lottery/panels/RobPacket.h"
#include "protocol/proto/red_packet.pb.h"

namespace {

namespace M = Com::Message;
using engine::Ref;

class RedPacketPanel : public lotterypanel::PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        lotterytest::Store<T_base_redpacket_info>(
            "RedpacketInfoContainer",
            "PACKET_ID,PACKET_DIVISION,PACKET_TYPE,PACKET_NAME,RECEIVE,PACKET_INFO,ROBOT\n"
            "1,1,1,a,-1,,\n2,1,1,b,30,,\n3,2,5,c,50,,\n21,3,1,g,2,,\n");
        lotterytest::Store<T_base_common_constant>("CommonConstantContainer", "KEY,VALUE,DESC\n1623,3,\n");
        InstallLotteryPanelLinks();
        role.level = 20;
        data = Pad_RedPacketData::Get();
        ASSERT_NE(data, nullptr);
        data->LoadRedPacketData();
        WriteTexture("cai");
        LoadTips();
        pad = OpenPanel<Pad_RedPacket>("Pad_RedPacket", "ShowPad_RedPacket");
        ASSERT_NE(pad, nullptr);
        tables.sent.clear();
    }
    static M::S_SHOW_REDPACKET_INFO List(int type, int got, int notGot) {
        M::S_SHOW_REDPACKET_INFO msg;
        msg.set_type(type);
        for (int i = 0; i < got + notGot; ++i) {
            M::hongbaoInfoMsg* e = i < got ? msg.add_hongbaogot() : msg.add_hongbaonotgot();
            e->set_id(100 + i);
            e->set_packetid(1);
            e->set_boss("p" + std::to_string(i));
        }
        return msg;
    }
    int32_t SlotId(size_t i) const {
        const Ref<PanelRedPacket>& slot = pad->packetInfo[i];
        return slot && slot->packetInfo && Active(slot) ? slot->packetInfo->Id : -1;
    }
    Pad_RedPacketData* data = nullptr;
    Pad_RedPacket* pad = nullptr;
};

TEST_F(RedPacketPanel, TemplatesBindTheirPartsAndTheGrabListFillsTheSlotsInReverse) {
    const Ref<engine::GameObject> root = pad->gameObject();
    ASSERT_EQ(pad->packetInfo.size(), 60u);
    for (const Ref<PanelRedPacket>& slot : pad->packetInfo) {
        ASSERT_TRUE(slot);
        EXPECT_TRUE(slot->takeRedPacketButton && slot->checkBtn && slot->reached && slot->noReached && slot->openState &&
                    slot->conditionName && slot->packetPlayerName && slot->conditionLabel && slot->root);
    }
    EXPECT_EQ(PathOf(pad->packetInfo[59], root), "Packets/Scroll/Grid/59");
    EXPECT_EQ(PathOf(pad->redPacketPanelGrid, root), "Packets/Scroll/Grid");
    EXPECT_EQ(PathOf(pad->dayNum, root), "Counts/DayNum");
    EXPECT_EQ(pad->tagLabel.size(), 11u);
    ASSERT_EQ(pad->Toggles.size(), 4u);
    EXPECT_EQ(pad->Toggles[1]->gameObject()->name(), "familyRacketBtn");
    EXPECT_TRUE(pad->myPacketTemplate && pad->myPacketTemplate->GetComponent<MyRedPacket>());
    EXPECT_TRUE(pad->rolePacket && pad->ToggleOnOff && pad->noRedPaacketPanel && pad->TipPanel && pad->TipMask);
    EXPECT_EQ(pad->tagLabel[9]->text(), "RedPacket.tips_3");
    // Without a guild the guild tab gives way to its stand-in button.
    EXPECT_FALSE(pad->Toggles[1]->gameObject()->activeSelf());
    EXPECT_TRUE(pad->FamilyRedBtn->activeSelf());

    // Shown on the grab tab: its list is asked for.
    EXPECT_EQ(pad->_packetType, 4);
    Ref<RobPacket> rob = tips->ToolRobPacket.as<RobPacket>();
    ASSERT_TRUE(rob);
    ASSERT_EQ(rob->otherPacketInfo.size(), RobPacket::kMaxRows);
    for (const Ref<OtherPacketInfo>& row : rob->otherPacketInfo) ASSERT_TRUE(row && row->nameLabel && row->moneyLabel);
    EXPECT_TRUE(rob->waitObj && rob->openObj && rob->robBtn && rob->goldLabel && rob->numLabel && rob->nameLabel &&
                rob->head && rob->grid && rob->noticeToggle && rob->closeBtn && rob->gold && rob->noPacket &&
                rob->tipsLabel && rob->RoleCarr && rob->levelLabel);

    // Grabs left: 3 a day, 5 taken shows -2 unchanged; an empty list shows its notice.
    data->hongbaoNum = 5;
    data->InitRedPacket(List(4, 0, 0));
    EXPECT_TRUE(Active(pad->noRedPaacketPanel));
    EXPECT_EQ(SlotId(0), -1);
    EXPECT_EQ(pad->dayNum->text(), "[2E5B90]RedPacket.otherLabel_0[407FDC]-2");

    data->InitRedPacket(List(4, 1, 2));
    rt.Frames(4);
    EXPECT_EQ(SlotId(0), 102);
    EXPECT_EQ(SlotId(1), 101);
    EXPECT_EQ(SlotId(2), 100);
    EXPECT_EQ(SlotId(3), -1);
    EXPECT_FALSE(Active(pad->noRedPaacketPanel));
    // The grabbed packet shows opened with its record button; the open ones their grab button.
    EXPECT_EQ(pad->packetInfo[2]->openState->spriteName(), PanelRedPacket::kOpened);
    EXPECT_TRUE(Active(pad->packetInfo[2]->checkBtn));
    EXPECT_FALSE(Active(pad->packetInfo[2]->takeRedPacketButton));
    EXPECT_EQ(pad->packetInfo[0]->openState->spriteName(), PanelRedPacket::kClosed);
    EXPECT_EQ(pad->packetInfo[0]->packetPlayerName->text(), "p2");
    // A slot's grab: the tip learns the packet, then the grab goes out (12006, id 102).
    data->InitRedPacket(List(4, 0, 3));
    tables.sent.clear();
    Tap(pad->packetInfo[0]->takeRedPacketButton);
    EXPECT_EQ(rob->Id, 102);
    EXPECT_EQ(rob->flag, 1);
    ASSERT_EQ(tables.sent.size(), 1u);
    EXPECT_EQ(tables.sent[0], (std::vector<uint8_t>{0x00, 0x00, 0x00, 0x06, 0x00, 0x00, 0x2E, 0xE6, 0x08, 0x66}));
}

// The template tool rebuilds the grid: sixty fresh hidden slots from the slot template the panel
// ships with, their reached marks hidden, the old slots gone.
TEST_F(RedPacketPanel, TheSlotBuilderMakesSixtyHiddenSlotsFromTheTemplate) {
    ASSERT_TRUE(pad->packetTemplate) << "the panel carries its slot template";
    ASSERT_TRUE(pad->packetTemplate->GetComponent<PanelRedPacket>());
    EXPECT_NE(pad->packetTemplate->transform()->parent().get(), pad->redPacketPanelGrid->transform().get())
        << "outside the grid the tool empties";
    const Ref<PanelRedPacket> old = pad->packetInfo[0];
    pad->SetBndRedInfo();
    ASSERT_EQ(pad->packetInfo.size(), 60u);
    EXPECT_FALSE(old) << "the old slots are destroyed";
    EXPECT_EQ(pad->redPacketPanelGrid->transform()->childCount(), 60);
    for (const Ref<PanelRedPacket>& slot : pad->packetInfo) {
        ASSERT_TRUE(slot);
        EXPECT_EQ(slot->transform()->parent().get(), pad->redPacketPanelGrid->transform().get());
        EXPECT_FALSE(slot->gameObject()->activeSelf());
        EXPECT_FALSE(slot->reached->activeSelf());
        EXPECT_FALSE(slot->noReached->activeSelf());
    }
    EXPECT_TRUE(pad->redPacketPanelGrid->enabled());
}

TEST_F(RedPacketPanel, AGuildListBeyondTheSlotsLeavesTheGuildTabUndrawn) {
    // The guild table has one row (21), shown in slot 0; a guild list that fits then writes its
    // records into slots 0 on (slot 0 shows record 0); one record more than there are slots
    // leaves every slot as the tab change left it: hidden, nothing written.
    struct Case {
        int records;
        bool drawn;
    };
    for (const Case c : {Case{61, false}, Case{60, true}}) {
        pad->_packetType = 3;
        pad->InitPacket();
        data->hongbaoNum = 1;
        engine::LogCapture cap;
        data->InitRedPacket(List(3, 0, c.records));
        rt.Frames(4);
        const std::string error = "PacketDataCount = " + std::to_string(c.records) + "packetInfoLength = 60";
        bool logged = false;
        for (const auto& l : cap.Lines()) logged |= l.level >= engine::LogLevel::Error && l.message == error;
        EXPECT_EQ(logged, !c.drawn) << c.records;
        EXPECT_EQ(SlotId(0), c.drawn ? 100 : -1) << c.records;
        const std::optional<PanelPacketInfo>& last = pad->packetInfo[59]->packetInfo;
        EXPECT_EQ(last ? last->Id : -1, c.drawn ? 159 : -1) << c.records;
        if (!c.drawn)
            for (size_t i = 0; i < pad->packetInfo.size(); ++i) EXPECT_FALSE(Active(pad->packetInfo[i])) << i;
        // The counters are written before the list is looked at.
        EXPECT_EQ(pad->dayNum->text(), "[2E5B90]RedPacket.otherLabel_0[407FDC]2") << c.records;
    }
}

TEST_F(RedPacketPanel, EveryHideClearsTheMainScreensChatMark) {
    std::function<void()> saved = BagPacksHooks::CheckChatRed;
    int checks = 0;
    BagPacksHooks::CheckChatRed = [&] { ++checks; };
    // Shown, nothing is checked; closed by its button, shown again and hidden: once per hide.
    EXPECT_EQ(checks, 0);
    Tap(pad->CloseBtn);
    EXPECT_FALSE(pad->gameObject()->activeSelf());
    EXPECT_EQ(checks, 1);
    pad->ShowPad(true);
    ASSERT_TRUE(pad->gameObject()->activeSelf());
    const int beforeHide = checks;
    pad->ShowPad(false);
    EXPECT_EQ(checks - beforeHide, 1);
    BagPacksHooks::CheckChatRed = saved;
}

TEST_F(RedPacketPanel, TheDailyAllowanceAddsTheBonusOfTheVipLevelsEntry) {
    struct Case {
        const char* bonus;
        int32_t vip, allowance;
    };
    for (const Case c : {Case{"0,3,5;4,10,8", 4, 11}, Case{"0,3,5;4,10,8", 11, 3}, Case{"0,3,5;4,10,8", 2, 8},
                         Case{"0,3;4,10,8", 4, 11}, Case{"", 4, 3}}) {
        lotterytest::Store<T_base_common_constant_ext>("CommonConstantExtContainer",
                                                       std::string("KEY,VALUE,DESC\n84,\"") + c.bonus + "\",\n");
        role.viplvl = c.vip;
        EXPECT_EQ(Pad_RedPacket::GetPacketCanReceiveCnt(), c.allowance) << c.bonus << " at VIP " << c.vip;
    }
}

TEST_F(RedPacketPanel, OwnPacketsAreSentOnceAndTheGrabTipShowsTheResult) {
    // Level 20: the level -1 packet is the player's own; sending it greys it for good.
    data->LoadMyRedPacketData();
    pad->ShowMyPacketInfo();
    ASSERT_EQ(pad->selfPacketList.size(), 1u);
    Ref<MyRedPacket> own = pad->selfPacketList[0];
    EXPECT_EQ(own->nameLabel->text(), "RedPacket.name_1");
    EXPECT_EQ(own->btnLabel->text(), "RedPacket.otherLabel_1");
    tables.sent.clear();
    Tap(own->sendBtn);
    Tap(own->sendBtn);
    ASSERT_EQ(tables.sent.size(), 1u) << "each kind once";
    EXPECT_EQ(tables.sent[0], (std::vector<uint8_t>{0x00, 0x00, 0x00, 0x06, 0x00, 0x00, 0x2E, 0xE4, 0x08, 0x01}));
    EXPECT_EQ(own->btnLabel->text(), "RedPacket.otherLabel_7");
    // The sent kind's button: tinted black, its collider off.
    EXPECT_TRUE(ExtensionMethods::isGray(own->sendBtn->GetComponent<UIButton>()));
    ASSERT_TRUE(own->sendBtn->GetComponent<engine::BoxCollider>());
    EXPECT_FALSE(own->sendBtn->GetComponent<engine::BoxCollider>()->enabled());
    EXPECT_FALSE(data->IsHaveNoSendRedPacket());

    // The grab tip: waiting with the sender, then opened with what was got.
    Ref<RobPacket> rob = tips->ToolRobPacket.as<RobPacket>();
    M::BasePlayerMsg sender;
    sender.set_name("路人甲");
    sender.set_level(35);
    sender.set_career(2);
    rob->SetPlayerMsg(sender, 1, 7);
    rob->Show(true, 0);
    EXPECT_TRUE(Active(rob->waitObj));
    EXPECT_FALSE(Active(rob->openObj));
    EXPECT_EQ(rob->nameLabel->text(), "路人甲");
    EXPECT_EQ(rob->levelLabel->text(), "35") << "waiting, the level is the number alone";
    EXPECT_EQ(rob->tipsLabel->text(), "RedPacket.tips_5");
    tables.sent.clear();
    Tap(rob->robBtn);
    ASSERT_EQ(tables.sent.size(), 1u);
    EXPECT_EQ(tables.sent[0], (std::vector<uint8_t>{0x00, 0x00, 0x00, 0x06, 0x00, 0x00, 0x2E, 0xE6, 0x08, 0x07}));
    M::S_GET_REDPACKET got;
    got.mutable_redpacketinfo()->set_packetid(1);
    got.mutable_redpacketinfo()->set_packetnum(3);
    for (int i = 0; i < 7; ++i) got.mutable_redpacketinfo()->add_getpacketlist()->set_getmoney(10 + i);
    got.set_getmoney(88);
    got.set_packetallnum(10);
    *got.mutable_playermsg() = sender;
    pad->ShowPad(false);
    // With the panel closed the result goes straight to the tip.
    CServicesRedPacket::RobRedPacketDate(got);
    EXPECT_TRUE(Active(rob->openObj));
    EXPECT_TRUE(Active(rob->gold));
    EXPECT_FALSE(Active(rob->noPacket->gameObject()));
    EXPECT_EQ(rob->goldLabel->text(), "88");
    EXPECT_EQ(rob->numLabel->text(),
              "RedPacket.Total10RedPacket.PacketNumbers,RedPacket.IsGet7/10RedPacket.PacketNumbers");
    EXPECT_EQ(rob->nameLabel->text(), "路人甲RedPacket.WhoseRedPacket");
    EXPECT_EQ(rob->levelLabel->text(), "Lv.35");
    EXPECT_EQ(rob->RoleCarr->spriteName(), "Carr_2");
    EXPECT_TRUE(Active(rob->otherPacketInfo[6]));
    EXPECT_FALSE(Active(rob->otherPacketInfo[7]));
    EXPECT_EQ(rob->otherPacketInfo[6]->moneyLabel->text(), "16");
    // Nothing got: the gold gives way to the miss text, the summary names the sum handed out.
    got.set_getmoney(0);
    rob->RobPacketPlayerDate(got, 0);
    EXPECT_FALSE(Active(rob->gold));
    EXPECT_TRUE(Active(rob->noPacket->gameObject()));
    EXPECT_EQ(rob->noPacket->text(), "RedPacket.tips_1");
    // A grab answer carries no sum (only a record check fills it): the summary says 0.
    EXPECT_EQ(rob->numLabel->text(), "10RedPacket.PacketNumbers,RedPacket.Total0RedPacket.GodIsNull");
    // A later grab that got something shows the gold again.
    got.set_getmoney(5);
    rob->RobPacketPlayerDate(got, 0);
    EXPECT_TRUE(Active(rob->gold));
    EXPECT_FALSE(Active(rob->noPacket->gameObject()));
}

}  // namespace
