#pragma once
// A client connected to the game-server stand-in, on the virtual clock: requests are read
// back as the stand-in received them, server messages run through the main-thread queue.
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <google/protobuf/message.h>
#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/object/RuntimeFixture.h"
#include "net/ClientHandler.h"
#include "net/MessageHandler.h"
#include "net/NetworkManager.h"
#include "peers/gameserver/GameServerStandIn.h"
#include "ui/UIToolTipManager.h"
#include "../ui_tips/TipsLayerDouble.h"

class Loopback : public ::testing::Test {
protected:
    void SetUp() override {
        using namespace std::chrono_literals;
        NetSocket::ClientHandler::InitMsgIdMaps();
        auto& l = NetSocket::NetworkManager::links();
        l = {};
        l.userName = [] { return std::string("account"); };
        l.roleId = [] { return 42; };
        layer.Make();
        tips = layer.tips.get();
        reconnectTip = layer.reconnectTip;
        systemTip = layer.systemTip;
        go = engine::GameObject::Create("Network");
        nm = go->AddComponent<NetworkManager_t>().get();
        nm->Connect("127.0.0.1", server.port(), "the-sign", 1234, "site-7");
        ASSERT_TRUE(Pump([&] { return server.ReceivedCount() >= 2; }));
        // The stand-in answers no login: the tests run as after an answered one (an unanswered
        // login closes the link after its wait).
        nm->LoginAnswered();
        server.ClearReceived();
    }
    void TearDown() override {
        nm->Disconnect();
        // A reply still in flight must not be parsed on the I/O thread while the process tears
        // its tables down: dispose the link and join the thread, as the client does at exit.
        NetSocket::NetworkManager::ShutdownNetwork();
        layer.Remove();
        NetSocket::NetworkManager::links() = {};
    }

    using NetworkManager_t = NetSocket::NetworkManager;

    // Fixed-step frames until cond holds; the stand-in runs in real time meanwhile.
    template <class F>
    bool Pump(F cond, std::chrono::milliseconds realTimeout = std::chrono::seconds(30)) {
        const auto end = std::chrono::steady_clock::now() + realTimeout;
        while (std::chrono::steady_clock::now() < end) {
            rt.Frames(1, 0.02f);
            if (cond()) return true;
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return false;
    }
    // Runs the client until the stand-in holds n requests and returns them (never fewer, so
    // callers may index them; missing ones are empty frames and fail the test).
    std::vector<peers::GameServerStandIn::Frame> Requests(size_t n) {
        EXPECT_TRUE(Pump([&] { return server.ReceivedCount() >= n; })) << "got " << server.ReceivedCount() << " of " << n;
        auto frames = server.Received();
        if (frames.size() < n) frames.resize(n);
        return frames;
    }
    engine::testing::RuntimeFixture rt;
    peers::GameServerStandIn server;
    tipstest::TipsLayerDouble layer;
    UIToolTipManager* tips = nullptr;
    engine::Ref<UIToolReconnect> reconnectTip;
    engine::Ref<UIToolSystemTip> systemTip;
    engine::Ref<engine::GameObject> go;
    NetSocket::NetworkManager* nm = nullptr;
};

// Builds the registered handler of id from the message's bytes and runs it.
inline void Apply(int32_t id, const google::protobuf::Message& msg) {
    const std::string bytes = msg.SerializeAsString();
    auto h = NetSocket::MessageHandler::Handler(
        std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), id);
    ASSERT_NE(h, nullptr) << "no handler for " << id;
    h->action();
}

template <class M>
M ParseFrame(const peers::GameServerStandIn::Frame& f) {
    M m;
    EXPECT_TRUE(m.ParseFromArray(f.payload.data(), int(f.payload.size())));
    return m;
}
