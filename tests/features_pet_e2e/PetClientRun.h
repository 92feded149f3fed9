#pragma once
// The built game_client on map 1 against the login, world, bag and pet sessions, with the
// fighting pet 7 (the pet end-to-end tests' common start). A test changes the role or the bag
// before the sessions start through Role() and Bag().
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/BagSession.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/PetSession.h"
#include "peers/gameserver/WorldSession.h"

namespace e2e {

class PetClientRun : public ClientRunFixture<> {
protected:
    static constexpr int64_t kServerMs = 1767225600000LL;
    static int64_t ServerMs() { return kServerMs; }

    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::RoleExtras role;
        role.withServerTime = true;
        role.petUseId = peers::PetSession::kFightingPet;
        Role(role);
        peers::LoginSession::Install(game, &ServerMs, role);
        peers::WorldSession::Install(game);
        peers::BagSession::Layout bag;
        if (Bag(bag))
            peers::BagSession::Install(game, &ServerMs, bag, {});
        else
            peers::BagSession::Install(game, &ServerMs);
        pets = peers::PetSession::Install(game, &ServerMs);
    }
    // The role of the login answer; the default keeps the common start.
    virtual void Role(peers::LoginSession::RoleExtras&) {}
    // A bag of the test's own: true when it filled one; the default keeps the demo bag.
    virtual bool Bag(peers::BagSession::Layout&) { return false; }

    // The pet requests of one id, in the order received.
    std::vector<peers::PetSession::Request> Requests(int32_t id) const {
        std::lock_guard<std::mutex> g(pets->lock);
        std::vector<peers::PetSession::Request> out;
        for (const peers::PetSession::Request& r : pets->requests)
            if (r.id == id) out.push_back(r);
        return out;
    }
    // The same requests parsed as Message.
    template <class Message>
    std::vector<Message> Parsed(int32_t id) const {
        std::vector<Message> out;
        for (const peers::PetSession::Request& r : Requests(id)) {
            Message m;
            EXPECT_TRUE(m.ParseFromArray(r.payload.data(), int(r.payload.size()))) << "request " << id;
            out.push_back(m);
        }
        return out;
    }

    std::shared_ptr<peers::PetSession::Record> pets;
};

}  // namespace e2e
