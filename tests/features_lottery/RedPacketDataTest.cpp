// The red-packet data over a small packet table, with the lottery panels' installer reading a test
// role: the grab and guild lists the server gives, the conditions and sort keys of the table
// rows, the player's own packets and the unsent check, the sent kinds of every source, and the
// grab list's request going out once the table is loaded.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "LotteryFixture.h"
#include "common/CorvEventFrame/MsgBase.h"
#include "common/CorvEventFrame/UIBase.h"
#include "config/tables/T_base_redpacket_info.h"
#include "core/data/GameDataManager.h"
#include "features/activity/RedPacketHandlers.h"
#include "features/guild/ClanData.h"
#include "features/lottery/Pad_RedPacketData.h"
#include "features/lottery/panels/LotteryPanelLinks.h"
#include "features/role/RoleInfo.h"
#include "protocol/proto/guild.pb.h"
#include "protocol/proto/red_packet.pb.h"
#include "world/entity/PlayerManager.h"

namespace {

namespace M = Com::Message;

// Counts the data's notices to the panel and the main screen.
class NoticeCounter : public CorvEventFrame::UIBase {
public:
    NoticeCounter() {
        RegistMsgId({Pad_RedPacketData::kShowRedpacketInfo, Pad_RedPacketData::kCheckRedPacketTips.id,
                     Pad_RedPacketData::kUpdateMyRedPacket});
    }
    ~NoticeCounter() override { HandleDisable(); }
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override { ids.push_back(msg.msgId); }
    std::vector<uint16_t> ids;
};

class RedPacketData : public lotterytest::LotteryFixture {
protected:
    void SetUp() override {
        LotteryFixture::SetUp();
        // Achievement rows: level -1, level 30, combat 5000; daily rows: recharge 100, activity
        // 50, an unknown kind 9; guild rows: answer rank 2 (kind 7) and progress 2 (kind 1).
        lotterytest::Store<T_base_redpacket_info>(
            "RedpacketInfoContainer",
            "PACKET_ID,PACKET_DIVISION,PACKET_TYPE,PACKET_NAME,RECEIVE,PACKET_INFO,ROBOT\n"
            "1,1,1,a,-1,,\n2,1,1,b,30,,\n3,1,2,c,5000,,\n11,2,3,d,100,,\n12,2,5,e,50,,\n13,2,9,f,1,,\n"
            "21,3,7,g,2,,\n22,3,1,h,2,,\n31,4,1,i,1,,\n");
        InstallLotteryPanelLinks();
        role.level = 20;
        role.combpt = 6000;
        PlayerManager::characterInfo = &role;
        clan = std::make_shared<ClanData>();
        GameDataManager::clanData = clan;
        data = Pad_RedPacketData::Get();
        ASSERT_NE(data, nullptr);
    }
    void TearDown() override {
        GameDataManager::clanData = nullptr;
        PlayerManager::characterInfo = nullptr;
        LotteryFixture::TearDown();
    }
    static std::vector<int32_t> Kinds(const std::vector<T_base_redpacket_info>& rows) {
        std::vector<int32_t> out;
        for (const auto& r : rows) out.push_back(r.PACKET_ID);
        return out;
    }
    static std::vector<int32_t> Ids(const std::vector<PanelPacketInfo>& list) {
        std::vector<int32_t> out;
        for (const auto& r : list) out.push_back(r.Id);
        return out;
    }
    RoleInfo role;
    std::shared_ptr<ClanData> clan;
    Pad_RedPacketData* data = nullptr;
};

TEST_F(RedPacketData, TheGrabListKeepsSixtyGrabbedFirstAndTheGuildListKeepsAllOpenFirst) {
    M::S_SHOW_REDPACKET_INFO grab;
    grab.set_type(4);
    for (int i = 0; i < 70; ++i) {
        M::hongbaoInfoMsg* e = i < 45 ? grab.add_hongbaogot() : grab.add_hongbaonotgot();
        e->set_id(100 + i);
        e->set_packetid(2);
        e->set_boss("p" + std::to_string(i));
    }
    NoticeCounter notices;
    // Through the reply's handler, as the network delivers it.
    lotterytest::Deliver<NetSocket::Handler::SGetRedPacketHandler>(grab, 12003);
    ASSERT_EQ(data->PacketInfoList.size(), 60u);
    EXPECT_EQ(data->PacketInfoList[0].Id, 100);
    EXPECT_EQ(data->PacketInfoList[44].Id, 144);
    EXPECT_TRUE(data->PacketInfoList[44].isShowCheckBtn && !data->PacketInfoList[44].isShowRobBtn);
    EXPECT_EQ(data->PacketInfoList[45].Id, 145) << "then the open ones";
    EXPECT_EQ(data->PacketInfoList[59].Id, 159);
    EXPECT_TRUE(data->PacketInfoList[59].isShowRobBtn && !data->PacketInfoList[59].isShowCheckBtn);
    EXPECT_EQ(data->PacketInfoList[59].conditionName, "RedPacket.name_2");
    EXPECT_EQ(data->PacketInfoList[59].packetPlayerName, "p59");
    EXPECT_EQ(notices.ids, (std::vector<uint16_t>{Pad_RedPacketData::kShowRedpacketInfo,
                                                  Pad_RedPacketData::kCheckRedPacketTips.id}));

    // The guild list: open packets first, every entry; grabbed ones name the chairman.
    clan->myGuild.baseData = std::make_shared<M::GuildMsg>();
    clan->myGuild.baseData->set_chairmanname("会长");
    M::S_SHOW_REDPACKET_INFO guild;
    guild.set_type(3);
    for (int i = 0; i < 70; ++i) (i % 2 ? guild.add_hongbaogot() : guild.add_hongbaonotgot())->set_id(i);
    data->InitRedPacket(guild);
    ASSERT_EQ(data->ClanPacketInfoList.size(), 70u);
    EXPECT_EQ(data->ClanPacketInfoList[34].Id, 68);
    EXPECT_EQ(data->ClanPacketInfoList[35].Id, 1);
    EXPECT_EQ(data->ClanPacketInfoList[35].packetPlayerName, "会长");
    EXPECT_EQ(data->PacketInfoList.size(), 60u) << "the grab list stays";

    // Another type changes no list but still tells both.
    M::S_SHOW_REDPACKET_INFO other;
    other.set_type(1);
    other.add_hongbaogot()->set_id(1);
    data->InitRedPacket(other);
    EXPECT_EQ(data->ClanPacketInfoList.size(), 70u);
    EXPECT_EQ(notices.ids.size(), 6u);
}

TEST_F(RedPacketData, ConditionsSortKeysAndOwnPackets) {
    sent.clear();
    data->LoadRedPacketData();
    data->LoadRedPacketData();  // a reconnection
    // The grab list is asked each time: 00 00 00 06 00 00 2E E2 08 04.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0], (std::vector<uint8_t>{0x00, 0x00, 0x00, 0x06, 0x00, 0x00, 0x2E, 0xE2, 0x08, 0x04}));
    EXPECT_EQ(Kinds(data->_achievementPacket), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(Kinds(data->_dailyPacket), (std::vector<int32_t>{11, 12, 13}));
    EXPECT_EQ(Kinds(data->_clanRedPacket), (std::vector<int32_t>{21, 22}));
    EXPECT_EQ(data->AllPacket().size(), 9u);

    // Level -1 is met at any level with key 999,999; level 30 at level 20 is not (key 30);
    // combat keeps its threshold as key, met or not.
    for (uint32_t level : {1u, 20u, 300u}) {
        role.level = level;
        const std::vector<PanelPacketInfo> rows = data->UpdateSetPacketNum(1);
        ASSERT_EQ(rows.size(), 3u);
        for (const PanelPacketInfo& r : rows)
            if (r.PacketID == 1) EXPECT_TRUE(r.isShowCondition) << level;
    }
    role.level = 20;
    for (const T_base_redpacket_info& row : data->_achievementPacket)
        if (row.PACKET_ID == 2) EXPECT_EQ(data->GetSortIndex(row), 30);
    const std::vector<PanelPacketInfo> rows = data->UpdateSetPacketNum(1);
    EXPECT_EQ(Kinds(data->_achievementPacket), (std::vector<int32_t>{2, 3, 1})) << "30, 5000, 999999";
    EXPECT_EQ(data->GetSortIndex(data->_achievementPacket[2]), 999999);
    EXPECT_EQ(rows[0].conditionTip, "(20/30)");
    EXPECT_FALSE(rows[0].isShowCondition);
    EXPECT_EQ(rows[1].conditionTip, "(6000/5000)");
    EXPECT_TRUE(rows[1].isShowCondition);
    // An unknown kind is never met and has no progress text.
    const std::vector<PanelPacketInfo> daily = data->UpdateSetPacketNum(2);
    ASSERT_EQ(daily.size(), 3u);
    for (const PanelPacketInfo& r : daily)
        if (r.PacketID == 13) EXPECT_TRUE(!r.isShowCondition && r.conditionTip.empty());
    EXPECT_TRUE(data->UpdateSetPacketNum(5).empty());

    // Own packets: levels -1 and combat; a guild row only for the leader, by the guild's progress.
    data->LoadMyRedPacketData();
    EXPECT_EQ(Kinds(data->_myHavePacket), (std::vector<int32_t>{1, 3}));
    auto progress = [](int32_t kind, int32_t value) {
        auto p = std::make_shared<M::IntIntMapMsg>();
        p->set_key(kind);
        p->set_value(value);
        return p;
    };
    data->SetClanRedPacketData({progress(21, 3), progress(22, 3)});
    EXPECT_EQ(Kinds(data->_myHavePacket), (std::vector<int32_t>{1, 3})) << "a member gets no guild packet";
    clan->myGuild.position = ClanData::LEADER;
    struct Case {
        int32_t value;
        bool rankMet, progressMet;
    };
    for (const Case c : {Case{2, true, true}, Case{3, false, true}, Case{1, false, false}}) {
        data->SetClanRedPacketData({progress(21, c.value), progress(22, c.value)});
        EXPECT_EQ(data->ChackClanRedPacket(data->_clanRedPacket[0]), c.rankMet) << c.value;
        EXPECT_EQ(data->ChackClanRedPacket(data->_clanRedPacket[1]), c.progressMet) << c.value;
    }
    data->SetClanRedPacketData({progress(21, 2)});
    EXPECT_EQ(Kinds(data->_myHavePacket), (std::vector<int32_t>{1, 3, 21}));
    EXPECT_FALSE(data->ChackClanRedPacket(data->_clanRedPacket[1])) << "no progress stored for kind 22";

    // The unsent check: true until every own kind is sent, from any source.
    EXPECT_TRUE(data->IsHaveNoSendRedPacket());
    data->SetAchieveHongbaoList(3);
    data->SetClanHongBaoList({21, 21});
    EXPECT_TRUE(data->IsHaveNoSendRedPacket());
    data->SetAllHongBaoList(1);
    EXPECT_FALSE(data->IsHaveNoSendRedPacket());
    EXPECT_EQ(data->AllHongBaoList, (std::vector<int32_t>{3, 21, 1}));
    EXPECT_EQ(data->clanHongbaoList, (std::vector<int32_t>{21}));
}

TEST_F(RedPacketData, GrabAndRecordHeaders) {
    M::S_GET_REDPACKET grab;
    grab.mutable_redpacketinfo()->set_packetid(2);
    grab.mutable_redpacketinfo()->set_packetnum(3);
    grab.set_getmoney(88);
    grab.set_packetallnum(10);
    grab.mutable_playermsg()->set_name("路人甲");
    const RobRedPacketInfo got = data->SetGetRedPacketInfo(grab, 4);
    EXPECT_EQ(got.GetMoney, 88);
    EXPECT_EQ(got.PacketNum, 3);
    EXPECT_EQ(got.PacketAllNum, 10);
    EXPECT_EQ(got.packetType, 4);
    EXPECT_EQ(got.packetName, "RedPacket.name_2");
    EXPECT_EQ(got.basePlayerMsg.name(), "路人甲");
    EXPECT_EQ(got.sumMoney, 0);

    M::S_SHOW_SIGN_PACKET_INFO record;
    for (int money : {5, 7, 88}) record.mutable_redpacketinfo()->add_getpacketlist()->set_getmoney(money);
    record.mutable_redpacketinfo()->set_packetnum(7);
    record.set_allnum(10);
    record.set_getmoney(88);
    const RobRedPacketInfo seen = data->SetShowSignPacketInfo(record, 1);
    EXPECT_EQ(seen.sumMoney, 100);
    EXPECT_EQ(seen.PacketAllNum, 10);
    EXPECT_EQ(seen.PacketNum, 7);
    EXPECT_EQ(seen.packetType, 1);
}

}  // namespace
