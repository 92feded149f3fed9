#pragma once
// Handlers of the pushes inside the matched PvP battles (round results, kills, the team-mates'
// hp and list, transformations): they feed the battle data, which sits above the PvP data.
#include <span>

#include "net/MessageHandler.h"
#include "protocol/proto/pvp.pb.h"

namespace NetSocket::Handler {

class SSynHundunStepHandler : public MessageHandlerOf<Com::Message::S_SYN_HUNDUN_STEP> { public: void action() override; };
class SSynPvpKillNumHandler : public MessageHandlerOf<Com::Message::S_SYN_KILL_NUM> { public: void action() override; };
class SSynPvpFriendHpHandler : public MessageHandlerOf<Com::Message::S_SYN_PVP_FRIEND_HP> { public: void action() override; };
class SSynPvpFriendInfoHandler : public MessageHandlerOf<Com::Message::S_SYN_PVP_FRIEND_INFO> { public: void action() override; };
class SRyjjBianshenHandler : public MessageHandlerOf<Com::Message::S_RYJJ_BIANSHEN> { public: void action() override; };

// The registry entries of this family, for the compiled id-to-handler table.
std::span<const HandlerEntry> PvpBattleHandlerEntries();

}  // namespace NetSocket::Handler
