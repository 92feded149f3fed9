/*
 * Prepares a fresh SocialData for each test and captures what it sends and posts. SetUp extends
 * TipsFixture: it points the data folder at a temporary one, sets the server time, loads the
 * constants, swaps the global send hook and role for its own, and then obtains the social data.
 * Requests land in sent and chats, UI messages in recorder. TearDown hands back the hook and the
 * role pointer, since both refer to the fixture and would outlive it. The static helpers build
 * messages and reduce lists to ids.
 */
#pragma once
// The social data of role 1001 on the virtual clock: the real tips layer (pop tips and dialogs),
// a temporary data folder, the demo's two relation constants, the requests sent and the UI
// messages posted.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/CorvEventFrame/KrellBase.h"
#include "common/CorvEventFrame/MsgBase.h"
#include "common/CorvEventFrame/UIBase.h"
#include "common/GameTexts.h"
#include "common/TimerManager.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_common_constant.h"
#include "config_tables/TableFixture.h"
#include "engine/Paths.h"
#include "engine/io/Settings.h"
#include "features/role/RoleInfo.h"
#include "features/social/SocialData.h"
#include "net/ClientHandler.h"
#include "net/NetworkManager.h"
#include "protocol/proto/social.pb.h"
#include "ui/PadDataManager.h"
#include "ui_tips/TipsFixture.h"
#include "world/entity/PlayerManager.h"

namespace socialtest {

// In seconds this is 1,700,000,000, which still fits an int32_t; the milliseconds do not.
constexpr int64_t kNowMs = 1'700'000'000'000;

// Stays registered for the listed ids as long as it lives. Other messages go unrecorded, so an
// empty posted means that none of these five came.
class Recorder : public CorvEventFrame::KrellBase {
public:
    static constexpr uint16_t kIds[] = {39303, 39307, 39311, 39139, 39190};
    Recorder() { CorvEventFrame::UIBase::RegistSelf(this, kIds); }
    ~Recorder() override { CorvEventFrame::UIBase::UnRegistSelf(this, kIds); }
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override { posted.push_back(msg.msgId); }
    std::vector<uint16_t> posted;
};

class SocialFixture : public tipstest::TipsFixture {
protected:
    void SetUp() override {
        // Texts come out as group and key joined by a dot, so tests compare strings like
        // social.canttalk and need no text tables.
        common::GameTexts::SetLanguage(
            [](std::string_view g, std::string_view k) { return std::string(g) + "." + std::string(k); });
        TipsFixture::SetUp();
        std::string tmpl = (std::filesystem::temp_directory_path() / "corv_social_XXXXXX").string();
        // mkdtemp replaces the six X characters in place, so it needs the writable buffer of tmpl.
        dataDir = mkdtemp(tmpl.data());
        engine::paths::SetDataFolder(dataDir);
        engine::Settings::Reload();
        config_tables_test::Store<T_base_common_constant>("CommonConstantContainer", "KEY,VALUE\n2449,3\n2450,3000\n");
        TimerManager::Main().SetServerTime(kNowMs);
        NetSocket::ClientHandler::InitMsgIdMaps();
        auto& h = NetSocket::NetworkManager::ClientHandle();
        savedSend_ = h.OnClientSendRpcData;
        h.OnClientSendRpcData = [this](const google::protobuf::Message& m) {
            sent.push_back(m.GetTypeName());
            // m is a reference, so chat requests are copied to be read after the call.
            if (auto* c = dynamic_cast<const Com::Message::C_RELATION_CHAT*>(&m)) chats.push_back(*c);
        };
        role.cid = 1001;
        role.playerid = 1001;
        role.name = "英雄";
        role.level = 12;
        PlayerManager::characterInfo = &role;
        PadDataManager::Dispos();
        social = PadDataManager::Get<SocialData>("_socialData");
        // A fatal failure in SetUp makes GoogleTest skip the test body, so tests use social
        // without a null check.
        ASSERT_NE(social, nullptr);
    }
    void TearDown() override {
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = savedSend_;
        PlayerManager::characterInfo = savedRole_;
        PadDataManager::Dispos();
        TimerManager::Main().ClearAll();
        LoadConfigManager::ResetTables();
        TipsFixture::TearDown();
        common::GameTexts::SetLanguage(nullptr);
        engine::Settings::Reload();
        // The error_code form reports a failed removal in ec instead of throwing.
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }

    static Com::Message::BasePlayerMsg Player(int32_t id, const std::string& name, int32_t level = 10) {
        Com::Message::BasePlayerMsg p;
        p.set_playerid(id);
        p.set_name(name);
        p.set_level(level);
        p.set_career(2);
        p.set_gender(1);
        p.set_camp(1);
        p.set_combat(500);
        return p;
    }
    static Com::Message::PlayerRelationMsg Relation(int32_t id, int32_t type, int32_t online = 1, int32_t contact = 0,
                                                    int32_t level = 10) {
        Com::Message::PlayerRelationMsg r;
        *r.mutable_playermsg() = Player(id, "p" + std::to_string(id), level);
        r.set_type(type);
        r.set_online(online);
        r.set_contact(contact);
        return r;
    }
    // The player part describes the sender, even when the sender is the role itself.
    static Com::Message::S_RELATION_CHAT Chat(int32_t from, int32_t to, const std::string& text) {
        Com::Message::S_RELATION_CHAT c;
        c.set_sendplayerid(from);
        c.set_receiveplayerid(to);
        c.set_content(text);
        *c.mutable_playermsg() = Player(from, "p" + std::to_string(from));
        c.set_online(1);
        return c;
    }
    static std::vector<uint32_t> Ids(const BuddyList& list) {
        std::vector<uint32_t> out;
        for (const BuddyPtr& b : list) out.push_back(b->fcid);
        return out;
    }
    // Compares full type names for equality, so C_RELATION_ADD does not count
    // C_RELATION_ADD_BATCH.
    int Count(const std::string& type) const { return int(std::count(sent.begin(), sent.end(), type)); }

    std::filesystem::path dataDir;
    SocialData* social = nullptr;
    Recorder recorder;
    std::vector<std::string> sent;
    std::vector<Com::Message::C_RELATION_CHAT> chats;
    RoleInfo role;
    // Read when the fixture is constructed, before SetUp points characterInfo at role.
    RoleInfo* savedRole_ = PlayerManager::characterInfo;
    decltype(NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData) savedSend_;
};

}  // namespace socialtest
