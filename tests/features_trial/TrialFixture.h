#pragma once
// The trial data objects over small tables a test stores, with every request sent kept (class,
// bytes) and the UI messages posted.
#include <gtest/gtest.h>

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
