/*
 * Gives a test the client's shared marriage state in a known condition and takes it down
 * afterwards. SetUp replaces the network's send callback and the link opener with functions that
 * append to lists, and a recorder does the same for UI messages, so a test can hand a reply
 * straight to MarryData and then read what it caused, with no server or panel. Several shared
 * objects point into the fixture while a test runs, the role above all, so TearDown has to detach
 * them before the members are destroyed.
 */
#pragma once
// Role 1001 (married or not to 2002) on the virtual clock: a temporary data folder for the
// settings store, the marriage tables a test stores, the requests sent, the UI messages posted
// and the links opened.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/CorvEventFrame/KrellBase.h"
#include "common/CorvEventFrame/MsgBase.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "common/CorvEventFrame/UIBase.h"
#include "common/GameTexts.h"
#include "common/ItemServices.h"
#include "common/TimerManager.h"
#include "config/LoadConfigManager.h"
#include "config_tables/TableFixture.h"
#include "engine/Paths.h"
#include "engine/io/Settings.h"
#include "engine/object/RuntimeFixture.h"
#include "features/marry/MarryData.h"
#include "features/role/RoleInfo.h"
#include "net/ClientHandler.h"
#include "net/NetworkManager.h"
#include "protocol/proto/marry_records.pb.h"
#include "../ui/ShowPlayerInfoLink.h"
#include "ui/PadDataManager.h"
#include "ui/PadHost.h"
#include "world/entity/PlayerManager.h"

namespace marrytest {

// In milliseconds, as SetServerTime takes it. Now() answers in seconds, 1,700,000,000 at the
// start, which still fits an int32_t.
constexpr int64_t kNowMs = 1'700'000'000'000;
constexpr int32_t kSelf = 1001, kMate = 2002;

// The ints stay empty unless the message carried three int32_t values.
struct Posted {
    uint16_t id;
    std::vector<int32_t> ints;
};

class Recorder : public CorvEventFrame::KrellBase {
public:
    // The recorder hears these ids and no others. A test that expects a message, or expects its
    // absence, proves nothing about an id missing from this list.
    static constexpr uint16_t kIds[] = {40220, 40221, 40222, 40225, 40228, 39082};
    Recorder() { CorvEventFrame::UIBase::RegistSelf(this, kIds); }
    ~Recorder() override { CorvEventFrame::UIBase::UnRegistSelf(this, kIds); }
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override {
        Posted p{msg.msgId, {}};
        // Matches the exact parameter types. A message with other parameters gives null here and
        // is still recorded, by its id alone.
        if (auto* three = dynamic_cast<MsgThreeParam<int32_t, int32_t, int32_t>*>(&msg))
            p.ints = {three->Data(), three->DataTwo(), three->DataThree()};
        posted.push_back(p);
    }
    std::vector<uint16_t> Ids() const {
        std::vector<uint16_t> ids;
        for (const auto& p : posted) ids.push_back(p.id);
        return ids;
    }
    std::vector<Posted> posted;
};

class MarryFixture : public ::testing::Test {
protected:
    void SetUp() override {
        common::GameTexts::SetLanguage(
            [](std::string_view g, std::string_view k) { return std::string(g) + "." + std::string(k); });
        std::string tmpl = (std::filesystem::temp_directory_path() / "corv_marry_XXXXXX").string();
        // mkdtemp replaces the six X in place, so the template must be a writable string that ends
        // in them.
        dataDir = mkdtemp(tmpl.data());
        engine::paths::SetDataFolder(dataDir);
        engine::Settings::Reload();
        TimerManager::Main().SetServerTime(kNowMs);
        NetSocket::ClientHandler::InitMsgIdMaps();
        auto& h = NetSocket::NetworkManager::ClientHandle();
        savedSend_ = h.OnClientSendRpcData;
        h.OnClientSendRpcData = [this](const google::protobuf::Message& m) { sent.push_back(m.GetTypeName()); };
        savedLink_ = PadHost::Linkfun;
        PadHost::Linkfun = [this](const std::string& link, PadLinkHook::Action, PadConst::OpenUiType) {
            links.push_back(link);
            return true;
        };
        role.cid = kSelf;
        role.playerid = kSelf;
        role.fighterId = "f1001";
        role.name = "英雄";
        role.level = 20;
        // A raw pointer to a member of this fixture, so changes a test makes to role are seen at
        // once; TearDown sets it back to null.
        PlayerManager::characterInfo = &role;
        // Costs are paid in gold here, so the role's gold decides what is affordable.
        common::ItemServices::SetRole([this] {
            common::ItemServices::RoleFacts f;
            f.gold = role.gold;
            f.playerid = kSelf;
            return std::optional(f);
        });
        // Drops the data objects an earlier test left before asking for MarryData, so marry starts
        // without a record. The pointer is good until TearDown calls Dispos again.
        PadDataManager::Dispos();
        marry = MarryData::Get();
        ASSERT_NE(marry, nullptr);
        // These actions are static and survive Dispos, so they are emptied by hand; otherwise a
        // test could find an action set by the one before.
        for (auto* slot : {&MarryData::DivorceAgree, &MarryData::DivorceRefuse, &MarryData::SweetAgree,
                           &MarryData::SweetRefuse, &MarryData::BoxBuyAgree, &MarryData::BoxOpen,
                           &MarryData::BoxAskMate, &MarryData::MapCntOpen})
            *slot = nullptr;
    }
    void TearDown() override {
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = savedSend_;
        PadHost::Linkfun = savedLink_;
        PlayerManager::characterInfo = nullptr;
        common::ItemServices::SetRole(nullptr);
        PadDataManager::Dispos();
        TimerManager::Main().ClearAll();
        LoadConfigManager::ResetTables();
        common::GameTexts::SetLanguage(nullptr);
        engine::Settings::Reload();
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }

    // A record between the player and the mate; recordPlayer names which spouse is PlayerID.
    Com::Message::PlayerMarryMsg Record(int step, int32_t recordPlayer = kSelf) {
        Com::Message::PlayerMarryMsg m;
        m.set_marryid(12);
        m.set_playerid(recordPlayer);
        m.set_mateid(recordPlayer == kSelf ? kMate : kSelf);
        m.set_step(step);
        return m;
    }
    // Swaps in a whole new record, dropping fields set on the earlier one. It writes the field
    // directly, so unlike SetMyMarryData it sends no request and opens no page.
    void Marry(int step = 2, int32_t recordPlayer = kSelf) {
        marry->MyMarryInfo = std::make_shared<Com::Message::PlayerMarryMsg>(Record(step, recordPlayer));
    }
    int32_t Now() const { return TimerManager::Main().GetServerSeconds(); }

    // Declared first, so it is built before the recorder registers itself and destroyed after the
    // recorder has unregistered.
    engine::testing::RuntimeFixture rt;
    std::filesystem::path dataDir;
    RoleInfo role;
    MarryData* marry = nullptr;
    Recorder recorder;
    std::vector<std::string> sent;
    std::vector<std::string> links;

private:
    std::function<void(const google::protobuf::Message&)> savedSend_;
    testsupport::ShowPlayerInfoLink showInfoLink_;
    PadLinkHook savedLink_;
};

}  // namespace marrytest
