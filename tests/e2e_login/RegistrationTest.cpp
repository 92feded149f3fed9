// Registration in the built game_client against the login-service stand-in: the form's tab,
// the repeated-password check, the registration form with the account and password, the login
// that follows it, and the second tip bar leading to the real-name form.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ClientRunFixture.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/login/LoginServiceStandIn.h"

namespace {

class Registration : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::Install(game, [] { return int64_t(1767225600000LL); });
    }
};

TEST_F(Registration, ANewAccountRegistersLogsInAndTheSecondTipOpensTheRealNameForm) {
    std::string out, err;
    ASSERT_EQ(RunClient("registration.txt", &out, &err, "--reg-url " + login->Url("/reg")), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 4u) << out;  // the script's four, then the one at the end

    // The passwords differ: the tip, and nothing was sent.
    EXPECT_NE(screens[0].find("输入密码不一致"), std::string::npos) << screens[0];
    EXPECT_NE(screens[0].find("reg/"), std::string::npos) << screens[0];

    // Registered, then logged in with the same account: the wait panel with the server.
    std::vector<peers::LoginServiceStandIn::Request> forms = login->Requests();
    ASSERT_GE(forms.size(), 2u);
    EXPECT_EQ(forms[0].path, "/reg");
    std::vector<std::string> keys;
    for (const auto& [k, v] : forms[0].fields) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"agent", "username", "password", "time", "version"}));
    EXPECT_EQ(forms[0].Field("username"), "newbie01");
    EXPECT_EQ(forms[0].Field("password"), "pw-9876");
    EXPECT_EQ(forms[1].path, "/login");
    EXPECT_EQ(forms[1].Field("username"), "newbie01");
    EXPECT_NE(screens[1].find("waitPanel/"), std::string::npos) << screens[1];
    // The account-created point once; the password reaches no log.
    EXPECT_NE(err.find("eventKey:account_creation"), std::string::npos) << err;
    EXPECT_EQ(err.find("pw-9876"), std::string::npos) << err;

    // The platform's notice in the second tip bar; once it has run out the real-name form shows.
    EXPECT_NE(screens[2].find("请完成实名认证"), std::string::npos) << screens[2];
    EXPECT_EQ(screens[2].find("VerifiedPanel/"), std::string::npos) << screens[2];
    EXPECT_EQ(screens[3].find("请完成实名认证"), std::string::npos) << screens[3];
    EXPECT_NE(screens[3].find("VerifiedPanel/"), std::string::npos) << screens[3];
}

// The registration's login waits 3 s under the mask: 2 s after the tap the screen is still
// covered and the servers are not shown; then the login runs with the registered account.
TEST_F(Registration, TheLoginAfterARegistrationWaitsUnderTheMask) {
    std::string out, err;
    ASSERT_EQ(RunClient("registration_wait.txt", &out, &err, "--reg-url " + login->Url("/reg")), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 2u) << out;
    EXPECT_NE(e2e::Node(screens[0], "mask"), "") << screens[0];
    EXPECT_EQ(e2e::Node(screens[0], "waitPanel"), "") << screens[0];
    EXPECT_EQ(screens[0].find("测试服"), std::string::npos) << screens[0];
    EXPECT_NE(e2e::Node(screens[1], "waitPanel"), "") << screens[1];
    EXPECT_EQ(e2e::Node(screens[1], "mask"), "") << "uncovered once the login is done: " << screens[1];
    const std::vector<peers::LoginServiceStandIn::Request> forms = login->Requests();
    ASSERT_EQ(forms.size(), 2u);
    EXPECT_EQ(forms[0].path, "/reg");
    EXPECT_EQ(forms[1].path, "/login");
    EXPECT_EQ(forms[1].Field("username"), "newbie02");
    EXPECT_EQ(forms[1].Field("password"), "pw-4321");
}

// A registration that fails: a taken name tells so, a dropped connection tells nothing; either
// way the mask goes, the form stays and no login follows.
TEST_F(Registration, ARefusedOrLostRegistrationUncoversTheFormAndLogsNobodyIn) {
    struct Case {
        const char* what;
        const char* fault;  // a fault of the service's /reg, or none
        const char* tip;    // the first tip bar's text, "" when hidden
    };
    const Case cases[] = {
        {"the name is taken", nullptr, "账号重复"},
        {"the connection drops", "/reg=reset", ""},
    };
    auto tipOf = [](const std::string& screen) {
        const std::string tips = e2e::Node(screen, "tips");
        const size_t label = tips.find("label \"");
        return label == std::string::npos ? std::string() : tips.substr(label + 7, tips.find('"', label + 7) - label - 7);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        if (c.fault) {
            std::string error;
            ASSERT_TRUE(login->faults().AddFail(c.fault, error)) << error;
        }
        std::string out, err;
        ASSERT_EQ(RunClient("registration_refused.txt", &out, &err, "--reg-url " + login->Url("/reg")), 0)
            << err << "\n" << out;
        const std::vector<std::string> screens = e2e::Screens(out);
        ASSERT_GE(screens.size(), 2u) << out;
        EXPECT_EQ(tipOf(screens[0]), c.tip) << screens[0];
        for (const std::string& s : screens) {
            EXPECT_EQ(e2e::Node(s, "mask"), "") << s;
            EXPECT_NE(e2e::Node(s, "reg"), "") << "the form stays: " << s;
            EXPECT_EQ(e2e::Node(s, "waitPanel"), "") << s;
        }
        const std::vector<peers::LoginServiceStandIn::Request> forms = login->Requests();
        ASSERT_EQ(forms.size(), 1u) << "the registration only";
        EXPECT_EQ(forms[0].path, "/reg");
        EXPECT_EQ(forms[0].Field("username"), "player01");
        if (c.fault) EXPECT_NE(err.find("[Error] registration: "), std::string::npos) << err;
        EXPECT_EQ(err.find("pw-5555"), std::string::npos) << "the password reaches no log";
    }
}

}  // namespace
