#pragma once
// The login screen of the login step: the account and registration forms, the tip bars, the
// mask, the wait panel with the quick entry and the server choice. Lives as long as the login
// scene.
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "common/OrderedMap.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Routine.h"
#include "hotfix/Hook.h"

class Notice;
class UIInput;
class UISprite;
class UITexture;
class UILabel;
class UIPanel;
class UIToggle;

namespace engine {
class GameObject;
class VideoPlayer;
}  // namespace engine

namespace Com::Message {
class S_USER_LOGIN_NEW;
}

class LoginPanel : public engine::Behaviour {
public:
    using GameObjectRef = engine::Ref<engine::GameObject>;
    static constexpr float kTipSeconds = 3.0f;
    // The settings key of the account's last server: the account name followed by this.
    static constexpr const char* kLastLoginSuffix = "_lastLogin";

    LoginPanel();
    ~LoginPanel() override;

    static LoginPanel* Instance() {
        CORV_HOTFIX_HOOK(LoginPanel*, "__LoginPanel__get_Instance_LoginPanel__Delegate", nullptr);
        return _instance;
    }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The login form.
    engine::Ref<UIInput> _username, _password;
    engine::Ref<UIPanel> mask;
    GameObjectRef bg, login, server, reg, waitPanel, notice, tips, tips2;
    GameObjectRef repairPanel;
    engine::Ref<UILabel> quick_label, quick_state;
    engine::Ref<UISprite> quick_icon;
    // The registration form: account, password, password repeated.
    engine::Ref<UIInput> _reg_username, _reg_password, _reg_rpassword;
    engine::Ref<UITexture> BgAnimation;
    // Backgrounds of the announcements and of the server choice, loaded while the panel shows.
    engine::Ref<UITexture> NoticeBg, SelectServerBg;
    engine::Ref<engine::VideoPlayer> BgVidoPlayer;
    std::string VideoName;
    float tipsRemain = 0, tips2Remain = 0;
    static bool first;

    // The account and password typed ("" without the inputs).
    std::string username() const;
    std::string password() const;

    void ShowTips(const std::string& str);
    void ShowTips2(const std::string& str);
    void HideShowMask(bool isShow);
    void ShowWait();
    void DoLogin();
    void OnClickQuickLogin();
    void OnClickWaitBack();
    // The repair button: shows the repair panel.
    void OnClickRepair();
    void OnClickCancelRepairBtn();
    // The announcements buttons: open (or close) them in place of the wait panel.
    void OnClickNotice();
    void OnClickCloseNotice();
    // Fetches the announcements; their area replaces the wait panel when the list arrives.
    void OpenNotice();
    engine::Ref<Notice> NoticeGo;
    // The repair itself and the SDK logout button are the script layer's.
    void OnClickConfirmRepairBtn();
    void OnClickSDKLogoOut();
    void OnClickClose();
    // The registration button: the checks, then DoReg.
    void OnClickReg();
    engine::Routine DoReg();
    // The login and registration tabs, by the tapped object's name.
    void OnToggleLogReg(const GameObjectRef& tran);
    // The account-created event point, once per device.
    void User_Dot();
    void OnUIEvent(const std::string& text, const std::string& p1, const std::string& p2, const std::string& p3);
    void PlayBgVideo();
    // Whether the device plays the background video (not on OpenGL ES 2 or Android 4 and 5).
    static bool CanPlayBgVideo();
    // The game server's login reply: the role list, then the role step.
    void OnLoginRoleList(const Com::Message::S_USER_LOGIN_NEW& msg);
    // Sets the connection's payload ciphers from the system manager's security settings.
    void securitySet();

    // The settings key of the last server of the stored account.
    static std::string LastLoginKey();

    // --- the server choice
    GameObjectRef toggleParent, area_tmp, btnParent, HaveRoleGrid, btn_tmp, btn_lastLogin;
    std::vector<engine::Ref<UIToggle>> LeftList;
    int serverArea = 0;

    void OnClickSelectServer();
    void ShowServerArea();
    void AddArea();
    // The change of an area toggle (UIToggle::current).
    void OnClickArea();
    void SetHaveRoleServer();
    // -2 the account's servers, -1 the recommended ones, otherwise the area of that key.
    void ShowServerList(int page);
    void AddSeverInfoToGrid(const std::vector<const nlohmann::json*>& data, const GameObjectRef& grid);
    // The same, from a table of server records by "serverno", in its order.
    void AddSeverInfoToGrid(const common::OrderedMap<int32_t, nlohmann::json>& data, const GameObjectRef& grid);
    void AddServer(const nlohmann::json& data);
    void OnClickServerListClose();
    // Points the script layer fills; nothing of their own.
    void InitTuijian();
    void OnClickTuijian();
    void OnClickLastLogin();
    void OnClickServer();

    // The captions filled from the language tables.
    engine::Ref<UILabel> EnterLab, NoitceLab, RepairLab, SDKLogoutLab, SelectSrvLabel, ServerTitle, ServerState1,
        ServerState2, ServerState3, ServerState4, HaveRole, HaveRole2, LoginTitle, LoginAccount, LoginPassword,
        LoginBtnName, BackLoginBtnName, RegTitle, RegAccount, RegPassword, RegRePassword, RegBtnName, BackRegBtnName;
    void FillCaptions();

private:
    static LoginPanel* _instance;
    engine::Routine ShowBgVideoWhenPrepared();
};
