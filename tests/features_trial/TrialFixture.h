#pragma once
// The trial data objects over small tables a test stores, with every request sent kept (class,
// bytes) and the UI messages posted.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include <google/protobuf/message.h>

#include "common/CorvEventFrame/KrellBase.h"
#include "common/CorvEventFrame/MsgBase.h"
#include "common/CorvEventFrame/UIBase.h"
#include "common/GameTexts.h"
#include "config/LoadConfigManager.h"
#include "config_tables/TableFixture.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/template/Template.h"
#include "net/ClientHandler.h"
#include "net/NetworkManager.h"
#include "ui/PadDataManager.h"

namespace trialtest {

// A server message parsed from its bytes and applied, as the network manager does.
template <class Handler, class Msg>
void Deliver(const Msg& msg) {
    Handler h;
    const std::string bytes = msg.SerializeAsString();
    h.buildMessage(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), 0);
    h.action();
}

class Posts : public CorvEventFrame::KrellBase {
public:
    static constexpr uint16_t kIds[] = {39052, 39066, 39121, 39195, 40050, 40173, 40176, 40178, 40179, 40346};
    Posts() { CorvEventFrame::UIBase::RegistSelf(this, kIds); }
    ~Posts() override { CorvEventFrame::UIBase::UnRegistSelf(this, kIds); }
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override { ids.push_back(msg.msgId); }
    std::vector<uint16_t> ids;
};

// A template of the source tree, instantiated; an error its load logs about the Fuyin pages or a
// refused field fails the test. Null when the template is missing.
inline engine::Ref<engine::GameObject> InstantiateSourceTemplate(const char* relativePath) {
    const char* src = std::getenv("CORV_SOURCE_DIR");
    EXPECT_NE(src, nullptr);
    if (!src) return {};
    engine::LogCapture cap;
    auto t = engine::Template::Load(std::filesystem::path(src) / relativePath);
    EXPECT_TRUE(t) << relativePath;
    if (!t) return {};
    engine::Ref<engine::GameObject> root = t->Instantiate();
    for (auto& l : cap.Lines())
        if (l.level >= engine::LogLevel::Error &&
            (l.message.find("Fuyin") != std::string::npos || l.message.find("refused") != std::string::npos))
            ADD_FAILURE() << l.message;
    return root;
}

struct Sent {
    std::string name;
    std::vector<uint8_t> bytes;
};

class TrialFixture : public ::testing::Test {
protected:
    void SetUp() override {
        LoadConfigManager::ResetTables();
        common::GameTexts::SetLanguage(
            [](std::string_view g, std::string_view k) { return std::string(g) + "." + std::string(k); });
        NetSocket::ClientHandler::InitMsgIdMaps();
        auto& h = NetSocket::NetworkManager::ClientHandle();
        saved_ = h.OnClientSendRpcData;
        h.OnClientSendRpcData = [this](const google::protobuf::Message& m) {
            const std::string s = m.SerializeAsString();
            sent.push_back({m.GetDescriptor()->name(), std::vector<uint8_t>(s.begin(), s.end())});
        };
        PadDataManager::DisposAll();
    }
    void TearDown() override {
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = saved_;
        PadDataManager::DisposAll();
        LoadConfigManager::ResetTables();
        common::GameTexts::SetLanguage(nullptr);
    }
    std::vector<std::string> SentNames() const {
        std::vector<std::string> out;
        for (const Sent& s : sent) out.push_back(s.name);
        return out;
    }

    Posts posts;
    std::vector<Sent> sent;

private:
    std::function<void(const google::protobuf::Message&)> saved_;
};

}  // namespace trialtest
