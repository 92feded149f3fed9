/*
 * Runs the login screen from its first frame to the hand-over to the role step. Start prepares the
 * ciphers, the sound and the background, then either takes the platform SDK's path or leaves the
 * account form in place. ShowWait swaps the form for the wait panel with the last server's name
 * and state, from which the quick login enters that server. A registration ends in the same
 * session login as the form. The account, the server list and the role list live in LoginSession,
 * whose coroutines carry the login itself, while the panel keeps the tips, the views and the
 * one-time join flag. OnLoginRoleList finally copies the server's roles into the session and
 * changes the game step.
 */
#include "features/login/LoginPanel.h"

#include <nlohmann/json.hpp>

#include "common/GameTexts.h"
#include "common/MsgStream.h"
#include "session/GameSteps.h"
#include "session/JsonFields.h"
#include "session/LoginSession.h"
#include "config/LoadConfigHelper.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/io/Settings.h"
#include "engine/media/VideoPlayer.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "engine/sdk/JavaBridge.h"
#include "features/login/Notice.h"
#include "features/login/Pad_VerifiedPanel.h"
#include "features/login/SUserRequestDataNew.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "net/Crypt.h"
#include "net/NetworkManager.h"
#include "platform/PlatformSdkManager.h"
#include "platform/settings/Pad_SystemSetData.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/player_records.pb.h"
#include "ui/PadHost.h"
#include "uikit/UIInput.h"
#include "uikit/UILabel.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIPanel.h"
#include "uikit/UISprite.h"
#include "uikit/UITexture.h"
#include "common/TimerManager.h"
#include "common/Utf16.h"
#include "common/DateTime.h"
#include "engine/io/Device.h"
#include "engine/object/Transform.h"
#include "engine/web/WebForm.h"
#include "engine/web/WebRequest.h"
#include "resources/bundles/AssetbundlePath.h"
#include "resources/update/UpdateManager.h"
#include "world/effects/audio/AudioManager.h"
#include <filesystem>
#include "world/entity/PlayerManager.h"
#include "resources/DynamicUIManager.h"
#include "ui/UIUtility.h"
#include "uikit/UIRoot.h"

// Ties text names to member pointers. The text does not follow the C++ identifier: after renaming
// a member the string here still carries the old name, and spellings such as NoitceLab or
// BgVidoPlayer are part of those names.
CORV_TYPE(LoginPanel, engine::Behaviour, Field("_username", &LoginPanel::_username),
          Field("_password", &LoginPanel::_password), Field("mask", &LoginPanel::mask), Field("bg", &LoginPanel::bg),
          Field("login", &LoginPanel::login), Field("server", &LoginPanel::server), Field("reg", &LoginPanel::reg),
          Field("waitPanel", &LoginPanel::waitPanel), Field("notice", &LoginPanel::notice),
          Field("tips", &LoginPanel::tips), Field("tips2", &LoginPanel::tips2),
          Field("quick_label", &LoginPanel::quick_label), Field("quick_state", &LoginPanel::quick_state),
          Field("BgVidoPlayer", &LoginPanel::BgVidoPlayer), Field("VideoName", &LoginPanel::VideoName),
          engine::Method("DoLogin", &LoginPanel::DoLogin),
          engine::Method("OnClickQuickLogin", &LoginPanel::OnClickQuickLogin),
          engine::Method("OnClickWaitBack", &LoginPanel::OnClickWaitBack),
          Field("repairPanel", &LoginPanel::repairPanel), engine::Method("OnClickRepair", &LoginPanel::OnClickRepair),
          Field("toggleParent", &LoginPanel::toggleParent), Field("area_tmp", &LoginPanel::area_tmp),
          Field("btnParent", &LoginPanel::btnParent), Field("HaveRoleGrid", &LoginPanel::HaveRoleGrid),
          Field("btn_tmp", &LoginPanel::btn_tmp), Field("btn_lastLogin", &LoginPanel::btn_lastLogin),
          engine::Method("OnClickSelectServer", &LoginPanel::OnClickSelectServer),
          engine::Method("OnClickArea", &LoginPanel::OnClickArea),
          engine::Method("OnClickServerListClose", &LoginPanel::OnClickServerListClose),
          engine::Method("OnClickTuijian", &LoginPanel::OnClickTuijian),
          engine::Method("OnClickLastLogin", &LoginPanel::OnClickLastLogin),
          engine::Method("OnClickServer", &LoginPanel::OnClickServer), Field("quick_icon", &LoginPanel::quick_icon),
          Field("_reg_username", &LoginPanel::_reg_username), Field("_reg_password", &LoginPanel::_reg_password),
          Field("_reg_rpassword", &LoginPanel::_reg_rpassword), Field("BgAnimation", &LoginPanel::BgAnimation),
          Field("NoticeBg", &LoginPanel::NoticeBg), Field("SelectServerBg", &LoginPanel::SelectServerBg),
          Field("EnterLab", &LoginPanel::EnterLab), Field("NoitceLab", &LoginPanel::NoitceLab),
          Field("RepairLab", &LoginPanel::RepairLab), Field("SDKLogoutLab", &LoginPanel::SDKLogoutLab),
          Field("SelectSrvLabel", &LoginPanel::SelectSrvLabel), Field("ServerTitle", &LoginPanel::ServerTitle),
          Field("ServerState1", &LoginPanel::ServerState1), Field("ServerState2", &LoginPanel::ServerState2),
          Field("ServerState3", &LoginPanel::ServerState3), Field("ServerState4", &LoginPanel::ServerState4),
          Field("HaveRole", &LoginPanel::HaveRole), Field("HaveRole2", &LoginPanel::HaveRole2),
          Field("LoginTitle", &LoginPanel::LoginTitle), Field("LoginAccount", &LoginPanel::LoginAccount),
          Field("LoginPassword", &LoginPanel::LoginPassword), Field("LoginBtnName", &LoginPanel::LoginBtnName),
          Field("BackLoginBtnName", &LoginPanel::BackLoginBtnName), Field("RegTitle", &LoginPanel::RegTitle),
          Field("RegAccount", &LoginPanel::RegAccount), Field("RegPassword", &LoginPanel::RegPassword),
          Field("RegRePassword", &LoginPanel::RegRePassword), Field("RegBtnName", &LoginPanel::RegBtnName),
          Field("BackRegBtnName", &LoginPanel::BackRegBtnName),
          engine::Method("OnClickReg", &LoginPanel::OnClickReg),
          engine::Method("OnClickCancelRepairBtn", &LoginPanel::OnClickCancelRepairBtn),
          engine::Method("OnClickConfirmRepairBtn", &LoginPanel::OnClickConfirmRepairBtn),
          engine::Method("OnClickSDKLogoOut", &LoginPanel::OnClickSDKLogoOut),
          engine::Method("OnClickClose", &LoginPanel::OnClickClose),
          engine::Method("ShowTips", &LoginPanel::ShowTips), engine::Method("ShowTips2", &LoginPanel::ShowTips2),
          Field("NoticeGo", &LoginPanel::NoticeGo), engine::Method("OnClickNotice", &LoginPanel::OnClickNotice),
          engine::Method("OnClickCloseNotice", &LoginPanel::OnClickCloseNotice));

// Set in Awake and cleared in OnDestroy and the destructor, in both cases after checking that it
// still points to the panel going away, so the end of an older panel does not wipe out a newer
// one.
LoginPanel* LoginPanel::_instance = nullptr;
// One-time request to join the game: Start raises it on the SDK path, and the next ShowWait calls
// DoJoinGameEx and lowers it. ShowWait lowers it even when there is no session to make the call
// on.
bool LoginPanel::first = false;

namespace {

using GameObjectRef = LoginPanel::GameObjectRef;

// The dynamic textures of the announcements' and the server choice's backgrounds.
constexpr const char* kNoticeBgTexture = "gonggaodi";
constexpr const char* kSelectServerBgTexture = "xuanzefuwuqi";

// Takes a null object as nothing to do, which lets the callers pass views that were not assigned.
// It compares the object's own flag and skips the call when the state is already right.
void SetShown(const GameObjectRef& go, bool on) {
    if (go && go->activeSelf() != on) go->SetActive(on);
}

bool Shown(const GameObjectRef& go) { return go && go->activeSelf(); }

// An empty text changes nothing, so a tip on show keeps its words and its remaining time. The time
// is set before the bar is tested: even without a second bar, tips2Remain runs down and Update
// still opens the real-name form.
void ShowTipOn(const GameObjectRef& bar, float& remain, const std::string& str) {
    if (str.empty()) return;
    remain = LoginPanel::kTipSeconds;
    SetShown(bar, true);
    if (!bar) return;
    if (auto label = bar->GetComponentInChildren<UILabel>(true)) label->SetText(str);
}

// A remaining time of 0 means that no tip is running. With 0.01 s left and a frame of 0.016 s the
// rest is -0.006, so the bar is hidden and the time goes back to 0, which makes the next frames
// return at once.
void CountDown(const GameObjectRef& bar, float& remain) {
    if (remain <= 0) return;
    remain -= engine::Time().deltaTime();
    if (remain < 0) {
        SetShown(bar, false);
        remain = 0;
    }
}

// The wait panel's look of "severState" 0 to 4: icon, state text (group "loading") and its
// colour (none: the label keeps its colour).
struct ServerStateLook {
    const char* icon;
    const char* key;
    // When false, the label is left with whatever colour it has, which may come from a state shown
    // before; the colour field is then not read.
    bool recolour;
    engine::Color colour;
};
// The position in the table is the state number, so entries must keep their order. State 2 and
// state 3 share an icon but differ in text, and state 3 sets no colour. ShowWait takes its upper
// bound from the table's size, so an entry added at the end is accepted without another change.
constexpr ServerStateLook kStateLooks[] = {
    {"爆满", "BaoMan", true, {0.9764706f, 0.4f, 0.34117648f, 1}},
    {"流畅", "LiuChang", true, {0.3254902f, 1.0f, 0.41960785f, 1}},
    {"维护", "WeiHu", true, {0.46666667f, 0.5137255f, 0.63529414f, 1}},
    {"维护", "CeShiZhong", false, {}},
    {"新服", "XinFu", true, {0.3254902f, 1.0f, 0.41960785f, 1}},
};

// Captions: the label, its group and key in the language tables.
struct Caption {
    // A pointer to member rather than a label: the table can be constant and shared, and
    // FillCaptions resolves it against its own panel with this->*.
    engine::Ref<UILabel> LoginPanel::*label;
    const char* group;
    const char* key;
};
// HaveRole and HaveRole2 are two labels with one text, hence the repeated key. A new caption needs
// just a line here, as FillCaptions walks the whole table and passes over labels that are not
// assigned.
constexpr Caption kCaptions[] = {
    {&LoginPanel::SelectSrvLabel, "loading", "SelectSrv"}, {&LoginPanel::EnterLab, "loading", "Enter"},
    {&LoginPanel::NoitceLab, "loading", "Notice"},         {&LoginPanel::RepairLab, "loading", "Repaire"},
    {&LoginPanel::SDKLogoutLab, "loading", "SDKLogout"},   {&LoginPanel::ServerTitle, "loading", "ServerTitle"},
    {&LoginPanel::ServerState1, "loading", "ServerState1"}, {&LoginPanel::ServerState2, "loading", "ServerState2"},
    {&LoginPanel::ServerState3, "loading", "ServerState3"}, {&LoginPanel::ServerState4, "loading", "ServerState4"},
    {&LoginPanel::HaveRole, "loading", "HaveRole"},        {&LoginPanel::HaveRole2, "loading", "HaveRole"},
    {&LoginPanel::LoginTitle, "login", "LoginTitle"},      {&LoginPanel::LoginAccount, "login", "LoginAccount"},
    {&LoginPanel::LoginPassword, "login", "LoginPassword"}, {&LoginPanel::LoginBtnName, "login", "LoginBtnName"},
    {&LoginPanel::BackLoginBtnName, "login", "BackLoginBtnName"}, {&LoginPanel::RegTitle, "login", "RegTitle"},
    {&LoginPanel::RegAccount, "login", "RegAccount"},      {&LoginPanel::RegPassword, "login", "RegPassword"},
    {&LoginPanel::RegRePassword, "login", "RegRePassword"}, {&LoginPanel::RegBtnName, "login", "RegBtnName"},
    {&LoginPanel::BackRegBtnName, "login", "BackRegBtnName"},
};

// The registration form's tabs.
constexpr const char* kTabLogin = "tog_login";
// Both tab names serve twice: Awake finds the objects by them, and OnToggleLogReg compares the
// clicked object's name with them. Changing one here means renaming the object in the layout as
// well.
constexpr const char* kTabReg = "tog_reg";

void ClickSound() {
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayUIJMTY1();
}

// A missing input reads as an empty text, so OnClickReg treats it like a field left blank and
// stops there.
std::string InputText(const engine::Ref<UIInput>& input) { return input ? input->value() : std::string(); }

}  // namespace

LoginPanel::LoginPanel() = default;

LoginPanel::~LoginPanel() {
    if (_instance == this) _instance = nullptr;
}

void LoginPanel::Awake() {
    CORV_HOTFIX_HOOK(void, "__LoginPanel__Awake_Void__Delegate", this);
    _instance = this;
    FillCaptions();
    // The two form tabs switch by their own name.
    for (const char* tab : {kTabLogin, kTabReg})
        if (auto t = transform()->FindDeep(tab))
            UIEventListener::Get(t->gameObject())->onClick = [this](GameObjectRef go) { OnToggleLogReg(go); };
    // The platform side's messages to the login screen: its notices go to the tip bars (the
    // second one opens the real-name form once it has run out).
    engine::Ref<LoginPanel> self(this);
    // The receiver is registered under the object's name, and OnDestroy puts an empty one under
    // that same name. The object must therefore not be renamed in between, or the old entry would
    // stay behind.
    engine::sdk::JavaBridge::Instance().SetReceiver(gameObject()->name(),
                                                    [self](std::string_view method, std::string_view arg) {
                                                        // A message can arrive when the panel is already
                                                        // gone, so the reference is tested before it is
                                                        // used.
                                                        if (!self) return;
                                                        if (method == "ShowTips2")
                                                            self->ShowTips2(std::string(arg));
                                                        else if (method == "ShowTips")
                                                            self->ShowTips(std::string(arg));
                                                        else
                                                            engine::LogWarningF("LoginPanel: no message {}", method);
                                                    });
}

void LoginPanel::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__LoginPanel__OnEnable_Void__Delegate", this);
    // The preloaded map scene's joystick is up by then: the login screen takes the whole screen
    // (and the touches) until a map shows the joystick again.
    if (PadHost::ShowJoyStick) PadHost::ShowJoyStick(false);
    // Each shown texture holds one reference, dropped again when the panel hides.
    if (NoticeBg) DynamicUIManager::LoadTexture(kNoticeBgTexture, NoticeBg, nullptr, true, nullptr);
    if (SelectServerBg) DynamicUIManager::LoadTexture(kSelectServerBgTexture, SelectServerBg, nullptr, true, nullptr);
}

// The conditions match those in OnEnable, so each load has its unload. If one side is changed
// alone, the texture's reference count no longer fits the number of times the panel is shown.
void LoginPanel::OnDisable() {
    CORV_HOTFIX_HOOK(void, "__LoginPanel__OnDisable_Void__Delegate", this);
    if (NoticeBg) DynamicUIManager::UnLoadDynamicUI(kNoticeBgTexture, eUnLoadSource::PanelClose);
    if (SelectServerBg) DynamicUIManager::UnLoadDynamicUI(kSelectServerBgTexture, eUnLoadSource::PanelClose);
}

void LoginPanel::OnDestroy() {
    CORV_HOTFIX_HOOK(void, "__LoginPanel__OnDestroy_Void__Delegate", this);
    // A panel that is no longer the current one leaves the receiver alone too, since a newer panel
    // may have registered its own under the same name.
    if (_instance == this) {
        _instance = nullptr;
        engine::sdk::JavaBridge::Instance().SetReceiver(gameObject()->name(), {});
    }
}

void LoginPanel::FillCaptions() {
    CORV_HOTFIX_HOOK(void, "__LoginPanel__FillCaptions_Void__Delegate", this);
    for (const Caption& c : kCaptions)
        if (const auto& label = this->*c.label) label->SetText(common::GameTexts::Language(c.group, c.key));
}

std::string LoginPanel::username() const {
    CORV_HOTFIX_HOOK(std::string, "__LoginPanel__get_username_String__Delegate", this);
    return _username ? _username->value() : std::string();
}

std::string LoginPanel::password() const {
    CORV_HOTFIX_HOOK(std::string, "__LoginPanel__get_password_String__Delegate", this);
    return _password ? _password->value() : std::string();
}

// The key belongs to the account: the stored login name with the suffix behind it, so that "abc"
// and "abd" have separate last servers. It reads the stored setting and not the input field, so
// typing another name does not change the key until that name is stored.
std::string LoginPanel::LastLoginKey() {
    CORV_HOTFIX_HOOK(std::string, "__LoginPanel__LastLoginKey_String__Delegate", nullptr);
    return engine::Settings::GetString(LoginSession::kLoginNameKey) + kLastLoginSuffix;
}

void LoginPanel::Start() {
    CORV_HOTFIX_HOOK(void, "__LoginPanel__Start_Void__Delegate", this);
    // The stored sound switches and volumes hold from the login screen on.
    Pad_SystemSetData::Instance().InitSystemSet(false, false);
    // Comes before the login paths further down, so that the ciphers are set or cleared by the
    // time one of them starts.
    securitySet();
    if (_username) _username->SetValue(engine::Settings::GetString(LoginSession::kLoginNameKey));
    if (_password) _password->SetValue({});
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance())
        audio->PlayPersistSoundWithName("loginmusic", "enter", true, false);
    if (BgAnimation) {
        const std::vector<engine::Ref<UIWidget>> bgs{engine::Ref<UIWidget>(BgAnimation.get())};
        UIUtility::AdjustBg(gameObject()->GetComponentInParent<UIRoot>(), &bgs);
    }
    PlayBgVideo();
    LoginSession* sm = LoginSession::instance;
    if (sm && sm->isLoginSDK) {
        SetShown(login, false);
        SetShown(bg, false);
        SetShown(waitPanel, true);
        // Showing the announcements area here steers the later ShowWait: it finds the area on,
        // hides it and goes to the wait panel directly, instead of fetching the list through
        // OpenNotice.
        SetShown(notice, true);
        first = true;
        // Must be read before the next two lines, which overwrite the name it tests.
        const bool noAccount = LoginSession::Username.empty();
        LoginSession::Username = LoginSession::kGetList;
        LoginSession::Password = LoginSession::kGetList;
        auto* sdk = PlatformSdkManager::Instance();
        // Three ways on from here: login parameters already held by the connector go to
        // SDKDoLogin, a session that had no account name just gets the wait panel, and otherwise
        // the login is started with the marker values set above.
        if (sdk && sdk->Connector() && !sdk->Connector()->ParamLogin.empty()) {
            sm->SDKDoLogin();
            return;
        }
        if (noAccount) {
            ShowWait();
            return;
        }
        // The ordered type keeps the fields in the order they are added, so the dumped text reads
        // uid, token, channelid. The plain json type would sort them by name.
        nlohmann::ordered_json held;
        held["uid"] = LoginSession::Username;
        held["token"] = LoginSession::Password;
        held["channelid"] = LoginSession::SDKCID;
        sm->StartCoroutine(sm->_SDKDoLogin(held.dump()));
        return;
    }
    // Without the SDK, a server list already held by the session means the form can be skipped.
    // With an empty list the views stay as they are.
    if (!LoginSession::serverList.empty()) ShowWait();
}

void LoginPanel::Update() {
    CORV_HOTFIX_HOOK(void, "__LoginPanel__Update_Void__Delegate", this);
    CountDown(tips, tipsRemain);
    // Remembers whether the second tip was running before this frame's countdown, so the form
    // opens on the one frame where the time runs out. With 0.01 s left before and 0 after, the
    // test holds; on the next frame it is 0 before as well and nothing happens.
    const bool tip2Shown = tips2Remain > 0;
    CountDown(tips2, tips2Remain);
    // The second tip bar leads to the real-name form once it has run out.
    if (tip2Shown && tips2Remain <= 0)
        if (auto* verified = Pad_VerifiedPanel::Instance()) verified->gameObject()->SetActive(true);
}

// Brings the network handler in line with the session's security type. With no session or another
// type both ciphers are dropped, so none is left over from an earlier setting.
void LoginPanel::securitySet() {
    CORV_HOTFIX_HOOK(void, "__LoginPanel__securitySet_Void__Delegate", this);
    LoginSession* sm = LoginSession::instance;
    auto& handler = NetSocket::NetworkManager::ClientHandle();
    if (!sm || sm->Securitytype != NetSocket::Crypt::kTypeRc4) {
        handler.encrypt.reset();
        handler.decrypt.reset();
        return;
    }
    // The key text turns into the cipher's bytes through the stream codec.
    NetSocket::MsgStream keyStream;
    keyStream.WriteBytesText(sm->Securitykey);
    const std::vector<uint8_t> keyBytes = keyStream.OutByte();
    // The span only points into keyBytes, which has to stay alive and unchanged until both Init
    // calls are done.
    std::span<const uint8_t> key(keyBytes);
    // Two objects with the same key, one for each direction: an RC4 state moves on with every
    // byte, so sending and receiving through a single one would put both streams out of step with
    // the server.
    handler.encrypt = std::make_unique<NetSocket::Crypt>();
    handler.encrypt->Init(sm->Securitytype, key);
    handler.decrypt = std::make_unique<NetSocket::Crypt>();
    handler.decrypt->Init(sm->Securitytype, key);
}

void LoginPanel::ShowTips(const std::string& str) {
    CORV_HOTFIX_HOOK(void, "__LoginPanel__ShowTips_String_Void__Delegate", this, str);
    ShowTipOn(tips, tipsRemain, str);
}

void LoginPanel::ShowTips2(const std::string& str) {
    CORV_HOTFIX_HOOK(void, "__LoginPanel__ShowTips2_String_Void__Delegate", this, str);
    ShowTipOn(tips2, tips2Remain, str);
}

void LoginPanel::HideShowMask(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__LoginPanel__HideShowMask_Boolean_Void__Delegate", this, isShow);
    if (mask) SetShown(mask->gameObject(), isShow);
}

void LoginPanel::ShowWait() {
    CORV_HOTFIX_HOOK(void, "__LoginPanel__ShowWait_Void__Delegate", this);
    // If the announcements area is on, this call closes it; if not, OpenNotice shows the wait
    // panel and asks for the list. Either way the wait panel is on before the form views below are
    // hidden.
    if (Shown(notice)) {
        SetShown(notice, false);
        SetShown(waitPanel, true);
    } else {
        OpenNotice();
    }
    SetShown(bg, false);
    SetShown(login, false);
    SetShown(reg, false);
    // The result is an object only when a server was found. Otherwise the name, icon and state
    // keep what they showed before.
    const nlohmann::json last = LoginSession::GetServerByType(LastLoginKey());
    if (last.is_object()) {
        // Read as the server list reads them: a numeric text counts, a field of another kind is no crash.
        if (quick_label) quick_label->SetText(corv::jsonfields::TextField(last, "siteName"));
        if (last.contains("severState")) {
            const int64_t s = corv::jsonfields::IntField(last, "severState");
            // Guards the table access, since the number comes from the server list. With five
            // entries, 4 picks the last look, while 5 or -1 leaves icon and text unchanged. The
            // cast keeps the comparison signed.
            if (s >= 0 && s < int64_t(std::size(kStateLooks))) {
                const ServerStateLook& look = kStateLooks[s];
                if (quick_icon) quick_icon->SetSpriteName(look.icon);
                if (quick_state) {
                    quick_state->SetText(common::GameTexts::Language("loading", look.key));
                    if (look.recolour) quick_state->SetColor(look.colour);
                }
            }
        }
    }
    if (first) {
        if (LoginSession::instance) LoginSession::instance->DoJoinGameEx();
        first = false;
    }
}

void LoginPanel::DoLogin() {
    CORV_HOTFIX_HOOK(void, "__LoginPanel__DoLogin_Void__Delegate", this);
    ClickSound();
    // The two accessors return an empty text for a missing input as well, so the click then ends
    // here without a tip.
    if (username().empty() || password().empty()) return;
    LoginSession* sm = LoginSession::instance;
    if (!sm) {
        engine::LogError("LoginPanel.DoLogin: no system manager");
        return;
    }
    // The login belongs to the system manager: a panel hidden before the reply keeps it going.
    sm->StartCoroutine(sm->_DoLogin());
}

void LoginPanel::OnClickQuickLogin() {
    CORV_HOTFIX_HOOK(void, "__LoginPanel__OnClickQuickLogin_Void__Delegate", this);
    ClickSound();
    // Start on the SDK path and OnClickWaitBack write this marker into both fields. It stands in
    // place of an account, so the session's join takes over and the last server is not looked up.
    if (LoginSession::Username == LoginSession::kGetList && LoginSession::Password == LoginSession::kGetList) {
        if (LoginSession::instance) LoginSession::instance->DoJoinGameEx();
        return;
    }
    // The same lookup as in ShowWait, so the server entered is the one named on the panel as long
    // as the list and the stored login name have not changed since. The two calls should be
    // changed together.
    const nlohmann::json last = LoginSession::GetServerByType(LastLoginKey());
    if (!last.is_object()) {
        // An empty server list: say so instead of an enter button that seems dead.
        engine::LogWarning("LoginPanel: the login reply lists no server to enter");
        ShowTips(common::GameTexts::Language("logintips", "noserver"));
        return;
    }
    LoginSession::EnterServer(last);
}

void LoginPanel::OnClickRepair() {
    CORV_HOTFIX_HOOK(void, "__LoginPanel__OnClickRepair_Void__Delegate", this);
    if (repairPanel) repairPanel->SetActive(true);
    else engine::LogError("LoginPanel: no repair panel");
}

void LoginPanel::OnClickWaitBack() {
    CORV_HOTFIX_HOOK(void, "__LoginPanel__OnClickWaitBack_Void__Delegate", this);
    ClickSound();
    auto* sdk = PlatformSdkManager::Instance();
    // Called while the session still holds the old account, whereas OnClickLogout follows after
    // the inputs are emptied and the markers written. Without an SDK manager the reset in between
    // still takes place.
    if (sdk) sdk->LogOutCallBack();
    if (_username) _username->SetValue({});
    if (_password) _password->SetValue({});
    LoginSession::Username = LoginSession::kGetList;
    LoginSession::Password = LoginSession::kGetList;
    if (sdk) sdk->OnClickLogout();
}

void LoginPanel::OnClickNotice() {
    CORV_HOTFIX_HOOK(void, "__LoginPanel__OnClickNotice_Void__Delegate", this);
    ClickSound();
    if (Shown(notice)) {
        SetShown(notice, false);
        SetShown(waitPanel, true);
        return;
    }
    // Logs and carries on: OpenNotice still turns the wait panel on before it returns at its own
    // test for the missing view.
    if (!NoticeGo) engine::LogError("LoginPanel: no announcements view");
    OpenNotice();
}

void LoginPanel::OpenNotice() {
    CORV_HOTFIX_HOOK(void, "__LoginPanel__OpenNotice_Void__Delegate", this);
    // The announcements area comes up over the wait panel once the operator's list has arrived
    // with entries. Until then, and for good when there is no list (no address, a failed or an
    // empty fetch), the wait panel stays: the way into the game is never covered by an empty frame.
    SetShown(waitPanel, true);
    if (!NoticeGo) return;
    // No address learnt by the update step: the operator serves no announcements.
    if (UpdateManager::anounceMentPath.empty()) return;
    engine::Ref<LoginPanel> self(this);
    // Set before ShowNotice, so the callback is in place however soon the list is shown. The list
    // can also come late, which is why the callback first checks that the panel still exists and
    // is visible with its parents, and only then swaps the two views.
    NoticeGo->OnListShown = [self] {
        if (!self || !self->gameObject()->activeInHierarchy()) return;
        SetShown(self->notice, true);
        SetShown(self->waitPanel, false);
    };
    NoticeGo->ShowNotice(0, *this);
}

void LoginPanel::OnClickCloseNotice() {
    CORV_HOTFIX_HOOK(void, "__LoginPanel__OnClickCloseNotice_Void__Delegate", this);
    SetShown(notice, false);
    SetShown(waitPanel, true);
    ClickSound();
}

void LoginPanel::OnClickCancelRepairBtn() {
    CORV_HOTFIX_HOOK(void, "__LoginPanel__OnClickCancelRepairBtn_Void__Delegate", this);
    SetShown(repairPanel, false);
}

void LoginPanel::OnClickConfirmRepairBtn() {
    CORV_HOTFIX_HOOK(void, "__LoginPanel__OnClickConfirmRepairBtn_Void__Delegate", this);
}

void LoginPanel::OnClickSDKLogoOut() { CORV_HOTFIX_HOOK(void, "__LoginPanel__OnClickSDKLogoOut_Void__Delegate", this); }

void LoginPanel::OnClickClose() {
    CORV_HOTFIX_HOOK(void, "__LoginPanel__OnClickClose_Void__Delegate", this);
    // Hides the panel without destroying it: _instance stays set, and code that asks for the
    // current panel must expect an inactive one.
    gameObject()->SetActive(false);
}

void LoginPanel::OnToggleLogReg(const GameObjectRef& tran) {
    CORV_HOTFIX_HOOK(void, "__LoginPanel__OnToggleLogReg_GameObject_Void__Delegate", this, tran);
    if (!tran) return;
    const std::string& name = tran->name();
    if (name == kTabLogin) {
        SetShown(reg, false);
        SetShown(login, true);
    } else if (name == kTabReg) {
        SetShown(reg, true);
        SetShown(login, false);
    }
}

void LoginPanel::OnClickReg() {
    CORV_HOTFIX_HOOK(void, "__LoginPanel__OnClickReg_Void__Delegate", this);
    const std::string account = InputText(_reg_username);
    const std::string pass = InputText(_reg_password);
    const std::string repeat = InputText(_reg_rpassword);
    // Blank fields end the click without a word, before the comparison: three empty inputs would
    // otherwise count as matching passwords and get the tip about length instead.
    if (account.empty() || pass.empty() || repeat.empty()) return;
    if (pass != repeat) {
        ShowTips("输入密码不一致");
        return;
    }
    // Only the account's length is checked; "1" is the testers' account.
    if (common::Utf16::Length(account) <= 4 && account != "1") {
        // An account of 4 such as "abcd" is turned away, and one of 5 such as "abcde" goes
        // through.
        ShowTips("密码或账号最短为5位");
        return;
    }
    // Raised before the coroutine starts, and each way out of DoReg lowers it again. A new early
    // exit there needs the same call, or the mask stays over the screen.
    HideShowMask(true);
    StartCoroutine(DoReg());
}

engine::Routine LoginPanel::DoReg() {
    LoginSession* sm = LoginSession::instance;
    const std::string account = InputText(_reg_username);
    const std::string pass = InputText(_reg_password);
    // The password goes only over https, in the form's body; it is never logged.
    const std::string url = sm ? sm->Reg_url : std::string();
    // A search backwards from position 0 can match only at the very start, so this is a prefix
    // test. A missing session gives an empty address and fails it too, which is why sm can be used
    // without a check from here on.
    if (url.rfind("https://", 0) != 0) {
        engine::LogError(url.empty() ? "registration: no endpoint is configured (the Reg_url setting)"
                                     : "registration: refused to send credentials to a non-https endpoint");
        HideShowMask(false);
        co_return;
    }
    // Kept in the session as well as sent, so the form's time field and LoginSession::_time hold
    // the same value.
    LoginSession::_time = uint32_t(TimerManager::ConvertDateTimeInt(common::DateTime::LocalNow()));
    engine::WebForm form;
    form.AddField("agent", sm->Agent);
    form.AddField("username", account);
    form.AddField("password", pass);
    form.AddField("time", std::to_string(LoginSession::_time));
    if (sm->TestServerNo != 0) form.AddField("serverno", std::to_string(sm->TestServerNo));
    form.AddField("version", std::to_string(LoginSession::ReleaseVersion));
    auto req = engine::WebRequest::Post(url, form)->Send();
    co_await req;
    // Error and body are copied out first, because the request is disposed of before either is
    // examined.
    const std::string error = req->error();
    const std::string body = req->text();
    req->Dispose();
    if (!error.empty()) {
        engine::LogError("registration: " + error);
        HideShowMask(false);
        co_return;
    }
    // The last argument turns a parse failure into a discarded value instead of an exception. A
    // body that is not JSON and an object with an "error" field then end in the same tip.
    const nlohmann::json reply = nlohmann::json::parse(body, nullptr, false);
    if (reply.is_discarded() || (reply.is_object() && reply.contains("error"))) {
        HideShowMask(false);
        ShowTips("账号重复");
        co_return;
    }
    // Puts the new account into the login form, the same two inputs DoLogin reads, before the
    // session's login runs below.
    if (_username) _username->SetValue(account);
    if (_password) _password->SetValue(pass);
    User_Dot();
    co_await engine::WaitForSeconds{3.0f};
    // The session is fetched again instead of using sm, since it may have gone during the request
    // or the three seconds of waiting. Awaiting the login keeps the mask up until it has finished.
    if (LoginSession::instance) co_await LoginSession::instance->_DoLogin();
    HideShowMask(false);
}

void LoginPanel::User_Dot() {
    CORV_HOTFIX_HOOK(void, "__LoginPanel__User_Dot_Void__Delegate", this);
    // The stored setting makes this event a one-time matter across restarts: it is sent when the
    // value is 0 or absent, then set to 1.
    if (engine::Settings::GetInt("account_creation", 0) != 0) return;
    PlatformSdkManager::SDKEventPoint("custom_loss", "account_creation", "1");
    engine::Settings::SetInt("account_creation", 1);
}

void LoginPanel::OnUIEvent(const std::string& text, const std::string& p1, const std::string& p2,
                           const std::string& p3) {
    CORV_HOTFIX_HOOK(void, "__LoginPanel__OnUIEvent_String_Object_Object_Object_Void__Delegate", this, text, p1, p2,
                     p3);
    engine::LogInfoF("OnUIEvent {0}, {1}, {2}, {3}", text, p1, p2, p3);
}

bool LoginPanel::CanPlayBgVideo() {
    CORV_HOTFIX_HOOK(bool, "__LoginPanel__CanPlayBgVideo_Boolean__Delegate", nullptr);
    const engine::DeviceFacts& device = engine::Device::Facts();
    if (device.graphicsDeviceType == "OpenGLES2") return false;
    const std::string& os = device.operatingSystem;
    // Looks for a part of the text, so "Android OS 5.1" is refused with the rest of version 5,
    // while "Android OS 10" contains neither text and passes.
    return os.find("Android OS 4") == std::string::npos && os.find("Android OS 5") == std::string::npos;
}

void LoginPanel::PlayBgVideo() {
    CORV_HOTFIX_HOOK(void, "__LoginPanel__PlayBgVideo_Void__Delegate", this);
    if (BgAnimation)
        if (auto* steps = GameSteps::Current()) BgAnimation->SetMainTexture(steps->DyLoginFirstFram);
    if (!CanPlayBgVideo()) return;
    const std::string packaged = AssetBundles::AssetbundlePath::GetLoadFromFileStreammingAssetsAssetBundlePath("", VideoName);
    std::string downloaded = AssetBundles::AssetbundlePath::GetPersistAssetBundlePath("", VideoName);
    for (size_t at; (at = downloaded.find("file:///")) != std::string::npos;) downloaded.erase(at, 8);
    std::error_code ec;
    // A downloaded video goes before the packaged one. The name is tested first because an empty
    // one could leave the path of the folder, which may well exist. With the error code, a failed
    // check gives false instead of throwing, and the packaged file is used.
    const std::string url = !VideoName.empty() && std::filesystem::exists(downloaded, ec) ? downloaded : packaged;
    if (!BgVidoPlayer) return;
    BgVidoPlayer->url = url;
    BgVidoPlayer->Play();
    StartCoroutine(ShowBgVideoWhenPrepared());
}

// Looks once a frame and tests the player each time, so the wait also ends when the player is
// gone.
engine::Routine LoginPanel::ShowBgVideoWhenPrepared() {
    while (BgVidoPlayer && !BgVidoPlayer->isPrepared()) co_await engine::NextFrame{};
    co_await engine::WaitForSeconds{0.2f};
    // The headless player draws no frames: the background keeps its first-frame picture.
}

void LoginPanel::OnLoginRoleList(const Com::Message::S_USER_LOGIN_NEW& msg) {
    CORV_HOTFIX_HOOK(void, "__LoginPanel__OnLoginRoleList_S_USER_LOGIN_NEW_Void__Delegate", this, msg);
    NetSocket::Handler::MainRoleRecord().UserId = msg.userid();
    if (LoginSession* sm = LoginSession::instance) {
        // Roles are added behind those mCharList already holds; this method does not empty the
        // list.
        for (const auto& r : msg.rolelist()) {
            CharInfo c;
            c.name = r.name();
            c.cid = r.playerid();
            c.carr = uint16_t(r.career());
            c.sex = r.gender();
            c.lvl = r.level();
            c.LeftWeapon = r.leftweapon();
            // Some names differ between message and role: Toufa is filled from entoplastron, and
            // RightWeapon from weapon.
            c.Toufa = r.entoplastron();
            c.RightWeapon = r.weapon();
            c.Cloth = r.clothes();
            c.FashionIDList.assign(r.fashionidlist().begin(), r.fashionidlist().end());
            c.crtm = uint32_t(r.createtime());
            c.camp = uint32_t(r.camp());
            // The properties are copied into the helper's own record type, from which the glove,
            // tail and wing values of the role are worked out. This has to come before the move
            // into the list, after which c must not be read.
            std::vector<FacadeProperty> props;
            props.reserve(size_t(r.propertylist_size()));
            for (const auto& p : r.propertylist()) props.push_back({p.key(), p.value(), p.strvalue()});
            LoadConfigHelper::GetModelIDByRepeatedField(props, c.gloveID, c.tailLevel, c.wingID);
            sm->mCharList.push_back(std::move(c));
        }
    }
    SetShown(server, false);
    // Follows the filling of the list, so the role step finds the roles when it starts. It also
    // runs when there is no session.
    if (auto* steps = GameSteps::Current()) steps->ChangeGameStep(eGameStep::CharBuilder);
    // Reported once and then remembered in the settings, in the same way as in User_Dot.
    if (engine::Settings::GetInt("server_selecte", 0) == 0) {
        PlatformSdkManager::SDKEventPoint("custom_loss", "server_selecte", "1");
        engine::Settings::SetInt("server_selecte", 1);
    }
}
