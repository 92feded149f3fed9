/*
 * Prepares the client's shared state before a test and puts it back afterwards, so that instance
 * code runs without a server. SetUp points the global player at the fixture's role, replaces the
 * send hook with one that writes to sent, and fetches copy after disposing the old pad data. A
 * test stores rows through Instances, then calls the data directly or sends a message through
 * Deliver, and compares what gathered in posts and sent. A derived SetUp must call this one first,
 * as copy is null until then.
 */
#pragma once
// A role of level 20 on the virtual clock with the instance tables a test stores, the UI
// messages posted and the requests sent.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "common/CorvEventFrame/KrellBase.h"
#include "common/CorvEventFrame/MsgBase.h"
#include "common/CorvEventFrame/UIBase.h"
#include "common/GameTexts.h"
#include "common/TimerManager.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_instance.h"
#include "config_tables/TableFixture.h"
#include "engine/object/RuntimeFixture.h"
#include "features/instance/CopyMapData.h"
#include "features/role/RoleInfo.h"
#include "net/ClientHandler.h"
#include "net/NetworkManager.h"
#include "ui/PadDataManager.h"
#include "world/entity/PlayerManager.h"

namespace instancetest {

// One instance table header: the columns the instance data reads, the rest default.
inline constexpr const char* kInstanceHeader =
    "INSTANCE_ID,MODE,NAME,TYPE,MAP_ID,MIN_LEVEL,MAX_LEVEL,TIMES,VIP_BUY_COUNT,SHOW,OPEN_DAY,SWEEP_LEVEL\n";

// A server message parsed from its bytes and applied, as the network manager does.
template <class Handler, class Msg>
void Deliver(const Msg& msg) {
    Handler h;
    // The span below points into this string, which therefore has to stay alive while the message
    // is built.
    const std::string bytes = msg.SerializeAsString();
    h.buildMessage(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), 0);
    h.action();
}

// Records message ids in order of arrival. An id absent from kIds goes unnoticed, so an empty list
// does not prove that nothing was posted.
class Posts : public CorvEventFrame::KrellBase {
public:
    static constexpr uint16_t kIds[] = {39045, 39052, 39112, 39126, 39148, 39543, 39544, 39545, 39546, 39548,
                                        39549, 39550, 39574, 39575, 39603, 39604, 39661, 39682, 39683, 39684,
                                        39687, 39688, 39695, 39706, 39707, 39709, 39710, 39711, 39712, 39713,
                                        39714, 39717, 39904, 39905};
    Posts() { CorvEventFrame::UIBase::RegistSelf(this, kIds); }
    // Registration is by address and must end before the object does.
    ~Posts() override { CorvEventFrame::UIBase::UnRegistSelf(this, kIds); }
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override { ids.push_back(msg.msgId); }
    std::vector<uint16_t> ids;
};

class InstanceFixture : public ::testing::Test {
protected:
    void SetUp() override {
        common::GameTexts::SetLanguage(
            [](std::string_view g, std::string_view k) { return std::string(g) + "." + std::string(k) + "{0}"; });
        TimerManager::Main().SetServerTime(1'700'000'000'000);
        NetSocket::ClientHandler::InitMsgIdMaps();
        auto& h = NetSocket::NetworkManager::ClientHandle();
        // Saved before the replacement, because the new hook captures this fixture and may not
        // outlive it.
        savedSend_ = h.OnClientSendRpcData;
        h.OnClientSendRpcData = [this](const google::protobuf::Message& m) {
            // A request reads as its type name, a space and its fields, such as
            // "Com.Message.C_ENTER_INSTANCE InstanceID: 10101".
            sent.push_back(m.GetTypeName() + " " + m.ShortDebugString());
        };
        role.level = 20;
        role.fighterId = "f1";
        PlayerManager::characterInfo = &role;
        PadDataManager::Dispos();
        copy = CopyMapData::Get();
        ASSERT_NE(copy, nullptr);
    }
    void TearDown() override {
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = savedSend_;
        // The role is a member of the fixture, so the global pointer would dangle after the test.
        PlayerManager::characterInfo = nullptr;
        PadDataManager::Dispos();
        TimerManager::Main().ClearAll();
        LoadConfigManager::ResetTables();
        common::GameTexts::SetLanguage(nullptr);
    }
    static void Instances(const std::string& rows) {
        config_tables_test::Store<T_base_instance>("InstanceContainer", std::string(kInstanceHeader) + rows);
    }
    static Com::Message::PlayerInsTimesMsg Times(int32_t type, int32_t times, int32_t buy = 0, int32_t extra = 0) {
        Com::Message::PlayerInsTimesMsg r;
        r.set_type(type);
        r.set_times(times);
        r.set_buytimes(buy);
        r.set_extratimes(extra);
        return r;
    }

    // Declared first, so it is built before the role and posts and destroyed after them.
    engine::testing::RuntimeFixture rt;
    RoleInfo role;
    CopyMapData* copy = nullptr;
    Posts posts;
    std::vector<std::string> sent;

private:
    std::function<void(const google::protobuf::Message&)> savedSend_;
};

}  // namespace instancetest
