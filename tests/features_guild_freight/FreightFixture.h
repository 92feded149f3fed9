/*
 * Gives the guild freight tests one shared starting state and puts the process-wide hooks back
 * afterwards. SetUp replaces the send callback, the text lookup, the tooltip instance and the
 * player pointer with test-owned ones before it fetches the data object. A request then ends up as
 * a readable string in `sent`, a tip in the tooltip component, and a text shows as its own key. A
 * derived fixture calls this SetUp before its own work and this TearDown after its own.
 */
#pragma once
// The freight's tests: a fresh data object, the role, captured requests, tips and UI posts,
// the activity row 17 and a virtual server time.
#include <cstdint>
#include <string>
#include <vector>

#include <google/protobuf/message.h>
#include <gtest/gtest.h>

#include "../config_tables/TableFixture.h"
#include "common/CorvEventFrame/KrellBase.h"
#include "common/CorvEventFrame/MsgBase.h"
#include "common/CorvEventFrame/UIBase.h"
#include "common/GameTexts.h"
#include "common/TimerManager.h"
#include "config/tables/T_base_daily_activity.h"
#include "engine/object/GameObject.h"
#include "engine/object/RuntimeFixture.h"
#include "features/bag/BagPacks.h"
#include "features/guild/Pad_GuildFreightData.h"
#include "features/role/RoleInfo.h"
#include "net/ClientHandler.h"
#include "net/NetworkManager.h"
#include "protocol/proto/guild_task.pb.h"
#include "ui/PadDataManager.h"
#include "ui/UIToolTipManager.h"
#include "world/entity/PlayerManager.h"

namespace freighttest {

// Registered for as long as it lives, so declare it before the action whose posts a test wants to
// see.
class UiPosts : public CorvEventFrame::KrellBase {
public:
    // Constructor and destructor share this list, so an id added here is also unregistered.
    static constexpr uint16_t kIds[] = {39008, 39150};
    UiPosts() { CorvEventFrame::UIBase::RegistSelf(this, kIds); }
    ~UiPosts() override { CorvEventFrame::UIBase::UnRegistSelf(this, kIds); }
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override { posted.push_back(msg.msgId); }
    std::vector<uint16_t> posted;
};

// One task: kind and the four other values, its state and number.
inline Com::Message::GuildCarrySelectItemMsg Task(std::vector<int32_t> item, int32_t state, int32_t idx,
                                                  int32_t award = 9001) {
    Com::Message::GuildCarrySelectItemMsg t;
    // Values keep the order of the list: {2, 1005, 5, 0, 1005} makes item(0) the kind 2 and
    // item(2) the count 5.
    for (int32_t v : item) t.add_item(v);
    t.set_state(state);
    t.set_idx(idx);
    t.set_awardid(award);
    return t;
}

// Eight fixed-item tasks numbered 1..8 in the given states.
template <class Msg>
void FillStates(Msg& msg, const std::vector<int32_t>& states) {
    // Adds to what the message already holds. The number is the position plus one, so states[4]
    // belongs to the task with idx 5.
    for (size_t i = 0; i < states.size(); ++i)
        *msg.add_selectitems() = Task({1, 0, 0, 0, 142101}, states[i], int32_t(i + 1));
}

class FreightFixture : public config_tables_test::StoredTables {
protected:
    static constexpr uint32_t kOwn = 5001;
    // 2026-12-28 is a Monday (day number 2).
    static constexpr int64_t kMondayMidnightMs = 1798416000000LL;

    void SetUp() override {
        StoredTables::SetUp();
        // Clears the data objects kept between tests, so the Get at the end of SetUp starts with
        // no tasks.
        PadDataManager::DisposAll();
        BagPacks::Renew();
        NetSocket::ClientHandler::InitMsgIdMaps();
        auto& h = NetSocket::NetworkManager::ClientHandle();
        // Kept for TearDown, because the replacement captures this fixture and must not be called
        // after it is gone.
        savedSend_ = h.OnClientSendRpcData;
        h.OnClientSendRpcData = [this](const google::protobuf::Message& m) {
            // A request with no fields set still gets the space after its name, as in
            // "C_GUILD_CARRY_SUBMIT_ALL ".
            sent.push_back(m.GetDescriptor()->name() + " " + m.ShortDebugString());
        };
        // Texts come back as "group.key", so the tests compare keys and need no language table.
        common::GameTexts::SetLanguage(
            [](std::string_view g, std::string_view k) { return std::string(g) + "." + std::string(k); });
        tipsGo_ = engine::GameObject::Create("ToolTipsManager");
        tips = tipsGo_->AddComponent<UIToolTipManager>().get();
        UIToolTipManager::SetInstance(tips);
        role.cid = kOwn;
        role.level = 40;
        role.OpenServiceDays = 10;
        PlayerManager::characterInfo = &role;
        // Each condition of the row is met at first: level 40 against 30, 10 open days against 3,
        // and 11:00 lies between 10:00 and 12:30.
        Activity("2,3,4,5,6,7,1", 10, 0, 12, 30, 3, 30);
        At(11, 0, 0);
        data = Pad_GuildFreightData::Get();
        ASSERT_NE(data, nullptr);
    }
    void TearDown() override {
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = savedSend_;
        common::GameTexts::SetLanguage(nullptr);
        UIToolTipManager::SetInstance(nullptr);
        PlayerManager::characterInfo = nullptr;
        PadDataManager::DisposAll();
        BagPacks::Renew();
        StoredTables::TearDown();
    }

    // Activity row 17: days, start and end time, open days and level.
    void Activity(const std::string& date, int startH, int startM, int endH, int endM, int openDay, int level) {
        // DATE is quoted because the day list has commas of its own, which would otherwise split
        // into further columns.
        config_tables_test::Store<T_base_daily_activity>(
            "DailyActivityContainer",
            "ACTIVITY_ID,START_HOUR,START_MIN,END_HOUR,END_MIN,DATE,OPEN_DAY,LEVEL\n17," + std::to_string(startH) + "," +
                std::to_string(startM) + "," + std::to_string(endH) + "," + std::to_string(endM) + ",\"" + date +
                "\"," + std::to_string(openDay) + "," + std::to_string(level) + "\n");
    }
    // Server time on the Monday plus days.
    void At(int h, int m, int s, int days = 0) {
        // The sum is 64-bit from the days on, as milliseconds since 1970 do not fit 32 bits.
        // At(11, 0, 0, 1) adds 35 hours, or 126,000,000 ms.
        TimerManager::Main().SetServerTime(kMondayMidnightMs + ((int64_t(days) * 24 + h) * 3600 + m * 60 + s) * 1000);
    }
    // The last tip shown, then forgotten.
    std::string TakeTip() {
        // Clearing it keeps a tip of one step from satisfying the check of the next.
        std::string t = tips->lastPopTip;
        tips->lastPopTip.clear();
        return t;
    }

    engine::testing::RuntimeFixture rt;
    RoleInfo role;
    Pad_GuildFreightData* data = nullptr;
    UIToolTipManager* tips = nullptr;
    std::vector<std::string> sent;

private:
    engine::Ref<engine::GameObject> tipsGo_;
    std::function<void(const google::protobuf::Message&)> savedSend_;
};

}  // namespace freighttest
