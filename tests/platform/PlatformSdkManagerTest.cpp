// The SDK manager's record points by the state table, its guards and the final point; the
// inland point's store key; the connector's login rules.
#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Runtime.h"
#include "engine/web/WebRequest.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/sdk/JavaBridge.h"
#include "platform/PlatformSdkManager.h"
#include "engine_web/WebTestServer.h"

namespace {

using M = PlatformSdkManager;

class RecordPoints : public ::testing::Test {
protected:
    void SetUp() override {
        M::currentStepIndex = 0;
        M::links().userName = [] { return std::string("acc"); };
        M::links().mapLoaded = [this] { return mapLoaded; };
        sdk = engine::GameObject::Create("Sdk")->AddComponent<M>().get();
        sdk->postGameRecordPoint = true;
        // Nothing is drained without frames: the queue shows what would be sent.
        sdk->postGameRecordPoint_url = "http://127.0.0.1:9/rp?g=1";
    }
    void TearDown() override {
        M::links().userName = nullptr;
        M::links().mapLoaded = nullptr;
    }
    std::vector<std::string> D2s() const {
        std::vector<std::string> out;
        for (const auto& u : sdk->postGameRecordPointQueue) {
            auto a = u.find("&d2=") + 4;
            out.push_back(u.substr(a, u.find('&', a) - a));
        }
        return out;
    }
    engine::testing::RuntimeFixture fx;
    M* sdk = nullptr;
    bool mapLoaded = false;
};

TEST_F(RecordPoints, TheRoadFromStartToMapEnter) {
    M::RecordGameStep(2, M::StartApp, -1);
    M::RecordGameStep(5, 2, 5);  // Update -> Login
    M::RecordGameStep(5, M::LinkServer, -1);
    M::RecordGameStep(5, M::LoginSuccess, -1);  // index 8 is above 6: dropped
    M::RecordGameStep(8, 5, 8);
    M::RecordGameStep(9, 8, 9);
    M::RecordGameStep(9, M::CharbuildClickEnter, -1);
    M::RecordGameStep(10, 9, 10);  // back to login: above Map? no, param1 < param2, but the row does not exist
    M::RecordGameStep(5, 9, 5);    // a change back: param1 > param2
    M::RecordGameStep(13, 11, 13);
    M::RecordGameStep(13, M::LoadMapConfig, -1);
    mapLoaded = true;
    M::RecordGameStep(13, 11, 13);
    EXPECT_EQ(D2s(), (std::vector<std::string>{"", "Enter", "LinkServers", "Loading", "Enter", "CharbuildClickEnter",
                                               "Loading", "LoadMapConfig", "Enter"}));
    EXPECT_EQ(sdk->lastRecordGamePoint, "Map Enter");
    EXPECT_EQ(sdk->endURL, sdk->postGameRecordPointQueue.back());
    EXPECT_NE(sdk->endURL.find("&d1=Map&d2=Enter&d3=acc&d4=170&key="), std::string::npos);
}

TEST_F(RecordPoints, LoadProgressReportsOneMarkPerCall) {
    const std::vector<std::pair<int, std::string>> cases = {{3, ""}, {7, "5"}, {30, "10"}};
    size_t n = 0;
    for (const auto& [progress, mark] : cases) {
        M::RecordGameStep(2, M::LoadProgress, progress);
        if (mark.empty()) {
            EXPECT_EQ(sdk->postGameRecordPointQueue.size(), n) << progress;
            continue;
        }
        ASSERT_EQ(sdk->postGameRecordPointQueue.size(), ++n) << progress;
        const std::string& u = sdk->postGameRecordPointQueue.back();
        EXPECT_NE(u.find("&d3=" + mark + "&"), std::string::npos) << u;
    }
    EXPECT_NE(sdk->postGameRecordPointQueue[0].find("&d4=2&"), std::string::npos);
    EXPECT_NE(sdk->postGameRecordPointQueue[1].find("&d4=3&"), std::string::npos);
    EXPECT_EQ(sdk->tempIndex, 4);
}

TEST_F(RecordPoints, NothingWhenSwitchedOffOrForLeavingStates) {
    sdk->postGameRecordPoint = false;
    M::RecordGameStep(5, 2, 5);
    EXPECT_TRUE(sdk->postGameRecordPointQueue.empty());
    EXPECT_EQ(M::currentStepIndex, 0);
    sdk->postGameRecordPoint = true;
    M::RecordGameStep(14, 13, 14);
    M::RecordGameStep(2, M::WriteFail, -1);
    EXPECT_TRUE(sdk->postGameRecordPointQueue.empty());
}

// The record server answers every point: only the final point's own rule ends reporting.
TEST_F(RecordPoints, AfterTheFinalPointNothingMoreIsSent) {
    webtest::TestServer server;
    std::atomic<int> answered{0};
    server.server().Get("/rp", [&answered](const httplib::Request&, httplib::Response& res) {
        ++answered;
        res.set_content("ok", "text/plain");
    });
    server.Start();
    sdk->postGameRecordPoint_url = server.Url("/rp?g=1");
    M::RecordGameStep(5, 2, 5);  // Update -> Login: a point before the final one
    mapLoaded = true;
    M::RecordGameStep(13, 11, 13);
    ASSERT_EQ(sdk->postGameRecordPointQueue.size(), 2u);
    engine::Runtime::AddFrameHook(engine::FramePhase::PreUpdate, [] { engine::web::PollAll(); });
    // The answers arrive in real time: waited for by the wall clock (seconds).
    engine::Runtime::PumpUntil([&] { return answered == 2 && !sdk->postGameRecordPoint; }, 10);
    EXPECT_EQ(answered, 2);
    EXPECT_FALSE(sdk->postGameRecordPoint) << "the final point ends reporting";
    EXPECT_TRUE(sdk->postGameRecordPointQueue.empty());
    // Reporting stays off: a later point is neither queued nor sent.
    M::RecordGameStep(13, M::LoadMapConfig, -1);
    EXPECT_TRUE(sdk->postGameRecordPointQueue.empty());
    fx.Frames(5);
    EXPECT_EQ(answered, 2);
}

// A successful payment goes to the callback URL as a form (the coins ten times the money); a
// result that is not JSON still posts, with an empty form.
TEST_F(RecordPoints, APaymentIsPostedToTheCallbackEvenWhenItsResultIsNoJson) {
    webtest::TestServer server;
    std::mutex m;
    std::vector<std::map<std::string, std::string>> forms;
    server.server().Post("/pay", [&](const httplib::Request& req, httplib::Response& res) {
        std::map<std::string, std::string> f;
        for (const auto& [k, v] : req.params) f[k] = v;
        if (f.empty() && !req.body.empty()) f["body"] = req.body;
        std::lock_guard<std::mutex> lock(m);
        forms.push_back(f);
        res.set_content("ok", "text/plain");
    });
    server.Start();
    sdk->PayCallBack_url = server.Url("/pay");
    engine::Runtime::AddFrameHook(engine::FramePhase::PreUpdate, [] { engine::web::PollAll(); });
    auto count = [&] {
        std::lock_guard<std::mutex> lock(m);
        return forms.size();
    };
    sdk->OnPaySuccess(R"({"uid":"u1","sid":"s2","money":"6","payType":"ali","receipt":"r"})");
    engine::Runtime::PumpUntil([&] { return count() == 1; }, 10);
    sdk->OnPaySuccess("not json");
    engine::Runtime::PumpUntil([&] { return count() == 2; }, 10);
    std::lock_guard<std::mutex> lock(m);
    ASSERT_EQ(forms.size(), 2u);
    EXPECT_EQ(forms[0], (std::map<std::string, std::string>{
                            {"uid", "u1"}, {"sid", "s2"}, {"money", "6"}, {"coin", "60"}, {"payType", "ali"}, {"receipt", "r"}}));
    EXPECT_TRUE(forms[1].empty()) << forms[1].size();
}

TEST(InlandPoint, StoreKeyIsADigestOfPlayerAndValue) {
    const std::string k = M::InlandStoreKey("42", "13800000000");
    EXPECT_EQ(k.find("13800000000"), std::string::npos);
    EXPECT_EQ(k.size(), std::string("Inland_").size() + 64);
    EXPECT_EQ(k, M::InlandStoreKey("42", "13800000000"));
    EXPECT_NE(k, M::InlandStoreKey("43", "13800000000"));
}

TEST(Connector, LoginRules) {
    PlatformSdkConnector c;
    int succ = 0, fail = 0;
    c.OnLogin(true, "{}");  // nothing pending: stored, no handler
    EXPECT_EQ(c.ParamLogin, "{}");
    c.Login([&] { ++succ; }, [&] { ++fail; });
    c.OnLogin(false, "{\"code\":-1}");
    c.OnLogin(true, "{\"again\":1}");
    EXPECT_EQ(succ, 0);
    EXPECT_EQ(fail, 1);
    EXPECT_EQ(c.ParamLogin, "{\"again\":1}");
    c.OnLogout();
    EXPECT_TRUE(c.ParamLogin.empty());
    EXPECT_TRUE(c.GetPhoneNumber().empty());
}

}  // namespace
