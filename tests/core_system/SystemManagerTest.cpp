// The system manager against the real peers on loopback, on the virtual clock: the login
// forms and their replies, the server tables, server entry with its checks and throttle, the
// heartbeat, and the role reports handed to the platform SDK.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "common/GameTexts.h"
#include "core/system/APP.h"
#include "core/system/SystemManager.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/io/Device.h"
#include "engine/io/Settings.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/sdk/JavaBridge.h"
#include "engine/sdk/JavaHelper.h"
#include "engine/sdk/PlatformSdk.h"
#include "engine/object/Runtime.h"
#include "engine/web/WebRequest.h"
#include "engine/web/WebSettings.h"
#include "features/login/LoginPanel.h"
#include "net/ClientHandler.h"
#include "net/NetworkManager.h"
#include "peers/gameserver/GameServerStandIn.h"
#include "peers/login/LoginServiceStandIn.h"
#include "platform/PlatformSdkManager.h"
#include "protocol/proto/login.pb.h"
#include "resources/update/UpdateManager.h"
#include "uikit/UIInput.h"
#include "uikit/UILabel.h"

using namespace std::chrono_literals;
using Json = nlohmann::json;

namespace {

namespace fs = std::filesystem;

constexpr int32_t kHeartBeatId = 4021;
constexpr int32_t kUserLoginId = 1031;

class SystemFixture : public ::testing::Test {
protected:
    void SetUp() override {
        dataDir = fs::temp_directory_path() / ("corv_core_system_" + std::to_string(::getpid()));
        fs::remove_all(dataDir);
        fs::create_directories(dataDir);
        engine::paths::SetDataFolder(dataDir);
        engine::Settings::Reload();
        engine::web::SetCaFile(CORV_LOGIN_CA_FILE);
        // As the client's frame loop does.
        engine::Runtime::AddFrameHook(engine::FramePhase::PreUpdate, [] { engine::web::PollAll(); });
        engine::sdk::JavaBridge::Instance().ClearCalls();
        engine::sdk::JavaHelper::Instance().Reset();
        engine::sdk::PlatformSdk::Instance().Reset();
        NetSocket::ClientHandler::InitMsgIdMaps();
        NetSocket::NetworkManager::links() = {};
        ResetClassState();
        go = engine::GameObject::Create("SystemRoot");
        nm = go->AddComponent<NetSocket::NetworkManager>().get();
        sdk = go->AddComponent<PlatformSdkManager>().get();
        sm = go->AddComponent<SystemManager>().get();
    }
    void TearDown() override {
        nm->Disconnect();
        NetSocket::NetworkManager::links() = {};
        engine::Settings::Reload();
        fs::remove_all(dataDir);
    }
    static void ResetClassState() {
        SystemManager::serverData = Json::object();
        SystemManager::Username.clear();
        SystemManager::Password.clear();
        SystemManager::_time = 0;
        SystemManager::sid = 0;
        SystemManager::ServerLimit = 0;
        SystemManager::server_name.clear();
        SystemManager::GameStie.clear();
    }
    // Frames of virtual time until cond holds; the peers run in real time meanwhile.
    template <class F>
    bool Pump(F cond, float dt = 0.02f, std::chrono::milliseconds realTimeout = 30s) {
        const auto end = std::chrono::steady_clock::now() + realTimeout;
        while (std::chrono::steady_clock::now() < end) {
            rt.Frames(1, dt);
            if (cond()) return true;
            std::this_thread::sleep_for(200us);
        }
        return false;
    }
    size_t CountFrames(int32_t id) const {
        size_t n = 0;
        for (const auto& f : game.Received()) n += f.id == id;
        return n;
    }
    Json Entry(int no, int state = 1) const {
        return peers::LoginServiceStandIn::ServerEntry(no, 1, "一区", "服" + std::to_string(no), 1767225600, state,
                                                       "127.0.0.1", game.port());
    }

    engine::testing::RuntimeFixture rt;
    peers::GameServerStandIn game;
    fs::path dataDir;
    engine::Ref<engine::GameObject> go;
    NetSocket::NetworkManager* nm = nullptr;
    PlatformSdkManager* sdk = nullptr;
    SystemManager* sm = nullptr;
};

class LoginFixture : public SystemFixture {
protected:
    void SetUp() override {
        SystemFixture::SetUp();
        service = std::make_unique<peers::LoginServiceStandIn>(CORV_LOGIN_CERT_FILE, CORV_LOGIN_KEY_FILE);
        service->AddAccount({"player01", "s3cret-pass", 1, 0, {2}});
        service->SetServers(Json::array({Entry(1), Entry(2)}));
        sm->Login_url = service->Url("/login");
        sm->Agent = "agent9";
    }
    // One direct login to its end.
    void LogIn(const std::string& user, const std::string& password) {
        const size_t before = service->Requests().size();
        SystemManager::Username = user;
        SystemManager::Password = password;
        auto h = sm->StartCoroutine(sm->_DoLogin());
        ASSERT_TRUE(Pump([&] { return service->Requests().size() > before && h.isDone(); }));
    }
    std::unique_ptr<peers::LoginServiceStandIn> service;
};

std::vector<std::string> Names(const peers::LoginServiceStandIn::Fields& fields) {
    std::vector<std::string> out;
    for (const auto& [k, v] : fields) out.push_back(k);
    return out;
}

TEST_F(LoginFixture, DirectLoginSendsTheFormInOrderAndBuildsTheTables) {
    engine::LogCapture log;
    sm->TestServerNo = 0;
    LogIn("player01", "s3cret-pass");
    sm->TestServerNo = 7;
    LogIn("player01", "s3cret-pass");

    const auto requests = service->Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(Names(requests[0].fields), (std::vector<std::string>{"username", "password", "agent", "time", "version"}));
    EXPECT_EQ(Names(requests[1].fields),
              (std::vector<std::string>{"username", "password", "agent", "time", "serverno", "version"}));
    EXPECT_EQ(requests[1].Field("serverno"), "7");
    EXPECT_EQ(requests[0].Field("agent"), "agent9");
    // One login time per process.
    EXPECT_EQ(requests[0].Field("time"), requests[1].Field("time"));
    EXPECT_NE(requests[0].Field("time"), "0");

    EXPECT_EQ(SystemManager::Username, "player01");
    EXPECT_EQ(SystemManager::areaIdList, std::vector<int32_t>{1});
    EXPECT_TRUE(SystemManager::userList.ContainsKey(2));
    EXPECT_TRUE(SystemManager::userServerList.ContainsKey(2));
    EXPECT_FALSE(SystemManager::userList.ContainsKey(1));
    // The password reaches neither the log nor the settings store.
    EXPECT_FALSE(log.Contains("s3cret-pass"));
    engine::Settings::Save();
    std::ifstream settings(engine::Settings::FilePath());
    const std::string stored((std::istreambuf_iterator<char>(settings)), std::istreambuf_iterator<char>());
    EXPECT_EQ(stored.find("s3cret-pass"), std::string::npos);
}

// Both logins send the release the update manager holds at the time of the login.
TEST_F(LoginFixture, BothLoginsSendTheUpdateManagersRelease) {
    engine::Ref<engine::GameObject> updateRoot = engine::GameObject::Create("UpdateRoot");
    updateRoot->SetActive(false);
    engine::Ref<UpdateManager> update = updateRoot->AddComponent<UpdateManager>();
    updateRoot->SetActive(true);
    update->SetEnabled(false);  // its update steps are not what this test drives
    ASSERT_EQ(UpdateManager::Instance(), update.get());
    const int32_t saved = SystemManager::ReleaseVersion;
    SystemManager::ReleaseVersion = 3;
    update->releaseVersion = 12;
    LogIn("player01", "s3cret-pass");
    const auto& account = engine::sdk::PlatformSdk::Instance().Config().account;
    service->AddAccount({account.uid, account.token, 0, 1, {}});
    sm->Sdk_login_url = service->Url("/sdklogin");
    update->releaseVersion = 13;
    SystemManager::Username.clear();
    auto h = sm->StartCoroutine(sm->_SDKDoLogin(engine::sdk::PlatformSdk::Instance().LoginResultJson()));
    ASSERT_TRUE(Pump([&] { return h.isDone(); }));
    const auto requests = service->Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].Field("version"), "12");
    EXPECT_EQ(requests[1].Field("version"), "13");
    engine::DestroyImmediate(updateRoot);
    SystemManager::ReleaseVersion = saved;
}

TEST_F(LoginFixture, FailedLoginKeepsTheTables) {
    LogIn("player01", "s3cret-pass");
    const Json before = SystemManager::serverData;
    LogIn("player01", "wrong");
    EXPECT_EQ(SystemManager::serverData, before);
    EXPECT_EQ(SystemManager::Username, "player01");

    // A transport failure ends the routine without touching the tables either.
    sm->Login_url = "https://127.0.0.1:1/login";
    SystemManager::Username = "player01";
    auto h = sm->StartCoroutine(sm->_DoLogin());
    ASSERT_TRUE(Pump([&] { return h.isDone(); }));
    EXPECT_EQ(SystemManager::serverData, before);

    // Credentials never go to a plain-http endpoint.
    engine::LogCapture log;
    sm->Login_url = "http://127.0.0.1:" + std::to_string(service->port()) + "/login";
    auto plain = sm->StartCoroutine(sm->_DoLogin());
    ASSERT_TRUE(Pump([&] { return plain.isDone(); }));
    EXPECT_TRUE(log.Contains("non-https"));
    EXPECT_EQ(service->Requests().size(), 2u);
}

// A login service that stalls (as one that answers an error status, resets or refuses) ends the
// login with the login panel's failure tip, not only the mask dropped; the log keeps its line.
TEST_F(LoginFixture, AStalledLoginServiceEndsWithTheFailureTip) {
    const engine::web::Settings saved = engine::web::GetSettings();
    engine::web::Settings quick = saved;
    quick.stallSeconds = 1;
    engine::web::SetSettings(quick);
    common::GameTexts::SetLanguage(
        [](std::string_view group, std::string_view key) { return std::string(group) + "." + std::string(key); });
    auto panelGo = engine::GameObject::Create("LoginPanel");
    LoginPanel* panel = panelGo->AddComponent<LoginPanel>().get();
    auto tipsGo = engine::GameObject::Create("tips");
    tipsGo->transform()->SetParent(panelGo->transform(), false);
    auto tipLabel = tipsGo->AddComponent<UILabel>();
    tipsGo->SetActive(false);
    panel->tips = tipsGo;
    std::string error;
    ASSERT_TRUE(service->faults().AddFail("/login=hang:1", error)) << error;

    const Json before = SystemManager::serverData;
    engine::LogCapture log;
    auto h = sm->StartCoroutine(sm->_DoLogin());
    ASSERT_TRUE(Pump([&] { return h.isDone(); }));
    EXPECT_TRUE(tipsGo->activeSelf());
    EXPECT_EQ(tipLabel->text(), "logintips.loginfail");
    EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Error, "login: "));
    EXPECT_EQ(SystemManager::serverData, before);

    common::GameTexts::SetLanguage(nullptr);
    engine::web::SetSettings(saved);
    engine::DestroyImmediate(engine::Ref<engine::Object>(panelGo));
}

// The login panel's login button starts the direct login on the system manager: the panel
// hidden while the reply is on its way still gets the account's server tables built.
TEST_F(LoginFixture, ALoginFromThePanelOutlivesThePanelHiddenMeanwhile) {
    auto panelGo = engine::GameObject::Create("LoginPanel");
    LoginPanel* panel = panelGo->AddComponent<LoginPanel>().get();
    auto field = [&](const char* name) {
        auto input = engine::GameObject::Create(name);
        input->transform()->SetParent(panelGo->transform(), false);
        return input->AddComponent<UIInput>();
    };
    panel->_username = field("Account");
    panel->_password = field("Password");
    panel->_username->SetValue("player01");
    panel->_password->SetValue("s3cret-pass");
    SystemManager::userList.Clear();

    panel->DoLogin();
    panelGo->SetActive(false);
    ASSERT_TRUE(Pump([&] { return SystemManager::userList.ContainsKey(2); }, 0.02f, 10s))
        << service->Requests().size() << " requests";
    ASSERT_EQ(service->Requests().size(), 1u);
    EXPECT_EQ(service->Requests()[0].Field("username"), "player01");
    EXPECT_EQ(SystemManager::Username, "player01");
    engine::DestroyImmediate(engine::Ref<engine::Object>(panelGo));
}

TEST_F(LoginFixture, SdkLoginSendsTheSdkResultAndKeepsTheTokenOutOfTheLog) {
    const auto& account = engine::sdk::PlatformSdk::Instance().Config().account;
    service->AddAccount({account.uid, account.token, 0, 1, {}});
    sm->Sdk_login_url = service->Url("/sdklogin");
    engine::LogCapture log;
    auto h = sm->StartCoroutine(sm->_SDKDoLogin(engine::sdk::PlatformSdk::Instance().LoginResultJson()));
    ASSERT_TRUE(Pump([&] { return h.isDone(); }));
    const auto requests = service->Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(Names(requests[0].fields),
              (std::vector<std::string>{"unm", "pwd", "cid", "time", "version", "type", "timeStamp", "channel",
                                        "childergameid", "Appid"}));
    EXPECT_EQ(requests[0].Field("pwd"), account.token);
    EXPECT_EQ(SystemManager::Username, account.uid);
    EXPECT_EQ(sm->isAdult, 0);
    EXPECT_TRUE(log.Contains("url:" + sm->Sdk_login_url));
    EXPECT_FALSE(log.Contains(account.token));

    // A result arriving while an account is held sends nothing.
    auto again = sm->StartCoroutine(sm->_SDKDoLogin(engine::sdk::PlatformSdk::Instance().LoginResultJson()));
    ASSERT_TRUE(Pump([&] { return again.isDone(); }));
    EXPECT_EQ(service->Requests().size(), 1u);
}

TEST_F(SystemFixture, ServerTablesFromTheReply) {
    const int64_t midnight = 1767225600;  // 2026-01-01 00:00 on the fixture's clock zone
    auto entry = [&](int no, int group, const char* name, int64_t open) {
        return peers::LoginServiceStandIn::ServerEntry(no, group, name, "s", open, 1, "127.0.0.1", 1);
    };
    struct Case {
        const char* what;
        Json servers;
        Json records;
        bool ok;
        std::vector<int32_t> areaIds;
        std::vector<std::string> areaNames;
        std::vector<int32_t> recommended;
        std::vector<int32_t> userServers;
    };
    const Case cases[] = {
        {"groups by descending key",
         Json::array({entry(1, 1, "A", midnight), entry(2, 3, "C", midnight), entry(3, 2, "B", midnight)}),
         Json::array(), true, {3, 2, 1}, {"C", "B", "A"}, {1, 2, 3}, {}},
        {"only the latest opening day is recommended",
         Json::array({entry(1, 1, "A", midnight - 60), entry(2, 1, "A", midnight + 60)}), Json::array(), true, {1},
         {"A"}, {2}, {}},
        {"a login record of an unlisted server adds nothing",
         Json::array({entry(1, 1, "A", midnight)}), Json::array({{{"serverno", 9}}, {{"serverno", 1}}}), true, {1},
         {"A"}, {1}, {1}},
        {"a number twice among the recommended stops the build",
         Json::array({entry(4, 1, "A", midnight), entry(4, 1, "A", midnight)}), Json::array(), false, {1}, {"A"},
         {4}, {}},
    };
    for (const Case& c : cases) {
        // MaxTime is never reset, so each case gets a fresh manager.
        auto fresh = engine::GameObject::Create("Fresh");
        SystemManager* m = fresh->AddComponent<SystemManager>().get();
        const bool ok = m->BuildServerTables({{"gameConfigList", c.servers}, {"gameUserLoginList", c.records}});
        EXPECT_EQ(ok, c.ok) << c.what;
        EXPECT_EQ(SystemManager::areaIdList, c.areaIds) << c.what;
        EXPECT_EQ(SystemManager::areaList, c.areaNames) << c.what;
        EXPECT_EQ(SystemManager::RecList.Keys(), c.recommended) << c.what;
        EXPECT_EQ(SystemManager::userServerList.Keys(), c.userServers) << c.what;
        engine::DestroyImmediate(engine::Ref<engine::Object>(fresh));
    }
    SystemManager::instance = sm;
}

TEST_F(SystemFixture, DefaultServerFallsBackToTheNewServerThenTheLast) {
    SystemManager::serverData = {{"gameConfigList", Json::array({Entry(1), Entry(2, 4), Entry(3)})}};
    engine::Settings::SetInt("acc_lastLogin", 3);
    EXPECT_EQ(SystemManager::GetServerByType("acc_lastLogin")["serverno"], 3);
    engine::Settings::SetInt("acc_lastLogin", 99);
    EXPECT_EQ(SystemManager::GetServerByType("acc_lastLogin")["serverno"], 2);
    SystemManager::serverData = {{"gameConfigList", Json::array({Entry(1), Entry(3)})}};
    EXPECT_EQ(SystemManager::GetServerByType("acc_lastLogin")["serverno"], 3);
    EXPECT_EQ(SystemManager::GetServerName(0), "");
    EXPECT_EQ(SystemManager::GetServerName(3), "服3");
}

TEST_F(SystemFixture, EnteringAServerConnectsAndLogsInOnce) {
    SystemManager::Username = "player01";
    SystemManager::_time = 1234;
    SystemManager::serverData = {{"gameConfigList", Json::array({Entry(5)})}, {"superAccount", 0}};
    // Attempts at 1 s, 4 s and 8 s: the first connects, both later ones fall in a 5 s window.
    // After a first frame, as in the client, which enters a server well after its start: at 0 s
    // the entry gap's mark reads as "no entry yet", and the second attempt would connect again.
    rt.Frames(1, 1.0f);
    SystemManager::EnterServer(Entry(5));
    ASSERT_TRUE(Pump([&] { return CountFrames(kUserLoginId) == 1; }));
    EXPECT_EQ(SystemManager::sid, 5);
    EXPECT_EQ(SystemManager::GameStie, "site5");
    rt.clock().AdvanceReal(3);
    SystemManager::EnterServer(Entry(5));
    rt.clock().AdvanceReal(4);
    SystemManager::EnterServer(Entry(5));
    rt.Frames(5);
    EXPECT_EQ(game.Accepted(), 1u);

    const auto frames = game.Received();
    ASSERT_GE(frames.size(), 2u);
    Com::Message::C_USER_LOGIN_NEW login;
    for (const auto& f : frames)
        if (f.id == kUserLoginId) ASSERT_TRUE(login.ParseFromArray(f.payload.data(), int(f.payload.size())));
    EXPECT_EQ(login.username(), "player01");
    EXPECT_EQ(login.sign(), "sign-5");
    EXPECT_EQ(login.site(), "site5");
    EXPECT_EQ(login.time(), 1234u);
    // The server entry went to the platform SDK as a three-key report.
    ASSERT_FALSE(engine::sdk::PlatformSdk::Instance().RoleReports().empty());
    EXPECT_EQ(engine::sdk::PlatformSdk::Instance().RoleReports().back(),
              R"({"sendtype":"3","serverid":"5","servername":"服5"})");
}

TEST_F(SystemFixture, EntryIsRefusedByTheActivityAndMaintenanceButNotByAFailingCheck) {
    SystemManager::serverData = {{"gameConfigList", Json::array({Entry(5, 2)})}, {"superAccount", 0}};
    // The activity says no: nothing happens, not even the throttle.
    engine::sdk::JavaHelper::Instance().Config().checkServerAnswer = "0";
    SystemManager::EnterServer(Entry(5));
    EXPECT_EQ(SystemManager::ServerLimit, 0);
    // A check that throws is logged and the entry goes on: here to the maintenance tip, which
    // restarts the throttle window.
    engine::sdk::JavaBridge::Instance().RegisterMethod("CheckServerCanLogin", 3, [](auto) -> std::string {
        throw std::runtime_error("no activity");
    });
    engine::LogCapture log;
    rt.clock().AdvanceReal(1);
    SystemManager::EnterServer(Entry(5, 2));
    EXPECT_TRUE(log.Contains("--------------------->javaObject.Call<bool>(CheckServerCanLogin) Error"));
    EXPECT_NE(SystemManager::ServerLimit, 0);
    engine::sdk::JavaHelper::Instance().Reset();
    engine::sdk::JavaBridge::Instance().RegisterMethod(
        "CheckServerCanLogin", 3, [](auto) { return engine::sdk::JavaHelper::Instance().Config().checkServerAnswer; });
    // Maintenance keeps ordinary accounts out; a super account goes in.
    rt.clock().AdvanceReal(10);
    SystemManager::EnterServer(Entry(5, 2));
    rt.Frames(5);
    EXPECT_EQ(SystemManager::sid, 0);
    EXPECT_EQ(game.Accepted(), 0u);
    SystemManager::serverData["superAccount"] = 1;
    rt.clock().AdvanceReal(10);
    SystemManager::EnterServer(Entry(5, 3));
    ASSERT_TRUE(Pump([&] { return game.Accepted() == 1; }));
    EXPECT_EQ(SystemManager::sid, 5);
}

// A frame-delayed action: a count below 1 runs it at once, n runs it n frames later, and an
// action whose manager's object goes meanwhile never runs.
TEST_F(SystemFixture, DelayedActionsRunTheirFramesLaterOrNotAtAll) {
    const struct {
        int32_t frames;
        int framesUntilRun;
    } cases[] = {{0, 0}, {-5, 0}, {1, 1}, {3, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frames);
        int ran = 0;
        sm->DelayAction(c.frames, [&ran] { ++ran; });
        for (int f = 0; f < c.framesUntilRun; ++f) {
            EXPECT_EQ(ran, 0) << "frame " << f;
            rt.Frames(1, 0.02f);
        }
        EXPECT_EQ(ran, 1);
        rt.Frames(3, 0.02f);
        EXPECT_EQ(ran, 1) << "once";
    }
    int ran = 0;
    sm->DelayAction(3, [&ran] { ++ran; });
    rt.Frames(1, 0.02f);
    engine::DestroyImmediate(engine::Ref<engine::Object>(go));
    rt.Frames(5, 0.02f);
    EXPECT_EQ(ran, 0);
    go = engine::GameObject::Create("SystemRoot");
    nm = go->AddComponent<NetSocket::NetworkManager>().get();
}

// Low memory is below 1600 MB.
TEST_F(SystemFixture, ALowMemoryDeviceHasLessThan1600MB) {
    const int saved = engine::Device::Facts().systemMemoryMB;
    engine::Device::Facts().systemMemoryMB = 1600;
    EXPECT_FALSE(SystemManager::IslowMemoryDevice());
    engine::Device::Facts().systemMemoryMB = 1599;
    EXPECT_TRUE(SystemManager::IslowMemoryDevice());
    engine::Device::Facts().systemMemoryMB = saved;
}

TEST_F(SystemFixture, HeartBeatAtOnceThenEvery70Seconds) {
    SystemManager::EnterServer(Entry(5));
    ASSERT_TRUE(Pump([&] { return nm->CurNetworkState == NetSocket::eNetworkState::Connectted; }));
    const auto& link = NetSocket::NetworkManager::ClientHandle();
    // Frames run until the client has written the next heartbeat (not until the peer has read
    // it: frames run on while it reads, and a slow read would let a later heartbeat go out).
    auto nextBeat = [&] {
        const auto sent = link.SentCount();
        return Pump([&] { return link.SentCount() > sent; }, 0.5f);
    };
    sm->InitHeartBeatCheck();
    ASSERT_TRUE(game.WaitForFrames(3));  // the two login frames and the first heartbeat
    // This peer answers no login; the heartbeat is what runs once one was answered (an
    // unanswered login would close the link after its wait).
    nm->LoginAnswered();
    EXPECT_EQ(CountFrames(kHeartBeatId), 1u);
    const auto sentAfterFirst = link.SentCount();
    rt.Frames(138, 0.5f);  // 69 s
    EXPECT_EQ(link.SentCount(), sentAfterFirst);
    ASSERT_TRUE(nextBeat());
    ASSERT_TRUE(game.WaitForFrames(4));
    EXPECT_EQ(CountFrames(kHeartBeatId), 2u);
    // A second role-to-map change restarts it: one at once, the next 70 s later.
    const auto sentBeforeRestart = link.SentCount();
    sm->InitHeartBeatCheck();
    ASSERT_TRUE(link.SentCount() > sentBeforeRestart || nextBeat());
    ASSERT_TRUE(game.WaitForFrames(5));
    EXPECT_EQ(CountFrames(kHeartBeatId), 3u);
    const auto sentAfterThird = link.SentCount();
    rt.Frames(138, 0.5f);
    EXPECT_EQ(link.SentCount(), sentAfterThird);
    ASSERT_TRUE(nextBeat());
    ASSERT_TRUE(game.WaitForFrames(6));
    EXPECT_EQ(CountFrames(kHeartBeatId), 4u);
}

TEST_F(SystemFixture, RoleReportsCarrySixteenKeysInOrder) {
    rt.Frames(1);  // the manager has started: its connector reaches the SDK
    SystemManager::Username = "player01";
    SystemManager::sid = 5;
    SystemManager::server_name = "服5";
    CharInfo role;
    role.cid = 77;
    role.name = "Hero";
    role.lvl = 12;
    role.crtm = 1700000000;
    sm->mCharList = {role};
    sm->SendPlayerInfoPoint(4, 77, 3, "2", "say \"hi\"");
    sm->SendPlayerInfoPoint(1, 78, 0, "", "");  // no such role: nothing
    const auto& reports = engine::sdk::PlatformSdk::Instance().RoleReports();
    ASSERT_EQ(reports.size(), 1u);
    const auto report = nlohmann::ordered_json::parse(reports[0]);
    std::vector<std::string> keys;
    for (const auto& [k, v] : report.items()) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"sendtype", "playerid", "roleid", "rolename", "rolelevel", "serverid",
                                              "laborunion", "servername", "viplevel", "coinnum", "combpt",
                                              "roleCreateTime", "roleLevelMTime", "guildid", "type", "content"}));
    EXPECT_EQ(report["content"], "say \"hi\"");
    EXPECT_EQ(report["rolelevel"], "12");
    EXPECT_EQ(report["guildid"], "3");
}

// The web-service forms carry the player's ids (and a real-name registration its card number):
// an address that is not https:// gets nothing, its caller hears of the failure and the log
// says why; an https:// address is posted to.
TEST_F(SystemFixture, WebServicePostsGoOverHttpsOnly) {
    auto service = std::make_unique<peers::LoginServiceStandIn>(CORV_LOGIN_CERT_FILE, CORV_LOGIN_KEY_FILE);
    APP* app = go->AddComponent<APP>().get();
    SystemManager::sid = 3;
    struct Case {
        std::string address;
        bool posted;
    } cases[] = {
        {"http://127.0.0.1:" + std::to_string(service->port()) + "/login", false},
        {"file:///tmp/api.php", false},
        {service->Url("/login"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        SystemManager::server_config_url = c.address;
        const size_t before = service->Requests().size();
        int answered = 0, failed = 0;
        engine::LogCapture log;
        auto h = app->StartCoroutine(app->_POST("card", {{"tp", "1"}}, [&](const Json&) { ++answered; }, 0, true, true,
                                                {}, true, [&](const std::string&) { ++failed; }));
        ASSERT_TRUE(Pump([&] { return h.isDone(); }));
        if (c.posted) {
            EXPECT_EQ(service->Requests().size(), before + 1);
            EXPECT_FALSE(log.Contains("non-https"));
        } else {
            EXPECT_EQ(service->Requests().size(), before);
            EXPECT_EQ(failed, 1);
            EXPECT_EQ(answered, 0);
            EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Error, "refused to post \"card\" to a non-https address"));
        }
    }
    SystemManager::server_config_url.clear();
}

TEST(AppAddresses, PostAndGetAddressRules) {
    SystemManager::server_config_url = "https://web.example/api.php";
    SystemManager::sid = 3;
    EXPECT_EQ(APP::PostAddress("fcm", ""), "https://web.example/api.php?fcm");
    EXPECT_EQ(APP::PostAddress("fcm", "https://other/x"), "https://other/x");
    EXPECT_EQ(APP::GetAddress("&card=1", false), "https://web.example/api.php?sid=3&card=1");
    const APP::Form form = APP::WithIds({{"tp", "1"}}, true, true);
    ASSERT_EQ(form.size(), 3u);
    EXPECT_EQ(form[1], (std::pair<std::string, std::string>{"sid", "3"}));
    EXPECT_EQ(form[2].first, "uid");
    EXPECT_EQ(APP::GetRealGamePos({2, 0, 4}).z, 100.0f);
    EXPECT_EQ(APP::GetGamePos({50, 0, 100}).x, 2.0f);
}

}  // namespace
