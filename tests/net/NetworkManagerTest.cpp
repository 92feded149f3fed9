// The network manager on the main thread against the game-server stand-in, on the virtual
// clock: the connect sequence, dispatch in the fixed step, the kept requests, reconnect
// spacing and giving up.
#include <chrono>
#include <functional>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/RuntimeFixture.h"
#include "net/AnswerWatch.h"
#include "net/Connection.h"
#include "net/MessageHandler.h"
#include "net/NetIoThread.h"
#include "net/NetworkManager.h"
#include "net/UpkeepHandlers.h"
#include "peers/gameserver/GameServerStandIn.h"
#include "protocol/proto/login.pb.h"
#include "ui/UIToolTipManager.h"
#include "../ui_tips/TipsLayerDouble.h"

using namespace NetSocket;
using namespace std::chrono_literals;

namespace {

class NetManager : public ::testing::Test {
protected:
    void SetUp() override {
        ClientHandler::InitMsgIdMaps();
        auto& l = NetworkManager::links();
        l = {};
        l.userName = [] { return std::string("account"); };
        l.roleId = [] { return 42; };
        l.connectionFlag = [] { return 9; };
        l.changeGameStep = [this](int step) { steps.push_back(step); };
        l.releaseBlockConfigID = [this] { ++releases; };
        l.quitApplication = [this] { ++quits; };
        layer.Make();
        tips = layer.tips.get();
        reconnectTip = layer.reconnectTip;
        systemTip = layer.systemTip;
        go = engine::GameObject::Create("Network");
        nm = go->AddComponent<NetworkManager>().get();
        mainThread = std::this_thread::get_id();
    }
    void TearDown() override {
        nm->Disconnect();
        // The network thread ends here, before the tables it reads are reset: a late frame of the
        // peer must not be decoded while they change.
        NetIoThread::Shutdown();
        layer.Remove();
        NetworkManager::links() = {};
        MessageHandler::ResetForTests();
        Handler::SExceptionMsgHandler::ErrorCodeText = nullptr;
        Handler::Upkeep::links() = {};
    }

    // Runs fixed-step frames (0.02 s of virtual time each) until cond holds; the peer runs in
    // real time meanwhile.
    template <class F>
    bool Pump(F cond, std::chrono::milliseconds realTimeout = 30s) {
        const auto end = std::chrono::steady_clock::now() + realTimeout;
        while (std::chrono::steady_clock::now() < end) {
            rt.Frames(1, 0.02f);
            if (cond()) return true;
            std::this_thread::sleep_for(200us);
        }
        return false;
    }
    void ConnectAndLogIn() {
        nm->Connect("127.0.0.1", server.port(), "the-sign", 1234, "site-7");
        ASSERT_TRUE(Pump([&] { return server.ReceivedCount() >= 2; }));
        ASSERT_EQ(nm->CurNetworkState, eNetworkState::Connectted);
    }

    engine::testing::RuntimeFixture rt;
    peers::GameServerStandIn server;
    tipstest::TipsLayerDouble layer;
    UIToolTipManager* tips = nullptr;
    engine::Ref<UIToolReconnect> reconnectTip;
    engine::Ref<UIToolSystemTip> systemTip;
    engine::Ref<engine::GameObject> go;
    NetworkManager* nm = nullptr;
    std::thread::id mainThread;
    std::vector<int> steps;
    int releases = 0;
    int quits = 0;
};

template <class M>
M Parse(const peers::GameServerStandIn::Frame& f) {
    M m;
    EXPECT_TRUE(m.ParseFromArray(f.payload.data(), int(f.payload.size())));
    return m;
}

}  // namespace

TEST_F(NetManager, ConnectSendsGameStepThenLogin) {
    ConnectAndLogIn();
    const auto frames = server.Received();
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].id, 7601);
    EXPECT_EQ(Parse<Com::Message::C_UPDATE_GAME_STEP>(frames[0]).gamestep(), 20);
    EXPECT_EQ(frames[1].id, 1031);
    const auto login = Parse<Com::Message::C_USER_LOGIN_NEW>(frames[1]);
    EXPECT_EQ(login.username(), "account");
    EXPECT_EQ(login.site(), "site-7");
    EXPECT_EQ(login.sign(), "the-sign");
    EXPECT_EQ(login.time(), 1234);
    EXPECT_EQ(login.key(), "");
}

namespace {
struct ThreadProbe : IMessageHandler {
    static inline std::thread::id ranOn;
    static inline int runs = 0;
    void buildMessage(std::span<const uint8_t>, int32_t) override {}
    void action() override {
        ranOn = std::this_thread::get_id();
        ++runs;
    }
    std::string getMessageString() override { return {}; }
};
}  // namespace

TEST_F(NetManager, HandlersRunOnTheMainThreadInTheFixedStep) {
    MessageHandler::SetScriptFactory([](const std::string&) { return std::make_unique<ThreadProbe>(); });
    MessageHandler::AddMessageHandler(4102, "Probe");
    ThreadProbe::runs = 0;
    ConnectAndLogIn();
    server.SendFrame(4102, {});
    Com::Message::S_HEARTBEAT_CHECK hb;
    const int64_t serverTime = Connection::LocalMillis() + 3'600'000;  // an hour ahead
    hb.set_servertime(serverTime);
    server.SendMessage(4022, hb);
    ASSERT_TRUE(Pump([&] { return ThreadProbe::runs == 1 && nm->QueueCount() == 0 && std::llabs(Connection::cur_server_tm() - serverTime) < 1000; }));
    EXPECT_EQ(ThreadProbe::ranOn, mainThread);
}

TEST_F(NetManager, ServerExceptionsShowTheirText) {
    Handler::SExceptionMsgHandler::ErrorCodeText = [](int code) { return code == 1101 ? "bag full" : ""; };
    ConnectAndLogIn();
    engine::LogCapture log;
    for (int code : {4551, 77, 1101}) {
        Com::Message::S_EXCEPTION_MSG ex;
        ex.set_code(code);
        server.SendMessage(999, ex);
    }
    ASSERT_TRUE(Pump([&] { return tips->lastPopTipCode == 1101; }));
    EXPECT_EQ(tips->lastPopTip, "bag full");
    EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Error, "ERRCODE:77"));
    EXPECT_FALSE(log.Contains("ERRCODE:4551"));
}

TEST_F(NetManager, AnErrorCodeWithoutTextIsOnlyLogged) {
    // No text row: the code is logged and the player is shown nothing; the auto-sell check still runs.
    Handler::SExceptionMsgHandler::ErrorCodeText = [](int) { return std::string(); };
    std::vector<std::string> dialog;
    int sells = 0;
    auto& up = Handler::Upkeep::links();
    up.showServerGameError = [&](const std::string& t) { dialog.push_back(t); };
    up.autoSellOn = [] { return true; };
    up.checkSell = [&] { ++sells; };
    ConnectAndLogIn();
    engine::LogCapture log;
    Com::Message::S_EXCEPTION_MSG ex;
    ex.set_code(1101);
    server.SendMessage(999, ex);
    ASSERT_TRUE(Pump([&] { return sells == 1; })) << "auto-sell on and code 1101: the bag check runs";
    EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Error, "ERRCODE:1101"));
    EXPECT_NE(tips->lastPopTipCode, 1101);
    EXPECT_TRUE(tips->lastPopTip.empty()) << tips->lastPopTip;
    EXPECT_TRUE(dialog.empty());
}

TEST_F(NetManager, WithoutTheTipManagerTheLoginPanelShowsTheError) {
    Handler::SExceptionMsgHandler::ErrorCodeText = [](int) { return std::string("wrong password"); };
    std::vector<std::string> shown;
    auto& up = Handler::Upkeep::links();
    up.showLoginTip = [&](const std::string& t) {
        shown.push_back("login " + t);
        return true;
    };
    up.showRoleBuilderTip = [&](const std::string& t) {
        shown.push_back("role " + t);
        return true;
    };
    UIToolTipManager::SetInstance(nullptr);
    ConnectAndLogIn();
    Com::Message::S_EXCEPTION_MSG ex;
    ex.set_code(12);
    server.SendMessage(999, ex);
    ASSERT_TRUE(Pump([&] { return !shown.empty(); }));
    EXPECT_EQ(shown, (std::vector<std::string>{"login wrong password"}));
}

TEST_F(NetManager, KeptRequestsWhileDisconnected) {
    // Never connected: every request but path syncs and heartbeats is kept, up to 50.
    for (int i = 0; i < 50; ++i) {
        Com::Message::C_UPDATE_GAME_STEP m;
        m.set_gamestep(i);
        NetworkManager::ClientHandle().Send(m);
        NetworkManager::ClientHandle().Send(Com::Message::C_HEARTBEAT_CHECK());
    }
    EXPECT_EQ(nm->SendMsgQueueCount(), 50u);
    EXPECT_TRUE(steps.empty());
    reconnectTip->Show(1, 5);
    NetworkManager::ClientHandle().Send(Com::Message::C_GM_COMMAND());  // the 51st
    EXPECT_EQ(nm->SendMsgQueueCount(), 0u);
    EXPECT_EQ(steps, (std::vector<int>{2}));
    EXPECT_FALSE(reconnectTip->IsShown());
}

TEST_F(NetManager, LostLinkReconnectsAndResendsKeptRequests) {
    ConnectAndLogIn();
    server.ClearReceived();
    server.CloseClient();
    ASSERT_TRUE(Pump([&] { return nm->CurNetworkState == eNetworkState::Reconnecting; }));
    for (const char* cmd : {"first", "second"}) {
        Com::Message::C_GM_COMMAND m;
        m.set_command(cmd);
        NetworkManager::ClientHandle().Send(m);
    }
    EXPECT_EQ(nm->SendMsgQueueCount(), 2u);
    // The first try comes more than 6 s after start-up (no earlier try), then succeeds and
    // sends the reconnection request.
    ASSERT_TRUE(Pump([&] { return server.ReceivedCount() >= 1; }, 10s));
    EXPECT_GT(rt.clock().realtimeSinceStartup(), 6.0f);
    EXPECT_EQ(reconnectTip->lastTry, 1);
    EXPECT_EQ(reconnectTip->lastMaximum, 5);
    auto frames = server.Received();
    ASSERT_EQ(frames[0].id, 1033);
    const auto rc = Parse<Com::Message::C_USER_RECONNECTION>(frames[0]);
    EXPECT_EQ(rc.username(), "account");
    EXPECT_EQ(rc.playerid(), 42);
    EXPECT_EQ(rc.site(), "site-7");
    EXPECT_EQ(rc.connectionflag(), 9);
    EXPECT_EQ(nm->CurNetworkState, eNetworkState::Connectted);

    server.SendMessage(1034, Com::Message::S_USER_RECONNECTION());
    ASSERT_TRUE(Pump([&] { return server.ReceivedCount() >= 3; }));
    frames = server.Received();
    EXPECT_EQ(Parse<Com::Message::C_GM_COMMAND>(frames[1]).command(), "first");
    EXPECT_EQ(Parse<Com::Message::C_GM_COMMAND>(frames[2]).command(), "second");
    EXPECT_EQ(nm->SendMsgQueueCount(), 0u);
    EXPECT_FALSE(reconnectTip->ShowFlag);
}

// A reconnect whose link is gone again by the step that applies it sends nothing and keeps
// nothing: the next link gets exactly one reconnection request, not one per lost try.
TEST_F(NetManager, AReconnectLostBeforeItsStepKeepsNoReconnectionRequest) {
    ConnectAndLogIn();
    server.ClearReceived();
    server.CloseClient();
    ASSERT_TRUE(Pump([&] { return nm->CurNetworkState == eNetworkState::Reconnecting; }));
    ASSERT_FALSE(NetworkManager::ClientHandle().IsConnected());
    for (int i = 0; i < 3; ++i) nm->OnReconnectedSuccess();  // three tries whose links dropped at once
    rt.Frames(2, 0.02f);
    EXPECT_EQ(nm->SendMsgQueueCount(), 0u);
    EXPECT_EQ(nm->CurNetworkState, eNetworkState::Reconnecting);
    ASSERT_TRUE(Pump([&] { return server.ReceivedCount() >= 1; }, 10s));
    server.SendMessage(1034, Com::Message::S_USER_RECONNECTION());
    rt.Frames(50, 0.02f);
    size_t reconnections = 0;
    for (const auto& f : server.Received()) reconnections += f.id == 1033;
    EXPECT_EQ(reconnections, 1u);
}

TEST_F(NetManager, RefusedReconnectsAreSpacedAndThenGivenUp) {
    ConnectAndLogIn();
    server.Refuse(true);
    server.CloseClient();
    std::vector<float> starts;  // the state's own clock reading: real time since start-up
    ASSERT_TRUE(Pump(
        [&] {
            if (reconnectTip->lastTry > int(starts.size())) starts.push_back(rt.clock().realtimeSinceStartup());
            return systemTip->IsShown();
        },
        30s));
    ASSERT_EQ(starts.size(), 5u);
    for (size_t i = 1; i < starts.size(); ++i) {
        EXPECT_GT(starts[i] - starts[i - 1], 6.0f);
        EXPECT_LT(starts[i] - starts[i - 1], 7.5f);
    }
    EXPECT_EQ(nm->CurNetworkState, eNetworkState::ReconnectFailed);
    EXPECT_FALSE(reconnectTip->IsShown());
    EXPECT_EQ(systemTip->title, "reconnect");
    EXPECT_EQ(systemTip->confirmText, "connectsure");
    systemTip->Confirm();
    EXPECT_EQ(steps, (std::vector<int>{1}));
    EXPECT_EQ(releases, 1);
}

// Once the tries have run out, the give-up dialog is the way out: requests kept past 50 are
// dropped, and neither the role step nor a hidden dialog takes its word from the player.
TEST_F(NetManager, MoreThanFiftyKeptRequestsAfterGivingUpLeaveTheGiveUpDialog) {
    ConnectAndLogIn();
    server.Refuse(true);
    server.CloseClient();
    ASSERT_TRUE(Pump([&] { return systemTip->IsShown(); }, 60s));
    for (int i = 0; i < 51; ++i) NetworkManager::ClientHandle().Send(Com::Message::C_GM_COMMAND());
    EXPECT_EQ(nm->SendMsgQueueCount(), 0u);
    EXPECT_TRUE(steps.empty());
    EXPECT_TRUE(systemTip->IsShown());
    EXPECT_EQ(nm->CurNetworkState, eNetworkState::ReconnectFailed);
    systemTip->Confirm();
    EXPECT_EQ(steps, (std::vector<int>{1}));
}

// A fresh connect is a new login: the requests kept after the client closed its last link (on
// the way back to the role screen) are not carried into it, where the next reconnection would
// send them again.
TEST_F(NetManager, AFreshConnectDropsWhatTheLastLinkKept) {
    ConnectAndLogIn();
    nm->Disconnect();
    for (const char* cmd : {"old-1", "old-2"}) {
        Com::Message::C_GM_COMMAND m;
        m.set_command(cmd);
        NetworkManager::ClientHandle().Send(m);
    }
    ASSERT_EQ(nm->SendMsgQueueCount(), 2u);
    server.ClearReceived();
    nm->Connect("127.0.0.1", server.port(), "the-sign", 1234, "site-7");
    EXPECT_EQ(nm->SendMsgQueueCount(), 0u);
    ASSERT_TRUE(Pump([&] { return server.ReceivedCount() >= 2; }));
    server.CloseClient();
    ASSERT_TRUE(Pump([&] { return server.ReceivedCount() >= 3; }, 20s));
    server.SendMessage(1034, Com::Message::S_USER_RECONNECTION());
    rt.Frames(50, 0.02f);
    for (const auto& f : server.Received()) EXPECT_NE(f.id, 90001) << "an old request sent into the new login";
}

// A fresh connect made while a reconnecting spell shows its tip (the role screen's enter does
// this) ends the spell: the tip goes with it, no later try starts, and a refused connect is told
// once, as a first connect is.
TEST_F(NetManager, AConnectDuringAReconnectingSpellEndsItAndItsTip) {
    int tipsShown = 0;
    NetworkManager::links().showLoginFailTip = [&] {
        ++tipsShown;
        return true;
    };
    ConnectAndLogIn();
    server.Refuse(true);
    server.CloseClient();
    ASSERT_TRUE(Pump([&] { return reconnectTip->lastTry == 1 && !nm->LinkPending(); }, 20s));
    ASSERT_TRUE(reconnectTip->IsShown());
    nm->Connect("127.0.0.1", server.port(), "the-sign", 1234, "site-7");
    EXPECT_FALSE(reconnectTip->IsShown());
    ASSERT_TRUE(Pump([&] { return nm->CurNetworkState == eNetworkState::ConnectFail; }));
    rt.Frames(800, 0.02f);  // 16 s of virtual time: past two reconnect gaps
    EXPECT_EQ(reconnectTip->lastTry, 1);
    EXPECT_FALSE(reconnectTip->IsShown());
    EXPECT_EQ(tipsShown, 1);
    EXPECT_EQ(nm->CurNetworkState, eNetworkState::ConnectFail);
}

TEST_F(NetManager, DisconnectEndsTheLinkWithoutReconnecting) {
    ConnectAndLogIn();
    nm->Disconnect();
    EXPECT_EQ(nm->CurNetworkState, eNetworkState::Disconnected);
    ASSERT_TRUE(server.WaitForClientGone());
    rt.Frames(600, 0.02f);  // 12 s of virtual time
    EXPECT_EQ(nm->CurNetworkState, eNetworkState::Disconnected);
    EXPECT_EQ(reconnectTip->lastTry, 0);
    EXPECT_EQ(server.Accepted(), 1u);
}

TEST_F(NetManager, FailedFirstConnectShowsOneLoginTip) {
    int tipsShown = 0;
    NetworkManager::links().showLoginFailTip = [&] {
        ++tipsShown;
        return true;
    };
    server.Refuse(true);
    nm->Connect("127.0.0.1", server.port(), "", 0, "");
    ASSERT_TRUE(Pump([&] { return nm->CurNetworkState == eNetworkState::ConnectFail; }));
    rt.Frames(400, 0.02f);  // nothing retries a first connect
    EXPECT_EQ(tipsShown, 1);
    EXPECT_EQ(nm->CurNetworkState, eNetworkState::ConnectFail);
    EXPECT_EQ(server.Accepted(), 0u);
    EXPECT_THROW(nm->Connect("", 1, "", 0, ""), std::invalid_argument);
    EXPECT_EQ(nm->CurNetworkState, eNetworkState::Connecting);  // the change comes first
}

TEST_F(NetManager, RepeatedChangesToDisconnectedOrReconnectingAreRefused) {
    nm->NeedReconnect = true;
    nm->ChangeState(eNetworkState::Disconnected);
    auto* disconnected = static_cast<NetworkDisConnectedState*>(nm->GetState(eNetworkState::Disconnected).get());
    EXPECT_TRUE(disconnected->ToReconnect);
    disconnected->ToReconnect = false;
    nm->ChangeState(eNetworkState::Disconnected);  // refused: Enter does not run again
    EXPECT_FALSE(disconnected->ToReconnect);
    nm->ChangeState(eNetworkState::Reconnecting);
    nm->CurReconnectFailedTime = 3;
    nm->ChangeState(eNetworkState::Reconnecting);  // refused: the counter is not reset
    EXPECT_EQ(nm->CurReconnectFailedTime, 3);
    nm->ChangeState(eNetworkState::Undefined);  // no state object: nothing happens
    EXPECT_EQ(nm->CurNetworkState, eNetworkState::Reconnecting);
}

// A request's wait for its answer, fed by this manager: the first answer of any kind ends it
// (one of its replies, the error notice, the link lost), silence past its time ends it as
// unanswered, and another message ends nothing.
TEST_F(NetManager, AnAnswerWatchEndsAtTheFirstAnswerOfAnyKind) {
    constexpr int32_t kReply = 4022;  // a message the net layer handles: the heartbeat reply
    constexpr float kSeconds = 2.0f;
    const struct Case {
        const char* what;
        std::vector<int32_t> replies;
        std::function<void(peers::GameServerStandIn&)> server;
        bool ends;
        AnswerWatch::End end;
    } cases[] = {
        {"reply", {kReply}, [](auto& s) { s.SendMessage(kReply, Com::Message::S_HEARTBEAT_CHECK()); }, true,
         AnswerWatch::End::Reply},
        {"refusal", {kReply}, [](auto& s) { s.SendError(7); }, true, AnswerWatch::End::Refused},
        {"lost link", {kReply}, [](auto& s) { s.CloseClient(); }, true, AnswerWatch::End::LinkLost},
        {"another message", {12345}, [](auto& s) { s.SendMessage(kReply, Com::Message::S_HEARTBEAT_CHECK()); },
         false, AnswerWatch::End::NoAnswer},
        {"silence", {kReply}, [](auto&) {}, false, AnswerWatch::End::NoAnswer},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (nm->CurNetworkState != eNetworkState::Connectted) ConnectAndLogIn();
        server.ClearReceived();
        std::vector<AnswerWatch::End> ends;
        AnswerWatch watch;
        watch.Start(c.replies, kSeconds, [&ends](AnswerWatch::End e) { ends.push_back(e); });
        const float started = engine::Time().time();
        c.server(server);
        // Well within the wait's time: the answer (if any) has come and ended it.
        Pump([&] { return !ends.empty() || engine::Time().time() - started > kSeconds / 2; });
        EXPECT_EQ(ends.size(), c.ends ? 1u : 0u);
        EXPECT_EQ(watch.Waiting(), !c.ends);
        // Past its time: an open wait ends unanswered, once; an ended one stays ended.
        Pump([&] { return engine::Time().time() - started > kSeconds + 0.1f; });
        ASSERT_EQ(ends.size(), 1u);
        EXPECT_EQ(ends[0], c.end) << AnswerWatch::Name(ends[0]);
        EXPECT_FALSE(watch.Waiting());
        if (nm->CurNetworkState != eNetworkState::Connectted) nm->Disconnect();
    }
}

TEST_F(NetManager, AnAnswerWatchStartedWithTheLinkDownEndsLostAtTheNextStep) {
    std::vector<AnswerWatch::End> ends;
    AnswerWatch watch;
    watch.Start({4022}, 10.0f, [&ends](AnswerWatch::End e) { ends.push_back(e); });
    EXPECT_TRUE(ends.empty()) << "the caller's start goes on before the end is told";
    rt.Frames(2, 0.02f);
    EXPECT_EQ(ends, (std::vector<AnswerWatch::End>{AnswerWatch::End::LinkLost}));
}
