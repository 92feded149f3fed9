/*
 * Declares one handler class per guild escort or goddess message. The base template
 * MessageHandlerOf is given the protobuf type, and action() is the single override in each class;
 * its body decides whether the message ends up in the guild data, the player's role record, the
 * instance battle data or a UI event. The classes keep no fields of their own, so anything that
 * must survive a message has to be stored in one of those places. GuildEscortHandlerEntries()
 * exposes the id table as a view that owns nothing.
 */
#pragma once
// Server-message handlers of guild escorts and the goddess: each parses its message on the receive thread; the
// feature data object applies it on the main thread.
#include <span>

#include "net/MessageHandler.h"
#include "protocol/proto/guild_escort.pb.h"

namespace NetSocket::Handler {

class SYaBiaoBenisonHandler : public MessageHandlerOf<Com::Message::S_YABIAO_BENISON> {
public:
    void action() override;
};

class SGetBenisonRankHandler : public MessageHandlerOf<Com::Message::S_GET_BENISON_RANK> {
public:
    void action() override;
};

class SGetOwnBiaoCheHandler : public MessageHandlerOf<Com::Message::S_GET_OWN_BIAOCHE> {
public:
    void action() override;
};

// Carries the same ownbiaoche list as S_GET_OWN_BIAOCHE and is applied in the same way.
class SActivateBiaoCheHandler : public MessageHandlerOf<Com::Message::S_ACTIVATE_BIAOCHE> {
public:
    void action() override;
};

class SGetAskHelpInfoHandler : public MessageHandlerOf<Com::Message::S_GET_ASK_HELP_INFO> {
public:
    void action() override;
};

class SInterceptBiaoCheHandler : public MessageHandlerOf<Com::Message::S_INTERCEPT_BIAOCHE> {
public:
    void action() override;
};

class SGiveupJieBiaoHandler : public MessageHandlerOf<Com::Message::S_GIVEUP_JIEBIAO> {
public:
    void action() override;
};

// One message serves both sides of a robbery: a field in it tells whether the player's own cart
// was robbed or the player robbed one.
class SSynJieBiaoResultHandler : public MessageHandlerOf<Com::Message::S_SYN_JIEBIAO_RESULT> {
public:
    void action() override;
};

// Its data reaches the UI in a callback handed over with the request to show the guide panel, not
// directly from action().
class SEnterProtectGoddessHandler : public MessageHandlerOf<Com::Message::S_ENTER_PROTECT_GODDESS> {
public:
    void action() override;
};

class SRefreshProtectGoddessDmgRankHandler : public MessageHandlerOf<Com::Message::S_REFRESH_PROTECT_GODDESS_DMG_RANK> {
public:
    void action() override;
};

class SSynProtectGoddessKillMonsNumHandler : public MessageHandlerOf<Com::Message::S_SYN_PROTECT_GODDESS_KILL_MONS_NUM> {
public:
    void action() override;
};

class SSynProtectGoddessHpHandler : public MessageHandlerOf<Com::Message::S_SYN_PROTECT_GODDESS_HP> {
public:
    void action() override;
};

// The class says SSys but the message is S_SYN_PROTECT_GODDESS_POINT; search for both spellings.
class SSysProtectGoddessPointHandler : public MessageHandlerOf<Com::Message::S_SYN_PROTECT_GODDESS_POINT> {
public:
    void action() override;
};

class SSubmitProtectGoddessPointHandler : public MessageHandlerOf<Com::Message::S_SUBMIT_PROTECT_GODDESS_POINT> {
public:
    void action() override;
};

class SBuyProtectGoddessPointHandler : public MessageHandlerOf<Com::Message::S_BUY_PROTECT_GODDESS_POINT> {
public:
    void action() override;
};

class SSynRefreshMonsSeqHandler : public MessageHandlerOf<Com::Message::S_SYN_REFRESH_MONS_SEQ> {
public:
    void action() override;
};

// The message is named S_GET_REWARD_YABIAO, without the Guild of the class name, and log lines use
// the message's name.
class SGetGuildRewardYaBiaoHandler : public MessageHandlerOf<Com::Message::S_GET_REWARD_YABIAO> {
public:
    void action() override;
};

class SStartYaBiaoHandler : public MessageHandlerOf<Com::Message::S_START_YABIAO> {
public:
    void action() override;
};

class SResetYaBiaoHandler : public MessageHandlerOf<Com::Message::S_RESET_YABIAO_REWARD> {
public:
    void action() override;
};

class SFinishYaBiaoHandler : public MessageHandlerOf<Com::Message::S_FINISH_YABIAO> {
public:
    void action() override;
};

class SGetYaBiaoPosHandler : public MessageHandlerOf<Com::Message::S_GET_YABIAO_POS> {
public:
    void action() override;
};

class SGiveupYaBiaoHandler : public MessageHandlerOf<Com::Message::S_GIVEUP_YABIAO> {
public:
    void action() override;
};

// The registry entries of this family (id, handler class, factory).
std::span<const HandlerEntry> GuildEscortHandlerEntries();

}  // namespace NetSocket::Handler
