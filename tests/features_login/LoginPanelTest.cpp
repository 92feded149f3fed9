// The login panel on its own: the registration checks in their order (the passwords first,
// the account's length after), the form tabs, and the wait panel's look of the last server's
// state.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/GameTexts.h"
#include "core/system/SystemManager.h"
#include "engine/io/Settings.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "features/login/LoginPanel.h"
#include "features/login/SUserRequestDataNew.h"
#include "features/role/RoleInfo.h"
#include "hotfix/FillSlot.h"
#include "net/Crypt.h"
#include "net/NetworkManager.h"
#include "session/LoginSession.h"
#include "protocol/proto/login.pb.h"
#include "world/entity/PlayerManager.h"
#include "uikit/UIInput.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"

namespace {

using GameObjectRef = engine::Ref<engine::GameObject>;

class LoginPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        common::GameTexts::SetLanguage(
            [](std::string_view group, std::string_view key) { return std::string(group) + "/" + std::string(key); });
        root_ = Make("LoginPanel");
        panel = root_->AddComponent<LoginPanel>().get();
        panel->tips = Make("tips");
        tipLabel_ = panel->tips->AddComponent<UILabel>().get();
        panel->login = Make("login");
        panel->reg = Make("reg");
        panel->_reg_username = Make("Account")->AddComponent<UIInput>();
        panel->_reg_password = Make("Password")->AddComponent<UIInput>();
        panel->_reg_rpassword = Make("RePassword")->AddComponent<UIInput>();
        panel->quick_icon = Make("ServerIcon")->AddComponent<UISprite>();
        panel->quick_state = Make("ServerState")->AddComponent<UILabel>();
        panel->quick_label = Make("ServerName")->AddComponent<UILabel>();
    }
    void TearDown() override {
        for (auto& go : objects_) engine::DestroyImmediate(go);
        common::GameTexts::SetLanguage(nullptr);
        SystemManager::serverData = nlohmann::json();
    }
    GameObjectRef Make(const char* name) {
        GameObjectRef go = engine::GameObject::Create(name);
        objects_.push_back(go);
        return go;
    }
    std::string Tip() const { return panel->tips->activeSelf() ? tipLabel_->text() : std::string(); }

    engine::testing::RuntimeFixture rt_;
    std::vector<GameObjectRef> objects_;
    GameObjectRef root_;
    LoginPanel* panel = nullptr;
    UILabel* tipLabel_ = nullptr;
};

// The login screen's first frame applies the stored settings (sound switches and volumes) before
// its music starts.
TEST_F(LoginPanelTest, TheFirstFrameAppliesTheStoredSettings) {
    constexpr const char* kSlot = "__Pad_SystemSetData__InitSystemSet_Boolean_Boolean_Void__Delegate";
    std::vector<std::pair<bool, bool>> inits;
    ASSERT_TRUE(hotfix::FillSlot<void(void*, bool, bool)>(
        kSlot, [&](void*, bool force, bool showSetting) { inits.emplace_back(force, showSetting); }));
    panel->Start();
    hotfix::ClearSlot(kSlot);
    EXPECT_EQ(inits, (std::vector<std::pair<bool, bool>>{{false, false}}));
}

TEST_F(LoginPanelTest, RegistrationChecksPasswordsFirstThenTheAccountsLength) {
    struct Case {
        const char* account;
        const char* password;
        const char* repeat;
        const char* tip;  // "" no tip
    } cases[] = {
        {"", "pw", "pw", ""},                         // an empty input: nothing
        {"abc", "pw1", "pw2", "输入密码不一致"},       // passwords compared before the length
        {"abcd", "pw", "pw", "密码或账号最短为5位"},  // 4 characters are too short
        {"账号四位", "pw", "pw", "密码或账号最短为5位"},  // counted in characters, not bytes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.account);
        panel->tips->SetActive(false);
        panel->_reg_username->SetValue(c.account);
        panel->_reg_password->SetValue(c.password);
        panel->_reg_rpassword->SetValue(c.repeat);
        panel->OnClickReg();
        EXPECT_EQ(Tip(), c.tip);
    }
}

TEST_F(LoginPanelTest, TheTestersAccountOnePassesTheLengthCheck) {
    // Without an https endpoint nothing is sent: the mask is hidden again and no tip shows.
    SystemManager sm;
    panel->_reg_username->SetValue("1");
    panel->_reg_password->SetValue("pw");
    panel->_reg_rpassword->SetValue("pw");
    panel->OnClickReg();
    EXPECT_EQ(Tip(), "");
}

TEST_F(LoginPanelTest, TheTabsSwitchTheFormsByName) {
    panel->OnToggleLogReg(Make("tog_reg"));
    EXPECT_TRUE(panel->reg->activeSelf());
    EXPECT_FALSE(panel->login->activeSelf());
    panel->OnToggleLogReg(Make("other"));
    EXPECT_TRUE(panel->reg->activeSelf());
    panel->OnToggleLogReg(Make("tog_login"));
    EXPECT_FALSE(panel->reg->activeSelf());
    EXPECT_TRUE(panel->login->activeSelf());
}

TEST_F(LoginPanelTest, TheWaitPanelShowsTheLastServersState) {
    struct Case {
        int state;
        const char* icon;
        const char* text;
        bool recoloured;
    } cases[] = {{0, "爆满", "loading/BaoMan", true},      {1, "流畅", "loading/LiuChang", true},
                 {2, "维护", "loading/WeiHu", true},       {3, "维护", "loading/CeShiZhong", false},
                 {4, "新服", "loading/XinFu", true},       {9, "", "", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        panel->quick_icon->SetSpriteName("");
        panel->quick_state->SetText("");
        const engine::Color before{0.1f, 0.2f, 0.3f, 1};
        panel->quick_state->SetColor(before);
        SystemManager::serverData = {
            {"gameConfigList", nlohmann::json::array({{{"serverno", 1}, {"siteName", "测试服"}, {"severState", c.state}}})}};
        panel->ShowWait();
        EXPECT_EQ(panel->quick_icon->spriteName(), c.icon);
        EXPECT_EQ(panel->quick_state->text(), c.text);
        EXPECT_EQ(panel->quick_state->color() == before, !c.recoloured);
    }
    // The login service may send the record's fields as texts or numbers, as the server list reads them.
    SystemManager::serverData = {
        {"gameConfigList", nlohmann::json::array({{{"serverno", 1}, {"siteName", 42}, {"severState", "4"}}})}};
    panel->ShowWait();
    EXPECT_EQ(panel->quick_icon->spriteName(), "新服");
    EXPECT_EQ(panel->quick_label->text(), "42");
}

}  // namespace

namespace {

// The account id of the login reply is kept even when no role data has arrived yet (the first
// login of a run): the role data that follows finds it in the same record.
TEST_F(LoginPanelTest, TheLoginReplysAccountIdIsKeptBeforeAnyRoleData) {
    RoleInfo* before = PlayerManager::characterInfo;
    PlayerManager::characterInfo = nullptr;
    Com::Message::S_USER_LOGIN_NEW reply;
    reply.set_userid(4711);
    panel->OnLoginRoleList(reply);
    ASSERT_NE(PlayerManager::characterInfo, nullptr);
    EXPECT_EQ(PlayerManager::characterInfo->UserId, 4711);
    EXPECT_EQ(&NetSocket::Handler::MainRoleRecord(), PlayerManager::characterInfo) << "one record for both";
    PlayerManager::characterInfo = before;
}

// The security key text becomes the ciphers' key through the stream codec, so a fix of the
// codec's bytes reaches the connection's ciphers.
TEST_F(LoginPanelTest, TheCiphersAreKeyedWithTheBytesTheStreamCodecGives) {
    LoginSession* before = LoginSession::instance;
    // The system manager's login part, kept asleep (its object stays off): only its settings are read.
    GameObjectRef holder = Make("Session");
    holder->SetActive(false);
    auto session = holder->AddComponent<SystemManager>();
    LoginSession::instance = session.get();
    session->Securitytype = NetSocket::Crypt::kTypeRc4;
    session->Securitykey = "text key";
    auto& handler = NetSocket::NetworkManager::ClientHandle();
    const auto encrypted = [](NetSocket::Crypt& c) {
        std::vector<uint8_t> data{1, 2, 3, 4, 5, 6, 7, 8};
        c.Encrypt(0, data);
        return data;
    };
    const std::vector<uint8_t> fixed{9, 8, 7, 6};
    constexpr const char* kOut = "__NetSocket_MsgStream__OutByte_List__Delegate";
    ASSERT_TRUE(hotfix::FillSlot<std::vector<uint8_t>(void*)>(kOut, [&](void*) { return fixed; }));
    panel->securitySet();
    hotfix::ClearSlot(kOut);
    ASSERT_TRUE(handler.encrypt && handler.decrypt);
    NetSocket::Crypt want;
    ASSERT_TRUE(want.Init(NetSocket::Crypt::kTypeRc4, fixed));
    EXPECT_EQ(encrypted(*handler.encrypt), encrypted(want)) << "keyed with the codec's bytes";
    // Unpatched, the key is the text's own bytes.
    panel->securitySet();
    NetSocket::Crypt text;
    const std::string key = "text key";
    ASSERT_TRUE(text.Init(NetSocket::Crypt::kTypeRc4, std::span(reinterpret_cast<const uint8_t*>(key.data()), key.size())));
    EXPECT_EQ(encrypted(*handler.encrypt), encrypted(text));
    handler.encrypt.reset();
    handler.decrypt.reset();
    LoginSession::instance = before;
}

}  // namespace
