#pragma once
// A bag road's fixture: the role (at the demo's first day, with the server's time) and a 20-cell
// bag holding one stack, on the login, world and bag stand-ins. A road shapes `role` in its
// constructor when it needs more of the role.
#include <cstdint>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/BagSession.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/WorldSession.h"

namespace bag_roads {

constexpr int64_t kServerMs = 1767225600000LL;

class OneStackRoad : public e2e::ClientRunFixture<> {
protected:
    explicit OneStackRoad(peers::BagSession::Stack stack) : stack_(stack) { role.withServerTime = true; }
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::Install(game, [] { return kServerMs; }, role);
        peers::WorldSession::Install(game);
        peers::BagSession::Layout layout;
        layout.bagSize = 20;
        layout.stacks = {stack_};
        peers::BagSession::Install(game, [] { return kServerMs; }, layout, {});
    }
    peers::LoginSession::RoleExtras role;

private:
    peers::BagSession::Stack stack_;
};

}  // namespace bag_roads
