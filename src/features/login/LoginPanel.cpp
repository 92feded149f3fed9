#include "features/login/LoginPanel.h"

#include <nlohmann/json.hpp>

#include "common/GameTexts.h"
#include "core/game/GameStepManager.h"
#include "core/system/SystemManager.h"
#include "config/LoadConfigHelper.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/io/Settings.h"
#include "engine/media/VideoPlayer.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "engine/sdk/JavaBridge.h"
#include "features/login/Pad_VerifiedPanel.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "net/Crypt.h"
#include "net/NetworkManager.h"
#include "platform/PlatformSdkManager.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/player_records.pb.h"
#include "uikit/UIInput.h"
#include "uikit/UILabel.h"
#include "uikit/UIPanel.h"
#include "world/entity/PlayerManager.h"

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
          engine::Method("OnClickServer", &LoginPanel::OnClickServer));

LoginPanel* LoginPanel::_instance = nullptr;
bool LoginPanel::first = false;

namespace {

using GameObjectRef = LoginPanel::GameObjectRef;

void SetShown(const GameObjectRef& go, bool on) {
    if (go && go->activeSelf() != on) go->SetActive(on);
}

bool Shown(const GameObjectRef& go) { return go && go->activeSelf(); }

void ShowTipOn(const GameObjectRef& bar, float& remain, const std::string& str) {
    if (str.empty()) return;
    remain = LoginPanel::kTipSeconds;
    SetShown(bar, true);
    if (!bar) return;
    if (auto label = bar->GetComponentInChildren<UILabel>(true)) label->SetText(str);
}

void CountDown(const GameObjectRef& bar, float& remain) {
    if (remain <= 0) return;
    remain -= engine::Time().deltaTime();
    if (remain < 0) {
        SetShown(bar, false);
        remain = 0;
    }
}

// The wait panel's state texts of "severState" 0 to 4 (group "loading").
constexpr const char* kStateKeys[] = {"BaoMan", "LiuChang", "WeiHu", "CeShiZhong", "XinFu"};

}  // namespace

LoginPanel::LoginPanel() = default;

LoginPanel::~LoginPanel() {
    if (_instance == this) _instance = nullptr;
}

void LoginPanel::Awake() { _instance = this; }

void LoginPanel::OnDestroy() {
    if (_instance == this) _instance = nullptr;
}

std::string LoginPanel::username() const { return _username ? _username->value() : std::string(); }

std::string LoginPanel::password() const { return _password ? _password->value() : std::string(); }

std::string LoginPanel::LastLoginKey() {
    return engine::Settings::GetString(SystemManager::kLoginNameKey) + kLastLoginSuffix;
}

void LoginPanel::Start() {
    CORV_HOTFIX_HOOK(void, "__LoginPanel__Start_Void__Delegate", this);
    securitySet();
    if (_username) _username->SetValue(engine::Settings::GetString(SystemManager::kLoginNameKey));
    if (_password) _password->SetValue({});
    PlayBgVideo();
    SystemManager* sm = SystemManager::instance;
    if (sm && sm->isLoginSDK) {
        SetShown(login, false);
        SetShown(bg, false);
        SetShown(waitPanel, true);
        SetShown(notice, true);
        first = true;
        const bool noAccount = SystemManager::Username.empty();
        SystemManager::Username = SystemManager::kGetList;
        SystemManager::Password = SystemManager::kGetList;
        auto* sdk = PlatformSdkManager::Instance();
        if (sdk && sdk->Connector() && !sdk->Connector()->ParamLogin.empty()) {
            sm->SDKDoLogin();
            return;
        }
        if (noAccount) {
            ShowWait();
            return;
        }
        nlohmann::ordered_json held;
        held["uid"] = SystemManager::Username;
        held["token"] = SystemManager::Password;
        held["channelid"] = SystemManager::SDKCID;
        sm->StartCoroutine(sm->_SDKDoLogin(held.dump()));
        return;
    }
    if (!SystemManager::serverList.empty()) ShowWait();
}

void LoginPanel::Update() {
    CountDown(tips, tipsRemain);
    const bool tip2Shown = tips2Remain > 0;
    CountDown(tips2, tips2Remain);
    // The second tip bar leads to the real-name form once it has run out.
    if (tip2Shown && tips2Remain <= 0)
        if (auto* verified = Pad_VerifiedPanel::Instance()) verified->gameObject()->SetActive(true);
}

void LoginPanel::securitySet() {
    CORV_HOTFIX_HOOK(void, "__LoginPanel__securitySet_Void__Delegate", this);
    SystemManager* sm = SystemManager::instance;
    auto& handler = NetSocket::NetworkManager::ClientHandle();
    if (!sm || sm->Securitytype != NetSocket::Crypt::kTypeRc4) {
        handler.encrypt.reset();
        handler.decrypt.reset();
        return;
    }
    std::span<const uint8_t> key(reinterpret_cast<const uint8_t*>(sm->Securitykey.data()), sm->Securitykey.size());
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
    if (Shown(notice)) {
        SetShown(notice, false);
        SetShown(waitPanel, true);
    } else {
        // The announcements come with the rest of the login feature; without them the wait
        // panel shows.
        SetShown(waitPanel, !notice);
        SetShown(notice, true);
    }
    SetShown(bg, false);
    SetShown(login, false);
    SetShown(reg, false);
    const nlohmann::json last = SystemManager::GetServerByType(LastLoginKey());
    if (last.is_object()) {
        if (quick_label) quick_label->SetText(last.value("siteName", std::string()));
        const auto state = last.find("severState");
        if (quick_state && state != last.end() && state->is_number_integer()) {
            const int s = state->get<int>();
            if (s >= 0 && s < int(std::size(kStateKeys)))
                quick_state->SetText(common::GameTexts::Language("loading", kStateKeys[s]));
        }
    }
    if (first) {
        if (SystemManager::instance) SystemManager::instance->DoJoinGameEx();
        first = false;
    }
}

void LoginPanel::DoLogin() {
    CORV_HOTFIX_HOOK(void, "__LoginPanel__DoLogin_Void__Delegate", this);
    if (username().empty() || password().empty()) return;
    SystemManager* sm = SystemManager::instance;
    if (!sm) {
        engine::LogError("LoginPanel.DoLogin: no system manager");
        return;
    }
    StartCoroutine(sm->_DoLogin());
}

void LoginPanel::OnClickQuickLogin() {
    CORV_HOTFIX_HOOK(void, "__LoginPanel__OnClickQuickLogin_Void__Delegate", this);
    if (SystemManager::Username == SystemManager::kGetList && SystemManager::Password == SystemManager::kGetList) {
        if (SystemManager::instance) SystemManager::instance->DoJoinGameEx();
        return;
    }
    SystemManager::EnterServer(SystemManager::GetServerByType(LastLoginKey()));
}

void LoginPanel::OnClickRepair() {
    CORV_HOTFIX_HOOK(void, "__LoginPanel__OnClickRepair_Void__Delegate", this);
    if (repairPanel) repairPanel->SetActive(true);
    else engine::LogError("LoginPanel: no repair panel");
}

void LoginPanel::OnClickWaitBack() {
    CORV_HOTFIX_HOOK(void, "__LoginPanel__OnClickWaitBack_Void__Delegate", this);
    auto* sdk = PlatformSdkManager::Instance();
    if (sdk) sdk->LogOutCallBack();
    if (_username) _username->SetValue({});
    if (_password) _password->SetValue({});
    SystemManager::Username = SystemManager::kGetList;
    SystemManager::Password = SystemManager::kGetList;
    if (sdk) sdk->OnClickLogout();
}

void LoginPanel::PlayBgVideo() {
    CORV_HOTFIX_HOOK(void, "__LoginPanel__PlayBgVideo_Void__Delegate", this);
    if (!BgVidoPlayer || VideoName.empty()) return;
    BgVidoPlayer->url = VideoName;
    BgVidoPlayer->Play();
}

void LoginPanel::OnLoginRoleList(const Com::Message::S_USER_LOGIN_NEW& msg) {
    CORV_HOTFIX_HOOK(void, "__LoginPanel__OnLoginRoleList_S_USER_LOGIN_NEW_Void__Delegate", this, msg);
    if (PlayerManager::characterInfo) PlayerManager::characterInfo->UserId = msg.userid();
    if (SystemManager* sm = SystemManager::instance) {
        for (const auto& r : msg.rolelist()) {
            CharInfo c;
            c.name = r.name();
            c.cid = r.playerid();
            c.carr = uint16_t(r.career());
            c.sex = r.gender();
            c.lvl = r.level();
            c.LeftWeapon = r.leftweapon();
            c.Toufa = r.entoplastron();
            c.RightWeapon = r.weapon();
            c.Cloth = r.clothes();
            c.FashionIDList.assign(r.fashionidlist().begin(), r.fashionidlist().end());
            c.crtm = uint32_t(r.createtime());
            c.camp = uint32_t(r.camp());
            std::vector<FacadeProperty> props;
            props.reserve(size_t(r.propertylist_size()));
            for (const auto& p : r.propertylist()) props.push_back({p.key(), p.value(), p.strvalue()});
            LoadConfigHelper::GetModelIDByRepeatedField(props, c.gloveID, c.tailLevel, c.wingID);
            sm->mCharList.push_back(std::move(c));
        }
    }
    SetShown(server, false);
    if (auto* steps = GameStepManager::Current()) steps->ChangeGameStep(eGameStep::CharBuilder);
    if (engine::Settings::GetInt("server_selecte", 0) == 0) {
        engine::sdk::JavaBridge::Instance().Call("SDKEventPoint",
                                                 {R"({"custom_loss":"server_selecte","value":"1"})"});
        engine::Settings::SetInt("server_selecte", 1);
    }
}
