#pragma once
// Links the player-view request to its reply's handler while it lives, as the role's home does
// at start-up, with no callback waiting; restores the link and empties the handler's list when
// it goes.
#include "features/role/LookInfoHandlers.h"
#include "net/CServicesPlayer.h"

namespace testsupport {

class ShowPlayerInfoLink {
public:
    ShowPlayerInfoLink() : saved_(CServicesPlayer::AddShowPlayerInfoAct) {
        NetSocket::Handler::SShowPlayerInfoHandler::BackActionList.clear();
        CServicesPlayer::AddShowPlayerInfoAct = &NetSocket::Handler::SShowPlayerInfoHandler::AddAct;
    }
    ~ShowPlayerInfoLink() {
        CServicesPlayer::AddShowPlayerInfoAct = saved_;
        NetSocket::Handler::SShowPlayerInfoHandler::BackActionList.clear();
    }
    ShowPlayerInfoLink(const ShowPlayerInfoLink&) = delete;
    ShowPlayerInfoLink& operator=(const ShowPlayerInfoLink&) = delete;

private:
    decltype(CServicesPlayer::AddShowPlayerInfoAct) saved_;
};

}  // namespace testsupport
