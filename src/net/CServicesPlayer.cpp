#include "net/CServicesPlayer.h"

#include "net/NetworkManager.h"
#include "protocol/proto/login.pb.h"

void CServicesPlayer::SendUpdateGameStep(int step) {
    Com::Message::C_UPDATE_GAME_STEP msg;
    msg.set_gamestep(step);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesPlayer::SendReConnection(const std::string& userName, int playerId, const std::string& site,
                                       int connectionFlag) {
    Com::Message::C_USER_RECONNECTION msg;
    msg.set_username(userName);
    msg.set_site(site);
    msg.set_playerid(playerId);
    msg.set_connectionflag(connectionFlag);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}
