/*
 * A derived test gets a ready welfare environment: SetUp fills the tables, points global hooks and
 * static pointers at the fixture's own members, and sets the server time. Code under test then
 * reaches the role and award data through those globals, and each request it sends comes back as
 * bytes in the sent list. Because the hooks capture the fixture, TearDown has to clear them before
 * it is destroyed. HallRecorder stands beside this and notes the sign-in state at the moment of
 * each message, which a check made afterwards could miss.
 */
#pragma once
// Small welfare tables, the main role through the welfare installer's hooks, the requests caught
// as their frames and the welfare hall's UI messages recorded with what the pages read then.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <google/protobuf/message.h>

#include "common/CorvEventFrame/MsgBase.h"
#include "common/CorvEventFrame/UIBase.h"
#include "common/DateTime.h"
#include "common/GameTexts.h"
#include "common/TimerManager.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_common_constant_ext.h"
#include "config/tables/T_base_common_reward.h"
#include "config/tables/T_base_daily_activity.h"
#include "config/tables/T_base_general.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_login_reward.h"
#include "config_tables/TableFixture.h"
#include "engine/object/RuntimeFixture.h"
#include "features/guild/ClanData.h"
#include "features/role/RoleInfo.h"
#include "features/welfare/AwardData.h"
#include "features/welfare/OlAwardData.h"
#include "features/welfare/Pad_LoginGiftData.h"
#include "features/welfare/Pad_WelFareData.h"
#include "features/welfare/WelfareRole.h"
#include "features/welfare/panels/WelfarePanelLinks.h"
#include "net/ClientHandler.h"
#include "net/FrameFormat.h"
#include "net/NetworkManager.h"
#include "ui/PadDataManager.h"
#include "ui/PadHost.h"
#include "ui/utility/UIUtilityHost.h"
#include "world/entity/PlayerManager.h"

namespace welfaretest {

using common::DateTime;
using config_tables_test::Store;

// Seconds, not hours. SetUp gives the same value to the runtime clock, so Utc and the code under
// test agree on where a day begins.
constexpr int kZone = 8 * 3600;

// UTC milliseconds of a wall time in the device's zone (UTC+8).
inline int64_t Utc(int y, int mo, int d, int h, int mi = 0, int s = 0) {
    // Nine o'clock on 14 March 2027 becomes 01:00 UTC that day: the wall value less 28,800
    // seconds, in milliseconds.
    return DateTime::FromCivil(y, mo, d, h, mi, s)->WallMillis() - int64_t(kZone) * 1000;
}

// Records the welfare hall's messages and, at each, the sign-in fields the pages read then.
class HallRecorder : public CorvEventFrame::UIBase {
public:
    // The award is borrowed, not owned, and is read at every message, so it must outlive the
    // recorder.
    explicit HallRecorder(const AwardData* award) : award_(award) { RegistMsgId<PadNewWellFareEvents>(); }
    ~HallRecorder() override { HandleDisable(); }
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override {
        // The three lists grow together, so index i in each describes the same message. The values
        // are copied because the award can change before the test looks.
        ids.push_back(msg.msgId);
        days.push_back(award_->Day);
        canSign.push_back(award_->CanSign);
    }
    std::vector<uint16_t> ids;
    std::vector<int32_t> days;
    std::vector<bool> canSign;

private:
    const AwardData* award_;
};

// Twelve columns, which every reward row must match. A REWARD cell holds entries split by
// semicolons, so it is quoted: "1,1001,5;1,1005,1" is five of item 1001 and one of item 1005.
inline const char* kRewardHeader =
    "REWARD_ID,REWARD_TYPE,REQUIREMENT,REQUIREMENT_STR,REWARD,NOTICE,CONTENT,NOTICE_TYPE,REWARD_COST,VIP_LEVEL,"
    "HONG_LI_VIP,MONTH_CARD\n";

class WelfareFixture : public config_tables_test::StoredTables {
protected:
    void SetUp() override {
        StoredTables::SetUp();
        // A derived fixture has to turn ownRuntime off before SetUp runs, for instance in its
        // constructor. The clock's zone is then not set here either.
        if (ownRuntime) {
            runtime_ = std::make_unique<engine::testing::RuntimeFixture>();
            runtime_->clock().SetTimeZoneOffsetSeconds(kZone);
        }
        PadDataManager::DisposAll();
        PlayerManager::characterInfo = &role;
        InstallWelfarePanelLinks();
        award = std::make_shared<AwardData>("Pad_NewWellFare", "");
        ol = std::make_shared<OlAwardData>();
        // The lambdas read the member at call time, so a test may replace the object. Ownership
        // stays with the fixture.
        AwardData::Current = [this] { return award.get(); };
        OlAwardData::Current = [this] { return ol.get(); };
        PadHost::Player = {};
        PadHost::Player.level = 30;
        PadHost::Player.CAREER = 1;
        PadHost::Player.sex = 1;
        // Frame looks up each message's id by its name, so the id maps are filled before a request
        // can be captured.
        NetSocket::ClientHandler::InitMsgIdMaps();
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = [this](const google::protobuf::Message& m) {
            sent.push_back(Frame(m));
        };
        UIUtilityHost::GetBagItem = [](const std::vector<std::string>& f, bool s) { return ClanData::GetBagItem(f, s); };
        // Every text resolves to its group and key, which lets tests compare without a language
        // table. AddOfflineTm also gets a placeholder, so that formatting an argument has a
        // visible effect.
        common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) {
            std::string text = std::string(g) + "." + std::string(k);
            if (k == "AddOfflineTm") text += " {0}";
            return text;
        });
        std::string items = "ITEM_ID,TYPE,SUB_TYPE,QUALITY\n";
        // Ids 1001 to 1010 cover every item the reward rows below name.
        for (int i = 1001; i <= 1010; ++i) items += std::to_string(i) + ",1000,0,1\n";
        Store<T_base_item>("ItemContainer", items);
        Store<T_base_common_reward>(
            "CommonRewardContainer",
            std::string(kRewardHeader) +
                // daily sign (3), cumulative (16), online (14), level (121), login days (120)
                "301,3,1,,\"1,1001,1\",0,,0,,0,0,0\n302,3,2,,\"1,1002,2\",0,,0,,2,0,0\n"
                "1601,16,2,,\"1,1001,5\",0,,0,,0,0,0\n1602,16,5,,\"1,1003,1\",0,,0,,0,0,0\n"
                "1603,16,40,,\"1,1003,2\",0,,0,,0,0,0\n"
                "1401,14,10,,\"1,1001,2\",0,,0,,0,0,0\n1402,14,60,,\"1,1001,6;1,1005,1\",0,,0,,0,0,0\n"
                "1403,14,59,,\"1,1004,3\",0,,0,,0,0,0\n"
                "12101,121,20,,\"1,1001,3\",0,,0,,0,0,0\n12001,120,3,,\"1,1001,2\",0,,0,,0,0,0\n"
                // login gifts (123 days, 122 level), the ticket rewards, retrieval types 91 and 92
                "101,123,1,,\"1,1001,5;1,1005,1\",0,,0,,0,0,0\n102,123,2,,\"1,1001,10;1,1006,1\",0,,0,,0,0,0\n"
                "103,123,3,,\"1,1003,1\",0,,0,,0,0,0\n104,122,-1,,\"1,1007,1\",0,,0,,0,0,0\n"
                "105,122,15,,\"1,1008,1\",0,,0,,0,0,0\n"
                "701,0,0,,\"1,1001,1\",0,,0,,0,0,0\n702,0,0,,\"1,1001,2\",0,,0,,0,0,0\n"
                "9101,91,0,,\"1,1001,1\",0,,0,\"1,500;2,30\",0,0,0\n");
        // Retrieval marks are bits over these rows: 5 is binary 101 and marks types 11 and 13.
        // Type 14 has reward type 0 and so gets no retrieval config.
        Store<T_base_daily_activity>("DailyActivityContainer",
                                     "ACTIVITY_ID,TYPE,NAME,DIAMOND,REWARD_TYPE,PAGE\n1,11,a,5,91,2\n2,12,b,6,92,0\n"
                                     "3,13,c,7,93,0\n4,14,d,8,0,0\n");
        Store<T_base_general>("generalContainer", "KEY,VALUE,DESC\nLoginGiftHideRewardShow,3120,\nactiface_level,30,\n");
        // Each window is start hour, start minute, end hour, end minute, reward id: 10:00 to 11:30
        // gives 701 and 20:00 to 21:00 gives 702. The end second itself still counts as open.
        Ext("10,0,11,30,701;20,0,21,0,702");
        // Tests begin at 09:00 local time, before the first ticket window.
        TimerManager::Main().SetServerTime(Utc(2027, 3, 14, 9));
    }
    void TearDown() override {
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = nullptr;
        UIUtilityHost::GetBagItem = nullptr;
        common::GameTexts::SetLanguage(nullptr);
        AwardData::Current = nullptr;
        OlAwardData::Current = nullptr;
        WelfareRole::Read = nullptr;
        WelfareRole::Write = nullptr;
        PlayerManager::characterInfo = nullptr;
        PadHost::Player = {};
        // The data is disposed while the runtime still exists, and the tables go last, mirroring
        // the order of SetUp.
        PadDataManager::DisposAll();
        runtime_.reset();
        StoredTables::TearDown();
    }
    // The list is quoted because its commas would otherwise split it into columns. A test that
    // changes the windows later calls UpdateReceiveReward to have them read again.
    static void Ext(const std::string& windows) {
        Store<T_base_common_constant_ext>("CommonConstantExtContainer", "KEY,VALUE,DESC\n4,\"" + windows + "\",\n");
    }
    static void Now(int64_t utcMs) { TimerManager::Main().SetServerTime(utcMs); }
    static Pad_WelFareData& Welfare() { return *PadDataManager::Get<Pad_WelFareData>("WelfareData"); }
    static Pad_LoginGiftData& Gifts() { return *PadDataManager::Get<Pad_LoginGiftData>("_logingiftData"); }

    // The frame a request goes out as: length, id, scrambled payload.
    static std::vector<uint8_t> Frame(const google::protobuf::Message& m) {
        namespace F = NetSocket::FrameFormat;
        const std::string body = m.SerializeAsString();
        std::vector<uint8_t> out(F::kHeaderSize + body.size());
        // The length counts the id and the payload but not the length field itself.
        F::PutInt32BE(out.data(), int32_t(body.size() + F::kIdWidth));
        F::PutInt32BE(out.data() + F::kLengthWidth, NetSocket::ClientHandler::GetMsgId(m.GetDescriptor()->name()));
        std::copy(body.begin(), body.end(), out.begin() + F::kHeaderSize);
        // Scrambling works in place after the copy and leaves the header readable. An empty
        // message yields a header alone.
        F::Scramble(out.data() + F::kHeaderSize, body.size());
        return out;
    }

    // False where the test's own UI fixture runs the engine.
    bool ownRuntime = true;
    RoleInfo role;
    std::shared_ptr<AwardData> award;
    std::shared_ptr<OlAwardData> ol;
    // Frames in sending order, each serialized when sent, so later changes to a message do not
    // show here.
    std::vector<std::vector<uint8_t>> sent;
    std::unique_ptr<engine::testing::RuntimeFixture> runtime_;
};

}  // namespace welfaretest
