#pragma once
// Handlers of the answers about another player: the full info goes to whoever asked under its
// show type (the look-info data object for the player view).
#include <map>

#include "net/CServicesPlayer.h"
#include "net/IMessageHandler.h"
#include "protocol/proto/player.pb.h"

namespace NetSocket::Handler {

using namespace Com::Message;

// Hands the answer to the callback waiting under its show type, once.
class SShowPlayerInfoHandler : public MessageHandlerOf<S_SHOW_PLAYER_INFO> {
public:
    // One waiting callback per show type, for the whole run: an entry stays until a reply of its
    // show type comes, so a lost reply leaves it for the next reply of that type.
    static inline std::map<int, CServicesPlayer::ShowPlayerInfoCallback> BackActionList;
    // Registers act under type unless a callback of that type already waits (the first stays).
    static void AddAct(int type, CServicesPlayer::ShowPlayerInfoCallback act);
    void action() override;
};
// Behaviour comes from the hot-fix scripts only.
class SShowPlayerSzInfoHandler : public MessageHandlerOf<S_SHOW_PLAYER_SZ_INFO> { public: void action() override; };
class SShowPlayerWxInfoHandler : public MessageHandlerOf<S_SHOW_PLAYER_WX_INFO> { public: void action() override; };

}  // namespace NetSocket::Handler
