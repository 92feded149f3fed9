/*
 * Drives the platform SDK, the Java helper and the crash reporter and checks what comes back.
 * Calls go by method name through a JavaBridge: some answer at once with a string, while callbacks
 * such as login results are queued and reach the registered receiver when Pump runs. The fixture
 * owns a private bridge and collects deliveries in got, so a test sets an outcome, calls, pumps
 * and compares. The process-wide instances have a test of their own, in which running a frame does
 * the pumping.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Clock.h"
#include "engine/io/Device.h"
#include "engine/object/Runtime.h"
#include "engine/sdk/CrashReporter.h"
#include "engine/sdk/JavaBridge.h"
#include "engine/sdk/JavaHelper.h"
#include "engine/sdk/PlatformSdk.h"

using namespace engine::sdk;

namespace {

// A private bridge with both stand-ins, and the SDK manager's receiver recording what arrives.
class SdkTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Device and Runtime keep process-wide state, so both are reset before and after a test;
        // otherwise a quit request, for instance, could leak into the next one.
        engine::Device::Reset();
        engine::Runtime::Reset();
        // Names and arguments arrive as string views, so they are copied before being kept.
        bridge.SetReceiver("PlatformSdkManager", [this](std::string_view m, std::string_view a) {
            got.emplace_back(std::string(m), std::string(a));
        });
    }
    void TearDown() override {
        engine::Device::Reset();
        engine::Runtime::Reset();
    }

    // The bridge is declared first because sdk and helper are built on it. Members are destroyed
    // in reverse order, so both also go before the bridge does.
    JavaBridge bridge;
    PlatformSdk sdk{bridge};
    JavaHelper helper{bridge};
    std::vector<std::pair<std::string, std::string>> got;
};

TEST_F(SdkTest, LoginOutcomes) {
    struct Case {
        SdkOutcome outcome;
        const char* callback;  // null: nothing comes back
        bool loggedIn;
    };
    const Case cases[] = {
        {SdkOutcome::Succeed, "OnLoginSuccess", true},
        {SdkOutcome::Fail, "OnLoginFail", false},
        {SdkOutcome::Cancel, "OnLoginCancel", false},
        {SdkOutcome::Silent, nullptr, false},
    };
    for (const Case& c : cases) {
        // One sdk serves all four cases, so its state and the earlier callbacks are cleared first;
        // a login left over from the first case would spoil the later loggedIn checks.
        sdk.Reset();
        got.clear();
        sdk.Config().login = c.outcome;
        bridge.Call("Init");
        bridge.Call("Login");
        // Like the Java side's messages, the answer arrives on a later frame.
        EXPECT_TRUE(got.empty());
        bridge.Pump();
        if (c.callback) {
            ASSERT_EQ(got.size(), 1u);
            EXPECT_EQ(got[0].first, c.callback);
        } else {
            EXPECT_TRUE(got.empty());
        }
        EXPECT_EQ(sdk.loggedIn(), c.loggedIn);
    }
}

TEST_F(SdkTest, LoginResultCarriesTheAccountAndNeverReachesTheLog) {
    engine::LogCapture log;
    sdk.Config().account.uid = "u42";
    sdk.Config().account.token = "SECRET-TOKEN";
    sdk.Config().phoneNumber = "13800000000";
    bridge.Call("Init");
    bridge.Call("Login");
    // The call itself returns this value, while the login result has to wait for the pump below.
    EXPECT_EQ(bridge.Call("getPhoneNumber"), "13800000000");
    bridge.Pump();
    ASSERT_EQ(got.size(), 1u);
    auto j = nlohmann::json::parse(got[0].second);
    // All of these must be JSON strings, the timestamp included.
    for (const char* k : {"uid", "token", "channelid", "timestamp", "type", "channel", "childergameid", "Appid"}) {
        ASSERT_TRUE(j.contains(k)) << k;
        EXPECT_TRUE(j[k].is_string()) << k;
    }
    EXPECT_EQ(j["uid"], "u42");
    EXPECT_EQ(j["token"], "SECRET-TOKEN");
    EXPECT_FALSE(log.Contains("SECRET-TOKEN"));
    EXPECT_FALSE(log.Contains("13800000000"));
}

TEST_F(SdkTest, PaymentReportsItsResult) {
    const std::string request =
        R"({"ServerName":"s1","ServerID":"7","uid":"u1","roleID":"9","price":"30","buyNum":"1"})";
    bridge.Call("ExchangeGoods", {request});
    // The outcome is settled when the call is made, not when it is delivered: the first request
    // still reports success although this setting changes before the pump.
    sdk.Config().pay = SdkOutcome::Fail;
    bridge.Call("ExchangeGoods", {request});
    bridge.Call("ExchangeGoods", {"not json"});
    bridge.Pump();
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].first, "OnPaySuccess");
    auto j = nlohmann::json::parse(got[0].second);
    EXPECT_EQ(j["uid"], "u1");
    EXPECT_EQ(j["sid"], "7");
    EXPECT_EQ(j["money"], "30");
    EXPECT_FALSE(j["receipt"].get<std::string>().empty());
    EXPECT_EQ(got[1].first, "OnPayFail");
    EXPECT_EQ(got[2].first, "OnPayFail");
    EXPECT_EQ(bridge.Last("ExchangeGoods")->args, std::vector<std::string>{"not json"});
}

TEST_F(SdkTest, CallsAreRecordedAndBadCallsRefused) {
    bridge.Call("UpdateRoleInfo", {R"({"sendtype":"3","serverid":"1","servername":"s"})"});
    bridge.Call("SDKEventPoint", {"e"});
    bridge.Call("InitRoleInfor", {"1", "name", "area", "x"});
    EXPECT_EQ(bridge.Call("GetIsPaying"), "False");
    ASSERT_EQ(sdk.RoleReports().size(), 1u);
    EXPECT_EQ(bridge.CountOf("SDKEventPoint"), 1u);
    EXPECT_EQ(bridge.Last("InitRoleInfor")->args.size(), 4u);

    // Capture starts after the valid calls, so the two errors counted below come from the unknown
    // method and the missing argument. The bridge still records the unknown call, but the
    // incomplete role report is not added to the reports.
    engine::LogCapture log;
    EXPECT_EQ(bridge.Call("NoSuchMethod"), "");
    EXPECT_EQ(bridge.Call("UpdateRoleInfo"), "");  // missing its argument
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);
    EXPECT_EQ(sdk.RoleReports().size(), 1u);
    EXPECT_EQ(bridge.CountOf("NoSuchMethod"), 1u);
}

TEST_F(SdkTest, DrivenCallbacksLogoutAndQuit) {
    sdk.DriveCallback("SwitchAccount");
    sdk.DriveCallback("OnMemoryWarning");
    bridge.Call("Logout");
    bridge.SendMessage("Nobody", "SetAssetIp", "1.2.3.4");
    engine::LogCapture log;
    // Four messages are waiting, but the result counts the delivered ones: the one sent to Nobody
    // has no receiver and gives a warning.
    EXPECT_EQ(bridge.Pump(), 3u);
    EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Warning, "has no receiver"));
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].first, "SwitchAccount");
    EXPECT_EQ(got[1].first, "OnMemoryWarning");
    EXPECT_EQ(got[2].first, "LogOutCallBack");

    // A receiver that sends again sees that message on the next pump, not in a loop.
    bridge.SetReceiver("PlatformSdkManager", [this](std::string_view m, std::string_view) {
        sdk.DriveCallback(m);
    });
    sdk.DriveCallback("OnQuitGame");
    EXPECT_EQ(bridge.Pump(), 1u);
    EXPECT_EQ(bridge.Pending(), 1u);

    EXPECT_FALSE(engine::Device::QuitRequested());
    // No pump is needed here: the quit request reaches the device during the call.
    bridge.Call("QuitGame");
    EXPECT_TRUE(engine::Device::QuitRequested());
}

TEST_F(SdkTest, JavaHelperAnswers) {
    engine::Device::Facts().cpuHardware = "Qualcomm Technologies, Inc SM8150";
    engine::Device::Facts().hasNotch = true;
    EXPECT_EQ(bridge.Call("getCpuAHardWare"), "Qualcomm Technologies, Inc SM8150");
    EXPECT_EQ(bridge.Call("hasNotchInPhone"), "True");
    EXPECT_EQ(bridge.Call("CheckServerCanLogin", {"12", "site", "{}"}), "1");
    // The setting is read at call time, so the same question now gets another answer.
    helper.Config().checkServerAnswer = "0";
    EXPECT_EQ(bridge.Call("CheckServerCanLogin", {"12", "site", "{}"}), "0");
    bridge.Call("DownLoadNewApk", {"http://127.0.0.1/new.apk"});
    EXPECT_EQ(helper.ApkDownloads(), std::vector<std::string>{"http://127.0.0.1/new.apk"});
}

TEST(ProcessBridge, StandInsAnswerAndMessagesArriveNextFrame) {
    auto clock = std::make_shared<engine::VirtualClock>();
    auto old = engine::SetClock(clock);
    engine::Runtime::Reset();
    JavaBridge& b = JavaBridge::Instance();
    EXPECT_EQ(b.Call("CheckServerCanLogin", {"1", "s", "{}"}), "1");
    EXPECT_EQ(b.Call("GetIsPaying"), "False");

    std::vector<std::string> got;
    // The receiver refers to the local got, so it must not be called once this test has returned.
    b.SetReceiver("PlatformSdkManager", [&](std::string_view m, std::string_view) { got.emplace_back(m); });
    PlatformSdk::Instance().Config().login = SdkOutcome::Succeed;
    b.Call("Init");
    b.Call("Login");
    EXPECT_TRUE(got.empty());
    engine::Runtime::RunFrames(1, 1.0f / 30);
    EXPECT_EQ(got, std::vector<std::string>{"OnLoginSuccess"});

    // The bridge, the SDK, the runtime and the clock are shared by the whole process, so all four
    // are put back for later tests.
    b.Reset();
    PlatformSdk::Instance().Reset();
    engine::Runtime::Reset();
    engine::SetClock(old);
}

TEST(CrashReporter, PassesLogMessagesToTheCallback) {
    CrashReporter r;
    std::vector<std::pair<std::string, LogKind>> seen;
    r.SetLogCallback([&](std::string_view m, std::string_view, LogKind k) { seen.emplace_back(std::string(m), k); });
    // Lines logged before Start or after Stop don't reach the callback, which leaves three of the
    // five. Of those, just the error is kept as a report.
    engine::LogInfo("before start");
    r.Start("app-1");
    r.SetUserId("user-9");
    engine::LogInfo("info line");
    engine::LogWarning("warn line");
    engine::LogError("error line");
    r.Stop();
    engine::LogError("after stop");

    EXPECT_EQ(r.appId(), "app-1");
    EXPECT_EQ(r.userId(), "user-9");
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0], std::make_pair(std::string("info line"), LogKind::Log));
    EXPECT_EQ(seen[1].second, LogKind::Warning);
    EXPECT_EQ(seen[2].second, LogKind::Error);
    ASSERT_EQ(r.Reports().size(), 1u);
    EXPECT_EQ(r.Reports()[0].message, "error line");

    // Pass still works after Stop. The loop adds 105 reports, e0 to e104, to the one already held;
    // the list stays at its limit of 100 with the newest last.
    for (size_t i = 0; i < CrashReporter::kMaxReports + 5; ++i) r.Pass("e" + std::to_string(i), "", LogKind::Exception);
    EXPECT_EQ(r.Reports().size(), CrashReporter::kMaxReports);
    EXPECT_EQ(r.Reports().back().message, "e104");
}

}  // namespace
