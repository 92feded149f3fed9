#pragma once
// Handlers of the login screen's server replies: the game-server login, role creation and
// deletion, the forced-offline notice and the server's logout.
#include "net/IMessageHandler.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/player.pb.h"

namespace NetSocket::Handler {

// The role list of the account: marks the client logged in once and hands the list on.
class SUserLoginNewHandler : public MessageHandlerOf<Com::Message::S_USER_LOGIN_NEW> {
public:
    void action() override;
};

// A role was deleted: the role screen drops its entry.
class SUserDeletePlayerHandler : public MessageHandlerOf<Com::Message::S_USER_DELETE_PLAYER> {
public:
    void action() override;
};

// The result of role creation, for the role screen when it exists.
class SSelectGenderHandler : public MessageHandlerOf<Com::Message::S_SELECT_GENDER> {
public:
    void action() override;
};

// The play-time limit forces the player offline: a notice whose buttons both quit.
class SUserLoginErrorHandler : public MessageHandlerOf<Com::Message::S_LOGIN_ERROR> {
public:
    void action() override;
};

// The server ends the play of this client (reason in Rlt).
class SUserLogout : public MessageHandlerOf<Com::Message::S_USER_LOGOUT> {
public:
    void action() override;

    // How each reason is shown: the log line (empty: the language text), whether a tip
    // shows and whether its confirm button returns to the login step instead of quitting.
    struct Reason {
        int32_t rlt;
        const char* logLine;
        bool showTip;
        bool confirmReturnsToLogin;
        bool setConnectFail;
    };
    static const Reason* FindReason(int32_t rlt);
    // The two dialogs: confirm returns to the login step (cancel quits), or both buttons quit.
    void OnOtherLogin(const std::string& tips);
    void OnAntiAddiction(const std::string& tips);
};

// Parses the anti-addiction registration reply; its behaviour comes from the hot-fix scripts
// and it has no entry in the compiled table.
class SUserRegisterPreventHandler : public MessageHandlerOf<Com::Message::S_REGISTER_PREVENT_INDULGE> {
public:
    void action() override;
};

}  // namespace NetSocket::Handler
