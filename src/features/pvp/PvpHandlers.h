#pragma once
// Handlers of the matched PvP modes replies and pushes. Each parses its message;
// the PvP data object applies it on the main thread (the in-battle pushes feed the battle data
// of the instance feature, whose handlers live there).
#include <span>

#include "net/IMessageHandler.h"
#include "net/MessageHandler.h"
#include "protocol/proto/pvp.pb.h"

namespace NetSocket::Handler {

class SHunDunMateHandler : public MessageHandlerOf<Com::Message::S_HUNDUN_MATE> { public: void action() override; };
class SHunDunClearHandler : public MessageHandlerOf<Com::Message::S_HUNDUN_CLEAR_MATE> { public: void action() override; };
class SEnterHundunHandler : public MessageHandlerOf<Com::Message::S_ENTER_HUNDUN> { public: void action() override; };
class SSynMateSuccessHandler : public MessageHandlerOf<Com::Message::S_SYN_MATE_SUCCESS> { public: void action() override; };
class SReceivePvpRewardHandler : public MessageHandlerOf<Com::Message::S_RECEIVE_PVP_REWARD> { public: void action() override; };
class SBuyPvpNumHandler : public MessageHandlerOf<Com::Message::S_BUY_PVP_NUM> { public: void action() override; };
class SReceiveGongxunRewardHandler : public MessageHandlerOf<Com::Message::S_RECEIVE_GONGXUN_REWARD> { public: void action() override; };
class SReceiveGongxunNumHandler : public MessageHandlerOf<Com::Message::S_RECEIVE_GONGXUN_NUM> { public: void action() override; };
class SHzjjHandler : public MessageHandlerOf<Com::Message::S_HZJJ_MATE> { public: void action() override; };
class SHzjjClearHandler : public MessageHandlerOf<Com::Message::S_HZJJ_CLEAR_MATE> { public: void action() override; };
class SEnterHzjjHandler : public MessageHandlerOf<Com::Message::S_ENTER_HZJJ> { public: void action() override; };
class SSynHzjjResultHandler : public MessageHandlerOf<Com::Message::S_SYN_HZJJ_RESULT> { public: void action() override; };
class SRyjjHandler : public MessageHandlerOf<Com::Message::S_RYJJ_MATE> { public: void action() override; };
class SRyjjClearHandler : public MessageHandlerOf<Com::Message::S_RYJJ_CLEAR_MATE> { public: void action() override; };
class SEnterRyjjHandler : public MessageHandlerOf<Com::Message::S_ENTER_RYJJ> { public: void action() override; };
class SSaveRyjjBianshenOrderHandler : public MessageHandlerOf<Com::Message::S_SAVE_RYJJ_BIANSHEN_ORDER> { public: void action() override; };
class SGetRyjjBufHandler : public MessageHandlerOf<Com::Message::S_GET_RYJJ_BUF> { public: void action() override; };

// The registry entries of this family, for the compiled id-to-handler table.
std::span<const HandlerEntry> PvpHandlerEntries();

}  // namespace NetSocket::Handler
